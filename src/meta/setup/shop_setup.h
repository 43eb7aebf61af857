#pragma once

#include <array>
#include <string_view>

#include "meta/setup/economy_setup.h"

namespace sevenfold::DataSetup {

/// What a shop option or a daily deal gives. The member's name is what the purchase events report.
enum class ShopOptionType : int {
    Coins = 0,
    EpicHero = 2,
    EpicGadget = 3,
    EpicAvatars = 4,
    RandomGadget = 6,
    GoldBag = 7,
    GoldPass = 8,
    RandomPower = 9,
};

/// The member name of a shop option type.
constexpr std::string_view ShopOptionTypeName(ShopOptionType type) {
    switch (type) {
        case ShopOptionType::Coins: return "Coins";
        case ShopOptionType::EpicHero: return "EpicHero";
        case ShopOptionType::EpicGadget: return "EpicGadget";
        case ShopOptionType::EpicAvatars: return "EpicAvatars";
        case ShopOptionType::RandomGadget: return "RandomGadget";
        case ShopOptionType::GoldBag: return "GoldBag";
        case ShopOptionType::GoldPass: return "GoldPass";
        case ShopOptionType::RandomPower: return "RandomPower";
    }
    return {};
}

/// One offer of the shop: what it gives (`value` is an amount or hours) and what it costs.
struct ShopOption {
    ShopOptionType type = ShopOptionType::Coins;
    int value = 0;
    int costType = CurrencyID::Coins;
    int costAmount = 0;
};

/// A daily deal: a shop option for one hero, gadget or the avatars, with its own title and picture.
struct ShopVariant : ShopOption {
    std::string_view subject;  ///< hero or gadget uid; empty for the avatars
    std::string_view title;
    std::string_view assetimg;

    constexpr ShopVariant(ShopOptionType type, int value, int costType, int costAmount, std::string_view subject,
                          std::string_view title, std::string_view assetimg)
        : ShopOption{.type = type, .value = value, .costType = costType, .costAmount = costAmount},
          subject(subject),
          title(title),
          assetimg(assetimg) {}
};

inline constexpr int SHOP_OPTIONS_COUNT = 8;
inline constexpr int SHOP_VARIANTS_COUNT = 7;

// Row = the data index of the shop's button.
// clang-format off
inline constexpr std::array<ShopOption, SHOP_OPTIONS_COUNT> ShopOptions = {{
    /* 0 */ {.type = ShopOptionType::RandomGadget, .value = 20,   .costType = CurrencyID::Coins, .costAmount = 800},
    /* 1 */ {.type = ShopOptionType::RandomPower,  .value = 100,  .costType = CurrencyID::Coins, .costAmount = 1000},
    /* 2 */ {.type = ShopOptionType::GoldBag,      .value = 48,   .costType = CurrencyID::Gems,  .costAmount = 700},
    /* 3 */ {.type = ShopOptionType::GoldPass,     .value = 48,   .costType = CurrencyID::Gems,  .costAmount = 900},
    /* 4 */ {.type = ShopOptionType::Coins,        .value = 125,  .costType = CurrencyID::Gems,  .costAmount = 25},
    /* 5 */ {.type = ShopOptionType::Coins,        .value = 275,  .costType = CurrencyID::Gems,  .costAmount = 50},
    /* 6 */ {.type = ShopOptionType::Coins,        .value = 900,  .costType = CurrencyID::Gems,  .costAmount = 150},
    /* 7 */ {.type = ShopOptionType::Coins,        .value = 2000, .costType = CurrencyID::Gems,  .costAmount = 300},
}};

inline constexpr std::array<ShopVariant, SHOP_VARIANTS_COUNT> ShopVariants = {{
    //          type                         value  cost in           cost  subject  title      image
    ShopVariant{ShopOptionType::EpicHero,    1,     CurrencyID::Gems, 500,  "H10",   "FIGHTER", "Illustrations/Units/unit_10"},
    ShopVariant{ShopOptionType::EpicHero,    1,     CurrencyID::Gems, 500,  "H11",   "FIGHTER", "Illustrations/Units/unit_11"},
    ShopVariant{ShopOptionType::EpicHero,    1,     CurrencyID::Gems, 500,  "H12",   "FIGHTER", "Illustrations/Units/unit_12"},
    ShopVariant{ShopOptionType::EpicGadget,  1,     CurrencyID::Gems, 300,  "G07",   "GADGET",  "Illustrations/Rewards/epic_gadget_1"},
    ShopVariant{ShopOptionType::EpicGadget,  1,     CurrencyID::Gems, 300,  "G08",   "GADGET",  "Illustrations/Rewards/epic_gadget_2"},
    ShopVariant{ShopOptionType::EpicGadget,  1,     CurrencyID::Gems, 300,  "G09",   "GADGET",  "Illustrations/Rewards/epic_gadget_3"},
    ShopVariant{ShopOptionType::EpicAvatars, 1,     CurrencyID::Gems, 100,  "",      "AVATARS", "Illustrations/Rewards/reward_avatars"},
}};
// clang-format on

}  // namespace sevenfold::DataSetup
