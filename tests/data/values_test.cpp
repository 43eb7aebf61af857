/*
 * Exercises the observable integer, string and list values: what they store, how they convert and
 * when they notify. Observers write down the value as text at the moment they are told, so
 * comparing the recorded sequence checks the number, order and content of notifications together.
 * Other cases cover the lifetimes of observers and values, list access outside the bounds, and bit
 * operations on list elements.
 */
#include <gtest/gtest.h>

#include "data/values/data_int.h"
#include "data/values/data_list.h"
#include "data/values/data_str.h"
#include "tests/data/test_host.h"

namespace sevenfold {
namespace {

// Records what each notification saw.
struct Recorder : IDataObserver {
    std::vector<std::string> seen;
    void OnDataChanged(DataValue& value) override { seen.push_back(value.GetValueAsString()); }
};

TEST(DataInt, NotifiesAfterEveryChangeAndOnlyOncePerObserver) {
    DataInt value(5);
    Recorder recorder;
    value.Subscribe(recorder);
    // The second subscription has no effect; otherwise each text below would appear twice.
    value.Subscribe(recorder);
    // Setting through valueOf notifies even when the number stays the same, giving the first "5";
    // SetNotEqualValue(5) then stays silent.
    value.valueOf(5);
    value.SetNotEqualValue(5);
    value.SetNotEqualValue(6);
    EXPECT_EQ(value.Add(4), 10);
    // 10 - 15 would be -5, but the result stops at 0.
    EXPECT_EQ(value.SubtractNonZero(15), 0);
    // Text that is not wholly a number, or does not fit, is stored as 0, while surrounding spaces
    // are accepted. Each of the three calls notifies.
    value.SetValue("12x");
    value.SetValue(" -7 ");
    value.SetValue("99999999999");
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"5", "6", "10", "0", "0", "-7", "0"}));
}

TEST(DataInt, TriggerIsSeenDuringTheNotificationOnly) {
    DataInt value;
    Recorder recorder;
    value.Subscribe(recorder);
    // Sets 1, notifies, then goes back to 0 without a second notification, which is why the
    // recorder holds a single entry.
    value.ActivateTrigger(1, 0);
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"1"});
    EXPECT_EQ(value.valueOf(), 0);
    // Returns the new state: 0 turns to 1 and gives true, and the next call turns it back.
    EXPECT_FALSE(DataValue::ToggleAsBoolean(value) == false);
    EXPECT_EQ(value.valueOf(), 1);
    EXPECT_FALSE(DataValue::ToggleAsBoolean(value));
    EXPECT_EQ(value + 3, 3);
}

TEST(DataValue, AnObserverThatGoesAwayIsNotCalled) {
    DataInt value;
    auto gone = std::make_unique<Recorder>();
    Recorder stays;
    value.Subscribe(*gone);
    value.Subscribe(stays);
    // Destroyed while still subscribed: the value must forget it, or the next change would call a
    // dead object.
    gone.reset();
    value.SetValue(3);
    EXPECT_EQ(stays.seen, std::vector<std::string>{"3"});

    // An observer that leaves while it is being told, and a value that goes before its observer.
    struct Leaver : IDataObserver {
        std::unique_ptr<Recorder>* other = nullptr;
        void OnDataChanged(DataValue&) override { other->reset(); }
    };
    auto later = std::make_unique<Recorder>();
    Leaver leaver;
    leaver.other = &later;
    value.Subscribe(leaver);
    value.Subscribe(*later);
    // `leaver` comes before `later` and destroys it in the middle of the notification, so the walk
    // over the observers must cope with an entry vanishing ahead of it. On the next change the
    // pointer is already null and the reset does nothing.
    value.SetValue(4);
    value.SetValue(5);
    EXPECT_EQ(stays.seen.size(), 3u);
    {
        // Here the value goes first; `stays` must drop its link to it and still be told about
        // `value`.
        DataInt shortLived;
        shortLived.Subscribe(stays);
    }
    value.SetValue(6);
    EXPECT_EQ(stays.seen.size(), 4u);
}

TEST(DataStr, IntegerViewIsTheLength) {
    DataStr text;
    Recorder recorder;
    text.Subscribe(recorder);
    EXPECT_EQ(text.GetValueAsInteger(), 0);
    text.SetValue(42);
    text.SetNotEqualValue("42");
    text.SetNotEqualValue("Hero");
    // The argument does not affect the result: "Hero" has four characters.
    EXPECT_EQ(text.GetValueAsInteger(7), 4);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"42", "Hero"}));
}

TEST(DataList, IndexesOutsideTheListAreLoggedAndNeutral) {
    testing::TestHost host;
    DataList list{1, "two", 3};
    // Without an index a list reads as its number of elements, not as one of them.
    EXPECT_EQ(list.GetValueAsInteger(), 3);
    EXPECT_EQ(list.GetValueAsString(), "3");
    EXPECT_EQ(list.GetValueAsInteger(3), -1);
    EXPECT_TRUE(host.Logged("Invalid data index: 3"));
    EXPECT_EQ(list.GetValueAsString(-1), "");
    EXPECT_EQ(list.GetDataValue(9), nullptr);
    EXPECT_EQ(list[9], nullptr);
    EXPECT_EQ(list.GetValueAsString(1), "two");
    EXPECT_EQ(list.GetValueAsInteger(1), 3);

    list.SetValue(5);
    EXPECT_TRUE(host.Logged("Invalid data call"));
    // The search compares integer views: "two" has length 3, so index 1 is found before the real 3
    // at index 2.
    EXPECT_EQ(list.FindIndexOf(3), 1);
    EXPECT_EQ(list.FindIndexOf(1), 0);
    EXPECT_EQ(list.FindIndexOf("x", -2), -2);
    EXPECT_EQ(list.FindIndexOf("two", -2), 1);
}

TEST(DataList, ElementSettersTellTheElementFirstThenTheList) {
    std::vector<std::string> order;
    struct Tagged : IDataObserver {
        std::vector<std::string>* order;
        std::string tag;
        Tagged(std::vector<std::string>* o, std::string t) : order(o), tag(std::move(t)) {}
        void OnDataChanged(DataValue& value) override { order->push_back(tag + value.GetValueAsString()); }
    };
    auto element = std::make_shared<DataInt>(3);
    DataList list;
    list.Append(element);
    // Both indexes share one element, so a change made through index 1 is read back through index
    // 0.
    list.Append(element);  // shared
    Tagged onElement(&order, "e"), onList(&order, "l");
    element->Subscribe(onElement);
    list.Subscribe(onList);

    // The amount comes first, then the index: 3 - 5 stops at 0, the element reports "e0", and the
    // list follows with its size, "l2".
    EXPECT_EQ(list.SubtractNonZero(5, 0), 0);
    EXPECT_EQ(list.AddValue(2, 1), 2);
    EXPECT_EQ(list.GetValueAsInteger(0), 2);  // the same element
    // Neither Clear nor Append notifies, or "l0" and "l1" would show up in the order. Set notifies
    // once for the whole list.
    list.Clear();
    list.Append(std::make_shared<DataInt>());
    list.Set(std::vector<int32_t>{7, 8});
    list.SetValue(1, 5);  // missing: reported, and the list still notifies
    EXPECT_EQ(order, (std::vector<std::string>{"e0", "l2", "e2", "l2", "l2", "l2"}));
}

TEST(DataList, StatusWordsKeepTheirFlagsAndLoseBit31) {
    testing::TestHost host;
    auto list = DataList::CreateInt(2, (1 << 25) | 1);
    // Replaces the low byte, 1 by 2, and leaves the flag in bit 25 alone.
    list->SetLoByte(2, 0);
    EXPECT_EQ(list->GetValueAsInteger(0), (1 << 25) | 2);
    list->SetValue(static_cast<int>(0x80000001u), 1);
    // Just the low eight bits of 0x1FF are used, and bit 31 of the stored word is gone, so 0xFF
    // remains.
    list->SetLoByte(0x1FF, 1);
    EXPECT_EQ(list->GetValueAsInteger(1), 0xFF);
    // 0xFF with 0x100 set is 0x1FF; clearing 0x1 gives 0x1FE, whose low byte is 0xFE.
    list->SetMask(0x100, 1);
    list->ClearMask(0x1, 1);
    EXPECT_EQ(list->GetValueAsInteger(1), 0x1FE);
    EXPECT_EQ(list->GetLoByte(1), 0xFE);
    auto texts = DataList::CreateStr(2, "G01");
    EXPECT_EQ(texts->GetValueAsString(1), "G01");
}

}  // namespace
}  // namespace sevenfold
