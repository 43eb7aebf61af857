/*
 * Builds the values that the game code shares, as constant pointers to objects whose contents
 * change. Within one translation unit they are constructed from top to bottom, so a link or sum
 * must stand below the values passed to it; placed above them, it would be given an empty pointer.
 * A link joins a list to the value that selects in it, so writing that index moves the links built
 * on it. Startup code in other translation units must not rely on these values, as the order
 * between units is not fixed.
 */
#include "meta/values.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "meta/setup/battle_tasks_setup.h"
#include "meta/setup/economy_setup.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int PLAY_TURN_SPAN = 25;  // seconds of an ordinary turn
constexpr bool SECONDS_FORM = true;

// Creates a timer from its length in hours, minutes and seconds, gives it its id and, on request,
// the seconds format. Leaving out the last argument keeps the default format.
std::shared_ptr<DataTime> MakeTimer(int hours, int minutes, int seconds, std::string_view saveId,
                                    bool secondsForm = false) {
    auto timer = std::make_shared<DataTime>(hours, minutes, seconds);
    timer->SetId(saveId);
    if (secondsForm) timer->FormatAsSeconds();
    return timer;
}

}  // namespace

// One translation unit, so that every value is built after the values it follows.

// Totals and header.
const std::shared_ptr<DataInt> TotalCoins = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> TotalGems = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> TotalPoints = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> TotalUserLevel = std::make_shared<DataInt>();
// The cups that ValidateTrophies compares with the scores of the trophy rows. Claiming a trophy
// moves TrophyClaimed and leaves this number alone.
const std::shared_ptr<DataInt> TotalTrophies = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> HeaderTitle = std::make_shared<DataStr>();

// Leaderboard and crowns.
const std::shared_ptr<DataInt> LeadersStatus = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> LeadersType = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> LeadersFocusIdx = std::make_shared<DataInt>();
const std::shared_ptr<DataList> LeadersPlaces = std::make_shared<DataList>();
const std::shared_ptr<DataList> LeadersNames = std::make_shared<DataList>();
const std::shared_ptr<DataList> LeadersAvatars = std::make_shared<DataList>();
const std::shared_ptr<DataList> LeadersScores = std::make_shared<DataList>();
const std::shared_ptr<DataInt> LeadersOwnPlace = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> LeadersOwnScore = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> CrownsScore = std::make_shared<DataInt>();
// Starts at the setup constant, so the goal can be read before anything has written to it.
const std::shared_ptr<DataInt> CrownsGoal = std::make_shared<DataInt>(CROWNCHEST_GOAL);
const std::shared_ptr<DataInt> CrownsRatio = std::make_shared<DataInt>();
const std::shared_ptr<DataTerm> BoardLastDate = std::make_shared<DataTerm>();
const std::shared_ptr<DataInt> BoardLastRank = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> BoardLastCrowns = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> BoardClaimState = std::make_shared<DataInt>();

// Trophy road.
const std::shared_ptr<DataInt> TrophyFocusIdx = std::make_shared<DataInt>();
// The score of the row claimed last, not its index: rows with a score up to this one count as
// received, so at 20 the rows 10 and 20 are both done.
const std::shared_ptr<DataInt> TrophyClaimed = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> TrophyNavigate = std::make_shared<DataInt>();
// Holds -1 once no row is left to aim at, so a reader has to test for that before using it as a
// ratio.
const std::shared_ptr<DataInt> TrophyNextRatio = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> TrophyNextClaim = std::make_shared<DataInt>();
// InitializeTrophies appends one element per table row to this list and the ones down to
// TrophyTitles in the same pass, so an index means the same row in each. Reordering one alone
// would mix up the rows.
const std::shared_ptr<DataList> TrophyScores = std::make_shared<DataList>();
const std::shared_ptr<DataList> TrophyTypes = std::make_shared<DataList>();
const std::shared_ptr<DataList> TrophyValues = std::make_shared<DataList>();
// Rewritten element by element whenever the cups or the claimed mark are validated; at most one
// element holds the claimable state.
const std::shared_ptr<DataList> TrophyStates = std::make_shared<DataList>();
// Filled for hero rows and blank for the others; TrophyAssetImg is the other way round, so a row
// uses one of the two.
const std::shared_ptr<DataList> TrophyAssetChr = std::make_shared<DataList>();
const std::shared_ptr<DataList> TrophyAssetImg = std::make_shared<DataList>();
const std::shared_ptr<DataList> TrophyTitles = std::make_shared<DataList>();

// Avatars.
const std::shared_ptr<DataList> AvatarOrderView = std::make_shared<DataList>();
const std::shared_ptr<DataInt> AvatarSelected = std::make_shared<DataInt>();
const std::shared_ptr<DataList> AvatarResources = std::make_shared<DataList>();
const std::shared_ptr<DataList> AvatarStatus = std::make_shared<DataList>();
const std::shared_ptr<DataLink> AvatarOwnImage = std::make_shared<DataLink>(AvatarResources, AvatarSelected);
const std::shared_ptr<DataInt> AvatarNewPack = std::make_shared<DataInt>();

// Timers.
const std::shared_ptr<DataTime> TimeGetPresent = MakeTimer(24, 0, 0, "GiftBox");
const std::shared_ptr<DataTime> TimeGetGadget = MakeTimer(72, 0, 0, "GetGadget");
const std::shared_ptr<DataTime> TimeGetPass = MakeTimer(48, 0, 0, "GetPass");
// Zero length: this timer and the next two get no duration here, only an id.
const std::shared_ptr<DataTime> TimeGoldPass = MakeTimer(0, 0, 0, "GoldPass");
const std::shared_ptr<DataTime> TimeGoldBag = MakeTimer(0, 0, 0, "GoldBag");
const std::shared_ptr<DataTime> TimeDoubleCups = MakeTimer(0, 0, 0, "DoubleCups");
const std::shared_ptr<DataTime> TimeNewBattles = MakeTimer(24, 0, 0, "");
const std::shared_ptr<DataTime> TimeNewLeaders = MakeTimer(24, 0, 0, "");
const std::shared_ptr<DataTime> TimeShopOffers = MakeTimer(24, 0, 0, "");
// The eight-hour wait between titan challenges. OnTitanCloseBattle restarts it, OnTitanForceStart
// cancels it, and ValidateTitanData resumes it from the save while slot 0 waits.
const std::shared_ptr<DataTime> TimeTitanStart = MakeTimer(8, 0, 0, "TitanStart");
const std::shared_ptr<DataTime> TimeDelayMatch = MakeTimer(0, 0, 3, "");
const std::shared_ptr<DataTime> TimeDelayFight = MakeTimer(0, 0, 3, "");
const std::shared_ptr<DataTime> TimeDelayTitan = MakeTimer(0, 0, 2, "");
// Ten seconds, and the one timer here that asks for the seconds form.
const std::shared_ptr<DataTime> TimeWaitConnect = MakeTimer(0, 0, 10, "", SECONDS_FORM);
const std::shared_ptr<DataTime> TimeBoardPrize = MakeTimer(1, 0, 0, "");

// Quests, one element per active quest.
const std::shared_ptr<DataList> TasksTitlesL1 = DataList::CreateStr(4, "");
// The quest lists have four elements each, one length for all, so an element index can serve as
// the quest slot across them.
const std::shared_ptr<DataList> TasksTitlesL2 = DataList::CreateStr(4, "");
const std::shared_ptr<DataList> TasksDescript = DataList::CreateStr(4, "");
const std::shared_ptr<DataList> TasksAssetImg = DataList::CreateStr(4, "");
const std::shared_ptr<DataList> TasksDoScore = DataList::CreateInt(4, 0);
const std::shared_ptr<DataList> TasksDoGoal = DataList::CreateInt(4, 0);
const std::shared_ptr<DataList> TasksDoRatio = DataList::CreateInt(4, 0);
const std::shared_ptr<DataList> TasksStartDate = DataList::Create<DataDate>(4);
// Starts at -1, as does the value below, so a slot not yet filled differs from one holding 0.
const std::shared_ptr<DataList> TasksRwdType = DataList::CreateInt(4, -1);
const std::shared_ptr<DataList> TasksRwdValue = DataList::CreateInt(4, -1);

// Heroes, one element per hero row.
const std::shared_ptr<DataList> HeroOrderView = std::make_shared<DataList>();
// This list and its neighbours down to HeroSkillIndex start empty and need one element per hero
// row before a link can select in them.
const std::shared_ptr<DataList> HeroStatusFlags = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroIdentifiers = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroNames = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroDescript = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroAssetActors = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroAssetImages = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroAffinities = std::make_shared<DataList>();
const std::shared_ptr<DataList> HeroSkillIndex = std::make_shared<DataList>();
// From here the hero lists are created at full length, with 12 written out each time. Another hero
// row means changing every one of them, or the highest index has no element.
const std::shared_ptr<DataList> HeroUnlockValue = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroPoints = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroLevels = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroPasses = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroValueAffty = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroValueSkill = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroLvlUpPoints = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroLvlUpRatios = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroLvlUpCosts = DataList::CreateInt(12, 0);
const std::shared_ptr<DataList> HeroEeDate = DataList::Create<DataDate>(12);
const std::shared_ptr<DataList> HeroStepAffty = DataList::Create<DataStep>(12);
const std::shared_ptr<DataList> HeroStepSkill = DataList::Create<DataStep>(12);
// The position that the AHO_ links below select by. One write here switches name, images, level,
// points and skill together, so those values cannot belong to different heroes.
const std::shared_ptr<DataInt> ActiveHeroIdx = std::make_shared<DataInt>();
// Kept apart from ActiveHeroIdx: none of the links here use it, so a hero can be selected without
// changing the AHO_ values.
const std::shared_ptr<DataInt> SelectHeroIdx = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> OwnHeroScenario = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> FoeHeroScenario = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> AHO_Name = std::make_shared<DataLink>(HeroNames, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_Descript = std::make_shared<DataLink>(HeroDescript, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_AssetActor = std::make_shared<DataLink>(HeroAssetActors, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_AssetImage = std::make_shared<DataLink>(HeroAssetImages, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_Affinity = std::make_shared<DataLink>(HeroAffinities, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_SkillIndex = std::make_shared<DataLink>(HeroSkillIndex, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_Points = std::make_shared<DataLink>(HeroPoints, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_Level = std::make_shared<DataLink>(HeroLevels, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_Passes = std::make_shared<DataLink>(HeroPasses, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_StatusFlags = std::make_shared<DataLink>(HeroStatusFlags, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_ValueAffty = std::make_shared<DataLink>(HeroValueAffty, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_ValueSkill = std::make_shared<DataLink>(HeroValueSkill, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_StepAffty = std::make_shared<DataLink>(HeroStepAffty, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_StepSkill = std::make_shared<DataLink>(HeroStepSkill, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_LvlUpPoints = std::make_shared<DataLink>(HeroLvlUpPoints, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_LvlUpRatio = std::make_shared<DataLink>(HeroLvlUpRatios, ActiveHeroIdx);
const std::shared_ptr<DataLink> AHO_LvlUpCost = std::make_shared<DataLink>(HeroLvlUpCosts, ActiveHeroIdx);
const std::shared_ptr<DataInt> HeroUpdateType = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> HeroUpdateValue = std::make_shared<DataInt>();
const std::shared_ptr<DataStep> HeroUpdateSteps = std::make_shared<DataStep>();
const std::shared_ptr<DataInt> AmountAddPower = std::make_shared<DataInt>();

// Opponent.
const std::shared_ptr<DataInt> RivalStatus = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> RivalNickName = std::make_shared<DataStr>();
const std::shared_ptr<DataStr> RivalAvatarImg = std::make_shared<DataStr>();
const std::shared_ptr<DataInt> RivalUserLevel = std::make_shared<DataInt>();
// Plain values, unlike the AHO_ links: an opponent such as a titan brings its own character and
// points and need not be in the hero lists. They keep the last opponent until they are written
// again.
const std::shared_ptr<DataStr> FOE_AssetActor = std::make_shared<DataStr>();
const std::shared_ptr<DataInt> FOE_Affinity = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> FOE_ValueAffty = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> FOE_ValueSkill = std::make_shared<DataInt>();

// Profile.
const std::shared_ptr<DataStr> UserNickName = std::make_shared<DataStr>();
const std::shared_ptr<DataList> UserStatsValue = DataList::CreateInt(6, 0);
const std::shared_ptr<DataList> UserStatsPrize = DataList::CreateInt(6, 0);
const std::shared_ptr<DataInt> KeyboardShow = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> KeyboardInput = std::make_shared<DataStr>();
const std::shared_ptr<DataInt> UserLUP_Points = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> UserLUP_Ratio = std::make_shared<DataInt>();
const std::shared_ptr<DataList> UserLUP_Rewards = DataList::CreateInt(2, 0);
const std::shared_ptr<DataList> UserRankTitles = std::make_shared<DataList>();
// The level is used as the position without an offset, so level 3 selects element 3 and the title
// list needs an element 0 even if levels start at 1.
const std::shared_ptr<DataLink> UserRankName = std::make_shared<DataLink>(UserRankTitles, TotalUserLevel);

// Battle modes and daily battle tasks.
const std::shared_ptr<DataList> BattleTitles = std::make_shared<DataList>();
const std::shared_ptr<DataList> BattleSigns = std::make_shared<DataList>();
const std::shared_ptr<DataList> BattleBacks = std::make_shared<DataList>();
// Three battle slots, each holding a mode number. All start at 0, so until they are written the
// three links below stand for the same mode.
const std::shared_ptr<DataList> ActiveBattles = DataList::CreateInt(3, 0);
// The selector is itself a list, so the link yields one title per slot: modes 2, 0 and 1 give the
// titles 2, 0 and 1 in that order.
const std::shared_ptr<DataLink> ABL_Title = std::make_shared<DataLink>(BattleTitles, ActiveBattles);
const std::shared_ptr<DataLink> ABL_Sign = std::make_shared<DataLink>(BattleSigns, ActiveBattles);
const std::shared_ptr<DataLink> ABL_Back = std::make_shared<DataLink>(BattleBacks, ActiveBattles);
// Three elements, which has to agree with BATTLE_TASK_SLOTS, the count handed to BTL_StepsDoAll
// below.
const std::shared_ptr<DataList> BtlTask_Types = DataList::CreateInt(3, 0);
const std::shared_ptr<DataList> BtlTask_Titles = DataList::CreateStr(3, "");
const std::shared_ptr<DataList> BtlTask_Steps = DataList::Create<DataStep>(3);
const std::shared_ptr<DataInt> BTL_StateDoAll = std::make_shared<DataInt>();
const std::shared_ptr<DataStep> BTL_StepsDoAll = std::make_shared<DataStep>(0, BATTLE_TASK_SLOTS, 0);

// Gadgets.
const std::shared_ptr<DataList> GtOrderView = std::make_shared<DataList>();
const std::shared_ptr<DataList> GtIdentifiers = std::make_shared<DataList>();
const std::shared_ptr<DataList> GtStatusFlags = std::make_shared<DataList>();
// A source for links further down: the gadget types stored for a chest are positions in this list
// and in GtAssetImages, so both need the same order.
const std::shared_ptr<DataList> GtTitles = std::make_shared<DataList>();
const std::shared_ptr<DataList> GtAssetImages = std::make_shared<DataList>();
const std::shared_ptr<DataList> GtQuantities = std::make_shared<DataList>();
const std::shared_ptr<DataList> GtUnlockValue = std::make_shared<DataList>();
const std::shared_ptr<DataInt> GtSelect_State = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> GtSelect_Active = std::make_shared<DataInt>();
// Two gadget slots; -1 is no position in a list, so it marks an empty slot while 0 is a real
// gadget.
const std::shared_ptr<DataList> GadgetsSelected = DataList::CreateInt(2, -1);

// Chests and the reward popup.
const std::shared_ptr<DataStr> UnboxingTitle = std::make_shared<DataStr>();
// Each element is a gadget position, and UnboxGadgetAsset and UnboxGadgetTitle take it as their
// selector, so types 4 and 1 give the images and titles of gadgets 4 and 1.
const std::shared_ptr<DataList> UnboxGadgetType = std::make_shared<DataList>();
const std::shared_ptr<DataList> UnboxGadgetQtty = std::make_shared<DataList>();
const std::shared_ptr<DataLink> UnboxGadgetAsset = std::make_shared<DataLink>(GtAssetImages, UnboxGadgetType);
const std::shared_ptr<DataLink> UnboxGadgetTitle = std::make_shared<DataLink>(GtTitles, UnboxGadgetType);
const std::shared_ptr<DataList> UnboxCurrency = std::make_shared<DataList>();
const std::shared_ptr<DataInt> UnboxGoldPass = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> UnboxAddPower = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> UnboxDoubler = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> UnboxAvatars = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> RewardTypeId = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> RewardUnlock = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> RewardHeader = std::make_shared<DataStr>();
// Holds texts and numbers side by side; MakeText and MakeNumber create the elements, and
// SetElements swaps them in with a single notification.
const std::shared_ptr<DataList> RewardFooter = std::make_shared<DataList>();
const std::shared_ptr<DataInt> RewardGtType = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> RewardGtAsset = std::make_shared<DataLink>(GtAssetImages, RewardGtType);
const std::shared_ptr<DataInt> RewardPassHero = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> RewardPassImage = std::make_shared<DataLink>(HeroAssetImages, RewardPassHero);
const std::shared_ptr<DataInt> AcquireCurrency = std::make_shared<DataInt>();
const std::shared_ptr<DataList> AcquireAmounts = std::make_shared<DataList>();
const std::shared_ptr<DataList> AcquireCosts = std::make_shared<DataList>();
const std::shared_ptr<DataInt> RewardRefresh = std::make_shared<DataInt>();

// Shop.
const std::shared_ptr<DataList> ShopDealOptions = DataList::CreateInt(2, -1);
const std::shared_ptr<DataList> ShopDealAssets = DataList::CreateStr(2, "");
const std::shared_ptr<DataList> ShopDealTitles = DataList::CreateStr(2, "");
const std::shared_ptr<DataList> ShopDealCosts = DataList::CreateInt(2, 0);
const std::shared_ptr<DataInt> ShopSectionIdx = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> ShopRefresh = std::make_shared<DataInt>();

// Battle, by side where a list (0 the local player, 1 the opponent).
const std::shared_ptr<DataList> PlayHandScore = DataList::CreateInt(2, 0);
// Starts at the 25 seconds of an ordinary turn, but as a value it can be given another length at
// run time.
const std::shared_ptr<DataInt> PlayTurnSpan = std::make_shared<DataInt>(PLAY_TURN_SPAN);
const std::shared_ptr<DataInt> PlayTurnTime = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> PlayTurnWait = std::make_shared<DataInt>();
// Starts at -1, which is neither side, since 0 already means the local player.
const std::shared_ptr<DataInt> PlayHandActive = std::make_shared<DataInt>(-1);
const std::shared_ptr<DataInt> PlayRoundNumber = std::make_shared<DataInt>(-1);
// Selects the background below as well. OnTitanBattleStart turns a mode outside the valid range
// into 0 before writing, so the link is not sent past the last mode.
const std::shared_ptr<DataInt> PlayBattleMode = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> PlayBattleBack = std::make_shared<DataLink>(BattleBacks, PlayBattleMode);
const std::shared_ptr<DataList> FoeGadgetSelect = DataList::CreateInt(2, -1);
const std::shared_ptr<DataList> OwnGadgetStates = DataList::CreateInt(2, 0);
const std::shared_ptr<DataList> FoeGadgetStates = DataList::CreateInt(2, 0);
const std::shared_ptr<DataList> PlayCounterTurns = DataList::CreateInt(2, 0);
const std::shared_ptr<DataList> PlayCounterSkill = DataList::CreateInt(2, 0);
const std::shared_ptr<DataInt> PlaySkillApplied = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> PlayPointsReward = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> PlayCupsReward = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> PlayTotalScore = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> AbilityPrompt = std::make_shared<DataStr>();
// Counts colours from 0, with -1 for no extra colour; GetPlayModeExtraColor adds 2 to reach the
// piece colours and returns -1 outside titan battles.
const std::shared_ptr<DataInt> PlayExtraColor = std::make_shared<DataInt>(-1);

// Settings and help.
const std::shared_ptr<DataInt> SettingMusicOn = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> SettingSoundOn = std::make_shared<DataInt>(1);
const std::shared_ptr<DataInt> SettingNotifyOn = std::make_shared<DataInt>(1);
const std::shared_ptr<DataStr> SettingVersion = std::make_shared<DataStr>();
const std::shared_ptr<DataStr> SettingUserId = std::make_shared<DataStr>();
const std::shared_ptr<DataInt> UpdateRequired = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> UpdateOptional = std::make_shared<DataInt>();
const std::shared_ptr<DataInt> HowPlayOpened = std::make_shared<DataInt>();
const std::shared_ptr<DataList> HowToPlayСontent = std::make_shared<DataList>();
const std::shared_ptr<DataInt> HowToPlayChapter = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> HowToPlayMessage = std::make_shared<DataLink>(HowToPlayСontent, HowToPlayChapter);

// Titans, by challenge slot.
const std::shared_ptr<DataInt> TitanPlayActive = std::make_shared<DataInt>();
// Set to 1 when a new challenge opens and when a restored slot turns out to be won.
const std::shared_ptr<DataInt> TitanNotifyMark = std::make_shared<DataInt>();
// Only slot 0 starts in use; -1 marks the other four as out of use. The five elements, here and in
// the lists below, match TITAN_SLOTS, up to which the titan code loops and clamps.
const std::shared_ptr<DataList> TitanPlayStates =
    std::make_shared<DataList>(std::initializer_list<DataItem>{1, -1, -1, -1, -1});
const std::shared_ptr<DataList> TitanPlayIndex = DataList::CreateInt(5, 0);
const std::shared_ptr<DataList> TitanPlayMode = DataList::CreateInt(5, 0);
const std::shared_ptr<DataList> TitanPlayWins = DataList::CreateInt(5, 0);
const std::shared_ptr<DataList> TitanPlayLost = DataList::CreateInt(5, 0);
// Counts closed challenges and so outlives them: OnTitanCloseBattle clears wins and losses but
// raises this, and OpenNextTitan reads slot 0 as the next table row.
const std::shared_ptr<DataList> TitanPlayTotal = DataList::CreateInt(5, 0);
const std::shared_ptr<DataList> TitanPlayExtra = DataList::CreateInt(5, 0);
// Adds wins and losses, so 2 wins and 1 loss make 3 duels; nothing has to keep a third count in
// step.
const std::shared_ptr<DataSum> TitanPlayDuels =
    std::make_shared<DataSum>(std::vector<DataPtr>{TitanPlayWins, TitanPlayLost});
// The slot in use. The TitanActive links below follow it, while OnTitanExtraDuel and
// OnTitanCloseBattle go through ActiveSlot, which limits it to 0..4.
const std::shared_ptr<DataInt> TitanLocation = std::make_shared<DataInt>();
const std::shared_ptr<DataLink> TitanActiveState = std::make_shared<DataLink>(TitanPlayStates, TitanLocation);
const std::shared_ptr<DataLink> TitanActiveIdx = std::make_shared<DataLink>(TitanPlayIndex, TitanLocation);
const std::shared_ptr<DataLink> TitanActiveMode = std::make_shared<DataLink>(TitanPlayMode, TitanLocation);
const std::shared_ptr<DataLink> TitanActiveWins = std::make_shared<DataLink>(TitanPlayWins, TitanLocation);
const std::shared_ptr<DataLink> TitanActiveLost = std::make_shared<DataLink>(TitanPlayLost, TitanLocation);
const std::shared_ptr<DataLink> TitanActiveExtra = std::make_shared<DataLink>(TitanPlayExtra, TitanLocation);

// Tutorial.
const std::shared_ptr<DataInt> TutorialPlayMode = std::make_shared<DataInt>();
const std::shared_ptr<DataStr> TutorialMessage = std::make_shared<DataStr>();
const std::shared_ptr<DataInt> SenseiScenario = std::make_shared<DataInt>(1);

// Bets, by currency (0 coins, 1 gems).
const std::shared_ptr<DataList> BetSelect = DataList::CreateInt(2, 0);
// The currency index holds across the three bet lists: element 1 of each is about gems.
const std::shared_ptr<DataList> BetReward = DataList::CreateInt(2, 0);
const std::shared_ptr<DataList> BetEarned = DataList::CreateInt(2, 0);

}  // namespace sevenfold::DataSetup
