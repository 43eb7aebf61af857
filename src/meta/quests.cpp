/*
 * Keeps a small set of active quests, moves them on after battles and hero upgrades, and swaps a
 * claimed one for the next. SetupTasks restores TaskStates and TasksHistory from the save and
 * fills free slots through GetNextTask, which offers no kind already active and no goal already
 * reached. A quest's position in TaskStates is also its index in the observable Tasks lists, so
 * adding or removing quests is followed by RefreshTaskInfos. A change of score goes to the lists
 * and to the save together. OnClaimTaskReward pays first, then retires the quest.
 */
#include "meta/quests.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "meta/heroes.h"
#include "meta/play_days.h"
#include "meta/progress_ratio.h"
#include "meta/rewards.h"
#include "meta/setup/battles_setup.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/table_index.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

// Quests made when none could be restored start at DATE_TIME_MIN, later ones at the local time of
// their creation.
TaskState::TaskState(const TaskSetup& setup, bool initial)
    : setup(&setup), start(initial ? DATE_TIME_MIN : LocalNow()) {}

TaskState::TaskState(const TaskSetup& setup, int score, const std::vector<std::string>& values, DateTime start)
    : setup(&setup), values(values.begin(), values.end()), start(start), score(score) {}

namespace {

std::vector<std::string> ValuesOf(const TaskState& state) { return {state.values.begin(), state.values.end()}; }

// Uid and goal together name the quest; SetTaskState finds its setup again by the same pair.
void StoreTask(const TaskState& state, LocalData& data) {
    data.SetTaskState(state.setup->uid.view(), state.setup->goal, state.score, ValuesOf(state), state.start);
}

// The table is indexed by the enum value, so its rows must keep the order of TaskType.
const TaskDescriptor& FindTaskDescriptor(TaskType type) { return TaskDescriptors[static_cast<std::size_t>(type)]; }

const TaskTargetInfo* FindTaskTargetInfo(const TaskDescriptor& descriptor, std::string_view uid) {
    for (const TaskTargetInfo& target : descriptor.targetInfos) {
        if (target.uid == uid) return &target;
    }
    return nullptr;
}

std::string FormatDescription(std::string_view pattern, int goal, std::string_view target) {
    std::string text(pattern);
    auto replace = [&text](std::string_view key, std::string_view value) {
        // The search goes on behind the inserted value, so a value that contains the key cannot
        // loop for ever.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) {
            text.replace(at, key.size(), value);
        }
    };
    replace("{0}", std::to_string(goal));
    replace("{1}", target);
    return text;
}

void SetTaskInfo(int idx, const TaskState* state) {
    // A free slot gets goal, score and ratio 0; its texts, image, reward and date keep what they
    // held.
    if (state == nullptr) {
        TasksDoGoal->SetValue(0, idx);
        TasksDoScore->SetValue(0, idx);
        TasksDoRatio->SetValue(0, idx);
        return;
    }
    const TaskSetup& setup = *state->setup;
    const TaskDescriptor& descriptor = FindTaskDescriptor(setup.type);
    const std::size_t bar = descriptor.title.find('|');
    // "Win|battles" becomes "Win" and "battles"; without a bar the first line takes the whole
    // title, as substr accepts npos, and the second is empty.
    TasksTitlesL1->SetValue(descriptor.title.substr(0, bar), idx);
    TasksTitlesL2->SetValue(bar == std::string_view::npos ? std::string_view{} : descriptor.title.substr(bar + 1), idx);
    std::string_view image = descriptor.assetimg;
    std::string_view target;
    if (!setup.subjectId.empty()) {
        if (const TaskTargetInfo* info = FindTaskTargetInfo(descriptor, setup.subjectId)) {
            target = info->title;
            image = info->assetimg;
        }
    }
    TasksDescript->SetValue(FormatDescription(descriptor.descript, setup.goal, target), idx);
    TasksAssetImg->SetValue(image, idx);
    TasksRwdType->SetValue(setup.trophyType, idx);
    TasksRwdValue->SetValue(setup.trophyValue, idx);
    TasksDoScore->SetValue(state->score, idx);
    TasksDoGoal->SetValue(setup.goal, idx);
    TasksDoRatio->SetValue(CalculateProgressRatio(state->score, setup.goal), idx);
    TasksStartDate->SetValue(DataDate(state->start), idx);
}

// The score may run past the goal, but the ratio stops at 1000: 2 of 3 gives 666, 5 of 3 gives
// 1000.
void ShowProgress(int idx, const TaskState& state) {
    TasksDoScore->SetValue(state.score, idx);
    TasksDoRatio->SetValue(CalculateProgressRatio(state.score, state.setup->goal), idx);
}

// Compares without regard to ASCII case. An empty subject matches nothing, and a set subject never
// matches the empty text of a free gadget slot. The casts keep negative char values away from
// tolower, where they are undefined.
bool IsTaskSubject(std::string_view subject, std::string_view value) {
    return !subject.empty() && subject.size() == value.size() &&
           std::equal(subject.begin(), subject.end(), value.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

void RefreshTaskInfos() {
    for (int idx = 0; idx < NUM_ACTIVE_TASKS; ++idx) {
        SetTaskInfo(idx,
                    idx < static_cast<int>(TaskStates.size()) ? &TaskStates[static_cast<std::size_t>(idx)] : nullptr);
    }
}

void FinalizeCompletedTask(int index, LocalData& data) {
    // A copy, because the erase below destroys the element.
    const TaskState finished = TaskStates[static_cast<std::size_t>(index)];
    TaskStates.erase(TaskStates.begin() + index);
    const std::string uid(finished.setup->uid.view());
    TasksHistory[uid] = finished.setup->goal;
    data.FinalizeTask(uid, finished.setup->goal);
    // The finished kind is left out, so the same kind does not follow itself at once; with nothing
    // else to offer, the list stays shorter.
    if (const TaskSetup* next = GetNextTask(finished.setup->type)) {
        // Joins at the end, since the erase moved the later quests up: claiming slot 0 of three
        // puts the new quest in slot 2.
        TaskStates.emplace_back(*next, false);
        StoreTask(TaskStates.back(), data);
    }
    RefreshTaskInfos();
}

}  // namespace

const TaskSetup* FindTaskSetup(std::string_view uid, int goal) {
    for (const TaskSetup& setup : TasksSetup) {
        if (setup.uid == uid && setup.goal == goal) return &setup;
    }
    return nullptr;
}

const TaskSetup* GetNextTask(TaskType typeExclude) {
    for (const TaskSetup& setup : TasksSetup) {
        if (setup.type == typeExclude) continue;
        const bool kindActive = std::any_of(TaskStates.begin(), TaskStates.end(),
                                            [&](const TaskState& state) { return state.setup->type == setup.type; });
        if (kindActive) continue;
        const auto done = TasksHistory.find(setup.uid.view());
        // A finished goal of 5 rules out rows of that uid up to 5, while a row with goal 10 is
        // still offered.
        if (done != TasksHistory.end() && done->second >= setup.goal) continue;
        return &setup;
    }
    return nullptr;
}

void SetTaskState(std::string_view uid, int goal, int score, const std::vector<std::string>& values, DateTime start) {
    const TaskSetup* setup = FindTaskSetup(uid, goal);
    if (setup == nullptr) {
        engine::LogWarning("Task not found: {} goal: {}", uid, goal);
        return;
    }
    // One quest per kind: a damaged save that holds two keeps the first.
    const bool kindActive = std::any_of(TaskStates.begin(), TaskStates.end(),
                                        [&](const TaskState& state) { return state.setup->type == setup->type; });
    if (!kindActive && TaskStates.size() < static_cast<std::size_t>(NUM_ACTIVE_TASKS)) {
        TaskStates.emplace_back(*setup, std::max(score, 0), values, start);
    }
}

void SetupTasks(LocalData& data) {
    // Emptied first, because SetTaskState appends and refuses a kind already present.
    TaskStates.clear();
    TasksHistory.clear();
    // The history has to be in place before GetNextTask, which would otherwise offer finished
    // goals again.
    data.EnumTasksHistory([](std::string_view uid, int goal) { TasksHistory[std::string(uid)] = goal; });
    data.EnumTasksStates(SetTaskState);
    // Taken once before the loop, so that all quests of a first set count as initial, not only the
    // first.
    const bool initial = TaskStates.empty();
    while (TaskStates.size() < static_cast<std::size_t>(NUM_ACTIVE_TASKS)) {
        const TaskSetup* next = GetNextTask(TaskType::MaxValue);
        // Stops when the table has nothing left to offer; the loop would otherwise not end.
        if (next == nullptr) break;
        TaskStates.emplace_back(*next, initial);
        StoreTask(TaskStates.back(), data);
    }
    RefreshTaskInfos();
}

void AdvanceQuestTasks(bool victory, LocalData& data, bool online) {
    const int modeIndex = PlayBattleMode->valueOf();
    // Offline battles carry no mode and no gadgets, so quests about these cannot advance.
    const std::string mode = online ? std::string(GetBattleSetup(static_cast<BattleMode>(modeIndex)).uid) : "";
    std::vector<std::string> gadgets;
    if (online) {
        for (int slot = 0; slot < 2; ++slot) {
            const int gadget = GadgetsSelected->GetValueAsInteger(slot);
            gadgets.emplace_back(
                gadget >= 0 && gadget < GADGETS_COUNT ? GadgetsSetup[static_cast<std::size_t>(gadget)].uid : "");
        }
    } else {
        gadgets = {"", ""};
    }
    const std::string hero(GetHero(ActiveHeroIdx->valueOf()).uid);
    const bool onlineWin = online && victory;
    const date::local_days today = date::floor<date::days>(LocalNow());
    for (std::size_t i = 0; i < TaskStates.size(); ++i) {
        TaskState& state = TaskStates[i];
        const TaskSetup& setup = *state.setup;
        bool counts = true;
        switch (setup.type) {
            // Runs for won and lost battles alike; a second battle on the same day leaves the
            // score as it is.
            case TaskType::PlayDaysInRow: state.score = AdvanceConsestiveDays(state.values, setup.goal, today); break;
            case TaskType::CountBattles: ++state.score; break;
            case TaskType::CountWins:
                counts = victory;
                if (counts) ++state.score;
                break;
            case TaskType::WinModeTarget:
                counts = onlineWin && IsTaskSubject(setup.subjectId, mode);
                if (counts) ++state.score;
                break;
            case TaskType::WinModeVariety:
                counts = onlineWin && !mode.empty();
                if (counts) {
                    // The set holds each mode once: winning twice in one mode and once in another
                    // scores 2.
                    state.values.insert(mode);
                    state.score = static_cast<int>(state.values.size());
                }
                break;
            case TaskType::WinGadgetTarget:
                // One point for a win, even if both slots hold the wanted gadget.
                counts = onlineWin &&
                         (IsTaskSubject(setup.subjectId, gadgets[0]) || IsTaskSubject(setup.subjectId, gadgets[1]));
                if (counts) ++state.score;
                break;
            case TaskType::WinGadgetVariety:
                counts = onlineWin;
                if (counts) {
                    for (const std::string& gadget : gadgets) {
                        if (!gadget.empty()) state.values.insert(gadget);
                    }
                    state.score = static_cast<int>(state.values.size());
                }
                break;
            case TaskType::WinHeroTarget:
                counts = victory && IsTaskSubject(setup.subjectId, hero);
                if (counts) ++state.score;
                break;
            case TaskType::WinHeroVariety:
                counts = victory;
                if (counts) {
                    state.values.insert(hero);
                    state.score = static_cast<int>(state.values.size());
                }
                break;
            default: counts = false; break;
        }
        if (!counts) continue;
        ShowProgress(static_cast<int>(i), state);
        StoreTask(state, data);
    }
}

// Counts distinct heroes upgraded. It reads the active hero and ignores the arguments, so it must
// be called while the upgraded hero is still selected.
void AdvanceQuestHeroLevelUp(int /*heroIndex*/, int /*heroLevel*/, LocalData& data) {
    const std::string hero(GetHero(ActiveHeroIdx->valueOf()).uid);
    for (std::size_t i = 0; i < TaskStates.size(); ++i) {
        TaskState& state = TaskStates[i];
        if (state.setup->type != TaskType::LevelUpVariety || state.values.contains(hero)) continue;
        state.values.insert(hero);
        state.score = static_cast<int>(state.values.size());
        ShowProgress(static_cast<int>(i), state);
        StoreTask(state, data);
    }
}

ModeId OnClaimTaskReward(int index, LocalData& data) {
    if (!IsValidIndex(index, TaskStates.size())) return ModeId::MAX_VALUE;
    // Type and amount are read from the observable lists and therefore before
    // FinalizeCompletedTask, which refills them for the shifted slots.
    const int amount = TasksRwdValue->GetValueAsInteger(index);
    ModeId result = ModeId::ClaimItem;
    switch (TasksRwdType->GetValueAsInteger(index)) {
        case TaskRewardId::Coins: SetClaimCoins(amount, data, false); break;
        case TaskRewardId::Gems: SetClaimGems(amount, data, false); break;
        case TaskRewardId::Gadgets: SetClaimGadgetRandom(amount, data); break;
        case TaskRewardId::FightPass: SetClaimFightPasses(amount, data); break;
        case TaskRewardId::Doubler: SetClaimDoubler(amount, data); break;
        case TaskRewardId::PowerBoost:
            SetClaimHeroAddPower(amount, data);
            result = ModeId::HeroAddPower;
            break;
        default: result = ModeId::MAX_VALUE; break;
    }
    FinalizeCompletedTask(index, data);
    return result;
}

}  // namespace sevenfold::DataSetup
