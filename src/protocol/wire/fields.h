#pragma once

#include "protocol/limits.h"
#include "protocol/refusals.h"
#include "protocol/result.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The inside of the protocol library. Each record lists its fields once, in an overload of
// `describe`; a Writer runs through that list to build JSON, a Reader to check it and take it in.
namespace vendaro::protocol::wire {

/// JSON that arrived, and JSON to send, whose keys keep their order.
using Json = nlohmann::json;
using OutJson = nlohmann::ordered_json;

/// Thrown while reading; `checked` keeps it from leaving the library.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T, class Read>
Result<T> checked(Read read)
{
    try {
        return read();
    } catch (const Malformed& error) {
        return Failure{error.what()};
    }
}

Json parse(std::string_view text);
std::string dump(const OutJson& value);

/// Entry `index` of an array, or null when the array is shorter.
const Json& element(const Json& array, std::size_t index);

/// The text member "message" of an error value, or the empty text.
std::string messageOf(const Json& error);

/// The refusal that an error value tells: its "message", and its "reason" and "detail" when they
/// are short texts (an older server sends neither).
Failure refusalOf(const Json& error);

/// The error value of a refusal, which `refusalOf` reads, after the members of `first`.
OutJson errorOf(const Refusal& refusal, OutJson first = OutJson::object());

enum class Mode {
    Request, ///< Every member has exactly its type.
    Event,   ///< Numbers and flags may be text, and null is zero, false or empty.
    Record,  ///< As an event, and a missing member counts as null.
};

struct Context {
    Mode mode = Mode::Event;
    int seats = limits::seats;
};

/// The record that `describe` lists: constant for a Writer, to be filled for a Reader.
template <class Fields, class T>
using Subject = typename Fields::template Subject<T>;

class Reader {
public:
    template <class T>
    using Subject = T&;

    Reader(const Json& object, Context context);

    void operator()(const char* key, int& value, limits::Range range);
    void operator()(const char* key, float& value, limits::Range range);
    void operator()(const char* key, bool& value);
    void operator()(const char* key, std::string& value, limits::Length length);
    void operator()(const char* key, std::optional<std::string>& value, limits::Length length);
    void operator()(const char* key, std::vector<int>& values, limits::Range range, int most);

    template <class T>
    void operator()(const char* key, std::vector<T>& records, int most)
    {
        for (const Json& entry : array(key, most))
            records.push_back(read<T>(entry, context_));
    }

    template <class T>
    void record(const char* key, T& value)
    {
        if (const Json& found = member(key); !found.is_null())
            value = read<T>(found, context_);
    }

    /// A member that holds the JSON text of a record.
    template <class T>
    void embedded(const char* key, T& value)
    {
        value = readEmbedded<T>(member(key), context_.seats);
    }

    /// A member that is left out, not null, when it has no value.
    template <class T, class Limit>
    void omissible(const char* key, std::optional<T>& value, Limit limit)
    {
        if (has(key))
            (*this)(key, value.emplace(), limit);
    }

    /// A member that counts only when it is spelt as text; anything else reads as zero or false.
    void spelt(const char* key, int& value, limits::Range range);
    void spelt(const char* key, bool& value);

    void seat(const char* key, int& value) { (*this)(key, value, {0, context_.seats - 1}); }
    int seats() const { return context_.seats; }

    /// Rejects the record, blaming `key`, unless `condition` holds.
    static void require(bool condition, const char* key);

    const Json& member(const char* key) const;
    const Json::array_t& array(const char* key, int most) const;
    static bool flag(const Json& value, const char* key, Mode mode);

    template <class T>
    static T read(const Json& object, Context context)
    {
        Reader reader(object, context);
        T value;
        describe(reader, value);
        return value;
    }

    template <class T>
    static T readEmbedded(const Json& text, int seats)
    {
        if (!text.is_string())
            throw Malformed("a record did not arrive as JSON text");
        return read<T>(parse(text.get_ref<const std::string&>()), {Mode::Record, seats});
    }

private:
    bool has(const char* key) const;
    double number(const Json& value, const char* key, limits::Range range) const;

    const Json& object_;
    Context context_;
};

class Writer {
public:
    template <class T>
    using Subject = const T&;

    template <class T, class... Limits>
    void operator()(const char* key, const T& value, Limits...)
    {
        object_.emplace(key, toJson(value));
    }

    template <class T>
    void record(const char* key, const T& value)
    {
        object_.emplace(key, write(value));
    }

    template <class T>
    void embedded(const char* key, const T& value)
    {
        object_.emplace(key, dump(write(value)));
    }

    template <class T, class Limit>
    void omissible(const char* key, const std::optional<T>& value, Limit)
    {
        if (value)
            object_.emplace(key, *value);
    }

    void spelt(const char* key, int value, limits::Range) { (*this)(key, std::to_string(value)); }
    void spelt(const char* key, bool value) { object_.emplace(key, value ? "true" : "false"); }
    void seat(const char* key, int value) { object_.emplace(key, value); }
    static int seats() { return limits::seats; }
    static void require(bool, const char*) {}

    template <class T>
    static OutJson write(const T& value)
    {
        Writer writer;
        // Growing an ordered object copies its members, nested records and all.
        writer.object_.reserve(mostFields);
        describe(writer, value);
        return std::move(writer.object_);
    }

private:
    static constexpr std::size_t mostFields = 11;

    template <class T>
    static OutJson toJson(const T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return value;
        else
            return write(value);
    }

    template <class T>
    static OutJson toJson(const std::optional<T>& value)
    {
        return value ? toJson(*value) : OutJson();
    }

    template <class T>
    static OutJson toJson(const std::vector<T>& values)
    {
        auto array = OutJson::array();
        for (const T& value : values)
            array.push_back(toJson(value));
        return array;
    }

    OutJson::object_t object_;
};

/// Calls `read` with an empty alternative of `Variant`, the one whose `event` is the name that
/// starts `body`, and the value that follows the name.
template <class Variant, std::size_t index = 0, class Read>
Variant readNamed(const Json& body, Read read)
{
    if constexpr (index == std::variant_size_v<Variant>) {
        throw Malformed("unknown event name");
    } else {
        using T = std::variant_alternative_t<index, Variant>;
        const auto* name = element(body, 0).get_ptr<const std::string*>();
        if (name && *name == T::event)
            return read(T{}, element(body, 1));
        return readNamed<Variant, index + 1>(body, read);
    }
}

} // namespace vendaro::protocol::wire
