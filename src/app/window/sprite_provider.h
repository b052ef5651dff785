#pragma once

#include <QCache>
#include <QMutex>
#include <QQuickImageProvider>

namespace vendaro {

/// Draws a sprite as large as fits in `box`: a packaged picture ("Sprites/..."), a flag
/// ("Sprites/flag/<name>") or a "data:" address. The image is null if there is no such sprite.
QImage renderSprite(const QString& sprite, QSize box);

/// Serves "image://sprite/<corner radius in pixels>/<tint as AARRGGBB>/<sprite>". Corners and tints
/// are painted in, because the software renderer has no shader effects.
class SpriteProvider : public QQuickImageProvider {
public:
    SpriteProvider();

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    /// The sprite drawn at `box`, before its tint and corners, kept for each size while it is
    /// small.
    QImage drawn(const QString& sprite, QSize box);

    QMutex mutex_; // the provider is asked on the main thread and on the picture reader's
    QCache<QString, QImage> drawn_;
};

} // namespace vendaro
