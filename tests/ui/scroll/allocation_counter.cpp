#include "tests/ui/scroll/allocation_counter.h"

#include <cstdlib>
#include <new>

#if !defined(__SANITIZE_ADDRESS__)

// Every allocation of the program goes through here, so that a test can count those of a stretch of frames.
void* operator new(std::size_t size) {
    if (sevenfold::testing::AllocationCounter::counting) ++sevenfold::testing::AllocationCounter::count;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }

#endif
