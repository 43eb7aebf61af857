// The meta-game outside the hub: settings, leaderboard, shop, trophy road, avatars, profile, gadget inventory, error
// messages, quests, the name keyboard, the tap-to-continue layer, the splash and the how-to-play popup.

#include <array>
#include <string>

#include "meta/economy.h"
#include "meta/setup/economy_setup.h"
#include "meta/values.h"
#include "ui/characters/ui_character.h"
#include "ui/controls/ui_animation.h"
#include "ui/controls/ui_button.h"
#include "ui/controls/ui_constant.h"
#include "ui/controls/ui_container.h"
#include "ui/controls/ui_holder.h"
#include "ui/controls/ui_image.h"
#include "ui/controls/ui_sprite_library.h"
#include "ui/controls/ui_suite.h"
#include "ui/controls/ui_switcher.h"
#include "ui/controls/ui_tab_selector.h"
#include "ui/controls/ui_tap_screen.h"
#include "ui/controls/ui_text.h"
#include "ui/controls/ui_toggle_ctrl.h"
#include "ui/keyboard/ui_keyboard.h"
#include "ui/scroll/ui_scroll_grid.h"
#include "ui/scroll/ui_scroll_mark.h"
#include "ui/scroll/ui_scroll_strip.h"
#include "ui/setup/screen_setup.h"
#include "ui/setup/screens.h"
#include "ui/setup/ui_setup.h"
#include "ui/widgets/ui_progress_controls.h"

namespace sevenfold::screens {
namespace {

using namespace DataSetup;
using E = UISetup;

constexpr int FULL = 1000;         // a ratio in thousandths that has reached its goal
constexpr int NEW_FOR_HOURS = 12;  // a quest is marked new this long
constexpr int NO_DEAL = -1;        // a deal slot without an offer
constexpr int MAX_USER_LEVEL = 7;  // from this level on the profile shows "holder_Maximum"
// Bits 24 and 25 lie clear of the small state number that the Byte rules compare with 0 and 2, so
// one status value carries both. For example, 0x3000002 is state 2, epic and fresh at once.
constexpr int EPIC = 0x1000000;    // status bit of an epic avatar or gadget
constexpr int FRESH = 0x2000000;   // status bit of an avatar or gadget not seen yet
constexpr int STATIC_IDLE = 7;     // the trophy road's heroes stand still
// Must match the number of element_N cards under holderTasks. Names run from 1 to 4, while the
// data index runs from 0 to 3.
constexpr int QUEST_CARDS = 4;
constexpr int STATISTICS = 6;
constexpr float TAP_WAIT_SECONDS = 1;
// Starts at GameMain, unlike the screen paths in this file, which start inside their own screen.
constexpr const char* GADGET_LIBRARY = "GameMain/UIRoot/_ASSEMBLY/libraryGadgets";

// The position in this array is the argument the shop raises with a press, so reordering or
// inserting a path changes which item a button buys. Append new items at the end, in step with the
// item table.
constexpr std::array SHOP_ITEMS = {
    "holderMain/Viewport/Content/holderPair_1/element_1",
    "holderMain/Viewport/Content/holderPair_1/element_2",
    "holderMain/Viewport/Content/holderPair_2/element_1",
    "holderMain/Viewport/Content/holderPair_2/element_2",
    "holderMain/Viewport/Content/holderPair_Coins_1/element_1",
    "holderMain/Viewport/Content/holderPair_Coins_1/element_2",
    "holderMain/Viewport/Content/holderPair_Coins_2/element_1",
    "holderMain/Viewport/Content/holderPair_Coins_2/element_2",
};

}  // namespace

// Each toggle pairs the setting it displays with the event a press raises, so this function holds
// no settings logic. The ScreenSetup object is a local that ends with the call, while the returned
// reference is to the screen it set up.
UIScreen& DeclareSettings(UIManager& manager) {
    const ScreenSetup s(manager, "Settings");
    // A Rows prefix ending in a slash takes bare child names. One without it takes children that
    // begin with a slash, and "" then means the element itself.
    const Rows panel = s.Within("holder/");
    panel.Add<UIButton>("btn_Close", E::PressGoBack);
    panel.Add<UIToggleCtrl>("switchers/Switcher_1", SettingMusicOn, E::PressSetMusic);
    panel.Add<UIToggleCtrl>("switchers/Switcher_2", SettingSoundOn, E::PressSetSound);
    panel.Add<UIToggleCtrl>("switchers/Switcher_3", SettingNotifyOn, E::PressSetNotify);
    panel.Add<UIButton>("holderButtons/btn_1", E::PressContactUs);
    panel.Add<UIButton>("holderButtons/btn_2", E::PressTerms);
    panel.Add<UIButton>("holderButtons/btn_3", E::PressPrivacy);
    panel.Add<UIText>("footer/version", SettingVersion).SetTemplate("Version {0}");
    panel.Add<UIText>("footer/userid", SettingUserId).SetTemplate("UserId {0}");
    return s.screen();
}

// Binds three areas: a scrolling list with one row per place, a header with the player's own
// result and the crown prize, and a footer with the time left. One row element is described, and
// its bindings serve every entry of the list.
UIScreen& DeclareLeaders(UIManager& manager) {
    const ScreenSetup s(manager, "Leaders");
    const Rows row = s.Within("content/holderLeaders/Viewport/Content/element");
    const Rows head = s.Within("content/holderHeader/");
    const Rows own = head.Within("holderUserInfo/infoScore/holderInfo/");
    const Rows prize = head.Within("holderPrize/");
    row.Add<UIText>("/place/Text", LeadersPlaces);
    row.Add<UIImage>("/avatar/Image", LeadersAvatars);
    row.Add<UIText>("/name/Text", LeadersNames);
    row.Add<UIText>("/score/Text", LeadersScores);
    // The two fillers have opposite conditions, so a row has exactly one background. With a focus
    // index of 3, row 3 gets filler_2 and the other rows get filler_1.
    row.Add<UIHolder>("/background/filler_1", LeadersFocusIdx, IndexIsNotValue());
    row.Add<UIHolder>("/background/filler_2", LeadersFocusIdx, IndexIsValue());
    // The element itself is made a container after its parts and before the list control that uses
    // it. The trophy road, avatars and inventory keep the same order.
    row.Add<UIContainer>("");
    s.Add<UIScrollStrip>("content/holderLeaders/Viewport", LeadersPlaces).SetFocusIndex(LeadersFocusIdx, true);
    // Status 0 shows the loading sign and 1 the list. Any other status matches neither rule, so a
    // new status needs a rule of its own.
    s.Add<UISuite>("content", LeadersStatus)
        .SetShow(Operand::Equal, 0, {"holderLoading"})
        .SetShow(Operand::Equal, 1, {"holderLeaders"});
    // The sign of the player's own score doubles as a state: below zero it is still loading, zero
    // means no score yet, and above zero the place, score and avatar bound under infoScore are
    // shown. A negative number must therefore never be stored as a real score.
    head.Add<UISuite>("holderUserInfo", LeadersOwnScore)
        .SetShow(Operand::Less, 0, {"infoLoading"})
        .SetShow(Operand::Equal, 0, {"infoZero"})
        .SetShow(Operand::Greater, 0, {"infoScore"});
    head.Add<UITabSelector>("menuTabs/tabSelect", LeadersType, E::ChangeLbrdType);
    own.Add<UIText>("place/Info/Count", LeadersOwnPlace);
    own.Add<UIText>("score/Info/Count", LeadersOwnScore);
    own.Add<UIImage>("avatar/Image", AvatarOwnImage);
    s.Add<UIRelativeProgress>("content/holderFooter/TimeRemain", TimeNewLeaders);
    s.Add<UIText>("content/holderFooter/TimeRemain/Text", TimeNewLeaders).SetTemplate("Ends in {0}");
    // The same timer drives the bar, its text and this choice, so the countdown gives way to the
    // waiting message once the time reaches zero.
    s.Add<UISuite>("content/holderFooter", TimeNewLeaders)
        .SetShow(Operand::Greater, 0, {"TimeRemain"})
        .SetShow(Operand::LessEqual, 0, {"MessageWait"});
    // The ratio is in thousandths: 999 still shows state_1 with its progress bar, 1000 switches to
    // state_2. The text and bar below sit inside state_1 and matter only until then.
    prize.Add<UISuite>("holderInfo", CrownsRatio)
        .SetShow(Operand::Less, FULL, {"state_1"})
        .SetShow(Operand::GreaterEqual, FULL, {"state_2"});
    prize.Add<UIText>("holderInfo/state_1/Progress/Text", CrownsScore).SetDataSecond(CrownsGoal);
    prize.Add<UIRelativeProgress>("holderInfo/state_1/Progress", CrownsRatio);
    prize.Add<UIAnimation>("holderChest/Image", CrownsRatio, Eq(FULL)).SetAutoRestore();
    // The button has no condition, so the event is raised with the goal reached or not, and its
    // handler has to tell the two apart.
    head.Add<UIButton>("holderPrize", E::PressCrownTrophy);
    return s.screen();
}

// Gifts follow timers, deals follow a list of two offers, and the fixed items are plain buttons
// told apart by index. All the buttons lie in one scrolling area and share its clip rectangle.
UIScreen& DeclareShop(UIManager& manager) {
    const ScreenSetup s(manager, "Shop");
    // SetClipRect takes the path from the screen's root, even when the button itself is added
    // through a prefixed Rows.
    const std::string clip = "holderMain/Viewport";
    const Rows content = s.Within("holderMain/Viewport/Content/");
    const Rows gifts = content.Within("holderPair_Gifts/");
    // Running and Stopped split one timer into two exclusive looks: the remaining time while it
    // runs, the active mark and the moving picture once it stops. The second gift repeats this
    // with its own timer.
    gifts.Add<UIHolder>("element_1/txtFooter", TimeGetPresent, Running());
    gifts.Add<UIText>("element_1/txtFooter/Text", TimeGetPresent);
    gifts.Add<UIHolder>("element_1/Active", TimeGetPresent, Stopped());
    gifts.Add<UIAnimation>("element_1/imageHolder/Image", TimeGetPresent, Stopped()).SetAutoRestore();
    // Pressing is not tied to the timer here, so the event can also arrive while the time is still
    // running.
    gifts.Add<UIClippedButton>("element_1", E::ShopGiftBox).SetClipRect(clip);
    gifts.Add<UIHolder>("element_2/txtFooter", TimeGetPass, Running());
    gifts.Add<UIText>("element_2/txtFooter/Text", TimeGetPass);
    gifts.Add<UIHolder>("element_2/Active", TimeGetPass, Stopped());
    gifts.Add<UIAnimation>("element_2/imageHolder/Image", TimeGetPass, Stopped()).SetAutoRestore();
    gifts.Add<UIClippedButton>("element_2", E::ShopBattlePass).SetClipRect(clip);
    // AllEq and AnyNe are exact opposites, so one of the two holders is shown and never both.
    // Offers {-1, -1} show holderNoDeals, while {-1, 4} show the pair.
    content.Add<UIHolder>("holderNoDeals", ShopDealOptions, AllEq(NO_DEAL));
    content.Add<UIHolder>("holderPair_Deals", ShopDealOptions, AnyNe(NO_DEAL));

    for (int n = 1; n <= 2; ++n) {
        const Rows deal = content.Within("holderPair_Deals/element_" + std::to_string(n));
        // Element names count from 1 and the data lists from 0, so element_2 reads entry 1 of each
        // deal list.
        const At i{n - 1};
        // The pair is shown as soon as one slot has an offer, so each button also checks its own
        // slot. With {-1, 4} only element_2 passes.
        deal.Add<UIClippedButton>("", ShopDealOptions, i, E::ShopAcquireDeal, Ne(NO_DEAL)).SetClipRect(clip);
        deal.Add<UIText>("/txtHeader", ShopDealTitles, i);
        deal.Add<UIImage>("/Image", ShopDealAssets, i);
        deal.Add<UIText>("/footer/txtFooter", ShopDealCosts, i);
    }

    // The tabs and the scroll mark below share ShopSectionIdx and no event is raised, so that
    // value is the only link between the chosen tab and the scroll position.
    s.Add<UITabSelector>("menuTabs/tabSelect", ShopSectionIdx);
    s.Add<UIScrollMark>("holderMain/Viewport", ShopSectionIdx);
    content.Add<UIText>("#divider_Deals/content/TimeLimit/Text", TimeShopOffers);
    // The index is the item's row in the shop's item table, passed to the controller as the event argument.
    for (int k = 0; k < int(SHOP_ITEMS.size()); ++k) {
        // With k = 5 the path is holderPair_Coins_1/element_2 and the event carries 5.
        s.Add<UIClippedButton>(SHOP_ITEMS[size_t(k)], At(k), E::ShopAcquireItem).SetClipRect(clip);
    }
    s.Add<UIRefresher>("holderMain", ShopRefresh);
    return s.screen();
}

// Each row of the road is one prize with its piece of the progress bar, and the row's state
// decides the marker's look. The header separately offers the double cups timer.
UIScreen& DeclareTrophyRoad(UIManager& manager) {
    const ScreenSetup s(manager, "TrophyRoad");
    const Rows row = s.Within("holderTrophies/Viewport/Content/element");
    const Rows prize = row.Within("/holderContent/");
    const Rows bar = row.Within("/holderProgress/Progress");
    const Rows marker = bar.Within("/Marker/");
    const Rows doubler = s.Within("holderHeader/content/holderInfo/Controls");
    prize.Add<UIClippedButton>("areaPress", E::PressTrophy).SetClipRect("holderTrophies/Viewport");
    marker.Add<UIText>("Text", TrophyScores);
    bar.Add<UIText>("/FillArea/Filler/Runner/Content/Text", TotalTrophies);
    // TrophyScores runs from high to low. A total of 150 lies between neighbours 200 and 100, so
    // the runner with the player's count appears in the row that covers that range.
    bar.Add<UIHolder>("/FillArea/Filler/Runner", TotalTrophies, InsideDescending(TrophyScores));
    // Type 0 is a hero, drawn as a character, and any other type is a prize drawn as an image. The
    // two conditions are opposites, so the places never overlap.
    prize.Add<UIHolder>("placeHero", TrophyTypes, Eq(0));
    prize.Add<UICharacter>("placeHero/place", TrophyAssetChr).SetFixedScenario(STATIC_IDLE);
    prize.Add<UIHolder>("placePrize", TrophyTypes, Ne(0));
    prize.Add<UIImage>("placePrize/Image", TrophyAssetImg);
    prize.Add<UIText>("Text", TrophyTitles);
    // States 0, 1 and 2, and 3 select Bgr1, Bgr2 and Bgr3. State 3 also replaces the score text
    // with the check mark, and state 2 alone adds markerClaim. A new state value would need adding
    // to one of these background conditions.
    marker.Add<UIHolder>("Bgr1", TrophyStates, Eq(0));
    marker.Add<UIHolder>("Bgr2", TrophyStates, In(1, 2));
    marker.Add<UIHolder>("Bgr3", TrophyStates, Eq(3));
    marker.Add<UIHolder>("Text", TrophyStates, Ne(3));
    marker.Add<UIHolder>("icn_Check", TrophyStates, Eq(3));
    prize.Add<UIHolder>("markerClaim", TrophyStates, Eq(2));
    bar.Add<UIRangeProgress>("", TotalTrophies).SetDataList(TrophyScores, true);
    row.Add<UIContainer>("");
    // The direction is read from one value: 1 belongs to the up arrow and -1 to the down arrow, so
    // at most one of them applies. The strip below receives the same value and event, so the signs
    // must agree in all three places.
    s.Add<UIButton>("holderArrows/btn_ArrowUp", TrophyNavigate, E::ShopGoFocus, Eq(1));
    s.Add<UIButton>("holderArrows/btn_ArrowDn", TrophyNavigate, E::ShopGoFocus, Eq(-1));
    s.Add<UIScrollStrip>("holderTrophies/Viewport", TrophyScores)
        .SetFocusIndex(TrophyFocusIdx, false)
        .SetNavigation(TrophyNavigate, E::ShopGoFocus);
    // At zero or below the activate button is offered. While time remains, the bar and its text
    // take its place.
    doubler.Add<UISuite>("", TimeDoubleCups)
        .SetShow(Operand::LessEqual, 0, {"btn_Activate"})
        .SetShow(Operand::Greater, 0, {"Progress"});
    doubler.Add<UIButton>("/btn_Activate", E::PressTrdDouble);
    doubler.Add<UIRelativeProgress>("/Progress", TimeDoubleCups);
    doubler.Add<UIText>("/Progress/Text", TimeDoubleCups);
    return s.screen();
}

// One grid element is bound for all avatars. Its look comes wholly from the status value, where a
// state number and two flags are tested independently.
UIScreen& DeclareAvatars(UIManager& manager) {
    const ScreenSetup s(manager, "Avatars");
    const Rows item = s.Within("holderAvatars/Viewport/grid/element");
    // Several rules can match at once. Status 0x1000000 has state 0 and the epic bit, so it shows
    // the disabled frame, the lock and signEpic. Status 2 shows the default frame, the enabled
    // picture and signSelected.
    item.Add<UISuite>("/content", AvatarStatus)
        .SetShow(Operand::ByteEqual, 0, {"frame_disabled", "holderAvatar/imgDisabled", "signLock"})
        .SetShow(Operand::ByteNotEqual, 0, {"frame_default", "holderAvatar/imgEnabled"})
        .SetShow(Operand::ByteEqual, 2, {"signSelected"})
        .SetShow(Operand::MaskEqual, EPIC, {"signEpic"})
        .SetShow(Operand::MaskEqual, FRESH, {"signNew"});
    // Both pictures get the same resource, and the suite above picks which of the two is seen.
    item.Add<UIImage>("/content/holderAvatar/imgEnabled", AvatarResources);
    item.Add<UIImage>("/content/holderAvatar/imgDisabled", AvatarResources);
    item.Add<UIClippedButton>("/content", E::PressAvtrSelect).SetClipRect("holderAvatars/Viewport");
    item.Add<UIContainer>("");
    s.Add<UIScrollGrid>("holderAvatars/Viewport", AvatarOrderView).SetFocusIndex(AvatarSelected);
    return s.screen();
}

// Brings together the name, the avatar, the level and six statistics. The level block depends on
// both the level and the progress ratio, which are separate values and have to be kept in step.
UIScreen& DeclareUserInfo(UIManager& manager) {
    const ScreenSetup s(manager, "UserInfo");
    const Rows level = s.Within("holderLevel");
    s.Add<UIText>("holderUsername/Text", UserNickName);
    s.Add<UIImage>("holderAvatar/Avatar_Frame/Image", AvatarOwnImage);
    // The small edit button and the whole name holder raise the same event, and the avatar holder
    // and its select button below are paired the same way.
    s.Add<UIButton>("holderUsername/btn_Edit", E::PressEditName);
    s.Add<UIButton>("holderUsername", E::PressEditName);
    s.Add<UIButton>("holderAvatar", E::PressAvrsList);
    s.Add<UIButton>("holderAvatar/btn_Select", E::PressAvrsList);
    s.Add<UIHolder>("holderAvatar/labelNew", AvatarNewPack, Ne(0));
    level.Add<UISwitcher>("/signLevel/rankSign", TotalUserLevel);
    level.Add<UIText>("/holder_Progress/Progress_UserLevel/Text", TotalPoints).SetDataSecond(UserLUP_Points);
    level.Add<UIRelativeProgress>("/holder_Progress/Progress_UserLevel", UserLUP_Ratio);
    // Reacts only at a ratio of exactly 1000, so the value has to be capped there: 1001 would not
    // match.
    level.Add<UIButton>("/pressArea", UserLUP_Ratio, E::PressUserLevel, Eq(FULL));
    level.Add<UIText>("/signLevel/rankName", UserRankName);
    // Level 6 still shows the progress and pressArea, while level 7 and above show only
    // holder_Maximum. pressArea thus answers to the level here and to the ratio in the button
    // above.
    level.Add<UISuite>("", TotalUserLevel)
        .SetShow(Operand::Less, MAX_USER_LEVEL, {"holder_Progress", "pressArea"})
        .SetShow(Operand::GreaterEqual, MAX_USER_LEVEL, {"holder_Maximum"});

    for (int n = 1; n <= STATISTICS; ++n) {
        const Rows stat = s.Within("holderStats/elementStats_" + std::to_string(n));
        const At i{n - 1};
        // Zero means no prize is waiting and gives the default background. Any other value gives
        // the active background and the marker.
        stat.Add<UISuite>("", UserStatsPrize, i)
            .SetShow(Operand::Equal, 0, {"part_1/bgrDefault"})
            .SetShow(Operand::NotEqual, 0, {"part_1/bgrActive", "marker"});
        stat.Add<UIText>("/part_2/Text", UserStatsValue, i);
        // The index i is sent with the event and is the only thing that tells the six buttons
        // apart. A press is raised even when the statistic has no prize.
        stat.Add<UIButton>("", i, E::PressUserStat);
    }
    return s.screen();
}

// One gadget card is bound in full and the replicator on its grid works from GtOrderView. The gold
// bag timer changes both the cards' counters and the footer, so these always switch together.
UIScreen& DeclareInventory(UIManager& manager) {
    const ScreenSetup s(manager, "Inventory");
    const Rows card = s.Within("holder/grid/Assembly_Gadget#0");
    const Rows counter = card.Within("/holder_Counter/");
    const Rows claim = s.Within("footer/info1/element1/");
    // The mask rules choose a child while the byte rules choose its parent. An epic gadget in
    // state 0 shows Title_Disabled with type_2, and a plain one shows type_1 with the cups needed.
    // In any other state Title_Disabled is not shown, so that choice has no visible effect.
    // label_New likewise needs both a nonzero state and the fresh bit.
    card.Add<UISuite>("", GtStatusFlags)
        .SetShow(Operand::ByteEqual, 0, {"Backgr_Disabled", "Title_Disabled", "Frame_Disabled", "Sign_Disabled"})
        .SetShow(Operand::ByteNotEqual, 0,
                 {"Backgr_Default", "Title_Enabled", "Backlight", "Frame_Default", "holder_Counter", "holder_New"})
        .SetShow(Operand::MaskEqual, EPIC, {"Title_Disabled/type_2"})
        .SetShow(Operand::MaskNotEqual, EPIC, {"Title_Disabled/type_1"})
        .SetShow(Operand::MaskEqual, FRESH, {"holder_New/label_New"});
    card.Add<UIButton>("", E::InvPressGadget);
    // No bound value: the card shows the picture of its own element index, a gadget.
    card.Add<UISpriteLibrary>("/Unit/Image").SetDataStatus(GtStatusFlags, false).SetLibrary(GADGET_LIBRARY);
    card.Add<UIText>("/Title_Disabled/type_1", GtUnlockValue).SetTemplate("{0} Cups");
    card.Add<UIText>("/Title_Enabled/Text", GtTitles);
    // While the gold bag runs, the infinity icon replaces the whole default counter. Otherwise a
    // quantity of 3 shows the amount and 0 shows the plus icon instead.
    counter.Add<UIHolder>("stateDefault", TimeGoldBag, Stopped());
    counter.Add<UIHolder>("icon_infinity", TimeGoldBag, Running());
    counter.Add<UIText>("stateDefault/amount", GtQuantities, Ne(0));
    counter.Add<UIHolder>("stateDefault/icon_plus", GtQuantities, Eq(0));
    card.Add<UIContainer>("");
    s.Add<UIReplicator>("holder/grid", GtOrderView);
    s.Add<UIHolder>("footer/info1", TimeGoldBag, Stopped());
    s.Add<UIHolder>("footer/info2", TimeGoldBag, Running());
    // These parts sit inside info1, so the gadget's claim timer is visible only while the gold bag
    // timer is stopped.
    claim.Add<UIHolder>("Progress", TimeGetGadget, Running());
    claim.Add<UIHolder>("Active", TimeGetGadget, Stopped());
    claim.Add<UIRelativeProgress>("Progress", TimeGetGadget);
    claim.Add<UIText>("Progress/Text", TimeGetGadget);
    s.Add<UIRelativeProgress>("footer/info2/TimeRemain", TimeGoldBag);
    s.Add<UIText>("footer/info2/TimeRemain/Text", TimeGoldBag);
    s.Add<UIButton>("footer/info1/element1", E::InvClaimGadget);
    s.Add<UIButton>("footer/info1/element2", E::InvBuyGoldBag);
    // The price is read once at start-up: the economy table does not change while the game runs.
    s.Add<UIConstant>("footer/info1/element2/footer/Text").Set(DataSetup::GetAcquireCost(EconomyId::GoldBag));
    return s.screen();
}

// The popup has two faces built from the same pairs of parts, and each State call lists what
// belongs to one of them.
UIScreen& DeclareMessage(UIManager& manager) {
    const ScreenSetup s(manager, "Message");
    const Rows box = s.Within("holder/");
    // The references matter: State takes the addresses of these controls, and a plain auto would
    // make it register local copies that end with the function.
    auto& close = box.Add<UIButton>("btn_Close", E::ErrorMsgClose);
    auto& icon1 = box.Add<UIHolder>("holderIcon/Image_1");
    auto& icon2 = box.Add<UIHolder>("holderIcon/Image_2");
    auto& header1 = box.Add<UIHolder>("txtHeader_1");
    auto& header2 = box.Add<UIHolder>("txtHeader_2");
    auto& message1 = box.Add<UIHolder>("txtMessage_1");
    auto& message2 = box.Add<UIHolder>("txtMessage_2");
    // The only face that includes the close button. Adding a part to the popup means listing it in
    // each state that should show it.
    s.State({&close, &icon1, &header1, &message1});
    // An unknown error cannot be closed: the game has to start again.
    s.State({&icon2, &header2, &message2});
    return s.screen();
}

// Binds four fixed cards, each reading entry n - 1 of the quest lists. A quest's goal also tells
// whether its card is in use.
UIScreen& DeclareTasks(UIManager& manager) {
    const ScreenSetup s(manager, "Tasks");
    for (int n = 1; n <= QUEST_CARDS; ++n) {
        const Rows card = s.Within("holderTasks/element_" + std::to_string(n));
        const At i{n - 1};
        card.Add<UIImage>("/header/placeIllustration/Illustration", TasksAssetImg, i);
        card.Add<UIText>("/header/placeText/TextA", TasksTitlesL1, i);
        card.Add<UIText>("/header/placeText/TextB", TasksTitlesL2, i);
        card.Add<UIText>("/footer/Text", TasksDescript, i);
        card.Add<UIText>("/footer/Progress/Text", TasksDoScore, i).SetDataSecond(TasksDoGoal);
        card.Add<UIRelativeProgress>("/footer/Progress", TasksDoRatio, i);
        // Progress bar and claim marker exclude each other: a ratio of 750 shows the bar, 1000 the
        // marker.
        card.Add<UIHolder>("/footer/Progress", TasksDoRatio, i, Ne(FULL));
        card.Add<UIHolder>("/footer/marker_claim", TasksDoRatio, i, Eq(FULL));
        // The limit is inclusive, so a quest that started exactly 12 hours ago still has the
        // label.
        card.Add<UIHolder>("/header/labelNew", TasksStartDate, i, HoursAtMost(NEW_FOR_HOURS));
        card.Add<UISwitcher>("/header/placeReward", TasksRwdType, i);
        // A goal of 0 marks an empty slot and hides the whole card, so a real quest needs a
        // nonzero goal.
        card.Add<UIHolder>("", TasksDoGoal, i, Ne(0));
        card.Add<UIButton>("", i, E::PressCommonTask);
    }
    return s.screen();
}

// Ties one keyboard control to its letter rows, special keys and display. The typed text is kept
// in KeyboardInput and the entry is reported through EnterUserName.
UIScreen& DeclareKeyboard(UIManager& manager) {
    const ScreenSetup s(manager, "Keyboard");
    const std::string keys = "keys/holder/";
    s.Add<UIKeyboard>("Keyboard", KeyboardShow, E::EnterUserName)
        .SetupLetters(keys + "line_1", 'q', 'p')
        .SetupLetters(keys + "line_2", 'a', 'l')
        .SetupLetters(keys + "line_3", 'z', 'm')
        .SetupControl(keys + "line_4/key_Caps", UIKeyboard::KEY_CAPS_LOCK)
        .SetupControl(keys + "line_4/key_Space", UIKeyboard::KEY_SPACE)
        .SetupControl(keys + "line_4/key_Del", UIKeyboard::KEY_DELETE)
        .SetupControl(keys + "line_4/key_Enter", UIKeyboard::KEY_RETURN)
        .SetupControl("btn_Close", UIKeyboard::KEY_CLOSE)
        .SetupCapsLock(keys + "line_4/key_Caps/sign_Off", keys + "line_4/key_Caps/sign_On")
        .SetupDisplay("screen/input")
        .SetDataResult(KeyboardInput);
    s.Swipe(InputSwipe::Down, E::CloseEditName, -1);
    return s.screen();
}

// One tap area covers the layer and raises a single event, with its wait set to one second.
UIScreen& DeclareTapContinue(UIManager& manager) {
    const ScreenSetup s(manager, "TapContinue");
    s.Add<UITapScreen>("holder", E::TapContinue).SetSpanWait(TAP_WAIT_SECONDS);
    return s.screen();
}

// Two flags choose what is offered. With both 0 only "connecting" applies, a nonzero
// UpdateRequired brings up "updateapp", and a nonzero UpdateOptional enables "updateopt". If both
// are set, both update parts apply.
UIScreen& DeclareSplash(UIManager& manager) {
    const ScreenSetup s(manager, "Splash");
    // Both flags must be 0, hence the And: with UpdateRequired 0 and UpdateOptional 1 the
    // connecting sign gives way to the optional update.
    s.Add<UIHolder>("connecting", UpdateRequired, Eq(0))
        .SetSecondCondition(UpdateOptional, Eq(0), UIHolder::LogicOperator::And)
        .Show();
    s.Add<UIHolder>("updateapp", UpdateRequired, Ne(0));
    s.Add<UIButton>("updateapp/btn_Update", E::PressUpdateGame);
    s.Add<UIButton>("updateopt", UpdateOptional, E::PressUpdateGame, Ne(0));
    return s.screen();
}

// The chapter value drives the illustration and the paging buttons, while buttons and swipes all
// raise HelpInfoPage with a step.
UIScreen& DeclareHowToPlay(UIManager& manager) {
    const ScreenSetup s(manager, "HowToPlay");
    // The paging buttons' index is both the pager's direction and the page step they raise.
    s.Add<UISwitcher>("holderContent/illustrations", HowToPlayChapter);
    s.Add<UIText>("holderContent/Description/Text", HowToPlayMessage);
    s.Add<UIButton>("holderPaging/btn_Prev", HowToPlayChapter, At(-1), E::HelpInfoPage, PagerOver(HowToPlayСontent));
    s.Add<UIButton>("holderPaging/btn_Next", HowToPlayChapter, At(1), E::HelpInfoPage, PagerOver(HowToPlayСontent));
    s.Add<UIButton>("btn_Close", E::PressClosePopup);
    // Swiping left sends the same step as btn_Next and swiping right the same as btn_Prev. If the
    // sign changes for the buttons, it has to change here too.
    s.Swipe(InputSwipe::Left, E::HelpInfoPage, 1);
    s.Swipe(InputSwipe::Right, E::HelpInfoPage, -1);
    return s.screen();
}

}  // namespace sevenfold::screens
