/*
 * Builds a tiny binary glTF model in memory, loads it as a template, mesh and clip, and checks the
 * conversion to the engine's axes and colours. The same model is then damaged one spot at a time,
 * and each damaged file must fail to load with a single error. The JSON and the numbers in Glb
 * belong together: offsets and counts in the one describe the other.
 */
#include "engine/animation/Model.h"

#include "AnimationTest.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A triangle that faces +z, skinned to a bone that a clip moves along +x.
constexpr const char* FlagJson = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "Pole", "translation": [1, 2, 3], "children": [1]}, {"name": "Tip"}, {"name": "Cloth", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [1]}],
    "meshes": [{"name": "Cloth", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 3}, "material": 0}]}],
    "materials": [{"name": "Nowhere/Dye", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
    "animations": [{"name": "Wave", "extras": {"loop": true, "events": [{"time": 0.5, "name": "Count", "argument": 3}]},
        "samplers": [{"input": 1, "output": 2}], "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
    "buffers": [{"byteLength": 44}], "bufferViews": [{"buffer": 0, "byteLength": 44}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "componentType": 5126, "count": 2, "type": "VEC3"},
                  {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3}]})";

// Wraps the JSON and its numbers in the binary container: a header of 12 bytes, then a JSON chunk
// and a BIN chunk, each led by its length and type.
std::string Glb(std::string json)
{
    // These 44 bytes serve several accessors at once: the first nine floats are three corners,
    // which double as colours, the first six are also the two keys of the clip, and the last two
    // are its key times, 0 and 2.
    constexpr float Numbers[] = {0, 0, 0, 1, 0, 0, 0, 0.25f, 0, 0, 2};
    // Copies the low four bytes, which relies on a little-endian machine.
    const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // Chunks must be multiples of four bytes long. This adds one to four spaces, which JSON
    // ignores: 5 bytes get 3, 8 bytes get 4. It must come before the length is written.
    json.append(4 - json.size() % 4, ' ');
    // "BIN\0" needs its length given, or the string would end before the zero byte.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof Numbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(Numbers), sizeof Numbers);
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

using ModelTest = AnimationTest;

// Loading turns x round, so Pole's 1 becomes -1. The parts named after "#" have to be the same
// objects that the template uses.
TEST_F(ModelTest, LoadsMirroredWithSharedParts)
{
    WriteContent("Flag.glb", Glb(FlagJson));
    const Ref<SceneObject> flag = Instantiate(*Assets::Load<Template>("Flag"));
    EXPECT_EQ(flag->Find("Pole/Tip")->GetTransform().Position(), Vector3(-1, 2, 3));

    const Ref<SkinnedMeshRenderer> cloth = flag->GetComponentInChildren<SkinnedMeshRenderer>();
    EXPECT_EQ(cloth->SharedMesh(), Assets::Load<Mesh>("Flag#Cloth"));
    EXPECT_THAT(cloth->Bones(), ElementsAre(&flag->Find("Pole/Tip")->GetTransform()));
    EXPECT_EQ(cloth->SharedMaterial()->Name(), "Dye");
    EXPECT_NEAR(cloth->SharedMaterial()->MainColor().r, 1, 1e-5f);
    EXPECT_EQ(cloth->SharedMaterial()->MainColor().g, 0);

    const MeshData& mesh = cloth->SharedMesh()->Data();
    EXPECT_EQ(mesh.positions[1], Vector3(-1, 0, 0));
    // The file gives no normals, so they follow from the order of the corners. Mirroring alone
    // would turn the triangle's front to the back.
    EXPECT_TRUE(Approximately(mesh.normals[0], Axis::Forward)) << "the front must stay the front";
    // The file's colours are linear: 0.25 becomes about 0.537 in sRGB.
    EXPECT_NEAR(mesh.colors[2].g, 0.537f, 0.001f);

    const Shared<AnimationClip> wave = Assets::Load<AnimationClip>("Flag");
    EXPECT_EQ(wave, Assets::Load<AnimationClip>("Flag#Wave"));
    EXPECT_FALSE(Assets::Load<AnimationClip>("Flag#Droop"));
    EXPECT_TRUE(wave->Loops());
    EXPECT_EQ(wave->Length(), 2);
    EXPECT_EQ(wave->Events().at(0)->name, "Count");
    // Halfway through the 2 s the bone has moved by 0.5, mirrored to -0.5.
    EXPECT_EQ(wave->Tracks().at(0).Sample(1).x, -0.5f);
}

TEST_F(ModelTest, ADamagedModelIsOneErrorNamingTheFile)
{
    // Each pair swaps one piece of the JSON for a broken one. The count of 2^62 is chosen so that,
    // times 12 bytes, it wraps to 0 in 64 bits and would slip past a plain size check. Offset 40
    // leaves 4 bytes where two floats need 8. Output 0 has three values for two key times.
    const std::pair<const char*, const char*> damages[] = {
        {R"("nodes": [0, 2])", R"("nodes": [0, 9])"},
        {R"("children": [1])", R"("children": [0])"},
        {R"("mesh": 0)", R"("mesh": 4)"},
        {R"("skin": 0)", R"("skin": 4)"},
        {R"("joints": [1])", R"("joints": [-3])"},
        {R"("material": 0)", R"("material": 1)"},
        {R"("material": 0)", R"("indices": 1)"},
        {R"("POSITION": 0)", R"("POSITION": 77)"},
        {R"("COLOR_0": 3)", R"("COLOR_0": 2)"},
        {R"("count": 3, "type")", R"("count": 4611686018427387904, "type")"},
        {R"("byteOffset": 36)", R"("byteOffset": 40)"},
        {R"("buffer": 0, "byteLength": 44)", R"("buffer": 0, "byteLength": 4400)"},
        {R"({"byteLength": 44})", R"({"byteLength": 44, "uri": "/etc/passwd"})"},
        {R"("output": 2)", R"("output": 0)"},
        {R"("sampler": 0)", R"("sampler": 1)"},
        {R"("node": 1)", R"("node": 3)"},
        {R"("time": 0.5)", R"("time": "soon")"},
    };
    // Empty, shorter than a header, cut off midway, and valid JSON that is no object. The damages
    // follow, so Damaged4 is the first pair.
    std::vector<std::string> files{"", "glTF", Glb(FlagJson).substr(0, 200), Glb("[]")};
    for (const auto& [sound, damaged] : damages)
        files.push_back(Glb(Text::Replace(FlagJson, sound, damaged)));

    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = fmt::format("Damaged{}", i);
        WriteContent(path + ".glb", files[i]);
        EXPECT_FALSE(Assets::Load<Template>(path)) << path;
        EXPECT_FALSE(Assets::Load<AnimationClip>(path)) << path;
        // Two loads of different types are tried, yet the file may complain only once.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path + ".glb")));
    }
}

} // namespace
} // namespace engine::test
