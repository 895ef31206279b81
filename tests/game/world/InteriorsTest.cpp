/*
 * Checks how a house opens and closes its interior as party members walk in and out. The fixture
 * builds the house, its lamp and furniture and a separate room, then hands the lists to the
 * house's AutoOverlap. Tests move people with MoveTo, whose frames let the house notice a
 * crossing, and compare the whole visible state through ExpectOpen. The house stays open until the
 * last party member inside has left, and it also sets the ground type of those who stand in it.
 */
#include "game/world/AutoOverlap.h"

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using engine::ShadowCastingMode;

// Lies outside both interiors: the house's box reaches 5 units from the origin, and the small room
// stands at (20, 0, 20).
constexpr Vector3 Street{50, 0, 0};

/// A house whose walls are its own renderer, with a lamp, a table that shows only while someone is in, and three
/// pieces of furniture whose shadows are switched: a shelf, a rug that only casts shadows, and a chest in a room
/// that is an interior of its own.
class InteriorsTest : public GameTest {
protected:
    // The pieces and the room exist before the house receives them, and AutoOverlap is added to
    // the building when its walls are already its child. The lists are complete before the first
    // frames run.
    InteriorsTest()
    {
        const Ref<SceneObject> building = Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 10}},
            "children": [{"name": "Walls", "components": {"MeshRenderer": {"shape": "Cube"}}}]})");
        const auto piece = [&](std::string_view json) { return Build(json)->GetComponent<engine::MeshRenderer>(); };
        table = piece(R"({"components": {"MeshRenderer": {"shape": "Cube"}}})");
        shelf = piece(R"({"components": {"MeshRenderer": {"shape": "Cube", "shadowCasting": "TwoSided"}}})");
        rug = piece(R"({"components": {"MeshRenderer": {"shape": "Cube", "shadowCasting": "ShadowsOnly"}}})");
        // The chest is handed to the house like the shelf and the rug, but it is a child of this
        // object with an AutoOverlap of its own. The house has to recognise that and leave the
        // chest's shadows alone.
        const Ref<SceneObject> room =
            Build(R"({"position": [20, 0, 20], "components": {"BoxCollider": {"isTrigger": true, "size": 1},
            "AutoOverlap": {}}, "children": [{"name": "Chest", "components": {"MeshRenderer": {"shape": "Cube"}}}]})");
        chest = room->Children().at(0)->GetComponent<engine::MeshRenderer>();
        lamp = Build(R"({"components": {"Light": {}}})")->GetComponent<engine::Light>();
        walls = building->Children().at(0)->GetComponent<engine::MeshRenderer>();

        house = building->AddComponent<AutoOverlap>();
        house->_groundType = AutoOverlap::GroundType::Wood;
        house->SetLightInside({lamp});
        house->SetRenderersInside({table});
        house->SetAllRenderersInside({shelf, rug, chest});
        // Frames run before a test begins, so the house has settled into its closed state with
        // nobody inside.
        RunFrames();
    }

    // The caps decide whether the house counts this person: TeamMate opens it, None does not. The
    // body is built without a position and is sent to the street, so each person starts outside.
    Ref<CharacterComponent> Person(Character::CharacterCaps caps)
    {
        Ref<CharacterComponent> person =
            Build(R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})")
                ->AddComponent<CharacterComponent>();
        person->SetEntity(MakeCharacter(caps));
        MoveTo(person, Street);
        return person;
    }

    // The ground type and the open state change in the frames run here, so a caller can check them
    // straight after.
    void MoveTo(const Ref<CharacterComponent>& who, const Vector3& at)
    {
        who->GetTransform().SetPosition(at);
        RunFrames();
    }

    // OverlapInsideObjects means that the inside is hidden, so it is the opposite of open. The rug
    // and the chest are compared with the same value in both states, because the house must not
    // touch them.
    void ExpectOpen(bool open) const
    {
        EXPECT_EQ(house->OverlapInsideObjects(), !open);
        EXPECT_EQ(table->Enabled(), open);
        // An open house draws its walls as shadows only, which lets one see inside while the
        // building still casts its shadow.
        EXPECT_EQ(walls->ShadowCasting(), open ? ShadowCastingMode::ShadowsOnly : ShadowCastingMode::On);
        EXPECT_EQ(lamp->renderMode, open ? engine::LightRenderMode::ForcePixel : engine::LightRenderMode::ForceVertex);
        // The shelf gets its own TwoSided back and not a plain On, so the house has to remember a
        // renderer's mode before it switches the shadows off.
        EXPECT_EQ(shelf->ShadowCasting(), open ? ShadowCastingMode::TwoSided : ShadowCastingMode::Off);
        EXPECT_EQ(rug->ShadowCasting(), ShadowCastingMode::ShadowsOnly) << "a shadow alone is never switched off";
        EXPECT_EQ(chest->ShadowCasting(), ShadowCastingMode::On) << "the room's own interior switches the chest";
    }

    Ref<AutoOverlap> house;
    Ref<engine::MeshRenderer> walls;
    Ref<engine::MeshRenderer> table;
    Ref<engine::MeshRenderer> shelf;
    Ref<engine::MeshRenderer> rug;
    Ref<engine::MeshRenderer> chest;
    Ref<engine::Light> lamp;
};

} // namespace

TEST_F(InteriorsTest, TheHouseIsOpenWhileAnyOfThePartyIsInside)
{
    {
        // The checks sit inside ExpectOpen, so a failure would point at the same lines at each
        // stage. The trace names the stage, and the braces end it before the next one.
        SCOPED_TRACE("closed from the start");
        ExpectOpen(false);
    }
    const Ref<CharacterComponent> stranger = Person(Character::CharacterCaps::None);
    MoveTo(stranger, Vector3(1, 0, 0));
    {
        SCOPED_TRACE("a stranger does not count");
        ExpectOpen(false);
    }

    const Ref<CharacterComponent> first = Person(Character::CharacterCaps::TeamMate);
    const Ref<CharacterComponent> second = Person(Character::CharacterCaps::TeamMate);
    MoveTo(first, Vector3(0));
    MoveTo(second, Vector3(-2, 0, 0));
    EXPECT_EQ(first->GetGroundType(), AutoOverlap::GroundType::Wood);
    {
        SCOPED_TRACE("two inside");
        ExpectOpen(true);
    }
    // With two inside, one person leaving resets that person's ground type but must not close the
    // house. It has to keep track of who is in and not just follow the last crossing.
    MoveTo(first, Street);
    EXPECT_EQ(first->GetGroundType(), AutoOverlap::GroundType::Default);
    {
        SCOPED_TRACE("one left, one still inside");
        ExpectOpen(true);
    }
    MoveTo(second, Street);
    {
        SCOPED_TRACE("both gone");
        ExpectOpen(false);
    }

    MoveTo(first, Vector3(0));
    // The cap is taken away while the person stands inside. If an exit counted only for those who
    // are team mates at that moment, this one would be missed and the house would stay open.
    first->GetCharacter()->Caps.Set(Character::CharacterCaps::None);
    MoveTo(first, Street);
    {
        SCOPED_TRACE("one who left the party while inside has gone out");
        ExpectOpen(false);
    }
}

TEST_F(InteriorsTest, SwitchingTheHouseOffLetsEveryoneOut)
{
    const Ref<CharacterComponent> mate = Person(Character::CharacterCaps::TeamMate);
    MoveTo(mate, Vector3(0));
    // The house has to be open first, or finding it closed below would prove nothing.
    ASSERT_FALSE(house->OverlapInsideObjects());

    // No frames run after this and the mate has not moved, so disabling the component must itself
    // reset the ground type and close the house.
    house->SetEnabled(false);
    EXPECT_EQ(mate->GetGroundType(), AutoOverlap::GroundType::Default);
    ExpectOpen(false);
}

} // namespace Zelk::test
