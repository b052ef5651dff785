#pragma once

#include <cassert>
#include <compare>
#include <cstddef>
#include <vector>

namespace vendaro {

inline constexpr int minSeats = 2;
inline constexpr int maxSeats = 4;

/// A place at the table. Screens and saved games number seats from 1, lists and the wire from 0;
/// a Seat is made from either and gives either, so that the two are never mixed up.
class Seat {
public:
    /// The first seat.
    constexpr Seat() = default;

    static constexpr Seat fromIndex(int index) { return Seat(index); }
    static constexpr Seat fromNumber(int number) { return Seat(number - 1); }

    constexpr int index() const { return index_; }
    constexpr int number() const { return index_ + 1; }

    /// The seat that follows this one at a table of `seatCount`.
    constexpr Seat next(int seatCount) const { return Seat((index_ + 1) % seatCount); }

    friend constexpr auto operator<=>(Seat, Seat) = default;

private:
    constexpr explicit Seat(int index) : index_(index) {}

    int index_ = 0;
};

/// The seats of a table in order: `for (Seat seat : Seats(count))`.
class Seats {
public:
    struct Iterator {
        int index;

        constexpr Seat operator*() const { return Seat::fromIndex(index); }
        constexpr void operator++() { ++index; }
        constexpr bool operator==(const Iterator&) const = default;
    };

    constexpr explicit Seats(int count) : count_(count) {}

    constexpr Iterator begin() const { return {0}; }
    constexpr Iterator end() const { return {count_}; }

private:
    int count_;
};

/// One value for each seat, which only a Seat can index.
template <class T>
class PerSeat {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    PerSeat() = default;
    explicit PerSeat(int seatCount, const T& value = T{})
        : values_(static_cast<std::size_t>(seatCount), value)
    {
    }

    decltype(auto) operator[](Seat seat) { return values_[position(seat)]; }
    decltype(auto) operator[](Seat seat) const { return values_[position(seat)]; }

    int size() const { return static_cast<int>(values_.size()); }
    bool has(Seat seat) const { return seat.index() >= 0 && seat.index() < size(); }
    Seats seats() const { return Seats(size()); }
    void append(T value) { values_.push_back(std::move(value)); }

    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }

    bool operator==(const PerSeat&) const = default;

private:
    std::size_t position(Seat seat) const
    {
        assert(has(seat));
        return static_cast<std::size_t>(seat.index());
    }

    std::vector<T> values_;
};

} // namespace vendaro
