#pragma once

#include <cstdint>

namespace bench {

/// Heap allocations made by this process so far: `bench` replaces the global operator new to count them.
uint64_t Allocations();

}  // namespace bench
