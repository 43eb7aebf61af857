/*
 * Runs the titan challenges as a cycle of play, optional extra duel, close, wait and reopen. The
 * state lives in parallel lists indexed by slot. SetupTitans fills them from the save and then
 * validates them; after a battle the counts go through TitanUpdateState, and TitanStoreState
 * writes the slot back. Closing raises the total of the slot and starts the timer, and
 * OpenNextTitan takes the total of slot 0 as the row of the next titan.
 */
#include "meta/titans.h"

#include <algorithm>

#include "meta/boosts.h"
#include "meta/economy.h"
#include "meta/meta_random.h"
#include "meta/setup/battles_setup.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/table_index.h"
#include "meta/setup/titans_setup.h"
#include "meta/titan_state.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int TITAN_SLOTS = 5;
constexpr int PLAY_KIND_TITAN = 2;
constexpr int TUTORIAL_TITAN = 3;
constexpr int FIRST_PIECE_COLOR = 2;

// A bad index falls back to row 0, so callers still get a titan; the table needs at least one row.
const TitanSetup& Titan(int index) {
    return TitansSetup[IsValidIndex(index, TitansSetup.size()) ? static_cast<std::size_t>(index) : 0];
}

// Clamps the selected location to a slot of the lists, so 7 gives 4 and -1 gives 0.
int ActiveSlot() { return std::clamp(TitanLocation->valueOf(), 0, TITAN_SLOTS - 1); }

void OpenNextTitan(LocalData& data) {
    // The number of closed challenges doubles as the table row: 0 opens the first titan, 1 the
    // second, and once it reaches TITANS_COUNT the row is drawn at random.
    int titan = TitanPlayTotal->GetValueAsInteger(0);
    if (titan < 0 || titan >= TITANS_COUNT) titan = RandomRange(0, TITANS_COUNT);
    TitanPlayStates->SetValue(TITAN_STATE_PLAY, 0);
    TitanPlayExtra->SetValue(0, 0);
    TitanPlayIndex->SetValue(titan, 0);
    TitanPlayMode->SetValue(0, 0);
    TitanPlayWins->SetValue(0, 0);
    TitanPlayLost->SetValue(0, 0);
    // Stored only after the whole slot is reset, because the store reads the lists back.
    TitanStoreState(0, data);
    TitanNotifyMark->SetValue(1);
}

}  // namespace

void SetupTitans(LocalData& data) {
    data.EnumTitansData([](int index, int state, std::string_view titan, int mode, int wins, int lost, int total,
                           int extra) { RestoreTitanData(index, state, titan, mode, wins, lost, total, extra); });
    ValidateTitanData(data);
}

void ValidateTitanData(LocalData& data) {
    if (TitanPlayStates->GetValueAsInteger(0) == TITAN_STATE_WAIT) {
        RestoreTimerStart(*TimeTitanStart, data);
        return;
    }
    for (int slot = 0; slot < TITAN_SLOTS; ++slot) {
        if (TitanPlayStates->GetValueAsInteger(slot) == TITAN_STATE_WIN) TitanNotifyMark->SetValue(1);
    }
}

void RestoreTitanData(int index, int state, std::string_view titanId, int battleMode, int wins, int lost, int battles,
                      int extra) {
    if (!IsValidIndex(index, TITAN_SLOTS)) return;
    // A negative state is a slot out of use; a state that no challenge has reads as an open challenge.
    TitanPlayStates->SetValue(state < 0 ? -1 : (state <= TITAN_STATE_WIN ? state : TITAN_STATE_PLAY), index);
    TitanPlayIndex->SetValue(GetTitanIndex(titanId), index);
    TitanPlayMode->SetValue(IsValidIndex(battleMode, NUM_BATTLE_MODES) ? battleMode : 0, index);
    TitanPlayWins->SetValue(std::max(wins, 0), index);
    TitanPlayLost->SetValue(std::max(lost, 0), index);
    TitanPlayTotal->SetValue(std::max(battles, 0), index);
    TitanPlayExtra->SetValue(extra > 0 ? 1 : 0, index);
}

void OnTitanTimeStart(LocalData& data) { OpenNextTitan(data); }

void OnTitanForceStart(LocalData& data) {
    // The wait ends here by payment, so the timer is stopped before the challenge opens.
    TimeTitanStart->Cancel();
    SubstractFunds(EconomyId::TitanStart, data, "TitanForceStart");
    OpenNextTitan(data);
}

void OnTitanBattleEnter() {
    const TitanSetup& titan = Titan(TitanActiveIdx->GetValueAsInteger());
    RivalNickName->SetValue(titan.forename);
    RivalAvatarImg->SetValue(titan.avatar);
    RivalUserLevel->SetValue(titan.power);
    FOE_AssetActor->SetValue(titan.character);
    FOE_Affinity->SetValue(titan.affinity);
    FOE_ValueAffty->SetValue(titan.pointsAffty);
    FOE_ValueSkill->SetValue(titan.pointsSkill);
}

void OnTitanTutorialEnter() {
    // The titan is set before OnTitanBattleEnter, which reads it back through TitanActiveIdx.
    TitanPlayIndex->SetValue(TUTORIAL_TITAN, 0);
    PlayBattleMode->SetValue(static_cast<int>(BattleMode::Classical));
    PlayExtraColor->SetValue(-1);
    OnTitanBattleEnter();
}

void OnTitanBattleStart() {
    const int mode = TitanActiveMode->GetValueAsInteger();
    PlayBattleMode->SetValue(IsValidIndex(mode, NUM_BATTLE_MODES) ? mode : 0);
    PlayExtraColor->SetValue(-1);
}

void OnTitanExtraDuel(LocalData& data) {
    const int slot = ActiveSlot();
    // Nothing is paid unless the duel is on offer, so a second call, finding the state at play,
    // does nothing.
    if (TitanPlayStates->GetValueAsInteger(slot) != TITAN_STATE_ASK) return;
    SubstractFunds(EconomyId::ExtraDuel, data, "TitanExtraDuel");
    TitanPlayExtra->SetValue(1, slot);
    TitanPlayStates->SetValue(TITAN_STATE_PLAY, slot);
    // The whole slot is stored, not only the flag: a restart must find the duel open.
    TitanStoreState(slot, data);
    data.SetTitanExtra(slot);
}

void OnTitanCloseBattle(LocalData& data) {
    const int slot = ActiveSlot();
    // This count picks the titan of the next challenge, so it is raised here while wins and losses
    // are cleared.
    TitanPlayTotal->AddValue(1, slot);
    TitanPlayStates->SetValue(TITAN_STATE_WAIT, slot);
    TitanPlayExtra->SetValue(0, slot);
    TitanPlayWins->SetValue(0, slot);
    TitanPlayLost->SetValue(0, slot);
    TitanStoreState(slot, data);
    RestartGiftTimer(*TimeTitanStart, data);
}

// Changes the lists only; TitanStoreState has to follow for the save to hold the result. Right
// after OnTitanExtraDuel the counts are still 2:3 and would give the ask state again, so a new
// result must be counted first.
void TitanUpdateState(int index) {
    if (!IsValidIndex(index, TITAN_SLOTS)) return;
    const int state = TitanStateFor(TitanPlayWins->GetValueAsInteger(index), TitanPlayLost->GetValueAsInteger(index));
    if (state != TitanPlayStates->GetValueAsInteger(index)) TitanPlayStates->SetValue(state, index);
}

void TitanStoreState(int index, LocalData& data) {
    if (!IsValidIndex(index, TITAN_SLOTS)) return;
    // The titan is saved by uid rather than row, so a reordered table still restores the same
    // titan.
    data.SetTitanData(index, TitanPlayStates->GetValueAsInteger(index),
                      Titan(TitanPlayIndex->GetValueAsInteger(index)).uid, TitanPlayMode->GetValueAsInteger(index),
                      TitanPlayWins->GetValueAsInteger(index), TitanPlayLost->GetValueAsInteger(index),
                      TitanPlayTotal->GetValueAsInteger(index), TitanPlayExtra->GetValueAsInteger(index));
}

int GetTitanSkillType(int titanIdx) { return static_cast<int>(Titan(titanIdx).skill); }

int GetTitanIndex(std::string_view uid) {
    for (int index = 0; index < TITANS_COUNT; ++index) {
        if (TitansSetup[static_cast<std::size_t>(index)].uid == uid) return index;
    }
    return 0;
}

int GetPlayModeExtraColor() {
    if (TitanPlayActive->valueOf() != PLAY_KIND_TITAN || PlayExtraColor->valueOf() < 0) return -1;
    // The stored colour counts from 0 and the result from 2, so 0 returns 2 and 3 returns 5.
    return PlayExtraColor->valueOf() + FIRST_PIECE_COLOR;
}

}  // namespace sevenfold::DataSetup
