/*
 * Builds, parses and writes PJNode trees and compares the results as text, because a tree keeps
 * its numbers as strings and the written form shows exactly what was stored. The cases cover the
 * lenient grammar, access by key and by index, typed reads with their fallbacks, and very deep or
 * long input. Several expectations pin down side effects, such as nodes created merely by reading,
 * that callers can run into.
 */
#include <gtest/gtest.h>

#include "data/json/pj_node.h"
#include "tests/data/test_host.h"

namespace sevenfold::PureJSON {
namespace {

using namespace std::chrono_literals;

// Output equal to the input means nothing was lost in parsing. Where the two differ, the result
// shows the normalised form.
std::string RoundTrip(std::string_view text) { return PJNode::Serialize(PJNode::Deserialize(text)); }

TEST(PJNode, WritesWhatItReads) {
    PJNode root;
    // The int is held as text, which is why it comes out quoted, as "1".
    root.Set("Revision", PJNode(1));
    root["UserInfo"].Set("NickName", PJNode("Hero 12"));
    const std::vector<std::string> slots = {"G01", "G02"};
    root.Set("GadgetSelect", PJNode::FromCollection(slots));
    const std::string text = PJNode::Serialize(root);
    EXPECT_EQ(text, R"({"Revision":"1","UserInfo":{"NickName":"Hero 12"},"GadgetSelect":["G01","G02"]})");
    EXPECT_EQ(RoundTrip(text), text);
    for (const char* same : {"[]", "{}", R"({"a":})", R"({"a":,"b":[]})"}) EXPECT_EQ(RoundTrip(same), same) << same;
    // An empty quoted string is written like a key with no value, so the two cannot be told apart
    // after one pass.
    EXPECT_EQ(RoundTrip(R"({"a":""})"), R"({"a":})");

    // Without quotes, with blanks and line breaks outside them, and with the tolerance's odd corners.
    EXPECT_EQ(RoundTrip("{ Revision : 1 ,\n UserInfo : { NickName : 'Hero 12' } }"),
              R"({"Revision":"1","UserInfo":{"NickName":"Hero 12"}})");
    // Quotes do not protect a comma: the value ends at x, and y becomes a second key without a
    // value.
    EXPECT_EQ(RoundTrip(R"({"a":"x,y"})"), R"({"a":"x","y":})");
    EXPECT_EQ(RoundTrip("}{a:b}"), "");
    // Text after the closing brace becomes the root's own scalar, which is written ahead of its
    // children.
    EXPECT_EQ(RoundTrip("{a:b}tail"), R"("tail"{"a":"b"})");
}

TEST(PJNode, ReadingByKeyAddsWhatIsMissing) {
    PJNode root;
    // Indexing by key creates both nodes on the way. Coins has no scalar, so the default 7 comes
    // back and the empty key stays in the tree.
    EXPECT_EQ(root["Total"]["Coins"].GetIntValue(7), 7);
    EXPECT_EQ(PJNode::Serialize(root), R"({"Total":{"Coins":}})");
    PJNode three(std::vector<int32_t>{1, 2, 3});
    // Set on an existing key replaces the whole node, so the Coins child disappears.
    root.Set("Total", std::move(three));
    EXPECT_EQ(root["Total"].values(), (std::vector<std::string>{"1", "2", "3"}));
    root.Set("Total", PJNode("x"));
    EXPECT_EQ(PJNode::Serialize(root), R"({"Total":"x"})");

    root["Other"].Set("k", PJNode(5));
    root.RemoveKey("Other/k");
    // Indexing after the removal makes a fresh node, so the earlier 5 must not reappear as its
    // scalar.
    PJNode& again = root["Other"]["k"];
    EXPECT_FALSE(again.scalar());
    EXPECT_TRUE(root.HasKey("Other/k"));
    EXPECT_FALSE(root.HasKey("Other/q"));
    EXPECT_EQ(root.TryGetValue("Total"), "x");
    EXPECT_EQ(root.TryGetValue("Nope"), std::nullopt);
}

TEST(PJNode, IndexesFillAndStopAtTheLimit) {
    std::vector<std::string> errors;
    PjsonError::errorHandler = [&](const PjsonError& e) { errors.push_back(e.message); };
    PJNode list;
    // Index 2 on an empty list fills places 0 and 1 first, giving three elements.
    list[2].Set(0, PJNode());
    EXPECT_EQ(list.CountElements(), 3);
    PJNode two;
    two.AppendArray(PJNode("a"));
    two.AppendArray(PJNode("b"));
    // Places 2 to 4 are filled with empty nodes, which values() reports as empty strings.
    two.Set(5, PJNode("last"));
    EXPECT_EQ(two.values(), (std::vector<std::string>{"a", "b", "", "", "", "last"}));
    two.Set(1, PJNode("B"));
    EXPECT_EQ(two.GetAt(1)->GetStrValue(), "B");
    // GetAt answers null for a negative index, whereas operator[] below takes -1 as the last
    // element.
    EXPECT_EQ(two.GetAt(-1), nullptr);
    EXPECT_EQ(two[-1].GetStrValue(), "last");
    // Writing at a negative place appends, whichever of the two writers is called.
    two.SetAt(-1, PJNode("after"));
    EXPECT_EQ(two.CountElements(), 7);
    EXPECT_EQ(two[-1].GetStrValue(), "after");

    PJNode full;
    for (int i = 0; i < PJNode::MAX_ARRAY_LENGTH; ++i) full.AppendArray(PJNode(i));
    full.Set(-1, PJNode("more"));
    full.Set(5000, PJNode("far"));
    // Even past the limit, indexing must return a node that Set can be called on. Each of these
    // three writes reports one error and leaves the count unchanged.
    full[2'000'000'000].Set(0, PJNode("x"));
    EXPECT_EQ(full.CountElements(), PJNode::MAX_ARRAY_LENGTH);
    EXPECT_EQ(errors, (std::vector<std::string>(3, "Array overflow")));
    // The handler is shared state and captures the local errors vector by reference, so it must be
    // cleared before this test returns.
    PjsonError::errorHandler = nullptr;
}

TEST(PJNode, TypedReadsAndQueries) {
    testing::TestHost host;
    // The fields are month, day, year, hour and minute, so this reads as 14 March 2021, 09:05.
    PJNode node("3-14-21-9-5");
    EXPECT_EQ(node.GetDateValue(), DateTime{date::local_days{date::year{2021} / 3 / 14}} + 9h + 5min);
    // Two-digit years turn over between 69 and 70: 69 is 2069, 70 is 1970.
    EXPECT_EQ(PJNode("3-14-69-0-0").GetDateValue(), DateTime{date::local_days{date::year{2069} / 3 / 14}});
    EXPECT_EQ(PJNode("3-14-70-0-0").GetDateValue(), DateTime{date::local_days{date::year{1970} / 3 / 14}});
    EXPECT_EQ(PJNode("3-14-35-9-5").GetDateValue(), DateTime{date::local_days{date::year{2035} / 3 / 14}} + 9h + 5min);
    EXPECT_EQ(PJNode(DATE_TIME_MIN).GetStrValue(), "1-1-1-0-0");
    // These fail through an impossible day, hour 24, too few or too many fields, a letter or a
    // three-digit year. Each yields DATE_TIME_MIN.
    for (const char* bad : {"", "2-30-21-0-0", "1-1-1-24-0", "1-1-1-0", "1-1-1-0-0-0", "a-1-1-0-0", "1-1-123-0-0"})
        EXPECT_EQ(PJNode(bad).GetDateValue(), DATE_TIME_MIN) << bad;
    EXPECT_EQ(PJNode("abc").GetIntValue(7), 7);
    EXPECT_EQ(PJNode().GetIntValue(7), 7);
    EXPECT_EQ(PJNode("-12").GetIntValue(7), -12);

    PJNode titans = PJNode::Deserialize(R"({"T":[{"Titan":"T01","Wins":"2"},{"Titan":"T02","Wins":"5"}]})");
    EXPECT_EQ(titans.ToArray("T", "Wins"), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(titans.FindIndexWhere("T", "Titan", "T02"), 1);
    EXPECT_EQ(titans.FindWhere("T", "Titan", "T01")->Find("Wins")->GetIntValue(0), 2);
    EXPECT_EQ(titans.CountElements("T"), 2);
    // A missing key gives -1, which keeps it distinct from an empty list.
    EXPECT_EQ(titans.CountElements("Q"), -1);
    PJNode ids(std::vector<int32_t>{3, 4});
    ids.AddDistinct(PJNode(3));
    ids.AddDistinct(PJNode(5));
    EXPECT_TRUE(ids.ContainsValue(5));
    EXPECT_EQ(ids.CountElements(), 3);
}

TEST(PJNode, DeepAndLongTextsNeedNoStack) {
    // No bracket is closed, yet the writer closes each one, doubling the length. Recursion per
    // level would risk exhausting the stack at this depth.
    const std::string deep(1'000'000, '[');
    PJNode tree = PJNode::Deserialize(deep);
    EXPECT_EQ(PJNode::Serialize(tree).size(), 2'000'000u);
    const std::string commas(1'000'000, ',');
    // A million commas separate a million and one elements, even though all are empty.
    EXPECT_EQ(PJNode::Deserialize("{" + commas + "}").CountElements(), 1'000'001);
}

}  // namespace
}  // namespace sevenfold::PureJSON
