#pragma once

#include "ui/ui_manager.h"
#include "ui/ui_screen.h"

/// The declarations of the screens, one function a screen, in the files of their groups: the hub, the meta-game,
/// the battle and the rewards and titans. `UISetup::Initialize` calls them in the screens' creation order, which is
/// also the order in which the pointer asks the screens.
namespace sevenfold::screens {

// The hub.
UIScreen& DeclareHeader(UIManager& manager);
UIScreen& DeclareShowHero(UIManager& manager);
UIScreen& DeclareMain(UIManager& manager);
UIScreen& DeclareHeroInfo(UIManager& manager);
UIScreen& DeclareUpgradeHero(UIManager& manager);
UIScreen& DeclareHeroAddPower(UIManager& manager);
UIScreen& DeclareHeroes(UIManager& manager);
UIScreen& DeclareNewHero(UIManager& manager);

// The meta-game.
UIScreen& DeclareSettings(UIManager& manager);
UIScreen& DeclareLeaders(UIManager& manager);
UIScreen& DeclareShop(UIManager& manager);
UIScreen& DeclareTrophyRoad(UIManager& manager);
UIScreen& DeclareAvatars(UIManager& manager);
UIScreen& DeclareUserInfo(UIManager& manager);
UIScreen& DeclareInventory(UIManager& manager);
UIScreen& DeclareMessage(UIManager& manager);
UIScreen& DeclareTasks(UIManager& manager);
UIScreen& DeclareKeyboard(UIManager& manager);
UIScreen& DeclareTapContinue(UIManager& manager);
UIScreen& DeclareSplash(UIManager& manager);
UIScreen& DeclareHowToPlay(UIManager& manager);

// The battle.
UIScreen& DeclarePlay(UIManager& manager);
UIScreen& DeclareBattles(UIManager& manager);
UIScreen& DeclareSelectGadgets(UIManager& manager);
UIScreen& DeclareGameOver(UIManager& manager);
UIScreen& DeclareOpponent(UIManager& manager);
UIScreen& DeclareTutorialEntry(UIManager& manager);
UIScreen& DeclareTutorialGuide(UIManager& manager);
UIScreen& DeclareReconnect(UIManager& manager);
UIScreen& DeclareBetSelect(UIManager& manager);
UIScreen& DeclareBetReward(UIManager& manager);

// The rewards and the titans.
UIScreen& DeclarePrizeBoxes(UIManager& manager);
UIScreen& DeclareUnboxing(UIManager& manager);
UIScreen& DeclareGetItem(UIManager& manager);
UIScreen& DeclareNextLevel(UIManager& manager);
UIScreen& DeclareResultLeaders(UIManager& manager);
UIScreen& DeclareIslands(UIManager& manager);
UIScreen& DeclareTitan(UIManager& manager);
UIScreen& DeclareWaitStart(UIManager& manager);

/// Every declared screen, for the modes and popups that show them.
struct Declared {
    UIScreen* Header;
    UIScreen* ShowHero;
    UIScreen* Main;
    UIScreen* HeroInfo;
    UIScreen* UpgradeHero;
    UIScreen* HeroAddPower;
    UIScreen* Heroes;
    UIScreen* Settings;
    UIScreen* Leaders;
    UIScreen* Shop;
    UIScreen* TrophyRoad;
    UIScreen* Avatars;
    UIScreen* Play;
    UIScreen* UserInfo;
    UIScreen* Battles;
    UIScreen* SelectGadgets;
    UIScreen* Inventory;
    UIScreen* GameOver;
    UIScreen* PrizeBoxes;
    UIScreen* Unboxing;
    UIScreen* GetItem;
    UIScreen* NextLevel;
    UIScreen* ResultLeaders;
    UIScreen* Message;
    UIScreen* Opponent;
    UIScreen* Tasks;
    UIScreen* NewHero;
    UIScreen* Keyboard;
    UIScreen* TapContinue;
    UIScreen* Splash;
    UIScreen* HowToPlay;
    UIScreen* Islands;
    UIScreen* Titan;
    UIScreen* WaitStart;
    UIScreen* TutorialEntry;
    UIScreen* TutorialGuide;
    UIScreen* Reconnect;
    UIScreen* BetSelect;
    UIScreen* BetReward;
};

/// The 40 modes, the tooltips, the popups and the score flyer, over the declared screens.
void DeclareModes(UIManager& manager, const Declared& screens);
void DeclareTooltips(UIManager& manager);
void DeclarePopups(UIManager& manager, const Declared& screens);
void DeclareTextFlyer(UIManager& manager);

}  // namespace sevenfold::screens
