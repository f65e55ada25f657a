#pragma once
// std::bit_cast for every standard library the game is built with: the web build's libc++ 13
// lacks it, while its compiler (and GCC) has the builtin underneath it.

#include <type_traits>

namespace gb {

/// The bits of `from` read as a `To` of the same size.
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>)
constexpr To BitCast(const From& from) {
    return __builtin_bit_cast(To, from);
}

}  // namespace gb
