#pragma once

#include <QString>

#include <vector>

namespace vendaro {

struct Flag {
    QString name; ///< its sprite is "Sprites/flag/" and this
    QString code; ///< the region's two letters; empty for a flag with a picture of its own
};

/// The flags that a player can choose from, in the order of the list.
const std::vector<Flag>& flags();

/// The packaged file of a sprite, or an empty text if there is none. No name leads out of the
/// sprites' folder. A board without its own picture of a fixed square gets the shared one.
QString spriteFile(const QString& sprite);

/// The emoji that draws a flag sprite, or an empty text for any other sprite.
QString flagEmoji(const QString& sprite);

} // namespace vendaro
