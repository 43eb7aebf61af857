/*
 * Plays the coached battle without a screen and checks both what the coach decides and what the
 * player gets to see. A Tutorial builds its own host and TutorialRunner from one seed; the cases
 * then run frames until a hint comes, compare it with a full-strength search of the same board,
 * follow it with the pointer and let the board settle. Texts are read from the process-wide
 * TutorialMessage value, and pointers from a list that PointerView fills when a case asks to
 * watch. Searches and board texts read the live grid, so they make sense only while it is at rest.
 */
#include "battle/tutorial/play_tutorial.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "battle/field/play_field.h"
#include "battle/play_setup.h"
#include "battle/replay/tutorial_runner.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "meta/values.h"

namespace sevenfold {
namespace {

// The texts are compared whole, colour markup included, so a change of wording in the coach has to
// be repeated here.
const std::string FIRST_OWN =
    "I'll teach you to become a true fighter with no equal. Make your <color=#0000DD>FIRST MOVE!</color>";
const std::string FIRST_FOE =
    "Each player has <color=#0000DD>TWO MOVES</color> per round. Now it's your <color=#AA0000>RIVAL'S TURN!</color>";

/// An effect that plays until it is stopped.
class ShownEffect final : public IVisualEffect {
public:
    bool isPlaying() const override { return playing; }
    void Stop() override { playing = false; }
    // The log and the coach share the effect, so a test can still read this after the coach has
    // stopped it and let it go.
    bool playing = true;
};

/// A silent board view that keeps the coach's pointers it was asked to show.
class PointerView final : public IFieldView {
public:
    // An effect without a cell has an undefined `from`, one on a single cell has only `from`, and
    // a swap arrow has both ends.
    struct Shown {
        EffectId id;
        Point from;
        Point to;
        std::shared_ptr<ShownEffect> effect;
    };

    // Never busy, so no animation holds up the battle.
    bool isBusy() const override { return false; }
    // All items share one silent view, which is enough because nothing is read back from it.
    std::shared_ptr<IItemView> CreateItemView(Item&) override { return m_items; }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId id, int) override { return Keep(id, Point::Undefined, {}); }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId id, int x, int y, int) override { return Keep(id, {x, y}, {}); }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId id, Point from, Point to) override { return Keep(id, from, to); }
    std::shared_ptr<IVisualEffect> ShowEffect(EffectId id, glm::vec3, int x, int y) override {
        return Keep(id, {x, y}, {});
    }
    void ShowHandPointer(Point, Point) override {}
    void SetCellsColor(int) override {}
    void ActivateCell(int, int, float) override {}
    glm::vec3 GridToWorld(glm::vec3 local) const override { return local; }
    void Activate() override {}
    void Close() override {}

    // The list belongs to the caller and must outlive the view. Its entries stay readable after
    // the view is gone.
    std::vector<Shown>& shown;
    explicit PointerView(std::vector<Shown>& log) : shown(log) {}

private:
    // Records only the three pointers of the coach. Any other effect yields null, which stands for
    // nothing being shown.
    std::shared_ptr<IVisualEffect> Keep(EffectId id, Point from, Point to) {
        if (id != EffectId::TutorialSwap && id != EffectId::TutorialSkill && id != EffectId::TutorialPress) {
            return nullptr;
        }
        shown.push_back({id, from, to, std::make_shared<ShownEffect>()});
        return shown.back().effect;
    }
    std::shared_ptr<IItemView> m_items = std::make_shared<NullItemView>();
};

// The process id and the seed keep test processes running side by side, and tutorials with
// different seeds, out of each other's profile.
std::filesystem::path Profile(uint64_t seed) {
    return std::filesystem::path(::testing::TempDir()) /
           ("tutorial-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
}

/// Each seed also starts the clock at another time of day, from which a battle's shared generator is seeded.
engine::Host::Settings HostSettings(uint64_t seed) {
    // Seed 3, for example, starts 111 minutes and 303 milliseconds after the epoch, at 01:51 UTC.
    // The fixed zone gives the same time of day on each machine.
    const auto start = std::chrono::system_clock::time_point{} + std::chrono::minutes(37 * seed) +
                       std::chrono::milliseconds(101 * seed);
    return {.clock = engine::Clock(start, date::locate_zone("UTC")), .seed = seed, .profile = Profile(seed)};
}

/// A host of its own (the bot's choices follow its seed) and a tutorial battle of a new player.
struct Tutorial {
    /// With `watch`, the coach's pointers are kept in `shown`.
    explicit Tutorial(uint64_t s, bool watch = false)
        : seed(s),
          host(HostSettings(s)),
          runner(watch ? TutorialRunner::FieldViews([this] { return std::make_unique<PointerView>(shown); })
                       : TutorialRunner::FieldViews{}) {}
    // Leaves no profile behind, so a later run with the same seed starts as a new player again.
    ~Tutorial() { std::filesystem::remove_all(Profile(seed)); }

    void RunSeconds(float seconds) {
        // Counts down by whole frames, so a part of a frame at the end still runs a full one.
        for (float left = seconds; left > 0; left -= TutorialRunner::FRAME_TIME) runner.Frame();
    }
    /// Frames until the pointer's gesture has been read and what it set off has come to rest.
    void RunGesture() {
        // The gesture has to be read before the board can become busy, so the pointer is waited
        // for first. Both loops stop after 600 frames, so something stuck fails a later check
        // instead of hanging the test.
        for (int frame = 0; frame < 600 && !runner.pointer().idle(); ++frame) runner.Frame();
        for (int frame = 0; frame < 600 && runner.field()->IsBusy(); ++frame) runner.Frame();
    }
    std::string Board() {
        std::string text;
        // Rows run from the highest y down to 0, each closed by a slash. Only colours are written,
        // so two boards that differ just in the kind of an item give the same text.
        for (int y = PlaySetup::GridSY - 1; y >= 0; --y) {
            for (int x = 0; x < PlaySetup::GridSX; ++x)
                text += std::to_string(runner.field()->grid().GetItemColorAt(x, y));
            text += '/';
        }
        return text;
    }
    /// What a full-strength bot of the local side finds on the board as it stands.
    PlayBrain::TurnInfo BestTurn(GridItems::MoveVariant* move = nullptr) {
        auto brain = runner.field()->CreateBrain();
        brain->Initialize(*runner.session().hands().A(), 100);
        // The search is spread over many updates, so the loop below drives it until it has a turn
        // or gives up. It uses a brain of its own and only reads the board.
        brain->StartSearch();
        while (!brain->GetTurn() && brain->isThinking()) brain->Update();
        EXPECT_TRUE(brain->GetTurn());
        if (move != nullptr) *move = brain->GetBestMove();
        // An empty turn lets the caller go on to its own checks after the failure has been
        // recorded.
        return brain->GetTurn().value_or(PlayBrain::TurnInfo{});
    }
    /// Frames until the coach shows its next pointer; none when it did not come within a few seconds.
    const PointerView::Shown* RunToPointer() {
        // Only a pointer that appears after the call counts, so call this before the awaited one
        // is due.
        const size_t before = shown.size();
        for (int frame = 0; frame < 5 * 60 && shown.size() == before; ++frame) runner.Frame();
        return shown.size() > before ? &shown.back() : nullptr;
    }

    // Members are built in this order, and each needs those above it: the host its seed, the
    // runner a current host and, when watching, the list its views write to. The view factory
    // keeps `this`, so a Tutorial must stay where it was built.
    uint64_t seed;
    engine::Host host;
    std::vector<PointerView::Shown> shown;
    TutorialRunner runner;
};

TEST(PlayTutorialTest, EveryPlayerMeetsTheSameStartBoard) {
    std::vector<std::string> boards;
    // These seeds change both the host's generator and its start time, so equal boards show that
    // the start board depends on neither.
    for (const uint64_t seed : {1, 2, 977}) {
        Tutorial tutorial(seed);
        ASSERT_TRUE(tutorial.runner.started());
        ASSERT_TRUE(tutorial.runner.RunToHint());
        boards.push_back(tutorial.Board());
    }
    EXPECT_EQ(boards[0], boards[1]);
    EXPECT_EQ(boards[0], boards[2]);
}

TEST(PlayTutorialTest, CommentsSpeakThroughTheirHighestBitOnce) {
    Tutorial tutorial(3);
    // The coach remembers what it has said, so the calls below form one sequence: each expected
    // text depends on the rows before it, and rows cannot be moved or dropped on their own.
    PlayTutorial& coach = *tutorial.runner.tutorial();
    using G = PlayTutorial;
    const std::string extra1 =
        "Matching <color=#0000DD>4 OR MORE</color> items grants the <color=#0000DD>EXTRA "
        "MOVE</color> and creates a special item.";
    const std::string charge1 =
        "Collecting <color=#0000DD>BLUE STARS</color> charges the hero's <color=#0000DD>SKILL.</color>";
    const std::string skill3 =
        "As you already know, activating the <color=#0000DD>SKILL</color> does "
        "<color=#0000DD>NOT COST A MOVE.</color>";
    // The same grade gives FIRST_OWN first and an Extra text next, because FirstOwn is then used
    // up. Extra has three texts; after them the coach stays silent three times although Charge is
    // set too, and only the fourth such occasion lets Charge speak. Skill likewise has three texts
    // and then falls silent.
    const struct {
        int grade;
        std::string text;
    } cases[] = {
        {G::FirstOwn | G::Extra | G::Charge | G::Collect, FIRST_OWN},
        {G::FirstOwn | G::Extra | G::Charge | G::Collect, extra1},
        {G::Extra | G::Charge,
         "Always <color=#0000DD>PRIORITIZE</color> on finding matches that involve "
         "<color=#0000DD>4 OR MORE</color> items!"},
        {G::Extra, "<color=#0000DD>LOOK</color> for the opportunity to match <color=#0000DD>4 OR MORE</color> items!"},
        {G::Extra | G::Charge, ""},
        {G::Extra | G::Charge, ""},
        {G::Extra | G::Charge, ""},
        {G::Extra | G::Charge, charge1},
        {G::Collect, ""},
        {G::Undefined, ""},
        {G::Skill,
         "You collected <color=#0000DD>7 STARS</color> and now can apply the hero's "
         "<color=#0000DD>SKILL!</color>"},
        {G::Skill,
         "Now you can <color=#0000DD>APPLY</color> your hero's skills! Using the skill does "
         "<color=#0000DD>NOT COST A MOVE.</color>"},
        {G::Skill, skill3},
        {G::Skill, ""},
        {G::Rhombus,
         "You can match <color=#AA0000>RED RHOMBUSES</color> to prevent your <color=#AA0000>RIVAL</color> "
         "from using his skill."},
        {G::Rhombus | G::Collect, ""},
    };
    int occasion = 0;
    for (const auto& c : cases) {
        // The number names the row, which matters because several rows share a grade.
        EXPECT_EQ(coach.GetCommentFromBundle(c.grade), c.text) << "occasion " << occasion;
        ++occasion;
    }
}

TEST(PlayTutorialTest, MovesAreGradedByWhatTheyTeach) {
    Tutorial tutorial(4);
    PlayTutorial& coach = *tutorial.runner.tutorial();
    const PlayHand& own = *tutorial.runner.session().hands().A();
    // The table relies on this: colour 0 is the player's own skill colour and colour 1 the
    // rival's.
    ASSERT_EQ(own.skillColor, 0);
    const int affinity = own.afftyColor;
    // A colour that teaches nothing by itself: neither skill colour, 0 or 1, and not the hero's
    // affinity. If the affinity is 2, this becomes 3.
    int plain = 2;
    while (plain == affinity) ++plain;
    const auto run = [](int color, int length, ItemType kind = ItemType::Star) {
        return Matcher::SwapTraits{.length = length, .color = color, .maxtype = kind};
    };
    // Swaps (2,3) with (3,3) unless told otherwise; an x of -1 makes a move whose first cell is
    // off the board.
    const auto move = [](std::vector<Matcher::SwapTraits> runs, int x = 2) {
        return GridItems::MoveVariant{.aX = x, .aY = 3, .bX = x + 1, .bY = 3, .Traits = std::move(runs)};
    };
    using G = PlayTutorial;
    const PlayBrain::TurnType swap = PlayBrain::TurnType::Swap;
    // The first graded move is the first move, whatever it does.
    EXPECT_EQ(coach.ClassifyMove(move({run(plain, 3)}), swap), G::Collect | G::FirstOwn);
    // Four of colour 0 earn Extra for the length and Charge for the colour. Two runs of three make
    // a Combo, but two runs of two add up to four and count as Extra only. No runs, or a cell off
    // the board, leave the grade undefined, unless the turn is a skill, which needs no runs.
    const struct {
        GridItems::MoveVariant move;
        PlayBrain::TurnType type;
        int grade;
    } cases[] = {
        {move({run(plain, 3)}), swap, G::Collect},
        {move({run(0, 4)}), swap, G::Collect | G::Extra | G::Charge},
        {move({run(plain, 3), run(affinity, 3)}), swap, G::Collect | G::Combo | G::Affinity},
        {move({run(1, 3)}), swap, G::Collect | G::Rhombus},
        {move({run(plain, 3, ItemType::RocketH)}), swap, G::Collect | G::Blast},
        {move({run(plain, 2), run(plain, 2)}), swap, G::Collect | G::Extra},
        {move({}), swap, G::Undefined},
        {move({run(plain, 3)}, -1), swap, G::Undefined},
        {move({}), PlayBrain::TurnType::Skill, G::Skill},
    };
    for (const auto& c : cases) EXPECT_EQ(coach.ClassifyMove(c.move, c.type), c.grade);
}

// The first hint is the bot's best move with the first comment; the board input lets only the hinted pair through,
// in either direction.
TEST(PlayTutorialTest, OnlyTheHintedSwapIsAccepted) {
    Tutorial tutorial(5);
    TutorialRunner& runner = tutorial.runner;
    ASSERT_TRUE(runner.RunToHint());
    const PlayBrain::TurnInfo hint = *runner.tutorial()->hint();
    // No frame has run since the hint, so the search sees the board the coach saw.
    const PlayBrain::TurnInfo best = tutorial.BestTurn();
    ASSERT_EQ(hint.type, PlayBrain::TurnType::Swap);
    EXPECT_EQ(hint.src, best.src);
    EXPECT_EQ(hint.dst, best.dst);
    // The hint stands before its comment is shown; the text follows within about a second.
    EXPECT_EQ(DataSetup::TutorialMessage->GetValueAsString(), "");

    tutorial.RunSeconds(1.1f);
    EXPECT_EQ(DataSetup::TutorialMessage->GetValueAsString(), FIRST_OWN);
    EXPECT_EQ(DataSetup::SenseiScenario->GetValueAsInteger(), 2);
    EXPECT_EQ(runner.outlets().senseiMessages, 1);

    const std::string board = tutorial.Board();
    // A neighbour of the hinted cell, to its left or, in column 0, to its right.
    const Point side = hint.src.X() > 0 ? Point{hint.src.X() - 1, hint.src.Y()} : Point{hint.src.X() + 1, hint.src.Y()};
    // Three steps on in both directions, wrapped at 7, so it never shares a row or column with the
    // hinted cell. From (5,1) this gives (1,4), and `beyond` is then (2,4).
    const Point elsewhere{(hint.src.X() + 3) % 7, (hint.src.Y() + 3) % 7};
    const Point beyond{elsewhere.X() < 6 ? elsewhere.X() + 1 : elsewhere.X() - 1, elsewhere.Y()};
    for (const auto& [from, to] : {std::pair{hint.src, side}, std::pair{elsewhere, beyond}}) {
        // The neighbour may happen to be the hinted partner, and that swap would be accepted.
        if ((from == hint.src && to == hint.dst) || (from == hint.dst && to == hint.src)) continue;
        runner.pointer().Swap(from, to);
        tutorial.RunGesture();
    }
    // Touching a hinted cell without swapping must not count as following the hint.
    runner.pointer().Click(hint.src);
    tutorial.RunGesture();
    EXPECT_EQ(tutorial.Board(), board);
    // The refused gestures neither used up the hint nor cost a move.
    ASSERT_TRUE(runner.tutorial()->hint());
    EXPECT_EQ(DataSetup::PlayCounterTurns->GetValueAsInteger(0), PlaySetup::TURN_MOVES);

    runner.pointer().Swap(hint.dst, hint.src);
    tutorial.RunGesture();
    EXPECT_NE(tutorial.Board(), board);
}

TEST(PlayTutorialTest, AWholeTutorialFollowedHintByHintEnds) {
    std::vector<std::string> seeds;
    // Installed before the tutorial is built, because the start board's seed is logged while the
    // battle starts.
    const engine::LogSink previous = engine::SetLogSink([&](engine::LogLevel, std::string_view line) {
        if (line.starts_with("Tutorial Next Seed: ")) {
            seeds.emplace_back(line);
            // The round is read as the line is logged, which ties each reseed to its moment.
            seeds.back() += " round " + std::to_string(DataSetup::PlayRoundNumber->GetValueAsInteger());
        }
    });
    Tutorial tutorial(6, true);
    TutorialRunner& runner = tutorial.runner;
    std::vector<std::string> said;
    runner.onFrame = [&] {
        const std::string text = DataSetup::TutorialMessage->GetValueAsString();
        // A text stays up for many frames, so it is recorded only when it differs from the last
        // one recorded.
        if (!text.empty() && (said.empty() || said.back() != text)) said.push_back(text);
    };
    // The player waits for each pointer of the coach and then does what it shows.
    int hints = 0;
    int skills = 0;
    // Stops when no further hint comes, which the check after the loop expects to be the end of
    // the battle.
    while (runner.RunToHint()) {
        const PlayBrain::TurnInfo hint = *runner.tutorial()->hint();
        GridItems::MoveVariant move;
        // Searched before the pointer is waited for and before anything is played, on the board
        // the hint was made for.
        const PlayBrain::TurnInfo best = tutorial.BestTurn(&move);
        EXPECT_EQ(hint.type, best.type) << "hint " << hints;
        EXPECT_EQ(hint.src, best.src) << "hint " << hints;
        const PointerView::Shown* pointer = tutorial.RunToPointer();
        ASSERT_NE(pointer, nullptr) << "hint " << hints;
        if (hint.type == PlayBrain::TurnType::Swap) {
            EXPECT_EQ(hint.dst, best.dst) << "hint " << hints;
            // The arrow runs between the two cells and starts at the piece of the run's colour.
            EXPECT_EQ(pointer->id, EffectId::TutorialSwap);
            EXPECT_TRUE((pointer->from == hint.src && pointer->to == hint.dst) ||
                        (pointer->from == hint.dst && pointer->to == hint.src));
            // Tested from the far end: the cell pointed at holds another colour, so the piece that
            // completes the run is the one at the start.
            EXPECT_NE(runner.field()->grid().GetItemColorAt(pointer->to.X(), pointer->to.Y()),
                      move.Traits.front().color);
            ASSERT_TRUE(runner.FollowHint());
        } else {
            // The skill button first, then its target.
            ++skills;
            EXPECT_EQ(pointer->id, EffectId::TutorialSkill);
            // Kept apart because `pointer` is about to move on to the target's entry.
            const std::shared_ptr<ShownEffect> button = pointer->effect;
            ASSERT_TRUE(runner.FollowHint());
            pointer = tutorial.RunToPointer();
            ASSERT_NE(pointer, nullptr);
            // The two steps must not point at once: the button's pointer is gone by the time the
            // target's appears.
            EXPECT_FALSE(button->playing);
            EXPECT_EQ(pointer->id, EffectId::TutorialPress);
            EXPECT_EQ(pointer->from, hint.src);
            ASSERT_TRUE(runner.FollowHint());
        }
        const std::shared_ptr<ShownEffect> followed = pointer->effect;
        tutorial.RunGesture();
        EXPECT_FALSE(followed->playing) << "hint " << hints;
        ++hints;
    }
    // The sink writes to locals of this test, so the previous one goes back once the last frame
    // has run.
    engine::SetLogSink(previous);
    ASSERT_TRUE(runner.over());
    EXPECT_EQ(runner.outlets().playErrors, 0);
    const int own = DataSetup::PlayHandScore->GetValueAsInteger(0);
    const int rival = DataSetup::PlayHandScore->GetValueAsInteger(1);
    std::cout << "over " << own << " " << rival << " after " << hints << " hints\n";
    EXPECT_GE(hints, 10);
    // The fixed boards give a new player who follows the hints a narrow win.
    EXPECT_GT(own, rival);
    // Some hints were the skill's, and the player applied it by them.
    EXPECT_GT(skills, 0);
    // Exactly equal, so the skill was applied once for each such hint and at no other time.
    EXPECT_EQ(runner.outlets().applied[0][1], skills);
    // Nothing may be left pointing at the board once the battle is over.
    for (const PointerView::Shown& shown : tutorial.shown) EXPECT_FALSE(shown.effect->playing);

    // The start board's seed at the start, and the first local move of rounds 3, 4 and 5 reseed; round 2 does not.
    EXPECT_EQ(seeds,
              (std::vector<std::string>{"Tutorial Next Seed: 120771 round 1", "Tutorial Next Seed: 30693 round 3",
                                        "Tutorial Next Seed: 10971 round 4", "Tutorial Next Seed: 777 round 5"}));
    // Each comment is said once, the first move's first; the rival's first turn is announced too.
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said[0], FIRST_OWN);
    EXPECT_NE(std::find(said.begin(), said.end(), FIRST_FOE), said.end());
    // Equal sizes mean that no text came back after another one had been shown.
    EXPECT_EQ(std::set<std::string>(said.begin(), said.end()).size(), said.size());
}

TEST(PlayTutorialTest, TheRunnerPlaysTheTutorialToItsEnd) {
    Tutorial tutorial(7);
    // Here the runner finds and follows the hints by itself, with no view watching.
    const TutorialOutcome outcome = tutorial.runner.PlayToEnd();
    EXPECT_TRUE(outcome.over) << outcome.fault;
    EXPECT_EQ(outcome.fault, "");
    EXPECT_GT(outcome.followed, 10);
    // The outcome must agree with the score values, which still hold the final result; 30 to 20
    // would read "over 30 20".
    EXPECT_EQ(outcome.Over(), "over " + std::to_string(DataSetup::PlayHandScore->GetValueAsInteger(0)) + " " +
                                  std::to_string(DataSetup::PlayHandScore->GetValueAsInteger(1)));
    std::cout << outcome.Over() << "\n";
}

}  // namespace
}  // namespace sevenfold
