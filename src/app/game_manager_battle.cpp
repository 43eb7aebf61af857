// The controller's battle flow: from a press on a battle mode through the bet, the search and the battle to the
// settled result, and the titans' and the tutorial's way into it.

#include "app/game_main.h"
#include "app/game_manager.h"
#include "battle/play_random.h"
#include "battle/session/play_session.h"
#include "data/analytics/game_analytics.h"
#include "data/save/local_data.h"
#include "data/server/server_data.h"
#include "data/values/data_time.h"
#include "meta/economy.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/settlement.h"
#include "meta/setup/economy_setup.h"
#include "meta/titans.h"
#include "meta/values.h"
#include "presentation/effects/effect_driver.h"
#include "ui/ui_manager.h"

namespace sevenfold {

using namespace DataSetup;

namespace {

// While the first of these three delays runs, OnPressFightCancel can still take the player back;
// the other two separate a found opponent from the start of play.
constexpr int MATCH_DELAY = 3;
constexpr int FIGHT_DELAY = 3;
constexpr int TITAN_DELAY = 2;

}  // namespace

// Either source is enough: with zero passes left, a running TimeGoldPass countdown still lets the
// player fight.
bool GameManager::HasFightPass() { return AHO_Passes->GetValueAsInteger() > 0 || TimeGoldPass->countdown(); }

// When this returns true the mode has already changed, so a caller about to start a battle has to
// stop there.
bool GameManager::HomeWithoutFightPass() {
    if (HasFightPass()) return false;
    ui().ForceMode(int(ModeId::Main));
    return true;
}

// The countdowns are sampled once, on the way into a battle. OnTimeFightBegin and OnTimeTitanBegin
// read the stored LockPlayPasses, so a gold pass that runs out during the search still spares the
// player a hero pass.
void GameManager::CapturePlayLocks() {
    LockPlayPasses = TimeGoldPass->countdown();
    LockPlayGadgets = TimeGoldBag->countdown();
}

// --- A battle mode and its bet -------------------------------------------------------------------------------------

void GameManager::OnPressBattleMode(int index) {
    if (m_battleUnderWay) return;
    if (HomeWithoutFightPass()) return;
    // A negative value marks an empty slot. The first one found becomes the active slot and the
    // press ends there: with slots 4, -1, -1 the selection opens on slot 1, and the battle mode
    // has to be pressed again.
    for (int slot = 0; slot < GadgetsSelected->Count(); ++slot) {
        if (GadgetsSelected->GetValueAsInteger(slot) < 0) {
            GtSelect_Active->SetNotEqualValue(slot);
            GtSelect_State->SetValue(1);
            return;
        }
    }
    // The index is a position in ActiveBattles; the mode to play is the value stored at that
    // position.
    if (index < 0 || index >= ActiveBattles->Count()) return;
    PlayBattleMode->SetValue(ActiveBattles->GetValueAsInteger(index));
    CapturePlayLocks();
    InitiateBetOffer();
}

// Both bets start switched on, so confirming without a touch stakes coins and gems together. The
// rewards are zeroed because OnLeaveResult takes a positive one as a win to show.
void GameManager::InitiateBetOffer() {
    BetReward->SetValue(0, 0);
    BetReward->SetValue(0, 1);
    BetSelect->SetValue(1, 0);
    BetSelect->SetValue(1, 1);
    ui().ShowPopup(int(PopupID::BetSelect));
}

void GameManager::OnPressBetSelect(int index) {
    if (index < 0 || index >= BetSelect->Count()) return;
    // Flips the flag between 1 and 0; the two bets are independent of each other.
    BetSelect->SetValue(1 - BetSelect->GetValueAsInteger(index), index);
}

void GameManager::OnPressBetConfirm(int) {
    ui().HideActivePopup();
    const bool coins = BetSelect->GetValueAsInteger(0) > 0;
    const bool gems = BetSelect->GetValueAsInteger(1) > 0;
    // Both stakes are checked in one call before either is taken, so a shortage of one currency
    // leaves the other unspent too.
    const int deficit = ValidateFunds(coins ? BET_COINS_SET : 0, gems ? BET_GEMS_SET : 0);
    if (deficit != NO_DEFICIT) {
        ForceOpenShop(deficit);
        return;
    }
    if (coins) {
        SubstractCurrency(CurrencyID::Coins, BET_COINS_SET, data());
        GameAnalytics::OnSpentCurrency(BET_COINS_SET, true, "betCoins");
    }
    if (gems) {
        SubstractCurrency(CurrencyID::Gems, BET_GEMS_SET, data());
        GameAnalytics::OnSpentCurrency(BET_GEMS_SET, false, "betGems");
    }
    ui().NextMode(int(ModeId::FindOpponent));
    TimeDelayMatch->Start(MATCH_DELAY);
}

// Declining the bet does not call off the battle: it clears both flags, so that FinalizeBetOffer
// pays nothing, and goes on to the same search as a confirmed bet.
void GameManager::OnPressBetCancel(int) {
    ui().HideActivePopup();
    BetSelect->SetValue(0, 0);
    BetSelect->SetValue(0, 1);
    ui().NextMode(int(ModeId::FindOpponent));
    TimeDelayMatch->Start(MATCH_DELAY);
}

// --- The search ----------------------------------------------------------------------------------------------------

void GameManager::OnPressFightCancel(int) {
    // Cancelling works only during the delay before matching. Once OnTimeFightMatch has handed
    // over to the session, the press does nothing.
    if (!TimeDelayMatch->countdown()) return;
    TimeDelayMatch->Stop();
    ui().BackMode();
}

void GameManager::StartMatching() {
    // Set before the session is called, because OnNetworkOpponentFound ignores an opponent
    // reported while the flag is false.
    m_battleUnderWay = true;
    m_gameMain.playSession()->StartMatching();
}

void GameManager::OnTimeFightMatch(DataTime&) {
    // The player may have left the search while the delay ran, so the mode is checked again before
    // matching starts.
    if (m_battleUnderWay || !ui().IsMode(int(ModeId::FindOpponent))) return;
    PlayHandScore->SetValue(0, 0);
    PlayHandScore->SetValue(0, 1);
    StartMatching();
}

void GameManager::OnNetworkOpponentFound() {
    if (!m_battleUnderWay) return;
    RivalStatus->SetValue(1);
    if (TitanPlayActive->valueOf() == 0)
        TimeDelayFight->Start(FIGHT_DELAY);
    else
        TimeDelayTitan->Start(TITAN_DELAY);
}

void GameManager::OnTimeFightBegin(DataTime&) {
    if (!m_battleUnderWay) return;
    // The hero pass is charged only when play begins, so a search that is cancelled or fails costs
    // none.
    if (!LockPlayPasses) ChangeActiveHeroPasses(-1, data());
    ui().SetMode(int(ModeId::GamePlaying));
    m_gameMain.playSession()->StartPlay();
}

void GameManager::OnTimeTitanBegin(DataTime&) {
    if (!m_battleUnderWay) return;
    PlaySession& session = *m_gameMain.playSession();
    if (TutorialPlayMode->isFalse()) {
        if (!LockPlayPasses) ChangeActiveHeroPasses(-1, data());
        ui().NextMode(int(ModeId::GamePlaying));
        session.StartPlay();
    } else {
        // The tutorial charges no hero pass, and its script starts only after play itself has been
        // started.
        ui().SetMode(int(ModeId::TutorialPlaying));
        session.StartPlay();
        session.StartTutorial();
    }
}

// All three are stopped whichever was running. One left over could fire during a following battle,
// when m_battleUnderWay is true again and the handlers' guards would let it through.
void GameManager::EndBattleDelays() {
    TimeDelayMatch->Stop();
    TimeDelayFight->Stop();
    TimeDelayTitan->Stop();
}

void GameManager::OnNetworkPlayError() {
    // The battle is over: its delays end with it, and a backend failure that waited for it is shown now as well.
    m_battleUnderWay = false;
    EndBattleDelays();
    ShowNetworkError();
}

// --- Titans and the tutorial ---------------------------------------------------------------------------------------

void GameManager::StartTitanMatching() {
    CapturePlayLocks();
    OnTitanBattleStart();
    PlayHandScore->SetValue(0, 0);
    PlayHandScore->SetValue(0, 1);
    RivalStatus->SetValue(1);
    StartMatching();
}

void GameManager::OnPressTitanBattle(int) {
    if (m_battleUnderWay) return;
    if (HomeWithoutFightPass()) return;
    StartTitanMatching();
}

void GameManager::OnPressTitanExtra(int) {
    if (m_battleUnderWay) return;
    const int deficit = ValidateFunds(EconomyId::ExtraDuel);
    if (deficit != NO_DEFICIT) {
        ForceOpenShop(deficit);
        return;
    }
    OnTitanExtraDuel(data());
    if (HomeWithoutFightPass()) return;
    StartTitanMatching();
}

// Needs no fight pass and samples no locks, since the tutorial branch of OnTimeTitanBegin never
// charges one.
void GameManager::OnPressTutorialFight(int) {
    if (m_battleUnderWay) return;
    PlayHandScore->SetValue(0, 0);
    PlayHandScore->SetValue(0, 1);
    RivalStatus->SetValue(1);
    StartMatching();
}

// --- The end -------------------------------------------------------------------------------------------------------

void GameManager::OnGameOver(const std::string& opponentUserId) {
    // The battle stays under way until its result shows (see OnModeChange): a forced error mode in that moment
    // would be covered by the result, which then had nothing to go back to.
    EndBattleDelays();
    // Entry 0 is the player's score and must be strictly higher: 2 to 2 counts as a defeat.
    const bool victory = PlayHandScore->GetValueAsInteger(0) > PlayHandScore->GetValueAsInteger(1);
    ModeId result = ModeId::MAX_VALUE;
    if (TitanPlayActive->valueOf() != 0) {
        // Read before the battle is completed, so that nothing the completion changes can affect
        // the reseeding below.
        const bool tutorial = TutorialPlayMode->isTrue();
        OnTitanBattleComplete(data());
        // The tutorial played on fixed seeds; the next battle must not go on with them.
        if (tutorial) PlayRandom::RestartSeed();
        result = victory ? ModeId::TitanVictory : ModeId::TitanDefeat;
    } else {
        OnBattleComplete(data(), server(), opponentUserId);
        FinalizeBetOffer(victory);
        result = victory ? ModeId::GameVictory : ModeId::GameDefeat;
    }
    ui().SetMode(int(result), RESULT_DELAY);
}

// The stake left the wallet in OnPressBetConfirm, so a defeat has nothing more to take. A victory
// returns the stake to the wallet at once, but the winnings go to BetEarned, where they add up
// until collected: two won coin bets bank twice BET_COINS_WON. BetReward holds this battle's share
// alone.
void GameManager::FinalizeBetOffer(bool victory) {
    BetReward->SetValue(0, 0);
    BetReward->SetValue(0, 1);
    if (!victory) return;
    if (BetSelect->GetValueAsInteger(0) > 0) {
        AddCurrency(CurrencyID::Coins, BET_COINS_SET, data());
        BetEarned->SetValue(BetEarned->GetValueAsInteger(0) + BET_COINS_WON, 0);
        // The save receives the new total, not the gain.
        data().betEarnedCoins(BetEarned->GetValueAsInteger(0));
        BetReward->SetValue(BET_COINS_WON, 0);
    }
    if (BetSelect->GetValueAsInteger(1) > 0) {
        AddCurrency(CurrencyID::Gems, BET_GEMS_SET, data());
        BetEarned->SetValue(BetEarned->GetValueAsInteger(1) + BET_GEMS_WON, 1);
        data().betEarnedGems(BetEarned->GetValueAsInteger(1));
        BetReward->SetValue(BET_GEMS_WON, 1);
    }
}

void GameManager::OnLeaveResult(int modeExit) {
    // A waiting backend failure takes precedence over both the return to the hub and the reward
    // popup.
    if (m_errorPending) {
        ShowNetworkError();
        return;
    }
    // The result is ignored on purpose: a player sent to the hub for lack of passes still gets the
    // reward popup.
    HomeWithoutFightPass();
    if (modeExit == int(ModeId::GameVictory) &&
        (BetReward->GetValueAsInteger(0) > 0 || BetReward->GetValueAsInteger(1) > 0)) {
        ui().ShowPopup(int(PopupID::BetReward));
    }
}

// --- Winnings ------------------------------------------------------------------------------------------------------

void GameManager::OnPressBetClaimed(int) {
    // Clears only what the popup announced; the winnings stay banked in BetEarned until
    // OnPressBetCollect.
    ui().HideActivePopup();
    BetReward->SetValue(0, 0);
    BetReward->SetValue(0, 1);
}

void GameManager::OnPressBetCollect(int index) {
    // The index serves both as currency and as slot of BetEarned, so the two numberings must agree
    // with FinalizeBetOffer, which banks coins in slot 0 and gems in slot 1.
    if (index != CurrencyID::Coins && index != CurrencyID::Gems) return;
    const int banked = BetEarned->GetValueAsInteger(index);
    // Also stops a repeated press from paying twice, as the bank is zeroed below.
    if (banked <= 0) {
        ui().ShowTooltip(int(index == CurrencyID::Gems ? TooltipId::BetWonGems : TooltipId::BetWonCoins));
        return;
    }
    AddCurrency(index, banked, data());
    if (index == CurrencyID::Gems)
        data().betEarnedGems(0);
    else
        data().betEarnedCoins(0);
    // The effect is optional: without a driver the winnings are collected all the same.
    if (EffectDriver* effects = m_gameMain.effectShow())
        effects->StartEmbedded(index == CurrencyID::Gems ? EffectId::EmbededCollectGems
                                                         : EffectId::EmbededCollectCoins);
    BetEarned->SetValue(0, index);
}

}  // namespace sevenfold
