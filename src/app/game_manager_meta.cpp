// The controller's meta-game handlers: heroes and their passes, the shop and purchases, gifts, gadgets, the name
// and avatar, statistics and levels, the trophy road, quests, the leaderboard and crowns, titans and the reward
// screens, and the meta-game's timers.

#include "app/game_main.h"
#include "app/game_manager.h"
#include "data/profanity_filter.h"
#include "data/save/local_data.h"
#include "data/server/server_data.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/avatars.h"
#include "meta/battle_tasks.h"
#include "meta/chests.h"
#include "meta/crowns.h"
#include "meta/daily_battles.h"
#include "meta/economy.h"
#include "meta/gadgets.h"
#include "meta/hero_levels.h"
#include "meta/heroes.h"
#include "meta/item_status.h"
#include "meta/leaderboard.h"
#include "meta/profile.h"
#include "meta/quests.h"
#include "meta/rewards.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/shop.h"
#include "meta/titans.h"
#include "meta/trophy_road.h"
#include "meta/values.h"
#include "ui/ui_manager.h"

namespace sevenfold {

using namespace DataSetup;

namespace {

// A hero at this level or above can't be upgraded; OnPressHeroUpgrade ignores the press.
constexpr int TOP_LEVEL = 9;
constexpr int TOP_USER_LEVEL = 7;
// The value UserLUP_Ratio must reach before a user level-up is accepted: 999 is refused, 1000
// passes.
constexpr int LEVEL_UP_RATIO = 1000;
// Compared with std::string::size(), so it counts bytes rather than visible letters.
constexpr int NAME_LEAST = 4;
// The one trophy road state in which a press on the row claims something.
constexpr int TROPHY_CLAIMABLE = 2;

// The low byte of a status entry is what the handlers compare with ItemStatusFlag. It does no
// range check of its own, so callers test the index first.
int Lo(const DataList& list, int index) { return list.GetLoByte(index); }

}  // namespace

// --- Heroes --------------------------------------------------------------------------------------------------------

void GameManager::OnPressHeroInfo(int hero) {
    // The active hero is changed only for an enabled hero, and before the screen changes, because
    // the handlers of the hero screens work on ActiveHeroIdx and not on an index of their own.
    if (!IsHeroEnabled(hero)) return;
    ActiveHeroIdx->SetNotEqualValue(hero);
    ui().NextMode(int(ModeId::HeroInfo));
}

void GameManager::OnPressHeroSelect(int) {
    // The selection is read back from SelectHeroIdx after this call instead of reusing the active
    // index, so what gets stored is the selection that actually holds.
    SetHeroSelected(ActiveHeroIdx->valueOf());
    const int selected = SelectHeroIdx->valueOf();
    // The save keeps the hero's uid and not its index. The range check protects the HeroesSetup
    // lookup; an index outside it leaves the stored hero as it was.
    if (selected >= 0 && selected < int(HeroesSetup.size())) data().heroSelectedId(HeroesSetup[size_t(selected)].uid);
    ui().BackDropMode(int(ModeId::Fighters));
}

// Starts the wait for the next free passes, records that timer in the save under its id, and then
// prepares the claim screen. It doesn't check the timer itself: both callers make sure that
// TimeGetPass isn't counting down.
void GameManager::GrantFreeFightPasses() {
    TimeGetPass->Start();
    data().StartTimer(TimeGetPass->id());
    SetClaimFightPasses(0, data());
    ui().NextMode(int(ModeId::ClaimItem));
}

void GameManager::OnPressHeroInfoPasses(int) {
    // The cases are tried in order: free passes that are due come first, then a running gold pass
    // only gets a tooltip, and the purchase screen is offered when neither applies.
    if (!TimeGetPass->countdown()) {
        GrantFreeFightPasses();
    } else if (TimeGoldPass->countdown()) {
        ui().ShowTooltip(int(TooltipId::HeroInfoGoldPass));
    } else {
        SetItemAcquire_Pass(ActiveHeroIdx->valueOf());
        ui().NextMode(int(ModeId::AcquireItem));
    }
}

void GameManager::OnPressHeroMainPass(int) {
    SetItemAcquire_Pass(ActiveHeroIdx->valueOf());
    ui().NextMode(int(ModeId::AcquireItem));
}

void GameManager::OnPressHeroUpgrade(int) {
    if (AHO_Level->GetValueAsInteger() >= TOP_LEVEL) return;
    // A result of zero or more is the currency that falls short, and it's handed to the shop; a
    // negative one means that the upgrade can go ahead.
    const int deficit = ValidateActiveHeroUpgradeFunds();
    if (deficit >= 0) {
        ForceOpenShop(deficit);
        return;
    }
    // Reached only below the top level and with enough funds, so the level-up needs both checks
    // above to stay in front of it.
    SetActiveHeroLevelUp(data());
    ui().NextMode(int(ModeId::HeroUpgrade));
}

void GameManager::OnDelayedHeroAddPower(int) {
    // The claim stored the points already; this only shows them arrive.
    AddActiveHeroPoints(AmountAddPower->valueOf(), nullptr);
}

// --- Trophy road, shop and gifts -----------------------------------------------------------------------------------

void GameManager::OnPressTrophy(int row) {
    // The bounds are tested before the state is read, as the condition stops at its first true
    // part. Rows in any other state ignore the press.
    if (row < 0 || row >= TrophyStates->Count() || TrophyStates->GetValueAsInteger(row) != TROPHY_CLAIMABLE) return;
    // The claim itself picks the screen that follows, so it has to run before the mode changes.
    ui().NextMode(int(OnClaimTrophy(row, data())));
}

void GameManager::OnPressTrdDouble(int) {
    SetItemAcquire_Doubler();
    ui().NextMode(int(ModeId::AcquireItem));
}

void GameManager::OnShopAcquireDeal(int deal) {
    // Starts as "nothing missing", so a deal that fails for another reason than funds doesn't open
    // the shop.
    int deficit = NO_DEFICIT;
    const ModeId mode = DataSetup::OnShopAcquireDeal(deal, data(), deficit);
    // MAX_VALUE stands for "no screen to show". Then the deficit decides: missing coins or gems
    // open the shop at that currency, and anything else leaves the player where they are.
    if (mode != ModeId::MAX_VALUE)
        ui().NextMode(int(mode));
    else if (deficit == CurrencyID::Coins || deficit == CurrencyID::Gems)
        ForceOpenShop(deficit);
}

void GameManager::OnShopAcquireItem(int option) {
    // Works like OnShopAcquireDeal: a returned mode wins, and the deficit counts only without one.
    int deficit = NO_DEFICIT;
    const ModeId mode = DataSetup::OnShopAcquireItem(option, data(), deficit);
    if (mode != ModeId::MAX_VALUE)
        ui().NextMode(int(mode));
    else if (deficit == CurrencyID::Coins || deficit == CurrencyID::Gems)
        ForceOpenShop(deficit);
}

void GameManager::OnPressShopBattlePass(int) {
    // While the timer runs, the passes aren't due yet. This check is what keeps
    // GrantFreeFightPasses from restarting a running wait.
    if (TimeGetPass->countdown()) {
        ui().ShowTooltip(int(TooltipId::WaitFightPass));
        return;
    }
    GrantFreeFightPasses();
}

void GameManager::OnPressShopGiftBox(int) {
    if (TimeGetPresent->countdown()) {
        ui().ShowTooltip(int(TooltipId::WaitGetPresent));
        return;
    }
    // The reward is prepared before its screen opens.
    SetUnboxingCurrency(data(), true, 1);
    ui().NextMode(int(ModeId::UnboxingGift));
}

void GameManager::OnPressMainGoldPass(int) { ui().ShowTooltip(int(TooltipId::TimeGoldPass)); }
void GameManager::OnPressMainSignDoubler(int) { ui().ShowTooltip(int(TooltipId::DoubleCupsActive)); }
void GameManager::OnPressSignGtInfinity(int) { ui().ShowTooltip(int(TooltipId::GadgetsInfinity)); }

// --- Name, avatar, statistics, levels ------------------------------------------------------------------------------

void GameManager::OnPressEditUserName(int) { KeyboardShow->SetValue(1); }
// Closing only hides the keyboard; the typed text is neither checked nor stored.
void GameManager::OnCloseEditUserName(int) { KeyboardShow->SetValue(0); }

void GameManager::OnEnterEditUserName(int) {
    const std::string text = KeyboardInput->GetValueAsString();
    // Both refusals return before the keyboard is hidden, so the player can correct the text and
    // enter it again.
    if (text.size() < size_t(NAME_LEAST)) {
        ui().ShowTooltip(int(TooltipId::UserNameShort));
        return;
    }
    if (!ProfanityFilter::IsValid(text)) {
        ui().ShowTooltip(int(TooltipId::UserNameImproper));
        return;
    }
    KeyboardShow->SetValue(0);
    // An accepted name goes to three places: the shown value, the save and the server.
    UserNickName->SetValue(text);
    data().userNickName(text);
    server().SubmitUserNickName(text);
}

void GameManager::OnPressAvatarSelect(int avatar) {
    // An index out of range and an avatar that isn't owned are both ignored without a message.
    if (avatar < 0 || avatar >= AvatarStatus->Count() || Lo(*AvatarStatus, avatar) != ItemStatusFlag::Owned) return;
    ApplyUserAvatar(avatar);
    // The choice is only flagged for saving here; this handler writes nothing to the save itself.
    m_saveAvatar = true;
}

void GameManager::OnPressUserStat(int row) {
    // A zero means that the row has no prize. The row only decides whether the press counts, as
    // the claim isn't told which one was pressed.
    if (row < 0 || row >= UserStatsPrize->Count() || UserStatsPrize->GetValueAsInteger(row) == 0) return;
    ui().NextMode(int(OnClaimUserStatsPrize(data())));
}

void GameManager::OnPressUserLevel(int) {
    // Both conditions must hold: a level below TOP_USER_LEVEL and a full ratio. At level 7 even a
    // full ratio does nothing.
    if (TotalUserLevel->valueOf() >= TOP_USER_LEVEL || UserLUP_Ratio->valueOf() < LEVEL_UP_RATIO) return;
    SetUserLevelUp(data());
    ui().NextMode(int(ModeId::UserNextLevel));
}

// --- Gadgets -------------------------------------------------------------------------------------------------------

void GameManager::OnPressSelectGadgetOpen(int slot) {
    if (slot < 0) return;
    // The slot is set before the state, so whatever reacts to the selector opening already finds
    // the right slot.
    GtSelect_Active->SetValue(slot);
    GtSelect_State->SetValue(1);
}

void GameManager::OnPressSelectGadgetExit(int) { GtSelect_State->SetValue(0); }

void GameManager::OnPressSelectGadget(int gadget) {
    if (gadget < 0 || gadget >= GtStatusFlags->Count() || Lo(*GtStatusFlags, gadget) != ItemStatusFlag::Owned) return;
    // With TimeGoldBag running, an owned gadget can be selected even at quantity 0. Without it,
    // quantity 0 leads to the purchase screen below, and quantity 1 is enough to select.
    if (GtQuantities->GetValueAsInteger(gadget) > 0 || TimeGoldBag->countdown()) {
        ApplyGadgetSelect(gadget, data());
        return;
    }
    ui().ResetOverlapScreen();
    SetItemAcquire_Gadget(gadget);
    ui().NextMode(int(ModeId::AcquireItem));
}

void GameManager::OnPressInventoryGadget(int gadget) {
    if (gadget < 0 || gadget >= GtStatusFlags->Count()) return;
    // While TimeGoldBag runs there's no need to buy single gadgets, so the press is ignored.
    // Otherwise any gadget that isn't locked can be bought, whereas selecting one asks for the
    // Owned status.
    if (Lo(*GtStatusFlags, gadget) == ItemStatusFlag::Locked || TimeGoldBag->countdown()) return;
    SetItemAcquire_Gadget(gadget);
    ui().NextMode(int(ModeId::AcquireItem));
}

void GameManager::OnInventoryBuyGoldBag(int) {
    const int deficit = ValidateFunds(EconomyId::GoldBag);
    // ValidateFunds returns either NO_DEFICIT or the currency to open the shop at; nothing is
    // acquired until it returns the former.
    if (deficit != NO_DEFICIT) {
        ForceOpenShop(deficit);
        return;
    }
    OnItemAcquire_GoldBag(data());
    ui().NextMode(int(ModeId::ClaimItem));
}

void GameManager::OnInventoryClaimGadget(int) {
    if (TimeGetGadget->countdown()) {
        ui().ShowTooltip(int(TooltipId::WaitGetGadgets));
        return;
    }
    SetUnboxingGadgets(data(), true);
    ui().NextMode(int(ModeId::UnboxingGadget));
}

void GameManager::OnPressItemAcquire(int option) {
    int deficit = NO_DEFICIT;
    // Success returns to the screen before the purchase. A failure opens the shop only when coins
    // or gems are missing, and otherwise the purchase screen stays.
    if (OnItemAcquire(option, data(), deficit))
        ui().BackMode();
    else if (deficit == CurrencyID::Coins || deficit == CurrencyID::Gems)
        ForceOpenShop(deficit);
}

// --- Rewards, quests, battle tasks ---------------------------------------------------------------------------------

void GameManager::OnPressTapContinue(int) {
    // False means that no further reward is waiting, which ends the sequence of reward screens.
    if (!ApplyRewardNext()) {
        ui().BackMode();
        return;
    }
    // When the next reward uses the screen already showing, there's no mode change to redraw it,
    // so the trigger refreshes it in place.
    if (ui().IsMode(int(ModeId::ClaimItem)))
        RewardRefresh->ActivateTrigger(1, 0);
    else
        ui().SetMode(int(ModeId::ClaimItem));
}

void GameManager::OnPressCommonTask(int quest) {
    if (quest < 0 || quest >= TasksDoScore->Count()) return;
    // A quest still short of its goal leads to the task list: 3 of 5 opens Tasks, while 5 of 5
    // goes on to the claim.
    if (TasksDoScore->GetValueAsInteger(quest) < TasksDoGoal->GetValueAsInteger(quest)) {
        ui().NextMode(int(ModeId::Tasks));
        return;
    }
    ui().NextMode(int(OnClaimTaskReward(quest, data())));
}

void GameManager::OnPressBattleCompleteAll(int) {
    // 0 means that tasks are still open, 1 that the prize can be claimed. Other values ignore the
    // press.
    switch (BTL_StateDoAll->valueOf()) {
        case 0: ui().ShowTooltip(int(TooltipId::CompleteAllTasks)); break;
        case 1: {
            bool isCurrency = false;
            // Fills in isCurrency, which chooses between the two unboxing screens, so it must run
            // before the mode is picked.
            SetUnboxingRandomRewards(data(), RandomRewardRate::Normal, isCurrency);
            ui().NextMode(int(isCurrency ? ModeId::UnboxingTrophyC : ModeId::UnboxingTrophyI));
            SetBattleTasksPrizeClaimed(data());
            break;
        }
        default: break;
    }
}

// --- Leaderboard and crowns ----------------------------------------------------------------------------------------

void GameManager::OnEnterLeaderboard() {
    // A finished board's result takes precedence: it's applied and shown, and the current board
    // isn't validated on this entry.
    if (BoardClaimState->valueOf() > 0) {
        ApplyActualBoardResult(data());
        // Compared after the result is applied. A score equal to the goal already leads to the
        // trophy screen.
        ui().NextMode(
            int(CrownsScore->valueOf() >= CrownsGoal->valueOf() ? ModeId::LboardTrophy : ModeId::LboardResult));
        return;
    }
    ValidateLeaderboard();
}

void GameManager::ValidateLeaderboard() {
    const bool top = LeadersType->valueOf() == 1;
    // A board that's still current is shown again without asking the server.
    if (IsLeadersActual(top)) {
        RefreshLeaderboard(top, false);
        return;
    }
    LeadersStatus->SetValue(0);
    // The callback captures nothing and files the entries under the board type that comes with the
    // reply, so it stays correct if the player has switched boards meanwhile.
    server().GetLeaderboard(top, [](bool isTopMembers, const std::vector<services::LeaderboardEntry>& entries,
                                    int ownPosition, DateTime dateReset, int version) {
        SetLeaderboardData(isTopMembers, entries, ownPosition, dateReset, version);
    });
}

void GameManager::OnChangeLeaderboard(int) { ValidateLeaderboard(); }

void GameManager::ClaimCrownTrophy(bool isModeNext) {
    // The goal is checked here and not in the two handlers, so both the tap and the press do
    // nothing while crowns are missing.
    if (CrownsScore->valueOf() < CrownsGoal->valueOf()) return;
    OnClaimCrownChestPrize(data());
    bool isCurrency = false;
    SetUnboxingRandomRewards(data(), RandomRewardRate::High, isCurrency);
    const int mode = int(isCurrency ? ModeId::UnboxingTrophyC : ModeId::UnboxingTrophyI);
    // The press handler passes true and moves on with NextMode; the tap handler passes false and
    // switches with SetMode.
    if (isModeNext)
        ui().NextMode(mode);
    else
        ui().SetMode(mode);
}

void GameManager::OnTapClaimCrownTrophy(int) { ClaimCrownTrophy(false); }
void GameManager::OnPressClaimCrownTrophy(int) { ClaimCrownTrophy(true); }

// --- Titans --------------------------------------------------------------------------------------------------------

void GameManager::OnPressMainButtonTitans(int) {
    ui().NextMode(int(TimeTitanStart->countdown() ? ModeId::TitanWaitStart : ModeId::TitanWorlds));
}

void GameManager::OnPressTitanIsland(int slot) {
    // A slot out of range or without a positive play state ends at the waiting screen instead of a
    // battle.
    if (slot < 0 || slot >= TitanPlayStates->Count() || TitanPlayStates->GetValueAsInteger(slot) <= 0) {
        ui().NextMode(int(ModeId::TitanWaitStart));
        return;
    }
    // OnTitanBattleEnter takes no arguments, so the chosen slot must be stored before it's called.
    TitanLocation->SetValue(slot);
    OnTitanBattleEnter();
    ui().NextMode(int(ModeId::TitanOpponent));
}

void GameManager::OnPressTitanClose(int) {
    OnTitanCloseBattle(data());
    ui().ForceMode(int(ModeId::Main));
}

void GameManager::OnPressTitanClaim(int) {
    TitanNotifyMark->SetValue(0);
    // The battle is closed before the reward is drawn, and the reward before the screen is chosen
    // from isCurrency.
    OnTitanCloseBattle(data());
    bool isCurrency = false;
    SetUnboxingRandomRewards(data(), RandomRewardRate::Low, isCurrency);
    ui().SetMode(int(isCurrency ? ModeId::UnboxingTitansC : ModeId::UnboxingTitansI));
}

void GameManager::OnPressTitanForceStart(int) {
    // A start makes sense only while no titan is active. The check comes before the funds, so
    // nothing is spent on an invalid call.
    if (TitanActiveState->GetValueAsInteger() > 0) {
        engine::LogError("OnPressTitanForceStart: invalid call");
        return;
    }
    const int deficit = ValidateFunds(EconomyId::TitanStart);
    if (deficit != NO_DEFICIT) {
        ForceOpenShop(deficit);
        return;
    }
    OnTitanForceStart(data());
    ui().BackMode();
}

// --- Timers --------------------------------------------------------------------------------------------------------

void GameManager::OnTimeNewBattles(DataTime& timer) {
    SetupBattles(data());
    // The timer is rearmed after the new battles are set up, which is what makes this handler run
    // again.
    timer.StartNoonUTC(ServerData::UtcNow());
}

void GameManager::OnTimeNewLeaders(DataTime&) {
    const int minutes = BOARD_PRIZE_MINUTES + engine::Host::current().random().Range(0, BOARD_PRIZE_SPREAD);
    // The delay is drawn in minutes and started in seconds: 10 minutes become 600.
    TimeBoardPrize->Start(minutes * 60);
}

void GameManager::OnTimeBoardPrize(DataTime&) {
    // The callback uses this, so the controller has to outlive the request.
    server().GetBoardFinalRank([this](const ServerUserInfo& userInfo) { UpdateBoardFinal(userInfo, data()); });
}

void GameManager::OnTimeShopOffers(DataTime& timer) {
    ShopRestartState(data());
    timer.StartNoon();
    // The offers are renewed whatever screen is up. Only an open shop also has to jump to the
    // deals and redraw, or it would go on showing the old ones.
    if (ui().IsMode(int(ModeId::Shop))) {
        ShopSectionIdx->SetValue(SHOP_SECTION_DEALS);
        ShopRefresh->ActivateTrigger(1, 0);
    }
}

void GameManager::OnTimeTitanStart(DataTime&) { OnTitanTimeStart(data()); }

void GameManager::OnTimeGoldPassCompleted(DataTime&) {
    // With passes left for the active hero, the player may stay in the battle screens after the
    // gold pass ends.
    if (AHO_Passes->GetValueAsInteger() > 0) return;
    static constexpr int BATTLE_MODES[] = {int(ModeId::Battles), int(ModeId::TitanWorlds), int(ModeId::TitanOpponent)};
    // Without passes, a player on one of these screens is sent back to the main one; elsewhere
    // nothing changes.
    if (ui().IsMode(BATTLE_MODES)) ui().ForceMode(int(ModeId::Main));
}

// Gadgets at quantity 0 can be selected only while the timer runs, so the selection has to be
// validated again once it ends.
void GameManager::OnTimeGoldBagCompleted(DataTime&) { ValidateGadgetsSelected(); }

}  // namespace sevenfold
