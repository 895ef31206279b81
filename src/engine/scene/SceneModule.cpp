/*
 * Registers the scene's classes and, for template and scene files, the loaders that make an empty
 * asset and then fill it from the file.
 */
#include "engine/scene/SceneModule.h"

#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/scene/TemplateFile.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

template<class T>
Shared<Asset> LoadTree(const AssetFile& file)
{
    // The name is what follows the last slash; without one, `npos + 1` is 0 and the whole path is
    // used.
    const Shared<T> tree = MakeShared<T>(file.path.substr(file.path.rfind('/') + 1));
    ReadTemplateFile(file, tree);
    return tree;
}

} // namespace

void RegisterSceneClasses()
{
    Types::Register<SceneObject, Transform>();
    Assets::RegisterLoader<Template>(".template.json", LoadTree<Template>);
    Assets::RegisterLoader<SceneAsset>(SceneAsset::FileSuffix, LoadTree<SceneAsset>);
}

} // namespace engine
