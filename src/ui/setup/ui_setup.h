#pragma once

#include "ids/mode_id.h"
#include "ids/popup_id.h"
#include "ids/reward_id.h"
#include "ids/tooltip_id.h"
#include "ui/ui_event.h"

namespace sevenfold {

class UIManager;

/// The whole interface declared in code: `Initialize` wraps every screen of the root scene, attaches its controls,
/// declares its states, then the modes, tooltips, popups and the score flyer. The UI events are made before any
/// other event of the process, in the order below, so each event's identifier is its position in this list; the
/// controller, the battle session and the battle screen subscribe to them and open modes by these identifiers.
class UISetup {
public:
    using ModeId = sevenfold::ModeId;
    using PopupID = sevenfold::PopupID;
    using TooltipId = sevenfold::TooltipId;
    /// The reward kinds that `RewardTypeId` holds.
    struct RewardId {
        static constexpr int Coins = sevenfold::RewardId::Coins;
        static constexpr int Gems = sevenfold::RewardId::Gems;
        static constexpr int Gadget = sevenfold::RewardId::Gadget;
        static constexpr int FightPass = sevenfold::RewardId::FightPass;
        static constexpr int GoldPass = sevenfold::RewardId::GoldPass;
        static constexpr int GoldBag = sevenfold::RewardId::GoldBag;
        static constexpr int Avatars = sevenfold::RewardId::Avatars;
        static constexpr int Doubler = sevenfold::RewardId::Doubler;
    };

    static constexpr int EVENT_COUNT = 74;

    /// Run once by the manager during the first frame; nothing it declares changes afterwards.
    static void Initialize(UIManager& manager);

    // The UI events, in the order of their identifiers (0 to 73).
    static UIEvent PressGoBack;
    static UIEvent TapContinue;
    static UIEvent PressClosePopup;
    static UIEvent PressTrophy;
    static UIEvent PressTrdDouble;
    static UIEvent ShopAcquireDeal;
    static UIEvent ShopAcquireItem;
    static UIEvent ShopGoFocus;
    static UIEvent ShopGiftBox;
    static UIEvent ShopBattlePass;
    static UIEvent MainGoldPass;
    static UIEvent MainButtonPlay;
    static UIEvent MainOpenSection;
    static UIEvent MainSignDoubler;
    static UIEvent PressCommonTask;
    static UIEvent PressUserInfo;
    static UIEvent PressTrophyRoad;
    static UIEvent PressCoins;
    static UIEvent PressGems;
    static UIEvent PressHeroSelect;
    static UIEvent PressHeroUpgrade;
    static UIEvent HeroInfoPasses;
    static UIEvent PressBattleMode;
    static UIEvent PressBtlAll;
    static UIEvent SelectGtOpen;
    static UIEvent SelectGtExit;
    static UIEvent SelectGadget;
    static UIEvent SignGtInfinity;
    static UIEvent PressEditName;
    static UIEvent CloseEditName;
    static UIEvent EnterUserName;
    static UIEvent PressAvrsList;
    static UIEvent PressUserStat;
    static UIEvent PressUserLevel;
    static UIEvent PressSettings;
    static UIEvent HeroMainInfo;
    static UIEvent HeroMainPass;
    static UIEvent HeroMainReplace;
    static UIEvent PressHeroInfo;
    static UIEvent InvPressGadget;
    static UIEvent InvClaimGadget;
    static UIEvent InvBuyGoldBag;
    static UIEvent ChangeLbrdType;
    static UIEvent TapCrownTrophy;
    static UIEvent PressCrownTrophy;
    static UIEvent PressAvtrSelect;
    static UIEvent HeroDelayedPower;
    static UIEvent PressUpdateGame;
    static UIEvent BattleCancel;
    static UIEvent SkillPressed;
    static UIEvent GadgetPressed;
    static UIEvent HelpInfoShow;
    static UIEvent HelpInfoPage;
    static UIEvent ErrorMsgClose;
    static UIEvent PressSetMusic;
    static UIEvent PressSetSound;
    static UIEvent PressSetNotify;
    static UIEvent PressContactUs;
    static UIEvent PressPrivacy;
    static UIEvent PressTerms;
    static UIEvent MainButtonTitans;
    static UIEvent PressTitanIsland;
    static UIEvent PressTitanBattle;
    static UIEvent PressTitanClose;
    static UIEvent PressTitanExtra;
    static UIEvent PressTitanClaim;
    static UIEvent ForceTitanStart;
    static UIEvent PressItemAcquire;
    static UIEvent OnTutorialFight;
    static UIEvent PressBetCancel;
    static UIEvent PressBetConfirm;
    static UIEvent PressBetSelect;
    static UIEvent PressBetClaimed;
    static UIEvent PressBetCollect;
};

}  // namespace sevenfold
