/*
 * Describes the data assets to the engine's type registry by pairing field names with pointers to
 * members. A struct that is held in a list has a `Describe` of its own, apart from that of the
 * asset around it. The names are plain strings, so renaming a member does not rename its field.
 */
#include "foundation/assets/DataAssets.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace Zelk {

void AudioSourceSettings::Describe(engine::Type<AudioSourceSettings>& type)
{
    type.Field("Character", &AudioSourceSettings::Character)
        .Field("CharacterLoop", &AudioSourceSettings::CharacterLoop)
        .Field("Weapon", &AudioSourceSettings::Weapon)
        .Field("PitchRandomizer", &AudioSourceSettings::PitchRandomizer);
}

void AnimationOverrideList::AnimationOverride::Describe(engine::Type<AnimationOverride>& type)
{
    // These names begin in lower case, unlike those of the audio and mesh assets; the spelling has
    // to be kept.
    type.Field("name", &AnimationOverride::name).Field("animation", &AnimationOverride::animation);
}

void AnimationOverrideList::Describe(engine::Type<AnimationOverrideList>& type)
{
    type.Field("animations", &AnimationOverrideList::animations);
}

void MeshAsset::SubMesh::Describe(engine::Type<SubMesh>& type)
{
    type.Field("Mesh", &SubMesh::Mesh)
        .Field("Quality", &SubMesh::Quality)
        .Field("Name", &SubMesh::Name)
        .Field("OriginalLocalId", &SubMesh::OriginalLocalId);
}

void MeshAsset::Describe(engine::Type<MeshAsset>& type)
{
    type.Field("PathToOriginalMesh", &MeshAsset::PathToOriginalMesh).Field("Meshes", &MeshAsset::Meshes);
}

} // namespace Zelk
