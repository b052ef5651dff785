#pragma once

#include <QString>

namespace vendaro {

class Engine;

/// A text of more than `longestWhole` characters becomes its first `kept` and `ending`. It is never
/// cut inside what a reader takes for one character.
QString shorten(const QString& text, int longestWhole, int kept, const QString& ending = "..");

/// A player's name as it goes into a sentence that is one text, such as a message: short enough
/// for the sentence to keep its normal size, and ended in one ellipsis where it was cut.
QString nameInSentence(const QString& name);

/// A name or a chat line as it may be shown and sent: without control, format or direction
/// characters and without code points that no font draws, so that it reads as it is written and
/// stays on one line. Line breaks and tabs become spaces, and spaces at the ends go. The joiners
/// that scripts and emoji are made with stay.
QString cleanText(const QString& text);

/// The display form of a name: the name cleaned, and whole, for each screen elides it to its own
/// box. One that is empty is first replaced by "Guest" and a number from 1 to 9999, which also
/// becomes the player's own name if none is stored. The display form is only shown, never stored
/// or sent.
QString setUserName(Engine& engine, const QString& name);

/// An amount in at most three digits: "950", "1.99K", "50K", "1.2M". Digits are cut, not rounded.
QString FormatNumber(int amount);

} // namespace vendaro
