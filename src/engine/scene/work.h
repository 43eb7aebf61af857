#pragma once

#include <cstdint>

namespace engine {

/// The kinds of per-frame work that a component can have. The scene keeps one list for each kind and visits only the
/// live components in it, so that a component without per-frame work costs nothing per frame.
enum class Work : uint8_t {
    None = 0,
    Update = 1 << 0,
    LateUpdate = 1 << 1,
    Layout = 1 << 2,
    LayoutComplete = 1 << 3,
    Draw = 1 << 4,
    Application = 1 << 5,
};

constexpr Work operator|(Work a, Work b) { return Work(uint8_t(a) | uint8_t(b)); }
constexpr Work operator&(Work a, Work b) { return Work(uint8_t(a) & uint8_t(b)); }
constexpr Work& operator|=(Work& a, Work b) { return a = a | b; }
constexpr bool Has(Work set, Work kind) { return (set & kind) != Work::None; }

/// The lists of per-frame work, in the order a frame runs them.
enum class WorkList : uint8_t { Update, LateUpdate, Layout, LayoutComplete, Draw, Application, Count };

constexpr Work WorkOf(WorkList list) { return Work(1u << uint8_t(list)); }

}  // namespace engine
