/*
 * Checks which sounds a character makes and which audio source plays them. Small creature files
 * written by the fixture, along with some of the game's own, give a walker its lists of step
 * sounds. The ground then picks one of them: first the zone the walker is in, then the level's
 * ground, then the first list the creature has. Audio sources are made on the walker when they are
 * first asked for, so several tests check that nothing made one too early. No grid is laid here,
 * which leaves the walkers without a cell.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/Prototypes.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {
namespace {

using GroundType = CharacterComponent::GroundType;
using StepMode = CharacterComponent::AimStepMode;
using SourceType = CharacterComponent::AudioSourceType;

/// A creature that steps on grass and on metal, and one that has only its grass steps.
class CharacterSoundsTest : public GameTest {
protected:
    // The walker's list for wood is there but empty, which has to work like a missing one. The
    // mute creature has no sounds at all, and only the walker names settings for its audio
    // sources.
    CharacterSoundsTest()
    {
        WriteContent("Entities/Creature/Walker.asset.json", R"({"class": "CreatureProto",
            "SoundSettings": "Sounds/Sources/Person",
            "Sounds": {"Steps": [{"Ground": "Grass", "Sounds": ["Sounds/Steps/Grass1"]},
                                 {"Ground": "Metal", "Sounds": ["Sounds/Steps/Metal1"]},
                                 {"Ground": "Wood", "Sounds": []}]}})");
        WriteContent("Entities/Creature/Stroller.asset.json", R"({"class": "CreatureProto",
            "Sounds": {"Steps": [{"Ground": "Grass", "Sounds": ["Sounds/Steps/Grass2"]}]}})");
        WriteContent("Entities/Creature/Mute.asset.json", R"({"class": "CreatureProto"})");
    }

    // Leaves the walker unplaced: no cell is set and no frame is run. Each call also replaces the
    // record kept in the fixture.
    Ref<CharacterComponent> MakeWalker(std::string_view creature = "Walker")
    {
        const Ref<SceneObject> object = engine::Scene::Create(std::string(creature));
        Ref<CharacterComponent> walker = object->AddComponent<CharacterComponent>();
        character = MakeCharacter();
        character->SetCreatureProto(LoadPrototype<CreatureProto>("Entities/Creature/", creature));
        walker->SetEntity(character);
        return walker;
    }

    // Turns both a missing list and an empty one into "silent", so the table below can name one
    // expected result for either. Only the first sound of a list is compared.
    static std::string FirstStep(const CharacterComponent& walker, StepMode mode)
    {
        const std::vector<AudioClipRef>* steps = walker.StepSounds(mode);
        return steps && !steps->empty() ? steps->front().path : "silent";
    }

    static Shared<engine::AudioClip> Clip(std::string_view path)
    {
        return ResourceManager::Load<engine::AudioClip>(path, ResourceManager::EXT_AUDIO);
    }

    // The record of the walker made last, kept so that a test can change what it holds in its
    // hands.
    Shared<Character> character;
};

struct StepCase {
    std::string_view creature;
    StepMode mode;
    // Default stands for being in no zone, which leaves the choice to the level.
    GroundType zone;
    std::string_view level;
    // The path of the first sound in the chosen list, or "silent".
    std::string_view heard;
};

// Found by GoogleTest through the type's namespace, so it has to stay in the same one as StepCase.
// It makes a failed case readable.
void PrintTo(const StepCase& step, std::ostream* out)
{
    *out << step.creature << " " << engine::EnumName(step.mode) << " on " << engine::EnumName(step.zone) << " in "
         << step.level;
}

class StepSoundTest : public CharacterSoundsTest, public testing::WithParamInterface<StepCase> {};

TEST_P(StepSoundTest, AStepSoundsOfTheGroundUnderfoot)
{
    // Set before the walker is made, so the walker knows the level's ground from the start.
    Game::World()->GroundType = GetParam().level;
    const Ref<CharacterComponent> walker = MakeWalker(GetParam().creature);
    if (GetParam().zone != GroundType::Default)
        walker->BeginGroundType(7, GetParam().zone);
    EXPECT_EQ(FirstStep(*walker, GetParam().mode), GetParam().heard);
}

// The fallback can be followed with the walker on wood: its zone matches a list, but that list is
// empty, so the first list, for grass, is heard. "Lava" matches none of its lists and ends the
// same way. The order of the lists in the creature file therefore matters.
INSTANTIATE_TEST_SUITE_P(
    Grounds, StepSoundTest,
    testing::Values(
        // A standing or walking character walks, so its running steps are silent.
        StepCase{"Walker", StepMode::Walk, GroundType::Default, "Grass", "Sounds/Steps/Grass1"},
        StepCase{"Walker", StepMode::Auto, GroundType::Default, "Grass", "Sounds/Steps/Grass1"},
        StepCase{"Walker", StepMode::Run, GroundType::Default, "Grass", "silent"},
        // A zone wins over the level's ground.
        StepCase{"Walker", StepMode::Walk, GroundType::Metal, "Grass", "Sounds/Steps/Metal1"},
        // Ground without steps of its own, or with an empty list, sounds like the first list.
        StepCase{"Stroller", StepMode::Walk, GroundType::Metal, "Grass", "Sounds/Steps/Grass2"},
        StepCase{"Walker", StepMode::Walk, GroundType::Wood, "Grass", "Sounds/Steps/Grass1"},
        StepCase{"Walker", StepMode::Walk, GroundType::Default, "Lava", "Sounds/Steps/Grass1"},
        StepCase{"Mute", StepMode::Walk, GroundType::Default, "Grass", "silent"},
        // The game's own bodies: a person on a wooden deck, and a dog, which pads alike on any ground.
        StepCase{"BaseFemale6", StepMode::Auto, GroundType::Wood, "Dirt", "Sounds/Steps/Wood1"},
        StepCase{"SeabedDog", StepMode::Walk, GroundType::Metal, "Grass", "Sounds/Steps/Paw1"}));

// The zones overlap: the second is entered before the first is left. Leaving the first must not
// clear the wood set by the second, which is why a zone passes its id on both calls. Once the
// second is left too, the ground is Default again, not the metal of the zone left earlier.
TEST_F(CharacterSoundsTest, LeavingAZoneUndoesOnlyWhatItSet)
{
    const Ref<CharacterComponent> walker = MakeWalker();
    walker->BeginGroundType(1, GroundType::Metal);
    walker->BeginGroundType(2, GroundType::Wood);
    walker->EndGroundType(1);
    EXPECT_EQ(walker->GetGroundType(), GroundType::Wood);
    walker->EndGroundType(2);
    EXPECT_EQ(walker->GetGroundType(), GroundType::Default);
}

TEST_F(CharacterSoundsTest, ACharacterNotYetPlacedIsSilentButASoundAtAPlaceIsHeard)
{
    const Ref<CharacterComponent> walker = MakeWalker();
    const Shared<engine::AudioClip> thud = Clip("Sounds/Hits/Fall1");
    ASSERT_TRUE(thud);
    walker->PlaySound(thud, 1, SourceType::Character);
    walker->OnAnimStep(StepMode::Walk);
    // Gives anything put off to a later frame the chance to happen before the check that no source
    // was made.
    RunFrames(2);
    EXPECT_FALSE(walker->GetSceneObject().GetComponent<engine::AudioSource>());

    // This sound does not need the walker to be placed, as it plays from a temporary object of its
    // own, found below by its name.
    walker->PlaySoundAtPosition(thud, {4, 0, 2}, 0.5f, SourceType::Character);
    const Ref<SceneObject> place = engine::Scene::Find("PlaySoundAtPosition");
    ASSERT_TRUE(place);
    EXPECT_EQ(place->GetTransform().Position(), Vector3(4, 0, 2));
    const Ref<engine::AudioSource> source = place->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    // A tenth of a second past the clip's end, so the object has had time to be removed.
    RunSeconds(thud->Length() + 0.1f);
    EXPECT_FALSE(engine::Scene::Find("PlaySoundAtPosition")) << "the place goes once the clip has ended";
}

TEST_F(CharacterSoundsTest, SourcesTakeTheCreaturesSettings)
{
    const Ref<CharacterComponent> walker = MakeWalker();
    const Ref<engine::AudioSource> voice = walker->GetAudioSource(SourceType::Character);
    const Ref<engine::AudioSource> loop = walker->GetAudioSource(SourceType::CharacterLoop);
    RunFrames(2);
    // Asking again returns the same source, so three requests for two types leave two components
    // on the object.
    EXPECT_EQ(walker->GetAudioSource(SourceType::Character), voice) << "made once";
    EXPECT_EQ(walker->GetSceneObject().GetComponents<engine::AudioSource>().size(), 2u);
    EXPECT_FLOAT_EQ(voice->SpatialBlend(), 1);
    EXPECT_EQ(voice->RolloffMode(), engine::AudioRolloffMode::Linear);
    // The pitch varies by up to 0.06 either way, so it is checked against a range; the small extra
    // allows for rounding.
    EXPECT_NEAR(voice->Pitch(), 1, 0.06f + 1e-5f);
    EXPECT_FALSE(voice->Loop());
    EXPECT_TRUE(loop->Loop());
    EXPECT_FALSE(voice->OutputGroup().Name().empty());
}

// GetAudioSource makes a source when there is none, so a stop that went through it would leave an
// unused one behind.
TEST_F(CharacterSoundsTest, StoppingTheLoopMakesNoSource)
{
    const Ref<CharacterComponent> walker = MakeWalker();
    walker->StopLoopSound();
    EXPECT_FALSE(walker->GetSceneObject().GetComponent<engine::AudioSource>());
}

TEST_F(CharacterSoundsTest, RangedWeaponsSoundOnTheirOwnSource)
{
    const Ref<CharacterComponent> walker = MakeWalker("BaseMale11");
    EXPECT_EQ(walker->GetWeaponAudioSourceType(), SourceType::Character) << "fists";
    for (const auto& [weapon, type] :
         {std::pair("ScrapPistol", SourceType::Weapon), std::pair("ReedKnife", SourceType::Character),
          std::pair("ShellBlade", SourceType::Weapon)}) {
        // Changing the item in the first slot is enough: the walker looks at it on each request
        // and does not have to be told.
        character->MainItem[0] = LoadPrototype<EntityProto>("Entities/Weapon/", weapon)->CreateEntity().As<Item>();
        EXPECT_EQ(walker->GetWeaponAudioSourceType(), type) << weapon;
    }
}

// The flag decides whether the particle becomes a child of the bone and follows it, or stands
// alone at the place where the bone was at that moment.
TEST_F(CharacterSoundsTest, AParticleHangsOnTheBoneOrStandsWhereItWas)
{
    const Ref<CharacterComponent> walker = MakeWalker();
    const Ref<SceneObject> bone = engine::Scene::Create("Head", &walker->GetSceneObject());
    bone->GetTransform().SetPosition({1, 3, 0});
    const auto dust = ResourceManager::Load<engine::Template>("Particles/Dust", ResourceManager::EXT_TEMPLATE);
    ASSERT_TRUE(dust);

    walker->SpawnParticle(dust, bone->GetTransform(), true);
    ASSERT_EQ(bone->ChildCount(), 1);
    walker->SpawnParticle(dust, bone->GetTransform(), false);
    // Still the one child from the first call; the second particle did not join it.
    EXPECT_EQ(bone->ChildCount(), 1);
    // Relies on a new object without a parent being added at the end of the scene's roots.
    const Ref<SceneObject> loose = engine::Scene::Roots().back();
    EXPECT_EQ(loose->Parent(), nullptr);
    EXPECT_EQ(loose->GetTransform().Position(), Vector3(1, 3, 0));
}

} // namespace
} // namespace Zelk::test
