#include "home/picture_loader.h"

#include "common/resource_manager.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QVariant>

namespace vendaro {
namespace {

constexpr double longestWait = 10;
constexpr qsizetype mostBytes = 1 << 20;
constexpr int mostPixelsAcross = 2048;
constexpr QSize keptSize(256, 256);

bool isWebAddress(const QString& value)
{
    return value.startsWith("https://") || value.startsWith("http://");
}

QString avatarSprite(const QString& name)
{
    const bool isPlainName = !name.isEmpty() && !name.contains('/') && !name.contains("..");
    return isPlainName ? "Sprites/" + name : QString();
}

/// A small PNG of the picture as a "data:" address, or nothing if it is no picture or too large.
QString spriteOf(QByteArray bytes)
{
    QBuffer input(&bytes);
    QImageReader reader(&input);
    // Only plain raster formats: a drawing could name files on this machine, or take for ever.
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif")
        return {};
    const QSize size = reader.size();
    if (size.isEmpty() || std::max(size.width(), size.height()) > mostPixelsAcross)
        return {};
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};

    QBuffer output;
    picture.scaled(size.boundedTo(keptSize), Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .save(&output, "png");
    return "data:image/png;base64," + output.data().toBase64();
}

} // namespace

void loadSpriteImageFromUrl(Component& owner, Image& image, const QString& value)
{
    // A seat can change hands while its former picture is still being downloaded.
    static constexpr auto wanted = "wantedPicture";
    image.setProperty(wanted, value);

    if (!isWebAddress(value)) {
        const Settings& settings = owner.instance<Settings>();
        image.setSprite(avatarSprite(
            value.isEmpty() ? settings.getString(ResourceManager::PLAYERIMAGE) : value));
        return;
    }

    owner.instance<HttpClient>().send(
        {.url = value, .timeoutSeconds = longestWait, .largestAnswer = mostBytes},
        owner.guarded([target = QPointer(&image), value](const HttpResponse& response) {
            const QString sprite = response.succeeded() ? spriteOf(response.body) : QString();
            if (sprite.isEmpty())
                qInfo("A player's picture could not be loaded");
            else if (target && target->property(wanted) == value)
                target->setSprite(sprite);
        }));
}

} // namespace vendaro
