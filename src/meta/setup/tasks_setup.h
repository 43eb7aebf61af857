/*
 * Holds the quest catalogue as compile-time tables: the kinds, the rewards, the texts and
 * pictures, and the list of quests itself. The number of a kind ties them together, because it is
 * the row of both TaskPrefix and TaskDescriptors. Each TaskSetup row builds its TaskUid from that
 * prefix and an optional subject. For the target kinds the same subject is also the uid of an
 * entry in the descriptor's targetInfos, which supplies the title and image. A new kind, target or
 * quest therefore has to be entered in several tables at once.
 */
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace sevenfold::DataSetup {

/// The kinds of quest.
enum class TaskType : int {
    // The numbers index TaskPrefix and TaskDescriptors, so moving or inserting a kind means
    // changing both tables in the same way. The goals of this kind rise by one day per row, from 2
    // to 6.
    PlayDaysInRow = 0,
    // By its text a lost battle counts too; the goals run 5, 10, 20, 50, 100.
    CountBattles = 1,
    // Goals run 5, 10, 20, 50. The rows have no subject, so all four share the uid CW.
    CountWins = 2,
    // The first of the three target kinds. Its rows must name a subject, here a battle mode, and
    // each mode has its own series of goals: 4, 8, 16 and 20.
    WinModeTarget = 3,
    // The goal is a number of different modes, so it is bounded by how many modes there are; the
    // top goal, 8, equals the size of TASK_TARGETS_MODES.
    WinModeVariety = 4,
    // Needs a gadget uid as its subject. Six gadgets have a series of 10, 20, 40 and 60 wins.
    WinGadgetTarget = 5,
    // The goal is a number of different gadgets. Its rows start at 3 and end at 6, which is the
    // number of gadgets in TASK_TARGETS_GADGETS.
    WinGadgetVariety = 6,
    // Needs a hero uid as its subject. Nine heroes have a series of 10, 15, 20 and 40 wins.
    WinHeroTarget = 7,
    // Goals 2 to 5 count different heroes, and the four rows are spread through TasksSetup between
    // the series of single heroes and gadgets.
    WinHeroVariety = 8,
    // The goal counts different heroes, not levels gained: by its text, raising one hero twice
    // does not meet goal 2.
    LevelUpVariety = 9,
    // Not a kind but the number of kinds. It is numbered by hand, so a kind added at the end takes
    // 10 and this one moves to 11.
    MaxValue = 10,
};

// Sizes both per-kind tables. Raising it without adding rows still compiles: the missing prefix
// would be an empty string and the missing descriptor would read as PlayDaysInRow with no text.
inline constexpr int TASK_TYPES_COUNT = static_cast<int>(TaskType::MaxValue);

/// What a quest pays.
namespace TaskRewardId {
// Coins and Gems have the same numbers as in CurrencyID, while the other rewards have no
// counterpart there.
inline constexpr int Coins = 0;
inline constexpr int Gems = 1;
// Paid in twos or fours in TasksSetup; the row does not say which gadget is given.
inline constexpr int Gadgets = 2;
// The row gives just an amount, 2 or 4, and names no hero for the passes.
inline constexpr int FightPass = 3;
// Its amounts run from 2 to 8, a smaller scale than the 10 to 30 of PowerBoost, so change type and
// amount together.
inline constexpr int Doubler = 4;
inline constexpr int PowerBoost = 5;
}  // namespace TaskRewardId

/// The first part of a quest's uid, by kind.
inline constexpr std::array<std::string_view, TASK_TYPES_COUNT> TaskPrefix = {
    "DR", "CB", "CW", "MT", "MV", "GT", "GV", "HT", "HV", "UV",
};

/// A quest's target: a battle mode, gadget or hero as the quest texts name it.
struct TaskTargetInfo {
    // The key that a TaskSetup row gives as its subject. For gadgets and heroes it is the same uid
    // as in GadgetsSetup and HeroesSetup.
    std::string_view uid;
    // With goal 4 and target CL, "Win {0} fights in {1} mode." becomes "Win 4 fights in Classical
    // mode."
    std::string_view title;
    std::string_view assetimg;
};

/// How a kind of quest is shown: two title lines joined by "|", a description with {0} the goal and {1} the target's
/// title, and an image, or the targets with their images for the target kinds.
struct TaskDescriptor {
    // Repeats the row's own index in TaskDescriptors. No assertion here compares the two, so keep
    // them in step by hand.
    TaskType type = TaskType::PlayDaysInRow;
    std::string_view title;
    // Each text has {0}, but {1} appears just in the target kinds, so the others can be filled in
    // without looking up a target.
    std::string_view descript;
    // Left empty by the three target kinds, whose image comes from the matching entry of
    // targetInfos.
    std::string_view assetimg;
    // A view, not a copy: it points into the constexpr arrays below, which last for the whole
    // program. It is empty for the kinds without a target, so an empty span tells the two groups
    // apart.
    std::span<const TaskTargetInfo> targetInfos;
};

// clang-format off
inline constexpr std::array<TaskTargetInfo, 8> TASK_TARGETS_MODES = {{
    {.uid = "CL", .title = "Classical",    .assetimg = "Illustrations/Tasks/task_playmode_0"},
    {.uid = "DF", .title = "Dice Of Fate", .assetimg = "Illustrations/Tasks/task_playmode_1"},
    {.uid = "FB", .title = "Fireball",     .assetimg = "Illustrations/Tasks/task_playmode_2"},
    {.uid = "DB", .title = "Deep Blast",   .assetimg = "Illustrations/Tasks/task_playmode_3"},
    {.uid = "GS", .title = "Giant Squash", .assetimg = "Illustrations/Tasks/task_playmode_4"},
    {.uid = "HP", .title = "Heavy Punch",  .assetimg = "Illustrations/Tasks/task_playmode_5"},
    {.uid = "IH", .title = "Ice Hazard",   .assetimg = "Illustrations/Tasks/task_playmode_6"},
    {.uid = "TE", .title = "Tesla Energy", .assetimg = "Illustrations/Tasks/task_playmode_7"},
}};

// The six gadgets that are not epic in GadgetsSetup; G07 to G09 have no WinGadgetTarget rows
// either. A gadget that gets such rows needs an entry here too, or its uid would find no title or
// image.
inline constexpr std::array<TaskTargetInfo, 6> TASK_TARGETS_GADGETS = {{
    {.uid = "G01", .title = "Shuffle",    .assetimg = "Illustrations/Tasks/task_booster_1"},
    {.uid = "G02", .title = "Extra Time", .assetimg = "Illustrations/Tasks/task_booster_2"},
    {.uid = "G03", .title = "Hammer",     .assetimg = "Illustrations/Tasks/task_booster_3"},
    {.uid = "G04", .title = "Swap",       .assetimg = "Illustrations/Tasks/task_booster_4"},
    {.uid = "G05", .title = "Multiply",   .assetimg = "Illustrations/Tasks/task_booster_5"},
    {.uid = "G06", .title = "Inversion",  .assetimg = "Illustrations/Tasks/task_booster_6"},
}};

// The nine heroes that are not epic in HeroesSetup; H10 to H12 have no WinHeroTarget rows either.
// As with the gadgets, new rows for a hero need a matching entry here.
inline constexpr std::array<TaskTargetInfo, 9> TASK_TARGETS_HEROES = {{
    {.uid = "H01", .title = "Hitton",   .assetimg = "Illustrations/Tasks/task_hero_1"},
    {.uid = "H02", .title = "Detonato", .assetimg = "Illustrations/Tasks/task_hero_2"},
    {.uid = "H03", .title = "Bigbang",  .assetimg = "Illustrations/Tasks/task_hero_3"},
    {.uid = "H04", .title = "Rowrian",  .assetimg = "Illustrations/Tasks/task_hero_4"},
    {.uid = "H05", .title = "Painton",  .assetimg = "Illustrations/Tasks/task_hero_5"},
    {.uid = "H06", .title = "Bombica",  .assetimg = "Illustrations/Tasks/task_hero_6"},
    {.uid = "H07", .title = "Replicon", .assetimg = "Illustrations/Tasks/task_hero_7"},
    {.uid = "H08", .title = "Twinster", .assetimg = "Illustrations/Tasks/task_hero_8"},
    {.uid = "H09", .title = "Turnoid",  .assetimg = "Illustrations/Tasks/task_hero_9"},
}};

// The row order must follow TaskType, so that a kind's number finds its own row: WinHeroTarget is
// 7 and sits in the eighth row. Each row fills either assetimg or targetInfos, never both.
inline constexpr std::array<TaskDescriptor, TASK_TYPES_COUNT> TaskDescriptors = {{
    {.type = TaskType::PlayDaysInRow,    .title = "RIPPLE|IN TIME",       .descript = "Play the game for {0} days in a row.",         .assetimg = "Illustrations/Tasks/task_calendar"},
    {.type = TaskType::CountBattles,     .title = "FEARLESS|FIGHTER",     .descript = "Play {0} battles, regardless of win or lose.", .assetimg = "Illustrations/Tasks/task_battles"},
    {.type = TaskType::CountWins,        .title = "BATTLE|WINNER",        .descript = "Win {0} fights in any mode.",                  .assetimg = "Illustrations/Tasks/task_wins"},
    {.type = TaskType::WinModeTarget,    .title = "FIGHT MODE|MASTER",    .descript = "Win {0} fights in {1} mode.",                  .targetInfos = TASK_TARGETS_MODES},
    {.type = TaskType::WinModeVariety,   .title = "FIGHT MODES|VARIETY",  .descript = "Win in {0} different fight modes.",            .assetimg = "Illustrations/Tasks/task_gamemodes"},
    {.type = TaskType::WinGadgetTarget,  .title = "GADGET|MASTER",        .descript = "Win {0} fights using {1} gadget.",             .targetInfos = TASK_TARGETS_GADGETS},
    {.type = TaskType::WinGadgetVariety, .title = "GADGETS|VARIETY",      .descript = "Win using {0} different gadgets.",             .assetimg = "Illustrations/Tasks/task_boosters_variety"},
    {.type = TaskType::WinHeroTarget,    .title = "HERO|MASTER",          .descript = "Win {0} fights with {1}.",                     .targetInfos = TASK_TARGETS_HEROES},
    {.type = TaskType::WinHeroVariety,   .title = "HEROES|VARIETY",       .descript = "Win a battles with {0} different heroes.",     .assetimg = "Illustrations/Tasks/task_heroes"},
    {.type = TaskType::LevelUpVariety,   .title = "GROWING|POWER",        .descript = "Level up {0} different heroes.",               .assetimg = "Illustrations/Tasks/task_levelup_variety"},
}};
// clang-format on

/// A quest's identifier held in place: the kind's prefix, then "_" and the subject when there is one (MT_CL, HT_H01,
/// or DR alone).
class TaskUid {
public:
    // The longest uids in TasksSetup, such as HT_H01, take six characters: two for the prefix, one
    // for the underscore and three for the subject. With a two-letter prefix a subject can have up
    // to five characters.
    static constexpr std::size_t CAPACITY = 8;

    // Copies the characters in, so neither argument has to outlive the object. For "GT" and "G03"
    // the size grows from 2 to 3 to 6.
    constexpr TaskUid(std::string_view prefix, std::string_view subject) {
        Append(prefix);
        // Without this test a quest with no subject would end in an underscore, DR_ instead of DR,
        // and would no longer compare equal to DR.
        if (!subject.empty()) {
            Append("_");
            Append(subject);
        }
    }

    // Points into this object's own array, so the view must not outlive the TaskUid, and one taken
    // from a temporary dangles. The length comes from m_size, as there is no closing zero when all
    // eight places are used.
    constexpr std::string_view view() const { return {m_text.data(), m_size}; }
    // Being implicit, it lets a uid be passed where a std::string_view is expected, under the same
    // lifetime rule as view().
    constexpr operator std::string_view() const { return view(); }
    // Compares length as well as characters, so MT_CL does not equal MT. Under C++20 rules the
    // text may also stand on the left.
    friend constexpr bool operator==(const TaskUid& uid, std::string_view text) { return uid.view() == text; }

private:
    // Characters beyond the capacity are dropped without any report, so two ids that differ only
    // after the eighth character would become the same uid. Raise CAPACITY before using longer
    // subjects.
    constexpr void Append(std::string_view text) {
        for (char c : text) {
            // The test runs before each write, so m_size never passes CAPACITY and the index stays
            // inside m_text.
            if (m_size < CAPACITY) m_text[m_size++] = c;
        }
    }

    // The zero fill gives each place a value, which a constexpr object needs. Unused places lie
    // past m_size and stay out of view().
    std::array<char, CAPACITY> m_text{};
    // Both the number of characters in use and the place of the next write, which is how the
    // successive appends join up.
    std::size_t m_size = 0;
};

/// One quest: kind, goal, reward and, for the target kinds, the battle mode, gadget or hero it names. A uid repeats
/// with rising goals, so a row is known by uid and goal together.
struct TaskSetup {
    // Shared by the rows of one series: rows 22 to 25 are all MT_CL and differ in their goals, so
    // a search by uid alone would stop at goal 4.
    TaskUid uid;
    TaskType type;
    // Its unit depends on the kind: days in a row, battles, wins, or a number of different modes,
    // gadgets or heroes.
    int goal;
    // A plain int between two others, so the compiler cannot catch a row whose goal, reward type
    // and amount are swapped.
    int trophyType;   ///< a `TaskRewardId`
    // Has meaning only together with trophyType: 2 is two gems in row 10 but two gadgets in row
    // 11.
    int trophyValue;  ///< the reward's amount
    // Empty for the kinds without a target, otherwise equal to a uid in that kind's targetInfos.
    // It is a view of the string literal in the row, whereas uid holds its own copy of the
    // characters.
    std::string_view subjectId;

    // The type that indexes TaskPrefix is the parameter, not the member. This matters because uid
    // is declared first and so is built before the member is set. Row 22 passes WinModeTarget,
    // number 3, so the prefix is TaskPrefix[3], MT, and with CL the uid becomes MT_CL. Passing
    // MaxValue would index past the prefixes, which stops the build in a constexpr table. Kinds
    // without a target leave the last argument out.
    constexpr TaskSetup(TaskType type, int goal, int trophyType, int trophyValue, std::string_view subjectId = {})
        : uid(TaskPrefix[static_cast<std::size_t>(type)], subjectId),
          type(type),
          goal(goal),
          trophyType(trophyType),
          trophyValue(trophyValue),
          subjectId(subjectId) {}
};

// Must equal the number of rows: too many do not compile, and neither do too few, because
// TaskSetup has no default constructor to fill the gap. Rows with the same uid must keep their
// goals rising, even when other series stand between them: LevelUpVariety has goals 2, 3, 4 and 5
// in rows 14, 77, 83 and 94. The row numbers in the table are just comments, so inserting a row
// means renumbering those after it.
inline constexpr int TASKS_COUNT = 125;

// The order matters: the next quest of a kind is the first fitting row.
// clang-format off
inline constexpr std::array<TaskSetup, TASKS_COUNT> TasksSetup = {{
    /*   0 */ TaskSetup{TaskType::PlayDaysInRow,       2, TaskRewardId::Gadgets,       2},
    /*   1 */ TaskSetup{TaskType::PlayDaysInRow,       3, TaskRewardId::Gems,          5},
    /*   2 */ TaskSetup{TaskType::PlayDaysInRow,       4, TaskRewardId::Gadgets,       4},
    /*   3 */ TaskSetup{TaskType::PlayDaysInRow,       5, TaskRewardId::Gems,         10},
    /*   4 */ TaskSetup{TaskType::PlayDaysInRow,       6, TaskRewardId::Coins,        40},
    /*   5 */ TaskSetup{TaskType::CountBattles,        5, TaskRewardId::FightPass,     2},
    /*   6 */ TaskSetup{TaskType::CountBattles,       10, TaskRewardId::FightPass,     2},
    /*   7 */ TaskSetup{TaskType::CountBattles,       20, TaskRewardId::FightPass,     2},
    /*   8 */ TaskSetup{TaskType::CountBattles,       50, TaskRewardId::Coins,        50},
    /*   9 */ TaskSetup{TaskType::CountBattles,      100, TaskRewardId::Coins,       150},
    /*  10 */ TaskSetup{TaskType::CountWins,           5, TaskRewardId::Gems,          2},
    /*  11 */ TaskSetup{TaskType::CountWins,          10, TaskRewardId::Gadgets,       2},
    /*  12 */ TaskSetup{TaskType::CountWins,          20, TaskRewardId::Gems,          4},
    /*  13 */ TaskSetup{TaskType::CountWins,          50, TaskRewardId::Gadgets,       2},
    /*  14 */ TaskSetup{TaskType::LevelUpVariety,      2, TaskRewardId::Gadgets,       2},
    /*  15 */ TaskSetup{TaskType::WinModeVariety,      2, TaskRewardId::Doubler,       2},
    /*  16 */ TaskSetup{TaskType::WinModeVariety,      3, TaskRewardId::PowerBoost,   10},
    /*  17 */ TaskSetup{TaskType::WinModeVariety,      4, TaskRewardId::Doubler,       4},
    /*  18 */ TaskSetup{TaskType::WinModeVariety,      5, TaskRewardId::PowerBoost,   20},
    /*  19 */ TaskSetup{TaskType::WinModeVariety,      6, TaskRewardId::Doubler,       6},
    /*  20 */ TaskSetup{TaskType::WinModeVariety,      7, TaskRewardId::PowerBoost,   30},
    /*  21 */ TaskSetup{TaskType::WinModeVariety,      8, TaskRewardId::Doubler,       8},
    /*  22 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "CL"},
    /*  23 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "CL"},
    /*  24 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "CL"},
    /*  25 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "CL"},
    /*  26 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "DF"},
    /*  27 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "DF"},
    /*  28 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "DF"},
    /*  29 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "DF"},
    /*  30 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "FB"},
    /*  31 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "FB"},
    /*  32 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "FB"},
    /*  33 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "FB"},
    /*  34 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "DB"},
    /*  35 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "DB"},
    /*  36 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "DB"},
    /*  37 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "DB"},
    /*  38 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "GS"},
    /*  39 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "GS"},
    /*  40 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "GS"},
    /*  41 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "GS"},
    /*  42 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "HP"},
    /*  43 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "HP"},
    /*  44 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "HP"},
    /*  45 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "HP"},
    /*  46 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "IH"},
    /*  47 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "IH"},
    /*  48 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "IH"},
    /*  49 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "IH"},
    /*  50 */ TaskSetup{TaskType::WinModeTarget,       4, TaskRewardId::PowerBoost,   10, "TE"},
    /*  51 */ TaskSetup{TaskType::WinModeTarget,       8, TaskRewardId::Coins,        20, "TE"},
    /*  52 */ TaskSetup{TaskType::WinModeTarget,      16, TaskRewardId::PowerBoost,   20, "TE"},
    /*  53 */ TaskSetup{TaskType::WinModeTarget,      20, TaskRewardId::Coins,        50, "TE"},
    /*  54 */ TaskSetup{TaskType::WinHeroVariety,      2, TaskRewardId::Gems,         10},
    /*  55 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H01"},
    /*  56 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H01"},
    /*  57 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H01"},
    /*  58 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H01"},
    /*  59 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H02"},
    /*  60 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H02"},
    /*  61 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H02"},
    /*  62 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H02"},
    /*  63 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G01"},
    /*  64 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G01"},
    /*  65 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G01"},
    /*  66 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G01"},
    /*  67 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G02"},
    /*  68 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G02"},
    /*  69 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G02"},
    /*  70 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G02"},
    /*  71 */ TaskSetup{TaskType::WinGadgetVariety,    3, TaskRewardId::Coins,        50},
    /*  72 */ TaskSetup{TaskType::WinHeroVariety,      3, TaskRewardId::Gadgets,       2},
    /*  73 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H03"},
    /*  74 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H03"},
    /*  75 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H03"},
    /*  76 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H03"},
    /*  77 */ TaskSetup{TaskType::LevelUpVariety,      3, TaskRewardId::FightPass,     2},
    /*  78 */ TaskSetup{TaskType::WinHeroVariety,      4, TaskRewardId::Gems,         10},
    /*  79 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H04"},
    /*  80 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H04"},
    /*  81 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H04"},
    /*  82 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H04"},
    /*  83 */ TaskSetup{TaskType::LevelUpVariety,      4, TaskRewardId::Gadgets,       2},
    /*  84 */ TaskSetup{TaskType::WinHeroVariety,      5, TaskRewardId::Gadgets,       2},
    /*  85 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H05"},
    /*  86 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H05"},
    /*  87 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H05"},
    /*  88 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H05"},
    /*  89 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G03"},
    /*  90 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G03"},
    /*  91 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G03"},
    /*  92 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G03"},
    /*  93 */ TaskSetup{TaskType::WinGadgetVariety,    4, TaskRewardId::FightPass,     4},
    /*  94 */ TaskSetup{TaskType::LevelUpVariety,      5, TaskRewardId::FightPass,     2},
    /*  95 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G04"},
    /*  96 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G04"},
    /*  97 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G04"},
    /*  98 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G04"},
    /*  99 */ TaskSetup{TaskType::WinGadgetVariety,    5, TaskRewardId::Coins,        50},
    /* 100 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G05"},
    /* 101 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G05"},
    /* 102 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G05"},
    /* 103 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G05"},
    /* 104 */ TaskSetup{TaskType::WinGadgetVariety,    6, TaskRewardId::FightPass,     2},
    /* 105 */ TaskSetup{TaskType::WinGadgetTarget,    10, TaskRewardId::Doubler,       2, "G06"},
    /* 106 */ TaskSetup{TaskType::WinGadgetTarget,    20, TaskRewardId::PowerBoost,   10, "G06"},
    /* 107 */ TaskSetup{TaskType::WinGadgetTarget,    40, TaskRewardId::Doubler,       4, "G06"},
    /* 108 */ TaskSetup{TaskType::WinGadgetTarget,    60, TaskRewardId::PowerBoost,   20, "G06"},
    /* 109 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H06"},
    /* 110 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       4, "H06"},
    /* 111 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H06"},
    /* 112 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       8, "H06"},
    /* 113 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H07"},
    /* 114 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H07"},
    /* 115 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H07"},
    /* 116 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H07"},
    /* 117 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H08"},
    /* 118 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H08"},
    /* 119 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H08"},
    /* 120 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H08"},
    /* 121 */ TaskSetup{TaskType::WinHeroTarget,      10, TaskRewardId::Coins,        20, "H09"},
    /* 122 */ TaskSetup{TaskType::WinHeroTarget,      15, TaskRewardId::Doubler,       2, "H09"},
    /* 123 */ TaskSetup{TaskType::WinHeroTarget,      20, TaskRewardId::Coins,        50, "H09"},
    /* 124 */ TaskSetup{TaskType::WinHeroTarget,      40, TaskRewardId::Doubler,       4, "H09"},
}};
// clang-format on

}  // namespace sevenfold::DataSetup
