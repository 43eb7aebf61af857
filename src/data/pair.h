#pragma once

#include <array>

namespace sevenfold::Utils {

/// Two handles of one type: the two sides of a battle (the local one first), or a target value and its source.
/// `T` is a handle (a pointer or shared pointer); the pair compares handles, never what they point to.
template <typename T>
class Pair {
public:
    Pair() = default;
    Pair(T objectA, T objectB) : m_objA(std::move(objectA)), m_objB(std::move(objectB)) {}

    const T& A() const { return m_objA; }
    void A(T value) { m_objA = std::move(value); }
    const T& B() const { return m_objB; }
    void B(T value) { m_objB = std::move(value); }

    /// 0 is A; every other index is B.
    const T& operator[](int index) const { return index == 0 ? m_objA : m_objB; }

    /// The other member: B for A, and A for anything else (B included).
    const T& Next(const T& obj) const { return obj == m_objA ? m_objB : m_objA; }

    /// A, then B, as they are now.
    std::array<T, 2> enumMembers() const { return {m_objA, m_objB}; }

private:
    T m_objA{};
    T m_objB{};
};

}  // namespace sevenfold::Utils
