#pragma once

#include <memory>
#include <string>

#include "battle/session/battle_outlets.h"
#include "data/server_error_handler.h"
#include "ids/effect_id.h"
#include "ids/mode_id.h"
#include "ids/popup_id.h"
#include "ids/tooltip_id.h"
#include "meta/setup/economy_setup.h"

namespace sevenfold {

class DataTime;
class GameMain;
class LocalData;
class ServerData;
class UIManager;

/// The controller: made once by the root component, it answers every interface event, timer completion and battle
/// result that the interface does not handle itself. Its handlers are subscribed in its constructor, in a fixed
/// order; each checks a state, calls a rule of the meta-game and changes the mode or shows a tooltip.
///
/// A battle is "under way" from the moment the session starts looking for an opponent until its result shows or it
/// fails: meanwhile no second battle starts, the battle's delays end with it, and a backend failure waits until the
/// battle's result is left before it shows the network-error mode.
class GameManager final : public BattleController, public IServerErrorHandler {
public:
    static constexpr int BET_COINS_SET = DataSetup::BET_COINS_SET;
    static constexpr int BET_GEMS_SET = DataSetup::BET_GEMS_SET;
    static constexpr int BET_COINS_WON = DataSetup::BET_COINS_WON;
    static constexpr int BET_GEMS_WON = DataSetup::BET_GEMS_WON;
    static constexpr float RESULT_DELAY = 1;
    /// The shop's sections that the controller opens it on.
    static constexpr int SHOP_SECTION_DEALS = 0;
    static constexpr int SHOP_SECTION_COINS = 3;
    static constexpr int SHOP_SECTION_GEMS = 4;
    /// The last board's result is asked for this many minutes (and up to nine more) after a new board.
    static constexpr int BOARD_PRIZE_MINUTES = 10;
    static constexpr int BOARD_PRIZE_SPREAD = 10;

    explicit GameManager(GameMain& gameMain);

    /// The controller's start, once the splash screen is done: restores the meta-game and opens the hub.
    void Start();
    /// The backend logged in again after the network-error mode was closed once start-up was over.
    void ResumeAfterLogin();

    // The battle session's callbacks.
    void OnNetworkOpponentFound() override;
    void OnNetworkPlayError() override;
    void OnGameOver(const std::string& opponentUserId) override;
    // The backend client's.
    void OnServerDataError() override;

    static bool IsUpdateRequired(std::string_view appVersion, std::string_view leastVersion);

private:
    UIManager& ui() const;
    LocalData& data() const;
    ServerData& server() const;

    void SubscribeEvents();
    void OnModeChange(int modeEnter, int modeExit);
    void ForceOpenShop(int currencyId);
    void CheckTutorialEntry();
    void ShowNetworkError();

    // Navigation, help, settings, web pages and errors.
    void OnPressGoBack(int);
    void OnPressClosePopup(int);
    void OnPressUserInfo(int);
    void OnPressTrophyRoad(int);
    void OnPressCoins(int);
    void OnPressGems(int);
    void OnPressSettings(int);
    void OnPressMainSection(int section);
    void OnPressMainButtonPlay(int);
    void OnPressAvatarsList(int);
    void OnPressHeroMainInfo(int);
    void OnHeroMainReplace(int);
    void ShowHelpContent(int chapter);
    void PageHelpContent(int direction);
    void OnPressSetMusic(int);
    void OnPressSetSound(int);
    void OnPressSetNotify(int);
    void OnPressUpdateGame(int);
    void OnPressContactUs(int);
    void OnPressReadPolicy(int);
    void OnPressTermsOfUse(int);
    void OnErrorMsgClose(int);

    // The battle flow and bets.
    void OnPressBattleMode(int index);
    void InitiateBetOffer();
    void OnPressBetSelect(int index);
    void OnPressBetConfirm(int);
    void OnPressBetCancel(int);
    void OnPressFightCancel(int);
    void OnPressBetClaimed(int);
    void OnPressBetCollect(int index);
    void OnPressTitanBattle(int);
    void OnPressTitanExtra(int);
    void OnPressTutorialFight(int);
    void OnTimeFightMatch(DataTime& timer);
    void OnTimeFightBegin(DataTime& timer);
    void OnTimeTitanBegin(DataTime& timer);
    void StartMatching();
    void StartTitanMatching();
    void FinalizeBetOffer(bool victory);
    void OnLeaveResult(int modeExit);
    void EndBattleDelays();
    static bool HasFightPass();
    /// Without a fight pass the player goes back to the hub; says whether they went.
    bool HomeWithoutFightPass();
    static void CapturePlayLocks();

    // The meta-game.
    void OnPressHeroInfo(int hero);
    void OnPressHeroSelect(int);
    void OnPressHeroInfoPasses(int);
    void OnPressHeroMainPass(int);
    void OnPressHeroUpgrade(int);
    void OnDelayedHeroAddPower(int);
    void OnPressTrophy(int row);
    void OnPressTrdDouble(int);
    void OnShopAcquireDeal(int deal);
    void OnShopAcquireItem(int option);
    void OnPressShopBattlePass(int);
    void OnPressShopGiftBox(int);
    void OnPressMainGoldPass(int);
    void OnPressMainSignDoubler(int);
    void OnPressSignGtInfinity(int);
    void OnPressEditUserName(int);
    void OnCloseEditUserName(int);
    void OnEnterEditUserName(int);
    void OnPressAvatarSelect(int avatar);
    void OnPressUserStat(int row);
    void OnPressUserLevel(int);
    void OnPressSelectGadgetOpen(int slot);
    void OnPressSelectGadgetExit(int);
    void OnPressSelectGadget(int gadget);
    void OnPressInventoryGadget(int gadget);
    void OnInventoryBuyGoldBag(int);
    void OnInventoryClaimGadget(int);
    void OnPressItemAcquire(int option);
    void OnPressTapContinue(int);
    void OnPressCommonTask(int quest);
    void OnPressBattleCompleteAll(int);
    void OnChangeLeaderboard(int);
    void OnTapClaimCrownTrophy(int);
    void OnPressClaimCrownTrophy(int);
    void OnPressMainButtonTitans(int);
    void OnPressTitanIsland(int slot);
    void OnPressTitanClose(int);
    void OnPressTitanClaim(int);
    void OnPressTitanForceStart(int);
    void OnEnterLeaderboard();
    void ValidateLeaderboard();
    void ClaimCrownTrophy(bool isModeNext);
    void GrantFreeFightPasses();

    void OnTimeNewBattles(DataTime& timer);
    void OnTimeNewLeaders(DataTime& timer);
    void OnTimeBoardPrize(DataTime& timer);
    void OnTimeShopOffers(DataTime& timer);
    void OnTimeTitanStart(DataTime& timer);
    void OnTimeGoldPassCompleted(DataTime& timer);
    void OnTimeGoldBagCompleted(DataTime& timer);

    GameMain& m_gameMain;
    bool m_saveAvatar = false;
    bool m_battleUnderWay = false;
    /// A backend failure came while a battle was under way; it shows once the battle is over.
    bool m_errorPending = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace sevenfold
