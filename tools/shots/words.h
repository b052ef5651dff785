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
/// character, a number on a line of its own or split from the word before it, and a line that runs
/// out of its box.
QStringList brokenTexts(QQuickItem& root);

/// The lines that a text of this font, width and wrapping takes, as the text itself lays them out;
/// and in `widest`, where given, the width of the widest of them if it was more.
QStringList linesOf(const QString& text, const QFont& font, double width, int wrapMode,
                    double* widest = nullptr);

/// What is wrong with these lines of one text, if anything. A line break of the text's own is no
/// fault, unless `breaksAreLaidOut`: then the breaks were set where the text was laid out in lines,
/// and each is held to the same rules as a wrap.
QString faultOfLines(const QStringList& lines, bool breaksAreLaidOut = false);

} // namespace vendaro::shots
