/*
 * Keeps the reward road in step with two numbers, the cups owned and the score claimed last.
 * InitializeTrophies must fill the lists before SetupTrophies, because the validation writes
 * states into existing elements. Table rows rise in score while the lists run the other way, so
 * RowOfElement converts. A claim grants the reward, moves the claimed mark and validates again,
 * which makes the next reached row claimable.
 */
#include "meta/trophy_road.h"

#include <algorithm>
#include <optional>

#include "meta/heroes.h"
#include "meta/progress_ratio.h"
#include "meta/rewards.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/trophies_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int NO_NEXT_RATIO = -1;
constexpr int NO_NEXT_CLAIM = 9999;

// List element k holds table row 32 - k.
const TrophySetup& RowOfElement(int element) {
    return TrophiesSetup[static_cast<std::size_t>(TROPHIES_COUNT - 1 - element)];
}

}  // namespace

// Appends, so a second call would add the rows a second time.
void InitializeTrophies() {
    for (int element = 0; element < TROPHIES_COUNT; ++element) {
        const TrophySetup& row = RowOfElement(element);
        const bool hero = row.type == TrophyType::Hero;
        TrophyScores->Append(MakeNumber(row.score));
        TrophyTypes->Append(MakeNumber(row.type));
        TrophyValues->Append(MakeNumber(row.value));
        TrophyStates->Append(MakeNumber(TrophyState::Default));
        TrophyTitles->Append(MakeText(row.title));
        TrophyAssetChr->Append(MakeText(hero ? GetHero(row.value).assetchr : ""));
        TrophyAssetImg->Append(MakeText(hero ? "" : row.assetimg));
    }
}

void SetupTrophies(LocalData& data) {
    TotalTrophies->SetValue(std::max(data.userTotalTrophies(), 0));
    TrophyClaimed->SetValue(std::max(data.trophyClaimed(), 0));
    ValidateTrophies();
}

void ValidateTrophies() {
    // States come first: the focus is read from them.
    ValidateTrophyStates();
    ValidateTrophyFocus();
    ValidateTrophyNextRatio();
}

void ValidateTrophyStates() {
    const int cups = TotalTrophies->valueOf();
    const int claimed = TrophyClaimed->valueOf();
    std::optional<int> claimable;
    for (int element = 0; element < TROPHIES_COUNT; ++element) {
        const int score = RowOfElement(element).score;
        int state = TrophyState::Default;
        if (score <= claimed) {
            state = TrophyState::Received;
        } else if (cups >= score) {
            state = TrophyState::Achieved;
            // Elements run from the highest score down, so the last one reached is the lowest.
            claimable = element;
        }
        TrophyStates->SetValue(state, element);
    }
    // With scores 10, 20 and 30, 10 claimed and 30 cups, 20 and 30 are achieved and 20 becomes the
    // claimable one. Only one row at a time may be claimed, which lets a single score stand for
    // all earlier claims.
    if (claimable) TrophyStates->SetValue(TrophyState::Сlaim, *claimable);
}

void ValidateTrophyFocus() {
    // With every row received the focus stays at 0, the highest score.
    int focus = 0;
    for (int element = TROPHIES_COUNT - 1; element >= 0; --element) {
        if (TrophyStates->GetValueAsInteger(element) != TrophyState::Received) {
            focus = element;
            break;
        }
    }
    TrophyFocusIdx->SetValue(focus);
}

void ValidateTrophyNextRatio() {
    const int cups = TotalTrophies->valueOf();
    const int claimed = TrophyClaimed->valueOf();
    for (int row = 0; row < TROPHIES_COUNT; ++row) {
        const int score = TrophiesSetup[static_cast<std::size_t>(row)].score;
        // A row reached exactly stays the target until claimed: with rows 10 and 20, 20 cups and
        // 10 claimed, the target is still 20 in the band 10 to 20; after the claim the search goes
        // on.
        if (cups < score || (score == cups && claimed < cups)) {
            const int previous = row == 0 ? 0 : TrophiesSetup[static_cast<std::size_t>(row - 1)].score;
            TrophyNextRatio->SetValue(CalculateBandRatio(cups, previous, score));
            TrophyNextClaim->SetValue(score);
            return;
        }
    }
    TrophyNextRatio->SetValue(NO_NEXT_RATIO);
    TrophyNextClaim->SetValue(NO_NEXT_CLAIM);
}

ModeId OnClaimTrophy(int index, LocalData& data) {
    if (index < 0 || index >= TROPHIES_COUNT || TrophyStates->GetValueAsInteger(index) != TrophyState::Сlaim) {
        return ModeId::MAX_VALUE;
    }
    const TrophySetup& row = RowOfElement(index);
    ModeId result = ModeId::ClaimItem;
    switch (row.type) {
        case TrophyType::Hero:
            SetClaimNewHero(row.value, data);
            result = ModeId::HeroGetNew;
            break;
        case TrophyType::Gadget: SetClaimGadgetUnlock(row.value, data, false); break;
        case TrophyType::Avatars: SetClaimAvatars(true, data, false); break;
        case TrophyType::GoldPass: SetClaimGoldPass(row.value, data); break;
        case TrophyType::Coins: SetClaimCoins(row.value, data, false); break;
        case TrophyType::Gems: SetClaimGems(row.value, data, false); break;
        case TrophyType::Power:
            SetClaimHeroAddPower(row.value, data);
            result = ModeId::HeroAddPower;
            break;
        case TrophyType::GoldBag: SetClaimGoldBag(row.value, data); break;
        // Leaves before the mark moves, so a row of an unknown type stays unclaimed.
        default: return ModeId::MAX_VALUE;
    }
    TrophyClaimed->SetValue(row.score);
    // The save takes the same score as the value, or a restart would offer the row again.
    data.trophyClaimed(row.score);
    ValidateTrophies();
    return result;
}

}  // namespace sevenfold::DataSetup
