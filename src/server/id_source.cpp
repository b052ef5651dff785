/*
 * Makes ids, room codes and guest names from one stream of 64-bit draws. With a seed, the same
 * calls in the same order give the same results; without one, the bits come from OpenSSL. Nothing
 * remembers what was given out, so uniqueness is not checked here.
 */
#include "server/id_source.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace vendaro::server {

IdSource::IdSource(std::optional<std::uint64_t> seed)
{
    if (seed)
        seeded_.emplace(*seed);
}

std::string IdSource::id()
{
    std::string digits;
    for (std::uint64_t bits : {draw(), draw()})
        for (int digit = 0; digit < 16; ++digit, bits >>= 4)
            digits += "0123456789abcdef"[bits & 0xF];
    return digits;
}

std::string IdSource::roomCode()
{
    // The remainder runs from 0 to 899,999, so the code always has six digits.
    return std::to_string(100'000 + draw() % 900'000);
}

std::string IdSource::guestName()
{
    // Devices take this one for a name that many share, and ask its holder for another.
    constexpr std::uint64_t shared = 5478;
    std::uint64_t number = 0;
    while (number == 0 || number == shared)
        number = draw() % 10'000;
    return "Guest" + std::to_string(number);
}

std::uint64_t IdSource::draw()
{
    if (seeded_)
        return (*seeded_)();
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1)
        throw std::runtime_error("the system gives no random numbers");
    return bits;
}

} // namespace vendaro::server
