/*
 * Takes ragdolls through a death by hand: Apply records the push of a hit, Start begins the fall
 * and Simulate is called before each frame. Serialize, Deserialized and Restore then carry the
 * pose over to a second person built from the same template. Other tests call RagdollLoader
 * directly and check the bodies, colliders and joints it makes from a set-up text, both for the
 * set-ups of three rigs and for faulty ones. The shared fixture builds the person, looks up bones
 * by path and steps the frames.
 */
#include "scene/ragdoll/CharacterRagdoll.h"
#include "engine/assets/Asset.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/utils/ProxyComponent.h"
#include "rules/character/Character.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/ragdoll/RagdollLoader.h"
#include "support/DrawingTest.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {
namespace {

using Aim = CharacterComponent::Aim;
using BodyPart = CharacterComponent::BodyPart;
using testing::ElementsAre;
using testing::HasSubstr;

// Path from the model's root. It fills the skeleton's HeadLink and also serves the tests' own
// lookups, so both mean the same bone.
constexpr std::string_view Head = "Hips/Spine/Spine1/Spine2/Neck/Head";

/// A person of the given body, standing on the ground at the origin, and the ground, in the light of a camera.
std::string PersonTemplate(std::string_view model)
{
    // Braces are doubled because fmt reads the text; only {0}, the model, and {1}, the head's
    // path, are filled in. The ground box is one unit high and centred at y -0.5, which puts its
    // top at y 0, under the person's feet.
    return fmt::format(R"({{"name": "Scene", "children": [
        {{"name": "Camera", "position": [7, 6, -3], "rotation": [35, -70, 0], "components": {{"Camera": {{}}}}}},
        {{"name": "Sun", "rotation": [42, 55, 0], "components": {{"Light": {{"type": "Directional", "shadows": "Soft"}}}}}},
        {{"name": "Tile", "template": "Scenes/Tests/CampTile"}},
        {{"name": "Ground", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"size": [40, 1, 40]}}}}}},
        {{"name": "Fallen", "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}}}, "children": [
            {{"name": "Body", "template": "Models/Characters/{0}", "components": {{"CharacterSkeleton": {{
                "HipsLink": "Hips", "HeadLink": "{1}", "LeftHandLink": "@LeftForeArm", "RightHandLink": "@RightForeArm",
                "LeftLegLink": "Hips/LeftUpLeg/LeftLeg", "RightLegLink": "Hips/RightUpLeg/RightLeg"}}}}}}]}}]}})",
                       model, Head);
}

class CharacterRagdollTest : public GameTest {
protected:
    // The model and the creature have to fit each other, as "Female/Female" goes with
    // "BaseFemale6". The prototype is set before the character is handed to the component. The
    // result is null when the scene cannot be built, so tests assert it before use.
    Ref<CharacterComponent> MakePerson(std::string_view model = "Male/Male", std::string_view creature = "BaseMale11")
    {
        const Ref<SceneObject> scene = Build(PersonTemplate(model));
        if (!scene)
            return nullptr;
        Ref<CharacterComponent> person = scene->Find("Fallen")->GetComponent<CharacterComponent>();
        const Shared<Character> character = MakeShared<Character>();
        character->SetCreatureProto(
            ResourceManager::Load<CreatureProto>(fmt::format("Entities/Creature/{}", creature), ".asset"));
        person->SetEntity(character);
        return person;
    }

    // The path starts below "Body". It must name an existing bone, since the lookups are not
    // checked before they are dereferenced.
    static Transform& Bone(CharacterComponent& person, std::string_view path)
    {
        const Ref<SceneObject> model = person.GetSceneObject().Find("Body");
        return model->Find(path)->GetTransform();
    }

    /// Runs the frames of a fall, as the character's own step would.
    void Fall(CharacterRagdoll& ragdoll, float seconds)
    {
        // The time is tested before each frame, so a positive duration runs at least one.
        // Fall(ragdoll, FrameSeconds) runs exactly one: 0 is below FrameSeconds, and after the
        // frame FrameSeconds is not below itself.
        for (float fallen = 0; fallen < seconds; fallen += FrameSeconds) {
            ragdoll.Simulate();
            RunFrames(1);
        }
    }

    // Runs the regular fall time first, then single frames until the ragdoll reports that it has
    // stopped. The limit of 500 extra frames keeps a body that never settles from hanging the
    // test, so a test that depends on rest has to check IsFalling afterwards.
    void FallToRest(CharacterRagdoll& ragdoll)
    {
        Fall(ragdoll, CharacterRagdoll::FallSeconds);
        for (int frame = 0; frame < 500 && ragdoll.IsFalling(); ++frame)
            Fall(ragdoll, FrameSeconds);
    }
};

// One hit and the force it should give when the shot comes from the side of negative z.
struct KillingHit {
    Aim aim;
    DamageTypeParam type;
    int damage;
    Vector3 force;
};

// GoogleTest finds this function through the namespace of the type and uses it to describe the
// parameter; otherwise it would print the raw bytes of the struct.
void PrintTo(const KillingHit& hit, std::ostream* out)
{
    *out << engine::EnumName(hit.type) << " for " << hit.damage;
}

class RagdollPushTest : public CharacterRagdollTest, public testing::WithParamInterface<KillingHit> {};

TEST_P(RagdollPushTest, GrowsWithTheDamageUpToFifty)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    CharacterRagdoll ragdoll(*person);
    // Neither Start nor a frame follows, so the force is read as Apply worked it out, before any
    // physics.
    ragdoll.Apply(GetParam().aim, GetParam().type, GetParam().damage, {0, 0, -4});
    EXPECT_NEAR(ragdoll.Force().x, GetParam().force.x, 1e-4f);
    EXPECT_NEAR(ragdoll.Force().y, GetParam().force.y, 1e-4f);
    EXPECT_NEAR(ragdoll.Force().z, GetParam().force.z, 1e-4f);
}

// The expected values fit a damage capped at 50. Gauge with 80 counts as 50, and 50 * 4 = 200;
// Normal with 10 stays below the cap, and 10 * 2 = 20; Explosion with 70 counts as 50, and 50 * 10
// = 500, upward as well as away from the shooter. The laser's 40 damage gives a push of only 1.
INSTANTIATE_TEST_SUITE_P(Hits, RagdollPushTest,
                         testing::Values(KillingHit{Aim::Torso, DamageTypeParam::Gauge, 80, {0, 0, 200}},
                                         KillingHit{Aim::Torso, DamageTypeParam::Normal, 10, {0, 0, 20}},
                                         KillingHit{Aim::Torso, DamageTypeParam::Laser, 40, {0, 0, 1}},
                                         KillingHit{Aim::Torso, DamageTypeParam::Explosion, 70, {0, 500, 500}}));

TEST_F(CharacterRagdollTest, TheAimedPartTakesTheBlowToo)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    CharacterRagdoll ragdoll(*person);
    // One ragdoll takes all the hits, so each Apply has to replace the part set by the one before.
    // Torso is asked after Head for that reason: a part left over would show up as Head instead of
    // None.
    const auto partOf = [&ragdoll](Aim aim) {
        ragdoll.Apply(aim, DamageTypeParam::Normal, 10, {0, 0, -4});
        return ragdoll.ForcePart();
    };
    EXPECT_EQ(partOf(Aim::Eyes), BodyPart::Head);
    EXPECT_EQ(partOf(Aim::Head), BodyPart::Head);
    EXPECT_EQ(partOf(Aim::Torso), BodyPart::None);
    EXPECT_EQ(partOf(Aim::None), BodyPart::None);
    // The same aim may strike either leg, so hits are repeated until both have turned up. With
    // even odds, 40 hits would miss one side about twice in a trillion runs.
    std::set<BodyPart> legs;
    for (int hit = 0; hit < 40; ++hit)
        legs.insert(partOf(Aim::Legs));
    EXPECT_EQ(legs, (std::set<BodyPart>{BodyPart::LeftLeg, BodyPart::RightLeg}));
}

TEST_F(CharacterRagdollTest, APersonFallsAndLiesWhereItFellAfterASave)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    CharacterRagdoll ragdoll(*person);
    ragdoll.Apply(Aim::Head, DamageTypeParam::Normal, 30, {0, 2, -6});
    ragdoll.Start();
    Fall(ragdoll, 1);

    // The first save is only of use if it is taken during the fall, so a body already at rest
    // after one second ends the test here.
    ASSERT_TRUE(ragdoll.IsFalling());
    EXPECT_FALSE(person->GetSceneObject().GetComponent<engine::CapsuleCollider>()->Enabled());
    Json midFall = Json::Object();
    ragdoll.Serialize(midFall);
    EXPECT_EQ(midFall["ragdollSimulate"].AsString(), "true");

    FallToRest(ragdoll);
    ASSERT_FALSE(ragdoll.IsFalling()) << "a body comes to rest";
    Transform& hips = Bone(*person, "Hips");
    EXPECT_LT(hips.Position().y, 0.8f) << "the hips lie on the ground";
    EXPECT_LT(Bone(*person, Head).Position().y, 0.8f) << "and so does the head";
    // The person started at the origin and the shot came from z -6, so the push leads towards
    // positive z.
    EXPECT_GT(hips.Position().z, 0.3f) << "pushed away from the shooter";
    EXPECT_EQ(hips.GetSceneObject().Layer(), engine::Layers::Find("Ragdoll"));
    // Physics no longer moves a kinematic body, so the pose stays as it is once the fall is over.
    // Inactive objects are searched too, so that no body escapes the check.
    for (const Ref<engine::Rigidbody>& body :
         person->GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(engine::Search::IncludeInactive))
        EXPECT_TRUE(body->IsKinematic()) << body->GetSceneObject().Name();

    Json atRest = Json::Object();
    ragdoll.Serialize(atRest);
    EXPECT_EQ(atRest["ragdollSimulate"].AsString(), "false");
    EXPECT_NE(atRest["ragdollStateV2"].AsString(), midFall["ragdollStateV2"].AsString())
        << "the pose of a save during the fall is not kept once the body lies still";
    // Two saves with no frame between them must give the same text, or the comparison after
    // loading would prove nothing.
    Json again = Json::Object();
    ragdoll.Serialize(again);
    EXPECT_EQ(again["ragdollStateV2"].AsString(), atRest["ragdollStateV2"].AsString());

    const Ref<CharacterComponent> loaded = MakePerson();
    ASSERT_TRUE(loaded);
    CharacterRagdoll reread(*loaded);
    // The record goes through text and back, as it would in a save file, so a value that does not
    // survive being written is noticed.
    reread.Deserialized(Json::Parse(atRest.ToString()));
    reread.Restore();
    // Both lists come from the same template and are paired by index, which is why their sizes are
    // asserted first. No frame runs after Restore, so physics has had no chance to move the loaded
    // bones and the values can be compared exactly.
    const std::vector<Ref<Transform>> fallenBones = RagdollLoader::PoseTransforms(hips);
    const std::vector<Ref<Transform>> loadedBones = RagdollLoader::PoseTransforms(Bone(*loaded, "Hips"));
    ASSERT_EQ(fallenBones.size(), loadedBones.size());
    for (std::size_t index = 0; index < fallenBones.size(); ++index) {
        EXPECT_EQ(loadedBones[index]->LocalPosition(), fallenBones[index]->LocalPosition())
            << fallenBones[index]->GetSceneObject().Name();
        EXPECT_EQ(loadedBones[index]->LocalRotation(), fallenBones[index]->LocalRotation())
            << fallenBones[index]->GetSceneObject().Name();
    }
    // A loaded body that has not fallen again must still write its pose, or a second save and load
    // would lose it.
    Json resaved = Json::Object();
    reread.Serialize(resaved);
    EXPECT_EQ(resaved["ragdollStateV2"].AsString(), atRest["ragdollStateV2"].AsString());
}

TEST_F(CharacterRagdollTest, ABodySavedInMidFallFallsOnFromItsSavedPose)
{
    const Ref<CharacterComponent> person = MakePerson("Female/Female", "BaseFemale6");
    ASSERT_TRUE(person);
    CharacterRagdoll ragdoll(*person);
    ragdoll.Apply(Aim::Torso, DamageTypeParam::Normal, 50, {0, 2, -6});
    ragdoll.Start();
    Fall(ragdoll, 0.4f);
    Json saved = Json::Object();
    ragdoll.Serialize(saved);
    // Read right after the save with no frame between, so this is the position that the record
    // holds.
    const Vector3 savedHips = Bone(*person, "Hips").LocalPosition();

    const Ref<CharacterComponent> loaded = MakePerson("Female/Female", "BaseFemale6");
    ASSERT_TRUE(loaded);
    CharacterRagdoll reread(*loaded);
    reread.Deserialized(saved);
    reread.Restore();
    // Checked before Simulate, while the bones still stand exactly where the record put them.
    EXPECT_EQ(Bone(*loaded, "Hips").LocalPosition(), savedHips);
    // Start is not called on the loaded ragdoll. The saved flag alone has to make Simulate take up
    // the fall again.
    reread.Simulate();
    EXPECT_TRUE(reread.IsFalling());
    // The first push is already in the saved pose; applying it again after a load would throw the
    // body further than the hit did.
    EXPECT_EQ(reread.Force(), Vector3(0)) << "no second push";
    FallToRest(reread);
    EXPECT_FALSE(reread.IsFalling());
    EXPECT_LT(Bone(*loaded, "Hips").Position().y, 0.8f);
}

TEST_F(CharacterRagdollTest, ADamagedSavedPoseIsReportedAndLeftOut)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    // Taken before the record is read, to show later that neither Deserialized nor Restore moved
    // the hips.
    const Vector3 standing = Bone(*person, "Hips").LocalPosition();
    CharacterRagdoll ragdoll(*person);
    Json record = Json::Object();
    record.Set("ragdollSimulate", Json(false));
    record.Set("ragdollStateV2", Json("A1JETP///38="));
    ragdoll.Deserialized(record);
    // Exactly one error is expected, and it names both the damaged field and the object it belongs
    // to.
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("ragdollStateV2"), HasSubstr("Fallen"))));
    ragdoll.Restore();
    EXPECT_EQ(Bone(*person, "Hips").LocalPosition(), standing);
    Json saved = Json::Object();
    ragdoll.Serialize(saved);
    // The refused pose is dropped for good: it is not copied into the next save.
    EXPECT_FALSE(saved.Has("ragdollStateV2"));
}

TEST_F(CharacterRagdollTest, ACreatureWithoutASetUpKeepsItsDeathPose)
{
    const Ref<CharacterComponent> person = MakePerson("Male/Male", "Fallback");
    ASSERT_TRUE(person);
    CharacterRagdoll ragdoll(*person);
    ragdoll.Start();
    // Without a set-up there is nothing to simulate, so Start and Simulate must both get by and
    // leave the hips without a rigidbody.
    ragdoll.Simulate();
    EXPECT_FALSE(ragdoll.IsFalling());
    EXPECT_FALSE(Bone(*person, "Hips").GetSceneObject().GetComponent<engine::Rigidbody>());
}

class RagdollPictureTest : public CharacterRagdollTest {
protected:
    // As a member of the fixture, the device exists before the test body builds its scene and
    // outlives everything the test draws.
    engine::test::OffScreenDevice device{640, 360};
};

TEST_F(RagdollPictureTest, TheSkinFollowsTheFallenBones)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    const Ref<engine::SkinnedMeshRenderer> skin =
        person->GetSceneObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    engine::test::DrawnFrame("StandingPerson");
    // The bounds stand in for the skin: their top is above 3 while the person stands and must sink
    // below 1.5 once it lies, which happens only if they follow the bones.
    EXPECT_GT(skin->GetBounds().Max().y, 3);

    CharacterRagdoll ragdoll(*person);
    ragdoll.Apply(Aim::Torso, DamageTypeParam::Normal, 40, {0, 2, -6});
    ragdoll.Start();
    FallToRest(ragdoll);
    engine::test::DrawnFrame("FallenPerson");
    EXPECT_LT(skin->GetBounds().Max().y, 1.5f);
}

TEST_F(CharacterRagdollTest, ADevelopersPushGoesToTheHipsAndIsLogged)
{
    const Ref<CharacterComponent> person = MakePerson();
    ASSERT_TRUE(person);
    const auto setup = ResourceManager::Load<engine::TextAsset>("Models/Characters/Male/MaleRagdoll", ".json");
    // The last argument is true here and in RagdollSetUpTest, the tests that let loaded bodies
    // move; the fixture's Load passes false.
    RagdollLoader::Load(*setup, Bone(*person, "Hips"), person, true);
    // Drops what was logged while the scene and the ragdoll were built.
    TakeInfos();

    person->RagdollDebugForce({0, 0, 60});
    // The push shows in the velocity only after a frame of physics.
    RunFrames(1);
    EXPECT_THAT(TakeInfos(), testing::Contains("RagdollDebugForce:(0, 0, 60)"));
    EXPECT_GT(Bone(*person, "Hips").GetSceneObject().GetComponent<engine::Rigidbody>()->Velocity().z, 1);
}

class RagdollLoaderTest : public CharacterRagdollTest {
protected:
    // Each call builds a new person and stores it in the fixture, so a bone fetched before a
    // second call belongs to the earlier person. GoogleTest's ASSERT macros need a function that
    // returns void, and a failure leaves this method but not the test that called it.
    void Load(std::string_view setup)
    {
        person = MakePerson();
        ASSERT_TRUE(person);
        const engine::TextAsset text{std::string(setup)};
        RagdollLoader::Load(text, Bone(*person, "Hips"), person, false);
    }

    Ref<CharacterComponent> person;
};

TEST_F(RagdollLoaderTest, BuildsBodiesCollidersAndJointsForEveryBoneOfTheSetUp)
{
    const auto setup = ResourceManager::Load<engine::TextAsset>("Models/Characters/Male/MaleRagdoll", ".json");
    ASSERT_TRUE(setup);
    Load(setup->Text());
    Transform& hips = Bone(*person, "Hips");
    EXPECT_EQ(hips.GetSceneObject().GetComponents<engine::Rigidbody>().size(), 1u);
    EXPECT_EQ(hips.GetSceneObject().GetComponent<engine::Rigidbody>()->GetCollisionDetection(),
              engine::CollisionDetection::Continuous);
    // The hips are the root that the other bones hang from, so they have a body but no joint.
    EXPECT_FALSE(hips.GetSceneObject().GetComponent<engine::CharacterJoint>());
    const Ref<engine::CharacterJoint> knee =
        Bone(*person, "Hips/LeftUpLeg/LeftLeg").GetSceneObject().GetComponent<engine::CharacterJoint>();
    ASSERT_TRUE(knee);
    // A joint ties a bone to the body of the bone above it, here the lower leg to the upper leg.
    EXPECT_EQ(knee->ConnectedBody(),
              Bone(*person, "Hips/LeftUpLeg").GetSceneObject().GetComponent<engine::Rigidbody>());
    // The proxy on a bone leads back to the character that was passed to the loader.
    EXPECT_EQ(Bone(*person, Head).GetSceneObject().GetComponent<ProxyComponent>()->link(), person);
    EXPECT_EQ(person->GetSceneObject().GetComponentsInChildren<engine::Rigidbody>().size(), 11u);

    Load(setup->Text());
    EXPECT_EQ(Bone(*person, "Hips/LeftUpLeg/LeftLeg").GetSceneObject().GetComponents<engine::CharacterJoint>().size(),
              1u)
        << "a second build replaces the first";
}

// Uses the bare model without a character, which is why the loader gets a null owner below.
class RagdollSetUpTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(RagdollSetUpTest, FitsItsRigAndCollapsesInOnePiece)
{
    const std::string model = GetParam();
    const Ref<SceneObject> scene = Build(fmt::format(R"({{"children": [
        {{"name": "Ground", "position": [0, -0.5, 0], "components": {{"BoxCollider": {{"size": [40, 1, 40]}}}}}},
        {{"name": "Body", "template": "Models/Characters/{0}/{0}"}}]}})",
                                                     model));
    ASSERT_TRUE(scene);
    // The name fills both the folder and the file: "Male" loads
    // "Models/Characters/Male/MaleRagdoll".
    const auto setup =
        ResourceManager::Load<engine::TextAsset>(fmt::format("Models/Characters/{0}/{0}Ragdoll", model), ".json");
    ASSERT_TRUE(setup);
    Transform& hips = scene->Find("Body/Hips")->GetTransform();
    RagdollLoader::Load(*setup, hips, nullptr, true);
    // The loader warns of a bone that the model lacks, so silence means that every name in the
    // set-up fits the rig.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    // Each entry gives one body, and each but the hips gives one joint. A missing joint would
    // leave a limb loose.
    const std::size_t entries = Json::Parse(setup->Text())["ragdollJoints"].Size();
    EXPECT_EQ(scene->GetComponentsInChildren<engine::Rigidbody>().size(), entries);
    EXPECT_EQ(scene->GetComponentsInChildren<engine::CharacterJoint>().size(), entries - 1);

    const float standing = hips.Position().y;
    RunSeconds(4);
    EXPECT_LT(hips.Position().y, standing * 0.6f);
    // A limb that tore off or was flung away would end up farther than this from the hips.
    for (const Ref<engine::Rigidbody>& body : scene->GetComponentsInChildren<engine::Rigidbody>())
        EXPECT_LT(engine::Distance(body->GetTransform().Position(), hips.Position()), 3.5f)
            << body->GetSceneObject().Name() << " stays with the body";
}

// Each name needs a model and a ragdoll set-up of that name in its own folder.
INSTANTIATE_TEST_SUITE_P(Rigs, RagdollSetUpTest, testing::Values("Male", "Female", "Dog"));

TEST_F(RagdollLoaderTest, RefusesASetUpThatDoesNotStartAtTheHips)
{
    // The first entry names the lower leg while the loader is given the hips. It must refuse the
    // whole set-up and leave no body behind.
    Load(R"({"ragdollJoints": [{"boneName": "LeftLeg", "colliderType": "SphereCollider", "radius": 0.1}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Ragdoll Loader: target needs to be the root bone!"));
    EXPECT_THAT(person->GetSceneObject().GetComponentsInChildren<engine::Rigidbody>(), testing::IsEmpty());
}

TEST_F(RagdollLoaderTest, ReportsAndSkipsWhatCannotBeBuilt)
{
    // Each entry after the sound hips has one fault. The unknown collider type is an error and
    // leaves its bone without a body; the unknown "Pelvis" is an error too, but the joint is still
    // made, connected to nothing; the bone "Wing" that the model lacks brings only a warning.
    Load(R"({"ragdollJoints": [
        {"boneName": "Hips", "colliderType": "BoxCollider", "size": {"x": 0.5, "y": 0.4, "z": 0.3}, "rigidbodySettings": {"mass": 3}},
        {"boneName": "LeftUpLeg", "colliderType": "Cone", "characterJointSettings": {"connectedBody": "Hips"}},
        {"boneName": "RightUpLeg", "colliderType": "SphereCollider", "radius": 0.2,
         "characterJointSettings": {"connectedBody": "Pelvis"}},
        {"boneName": "Wing", "colliderType": "SphereCollider", "radius": 0.2, "characterJointSettings": {"connectedBody": "Hips"}}]})");
    EXPECT_THAT(TakeErrors(), ElementsAre("Ragdoll Loader: collider type is not supported (LeftUpLeg)",
                                          "Ragdoll Loader: connected joint not found (Pelvis with RightUpLeg)"));
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("(Wing)")));
    EXPECT_FALSE(Bone(*person, "Hips/LeftUpLeg").GetSceneObject().GetComponent<engine::Rigidbody>());
    const Ref<engine::CharacterJoint> unconnected =
        Bone(*person, "Hips/RightUpLeg").GetSceneObject().GetComponent<engine::CharacterJoint>();
    ASSERT_TRUE(unconnected);
    EXPECT_FALSE(unconnected->ConnectedBody());
}

} // namespace
} // namespace Zelk::test
