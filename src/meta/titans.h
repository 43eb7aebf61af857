#pragma once

#include <string_view>

#include "data/save/local_data.h"

namespace sevenfold::DataSetup {

/// Restores the challenge slots and, while slot 0 waits, the start timer.
void SetupTitans(LocalData& data);
/// Callback of the save's slot list; a slot or titan outside its table is ignored or falls back to the first titan.
void RestoreTitanData(int index, int state, std::string_view titanId, int battleMode, int wins, int lost, int battles,
                      int extra);
/// After the restore: while slot 0 waits, its start timer runs on from its saved start; a won prize marks the
/// titans button.
void ValidateTitanData(LocalData& data);
/// A new titan challenge opens in slot 0: the titans in table order, then at random.
void OnTitanTimeStart(LocalData& data);
/// Pays to open the next challenge now.
void OnTitanForceStart(LocalData& data);
/// Shows the active slot's titan as the rival.
void OnTitanBattleEnter();
/// The tutorial is fought against the fourth titan, in the classical mode.
void OnTitanTutorialEnter();
void OnTitanBattleStart();
/// Buys the extra duel of a challenge at 2 wins and 3 losses.
void OnTitanExtraDuel(LocalData& data);
/// Closes the active challenge and starts the wait for the next titan.
void OnTitanCloseBattle(LocalData& data);
/// The challenge state after a settled titan battle.
void TitanUpdateState(int index);
void TitanStoreState(int index, LocalData& data);
int GetTitanSkillType(int titanIdx);
/// The titan of a uid, the first titan when none matches.
int GetTitanIndex(std::string_view uid);
/// The colour that scores extra in a titan battle's turn, or -1.
int GetPlayModeExtraColor();

}  // namespace sevenfold::DataSetup
