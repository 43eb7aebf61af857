/*
 * Checks rounding, version parsing, the relaunch request and the profanity filter with fixed
 * inputs. The filter is tried in two ways: an instance built from rules written in the test shows
 * how wildcards and normalising work, and the static check is run over names it must accept or
 * refuse. The relaunch and name-list tests set up a TestHost before they call the code.
 */
#include <gtest/gtest.h>

#include "data/profanity_filter.h"
#include "data/toolkit.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

TEST(Toolkit, RoundUp) {
    EXPECT_EQ(Toolkit::RoundUp(30, 25), 50);
    EXPECT_EQ(Toolkit::RoundUp(25, 25), 25);
    EXPECT_EQ(Toolkit::RoundUp(4, 10), 10);
    // Up means towards positive infinity, so -7 becomes -5, not -10; a step of 0 returns the
    // number unchanged.
    EXPECT_EQ(Toolkit::RoundUp(-7, 5), -5);
    EXPECT_EQ(Toolkit::RoundUp(7, 0), 7);
}

TEST(Toolkit, VersionsOrderByMajorThenMinor) {
    int version = -1;
    EXPECT_TRUE(Toolkit::SplitVersion("1.4.2", version));
    int v19 = 0, v110 = 0, v20 = 0;
    ASSERT_TRUE(Toolkit::SplitVersion("1.9", v19));
    ASSERT_TRUE(Toolkit::SplitVersion("1.10", v110));
    ASSERT_TRUE(Toolkit::SplitVersion("2.0", v20));
    // Minor parts compare as numbers: 10 is above 9, although "1.10" sorts before "1.9" as text.
    EXPECT_LT(v19, v110);
    EXPECT_LT(v110, v20);
    for (const char* bad : {"7", "1.x", "", "x.1", "-1.2", "1.-2", "1..2", ".5"}) {
        // Reset to -1 on each pass, so the 0 expected below must have been written by the failing
        // call.
        version = -1;
        EXPECT_FALSE(Toolkit::SplitVersion(bad, version)) << bad;
        EXPECT_EQ(version, 0) << bad;
    }
}

TEST(Toolkit, RestartAsksTheHost) {
    testing::TestHost host;
    int relaunched = 0;
    host.host().relaunch = [&] { ++relaunched; };
    Toolkit::RestartAndroidApplication();
    EXPECT_EQ(relaunched, 1);
}

TEST(ProfanityFilter, RulesMatchTheNormalisedName) {
    // One rule per line: a star on both sides matches anywhere, a trailing star a beginning, a
    // leading star an ending, and no star the whole name. Blank lines, the carriage return and the
    // bare "**" must not turn into rules that match everything.
    const ProfanityFilter filter("*bad*\n\nbig*\r\n*bar\nexact\n**\n");
    EXPECT_EQ(ProfanityFilter::Normalize("Mr Baad  Guy"), "mrbadguy");
    // Spaces go before repeated letters are merged, so letters that were apart collapse as well.
    EXPECT_EQ(ProfanityFilter::Normalize("a a"), "a");
    EXPECT_FALSE(filter.Validate("Mr Baad Guy"));
    EXPECT_FALSE(filter.Validate("Big Boy"));
    // Normalises to "abigboy", which contains "big" but does not begin with it.
    EXPECT_TRUE(filter.Validate("A Big Boy"));
    EXPECT_FALSE(filter.Validate("Crow Bar"));
    EXPECT_TRUE(filter.Validate("Barn"));
    EXPECT_FALSE(filter.Validate("Exact"));
    EXPECT_TRUE(filter.Validate("Exactly"));
    EXPECT_TRUE(ProfanityFilter::IsValid(""));
}

TEST(ProfanityFilter, OurListStopsAbuseAndLetsNamesThrough) {
    testing::TestHost host;
    // Many of these contain a piece that is refused elsewhere: "Hancock" passes while "Cock" alone
    // does not, so a rule widened to match anywhere would fail here.
    for (const char* name :
         {"James",         "Mary",       "Robert",    "Patricia",    "Jennifer",  "Michael",   "Elizabeth",
          "William",       "Barbara",    "Richard",   "Susan",       "Jessica",   "Sarah",     "Christopher",
          "Ashley",        "Kimberly",   "Melissa",   "Stephanie",   "Rebecca",   "Cassandra", "Dick",
          "Dickens",       "Hancock",    "Peacock",   "Cockburn",    "Sussex",    "Essex",     "Matsushita",
          "Yoshitaka",     "Nigam",      "Pornchai",  "Montenegro",  "Marseille", "Annalise",  "Janus",
          "Titus",         "Milford",    "Georgy",    "Thorny",      "Sturdy",    "Grape",     "Torpedo",
          "Scrappy",       "Swanky",     "Assad",     "Bassett",     "Penelope",  "Hero 4821", "Shadow Ninja",
          "Dragon Slayer", "Lucky Star", "Anastasia", "Cumberbatch", "Analyst",   "Scott",     "Pippa"}) {
        EXPECT_TRUE(ProfanityFilter::IsValid(name)) << name;
    }
    // Spaced and stretched spellings are included, to show that the list is applied to the
    // normalised name.
    for (const char* name :
         {"Fuck You",       "F U C K", "Fuuuck",       "Shit Head",     "Bull Shit", "Asshole",    "Big Dick", "Bitch",
          "Son Of A Bitch", "Cunt",    "Motherfucker", "Wanker",        "Bastard",   "Whore",      "Slut",     "Nigger",
          "Nigga",          "Faggot",  "Fag",          "Retard",        "Dickhead",  "Cocksucker", "Cock",     "Pussy",
          "Penis",          "Tits",    "Hitler",       "Kill Yourself", "Dumbass",   "Jackass",    "Bollocks", "Twat",
          "Piss",           "Rapist",  "Pedophile",    "Blowjob",       "Dildo",     "Porn"}) {
        EXPECT_FALSE(ProfanityFilter::IsValid(name)) << name;
    }
}

}  // namespace
}  // namespace sevenfold
