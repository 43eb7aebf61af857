#pragma once

#include <string_view>

#include "data/save/local_data.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// Whether the pass boost ran when the current battle started: then a won battle gives no pass back.
inline bool LockPlayPasses = false;

/// Builds the hero lists from the roster.
void InitializeHeroes();
/// Restores the owned heroes, their levels, points and passes, and the selected hero.
void SetupHeroes(LocalData& data);
/// Callback of the save's hero list; an unknown uid is ignored and a level is kept within 1..9.
void RestoreHeroData(std::string_view id, int level, int points, int passes, DateTime eedate);
/// Owned heroes first, each group in index order.
void ValidateHeroesViewOrder();
/// Recomputes a hero's level values; `advance` after an upgrade, to show what it raised.
void ValidateHeroLevel(int heroIdx, bool advance);
/// Makes a hero the selected one (not saved here).
void SetHeroSelected(int heroIdx);
bool IsHeroEnabled(int heroIdx);
/// A new hero joins at level 1 with two fight passes and becomes the selected one.
void SetClaimNewHero(int heroIdx, LocalData& data);
/// Grants hero points to a random one of the owned heroes with the fewest points; 0 or less grants half of that
/// hero's level target. The points are saved at once; the power screen shows them arriving.
void SetClaimHeroAddPower(int addPoints, LocalData& data);
/// Whether some owned hero below the top level still lacks points for its level.
bool IsPossibleHeroPowerCharge();
/// Changes the active hero's fight passes, never below zero, and saves them.
void ChangeActiveHeroPasses(int delta, LocalData& data);
/// Adds points to the active hero; they are saved when `data` is given.
void AddActiveHeroPoints(int delta, LocalData* data);
/// NO_DEFICIT when the coins cover the active hero's upgrade, else coins.
int ValidateActiveHeroUpgradeFunds();
/// Raises the active hero one level for its price in coins.
void SetActiveHeroLevelUp(LocalData& data);

}  // namespace sevenfold::DataSetup
