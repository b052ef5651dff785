#pragma once

#include "protocol/refusals.h"

#include <stdexcept>
#include <string>

namespace vendaro::server {

/// Turns a request down with a sentence for the player and the word of its reason. Handlers make
/// all their checks before their first change, so a refused request changes nothing.
struct Refused : std::runtime_error {
    explicit Refused(const protocol::RefusalReason& why, std::string detail = {})
        : std::runtime_error(why.sentence(detail)), refusal(protocol::Refusal::of(why, detail))
    {
    }

    protocol::Refusal refusal;
};

inline void require(bool condition, const protocol::RefusalReason& otherwise)
{
    if (!condition)
        throw Refused(otherwise);
}

using namespace protocol::refusals;

} // namespace vendaro::server
