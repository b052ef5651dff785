#pragma once

#include <QString>

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace vendaro {

/// The stored settings: integers and texts by key. An absent key reads as 0 or as an empty text.
/// This class keeps them in memory only.
class Settings {
public:
    using Value = std::variant<int, QString>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit Settings(Values values = {}) : values_(std::move(values)) {}
    virtual ~Settings() = default;

    bool has(std::string_view key) const { return values_.contains(key); }
    int getInt(std::string_view key) const;
    QString getString(std::string_view key) const;

    /// Whether the key holds 1.
    bool isSet(std::string_view key) const { return getInt(key) == 1; }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setString(std::string_view key, const QString& value) { set(key, value); }
    void remove(std::string_view key);

    /// Returns once everything set so far would survive a kill, and tells whether it would.
    /// Without this call that takes a moment.
    virtual bool flush() { return true; }

    /// Begins to store everything set so far, without waiting for it: a later flush returns once
    /// it is stored. A write that follows it stores what was set after.
    virtual void startFlush() {}

    /// Whether a write begun since the last flush has yet to end, so that `storedValues` may
    /// still change.
    virtual bool isWriting() const { return false; }

    const Values& values() const { return values_; }

    /// What the next start would find, as far as this run knows: the values of the last write
    /// that reached the disk, or those read at the start. Settings kept in memory lose nothing.
    virtual Values storedValues() const { return values_; }

protected:
    virtual void changed() {}

private:
    void set(std::string_view key, Value value);

    Values values_;
};

} // namespace vendaro
