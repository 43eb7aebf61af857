/*
 * Builds one flat list of avatars from the pack table and keeps each avatar's status word, the
 * view order and the current selection in shared values. InitializeAvatars must run before
 * SetupAvatars, because the restore callback writes into lists and dates that it creates.
 * SetupAvatars then brings in the saved packs, marks recent ones, sorts the view and selects the
 * player's avatar. Unlocking a pack later repeats the marking and sorting for that pack and
 * records it in the save.
 */
#include "meta/avatars.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "meta/item_status.h"
#include "meta/setup/avatars_setup.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/table_index.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

// Sorts locked avatars behind every owned one while keeping index order within each group.
constexpr int LOCKED_ORDER_OFFSET = 9000;

// A pack's avatars have consecutive global indexes starting at its shift. The table is indexed
// unchecked, so callers must pass a valid pack.
void MarkPack(int packIndex, int flags) {
    const int shift = GetAvatarPackShift(packIndex);
    const int count = AvatarPacksSetup[static_cast<std::size_t>(packIndex)].count();
    for (int avatar = shift; avatar < shift + count; ++avatar) AvatarStatus->SetMask(flags, avatar);
}

}  // namespace

void InitializeAvatars() {
    AvatarPackEnabled.clear();
    AvatarPackEnableDate.clear();
    for (int pack = 0; pack < AVATAR_PACKS_COUNT; ++pack) {
        const AvatarPackSetup& setup = AvatarPacksSetup[static_cast<std::size_t>(pack)];
        int word = setup.epic ? ItemStatusFlag::Epic : 0;
        if (setup.enabled) {
            AvatarPackEnabled.insert(pack);
            word |= ItemStatusFlag::Owned;
        }
        for (int number = setup.beg; number <= setup.end; ++number) {
            AvatarResources->Append(MakeText(std::string(setup.pattern) + std::to_string(number)));
            // Each avatar gets its own DataInt, so changing one status leaves the rest of the pack
            // alone.
            AvatarStatus->Append(std::make_shared<DataInt>(word));
        }
        // Packs enabled in the table get no date either, so ValidateAvatarsStatusNew skips them.
        AvatarPackEnableDate.push_back(DATE_TIME_MIN);
    }
}

void SetupAvatars(LocalData& data) {
    // Ownership and dates must be restored first: the two validations and the check of the saved
    // avatar all read them.
    data.EnumAvatarPackUnlocked([](int packIndex, DateTime eeDate) { RestoreEnabledAvatars(packIndex, eeDate); });
    ValidateAvatarsStatusNew();
    ValidateAvatarsViewOrder();
    const int saved = data.userAvatarIndex();
    // A saved avatar that does not exist or is not owned falls back to the first one.
    const bool usable = saved >= 0 && saved < AvatarStatus->Count() && AvatarStatus->GetLoByte(saved) != 0;
    SetAvatarSelected(usable ? saved : 0, true);
}

void RestoreEnabledAvatars(int packIndex, DateTime eeDate) {
    if (!IsValidIndex(packIndex, AvatarPacksSetup.size())) return;
    AvatarPackEnabled.insert(packIndex);
    AvatarPackEnableDate[static_cast<std::size_t>(packIndex)] = eeDate;
    MarkPack(packIndex, ItemStatusFlag::Owned);
}

void ValidateAvatarsStatusNew() {
    const DateTime now = LocalNow();
    for (int pack = 0; pack < AVATAR_PACKS_COUNT; ++pack) {
        const DateTime since = AvatarPackEnableDate[static_cast<std::size_t>(pack)];
        if (since == DATE_TIME_MIN) continue;
        // Real hours: a change to or from summer time does not shorten or stretch the mark.
        const auto hours = std::chrono::duration_cast<std::chrono::hours>(Between(since, now)).count();
        // Whole hours are compared, so a pack unlocked 11 hours 59 minutes ago counts as 11.
        if (hours < TIME_MARK_NEW) MarkPack(pack, ItemStatusFlag::New);
    }
}

void ValidateAvatarsViewOrder() {
    std::vector<int> order(static_cast<std::size_t>(AvatarStatus->Count()));
    std::iota(order.begin(), order.end(), 0);
    // A locked avatar 3 gets key 9003 and an owned avatar 40 keeps 40, so 40 comes first. This
    // holds while there are at most 9000 avatars.
    auto key = [](int index) { return index + (AvatarStatus->GetLoByte(index) != 0 ? 0 : LOCKED_ORDER_OFFSET); };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    AvatarOrderView->Set(order);
}

// Also moves AvatarSelected to `index` when `isSelected` is false, and does not check ownership.
void SetAvatarSelected(int index, bool isSelected) {
    if (!IsValidIndex(index, static_cast<std::size_t>(AvatarStatus->Count()))) return;
    AvatarSelected->SetValue(index);
    AvatarStatus->SetLoByte(isSelected ? ItemStatusFlag::Selected : ItemStatusFlag::Owned, index);
}

void ApplyUserAvatar(int index) {
    if (!IsValidIndex(index, static_cast<std::size_t>(AvatarStatus->Count()))) return;
    // The old avatar is released first; in the other order AvatarSelected would end on the old
    // index.
    SetAvatarSelected(AvatarSelected->valueOf(), false);
    SetAvatarSelected(index, true);
}

// Adds up the sizes of the packs before this one: with packs of 10, 8 and 12 avatars, pack 2
// starts at 18. The sum matches the global indexes because InitializeAvatars appends packs in
// table order.
int GetAvatarPackShift(int packIndex) {
    int shift = 0;
    for (int pack = 0; pack < std::min(packIndex, AVATAR_PACKS_COUNT); ++pack) {
        shift += AvatarPacksSetup[static_cast<std::size_t>(pack)].count();
    }
    return shift;
}

int FindNextLockedAvatarsPack(bool isEpic, bool forSale) {
    for (int pack = 0; pack < AVATAR_PACKS_COUNT; ++pack) {
        const AvatarPackSetup& setup = AvatarPacksSetup[static_cast<std::size_t>(pack)];
        if (!setup.enabled && setup.epic == isEpic && setup.forsale == forSale && !AvatarPackEnabled.contains(pack)) {
            return pack;
        }
    }
    return -1;
}

int GetNextLockedAvatarsPackSize(bool isEpic, bool forSale) {
    // Uses the same search as UnlockNextAvatarsPack, so the size belongs to the pack that would be
    // unlocked next.
    const int pack = FindNextLockedAvatarsPack(isEpic, forSale);
    return pack < 0 ? 0 : AvatarPacksSetup[static_cast<std::size_t>(pack)].count();
}

void UnlockNextAvatarsPack(bool isEpic, bool forSale, LocalData& data) {
    const int pack = FindNextLockedAvatarsPack(isEpic, forSale);
    if (pack < 0) return;
    AvatarPackEnabled.insert(pack);
    AvatarPackEnableDate[static_cast<std::size_t>(pack)] = LocalNow();
    AvatarNewPack->SetValue(1);
    MarkPack(pack, ItemStatusFlag::OwnedNew);
    // Sorting has to follow the marking, since the order depends on the status just written.
    ValidateAvatarsViewOrder();
    data.SetAvatarPackUnlocked(pack);
}

}  // namespace sevenfold::DataSetup
