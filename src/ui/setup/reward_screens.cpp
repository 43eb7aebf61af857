// The screens that present rewards (prize boxes, unboxing, claiming or buying an item, the next user level, the
// leaderboard's result) and the titans' screens (the islands, the challenge and the wait for the next one).

#include <string>

#include "meta/economy.h"
#include "meta/setup/economy_setup.h"
#include "meta/values.h"
#include "ui/characters/ui_character.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_constant.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/controls/ui_text.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/setup/screen_setup.h"
#include "ui/setup/screens.h"
#include "ui/setup/ui_setup.h"
#include "ui/widgets/ui_progress_controls.h"
#include "ui/widgets/ui_value_consumers.h"

namespace sevenfold::screens {
namespace {

using namespace DataSetup;
using E = UISetup;

// The unboxing modes use the states 0 to 3, so this cannot go below 4 without leaving a mode with
// a state that does not exist.
constexpr int PRIZE_BOXES = 4;

}  // namespace

// Makes one state for each box, holding both its closed and its opened object.
UIScreen& DeclarePrizeBoxes(UIManager& manager) {
    // From here until s goes out of scope, every control that is created lands on this screen. The
    // object must therefore stay a named local: a temporary would end the setup at the end of the
    // statement.
    const ScreenSetup s(manager, "PrizeBoxes");
    const Rows boxes = s.Within("holderBoxes/content/");
    // State k shows box k + 1 closed and opened; the unboxing modes pick their chest by these numbers.
    for (int k = 0; k < PRIZE_BOXES; ++k) {
        // The leading slash joins this to holderCLOSED or holderOPENED. For k = 3 the closed box
        // is at holderBoxes/content/holderCLOSED/holderBoxes/box_4.
        const std::string box = "/holderBoxes/box_" + std::to_string(k + 1);
        auto& closed = boxes.Add<UIHolder>("holderCLOSED" + box);
        auto& opened = boxes.Add<UIHolder>("holderOPENED" + box);
        s.State({&closed, &opened});
    }
    return s.screen();
}

// The three reward groups are siblings in one content object, and each becomes a state of its own,
// so a mode shows one group at a time.
UIScreen& DeclareUnboxing(UIManager& manager) {
    const ScreenSetup s(manager, "Unboxing");
    const Rows content = s.Within("holderRewards/trajectory/content/");
    // The prefix stops in the middle of an object's name, so that the row's number or word
    // completes it: "1/item" becomes element_Booster_1/item.
    const Rows boosters = content.Within("rewardBoosters/element_Booster_");
    const Rows special = content.Within("rewardSpecial/element_");
    auto& currency = content.Add<UIHolder>("rewardCurrency");
    auto& gadgets = content.Add<UIHolder>("rewardBoosters");
    auto& specials = content.Add<UIHolder>("rewardSpecial");
    s.Add<UIText>("Ribbon_Magenta/holder/Text", UnboxingTitle);
    // Element indexes count from 0 and the scene's objects from 1, so k = 1 binds
    // element_Booster_2 to index 1 of the three gadget lists.
    for (const int k : {0, 1}) {
        const std::string n = std::to_string(k + 1);
        boosters.Add<UIImage>(n + "/item/holderGadget/Image", UnboxGadgetAsset, At(k));
        boosters.Add<UIText>(n + "/holderInfo/Text_1", UnboxGadgetTitle, At(k));
        boosters.Add<UIText>(n + "/holderInfo/Text_2", UnboxGadgetQtty, At(k)).SetTemplate("+{0}");
    }
    // Coins and gems come from one list: index 0 is the coins and index 1 the gems. A value of 50
    // reads "+50".
    content.Add<UIText>("rewardCurrency/element_Coin/holderInfo/Text", UnboxCurrency, At(0)).SetTemplate("+{0}");
    content.Add<UIText>("rewardCurrency/element_Gem/holderInfo/Text", UnboxCurrency, At(1)).SetTemplate("+{0}");
    // Each special reward hides itself while its value is 0, so state 2 can show several at once
    // or just one. The texts below are bound to the same values and sit inside these holders, so
    // they need no condition of their own.
    special.Add<UIHolder>("GoldPass", UnboxGoldPass, Ne(0));
    special.Add<UIHolder>("AddPower", UnboxAddPower, Ne(0));
    special.Add<UIHolder>("Doubler", UnboxDoubler, Ne(0));
    special.Add<UIHolder>("Avatars", UnboxAvatars, Ne(0));
    special.Add<UIText>("GoldPass/holderInfo/Text", UnboxGoldPass).SetTemplate("GOLD PASS\nFOR {0} HOURS");
    special.Add<UIText>("AddPower/holderInfo/Text", UnboxAddPower).SetTemplate("POWER BOOST\n+{0} POINTS");
    special.Add<UIText>("Doubler/holderInfo/Text", UnboxDoubler).SetTemplate("DOUBLE CUPS\nFOR {0} HOURS");
    special.Add<UIText>("Avatars/holderInfo/Text", UnboxAvatars).SetTemplate("RARE AVATARS\nPACK OF {0}");
    // The order of these three calls gives the numbers 0, 1 and 2 that the unboxing table uses as
    // its rewards.
    s.State({&currency});
    s.State({&gadgets});
    s.State({&specials});
    return s.screen();
}

// One screen serves both for claiming an item and for buying one. The controls that differ are
// kept as references and shared out over two states at the end.
UIScreen& DeclareGetItem(UIManager& manager) {
    const ScreenSetup s(manager, "GetItem");
    // There is no slash at the end, unlike the next prefix, because the switcher below needs the
    // content object itself (an empty path). The children therefore start with a slash.
    const Rows prize = s.Within("info/holderPrize/content");
    const Rows acquire = s.Within("info/holderAcquire/content/");
    auto& ribbon = s.Add<UIHolder>("Ribbon_Magenta");
    auto& banner = s.Add<UIHolder>("Banner");
    prize.Add<UIHolder>("/itemGadget");
    prize.Add<UIHolder>("/itemFightPass");
    // Being listed in state 0 is not enough for the collage to show: RewardUnlock must also differ
    // from 0.
    auto& unlock = acquire.Add<UIHolder>("collageUnlock", RewardUnlock, Ne(0));
    // The prize switcher shows the child numbered by the reward kind.
    prize.Add<UISwitcher>("", RewardTypeId);
    prize.Add<UIImage>("/itemGadget/holderGadget/Image", RewardGtAsset);
    prize.Add<UIImage>("/itemFightPass/holderUnit/Image", RewardPassImage);
    // The ribbon and the banner repeat the same header, but each belongs to a different state.
    s.Add<UIText>("Ribbon_Magenta/holder/Text", RewardHeader);
    s.Add<UIText>("Banner/content/mainpart/Text", RewardHeader);
    // A footer line shows only if the list reaches its index: with one footer, index 0 is below 1
    // and shows, while index 1 is not and stays hidden.
    acquire.Add<UIText>("Text_1", RewardFooter, At(0), IndexBelowValue());
    acquire.Add<UIText>("Text_2", RewardFooter, At(1), IndexBelowValue());
    // The switcher and the cost text below share one object. Both offers follow the same currency
    // value, so they cannot be priced in different currencies.
    acquire.Add<UISwitcher>("btn_Buy_1/Cost", AcquireCurrency);
    acquire.Add<UISwitcher>("btn_Buy_2/Cost", AcquireCurrency);
    acquire.Add<UIText>("btn_Buy_1/Amount", AcquireAmounts, At(0), IndexBelowValue()).SetTemplate("+{0}");
    acquire.Add<UIText>("btn_Buy_1/Cost", AcquireCosts, At(0), IndexBelowValue());
    acquire.Add<UIText>("btn_Buy_2/Amount", AcquireAmounts, At(1), IndexBelowValue()).SetTemplate("+{0}");
    acquire.Add<UIText>("btn_Buy_2/Cost", AcquireCosts, At(1), IndexBelowValue());
    // Each offer shows only when it exists: its index is below the number of costs.
    auto& buy1 = acquire.Add<UIButton>("btn_Buy_1", AcquireCosts, At(0), E::PressItemAcquire, IndexBelowValue());
    // Both buttons raise the same event, and what sets their rows apart is the element index, 0 or
    // 1. It has to stay in step with the index of the amount and cost texts on the button.
    auto& buy2 = acquire.Add<UIButton>("btn_Buy_2", AcquireCosts, At(1), E::PressItemAcquire, IndexBelowValue());
    s.Add<UIRefresher>("info", RewardRefresh);
    s.State({&ribbon, &unlock});
    s.State({&banner, &buy1, &buy2});
    return s.screen();
}

// No states are declared, so the modes show this screen whole.
UIScreen& DeclareNextLevel(UIManager& manager) {
    const ScreenSetup s(manager, "NextLevel");
    const Rows collage = s.Within("holderCollage/holderCollage/content/");
    collage.Add<UISwitcher>("center/rankSign", TotalUserLevel);
    collage.Add<UIText>("header/rankName", UserRankName);
    s.Add<UIText>("holderRewards/content/element_1/holderText/Text_2", UserLUP_Rewards, At(0));
    s.Add<UIText>("holderRewards/content/element_2/holderText/Text_2", UserLUP_Rewards, At(1));
    return s.screen();
}

// State 0 shows the progress towards the chest and state 1 the chest itself, which the modes
// LboardResult and LboardTrophy pick by number.
UIScreen& DeclareResultLeaders(UIManager& manager) {
    const ScreenSetup s(manager, "ResultLeaders");
    const Rows rewards = s.Within("holderRewards/content/");
    s.Add<UIText>("holderCollage/collage/content/holderText/Text2", BoardLastDate);
    rewards.Add<UIText>("element_1/holderText/Text_2", BoardLastRank);
    rewards.Add<UIText>("element_2/holderText/Text_2", BoardLastCrowns).SetTemplate("+{0}");
    // The text takes two values, the score and the goal, while the bar around it is driven by
    // their separate ratio value.
    s.Add<UIText>("chestState_1/info/Progress/Text", CrownsScore).SetDataSecond(CrownsGoal);
    s.Add<UIRelativeProgress>("chestState_1/info/Progress", CrownsRatio);
    // The holder and the tap area below are two controls on the same object: the holder is what
    // the state lists, and the tap area raises the event.
    auto& progress = s.Add<UIHolder>("chestState_1");
    auto& chest = s.Add<UIHolder>("chestState_2");
    // No wait: the result is shown after a deliberate step, not over a tap meant for something else.
    s.Add<UITapScreen>("chestState_1", E::TapContinue);
    s.Add<UITapScreen>("chestState_2", E::TapCrownTrophy);
    s.State({&progress});
    s.State({&chest});
    return s.screen();
}

// Only assembly_1 is bound, with index 0 in each of the per-titan lists.
UIScreen& DeclareIslands(UIManager& manager) {
    const ScreenSetup s(manager, "Islands");
    const Rows island = s.Within("holderIslands/assembly_1/");
    const At first{0};
    island.Add<UIButton>("press", first, E::PressTitanIsland);
    island.Add<UIValueProvider>("info/holderState/statePlay/Charger", TitanPlayWins, first);
    // The marker for a new challenge needs both conditions: the titan is ready to play and no duel
    // has been fought yet. After the first duel it goes, even though the state is still
    // TITAN_STATE_PLAY.
    island.Add<UIHolder>("markers/markerNew", TitanPlayStates, first, Eq(TITAN_STATE_PLAY))
        .SetSecondCondition(TitanPlayDuels, Eq(0), UIHolder::LogicOperator::And);
    island.Add<UIHolder>("markers/markerClaim", TitanPlayStates, first, Eq(TITAN_STATE_WIN));
    // The second rule covers every state above TITAN_STATE_WAIT, so this depends on the numeric
    // order of the state constants.
    island.Add<UISuite>("info/holderState", TitanPlayStates, first)
        .SetShow(Operand::Equal, TITAN_STATE_WAIT, {"stateWaiting"})
        .SetShow(Operand::Greater, TITAN_STATE_WAIT, {"statePlay"});
    island.Add<UIText>("info/holderState/stateWaiting/txtTimeLeft", TimeTitanStart);
    return s.screen();
}

// The play part and the finish part lie in one content object, and the suite on it chooses between
// them by TitanActiveState.
UIScreen& DeclareTitan(UIManager& manager) {
    const ScreenSetup s(manager, "Titan");
    const Rows play = s.Within("content/holderPlay/states/state_1/");
    const Rows finish = s.Within("content/holderFinish/");
    const Rows ask = finish.Within("states/stateAsk/holderButtons/");
    const Rows titan = s.Within("content/holderTitan/");
    const Rows params = titan.Within("holderHeader/holderParams/");
    s.Add<UISwitcher>("content/holderPlay/states", RivalStatus);
    play.Add<UIButton>("btn_Play", E::PressTitanBattle);
    finish.Add<UITapScreen>("states/stateWin", E::PressTitanClaim);
    // Closing is raised from two places, this tap area after the challenge is over and the button
    // beside the offer of an extra duel.
    finish.Add<UITapScreen>("states/stateOver", E::PressTitanClose);
    ask.Add<UIButton>("btn_Buy", E::PressTitanExtra);
    ask.Add<UIButton>("btn_Close", E::PressTitanClose);
    titan.Add<UIText>("holderHeader/holderTitle/name", RivalNickName);
    titan.Add<UISwitcher>("holderHeader/holderTitle/power", RivalUserLevel);
    params.Add<UISwitcher>("info_1/holderNumber/holderIcon", FOE_Affinity);
    params.Add<UIText>("info_1/holderNumber/Number", FOE_ValueAffty);
    params.Add<UIText>("info_2/holderNumber/Number", FOE_ValueSkill);
    // Add puts the group's prefix before its path, but SetRotatable gets a plain string, so the
    // prefix is added by hand. The area becomes content/holderTitan/holderTitan/areaRotate.
    titan.Add<UICharacter>("holderTitan/Hero Place/place", FOE_AssetActor)
        .SetDataScenario(FoeHeroScenario)
        .SetRotatable(titan.prefix() + "holderTitan/areaRotate");
    // More than one rule can match. In TITAN_STATE_ASK, the Greater rule opens holderFinish and
    // the Equal rule opens stateAsk inside it. The ask, over and win states must therefore stay
    // above TITAN_STATE_PLAY, or their panels would sit in a hidden parent.
    s.Add<UISuite>("content", TitanActiveState)
        .SetShow(Operand::Equal, TITAN_STATE_PLAY, {"holderPlay"})
        .SetShow(Operand::Greater, TITAN_STATE_PLAY, {"holderFinish"})
        .SetShow(Operand::Equal, TITAN_STATE_ASK,
                 {"holderFinish/states/stateAsk", "holderFinish/holderStars/FireAnimate"})
        .SetShow(Operand::Equal, TITAN_STATE_OVER, {"holderFinish/states/stateOver"})
        .SetShow(Operand::Equal, TITAN_STATE_WIN, {"holderFinish/states/stateWin"});
    titan.Add<UIText>("holderFooter/info/flag_1/score", TitanActiveWins);
    titan.Add<UIText>("holderFooter/info/flag_2/score", TitanActiveLost);
    titan.Add<UISwitcher>("holderFooter/info/collage", TitanActiveExtra);
    // The same win count feeds three controls: the score on the flag, the charger of the play part
    // and the stars of the finish part.
    play.Add<UIValueProvider>("holderChallenge/holderStates/state_1/Charger", TitanActiveWins);
    finish.Add<UISwitcher>("holderStars/states", TitanActiveWins);
    // Prices are read once at start-up: the economy table does not change while the game runs.
    ask.Add<UIConstant>("btn_Buy/Cost").Set(DataSetup::GetAcquireCost(EconomyId::ExtraDuel));
    // Shows while the countdown of the doubled cups is running and goes when it ends.
    play.Add<UIHolder>("btn_Play/markerX2", TimeDoubleCups, Running());
    return s.screen();
}

UIScreen& DeclareWaitStart(UIManager& manager) {
    const ScreenSetup s(manager, "WaitStart");
    const Rows message = s.Within("content/message/");
    // The same countdown as on the waiting island, so both show the same time.
    message.Add<UIText>("time", TimeTitanStart);
    message.Add<UIButton>("btn_Buy", E::ForceTitanStart);
    // The price is set as a constant during the declaration, so a later change of the economy
    // value would not reach this button.
    message.Add<UIConstant>("btn_Buy/Cost").Set(DataSetup::GetAcquireCost(EconomyId::TitanStart));
    return s.screen();
}

}  // namespace sevenfold::screens
