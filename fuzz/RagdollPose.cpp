#include "engine/animation/ControllerSource.h"
#include "engine/core/Digest.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/ragdoll/RagdollLoader.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace Zelk;

// The engine's animation library names this type where only its declaration is in sight, and in a build of files
// one by one nothing else makes it.
template const engine::TypeInfo& engine::TypeOf<engine::MotionSource>();

namespace {

/// A body whose bones share names, as the bones of real models sometimes do.
constexpr std::string_view FuzzedBody = R"({"name": "Body", "children": [{"name": "Hips", "children": [
    {"name": "Spine", "children": [{"name": "Head"}, {"name": "Hand"}]}, {"name": "Hand"}]}]})";

struct PoseBench {
    PoseBench() : body(engine.Build(FuzzedBody)), hips(&body->Find("Hips")->GetTransform()) {}

    engine::test::FreshEngine engine;
    Ref<SceneObject> body;
    Ref<Transform> hips;
};

bool IsSound(const Transform& bone)
{
    const Vector3 position = bone.LocalPosition();
    const Quaternion rotation = bone.LocalRotation();
    const float length =
        rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
           std::abs(length - 1) < 1e-3f;
}

} // namespace

/// Any stream, and any text, is applied whole or refused whole, and leaves every bone in a pose that can be written
/// and read back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kept to the end of the process: the engine's own state goes first.
    static PoseBench& bench = *new PoseBench;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    RagdollLoader::LoadBoneStateV2(*bench.hips, engine::ToBase64(bytes));
    RagdollLoader::LoadBoneStateV2(*bench.hips, bytes);
    bench.engine.TakeErrors();

    for (const Ref<Transform>& bone : RagdollLoader::PoseTransforms(*bench.hips))
        if (!IsSound(*bone))
            std::abort();
    const std::string written = RagdollLoader::SaveBoneStateV2(*bench.hips);
    if (!RagdollLoader::ReadBoneStateV2(written).problem.empty())
        std::abort();
    if (!RagdollLoader::LoadBoneStateV2(*bench.hips, written) || RagdollLoader::SaveBoneStateV2(*bench.hips) != written)
        std::abort();
    return 0;
}
