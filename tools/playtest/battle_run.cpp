#include "tools/playtest/battle_run.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "ids/mode_id.h"
#include "ids/popup_id.h"
#include "meta/economy.h"
#include "meta/heroes.h"
#include "meta/setup/economy_setup.h"
#include "meta/values.h"
#include "tools/playtest/driver/play_steps.h"
#include "ui/ui_manager.h"

namespace playtest {

namespace {

using sevenfold::ModeId;
using sevenfold::PopupID;
namespace DS = sevenfold::DataSetup;

// Frames that a screen gets to settle after a tap before the next look at it.
constexpr int SETTLE_FRAMES = 45;
// Looks at the screen without a battle ending before the run counts as stuck.
constexpr int STUCK_STEPS = 400;
constexpr int CARDS = 3;
constexpr float BATTLE_SECONDS = 900;
constexpr int CARELESS_EVERY = 3;
constexpr int CARELESS = 0;
constexpr int SKILFUL = 100;

// Controls that take a player on from a screen that shows something and waits for a tap, most specific first.
constexpr std::string_view TAP_ON[] = {
    "Screen_BetReward/tapArea",
    "Screen_TapContinue",
    "chestState_1",
    "chestState_2",
    "btn_Claim",
    "btn_Collect",
    "btn_Ok",
    "btn_Close",
    "btn_Back",
};

bool Coins(BattleRun::Bet bet) { return bet == BattleRun::Bet::Both || bet == BattleRun::Bet::Coins; }
bool Gems(BattleRun::Bet bet) { return bet == BattleRun::Bet::Both || bet == BattleRun::Bet::Gems; }

}  // namespace

BattleRun::BattleRun(GameDriver& game, Settings settings) : m_game(game), m_settings(std::move(settings)) {}

int BattleRun::mode() const { return m_game.mode(); }

int BattleRun::popup() const { return m_game.ui().popupActive(); }

bool BattleRun::TapSettle(std::string_view part) {
    if (!m_game.Tap(part)) return false;
    m_game.Frames(SETTLE_FRAMES);
    return true;
}

void BattleRun::Dump() {
    std::fprintf(stderr, "  mode %d popup %d, targets:\n", mode(), popup());
    for (const Target& target : m_game.Targets()) std::fprintf(stderr, "    %s\n", target.path.c_str());
    if (const char* trace = std::getenv("PLAYTEST_TRACE")) {
        if (auto shot = m_game.Shot()) shot->WritePng(fmt::format("{}/stuck.png", trace));
    }
}

bool BattleRun::HasPass() const { return DS::AHO_Passes->GetValueAsInteger() > 0 || DS::TimeGoldPass->countdown(); }

std::string BattleRun::Summary() const {
    return fmt::format("titan duels {} (extra {}), bets won {} lost {} declined {}, gadgets {}, passes earned {}",
                       m_titanDuels, m_extraDuels, m_betsWon, m_betsLost, m_declined, GadgetsUsed(), m_passesEarned);
}

// The bet popup: the stake of this battle's turn in the order, chosen on the popup's own panels.
void BattleRun::ChooseBet() {
    m_bet = m_settings.bets.empty() ? Bet::Declined : m_settings.bets[m_played % m_settings.bets.size()];
    const int coins = DS::TotalCoins->valueOf();
    // A player who cannot pay a stake leaves it out, as the shop that opened last time taught.
    const bool coinsShort = coins < DS::BET_COINS_SET;
    const bool gemsShort = DS::TotalGems->valueOf() < DS::BET_GEMS_SET;
    if ((Coins(m_bet) && coinsShort) || (Gems(m_bet) && gemsShort)) {
        m_bet = !coinsShort ? Bet::Coins : !gemsShort ? Bet::Gems : Bet::Declined;
    }
    if (m_bet == Bet::Declined) {
        ++m_declined;
        TapSettle("Screen_BetSelect/window/group/bot/btn_No");
        return;
    }
    // Both stakes come chosen; a press on a panel drops its stake.
    if (!Gems(m_bet)) TapSettle("Screen_BetSelect/window/group/mid/content/panel_2");
    if (!Coins(m_bet)) TapSettle("Screen_BetSelect/window/group/mid/content/panel_1");
    TapSettle("Screen_BetSelect/window/group/bot/btn_Yes");
    if (mode() == int(ModeId::FindOpponent) && Coins(m_bet) && DS::TotalCoins->valueOf() != coins - DS::BET_COINS_SET) {
        m_failure =
            fmt::format("the coin stake was not taken: {} coins before, {} after", coins, DS::TotalCoins->valueOf());
    }
}

// The result of a battle that just ended, and the bet's winnings.
void BattleRun::Settle() {
    const bool victory = mode() == int(ModeId::GameVictory) || mode() == int(ModeId::TitanVictory);
    ++m_played;
    m_titansOut = false;
    m_soughtHero = false;
    (victory ? m_won : m_lost)++;
    constexpr const char* BETS[] = {"both stakes", "coins", "gems", "no bet"};
    fmt::print("battle {}: {} {}, {} {}:{}\n", m_played, m_online ? "online" : "titan",
               m_online ? BETS[int(m_bet)] : "", victory ? "won" : "lost", DS::PlayHandScore->GetValueAsInteger(0),
               DS::PlayHandScore->GetValueAsInteger(1));
    if (m_settings.onResult) m_settings.onResult(victory);
    if (!m_online) {
        ++m_titanDuels;
        return;
    }
    const int wantCoins = victory && Coins(m_bet) ? DS::BET_COINS_WON : 0;
    const int wantGems = victory && Gems(m_bet) ? DS::BET_GEMS_WON : 0;
    if (DS::BetReward->GetValueAsInteger(0) != wantCoins || DS::BetReward->GetValueAsInteger(1) != wantGems) {
        m_failure = fmt::format("bet winnings {} coins {} gems after a {}; expected {} and {}",
                                DS::BetReward->GetValueAsInteger(0), DS::BetReward->GetValueAsInteger(1),
                                victory ? "victory" : "defeat", wantCoins, wantGems);
    }
    if (m_bet != Bet::Declined) (victory ? m_betsWon : m_betsLost)++;
    m_bet = Bet::Declined;
}

// A fight pass when none is left: the main screen's pass button and what it offers. Short of the price, that
// leads to the shop, where the free passes wait on the first bookmark: a player whose timer still runs comes back
// once it has run out.
bool BattleRun::EarnPass() {
    // The hero screen's pass panel gives the free passes once their timer has run out; a player waits for that.
    if (DS::TimeGetPass->countdown()) {
        m_game.Jump(std::chrono::hours(1 - DS::TimeGetPass->GetEndHoursFromNow()));
        m_game.Frames(SETTLE_FRAMES);
    }
    if (TapSettle("btnHeroInfo") && mode() == int(ModeId::HeroInfo) && TapSettle("panelLt/areaPress")) {
        constexpr int CLAIM_TAPS = 4;
        for (int tap = 0; tap < CLAIM_TAPS && mode() == int(ModeId::ClaimItem); ++tap) TapOn();
        if (mode() == int(ModeId::HeroInfo)) TapSettle("Screen_Header/btn_Back");
        ++m_passesEarned;
        return true;
    }
    if (mode() != int(ModeId::Main)) TapSettle("Screen_Header/btn_Back");
    if (!TapSettle("btnBuyPass")) return false;
    for (std::string_view part : {"btn_Free", "btn_Get", "btn_Buy", "btn_Watch"}) {
        if (TapSettle(part)) break;
    }
    m_game.Frames(SETTLE_FRAMES);
    if (mode() == int(ModeId::Shop)) {
        TapSettle("menuTabs/tabSelect/Strip/Tab_1");
        if (DS::TimeGetPass->countdown()) {
            m_game.Jump(std::chrono::hours(1 - DS::TimeGetPass->GetEndHoursFromNow()));
            m_game.Frames(SETTLE_FRAMES);
        }
        TapSettle("holderPair_Gifts/element_2");
        TapOn();
    }
    if (HasPass()) ++m_passesEarned;
    return true;
}

// Whether the battle about to be played is lost on purpose: to run out of fight passes, or to reach the titan
// challenge's offer of an extra duel (two wins and three losses).
bool BattleRun::SitsOut() const {
    if (m_online) return m_settings.runOutOfPasses && m_played > 0 && m_passesEarned == 0;
    constexpr int WINS_FOR_EXTRA = 2;
    constexpr int DUELS = 3;
    return m_settings.seekExtraDuel && m_extraDuels == 0 &&
           DS::TitanActiveWins->GetValueAsInteger() == WINS_FOR_EXTRA &&
           DS::TitanActiveLost->GetValueAsInteger() < DUELS;
}

bool BattleRun::TapOn() {
    for (std::string_view part : TAP_ON) {
        if (TapSettle(part)) return true;
    }
    return false;
}

// One look at the screen and the tap that a player would make there.
void BattleRun::Step() {
    if (popup() == int(PopupID::BetSelect)) return ChooseBet();
    if (popup() == int(PopupID::BetReward)) {
        TapSettle("Screen_BetReward/tapArea");
        return;
    }
    const bool titanTurn =
        m_settings.titanEvery > 0 && !m_titansOut && m_played % m_settings.titanEvery == m_settings.titanEvery - 1;
    switch (ModeId(mode())) {
        case ModeId::Main:
            if (!HasPass()) {
                // Free passes go to a hero of the rule's choosing: fight with the one that has them.
                for (int hero = 0; hero < DS::HeroPasses->Count() && !m_soughtHero; ++hero)
                    m_seekHero |= DS::IsHeroEnabled(hero) && DS::HeroPasses->GetValueAsInteger(hero) > 0;
                if (m_seekHero) {
                    m_soughtHero = true;
                    m_heroCard = 0;
                    TapSettle("holder_footer/menu/element_2");
                    return;
                }
                if (!EarnPass()) m_failure = "no fight pass left, and none to be had";
                // The passes may have gone to another hero: the fighters are looked through again.
                m_soughtHero = false;
                return;
            }
            TapSettle(titanTurn ? "holder_play/content1/btn_Titans" : "holder_play/content1/btn_Play");
            return;
        case ModeId::Battles:
            // Out of passes, the cards take no press: the passes are earned from the main screen.
            if (titanTurn || !HasPass()) {
                TapSettle("Screen_Header/btn_Back");
                return;
            }
            // An empty gadget slot opens the picker on the card's press: any gadget that is there fills it.
            if (DS::GtSelect_State->valueOf() == 1) {
                if (!TapSettle("Assembly_Gadget_Select")) TapSettle("btn_Close");
                return;
            }
            if (m_settings.beforeCard && !m_settings.beforeCard()) {
                m_stopped = true;
                return;
            }
            m_online = true;
            TapSettle(
                fmt::format("Assembly_BattleInfo_{}", m_settings.card > 0 ? m_settings.card : 1 + m_played % CARDS));
            return;
        case ModeId::Fighters:
            if (m_seekHero) {
                std::vector<Target> cards;
                for (const Target& target : m_game.Targets()) {
                    if (target.path.starts_with("Screen_Heroes/") &&
                        target.path.find("Assembly_Hero") != std::string::npos)
                        cards.push_back(target);
                }
                if (m_heroCard < int(cards.size())) {
                    m_game.TapAt(cards[size_t(m_heroCard++)].centre);
                    m_game.Frames(SETTLE_FRAMES);
                    return;
                }
                m_seekHero = false;
            }
            TapSettle("Screen_Header/btn_Back");
            return;
        case ModeId::HeroInfo:
            if (m_seekHero && DS::AHO_Passes->GetValueAsInteger() > 0 && TapSettle("btn_DoSelect")) {
                m_seekHero = false;
                return;
            }
            TapSettle("Screen_Header/btn_Back");
            return;
        case ModeId::FindOpponent: m_game.Frames(SETTLE_FRAMES); return;
        case ModeId::Shop:
            // A price that could not be paid opened the shop; the player goes back and plays on without it.
            TapSettle("Screen_Header/btn_Back");
            return;
        case ModeId::TitanWaitStart:
            // The titans rest: start them at once when the purse allows, else fight online meanwhile. A start
            // that did not take them to their islands (the shop opened, or nothing happened) is not tried again
            // before the next battle.
            if (!m_titansOut && DS::ValidateFunds(DS::EconomyId::TitanStart) == DS::NO_DEFICIT &&
                TapSettle("content/message/btn_Buy")) {
                m_titansOut = mode() != int(ModeId::TitanWorlds);
                return;
            }
            m_titansOut = true;
            TapSettle("Screen_Header/btn_Back");
            return;
        case ModeId::GamePlaying:
            m_settled = false;
            // Every few battles the player plays carelessly, and loses some of them.
            if (SitsOut() ? !SitOut(m_game, BATTLE_SECONDS)
                          : !PlayBattle(m_game, BATTLE_SECONDS, m_played % CARELESS_EVERY == 1 ? CARELESS : SKILFUL)) {
                m_failure = "the battle did not end";
            }
            return;
        case ModeId::GameVictory:
        case ModeId::GameDefeat:
        case ModeId::TitanVictory:
        case ModeId::TitanDefeat:
            // The result stays until its tap is taken: it counts once.
            if (!m_settled) Settle();
            m_settled = true;
            m_game.Frames(SETTLE_FRAMES);
            TapSettle("Screen_TapContinue");
            return;
        case ModeId::TitanWorlds:
            if (m_titansOut || !TapSettle("Screen_Islands/holderIslands/assembly_1/press")) TapSettle("btn_Back");
            return;
        case ModeId::TitanOpponent:
            m_online = false;
            if (TapSettle("states/state_1/btn_Play")) return;
            if (!m_extraBought && DS::ValidateFunds(DS::EconomyId::ExtraDuel) == DS::NO_DEFICIT &&
                TapSettle("stateAsk/holderButtons/btn_Buy")) {
                m_extraBought = true;
                if (mode() != int(ModeId::Shop)) ++m_extraDuels;
                return;
            }
            if (TapSettle("stateAsk/holderButtons/btn_Close") || TapSettle("states/stateWin") ||
                TapSettle("states/stateOver")) {
                m_extraBought = false;
                return;
            }
            break;
        default: break;
    }
    if (!TapOn()) m_game.Frames(SETTLE_FRAMES);
}

bool BattleRun::Play(int count) {
    const int until = m_played + count;
    int last = -1;
    int stuck = 0;
    while (m_played < until && m_failure.empty() && !m_stopped) {
        const int before = m_played;
        Step();
        if (m_played != before) stuck = 0;
        if (std::getenv("PLAYTEST_TRACE") && mode() != last) std::fprintf(stderr, "mode %d\n", mode());
        last = mode();
        if (++stuck > STUCK_STEPS) m_failure = "stuck";
    }
    return m_failure.empty() && !m_stopped;
}

}  // namespace playtest
