/*
 * Checks the map screen from its first picture to a tap that sends the player walking. The fixture
 * writes small pictures and place lists to the content folder, starts a game in the yard, and
 * MakePanel then builds a window with a picture, markers, a player mark and a fog layer. Tests
 * drive that window through zoom, pan, pointer events or the switch to the world map, and run
 * frames where the result arrives later. Expected values are pixels from the picture's middle,
 * worked out from the picture sizes and the walk grid, so changing a size in the fixture changes
 * the numbers in most tests.
 */
#include "screens/worldmap/MapView.h"
#include "combat/control/PlayerControl.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "game/weather/Weather.h"
#include "game/worldmap/WorldMap.h"
#include "hud/uikit/LocText.h"
#include "scene/character/CharacterTest.h"
#include "screens/worldmap/MapFogOfWarView.h"
#include "screens/worldmap/MapNavigation.h"
#include "screens/worldmap/MapPlayerView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;
using testing::ElementsAre;

/// A 400 x 400 window onto the picture of a level whose walk grid is 20 cells by 10, drawn 800 x 600; the world map's
/// picture is 1000 x 1000. The level's mini-map has the yard and the well; the world map's has the level itself.
class MapViewTest : public CharacterTest {
protected:
    MapViewTest()
    {
        // The level's name is read only after the game exists, because the picture and the place
        // list below are filed under it. Both must be on disk before a test calls MakePanel.
        StandInTheYard();
        game = Game::World();
        level = game->LevelName();
        // A cell is two units wide, so the level measures 40 units by 20. On an 800 x 600 picture
        // one unit is 20 pixels across and 30 up, which is the scale behind the player marks
        // expected below.
        Grid(std::vector<std::string>(10, std::string(20, '.')));
        WritePicture(level, 800, 600);
        WritePicture("WorldMap", 1000, 1000);
        // Places are given in pixels from the picture's middle with y pointing up, while worldSize
        // counts walk cells and matches the grid above.
        WriteContent("Entities/MiniMap/" + level + ".asset.json",
                     R"({"class": "MiniMapProto", "worldSize": [20, 10], "places": [
                         {"id": "Yard", "placeType": "Location", "x": 100, "y": -50, "w": 40, "h": 30,
                          "localization": "location.yard"},
                         {"id": "Well", "placeType": "Small_Location", "x": -10, "y": 20, "w": 8, "h": 8,
                          "localization": "location.well"}]})");
        // The entry's id is the level's own name, which is how the world map finds the place where
        // the level lies. At (250, 500) on a 1000 x 1000 picture it sits on the top edge, so tests
        // can also see panning stop short of it.
        WriteContent("Entities/MiniMap/WorldMap.asset.json",
                     fmt::format(R"({{"class": "MiniMapProto", "worldSize": [150, 150], "places": [
                         {{"id": "{}", "x": 250, "y": 500, "w": 20, "h": 20, "localization": "location.here"}}]}})",
                                 level));
    }

    /// A game whose level is named "Yard": the game names its first level after the scene.
    void StandInTheYard()
    {
        WriteContent("Scenes/Yard.scene.json", "{}");
        // The load is only requested here and carried out by the next call. The Game component
        // comes after both, since it takes its first level's name from the scene that is current
        // when it starts.
        engine::Scene::Load("Yard");
        engine::Scene::RunRequestedLoad();
        const Ref<SceneObject> object = engine::Scene::Create("Game");
        object->AddComponent<Weather>();
        object->AddComponent<Game>();
        RunFrames(1);
    }

    // One flat colour is enough, as the tests look at the picture's size and never at its pixels.
    void WritePicture(const std::string& name, int width, int height)
    {
        WriteContent("UI/Minimap/" + name + ".png",
                     engine::Picture::Filled(width, height, engine::Color32(200, 180, 140, 255)).EncodePng());
    }

    /// `follow` keeps the picture on the player.
    void MakePanel(float maxZoom, bool follow = false)
    {
        // Braces are doubled for fmt, so the label's key comes out as {0}, a slot for the place's
        // own key. The templates' parent is inactive, which keeps the pattern marker itself off
        // the map.
        panel = Build(fmt::format(R"({{"name": "Panel", "components": {{"Canvas": {{}}}}, "children": [
            {{"name": "Switch"}},
            {{"name": "Window", "components": {{"RectTransform": {{"size": [400, 400]}},
                "MapView": {{"_mapImage": "Picture", "_maskRT": ".", "_maxZoom": {},
                            "_placeTemplate": "../Templates/Place", "_placesContainer": "Picture/Places",
                            "_globalAvailable": {{"target": "../Switch", "call": "SetActive"}}}},
                "MapNavigation": {{"_mapView": "."}},
                "MapPlayerView": {{"_playerIndicator": "Picture/Player", "_map": ".", "_updateMapLocation": {}}}}},
             "children": [
                {{"name": "Picture", "components": {{"Image": {{}}}}, "children": [
                    {{"name": "Places", "components": {{"RectTransform": {{}}}}}},
                    {{"name": "Player", "components": {{"RectTransform": {{"size": [12, 12]}}}}}}]}},
                {{"name": "Fog", "components": {{"Image": {{}}, "MapFogOfWarView": {{"_fowImage": "."}}}}}}]}},
            {{"name": "Templates", "active": false, "children": [
                {{"name": "Place", "components": {{"RectTransform": {{}}, "MapPlaceView": {{"_name": "Label"}}}},
                 "children": [{{"name": "Label", "components": {{"Label": {{}}, "LocText": {{"_text": ".", "_key": "{{0}}"}}}}}}]}}]}}]}})",
                                  maxZoom, follow));
        // A failed ASSERT leaves only this function, not the test that called it, so window and
        // view would keep their earlier values.
        ASSERT_TRUE(panel);
        RunFrames(3);
        window = panel->Find("Window");
        view = window->GetComponent<MapView>();
    }

    // Its size is that of the picture file whatever the zoom, because zooming changes the scale of
    // the transform and not the rectangle.
    engine::RectTransform& PictureRect() const { return engine::RectTransform::Of(*window->Find("Picture")); }

    Vector3 PictureScale() const { return window->Find("Picture")->GetTransform().LocalScale(); }

    // Gives the names of the markers in sight, in the order of Places(). Empty entries and markers
    // that are switched off are passed over, so the list can be shorter than Places().
    std::vector<std::string> ActivePlaces() const
    {
        std::vector<std::string> names;
        for (const Ref<MapPlaceView>& place : view->Places()) {
            if (place && place->GetSceneObject().ActiveInHierarchy())
                names.push_back(place->GetSceneObject().Name());
        }
        return names;
    }

    Ref<Game> game;
    std::string level;
    // MakePanel replaces panel, window and view together. After a test destroys the panel, the
    // other two must not be used until the next MakePanel.
    Ref<SceneObject> panel;
    Ref<SceneObject> window;
    Ref<MapView> view;
};

TEST_F(MapViewTest, TheZoomGoesDownToTheWholePictureAndPansOnlyToItsEdges)
{
    struct Case {
        const char* name;
        float maxZoom;
        float zoom;
        Vector2 position;
        float shownZoom;
        Vector2 shownPosition;
    };
    // 800 x 600 fits a 400 x 400 window whole at a zoom of 1/2; the free play is half the overhang on each axis, and
    // along an edge shorter than the window the picture stays in the middle.
    const Case cases[] = {
        {"within the limits", 2, 1.5f, {100, -50}, 1.5f, {100, -50}},
        {"below the whole picture", 2, 0.25f, {0, 0}, 0.5f, {0, 0}},
        {"above the largest", 2, 3, {0, 0}, 2, {0, 0}},
        {"a largest zoom below the whole picture", 0.25f, 0.25f, {0, 0}, 0.5f, {0, 0}},
        {"panned past the corner", 2, 1, {1000, -1000}, 1, {200, -100}},
        {"shorter than the window upwards", 2, 0.625f, {100, 100}, 0.625f, {50, 0}},
        {"zero asked for", 2, 0, {0, 0}, 0.5f, {0, 0}},
    };
    MakePanel(2);
    // The limits in the table are worked out for this size, so a different one stops the test here
    // rather than failing case by case.
    ASSERT_EQ(PictureRect().Size(), Vector2(800, 600));
    for (const Case& test : cases) {
        // A new panel for each case keeps the zoom and pan of one from leaking into the next. With
        // a largest zoom of 0.25 the two limits cross, and the lower one, 0.5 for the whole
        // picture, wins.
        MakePanel(test.maxZoom);
        view->SetZoom(test.zoom);
        // The position is set after the zoom because the free play depends on it. At 1 it is (800
        // - 400) / 2 = 200 across and (600 - 400) / 2 = 100 up. At 0.625 the picture is 500 x 375,
        // which leaves 50 across and nothing upwards.
        view->SetPosition(test.position);
        EXPECT_FLOAT_EQ(view->Zoom(), test.shownZoom) << test.name;
        EXPECT_FLOAT_EQ(PictureScale().x, test.shownZoom) << test.name;
        // Only x and y carry the zoom; the depth scale stays at 1.
        EXPECT_FLOAT_EQ(PictureScale().z, 1) << test.name;
        EXPECT_EQ(view->Position(), test.shownPosition) << test.name;
        const Vector3 placed = window->Find("Picture")->GetTransform().LocalPosition();
        EXPECT_EQ(Vector2(placed.x, placed.y), test.shownPosition) << test.name;
        engine::Destroy(panel);
        RunFrames(1);
    }
}

TEST_F(MapViewTest, ZoomingKeepsTheMapPointInTheCentre)
{
    MakePanel(4);
    // The position is the picture's offset in window pixels, so it must grow with the zoom to hold
    // the same map point in the centre: (100, 50) at 1 becomes (200, 100) at 2 and (400, 200) at
    // 4.
    view->SetPosition({100, 50});
    view->SetZoom(2);
    EXPECT_EQ(view->Position(), Vector2(200, 100));
    view->SetZoom(1);
    EXPECT_EQ(view->Position(), Vector2(100, 50));
    view->SetZoom(4);
    // The zoom is already at its limit of 4, so the position must be scaled by the zoom really
    // reached. Scaling by the 8 asked for would give (800, 400).
    view->SetZoom(8);
    EXPECT_EQ(view->Position(), Vector2(400, 200)) << "a pinch past the largest zoom does not pan";
}

TEST_F(MapViewTest, APictureOpensWithThePartyAndTheKnownPlacesInSight)
{
    // The yard, 40 x 30 at (100, -50), is in sight beside a mark at (220, 150) at the opening zoom; beside one in the
    // far corner only from farther back than the covering zoom.
    struct Case {
        Vector3 standing;
        Vector2 mark;
        bool drawnBack;
    };
    const Ref<CharacterComponent> person = MakePerson(Caps::Player, {30, 0, 15});
    // The yard has to be known before the panel is built, as the opening zoom takes in the known
    // places. The well is not known and so plays no part.
    game->map().AddLocation("Yard");
    // At zoom 1 the first mark and the yard are 120 by 200 pixels apart and fit the 400 x 400
    // window. The second mark comes from 0.2 units: 0.2 x 20 - 400 = -396 and 0.2 x 30 - 300 =
    // -294. It is 496 pixels from the yard across, too far for zoom 1.
    for (const Case& test : {Case{{30, 0, 15}, {220, 150}, false}, Case{{0.2f, 0, 0.2f}, {-396, -294}, true}}) {
        person->GetTransform().SetPosition(test.standing);
        RunFrames(2);
        MakePanel(4);
        if (test.drawnBack) {
            // The covering zoom is the smallest that leaves no bare edge, 400 / 600 = 2/3. The
            // whole picture fits at 400 / 800 = 1/2.
            EXPECT_LT(view->Zoom(), 2.0f / 3) << "drawn back past the covering zoom";
            EXPECT_GE(view->Zoom(), 0.5f) << "but no farther than the whole picture";
        } else {
            EXPECT_FLOAT_EQ(view->Zoom(), 1) << "the opening zoom, with every place in sight";
        }
        for (const Vector2& point : {test.mark, Vector2(100, -50)}) {
            // Turns a point of the picture into window pixels from the window's middle, where 200
            // is the edge. The zoom applies before the offset.
            const Vector2 inWindow = point * view->Zoom() + view->Position();
            EXPECT_LE(std::abs(inWindow.x), 200) << point.x << " from " << test.mark.x;
            EXPECT_LE(std::abs(inWindow.y), 200) << point.y << " from " << test.mark.x;
        }
        engine::Destroy(panel);
        RunFrames(1);
    }
}

TEST_F(MapViewTest, KnownPlacesAreMarkedAndTheCarStandsWhereItIsParked)
{
    game->map().AddLocation("Yard");
    auto vehicle = std::make_unique<VehicleData>();
    // Spelt in capitals on purpose: the car's location has to match the place's id "Yard"
    // regardless of case.
    vehicle->location = "YARD";
    game->SetVehicle(std::move(vehicle));
    MakePanel(2);

    EXPECT_THAT(ActivePlaces(), ElementsAre("Yard"));
    const Ref<MapPlaceView> yard = view->Places().front();
    engine::RectTransform& rect = engine::RectTransform::Of(yard->GetSceneObject());
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, -50));
    EXPECT_EQ(rect.SizeDelta(), Vector2(40, 30));
    EXPECT_EQ(yard->GetSceneObject().Find("Label")->GetComponent<LocText>()->Shown(), "location.yard");
    ASSERT_TRUE(view->CarMarker());
    EXPECT_TRUE(view->CarMarker()->ActiveInHierarchy());
    // The car's marker hangs under the marker of its place, so it needs no coordinates of its own.
    EXPECT_EQ(view->CarMarker()->Parent(), &yard->GetSceneObject());
    // Taken from worldSize in the level's place list, in cells.
    EXPECT_EQ(view->WorldMapSize, Vector2Int(20, 10));

    // Driven, the car is nowhere on the map; a place learnt since is marked at the next picture.
    game->Vehicle()->drive = true;
    game->map().AddLocation("Well");
    // The level is already on show, but forcing it again draws a new picture, and that is when the
    // newly learnt well gets its marker.
    view->ForceShowWorld(false);
    RunFrames(2);
    EXPECT_THAT(ActivePlaces(), ElementsAre("Yard", "Well"));
    EXPECT_FALSE(view->CarMarker()->ActiveInHierarchy());
}

TEST_F(MapViewTest, TheWorldMapRecordsWhereTheLevelLiesEvenBeforeItIsKnown)
{
    MakePanel(2);
    EXPECT_TRUE(panel->Find("Switch")->ActiveSelf()) << "the world switch is offered inside a level";

    view->ForceShowWorld(true);
    RunFrames(2);
    EXPECT_EQ(view->LevelName(), "WorldMap");
    EXPECT_EQ(PictureRect().Size(), Vector2(1000, 1000));
    // The level was never added to the known locations, so it has no marker, yet its place in the
    // list is still used for the position below.
    EXPECT_TRUE(ActivePlaces().empty());
    // The yard lies 250 pixels right of the picture's middle and 500 above it, that is three quarters of the way
    // across a world of 150 cells, two units each, and at its top edge.
    EXPECT_EQ(game->m_WorldPos, Vector2(225, 300));
    EXPECT_EQ(view->WorldMapSize, Vector2Int(150, 150));
}

TEST_F(MapViewTest, ALevelWithoutAPictureShowsTheBlankMap)
{
    // The world map "Far" has neither a picture nor a place list, so the picture named NoMap
    // stands in and no markers appear. Its size differs from the fixture's other pictures, so the
    // size alone shows which one was loaded.
    WritePicture("NoMap", 640, 480);
    game->SetWorldMapID("Far");
    MakePanel(2);
    view->ForceShowWorld(true);
    RunFrames(2);
    EXPECT_EQ(view->LevelName(), "WorldMapFar");
    EXPECT_EQ(PictureRect().Size(), Vector2(640, 480));
    EXPECT_TRUE(view->Places().empty());
}

TEST_F(MapViewTest, CentringOnThePlayerAllowsForTheZoom)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::Player, {30, 0, 15});
    RunFrames(2);
    MakePanel(4, true);
    const Ref<SceneObject> indicator = window->Find("Picture")->Find("Player");
    // The player stands at the centre of cell (15, 7): 31 of 40 units across, and three quarters of the way up.
    const Vector3 mark = indicator->GetTransform().LocalPosition();
    EXPECT_EQ(Vector2(mark.x, mark.y), Vector2(220, 150)) << "placed on the picture that arrived after enabling";

    // At zoom 2 the free play is 600 by 400, so centring on the mark at (220, 150) reaches the
    // full (-440, -300) without being cut off at an edge.
    view->SetZoom(2);
    window->GetComponent<MapPlayerView>()->ResetToPlayerPlace();
    EXPECT_EQ(view->Position(), Vector2(-440, -300)) << "the mark's place on the picture, twice as large";

    // With following on, the picture moves without another call to ResetToPlayerPlace. The mark is
    // 11 x 20 - 400 = -180 and 5 x 30 - 300 = -150, and the position is its negative times the
    // zoom of 2.
    person->GetTransform().SetPosition({11, 0, 5});
    person->GetTransform().SetEulerAngles({0, 90, 0});
    RunFrames(2);
    const Vector3 moved = indicator->GetTransform().LocalPosition();
    EXPECT_EQ(Vector2(moved.x, moved.y), Vector2(-180, -150));
    EXPECT_EQ(view->Position(), Vector2(360, 300));
    // A heading of 90 degrees becomes a turn of -90 about z, which reads back as 270.
    EXPECT_NEAR(indicator->GetTransform().LocalEulerAngles().z, 270, 0.01f) << "turned by minus the heading";
}

TEST_F(MapViewTest, TheWorldViewPutsTheMarkAtThePartysPlaceOnTheWorldMap)
{
    MakePerson(Caps::Player, {30, 0, 15});
    RunFrames(2);
    MakePanel(4);
    view->ForceShowWorld(true);
    RunFrames(2);
    window->GetComponent<MapPlayerView>()->SetWorldView(true);
    const Vector3 mark = window->Find("Picture")->Find("Player")->GetTransform().LocalPosition();
    // On the place that the world map's asset gives the yard, from the picture's middle.
    EXPECT_EQ(game->m_WorldPos, Vector2(225, 300));
    EXPECT_EQ(Vector2(mark.x, mark.y), Vector2(250, 500));
    // At zoom 1 the free play is (1000 - 400) / 2 = 300 each way, so the 250 across is reached and
    // the 500 up is cut to 300. The free play does not grow in proportion to the zoom, so these
    // numbers fit the opening zoom of 1 only.
    EXPECT_EQ(view->Position(), Vector2(-250, -300) * view->Zoom()) << "as far towards the mark as the edge allows";
}

TEST_F(MapViewTest, TwoFingersPanAndPinchAndATapSendsThePlayer)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::Player, {1, 0, 1});
    RunFrames(2);
    MakePanel(4);
    auto navigation = window->GetComponent<MapNavigation>();
    const engine::Rect screen = engine::RectTransform::Of(*window).ScreenRect();
    const Vector2 centre = screen.Center();
    auto pointer = [](int id, Vector2 position) {
        engine::PointerEventData event;
        event.pointerId = id;
        event.position = position;
        return event;
    };
    // A known zoom and offset make the results below plain numbers, whatever view the panel opened
    // with.
    view->SetZoom(1);
    view->SetPosition({0, 0});
    auto a = pointer(0, centre + Vector2(-20, 0));
    auto b = pointer(1, centre + Vector2(20, 0));
    navigation->OnPointerDown(a);
    navigation->OnPointerDown(b);
    auto spread = pointer(1, centre + Vector2(60, 0));
    navigation->OnDrag(spread);
    // The centre moved by 20 and the mean distance from it went from 20 to 40.
    EXPECT_FLOAT_EQ(view->Zoom(), 2);
    // The pan of 20 is carried through the doubling of the zoom, which gives 40. Only the distance
    // is checked, not the direction.
    EXPECT_NEAR(std::abs(view->Position().x), 40, 0.01f);
    navigation->OnPointerUp(a);
    navigation->OnPointerUp(spread);

    view->SetZoom(1);
    view->SetPosition({0, 0});
    const engine::Rect picture = PictureRect().ScreenRect();
    // Three quarters across and half way up a grid of 20 by 10 is cell (15, 5), the end of the
    // path expected below.
    auto tap = pointer(0, Vector2{picture.x + picture.width * 0.75f, picture.y + picture.height * 0.5f});
    int destinations = 0;
    navigation->OnDestinnationChanged.Add(this, [&destinations] { ++destinations; });
    navigation->OnPointerClick(tap);
    EXPECT_EQ(destinations, 1);
    // The path is looked for a frame after the tap, while the destination event has already been
    // counted during the click.
    RunFrames(1);
    ASSERT_TRUE(person->HasPath());
    EXPECT_EQ(person->Path().back().x, 15);
    EXPECT_EQ(person->Path().back().y, 5);

    // Beyond the grid's edge, or with walking forbidden, the tap sends nobody.
    auto outside = pointer(0, Vector2{picture.x + picture.width * 1.2f, picture.y + picture.height * 0.5f});
    navigation->OnPointerClick(outside);
    navigation->TogglePlayerNavigation(false);
    navigation->OnPointerClick(tap);
    // Still one, so neither the tap at 1.2 of the width, past the last column, nor the one with
    // walking switched off raised the event.
    EXPECT_EQ(destinations, 1);
}

TEST_F(MapViewTest, TheFogShowsTheLevelsLiveCellsOrTheWorldsSavedOnes)
{
    Game::FogOfWarClear(game->FogOfWar());
    MakePanel(2);
    const Ref<MapFogOfWarView> fog = window->Find("Fog")->GetComponent<MapFogOfWarView>();
    ASSERT_TRUE(fog->Texture());
    EXPECT_EQ(fog->Texture()->Format(), engine::TextureFormat::Alpha);
    // Reads the texture anew at each call, so the same helper serves before and after a refresh.
    // There is one byte per cell: 0 is seen and 255 is fully veiled.
    const auto bytes = [&fog] {
        return std::vector<std::uint8_t>(fog->Texture()->Bytes().begin(), fog->Texture()->Bytes().end());
    };
    EXPECT_EQ(bytes(), std::vector<std::uint8_t>(game->FogOfWar().begin(), game->FogOfWar().end()));

    // Seeing a cell refreshes it at once.
    Game::FogOfWarStep(10, 5, 2);
    EXPECT_EQ(bytes(), std::vector<std::uint8_t>(game->FogOfWar().begin(), game->FogOfWar().end()));
    EXPECT_TRUE(std::ranges::count(bytes(), 0) > 0);

    // The world map has no fog file yet: all of it is veiled.
    fog->ShowWorldForce(true);
    EXPECT_TRUE(std::ranges::all_of(bytes(), [](std::uint8_t cell) { return cell == 255; }));
    fog->ShowWorldForce(false);
    EXPECT_TRUE(std::ranges::count(bytes(), 0) > 0);
}

TEST_F(MapViewTest, ThePanelOfTheContentSwitchesPictureMarkAndFogTogether)
{
    // Here the panel comes from the game's own template instead of MakePanel, so the paths and
    // links between its parts are under test as well. The person stands in the level before the
    // panel opens.
    MakePerson(Caps::Player, {31, 0, 15});
    game->map().AddLocation("Yard");
    RunFrames(2);
    const Ref<SceneObject> holder = Build(R"({"name": "Screen", "components": {"Canvas": {}},
        "children": [{"name": "Map", "components": {"RectTransform": {"size": [500, 460]}},
                      "children": [{"name": "Panel", "template": "UI/Screens/MapPanel"}]}]})");
    ASSERT_TRUE(holder);
    RunFrames(3);
    const Ref<MapView> shown = holder->Find("Map/Panel/Window")->GetComponent<MapView>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->LevelName(), level);
    // An ASSERT, because the next line takes the first marker and needs one to be there.
    ASSERT_EQ(shown->Places().size(), 1u);
    EXPECT_EQ(shown->Places().front()->GetComponentInChildren<LocText>()->Shown(), "location.yard");
    const Ref<SceneObject> toggle = holder->Find("Map/Panel/Bar/WorldSwitch");
    EXPECT_TRUE(toggle->ActiveSelf());

    // One change of the toggle has to reach the map view and the player mark. No part is switched
    // by hand, unlike in the tests above.
    toggle->GetComponent<engine::Toggle>()->SetIsOn(true);
    RunFrames(2);
    EXPECT_EQ(shown->LevelName(), "WorldMap");
    const Vector3 mark = holder->Find("Map/Panel/Window/Picture/Player")->GetTransform().LocalPosition();
    EXPECT_EQ(Vector2(mark.x, mark.y), Vector2(250, 500)) << "the yard's place on the world map";
}

} // namespace
} // namespace Zelk::test
