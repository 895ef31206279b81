/*
 * Maps asset types to file extensions at compile time, and project paths to resource paths.
 * References take their extension from here and pass it on to the resource manager with each load.
 */
#pragma once

#include "foundation/resources/ResourceManager.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace engine {
// Declarations are enough, because the types are only compared by identity and never used as
// complete types.
class AnimationClip;
class AudioClip;
class Material;
class OverrideSet;
class Sprite;
class Template;
class Texture;
} // namespace engine

namespace Zelk {

class RefUtils {
public:
    /// The extension that assets of a kind are asked for with.
    template<class T>
    static constexpr std::string_view GetExt()
    {
        // The comparison is exact, so a class derived from a listed type does not get that type's
        // extension.
        if (std::is_same_v<T, engine::OverrideSet>)
            return ResourceManager::EXT_OVERRIDE_CONTROLLER;
        // Sprites are asked for under the extension of textures.
        if (std::is_same_v<T, engine::Texture> || std::is_same_v<T, engine::Sprite>)
            return ResourceManager::EXT_TEXTURE;
        if (std::is_same_v<T, engine::AnimationClip>)
            return ResourceManager::EXT_ANIMATION;
        if (std::is_same_v<T, engine::AudioClip>)
            return ResourceManager::EXT_AUDIO;
        if (std::is_same_v<T, engine::Template>)
            return ResourceManager::EXT_TEMPLATE;
        if (std::is_same_v<T, engine::Material>)
            return ResourceManager::EXT_MATERIAL;
        if (std::is_same_v<T, engine::TextAsset>)
            return ResourceManager::EXT_SCRIPT;
        // Whatever is not listed above ends here, the prototypes among them.
        return ResourceManager::EXT_ASSET;
    }

    /// "Assets/Resources/Items/Rod.asset" gives "Items/Rod"; a path of another form gives `prev`.
    static std::string ConvertAssetPathToResPath(std::string_view path, std::string_view prev);
};

} // namespace Zelk
