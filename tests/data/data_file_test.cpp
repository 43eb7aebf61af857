/*
 * Checks the envelope that DataFile puts around a saved body: a version and a signature in front,
 * with the whole optionally scrambled. Encode and Decode are tried as a pair and on hand-written
 * headers, then Save and Load go through the host's profile. In a decoded block, verified is 1
 * when the signature matches the body, 0 when none was read and -1 when the two disagree.
 */
#include <gtest/gtest.h>

#include "data/save/data_file.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

using Block = DataFile::RawDataBlock;

void ExpectBlock(const Block& block, std::string_view content, std::string_view version, int verified) {
    EXPECT_EQ(block.content, content);
    EXPECT_EQ(block.version, version);
    EXPECT_EQ(block.verified, verified);
}

TEST(DataFile, ChecksumIsAdler32) {
    // For "abc" the low half is 1 + 97 + 98 + 99 = 295, or 0127 in hex. The high half adds up the
    // running sums, 98 + 196 + 295 = 589, or 024D. Empty text leaves the starting value 1.
    EXPECT_EQ(DataFile::GetSignature("abc"), "024D0127");
    EXPECT_EQ(DataFile::GetSignature(""), "00000001");
    EXPECT_EQ(DataFile::Encode("{}", "1.0", false), "#version:1.0;#signature:" + DataFile::GetSignature("{}") + ";{}");
}

TEST(DataFile, ScrambledAndPlainFilesReadAlike) {
    const std::string body = R"({"Revision":"1","UserInfo":{"NickName":"Hero 12"}})";
    const std::string scrambled = DataFile::Encode(body, "1.0", true);
    // Where char is signed, a byte above 127 is negative and would not equal the marker, hence the
    // cast.
    EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), DataFile::MARKER_BIN);
    EXPECT_EQ(scrambled.find("Revision"), std::string::npos);
    ExpectBlock(DataFile::Decode(scrambled), body, "1.0", 1);
    ExpectBlock(DataFile::Decode(DataFile::Encode(body, "1.0", false)), body, "1.0", 1);
}

TEST(DataFile, HeaderIsReadTolerantly) {
    const std::string sig = DataFile::GetSignature("{}");
    std::string lower = sig;
    // Signatures must match in either letter case, so one row of the table carries this lower-case
    // copy.
    for (char& c : lower) c = static_cast<char>(std::tolower(c));
    struct Case {
        std::string text;
        std::string content, version;
        int verified;
    };
    // Blanks, tabs and line ends inside a header line are skipped, and key names match in any
    // case. A line may end at a semicolon, at the next # or at the opening brace. The first
    // character that belongs to no header line starts the body, brace or not.
    for (const Case& c : std::vector<Case>{
             {"# ver sion : 1.0 ;\r\n#\tsignature:" + sig + " ;\n{}", "{}", "1.0", 1},
             {"#VERSION:2.0;#SIGNATURE:" + lower + ";{}", "{}", "2.0", 1},
             {"#version:1.0;{}", "{}", "1.0", 0},
             {"#version:1.0;#signature:" + sig + ";{\"a\":\"1\"}", "{\"a\":\"1\"}", "1.0", -1},
             {"{\"a\":\"1\"}", "{\"a\":\"1\"}", "", 0},
             {"", "", "", 0},
             {"#version:1.0#signature:" + sig + "{}", "{}", "1.0", 1},
             {"#version:1.0:extra;#nonsense;#signature:" + sig, "", "1.0", 0},  // the last line never closes
             {"#version:1.0;body", "body", "1.0", 0},
         }) {
        SCOPED_TRACE(c.text);
        ExpectBlock(DataFile::Decode(c.text), c.content, c.version, c.verified);
    }
}

TEST(DataFile, CharactersOutsideAsciiAreStoredAsQuestionMarks) {
    // The accented letter takes two bytes in UTF-8 and each becomes its own question mark. The
    // stored body then no longer agrees with its signature, hence -1.
    const Block block = DataFile::Decode(DataFile::Encode("{\"a\":\"\xC3\xA9\"}", "1.0", true));
    ExpectBlock(block, "{\"a\":\"??\"}", "1.0", -1);
}

TEST(DataFile, SavesAndLoadsThroughTheProfile) {
    testing::TestHost host;
    // Loading a file that doesn't exist gives an empty result.
    EXPECT_FALSE(DataFile::Load("setup.mvt"));
    ASSERT_TRUE(DataFile::Save("setup.mvt", "{}", "1.0", true));
    ExpectBlock(*DataFile::Load("setup.mvt"), "{}", "1.0", 1);
    // A name that climbs out of the profile folder is refused.
    EXPECT_FALSE(DataFile::Save("../setup.mvt", "{}", "1.0", true));
}

}  // namespace
}  // namespace sevenfold
