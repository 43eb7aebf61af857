/*
 * Walks CBOR bytes once, without recursion or building values, to judge their nesting. A fixed
 * stack holds how many items each open array or map still expects; a level closes when its count
 * reaches zero or a break arrives. Cut-off input ends the walk with true.
 */
#include "services/wire/cbor_depth.h"

#include <array>
#include <cstddef>
#include <limits>

namespace services::wire {
namespace {

// In the order of the initial byte's top three bits: 0x82 >> 5 is 4, an array.
enum Major : std::uint8_t { UNSIGNED, NEGATIVE, BYTES, TEXT, ARRAY, MAP, TAG, SIMPLE };

constexpr std::uint8_t INFO_MASK = 0x1f;
// A smaller info is the argument itself; 24 to 27 announce 1, 2, 4 or 8 argument bytes.
constexpr std::uint8_t INLINE_LIMIT = 24;
constexpr std::uint8_t INDEFINITE = 31;
constexpr std::uint8_t BREAK = 0xff;
constexpr std::uint64_t OPEN_ENDED = std::numeric_limits<std::uint64_t>::max();

struct Level {
    std::uint64_t remaining;  // items still to come, or OPEN_ENDED until a break
};

}  // namespace

bool IsShallowCbor(std::span<const std::uint8_t> bytes) {
    // Slot 0 is the top level, which expects one item.
    std::array<Level, MAX_CBOR_DEPTH + 1> levels{};
    int depth = 0;
    levels[0].remaining = 1;
    std::size_t at = 0;
    bool in_chunks = false;  // inside an indefinite string, whose chunks are not items of the level
    while (at < bytes.size()) {
        while (depth > 0 && levels[depth].remaining == 0) --depth;
        if (depth == 0 && levels[0].remaining == 0) return true;

        const std::uint8_t initial = bytes[at++];
        if (initial == BREAK) {
            if (in_chunks) {
                in_chunks = false;
            } else if (depth > 0 && levels[depth].remaining == OPEN_ENDED) {
                --depth;
            }
            continue;
        }
        const auto major = static_cast<Major>(initial >> 5);
        const std::uint8_t info = initial & INFO_MASK;
        if (in_chunks && major != BYTES && major != TEXT) return true;
        // Counted in the parent before its own level opens: 82 01 81 02 takes the outer count from
        // 2 to 0, then the inner from 1 to 0.
        if (!in_chunks && levels[depth].remaining != OPEN_ENDED) --levels[depth].remaining;
        if (major == TAG) return false;

        std::uint64_t argument = info;
        if (info >= INLINE_LIMIT && info < INDEFINITE) {
            const std::size_t size = std::size_t{1} << (info - INLINE_LIMIT);
            if (size > sizeof(std::uint64_t) || bytes.size() - at < size) return true;
            argument = 0;
            for (std::size_t i = 0; i < size; ++i) argument = (argument << 8) | bytes[at++];
        }
        switch (major) {
            case BYTES:
            case TEXT:
                if (info == INDEFINITE) {
                    if (in_chunks) return true;
                    in_chunks = true;
                } else {
                    if (argument > bytes.size() - at) return true;
                    // Skips the text or bytes, which must not be read as items.
                    at += static_cast<std::size_t>(argument);
                }
                break;
            case ARRAY:
            case MAP: {
                if (in_chunks) return true;
                // Sixteen levels are open here, so a seventeenth is refused.
                if (depth == MAX_CBOR_DEPTH) return false;
                std::uint64_t items = OPEN_ENDED;
                // A map of n pairs holds 2n items; the cap avoids overflow in doubling.
                if (info != INDEFINITE)
                    items = major == MAP ? (argument > OPEN_ENDED / 2 ? OPEN_ENDED - 1 : argument * 2) : argument;
                levels[++depth].remaining = items;
                break;
            }
            default: break;
        }
    }
    return true;
}

}  // namespace services::wire
