#pragma once

#include <QCache>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <future>

namespace vendaro {

/// A text set in lines that fit a width, and the size that it takes.
struct FittedText {
    QStringList lines;
    int size = 0;
    bool fits = false;  ///< false when even the smallest size and the most lines are too little
    double spacing = 0; ///< the spacing between letters, in pixels: below nothing where closer
    double squeeze = 1; ///< the letters' width, of their own: below 1 where condensed
};

/// The width that a line takes as a text item lays it out, spaces at its end left out.
double widthOf(QString line, const QFont& font);

/// The text, written in `language` (an index of `LanguageManager`), broken into lines no wider
/// than `width`, at the font's size. It breaks only where a reader expects: between words, or
/// between Chinese and Japanese characters, never leaving one of them alone on the last line,
/// never before a closing mark, never between a word and the number after it, and never inside a
/// character or its cluster. A word that cannot fit on a line by itself breaks with a hyphen where
/// the patterns of its language part it (`hyphenPlaces`), and stays whole where they do not, as
/// an Arabic word always does; a hyphen already in a word is a break if it leaves three letters on
/// each side. A line break in the text is kept. `fits` tells whether every line came within the
/// width.
FittedText breakLines(const QString& text, int language, const QFont& font, double width);

/// The text at the largest size from `largest` down to `smallest` at which it fits on one line,
/// and failing that at the largest at which it fits on two, and so on up to `maximumLines`. What
/// fits in no way is set at the smallest size, as `breakLines` sets it, with `fits` false.
/// A height above nothing also bounds the lines: as many as it holds at each size, each line
/// `lineHeight` times the font's own.
FittedText fitText(const QString& text, int language, QFont font, int largest, int smallest,
                   double width, int maximumLines, double height = 0, double lineHeight = 1);

/// Where a text fits in no way at `smallest` (`fitText`), the same at that size with its letters
/// standing closer, by as little as lets it fit and at most a twentieth of the size, as a reader
/// still reads them: a word that its language does not part keeps its room that way. `fits` is
/// false where even the closest letters are too wide.
FittedText fitCloser(const QString& text, int language, QFont font, int smallest, double width,
                     int maximumLines, double height = 0, double lineHeight = 1);

/// Where a text fits in no way at `smallest`, even with its letters closer (`fitCloser`), the same
/// at that size with its letters condensed, at their full height, by as little as lets it fit and
/// to seven tenths of their width at most. The lines are those that the letters take at their own
/// width in a line `width / squeeze` wide, which is how they are drawn: laid out in that line, and
/// the whole narrowed by `squeeze`. `fits` is false where even the narrowest letters are too wide.
FittedText fitSqueezed(const QString& text, int language, QFont font, int smallest, double width,
                       int maximumLines, double height = 0, double lineHeight = 1);

/// The same for QML, which sets a caption's text and size from it. What it has laid out it keeps,
/// the most recently asked for first, so that a caption shown again, or another with the same
/// words in the same box, costs no layout.
class WordWrap : public QObject {
    Q_OBJECT

public:
    explicit WordWrap(QObject* parent = nullptr);

    /// `{text, size, lines, fits}`: the lines joined by line breaks, as `fitText` sets them in
    /// the family and weight given, for a text in `language`. A width of nothing yet leaves the
    /// text whole at `largest`. Where it does not fit, `closer` holds the same with a `spacing`
    /// too, as `fitCloser` sets it, if that fits, and failing that `squeezed` holds it with a
    /// `squeeze`, as `fitSqueezed` sets it, if that fits.
    Q_INVOKABLE QVariantMap fit(const QString& text, int language, const QString& family, bool bold,
                                int largest, int smallest, double width, int maximumLines,
                                double height, double lineHeight);

    /// How many texts have been laid out, rather than found among those laid out before.
    int layouts() const { return layouts_; }

private:
    /// Everything that a layout depends on.
    struct Request {
        QString text;
        int language = 0;
        QString family;
        bool bold = false;
        int largest = 0;
        int smallest = 0;
        double width = 0;
        int maximumLines = 0;
        double height = 0;
        double lineHeight = 0;

        bool operator==(const Request&) const = default;
        friend size_t qHash(const Request& request, size_t seed = 0)
        {
            return qHashMulti(seed, request.text, request.language, request.family, request.bold,
                              request.largest, request.smallest, request.width,
                              request.maximumLines, request.height, request.lineHeight);
        }
    };

    /// Enough for every caption of the home screen and of a game, in two languages.
    static constexpr int kept = 1500;

    QCache<Request, QVariantMap> laid_{kept};
    int layouts_ = 0;
    std::future<void> patternsRead_; // the hyphenation patterns, read on a thread of their own
};

} // namespace vendaro
