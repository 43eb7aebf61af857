/*
 * Turns battle results into cups, points and leaderboard scores with pure functions that share no
 * state.
 */
#include "meta/battle_scores.h"

#include <algorithm>
#include <cmath>

namespace sevenfold::DataSetup {

namespace {
constexpr int FIRST_CUP_BAND = 200;
}

int CalcCupsForScore(int score) {
    int band = FIRST_CUP_BAND;
    int cups = 1;
    // A score of 700 leaves 500 after the first band and 100 after the second, giving 3 cups.
    while (band < score) {
        score -= band;
        band *= 2;
        ++cups;
    }
    return cups;
}

int CalcPoints(int counter) { return (counter + 1) * (counter + 2) / 2; }

BattleScores CalcScore(int H, int L) {
    // Avoids dividing zero by zero below.
    if (H == 0) return {};
    const float high = static_cast<float>(H);
    const float low = static_cast<float>(L);
    // `b` grows from 0 when `L` is 0 to about 0.41 on a tie; 100 against 50 gives scores of 213
    // and 76.
    const float b = 0.5F - 1.0F / (std::pow(10.0F, low / high) + 1.0F);
    return {.S1 = static_cast<int>(std::ceil(2.0F * high + b * low)),
            .S2 = static_cast<int>(std::ceil((2.0F * b + 1.0F) * low))};
}

int CalcPlayScore(int scoreOwn, int scoreFoe) {
    const BattleScores scores = CalcScore(std::max(scoreOwn, scoreFoe), std::min(scoreOwn, scoreFoe));
    return scoreOwn > scoreFoe ? scores.S1 : scores.S2;
}

int CalcPlayScoreOpponent(int scoreOwn, int scoreFoe) {
    const BattleScores scores = CalcScore(std::max(scoreOwn, scoreFoe), std::min(scoreOwn, scoreFoe));
    return scoreFoe >= scoreOwn ? scores.S1 : scores.S2;
}

}  // namespace sevenfold::DataSetup
