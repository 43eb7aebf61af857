/*
 * Holds one process-wide index from resource path to file name, read from index.txt. Lookups first
 * make sure that an index is open, then search it, and Load reads the file that File finds.
 */
#include "engine/core/resources.h"

#include <unistd.h>

#include <fstream>
#include <map>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"

namespace engine {
namespace {

struct Index {
    bool open = false;
    std::filesystem::path folder;
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> files;
};

Index& TheIndex() {
    static Index index;
    return index;
}

std::filesystem::path ProgramFolder() {
    std::error_code error;
    // The link names the running executable whatever the working directory is; the working
    // directory serves only when the link cannot be read.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

}  // namespace

bool Resources::Open(const std::filesystem::path& folder) {
    std::ifstream in(folder / "index.txt");
    if (!in) {
        LogError("No asset index in {}", folder.string());
        return false;
    }
    // Touched only once the new index file is open, so a failed Open leaves the earlier index in
    // use.
    Index& index = TheIndex();
    index.files.clear();
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        // The text before the first tab is the key and the rest the file name. For a repeated key
        // the first line wins, as emplace does not overwrite.
        index.files.emplace(line.substr(0, tab), line.substr(tab + 1));
    }
    index.folder = folder;
    index.open = true;
    return true;
}

bool Resources::OpenDefault() {
    // An index opened earlier from another folder stays in force.
    if (TheIndex().open) return true;
    const auto program = ProgramFolder();
    for (const auto& candidate : {program / ".." / "assets", program / ".." / "share" / "sevenfold" / "assets"}) {
        std::error_code error;
        if (std::filesystem::exists(candidate / "index.txt", error)) return Open(candidate.lexically_normal());
    }
    LogError("No assets beside {}", program.string());
    return false;
}

bool Resources::Contains(std::string_view path) {
    // The result can be ignored: without an index the map is empty and nothing is found.
    OpenDefault();
    return TheIndex().files.find(path) != TheIndex().files.end();
}

std::optional<std::filesystem::path> Resources::File(std::string_view path) {
    OpenDefault();
    const Index& index = TheIndex();
    const auto found = index.files.find(path);
    if (found == index.files.end()) return std::nullopt;
    return index.folder / found->second;
}

std::optional<std::string> Resources::Load(std::string_view path) {
    const auto file = File(path);
    if (!file) {
        LogError("Missing resource: {}", path);
        return std::nullopt;
    }
    std::optional<std::string> content = ReadWholeFile(*file);
    if (!content) LogError("Cannot read resource {}", path);
    return content;
}

}  // namespace engine
