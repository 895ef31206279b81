/*
 * Checks how grass benders inherit values along a chain, which of them reach the shaders, and
 * which points they bend. The fixture puts an updater into the scene, so running frames carries
 * the benders' state into the global shader count and keywords, which the tests read back. Changes
 * to inherited values, quality or options are therefore checked after frames have run.
 * GetRootBender, OnValidate, IsPointInside and CalculateDisplacement are called directly and
 * answer at once.
 */
#include "game/world/GrassBending.h"

#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/services/GameSettings.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

using BendinGrass::BenderParameter;
using BendinGrass::BendingMode;
using BendinGrass::GrassBender;
using BendinGrass::GrassBendersManager;

class GrassBendingTest : public GameTest {
protected:
    // Each test gets an updater object of its own, so that running frames is enough to refresh the
    // shader globals.
    GrassBendingTest() { engine::Scene::Create("Updater")->AddComponent<GrassBenderUpdater>(); }

    // Scale matters as well as mode: a bender scaled to 0.001 is not sent to the shaders, so the
    // default of 1 makes one that counts.
    static Ref<GrassBender> Bender(BendingMode mode = BendingMode::Vertex, float scale = 1)
    {
        Ref<GrassBender> bender = engine::Scene::Create("Bender")->AddComponent<GrassBender>();
        bender->Mode = mode;
        bender->SetUniformScale(scale);
        return bender;
    }

    // Reads the global that the shaders see rather than the manager's list, so it shows the number
    // left after filtering and the limit.
    static int SentToShaders() { return engine::Shader::Globals().GetInt("_grassBendersCount"); }
    static bool Keyword(const char* keyword) { return engine::Shader::Globals().IsKeywordEnabled(keyword); }
};

} // namespace

TEST_F(GrassBendingTest, AChainTakesItsRootsValuesTimesTheMultipliersBetween)
{
    const Ref<GrassBender> root = Bender();
    const Ref<GrassBender> child = Bender();
    const Ref<GrassBender> grandchild = Bender();
    child->InheritFrom = root;
    child->InheritMultiplier = 0.5f;
    grandchild->InheritFrom = child;
    grandchild->InheritMultiplier = 0.5f;
    // Only power and directionality are taken over here, so the grandchild's noise stays at 0
    // although its parent inherits a noise of 2.
    grandchild->InheritTarget = BenderParameter::Power | BenderParameter::Directionality;
    RunFrames();

    // The values change after the chain has already run, which shows that the benders keep
    // following their root and do not copy it just once.
    root->SetPower(2);
    root->SetNoise(4);
    root->SetHardness(3);
    root->SetDirection(0.8f);
    RunFrames(2);
    EXPECT_FLOAT_EQ(child->Power(), 1);
    EXPECT_FLOAT_EQ(child->Noise(), 2);
    EXPECT_FLOAT_EQ(child->Hardness(), 1) << "hardness is not among its targets";
    EXPECT_FLOAT_EQ(grandchild->Power(), 0.5f) << "2 × its own 0.5 × the child's 0.5";
    // Direction passes through both multipliers as well: 0.8 × 0.5 × 0.5 = 0.2.
    EXPECT_FLOAT_EQ(grandchild->Direction(), 0.2f);
    EXPECT_FLOAT_EQ(grandchild->Noise(), 0);
    EXPECT_TRUE(grandchild->IsChained());
}

TEST_F(GrassBendingTest, ChainsThatComeBackOnThemselvesAreCut)
{
    for (const int length : {1, 2, 3}) {
        std::vector<Ref<GrassBender>> ring;
        ring.reserve(static_cast<std::size_t>(length));
        for (int index = 0; index < length; ++index)
            ring.push_back(Bender());
        // Each bender inherits from the next and the last one from the first. With a length of 1
        // the index wraps to 0 at once, so the bender inherits from itself.
        for (int index = 0; index < length; ++index)
            ring[static_cast<std::size_t>(index)]->InheritFrom = ring[static_cast<std::size_t>((index + 1) % length)];
        // Starts at a number that no walk yields, so a count that was never written would show.
        int steps = -1;
        // The walk has to end although a ring has no root. It stops before it returns to its
        // start: a ring of 3 takes 2 steps, a bender that inherits from itself takes 0.
        ring[0]->GetRootBender(&steps);
        EXPECT_EQ(steps, length - 1) << "a ring of " << length;

        // No frame has run on this ring yet, so the one warning comes from this call. It cuts the
        // link of the bender it is called on; in a ring of 3 the chain 1 → 2 → 0 remains.
        ring[0]->OnValidate();
        EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("Prevented inheritance loop.")));
        EXPECT_FALSE(ring[0]->InheritFrom);
        EXPECT_FALSE(ring[0]->IsChained());
        RunFrames(2);
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty()) << "what is left is a plain chain";
    }

    const Ref<GrassBender> a = Bender();
    const Ref<GrassBender> b = Bender();
    const Ref<GrassBender> c = Bender();
    a->InheritFrom = b;
    b->InheritFrom = c;
    c->InheritFrom = a;
    a->SetPower(3);
    // OnValidate is not called by the test here, so the ring has to be found while the frames run.
    // Contains leaves open how many warnings appear and which of the three links is cut.
    RunFrames(3);
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("Prevented inheritance loop.")))
        << "a ring left to the frames is cut there and holds nothing up";
}

TEST_F(GrassBendingTest, TheShadersGetAtMostSixtyFourVertexBendersOfSomeSize)
{
    // Neither of these two counts: the first has a mode that is not sent as a vertex bender, the
    // second is too small.
    Bender(BendingMode::Permanent);
    Bender(BendingMode::Vertex, 0.001f);
    RunFrames();
    EXPECT_EQ(SentToShaders(), 0);
    EXPECT_FALSE(Keyword(GrassBendersManager::VERTEX_KEYWORD));

    std::vector<Ref<GrassBender>> benders;
    benders.reserve(70);
    // Even ones are Both and odd ones Vertex. Both modes count as vertex benders, which makes 70
    // candidates for 64 places.
    for (int index = 0; index < 70; ++index)
        benders.push_back(Bender(index % 2 ? BendingMode::Vertex : BendingMode::Both));
    RunFrames();
    EXPECT_EQ(SentToShaders(), 64);
    EXPECT_TRUE(Keyword(GrassBendersManager::VERTEX_KEYWORD));
    // The permanent and the tiny bender were made earlier, yet benders[0] comes first, so
    // unsuitable benders take up no place. The last six, 64 to 69, are left out.
    EXPECT_EQ(GrassBendersManager::Container().benderList[0], benders[0]) << "the first in come first";
    EXPECT_EQ(GrassBendersManager::Container().benderList[63], benders[63]);

    for (const Ref<GrassBender>& bender : benders)
        bender->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(SentToShaders(), 0);
    EXPECT_FALSE(Keyword(GrassBendersManager::VERTEX_KEYWORD));
}

TEST_F(GrassBendingTest, GrassBendsOnlyAboveQualityThreeAndWhenTheOptionAllows)
{
    struct Case {
        int quality;
        bool option;
        bool bends;
    };
    // Levels 3 and 4 lie on either side of the limit. The option can switch bending off at level 4
    // but cannot switch it on at level 3.
    const Case cases[] = {{4, true, true}, {4, false, false}, {3, true, false}, {5, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        engine::Quality::SetLevel(c.quality);
        GameSettings::GrassBending = c.option;
        RunFrames();
        EXPECT_EQ(Keyword(GrassBenderUpdater::BENDING_KEYWORD), c.bends) << c.quality << " " << c.option;
    }
}

TEST_F(GrassBendingTest, ABenderBendsOnlyInsideItsBox)
{
    const Ref<GrassBender> bender = Bender();
    bender->GetTransform().SetPosition(Vector3(10, 0, 0));
    // A scale of 4 around x = 10 makes a box from 8 to 12 on x and from -2 to 2 on y and z, so (8,
    // 2, -2) below is one of its corners.
    bender->GetTransform().SetLocalScale(Vector3(4));
    RunFrames();

    EXPECT_TRUE(bender->IsPointInside(Vector3(12, 0, 0))) << "a face of the box is inside";
    EXPECT_TRUE(bender->IsPointInside(Vector3(8, 2, -2)));
    EXPECT_FALSE(bender->IsPointInside(Vector3(12.01f, 0, 0)));

    // Starts at -1, so the 0 expected for a point outside must have been written by the call. The
    // point itself comes back unchanged.
    float influence = -1;
    EXPECT_EQ(bender->CalculateDisplacement(Vector3(13, 0, 0), 1, influence), Vector3(13, 0, 0));
    EXPECT_EQ(influence, 0);
    // 10.5 lies half a unit beyond the middle at 10, so leaning away from it means a larger x.
    const Vector3 bent = bender->CalculateDisplacement(Vector3(10.5f, 0, 0), 1, influence);
    EXPECT_GT(influence, 0);
    EXPECT_GT(bent.x, 10.5f) << "grass leans away from the middle";
}

} // namespace Zelk::test
