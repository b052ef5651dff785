#pragma once

#include "engine/component.h"
#include "engine/engine.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace vendaro {

class Image;

/// Puts a player's picture on an image. The value may come from another player: it is the name of
/// a built-in avatar, or the address of a picture on the social network's picture host named in
/// the settings, which the scene's `PictureCache` downloads. Any other address shows the built-in
/// picture. An empty value stands for this player's own picture. A download that fails, or
/// outlasts `owner` or the image, changes nothing.
void loadSpriteImageFromUrl(Component& owner, Image& image, const QString& value);

/// The pictures of one scene: each address is downloaded once, within bounds of time, bytes and
/// pixels, however many images show it. A failure is remembered too, so nothing is retried.
class PictureCache : public Component {
public:
    using Delivery = std::function<void(const QString& sprite)>;

    explicit PictureCache(Engine& engine) : Component(engine) {}

    /// Gives the sprite of the picture at `address` to `delivery`, at once if it is known, else
    /// once its download has ended well.
    void fetch(const QString& address, Delivery delivery);

private:
    struct Entry {
        std::optional<QString> sprite; ///< empty once the download has failed
        std::vector<Delivery> waiting;
    };

    std::map<QString, Entry> entries_;
    Slot<PictureCache> slot_{engine(), *this};
};

} // namespace vendaro
