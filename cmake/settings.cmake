# Build settings: what a publisher changes. They reach the code through generated/build_settings.h.

set(SEVENFOLD_VERSION "1.0.0" CACHE STRING "The version that the game reports")
set(SEVENFOLD_PACKAGE_ID "org.sevenfold.game" CACHE STRING "The package identifier")
set(SEVENFOLD_PROBE_ADDRESSES "" CACHE STRING
    "host:port addresses, separated by ';', that a bot battle probes for connectivity; unset, the game's own server")
set(SEVENFOLD_APP_ID "d4e1c973-2f5b-4e9d-b0c6-81a7f2e69b4c" CACHE STRING
    "The application identifier at the room service: players meet only players of the same one")
set(SEVENFOLD_ANALYTICS_KEY "SEVENFOLDLOCAL000001" CACHE STRING "The analytics application key: 20 upper-case letters and digits")

set(SEVENFOLD_STORE_URL "" CACHE STRING
    "The app store's address, whose page /store/apps/details?id=PACKAGE offers the game; unset, the page that ships with it")
set(SEVENFOLD_CONTACT_URL "" CACHE STRING "The contact form's address; unset, the page that ships with the game")
set(SEVENFOLD_SITE_URL "" CACHE STRING
    "The maker's web site, with /policy.html and /terms.html; unset, the pages that ship with the game")

configure_file(cmake/build_settings.h.in ${PROJECT_BINARY_DIR}/include/generated/build_settings.h @ONLY)
