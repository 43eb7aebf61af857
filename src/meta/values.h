/*
 * Shares one set of observable objects between the rules, the battle and the interface: a writer
 * changes an object, and the observers subscribed to it are told. The pointers are const, so a
 * handle keeps naming the same object and an update goes into the object. Ints, strings and lists
 * are stored values; links and sums are derived from others. These extern lines create nothing:
 * the order of the definitions is what counts, and a handle read before its definition has run is
 * still null. In the quest, hero and titan groups the lists act as columns of one table, read with
 * a common index.
 */
#pragma once

#include <memory>

#include "data/values/data_date.h"
#include "data/values/data_int.h"
#include "data/values/data_link.h"
#include "data/values/data_list.h"
#include "data/values/data_step.h"
#include "data/values/data_str.h"
#include "data/values/data_sum.h"
#include "data/values/data_term.h"
#include "data/values/data_time.h"

/// The observable values of the meta-game and of the running battle: everything the interface shows and binds to.
///
/// They exist for the whole process and are built in this order before the game starts, so links and sums follow
/// their sources from the first frame. The rules of the meta-game, the battle engine and the controller write them;
/// the lists that mirror the configuration tables are filled by `DataSetup::Initialize`. Lists by side hold the
/// local player at 0 and the opponent at 1; lists by currency hold coins at 0 and gems at 1.
namespace sevenfold::DataSetup {

// Totals and header.
extern const std::shared_ptr<DataInt> TotalCoins;
// Coins and gems are separate objects here, while a list by currency keeps both in one. Code that
// carries a currency index has to turn 0 into TotalCoins and 1 into this one itself.
extern const std::shared_ptr<DataInt> TotalGems;
extern const std::shared_ptr<DataInt> TotalPoints;
extern const std::shared_ptr<DataInt> TotalUserLevel;
extern const std::shared_ptr<DataInt> TotalTrophies;
extern const std::shared_ptr<DataStr> HeaderTitle;

// Leaderboard and crowns.
extern const std::shared_ptr<DataInt> LeadersStatus;
extern const std::shared_ptr<DataInt> LeadersType;
extern const std::shared_ptr<DataInt> LeadersFocusIdx;
extern const std::shared_ptr<DataList> LeadersPlaces;
extern const std::shared_ptr<DataList> LeadersNames;
extern const std::shared_ptr<DataList> LeadersAvatars;
extern const std::shared_ptr<DataList> LeadersScores;
extern const std::shared_ptr<DataInt> LeadersOwnPlace;
extern const std::shared_ptr<DataInt> LeadersOwnScore;
extern const std::shared_ptr<DataInt> CrownsScore;
extern const std::shared_ptr<DataInt> CrownsGoal;
extern const std::shared_ptr<DataInt> CrownsRatio;
extern const std::shared_ptr<DataTerm> BoardLastDate;
extern const std::shared_ptr<DataInt> BoardLastRank;
extern const std::shared_ptr<DataInt> BoardLastCrowns;
extern const std::shared_ptr<DataInt> BoardClaimState;

// Trophy road.
extern const std::shared_ptr<DataInt> TrophyFocusIdx;
extern const std::shared_ptr<DataInt> TrophyClaimed;
extern const std::shared_ptr<DataInt> TrophyNavigate;
extern const std::shared_ptr<DataInt> TrophyNextRatio;
extern const std::shared_ptr<DataInt> TrophyNextClaim;
extern const std::shared_ptr<DataList> TrophyScores;
extern const std::shared_ptr<DataList> TrophyTypes;
extern const std::shared_ptr<DataList> TrophyValues;
extern const std::shared_ptr<DataList> TrophyStates;
extern const std::shared_ptr<DataList> TrophyAssetChr;
extern const std::shared_ptr<DataList> TrophyAssetImg;
extern const std::shared_ptr<DataList> TrophyTitles;

// Avatars.
extern const std::shared_ptr<DataList> AvatarOrderView;
extern const std::shared_ptr<DataInt> AvatarSelected;
extern const std::shared_ptr<DataList> AvatarResources;
extern const std::shared_ptr<DataList> AvatarStatus;
// A link follows its source, so a change is written to the source and not here. The source has to
// be defined first: a link defined ahead of it would be given a null handle, since a shared_ptr at
// namespace scope stays empty until its own initialiser runs.
extern const std::shared_ptr<DataLink> AvatarOwnImage;
extern const std::shared_ptr<DataInt> AvatarNewPack;

// Timers.
extern const std::shared_ptr<DataTime> TimeGetPresent;
extern const std::shared_ptr<DataTime> TimeGetGadget;
extern const std::shared_ptr<DataTime> TimeGetPass;
extern const std::shared_ptr<DataTime> TimeGoldPass;
extern const std::shared_ptr<DataTime> TimeGoldBag;
extern const std::shared_ptr<DataTime> TimeDoubleCups;
extern const std::shared_ptr<DataTime> TimeNewBattles;
extern const std::shared_ptr<DataTime> TimeNewLeaders;
extern const std::shared_ptr<DataTime> TimeShopOffers;
extern const std::shared_ptr<DataTime> TimeTitanStart;
extern const std::shared_ptr<DataTime> TimeDelayMatch;
extern const std::shared_ptr<DataTime> TimeDelayFight;
extern const std::shared_ptr<DataTime> TimeDelayTitan;
extern const std::shared_ptr<DataTime> TimeWaitConnect;
extern const std::shared_ptr<DataTime> TimeBoardPrize;

// Quests, one element per active quest.
extern const std::shared_ptr<DataList> TasksTitlesL1;
extern const std::shared_ptr<DataList> TasksTitlesL2;
extern const std::shared_ptr<DataList> TasksDescript;
extern const std::shared_ptr<DataList> TasksAssetImg;
extern const std::shared_ptr<DataList> TasksDoScore;
extern const std::shared_ptr<DataList> TasksDoGoal;
extern const std::shared_ptr<DataList> TasksDoRatio;
extern const std::shared_ptr<DataList> TasksStartDate;
extern const std::shared_ptr<DataList> TasksRwdType;
extern const std::shared_ptr<DataList> TasksRwdValue;

// Heroes, one element per hero row.
extern const std::shared_ptr<DataList> HeroOrderView;
extern const std::shared_ptr<DataList> HeroStatusFlags;
// The hero lists are indexed by row, not by identifier. An identifier has to be looked up here
// first: found at position 4, it leads to element 4 of HeroNames, HeroLevels and the other lists.
extern const std::shared_ptr<DataList> HeroIdentifiers;
extern const std::shared_ptr<DataList> HeroNames;
extern const std::shared_ptr<DataList> HeroDescript;
extern const std::shared_ptr<DataList> HeroAssetActors;
extern const std::shared_ptr<DataList> HeroAssetImages;
extern const std::shared_ptr<DataList> HeroAffinities;
extern const std::shared_ptr<DataList> HeroSkillIndex;
extern const std::shared_ptr<DataList> HeroUnlockValue;
extern const std::shared_ptr<DataList> HeroPoints;
extern const std::shared_ptr<DataList> HeroLevels;
extern const std::shared_ptr<DataList> HeroPasses;
extern const std::shared_ptr<DataList> HeroValueAffty;
extern const std::shared_ptr<DataList> HeroValueSkill;
extern const std::shared_ptr<DataList> HeroLvlUpPoints;
extern const std::shared_ptr<DataList> HeroLvlUpRatios;
extern const std::shared_ptr<DataList> HeroLvlUpCosts;
extern const std::shared_ptr<DataList> HeroEeDate;
extern const std::shared_ptr<DataList> HeroStepAffty;
extern const std::shared_ptr<DataList> HeroStepSkill;
// This index and SelectHeroIdx are both stored values, not links, so a write to one does not move
// the other.
extern const std::shared_ptr<DataInt> ActiveHeroIdx;
extern const std::shared_ptr<DataInt> SelectHeroIdx;
// The two sides have a value each here, not a list by side, so code that loops over sides 0 and 1
// has to choose between the two objects itself.
extern const std::shared_ptr<DataInt> OwnHeroScenario;
extern const std::shared_ptr<DataInt> FoeHeroScenario;
// Seventeen links pair with seventeen of the hero lists, so a screen can bind to one value instead
// of finding the row itself. HeroOrderView, HeroIdentifiers, HeroUnlockValue and HeroEeDate have
// no such link and are read from the list by row.
extern const std::shared_ptr<DataLink> AHO_Name;
extern const std::shared_ptr<DataLink> AHO_Descript;
extern const std::shared_ptr<DataLink> AHO_AssetActor;
extern const std::shared_ptr<DataLink> AHO_AssetImage;
extern const std::shared_ptr<DataLink> AHO_Affinity;
extern const std::shared_ptr<DataLink> AHO_SkillIndex;
extern const std::shared_ptr<DataLink> AHO_Points;
extern const std::shared_ptr<DataLink> AHO_Level;
extern const std::shared_ptr<DataLink> AHO_Passes;
extern const std::shared_ptr<DataLink> AHO_StatusFlags;
extern const std::shared_ptr<DataLink> AHO_ValueAffty;
extern const std::shared_ptr<DataLink> AHO_ValueSkill;
extern const std::shared_ptr<DataLink> AHO_StepAffty;
extern const std::shared_ptr<DataLink> AHO_StepSkill;
extern const std::shared_ptr<DataLink> AHO_LvlUpPoints;
extern const std::shared_ptr<DataLink> AHO_LvlUpRatio;
extern const std::shared_ptr<DataLink> AHO_LvlUpCost;
extern const std::shared_ptr<DataInt> HeroUpdateType;
extern const std::shared_ptr<DataInt> HeroUpdateValue;
extern const std::shared_ptr<DataStep> HeroUpdateSteps;
extern const std::shared_ptr<DataInt> AmountAddPower;

// Opponent.
extern const std::shared_ptr<DataInt> RivalStatus;
extern const std::shared_ptr<DataStr> RivalNickName;
extern const std::shared_ptr<DataStr> RivalAvatarImg;
extern const std::shared_ptr<DataInt> RivalUserLevel;
// The four FOE_ values resemble AHO_ links but are stored, so they do not follow the hero lists.
// Whatever sets up a new opponent has to write each of them, along with the Rival values above;
// one that is left out keeps showing the previous opponent.
extern const std::shared_ptr<DataStr> FOE_AssetActor;
extern const std::shared_ptr<DataInt> FOE_Affinity;
extern const std::shared_ptr<DataInt> FOE_ValueAffty;
extern const std::shared_ptr<DataInt> FOE_ValueSkill;

// Profile.
extern const std::shared_ptr<DataStr> UserNickName;
extern const std::shared_ptr<DataList> UserStatsValue;
extern const std::shared_ptr<DataList> UserStatsPrize;
extern const std::shared_ptr<DataInt> KeyboardShow;
extern const std::shared_ptr<DataStr> KeyboardInput;
extern const std::shared_ptr<DataInt> UserLUP_Points;
extern const std::shared_ptr<DataInt> UserLUP_Ratio;
extern const std::shared_ptr<DataList> UserLUP_Rewards;
extern const std::shared_ptr<DataList> UserRankTitles;
extern const std::shared_ptr<DataLink> UserRankName;

// Battle modes and daily battle tasks.
extern const std::shared_ptr<DataList> BattleTitles;
extern const std::shared_ptr<DataList> BattleSigns;
extern const std::shared_ptr<DataList> BattleBacks;
extern const std::shared_ptr<DataList> ActiveBattles;
extern const std::shared_ptr<DataLink> ABL_Title;
extern const std::shared_ptr<DataLink> ABL_Sign;
extern const std::shared_ptr<DataLink> ABL_Back;
extern const std::shared_ptr<DataList> BtlTask_Types;
extern const std::shared_ptr<DataList> BtlTask_Titles;
extern const std::shared_ptr<DataList> BtlTask_Steps;
extern const std::shared_ptr<DataInt> BTL_StateDoAll;
extern const std::shared_ptr<DataStep> BTL_StepsDoAll;

// Gadgets.
extern const std::shared_ptr<DataList> GtOrderView;
extern const std::shared_ptr<DataList> GtIdentifiers;
extern const std::shared_ptr<DataList> GtStatusFlags;
extern const std::shared_ptr<DataList> GtTitles;
extern const std::shared_ptr<DataList> GtAssetImages;
extern const std::shared_ptr<DataList> GtQuantities;
extern const std::shared_ptr<DataList> GtUnlockValue;
extern const std::shared_ptr<DataInt> GtSelect_State;
extern const std::shared_ptr<DataInt> GtSelect_Active;
extern const std::shared_ptr<DataList> GadgetsSelected;

// Chests and the reward popup.
extern const std::shared_ptr<DataStr> UnboxingTitle;
extern const std::shared_ptr<DataList> UnboxGadgetType;
extern const std::shared_ptr<DataList> UnboxGadgetQtty;
extern const std::shared_ptr<DataLink> UnboxGadgetAsset;
extern const std::shared_ptr<DataLink> UnboxGadgetTitle;
extern const std::shared_ptr<DataList> UnboxCurrency;
extern const std::shared_ptr<DataInt> UnboxGoldPass;
extern const std::shared_ptr<DataInt> UnboxAddPower;
extern const std::shared_ptr<DataInt> UnboxDoubler;
extern const std::shared_ptr<DataInt> UnboxAvatars;
extern const std::shared_ptr<DataInt> RewardTypeId;
extern const std::shared_ptr<DataInt> RewardUnlock;
extern const std::shared_ptr<DataStr> RewardHeader;
extern const std::shared_ptr<DataList> RewardFooter;
extern const std::shared_ptr<DataInt> RewardGtType;
extern const std::shared_ptr<DataLink> RewardGtAsset;
extern const std::shared_ptr<DataInt> RewardPassHero;
extern const std::shared_ptr<DataLink> RewardPassImage;
extern const std::shared_ptr<DataInt> AcquireCurrency;
extern const std::shared_ptr<DataList> AcquireAmounts;
extern const std::shared_ptr<DataList> AcquireCosts;
extern const std::shared_ptr<DataInt> RewardRefresh;

// Shop.
extern const std::shared_ptr<DataList> ShopDealOptions;
extern const std::shared_ptr<DataList> ShopDealAssets;
extern const std::shared_ptr<DataList> ShopDealTitles;
extern const std::shared_ptr<DataList> ShopDealCosts;
extern const std::shared_ptr<DataInt> ShopSectionIdx;
extern const std::shared_ptr<DataInt> ShopRefresh;

// Battle, by side where a list (0 the local player, 1 the opponent).
extern const std::shared_ptr<DataList> PlayHandScore;
// Sounds can be tied to values such as the battle's: an AudioEvent plays its clip at each notified
// change for which its condition holds, with no repeat guard. A value observed that way should be
// written once per real change, because an extra notification can be heard.
extern const std::shared_ptr<DataInt> PlayTurnSpan;
extern const std::shared_ptr<DataInt> PlayTurnTime;
extern const std::shared_ptr<DataInt> PlayTurnWait;
extern const std::shared_ptr<DataInt> PlayHandActive;
extern const std::shared_ptr<DataInt> PlayRoundNumber;
extern const std::shared_ptr<DataInt> PlayBattleMode;
extern const std::shared_ptr<DataLink> PlayBattleBack;
extern const std::shared_ptr<DataList> FoeGadgetSelect;
extern const std::shared_ptr<DataList> OwnGadgetStates;
extern const std::shared_ptr<DataList> FoeGadgetStates;
extern const std::shared_ptr<DataList> PlayCounterTurns;
extern const std::shared_ptr<DataList> PlayCounterSkill;
extern const std::shared_ptr<DataInt> PlaySkillApplied;
extern const std::shared_ptr<DataInt> PlayPointsReward;
extern const std::shared_ptr<DataInt> PlayCupsReward;
extern const std::shared_ptr<DataInt> PlayTotalScore;
extern const std::shared_ptr<DataStr> AbilityPrompt;
extern const std::shared_ptr<DataInt> PlayExtraColor;

// Settings and help.
extern const std::shared_ptr<DataInt> SettingMusicOn;
// The same test, above 0, gates PlaySound, PlayVariant, PlayVoice and each AudioEvent. A delayed
// sound is tested twice, when it is asked for and when it falls due, so switching this off in
// between silences it. A clip already handed to a source is not cut short by these methods.
extern const std::shared_ptr<DataInt> SettingSoundOn;
extern const std::shared_ptr<DataInt> SettingNotifyOn;
extern const std::shared_ptr<DataStr> SettingVersion;
extern const std::shared_ptr<DataStr> SettingUserId;
extern const std::shared_ptr<DataInt> UpdateRequired;
extern const std::shared_ptr<DataInt> UpdateOptional;
extern const std::shared_ptr<DataInt> HowPlayOpened;
extern const std::shared_ptr<DataList> HowToPlayСontent;
extern const std::shared_ptr<DataInt> HowToPlayChapter;
extern const std::shared_ptr<DataLink> HowToPlayMessage;

// Titans, by challenge slot.
extern const std::shared_ptr<DataInt> TitanPlayActive;
extern const std::shared_ptr<DataInt> TitanNotifyMark;
// Element i of the seven lists from here to TitanPlayExtra describes one challenge slot, so a slot
// that is reset or replaced needs a write in each of them.
extern const std::shared_ptr<DataList> TitanPlayStates;
extern const std::shared_ptr<DataList> TitanPlayIndex;
extern const std::shared_ptr<DataList> TitanPlayMode;
extern const std::shared_ptr<DataList> TitanPlayWins;
extern const std::shared_ptr<DataList> TitanPlayLost;
extern const std::shared_ptr<DataList> TitanPlayTotal;
extern const std::shared_ptr<DataList> TitanPlayExtra;
// A sum is derived like a link: its result changes when its sources do, and it has to be defined
// after them. To alter the figure, write the lists it adds up.
extern const std::shared_ptr<DataSum> TitanPlayDuels;
extern const std::shared_ptr<DataInt> TitanLocation;
// Six of the seven slot lists have a link here. TitanPlayTotal has none, so its figure is read
// from the list with the slot's index.
extern const std::shared_ptr<DataLink> TitanActiveState;
extern const std::shared_ptr<DataLink> TitanActiveIdx;
extern const std::shared_ptr<DataLink> TitanActiveMode;
extern const std::shared_ptr<DataLink> TitanActiveWins;
extern const std::shared_ptr<DataLink> TitanActiveLost;
extern const std::shared_ptr<DataLink> TitanActiveExtra;

// Tutorial.
extern const std::shared_ptr<DataInt> TutorialPlayMode;
extern const std::shared_ptr<DataStr> TutorialMessage;
extern const std::shared_ptr<DataInt> SenseiScenario;

// Bets, by currency (0 coins, 1 gems).
extern const std::shared_ptr<DataList> BetSelect;
extern const std::shared_ptr<DataList> BetReward;
extern const std::shared_ptr<DataList> BetEarned;

}  // namespace sevenfold::DataSetup
