#include "app/web_pages.h"

#include <fmt/format.h>

#include "engine/core/resources.h"

namespace sevenfold {
namespace {

constexpr std::string_view STORE_PAGE_PATH = "/store/apps/details";
constexpr std::string_view POLICY_PAGE = "/policy.html";
constexpr std::string_view TERMS_PAGE = "/terms.html";

// The pages that ship with the game, by resource path.
constexpr std::string_view SHIPPED_STORE = "Web/store";
constexpr std::string_view SHIPPED_CONTACT = "Web/contact";
constexpr std::string_view SHIPPED_POLICY = "Web/policy";
constexpr std::string_view SHIPPED_TERMS = "Web/terms";

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string_view WithoutTrailingSlash(std::string_view address) {
    while (address.ends_with('/')) address.remove_suffix(1);
    return address;
}

// A query value goes after the address's own query when it has one.
std::string WithQuery(std::string_view address, std::string_view key, std::string_view value) {
    const char separator = address.find('?') == std::string_view::npos ? '?' : '&';
    return fmt::format("{}{}{}={}", address, separator, key, PercentEncode(value));
}

std::string ShippedPage(std::string_view resource) {
    const auto file = engine::Resources::File(resource);
    if (!file) return {};
    return "file://" + PercentEncode(std::filesystem::absolute(*file).lexically_normal().string(), "/");
}

}  // namespace

std::string PercentEncode(std::string_view text, std::string_view keep) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (const char c : text) {
        if (IsUnreserved(c) || keep.find(c) != std::string_view::npos) {
            encoded += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += HEX[byte >> 4];
        encoded += HEX[byte & 0xf];
    }
    return encoded;
}

std::string StorePageUrl(const WebAddresses& addresses) {
    if (addresses.store.empty()) return ShippedPage(SHIPPED_STORE);
    return WithQuery(fmt::format("{}{}", WithoutTrailingSlash(addresses.store), STORE_PAGE_PATH), "id",
                     addresses.package_id);
}

std::string ContactUrl(std::string_view playerServerId, const WebAddresses& addresses) {
    // A local file's address carries no query: the desktop's openers either drop it or take it for part of the
    // file's name and open nothing. The shipped page says where the game shows the player's id instead.
    if (addresses.contact.empty()) return ShippedPage(SHIPPED_CONTACT);
    return WithQuery(addresses.contact, "uid", playerServerId);
}

std::string PolicyUrl(const WebAddresses& addresses) {
    if (addresses.site.empty()) return ShippedPage(SHIPPED_POLICY);
    return fmt::format("{}{}", WithoutTrailingSlash(addresses.site), POLICY_PAGE);
}

std::string TermsUrl(const WebAddresses& addresses) {
    if (addresses.site.empty()) return ShippedPage(SHIPPED_TERMS);
    return fmt::format("{}{}", WithoutTrailingSlash(addresses.site), TERMS_PAGE);
}

}  // namespace sevenfold
