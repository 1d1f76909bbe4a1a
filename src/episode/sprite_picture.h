// The picture of one sprite, made from its bitmap and its line of the script.
#pragma once

#include "episode/script.h"
#include "toolkit/picture.h"

#include <vector>

namespace gravelop {

/// The left half of the bitmap, its background made transparent. The right half is a mask.
Picture cutOutSprite(const Picture& bitmap);

/// Stands in for a sprite whose bitmap cannot be loaded.
Picture placeholderSprite();

void drawMarkers(Picture& picture, const std::vector<Marker>& markers);

} // namespace gravelop
