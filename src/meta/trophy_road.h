#pragma once

#include "data/save/local_data.h"
#include "ids/mode_id.h"

namespace sevenfold::DataSetup {

/// Fills the trophy lists, highest score first.
void InitializeTrophies();
/// Restores the cups and the claimed mark.
void SetupTrophies(LocalData& data);
/// Recomputes the row states, the row to scroll to and the progress to the next row.
void ValidateTrophies();
void ValidateTrophyStates();
void ValidateTrophyFocus();
void ValidateTrophyNextRatio();
/// Claims list element `index`, which must be the one claimable row; anything else claims nothing.
ModeId OnClaimTrophy(int index, LocalData& data);

}  // namespace sevenfold::DataSetup
