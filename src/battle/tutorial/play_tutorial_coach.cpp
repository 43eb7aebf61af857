// The coach's judgement: what a move teaches, what it says about it, and the rounds' fixed seeds.

#include <algorithm>
#include <string_view>

#include "battle/board/item_traits.h"
#include "battle/play_random.h"
#include "battle/play_setup.h"
#include "battle/session/play_hand.h"
#include "battle/tutorial/play_tutorial.h"
#include "engine/core/log.h"
#include "meta/values.h"

namespace sevenfold {

namespace {

/// One grade's comments, said in this order, one per occasion.
struct Comments {
    // Must be a single bit, since GetCommentFromBundle looks the queues up one bit at a time.
    PlayTutorial::MoveGrade grade;
    std::initializer_list<std::string_view> texts;
};

// clang-format off
const Comments COMMENTS[] = {
    {.grade = PlayTutorial::FirstOwn, .texts = {
        "I'll teach you to become a true fighter with no equal. Make your <color=#0000DD>FIRST MOVE!</color>"}},
    {.grade = PlayTutorial::FirstFoe, .texts = {
        "Each player has <color=#0000DD>TWO MOVES</color> per round. Now it's your <color=#AA0000>RIVAL'S TURN!</color>"}},
    {.grade = PlayTutorial::Skill, .texts = {
        "You collected <color=#0000DD>7 STARS</color> and now can apply the hero's <color=#0000DD>SKILL!</color>",
        "Now you can <color=#0000DD>APPLY</color> your hero's skills! Using the skill does <color=#0000DD>NOT COST A MOVE.</color>",
        "As you already know, activating the <color=#0000DD>SKILL</color> does <color=#0000DD>NOT COST A MOVE.</color>"}},
    // The silent texts at the end let three more such moves pass before the lower bits speak.
    {.grade = PlayTutorial::Extra, .texts = {
        "Matching <color=#0000DD>4 OR MORE</color> items grants the <color=#0000DD>EXTRA MOVE</color> and creates a special item.",
        "Always <color=#0000DD>PRIORITIZE</color> on finding matches that involve <color=#0000DD>4 OR MORE</color> items!",
        "<color=#0000DD>LOOK</color> for the opportunity to match <color=#0000DD>4 OR MORE</color> items!",
        "", "", ""}},
    {.grade = PlayTutorial::Charge, .texts = {
        "Collecting <color=#0000DD>BLUE STARS</color> charges the hero's <color=#0000DD>SKILL.</color>",
        "You will need to collect <color=#0000DD>7 STARS</color> to activate the hero <color=#0000DD>SKILL.</color>",
        "Match <color=#0000DD>BLUE STARS</color> to charge the hero's <color=#0000DD>SKILL!</color>",
        "Look for <color=#0000DD>BLUE STAR</color> items!"}},
    {.grade = PlayTutorial::Combo, .texts = {
        "Match <color=#0000DD>TWO COLORS</color> in one move and get more points! It's <color=#0000DD>COMBO!</color>",
        "Now you can make a <color=#0000DD>COMBO</color> - match <color=#0000DD>TWO COLORS</color> in one move!"}},
    {.grade = PlayTutorial::Affinity, .texts = {
        "Fighters have a color preference called <color=#0000DD>AFFINITY</color> that gives <color=#0000DD>MORE POINTS.</color>",
        "Crushing items of your fighter's <color=#0000DD>AFFINITY</color> gives <color=#0000DD>MORE POINTS.</color>",
        "<color=#0000DD>REMEMBER</color> about the fighter's <color=#0000DD>AFFINITY</color> to gain more points!"}},
    {.grade = PlayTutorial::Blast, .texts = {
        "Each <color=#0000DD>SPECIAL ITEM</color> explodes multiple items on the board when collected.",
        "Match the <color=#0000DD>SPECIAL ITEM</color> with items of the same color to <color=#0000DD>ACTIVATE</color> it."}},
    {.grade = PlayTutorial::Rhombus, .texts = {
        "You can match <color=#AA0000>RED RHOMBUSES</color> to prevent your <color=#AA0000>RIVAL</color> from using his skill."}},
};
// clang-format on

/// The highest bit a comment can speak through; lower bits are tried in turn.
constexpr int HIGHEST_GRADE_BIT = 0x8000000;
// Compared with the pieces of one colour summed over all runs of the move, not with the length of
// a single run.
constexpr int EXTRA_PIECES = 4;

}  // namespace

// Copies the constant texts into queues that the bundle owns, because speaking a comment removes
// it. Collect has no entry, so a move graded with nothing else stays silent.
PlayTutorial::CommentBundle PlayTutorial::BuildCommentBundle() {
    CommentBundle bundle;
    for (const Comments& comments : COMMENTS) {
        auto& queue = bundle[comments.grade];
        for (std::string_view text : comments.texts) queue.emplace_back(text);
    }
    return bundle;
}

// Uses up one text per call, from one queue only. For grade 769 (Extra 512, Charge 256, Collect 1)
// the first six calls drain the Extra queue, three texts and three silences, and the seventh gives
// the first Charge text. Grade 0 matches no bit and gives "".
std::string PlayTutorial::GetCommentFromBundle(int grade) {
    for (int bit = HIGHEST_GRADE_BIT; bit > 0; bit >>= 1) {
        if ((grade & bit) == 0) continue;
        const auto found = m_commentBundle.find(bit);
        if (found == m_commentBundle.end()) continue;
        std::string text;
        if (!found->second.empty()) {
            text = std::move(found->second.front());
            found->second.pop_front();
        }
        // An emptied queue is erased at once, so that the next call falls through to a lower bit.
        // The text was moved out before, so the erase does not touch it.
        if (found->second.empty()) m_commentBundle.erase(found);
        return text;
    }
    return {};
}

// Turns the runs of a move into flags. Take ownColor 0, a hand still charging, and runs of 3 in
// colour 0 and 4 in colour 1, with no affinity, no special item and the first move past: Collect
// 1, Rhombus 16, Combo 128, Charge 256 and Extra 512 add up to 913.
PlayTutorial::MoveGrade PlayTutorial::ClassifyMove(const GridItems::MoveVariant& move, PlayBrain::TurnType turnType) {
    // Both early returns come before m_firstTurnOwn is read, so a skill or an empty result leaves
    // the first-move comment for a later move.
    if (turnType == PlayBrain::TurnType::Skill) return Skill;
    if (move.Traits.empty() || move.aX < 0 || move.aY < 0) return Undefined;

    std::array<int, PlaySetup::BASECOLORS> pieces{};
    ItemType highest = ItemType::Star;
    bool affinity = false;
    bool own = false;
    bool rival = false;
    const int ownColor = m_hand != nullptr ? m_hand->skillColor : 0;
    const int afftyColor = m_hand != nullptr ? m_hand->afftyColor : -1;
    for (const Matcher::SwapTraits& run : move.Traits) {
        // The range test guards the array index. A run of another colour adds no pieces but still
        // counts towards the highest item type.
        if (run.color >= 0 && run.color < PlaySetup::BASECOLORS) pieces[static_cast<size_t>(run.color)] += run.length;
        highest = std::max(highest, run.maxtype);
        affinity = affinity || run.color == afftyColor;
        own = own || run.color == ownColor;
        // The two skill colours are 0 and 1, so 1 - ownColor is the other one.
        rival = rival || run.color == 1 - ownColor;
    }
    // Counts distinct colours, not runs: two runs of the same colour make no combo, though
    // together they may reach EXTRA_PIECES.
    const auto colors = std::ranges::count_if(pieces, [](int count) { return count > 0; });
    const bool extra = std::ranges::any_of(pieces, [](int count) { return count >= EXTRA_PIECES; });
    // Once the skill is ready, matching the own colour no longer earns the Charge comment.
    const bool charging = m_hand != nullptr && m_hand->countSkill() < PlaySetup::SKILL_READY;

    int grade = Collect;
    // FirstOwn is higher than the other bits set here, so its text is said first whatever else the
    // move does.
    if (std::exchange(m_firstTurnOwn, false)) grade |= FirstOwn;
    if (affinity) grade |= Affinity;
    if (own && charging) grade |= Charge;
    if (colors >= 2) grade |= Combo;
    if (extra) grade |= Extra;
    if (static_cast<int>(highest) > 0 && !ItemTraits::IsItemTypeRegular(highest)) grade |= Blast;
    if (rival) grade |= Rhombus;
    return static_cast<MoveGrade>(grade);
}

// Called from Initialize and at the start of each hint flow, so it must tolerate repeats within a
// round. The round number counts from 1 and the array from 0; rounds outside the array keep the
// generator as it is.
void PlayTutorial::SetNextSeed() {
    const int round = DataSetup::PlayRoundNumber->GetValueAsInteger() - 1;
    if (round < 0 || round >= ROUNDS_SEEDED) return;
    int& seed = m_roundSeeds[static_cast<size_t>(round)];
    // A negative entry means there is nothing to set: round 2 starts out as -1, and the other
    // rounds become -1 once used.
    if (seed < 0) return;
    PlayRandom::SetSeed(static_cast<uint32_t>(seed));
    engine::LogWarning("Tutorial Next Seed: {}", seed);
    // Marks the seed as spent; without this, a later hint in the same round would restart the
    // random sequence.
    seed = -1;
}

}  // namespace sevenfold
