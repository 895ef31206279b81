/*
 * Covers how characters and objects are outlined and how loot is revealed: the colour for each
 * kind of outline, the renderers that accept one, the bookkeeping of selections and highlights,
 * and the timing of the scanner. Rules that need no state are called as static functions; the
 * others go through a PlayerSelection built for a player character. It is a plain object, so the
 * tests call its Update themselves, after each frame when time matters.
 */
#include "combat/overlays/PlayerSelection.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterTest.h"
#include "scene/control/CharacterControl.h"

namespace Zelk::test {

namespace {

using Type = PlayerSelection::SelectionType;

/// A controller that has lost its nerve, whatever its counters say.
class FrightenedControl final : public CharacterControl {
public:
    static void Describe(engine::Type<FrightenedControl>&) {}
    // Overrides the answer itself, so the test need not bring a real controller into a state of
    // panic.
    bool HasPanic() const override { return true; }
};

class PlayerSelectionTest : public CharacterTest {
protected:
    // The type is registered before a test body can add it as a component. The constructor runs
    // for each test, so registering has to bear being repeated.
    PlayerSelectionTest() { engine::Types::Register<FrightenedControl>(); }

    void TearDown() override
    {
        // The option is static and would otherwise carry its inverted colours into the next test.
        GameSettings::SelectionColorInvert = false;
        CharacterTest::TearDown();
    }
};

TEST_F(PlayerSelectionTest, EachKindOfOutlineHasItsColourAndTheInvertedOptionItsOwn)
{
    struct Case {
        Type type;
        Color normal;
        Color inverted;
    };
    const Case cases[] = {
        {Type::Select, {0, 1, 0, 1}, {0, 1, 1, 1}},
        {Type::Target, {1, 0, 0, 1}, {1, 0.5f, 0, 1}},
        {Type::Panic, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // The pass before this one left the option on, so it is switched off again for each case.
        GameSettings::SelectionColorInvert = false;
        EXPECT_EQ(PlayerSelection::GetColorBySelection(c.type), c.normal) << engine::ToInt(c.type);
        GameSettings::SelectionColorInvert = true;
        EXPECT_EQ(PlayerSelection::GetColorBySelection(c.type), c.inverted) << engine::ToInt(c.type);
    }
}

TEST_F(PlayerSelectionTest, OnlyRenderersOfTheStandardFamilyTakeTheColours)
{
    const Ref<engine::MeshRenderer> plain = engine::Scene::Create("Plain")->AddComponent<engine::MeshRenderer>();
    plain->SetSharedMaterial(engine::Assets::Load<engine::Material>("Materials/Unlit"));
    PlayerSelection::AssignOutlineMaterial(*plain, Color{1, 0, 0, 1}, 0.5f, PlayerSelection::OutlineWidth);
    // An empty property block means that no colour was written to a renderer with the unlit
    // material.
    EXPECT_TRUE(plain->GetPropertyBlock().IsEmpty());

    const Ref<engine::MeshRenderer> lit = engine::Scene::Create("Lit")->AddComponent<engine::MeshRenderer>();
    // Two slots, the first of them empty. After the outline has come and gone only the real
    // material is left, so the count falls from two to one.
    lit->SetSharedMaterials({nullptr, engine::Assets::Load<engine::Material>("Materials/Flat")});
    PlayerSelection::AssignOutlineMaterial(*lit, Color{1, 0, 0, 1}, 0.5f, PlayerSelection::OutlineWidth);
    PlayerSelection::UnassignOulineMaterial(*lit);
    EXPECT_EQ(lit->SharedMaterials().size(), 1u) << "empty slots go with the outline";
    EXPECT_TRUE(lit->GetPropertyBlock().IsEmpty());
}

TEST_F(PlayerSelectionTest, AnEntitySelectedAndHighlightedKeepsItsOutlineUntilBothEnd)
{
    const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player);
    const Ref<CharacterComponent> other = MakePerson(Character::CharacterCaps::None, {5, 0, 5});
    RunFrames(1);
    PlayerSelection selection(player);
    selection.Select(*other);
    // The entity is already selected, yet the highlight counts as new: the two are tracked apart,
    // so ending one leaves the other in place.
    EXPECT_TRUE(selection.ShowTargetHighlight(*other));
    EXPECT_FALSE(selection.ShowTargetHighlight(*other)) << "already highlighted";
    selection.ClearSelection();
    EXPECT_FALSE(selection.HasSelection(*other));
    EXPECT_TRUE(selection.HasHighlight(*other));
    // HasHighlight is true at this point while this list is empty, so the list does not report a
    // highlight shown for a single target.
    EXPECT_TRUE(selection.GetHighlights().empty()) << "no loot mode runs";
    selection.StopHighlight(*other);
    EXPECT_FALSE(selection.HasHighlight(*other));
}

TEST_F(PlayerSelectionTest, ACharacterWhoPanicsOrIsStunnedIsMarkedInThePanicColour)
{
    const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player);
    const Ref<CharacterComponent> calm = MakePerson(Character::CharacterCaps::None, {5, 0, 5});
    const Ref<CharacterComponent> stunned = MakePerson(Character::CharacterCaps::None, {9, 0, 5});
    const Ref<CharacterComponent> frightened = MakePerson(Character::CharacterCaps::None, {5, 0, 9});
    RunFrames(1);
    stunned->GetCharacter()->SetStunLeft(2);
    // The controller is replaced after the frame has run. The calm character goes through the same
    // setup without stun or fright and shows the ordinary result.
    frightened->SetController(frightened->GetSceneObject().AddComponent<FrightenedControl>());
    const PlayerSelection selection(player);
    EXPECT_EQ(selection.GetCharacterSelectionType(*calm), Type::Select);
    EXPECT_EQ(selection.GetCharacterSelectionType(*stunned), Type::Panic);
    EXPECT_EQ(selection.GetCharacterSelectionType(*frightened), Type::Panic);
}

TEST_F(PlayerSelectionTest, LootIsWhatLiesAroundExceptTheLivingAndDoors)
{
    const Ref<CharacterComponent> other = MakePerson(Character::CharacterCaps::None);
    RunFrames(1);
    EXPECT_FALSE(PlayerSelection::FilterHighlightLoot(nullptr));
    EXPECT_FALSE(PlayerSelection::FilterHighlightLoot(other.Get()));
    // Damage equal to all hit points kills the character, and from then on the same object counts
    // as loot.
    other->GetCharacter()->ReceivedDamage.Set(other->GetCharacter()->Stats().HitPoints());
    EXPECT_TRUE(PlayerSelection::FilterHighlightLoot(other.Get()));

    struct Case {
        Game::GameDifficult difficult;
        float scale;
    };
    // The scale halves with each harder level, from 2 down to 0.25. These are powers of two, exact
    // as floats, so plain equality works.
    for (const Case c : {Case{Game::GameDifficult::Casual, 2.0f}, Case{Game::GameDifficult::Normal, 1.0f},
                         Case{Game::GameDifficult::Expert, 0.5f}, Case{Game::GameDifficult::Survive, 0.25f}}) {
        Game::World()->SetGameDifficult(c.difficult);
        EXPECT_EQ(PlayerSelection::GetLootVisibilityScale(), c.scale) << engine::ToInt(c.difficult);
    }
}

TEST_F(PlayerSelectionTest, TheScannersLastWaveRunsOutBeforeTheModeEnds)
{
    const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player);
    RunFrames(1);
    PlayerSelection selection(player);
    selection.SetHighlightLoot(true);
    // The request is refused, not queued: once the highlighter is switched off the mode becomes
    // Idle, not Scanner.
    selection.SetScanner(true, 6);
    EXPECT_EQ(selection.GetMode(), PlayerSelection::Mode::Highlighter) << "one mode at a time";
    selection.SetHighlightLoot(false);
    selection.Update();
    EXPECT_EQ(selection.GetMode(), PlayerSelection::Mode::Idle);

    selection.SetScanner(true, 6);
    // 15 units a second, out to the radius and the 4 units of its fading edge.
    int frames = 0;
    // The limit ends the loop if the first wave never finishes.
    while (selection.IsFirstScanWave() && frames < 1000) {
        RunFrames(1);
        selection.Update();
        ++frames;
    }
    // A radius of 6 and an edge of 4 make 10 units, which take about 0.67 seconds at 15 units a
    // second. Three frames of slack cover the rounding to whole frames.
    EXPECT_NEAR(frames * FrameSeconds, 10.0f / 15.0f, 3 * FrameSeconds);
    // The first wave is over and the next is under way. Switching off lets it reach its end, so
    // the mode changes only in a later Update.
    selection.SetScanner(false, 0);
    EXPECT_EQ(selection.GetMode(), PlayerSelection::Mode::Scanner) << "the wave runs on";
    for (int i = 0; i < 60 && selection.GetMode() == PlayerSelection::Mode::Scanner; ++i) {
        RunFrames(1);
        selection.Update();
    }
    EXPECT_EQ(selection.GetMode(), PlayerSelection::Mode::Idle);
    // The first-wave flag is set again, so the next scan starts afresh.
    EXPECT_TRUE(selection.IsFirstScanWave());
}

} // namespace

} // namespace Zelk::test
