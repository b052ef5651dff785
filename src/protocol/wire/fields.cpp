/*
 * Checks arrived JSON member by member and turns values to send into text. Incoming text goes
 * through `parse`, then a Reader runs through the list in `describe`; each call there fetches a
 * member, tests it by the mode of the context and stores it. A value that does not fit throws
 * Malformed, which ends the whole record, and `checked` turns that into a Failure.
 */
#include "protocol/wire/fields.h"

#include "protocol/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace vendaro::protocol::wire {
namespace {

// `element` and `member` return references to this, so it must outlive their calls.
const Json null;

// Only the arrived text is lowered, so `word` must be in lower case: "TRUE" spells "true". A value
// that is not text spells nothing.
bool spells(const Json& value, std::string_view word)
{
    const auto* text = value.get_ptr<const std::string*>();
    return text && std::equal(text->begin(), text->end(), word.begin(), word.end(),
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

} // namespace

Json parse(std::string_view text)
{
    // With exceptions off, bad text gives a discarded value, which becomes the one exception that
    // `checked` catches.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw Malformed("not JSON");
    return value;
}

std::string dump(const OutJson& value)
{
    // Broken UTF-8 in a text is replaced; the default handler would throw here.
    return value.dump(-1, ' ', false, OutJson::error_handler_t::replace);
}

const Json& element(const Json& array, std::size_t index)
{
    if (!array.is_array())
        throw Malformed("not a JSON array");
    return index < array.size() ? array[index] : null;
}

std::string messageOf(const Json& error)
{
    // On a value that is not an object `find` gives `end()`, so any JSON may be passed in.
    const auto found = error.find("message");
    return found != error.end() && found->is_string() ? found->get<std::string>() : std::string();
}

Failure refusalOf(const Json& error)
{
    constexpr std::size_t longestWord = 64;
    const auto shortText = [&](const char* key) {
        const auto found = error.find(key);
        const auto* text = found != error.end() ? found->get_ptr<const std::string*>() : nullptr;
        return text && text->size() <= longestWord ? *text : std::string();
    };
    return {messageOf(error), true, shortText("reason"), shortText("detail")};
}

OutJson errorOf(const Refusal& refusal, OutJson first)
{
    OutJson error = std::move(first);
    error["message"] = refusal.message;
    if (!refusal.reason.empty())
        error["reason"] = refusal.reason;
    if (!refusal.detail.empty())
        error["detail"] = refusal.detail;
    return error;
}

// Keeps a reference to `object`, which must outlive the Reader.
Reader::Reader(const Json& object, Context context) : object_(object), context_(context)
{
    if (!object.is_object())
        throw Malformed("not a JSON object");
}

void Reader::operator()(const char* key, int& value, limits::Range range)
{
    // `number` has tested the rounded value against the range, so the cast fits. Halves go to the
    // even neighbour by default: 2.5 reads as 2.
    value = static_cast<int>(std::lrint(number(member(key), key, range)));
}

void Reader::operator()(const char* key, float& value, limits::Range range)
{
    value = static_cast<float>(number(member(key), key, range));
}

void Reader::operator()(const char* key, bool& value)
{
    value = flag(member(key), key, context_.mode);
}

void Reader::operator()(const char* key, std::string& value, limits::Length length)
{
    const Json& found = member(key);
    if (const auto* text = found.get_ptr<const std::string*>()) {
        // A text never has more code points than bytes, so the count is needed only when the bytes
        // exceed the limit.
        if (text->size() > length.max && codePoints(*text) > length.max)
            throw Malformed('"' + std::string(key) + "\" is too long");
        value = *text;
    } else {
        require(found.is_null() || context_.mode != Mode::Request, key);
    }
}

void Reader::operator()(const char* key, std::optional<std::string>& value, limits::Length length)
{
    omissible(key, value, length);
}

void Reader::operator()(const char* key, std::vector<int>& values, limits::Range range, int most)
{
    for (const Json& entry : array(key, most))
        values.push_back(static_cast<int>(std::lrint(number(entry, key, range))));
}

void Reader::spelt(const char* key, int& value, limits::Range range)
{
    if (member(key).is_string())
        (*this)(key, value, range);
}

void Reader::spelt(const char* key, bool& value)
{
    value = spells(member(key), "true");
}

void Reader::require(bool condition, const char* key)
{
    if (!condition)
        throw Malformed('"' + std::string(key) + "\" has a wrong value");
}

const Json& Reader::member(const char* key) const
{
    if (const auto found = object_.find(std::string_view(key)); found != object_.end())
        return *found;
    if (context_.mode != Mode::Record)
        throw Malformed('"' + std::string(key) + "\" is missing");
    return null;
}

// Null reads as an empty list. `most` must not be negative, since the cast would make it huge.
const Json::array_t& Reader::array(const char* key, int most) const
{
    static const Json::array_t none;
    const Json& found = member(key);
    if (found.is_null())
        return none;
    require(found.is_array() && found.size() <= static_cast<std::size_t>(most), key);
    return found.get_ref<const Json::array_t&>();
}

// Outside requests 2 and "True" are true, null and "false" are false, and "yes" is refused.
bool Reader::flag(const Json& value, const char* key, Mode mode)
{
    if (value.is_boolean())
        return value.get<bool>();
    require(mode != Mode::Request, key);
    if (value.is_number())
        return value.get<double>() != 0;
    require(value.is_null() || spells(value, "true") || spells(value, "false"), key);
    return spells(value, "true");
}

bool Reader::has(const char* key) const
{
    const auto found = object_.find(std::string_view(key));
    return found != object_.end() && !found->is_null();
}

// A request takes integers only, so even 3.0 is refused. Elsewhere text must itself be a JSON
// number: "12" reads as 12, but "012" and "+5" are refused.
double Reader::number(const Json& value, const char* key, limits::Range range) const
{
    require(value.is_number_integer() || context_.mode != Mode::Request, key);
    double result = 0;
    if (value.is_number()) {
        result = value.get<double>();
    } else if (const auto* text = value.get_ptr<const std::string*>()) {
        const Json spelt = Json::parse(*text, nullptr, false);
        require(spelt.is_number(), key);
        result = spelt.get<double>();
    } else {
        require(value.is_null(), key);
    }
    // The rounded value is tested but the exact one returned, so that a float keeps its fraction:
    // with a maximum of 3, 3.4 passes as 3.4 and 3.6 is refused.
    const double nearest = std::nearbyint(result);
    require(nearest >= range.min && nearest <= range.max, key);
    return result;
}

} // namespace vendaro::protocol::wire
