#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/scene/Template.h"

#include <string_view>

namespace engine {

/// A template whose top object's children become the roots of the scene.
class SceneAsset final : public Template {
public:
    using Template::Template;

    static constexpr std::string_view FileSuffix = ".scene.json";
};

/// Builds `target` from a file in the format of docs/content/scenes.md. Throws `ContentError`.
void ReadTemplateFile(const AssetFile& file, const Shared<Template>& target);

} // namespace engine
