#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

class QQuickItem;

namespace vendaro::shots {

/// Every text shown under `root` that is cut short or broken where a reader would stumble, each
/// described on one line: a text that ends in an ellipsis (a player's name, or a caption that
/// says it may be shortened, aside), a line that breaks inside a word or before punctuation, a
/// hyphen that leaves fewer than three letters on a side, a Chinese or Japanese line of one
/// character, a number on a line of its own or split from the word before it, a line that runs
/// out of its box, and a hyphen that a caption set where the patterns of `language` (an index of
/// the language files) put none or in an Arabic word.
QStringList brokenTexts(QQuickItem& root, int language);

/// The lines that a text of this font, width and wrapping takes, as the text itself lays them out;
/// and in `widest`, where given, the width of the widest of them if it was more.
QStringList linesOf(const QString& text, const QFont& font, double width, int wrapMode,
                    double* widest = nullptr);

/// The font that a text item draws in: its own, at the pixel size that it lays its letters out at.
QFont drawnFont(const QQuickItem& text);

/// What is wrong with these lines of one text, if anything. A line break of the text's own is no
/// fault, unless `breaksAreLaidOut`: then the breaks were set where the text was laid out in lines,
/// and each is held to the same rules as a wrap.
QString faultOfLines(const QStringList& lines, bool breaksAreLaidOut = false);

/// What is wrong with the hyphens that a caption set in `words` where it laid them out in these
/// lines, if anything: one in an Arabic word, or one where the patterns of `language` put none.
/// A hyphen of the words' own is no fault, nor are lines that are not those of the words.
QString faultOfHyphens(const QStringList& lines, const QString& words, int language);

} // namespace vendaro::shots
