/*
 * Pays out presents, gadget packs and random chests, writing what was given into the Unbox values
 * while it changes balances, stocks and boosts. GenerateUnboxingRewards draws a random chest but
 * knows only kinds of content; SetUnboxingRandomRewards hands it a callback that turns a kind into
 * hours, hero points or avatars. Kinds with nothing to give are left out before the draw, and a
 * chest with no kind left falls back to currency.
 */
#include "meta/chests.h"

#include <algorithm>

#include "data/toolkit.h"
#include "meta/avatars.h"
#include "meta/boosts.h"
#include "meta/economy.h"
#include "meta/gadgets.h"
#include "meta/heroes.h"
#include "meta/meta_random.h"
#include "meta/setup/economy_setup.h"
#include "meta/value_items.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

// Below this user level, and in a quarter of the other chests, a chest holds coins and gems only.
constexpr float CURRENCY_ONLY_CHANCE = 0.25F;
constexpr float SINGLE_ITEM_CHANCE = 0.25F;
constexpr int COINS_ROUNDING = 25;
constexpr int GEMS_ROUNDING = 10;

// The level test comes first, so below MINLEVEL_PRIZES no random number is drawn.
bool IsCurrencyOnly() { return TotalUserLevel->valueOf() < MINLEVEL_PRIZES || RandomValue() < CURRENCY_ONLY_CHANCE; }

// A boost that is still counting down is not offered again, and Power needs an owned hero who can
// still use points.
std::vector<UnboxingRewardType> Options() {
    std::vector<UnboxingRewardType> options;
    if (!TimeGoldPass->countdown()) options.push_back(UnboxingRewardType::GoldPass);
    if (!TimeDoubleCups->countdown()) options.push_back(UnboxingRewardType::Doubler);
    if (FindNextLockedAvatarsPack(false, false) >= 0) options.push_back(UnboxingRewardType::Avatars);
    if (IsPossibleHeroPowerCharge()) options.push_back(UnboxingRewardType::Power);
    return options;
}

// Gives the wanted number of items; the caller caps it by the number of kinds on offer.
int Count(RandomRewardRate rate) {
    if (rate == RandomRewardRate::Low) return 1;
    return RandomValue() < SINGLE_ITEM_CHANCE ? 1 : 2;
}

}  // namespace

void SetUnboxingCurrency(LocalData& data, bool restartTimer, int multiply) {
    int coins = DAILYCOINS_BASE;
    int gems = DAILYGEMS_BASE;
    // A multiplier below 2 pays the base amounts as they are, without rounding.
    if (multiply >= 2) {
        coins = Toolkit::RoundUp(DAILYCOINS_BASE * multiply, COINS_ROUNDING);
        gems = Toolkit::RoundUp(DAILYGEMS_BASE * multiply, GEMS_ROUNDING);
    }
    SetElements(*UnboxCurrency, {MakeNumber(coins), MakeNumber(gems)});
    AddCurrency(CurrencyID::Coins, coins, data);
    AddCurrency(CurrencyID::Gems, gems, data);
    if (restartTimer) RestartGiftTimer(*TimeGetPresent, data);
}

void SetUnboxingGadgets(LocalData& data, bool restartTimer) {
    const int amount = EconomyElements[EconomyId::Gadget].grantAmount[0];
    const std::vector<int> gadgets = GetEnabledGadgetsShuffled();
    // The list holds distinct indexes in random order, so its first two entries are two different
    // gadgets. With fewer than two nothing is granted.
    if (gadgets.size() >= 2) {
        SetElements(*UnboxGadgetType, {MakeNumber(gadgets[0]), MakeNumber(gadgets[1])});
        SetElements(*UnboxGadgetQtty, {MakeNumber(amount), MakeNumber(amount)});
        AddGadgetCount(gadgets[0], amount, data);
        AddGadgetCount(gadgets[1], amount, data);
    }
    if (restartTimer) RestartGiftTimer(*TimeGetGadget, data);
}

void GenerateUnboxingRewards(RandomRewardRate rate, const std::function<void(UnboxingRewardType)>& apply) {
    if (IsCurrencyOnly()) {
        apply(UnboxingRewardType::Currency);
        return;
    }
    std::vector<UnboxingRewardType> options = Options();
    if (options.empty()) {
        apply(UnboxingRewardType::Currency);
        return;
    }
    const int count = std::min(Count(rate), static_cast<int>(options.size()));
    for (int i = 0; i < count; ++i) {
        // The upper bound must be exclusive, because the pick indexes the list directly.
        const int pick = RandomRange(0, static_cast<int>(options.size()));
        apply(options[static_cast<std::size_t>(pick)]);
        // Removing the kind keeps the chest's contents distinct; the cap on count means the list
        // is never empty at a draw.
        options.erase(options.begin() + pick);
    }
}

void SetUnboxingRandomRewards(LocalData& data, RandomRewardRate rate, bool& isCurrency) {
    isCurrency = false;
    // A chest fills at most two of these, so clearing all four keeps an earlier chest's contents
    // from showing again.
    for (DataInt* shown : {UnboxGoldPass.get(), UnboxAddPower.get(), UnboxDoubler.get(), UnboxAvatars.get()}) {
        shown->SetValue(0);
    }
    const int level = static_cast<int>(rate);
    GenerateUnboxingRewards(rate, [&](UnboxingRewardType kind) {
        switch (kind) {
            case UnboxingRewardType::Currency:
                // Low, Normal and High pay 2, 3 and 4 times the base. The present's own timer is
                // left alone.
                SetUnboxingCurrency(data, false, std::clamp(level + 1, 2, 4));
                isCurrency = true;
                break;
            case UnboxingRewardType::GoldPass: {
                const int hours = TIME_BASE_GPASS * std::clamp(level, 1, 3);
                UnboxGoldPass->SetValue(hours);
                ExtendBoostTimer(*TimeGoldPass, hours, data);
                break;
            }
            case UnboxingRewardType::Doubler: {
                const int hours = TIME_BASE_DCAPS * std::clamp(level, 1, 3);
                UnboxDoubler->SetValue(hours);
                ExtendBoostTimer(*TimeDoubleCups, hours, data);
                break;
            }
            case UnboxingRewardType::Avatars:
                // The size is read before the unlock, which changes which pack is the next locked
                // one.
                UnboxAvatars->SetValue(GetNextLockedAvatarsPackSize(false, false));
                UnlockNextAvatarsPack(false, false, data);
                break;
            case UnboxingRewardType::Power:
                // With 0 the method chooses the amount itself and leaves it in AmountAddPower, so
                // that value is read afterwards.
                SetClaimHeroAddPower(0, data);
                UnboxAddPower->SetValue(AmountAddPower->valueOf());
                break;
        }
    });
}

}  // namespace sevenfold::DataSetup
