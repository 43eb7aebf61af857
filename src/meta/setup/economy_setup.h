#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

namespace sevenfold::DataSetup {

namespace CurrencyID {
inline constexpr int Coins = 0;
inline constexpr int Gems = 1;
}  // namespace CurrencyID

/// Rows of `EconomyElements`.
namespace EconomyId {
inline constexpr int FightPass = 0;
inline constexpr int Gadget = 1;
inline constexpr int GoldBag = 2;
inline constexpr int ExtraDuel = 3;
inline constexpr int TitanStart = 4;
inline constexpr int DoubleCups = 5;
}  // namespace EconomyId

// The first progress document.
inline constexpr int INITIAL_COINS = 100;
inline constexpr int INITIAL_GEMS = 10;
inline constexpr int INITIAL_PASSES = 10;
inline constexpr int INITIAL_GADGETS = 10;
// Hours of the gift timers.
inline constexpr int TIME_GRANT_CURRENCY = 24;
inline constexpr int TIME_GRANT_GADGETS = 72;
inline constexpr int TIME_GRANT_PASSES = 48;
// The daily present.
inline constexpr int DAILYCOINS_BASE = 10;
inline constexpr int DAILYGEMS_BASE = 2;
// Statistic prizes.
inline constexpr int STATREWARD_BASE = 10;
inline constexpr int STATREWARD_STEP = 2;
// Stock that comes with a new hero or gadget.
inline constexpr int NEWHERO_PASSES = 2;
inline constexpr int GADGETNEW_AMOUNT = 2;
// Hours per rate step of the boosts a chest can hold, and the user level from which it can hold them.
inline constexpr int TIME_BASE_GPASS = 2;
inline constexpr int TIME_BASE_DCAPS = 2;
inline constexpr int MINLEVEL_PRIZES = 2;
// Hours an unlocked avatar pack or gadget stays marked new.
inline constexpr int TIME_MARK_NEW = 12;
// Bets on a battle.
inline constexpr int BET_COINS_SET = 10;
inline constexpr int BET_COINS_WON = 4;
inline constexpr int BET_GEMS_SET = 5;
inline constexpr int BET_GEMS_WON = 2;
inline constexpr int CROWNCHEST_GOAL = 50;
inline constexpr int USER_MAXRANK = 7;
inline constexpr int NUM_ACTIVE_TASKS = 4;
inline constexpr int TIME_REFRESH = 30;  ///< seconds a leaderboard page stays fresh
// Titan slot states.
inline constexpr int TITAN_STATE_WAIT = 0;
inline constexpr int TITAN_STATE_PLAY = 1;
inline constexpr int TITAN_STATE_ASK = 2;
inline constexpr int TITAN_STATE_OVER = 3;
inline constexpr int TITAN_STATE_WIN = 4;
inline constexpr std::string_view AVATAR_PATTERN = "Illustrations/Avatars/Avatar_{0}";
inline constexpr std::string_view AVATAR_DEFAULT = "Illustrations/Avatars/Avatar_0";

/// A short list of amounts held in place, so that the economy table stays constant data.
class EconomyAmounts {
public:
    static constexpr std::size_t CAPACITY = 2;

    constexpr EconomyAmounts() = default;
    constexpr EconomyAmounts(std::initializer_list<int> values) {
        for (int value : values) {
            if (m_size < CAPACITY) m_values[m_size++] = value;
        }
    }

    constexpr std::size_t size() const { return m_size; }
    constexpr bool empty() const { return m_size == 0; }
    constexpr int operator[](std::size_t index) const { return m_values[index]; }
    constexpr const int* begin() const { return m_values.data(); }
    constexpr const int* end() const { return m_values.data() + m_size; }

private:
    std::array<int, CAPACITY> m_values{};
    std::size_t m_size = 0;
};

/// One thing the player can buy in the economy: the currency, the amounts offered, their prices (or price factors
/// where the price depends on the item) and the amounts the timed gifts grant.
struct EconomyElement {
    int acquireCurrency = CurrencyID::Coins;
    EconomyAmounts acquireAmount;
    EconomyAmounts acquireCost;
    EconomyAmounts grantAmount;

    /// The prices of the offered amounts for an item of base price `costBase`.
    constexpr EconomyAmounts CalculateAcquireCost(int costBase) const {
        EconomyAmounts costs;
        for (int factor : acquireCost) costs = Append(costs, costBase * factor);
        return costs;
    }

private:
    static constexpr EconomyAmounts Append(const EconomyAmounts& list, int value) {
        switch (list.size()) {
            case 0: return {value};
            case 1: return {list[0], value};
            default: return list;
        }
    }
};

// clang-format off
inline constexpr std::array<EconomyElement, 6> EconomyElements = {{
    /* FightPass  */ {.acquireCurrency = CurrencyID::Gems,  .acquireAmount = {2, 4}, .acquireCost = {2, 3}, .grantAmount = {2}},
    /* Gadget     */ {.acquireCurrency = CurrencyID::Coins, .acquireAmount = {2, 5}, .acquireCost = {2, 4}, .grantAmount = {1}},
    /* GoldBag    */ {.acquireCurrency = CurrencyID::Gems,  .acquireAmount = {48},   .acquireCost = {700},  .grantAmount = {}},
    /* ExtraDuel  */ {.acquireCurrency = CurrencyID::Coins, .acquireAmount = {1},    .acquireCost = {90},   .grantAmount = {}},
    /* TitanStart */ {.acquireCurrency = CurrencyID::Coins, .acquireAmount = {1},    .acquireCost = {50},   .grantAmount = {}},
    /* DoubleCups */ {.acquireCurrency = CurrencyID::Gems,  .acquireAmount = {48},   .acquireCost = {200},  .grantAmount = {}},
}};
// clang-format on

}  // namespace sevenfold::DataSetup
