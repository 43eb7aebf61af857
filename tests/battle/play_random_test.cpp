/*
 * Pins PlayRandom to fixed number sequences and checks that its state can be saved and restored.
 * The generator is static, so each test sets a seed or a state before it draws.
 */
#include "battle/play_random.h"

#include <gtest/gtest.h>

namespace sevenfold {
namespace {

TEST(PlayRandomTest, MatchesTheKnownSequences) {
    PlayRandom::SetState({123456789, 362436069, 521288629, 88675123, 5783321, 6615241});
    EXPECT_EQ(PlayRandom::Next(), 246875399u);
    // With a bound of 0 the draw is not reduced but comes back as a signed number: 3690007200
    // reads as -604960096.
    EXPECT_EQ(PlayRandom::Next(0), static_cast<int32_t>(3690007200u));
    EXPECT_EQ(PlayRandom::Next(), 1264581005u);

    EXPECT_EQ(PlayRandom::hash(0), 1800329511u);
    EXPECT_EQ(PlayRandom::hash(1), 3028713910u);

    PlayRandom::SetSeed(0);
    const PlayRandom::State expected = {static_cast<int32_t>(2541518651u),
                                        static_cast<int32_t>(3518942511u),
                                        static_cast<int32_t>(3459565060u),
                                        559242821,
                                        886238068,
                                        8427426};
    EXPECT_EQ(PlayRandom::GetState(), expected);
    EXPECT_EQ(PlayRandom::Next(), 2929728658u);
    EXPECT_EQ(PlayRandom::Next(), 1652642915u);
    EXPECT_EQ(PlayRandom::Next(), 2029426105u);

    PlayRandom::SetSeed(777);
    for (int expect : {4, 35, 99, 90, 0}) EXPECT_EQ(PlayRandom::Next(100), expect);
}

TEST(PlayRandomTest, AStateCarriedOverGivesTheSameDraws) {
    PlayRandom::SetSeed(42);
    const PlayRandom::State state = PlayRandom::GetState();
    std::vector<uint32_t> first;
    for (int i = 0; i < 10; ++i) first.push_back(PlayRandom::Next());
    // Another seed moves the generator away first, so equal draws can come only from the restored
    // state.
    PlayRandom::SetSeed(7);
    PlayRandom::SetState(state);
    for (uint32_t value : first) EXPECT_EQ(PlayRandom::Next(), value);
}

}  // namespace
}  // namespace sevenfold
