/*
 * Kills a character in a running level, lets the game itself play out the fall, and saves once the
 * body lies still. The engine's scenes and the game are then torn down and set up anew, the save
 * is loaded, and each bone is compared with the place it had before. The pose is copied into plain
 * values first, because the restart destroys the body it was read from.
 */
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "frontend/Launch.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/weather/Weather.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterComponent.h"
#include "scene/ragdoll/RagdollLoader.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;

// Saving and loading must use the same slot.
constexpr int FallenBodySlot = 4;
/// Long enough for a body to fall and come to rest.
constexpr float FallSeconds = 20;

/// Each bone of a body below its hips, where it lies.
struct BonePlace {
    std::string name;
    Vector3 position;
    Quaternion rotation;
};

class FallenBodySave : public GameTest {
protected:
    /// A new game, walked into the camp.
    static void EnterCamp(FreshEngine& engine)
    {
        StartNewGame(engine);
        StandInLevel(engine, "TrainingCamp");
    }

    /// As a new process would: a fresh game in a menu scene, over the same data folder.
    void Restart()
    {
        // The old scene goes before the game is reset, so nothing seen after the load can be left
        // over from the first run.
        for (const Ref<SceneObject>& root : engine::Scene::AllRoots())
            engine::DestroyImmediate(*root);
        ResetGame();
        WriteContent("Scenes/Menu.scene.json", "{}");
        engine::Scene::Load("Menu");
        RunFrames(1);
        // The test asks for Game::World() straight after this method, so the Game component has to
        // be in place by its end.
        const Ref<SceneObject> object = engine::Scene::Create("Game");
        object->AddComponent<Weather>();
        object->AddComponent<Game>();
        RunFrames(1);
    }

    static Transform& Hips(const CharacterComponent& body)
    {
        const Ref<CharacterSkeleton> skeleton = body.GetSkeleton();
        // Throws because GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value; the exception still fails the test.
        if (!skeleton || !skeleton->HipsLink)
            throw std::runtime_error("a body without hips");
        return *skeleton->HipsLink;
    }

    static std::vector<BonePlace> Pose(const CharacterComponent& body)
    {
        std::vector<BonePlace> pose;
        // World positions and rotations are taken, so a body with the right pose in the wrong
        // place is noticed too.
        for (const Ref<Transform>& bone : RagdollLoader::PoseTransforms(Hips(body)))
            pose.push_back({bone->GetSceneObject().Name(), bone->Position(), bone->Rotation()});
        return pose;
    }
};

} // namespace

TEST_F(FallenBodySave, ABodyThatFellInTheCampLiesTheSameAfterASaveAndALoad)
{
    EnterCamp(*this);
    const Ref<CharacterComponent> netmender = Game::World()->FindCharacterByName("Netmender");
    ASSERT_TRUE(netmender);
    netmender->GetCharacter()->SetHP(0);
    RunSeconds(FallSeconds);
    ASSERT_TRUE(netmender->IsDead());
    // Without this check, a body that never went limp could pass by standing the same way before
    // and after.
    ASSERT_EQ(Hips(*netmender).GetSceneObject().Layer(), engine::Layers::Find("Ragdoll")) << "the body went limp";
    const std::vector<BonePlace> fallen = Pose(*netmender);
    ASSERT_FALSE(fallen.empty());
    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), FallenBodySlot, false));

    Restart();
    ASSERT_TRUE(LoadGameLogic::LoadGame(*Game::World(), FallenBodySlot));
    RunFrames(LevelSwitchFrames);
    // Gives the loaded body a second in which to move, so one that started falling again would
    // miss its old place.
    RunSeconds(1);
    const Ref<CharacterComponent> loaded = Game::World()->FindCharacterByName("Netmender");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsDead());
    const std::vector<BonePlace> lying = Pose(*loaded);
    ASSERT_EQ(lying.size(), fallen.size());
    constexpr float Tolerance = 1e-3f;
    for (std::size_t index = 0; index < fallen.size(); ++index) {
        EXPECT_EQ(lying[index].name, fallen[index].name);
        EXPECT_LT(engine::Distance(lying[index].position, fallen[index].position), Tolerance) << fallen[index].name;
        EXPECT_LT(engine::Angle(lying[index].rotation, fallen[index].rotation), 0.1f) << fallen[index].name;
    }
    TakeWarnings();
    TakeInfos();
}

} // namespace Zelk::test
