#include "foundation/entities/TargetableComponent.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "scene/path/PathCell.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

/// A target that holds a bar from the start, as if the pool had given it one.
class Crate : public TargetableComponent {
public:
    void OnExplosion(const Vector3&, int, int) override {}
    bool ProxyDamage(int) override { return false; }
    void OnAttackTarget(CharacterComponent&) override {}
    bool CanTargetable() const override { return true; }
    Vector3 TargetPosition() const override { return {}; }
    Quaternion TargetRotation() const override { return {}; }
    bool TargetHasWaitAnimation() const override { return false; }
    int GetTargetAC(bool) const override { return 0; }
    PathCell TargetCell() const override { return {}; }
    int TargetID() const override { return 0; }

    void Hold(Ref<TargetInfoHUD> info) { _targetInfo = std::move(info); }
    bool Holds() const { return static_cast<bool>(_targetInfo); }
};

class TargetInfoTest : public GameTest {};

// Nothing is aimed at by hand here, so a held bar goes back unless the target has no hit points to show.
TEST_F(TargetInfoTest, AHeldBarIsGivenBackOnlyForATargetWithHitPoints)
{
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, true}, {-5, 0, true}, {10, 10, false}, {10, 15, false}, {10, 5, false},
    };
    for (const auto& [hitPoints, damage, kept] : cases) {
        const Ref<Crate> crate = engine::Scene::Create("Crate")->AddComponent<Crate>();
        crate->Hold(engine::Scene::Create("Bar")->AddComponent<TargetInfoHUD>());
        crate->InvalidateTargetInfo(hitPoints, damage);
        EXPECT_EQ(crate->Holds(), kept) << hitPoints << " " << damage;
        crate->CleanTargetInfo();
        EXPECT_FALSE(crate->Holds());
    }
}

} // namespace
} // namespace Zelk::test
