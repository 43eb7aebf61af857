/*
 * Compares two integers by an operation chosen as data. An Operand is the index of its predicate
 * in Comparator's table, so the enumerators' values and the order of the table must change
 * together.
 */
#pragma once

#include <array>
#include <cstdint>

namespace sevenfold {

/// The comparisons with which a suite picks its children; the byte and mask forms read status words.
enum class Operand : int32_t {
    Equal = 0,
    NotEqual = 1,
    Less = 2,
    Greater = 3,
    LessEqual = 4,
    GreaterEqual = 5,
    // Only the left value is cut to its low byte: 0x105 equals 5 here, while a right value above
    // 255 never matches.
    ByteEqual = 6,
    ByteNotEqual = 7,
    // Every bit of the right value must be set in the left: 6 against 3 fails, as 6 & 3 is 2. A
    // zero mask always passes.
    MaskEqual = 8,
    MaskNotEqual = 9,
    // One shared bit is enough, so 6 against 3 passes; a zero mask never does.
    MaskAny = 10,
    MaskNot = 11,
};

class Comparator {
public:
    using Predicate = bool (*)(int lvalue, int rvalue);
    static constexpr int LOW_BYTE = 0xFF;

    static constexpr std::array<Predicate, 12> comparators = {
        [](int l, int r) { return l == r; },
        [](int l, int r) { return l != r; },
        [](int l, int r) { return l < r; },
        [](int l, int r) { return l > r; },
        [](int l, int r) { return l <= r; },
        [](int l, int r) { return l >= r; },
        [](int l, int r) { return (l & LOW_BYTE) == r; },
        [](int l, int r) { return (l & LOW_BYTE) != r; },
        [](int l, int r) { return (l & r) == r; },
        [](int l, int r) { return (l & r) != r; },
        [](int l, int r) { return (l & r) != 0; },
        [](int l, int r) { return (l & r) == 0; },
    };

    static bool Collate(int lvalue, int rvalue, Operand operand) {
        // A negative operand turns into a huge index, so the one bound check rejects it as well,
        // and the comparison is false.
        const auto index = size_t(operand);
        return index < comparators.size() && comparators[index](lvalue, rvalue);
    }
};

}  // namespace sevenfold
