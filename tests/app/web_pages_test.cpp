#include "app/web_pages.h"

#include <gtest/gtest.h>

#include "engine/core/resources.h"

namespace sevenfold {
namespace {

constexpr WebAddresses PUBLISHED = {
    .store = "https://store.example.org/",
    .contact = "https://example.org/contact",
    .site = "https://example.org",
    .package_id = "org.sevenfold.game",
};

TEST(WebPagesTest, PublishedAddressesGetTheirPathsAndEncodedQueries) {
    EXPECT_EQ(StorePageUrl(PUBLISHED), "https://store.example.org/store/apps/details?id=org.sevenfold.game");
    EXPECT_EQ(ContactUrl("a1b2c3", PUBLISHED), "https://example.org/contact?uid=a1b2c3");
    EXPECT_EQ(ContactUrl("", PUBLISHED), "https://example.org/contact?uid=");
    EXPECT_EQ(PolicyUrl(PUBLISHED), "https://example.org/policy.html");
    EXPECT_EQ(TermsUrl(PUBLISHED), "https://example.org/terms.html");

    // Values never reach the address unencoded, and a form with a query of its own keeps it.
    WebAddresses form = PUBLISHED;
    form.contact = "https://example.org/form?lang=en";
    form.package_id = "id with&=#?/é";
    // The address already has a ?, so uid joins with &. The value's own &, = and # become %26, %3D
    // and %23, so it cannot add a second uid or start a fragment.
    EXPECT_EQ(ContactUrl("x&uid=evil#top", form), "https://example.org/form?lang=en&uid=x%26uid%3Devil%23top");
    // The é is two bytes in UTF-8 and so gives two escapes, %C3%A9.
    EXPECT_EQ(StorePageUrl(form), "https://store.example.org/store/apps/details?id=id%20with%26%3D%23%3F%2F%C3%A9");
}

TEST(WebPagesTest, UnsetAddressesOpenTheShippedPages) {
    ASSERT_TRUE(engine::Resources::OpenDefault());
    constexpr WebAddresses SHIPPED = {.package_id = "org.sevenfold.game"};
    for (const auto& [url, page] :
         {std::pair{StorePageUrl(SHIPPED), "store.html"}, std::pair{PolicyUrl(SHIPPED), "policy.html"},
          std::pair{TermsUrl(SHIPPED), "terms.html"}}) {
        ASSERT_TRUE(url.starts_with("file:///")) << url;
        EXPECT_TRUE(url.ends_with(std::string("/Web/") + page)) << url;
        EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(std::string_view("file://").size()))) << url;
    }
    // Openers drop a local page's query or fail on it, so the shipped contact page goes without one.
    const std::string contact = ContactUrl("a1b2c3", SHIPPED);
    EXPECT_TRUE(contact.starts_with("file:///")) << contact;
    EXPECT_TRUE(contact.ends_with("/Web/contact.html")) << contact;
}

TEST(WebPagesTest, FilePathsAreEncodedButKeepTheirSlashes) {
    // The slash passes because the second argument names it; a literal % still becomes %25.
    EXPECT_EQ(PercentEncode("/home/me/My Games/100%", "/"), "/home/me/My%20Games/100%25");
    EXPECT_EQ(PercentEncode("Az09-._~"), "Az09-._~");
}

}  // namespace
}  // namespace sevenfold
