#include "hud/overlays/TargetInfoPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

class TargetInfoPoolTest : public GameTest {};

TEST_F(TargetInfoPoolTest, ThePoolGrowsToItsLimitAndReusesWhatComesBack)
{
    const Ref<TargetInfoPool> pool = engine::Scene::Create("Bars")->AddComponent<TargetInfoPool>();
    EXPECT_FALSE(pool->GetFreeTargetInfo()) << "nothing to copy";
    const Ref<SceneObject> prefab = engine::Scene::Create("Bar");
    pool->_prefab = prefab->AddComponent<TargetInfoHUD>();
    prefab->SetActive(false);

    std::vector<Ref<TargetInfoHUD>> bars;
    for (int i = 0; i < TargetInfoPool::GrowthLimit; ++i)
        bars.push_back(pool->GetFreeTargetInfo());
    EXPECT_TRUE(std::all_of(bars.begin(), bars.end(), [](const Ref<TargetInfoHUD>& bar) { return bar; }));
    EXPECT_FALSE(pool->GetFreeTargetInfo()) << "past the limit";

    bars[3]->Init(TargetInfoHUD::Mode::HPBar, 40, 2, Color::White);
    pool->Release(bars[3]);
    pool->Release(bars[3]);
    EXPECT_EQ(bars[3]->GetMode(), TargetInfoHUD::Mode::None);
    EXPECT_EQ(pool->GivenOut(), TargetInfoPool::GrowthLimit - 1);
    EXPECT_EQ(pool->GetFreeTargetInfo().Get(), bars[3].Get());
}

TEST_F(TargetInfoPoolTest, ABarCountsOnlyTheChangesOfWhatItShows)
{
    const Ref<TargetInfoHUD> bar = engine::Scene::Create("Bar")->AddComponent<TargetInfoHUD>();
    bar->Init(TargetInfoHUD::Mode::CharacterHP, 30, -2, Color::White);
    const int version = bar->Version();
    bar->SetHP(30);
    bar->SetBarColor(Color::White);
    bar->SetCTH(0);
    EXPECT_EQ(bar->Version(), version);
    bar->SetHP(12);
    EXPECT_EQ(bar->Version(), version + 1);
    EXPECT_EQ(bar->HP(), 12);
}

} // namespace

} // namespace Zelk::test
