#pragma once

// A player's battles in the real game, by pointer alone: from the hub through the battle modes, the gadget picker,
// the bet and the search to the result and its winnings, or through the titans' island to a titan's duels and the
// extra duel; fight passes are earned when they run out. The battles and duel commands play through it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/driver/game_driver.h"

namespace playtest {

class BattleRun {
public:
    enum class Bet { Both, Coins, Gems, Declined };

    struct Settings {
        /// Every this many battles the player goes to the titans instead; 0 never.
        int titanEvery = 4;
        /// The stakes in turn; empty declines every bet.
        std::vector<Bet> bets{Bet::Both, Bet::Declined, Bet::Coins, Bet::Both, Bet::Gems};
        /// The battle card pressed, 1..3; 0 takes them in turn.
        int card = 0;
        /// From the second battle on, online battles are sat out until no fight pass is left and a new one was
        /// earned, so that the run goes through running out.
        bool runOutOfPasses = false;
        /// The first titan challenge that reaches two wins loses its duels until the extra duel is offered.
        bool seekExtraDuel = true;
        /// Called before the card is pressed; false stops the run.
        std::function<bool()> beforeCard;
        /// Called when a battle has ended, in its result mode.
        std::function<void(bool victory)> onResult;
    };

    BattleRun(GameDriver& game, Settings settings);

    /// Plays until `count` more battles have ended; false, with `failure()` saying why, when it could not.
    bool Play(int count);
    /// What the screen offered when the run stopped, on the error stream.
    void Dump();

    const std::string& failure() const { return m_failure; }
    int played() const { return m_played; }
    int won() const { return m_won; }
    int lost() const { return m_lost; }
    /// A line of what the battles went through.
    std::string Summary() const;

private:
    int mode() const;
    int popup() const;
    bool TapSettle(std::string_view part);
    bool HasPass() const;
    void ChooseBet();
    void Settle();
    bool EarnPass();
    bool TapOn();
    bool SitsOut() const;
    void Step();

    GameDriver& m_game;
    Settings m_settings;
    int m_played = 0;
    int m_won = 0;
    int m_lost = 0;
    int m_titanDuels = 0;
    int m_extraDuels = 0;
    int m_betsWon = 0;
    int m_betsLost = 0;
    int m_declined = 0;
    int m_passesEarned = 0;
    // The stake of the battle under way, whether it is an online one, and whether the extra duel of the titan
    // challenge under way was bought.
    Bet m_bet = Bet::Declined;
    bool m_online = false;
    bool m_extraBought = false;
    /// The active hero has no fight pass and another one has: the player looks through the fighters for it.
    bool m_seekHero = false;
    /// The titans rest and their early start cannot be paid: the titans' turn is an online battle.
    bool m_titansOut = false;
    int m_heroCard = 0;
    /// Looked through the fighters once since the last battle.
    bool m_soughtHero = false;
    bool m_stopped = false;
    // The result on the screen was counted; the first start's own result is not one of the run's.
    bool m_settled = true;
    std::string m_failure;
};

}  // namespace playtest
