/*
 * Checks what SettingQualityMobile::SetSettings writes into the engine's quality and shader state,
 * and what it returns. The fixture counts calls of the static settings event, so a test can tell
 * whether listeners were told.
 */
#include "engine/render/Quality.h"
#include "engine/render/Shader.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "support/GameTest.h"

namespace Zelk {
namespace {

class QualitySettingTest : public test::GameTest {
protected:
    QualitySettingTest() { SettingQualityMobile::onSettingsChanged.Add(this, &QualitySettingTest::Changed); }
    // The event is static and outlives the fixture; left subscribed, it would call into a
    // destroyed object in a later test.
    ~QualitySettingTest() override
    {
        SettingQualityMobile::onSettingsChanged.Remove(this, &QualitySettingTest::Changed);
    }

    void Changed() { ++changes; }

    int changes = 0;
};

TEST_F(QualitySettingTest, ALevelSetsTheDetailAndTierAndTellsTheSettingsListeners)
{
    using Kind = SettingQualityMobile::InitKind;
    struct Case {
        int level;
        bool lowQuality;
        Kind kind;
        int lod;
        int tier;
        int textureLimit;
        int changes;
    };
    // Two rows differ in kind: Silent applies level 4 but expects no call. The lowQuality row
    // lowers the tier to 0 and sets a texture limit of 3.
    const Case cases[] = {
        {5, false, Kind::Normal, 299, 2, 0, 1},
        {4, false, Kind::Silent, 275, 1, 0, 0},
        {1, false, Kind::Normal, 175, 0, 0, 1},
        {3, true, Kind::Normal, 249, 0, 3, 1},
    };
    for (const Case& c : cases) {
        engine::Quality::Reset();
        changes = 0;
        EXPECT_TRUE(SettingQualityMobile::SetSettings(c.level, c.lowQuality, true, c.kind)) << c.level;
        EXPECT_EQ(engine::Quality::Level(), c.level);
        EXPECT_EQ(engine::Shader::GlobalMaximumLOD(), c.lod) << c.level;
        EXPECT_EQ(engine::Quality::Tier(), c.tier) << c.level;
        EXPECT_EQ(engine::Quality::TextureLimit(), c.textureLimit) << c.level;
        EXPECT_EQ(changes, c.changes) << c.level;
    }
}

TEST_F(QualitySettingTest, TheCurrentLevelIsOnlyAppliedAgainWhenForcedAndAnUnknownOneNever)
{
    ASSERT_TRUE(SettingQualityMobile::SetSettings(4, false, false, SettingQualityMobile::InitKind::Normal));
    EXPECT_FALSE(SettingQualityMobile::SetSettings(4, false, false, SettingQualityMobile::InitKind::Normal));
    EXPECT_TRUE(SettingQualityMobile::SetSettings(4, false, true, SettingQualityMobile::InitKind::Normal));
    // The first call and the forced one each count; the refused repeat tells nobody.
    EXPECT_EQ(changes, 2);
    // Both are passed with force on, so a refusal comes from the range: level 4 stays.
    for (const int level : {-1, 6}) {
        EXPECT_FALSE(SettingQualityMobile::SetSettings(level, false, true, SettingQualityMobile::InitKind::Normal));
        EXPECT_EQ(engine::Quality::Level(), 4) << level;
    }
}

} // namespace
} // namespace Zelk
