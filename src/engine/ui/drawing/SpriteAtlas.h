#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Shared.h"

namespace engine {

class Sprite;
class Texture;

struct AtlasPlace {
    Shared<Texture> texture;
    Rect uv;
};

/// Copies small sprites onto a few shared textures as they are first drawn, so that a screen takes few draw calls.
class SpriteAtlas {
public:
    /// A sprite that is drawn much smaller than it is gets a reduced copy. One that is large, or was made at run time
    /// and so may still change, stays on its own texture.
    static AtlasPlace Find(const Sprite& sprite, float pixelsPerTexel);
    /// A place without extent in a patch of white.
    static AtlasPlace White();

    static void Reset();
};

} // namespace engine
