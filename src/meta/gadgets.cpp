/*
 * Holds the player's gadgets as parallel lists indexed like GadgetsSetup, plus two battle slots
 * that contain a gadget index or -1. InitializeGadgets must run first, because it creates the
 * entries that the save callbacks then overwrite. SetupGadgets loads the stock before the slots,
 * since a slot accepts only owned gadgets. Unlocks, slot choices and stock changes go to the lists
 * and the save together.
 */
#include "meta/gadgets.h"

#include <algorithm>
#include <chrono>
#include <numeric>

#include "meta/gadget_lists.h"
#include "meta/item_status.h"
#include "meta/meta_random.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/table_index.h"
#include "meta/setup/trophies_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int BATTLE_SLOTS = 2;

std::string_view Uid(int index) { return GadgetsSetup[static_cast<std::size_t>(index)].uid; }

// Only the low byte is compared, and every state there except Locked counts as owned, Selected
// included.
bool IsOwned(int index) { return GtStatusFlags->GetLoByte(index) != ItemStatusFlag::Locked; }

}  // namespace

void InitializeGadgets() {
    for (const GadgetSetup& gadget : GadgetsSetup) {
        GtIdentifiers->Append(MakeText(gadget.uid));
        GtTitles->Append(MakeText(gadget.title));
        GtAssetImages->Append(MakeText(gadget.assetimg));
        GtQuantities->Append(MakeNumber(0));
        GtUnlockValue->Append(MakeNumber(0));
        GtStatusFlags->Append(MakeNumber(gadget.epic ? ItemStatusFlag::Epic : 0));
    }
    // Needs the entries appended above: a trophy's value is the gadget's index and its score
    // becomes the unlock value.
    for (const TrophySetup& trophy : TrophiesSetup) {
        if (trophy.type == TrophyType::Gadget) GtUnlockValue->SetValue(trophy.score, trophy.value);
    }
    GtStatusFlags->SetValue(ItemStatusFlag::Owned, 0);
    GtStatusFlags->SetValue(ItemStatusFlag::Owned, 1);
    // The order depends on ownership, so it is built after the two starting gadgets are marked.
    ValidateGadgetsViewOrder();
}

void SetupGadgets(LocalData& data) {
    data.EnumGadgetsData([](std::string_view id, int quantity, DateTime date) { LoadGadgetData(id, quantity, date); });
    data.EnumGadgetsSelected([](std::string_view id, int order) { RestoreGadgetSelected(id, order); });
    ValidateGadgetsViewOrder();
    ValidateGadgetsSelected();
}

// An entry in the save is itself what makes a gadget owned, even with a quantity of 0.
void LoadGadgetData(std::string_view id, int quantity, DateTime eedate) {
    const int index = FindGadgetIndex(id);
    if (index < 0) return;
    GtQuantities->SetValue(std::max(quantity, 0), index);
    // The age is in fractional hours, so the comparison with TIME_MARK_NEW is not rounded to whole
    // hours.
    const auto age = std::chrono::duration<double, std::ratio<3600>>(Between(eedate, LocalNow())).count();
    GtStatusFlags->SetMask(age < TIME_MARK_NEW ? ItemStatusFlag::OwnedNew : ItemStatusFlag::Owned, index);
}

void RestoreGadgetSelected(std::string_view id, int order) {
    const int index = FindGadgetIndex(id);
    if (index < 0 || order < 0 || order >= BATTLE_SLOTS) return;
    // A gadget the save does not own, or one already in the other slot, cannot fill this slot.
    if (!IsOwned(index) || GadgetsSelected->FindIndexOf(index) >= 0) return;
    GtStatusFlags->SetLoByte(ItemStatusFlag::Selected, index);
    GadgetsSelected->SetValue(index, order);
}

void ValidateGadgetsViewOrder() {
    std::vector<int> order(GadgetsSetup.size());
    std::iota(order.begin(), order.end(), 0);
    // The stable partition keeps index order within both groups: with 0, 1 and 4 owned out of six,
    // the order is 0, 1, 4, 2, 3, 5.
    std::stable_partition(order.begin(), order.end(), IsOwned);
    GtOrderView->Set(order);
}

void ValidateGadgetsSelected() {
    for (int slot = 0; slot < BATTLE_SLOTS; ++slot) {
        const int gadget = GadgetsSelected->GetValueAsInteger(slot);
        if (gadget < 0 || IsGadgetAvailable(gadget)) continue;
        // A gadget that ran out of stock loses its slot but stays owned.
        if (gadget < GADGETS_COUNT) GtStatusFlags->SetLoByte(ItemStatusFlag::Owned, gadget);
        GadgetsSelected->SetValue(-1, slot);
    }
}

bool IsGadgetAvailable(int index) {
    if (index < 0 || index >= GADGETS_COUNT) return false;
    return IsOwned(index) && (GtQuantities->GetValueAsInteger(index) > 0 || TimeGoldBag->countdown());
}

void ApplyGadgetSelect(int index, LocalData& data) {
    const int slot = GtSelect_Active->valueOf();
    if (!IsValidIndex(index, GadgetsSetup.size()) || slot < 0 || slot >= BATTLE_SLOTS) return;
    const int previous = GadgetsSelected->GetValueAsInteger(slot);
    // The old gadget is released before the new one is marked, so choosing the same gadget again
    // leaves it Selected.
    if (previous >= 0 && previous < GADGETS_COUNT) GtStatusFlags->SetLoByte(ItemStatusFlag::Owned, previous);
    GtStatusFlags->SetLoByte(ItemStatusFlag::Selected, index);
    GadgetsSelected->SetValue(index, slot);
    data.StoreGadgetSelected(Uid(index), slot);
}

void GadgetUnlock(int index, LocalData& data) {
    if (!IsValidIndex(index, GadgetsSetup.size())) return;
    GtQuantities->SetValue(GADGETNEW_AMOUNT, index);
    GtStatusFlags->SetMask(ItemStatusFlag::OwnedNew, index);
    // The gadget has just become owned and moves to the front group of the view.
    ValidateGadgetsViewOrder();
    data.SetGadgetUnlock(Uid(index), GADGETNEW_AMOUNT);
}

// Stock plays no part here, so a gadget that has run out can still be drawn and refilled.
std::vector<int> GetEnabledGadgetsShuffled() {
    std::vector<int> owned;
    for (int index = 0; index < GADGETS_COUNT; ++index) {
        if (IsOwned(index)) owned.push_back(index);
    }
    ShuffleFromEnd(owned);
    return owned;
}

// An empty slot holds -1 and is dropped from the text, so slots -1 and 3 send just the uid of
// gadget 3.
std::string SerializeGadgetsSelected() {
    const std::vector<int> slots{GadgetsSelected->GetValueAsInteger(0), GadgetsSelected->GetValueAsInteger(1)};
    return SerializeGadgets(slots, BATTLE_SLOTS);
}

void OnPlayGadgetApplied(int index, LocalData& data) {
    if (LockPlayGadgets) return;
    AddGadgetCount(index, -1, data);
}

// Taking one from a stock of 0 leaves 0. The battle slots are not touched here;
// ValidateGadgetsSelected empties a slot whose gadget ran out.
void AddGadgetCount(int index, int delta, LocalData& data) {
    if (!IsValidIndex(index, GadgetsSetup.size())) return;
    const int count = std::max(GtQuantities->GetValueAsInteger(index) + delta, 0);
    GtQuantities->SetValue(count, index);
    data.SetGadgetCount(Uid(index), count);
}

}  // namespace sevenfold::DataSetup
