// The modes, the tooltips, the popups and the score flyer. A mode lists its screens in the order they show, each
// in a declared state or whole (-1), then the values it sets on entry, its music and whether the hub's background
// hides behind it.

#include <memory>
#include <string>
#include <string_view>

#include "data/values/data_int.h"
#include "data/values/data_str.h"
#include "ids/audio_id.h"
#include "meta/values.h"
#include "ui/overlays/ui_text_flyer.h"
#include "ui/overlays/ui_tooltip_view.h"
#include "ui/setup/screens.h"
#include "ui/setup/ui_setup.h"
#include "ui/ui_manager.h"
#include "ui/ui_mode.h"

namespace sevenfold::screens {
namespace {

using namespace DataSetup;
using Mode = UISetup::ModeId;
using Popup = UISetup::PopupID;
using Tip = UISetup::TooltipId;

// State numbers start from 0, so -1 can never be mistaken for a declared state.
constexpr int WHOLE = -1;  // a screen shown without a declared state

// Play kinds and character scenarios that the modes set on entry.
constexpr int PLAY_ONLINE = 0;
// Like PLAY_ONLINE and PLAY_TITAN, this goes into TitanPlayActive when the mode that leads up to a
// fight is entered.
constexpr int PLAY_TUTORIAL = 1;
constexpr int PLAY_TITAN = 2;
// The scenario numbers go into OwnHeroScenario and FoeHeroScenario, which drive the two characters
// separately. The search gives each side its own number (2 and 3), while a battle gives both the
// same one (4).
constexpr int SCENARIO_HUB = 0;
constexpr int SCENARIO_SHOWCASE = 1;
constexpr int SCENARIO_SEARCH_OWN = 2;
constexpr int SCENARIO_SEARCH_FOE = 3;
constexpr int SCENARIO_BATTLE = 4;
constexpr float POWER_REVEAL_SECONDS = 2.1f;

// An absolute scene path, unlike the paths of the rows in a screen's declaration, which are
// relative to their screen.
constexpr const char* TOOLTIP_LAYER = "Root Canvas/Screen_Tooltip";
constexpr const char* FLYER_TEMPLATE = "UI/Digitals/Digitals";

// Each call makes a new DataInt, so two modes that set the same number do not share one value
// object.
DataPtr Int(int value) { return std::make_shared<DataInt>(value); }
// The characters are copied into a std::string, so the view that is passed in need not outlive the
// call.
DataPtr Str(std::string_view value) { return std::make_shared<DataStr>(std::string(value)); }

// The manager numbers its modes by plain int, hence the cast. The returned reference lets the
// screens and entry values be chained onto the new mode.
UIMode& Add(UIManager& manager, Mode id) { return manager.AddMode(int(id)); }

}  // namespace

// One mode a paragraph: its screens, then what it sets on entry, its music and its backdrop.
// clang-format off
void DeclareModes(UIManager& m, const Declared& d) {
    // Every pointer in d that is used here is dereferenced at once, so all screens must be
    // declared before the modes. This is the one mode with the header in state 0 and it sets no
    // HeaderTitle; each mode that shows the header in another state sets the title itself, or the
    // text of an earlier mode would remain.
    Add(m, Mode::Main).AddScreen(*d.ShowHero, 0).AddScreen(*d.Header, 0).AddScreen(*d.Main, WHOLE)
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_HUB))
        .SetMusic(AudioID::MUSIC_THEME_MAIN);
    // The same hero screen and scenario as in the main mode, so only the header's state and the
    // screen on top differ between the two.
    Add(m, Mode::HeroInfo).AddScreen(*d.ShowHero, 0).AddScreen(*d.Header, 1).AddScreen(*d.HeroInfo, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("FIGHTER"))
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_HUB));
    Add(m, Mode::Fighters).AddScreen(*d.Header, 2).AddScreen(*d.Heroes, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("FIGHTERS"));
    Add(m, Mode::UserInfo).AddScreen(*d.Header, 2).AddScreen(*d.UserInfo, WHOLE).AddScreen(*d.Keyboard, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("YOUR PROFILE"));
    Add(m, Mode::Settings).AddScreen(*d.Settings, WHOLE);
    Add(m, Mode::Shop).AddScreen(*d.Header, 1).AddScreen(*d.Shop, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("STORE"));
    Add(m, Mode::TrophyRoad).AddScreen(*d.Header, 2).AddScreen(*d.TrophyRoad, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("TROPHY ROAD"))
        .HideBackground();
    // Type and status go back to 0 on each entry, so the board does not open with the selection or
    // the status of an earlier visit.
    Add(m, Mode::Leaders).AddScreen(*d.Header, 2).AddScreen(*d.Leaders, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("LEADERBOARD"))
        .ApplyDataValue(LeadersType, Int(0))
        .ApplyDataValue(LeadersStatus, Int(0));
    Add(m, Mode::Avatars).AddScreen(*d.Header, 2).AddScreen(*d.Avatars, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("AVATARS"))
        .ApplyDataValue(AvatarNewPack, Int(0));
    Add(m, Mode::Tasks).AddScreen(*d.Header, 2).AddScreen(*d.Tasks, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("TASKS"));
    // The play kind is not set here: TitanPlayActive keeps what Battles, TitanWorlds or
    // TutorialEntry wrote on the way in. A new way into a fight has to set it before this mode.
    Add(m, Mode::GamePlaying).AddScreen(*d.Play, WHOLE)
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_BATTLE))
        .ApplyDataValue(FoeHeroScenario, Int(SCENARIO_BATTLE))
        .SetMusic(AudioID::MUSIC_THEME_LEVEL)
        .HideBackground();
    // The play screen is listed first and stays under the result. The result screen's states are
    // shared out over four modes: 0 and 1 for victory and defeat here, 2 and 3 for the same
    // outcomes against a titan.
    Add(m, Mode::GameVictory).AddScreen(*d.Play, WHOLE).AddScreen(*d.GameOver, 0).AddScreen(*d.TapContinue, WHOLE)
        .SetMusic(AudioID::MUSIC_THEME_WIN)
        .HideBackground();
    Add(m, Mode::GameDefeat).AddScreen(*d.Play, WHOLE).AddScreen(*d.GameOver, 1).AddScreen(*d.TapContinue, WHOLE)
        .SetMusic(AudioID::MUSIC_THEME_LOST)
        .HideBackground();
    // RivalStatus is cleared on entry so that a new search does not begin with the status of the
    // previous rival. Each side gets its own search scenario.
    Add(m, Mode::FindOpponent).AddScreen(*d.Header, 3).AddScreen(*d.Opponent, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("ONLINE BATTLES"))
        .ApplyDataValue(GtSelect_State, Int(0))
        .ApplyDataValue(RivalStatus, Int(0))
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_SEARCH_OWN))
        .ApplyDataValue(FoeHeroScenario, Int(SCENARIO_SEARCH_FOE));
    // This has the same title as the opponent search but also writes the play kind, which the
    // search leaves alone. Coming here after a titan or tutorial visit therefore turns
    // TitanPlayActive back to online.
    Add(m, Mode::Battles).AddScreen(*d.Header, 2).AddScreen(*d.Battles, WHOLE).AddScreen(*d.SelectGadgets, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("ONLINE BATTLES"))
        .ApplyDataValue(GtSelect_State, Int(0))
        .ApplyDataValue(TitanPlayActive, Int(PLAY_ONLINE));
    Add(m, Mode::Inventory).AddScreen(*d.Header, 1).AddScreen(*d.Inventory, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("GADGETS"));

    // The unboxings: the prize box of the chest (box 1 to 4 is state 0 to 3) and the group of rewards it holds.
    struct Unboxing {
        // The key under which the mode is added; each row of the table must have a different one.
        Mode mode;
        // The state of the PrizeBoxes screen, counted from 0, while the objects in the scene count
        // from 1: box 3 shows box_4.
        int box;
        // The state of the Unboxing screen: 0 shows the currency, 1 the gadgets and 2 the special
        // rewards. The numbers follow the order of the State calls in DeclareUnboxing, so
        // reordering those changes what each chest shows.
        int rewards;
        std::string_view title;
    };
    static constexpr Unboxing UNBOXINGS[] = {
        {.mode = Mode::UnboxingGift, .box = 1, .rewards = 0, .title = "DAILY PRESENT"},
        {.mode = Mode::UnboxingGadget, .box = 2, .rewards = 1, .title = "GADGETS CHEST"},
        {.mode = Mode::UnboxingTrophyI, .box = 0, .rewards = 2, .title = "TROPHY CHEST"},
        {.mode = Mode::UnboxingTrophyC, .box = 0, .rewards = 0, .title = "TROPHY CHEST"},
        {.mode = Mode::UnboxingTitansI, .box = 3, .rewards = 2, .title = "TITAN CHEST"},
        {.mode = Mode::UnboxingTitansC, .box = 3, .rewards = 0, .title = "TITAN CHEST"},
    };
    // All unboxings get the same three screens, and the title reaches the ribbon through
    // UnboxingTitle, to which the ribbon's text is bound.
    for (const Unboxing& u : UNBOXINGS) {
        Add(m, u.mode).AddScreen(*d.PrizeBoxes, u.box).AddScreen(*d.Unboxing, u.rewards)
            .AddScreen(*d.TapContinue, WHOLE)
            .ApplyDataValue(UnboxingTitle, Str(u.title));
    }

    // State 0 of GetItem is the ribbon with the unlock collage, and a tap continues from it. State
    // 1, used by the next mode, is the banner with the two buy buttons, and that mode adds no
    // TapContinue.
    Add(m, Mode::ClaimItem).AddScreen(*d.GetItem, 0).AddScreen(*d.TapContinue, WHOLE);
    Add(m, Mode::AcquireItem).AddScreen(*d.Header, 1).AddScreen(*d.GetItem, 1)
        .ApplyDataValue(HeaderTitle, Str("BUY NOW"));
    // The points fly into the bar a moment after the hero appears; leaving earlier adds them at once.
    Add(m, Mode::HeroAddPower).AddScreen(*d.HeroAddPower, WHOLE).AddScreen(*d.TapContinue, WHOLE)
        .SetEntryEvent(UISetup::HeroDelayedPower, POWER_REVEAL_SECONDS);
    // Upgrading a hero and getting a new one both use state 1 of ShowHero and the showcase
    // scenario; only the screen over the hero differs.
    Add(m, Mode::HeroUpgrade).AddScreen(*d.ShowHero, 1).AddScreen(*d.UpgradeHero, WHOLE)
        .AddScreen(*d.TapContinue, WHOLE)
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_SHOWCASE));
    Add(m, Mode::HeroGetNew).AddScreen(*d.ShowHero, 1).AddScreen(*d.NewHero, WHOLE).AddScreen(*d.TapContinue, WHOLE)
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_SHOWCASE));
    Add(m, Mode::UserNextLevel).AddScreen(*d.NextLevel, WHOLE).AddScreen(*d.TapContinue, WHOLE);
    // No TapContinue is added to the two leaderboard results, because ResultLeaders has tap areas
    // of its own: state 0 raises TapContinue and state 1 raises TapCrownTrophy.
    Add(m, Mode::LboardResult).AddScreen(*d.ResultLeaders, 0);
    Add(m, Mode::LboardTrophy).AddScreen(*d.ResultLeaders, 1);
    Add(m, Mode::ErrorMsgNetwork).AddScreen(*d.Message, 0);
    Add(m, Mode::ErrorMsgUnknown).AddScreen(*d.Message, 1);
    Add(m, Mode::SplashScreen).AddScreen(*d.Splash, WHOLE)
        .SetMusic(AudioID::MUSIC_THEME_MAIN)
        .HideBackground();
    // Entering the islands marks the play kind as titan before any titan is chosen, so the screens
    // and fights that follow can read it.
    Add(m, Mode::TitanWorlds).AddScreen(*d.Header, 2).AddScreen(*d.Islands, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("WORLD OF TITANS"))
        .ApplyDataValue(TitanPlayActive, Int(PLAY_TITAN));
    // The switcher over the titan's play states follows RivalStatus, so it is put back to 0 here.
    // The titan's character takes its scenario from FoeHeroScenario, which an online search or a
    // battle would otherwise have left at 3 or 4.
    Add(m, Mode::TitanOpponent).AddScreen(*d.Header, 1).AddScreen(*d.Titan, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("TITAN FIGHT"))
        .ApplyDataValue(RivalStatus, Int(0))
        .ApplyDataValue(FoeHeroScenario, Int(SCENARIO_HUB));
    Add(m, Mode::TitanVictory).AddScreen(*d.Play, WHOLE).AddScreen(*d.GameOver, 2).AddScreen(*d.TapContinue, WHOLE)
        .SetMusic(AudioID::MUSIC_THEME_WIN)
        .HideBackground();
    Add(m, Mode::TitanDefeat).AddScreen(*d.Play, WHOLE).AddScreen(*d.GameOver, 3).AddScreen(*d.TapContinue, WHOLE)
        .SetMusic(AudioID::MUSIC_THEME_LOST)
        .HideBackground();
    Add(m, Mode::TitanWaitStart).AddScreen(*d.Header, 1).AddScreen(*d.WaitStart, WHOLE)
        .ApplyDataValue(HeaderTitle, Str("WAITING"));
    // The play kind is set at the entry and not in TutorialPlaying, which follows the pattern of
    // the other fights.
    Add(m, Mode::TutorialEntry).AddScreen(*d.TutorialEntry, WHOLE)
        .ApplyDataValue(TitanPlayActive, Int(PLAY_TUTORIAL))
        .ApplyDataValue(RivalStatus, Int(0));
    Add(m, Mode::TutorialPlaying).AddScreen(*d.Play, WHOLE).AddScreen(*d.TutorialGuide, WHOLE)
        .ApplyDataValue(OwnHeroScenario, Int(SCENARIO_BATTLE))
        .ApplyDataValue(FoeHeroScenario, Int(SCENARIO_BATTLE))
        .SetMusic(AudioID::MUSIC_THEME_LEVEL)
        .HideBackground();
}
// clang-format on

void DeclareTooltips(UIManager& m) {
    // One row for each tooltip. The views refer to string literals, which live as long as the
    // program, so the table can be constexpr.
    struct Tooltip {
        // Also the number under which the view stores the tooltip, so it must be below
        // Tip::MAX_VALUE.
        Tip id;
        // The full scene path of the object the tooltip is attached to. The spelling has to follow
        // the scene and is not uniform: the bet tooltips end in ancorTooltip, many others in
        // tooltipAncor, and the doubled cups use the marker itself.
        std::string_view anchor;
        // Line breaks are placed by hand with \n.
        std::string_view text;
    };
    // In the order they were first declared; the identifiers are what the controller shows.
    static constexpr Tooltip TOOLTIPS[] = {
        {Tip::TimeGoldPass, "Root Canvas/Screen_Main/holder_info/root/holder_Fightpass/sign_infinity/tooltipAncor",
         "The timer shows how long\nthe Gold Pass will be valid."},
        {Tip::GadgetsInfinity, "Root Canvas/Screen_SelectGadgets/Panel_Gadgets/signInfinity/tooltipAncor",
         "You have Infinite gadgets."},
        {Tip::WaitGetGadgets, "Root Canvas/Screen_Inventory/footer/info1/element1/tooltipAncor",
         "The time left to receive\nmore Gadgets."},
        {Tip::WaitGetPresent,
         "Root Canvas/Screen_Shop/holderMain/Viewport/Content/holderPair_Gifts/element_1/tooltipAncor",
         "The time left to receive\nthe Daily Present."},
        {Tip::WaitFightPass,
         "Root Canvas/Screen_Shop/holderMain/Viewport/Content/holderPair_Gifts/element_2/tooltipAncor",
         "The time left to receive\nmore Fight Passes."},
        {Tip::HeroInfoGoldPass, "Root Canvas/Screen_HeroInfo/holderFooter/panelLt/areaPress/tooltipAncor",
         "The remaining time as long\nas you have Infinite passes."},
        {Tip::UserNameShort, "Root Canvas/Screen_Keyboard/Keyboard/screen/tooltipAncor",
         "Your name must be at least\n4 characters long."},
        {Tip::UserNameImproper, "Root Canvas/Screen_Keyboard/Keyboard/screen/tooltipAncor",
         "This name may be offensive or inappropriate\nfor some players, please choose another one."},
        {Tip::NotEnoughCoins, "Root Canvas/Screen_Header/Header/holderCounters/counter_1/tooltipAncor",
         "You need more Coins."},
        {Tip::NotEnoughGems, "Root Canvas/Screen_Header/Header/holderCounters/counter_2/tooltipAncor",
         "You need more Gems."},
        {Tip::CompleteAllTasks, "Root Canvas/Screen_Battles/holderHeader/holderInfo/holderPrize/tooltipAncor",
         "To open the Trophy Chest, you must complete\nall 3 tasks before time runs out."},
        {Tip::DoubleCupsActive, "Root Canvas/Screen_Main/holder_play/content1/markerX2",
         "When this mode is active the Cups\nearned from fights are Doubled."},
        {Tip::BetWonCoins, "Root Canvas/Screen_Main/holder_betWinCoins/ancorTooltip",
         "Make a Bet\nbefore the fight\nand Win cois!"},
        {Tip::BetWonGems, "Root Canvas/Screen_Main/holder_betWinGems/ancorTooltip",
         "Make a Bet\nbefore the fight\nand Win gems!"},
    };
    // The view has to exist before anything can be declared on it. It is given the end value of
    // the enumeration, so a new identifier belongs before MAX_VALUE.
    UITooltipView& view = m.CreateTooltip(TOOLTIP_LAYER, int(Tip::MAX_VALUE));
    for (const Tooltip& tip : TOOLTIPS) view.Declare(int(tip.id), tip.anchor, tip.text);
}

// Popups take their screens in the same form as modes, but set no values or music here. Both
// reconnect popups share one screen and differ only in its state, 0 for the client and 1 for the
// remote side.
void DeclarePopups(UIManager& m, const Declared& d) {
    m.AddPopup(int(Popup::HowToPlay)).AddScreen(*d.HowToPlay, WHOLE);
    m.AddPopup(int(Popup::ReconnectClient)).AddScreen(*d.Reconnect, 0);
    m.AddPopup(int(Popup::ReconnectRemote)).AddScreen(*d.Reconnect, 1);
    m.AddPopup(int(Popup::BetSelect)).AddScreen(*d.BetSelect, WHOLE);
    m.AddPopup(int(Popup::BetReward)).AddScreen(*d.BetReward, WHOLE);
}

void DeclareTextFlyer(UIManager& m) { m.CreateTextFlyer(FLYER_TEMPLATE); }

}  // namespace sevenfold::screens
