/*
 * Walks a character through trigger boxes and checks which ground type it reports after each step.
 * The fixture builds the walker and parks it far from the areas; a test then places areas with
 * Area and moves the walker with StepTo, which runs a frame so that the triggers can respond. The
 * walker's second collider trails behind the first, so the two can be in different areas at once.
 */
#include "game/world/MapGroundType.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/utils/ProxyComponent.h"
#include "rules/character/Character.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using GroundType = MapGroundType::GroundType;

// Far outside the areas used below, which lie between -22 and 8 on x, so the walker begins inside
// none of them.
constexpr Vector3 Away{40, 0, 0};

/// A walker with two colliders, its body and, two units behind, its pack, which a proxy links to it.
class MapGroundTypeTest : public GameTest {
protected:
    // The walker is a member with an initializer, so it is already built when this body runs.
    MapGroundTypeTest()
    {
        walker->SetEntity(MakeCharacter());
        walker->GetSceneObject().Children().at(0)->GetComponent<ProxyComponent>()->SetLink(walker);
        walker->GetTransform().SetPosition(Away);
    }

    // The box is centred on x and reaches half its size to either side, so the default covers x -
    // 2 to x + 2. Doubled braces are fmt's escape for a literal one.
    Ref<MapGroundType> Area(GroundType ground, float x, float size = 4)
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"position": [{}, 0, 0], "components": {{"BoxCollider": {{"isTrigger": true, "size": {}}}}}}})", x,
            size));
        Ref<MapGroundType> area = object->AddComponent<MapGroundType>();
        area->_groundType = ground;
        return area;
    }

    GroundType StepTo(float x)
    {
        walker->GetTransform().SetPosition(Vector3(x, 0, 0));
        RunFrames(1);
        return walker->GetGroundType();
    }

    Ref<CharacterComponent> walker =
        Build(R"({"name": "Walker", "components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}},
            "children": [{"name": "Pack", "position": [-2, 0, 0],
                          "components": {"SphereCollider": {}, "ProxyComponent": {}}}]})")
            ->AddComponent<CharacterComponent>();
};

} // namespace

TEST_F(MapGroundTypeTest, TheGroundLastsUntilTheWalkersLastColliderLeaves)
{
    const Ref<MapGroundType> deck = Area(GroundType::Metal, 0);
    EXPECT_EQ(StepTo(0), GroundType::Metal);
    // The deck ends at 2. The body at 3.5 has left it, while the pack at 1.5 is still inside.
    EXPECT_EQ(StepTo(3.5f), GroundType::Metal) << "the pack is still on the deck";
    EXPECT_TRUE(deck->IsAnyBodyHome());
    EXPECT_EQ(StepTo(10), GroundType::Default);
    EXPECT_FALSE(deck->IsAnyBodyHome());

    EXPECT_EQ(StepTo(0), GroundType::Metal);
    // No frame runs before the checks, so switching the area off must release the walker at once.
    deck->SetEnabled(false);
    EXPECT_EQ(walker->GetGroundType(), GroundType::Default) << "a switched-off area lets everyone go";
    EXPECT_FALSE(deck->IsAnyBodyHome());
}

TEST_F(MapGroundTypeTest, OverlappingAreasAndTheFilter)
{
    // Wood covers -3 to 3 and water 2 to 8. At 4 the body is in water and the pack, at 2, still in
    // wood; at 7.5 both are clear of the wood.
    Area(GroundType::Wood, 0, 6);
    Area(GroundType::Water, 5, 6);
    EXPECT_EQ(StepTo(0), GroundType::Wood);
    EXPECT_EQ(StepTo(4), GroundType::Water) << "the area entered last sounds";
    EXPECT_EQ(StepTo(7.5f), GroundType::Water) << "leaving the first one keeps the ground of the second";
    EXPECT_EQ(StepTo(20), GroundType::Default);

    const Ref<MapGroundType> yard = Area(GroundType::Stone, -20);
    yard->filter = CharactersZone::Filter::OnlyPlayerOrTeammate;
    EXPECT_EQ(StepTo(-20), GroundType::Default) << "a stranger is not counted";
}

} // namespace Zelk::test
