#pragma once

#include <string_view>

#include "data/save/local_data.h"

namespace sevenfold::DataSetup {

// Funds checks answer the currency that is short (`CurrencyID`), or NO_DEFICIT when the player can pay.
inline constexpr int NO_DEFICIT = -1;

/// Whether the balance covers the first price of an economy row.
int ValidateFunds(int economyId);
/// Whether the balances cover both stakes; gems are checked first.
int ValidateFunds(int amountCoins, int amountGems);
/// The first price of an economy row.
int GetAcquireCost(int economyId);

/// Pays the first price of an economy row and reports it under `itemName`. Balances never go below zero.
void SubstractFunds(int economyId, LocalData& data, std::string_view itemName);
/// Pays `amount` of a currency without a report; an unknown currency pays nothing.
void SubstractCurrency(int currencyId, int amount, LocalData& data);
/// Adds to a balance and saves it.
void AddCurrency(int currencyId, int amount, LocalData& data);

/// Fill the acquire popup (two offers of one gadget, of fight passes for a hero, or of the cups doubler).
void SetItemAcquire_Gadget(int index);
void SetItemAcquire_Pass(int index);
void SetItemAcquire_Doubler();
void SetItemAcquire_EconomyOptions(int economyId, int costBase);
void SetItemAcquire_Economy(int economyId);

/// Buys offer `idx` of the acquire popup. On a shortage `fundsDeficit` names the currency and nothing changes.
bool OnItemAcquire(int idx, LocalData& data, int& fundsDeficit);
/// Buys the gadget bag for 48 hours; the caller has checked the funds.
void OnItemAcquire_GoldBag(LocalData& data);

}  // namespace sevenfold::DataSetup
