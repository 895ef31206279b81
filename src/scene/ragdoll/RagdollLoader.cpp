/*
 * Builds a ragdoll from a JSON set-up, and turns the pose of a bone tree into Base64 text and
 * back. Building strips the old physics from the active bones, gives the root and the listed bones
 * colliders and bodies, and joins them in a last pass once the bodies exist. The pose functions
 * walk the same active bones in the same order, and bones are matched by name throughout. The
 * writing and reading helpers must agree byte for byte. Reading checks the whole record before a
 * bone is moved.
 */
#include "scene/ragdoll/RagdollLoader.h"

#include "engine/assets/Asset.h"
#include "engine/core/Binary.h"
#include "engine/core/Digest.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/utils/ProxyComponent.h"
#include "scene/ragdoll/RagdollSetup.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace Zelk {
namespace {

constexpr std::string_view PoseTag = "RDL";
constexpr std::string_view DefaultRagdollMaterial = "Physics/Ragdoll";
constexpr float RagdollDepenetrationSpeed = 10;
// Three floats for the position and four for the rotation.
constexpr int FloatsPerBone = 7;
/// The longest text that a pose within the bounds can be.
constexpr std::size_t MaxPoseTextLength =
    (1 + PoseTag.size() + 4 +
     RagdollLoader::MaxPoseBones * (5 + RagdollLoader::MaxBoneNameBytes + std::size_t{FloatsPerBone} * 4)) /
        3 * 4 +
    4;

// A parent comes before its children, and an inactive object hides its whole subtree.
void CollectActive(Transform& transform, std::vector<Ref<Transform>>& found)
{
    SceneObject& object = transform.GetSceneObject();
    if (!object.ActiveInHierarchy())
        return;
    found.emplace_back(&transform);
    for (int index = 0; index < object.ChildCount(); ++index)
        CollectActive(object.Child(index).GetTransform(), found);
}

// The length is written in groups of seven bits, lowest first, with the high bit set on each byte
// that has another after it. A length of 200 becomes 0xC8 0x01, while anything below 128 takes one
// byte.
void WriteBoneName(engine::BinaryWriter& writer, std::string_view name)
{
    auto length = static_cast<std::uint32_t>(name.size());
    while (length >= 0x80) {
        writer.WriteByte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    writer.WriteByte(static_cast<std::uint8_t>(length));
    writer.WriteBytes(name);
}

// The values are local to the parent, so a bone's entry does not change when the bones above it
// move. `ReadBones` relies on this order of fields.
void WriteBonePose(engine::BinaryWriter& writer, const Transform& transform)
{
    WriteBoneName(writer, transform.GetSceneObject().Name());
    writer.WriteVector3(transform.LocalPosition());
    writer.WriteQuaternion(transform.LocalRotation());
}

/// Up to five groups of seven bits; anything longer is no length that a writer makes.
std::optional<std::uint32_t> ReadNameLength(engine::BinaryReader& reader)
{
    std::uint32_t length = 0;
    for (int group = 0; group < 5; ++group) {
        const std::uint8_t byte = reader.ReadByte();
        // The bytes 0xC8 0x01 give 72 from the first group and 1 << 7 = 128 from the second, 200
        // together.
        length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0)
            return length;
    }
    return std::nullopt;
}

bool IsSoundCoordinate(float value)
{
    return std::isfinite(value) && std::abs(value) <= RagdollLoader::MaxPoseCoordinate;
}

/// The rotation made whole again when it has drifted, or nothing for one that stands for no rotation. A written
/// rotation comes back bit for bit.
std::optional<Quaternion> SoundRotation(Quaternion rotation)
{
    constexpr float Drift = 1e-4f;
    const float squared =
        rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w;
    // Four zeros have no direction to normalise, so a squared length near zero is refused before
    // any division by it.
    if (!std::isfinite(squared) || squared < Drift)
        return std::nullopt;
    // A length of 1.01 squares to 1.0201 and is normalised. Within the tolerance the value is
    // returned untouched, so repeated saving and loading does not change it bit by bit.
    return std::abs(squared - 1) > Drift ? engine::Normalized(rotation) : rotation;
}

// Returns the problem, or an empty text on success. Bones read before a problem stay in the list,
// and the caller has to clear them.
std::string ReadBones(engine::BinaryReader& reader, std::vector<RagdollLoader::BonePose>& bones)
{
    const std::int32_t count = reader.ReadInt32();
    // A count of zero or less is a pose without bones, not damage.
    if (count <= 0)
        return {};
    // The extra one is for the root, which the writer puts in twice. The bound also limits what is
    // reserved below.
    if (count > RagdollLoader::MaxPoseBones + 1)
        return fmt::format("{} bones are more than a body has", count);
    bones.reserve(static_cast<std::size_t>(count));
    for (std::int32_t index = 0; index < count; ++index) {
        const std::optional<std::uint32_t> length = ReadNameLength(reader);
        // Checked before the name is read, so a damaged length cannot ask for a huge name.
        if (!length || *length > RagdollLoader::MaxBoneNameBytes)
            return fmt::format("the name of bone {} is too long", index);
        RagdollLoader::BonePose bone;
        bone.name = std::string(reader.ReadBytes(*length));
        bone.position = reader.ReadVector3();
        if (!IsSoundCoordinate(bone.position.x) || !IsSoundCoordinate(bone.position.y) ||
            !IsSoundCoordinate(bone.position.z))
            return fmt::format("bone {} \"{}\" has no sound position", index, bone.name);
        const std::optional<Quaternion> rotation = SoundRotation(reader.ReadQuaternion());
        if (!rotation)
            return fmt::format("bone {} \"{}\" has no sound rotation", index, bone.name);
        bone.rotation = *rotation;
        bones.push_back(std::move(bone));
    }
    return {};
}

// Null means an unknown collider type. The root then still gets its body, while another bone is
// left without one.
engine::Ref<engine::Collider> AddRagdollCollider(SceneObject& object, const RagdollJoint& bone)
{
    if (bone.colliderType == "BoxCollider") {
        const Ref<engine::BoxCollider> box = object.AddComponent<engine::BoxCollider>();
        box->SetCenter(bone.center);
        box->SetSize(bone.size);
        return box;
    }
    if (bone.colliderType == "SphereCollider") {
        const Ref<engine::SphereCollider> sphere = object.AddComponent<engine::SphereCollider>();
        sphere->SetCenter(bone.center);
        sphere->SetRadius(bone.radius);
        return sphere;
    }
    if (bone.colliderType == "CapsuleCollider") {
        const Ref<engine::CapsuleCollider> capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter(bone.center);
        capsule->SetRadius(bone.radius);
        capsule->SetHeight(bone.height);
        capsule->SetDirection(bone.direction);
        return capsule;
    }
    Log::Error("Ragdoll Loader: collider type is not supported ({})", bone.boneName);
    return nullptr;
}

void AddRagdollBody(SceneObject& object, float mass)
{
    const Ref<engine::Rigidbody> body = object.AddComponent<engine::Rigidbody>();
    body->SetCollisionDetection(engine::CollisionDetection::Continuous);
    body->SetMass(mass);
    // Limits how fast overlapping bodies are pushed apart, so that bones that start inside each
    // other or the ground do not shoot away.
    body->SetMaxDepenetrationVelocity(RagdollDepenetrationSpeed);
}

// Joints go first because they hang on the bodies. The removal is immediate, so that lookups later
// in the same load find the new components and not the old ones.
void RemovePhysics(SceneObject& object)
{
    for (const Ref<engine::CharacterJoint>& joint : object.GetComponents<engine::CharacterJoint>())
        engine::DestroyImmediate(joint);
    for (const Ref<engine::Collider>& collider : object.GetComponents<engine::Collider>())
        engine::DestroyImmediate(collider);
    for (const Ref<engine::Rigidbody>& body : object.GetComponents<engine::Rigidbody>())
        engine::DestroyImmediate(body);
}

engine::CharacterJoint::Setup JointSetup(const CharacterJointSettings& settings)
{
    engine::CharacterJoint::Setup setup;
    setup.anchor = settings.anchor;
    setup.axis = settings.axis;
    setup.swingAxis = settings.swingAxis;
    setup.connectedAnchor = settings.connectedAnchor;
    setup.lowTwistLimit = settings.lowTwistLimit_Limit;
    setup.highTwistLimit = settings.highTwistLimit_Limit;
    setup.swing1Limit = settings.swing1Limit_Limit;
    setup.swing2Limit = settings.swing2Limit_Limit;
    return setup;
}

/// The bones of a subtree by name, a later one of a name in place of an earlier, in the order their names first came.
struct RagdollBones {
    std::unordered_map<std::string, Ref<SceneObject>> byName;
    std::vector<std::string> order;

    void Add(SceneObject& object)
    {
        // `second` is true only for a name not seen before. Bones named A, B, A give the order A,
        // B, with A standing for the last of them.
        if (byName.insert_or_assign(object.Name(), &object).second)
            order.push_back(object.Name());
    }
};

bool HasScale(const Transform& transform)
{
    const Vector3 scale = transform.WorldScale();
    // Only a scale that is practically zero on all three axes fails; a bone flattened along one
    // axis still passes.
    return engine::SqrMagnitude(scale) > std::numeric_limits<float>::min();
}

void JoinRagdollBone(SceneObject& object, const RagdollJoint& bone, const RagdollBones& bones, bool loadBonePose)
{
    Transform& transform = object.GetTransform();
    const Vector3 position = transform.LocalPosition();
    const Quaternion rotation = transform.LocalRotation();
    // The bone takes the set-up's pose only while the joint is connected, so the joint is made
    // against that pose and not the one that animation left. The bone's own pose comes back
    // afterwards.
    if (loadBonePose) {
        transform.SetLocalPosition(bone.bonePos);
        transform.SetLocalRotation(bone.boneRot);
    }
    const std::string& connectedName = bone.characterJointSettings.connectedBody;
    Ref<engine::Rigidbody> connected;
    // The other bone must already have its body by now, which is why joining is a separate pass
    // after all bodies are added.
    if (const auto found = bones.byName.find(connectedName); found != bones.byName.end() && found->second)
        connected = found->second->GetComponent<engine::Rigidbody>();
    if (!connected)
        Log::Error("Ragdoll Loader: connected joint not found ({} with {})", connectedName, bone.boneName);
    object.AddComponent<engine::CharacterJoint>()->Connect(connected, JointSetup(bone.characterJointSettings));
    if (loadBonePose) {
        transform.SetLocalPosition(position);
        transform.SetLocalRotation(rotation);
        // The bone was moved there and back within one call, and it starts the fall without any
        // speed.
        if (const Ref<engine::Rigidbody> body = object.GetComponent<engine::Rigidbody>())
            body->SetVelocity(Vector3{0});
    }
}

/// Joins each bone below the root to its parent, in the order of the bones, up to the first that names no body.
void JoinRagdollBones(const RagdollBones& bones, const std::unordered_map<std::string, const RagdollJoint*>& entries,
                      const std::string& rootName, bool loadBonePose)
{
    for (const std::string& name : bones.order) {
        const Ref<SceneObject>& object = bones.byName.at(name);
        const auto entry = entries.find(name);
        if (!object || name == rootName || entry == entries.end())
            continue;
        if (entry->second->characterJointSettings.connectedBody.empty())
            break;
        JoinRagdollBone(*object, *entry->second, bones, loadBonePose);
    }
}

} // namespace

// A set-up that cannot be parsed, or that has no entry for the target's name, ends the load before
// any component is removed, so the old physics stays in place.
void RagdollLoader::Load(const engine::TextAsset& ragdoll, Transform& target, const Ref<EntityComponent>& link,
                         bool loadBonePose)
{
    Ragdoll setup;
    try {
        setup = Ragdoll::Parse(ragdoll.Text());
    } catch (const engine::JsonError& error) {
        Log::Error("Ragdoll Loader: {} is no set-up: {}", ragdoll.Whereabouts(), error.what());
        return;
    }
    std::unordered_map<std::string, const RagdollJoint*> entries;
    // The map points into the joints of `setup`, so that list must not change while the map is in
    // use. Of two entries with the same name the later one counts.
    for (const RagdollJoint& bone : setup.ragdollJoints)
        entries.insert_or_assign(bone.boneName, &bone);
    const auto defaultMaterial =
        ResourceManager::Load<engine::PhysicsMaterial>(std::string(DefaultRagdollMaterial), ResourceManager::EXT_ASSET);

    SceneObject& root = target.GetSceneObject();
    const auto rootEntry = entries.find(root.Name());
    if (rootEntry == entries.end()) {
        Log::Error("Ragdoll Loader: target needs to be the root bone!");
        return;
    }

    RagdollBones bones;
    for (const Ref<Transform>& transform : PoseTransforms(target)) {
        // Old physics goes from each active bone, including those that the set-up does not list.
        // Inactive bones keep theirs.
        RemovePhysics(transform->GetSceneObject());
        bones.Add(transform->GetSceneObject());
    }
    // A bone further down with the root's name would have taken its place in the map, so the root
    // is put back.
    bones.byName.insert_or_assign(root.Name(), &root);

    for (const auto& [name, bone] : entries)
        if (!bones.byName.contains(name))
            Log::Warning("Ragdoll Loader: {} names a bone that {} does not have ({})", ragdoll.Whereabouts(),
                         root.Path(), name);

    const RagdollJoint& rootBone = *rootEntry->second;
    // The root differs from the other bones: it may name its own material, gets no link component,
    // is not checked for scale and is not joined to a parent.
    if (const Ref<engine::Collider> collider = AddRagdollCollider(root, rootBone)) {
        const auto material = rootBone.material.empty()
                                  ? defaultMaterial
                                  : ResourceManager::Load<engine::PhysicsMaterial>("Physics/" + rootBone.material,
                                                                                   ResourceManager::EXT_ASSET);
        collider->SetMaterial(material);
    }
    AddRagdollBody(root, rootBone.rigidbodySettings.mass);

    for (const std::string& name : bones.order) {
        const Ref<SceneObject>& object = bones.byName.at(name);
        const auto entry = entries.find(name);
        // Bones shrunk to nothing get neither collider nor body.
        if (!object || name == root.Name() || entry == entries.end() || !HasScale(object->GetTransform()))
            continue;
        const Ref<engine::Collider> collider = AddRagdollCollider(*object, *entry->second);
        if (!collider)
            continue;
        collider->SetMaterial(defaultMaterial);
        if (link)
            object->AddComponent<ProxyComponent>()->SetLink(link);
        AddRagdollBody(*object, entry->second->rigidbodySettings.mass);
    }
    JoinRagdollBones(bones, entries, root.Name(), loadBonePose);
}

// The root comes first, unless it is inactive, in which case the list is empty. Building, saving
// and restoring share this walk, so they agree on which bones count.
std::vector<Ref<Transform>> RagdollLoader::PoseTransforms(Transform& root)
{
    std::vector<Ref<Transform>> transforms;
    CollectActive(root, transforms);
    return transforms;
}

std::string RagdollLoader::SaveBoneStateV2(Transform& root)
{
    const std::vector<Ref<Transform>> transforms = PoseTransforms(root);
    engine::BinaryWriter writer;
    writer.WriteByte(static_cast<std::uint8_t>(PoseTag.size()));
    writer.WriteBytes(PoseTag);
    // The root is written on its own and again as the first of the active bones, so three active
    // bones give a count of four. An inactive root is still written once.
    writer.WriteInt32(static_cast<std::int32_t>(transforms.size() + 1));
    WriteBonePose(writer, root);
    for (const Ref<Transform>& transform : transforms)
        WriteBonePose(writer, *transform);
    return engine::ToBase64(writer.Bytes());
}

RagdollLoader::PoseRecord RagdollLoader::ReadBoneStateV2(std::string_view boneData)
{
    PoseRecord record;
    // The size is checked before decoding, so an oversized text costs no memory for its bytes.
    if (boneData.size() > MaxPoseTextLength) {
        record.problem = fmt::format("{} characters are more than a pose can be", boneData.size());
        return record;
    }
    const std::optional<std::string> bytes = engine::FromBase64(boneData);
    if (!bytes) {
        record.problem = "it is not Base64";
        return record;
    }
    try {
        engine::BinaryReader reader(*bytes);
        const std::uint8_t tagLength = reader.ReadByte();
        // Another tag gives a record with neither bones nor a problem; callers treat it as a pose
        // that moves nothing.
        if (reader.ReadBytes(tagLength) != PoseTag)
            return record;
        record.problem = ReadBones(reader, record.bones);
    } catch (const engine::DataError&) {
        record.problem = "it ends in the middle of a bone";
    }
    // A record is kept whole or not at all, so callers never see the first half of a damaged pose.
    if (!record.problem.empty())
        record.bones.clear();
    return record;
}

bool RagdollLoader::LoadBoneStateV2(Transform& root, std::string_view boneData)
{
    const PoseRecord record = ReadBoneStateV2(boneData);
    if (!record.problem.empty()) {
        Log::Error("The saved pose of {} is damaged and left out: {}", root.GetSceneObject().Path(), record.problem);
        return false;
    }
    // The root is listed on its own and then again among the active bones, which mirrors the order
    // of the writer.
    std::vector<Ref<Transform>> candidates{Ref<Transform>(&root)};
    for (Ref<Transform>& transform : PoseTransforms(root))
        candidates.push_back(std::move(transform));
    for (const BonePose& bone : record.bones) {
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&bone](const Ref<Transform>& candidate) {
            return candidate && candidate->GetSceneObject().Name() == bone.name;
        });
        // A saved bone that the body lacks is passed over, and a bone that the record does not
        // name keeps its pose. The result is true even if nothing matched.
        if (found == candidates.end())
            continue;
        (*found)->SetLocalPosition(bone.position);
        (*found)->SetLocalRotation(bone.rotation);
        // A used candidate is taken out, so bones that share a name are filled in order: the
        // second saved "Finger" goes to the second one in the tree, not to the first again.
        candidates.erase(found);
    }
    return true;
}

} // namespace Zelk
