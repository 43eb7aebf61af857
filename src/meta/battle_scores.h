#pragma once

namespace sevenfold::DataSetup {

/// The two leaderboard scores of a battle: the winner's and the loser's.
struct BattleScores {
    int S1 = 0;
    int S2 = 0;
};

/// Cups for a winning score before any doubler: 1 up to 200, and one more each time a band twice the size of the
/// last one is passed (201..600 gives 2, 601..1400 gives 3, ...).
int CalcCupsForScore(int score);

/// Points for a battle in which the skill was applied `counter` times: 1, 3, 6, 10, 15, ...
int CalcPoints(int counter);

/// Leaderboard scores from the higher score `H` and the lower score `L`, in single precision as the board has
/// always counted them.
BattleScores CalcScore(int H, int L);

/// The local player's leaderboard score; a tie gives the loser's score.
int CalcPlayScore(int scoreOwn, int scoreFoe);
/// The opponent's leaderboard score; a tie gives the winner's score.
int CalcPlayScoreOpponent(int scoreOwn, int scoreFoe);

}  // namespace sevenfold::DataSetup
