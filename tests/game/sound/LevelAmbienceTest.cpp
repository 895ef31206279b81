/*
 * Plays the marsh level through a night, a save and load, and a day, and checks which sounds and
 * lamps are on at each point. The fixture brings the game into the level, SetHour moves the world
 * clock, and Listen gathers the state of the named scene objects into one Heard value that can be
 * compared whole. The night's value is kept in the test, so the loaded game is measured against
 * what was really heard before the save.
 */
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/save/LoadGameLogic.h"
#include "game/save/SaveGameLogic.h"
#include "game/time/WorldTime.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"
#include "support/InLevel.h"

namespace Zelk::test {

namespace {

using SaveLoad::LoadGameLogic;
using SaveLoad::SaveGameLogic;

constexpr int AmbienceSlot = 5;
// Hours count from the start of world time, so 24 is hour 0 of the second day and 36 is its noon.
constexpr std::int64_t Midnight = 24;
constexpr std::int64_t Noon = 36;
/// Long enough for the day switches to follow the clock.
constexpr int SettleFrames = 10;

/// What the marsh sounds like at this moment, read from its sources.
struct Heard {
    bool surf = false;
    bool wind = false;
    bool pump = false;
    bool fire = false;
    bool insects = false;
    bool gulls = false;

    // Fields left out of an expected value stay false, so a comparison also proves that the
    // unnamed sounds are silent.
    bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "surf " << heard.surf << ", wind " << heard.wind << ", pump " << heard.pump << ", fire " << heard.fire
               << ", insects " << heard.insects << ", gulls " << heard.gulls;
}

// A missing object or a missing source counts as silence, so a renamed object fails the
// expectation instead of crashing the test.
bool Plays(std::string_view name)
{
    const Ref<SceneObject> object = engine::Scene::Find(std::string(name));
    const Ref<engine::AudioSource> source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->Enabled() && source->IsPlaying();
}

// Asks only whether the source is switched on, not whether it is sounding at this moment, so a
// pause between two cries does not count as absence.
bool Listens(std::string_view name)
{
    const Ref<SceneObject> object = engine::Scene::Find(std::string(name));
    const Ref<engine::AudioSource> source = object ? object->GetComponent<engine::AudioSource>() : nullptr;
    return source && source->Enabled();
}

/// Whether the lamps by the jetty, a hut's door and the pump house shine.
bool LampsLit()
{
    // One lamp that is missing or dark makes the whole answer false. A true result therefore
    // speaks for all three lamps, a false one for at least one of them.
    bool lit = true;
    for (const char* lamp : {"JettyLamp/Lamplight", "HutWestDoorLantern/Lamplight", "PumpTube/TubeLight"}) {
        const Ref<SceneObject> object = engine::Scene::Find(lamp);
        const Ref<engine::Light> light = object ? object->GetComponent<engine::Light>() : nullptr;
        lit = lit && light && light->Enabled();
    }
    return lit;
}

Heard Listen()
{
    return {.surf = Plays("Surf"),
            .wind = Plays("Wind"),
            .pump = Plays("PumpMachine"),
            .fire = Plays("SquareFireCrackle"),
            .insects = Plays("Insects"),
            .gulls = Listens("Gulls")};
}

class LevelAmbience : public GameTest {
protected:
    LevelAmbience()
    {
        RunFrames(1);
        Game::World()->SetPaused(true);
        StartNewGame(*this);
        StandInLevel(*this, "Saltmarsh");
    }

    void SetHour(std::int64_t hours)
    {
        Game::World()->worldTime().SetStartWorldTime(hours * WorldTime::HourInMs);
        RunFrames(SettleFrames);
    }
};

TEST_F(LevelAmbience, TheMarshSoundsAndShinesByDayAndNightAndGoesOnAfterASaveAndALoad)
{
    ASSERT_EQ(Game::World()->LevelName(), "Saltmarsh");
    SetHour(Midnight);
    const Heard night = Listen();
    EXPECT_EQ(night, (Heard{.surf = true, .wind = true, .pump = true, .fire = true, .insects = true}))
        << "insects at night, and no gulls";
    EXPECT_TRUE(LampsLit());

    ASSERT_TRUE(SaveGameLogic::SaveGame(*Game::World(), AmbienceSlot, false));
    RestartGame(*this);
    ASSERT_TRUE(LoadGameLogic::LoadGame(*Game::World(), AmbienceSlot));
    // The loaded level needs its switch frames first, and then the settle frames for the day
    // switches to follow the restored clock.
    RunFrames(LevelSwitchFrames + SettleFrames);
    ASSERT_EQ(Game::World()->LevelName(), "Saltmarsh");
    EXPECT_EQ(Listen(), night) << "after a save and a load";

    SetHour(Noon);
    EXPECT_EQ(Listen(), (Heard{.surf = true, .wind = true, .pump = true, .fire = true, .gulls = true}))
        << "gulls by day, and the insects fall silent";
    EXPECT_FALSE(LampsLit()) << "the lamps are put out by day";
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
