#include "app/window/word_wrap.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace vendaro {
namespace {

/// The fewest letters that a hyphen may leave on either side of it.
constexpr int hyphenMargin = 3;

/// What a word is made of: letters, digits, the marks that shape them, and the joiners that keep
/// two of them together or apart without a break.
bool inWord(QChar character)
{
    return character.isLetterOrNumber() || character.isMark() || character == u'\u200c' ||
           character == u'\u200d';
}

bool isHyphen(QChar character)
{
    return character == u'-' || character == u'\u2010';
}

/// Chinese and Japanese, written without spaces, which break between characters.
bool isIdeographic(QChar character)
{
    const QChar::Script script = character.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana || character == u'\u30fc';
}

/// Characters that may not begin a line: closing marks, and the small kana and the long vowel
/// mark, which belong to the sound before them.
bool mayNotStartLine(QChar character)
{
    return QStringView(u".,;:!?\u2026)]}\u00bb\u201d\u060c\u061f\u0964\u3001\u3002\uff01\uff1f"
                       u"\uff09\uff0c\u300d\u300f\u30fc\u3041\u3043\u3045\u3047\u3049\u3063\u3083"
                       u"\u3085\u3087\u308e\u30a1\u30a3\u30a5\u30a7\u30a9\u30c3\u30e3\u30e5\u30e7"
                       u"\u30ee\u30f5\u30f6")
        .contains(character);
}

/// Whether the character is a letter as a reader counts them: a base character, or an Indic vowel
/// sign, which is a letter of its alphabet; not a joiner, nor a virama, nukta or accent, which only
/// shape the letter before them. So a conjunct counts the letters that it joins.
bool countsAsLetter(QChar character)
{
    if (character.isLowSurrogate() || character == u'\u200c' || character == u'\u200d')
        return false;
    return !character.isMark() || character.combiningClass() == 0;
}

/// How many letters there are in [start, end).
int lettersIn(const QString& text, qsizetype start, qsizetype end)
{
    return static_cast<int>(
        std::count_if(text.begin() + start, text.begin() + end, countsAsLetter));
}

/// Letters of the word that ends at `end`, or that starts at `start`.
int lettersBefore(const QString& text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && inWord(text[start - 1]))
        --start;
    return lettersIn(text, start, end);
}

int lettersFrom(const QString& text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && inWord(text[end]))
        ++end;
    return lettersIn(text, start, end);
}

/// Whether the letters on either side of `at` are joined, as in Arabic: then each side of a break
/// keeps the shape that joins it to the other.
bool joinsAcross(const QString& text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before >= 0 && text[before].joiningType() == QChar::Joining_Transparent)
        --before;
    qsizetype after = at;
    while (after < text.size() && text[after].joiningType() == QChar::Joining_Transparent)
        ++after;
    if (before < 0 || after >= text.size())
        return false;
    const QChar::JoiningType left = text[before].joiningType();
    const QChar::JoiningType right = text[after].joiningType();
    return (left == QChar::Joining_Dual || left == QChar::Joining_Causing) &&
           (right == QChar::Joining_Dual || right == QChar::Joining_Right ||
            right == QChar::Joining_Causing);
}

/// The start of a word up to `cut`, with the hyphen that ends it on its line.
QString hyphenated(const QString& text, qsizetype start, qsizetype cut)
{
    QString piece = text.mid(start, cut - start);
    if (joinsAcross(text, cut))
        piece += QChar(u'\u200d');
    return piece + u'-';
}

/// One line laid out as a text item lays it out: with the font's design metrics, unwrapped.
QTextLine laidOut(QTextLayout& layout)
{
    constexpr double unbounded = 1e6;
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(unbounded);
    layout.endLayout();
    return line;
}

/// The height that a text item gives the lines, each `lineHeight` times its own as the font
/// lays it out.
double heightOf(const QStringList& lines, const QFont& font, double lineHeight)
{
    double height = 0;
    for (const QString& line : lines) {
        QTextLayout layout(line.isEmpty() ? QString(u' ') : line, font);
        height += laidOut(layout).height() * lineHeight;
    }
    return height;
}

/// Whether the text may break before `at`, which the line breaking rules of Unicode allow.
bool mayBreakBefore(const QString& text, qsizetype at)
{
    const QChar before = text[at - 1];
    const QChar after = text[at];
    if (mayNotStartLine(after))
        return false;
    // A number, or an amount, goes with the word before it.
    const bool number = after.isDigit() || (after.category() == QChar::Symbol_Currency &&
                                            at + 1 < text.size() && text[at + 1].isDigit());
    if (before.isSpace() && number) {
        qsizetype end = at - 1;
        while (end > 0 && text[end - 1].isSpace())
            --end;
        if (end > 0 && inWord(text[end - 1]))
            return false;
    }
    if (isHyphen(before))
        return lettersBefore(text, at - 1) >= hyphenMargin && lettersFrom(text, at) >= hyphenMargin;
    if (isIdeographic(before) || isIdeographic(after))
        return true;
    return !inWord(before) || !inWord(after);
}

/// Where the text may break, each place the start of what follows, the end last.
std::vector<qsizetype> breakPlaces(const QString& text)
{
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        if (at == text.size() || mayBreakBefore(text, at) ||
            (finder.boundaryReasons() & QTextBoundaryFinder::MandatoryBreak))
            places.push_back(at);
    if (places.empty() || places.back() != text.size())
        places.push_back(text.size());
    return places;
}

bool endsInLineBreak(QStringView piece)
{
    return !piece.isEmpty() && (piece.back() == u'\n' || piece.back() == QChar::LineSeparator);
}

/// The letter at `at` as a lower-case letter without its accents, or nothing for one that is not
/// Latin or Cyrillic: the scripts whose syllables a hyphen may follow.
QChar plainLetter(const QString& text, qsizetype at)
{
    if (at < 0 || at >= text.size() || !text[at].isLetter())
        return {};
    const QChar::Script script = text[at].script();
    if (script != QChar::Script_Latin && script != QChar::Script_Cyrillic)
        return {};
    const QString base = QString(text[at]).normalized(QString::NormalizationForm_D);
    return base.front().toLower();
}

bool isVowel(QChar letter)
{
    return !letter.isNull() && QStringView(u"aeiouyаеёиоуыэюя"
                                           u"іїє")
                                   .contains(letter);
}

/// A letter that is neither a vowel nor a sign that only softens or hardens the one before it.
bool isConsonant(QChar letter)
{
    return !letter.isNull() && !isVowel(letter) && letter != u'ь' && letter != u'ъ';
}

/// Two letters that read as one sound, which a hyphen does not part.
bool isDigraph(QChar first, QChar second)
{
    static constexpr std::u16string_view pairs[] = {u"qu", u"ch", u"sh", u"th",
                                                    u"ph", u"gh", u"ck"};
    const char16_t pair[] = {first.unicode(), second.unicode()};
    return std::ranges::find(pairs, std::u16string_view(pair, 2)) != std::end(pairs);
}

/// The letter before `at`, its marks passed over.
qsizetype letterBefore(const QString& text, qsizetype at)
{
    qsizetype before = at - 1;
    while (before > 0 && text[before].isMark())
        --before;
    return before;
}

/// The letter after the one at `at`, its marks passed over.
qsizetype letterAfter(const QString& text, qsizetype at)
{
    qsizetype after = at + 1;
    while (after < text.size() && text[after].isMark())
        ++after;
    return after;
}

/// Whether a reader of a Latin or Cyrillic word expects a hyphen before `at`: between two
/// consonants that are not one sound, or after a vowel and before the consonant (or the pair that
/// reads as one) that opens the next syllable. Never before й, ь or ъ, which close the one before.
bool isSyllableBreak(const QString& text, qsizetype at)
{
    const QChar left = plainLetter(text, letterBefore(text, at));
    const QChar right = plainLetter(text, at);
    if (left.isNull() || right.isNull() || !isConsonant(right) || right == u'й')
        return false;
    if (isConsonant(left))
        return !isDigraph(left, right);
    const qsizetype next = letterAfter(text, at);
    const QChar following = plainLetter(text, next);
    if (isVowel(following))
        return true;
    return isConsonant(following) && isDigraph(right, following) && following != u'k' &&
           isVowel(plainLetter(text, letterAfter(text, next)));
}

/// Where a hyphen may part the word in [start, end) on a line of `width`, leaving enough letters on
/// both sides: in Latin and Cyrillic the longest start that ends a syllable as a reader expects,
/// else the longest start that fits; or `start` where there is none.
qsizetype hyphenPlace(const QString& text, qsizetype start, qsizetype end, const QFont& font,
                      double width)
{
    // Each step is one cluster, so that an Indic conjunct is never cut after its virama.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    qsizetype longest = start;
    qsizetype syllable = start;
    letters.setPosition(start);
    for (qsizetype at = letters.toNextBoundary(); at > 0 && at < end;
         at = letters.toNextBoundary()) {
        if (!inWord(text[at - 1]) || !inWord(text[at]) || lettersBefore(text, at) < hyphenMargin ||
            lettersFrom(text, at) < hyphenMargin)
            continue;
        if (widthOf(hyphenated(text, start, at), font) > width)
            break;
        longest = at;
        if (isSyllableBreak(text, at))
            syllable = at;
    }
    return syllable > start ? syllable : longest;
}

} // namespace

double widthOf(QString line, const QFont& font)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    QTextLayout layout(line, font);
    return laidOut(layout).naturalTextWidth();
}

FittedText breakLines(const QString& text, const QFont& font, double width)
{
    FittedText fitted{{}, font.pixelSize(), true};
    const std::vector<qsizetype> places = breakPlaces(text);
    qsizetype start = 0;
    std::size_t next = 0;
    // Whether the line before ended inside a joined word, which this line goes on with.
    bool joined = false;
    const auto add = [&](QString line) {
        if (joined)
            line.prepend(u'\u200d');
        fitted.lines.append(line);
        joined = false;
    };
    const auto addHyphenated = [&](qsizetype cut) {
        add(hyphenated(text, start, cut));
        joined = joinsAcross(text, cut);
        start = cut;
    };
    while (start < text.size()) {
        // The furthest place that keeps the line within the width.
        std::size_t chosen = next;
        while (chosen < places.size() && places[chosen] <= start)
            ++chosen;
        std::size_t furthest = places.size();
        for (std::size_t place = chosen; place < places.size(); ++place) {
            const QString line = text.mid(start, places[place] - start);
            if (widthOf(line, font) > width)
                break;
            furthest = place;
            if (endsInLineBreak(line))
                break;
        }
        if (furthest == places.size()) {
            // Not even the first piece fits: it is one long word, which takes a hyphen.
            const qsizetype end = places[chosen];
            const qsizetype cut = hyphenPlace(text, start, end, font, width);
            if (cut > start) {
                addHyphenated(cut);
                continue;
            }
            fitted.fits = false;
            furthest = chosen;
        }
        QString line = text.mid(start, places[furthest] - start);
        // A word that would not fit on a line of its own either starts on this one.
        if (furthest + 1 < places.size() && !endsInLineBreak(line)) {
            const qsizetype end = places[furthest + 1];
            const QString word = text.mid(places[furthest], end - places[furthest]);
            if (widthOf(word, font) > width) {
                const qsizetype cut = hyphenPlace(text, start, end, font, width);
                if (cut > places[furthest]) {
                    addHyphenated(cut);
                    next = furthest;
                    continue;
                }
            }
        }
        if (endsInLineBreak(line))
            line.chop(1);
        add(line);
        start = places[furthest];
        next = furthest;
    }
    // One Chinese or Japanese character alone on the last line takes one more from the line above.
    if (fitted.lines.size() > 1) {
        QString& last = fitted.lines.back();
        QString& above = fitted.lines[fitted.lines.size() - 2];
        const auto letters = [](const QString& line) {
            return std::ranges::count_if(line, [](QChar c) { return c.isLetterOrNumber(); });
        };
        if (letters(last) == 1 && isIdeographic(last.front()) && above.size() > 2 &&
            isIdeographic(above.back())) {
            qsizetype cut = above.size() - 1;
            while (cut > 1 && mayNotStartLine(above[cut]))
                --cut;
            last.prepend(above.mid(cut));
            above.truncate(cut);
            fitted.fits = fitted.fits && widthOf(last, font) <= width;
        }
    }
    for (const QString& line : std::as_const(fitted.lines))
        fitted.fits = fitted.fits && widthOf(line, font) <= width;
    return fitted;
}

FittedText fitText(const QString& text, QFont font, int largest, int smallest, double width,
                   int maximumLines, double height, double lineHeight)
{
    smallest = std::min(smallest, largest);
    // The lines at each size do not depend on how many are allowed, so each size is laid out once.
    struct AtSize {
        FittedText fitted;
        double height = 0;
    };
    std::vector<std::optional<AtSize>> laid(static_cast<std::size_t>(largest - smallest + 1));
    const auto at = [&](int size) -> const AtSize& {
        std::optional<AtSize>& slot = laid[static_cast<std::size_t>(largest - size)];
        if (!slot) {
            font.setPixelSize(size);
            FittedText fitted = breakLines(text, font, width);
            const double tall = heightOf(fitted.lines, font, lineHeight);
            slot = AtSize{std::move(fitted), tall};
        }
        return *slot;
    };
    // A line's width grows in step with its size, so the sizes at which the text is too wide for
    // one line are known from its width at the largest, and are passed over without being laid
    // out: each new size of a font costs a look-up of its own. A little is left for rounding.
    std::optional<double> wholeWidth;
    const auto tooWideForOneLine = [&](int size) {
        constexpr double rounding = 1.03;
        if (!wholeWidth) {
            font.setPixelSize(largest);
            wholeWidth = widthOf(text, font);
        }
        return *wholeWidth * size / largest > width * rounding + 1;
    };
    for (int lines = 1; lines <= std::max(1, maximumLines); ++lines) {
        for (int size = largest; size >= smallest; --size) {
            if (lines == 1 && size < largest && tooWideForOneLine(size))
                continue;
            const auto& [fitted, tall] = at(size);
            if (fitted.fits && fitted.lines.size() <= lines && (height <= 0 || tall <= height))
                return fitted;
            // More lines than there is room for at this size only grow at a smaller one.
            if (fitted.fits && lines == maximumLines && fitted.lines.size() > maximumLines)
                break;
        }
    }
    FittedText fitted = at(smallest).fitted;
    fitted.fits = false;
    return fitted;
}

QVariantMap WordWrap::fit(const QString& text, int language, const QString& family, bool bold,
                          int largest, int smallest, double width, int maximumLines, double height,
                          double lineHeight)
{
    const auto asMap = [](const Laid& laid) {
        return QVariantMap{
            {"text", laid.text}, {"size", laid.size}, {"lines", laid.lines}, {"fits", laid.fits}};
    };
    if (width <= 0 || text.isEmpty())
        return asMap({text, largest, 1, true});
    Request request{text,     language, family,       bold,   largest,
                    smallest, width,    maximumLines, height, lineHeight};
    if (const Laid* known = laid_.object(request))
        return asMap(*known);

    QFont font(family);
    font.setBold(bold);
    const FittedText fitted =
        fitText(text, font, largest, smallest, width, maximumLines, height, lineHeight);
    ++layouts_;
    auto* laid = new Laid{fitted.lines.join(u'\n'), fitted.size,
                          static_cast<int>(fitted.lines.size()), fitted.fits};
    QVariantMap result = asMap(*laid);
    laid_.insert(std::move(request), laid);
    return result;
}

} // namespace vendaro
