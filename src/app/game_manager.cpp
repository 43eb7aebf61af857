// The controller's construction, its start, its reaction to mode changes, and the handlers of navigation, help,
// settings, web pages and errors. The battle flow is in game_manager_battle.cpp, the meta-game in
// game_manager_meta.cpp.

#include "app/game_manager.h"

#include <algorithm>
#include <charconv>

#include "app/game_main.h"
#include "app/web_pages.h"
#include "data/save/local_data.h"
#include "data/server/server_data.h"
#include "data/values/data_time.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "generated/build_settings.h"
#include "meta/avatars.h"
#include "meta/battle_tasks.h"
#include "meta/boosts.h"
#include "meta/economy.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/leaderboard.h"
#include "meta/profile.h"
#include "meta/quests.h"
#include "meta/setup/economy_setup.h"
#include "meta/shop.h"
#include "meta/titans.h"
#include "meta/trophy_road.h"
#include "meta/values.h"
#include "presentation/audio/audio_driver.h"
#include "ui/setup/ui_setup.h"
#include "ui/ui_manager.h"

namespace sevenfold {

using namespace DataSetup;

namespace {

// Accepts only a text that is a decimal integer from end to end: "12" passes, while "", "12a",
// "+3" and a number too large for int fail. A failed call may still have written to the value
// ("12a" leaves 12 there), so callers must go by the result.
bool ParseWhole(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    return fault == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Runs in the middle of GameMain's start-up, when the interface exists but the save and server
// data do not. The handlers only store calls for later, so none of them needs that data yet.
GameManager::GameManager(GameMain& gameMain) : m_gameMain(gameMain) {
    ui().AddModeChangeHandler([this](int modeEnter, int modeExit) { OnModeChange(modeEnter, modeExit); });
    m_saveAvatar = false;
    SubscribeEvents();
}

// These three look the object up through GameMain at each call and dereference it unchecked. They
// therefore work for objects made after the controller, but data() and server() must not be used
// before Startup has made them.
UIManager& GameManager::ui() const { return *m_gameMain.uiManager(); }
LocalData& GameManager::data() const { return *m_gameMain.localData(); }
ServerData& GameManager::server() const { return *m_gameMain.serverData(); }

void GameManager::SubscribeEvents() {
    using E = UISetup;
    // Events and timers live for the process and keep their handlers; a controller that is gone (a game that
    // ended before another in the same process) answers no more.
    const std::weak_ptr<bool> alive = m_alive;
    // Binds an event to a member function. The handler keeps a raw pointer to the controller
    // beside a weak reference to m_alive; once the controller is gone the reference has expired
    // and the pointer is not touched. The test works because m_alive is owned by the controller
    // and the copies held here are weak, so they do not prolong its life.
    const auto on = [this, alive](UIEvent& event, void (GameManager::*handler)(int)) {
        event.AddHandler([this, alive, handler](int param) {
            if (!alive.expired()) (this->*handler)(param);
        });
    };
    // The same guard for timers, whose handlers receive the completed timer instead of a number.
    const auto onTime = [this, alive](DataTime& timer, void (GameManager::*handler)(DataTime&)) {
        timer.AddCompleteHandler([this, alive, handler](DataTime& completed) {
            if (!alive.expired()) (this->*handler)(completed);
        });
    };

    // Every handler takes the event's int, even where it has no use for it, so that one member
    // pointer type fits the whole table. A new button needs its line here as well as its handler,
    // or pressing it does nothing in the controller.
    on(E::PressGoBack, &GameManager::OnPressGoBack);
    on(E::PressUserInfo, &GameManager::OnPressUserInfo);
    on(E::PressTrophyRoad, &GameManager::OnPressTrophyRoad);
    on(E::PressCoins, &GameManager::OnPressCoins);
    on(E::PressGems, &GameManager::OnPressGems);
    on(E::PressSettings, &GameManager::OnPressSettings);
    on(E::MainOpenSection, &GameManager::OnPressMainSection);
    on(E::MainButtonPlay, &GameManager::OnPressMainButtonPlay);
    on(E::MainGoldPass, &GameManager::OnPressMainGoldPass);
    on(E::MainSignDoubler, &GameManager::OnPressMainSignDoubler);
    on(E::HeroMainInfo, &GameManager::OnPressHeroMainInfo);
    on(E::HeroMainPass, &GameManager::OnPressHeroMainPass);
    on(E::HeroMainReplace, &GameManager::OnHeroMainReplace);
    on(E::PressHeroInfo, &GameManager::OnPressHeroInfo);
    on(E::PressHeroSelect, &GameManager::OnPressHeroSelect);
    on(E::HeroInfoPasses, &GameManager::OnPressHeroInfoPasses);
    on(E::PressHeroUpgrade, &GameManager::OnPressHeroUpgrade);
    on(E::PressTrophy, &GameManager::OnPressTrophy);
    on(E::PressTrdDouble, &GameManager::OnPressTrdDouble);
    on(E::ShopAcquireDeal, &GameManager::OnShopAcquireDeal);
    on(E::ShopAcquireItem, &GameManager::OnShopAcquireItem);
    on(E::ShopBattlePass, &GameManager::OnPressShopBattlePass);
    on(E::ShopGiftBox, &GameManager::OnPressShopGiftBox);
    on(E::PressEditName, &GameManager::OnPressEditUserName);
    on(E::CloseEditName, &GameManager::OnCloseEditUserName);
    on(E::EnterUserName, &GameManager::OnEnterEditUserName);
    on(E::PressAvrsList, &GameManager::OnPressAvatarsList);
    on(E::PressUserStat, &GameManager::OnPressUserStat);
    on(E::PressUserLevel, &GameManager::OnPressUserLevel);
    on(E::PressBattleMode, &GameManager::OnPressBattleMode);
    on(E::PressBtlAll, &GameManager::OnPressBattleCompleteAll);
    on(E::SelectGtOpen, &GameManager::OnPressSelectGadgetOpen);
    on(E::SelectGtExit, &GameManager::OnPressSelectGadgetExit);
    on(E::SelectGadget, &GameManager::OnPressSelectGadget);
    on(E::SignGtInfinity, &GameManager::OnPressSignGtInfinity);
    on(E::BattleCancel, &GameManager::OnPressFightCancel);
    on(E::InvPressGadget, &GameManager::OnPressInventoryGadget);
    on(E::InvBuyGoldBag, &GameManager::OnInventoryBuyGoldBag);
    on(E::InvClaimGadget, &GameManager::OnInventoryClaimGadget);
    on(E::PressCommonTask, &GameManager::OnPressCommonTask);
    on(E::ChangeLbrdType, &GameManager::OnChangeLeaderboard);
    on(E::TapCrownTrophy, &GameManager::OnTapClaimCrownTrophy);
    on(E::PressCrownTrophy, &GameManager::OnPressClaimCrownTrophy);
    on(E::PressAvtrSelect, &GameManager::OnPressAvatarSelect);
    on(E::TapContinue, &GameManager::OnPressTapContinue);
    on(E::PressUpdateGame, &GameManager::OnPressUpdateGame);
    on(E::HeroDelayedPower, &GameManager::OnDelayedHeroAddPower);

    // The timers are dereferenced at once, so DataSetup must have been initialized before the
    // controller is constructed.
    onTime(*TimeDelayMatch, &GameManager::OnTimeFightMatch);
    onTime(*TimeDelayFight, &GameManager::OnTimeFightBegin);
    onTime(*TimeDelayTitan, &GameManager::OnTimeTitanBegin);
    onTime(*TimeNewBattles, &GameManager::OnTimeNewBattles);
    onTime(*TimeNewLeaders, &GameManager::OnTimeNewLeaders);
    onTime(*TimeShopOffers, &GameManager::OnTimeShopOffers);
    onTime(*TimeBoardPrize, &GameManager::OnTimeBoardPrize);
    onTime(*TimeTitanStart, &GameManager::OnTimeTitanStart);
    onTime(*TimeGoldPass, &GameManager::OnTimeGoldPassCompleted);
    onTime(*TimeGoldBag, &GameManager::OnTimeGoldBagCompleted);

    on(E::HelpInfoShow, &GameManager::ShowHelpContent);
    on(E::HelpInfoPage, &GameManager::PageHelpContent);
    on(E::PressClosePopup, &GameManager::OnPressClosePopup);
    on(E::ErrorMsgClose, &GameManager::OnErrorMsgClose);
    on(E::PressSetMusic, &GameManager::OnPressSetMusic);
    on(E::PressSetSound, &GameManager::OnPressSetSound);
    on(E::PressSetNotify, &GameManager::OnPressSetNotify);
    on(E::PressContactUs, &GameManager::OnPressContactUs);
    on(E::PressPrivacy, &GameManager::OnPressReadPolicy);
    on(E::PressTerms, &GameManager::OnPressTermsOfUse);
    on(E::MainButtonTitans, &GameManager::OnPressMainButtonTitans);
    on(E::PressTitanIsland, &GameManager::OnPressTitanIsland);
    on(E::PressTitanBattle, &GameManager::OnPressTitanBattle);
    on(E::PressTitanClose, &GameManager::OnPressTitanClose);
    on(E::PressTitanExtra, &GameManager::OnPressTitanExtra);
    on(E::PressTitanClaim, &GameManager::OnPressTitanClaim);
    on(E::ForceTitanStart, &GameManager::OnPressTitanForceStart);
    on(E::PressItemAcquire, &GameManager::OnPressItemAcquire);
    on(E::OnTutorialFight, &GameManager::OnPressTutorialFight);
    on(E::PressBetCancel, &GameManager::OnPressBetCancel);
    on(E::PressBetConfirm, &GameManager::OnPressBetConfirm);
    on(E::PressBetSelect, &GameManager::OnPressBetSelect);
    on(E::PressBetClaimed, &GameManager::OnPressBetClaimed);
    on(E::PressBetCollect, &GameManager::OnPressBetCollect);
}

// --- Start ---------------------------------------------------------------------------------------------------------

bool GameManager::IsUpdateRequired(std::string_view appVersion, std::string_view leastVersion) {
    // Compares the first part of the game's version with a least version that must be a plain
    // whole number. Game "2.5.1" against least "3" needs the update, against "2" it does not. A
    // text that cannot be parsed, such as a least version of "3.0" or an empty one, gives false,
    // so a malformed answer from the server does not lock the player out.
    int major = 0;
    int least = 0;
    if (!ParseWhole(appVersion.substr(0, appVersion.find('.')), major)) return false;
    if (!ParseWhole(leastVersion, least)) return false;
    return major < least;
}

void GameManager::Start() {
    const std::string& version = engine::Host::current().app_version();
    // Checked before anything is restored or stored. A refused game stays on the splash with the
    // update flag set, and ResumeAfterLogin relies on the same flag to keep it there after a later
    // login.
    if (IsUpdateRequired(version, server().versionLeast())) {
        UpdateRequired->SetValue(1);
        return;
    }
    data().appVersion(version);
    LocalData& store = data();
    // The setups fill the shared DataSetup values from the save. They run before the hub opens, so
    // that the first mode change already finds restored values.
    SetupUserProfile(store);
    SetupTimers(store);
    SetupTrophies(store);
    SetupAvatars(store);
    SetupHeroes(store);
    SetupBattles(store);
    SetupTasks(store);
    SetupUserStats(store);
    SetupGadgets(store);
    SetupTitans(store);
    SetupShop(store);
    // Takes the user info that the login brought, which is why Start may run only once the server
    // data is ready.
    UpdateBoardFinal(server().GetServerUserInfo(), store);
    DataTime::ValidateTimes();
    // The hub is opened before the tutorial is considered, because the tutorial's entry goes on
    // from it as a next mode.
    ui().SetMode(int(ModeId::Main));
    CheckTutorialEntry();
}

void GameManager::CheckTutorialEntry() {
    // Called after the hub opens at start-up and again after a later login, so a tutorial still to
    // be played is offered both times.
    if (TutorialPlayMode->isFalse()) return;
    OnTitanTutorialEnter();
    ui().NextMode(int(ModeId::TutorialEntry));
    engine::LogInfo("The tutorial's entry opens");
}

void GameManager::ResumeAfterLogin() {
    // A game that must be updated restored nothing and has no hub to go back to: the splash keeps its update panel.
    if (UpdateRequired->isTrue()) return;
    // Nothing was restored again: the running game keeps its own progress over a later login.
    ui().ForceMode(int(ModeId::Main));
    // The forced return to the hub replaced whatever was on screen, the tutorial's entry included,
    // so it has to be opened again.
    CheckTutorialEntry();
}

// --- Mode changes --------------------------------------------------------------------------------------------------

void GameManager::OnModeChange(int modeEnter, int modeExit) {
    // What the old mode leaves behind is settled first, and only then is the new mode prepared.
    // Both numbers come from the interface as plain ints and are read as ModeId.
    switch (ModeId(modeExit)) {
        case ModeId::HeroInfo:
            // These three modes carry on with the hero being viewed, so the active hero must stay.
            // Leaving for any other mode puts the active hero back to the selected one. The early
            // return also skips the switch on the entered mode, which has no case for these three.
            if (modeEnter == int(ModeId::ClaimItem) || modeEnter == int(ModeId::AcquireItem) ||
                modeEnter == int(ModeId::HeroUpgrade)) {
                return;
            }
            ActiveHeroIdx->SetNotEqualValue(SelectHeroIdx->valueOf());
            break;
        case ModeId::HeroAddPower:
        case ModeId::HeroGetNew: ActiveHeroIdx->SetNotEqualValue(SelectHeroIdx->valueOf()); break;
        case ModeId::Avatars:
            // The choice is stored and sent once, on leaving the list, however many avatars were
            // tried in it. Clearing the flag keeps a later visit without a new choice from sending
            // it again.
            if (m_saveAvatar) {
                data().userAvatarIndex(AvatarSelected->valueOf());
                server().SubmitUserAvatarUrl(AvatarOwnImage->GetValueAsString());
                m_saveAvatar = false;
            }
            break;
        case ModeId::GameVictory:
        case ModeId::GameDefeat:
        case ModeId::TitanVictory:
        case ModeId::TitanDefeat:
            // A network error that replaced the result stands: nothing may cover it, or the backend would wait
            // for good for the message to be closed.
            if (modeEnter != int(ModeId::ErrorMsgNetwork)) OnLeaveResult(modeExit);
            break;
        case ModeId::UnboxingTrophyI:
        case ModeId::UnboxingTitansI:
            // Power won by unboxing is shown in a mode of its own. The amount is zeroed
            // afterwards, so that the next unboxing without power does not open that mode again.
            if (UnboxAddPower->valueOf() > 0) {
                ui().NextMode(int(ModeId::HeroAddPower));
                UnboxAddPower->SetValue(0);
            }
            break;
        case ModeId::TitanOpponent:
            // The titan battle is closed only if it is over; leaving the opponent's screen in
            // another state keeps it.
            if (TitanActiveState->GetValueAsInteger() == TITAN_STATE_OVER) OnTitanCloseBattle(data());
            break;
        default: break;
    }

    switch (ModeId(modeEnter)) {
        case ModeId::Leaders: OnEnterLeaderboard(); break;
        case ModeId::Avatars: ValidateAvatarsStatusNew(); break;
        case ModeId::GameVictory:
        case ModeId::GameDefeat:
        case ModeId::TitanVictory:
        // Reaching a result ends the battle for the error handling too: from here
        // OnServerDataError shows a failure at once instead of holding it back.
        case ModeId::TitanDefeat: m_battleUnderWay = false; break;
        case ModeId::Battles:
            // Coming back from acquiring an item sets the gadget selection's state to 1; entering
            // the battles from elsewhere leaves that state alone.
            if (modeExit == int(ModeId::AcquireItem)) GtSelect_State->SetValue(1);
            break;
        default: break;
    }
}

void GameManager::ForceOpenShop(int currencyId) {
    // A negative currency opens the shop as it is, with no section chosen and no tooltip. Gems
    // choose the gem section, and every other id from 0 up is treated as coins.
    if (currencyId >= 0)
        ShopSectionIdx->SetValue(currencyId == CurrencyID::Gems ? SHOP_SECTION_GEMS : SHOP_SECTION_COINS);
    // With the shop already open the mode stays, and only the section and the tooltip change.
    if (!ui().IsMode(int(ModeId::Shop))) {
        if (ui().IsMode(int(ModeId::AcquireItem)))
            ui().SetMode(int(ModeId::Shop));
        else
            ui().NextMode(int(ModeId::Shop));
    }
    // Shown last, once the shop is the mode on screen, to tell the player why it opened.
    if (currencyId >= 0)
        ui().ShowTooltip(int(currencyId == CurrencyID::Gems ? TooltipId::NotEnoughGems : TooltipId::NotEnoughCoins));
}

// --- Navigation ----------------------------------------------------------------------------------------------------

void GameManager::OnPressGoBack(int) { ui().BackMode(); }
void GameManager::OnPressClosePopup(int) { ui().HideActivePopup(); }
void GameManager::OnPressUserInfo(int) { ui().NextMode(int(ModeId::UserInfo)); }
void GameManager::OnPressTrophyRoad(int) { ui().NextMode(int(ModeId::TrophyRoad)); }

void GameManager::OnPressCoins(int) {
    ShopSectionIdx->SetValue(SHOP_SECTION_COINS);
    ui().NextMode(int(ModeId::Shop));
}

void GameManager::OnPressGems(int) {
    ShopSectionIdx->SetValue(SHOP_SECTION_GEMS);
    ui().NextMode(int(ModeId::Shop));
}

void GameManager::OnPressSettings(int) { ui().NextMode(int(ModeId::Settings)); }

void GameManager::OnPressMainSection(int section) {
    // The numbers are the parameter of the section buttons' event: 0 shop, 1 fighters, 2
    // inventory, 3 leaders. Any other number is ignored. Only the shop needs its section set
    // first.
    switch (section) {
        case 0:
            ShopSectionIdx->SetValue(SHOP_SECTION_DEALS);
            ui().NextMode(int(ModeId::Shop));
            break;
        case 1: ui().NextMode(int(ModeId::Fighters)); break;
        case 2: ui().NextMode(int(ModeId::Inventory)); break;
        case 3: ui().NextMode(int(ModeId::Leaders)); break;
        default: break;
    }
}

void GameManager::OnPressMainButtonPlay(int) { ui().NextMode(int(ModeId::Battles)); }
void GameManager::OnPressAvatarsList(int) { ui().NextMode(int(ModeId::Avatars)); }
void GameManager::OnPressHeroMainInfo(int) { ui().NextMode(int(ModeId::HeroInfo)); }
void GameManager::OnHeroMainReplace(int) { ui().NextMode(int(ModeId::Fighters)); }

// --- Help ----------------------------------------------------------------------------------------------------------

void GameManager::ShowHelpContent(int chapter) {
    // The first opening is remembered both in the shared value and in the preferences, so the save
    // is written only once.
    if (HowPlayOpened->isFalse()) {
        HowPlayOpened->SetValue(1);
        data().prefHowPlay(1);
    }
    // Chapters count from 0. With 5 of them a request for 9 opens chapter 4 and one for -1 opens
    // 0. The max keeps the upper bound at 0 for an empty table, since std::clamp requires that its
    // low bound does not exceed its high one.
    const int last = std::max(0, HowToPlayСontent->Count() - 1);
    HowToPlayChapter->SetNotEqualValue(std::clamp(chapter, 0, last));
    ui().ShowPopup(int(PopupID::HowToPlay));
}

void GameManager::PageHelpContent(int direction) {
    const int last = std::max(0, HowToPlayСontent->Count() - 1);
    // Paging stops at both ends and does not wrap round: with 5 chapters, a step of 1 from chapter
    // 4 stays at 4.
    HowToPlayChapter->SetValue(std::clamp(HowToPlayChapter->valueOf() + direction, 0, last));
}

// --- Settings ------------------------------------------------------------------------------------------------------

void GameManager::OnPressSetMusic(int) {
    // The toggled state goes to three places: the shared value, the audio driver and the
    // preferences. A missing driver is skipped, and the preference is still saved.
    const bool on = DataValue::ToggleAsBoolean(*SettingMusicOn);
    if (AudioDriver* audio = m_gameMain.audioDriver()) audio->EnableMusic(on);
    data().prefMusic(on ? 1 : 0);
}

// Unlike the music, this tells the audio driver nothing; only the shared value and the preference
// change here.
void GameManager::OnPressSetSound(int) { data().prefSound(DataValue::ToggleAsBoolean(*SettingSoundOn) ? 1 : 0); }

void GameManager::OnPressSetNotify(int) { data().prefNotify(DataValue::ToggleAsBoolean(*SettingNotifyOn) ? 1 : 0); }

// --- Web pages -----------------------------------------------------------------------------------------------------

void GameManager::OnPressUpdateGame(int) {
    engine::Host::current().OpenUrl(StorePageUrl());
    // Marks the game for a fresh start, which HandleWakeUp carries out when the player comes back
    // from the store page, whatever the time away.
    m_gameMain.SetRestartApplication();
}

void GameManager::OnPressContactUs(int) {
    // A player whom the server has given no id can still write in: the page is then opened with an
    // empty one.
    engine::Host::current().OpenUrl(ContactUrl(server().GetPlayerServerId().value_or("")));
}

void GameManager::OnPressReadPolicy(int) { engine::Host::current().OpenUrl(PolicyUrl()); }
void GameManager::OnPressTermsOfUse(int) { engine::Host::current().OpenUrl(TermsUrl()); }

// --- Errors --------------------------------------------------------------------------------------------------------

void GameManager::ShowNetworkError() {
    // Cleared here so that a failure held back during a battle is not shown a second time.
    m_errorPending = false;
    ui().ForceMode(int(ModeId::ErrorMsgNetwork));
}

void GameManager::OnServerDataError() {
    // A battle goes on under nothing: the failure shows once it is over.
    if (m_battleUnderWay) {
        // Several failures in one battle leave a single flag, and so a single message.
        m_errorPending = true;
        return;
    }
    ShowNetworkError();
}

void GameManager::OnErrorMsgClose(int) {
    // The splash comes before the new login because both ways on from here start from it: Startup
    // waits until the error mode is gone and the server data is ready, and ResumeAfterLogin
    // replaces the splash with the hub. Restarting first could let the login finish, or fail
    // again, under the old message.
    ui().ForceMode(int(ModeId::SplashScreen));
    server().Restart();
    // During start-up the start-up sequence goes on from the splash once the login is ready; afterwards nothing
    // would, so the root waits for it and returns to the hub.
    if (m_gameMain.started()) m_gameMain.ResumeWhenReady();
}

}  // namespace sevenfold
