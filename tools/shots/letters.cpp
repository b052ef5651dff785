#include "letters.h"
#include "words.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace vendaro::shots {
namespace {

/// The text as the item draws it, or nothing for one that shows nothing to read.
QString shownText(const QQuickItem& item)
{
    constexpr int plainText = 0;
    if (item.property("textFormat").toInt() != plainText &&
        item.property("text").toString().contains(u'<'))
        return {}; // no styled text is shown
    return item.property("text").toString().trimmed().isEmpty() ? QString()
                                                                : item.property("text").toString();
}

/// How opaque the item is drawn, with the opacity of everything above it.
double drawnOpacity(const QQuickItem& item)
{
    double opacity = 1;
    for (const QQuickItem* up = &item; up; up = up->parentItem())
        opacity *= up->opacity();
    return opacity;
}

bool isSeen(const QQuickItem& item)
{
    return item.isVisible() && item.width() > 0 && item.height() > 0 && drawnOpacity(item) > 0.01;
}

/// The part of the scene where the item can be seen at all: inside every box that clips it.
QRectF clipOf(const QQuickItem& item)
{
    QRectF clip(-1e6, -1e6, 2e6, 2e6);
    for (const QQuickItem* up = &item; up; up = up->parentItem())
        if (up->clip())
            clip &= up->mapRectToScene(up->boundingRect());
    return clip;
}

/// The items under `item` in the order that they are drawn: each after the children it stacks
/// below itself and before the others.
void inPaintOrder(QQuickItem& item, std::vector<QQuickItem*>& order)
{
    if (!item.isVisible() || item.opacity() <= 0.01)
        return;
    QList<QQuickItem*> children = item.childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    auto child = children.begin();
    for (; child != children.end() && (*child)->z() < 0; ++child)
        inPaintOrder(**child, order);
    order.push_back(&item);
    for (; child != children.end(); ++child)
        inPaintOrder(**child, order);
}

std::vector<QQuickItem*> seenTexts(QQuickItem& root)
{
    std::vector<QQuickItem*> order;
    inPaintOrder(root, order);
    std::erase_if(order, [](const QQuickItem* item) {
        return !item->inherits("QQuickText") || !isSeen(*item) || shownText(*item).isEmpty();
    });
    return order;
}

/// How many pixels of the scene one pixel of the item takes, upright.
double scaleOf(const QQuickItem& item)
{
    return item.mapRectToScene(QRectF(0, 0, 100, 100)).height() / 100;
}

QString describe(const QQuickItem& item, const QString& fault)
{
    const QQmlContext* context = qmlContext(&item);
    return QString("\"%1\": %2 (%3)")
        .arg(shownText(item).simplified(), fault,
             context ? context->baseUrl().fileName() : QString("no file"));
}

/// Whether the item is, or is part of, something that passes over the screen and is gone a moment
/// later: a token on its way or at rest on a square, as on a board of wood; money, coins and
/// confetti in flight; the builder at work; a chat bubble or a notice over the game. What it covers
/// is whole again once it has passed, so neither it nor a text of its own is held to the layout.
bool passesOver(const QQuickItem& item)
{
    static const QStringList passers{"Token",      "FlyingNotes",    "FlyingFee",    "FlyingCoins",
                                     "Confetti",   "FloatingAmount", "BuildingSite", "Puff",
                                     "ChatBubble", "ShareNotice"};
    for (const QQuickItem* up = &item; up; up = up->parentItem()) {
        const QString type = QString(up->metaObject()->className()).section("_QML", 0, 0);
        if (passers.contains(type))
            return true;
    }
    return false;
}

/// What an item drawn over a text hides of it: each point of the scene that its colour or its
/// picture's opaque pixels fill.
class Cover {
public:
    /// A cover for the item, or none where it hides nothing: a text, an empty box, or one seen
    /// through.
    static std::optional<Cover> of(const QQuickItem& item)
    {
        constexpr double seenThrough = 0.5;
        if (!isSeen(item) || drawnOpacity(item) < seenThrough || passesOver(item))
            return {};
        if (item.inherits("QQuickRectangle")) {
            const auto colour = item.property("color").value<QColor>();
            const bool gradient = !item.property("gradient").isNull() &&
                                  item.property("gradient").value<QObject*>() != nullptr;
            if (!gradient && colour.alphaF() * drawnOpacity(item) < seenThrough)
                return {};
            QPainterPath shape;
            const double radius = item.property("radius").toDouble();
            shape.addRoundedRect(item.boundingRect(), radius, radius);
            return Cover(item, shape, {});
        }
        if (item.inherits("QQuickImage")) {
            constexpr int ready = 1;
            if (item.property("status").toInt() != ready)
                return {};
            const QSizeF painted(item.property("paintedWidth").toDouble(),
                                 item.property("paintedHeight").toDouble());
            // Pictures are drawn in the middle of their box, as large as they fit.
            const QRectF box(QPointF((item.width() - painted.width()) / 2,
                                     (item.height() - painted.height()) / 2),
                             painted);
            QPainterPath shape;
            shape.addRect(box);
            return Cover(item, shape, pictureOf(item));
        }
        return {};
    }

    /// Whether the cover hides the point of the scene.
    bool hides(QPointF point) const
    {
        if (!clip_.contains(point))
            return false;
        const QPointF local = item_->mapFromScene(point);
        if (!shape_.contains(local))
            return false;
        if (picture_.isNull())
            return true;
        const QRectF box = shape_.boundingRect();
        const int x = int((local.x() - box.left()) * picture_.width() / box.width());
        const int y = int((local.y() - box.top()) * picture_.height() / box.height());
        return picture_.valid(x, y) && qAlpha(picture_.pixel(x, y)) >= 128;
    }

    /// Where in the scene it may hide something.
    QRectF bounds() const { return item_->mapRectToScene(shape_.boundingRect()) & clip_; }

    const QQuickItem& item() const { return *item_; }

private:
    Cover(const QQuickItem& item, QPainterPath shape, QImage picture)
        : item_(&item), shape_(std::move(shape)), picture_(std::move(picture)), clip_(clipOf(item))
    {
    }

    /// The picture that a sprite draws, as its provider gives it, or nothing where it is some
    /// other picture: then its whole box counts.
    static QImage pictureOf(const QQuickItem& item)
    {
        const QUrl source = item.property("source").toUrl();
        QQmlEngine* engine = qmlEngine(&item);
        if (source.scheme() != "image" || !engine)
            return {};
        auto* provider = dynamic_cast<QQuickImageProvider*>(engine->imageProvider(source.host()));
        if (!provider || provider->imageType() != QQmlImageProviderBase::Image)
            return {};
        const QSize wanted = item.property("sourceSize").toSize();
        static QHash<QString, QImage> pictures; // the same sprite is on many screens
        const QString key = source.toString() + QString::number(wanted.width()) + 'x' +
                            QString::number(wanted.height());
        if (const auto known = pictures.constFind(key); known != pictures.cend())
            return *known;
        QSize size;
        const QImage picture = provider->requestImage(
            source.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1), &size, wanted);
        pictures.insert(key, picture);
        return picture;
    }

    const QQuickItem* item_;
    QPainterPath shape_;
    QImage picture_;
    QRectF clip_;
};

/// How many characters a reader counts in the text.
int charactersOf(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (finder.toNextBoundary() > 0)
        ++count;
    return count;
}

QString nameOf(const QQuickItem& item)
{
    const QQmlContext* context = qmlContext(&item);
    const QString file = context ? context->baseUrl().fileName() : QString();
    const QString type = QString(item.metaObject()->className()).section("_QML", 0, 0);
    return item.inherits("QQuickImage") ? "a picture (" + file + ")"
                                        : "a box (" + type + " in " + file + ")";
}

} // namespace

namespace {

/// A letter that a text item draws: its outline in the item's coordinates, and the box around it
/// in the scene's.
struct Letter {
    QPainterPath outline;
    QRectF box;
};

std::vector<Letter> lettersOf(const QQuickItem& item)
{
    QString text = shownText(item);
    if (text.isEmpty())
        return {};
    text.replace(u'\n', QChar::LineSeparator);
    const double left = item.property("leftPadding").toDouble();
    const double top = item.property("topPadding").toDouble();
    const double width = item.width() - left - item.property("rightPadding").toDouble();
    const double height = item.height() - top - item.property("bottomPadding").toDouble();

    QTextLayout layout(text, drawnFont(item));
    QTextOption option;
    option.setWrapMode(static_cast<QTextOption::WrapMode>(item.property("wrapMode").toInt()));
    option.setAlignment(Qt::Alignment(item.property("effectiveHorizontalAlignment").toInt()) |
                        Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);

    // Lines stand as the item stacks them: each the given part of its own height below the one
    // before, or the given height where that is fixed.
    constexpr int fixedHeight = 1;
    const bool fixed = item.property("lineHeightMode").toInt() == fixedHeight;
    const double lineHeight = item.property("lineHeight").toDouble();
    const int most = item.property("maximumLineCount").toInt();
    double stacked = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, stacked});
        stacked += fixed ? lineHeight : line.height() * lineHeight;
        if (line.lineNumber() + 1 >= most)
            break;
    }
    layout.endLayout();

    const int alignment = item.property("verticalAlignment").toInt();
    const double content = item.property("contentHeight").toDouble();
    const double down = top + (alignment == Qt::AlignBottom    ? height - content
                               : alignment == Qt::AlignVCenter ? (height - content) / 2
                                                               : 0);
    std::vector<Letter> letters;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype index = 0; index < glyphs.size(); ++index) {
            const QPointF place = at[index] + QPointF(left, down);
            const QRectF box = font.boundingRect(glyphs[index]).translated(place);
            if (!box.isEmpty())
                letters.push_back(
                    {font.pathForGlyph(glyphs[index]).translated(place), item.mapRectToScene(box)});
        }
    }
    return letters;
}

} // namespace

std::vector<QRectF> inkOf(const QQuickItem& item)
{
    std::vector<QRectF> boxes;
    for (const Letter& letter : lettersOf(item))
        boxes.push_back(letter.box);
    return boxes;
}

QStringList coveredTexts(QQuickItem& root)
{
    std::vector<QQuickItem*> order;
    inPaintOrder(root, order);
    // Each cover with its place in the order, found once for all the texts before it.
    std::vector<std::pair<std::size_t, Cover>> allCovers;
    for (std::size_t index = 0; index < order.size(); ++index)
        if (std::optional<Cover> cover = Cover::of(*order[index]))
            allCovers.emplace_back(index, *cover);
    QStringList faults;
    for (std::size_t index = 0; index < order.size(); ++index) {
        const QQuickItem& text = *order[index];
        if (!text.inherits("QQuickText") || !isSeen(text) || passesOver(text))
            continue;
        const QRectF clip = clipOf(text);
        std::vector<Letter> letters;
        QRectF reach;
        for (Letter& letter : lettersOf(text)) {
            letter.box &= clip;
            if (letter.box.isValid() && !letter.box.isEmpty()) {
                reach |= letter.box;
                letters.push_back(std::move(letter));
            }
        }
        if (letters.empty())
            continue;
        std::vector<Cover> covers;
        for (const auto& [place, cover] : allCovers)
            if (place > index && cover.bounds().intersects(reach))
                covers.push_back(cover);
        if (covers.empty())
            continue;
        // Points half a pixel apart over each letter, or closer on a small one, and only those
        // inside its outline: what the eye sees of the letter.
        int hidden = 0;
        int seen = 0;
        const Cover* first = nullptr;
        for (const Letter& letter : letters) {
            const QRectF& box = letter.box;
            const int across = std::clamp(int(std::ceil(box.width() * 2)), 2, 16);
            const int down = std::clamp(int(std::ceil(box.height() * 2)), 2, 16);
            for (int column = 0; column < across; ++column)
                for (int row = 0; row < down; ++row) {
                    const QPointF point(box.left() + box.width() * (column + 0.5) / across,
                                        box.top() + box.height() * (row + 0.5) / down);
                    if (!letter.outline.contains(text.mapFromScene(point)))
                        continue;
                    const auto cover = std::find_if(covers.begin(), covers.end(),
                                                    [&](const Cover& c) { return c.hides(point); });
                    if (cover == covers.end()) {
                        ++seen;
                    } else {
                        ++hidden;
                        first = first ? first : &*cover;
                    }
                }
        }
        if (hidden > 0 && seen > 0)
            faults.append(describe(text, QString("%1% of its letters covered by %2")
                                             .arg(std::max(1, 100 * hidden / (hidden + seen)))
                                             .arg(nameOf(first->item()))));
    }
    return faults;
}

QStringList smallTexts(QQuickItem& root, double smallest)
{
    QStringList faults;
    for (const QQuickItem* text : seenTexts(root)) {
        const double drawn = drawnFont(*text).pixelSize() * scaleOf(*text);
        if (constexpr double rounding = 0.05; drawn < smallest - rounding)
            faults.append(describe(*text, QString("drawn %1 px high, below the smallest %2 px")
                                              .arg(drawn, 0, 'f', 1)
                                              .arg(smallest, 0, 'f', 1)));
    }
    return faults;
}

QStringList shortenedNames(QQuickItem& root)
{
    QStringList faults;
    for (const QQuickItem* text : seenTexts(root)) {
        // A line that names a player shows the name as `shownName`, isolated from the words.
        if (!text->property("naming").toBool())
            continue;
        const QString name = text->property("name").toString();
        QString shown = text->property("shownName").toString();
        shown.remove(u'\u2068').remove(u'\u2069');
        constexpr int longestShort = 12;
        if (charactersOf(name) <= longestShort &&
            (shown != name || text->property("truncated").toBool()))
            faults.append(describe(*text, "the short name \"" + name + "\" shortened"));
    }
    return faults;
}

} // namespace vendaro::shots
