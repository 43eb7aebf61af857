#pragma once

#include <string_view>

namespace bench {

/// A measurement that `bench` can run. Define one at namespace scope; its function calls Report for each figure.
/// Every measurement runs in a process of its own, since the game has process-wide state.
struct Measurement {
    Measurement(std::string_view name, void (*run)());
};

/// Prints one figure as "name value".
void Report(std::string_view name, double value);

}  // namespace bench
