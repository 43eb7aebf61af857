/*
 * Implements rounding up to a multiple, packing a two-part version into one ordered integer, and
 * relaunching through the engine host.
 */
#include "data/toolkit.h"

#include "data/values/number_text.h"
#include "engine/core/host.h"

namespace sevenfold::Toolkit {
namespace {

// Minor numbers stay below this, so that major × VERSION_MINOR_RANGE + minor keeps the order.
constexpr int VERSION_MINOR_RANGE = 10000;
// Keeps the packed number inside an int: the largest is 199999 × 10000 + 9999 = 1999999999.
constexpr int VERSION_MAJOR_LIMIT = 200000;

}  // namespace

int RoundUp(int x, int div) {
    if (div == 0) return x;
    // The outer remainder turns a full step into 0 for exact multiples: 12 by 5 adds 3, 15 adds 0.
    return x + ((div - (x % div)) % div);
}

bool SplitVersion(std::string_view data, int& version) {
    version = 0;
    const size_t first = data.find('.');
    if (data.empty() || first == std::string_view::npos) return false;
    const std::string_view rest = data.substr(first + 1);
    const auto major = ParseInteger(data.substr(0, first));
    const auto minor = ParseInteger(rest.substr(0, rest.find('.')));
    if (!major || !minor || *major < 0 || *minor < 0 || *major >= VERSION_MAJOR_LIMIT ||
        *minor >= VERSION_MINOR_RANGE) {
        return false;
    }
    // "1.10.3" gives 10010, above 10009 for "1.9".
    version = *major * VERSION_MINOR_RANGE + *minor;
    return true;
}

void RestartAndroidApplication() { engine::Host::current().Relaunch(); }

}  // namespace sevenfold::Toolkit
