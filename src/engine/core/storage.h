#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's profile folder: whole files by plain name, nothing else. A name is never a path, so nothing that
/// reaches it from outside can point elsewhere.
class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return m_directory; }

    /// A name is a plain file name: letters, digits, '.', '-' and '_', not starting with '.'.
    static bool IsValidName(std::string_view name);

    bool Exists(std::string_view name) const;
    /// The whole file, or none when it is missing or cannot be read.
    std::optional<std::string> Read(std::string_view name) const;
    /// Replaces the file as a whole: a process killed at any moment leaves the old file or the new one. Writes a
    /// temporary file, syncs it, renames it over the old one and syncs the folder. False when any step failed, in
    /// which case the old file is untouched.
    bool Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path m_directory;
};

}  // namespace engine
