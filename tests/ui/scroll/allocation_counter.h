#pragma once

#include <atomic>
#include <cstddef>

namespace sevenfold::testing {

/// Counts the heap allocations of this test program while `counting` is set (the program replaces operator new).
struct AllocationCounter {
    static inline std::atomic<bool> counting = false;
    static inline std::atomic<size_t> count = 0;
};

}  // namespace sevenfold::testing
