// The screens around a battle: the battle screen with its controller, the battle modes of the day, the gadget
// selector, the result, the opponent search, the tutorial's entry and guide, the reconnect popup and the two bet
// popups.

#include <array>
#include <climits>
#include <string>

#include "engine/core/log.h"
#include "engine/maths/color.h"
#include "engine/scene/object.h"
#include "meta/values.h"
#include "ui/characters/ui_character.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_colorizer.h"
#include "ui/controls/ui_constant.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_dynamic_panel.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_sliding_pointer.h"
#include "ui/controls/ui_sprite_library.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/controls/ui_text.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/controls/ui_type_writer.h"
#include "ui/setup/screen_setup.h"
#include "ui/setup/screens.h"
#include "ui/setup/ui_battle.h"
#include "ui/setup/ui_setup.h"
#include "ui/widgets/ui_counter.h"
#include "ui/widgets/ui_progress_controls.h"
#include "ui/widgets/ui_stepper.h"
#include "ui/widgets/ui_value_consumers.h"

namespace sevenfold::screens {
namespace {

using namespace DataSetup;
using E = UISetup;
using Logic = UIHolder::LogicOperator;

// Gadget states are compared as 0, 1 and this value both in the battle and in the selector, so the
// three must stay distinct.
constexpr int GADGET_CHOSEN = 2;    // a gadget slot whose gadget waits for its target
constexpr int SKILL_READY = 7;      // stars that charge a hero's skill
constexpr int LAST_ROUND = 5;       // later rounds are the tie-break
constexpr int TIME_UP_SECONDS = 4;  // the turn clock counts down aloud from here
// Minus one and not zero marks an empty slot, because 0 is a usable gadget index.
constexpr int NO_GADGET = -1;
constexpr int PLAY_ONLINE = 0;
constexpr int PLAY_TITAN = 2;
constexpr int NO_COLOR = -1;
constexpr int EXTRA_SCORE_FACTOR = 2;
constexpr float TAP_WAIT_SECONDS = 1;
constexpr const char* GADGET_LIBRARY = "GameMain/UIRoot/_ASSEMBLY/libraryGadgets";

// The info panel's tint by the side to move: cool for the local player, warm for the opponent.
constexpr engine::Color32 OWN_TURN_TINT{215, 255, 255, 255};
constexpr engine::Color32 FOE_TURN_TINT{255, 200, 240, 255};

// Fills the first "{0}" with a number counted from 1, so Slot("holder_1/place_{0}", 1) gives
// "holder_1/place_2". The pattern must contain the mark: find would otherwise return npos and
// replace would throw.
std::string Slot(std::string_view pattern, int k) {
    std::string path(pattern);
    path.replace(path.find("{0}"), 3, std::to_string(k + 1));
    return path;
}

// The battle screen's controller on its root; a missing root is an error of the scene, and the controller then sits
// on an inactive stand-in so that the battle still has a screen to talk to.
UIBattle& CreateBattleControl(UIScreen& screen, std::string_view path) {
    engine::Object* root = screen.Find(path);
    if (!root) {
        engine::LogError("Missing UI path: {}/{}", screen.gameObject().name(), path);
        root = &screen.gameObject().CreateChild(std::string(path));
        root->SetActive(false);
    }
    UIBattle& battle = root->AddComponent<UIBattle>();
    // The controller gets its screen before the reference is returned, so callers can configure it
    // at once.
    battle.Initialize(screen);
    return battle;
}

}  // namespace

// Binds the battle's widgets to the shared values and then hands the controller the parts it
// switches itself. The bindings react to values such as the active hand, the turn time and the
// gadget states; the attack and ending layouts go through UIBattle instead.
UIScreen& DeclarePlay(UIManager& manager) {
    const ScreenSetup s(manager, "Play");
    const Rows scene = s.Within("root/holder_Top/holderScene/");
    // This prefix ends without a slash, so the rows below start with one, and an empty name
    // addresses the timer holder itself.
    const Rows timer = s.Within(
        "root/holder_Top/holderInfo/Panel_Info/holderInfoTurn/holder_timer/place_timer/"
        "Panel_Timer/holder_Timer");
    const Rows slider1 = timer.Within("/Slider_Timer_1/");
    const Rows slider2 = timer.Within("/Slider_Timer_2/");
    const Rows info = s.Within("root/holder_Top/holderInfo/Panel_Info/");
    const Rows gadgets = s.Within("root/holder_Footer/content/Play/Gadgets/");
    const Rows footer = s.Within("root/holder_Footer/content/");

    scene.Add<UIImage>("SceneBackImage", PlayBattleBack);
    scene.Add<UISwitcher>("SceneBackImage/backEffects", PlayBattleMode);
    // Both characters are kept as references because the battle controller receives them further
    // down.
    auto& ownHero = scene.Add<UICharacter>("Hero Place/place1", AHO_AssetActor).SetDataScenario(OwnHeroScenario);
    auto& foeHero = scene.Add<UICharacter>("Hero Place/place2", FOE_AssetActor).SetDataScenario(FoeHeroScenario);
    // The ready skill and the cancel button share one handler and differ by the argument: 1 from
    // here, 0 from the cancel button.
    scene.Add<UIButton>("holderBottom/info1/holder_Skill/Skill_1_Ready", At(1), E::SkillPressed);
    footer.Add<UIButton>("Skill/btnCancel", At(0), E::SkillPressed);
    // Both sliders divide the same remaining time by the same span, so they stay in step whichever
    // one the active hand's switcher shows.
    timer.Add<UIRelativeProgress>("/Slider_Timer_1", PlayTurnTime).SetDivisor(PlayTurnSpan);
    timer.Add<UIRelativeProgress>("/Slider_Timer_2", PlayTurnTime).SetDivisor(PlayTurnSpan);
    slider1.Add<UIValueProvider>("Fill/tip", PlayTurnTime);
    slider2.Add<UIValueProvider>("Fill/tip", PlayTurnTime);
    // The title and the countdown split the turn time without a gap: 5 seconds or more belongs to
    // the title, 4 down to 1 to TimeUp, and 0 to neither. Both also require PlayTurnWait to be 0,
    // so the waiting display never shares the slider with them.
    slider1.Add<UIHolder>("Title", PlayTurnTime, In(TIME_UP_SECONDS + 1, INT_MAX))
        .SetSecondCondition(PlayTurnWait, Eq(0), Logic::And);
    // The second slider has no countdown of its own, so its title depends on the wait alone and
    // stays through the last seconds.
    slider2.Add<UIHolder>("Title", PlayTurnWait, Eq(0));
    slider1.Add<UIHolder>("TimeUp", PlayTurnTime, In(1, TIME_UP_SECONDS))
        .SetSecondCondition(PlayTurnWait, Eq(0), Logic::And);
    slider1.Add<UIText>("TimeUp/Countdown", PlayTurnTime);
    slider1.Add<UIValueProvider>("TimeUp", PlayTurnTime).DeepChildren();
    // The exact opposite of the Eq(0) condition on the titles: any non-zero wait brings this up
    // and takes the title down.
    slider1.Add<UIHolder>("TimeWait", PlayTurnWait, Ne(0));
    slider2.Add<UIHolder>("TimeWait", PlayTurnWait, Ne(0));
    slider1.Add<UIValueProvider>("TimeWait", PlayTurnWait);
    slider2.Add<UIValueProvider>("TimeWait", PlayTurnWait);
    timer.Add<UISwitcher>("", PlayHandActive);
    info.Add<UIValueProvider>("holderInfoMain/holderRound/Panel_Round", PlayRoundNumber);
    // The played rounds' dots, gold beside the marker.
    info.Add<UIValueProvider>("holderInfoMain/holderRound/Panel_Round/done", PlayRoundNumber);
    // Round 5 still shows the ordinary panel and round 6 is the first to show the tie-break. The
    // two conditions cover every number, so one panel is always chosen.
    info.Add<UISuite>("holderInfoMain/holderRound", PlayRoundNumber)
        .SetShow(Operand::LessEqual, LAST_ROUND, {"Panel_Round"})
        .SetShow(Operand::Greater, LAST_ROUND, {"Panel_Tiebreak"});
    // Place 0 of the paired values is the local player's and place 1 the opponent's; the turn and
    // skill counters below keep the same order.
    info.Add<UICounter>("holderInfoMain/Score_1/Value_1", PlayHandScore, At(0));
    info.Add<UICounter>("holderInfoMain/Score_2/Value_2", PlayHandScore, At(1));
    // Each picture needs two values at the same place: which gadget sits in the slot, and the
    // states of that side's gadgets. The opponent's pictures below read their own pair of values,
    // so the two sides must not be mixed.
    gadgets.Add<UISpriteLibrary>("holder_1/place_1/Gadget/Gadget_Holder/Gadget_Image", GadgetsSelected, At(0))
        .SetDataStatus(OwnGadgetStates, false)
        .SetLibrary(GADGET_LIBRARY);
    gadgets.Add<UISpriteLibrary>("holder_1/place_2/Gadget/Gadget_Holder/Gadget_Image", GadgetsSelected, At(1))
        .SetDataStatus(OwnGadgetStates, false)
        .SetLibrary(GADGET_LIBRARY);
    gadgets.Add<UISpriteLibrary>("holder_2/place_1/Gadget/Gadget_Holder/Gadget_Image", FoeGadgetSelect, At(0))
        .SetDataStatus(FoeGadgetStates, false)
        .SetLibrary(GADGET_LIBRARY);
    gadgets.Add<UISpriteLibrary>("holder_2/place_2/Gadget/Gadget_Holder/Gadget_Image", FoeGadgetSelect, At(1))
        .SetDataStatus(FoeGadgetStates, false)
        .SetLibrary(GADGET_LIBRARY);
    s.Add<UISwitcher>("root/holder_Footer/background", PlayHandActive);

    // The scene counts places from 1 and the values from 0; Slot adds the one for the path, while
    // At(k) keeps the zero-based place.
    for (const int k : {0, 1}) {
        const std::string place = Slot("holder_1/place_{0}", k);
        gadgets.Add<UISuite>(place + "/Gadget", OwnGadgetStates, At(k))
            .SetShow(Operand::ByteEqual, 0, {"Disabled"})
            .SetShow(Operand::ByteEqual, 1, {"Enabled"})
            .SetShow(Operand::ByteEqual, GADGET_CHOSEN, {"Active"});
        // The animation uses the same state as the suite's "Active" child, so a change of the
        // chosen state has to reach both.
        gadgets.Add<UIAnimation>(place + "/Gadget", OwnGadgetStates, At(k), Eq(GADGET_CHOSEN)).SetAutoRestore();
        // The button sits on the place and not on its Gadget child, and passes the zero-based slot
        // to the handler.
        gadgets.Add<UIButton>(place, At(k), E::GadgetPressed);
    }
    // The opponent's slots mirror the states and the animation but get no button, so they display
    // and take no presses.
    for (const int k : {0, 1}) {
        const std::string gadget = Slot("holder_2/place_{0}/Gadget", k);
        gadgets.Add<UISuite>(gadget, FoeGadgetStates, At(k))
            .SetShow(Operand::ByteEqual, 0, {"Disabled"})
            .SetShow(Operand::ByteEqual, 1, {"Enabled"})
            .SetShow(Operand::ByteEqual, GADGET_CHOSEN, {"Active"});
        gadgets.Add<UIAnimation>(gadget, FoeGadgetStates, At(k), Eq(GADGET_CHOSEN)).SetAutoRestore();
    }
    // The prompt and the opponent's gadgets replace each other. Own states {1, 2} contain a chosen
    // gadget, so the prompt shows and holder_2 hides; {1, 1} gives the reverse. AnyEq and AllNe
    // are exact opposites and must be changed together.
    gadgets.Add<UIHolder>("holder_info", OwnGadgetStates, AnyEq(GADGET_CHOSEN));
    gadgets.Add<UIHolder>("holder_2", OwnGadgetStates, AllNe(GADGET_CHOSEN));

    UIBattle& battle = CreateBattleControl(s.screen(), "root");
    // These paths start below "root", unlike the rows above, because the controller sits on that
    // object. During an attack the footer's Play block gives way to its Skill block, which holds
    // the cancel button bound above. The ending hides the whole footer content, and so both
    // blocks, along with its background.
    battle
        .SetHideOnAttack({"holder_Top/holderScene/holderBottom", "holder_Top/holderInfo/Panel_Info/holderInfoMain",
                          "holder_Footer/content/Play"})
        .SetShowOnAttack({"holder_Footer/content/Skill"})
        .SetHideOnEnding(
            {"holder_Top/holderScene/holderBottom", "holder_Top/holderInfo/Panel_Info/holderInfoMain/holderRound",
             "holder_Top/holderInfo/Panel_Info/holderInfoTurn", "holder_Footer/content", "holder_Footer/background"});
    battle.SetUICharacters(ownHero, foeHero);
    // The back image and the attack point are given relative to the first path, the scene holder.
    battle.SetCloseupComponents("holder_Top/holderScene", "SceneBackImage", "Hero Place/attackPoint");

    const Rows turns = info.Within("holderInfoTurn/");
    const Rows top = scene.Within("holderTop/");
    const Rows bottom = scene.Within("holderBottom/");
    turns.Add<UIValueProvider>("Panel_Turns_1", PlayCounterTurns, At(0));
    turns.Add<UIValueProvider>("Panel_Turns_2", PlayCounterTurns, At(1));
    bottom.Add<UIValueProvider>("info1/holder_Skill/Skill_1_Progress/ProgressBar", PlayCounterSkill, At(0));
    bottom.Add<UIValueProvider>("info2/holder_Skill/Skill_2_Progress/ProgressBar", PlayCounterSkill, At(1));
    // Six stars still show the progress and the seventh swaps in the ready sign. Skill_1_Ready
    // carries the button bound above, so the local skill can be pressed once this suite shows it;
    // the opponent's ready sign has no button.
    bottom.Add<UISuite>("info1/holder_Skill", PlayCounterSkill, At(0))
        .SetShow(Operand::Less, SKILL_READY, {"Skill_1_Progress"})
        .SetShow(Operand::GreaterEqual, SKILL_READY, {"Skill_1_Ready"});
    bottom.Add<UISuite>("info2/holder_Skill", PlayCounterSkill, At(1))
        .SetShow(Operand::Less, SKILL_READY, {"Skill_2_Progress"})
        .SetShow(Operand::GreaterEqual, SKILL_READY, {"Skill_2_Ready"});
    top.Add<UIText>("info1/Username/Text", UserNickName);
    top.Add<UIText>("info2/Username/Text", RivalNickName);
    top.Add<UIImage>("info1/Avatar_Frame/Avatar_Image", AvatarOwnImage);
    top.Add<UIImage>("info2/Avatar_Frame/Avatar_Image", RivalAvatarImg);
    top.Add<UISwitcher>("info1/ranking/rankSign", TotalUserLevel);
    top.Add<UISwitcher>("info2/ranking/rankSign", RivalUserLevel);
    bottom.Add<UISwitcher>("info1/holder_Affinity/Affinity/holderIcon", AHO_Affinity);
    bottom.Add<UISwitcher>("info2/holder_Affinity/Affinity/holderIcon", FOE_Affinity);
    bottom.Add<UIText>("info1/holder_Affinity/Affinity/Text", AHO_ValueAffty);
    bottom.Add<UIText>("info2/holder_Affinity/Affinity/Text", FOE_ValueAffty);
    // One prompt text feeds two places, the gadget hint here and the skill hint below, which
    // belong to different footer blocks.
    gadgets.Add<UIText>("holder_info/Text", AbilityPrompt);
    footer.Add<UIText>("Skill/holder_info/Text", AbilityPrompt);
    // The gadgets and the extra score occupy the footer for different kinds of play: 0 shows the
    // gadgets, 2 the extra score, and any other value neither.
    footer.Add<UIHolder>("Play/Gadgets", TitanPlayActive, Eq(PLAY_ONLINE));
    footer.Add<UIHolder>("Play/ExScore", TitanPlayActive, Eq(PLAY_TITAN));
    // Colour 0 is a real colour, so the test is against -1 and not against zero.
    footer.Add<UIAnimation>("Play/ExScore/holder_Color", PlayExtraColor, Ne(NO_COLOR)).SetAutoRestore();
    footer.Add<UISwitcher>("Play/ExScore/holder_Color/holderIcon", PlayExtraColor);
    // The factor is a constant of this screen and follows no value; changing it here alters the
    // label and not the scoring.
    footer.Add<UIConstant>("Play/ExScore/holder_Color/Text").Set(EXTRA_SCORE_FACTOR);
    // Written with its trailing "/", which the lookup accepts: the whole footer hides while the tutorial guides.
    footer.Add<UIHolder>("", TutorialPlayMode, Eq(0));
    // The local player's tint comes first, matching the order of the two sides in the other paired
    // values. The targets are named one by one, so a new part of the info panel keeps its own
    // colour until it is added to this list.
    s.Add<UIColorizer>("root/holder_Top/holderInfo", PlayHandActive)
        .SetColors({OWN_TURN_TINT.ToColor(), FOE_TURN_TINT.ToColor()})
        .SetTargets({"Panel_Info", "Panel_Info/holderInfoMain/Score_1", "Panel_Info/holderInfoMain/Score_2",
                     "Panel_Info/holderInfoMain/holderRound/Panel_Round",
                     "Panel_Info/holderInfoTurn/Panel_Turns_1/Turn1", "Panel_Info/holderInfoTurn/Panel_Turns_1/Turn2",
                     "Panel_Info/holderInfoTurn/Panel_Turns_2/Turn1", "Panel_Info/holderInfoTurn/Panel_Turns_2/Turn2",
                     "Panel_Info/holderInfoTurn/holder_timer/place_timer/Panel_Timer"});
    return s.screen();
}

// Fills three battle cards from lists with one entry per card, then the header with the time to
// the next set and the prize for doing them all.
UIScreen& DeclareBattles(UIManager& manager) {
    const ScreenSetup s(manager, "Battles");
    for (int n = 1; n <= 3; ++n) {
        // No closing slash here, because the card itself takes an animation and a button under the
        // empty name. Its children therefore begin with a slash, while those of the footer rows do
        // not.
        const Rows card = s.Within("holderBattles/Assembly_BattleInfo_" + std::to_string(n));
        const Rows task = card.Within("/Frame/footer/");
        // Card names count from 1 and list places from 0: card 2 reads place 1 of every list and
        // also sends 1 when pressed.
        const At i{n - 1};
        card.Add<UIText>("/filler/Title", ABL_Title, i);
        card.Add<UIImage>("/holderCollage/fardecor/background", ABL_Back, i);
        card.Add<UISwitcher>("/holderCollage/fardecor/backEffects/holder", ActiveBattles, i);
        card.Add<UIImage>("/holderCollage/sign", ABL_Sign, i).ApplyColor();
        task.Add<UISwitcher>("Sign/holder", BtlTask_Types, i);
        task.Add<UIText>("holderInfo/Title", BtlTask_Titles, i);
        // The bar and the counter read the same steps value, so they cannot disagree.
        task.Add<UIStepProgress>("holderInfo/Progress", BtlTask_Steps, i);
        task.Add<UIText>("holderInfo/Counter", BtlTask_Steps, i);
        // A change in the task's steps plays the card's animation, and the same condition brings
        // up the effect on the sign below, so the two run off one event.
        card.Add<UIAnimation>("", BtlTask_Steps, i, StepChanged()).SetAutoRestore();
        task.Add<UIHolder>("Sign/effect", BtlTask_Steps, i, StepChanged());
        card.Add<UIButton>("", i, E::PressBattleMode);
    }
    const Rows head = s.Within("holderHeader/");
    // The bar and its caption follow one timer; the caption puts the remaining time in place of
    // "{0}".
    head.Add<UIRelativeProgress>("holderProgress/Progress", TimeNewBattles);
    head.Add<UIText>("holderProgress/Progress/Text", TimeNewBattles).SetTemplate("New in {0}");
    head.Add<UIStepProgress>("holderInfo/holderState/state_1/steps/progress", BTL_StepsDoAll);
    head.Add<UISwitcher>("holderInfo/holderState", BTL_StateDoAll);
    // The prize moves in state 1 alone, while the switcher above changes the picture for every
    // state.
    head.Add<UIAnimation>("holderInfo/holderPrize/holderImage/Image", BTL_StateDoAll, Eq(1));
    head.Add<UIButton>("holderInfo", E::PressBtlAll);
    return s.screen();
}

// Combines two gadget slots with a selector that opens and closes. GtSelect_State drives the
// panel, the pointer and the open and close buttons; the grid repeats a single item whose look
// comes from the gadget's status.
UIScreen& DeclareSelectGadgets(UIManager& manager) {
    const ScreenSetup s(manager, "SelectGadgets");
    const Rows panel = s.Within("Panel_Gadgets/");
    // The template item of the grid. Its bindings name no place, unlike the two slots, because the
    // replicator repeats it over the gadget order and each copy stands for its own entry.
    const Rows item = panel.Within("Panel_Selector/Content/grid/Assembly_Gadget_Select#0");
    const Rows counter = item.Within("/holderCounter/");
    panel.Add<UIDynamicPanel>("", GtSelect_State).SetDynamicSection("Panel_Selector");
    // Close belongs to state 1 and open to state 0, so at most one of the two buttons is in use at
    // a time.
    panel.Add<UIButton>("btn_Close", GtSelect_State, E::SelectGtExit, Eq(1));
    panel.Add<UIButton>("btn_Open", GtSelect_State, E::SelectGtOpen, Eq(0));
    // Can be pressed only while the gold bag's timer runs; the counters of the items switch on the
    // same timer.
    panel.Add<UIButton>("signInfinity", TimeGoldBag, E::SignGtInfinity, Running());
    // The slots send 0 and 1, so the handler learns for which slot the selector was opened.
    panel.Add<UIButton>("Gadget_1", At(0), E::SelectGtOpen);
    panel.Add<UIButton>("Gadget_2", At(1), E::SelectGtOpen);
    panel.Add<UISetPointer>("Panel_Selector/Pointer", GtSelect_Active);
    // The pointer marks the active slot and would have no meaning with the selector closed, so
    // state 0 hides it.
    panel.Add<UIHolder>("Panel_Selector/Pointer", GtSelect_State, Ne(0));
    for (const int k : {0, 1}) {
        const Rows slot = panel.Within("Gadget_" + std::to_string(k + 1) + "/holderGadget/");
        slot.Add<UISpriteLibrary>("Image", GadgetsSelected, At(k))
            .SetLibrary(GADGET_LIBRARY)
            .SetDataStatus(GtStatusFlags, false);
        // The plus sign and the portal circle test the same slot for opposite results. A slot
        // holding gadget 0 counts as filled and shows the circle; only -1 shows the plus.
        slot.Add<UIHolder>("signPlus", GadgetsSelected, At(k), Eq(NO_GADGET));
        slot.Add<UIHolder>("BluePortalCircle", GadgetsSelected, At(k), Ne(NO_GADGET));
    }
    // No bound value: an item shows the picture of its own gadget, usable only when its status is exactly 1.
    item.Add<UISpriteLibrary>("/holder_Gadget/img_gadget")
        .SetDataStatus(GtStatusFlags, true)
        .SetLibrary(GADGET_LIBRARY);
    // A locked and a selected gadget share the disabled background and differ by the icon on it.
    // The counter appears for status 1 alone, so the quantity bindings below matter only for a
    // gadget that can still be picked.
    item.Add<UISuite>("", GtStatusFlags)
        .SetShow(Operand::ByteEqual, 0, {"bgr_disabled", "iconLocked"})
        .SetShow(Operand::ByteEqual, 1, {"bgr_active", "holderCounter"})
        .SetShow(Operand::ByteEqual, GADGET_CHOSEN, {"bgr_disabled", "signSelected"});
    // A quantity of 0 shows the plus sign in place of a number, so the text never reads "0".
    counter.Add<UIText>("counter_default/Text", GtQuantities, Ne(0));
    counter.Add<UIHolder>("counter_default/iconPlus", GtQuantities, Eq(0));
    // The running bag replaces the quantity by the infinity sign. Both holders test the same timer
    // for opposite states, so one counter is shown at a time.
    counter.Add<UIHolder>("counter_default", TimeGoldBag, Stopped()).Show();
    counter.Add<UIHolder>("counter_infinity", TimeGoldBag, Running());
    item.Add<UIButton>("", E::SelectGadget);
    // The container makes the item a row that can be given an entry of the list, which the
    // replicator on the grid relies on.
    item.Add<UIContainer>("");
    panel.Add<UIReplicator>("Panel_Selector/Content/grid", GtOrderView);
    // Swipes send -1, which matches neither slot, as the slot buttons send 0 and 1.
    s.Swipe(InputSwipe::Up, E::SelectGtOpen, -1);
    s.Swipe(InputSwipe::Down, E::SelectGtExit, -1);
    return s.screen();
}

// Declares result screens as combinations of shared parts. The holders have no condition of their
// own; the four states at the end list the ones that show together.
UIScreen& DeclareGameOver(UIManager& manager) {
    const ScreenSetup s(manager, "GameOver");
    const Rows over = s.Within("holderGameOver/");
    const Rows rewards = over.Within("holderRewards/content/");
    auto& gradientVictory = over.Add<UIHolder>("gradientVictory");
    auto& collageVictory = over.Add<UIHolder>("holder_Collage/content/collage_Victory");
    auto& gradientDefeat = over.Add<UIHolder>("gradientDefeat");
    auto& collageDefeat = over.Add<UIHolder>("holder_Collage/content/collage_Defeat");
    auto& cups = rewards.Add<UIHolder>("element_1");
    auto& points = rewards.Add<UIHolder>("element_2");
    auto& total = rewards.Add<UIHolder>("element_3");
    // The counterpart of element_1: every state below lists exactly one of the two, the gold card
    // for a victory and this one for a defeat.
    auto& noCups = rewards.Add<UIHolder>("element_0");
    rewards.Add<UIText>("element_1/holderText/Text_2", PlayCupsReward);
    // A lost battle costs a cup (a titan's none): the grey card says how many, as the gold one does for a win.
    rewards.Add<UIText>("element_0/holderText/Text_2", PlayCupsReward);
    rewards.Add<UIText>("element_2/holderText/Text_2", PlayPointsReward);
    rewards.Add<UIText>("element_3/holderText/Text_2", PlayTotalScore);
    // The doubling marker lies inside the gold card, so a defeat does not show it even while the
    // timer runs.
    rewards.Add<UIHolder>("element_1/markerX2", TimeDoubleCups, Running());
    // A state carries no name and is known by its place in this order: victory, defeat, then the
    // same pair for a titan battle. Inserting one in between would move those after it.
    s.State({&gradientVictory, &collageVictory, &cups, &points, &total});
    s.State({&gradientDefeat, &collageDefeat, &noCups, &points, &total});
    // A titan battle has no total score.
    s.State({&gradientVictory, &collageVictory, &cups, &points});
    s.State({&gradientDefeat, &collageDefeat, &noCups, &points});
    return s.screen();
}

// Follows the search for a rival. RivalStatus 0 means searching and any other value swaps the
// placeholders for the rival's data in the frame, on the platform and in the footer at once.
UIScreen& DeclareOpponent(UIManager& manager) {
    const ScreenSetup s(manager, "Opponent");
    const Rows own = s.Within("holderOpponents/Opponent_1/");
    // Without a closing slash, because the suite below sits on the card itself; the rival's
    // children begin with a slash for that reason.
    const Rows rival = s.Within("holderOpponents/Opponent_2");
    const Rows heroes = s.Within("holderHeroes/placeHeroes/");
    // Cancelling is possible while the delay timer runs. Once it stops, the "Finding" sign comes
    // up, which lies in state1 and so also goes away when a rival is found.
    s.Add<UIButton>("holderFooter/btnCancel", TimeDelayMatch, E::BattleCancel, Running());
    s.Add<UIHolder>("holderFooter/state1/Finding", TimeDelayMatch, Stopped());
    own.Add<UIText>("username/Name", UserNickName);
    rival.Add<UIText>("/username/Name", RivalNickName);
    own.Add<UISwitcher>("signLevel/rankSign", TotalUserLevel);
    rival.Add<UISwitcher>("/signLevel/rankSign", RivalUserLevel);
    own.Add<UIImage>("Avatar_Frame_1/Image", AvatarOwnImage);
    rival.Add<UIImage>("/Avatar_Frame_2/Image", RivalAvatarImg);
    // Each placeholder has its partner in the other list: the frame's picture, the name and the
    // rank. A part added to one list needs its partner in the other, or both could show together.
    rival.Add<UISuite>("", RivalStatus)
        .SetShow(Operand::Equal, 0, {"Avatar_Frame_2/State_Finding", "username/Unknown", "signLevel/Unknown"})
        .SetShow(Operand::NotEqual, 0, {"Avatar_Frame_2/Image", "username/Name", "signLevel/rankSign"});
    // The rival's character, bound below, stands in place2, so it stays out of sight until the
    // status leaves 0 and the search effect ends.
    heroes.Add<UISuite>("Hero Place", RivalStatus)
        .SetShow(Operand::Equal, 0, {"effect"})
        .SetShow(Operand::NotEqual, 0, {"place2"});
    s.Add<UISuite>("holderFooter", RivalStatus)
        .SetShow(Operand::Equal, 0, {"state1"})
        .SetShow(Operand::NotEqual, 0, {"state2"});
    heroes.Add<UICharacter>("Hero Place/place1", AHO_AssetActor).SetDataScenario(OwnHeroScenario);
    heroes.Add<UICharacter>("Hero Place/place2", FOE_AssetActor).SetDataScenario(FoeHeroScenario);
    heroes.Add<UIImage>("BackImage", PlayBattleBack);
    heroes.Add<UISwitcher>("BackImage/backEffects", PlayBattleMode);
    // Both frames animate on the same condition, so the two sides react together when the rival is
    // found.
    own.Add<UIAnimation>("Avatar_Frame_1", RivalStatus, Ne(0)).SetAutoRestore();
    rival.Add<UIAnimation>("/Avatar_Frame_2", RivalStatus, Ne(0)).SetAutoRestore();
    return s.screen();
}

// Offers the first fight and the help, with the footer following RivalStatus. Both buttons lie in
// state1, so they go with it when the switcher changes to another state.
UIScreen& DeclareTutorialEntry(UIManager& manager) {
    const ScreenSetup s(manager, "TutorialEntry");
    const Rows play = s.Within("content/delayed/holderPlay");
    const Rows places = s.Within("content/holderHeroes/placeHeroes/content/HeroPlaces/");
    play.Add<UIButton>("/state1/btn_Play", E::OnTutorialFight);
    play.Add<UIButton>("/state1/btn_HowTo", E::HelpInfoShow);
    play.Add<UISwitcher>("", RivalStatus);
    // Unlike the sensei of the guide, these two actors are placed without a scenario value to
    // follow.
    places.Add<UIActorPlaced>("place1/Character/TutorialHitton");
    places.Add<UIActorPlaced>("place2/Character/TutorialZatana");
    return s.screen();
}

// The typed message, its bubble and the sensei each follow their own binding: the bubble reads the
// message itself, so setting one text both types it and opens the bubble.
UIScreen& DeclareTutorialGuide(UIManager& manager) {
    const ScreenSetup s(manager, "TutorialGuide");
    s.Add<UISwitcher>("background", PlayHandActive);
    s.Add<UITypeWriter>("holderBubble/bubble/message", TutorialMessage);
    // A text's integer is its length: the bubble shows exactly while there is something to say.
    s.Add<UIHolder>("holderBubble", TutorialMessage, Ne(0)).Hide();
    s.Add<UIActorPlaced>("holderSensei/character/SenseiTutorial", SenseiScenario);
    return s.screen();
}

// Two states each show one content, for the client's side or the remote one. The waiting time
// belongs to neither list and therefore stays in both.
UIScreen& DeclareReconnect(UIManager& manager) {
    const ScreenSetup s(manager, "Reconnect");
    auto& client = s.Add<UIHolder>("holder/info/content1");
    auto& remote = s.Add<UIHolder>("holder/info/content2");
    s.Add<UIText>("holder/info/timeWait", TimeWaitConnect);
    s.State({&client});
    s.State({&remote});
    return s.screen();
}

// Two stakes share one pair of flags: the panels send the choice, the checkboxes display it and
// the footer checks whether there is one.
UIScreen& DeclareBetSelect(UIManager& manager) {
    const ScreenSetup s(manager, "BetSelect");
    const Rows bottom = s.Within("window/group/bot/");
    const Rows stakes = s.Within("window/group/mid/content/");
    bottom.Add<UIButton>("btn_No", E::PressBetCancel);
    // With flags of 0 and 1 these two conditions are opposites: {0, 0} leaves the inactive sign,
    // and {0, 1} gives the button that confirms.
    bottom.Add<UIHolder>("btn_NotSelect", BetSelect, AllEq(0));
    bottom.Add<UIButton>("btn_Yes", BetSelect, E::PressBetConfirm, AnyEq(1));
    stakes.Add<UIButton>("panel_1", At(0), E::PressBetSelect);
    stakes.Add<UIButton>("panel_2", At(1), E::PressBetSelect);
    // The checkbox reads the same place its panel sends, 0 or 1, so the index must be changed in
    // both.
    stakes.Add<UIToggleCtrl>("panel_1/checkbox", BetSelect, At(0));
    stakes.Add<UIToggleCtrl>("panel_2/checkbox", BetSelect, At(1));
    return s.screen();
}

UIScreen& DeclareBetReward(UIManager& manager) {
    const ScreenSetup s(manager, "BetReward");
    const Rows rewards = s.Within("holderRewards/content/rewards/");
    s.Add<UITapScreen>("tapArea", E::PressBetClaimed).SetSpanWait(TAP_WAIT_SECONDS);
    // Each reward is tested on its own, so {0, 5} shows the second alone and two non-zero amounts
    // show both.
    rewards.Add<UIHolder>("element_1", BetReward, At(0), Ne(0));
    rewards.Add<UIHolder>("element_2", BetReward, At(1), Ne(0));
    return s.screen();
}

}  // namespace sevenfold::screens
