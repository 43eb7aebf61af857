#pragma once

namespace sevenfold::DataSetup {

/// The status word kept per avatar, gadget and hero. The low byte is the state; the flags above it stay when the
/// state changes. `New` is only cleared by rebuilding the word at the next start.
namespace ItemStatusFlag {
inline constexpr int Locked = 0;
inline constexpr int Owned = 1;
inline constexpr int Selected = 2;
inline constexpr int Epic = 0x1000000;
inline constexpr int New = 0x2000000;
inline constexpr int OwnedNew = New | Owned;
}  // namespace ItemStatusFlag

}  // namespace sevenfold::DataSetup
