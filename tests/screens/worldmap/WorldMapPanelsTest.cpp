/*
 * Checks what surrounds travel by car: the veil over the world map, the car panel with its
 * step-out button and phone scaling, and objects that lose their interaction spots on the world
 * map. The fog tests open a few cells first and then watch the veil change over simulated time.
 * The panel tests change the vehicle's drive flag and then raise a level event, enable the panel
 * or call its operation, because the flag alone does not move the panel. The last test goes
 * through two real level switches and compares the same object in both.
 */
#include "combat/control/PlayerControl.h"
#include "engine/core/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GlobalEvents.h"
#include "frontend/device/DeviceMetrics.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "scene/character/CharacterTest.h"
#include "scene/path/Pathfinder.h"
#include "screens/worldmap/PobedaView.h"
#include "screens/worldmap/WorldMapFogOfWar.h"

namespace Zelk::test {

namespace {

constexpr int TravelFogSide = Game::FogOfWarMapX;

// Cells are stored row by row, so (10, 50) is ten full rows plus 50. Row comes first, then column.
int TravelFogCell(int row, int column)
{
    return row * TravelFogSide + column;
}

class WorldMapFogTest : public CharacterTest {
protected:
    WorldMapFogTest()
    {
        Grid(std::vector<std::string>(8, std::string(60, '.')));
        const Ref<CharacterComponent> player = MakePerson(Character::CharacterCaps::Player, At(1, 1));
        RunFrames(1);
        // The game has to know its player, since the veil tells near land from far by where the
        // party is.
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
        Game::FogOfWarClear(Game::World()->FogOfWar());
        // Zero marks a cell as seen. The three are one on the border, one near the party and one
        // far from it; they are opened before the fog is built, so it finds them at its first
        // refresh.
        for (const int cell : {TravelFogCell(0, 10), TravelFogCell(10, 10), TravelFogCell(10, 50)})
            Game::World()->FogOfWar()[static_cast<std::size_t>(cell)] = 0;
    }

    float Alpha(int row, int column) const
    {
        return fog->Pixels()[static_cast<std::size_t>(TravelFogCell(row, column))].a;
    }

    Ref<WorldMapFogOfWar> fog;
};

TEST_F(WorldMapFogTest, SeenLandClearsAtOnceThenFarLandIsVeiledByHalfGradually)
{
    // A short wait ends the direct phase early: 0.05 loses 0.02 at each refresh and passes zero at
    // the third, about 0.3 seconds in. The two frames run next still fall within that phase.
    fog = Build(R"({"components": {"WorldMapFogOfWar": {"waitTime": 0.05}}})")->GetComponent<WorldMapFogOfWar>();
    RunFrames(2);
    EXPECT_EQ(Alpha(10, 10), 0);
    EXPECT_EQ(Alpha(10, 50), 0);
    EXPECT_EQ(Alpha(20, 20), 1) << "hidden";
    EXPECT_EQ(Alpha(0, 10), 1) << "the border is always veiled";

    RunSeconds(1);
    EXPECT_EQ(Alpha(10, 10), 0) << "near the party";
    // The bounds catch the veil part of the way, which shows that it thickens gradually instead of
    // jumping to a half.
    EXPECT_GT(Alpha(10, 50), 0.2f) << "far from the party";
    EXPECT_LT(Alpha(10, 50), 0.5f);
    RunSeconds(5);
    EXPECT_NEAR(Alpha(10, 50), 0.5f, 0.01f);
    // The half veil is for seen land only. The border cell stays fully covered although it was
    // opened in the fixture, and so does the land never seen.
    EXPECT_EQ(Alpha(0, 10), 1);
    EXPECT_EQ(Alpha(20, 20), 1);
}

TEST_F(WorldMapFogTest, TheDirectPhaseLastsUntilTheRefreshFramesAddUpToTheWaitTime)
{
    fog = Build(R"({"components": {"WorldMapFogOfWar": {}}})")->GetComponent<WorldMapFogOfWar>();
    // Refreshes every 0.1 s, each taking one 0.02 s frame off the second: fifty of them, five seconds.
    RunSeconds(4.8f);
    EXPECT_GT(fog->waitTime, 0);
    EXPECT_EQ(Alpha(10, 50), 0);
    RunSeconds(0.6f);
    EXPECT_LE(fog->waitTime, 0);
    EXPECT_GT(Alpha(10, 50), 0);
}

using PobedaPanelTest = GameTest;

TEST_F(PobedaPanelTest, TheContentFollowsDrivingOnlyAtALevelSwitchOrWhenEnabled)
{
    const Ref<SceneObject> panel =
        Build(R"({"components": {"PobedaView": {"_content": "Content"}}, "children": [{"name": "Content"}]})");
    const Ref<SceneObject> content = panel->Find("Content");
    EXPECT_FALSE(content->ActiveSelf()) << "no car";

    Game::World()->AddVehicle("Pobeda");
    // Setting the flag sends no event, so the panel stays as it was until the next level switch.
    Game::World()->Vehicle()->drive = true;
    RunFrames(1);
    EXPECT_FALSE(content->ActiveSelf()) << "not in between";
    GlobalEvents::PerformEvent(GlobalEvents::PrepareNextLevel{"WorldMap1", "EnterPoint"});
    EXPECT_TRUE(content->ActiveSelf());

    Game::World()->Vehicle()->drive = false;
    GlobalEvents::PerformEvent(GlobalEvents::LevelLoaded{"Quarry", "OutVehiclePoint"});
    EXPECT_FALSE(content->ActiveSelf()) << "the car that drove in is parked once the level has loaded";

    // The flag is true for one frame and false again before the panel is enabled, so enabling must
    // read the value of that moment.
    Game::World()->Vehicle()->drive = true;
    RunFrames(1);
    Game::World()->Vehicle()->drive = false;
    panel->SetActive(false);
    panel->SetActive(true);
    EXPECT_FALSE(content->ActiveSelf());

    panel->SetActive(false);
    Game::World()->Vehicle()->drive = true;
    GlobalEvents::PerformEvent(GlobalEvents::PrepareNextLevel{"WorldMap1", "EnterPoint"});
    // Checks the content's own switch, because under a disabled panel it would be out of sight in
    // any case.
    EXPECT_FALSE(content->ActiveSelf()) << "a disabled panel does not listen";
}

/// A driven car, a player standing at (5, 0, 5) and a panel with the step-out button's operation.
class CarPanelGetOutTest : public CharacterTest {
protected:
    CarPanelGetOutTest()
    {
        Grid(std::vector<std::string>(8, std::string(8, '.')));
        // The template's name matches the vehicle id used in the test. The door lies four units
        // along x, so a car left at (5, 0, 5) puts the party at x = 9, which is still on the grid
        // of 8 cells, 16 units wide.
        WriteContent("Entities/Interactive/Car.template.json",
                     R"({"components": {"InteractiveComponent": {}, "PathBlocker": {}},
                        "children": [{"name": "OutVehiclePoint", "position": [4, 0, 0]}]})");
        player = MakePerson(Character::CharacterCaps::Player, Vector3(5, 0, 5));
        RunFrames(1);
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
        panel = Build(R"({"components": {"PobedaView": {"_content": "Content"}}, "children": [{"name": "Content"}]})")
                    ->GetComponent<PobedaView>();
    }

    Ref<CharacterComponent> player;
    Ref<PobedaView> panel;
};

TEST_F(CarPanelGetOutTest, SteppingOutLeavesTheCarWhereItStoodAndThePartyAtItsDoor)
{
    // GetOut must do nothing without a car, and nothing while the car is not driven. Both are
    // tried before the case that works, so the car object found later can only come from the last
    // call.
    panel->GetOut();
    EXPECT_FALSE(engine::Scene::Find("PlayerVehicle")) << "no car";

    Game::World()->AddVehicle("Car");
    panel->GetOut();
    EXPECT_FALSE(engine::Scene::Find("PlayerVehicle")) << "nobody drives";

    Game::World()->Vehicle()->drive = true;
    // The panel does not follow the flag by itself, so it is refreshed by hand to have its content
    // showing before the party steps out.
    panel->UpdateView();
    ASSERT_TRUE(panel->GetSceneObject().Find("Content")->ActiveSelf());
    Game::World()->Player()->m_InteractiveType = PlayerControl::MenuType::Use;
    panel->GetOut();
    EXPECT_EQ(Game::World()->Player()->m_InteractiveType, PlayerControl::MenuType::None)
        << "the car left behind does not take the use that put the party in it for a new one";
    const Ref<SceneObject> car = engine::Scene::Find("PlayerVehicle");
    ASSERT_TRUE(car);
    // The car takes the spot where the player stood, and it is the player who moves to the door.
    EXPECT_EQ(car->GetTransform().Position(), Vector3(5, 0, 5));
    EXPECT_FALSE(Game::World()->IsDriveVehicle());
    EXPECT_FLOAT_EQ(player->GetTransform().Position().x, 9) << "at the door, four units to the side";
    EXPECT_FALSE(panel->GetSceneObject().Find("Content")->ActiveSelf()) << "the panel goes with the driving";
}

TEST_F(PobedaPanelTest, OnAPhoneThePanelIsRescaledAndItsLabelsResized)
{
    constexpr std::string_view Panel = R"({"components": {"Canvas": {}, "PobedaScalerPhone": {"_corectionFactor": 1.5,
        "_pobedaRect": "Car", "_distanceText": "Car/Distance", "_petrolText": "Car/Petrol", "_distanceFontSize": 30,
        "_petrolFontSize": 20}},
        "children": [{"name": "Car", "components": {"RectTransform": {"anchor": "Center", "size": [200, 100]}},
        "children": [{"name": "Distance", "components": {"Label": {"fontSize": 12}}},
                     {"name": "Petrol", "components": {"Label": {"fontSize": 12}}}]}]})";
    engine::Screen::SetSize(1280, 720);
    // With a density of 0 the panel keeps its 200 width and 12 point labels. At 400 the screen is
    // 3.2 by 1.8 inches and counts as a phone: 200 x 1.5 = 300, and the label takes the configured
    // size of 30.
    for (const auto& [dpi, width, distanceSize] : {std::tuple{0.0f, 200.0f, 12.0f}, {400.0f, 300.0f, 30.0f}}) {
        // Reset for each density, so that what was worked out for one does not serve the next.
        DeviceMetrics::Reset();
        engine::Screen::SetDpi(dpi);
        const Ref<SceneObject> car = Build(Panel)->Find("Car");
        EXPECT_FLOAT_EQ(car->GetComponent<engine::RectTransform>()->Width(), width) << dpi;
        EXPECT_FLOAT_EQ(car->Find("Distance")->GetComponent<engine::Label>()->FontSize(), distanceSize) << dpi;
    }
    DeviceMetrics::Reset();
}

TEST_F(PobedaPanelTest, TheCarPlateShowsItsValuesWhileDriving)
{
    Game::World()->AddVehicle("Pobeda");
    // Driving is set before the plate is built, because the content looks at it when enabled.
    Game::World()->Vehicle()->drive = true;
    const Ref<SceneObject> plate = Build(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Plate", "template": "UI/Screens/VehiclePanel"}]})");
    const Ref<SceneObject> content = plate->Find("Plate/Content");
    ASSERT_TRUE(content);
    EXPECT_TRUE(content->ActiveSelf());
    Game::World()->Vehicle()->fuel = 12.5f;
    Game::World()->Vehicle()->distance = 12;
    RunFrames(1);
    EXPECT_EQ(content->Find("Petrol/Value")->GetComponent<engine::Label>()->Text(), "12.5 / 55");
    // The text is rounded to one decimal and reads 0.0, though a little fuel is left. The lamp
    // lights for such a small rest too, not just for an empty tank.
    Game::World()->Vehicle()->fuel = 0.04f;
    RunFrames(1);
    EXPECT_EQ(content->Find("Petrol/Value")->GetComponent<engine::Label>()->Text(), "0.0 / 55");
    EXPECT_TRUE(content->Find("Petrol/Lamp")->ActiveSelf()) << "a nearly empty tank lights the lamp";
}

using InteractionSpotsTest = GameTest;

TEST_F(InteractionSpotsTest, ObjectsOnTheWorldMapLoseTheirSpotsAndKeepThemElsewhere)
{
    // Both levels get the same well, so only the level's name can make the difference.
    for (const std::string_view level : {"WorldMap1", "Quarry"}) {
        WriteContent(fmt::format("Levels/{}/Level.template.json", level),
                     R"({"name": "Level", "children": [{"name": "EnterPoint"}, {"name": "Well", "components": {
                         "PlacePoints": {}, "RemovePathPointOnWorldMap": {}}}]})");
        WriteContent(fmt::format("Levels/{}/Entities.json", level), "[]");
    }
    const Ref<Game>& game = Game::World();
    // With the id "1" the world map's level is WorldMap1, which makes the first level a world map
    // and leaves Quarry an ordinary one.
    game->SetWorldMapID("1");
    RunFrames(1);
    for (const auto& [level, keeps] : {std::pair{"WorldMap1", false}, {"Quarry", true}}) {
        game->NextLevel(level, "EnterPoint", false, false);
        // The switch takes several frames. The loop stops as soon as the name changes and gives up
        // after 30 frames, when the ASSERT below reports it.
        for (int frame = 0; frame < 30 && game->LevelName() != level; ++frame)
            RunFrames(1);
        RunFrames(2);
        ASSERT_EQ(game->LevelName(), level);
        const Ref<SceneObject> well = engine::Scene::Find("Well");
        ASSERT_TRUE(well) << level;
        EXPECT_EQ(static_cast<bool>(well->GetComponent<PlacePoints>()), keeps) << level;
    }
}

} // namespace

} // namespace Zelk::test
