#pragma once

#include <cstdint>
#include <string>

namespace vendaro {

/// The game's only source of chance.
class Random {
public:
    virtual ~Random() = default;

    /// A uniformly drawn integer from `low` up to, but without, `high`.
    virtual int range(int low, int high) = 0;
};

/// Gives the same numbers for the same seed, with any compiler and on any machine.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    int range(int low, int high) override;

private:
    std::uint64_t state_;
};

/// `length` characters, each drawn uniformly from the 62 ASCII letters and digits.
std::string randomLettersAndDigits(Random& random, int length);

} // namespace vendaro
