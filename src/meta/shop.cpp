/*
 * Runs the shop's two daily deals and its regular options. At set-up, deals saved today are
 * checked and shown again, while any other saved day leads to a fresh draw that is shown and saved
 * with the date. Both purchase paths check the index, then the funds, then prepare the claim, and
 * only after that take the currency and report it. The shown deals live in the shared ShopDeal
 * values, and their indices are mirrored in LocalData.
 */
#include "meta/shop.h"

#include "data/analytics/game_analytics.h"
#include "meta/avatars.h"
#include "meta/economy.h"
#include "meta/heroes.h"
#include "meta/item_status.h"
#include "meta/meta_random.h"
#include "meta/rewards.h"
#include "meta/setup/gadgets_setup.h"
#include "meta/setup/heroes_setup.h"
#include "meta/values.h"

namespace sevenfold::DataSetup {

namespace {

constexpr int DEAL_SLOTS = 2;
constexpr int EMPTY_DEAL = -1;

date::local_days Today() { return date::floor<date::days>(LocalNow()); }

const ShopVariant& Variant(int index) { return ShopVariants[static_cast<std::size_t>(index)]; }

}  // namespace

void SetupShop(LocalData& data) {
    // Compares whole local days for equality, so a deal drawn at 23:50 is replaced at the first
    // set-up after midnight.
    if (date::floor<date::days>(data.shopStartDate()) == Today()) {
        ShopRestoreState(data);
    } else {
        ShopRestartState(data);
    }
}

void ShopRestoreState(LocalData& data) {
    for (int slot = 0; slot < DEAL_SLOTS; ++slot) {
        const int index = data.GetShopDeal(slot);
        // Checked again because the item may have been obtained since the draw. A bought slot was
        // saved as -1, which fails here too.
        if (ValidateShopVariant(index)) SetShopDealOption(index, slot);
    }
}

void ShopRestartState(LocalData& data) {
    ShopDecideDeals(data);
    data.shopStartDate(DateTime{Today()});
}

void ShopDecideDeals(LocalData& data) {
    const std::vector<int> offers = GetEnabledShopVariants();
    for (int slot = 0; slot < DEAL_SLOTS; ++slot) {
        // With a single offer, say index 4, slot 0 gets 4 and slot 1 gets -1. The offers hold each
        // index once, so the two slots can't draw the same variant.
        const int option = slot < static_cast<int>(offers.size()) ? offers[static_cast<std::size_t>(slot)] : EMPTY_DEAL;
        SetShopDealOption(option, slot);
        data.SetShopDeal(option, slot);
    }
}

bool ValidateShopVariant(int index) {
    // Turns away the -1 of an empty slot, so callers can pass a slot's value straight in. Has to
    // come before Variant(), which indexes without a check.
    if (index < 0 || index >= SHOP_VARIANTS_COUNT) return false;
    const ShopVariant& variant = Variant(index);
    switch (variant.type) {
        case ShopOptionType::EpicAvatars: return FindNextLockedAvatarsPack(true, true) >= 0;
        case ShopOptionType::EpicGadget: {
            const int gadget = FindGadgetIndex(variant.subject);
            return gadget >= 0 && GtStatusFlags->GetLoByte(gadget) == ItemStatusFlag::Locked;
        }
        case ShopOptionType::EpicHero: {
            const int hero = FindHeroIndex(variant.subject);
            return hero >= 0 && !IsHeroEnabled(hero);
        }
        default: return false;
    }
}

void SetShopDealOption(int optionIdx, int place) {
    if (place < 0 || place >= DEAL_SLOTS) return;
    ShopDealOptions->SetValue(optionIdx, place);
    // The option is stored before this test so that -1 still empties the slot. Picture, title and
    // cost then keep their earlier values, so readers have to look at the option first.
    if (optionIdx < 0 || optionIdx >= SHOP_VARIANTS_COUNT) return;
    const ShopVariant& variant = Variant(optionIdx);
    ShopDealAssets->SetValue(variant.assetimg, place);
    ShopDealTitles->SetValue(variant.title, place);
    ShopDealCosts->SetValue(variant.costAmount, place);
}

std::vector<int> GetEnabledShopVariants() {
    std::vector<int> offers;
    for (int index = 0; index < SHOP_VARIANTS_COUNT; ++index) {
        if (ValidateShopVariant(index)) offers.push_back(index);
    }
    ShuffleFromEnd(offers);
    return offers;
}

int ValidateShopOptionFunds(const ShopOption& option) {
    // Any currency other than Coins is measured against the gem balance.
    const int balance = option.costType == CurrencyID::Coins ? TotalCoins->valueOf() : TotalGems->valueOf();
    // An exact match is enough: a balance of 100 pays a cost of 100, while 99 returns the
    // currency.
    return balance < option.costAmount ? option.costType : NO_DEFICIT;
}

ModeId OnShopAcquireDeal(int idx, LocalData& data, int& fundsDeficit) {
    if (idx < 0 || idx >= DEAL_SLOTS) return ModeId::MAX_VALUE;
    const int index = ShopDealOptions->GetValueAsInteger(idx);
    // The item may have been gained after the deal was shown, so ownership is tested again at the
    // moment of purchase.
    if (!ValidateShopVariant(index)) return ModeId::MAX_VALUE;
    const ShopVariant& variant = Variant(index);
    fundsDeficit = ValidateShopOptionFunds(variant);
    // Relies on NO_DEFICIT being negative and currency ids being zero or more.
    if (fundsDeficit >= 0) return ModeId::MAX_VALUE;
    ModeId result = ModeId::ClaimItem;
    switch (variant.type) {
        case ShopOptionType::EpicAvatars: SetClaimAvatars(true, data, true); break;
        case ShopOptionType::EpicGadget: SetClaimGadgetUnlock(FindGadgetIndex(variant.subject), data, true); break;
        case ShopOptionType::EpicHero:
            SetClaimNewHero(FindHeroIndex(variant.subject), data);
            result = ModeId::HeroGetNew;
            break;
        // Leaves before any currency is taken.
        default: return ModeId::MAX_VALUE;
    }
    SubstractCurrency(variant.costType, variant.costAmount, data);
    // Emptying both the shown and the saved slot keeps a restore later that day from bringing the
    // deal back.
    ShopDealOptions->SetValue(EMPTY_DEAL, idx);
    data.SetShopDeal(EMPTY_DEAL, idx);
    GameAnalytics::OnSpentCurrency(variant.costAmount, variant.costType == CurrencyID::Coins,
                                   ShopOptionTypeName(variant.type));
    return result;
}

ModeId OnShopAcquireItem(int idx, LocalData& data, int& fundsDeficit) {
    if (idx < 0 || idx >= SHOP_OPTIONS_COUNT) return ModeId::MAX_VALUE;
    const ShopOption& option = ShopOptions[static_cast<std::size_t>(idx)];
    // Written only once the index has passed; a bad index leaves the caller's value as it was.
    fundsDeficit = ValidateShopOptionFunds(option);
    if (fundsDeficit >= 0) return ModeId::MAX_VALUE;
    ModeId result = ModeId::ClaimItem;
    switch (option.type) {
        case ShopOptionType::Coins: SetClaimCoins(option.value, data, true); break;
        case ShopOptionType::RandomGadget: SetClaimGadgetRandom(option.value, data); break;
        case ShopOptionType::GoldBag: SetClaimGoldBag(option.value, data); break;
        case ShopOptionType::GoldPass: SetClaimGoldPass(option.value, data); break;
        case ShopOptionType::RandomPower:
            SetClaimHeroAddPower(option.value, data);
            result = ModeId::HeroAddPower;
            break;
        default: return ModeId::MAX_VALUE;
    }
    SubstractCurrency(option.costType, option.costAmount, data);
    GameAnalytics::OnShopAcquireItem(option.costAmount, ShopOptionTypeName(option.type), option.value);
    return result;
}

}  // namespace sevenfold::DataSetup
