#pragma once

#include "engine/assets/AssetFile.h"
#include "engine/scene/Template.h"

namespace engine {

/// A template whose top object's children become the roots of the scene.
class SceneAsset final : public Template {
public:
    using Template::Template;
};

/// Builds `target` from a file in the format of docs/content/scenes.md. Throws `ContentError`.
void ReadTemplateFile(const AssetFile& file, const Shared<Template>& target);

} // namespace engine
