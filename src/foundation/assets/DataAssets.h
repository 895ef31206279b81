#pragma once

#include "engine/assets/Asset.h"
#include "foundation/Prelude.h"

namespace engine {
class AnimationClip;
class Mesh;
} // namespace engine

namespace Zelk {

/// The audio sources that a character copies for its voice, its loops and its weapon.
class AudioSourceSettings : public engine::Asset {
public:
    static void Describe(engine::Type<AudioSourceSettings>& type);

    Shared<engine::Template> Character;
    Shared<engine::Template> CharacterLoop;
    Shared<engine::Template> Weapon;
    /// How far the pitch of each sound may stray either way.
    float PitchRandomizer = 0.3f;
};

/// Clips that stand in for others of the same name.
class AnimationOverrideList : public engine::Asset {
public:
    struct AnimationOverride {
        static void Describe(engine::Type<AnimationOverride>& type);

        std::string name;
        Shared<engine::AnimationClip> animation;
    };

    static void Describe(engine::Type<AnimationOverrideList>& type);

    std::vector<AnimationOverride> animations;
};

/// The meshes made from one original at several qualities.
class MeshAsset : public engine::Asset {
public:
    struct SubMesh {
        static void Describe(engine::Type<SubMesh>& type);

        Shared<engine::Mesh> Mesh;
        float Quality = 0;
        std::string Name;
        std::int64_t OriginalLocalId = 0;
    };

    static void Describe(engine::Type<MeshAsset>& type);

    std::string PathToOriginalMesh;
    std::vector<SubMesh> Meshes;
};

/// Marks the ground of a level that is drawn as a mesh.
class MeshTerrain : public engine::Asset {};

} // namespace Zelk
