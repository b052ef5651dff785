#include "app/window/word_wrap.h"

#include "app/window/hyphenation.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <vector>

namespace vendaro {
namespace {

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
bool isIdeographic(char32_t character)
{
    const QChar::Script script = QChar::script(character);
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana || character == u'\u30fc';
}

/// The character that ends before `at`, whole where it takes two units.
char32_t characterBefore(QStringView text, qsizetype at)
{
    if (at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], text[at - 1]);
    return text[at - 1].unicode();
}

/// The character that starts at `at`, whole where it takes two units.
char32_t characterAt(QStringView text, qsizetype at)
{
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[at], text[at + 1]);
    return text[at].unicode();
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

/// Letters of the word that ends at `end`, or that starts at `start`.
int lettersBefore(const QString& text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && inWord(text[start - 1]))
        --start;
    return letterCount(QStringView(text).sliced(start, end - start));
}

int lettersFrom(const QString& text, qsizetype start)
{
    qsizetype end = start;
    while (end < text.size() && inWord(text[end]))
        ++end;
    return letterCount(QStringView(text).sliced(start, end - start));
}

/// The start of a word up to `cut`, with the hyphen that ends it on its line.
QString hyphenated(const QString& text, qsizetype start, qsizetype cut)
{
    return text.mid(start, cut - start) + u'-';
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
    if (isIdeographic(characterBefore(text, at)) || isIdeographic(characterAt(text, at)))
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

/// Whether a line ends after the character wherever the text is laid out.
bool isLineBreak(QChar character)
{
    return character == u'\n' || character == QChar::LineSeparator;
}

bool endsInLineBreak(QStringView piece)
{
    return !piece.isEmpty() && isLineBreak(piece.back());
}

/// Where a hyphen may part a word that has letters in [start, end), as the patterns of its
/// language part it, on a line that starts at `start` and is `width` wide: the furthest such place
/// that keeps the line within the width, or `start` where there is none.
qsizetype hyphenPlace(const QString& text, qsizetype start, qsizetype end, int language,
                      const QFont& font, double width)
{
    qsizetype best = start;
    // The patterns see each word whole, though the line may start inside one that a hyphen parted.
    qsizetype word = start;
    while (word > 0 && inWord(text[word - 1]))
        --word;
    while (word < end) {
        if (!inWord(text[word])) {
            ++word;
            continue;
        }
        qsizetype wordEnd = word;
        while (wordEnd < text.size() && inWord(text[wordEnd]))
            ++wordEnd;
        for (const qsizetype place :
             hyphenPlaces(QStringView(text).sliced(word, wordEnd - word), language)) {
            const qsizetype at = word + place;
            // A line that goes on with a word keeps as many of its letters as either end of it.
            if (at <= start ||
                letterCount(QStringView(text).sliced(start, at - start)) < hyphenMargin)
                continue;
            if (at >= end || widthOf(hyphenated(text, start, at), font) > width)
                return best;
            best = at;
        }
        word = wordEnd;
    }
    return best;
}

/// Whether the line is one Chinese or Japanese character and nothing else that reads.
bool isLoneIdeograph(const QString& line)
{
    int letters = 0;
    bool ideograph = false;
    for (const char32_t character : line.toUcs4()) {
        if (!QChar::isLetterOrNumber(character))
            continue;
        ++letters;
        ideograph = isIdeographic(character);
    }
    return letters == 1 && ideograph;
}

/// The start of the last letter before `at`, its marks and the rest of its cluster with it.
qsizetype previousLetter(const QString& text, qsizetype at)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    letters.setPosition(at);
    return std::max<qsizetype>(0, letters.toPreviousBoundary());
}

} // namespace

double widthOf(QString line, const QFont& font)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    QTextLayout layout(line, font);
    return laidOut(layout).naturalTextWidth();
}

FittedText breakLines(const QString& text, int language, const QFont& font, double width)
{
    FittedText fitted{{}, font.pixelSize(), true};
    const std::vector<qsizetype> places = breakPlaces(text);
    qsizetype start = 0;
    std::size_t next = 0;
    const auto add = [&](const QString& line) { fitted.lines.append(line); };
    const auto addHyphenated = [&](qsizetype cut) {
        add(hyphenated(text, start, cut));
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
            const qsizetype cut = hyphenPlace(text, start, end, language, font, width);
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
                const qsizetype cut = hyphenPlace(text, start, end, language, font, width);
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
    // One Chinese or Japanese character alone on the last line takes one more from the line above,
    // whole, and with the marks that may not start a line after it; the line above keeps two.
    if (fitted.lines.size() > 1) {
        QString& last = fitted.lines.back();
        QString& above = fitted.lines[fitted.lines.size() - 2];
        if (isLoneIdeograph(last) && !above.isEmpty() &&
            isIdeographic(characterBefore(above, above.size()))) {
            qsizetype cut = previousLetter(above, above.size());
            while (cut > 0 && mayNotStartLine(above[cut]))
                cut = previousLetter(above, cut);
            if (letterCount(QStringView(above).first(cut)) >= 2) {
                last.prepend(above.mid(cut));
                above.truncate(cut);
                fitted.fits = fitted.fits && widthOf(last, font) <= width;
            }
        }
    }
    for (const QString& line : std::as_const(fitted.lines))
        fitted.fits = fitted.fits && widthOf(line, font) <= width;
    return fitted;
}

FittedText fitText(const QString& text, int language, QFont font, int largest, int smallest,
                   double width, int maximumLines, double height, double lineHeight)
{
    smallest = std::min(smallest, largest);
    // The lines at each size do not depend on how many are allowed, so each size is laid out once.
    struct AtSize {
        FittedText fitted;
        double height = 0;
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
    // A text without a line break of its own that fits whole on one line is that line, as
    // `breakLines` would make it, and the width of each of its beginnings is not asked for.
    const bool mayTakeOneLine = !text.isEmpty() && std::ranges::none_of(text, isLineBreak);
    const auto fitsWhole = [&](int size) {
        if (!mayTakeOneLine || tooWideForOneLine(size))
            return false;
        font.setPixelSize(size);
        return (size == largest ? *wholeWidth : widthOf(text, font)) <= width;
    };
    std::vector<std::optional<AtSize>> laid(static_cast<std::size_t>(largest - smallest + 1));
    const auto at = [&](int size) -> const AtSize& {
        std::optional<AtSize>& slot = laid[static_cast<std::size_t>(largest - size)];
        if (!slot) {
            const bool whole = fitsWhole(size);
            font.setPixelSize(size);
            FittedText fitted =
                whole ? FittedText{{text}, size, true} : breakLines(text, language, font, width);
            const double tall = heightOf(fitted.lines, font, lineHeight);
            slot = AtSize{std::move(fitted), tall};
        }
        return *slot;
    };
    for (int lines = 1; lines <= std::max(1, maximumLines); ++lines) {
        for (int size = largest; size >= smallest; --size) {
            if (lines == 1 && size < largest && tooWideForOneLine(size))
                continue;
            const auto& [fitted, tall] = at(size);
            if (fitted.fits && fitted.lines.size() <= lines && (height <= 0 || tall <= height))
                return fitted;
        }
    }
    FittedText fitted = at(smallest).fitted;
    fitted.fits = false;
    return fitted;
}

FittedText fitCloser(const QString& text, int language, QFont font, int smallest, double width,
                     int maximumLines, double height, double lineHeight)
{
    // In steps of a hundredth of the size, the first that fits.
    constexpr int steps = 5;
    FittedText fitted;
    for (int step = 1; step <= steps; ++step) {
        const double spacing = -smallest * step / 100.0;
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        fitted = fitText(text, language, font, smallest, smallest, width, maximumLines, height,
                         lineHeight);
        fitted.spacing = spacing;
        if (fitted.fits)
            break;
    }
    return fitted;
}

FittedText fitSqueezed(const QString& text, int language, QFont font, int smallest, double width,
                       int maximumLines, double height, double lineHeight)
{
    // In hundredths of the width, the widest that fits. A narrower line never needs more room
    // than a wider one, so the narrowest is tried first and the rest is halved.
    constexpr int narrowest = 70;
    constexpr int whole = 100;
    const auto at = [&](int percent) {
        FittedText fitted = fitText(text, language, font, smallest, smallest,
                                    width * whole / percent, maximumLines, height, lineHeight);
        fitted.squeeze = percent / double(whole);
        return fitted;
    };
    FittedText fitted = at(narrowest);
    if (!fitted.fits)
        return fitted;
    int low = narrowest; // fits
    int high = whole;    // does not
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        FittedText tried = at(middle);
        if (tried.fits) {
            low = middle;
            fitted = std::move(tried);
        } else {
            high = middle;
        }
    }
    return fitted;
}

WordWrap::WordWrap(QObject* parent)
    : QObject(parent),
      // The hyphenation patterns are read while the first screens are built, so that the first
      // word to part does not hold the main loop; a caption that parts one before then waits.
      patternsRead_(std::async(std::launch::async, readPatterns))
{
}

QVariantMap WordWrap::fit(const QString& text, int language, const QString& family, bool bold,
                          int largest, int smallest, double width, int maximumLines, double height,
                          double lineHeight)
{
    // Each key becomes a new script string whenever the map is handed to a script, so the spacing
    // and the squeeze are there only where letters are set closer or narrower.
    const auto asMap = [](const FittedText& fitted) {
        QVariantMap map{{"text", fitted.lines.join(u'\n')},
                        {"size", fitted.size},
                        {"lines", static_cast<int>(fitted.lines.size())},
                        {"fits", fitted.fits}};
        if (fitted.spacing != 0)
            map.insert("spacing", fitted.spacing);
        if (fitted.squeeze != 1)
            map.insert("squeeze", fitted.squeeze);
        return map;
    };
    if (width <= 0 || text.isEmpty())
        return {{"text", text}, {"size", largest}, {"lines", 1}, {"fits", true}};
    Request request{text,     language, family,       bold,   largest,
                    smallest, width,    maximumLines, height, lineHeight};
    if (const QVariantMap* known = laid_.object(request))
        return *known;

    QFont font(family);
    font.setBold(bold);
    const FittedText fitted =
        fitText(text, language, font, largest, smallest, width, maximumLines, height, lineHeight);
    ++layouts_;
    auto* laid = new QVariantMap(asMap(fitted));
    if (!fitted.fits) {
        const FittedText closer = fitCloser(text, language, font, std::min(smallest, largest),
                                            width, maximumLines, height, lineHeight);
        if (closer.fits) {
            laid->insert("closer", asMap(closer));
        } else {
            const FittedText squeezed =
                fitSqueezed(text, language, font, std::min(smallest, largest), width, maximumLines,
                            height, lineHeight);
            if (squeezed.fits)
                laid->insert("squeezed", asMap(squeezed));
        }
    }
    QVariantMap result = *laid;
    laid_.insert(std::move(request), laid);
    return result;
}

} // namespace vendaro
