/*
 * Draws repeatable integers by mixing a 64-bit state that advances with each call, and builds
 * strings from such draws.
 */
#include "engine/random.h"

#include <cassert>
#include <string_view>

namespace vendaro {

int SeededRandom::range(int low, int high)
{
    assert(low < high);
    // SplitMix64. The bias of the remainder is below one part in four thousand million.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // Widened first, since high - low can overflow an int. From -2 to 3 the span is 5, and
    // remainders 0 to 4 give -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

std::string randomLettersAndDigits(Random& random, int length)
{
    constexpr std::string_view characters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string drawn;
    while (std::ssize(drawn) < length)
        drawn += characters[random.range(0, static_cast<int>(characters.size()))];
    return drawn;
}

} // namespace vendaro
