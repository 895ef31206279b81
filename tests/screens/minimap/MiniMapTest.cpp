/*
 * Checks the map page: zoom, panning, fog, places, clicks that send the player walking, and the
 * switch between level map and world map. The fixture writes a small level, two pictures and a
 * list of places as content, then MakePage builds the page over them. Tests put the player and any
 * known places in the world before building the page, since the page reads them as it starts.
 * Input is handed straight to the component as pointer events, with frames run in between so that
 * labels, fog and path can catch up.
 */
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "game/weather/Weather.h"
#include "game/worldmap/WorldMap.h"
#include "hud/uikit/LocText.h"
#include "scene/character/CharacterTest.h"
#include "screens/minimap/MiniMapHUD.h"

#include <fmt/format.h>

#include <fstream>

namespace Zelk::test {
namespace {

using Caps = Character::CharacterCaps;

/// The PDA's map page in a level named "Minimap", whose walk grid is 20 cells by 10 and whose picture is 800 x 600,
/// seen through a 300 x 300 frame. The world map's picture is 1000 x 1000 and marks the camp and the well.
class MiniMapTest : public CharacterTest {
protected:
    // The order matters: the scene content must exist before it is loaded, and the Game object is
    // created in the loaded scene. One frame then passes before Game::World() is asked for the
    // running game.
    MiniMapTest()
    {
        WriteContent("Scenes/Minimap.scene.json", "{}");
        engine::Scene::Load("Minimap");
        engine::Scene::RunRequestedLoad();
        const Ref<SceneObject> object = engine::Scene::Create("Game");
        object->AddComponent<Weather>();
        object->AddComponent<Game>();
        RunFrames(1);
        game = Game::World();
        // Ten equal rows of twenty open cells leave no obstacle, so a path can end at whichever
        // cell a test presses.
        Grid(std::vector<std::string>(10, std::string(20, '.')));
        WritePicture("Minimap", 800, 600);
        WritePicture("WorldMap", 1000, 1000);
        WriteContent("Entities/MiniMap/WorldMap.asset.json",
                     R"({"class": "MiniMapProto", "worldSize": [100, 100], "places": [
                         {"id": "TrainingCamp", "placeType": "Location", "x": 100, "y": 100, "w": 10, "h": 10,
                          "localization": "location.trainingcamp"},
                         {"id": "Well", "placeType": "Small_Location", "x": -100, "y": 50, "w": 4, "h": 4,
                          "localization": "location.well"}]})");
    }

    // The picture is one flat opaque colour, because the tests depend on its size and not on what
    // it shows.
    void WritePicture(const std::string& name, int width, int height)
    {
        WriteContent("UI/Minimap/" + name + ".png",
                     engine::Picture::Filled(width, height, engine::Color32(200, 180, 140, 255)).EncodePng());
    }

    // Called by a test once its player, fog and known places are ready. The results go into
    // members because ASSERT_TRUE can be used only in a function that returns void.
    void MakePage()
    {
        page = Build(R"({"name": "Page", "components": {"Canvas": {}}, "children": [
            {"name": "Frame", "components": {"RectTransform": {"size": [300, 300]}}, "children": [
                {"name": "Picture", "components": {"Image": {},
                    "MiniMapHUD": {"_point": "Point", "_move": "Move", "ScaleText": "../../Scale",
                                   "MapText": "../../Name", "m_MapObjects": "Places", "_fogImage": "Fog"}},
                 "children": [
                    {"name": "Fog", "components": {"RectTransform": {"anchor": "Fill"}, "Image": {}}},
                    {"name": "Places", "components": {"RectTransform": {}}},
                    {"name": "Move", "components": {"RectTransform": {"size": [8, 8]}}},
                    {"name": "Point", "components": {"RectTransform": {"size": [10, 10]}}}]}]},
            {"name": "Scale", "components": {"Label": {}, "LocText": {"_text": "."}}},
            {"name": "Name", "components": {"Label": {}, "LocText": {"_text": "."}}}]})");
        ASSERT_TRUE(page);
        RunFrames(3);
        minimap = page->Find("Frame/Picture")->GetComponent<MiniMapHUD>();
    }

    std::string Scale() const { return page->Find("Scale")->GetComponent<LocText>()->Shown(); }
    // Reading x alone is enough for the tests, which treat the zoom as one number for both axes.
    float OwnScale() const { return minimap->GetSceneObject().GetTransform().LocalScale().x; }

    // The pointer is placed at the picture's centre. Zooming keeps the point under the pointer
    // still, so from here it changes the scale without pushing the picture sideways.
    void Wheel(float amount)
    {
        engine::PointerEventData event;
        event.position = engine::RectTransform::Of(minimap->GetSceneObject()).ScreenRect().Center();
        event.scrollDelta = {0, amount};
        minimap->OnScroll(event);
    }

    Ref<Game> game;
    Ref<SceneObject> page;
    Ref<MiniMapHUD> minimap;
};

TEST_F(MiniMapTest, TheScaleFollowsTheZoomWithinItsLimitsOnTheLevelAndTheWorldMap)
{
    MakePerson(Caps::Player, {11, 0, 5});
    RunFrames(2);
    MakePage();
    EXPECT_EQ(minimap->ShownLevel(), "Minimap");
    // The page opens with a denominator of 2, and the level's label counts 1000 for each unit of
    // it.
    EXPECT_EQ(Scale(), "1 : 2000");
    // The level made up for this test has no translated name, so the label shows the key itself:
    // the level's name in lower case after "location.".
    EXPECT_EQ(page->Find("Name")->GetComponent<LocText>()->Shown(), "location.minimap");

    struct Step {
        float wheel;
        float scale;
        const char* label;
    };
    // The wheel takes from the zoom's denominator, which stays between 1 and 3.
    const Step steps[] = {{1, 1, "1 : 1000"},
                          {1, 1, "1 : 1000"},
                          {-5, 1.0f / 3, "1 : 3000"},
                          {-1, 1.0f / 3, "1 : 3000"},
                          {1, 0.5f, "1 : 2000"}};
    for (const Step& step : steps) {
        Wheel(step.wheel);
        RunFrames(1);
        EXPECT_FLOAT_EQ(OwnScale(), step.scale) << step.wheel;
        EXPECT_EQ(Scale(), step.label) << step.wheel;
    }

    // The level was left at a denominator of 2 and the world map opens with the same 2, shown as 1
    // : 200000 because its label counts 100000 for each unit.
    minimap->SwitchLocalAndWorldMap();
    RunFrames(2);
    EXPECT_TRUE(minimap->IsVirtualWorldMapMode());
    EXPECT_EQ(minimap->ShownLevel(), "WorldMap");
    EXPECT_EQ(Scale(), "1 : 200000");
    Wheel(1);
    RunFrames(1);
    EXPECT_EQ(Scale(), "1 : 100000");

    // Both maps share one zoom. The wheel brought it to 1 on the world map, so the level returns
    // at 1 : 1000 and not at the 1 : 2000 it was left with.
    minimap->SwitchLocalAndWorldMap();
    RunFrames(1);
    EXPECT_FALSE(minimap->IsVirtualWorldMapMode());
    EXPECT_EQ(Scale(), "1 : 1000");
}

TEST_F(MiniMapTest, TheWheelKeepsThePointUnderThePointerInPlace)
{
    MakePerson(Caps::Player, {11, 0, 5});
    RunFrames(2);
    MakePage();
    // The page starts at a denominator of 2, so one step back gives 3, the smallest scale allowed.
    Wheel(-1);
    RunFrames(1);
    ASSERT_FLOAT_EQ(OwnScale(), 1.0f / 3);
    // A third of 800 x 600 fits the frame, so it is held at the centre.
    ASSERT_FLOAT_EQ(minimap->GetSceneObject().GetTransform().LocalPosition().x, 0);

    // The picture's point 150 right of its centre lies 50 right of the frame's centre, and stays there at full size.
    const engine::Rect picture = engine::RectTransform::Of(minimap->GetSceneObject()).ScreenRect();
    engine::PointerEventData event;
    // The point is given as a share of the picture's width, 150 / 800 = 0.1875 right of the
    // middle, which names the same spot at any scale.
    event.position = {picture.x + picture.width * (0.5f + 150.0f / 800), picture.y + picture.height / 2};
    // Two steps take the denominator from 3 to 1 in a single event. At full size the point lies
    // 150 from the picture's centre, so keeping it at 50 in the frame needs the picture at 50 -
    // 150 = -100.
    event.scrollDelta = {0, 2};
    minimap->OnScroll(event);
    EXPECT_FLOAT_EQ(OwnScale(), 1);
    EXPECT_NEAR(minimap->GetSceneObject().GetTransform().LocalPosition().x, -100, 0.01f);
}

TEST_F(MiniMapTest, TheWorldMapShowsItsSavedFogAndTheKnownPlacesOnly)
{
    MakePerson(Caps::Player, {11, 0, 5});
    // The place is learned and the fog is set before the page exists, so both have to be taken
    // over from the game when the page starts.
    game->map().AddLocation("Well");
    Game::FogOfWarClear(game->FogOfWar());
    Game::FogOfWarStep(10, 5, 3);
    RunFrames(2);
    MakePage();
    const Ref<SceneObject> places = page->Find("Frame/Picture/Places");
    // The camp is listed in the content too but was never learned. The size is asserted because
    // the next line takes the first child, which an empty list does not have.
    ASSERT_EQ(places->Children().size(), 1u) << "only the known place is made";
    const Ref<SceneObject> well = places->Children().front();
    EXPECT_EQ(well->Name(), "Well");
    EXPECT_FALSE(well->ActiveSelf()) << "places show only on the world map";
    EXPECT_FALSE(well->GetComponent<MiniMapLocationHUD>()->BigMode());

    // Collects the opacity of each pixel. A pixel has four bytes with alpha as the last, so the
    // loop reads bytes 3, 7, 11 and so on, which gives one value per fog cell.
    const auto alphas = [this] {
        std::vector<std::uint8_t> alpha;
        const auto bytes = minimap->FogTexture()->Bytes();
        for (std::size_t i = 3; i < bytes.size(); i += 4)
            alpha.push_back(bytes[i]);
        return alpha;
    };
    // Comparing whole lists checks the order of the cells as well as their values, so a flipped or
    // shifted fog would fail.
    EXPECT_EQ(alphas(), std::vector<std::uint8_t>(game->FogOfWar().begin(), game->FogOfWar().end()));

    // The world map shows its own saved fog, not the level's: never visited, it is hidden but for the disc that
    // learning "Well" cleared around that place.
    const std::vector<std::uint8_t> levelFog = alphas();
    minimap->SwitchLocalAndWorldMap();
    RunFrames(2);
    const std::vector<std::uint8_t> worldFog = alphas();
    EXPECT_NE(worldFog, levelFog);
    // The value 255 is a fully hidden cell. More than nine tenths must be hidden, but not all of
    // them, or the disc around the well would be missing.
    const auto hidden = std::ranges::count(worldFog, std::uint8_t{255});
    EXPECT_GT(hidden, std::ssize(worldFog) * 9 / 10);
    EXPECT_LT(hidden, std::ssize(worldFog));
    EXPECT_TRUE(well->ActiveSelf());

    page->SetActive(false);
    // The page is only switched off, not destroyed. A frame runs before the check so that the
    // removal of the places can take effect.
    RunFrames(1);
    EXPECT_TRUE(places->Children().empty()) << "closing the page drops its places";
}

TEST_F(MiniMapTest, ALeftPressSendsThePlayerAndARightDragPansWithinTheFrame)
{
    const Ref<CharacterComponent> person = MakePerson(Caps::Player, {11, 0, 5});
    RunFrames(2);
    MakePage();
    // One step from the opening denominator of 2 gives full size, on which the pan limits further
    // down are worked out.
    Wheel(1);
    RunFrames(1);
    ASSERT_FLOAT_EQ(OwnScale(), 1);

    const engine::Rect picture = engine::RectTransform::Of(minimap->GetSceneObject()).ScreenRect();
    engine::PointerEventData press;
    press.button = engine::PointerButton::Left;
    // Three quarters of the width over 20 cells is cell 15, and half the height over 10 cells is
    // cell 5.
    press.position = {picture.x + picture.width * 0.75f, picture.y + picture.height * 0.5f};
    minimap->OnPointerDown(press);
    RunFrames(1);
    ASSERT_TRUE(person->HasPath());
    EXPECT_EQ(person->Path().back().x, 15);
    EXPECT_EQ(person->Path().back().y, 5);
    EXPECT_TRUE(page->Find("Frame/Picture/Move")->ActiveSelf()) << "the destination is marked";

    // 800 x 600 at full size in a 300 x 300 frame can move 250 and 150 from the centre.
    engine::PointerEventData drag = press;
    drag.button = engine::PointerButton::Right;
    // The distance is far beyond either limit, so the result shows the limits and not the drag:
    // (800 - 300) / 2 = 250 and (600 - 300) / 2 = 150. Absolute values keep the check free of the
    // direction of each axis.
    drag.position = press.position + Vector2(-5000, 5000);
    minimap->OnDrag(drag);
    const Vector3 placed = minimap->GetSceneObject().GetTransform().LocalPosition();
    EXPECT_EQ(std::abs(placed.x), 250);
    EXPECT_EQ(std::abs(placed.y), 150);

    // On a canvas drawn twice as large, the picture follows the pointer: 40 pixels are 20 of the frame's units.
    page->GetComponent<engine::Canvas>()->SetScaleFactor(2);
    RunFrames(1);
    // Back at the centre, the picture's position after the drag equals the distance moved, and 20
    // is well inside the limit of 250.
    minimap->GetSceneObject().GetTransform().SetLocalPosition(Vector3(0));
    engine::PointerEventData grab = drag;
    grab.position = engine::RectTransform::Of(minimap->GetSceneObject()).ScreenRect().Center();
    // A new press at the centre gives the drag its starting point. Without it the movement would
    // not be measured from there.
    minimap->OnPointerDown(grab);
    grab.position += Vector2(40, 0);
    minimap->OnDrag(grab);
    EXPECT_FLOAT_EQ(minimap->GetSceneObject().GetTransform().LocalPosition().x, 20);
}

TEST_F(MiniMapTest, ALocationNameShowsOnceThePlaceIsKnown)
{
    // The sign is built inactive, so its first activation happens under the test's control, before
    // the place is known.
    const Ref<SceneObject> label = Build(R"({"name": "Sign", "active": false, "components": {"Label": {},
        "MapNameHUD": {"_locationId": "TrainingCamp", "_text": "."}}})");
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Label>()->Text(), "");
    // The name is looked up when the sign is activated, so it is switched off and on again around
    // the discovery. The place is added in lower case while the sign asks for "TrainingCamp", so
    // letter case must not matter.
    label->SetActive(false);
    game->map().AddLocation("trainingcamp");
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Label>()->Text(), "The Training Camp");
}

TEST_F(MiniMapTest, ThePageOfTheContentShowsTheLevelAndSwitchesToTheWorld)
{
    MakePerson(Caps::Player, {11, 0, 5});
    // Only a known place gets an object on the map, so the camp is learned before the page is
    // built.
    game->map().AddLocation("TrainingCamp");
    RunFrames(2);
    // Unlike MakePage, this builds the page from the content's own template, so the paths used
    // below depend on the names inside that template.
    const Ref<SceneObject> holder = Build(R"({"name": "Pda", "components": {"Canvas": {}},
        "children": [{"name": "Map", "components": {"RectTransform": {"size": [600, 400]}},
                      "children": [{"name": "Page", "template": "UI/Screens/Minimap"}]}]})");
    ASSERT_TRUE(holder);
    RunFrames(3);
    const Ref<MiniMapHUD> shown = holder->Find("Map/Page/Frame/Picture")->GetComponent<MiniMapHUD>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ShownLevel(), "Minimap");
    EXPECT_EQ(holder->Find("Map/Page/Bar/Scale")->GetComponent<LocText>()->Shown(), "1 : 2000");
    shown->SwitchLocalAndWorldMap();
    RunFrames(2);
    EXPECT_EQ(shown->ShownLevel(), "WorldMap");
    // A place's object carries the place's id as its name, which is how it can be found here.
    const Ref<SceneObject> camp = holder->Find("Map/Page/Frame/Picture/Places/TrainingCamp");
    ASSERT_TRUE(camp);
    EXPECT_TRUE(camp->ActiveSelf());
    EXPECT_TRUE(camp->GetComponent<MiniMapLocationHUD>()->BigMode());
    EXPECT_EQ(camp->GetComponentInChildren<LocText>()->Shown(), "The Training Camp");
}

} // namespace
} // namespace Zelk::test
