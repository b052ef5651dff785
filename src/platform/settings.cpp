/*
 * Reads and changes the map of settings, and calls changed() only when a value really differs or a
 * key really goes.
 */
#include "platform/settings.h"

namespace vendaro {
namespace {

template <class T>
T valueOf(const Settings::Values& values, std::string_view key)
{
    const auto found = values.find(key);
    // A key that holds the other type reads like an absent one: getInt() of a text gives 0.
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
}

} // namespace

int Settings::getInt(std::string_view key) const
{
    return valueOf<int>(values_, key);
}

QString Settings::getString(std::string_view key) const
{
    return valueOf<QString>(values_, key);
}

void Settings::remove(std::string_view key)
{
    if (values_.erase(std::string(key)) > 0)
        changed();
}

void Settings::set(std::string_view key, Value value)
{
    if (const auto found = values_.find(key); found != values_.end() && found->second == value)
        return;
    // Stored before changed() runs, so that an override finds the new value in values().
    values_.insert_or_assign(std::string(key), std::move(value));
    changed();
}

} // namespace vendaro
