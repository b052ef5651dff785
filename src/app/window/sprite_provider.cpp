#include "app/window/sprite_provider.h"

#include "platform/sprites.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QUrl>

#include <algorithm>

namespace vendaro {
namespace {

// A picture that takes a new tint, a die in its player's colour say, is drawn by the main loop, so
// that it does not blink while it waits. Its sprite drawn before, untinted, is then kept, and only
// tinted: drawing it again costs about a millisecond. Large pictures are not kept.
constexpr int keptSide = 128;
constexpr int keptKibibytes = 512;

QImage blank(QSize size)
{
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage renderSvg(const QString& file, QSize box)
{
    QSvgRenderer svg(file);
    if (!svg.isValid())
        return {};
    QImage image = blank(svg.defaultSize().scaled(box, Qt::KeepAspectRatio));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage renderEmoji(const QString& emoji, QSize box)
{
    // The font's glyphs are bitmaps of 136 by 128 at this size; other sizes scale poorly.
    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    QImage image = blank({136, 128});
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    }
    return image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage renderDownloaded(const QString& address, QSize box)
{
    const QImage image =
        QImage::fromData(QByteArray::fromBase64(address.section(',', 1).toLatin1()));
    return image.isNull() ? image
                          : image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage tinted(const QImage& source, const QColor& tint)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.fillRect(image.rect(), QColor(tint.rgb()));
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, source);
    painter.fillRect(image.rect(), tint);
    return image;
}

QImage rounded(const QImage& source, int radius)
{
    QImage image = blank(source.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(source);
    painter.drawRoundedRect(image.rect(), radius, radius);
    return image;
}

} // namespace

QImage renderSprite(const QString& sprite, QSize box)
{
    if (sprite.startsWith("data:"))
        return renderDownloaded(sprite, box);
    if (const QString file = spriteFile(sprite); !file.isEmpty())
        return renderSvg(file, box);
    if (const QString emoji = flagEmoji(sprite); !emoji.isEmpty())
        return renderEmoji(emoji, box);
    return {};
}

SpriteProvider::SpriteProvider() : QQuickImageProvider(Image), drawn_(keptKibibytes) {}

QImage SpriteProvider::drawn(const QString& sprite, QSize box)
{
    // A downloaded picture is its own long address, and is only decoded.
    if (sprite.startsWith("data:"))
        return renderSprite(sprite, box);
    const QString key =
        QString::number(box.width()) + 'x' + QString::number(box.height()) + ' ' + sprite;
    {
        const QMutexLocker lock(&mutex_);
        if (const QImage* kept = drawn_.object(key))
            return *kept;
    }
    QImage image = renderSprite(sprite, box);
    if (!image.isNull() && image.width() <= keptSide && image.height() <= keptSide) {
        const QMutexLocker lock(&mutex_);
        drawn_.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() >> 10));
    }
    return image;
}

QImage SpriteProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const int radius = id.section('/', 0, 0).toInt();
    const QColor tint('#' + id.section('/', 1, 1));
    const QString sprite = QUrl::fromPercentEncoding(id.section('/', 2).toUtf8());

    QImage image = drawn(sprite, requestedSize.expandedTo({1, 1}));
    if (image.isNull()) // other players may name pictures that this version does not have
        image = blank({1, 1});
    if (tint.isValid() && tint != Qt::white)
        image = tinted(image, tint);
    if (radius > 0)
        image = rounded(image, radius);
    *size = image.size();
    return image;
}

} // namespace vendaro
