/*
 * Publishes the how-to-play texts and declares the interface piece by piece on the manager.
 * UISetup::Initialize runs the steps in a fixed order: the screens come first, because the
 * pointers collected from them are handed to the declaration of the modes and popups. Tooltips and
 * the text flyer need the manager alone.
 */
#include "ui/setup/ui_setup.h"

#include <array>
#include <memory>
#include <string_view>

#include "data/values/data_str.h"
#include "engine/core/log.h"
#include "meta/values.h"
#include "ui/setup/screens.h"
#include "ui/ui_manager.h"

namespace sevenfold {
namespace {

// The chapters of the how-to-play popup, in reading order.
constexpr std::array<std::string_view, 6> HOW_TO_PLAY = {
    "To defeat your rival, match 3 or more\nitems of the same color to score points.\nThe player who scores more "
    "points wins!",
    "Each player has two moves per round.\nTurns are time restricted.",
    "If you match 4 or more items,\nyou'll get bonus and extra move.",
    "Collecting stars charges the hero's skill.\nUsing the skill does not cost a move.",
    "Fighters have a color preference called\n'Affinity'. Crushing items of your\nfighter's affinity gives more "
    "points.",
    "Combo: match two different colors\nto get extra points!",
};

// Wraps each text in its own DataStr and sets them all at once. The array takes its size from
// HOW_TO_PLAY, so no entry stays null. A seventh chapter needs the 6 in that declaration raised,
// while a size larger than the number of texts would add empty chapters.
void FillHowToPlay() {
    std::array<DataPtr, HOW_TO_PLAY.size()> chapters;
    for (size_t i = 0; i < HOW_TO_PLAY.size(); ++i)
        chapters[i] = std::make_shared<DataStr>(std::string(HOW_TO_PLAY[i]));
    DataSetup::HowToPlayСontent->Set(chapters);
}

// In this order the pointer asks the screens, so a screen declared later is asked later.
screens::Declared DeclareScreens(UIManager& m) {
    using namespace screens;
    // The statements below run strictly from top to bottom, and that fixes the order: Header is
    // asked before Main, for example. Moving a line therefore changes behaviour, not just layout.
    // Only addresses are kept, so the screens must outlive their use through this struct.
    Declared d{};
    d.Header = &DeclareHeader(m);
    d.ShowHero = &DeclareShowHero(m);
    d.Main = &DeclareMain(m);
    d.HeroInfo = &DeclareHeroInfo(m);
    d.UpgradeHero = &DeclareUpgradeHero(m);
    d.HeroAddPower = &DeclareHeroAddPower(m);
    d.Heroes = &DeclareHeroes(m);
    d.Settings = &DeclareSettings(m);
    d.Leaders = &DeclareLeaders(m);
    d.Shop = &DeclareShop(m);
    d.TrophyRoad = &DeclareTrophyRoad(m);
    d.Avatars = &DeclareAvatars(m);
    d.Play = &DeclarePlay(m);
    d.UserInfo = &DeclareUserInfo(m);
    d.Battles = &DeclareBattles(m);
    d.SelectGadgets = &DeclareSelectGadgets(m);
    d.Inventory = &DeclareInventory(m);
    d.GameOver = &DeclareGameOver(m);
    d.PrizeBoxes = &DeclarePrizeBoxes(m);
    d.Unboxing = &DeclareUnboxing(m);
    d.GetItem = &DeclareGetItem(m);
    d.NextLevel = &DeclareNextLevel(m);
    d.ResultLeaders = &DeclareResultLeaders(m);
    d.Message = &DeclareMessage(m);
    d.Opponent = &DeclareOpponent(m);
    d.Tasks = &DeclareTasks(m);
    d.NewHero = &DeclareNewHero(m);
    d.Keyboard = &DeclareKeyboard(m);
    d.TapContinue = &DeclareTapContinue(m);
    d.Splash = &DeclareSplash(m);
    d.HowToPlay = &DeclareHowToPlay(m);
    d.Islands = &DeclareIslands(m);
    d.Titan = &DeclareTitan(m);
    d.WaitStart = &DeclareWaitStart(m);
    d.TutorialEntry = &DeclareTutorialEntry(m);
    d.TutorialGuide = &DeclareTutorialGuide(m);
    d.Reconnect = &DeclareReconnect(m);
    d.BetSelect = &DeclareBetSelect(m);
    d.BetReward = &DeclareBetReward(m);
    return d;
}

}  // namespace

void UISetup::Initialize(UIManager& manager) {
    // Another event made before ours, at start-up, would shift every identifier that the controller relies on.
    if (PressGoBack.eventId() != 0)
        engine::LogError("UI events are misnumbered: the first is {}", PressGoBack.eventId());
    FillHowToPlay();
    // Must precede the modes and popups, which receive these screen pointers.
    const screens::Declared declared = DeclareScreens(manager);
    screens::DeclareModes(manager, declared);
    screens::DeclareTooltips(manager);
    screens::DeclarePopups(manager, declared);
    screens::DeclareTextFlyer(manager);
}

}  // namespace sevenfold
