// The hub: the header bar, the hero's platform, the main screen, the hero's details, upgrade and power boost, the
// heroes' grid and the new hero's announcement.

#include <string>

#include "meta/values.h"
#include "ui/characters/ui_character.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_text.h"
#include "ui/setup/screen_setup.h"
#include "ui/setup/screens.h"
#include "ui/setup/ui_setup.h"
#include "ui/widgets/ui_counter.h"
#include "ui/widgets/ui_progress_controls.h"
#include "ui/widgets/ui_stepper.h"

namespace sevenfold::screens {
namespace {

using namespace DataSetup;
using E = UISetup;
using Logic = UIHolder::LogicOperator;

// Ratios are whole numbers, so "reached" is an exact comparison: 999 still counts as progress and
// 1000 as done.
constexpr int FULL = 1000;         // a ratio in thousandths that has reached its goal
constexpr int MAX_HERO_LEVEL = 9;  // from this level on a hero shows "Maximum"
constexpr int NEW_FOR_HOURS = 12;  // a quest or hero is marked new this long
// Bit 24, above the low byte that holds the states 0, 1 and 2, so one status value can carry the
// state and the epic mark together.
constexpr int EPIC = 0x1000000;    // the status bit of an epic hero
constexpr int QUEST_CARDS = 4;

}  // namespace

// One bar serves every screen through four states, from the hub's full row of buttons to a bare
// title. The values stay bound in all of them; a state only decides which parts are seen.
UIScreen& DeclareHeader(UIManager& manager) {
    const ScreenSetup s(manager, "Header");
    auto& header = s.Add<UIHolder>("Header");
    auto& counters = s.Add<UIHolder>("Header/holderCounters");
    auto& back = s.Add<UIButton>("btn_Back", E::PressGoBack);
    auto& settings = s.Add<UIButton>("btn_Settings", E::PressSettings);
    auto& howPlay = s.Add<UIButton>("btn_HowPlay", E::HelpInfoShow);
    auto& buttons = s.Add<UIHolder>("holder_Buttons");
    // The order identifies the states, since they have no names: the hub's buttons, the title with
    // counters and back, the title with back, and the title alone. Settings and the how-to-play
    // button appear in the first one only.
    s.State({&buttons, &settings, &howPlay});
    s.State({&header, &counters, &back});
    s.State({&header, &back});
    s.State({&header});

    const Rows hub = s.Within("holder_Buttons/");
    hub.Add<UIButton>("element_1", E::PressUserInfo);
    hub.Add<UIButton>("element_2", E::PressTrophyRoad);
    hub.Add<UIButton>("element_3", E::PressCoins);
    hub.Add<UIButton>("element_4", E::PressGems);
    hub.Add<UIImage>("element_1/Avatar", AvatarOwnImage);
    hub.Add<UIRelativeProgress>("element_1/holderProgress/progress", UserLUP_Ratio);
    // The value is a list, and a single prize waiting in it is enough for the marker.
    hub.Add<UIHolder>("element_1/holderMarker", UserStatsPrize, AnyNe(0));
    hub.Add<UIHolder>("element_1/labelNew", AvatarNewPack, Ne(0));
    // The text takes two values, the trophies owned and the count at which the next claim is due;
    // the bar below shows the same step as a ratio.
    hub.Add<UIText>("element_2/holderInfo/Text", TotalTrophies).SetDataSecond(TrophyNextClaim);
    hub.Add<UIRelativeProgress>("element_2/holderProgress/progress", TrophyNextRatio);
    // One trophy state of 1 or 2 anywhere on the road lights the marker; the other states do not.
    hub.Add<UIHolder>("element_2/holderMarker", TrophyStates, AnyIn(1, 2));
    s.Add<UIText>("Header/Text", HeaderTitle);
    // Coins and gems are each bound twice, here and in the title bar's counters, because the two
    // places belong to different states. Both follow the same value and so agree when the state
    // changes.
    hub.Add<UICounter>("element_3/holderInfo/Text", TotalCoins).SetNoZero();
    s.Add<UICounter>("Header/holderCounters/counter_1/text", TotalCoins).SetNoZero();
    hub.Add<UICounter>("element_4/holderInfo/Text", TotalGems).SetNoZero();
    s.Add<UICounter>("Header/holderCounters/counter_2/text", TotalGems).SetNoZero();
    // The button animates, with its effect, until the how-to-play value leaves 0. Both are visible
    // only in the state that contains the button.
    s.Add<UIAnimation>("btn_HowPlay", HowPlayOpened, Eq(0)).SetAutoRestore();
    s.Add<UIHolder>("btn_HowPlay/EffectActive", HowPlayOpened, Eq(0));
    return s.screen();
}

UIScreen& DeclareShowHero(UIManager& manager) {
    const ScreenSetup s(manager, "ShowHero");
    const Rows main = s.Within("holder_Root/holder_Main/");
    // SetRotatable gets a path from the screen's root and not from these rows, so the prefix is
    // added by hand: "holder_Root/holder_Main/areaRotate".
    main.Add<UICharacter>("Hero Place/place", AHO_AssetActor)
        .SetDataScenario(OwnHeroScenario)
        .SetRotatable(main.prefix() + "areaRotate");
    auto& spinZone = main.Add<UIHolder>("img_Platform/SpinZone");
    // The empty state is needed: it is the one in which the spin zone is hidden, and it comes
    // first.
    s.State({});
    s.State({&spinZone});
    return s.screen();
}

// Binds the quest cards, the play buttons, the menu with its markers, the chosen hero's panel and
// the two bet winnings. Many of the pairs below test one value for opposite results, so that one
// of two signs stands in the same spot.
UIScreen& DeclareMain(UIManager& manager) {
    const ScreenSetup s(manager, "Main");
    for (int n = 1; n <= QUEST_CARDS; ++n) {
        const Rows card = s.Within("holder_tasks/content/element_" + std::to_string(n));
        // Card names count from 1 and the quest lists from 0, so element_4 reads place 3.
        const int i = n - 1;
        card.Add<UIImage>("/placeIllustration/Illustration", TasksAssetImg, At(i));
        card.Add<UIText>("/footer/Progress/Text", TasksDoScore, At(i)).SetDataSecond(TasksDoGoal);
        card.Add<UIRelativeProgress>("/footer/Progress", TasksDoRatio, At(i));
        // The bar and the claim sign swap at exactly 1000: a quest at 999 still shows its
        // progress.
        card.Add<UIHolder>("/footer/Progress", TasksDoRatio, At(i), Ne(FULL));
        card.Add<UIHolder>("/footer/Claim", TasksDoRatio, At(i), Eq(FULL));
        card.Add<UIHolder>("/labelNew", TasksStartDate, At(i), HoursAtMost(NEW_FOR_HOURS));
        // A goal of 0 means there is no quest to open, so such a card cannot be pressed.
        card.Add<UIButton>("", TasksDoGoal, At(i), E::PressCommonTask, Ne(0));
    }

    const Rows play = s.Within("holder_play/");
    const Rows menu = s.Within("holder_footer/menu/");
    const Rows info = s.Within("holder_info/root/");
    play.Add<UIButton>("content1/btn_Play", E::MainButtonPlay);
    play.Add<UIButton>("content1/btn_Titans", E::MainButtonTitans);
    // The four menu buttons share a handler and tell it the section by the places 0 to 3.
    menu.Add<UIButton>("element_1", At(0), E::MainOpenSection);
    menu.Add<UIButton>("element_2", At(1), E::MainOpenSection);
    menu.Add<UIButton>("element_3", At(2), E::MainOpenSection);
    menu.Add<UIButton>("element_4", At(3), E::MainOpenSection);
    // A stopped timer means its gift is ready. Either the present or the pass is enough for this
    // marker.
    menu.Add<UIHolder>("element_1/marker", TimeGetPresent, Stopped())
        .SetSecondCondition(TimeGetPass, Stopped(), Logic::Or);
    // One hero of the whole list at 1000 is enough to mark the section.
    menu.Add<UIHolder>("element_2/marker", HeroLvlUpRatios, AnyEq(FULL));
    // And, not Or: while the gold bag runs, a gadget that is ready raises no marker.
    menu.Add<UIHolder>("element_3/marker", TimeGetGadget, Stopped())
        .SetSecondCondition(TimeGoldBag, Stopped(), Logic::And);
    // Two independent reasons: something to claim on the board, or the crowns' ratio at its goal.
    menu.Add<UIHolder>("element_4/marker", BoardClaimState, Ne(0)).SetSecondCondition(CrownsRatio, Eq(FULL), Logic::Or);
    play.Add<UITopButton>("content1/markerX2", TimeDoubleCups, E::MainSignDoubler, Running());
    info.Add<UIText>("holder_Name/Text", AHO_Name);
    info.Add<UISwitcher>("holder_Affinity/Affinity/bgr/holderIcon", AHO_Affinity);
    info.Add<UIText>("holder_Charlevel/counter", AHO_Level);
    info.Add<UIText>("holder_Progress/ProgressLvl/Text", AHO_Points).SetDataSecond(AHO_LvlUpPoints);
    // Level 8 still shows the points towards the next level and level 9 shows "Maximum", so the
    // text and bar bound to ProgressLvl are no longer seen from there on.
    info.Add<UISuite>("holder_Progress", AHO_Level)
        .SetShow(Operand::Less, MAX_HERO_LEVEL, {"ProgressLvl"})
        .SetShow(Operand::GreaterEqual, MAX_HERO_LEVEL, {"Maximum"});
    info.Add<UIRelativeProgress>("holder_Progress/ProgressLvl", AHO_LvlUpRatio);
    info.Add<UISuite>("holder_Charlevel", AHO_LvlUpRatio)
        .SetShow(Operand::NotEqual, FULL, {"sign_default"})
        .SetShow(Operand::Equal, FULL, {"sign_levelup"});
    // The two contents are exact opposites: not (A or B) is the same as not A and not B. No passes
    // with a running gold pass shows content1; no passes with a stopped one shows content2.
    // Changing one condition without the other would show both or neither.
    play.Add<UIHolder>("content1", AHO_Passes, Ne(0)).SetSecondCondition(TimeGoldPass, Running(), Logic::Or);
    play.Add<UIHolder>("content2", AHO_Passes, Eq(0)).SetSecondCondition(TimeGoldPass, Stopped(), Logic::And);

    const Rows pass = info.Within("holder_Fightpass/");
    // The running gold pass replaces the count of passes by the infinity sign and its remaining
    // time. The plus sign and the counter lie inside sign_default, so they disappear with it.
    pass.Add<UIHolder>("sign_default", TimeGoldPass, Stopped());
    pass.Add<UIButton>("sign_infinity", TimeGoldPass, E::MainGoldPass, Running());
    pass.Add<UIText>("sign_infinity/time", TimeGoldPass, Running());
    // Zero passes show the plus in place of the number, and any other count shows the number.
    pass.Add<UIHolder>("sign_default/icon_plus", AHO_Passes, Eq(0));
    pass.Add<UIText>("sign_default/counter", AHO_Passes, Ne(0));
    info.Add<UIButton>("btnHeroInfo", E::HeroMainInfo);
    pass.Add<UIButton>("sign_default/btnBuyPass", E::HeroMainPass);
    play.Add<UIButton>("content2/btn_1", E::HeroMainReplace);
    play.Add<UIButton>("content2/btn_2", E::HeroMainPass);

    const Rows titans = play.Within("content1/btn_Titans/");
    // The titans' button carries both looks, and the same timer chooses: the time to wait while it
    // runs, the play sign once it has stopped.
    titans.Add<UIHolder>("stateWait", TimeTitanStart, Running()).Show();
    titans.Add<UIHolder>("statePlay", TimeTitanStart, Stopped()).Show();
    titans.Add<UIText>("stateWait/time", TimeTitanStart);
    titans.Add<UIHolder>("Assembly_Marker", TitanNotifyMark, Ne(0));
    s.Add<UIButton>("holder_betWinCoins", At(0), E::PressBetCollect);
    s.Add<UIButton>("holder_betWinGems", At(1), E::PressBetCollect);

    // Place 0 is the coins and place 1 the gems, as in the two collect buttons above, so a press
    // collects what the same card displays.
    for (const int k : {0, 1}) {
        const Rows bet = s.Within(k == 0 ? "holder_betWinCoins" : "holder_betWinGems");
        bet.Add<UICounter>("/txtAmount", BetEarned, At(k));
        // An amount of 0 or less shows the title and the empty picture; from 1 on the claim marker
        // and the full picture replace them.
        bet.Add<UISuite>("", BetEarned, At(k))
            .SetShow(Operand::LessEqual, 0, {"txtTitle", "ImageEmpty"})
            .SetShow(Operand::Greater, 0, {"markerClaim", "ImageFull"});
    }
    return s.screen();
}

// Describes the chosen hero, with the level-up on the right panel and the fight passes on the
// left. Several suites sit on the same panel and act on different depths of it, so a child is seen
// only if the suite that rules its parent also shows that parent.
UIScreen& DeclareHeroInfo(UIManager& manager) {
    const ScreenSetup s(manager, "HeroInfo");
    const Rows head = s.Within("holderHeader/");
    const Rows right = s.Within("holderFooter/panelRt");
    const Rows left = s.Within("holderFooter/panelLt");
    head.Add<UIText>("Heroname", AHO_Name);
    head.Add<UIText>("Description", AHO_Descript);
    head.Add<UISwitcher>("info_1/holderNumber/holderIcon", AHO_Affinity);
    head.Add<UISwitcher>("SignAbility", AHO_SkillIndex);
    head.Add<UIText>("info_1/holderNumber/Number", AHO_ValueAffty);
    head.Add<UIText>("info_2/holderNumber/Number", AHO_ValueSkill);
    head.Add<UIStepProgress>("info_1/holderProgress/Progress", AHO_StepAffty);
    head.Add<UIStepProgress>("info_2/holderProgress/Progress", AHO_StepSkill);
    right.Add<UIText>("/holderTitle/placeSign/counter", AHO_Level);
    right.Add<UIText>("/holderMiddle/Progress/Text", AHO_Points).SetDataSecond(AHO_LvlUpPoints);
    right.Add<UIRelativeProgress>("/holderMiddle/Progress", AHO_LvlUpRatio);
    // Decides by the points alone. Its Enabled and Disabled buttons lie in holderButton, which the
    // level suite further down hides from level 9 on, so a hero at the top level offers no upgrade
    // whatever the ratio is.
    right.Add<UISuite>("", AHO_LvlUpRatio)
        .SetShow(Operand::NotEqual, FULL, {"holderTitle/placeSign/sign_default", "holderButton/btn_LevelUp/Disabled"})
        .SetShow(Operand::Equal, FULL, {"holderTitle/placeSign/sign_levelup", "holderButton/btn_LevelUp/Enabled"});
    right.Add<UIText>("/holderButton/btn_LevelUp/Count", AHO_LvlUpCost);
    // Chooses the gold or the ordinary look by whether gold pass time is left. The next suite
    // works on holderTitle and holderMiddle, the parents of all these parts, and so has the last
    // word on them.
    left.Add<UISuite>("", TimeGoldPass)
        .SetShow(Operand::Greater, 0,
                 {"holderTitle/placeSign/sign_infinity", "holderMiddle/Progress_Gold", "holderTitle/placeText/Text_2"})
        .SetShow(Operand::LessEqual, 0,
                 {"holderTitle/placeSign/sign_default", "holderMiddle/Progress_Pass", "holderTitle/placeText/Text_1"});
    // When the wait for a pass is over, the title and the middle make way for the claim marker,
    // even during a gold pass.
    left.Add<UISuite>("", TimeGetPass)
        .SetShow(Operand::Greater, 0, {"holderMiddle", "holderTitle"})
        .SetShow(Operand::LessEqual, 0, {"marker_Claim"});
    // Opposite conditions, as for the two contents of the main screen: a hero without passes still
    // gets state_enable while the gold pass runs, and btn_GetPass otherwise.
    left.Add<UIHolder>("/holderButton/state_enable", AHO_Passes, Ne(0))
        .SetSecondCondition(TimeGoldPass, Running(), Logic::Or);
    left.Add<UIHolder>("/holderButton/btn_GetPass", AHO_Passes, Eq(0))
        .SetSecondCondition(TimeGoldPass, Stopped(), Logic::And);
    left.Add<UIRelativeProgress>("/holderMiddle/Progress_Gold", TimeGoldPass);
    left.Add<UIRelativeProgress>("/holderMiddle/Progress_Pass", TimeGetPass);
    left.Add<UIText>("/holderMiddle/Progress_Pass/Text", TimeGetPass);
    left.Add<UIText>("/holderMiddle/Progress_Gold/Text", TimeGoldPass).SetTemplate("For {0}");
    left.Add<UISuite>("/holderTitle/placeSign/sign_default", AHO_Passes)
        .SetShow(Operand::ByteNotEqual, 0, {"counter"})
        .SetShow(Operand::ByteEqual, 0, {"icon_plus"});
    left.Add<UIText>("/holderTitle/placeSign/sign_default/counter", AHO_Passes);
    // Status 1 offers the selection and 2 shows the hero as selected. Status 0 matches neither, so
    // a locked hero has no button here.
    left.Add<UISuite>("/holderButton/state_enable", AHO_StatusFlags)
        .SetShow(Operand::ByteEqual, 1, {"btn_DoSelect"})
        .SetShow(Operand::ByteEqual, 2, {"btn_Selected"});
    right.Add<UISuite>("", AHO_Level)
        .SetShow(Operand::Less, MAX_HERO_LEVEL, {"holderMiddle/Progress", "holderButton"})
        .SetShow(Operand::GreaterEqual, MAX_HERO_LEVEL, {"holderMiddle/MaxLevel"});
    left.Add<UIButton>("/holderButton/state_enable/btn_DoSelect", E::PressHeroSelect);
    left.Add<UIButton>("/holderButton/btn_GetPass", E::HeroMainPass);
    left.Add<UIButton>("/areaPress", E::HeroInfoPasses);
    // The press is bound to the Enabled child and not to the whole button, so the disabled look
    // does not react.
    right.Add<UIButton>("/holderButton/btn_LevelUp/Enabled", E::PressHeroUpgrade);
    // The two info buttons open the how-to-play chapters on skills (3) and on affinity (4).
    head.Add<UIButton>("info_1", At(4), E::HelpInfoShow);
    head.Add<UIButton>("info_2", At(3), E::HelpInfoShow);
    return s.screen();
}

// One screen announces two kinds of growth: HeroUpdateType 0 is affinity and 1 is skill. The
// header and the icon depend on it, while the number and the steps come from values shared by both
// kinds.
UIScreen& DeclareUpgradeHero(UIManager& manager) {
    const ScreenSetup s(manager, "UpgradeHero");
    const Rows info = s.Within("holderInfo/info");
    s.Add<UIText>("holderCollage/holderCollage/collage/Text", AHO_Level);
    info.Add<UISuite>("", HeroUpdateType)
        .SetShow(Operand::Equal, 0, {"holderHeader/txtHeader_1", "holderNumber/holderIcon/Affinity"})
        .SetShow(Operand::Equal, 1, {"holderHeader/txtHeader_2", "holderNumber/holderIcon/Skill"});
    // The icon for the affinity is always kept current, but the suite above shows it for type 0
    // only.
    info.Add<UISwitcher>("/holderNumber/holderIcon/Affinity", AHO_Affinity);
    info.Add<UIText>("/holderNumber/NumberTotal", HeroUpdateValue);
    info.Add<UIStepProgress>("/holderProgress/Progress", HeroUpdateSteps);
    return s.screen();
}

// Shows the points just added to the chosen hero and where they bring the level-up.
UIScreen& DeclareHeroAddPower(UIManager& manager) {
    const ScreenSetup s(manager, "HeroAddPower");
    const Rows prize = s.Within("holderPrize/");
    const Rows progress = prize.Within("holderFooter/holder_Progress/Progress_1");
    prize.Add<UIImage>("content/Assembly_Hero/Unit/Image", AHO_AssetImage);
    // An amount of 25 reads "+25".
    prize.Add<UIText>("holderHeader/Info/Text", AmountAddPower).SetTemplate("+{0}");
    prize.Add<UIText>("content/Assembly_Hero/Title/backgr/Text", AHO_Name);
    progress.Add<UIText>("/Text", AHO_Points).SetDataSecond(AHO_LvlUpPoints);
    progress.Add<UIRelativeProgress>("", AHO_LvlUpRatio);
    // The marker on the bar and the footer's text appear together when the points reach the goal
    // of 1000.
    progress.Add<UIHolder>("/markerFull", AHO_LvlUpRatio, Eq(FULL));
    prize.Add<UIHolder>("holderFooter/Text", AHO_LvlUpRatio, Eq(FULL));
    return s.screen();
}

// Describes one hero's card, which the replicator at the end repeats over HeroOrderView. The
// card's bindings name no place, as each copy takes the entry of its own hero; the gold pass timer
// is the exception and changes all the cards alike.
UIScreen& DeclareHeroes(UIManager& manager) {
    const ScreenSetup s(manager, "Heroes");
    const Rows card = s.Within("holder/grid/Assembly_Hero#0");
    const Rows title = card.Within("/Title_Enabled/");
    // Statuses 0, 1 and 2 dress the card as locked, available or selected, the last two sharing
    // most parts. The epic mark is tested apart from them and picks one of two captions inside
    // Title_Disabled, so it matters only on a locked card.
    card.Add<UISuite>("", HeroStatusFlags)
        .SetShow(Operand::ByteEqual, 0,
                 {"Backgr_Disabled", "Title_Disabled", "Frame_Disabled", "Sign_Disabled", "Unit/Image_Disabled"})
        .SetShow(Operand::ByteEqual, 1,
                 {"Backgr_Default", "Title_Enabled", "Backlight", "Frame_Default", "Sign_Level", "holder_Fightpass",
                  "Unit/Image_Default"})
        .SetShow(Operand::ByteEqual, 2,
                 {"Backgr_Selected", "Title_Enabled", "Backlight", "Frame_Selected", "Sign_Level", "holder_Fightpass",
                  "Unit/Image_Default"})
        .SetShow(Operand::MaskEqual, EPIC, {"Title_Disabled/Info/type_2"})
        .SetShow(Operand::MaskNotEqual, EPIC, {"Title_Disabled/Info/type_1"});
    title.Add<UIText>("Info_2/Regular/Progress/Text", HeroPoints).SetDataSecond(HeroLvlUpPoints);
    title.Add<UIRelativeProgress>("Info_2/Regular/Progress", HeroLvlUpRatios);
    // Info_3 is for a hero still new and without points. With 0 points, 5 hours give Info_3 and 13
    // hours give Info_2; a hero with points gets Info_2 at once. The two conditions are exact
    // opposites, so they have to change together.
    title.Add<UIHolder>("Info_2", HeroPoints, Ne(0))
        .SetSecondCondition(HeroEeDate, HoursOver(NEW_FOR_HOURS), Logic::Or);
    title.Add<UIHolder>("Info_3", HeroPoints, Eq(0))
        .SetSecondCondition(HeroEeDate, HoursAtMost(NEW_FOR_HOURS), Logic::And);
    // Both lie in Regular, which the suite on the levels hides from level 9 on; below that, the
    // bar turns into the upgrade sign at 1000.
    title.Add<UIHolder>("Info_2/Regular/Progress", HeroLvlUpRatios, Ne(FULL));
    title.Add<UIHolder>("Info_2/Regular/Upgrade", HeroLvlUpRatios, Eq(FULL));
    // The enabled and the disabled picture take the same image, and the status suite decides which
    // of the two is seen.
    card.Add<UIImage>("/Unit/Image_Default", HeroAssetImages);
    card.Add<UIImage>("/Unit/Image_Disabled", HeroAssetImages);
    title.Add<UISwitcher>("Info_1/Affinity", HeroAffinities);
    card.Add<UIHolder>("/holder_Fightpass/sign_default/icon_plus", HeroPasses, Eq(0));
    card.Add<UIText>("/holder_Fightpass/sign_default/counter", HeroPasses, Ne(0));
    // The running gold pass hides the whole default sign, and with it the plus and the counter
    // bound above.
    card.Add<UIHolder>("/holder_Fightpass/sign_default", TimeGoldPass, Stopped());
    card.Add<UIHolder>("/holder_Fightpass/sign_infinity", TimeGoldPass, Running());
    title.Add<UISuite>("Info_2", HeroLevels)
        .SetShow(Operand::Less, MAX_HERO_LEVEL, {"Regular"})
        .SetShow(Operand::GreaterEqual, MAX_HERO_LEVEL, {"Maximum"});
    card.Add<UIText>("/Unit/Name", HeroNames);
    card.Add<UIText>("/Sign_Level/Text", HeroLevels);
    // A value of 500 reads "500 Cups". This caption is the one for heroes without the epic mark.
    card.Add<UIText>("/Title_Disabled/Info/type_1", HeroUnlockValue).SetTemplate("{0} Cups");
    card.Add<UIButton>("", E::PressHeroInfo);
    // The container makes the card a row that can be given a list position; the replicator needs
    // it to repeat the card.
    card.Add<UIContainer>("");
    s.Add<UIReplicator>("holder", HeroOrderView);
    return s.screen();
}

UIScreen& DeclareNewHero(UIManager& manager) {
    const ScreenSetup s(manager, "NewHero");
    s.Add<UIText>("holderInfo/holderText/Text", AHO_Name);
    return s.screen();
}

}  // namespace sevenfold::screens
