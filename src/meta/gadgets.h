#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/save/local_data.h"
#include "data/values/date_time.h"

namespace sevenfold::DataSetup {

/// Whether the gadget bag ran when the current battle started: then battle use leaves the counts alone.
inline bool LockPlayGadgets = false;

/// Builds the gadget lists; "G01" and "G02" are owned from the start.
void InitializeGadgets();
/// Restores the stock and the two battle slots from the save.
void SetupGadgets(LocalData& data);
/// Callbacks of the save's gadget and slot lists; unknown uids and slots are ignored.
void LoadGadgetData(std::string_view id, int quantity, DateTime eedate);
void RestoreGadgetSelected(std::string_view id, int order);
/// Owned gadgets first, each group in index order.
void ValidateGadgetsViewOrder();
/// Empties the battle slots whose gadget can no longer be used; the saved choice stays.
void ValidateGadgetsSelected();
/// Owned and either in stock or covered by the running gadget bag.
bool IsGadgetAvailable(int index);
/// Puts a gadget into the slot the picker is filling and saves the choice.
void ApplyGadgetSelect(int index, LocalData& data);
/// Unlocks a gadget with its starting stock.
void GadgetUnlock(int index, LocalData& data);
/// The owned gadgets in random order.
std::vector<int> GetEnabledGadgetsShuffled();
/// The uids of the two battle slots as the opponent receives them.
std::string SerializeGadgetsSelected();
/// Uses up one piece of a gadget the local player applied in battle, unless the bag covered the battle.
void OnPlayGadgetApplied(int index, LocalData& data);

/// Changes a gadget's stock by `delta` (not below zero) and saves it.
void AddGadgetCount(int index, int delta, LocalData& data);

}  // namespace sevenfold::DataSetup
