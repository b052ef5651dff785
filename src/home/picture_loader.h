#pragma once

#include "engine/widgets.h"

namespace vendaro {

class Component;

inline void loadSpriteImageFromUrl(Component& /*owner*/, Image& image, const QString& value)
{
    image.setSprite("Sprites/" + value);
}

} // namespace vendaro
