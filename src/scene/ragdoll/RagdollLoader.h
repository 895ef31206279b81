#pragma once

#include "foundation/Prelude.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextAsset;
}

namespace Zelk {

class EntityComponent;

/// Builds a ragdoll from its set-up text, and writes and reads the pose of a body.
///
/// A pose is the Base64 text of a little-endian stream: the tag "RDL" with a one-byte length, an int32 count, then per
/// transform its name (UTF-8, after its byte length in 7-bit groups, lowest first), its local position and its local
/// rotation (x, y, z, w) as float32. The root comes first, then the active transforms of its subtree depth first,
/// the root again among them.
class RagdollLoader {
public:
    /// Bounds on what a pose may hold: a stored pose beyond them is damaged, not a body.
    static constexpr int MaxPoseBones = 1024;
    static constexpr std::size_t MaxBoneNameBytes = 256;
    static constexpr float MaxPoseCoordinate = 100000;

    struct BonePose {
        std::string name;
        Vector3 position{0};
        Quaternion rotation = engine::NoRotation;

        bool operator==(const BonePose&) const = default;
    };

    /// What a pose text holds, or why it holds nothing that can be applied.
    struct PoseRecord {
        std::vector<BonePose> bones;
        /// Empty when the text is sound.
        std::string problem;
    };

    /// Gives `target` (the hips bone) and the bones below it their colliders, bodies and joints. With `link`, picks
    /// and hits on a bone count as that entity's. With `loadBonePose`, the joints' limits are measured from the
    /// set-up's rest pose rather than the body's pose of the moment.
    static void Load(const engine::TextAsset& ragdoll, Transform& target, const Ref<EntityComponent>& link,
                     bool loadBonePose);

    static std::string SaveBoneStateV2(Transform& root);
    /// A record of another tag, or of no bones, changes nothing and is sound. A damaged one changes nothing either,
    /// and answers false.
    static bool LoadBoneStateV2(Transform& root, std::string_view boneData);

    /// Reads a whole pose text and checks every count, length and number in it before anything is applied.
    static PoseRecord ReadBoneStateV2(std::string_view boneData);

    /// `root`, then the active transforms of its subtree depth first, `root` again among them.
    static std::vector<Ref<Transform>> PoseTransforms(Transform& root);
};

} // namespace Zelk
