/*
 * Keeps the coin and gem balances and runs the acquire popup. The SetItemAcquire methods write the
 * reward kind, the texts and the offers into shared values, and OnItemAcquire reads those values
 * back to grant and charge one offer, so the popup has to be filled first. A balance is changed in
 * memory and then copied to the save.
 */
#include "meta/economy.h"

#include <vector>

#include "data/analytics/game_analytics.h"
#include "ids/reward_id.h"
#include "meta/boosts.h"
#include "meta/setup/economy_setup.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/setup/table_index.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int GOLD_BAG_HOURS = 48;

// An id outside the table falls back to row 0, so callers always get a valid row.
const EconomyElement& Element(int economyId) {
    return EconomyElements[IsValidIndex(economyId, EconomyElements.size()) ? static_cast<std::size_t>(economyId) : 0];
}

// Any id other than Gems yields the coins, which is why SubstractCurrency and AddCurrency reject
// unknown ids before they come here.
DataInt& Balance(int currencyId) { return currencyId == CurrencyID::Gems ? *TotalGems : *TotalCoins; }

// Copies the current balance, so it has to run after the change.
void StoreBalance(int currencyId, LocalData& data) {
    if (currencyId == CurrencyID::Gems) {
        data.userTotalGems(TotalGems->valueOf());
    } else {
        data.userTotalCoins(TotalCoins->valueOf());
    }
}

void SetFooter(std::string_view first, std::string_view second) {
    SetElements(*RewardFooter, {MakeText(first), MakeText(second)});
}

// Replaces the previous offers as a whole. The costs stored here are the ones OnItemAcquire
// charges.
void SetOffers(int currency, const EconomyAmounts& amounts, const EconomyAmounts& costs) {
    AcquireCurrency->SetValue(currency);
    AcquireAmounts->Set(std::vector<int32_t>(amounts.begin(), amounts.end()));
    AcquireCosts->Set(std::vector<int32_t>(costs.begin(), costs.end()));
}

}  // namespace

// A balance equal to the price is enough.
int ValidateFunds(int economyId) {
    const EconomyElement& row = Element(economyId);
    return Balance(row.acquireCurrency).valueOf() >= row.acquireCost[0] ? NO_DEFICIT : row.acquireCurrency;
}

// Only one shortage is reported: with both balances at 0, stakes of 100 coins and 5 gems give
// Gems.
int ValidateFunds(int amountCoins, int amountGems) {
    if (TotalGems->valueOf() < amountGems) return CurrencyID::Gems;
    if (TotalCoins->valueOf() < amountCoins) return CurrencyID::Coins;
    return NO_DEFICIT;
}

int GetAcquireCost(int economyId) { return Element(economyId).acquireCost[0]; }

// Does not check the balance itself, and the report carries the full price, so ValidateFunds
// belongs before this call.
void SubstractFunds(int economyId, LocalData& data, std::string_view itemName) {
    const EconomyElement& row = Element(economyId);
    const int cost = row.acquireCost[0];
    SubstractCurrency(row.acquireCurrency, cost, data);
    GameAnalytics::OnSpentCurrency(cost, row.acquireCurrency == CurrencyID::Coins, itemName);
}

void SubstractCurrency(int currencyId, int amount, LocalData& data) {
    if (currencyId != CurrencyID::Coins && currencyId != CurrencyID::Gems) return;
    Balance(currencyId).SubtractNonZero(amount);
    StoreBalance(currencyId, data);
}

void AddCurrency(int currencyId, int amount, LocalData& data) {
    if (currencyId != CurrencyID::Coins && currencyId != CurrencyID::Gems) return;
    Balance(currencyId).Add(amount);
    StoreBalance(currencyId, data);
}

// An index outside the table leaves the popup as it was.
void SetItemAcquire_Gadget(int index) {
    if (!IsValidIndex(index, GadgetsSetup.size())) return;
    RewardTypeId->SetValue(RewardId::Gadget);
    RewardHeader->SetValue(std::string_view("MORE GADGETS"));
    // Remembers which gadget OnItemAcquire has to credit; the offers themselves hold only amounts
    // and costs.
    RewardGtType->SetValue(index);
    SetFooter("Get gadget", GtTitles->GetValueAsString(index));
    SetItemAcquire_EconomyOptions(EconomyId::Gadget, GadgetsSetup[static_cast<std::size_t>(index)].cost);
}

void SetItemAcquire_Pass(int index) {
    if (!IsValidIndex(index, HeroesSetup.size())) return;
    RewardTypeId->SetValue(RewardId::FightPass);
    RewardHeader->SetValue(std::string_view("FIGH PASSES"));
    RewardPassHero->SetValue(index);
    SetFooter("Get more for", HeroNames->GetValueAsString(index));
    SetItemAcquire_EconomyOptions(EconomyId::FightPass, HeroesSetup[static_cast<std::size_t>(index)].costPass);
}

void SetItemAcquire_Doubler() {
    RewardTypeId->SetValue(RewardId::Doubler);
    RewardHeader->SetValue(std::string_view("CUPS DOUBLER"));
    SetFooter("Earn x2 Cups within the", "NEXT 48 HOURS");
    SetItemAcquire_Economy(EconomyId::DoubleCups);
}

// Uses the row's currency and amounts but derives the prices from the item's own base cost, unlike
// SetItemAcquire_Economy, which takes the row's prices.
void SetItemAcquire_EconomyOptions(int economyId, int costBase) {
    const EconomyElement& row = Element(economyId);
    SetOffers(row.acquireCurrency, row.acquireAmount, row.CalculateAcquireCost(costBase));
}

void SetItemAcquire_Economy(int economyId) {
    const EconomyElement& row = Element(economyId);
    SetOffers(row.acquireCurrency, row.acquireAmount, row.acquireCost);
}

// Grants first and charges last. Each failing path returns before anything is granted or paid, so
// false means that balances, stocks and boosts are unchanged.
bool OnItemAcquire(int idx, LocalData& data, int& fundsDeficit) {
    fundsDeficit = NO_DEFICIT;
    // Both lists are checked because the offer's cost and amount are read from them separately.
    if (idx < 0 || idx >= AcquireCosts->Count() || idx >= AcquireAmounts->Count()) return false;
    const int currency = AcquireCurrency->valueOf();
    const int cost = AcquireCosts->GetValueAsInteger(idx);
    if (Balance(currency).valueOf() < cost) {
        fundsDeficit = currency;
        return false;
    }
    // The unit depends on the reward kind: hours for the doubler, passes for a hero, pieces for a
    // gadget.
    const int amount = AcquireAmounts->GetValueAsInteger(idx);
    std::string_view item;
    switch (RewardTypeId->valueOf()) {
        case RewardId::Doubler:
            ExtendBoostTimer(*TimeDoubleCups, amount, data);
            item = "Doubler";
            break;
        case RewardId::FightPass: {
            const int hero = RewardPassHero->valueOf();
            if (!IsValidIndex(hero, HeroesSetup.size())) return false;
            // AddValue supplies the new total, and that total, not the amount bought, goes to the
            // save.
            data.SetHeroPasses(HeroesSetup[static_cast<std::size_t>(hero)].uid, HeroPasses->AddValue(amount, hero));
            item = "FightPass";
            break;
        }
        case RewardId::Gadget: {
            const int gadget = RewardGtType->valueOf();
            if (!IsValidIndex(gadget, GadgetsSetup.size())) return false;
            data.SetGadgetCount(GadgetsSetup[static_cast<std::size_t>(gadget)].uid,
                                GtQuantities->AddValue(amount, gadget));
            item = "Gadget";
            break;
        }
        default: return false;
    }
    // Reached only after a grant; an unknown reward kind has already returned without paying.
    SubstractCurrency(currency, cost, data);
    GameAnalytics::OnSpentCurrency(cost, currency == CurrencyID::Coins, item);
    return true;
}

// The price comes from the economy row, but the duration is the fixed GOLD_BAG_HOURS.
void OnItemAcquire_GoldBag(LocalData& data) {
    RewardTypeId->SetValue(RewardId::GoldBag);
    RewardHeader->SetValue(std::string_view("GOLD BAG"));
    SetFooter("INFINITE GADGETS", "FOR 2 DAYS");
    RewardUnlock->SetValue(0);
    SubstractFunds(EconomyId::GoldBag, data, "GoldBag48h");
    ExtendBoostTimer(*TimeGoldBag, GOLD_BAG_HOURS, data);
}

}  // namespace sevenfold::DataSetup
