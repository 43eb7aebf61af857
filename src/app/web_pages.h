#pragma once

#include <string>
#include <string_view>

#include "generated/build_settings.h"

namespace sevenfold {

/// Where the game's web pages are: the publisher's addresses, each empty for the page of its kind that ships with
/// the game.
struct WebAddresses {
    std::string_view store;       // the app store, whose page of the game is "/store/apps/details?id=PACKAGE"
    std::string_view contact;     // the contact form
    std::string_view site;        // the maker's web site, with "/policy.html" and "/terms.html"
    std::string_view package_id;  // the game's package identifier at the store
};

inline constexpr WebAddresses BUILT_WEB_ADDRESSES = {
    .store = build_settings::STORE_URL,
    .contact = build_settings::CONTACT_URL,
    .site = build_settings::SITE_URL,
    .package_id = build_settings::PACKAGE_ID,
};

/// The addresses to open in the player's browser, with their query values percent-encoded. A shipped page is a
/// file:// address of the baked asset; empty when the baked assets are missing.
std::string StorePageUrl(const WebAddresses& addresses = BUILT_WEB_ADDRESSES);
/// The contact form, told the player's backend identifier as "uid" so that the makers can find their account; the
/// shipped contact page is opened as it is.
std::string ContactUrl(std::string_view playerServerId, const WebAddresses& addresses = BUILT_WEB_ADDRESSES);
std::string PolicyUrl(const WebAddresses& addresses = BUILT_WEB_ADDRESSES);
std::string TermsUrl(const WebAddresses& addresses = BUILT_WEB_ADDRESSES);

/// `text` with every byte but the unreserved ones (letters, digits, "-._~") and those in `keep` as %XX.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

}  // namespace sevenfold
