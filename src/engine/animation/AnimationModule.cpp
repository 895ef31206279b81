/*
 * Ties the animation classes to the type and asset registries, and runs their frame step. Which
 * loader answers depends on both the file's suffix and the asset type asked for, so one suffix can
 * serve several types.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/animation/ControllerLoader.h"
#include "engine/animation/Model.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"

namespace engine {

namespace {

constexpr std::string_view ModelSuffix = ".glb";
constexpr std::string_view OverridesSuffix = ".overrides.json";

/// Gives the same object whether it is asked for as a `T` or as one of its bases.
template<class T>
Shared<Asset> LoadAs(const AssetFile& file)
{
    return Assets::Load<T>(file.path);
}

// `Find` is a member function of `Model` fixed at compile time. A model that did not load gives
// null rather than a part.
template<auto Find>
Shared<Asset> LoadModelPart(const AssetFile& file)
{
    const Shared<Model> model = Assets::Load<Model>(file.path);
    return model ? (*model.*Find)(file.part) : nullptr;
}

} // namespace

void RegisterAnimationClasses()
{
    Types::Register<Animator, ClipAnimation>();

    Assets::RegisterLoader<Model>(ModelSuffix, LoadModel);
    Assets::RegisterLoader<Template>(ModelSuffix, LoadAs<Model>);
    Assets::RegisterLoader<Mesh>(ModelSuffix, LoadModelPart<&Model::FindMesh>);
    Assets::RegisterLoader<AnimationClip>(ModelSuffix, LoadModelPart<&Model::FindClip>);
    Assets::RegisterLoader<AnimationClip>(".clip.json", LoadWrittenClip);
    Assets::RegisterLoader<AnimatorController>(".controller.json", LoadController);
    Assets::RegisterLoader<OverrideSet>(OverridesSuffix, LoadOverrideSet);
    // Lets an override set be used wherever a controller is asked for.
    Assets::RegisterLoader<AnimatorController>(OverridesSuffix, LoadAs<OverrideSet>);
}

void AdvanceAnimations()
{
    // Animators go first, so what their scripts and events change is in place before the clip
    // animations advance.
    Animator::AdvanceAll();
    ClipAnimation::AdvanceAll();
}

} // namespace engine
