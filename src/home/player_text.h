#pragma once

#include <QString>

namespace vendaro {

class Engine;

/// A text of more than `longestWhole` characters becomes its first `kept` and "..". It is never cut
/// inside what a reader takes for one character.
QString shorten(const QString& text, int longestWhole, int kept);

/// A name of more than eleven characters becomes its first ten and "..".
QString shortenName(const QString& name);

/// The display form of a name. An empty one is first replaced by "Guest" and a number from 1 to
/// 9999, which also becomes the player's own name if none is stored.
QString setUserName(Engine& engine, const QString& name);

/// An amount in at most three digits: "950", "1.99K", "50K", "1.2M". Digits are cut, not rounded.
QString FormatNumber(int amount);

} // namespace vendaro
