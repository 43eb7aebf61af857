/*
 * Keeps each hero's state in parallel lists indexed like HeroesSetup. Levels and points are the
 * source, and ValidateHeroLevel derives values, step counts, costs, targets and ratios from them,
 * so it has to run again after a level changes. The selected hero is the player's saved choice,
 * while the active hero is the one that passes, points and upgrades apply to. InitializeHeroes has
 * to run before SetupHeroes, which restores the save into entries by index.
 */
#include "meta/heroes.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "data/analytics/game_analytics.h"
#include "meta/economy.h"
#include "meta/hero_levels.h"
#include "meta/item_status.h"
#include "meta/meta_random.h"
#include "meta/quests.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/table_index.h"
#include "meta/setup/trophies_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int UPDATE_AFFINITY = 0;
constexpr int UPDATE_SKILL = 1;

std::string_view Uid(int hero) { return HeroesSetup[static_cast<std::size_t>(hero)].uid; }

bool IsOwned(int hero) { return HeroStatusFlags->GetLoByte(hero) != ItemStatusFlag::Locked; }

// Falls back to hero 0, so the methods for the active hero can index the lists without a check.
int ActiveHero() {
    const int hero = ActiveHeroIdx->valueOf();
    return IsValidIndex(hero, HeroesSetup.size()) ? hero : 0;
}

// Puts a new step object in place of the hero's old one. The delta is 1 only for the track that an
// upgrade has just raised.
void SetStep(DataList& list, int hero, int steps, int delta) {
    list.Item(hero, std::make_shared<DataStep>(steps, 0, delta));
}

}  // namespace

void InitializeHeroes() {
    for (const HeroSetup& hero : HeroesSetup) {
        HeroStatusFlags->Append(MakeNumber(hero.epic ? ItemStatusFlag::Epic : 0));
        HeroIdentifiers->Append(MakeText(hero.uid));
        HeroNames->Append(MakeText(hero.forename));
        HeroDescript->Append(MakeText(hero.descript));
        HeroAssetActors->Append(MakeText(hero.assetchr));
        HeroAssetImages->Append(MakeText(hero.assetimg));
        HeroAffinities->Append(MakeNumber(hero.affinity));
        // The skill is stored as its offset from SkillBaseIndex, not as the ability's own number.
        HeroSkillIndex->Append(
            MakeNumber(static_cast<int>(hero.skill) - static_cast<int>(AbilityType::SkillBaseIndex)));
    }
    for (const TrophySetup& trophy : TrophiesSetup) {
        if (trophy.type == TrophyType::Hero) HeroUnlockValue->SetValue(trophy.score, trophy.value);
    }
    ValidateHeroesViewOrder();
}

void SetupHeroes(LocalData& data) {
    data.EnumHeroesData([](std::string_view id, int level, int points, int passes, DateTime eedate) {
        RestoreHeroData(id, level, points, passes, eedate);
    });
    // Runs after the hero data is restored, because the choice is tested for ownership. An unknown
    // saved id gives a negative index, which becomes hero 0.
    const int selected = std::max(FindHeroIndex(data.heroSelectedId()), 0);
    // Falling back to hero 0 also makes that hero owned, since Selected is not Locked. The view
    // order is therefore built after this.
    SetHeroSelected(IsOwned(selected) ? selected : 0);
    ActiveHeroIdx->SetValue(SelectHeroIdx->valueOf());
    ValidateHeroesViewOrder();
}

void RestoreHeroData(std::string_view id, int level, int points, int passes, DateTime eedate) {
    const int hero = FindHeroIndex(id);
    if (hero < 0) return;
    HeroStatusFlags->SetLoByte(ItemStatusFlag::Owned, hero);
    // Levels start at 1 because the derived values also read the row before the level.
    HeroLevels->SetValue(std::clamp(level, 1, HERO_MAXLEVEL), hero);
    HeroPoints->SetValue(std::max(points, 0), hero);
    HeroPasses->SetValue(std::max(passes, 0), hero);
    HeroEeDate->SetValue(DataDate(eedate), hero);
    // Comes last, because the ratio is computed from the level and points stored above.
    ValidateHeroLevel(hero, false);
}

void ValidateHeroesViewOrder() {
    std::vector<int> order(HeroesSetup.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_partition(order.begin(), order.end(), IsOwned);
    HeroOrderView->Set(order);
}

// With `advance`, call it after the level was raised: it also fills the HeroUpdate values that
// describe what the new level brought.
void ValidateHeroLevel(int heroIdx, bool advance) {
    if (!IsValidIndex(heroIdx, HeroesSetup.size())) return;
    const HeroSetup& hero = HeroesSetup[static_cast<std::size_t>(heroIdx)];
    const int level = std::clamp(HeroLevels->GetValueAsInteger(heroIdx), 1, HERO_MAXLEVEL);
    const auto row = static_cast<std::size_t>(level);
    const int va = hero.pointsAffty[row];
    const int vs = hero.pointsSkill[row];
    const int sa = GetHeroStepState(level, hero.pointsAffty);
    const int ss = GetHeroStepState(level, hero.pointsSkill);
    if (advance) {
        // The track with the larger gain is announced, and a tie goes to the skill. If affinity
        // rises from 10 to 15 and skill from 20 to 22, 2 < 5 picks affinity. Both new values are
        // stored below either way.
        const bool affinity = vs - hero.pointsSkill[row - 1] < va - hero.pointsAffty[row - 1];
        HeroUpdateType->SetValue(affinity ? UPDATE_AFFINITY : UPDATE_SKILL);
        HeroUpdateValue->SetValue(affinity ? va : vs);
        HeroUpdateSteps->Set(affinity ? sa : ss, 0, 1);
        SetStep(*HeroStepAffty, heroIdx, sa, affinity ? 1 : 0);
        SetStep(*HeroStepSkill, heroIdx, ss, affinity ? 0 : 1);
    } else {
        SetStep(*HeroStepAffty, heroIdx, sa, 0);
        SetStep(*HeroStepSkill, heroIdx, ss, 0);
    }
    HeroValueAffty->SetValue(va, heroIdx);
    HeroValueSkill->SetValue(vs, heroIdx);
    // The row of the current level holds the target and the cost for reaching the next one.
    HeroLvlUpPoints->SetValue(HeroesLevelSetup[row].points, heroIdx);
    HeroLvlUpCosts->SetValue(HeroesLevelSetup[row].cost, heroIdx);
    HeroLvlUpRatios->SetValue(GetHeroLevelUpRatio(level, HeroPoints->GetValueAsInteger(heroIdx)), heroIdx);
}

// Changes only the values in memory; SetClaimNewHero saves the choice itself.
void SetHeroSelected(int heroIdx) {
    if (!IsValidIndex(heroIdx, HeroesSetup.size())) return;
    const int previous = SelectHeroIdx->valueOf();
    // A locked previous hero is skipped, as writing Owned there would unlock it. Releasing comes
    // before marking, so selecting the same hero again leaves it Selected.
    if (IsValidIndex(previous, HeroesSetup.size()) && IsOwned(previous)) {
        HeroStatusFlags->SetLoByte(ItemStatusFlag::Owned, previous);
    }
    HeroStatusFlags->SetLoByte(ItemStatusFlag::Selected, heroIdx);
    SelectHeroIdx->SetValue(heroIdx);
}

bool IsHeroEnabled(int heroIdx) { return heroIdx >= 0 && heroIdx < HEROES_COUNT && IsOwned(heroIdx); }

// Makes the hero both active and selected, then resets its progress to level 1 with no points
// before the derived values and the view order are rebuilt.
void SetClaimNewHero(int heroIdx, LocalData& data) {
    if (!IsValidIndex(heroIdx, HeroesSetup.size())) return;
    ActiveHeroIdx->SetValue(heroIdx);
    SetHeroSelected(heroIdx);
    HeroStatusFlags->SetMask(ItemStatusFlag::New, heroIdx);
    HeroPasses->SetValue(NEWHERO_PASSES, heroIdx);
    HeroLevels->SetValue(1, heroIdx);
    HeroPoints->SetValue(0, heroIdx);
    HeroEeDate->SetValue(DataDate(LocalNow()), heroIdx);
    ValidateHeroLevel(heroIdx, false);
    ValidateHeroesViewOrder();
    data.SetHeroUnlock(Uid(heroIdx), NEWHERO_PASSES);
    data.heroSelectedId(std::string(Uid(heroIdx)));
}

// Gives power to an owned hero with the fewest points and makes that hero active, so the caller
// can show who received it. Nothing changes when no hero is owned.
void SetClaimHeroAddPower(int addPoints, LocalData& data) {
    std::vector<int> weakest;
    int fewest = 0;
    for (int hero = 0; hero < HEROES_COUNT; ++hero) {
        if (!IsOwned(hero)) continue;
        const int points = HeroPoints->GetValueAsInteger(hero);
        // A lower value restarts the list and an equal one joins it: points 40, 10, 10 leave
        // heroes 1 and 2, and the draw below decides between them.
        if (weakest.empty() || points < fewest) {
            weakest.assign(1, hero);
            fewest = points;
        } else if (points == fewest) {
            weakest.push_back(hero);
        }
    }
    if (weakest.empty()) return;
    const int hero = weakest[static_cast<std::size_t>(RandomRange(0, static_cast<int>(weakest.size())))];
    // Without a given amount the hero gets half of its level target, rounded down: a target of 75
    // gives 37.
    if (addPoints <= 0) addPoints = HeroLvlUpPoints->GetValueAsInteger(hero) / 2;
    ActiveHeroIdx->SetValue(hero);
    AmountAddPower->SetValue(addPoints);
    // Only the save receives the new total here. HeroPoints keeps the old one and AmountAddPower
    // holds the gain, which AddActiveHeroPoints can add in memory when called without `data`.
    data.SetHeroPoints(Uid(hero), HeroPoints->GetValueAsInteger(hero) + addPoints);
}

// Heroes at the top level do not count, nor do those who already have the points for their next
// level.
bool IsPossibleHeroPowerCharge() {
    for (int hero = 0; hero < HEROES_COUNT; ++hero) {
        if (IsOwned(hero) && HeroLevels->GetValueAsInteger(hero) < HERO_MAXLEVEL &&
            HeroPoints->GetValueAsInteger(hero) < HeroLvlUpPoints->GetValueAsInteger(hero)) {
            return true;
        }
    }
    return false;
}

void ChangeActiveHeroPasses(int delta, LocalData& data) {
    const int hero = ActiveHero();
    const int passes = std::max(HeroPasses->GetValueAsInteger(hero) + delta, 0);
    HeroPasses->SetValue(passes, hero);
    data.SetHeroPasses(Uid(hero), passes);
}

// A negative delta adds nothing, and a null `data` changes the lists without saving. Of the
// derived values only the ratio depends on points, so the others are not rebuilt.
void AddActiveHeroPoints(int delta, LocalData* data) {
    const int hero = ActiveHero();
    const int points = HeroPoints->GetValueAsInteger(hero) + std::max(delta, 0);
    HeroPoints->SetValue(points, hero);
    HeroLvlUpRatios->SetValue(GetHeroLevelUpRatio(HeroLevels->GetValueAsInteger(hero), points), hero);
    if (data != nullptr) data->SetHeroPoints(Uid(hero), points);
}

// Compares coins only; whether the hero has enough points or a level left is not part of this
// answer.
int ValidateActiveHeroUpgradeFunds() {
    return TotalCoins->valueOf() >= HeroLvlUpCosts->GetValueAsInteger(ActiveHero()) ? NO_DEFICIT : CurrencyID::Coins;
}

// Pays for the upgrade without checking the balance, so ValidateActiveHeroUpgradeFunds comes
// first. At the top level it returns before anything is charged.
void SetActiveHeroLevelUp(LocalData& data) {
    const int hero = ActiveHero();
    const int level = HeroLevels->GetValueAsInteger(hero);
    if (level >= HERO_MAXLEVEL) return;
    // Read before ValidateHeroLevel replaces it with the cost of the following level.
    const int cost = HeroLvlUpCosts->GetValueAsInteger(hero);
    HeroLevels->SetValue(level + 1, hero);
    data.SetHeroLevel(Uid(hero), level + 1);
    SubstractCurrency(CurrencyID::Coins, cost, data);
    GameAnalytics::OnSpentCurrency(cost, true, "HeroUpgrade");
    ValidateHeroLevel(hero, true);
    AdvanceQuestHeroLevelUp(hero, level + 1, data);
}

}  // namespace sevenfold::DataSetup
