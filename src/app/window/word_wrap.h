#pragma once

#include <QCache>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace vendaro {

/// A text set in lines that fit a width, and the size that it takes.
struct FittedText {
    QStringList lines;
    int size = 0;
    bool fits = false; ///< false when even the smallest size and the most lines are too little
};

/// The width that a line takes as a text item lays it out, spaces at its end left out.
double widthOf(QString line, const QFont& font);

/// The text broken into lines no wider than `width`, at the font's size. It breaks only where a
/// reader expects: between words, or between Chinese and Japanese characters, never leaving one of
/// them alone on the last line, never before a closing mark, and never between a word and the
/// number after it. A word that cannot fit on a line by itself breaks with a hyphen that leaves at
/// least three letters on each side, a letter being a base character with its marks; a hyphen
/// already in a word is a break only on the same terms. Inside a joined word, as in Arabic, a
/// zero-width joiner before the hyphen and at the start of the next line keeps both halves in their
/// joined shapes. A line break in the text is kept. `fits` tells whether every line came within the
/// width.
FittedText breakLines(const QString& text, const QFont& font, double width);

/// The text at the largest size from `largest` down to `smallest` at which it fits on one line,
/// and failing that on two, and so on up to `maximumLines`. What fits in no way is set at the
/// smallest size, as `breakLines` sets it, with `fits` false.
/// A height above nothing also bounds the lines: as many as it holds at each size, each line
/// `lineHeight` times the font's own.
FittedText fitText(const QString& text, QFont font, int largest, int smallest, double width,
                   int maximumLines, double height = 0, double lineHeight = 1);

/// The same for QML, which sets a caption's text and size from it. What it has laid out it keeps,
/// the most recently asked for first, so that a caption shown again, or another with the same
/// words in the same box, costs no layout.
class WordWrap : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// `{text, size, lines, fits}`: the lines joined by line breaks, as `fitText` sets them in
    /// the family and weight given, for a text in `language`. A width of nothing yet leaves the
    /// text whole at `largest`.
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

    struct Laid {
        QString text;
        int size = 0;
        int lines = 0;
        bool fits = false;
    };

    /// Enough for every caption of the home screen and of a game, in two languages.
    static constexpr int kept = 1500;

    QCache<Request, Laid> laid_{kept};
    int layouts_ = 0;
};

} // namespace vendaro
