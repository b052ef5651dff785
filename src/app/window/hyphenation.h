#pragma once

#include <QStringView>

#include <vector>

namespace vendaro {

/// The fewest letters that a hyphen may leave on either side of it.
inline constexpr int hyphenMargin = 3;

/// How many letters the text holds: its characters that are letters, so that a vowel sign, a
/// virama or another mark adds none to the letter that it shapes, and each consonant of a
/// conjunct counts.
int letterCount(QStringView text);

/// The places where the typesetters of `language` (an index of `LanguageManager`) part the word
/// with a hyphen, each the offset in `word` of what follows the hyphen, in order. Each leaves at
/// least `hyphenMargin` letters on both sides, and no fewer than the patterns ask. The script of
/// the word picks the patterns: a Latin word those of the language where it is written in Latin
/// letters and English ones elsewhere, a Cyrillic word Russian ones, an Indic one those of its
/// script. A word in any other script, Arabic for one, is never parted, and nor is one that the
/// patterns do not part. The patterns are read once, on first use, unless `readPatterns` has read
/// them.
std::vector<qsizetype> hyphenPlaces(QStringView word, int language);

/// Reads every file of patterns that `hyphenPlaces` may need, once for the whole run: some 50 ms,
/// which a thread of its own can take from the main loop. `hyphenPlaces` waits for a read under
/// way.
void readPatterns();

} // namespace vendaro
