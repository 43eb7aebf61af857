#pragma once

#include <atomic>
#include <cstddef>

namespace sevenfold::testing {

/// Counts the heap allocations of this test program while `counting` is set (the program replaces operator new).
/// Under the address sanitizer, which has its own operator new, nothing is counted.
struct AllocationCounter {
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool available = false;
#else
    static constexpr bool available = true;
#endif
    static inline std::atomic<bool> counting = false;
    static inline std::atomic<size_t> count = 0;
};

}  // namespace sevenfold::testing
