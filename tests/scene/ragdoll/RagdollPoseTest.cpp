/*
 * Checks the text form of a ragdoll pose: Base64 around a binary record of a tag, a bone count and
 * a name, local position and local rotation per bone. Poses saved from a body of three bones are
 * taken apart by hand or loaded into a second body, while small helpers write records to order,
 * sound or damaged. A damaged record must leave the bones as they were and log one error; a record
 * with another tag or without bones is accepted and changes nothing.
 */
#include "engine/core/Binary.h"
#include "engine/core/Digest.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "scene/ragdoll/RagdollLoader.h"
#include "support/GameTest.h"

#include <cmath>
#include <limits>

namespace Zelk {

// Stands in the namespace of RagdollLoader, where GoogleTest looks for it; inside the test
// namespace it would not be found. It leaves out the rotation, so two poses that differ only there
// print alike.
static void PrintTo(const RagdollLoader::BonePose& bone, std::ostream* out)
{
    *out << bone.name << " at (" << bone.position.x << ", " << bone.position.y << ", " << bone.position.z << ")";
}

namespace test {
namespace {

using engine::NoRotation;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using Pose = RagdollLoader::BonePose;

constexpr std::string_view SmallBody = R"({"name": "Body", "children": [
    {"name": "Hips", "position": [0, 2, 0], "children": [
        {"name": "Spine", "position": [0, 0.3, 0], "children": [{"name": "Head", "position": [0, 0.8, 0.1]}]}]}]})";

// Writes the tag's length in one byte, the tag, a 32-bit count, then the bones. With the tag "RDL"
// the part before the first bone takes 1 + 3 + 4 = 8 bytes. The count is that of the given bones;
// WithCount writes one that does not match.
std::string PoseText(const std::vector<Pose>& bones, std::string_view tag = "RDL")
{
    engine::BinaryWriter writer;
    writer.WriteByte(static_cast<std::uint8_t>(tag.size()));
    writer.WriteBytes(tag);
    writer.WriteInt32(static_cast<std::int32_t>(bones.size()));
    for (const Pose& bone : bones) {
        writer.WriteByte(static_cast<std::uint8_t>(bone.name.size()));
        writer.WriteBytes(bone.name);
        writer.WriteVector3(bone.position);
        writer.WriteQuaternion(bone.rotation);
    }
    return engine::ToBase64(writer.Bytes());
}

class RagdollPoseTest : public GameTest {
protected:
    void SetUp() override
    {
        body = Build(SmallBody);
        ASSERT_TRUE(body);
        hips = &body->Find("Hips")->GetTransform();
        spine = &body->Find("Hips/Spine")->GetTransform();
        head = &body->Find("Hips/Spine/Head")->GetTransform();
    }

    // Copies the local values at the time of the call, so a result can be held against the bones
    // after a load.
    std::vector<Pose> PoseOf(std::initializer_list<Transform*> transforms)
    {
        std::vector<Pose> poses;
        for (Transform* transform : transforms)
            poses.push_back(
                {transform->GetSceneObject().Name(), transform->LocalPosition(), transform->LocalRotation()});
        return poses;
    }

    Ref<SceneObject> body;
    Transform* hips = nullptr;
    Transform* spine = nullptr;
    Transform* head = nullptr;
};

TEST_F(RagdollPoseTest, WritesTheHipsThenItsWholeSubtree)
{
    const std::optional<std::string> bytes = engine::FromBase64(RagdollLoader::SaveBoneStateV2(*hips));
    ASSERT_TRUE(bytes);
    // The length 8 is given because the literal holds zero bytes, at the first of which a plain
    // string would end. The count is 4 for three bones, as the hips are written twice.
    EXPECT_EQ(bytes->substr(0, 8), std::string("\x03RDL\x04\0\0\0", 8));

    engine::BinaryReader reader(*bytes);
    reader.ReadBytes(8);
    std::vector<std::string> names;
    Vector3 headPosition{0};
    // Reads to the end of the data instead of trusting the count, so a surplus bone would show up
    // among the names.
    while (!reader.AtEnd()) {
        names.emplace_back(reader.ReadBytes(reader.ReadByte()));
        const Vector3 position = reader.ReadVector3();
        reader.ReadQuaternion();
        if (names.back() == "Head")
            headPosition = position;
    }
    EXPECT_EQ(headPosition, Vector3(0, 0.8f, 0.1f));
    EXPECT_THAT(names, ElementsAre("Hips", "Hips", "Spine", "Head"));
}

TEST_F(RagdollPoseTest, ReadingBackRestoresEveryBone)
{
    // Each of the three bones is changed, so one that is not saved or not restored differs from
    // the freshly built body.
    spine->SetLocalRotation(engine::FromEuler(30, 0, 80));
    head->SetLocalPosition({0.2f, 0.7f, -0.1f});
    hips->SetLocalPosition({3, 0.4f, 1});
    const std::vector<Pose> fallen = PoseOf({hips, spine, head});
    const std::string text = RagdollLoader::SaveBoneStateV2(*hips);

    const Ref<SceneObject> standing = Build(SmallBody);
    Transform& standingHips = standing->Find("Hips")->GetTransform();
    EXPECT_TRUE(RagdollLoader::LoadBoneStateV2(standingHips, text));
    EXPECT_EQ(PoseOf({&standingHips, &standing->Find("Hips/Spine")->GetTransform(),
                      &standing->Find("Hips/Spine/Head")->GetTransform()}),
              fallen);
}

TEST_F(RagdollPoseTest, BonesOfOneNameAreRestoredInRecordOrder)
{
    const Ref<SceneObject> twins = Build(R"({"name": "Twins", "children": [{"name": "Hips", "children": [
        {"name": "Toe", "position": [1, 0, 0]}, {"name": "Toe", "position": [2, 0, 0]}]}]})");
    Transform& root = twins->Find("Hips")->GetTransform();
    // Two records named "Toe" must go to the two toes in turn. If each name were looked up afresh,
    // both would land on the first toe, leaving it at (8, 0, 0) and the second at (2, 0, 0).
    const std::string text = PoseText({{"Hips", {0, 5, 0}, NoRotation},
                                       {"Hips", {0, 6, 0}, NoRotation},
                                       {"Toe", {7, 0, 0}, NoRotation},
                                       {"Toe", {8, 0, 0}, NoRotation}});

    EXPECT_TRUE(RagdollLoader::LoadBoneStateV2(root, text));
    EXPECT_EQ(root.LocalPosition(), Vector3(0, 6, 0)) << "the hips bone takes the first record and then the second";
    EXPECT_EQ(root.GetSceneObject().Child(0).GetTransform().LocalPosition(), Vector3(7, 0, 0));
    EXPECT_EQ(root.GetSceneObject().Child(1).GetTransform().LocalPosition(), Vector3(8, 0, 0));
}

TEST_F(RagdollPoseTest, NamesThatTheModelLacksAreSkipped)
{
    // The unknown bone comes first, so its position and rotation have to be read past before
    // "Head" can be found.
    EXPECT_TRUE(RagdollLoader::LoadBoneStateV2(
        *hips, PoseText({{"Tail", {9, 9, 9}, NoRotation}, {"Head", {0, 1, 0}, NoRotation}})));
    EXPECT_EQ(head->LocalPosition(), Vector3(0, 1, 0));
}

struct DamagedPose {
    const char* what;
    std::string text;
    /// Empty for a record that is sound but holds nothing to apply.
    const char* problem;
};

// Prints the label and not the record, which in one case is a million characters long.
void PrintTo(const DamagedPose& pose, std::ostream* out)
{
    *out << pose.what;
}

// Ends right after the count, so any positive count promises bones that do not follow.
std::string WithCount(std::int32_t count)
{
    engine::BinaryWriter writer;
    writer.WriteByte(3);
    writer.WriteBytes("RDL");
    writer.WriteInt32(count);
    return engine::ToBase64(writer.Bytes());
}

// The bytes go in raw, which allows a name length spread over several bytes, something PoseText
// cannot write.
std::string WithNameLength(std::string_view lengthBytes)
{
    engine::BinaryWriter writer;
    writer.WriteByte(3);
    writer.WriteBytes("RDL");
    writer.WriteInt32(1);
    writer.WriteBytes(lengthBytes);
    return engine::ToBase64(writer.Bytes());
}

// Shortens the decoded bytes and encodes them again, so the Base64 stays sound and only the record
// breaks off. bytesLess must not exceed the number of bytes, or the subtraction wraps round.
std::string Cut(const std::string& text, std::size_t bytesLess)
{
    std::string bytes = *engine::FromBase64(text);
    bytes.resize(bytes.size() - bytesLess);
    return engine::ToBase64(bytes);
}

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Inf = std::numeric_limits<float>::infinity();

class RagdollDamagedPoseTest : public RagdollPoseTest, public testing::WithParamInterface<DamagedPose> {};

TEST_P(RagdollDamagedPoseTest, ChangesNoBone)
{
    // Moves the spine off its built position, so a load that put the bones back to their start
    // would be noticed as well.
    spine->SetLocalPosition({0.25f, 0.5f, 0});
    const std::vector<Pose> before = PoseOf({hips, spine, head});

    const bool sound = RagdollLoader::LoadBoneStateV2(*hips, GetParam().text);

    EXPECT_EQ(PoseOf({hips, spine, head}), before);
    const std::vector<std::string> errors = TakeErrors();
    if (*GetParam().problem == '\0') {
        EXPECT_TRUE(sound);
        EXPECT_THAT(errors, testing::IsEmpty());
    } else {
        EXPECT_FALSE(sound);
        // The error has to name the path of the hips as well as the problem, so that the body can
        // be found in its scene.
        EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("Body/Hips"), HasSubstr(GetParam().problem))));
    }
}

// A sound bone that would lift the spine to y 9. Put in front of a bad bone, it shows that the
// whole record is checked before any bone is moved.
const Pose SpineUp{"Spine", {0, 9, 0}, NoRotation};

// Each problem text pins down which check refuses the record. The greatest 32-bit count must fail
// as a count and not by running out of data, as a count of 3 does. 1e9 is a finite number, so
// positions are held to a range too. The long text is valid Base64, 1048576 being divisible by
// four, so it is refused for its size.
INSTANTIATE_TEST_SUITE_P(
    Poses, RagdollDamagedPoseTest,
    testing::Values(
        DamagedPose{"another tag", PoseText({SpineUp}, "RDK"), ""}, DamagedPose{"no bones", WithCount(0), ""},
        DamagedPose{"a negative count", WithCount(-5), ""}, DamagedPose{"no Base64", "#not*base64#", "not Base64"},
        DamagedPose{"an empty stream", "", "ends in the middle"},
        DamagedPose{"a count beyond any body", WithCount(0x7FFFFFFF), "more than a body has"},
        DamagedPose{"more bones than written", WithCount(3), "ends in the middle"},
        DamagedPose{"a record cut short", Cut(PoseText({SpineUp, SpineUp}), 5), "ends in the middle"},
        DamagedPose{"a name longer than any bone's", WithNameLength("\xFF\x7F"), "too long"},
        DamagedPose{"a length of six groups", WithNameLength("\xFF\xFF\xFF\xFF\xFF\x01"), "too long"},
        DamagedPose{"a position that is no number", PoseText({SpineUp, {"Head", {0, NaN, 0}, NoRotation}}),
                    "no sound position"},
        DamagedPose{"a position out of the world", PoseText({{"Spine", {1e9f, 0, 0}, NoRotation}}),
                    "no sound position"},
        DamagedPose{"an infinite rotation", PoseText({{"Spine", {}, Quaternion(Inf, 0, 0, 0)}}), "no sound rotation"},
        DamagedPose{"a rotation of nothing", PoseText({{"Spine", {}, Quaternion(0, 0, 0, 0)}}), "no sound rotation"},
        DamagedPose{"text beyond any pose", std::string(1 << 20, 'A'), "more than a pose can be"}));

TEST_F(RagdollPoseTest, ARotationIsMadeWholeAgain)
{
    // A rotation of length 2 is scaled down to length 1, which here is no rotation at all. One of
    // length 0 cannot be scaled and counts as damage above.
    EXPECT_TRUE(RagdollLoader::LoadBoneStateV2(*hips, PoseText({{"Spine", {}, Quaternion(2, 0, 0, 0)}})));
    EXPECT_EQ(spine->LocalRotation(), NoRotation);
}

} // namespace
} // namespace test
} // namespace Zelk
