/*
 * Puts characters into trigger zones and checks toxin, radiation, damage, anomaly stings and the
 * dust storm, along with a ground zone that lists the objects lying on it. The fixture keeps one
 * player and stops the clock's own running, so dosing happens when a test scrolls world time with
 * Tick. MoveTo sets a position and then runs frames, and it is in those frames that zones notice
 * who came in or left. Tests therefore move first, tick second and read the character last.
 * Effects count per collider, which is why bodies with one and with two colliders are both used.
 */
#include "game/world/RadiationZone.h"

#include "combat/control/PlayerControl.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/prototypes/Prototypes.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/time/WorldTime.h"
#include "game/world/GroundObjectsZone.h"
#include "rules/conditions/BodyConditions.h"
#include "rules/effects/EffectProto.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

// Lies beyond the reach of the zones as they are built here: the sphere extends 20 units from the
// origin and the boxes only 4.
constexpr Vector3 Outside{60, 0, 0};
// With two colliders this body takes two doses where OneColliderBody takes one. Both are
// kinematic, so forces and gravity do not move them from where a test puts them.
constexpr char TwoColliderBody[] =
    R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}, "BoxCollider": {}}})";
constexpr char OneColliderBody[] = R"({"components": {"Rigidbody": {"isKinematic": true}, "CapsuleCollider": {}}})";

/// A player whose body has two colliders, standing far from every zone until a test moves it.
class HazardZonesTest : public GameTest {
protected:
    // The character gets its entity before the control takes it over, and the control becomes the
    // world's player only when both are complete. The body is moved outside before the first
    // frames run.
    HazardZonesTest()
    {
        const Ref<SceneObject> object = Build(TwoColliderBody);
        object->SetName("Player");
        const Ref<PlayerControl> control = object->AddComponent<PlayerControl>();
        player = object->AddComponent<CharacterComponent>();
        player->SetEntity(MakeCharacter(Character::CharacterCaps::Player));
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        player->GetTransform().SetPosition(Outside);
        // Only the ticks that a test gives count.
        Game::World()->worldTime().TimeScale = 0;
        // Runs frames with the body already outside, so that a zone added later starts without the
        // player in it.
        RunFrames();
    }

    // Builds an object with a trigger collider and no position of its own, adds the zone and fills
    // in its rate and threshold before a Tick can use them. A box of size 8 reaches 4 units to
    // each side, a sphere 20. Any collider name other than SphereCollider gets the size field, so
    // a new shape needs its own case here.
    template<class Kind>
    Ref<Kind> MakeZone(std::string_view collider, float valuePerSec, float threshold)
    {
        const std::string_view extent = collider == "SphereCollider" ? R"("radius": 20)" : R"("size": 8)";
        const Ref<SceneObject> object =
            Build(fmt::format(R"({{"components": {{"{}": {{"isTrigger": true, {}}}}}}})", collider, extent));
        Ref<Kind> zone = object->AddComponent<Kind>();
        zone->_valuePerSec = valuePerSec;
        zone->_threshold = threshold;
        return zone;
    }

    // The stranger is placed but no frames run here, so zones learn of it only when the test next
    // calls MoveTo or RunFrames.
    Ref<CharacterComponent> Stranger(const Vector3& at, std::string_view body = OneColliderBody)
    {
        Ref<CharacterComponent> stranger = Build(body)->AddComponent<CharacterComponent>();
        stranger->SetEntity(MakeCharacter());
        stranger->GetTransform().SetPosition(at);
        return stranger;
    }

    // Who is inside a zone is worked out during frames, not when the position is set. A Tick
    // straight after a bare SetPosition could still act on the old contents.
    void MoveTo(const Ref<CharacterComponent>& who, const Vector3& at)
    {
        who->GetTransform().SetPosition(at);
        RunFrames();
    }

    // World time counts in milliseconds, so 0.5 becomes 500 and a finer fraction is cut off. The
    // whole span is scrolled in one call, however long it is.
    static void Tick(float seconds)
    {
        Game::World()->worldTime().ScrollTime(static_cast<std::int64_t>(seconds * 1000));
    }

    float Toxin() const { return player->GetCharacter()->Toxic()->Value(); }
    float Dose() const { return player->GetCharacter()->Radiation()->Value(); }

    Ref<CharacterComponent> player;
};

TEST_F(HazardZonesTest, AZoneActsOnEveryTickOncePerColliderInsideWhileItIsOn)
{
    const Ref<ToxicZone> zone = MakeZone<ToxicZone>("BoxCollider", 2, 1000);
    MoveTo(player, Vector3(0));
    ASSERT_TRUE(zone->IsInsideZone(*player));

    Tick(1);
    // One second with both colliders inside gives the unit for the checks below. The next second,
    // with one collider left, adds half of it, which makes 1.5 times.
    const float twoColliders = Toxin();
    // The later comparisons are multiples of this value and would also hold if the toxin stayed at
    // 0 throughout.
    EXPECT_GT(twoColliders, 0);
    player->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    RunFrames();
    Tick(1);
    EXPECT_FLOAT_EQ(Toxin(), twoColliders * 1.5f) << "one collider left, one dose";
    EXPECT_TRUE(zone->IsInsideZone(*player));

    zone->SetEnabled(false);
    Tick(1);
    EXPECT_FLOAT_EQ(Toxin(), twoColliders * 1.5f) << "a switched-off zone does not tick";
    // Switched on again before the player leaves, so that the missing dose at the end comes from
    // being outside and not from a disabled zone.
    zone->SetEnabled(true);

    MoveTo(player, Outside);
    EXPECT_FALSE(zone->IsInsideZone(*player));
    Tick(1);
    EXPECT_FLOAT_EQ(Toxin(), twoColliders * 1.5f);
    // The power joins rate and threshold: 2 / 500 × 1000 / 3 is about 1.33.
    EXPECT_FLOAT_EQ(zone->CalcPower(), 2.0f / 500 * (1000.0f / 3));
}

TEST_F(HazardZonesTest, RadiationFallsOffWithFlatDistanceFromTheMiddleOfASphere)
{
    // The box supplies the yardstick. Its dose does not depend on the place inside, so half a
    // second at x = 3 can stand for the nominal value.
    const Ref<RadiationZone> box = MakeZone<RadiationZone>("BoxCollider", 2, 1500);
    MoveTo(player, Vector3(3, 0, 0));
    Tick(0.5f);
    const float nominal = Dose();
    ASSERT_GT(nominal, 0);
    MoveTo(player, Outside);
    // The box stands in the same place as the sphere made below and would add its own dose if it
    // stayed on.
    box->SetEnabled(false);
    player->GetCharacter()->Radiation()->Reset();
    Tick(0.5f);
    EXPECT_EQ(Dose(), 0);

    MakeZone<RadiationZone>("SphereCollider", 2, 1500);
    struct Case {
        Vector3 at;
        /// Of the nominal dose, which a box gives everywhere and a sphere at a flat 10 units.
        float share;
    };
    // The share is 10 divided by the distance in x and z. (5, 0, 0) gives 10 / 5 = 2. (0, 3, 10)
    // gives 1 because height is ignored. (0, 7, 0) stands right above the middle at flat distance
    // 0 and gets no dose instead of a division by zero. At 19.5, just inside the radius of 20, the
    // share is about 0.51.
    const Case cases[] = {{{5, 0, 0}, 2}, {{0, 3, 10}, 1}, {{0, 7, 0}, 0}, {{-19.5f, 0, 0}, 10 / 19.5f}};
    for (const Case& c : cases) {
        // Radiation adds up, so it is cleared before each case; otherwise the dose would include
        // those of the cases before it.
        player->GetCharacter()->Radiation()->Reset();
        MoveTo(player, c.at);
        Tick(0.5f);
        EXPECT_NEAR(Dose(), nominal * c.share, 1e-4f) << c.at.x << ", " << c.at.y << ", " << c.at.z;
        MoveTo(player, Outside);
    }
}

TEST_F(HazardZonesTest, ADamageZoneHurtsTheLivingEachTimeItsThresholdIsPassed)
{
    // Four ticks build up 4 × 2.5 = 10, which does not pass the threshold; the fifth makes 12.5
    // and the damage comes through. The build-up belongs to the zone, so having three colliders
    // inside does not speed it up.
    const Ref<DamageZone> zone = MakeZone<DamageZone>("BoxCollider", 2.5f, 10);
    const Ref<CharacterComponent> stranger = Stranger(Vector3(1, 0, 0));
    MoveTo(player, Vector3(0));
    const int playerHP = player->GetCharacter()->HP();
    const int strangerHP = stranger->GetCharacter()->HP();

    for (int second = 0; second < 4; ++second)
        Tick(1);
    EXPECT_EQ(player->GetCharacter()->HP(), playerHP) << "10 is not past a threshold of 10";
    Tick(1);
    EXPECT_EQ(player->GetCharacter()->HP(), playerHP - 2 * 2) << "2.5 truncated, once for each collider";
    EXPECT_EQ(stranger->GetCharacter()->HP(), strangerHP - 2);
    EXPECT_FLOAT_EQ(zone->damageTick, 0);
    // Three seconds from zero make 7.5, which is below 10. Without the return to zero, 12.5 + 7.5
    // would be past the threshold and hurt again.
    Tick(3);
    EXPECT_EQ(stranger->GetCharacter()->HP(), strangerHP - 2) << "the build-up starts again";
}

TEST_F(HazardZonesTest, AnAnomalyStingsOnlyThePlayerAndOnlyOnTheWayIn)
{
    // The anomaly gets no rate or threshold, and the test gives no Tick: it acts when a collider
    // comes in.
    Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 8}, "AnomalyZone": {}}})");
    const Ref<CharacterComponent> stranger = Stranger(Outside);
    const int playerHP = player->GetCharacter()->HP();
    const int strangerHP = stranger->GetCharacter()->HP();

    MoveTo(player, Vector3(0));
    MoveTo(stranger, Vector3(1, 0, 0));
    // Staying inside for more frames costs nothing further. The loss of 2 is one point for each of
    // the player's two colliders, taken on entry.
    RunFrames(5);
    EXPECT_EQ(player->GetCharacter()->HP(), playerHP - 2) << "each of its colliders comes in";
    EXPECT_EQ(stranger->GetCharacter()->HP(), strangerHP);
    MoveTo(player, Outside);
    EXPECT_EQ(player->GetCharacter()->HP(), playerHP - 2);
}

TEST_F(HazardZonesTest, TheDustStormRunsRoundItsRouteOnceACycle)
{
    const Ref<DustWind> storm = MakeZone<DustWind>("BoxCollider", 1, 1);
    // A square with sides of 100 units, closed from the last corner back to the first. With the
    // cycle of 4000 ms set below, each side takes 1000 ms.
    const Vector3 corners[] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    for (const Vector3& corner : corners) {
        const Ref<SceneObject> point = engine::Scene::Create("Point");
        point->GetTransform().SetPosition(corner);
        storm->path.emplace_back(&point->GetTransform());
    }
    storm->timeCycle = 4000;
    struct Case {
        std::int64_t time;
        Vector3 at;
    };
    // 1500 ms is one side and half of the next, which is (100, 0, 50). 3999 ms is nearly home on
    // the closing side, at z = 0.1. In the last case seven whole cycles drop out and 3000 ms
    // remain, which is the fourth corner.
    const Case cases[] = {{0, {0, 0, 0}}, {1500, {100, 0, 50}}, {3999, {0, 0, 0.1f}}, {4000 * 7 + 3000, {0, 0, 100}}};
    for (const Case& c : cases) {
        SetWorldTime(c.time);
        storm->MoveAlongPath();
        const Vector3 at = storm->GetTransform().Position();
        EXPECT_NEAR(at.x, c.at.x, 0.05f) << c.time;
        EXPECT_NEAR(at.z, c.at.z, 0.05f) << c.time;
    }

    // A remainder by a cycle of 0 is undefined in C++, so a cycle that is not positive must leave
    // the storm where it is. (7, 0, 7) lies off the route, so a move would show.
    for (const std::int64_t cycle : {std::int64_t{0}, std::int64_t{-4000}}) {
        storm->timeCycle = cycle;
        storm->GetTransform().SetPosition(Vector3(7, 0, 7));
        SetWorldTime(1234);
        storm->MoveAlongPath();
        EXPECT_EQ(storm->GetTransform().Position(), Vector3(7, 0, 7)) << "a cycle of " << cycle << " stays put";
    }
}

TEST_F(HazardZonesTest, TheDustCoversThoseInsideAndMarksThePlayer)
{
    const Ref<DustWind> storm = MakeZone<DustWind>("BoxCollider", 1, 1);
    // The same prototype is used to ask about the effect later on, so the test ends here if it did
    // not load.
    storm->dustEffect = RefResource<EffectProto>("Entities/Effect/Drunk");
    const Shared<EffectProto> dust = storm->dustEffect.Get();
    ASSERT_TRUE(dust);
    const Ref<CharacterComponent> stranger = Stranger(Vector3(1, 0, 0));
    MoveTo(player, Vector3(0));
    Notebook& notebook = Game::World()->GetNotebook();

    Tick(1);
    EXPECT_TRUE(player->HasEffect(dust));
    EXPECT_TRUE(stranger->HasEffect(dust));
    EXPECT_TRUE(notebook.HasNote(DustWind::PlayerInDustNote));
    // The number of effects is compared because a second copy of the dust would still leave
    // HasEffect true.
    const int effects = player->GetCharacter()->Effects.Count();
    Tick(1);
    EXPECT_EQ(player->GetCharacter()->Effects.Count(), effects) << "the dust is not given twice";

    MoveTo(player, Outside);
    Tick(1);
    EXPECT_FALSE(notebook.HasNote(DustWind::PlayerInDustNote));

    // The dust is taken off by hand, so its absence after the next visit is the respirator's
    // doing. The perk is asserted before going in, so a mask that lacks it fails there and not in
    // the storm.
    player->RemoveEffect(dust);
    player->GetCharacter()->Mask =
        LoadPrototype<EntityProto>("Entities/Uniform/", "Respirator")->CreateEntity().As<Uniform>();
    ASSERT_TRUE(player->GetCharacter()->HasUniformPerk(UniformPerk::OZK));
    MoveTo(player, Vector3(0));
    Tick(1);
    EXPECT_FALSE(player->HasEffect(dust)) << "the respirator keeps the dust out";
    EXPECT_TRUE(notebook.HasNote(DustWind::PlayerInDustNote)) << "but the player is still in the storm";

    // No Tick follows and the player is still inside, so switching the storm off has to remove the
    // note by itself.
    storm->SetEnabled(false);
    EXPECT_FALSE(notebook.HasNote(DustWind::PlayerInDustNote)) << "the storm goes, as the world map is left";
}

TEST_F(HazardZonesTest, TheGroundListsWhatLiesOnItOncePerCollider)
{
    const Ref<GroundObjectsZone> ground =
        Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 8}, "GroundObjectsZone": {}}})")
            ->GetComponent<GroundObjectsZone>();
    const Ref<SceneObject> crate = Build(TwoColliderBody);
    const Ref<SceneObject> can = Build(OneColliderBody);
    crate->GetTransform().SetPosition(Vector3(1, 0, 0));
    can->GetTransform().SetPosition(Vector3(-1, 0, 0));
    RunFrames();
    // The crate appears twice, for its capsule and its box, and the can once, which makes three
    // entries for two objects.
    EXPECT_EQ(ground->SceneObjects().size(), 3u);

    // One collider less takes away one entry, and the crate stays listed for its capsule. Dropping
    // the object altogether would lose something that still lies there.
    crate->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    RunFrames();
    EXPECT_THAT(ground->SceneObjects(), testing::UnorderedElementsAre(crate, can));
    can->GetTransform().SetPosition(Outside);
    RunFrames();
    EXPECT_THAT(ground->SceneObjects(), testing::ElementsAre(crate));
}

} // namespace
} // namespace Zelk::test
