#include "home/picture_loader.h"

#include "common/resource_manager.h"
#include "engine/component.h"
#include "engine/widgets.h"
#include "platform/config.h"
#include "platform/http.h"
#include "platform/settings.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>
#include <QUrl>
#include <QVariant>

namespace vendaro {
namespace {

constexpr double longestWait = 10;
constexpr qsizetype mostBytes = 1 << 20;
constexpr int mostPixelsAcross = 2048;
constexpr QSize keptSize(256, 256);
constexpr auto builtInPicture = "Sprites/userimage";

bool isWebAddress(const QString& value)
{
    return value.startsWith("https://") || value.startsWith("http://");
}

/// The address in its plain form if it lies on the picture host of the social network, under the
/// address named in the settings, or else nothing.
QString onPictureHost(const Config& config, const QString& value)
{
    const QUrl host(config.text("socialGraphUrl"));
    const QUrl address = QUrl(value, QUrl::StrictMode).adjusted(QUrl::NormalizePathSegments);
    const bool isOnHost = host.isValid() && !host.host().isEmpty() && address.isValid() &&
                          address.scheme() == host.scheme() && address.userInfo().isEmpty() &&
                          address.host() == host.host() && address.port() == host.port() &&
                          address.path().startsWith(host.path());
    return isOnHost ? address.toString() : QString();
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
    PictureCache* cache = owner.engine().find<PictureCache>();
    const QString address = onPictureHost(owner.instance<Config>(), value);
    if (!cache || address.isEmpty()) {
        image.setSprite(builtInPicture);
        return;
    }
    // Until the download ends, and if it fails, the image shows no earlier player's picture.
    image.setSprite(builtInPicture);
    cache->fetch(address, owner.guarded([target = QPointer(&image), value](const QString& sprite) {
        if (target && target->property(wanted) == value)
            target->setSprite(sprite);
    }));
}

void PictureCache::fetch(const QString& address, Delivery delivery)
{
    const auto [place, isNew] = entries_.try_emplace(address);
    Entry& entry = place->second;
    if (entry.sprite) {
        if (!entry.sprite->isEmpty())
            delivery(*entry.sprite);
        return;
    }
    entry.waiting.push_back(std::move(delivery));
    if (!isNew)
        return;

    instance<HttpClient>().send({.url = address,
                                 .timeoutSeconds = longestWait,
                                 .largestAnswer = mostBytes,
                                 .staysOnOrigin = true},
                                guarded([this, address](const HttpResponse& response) {
                                    Entry& done = entries_[address];
                                    done.sprite =
                                        response.succeeded() ? spriteOf(response.body) : QString();
                                    if (done.sprite->isEmpty())
                                        qInfo("A player's picture could not be loaded");
                                    for (const Delivery& waiting : std::exchange(done.waiting, {}))
                                        if (!done.sprite->isEmpty())
                                            waiting(*done.sprite);
                                }));
}

} // namespace vendaro
