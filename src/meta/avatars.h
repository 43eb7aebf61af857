#pragma once

#include <set>
#include <vector>

#include "data/save/local_data.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// The avatar packs unlocked so far and when each pack was unlocked (no date for packs never unlocked).
inline std::set<int> AvatarPackEnabled;
inline std::vector<DateTime> AvatarPackEnableDate;

/// Builds the avatar lists from the packs; pack 0 is owned from the start.
void InitializeAvatars();
/// Restores the unlocked packs and the player's avatar from the save.
void SetupAvatars(LocalData& data);
/// Callback of the save's pack list. A pack index outside the table is ignored.
void RestoreEnabledAvatars(int packIndex, DateTime eeDate);
/// Marks the avatars of packs unlocked in the last 12 hours as new.
void ValidateAvatarsStatusNew();
/// Owned avatars first, then locked ones, each in index order.
void ValidateAvatarsViewOrder();
void SetAvatarSelected(int index, bool isSelected);
/// Makes `index` the player's avatar; the previous one stays owned.
void ApplyUserAvatar(int index);
/// The global index of a pack's first avatar.
int GetAvatarPackShift(int packIndex);
/// The first pack of that kind that is still locked, or -1.
int FindNextLockedAvatarsPack(bool isEpic, bool forSale);
int GetNextLockedAvatarsPackSize(bool isEpic, bool forSale);
void UnlockNextAvatarsPack(bool isEpic, bool forSale, LocalData& data);

}  // namespace sevenfold::DataSetup
