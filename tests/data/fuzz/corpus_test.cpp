#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/data/fuzz/save_fuzz.h"

namespace sevenfold::fuzz {
namespace {

// The corpora hold inputs that reach the edges of the reader and the loader; each must pass cleanly.
void RunCorpus(const std::filesystem::path& folder, int (*target)(const uint8_t*, size_t)) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(target(bytes.data(), bytes.size()), 0) << entry.path();
        ++count;
    }
    EXPECT_GT(count, 0);
}

TEST(SaveFuzzCorpus, JsonReaderTakesEveryInput) { RunCorpus("tests/data/fuzz/json_corpus", JsonReader); }

TEST(SaveFuzzCorpus, FileLoaderTakesEveryInput) { RunCorpus("tests/data/fuzz/file_corpus", FileLoader); }

}  // namespace
}  // namespace sevenfold::fuzz
