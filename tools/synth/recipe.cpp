/*
 * Parses JSON into a Recipe and refuses what it does not recognise. readRecipe passes each layer
 * to readLayer, which passes partials, filter and notes to their own readers. Every reader first
 * checks the keys of its object and then fetches the values through helpers that test type and
 * range. Failures leave as exceptions, so the numbers in a returned Recipe lie within the limits
 * below.
 */
#include "recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

using nlohmann::json;

// Both ends are allowed values.
struct Range {
    double low;
    double high;
};

constexpr Range startTimes{0, 10};
// The lower end is above zero because the renderer divides by the attack, the decay and the number
// of samples. Even 0.0005 seconds gives 22 samples at 44100 a second.
constexpr Range durations{0.0005, 10};
// The top lies below half the sample rate, 22050, where the tangent that sets the filter's cut-off
// would run to infinity.
constexpr Range pitches{20, 16000};
constexpr Range gains{0, 100};
// Shared by partial ratios, the filter's q and the glide. Zero is excluded, as q is a divisor.
constexpr Range ratios{0.05, 20};
constexpr Range seeds{0, 1e9};

[[noreturn]] void reject(const std::string& key, const std::string& reason)
{
    throw std::runtime_error(json(key).dump() + ' ' + reason);
}

// A misspelt key would otherwise fall back to its default without a word.
void expectKeys(const json& object, std::initializer_list<std::string_view> known)
{
    if (!object.is_object())
        throw std::runtime_error(std::string("expected an object, found ") + object.type_name());
    for (const auto& item : object.items()) {
        if (std::ranges::find(known, item.key()) == known.end())
            reject(item.key(), "is not a known key");
    }
}

const json& required(const json& object, const char* key)
{
    // Indexing a const json object with an absent key is undefined, so the key must be looked for
    // first. The argument must already be known to be an object, which expectKeys sees to.
    if (!object.contains(key))
        reject(key, "is missing");
    return object[key];
}

double number(const json& object, const char* key, Range range, std::optional<double> fallback = {})
{
    // The fallback serves only an absent key; a null or a text under that key is still rejected.
    if (fallback && !object.contains(key))
        return *fallback;
    const json& value = required(object, key);
    // The type is tested first, so that the comparisons only ever see numbers.
    if (!value.is_number() || value < range.low || value > range.high) {
        std::ostringstream reason;
        reason << "must be a number from " << range.low << " to " << range.high;
        reject(key, reason.str());
    }
    return value.get<double>();
}

std::string text(const json& object, const char* key)
{
    const json& value = required(object, key);
    if (!value.is_string())
        reject(key, "must be a text");
    return value.get<std::string>();
}

template <typename Enum>
Enum choice(const json& object, const char* key,
            std::initializer_list<std::pair<std::string_view, Enum>> options)
{
    const std::string word = text(object, key);
    for (const auto& [name, option] : options) {
        if (name == word)
            return option;
    }
    // Quotes the rejected word as well as the key, as in: "wave" cannot be "square".
    reject(key, "cannot be " + object[key].dump());
}

template <typename Item>
std::vector<Item> list(const json& object, const char* key, Item (*readItem)(const json&))
{
    const json& values = required(object, key);
    // An empty list is refused like a wrong type, so a recipe has at least one layer and each
    // layer at least one note.
    if (!values.is_array() || values.empty())
        reject(key, "must be a list of at least one entry");
    std::vector<Item> items;
    for (const json& value : values)
        items.push_back(readItem(value));
    return items;
}

Partial readPartial(const json& object)
{
    expectKeys(object, {"ratio", "gain"});
    return {.ratio = number(object, "ratio", ratios), .gain = number(object, "gain", gains, 1)};
}

Filter readFilter(const json& object)
{
    using enum Filter::Type;
    expectKeys(object, {"type", "hz", "q"});
    return {
        .type = choice<Filter::Type>(
            object, "type", {{"lowpass", LowPass}, {"bandpass", BandPass}, {"highpass", HighPass}}),
        .hz = number(object, "hz", pitches),
        .q = number(object, "q", ratios, 0.707),
    };
}

Note readNote(const json& object)
{
    expectKeys(object, {"at", "hz", "gain"});
    return {
        .at = number(object, "at", startTimes),
        .hz = number(object, "hz", pitches, 440),
        .gain = number(object, "gain", gains, 1),
    };
}

Layer readLayer(const json& object)
{
    using enum Wave;
    // "about" is accepted here but not stored, so it has no effect on the sound.
    expectKeys(object, {"about", "wave", "partials", "gain", "length", "attack", "decay", "glide",
                        "filter", "notes"});
    // Without "partials" the vector holds one default Partial, with ratio 1 and gain 1, which is
    // the plain wave at the note's own pitch.
    return {
        .wave = choice<Wave>(object, "wave",
                             {{"sine", Sine}, {"triangle", Triangle}, {"noise", Noise}}),
        .partials = object.contains("partials") ? list(object, "partials", readPartial)
                                                : std::vector<Partial>(1),
        .gain = number(object, "gain", gains, 1),
        .length = number(object, "length", durations),
        .attack = number(object, "attack", durations, 0.002),
        .decay = number(object, "decay", durations),
        .glide = number(object, "glide", ratios, 1),
        .filter =
            object.contains("filter") ? std::optional(readFilter(object["filter"])) : std::nullopt,
        .notes = list(object, "notes", readNote),
    };
}

} // namespace

Recipe readRecipe(std::istream& input)
{
    const json object = json::parse(input);
    expectKeys(object, {"name", "seed", "layers"});
    // The seed passes through a double, which holds whole numbers up to 1e9 exactly, and that
    // limit also fits 32 bits. A fraction is cut off: 2.7 becomes 2.
    return {
        .name = text(object, "name"),
        .seed = static_cast<std::uint32_t>(number(object, "seed", seeds, 1)),
        .layers = list(object, "layers", readLayer),
    };
}

} // namespace synth
