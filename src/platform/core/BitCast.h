#pragma once
// std::bit_cast for every standard library the game is built with: the web build's libc++ 13
// lacks it, while its compiler (and GCC) has the builtin underneath it.

#include <type_traits>

namespace gb {

/// The bits of `from` read as a `To` of the same size.
template <class To, class From>
constexpr To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>,
                  "BitCast needs trivially copyable types");
    return __builtin_bit_cast(To, from);
}

}  // namespace gb
