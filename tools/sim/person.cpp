/*
 * Makes a Fidget for Temper::Fidget and a SensiblePerson for any other value, passing on the hands
 * and the seed.
 */
#include "sim/person.h"

#include "sim/fidget.h"
#include "sim/sensible_person.h"

namespace vendaro::sim {

std::unique_ptr<Person> makePerson(Temper temper, const Hands& hands, std::uint64_t seed)
{
    if (temper == Temper::Fidget)
        return std::make_unique<Fidget>(hands, seed);
    return std::make_unique<SensiblePerson>(hands, seed);
}

} // namespace vendaro::sim
