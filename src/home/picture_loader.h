#pragma once

#include <QString>

namespace vendaro {

class Component;
class Image;

/// Puts a player's picture on an image. The value may come from another player: it is a web address
/// to download, within bounds of time, bytes and pixels, or else the name of a built-in avatar. An
/// empty value stands for this player's own picture. A download that fails, or outlasts `owner` or
/// the image, changes nothing.
void loadSpriteImageFromUrl(Component& owner, Image& image, const QString& value);

} // namespace vendaro
