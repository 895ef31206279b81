/*
 * Drives a Weather component through game time and checks light blending, automatic rain, fog,
 * shelter under roofs, ambient light and wetness. The fixture builds the component from JSON
 * fields and sets the world clock; tests then call UpdateTime(true) by hand, which carries the
 * hour, mode and sun state into RenderSettings, the shader globals and the rain's particle system.
 * RenderSettings is shared state, so a test can overwrite it and see whether the weather writes it
 * again. Wetness also depends on elapsed time, so its test runs frames between the updates.
 */
#include "game/weather/Weather.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "frontend/settings/SettingQualityMobile.h"
#include "game/Game.h"
#include "game/time/WorldTime.h"
#include "game/weather/WeatherSettings.h"
#include "support/AllocationCounter.h"
#include "support/GameTest.h"

using namespace Zelk;

namespace {

/// Each hour's intensity is its number, so a blend shows where it stands.
Shared<WeatherSettings> CountingHours()
{
    auto settings = MakeShared<WeatherSettings>();
    for (int hour = 0; hour < WeatherSettings::HoursOfDay; ++hour)
        settings->LightHours.push_back({.intensity = static_cast<float>(hour)});
    return settings;
}

class WeatherTest : public test::GameTest {
protected:
    // The doubled braces are literal braces to fmt, and the argument lands inside the Weather
    // object. Passing "_weatherMode": "RainCloudly" gives {"components": {"Weather":
    // {"_weatherMode": "RainCloudly"}}}.
    Ref<Weather> MakeWeather(std::string_view fields)
    {
        return Build(fmt::format(R"({{"components": {{"Weather": {{{}}}}}}})", fields))->GetComponent<Weather>();
    }

    // Hours are counted from zero and not wrapped at the end of a day, so hour 30 means 6 o'clock
    // on the second day.
    void SetHour(std::int64_t hours) { Game::World()->worldTime().SetStartWorldTime(hours * WorldTime::HourInMs); }
};

TEST_F(WeatherTest, TheLightBlendsBetweenAnHourAndTheNext)
{
    const Shared<WeatherSettings> settings = CountingHours();
    const std::int64_t halfHour = WorldTime::HourInMs / 2;
    // Half past five lies midway between the entries for 5 and 6, so the blend is 5 + (6 - 5) ×
    // 0.5 = 5.5.
    EXPECT_FLOAT_EQ(settings->GetMixSettings(5 * WorldTime::HourInMs + halfHour).intensity, 5.5f);
    // The hour after 23 is hour 0, and halfway from 23 down to 0 is 11.5. Reading an entry 24
    // instead would run past the end of LightHours.
    EXPECT_FLOAT_EQ(settings->GetMixSettings(23 * WorldTime::HourInMs + halfHour).intensity, 11.5f);
    // The three whole days drop out, which leaves hour 7 exactly, with no share of hour 8.
    EXPECT_FLOAT_EQ(settings->GetMixSettings(WorldTime::DayInMs * 3 + 7 * WorldTime::HourInMs).intensity, 7);
    // The C++ remainder keeps the sign and would give hour -1 here, so a negative time has to be
    // wrapped upward to 23.
    EXPECT_FLOAT_EQ(settings->GetMixSettings(-WorldTime::HourInMs).intensity, 23) << "before the epoch";
}

TEST_F(WeatherTest, AnAutomaticDrawHoldsForABlockAndLeavesOtherDrawsAlone)
{
    const Ref<Weather> weather = MakeWeather(R"("_weatherModeMask": "Rain")");
    int rainyBlocks = 0;
    for (std::int64_t block = 0; block < 400; ++block) {
        std::vector<bool> rain;
        // A block covers four hours, for instance block 2 spans hours 8 to 11, and the answer must
        // be the same in all four.
        for (std::int64_t hour = 0; hour < 4; ++hour) {
            SetHour(block * 4 + hour);
            // The shared generator is seeded and its state kept, so the check after UpdateTime
            // shows that the weather leaves it as it found it. Otherwise a weather update would
            // shift the random sequence for whoever draws next.
            Random::Seed(block);
            const Random::State before = Random::GetState();
            weather->UpdateTime(true);
            EXPECT_EQ(Random::GetState(), before);
            EXPECT_FALSE(weather->HasFog());
            rain.push_back(weather->HasRain());
        }
        EXPECT_THAT(rain, testing::Each(rain[0])) << block;
        rainyBlocks += rain[0] ? 1 : 0;
    }
    // An eighth of 400 blocks is 50. The margin of 25 accepts 25 to 75 rainy blocks, because
    // random draws only come close to their share.
    EXPECT_NEAR(rainyBlocks, 400.0 / 8, 25) << "one block in eight rains";
}

TEST_F(WeatherTest, AClearOrFoggyFrameAllocatesNothing)
{
    const Ref<Weather> weather = MakeWeather(R"("_settings": "Weather/Hours")");
    SetHour(9);
    // One update runs before the counting, so that work done on first use stays out of the count.
    weather->UpdateTime(true);
    ASSERT_FALSE(weather->HasRain()) << "the rain effect is made once, when it begins";
    // The counter is made only now, so the ten updates below have to get by with what already
    // exists.
    const engine::test::AllocationCounter allocations;
    for (int frame = 0; frame < 10; ++frame)
        weather->UpdateTime(true);
    EXPECT_EQ(allocations.Count(), 0u);
}

TEST_F(WeatherTest, FixedModesAndIndoorLevels)
{
    SetHour(12);
    const Ref<Weather> weather = MakeWeather(R"("_weatherMode": "RainCloudly")");
    weather->UpdateTime(true);
    EXPECT_TRUE(weather->HasRain());
    EXPECT_FALSE(weather->HasFog());
    // The rendered fog and HasFog are separate: this rainy mode switches the rendered fog on while
    // HasFog stays false.
    EXPECT_TRUE(engine::RenderSettings::Current().fog);
    EXPECT_TRUE(weather->IsDay());

    weather->Invalidate(nullptr, WeatherMode::Clear, WeatherModeMask::All, false, Color::Gray);
    weather->UpdateTime(true);
    EXPECT_FALSE(weather->HasRain());
    EXPECT_FALSE(engine::RenderSettings::Current().fog) << "a clear sky keeps the level's own fog";

    // The hour is still 12, so only the switched-off sun can make IsDay false.
    weather->SunEnabled(false);
    weather->UpdateTime(true);
    EXPECT_FALSE(weather->IsDay()) << "indoors it is never day";
}

TEST_F(WeatherTest, TheSixNearestRoofsShelterFromTheRain)
{
    const Ref<Weather> weather = MakeWeather(R"("_weatherMode": "RainCloudly", "_rain": "Particles/Rain")");
    std::vector<Ref<engine::Collider>> roofs;
    // The roofs are added out of order and there is one more than there are slots. The result
    // therefore shows both the sorting by distance and the dropping of the farthest roof, the one
    // at 7.
    for (const float distance : {7.0f, 3.0f, 1.0f, 6.0f, 2.0f, 5.0f, 4.0f}) {
        const Ref<SceneObject> roof = Build(R"({"components": {"BoxCollider": {}}})");
        roof->GetTransform().SetPosition({distance, 0, 0});
        roofs.push_back(roof->GetComponent<engine::Collider>());
        weather->AddRoof(roofs.back());
    }
    weather->UpdateTime(true);
    const Ref<engine::ParticleSystem> rain = weather->GetSceneObject().GetComponentInChildren<engine::ParticleSystem>();
    ASSERT_TRUE(rain);
    std::vector<float> sheltered;
    sheltered.reserve(Weather::maxRoofTriggers);
    for (int slot = 0; slot < Weather::maxRoofTriggers; ++slot)
        sheltered.push_back(rain->TriggerCollider(slot)->GetTransform().Position().x);
    EXPECT_THAT(sheltered, testing::ElementsAre(1, 2, 3, 4, 5, 6));

    // roofs[2] is the one at distance 1, which holds slot 0. The slot has to empty during the
    // call, with no UpdateTime in between, or the particle system would keep a collider that is no
    // longer a roof.
    weather->RemoveRoof(roofs[2]);
    EXPECT_FALSE(rain->TriggerCollider(0)) << "the slot of a removed roof is cleared";
}

} // namespace

TEST_F(WeatherTest, ANewQualityLevelRefreshesTheAmbientLight)
{
    SetHour(12);
    const Ref<Weather> weather = MakeWeather(R"("m_SkyboxDay": "Materials/Sky")");
    RunFrames();
    weather->UpdateTime(true);
    ASSERT_EQ(engine::RenderSettings::Current().ambientMode, engine::AmbientMode::Skybox);
    // Flat is written by hand as a marker. An update that worked out the ambient light again would
    // replace it with Skybox.
    engine::RenderSettings::Current().ambientMode = engine::AmbientMode::Flat;
    weather->UpdateTime(true);
    EXPECT_EQ(engine::RenderSettings::Current().ambientMode, engine::AmbientMode::Flat)
        << "nothing asked for a refresh";

    // The lowest level draws shaders too plain for a sky's ambient light.
    SettingQualityMobile::SetSettings(0, false, true, SettingQualityMobile::InitKind::Normal);
    weather->UpdateTime(true);
    EXPECT_EQ(engine::RenderSettings::Current().ambientMode, engine::AmbientMode::Trilight);

    // The marker goes in again before the level rises to 4. It has to outlast both the settings
    // change and the explicit UpdateTime, which shows that the change asked nothing of a disabled
    // component.
    weather->SetEnabled(false);
    engine::RenderSettings::Current().ambientMode = engine::AmbientMode::Flat;
    SettingQualityMobile::SetSettings(4, false, true, SettingQualityMobile::InitKind::Normal);
    weather->UpdateTime(true);
    EXPECT_EQ(engine::RenderSettings::Current().ambientMode, engine::AmbientMode::Flat) << "a disabled weather is deaf";
}

TEST_F(WeatherTest, RainSoaksTheGroundAndThickensTheAirAndTheGroundDriesSlowlyAfter)
{
    SetHour(12);
    const Ref<Weather> weather = MakeWeather(R"("_weatherMode": "RainCloudly")");
    // Each step lets time pass first and then applies it with UpdateTime. The loop adds whole
    // frames until the span is covered and may overshoot by part of one, which the tolerances of
    // 0.03 allow for.
    const auto runSeconds = [&](float seconds) {
        for (float passed = 0; passed < seconds; passed += FrameSeconds) {
            RunFrames();
            weather->UpdateTime(true);
        }
    };
    runSeconds(5);
    // Rain adds about 0.1 a second, so five seconds give 0.5. Ten seconds more would make 1.5
    // without the cap at 1 that is checked next.
    EXPECT_NEAR(weather->Wetness(), 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(engine::Shader::Globals().GetFloat("_Wetness"), weather->Wetness()) << "the shaders see it";
    EXPECT_GT(engine::RenderSettings::Current().fogDensity, 1);
    runSeconds(10);
    EXPECT_FLOAT_EQ(weather->Wetness(), 1) << "never wetter than soaked";

    weather->Invalidate(nullptr, WeatherMode::Clear, WeatherModeMask::All, true, Color::Gray);
    runSeconds(10);
    // Ten dry seconds take off only 0.2, about 0.02 a second, so drying is some five times slower
    // than soaking.
    EXPECT_NEAR(weather->Wetness(), 0.8f, 0.03f) << "drying takes longer than soaking";
    EXPECT_FLOAT_EQ(engine::RenderSettings::Current().fogDensity, 1) << "a clear sky has the level's own fog";

    weather->SunEnabled(false);
    // No frames run here: with the sun off, wetness falls to 0 in a single update instead of
    // drying gradually.
    weather->UpdateTime(true);
    EXPECT_FLOAT_EQ(weather->Wetness(), 0) << "indoors nothing is wet";
}
