/*
 * Drives a WorldMapView through played frames and checks what a player would notice: time
 * scrolled, the entrance offered, levels asked for, fog and markers. The fixture sets up an open
 * grid, a player and a view built from JSON; each test then walks or teleports the figure, or
 * calls the view's handlers directly, and runs frames so that triggers and updates take effect.
 * Level changes are collected as text in a shared list rather than inspected in the game. Warnings
 * and infos are taken out of their logs when read, so a test sees just what was logged since the
 * last reading.
 */
#include "screens/worldmap/WorldMapView.h"

#include "combat/control/PlayerControl.h"
#include "combat/input/InputManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GlobalEvents.h"
#include "foundation/text/Localization.h"
#include "frontend/gamepad/GamepadLayout.h"
#include "frontend/video/VideoPlayerSettings.h"
#include "game/Game.h"
#include "game/quests/Notebook.h"
#include "game/time/WorldTime.h"
#include "game/vehicle/VehicleData.h"
#include "game/worldmap/WorldMap.h"
#include "hud/hub/PlayerHUD.h"
#include "scene/character/CharacterTest.h"
#include "screens/worldmap/WorldMapZones.h"

#include <memory>

namespace Zelk::test {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class WorldMapViewTest : public CharacterTest {
protected:
    WorldMapViewTest()
    {
        // Eight rows of sixty cells: column indices end at 59, which leaves room for a walk to
        // column 50 and puts column 90 outside.
        Grid(std::vector<std::string>(8, std::string(60, '.')));
        player = MakePerson(Character::CharacterCaps::Player, At(1, 1));
        player->GetSceneObject().AddComponent<engine::Rigidbody>()->SetKinematic(true);
        RunFrames(1);
        Game::World()->SetPlayer(player->GetController().As<PlayerControl>());
        // A request for level "Quarry" at entrance "Gate" is kept as "Quarry@Gate", so one string
        // comparison covers both parts and the list shows order and repeats.
        GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
            this, [this](const GlobalEvents::PrepareNextLevel& next) {
                requests.push_back(next.levelName + "@" + next.levelEnterance);
            });
        // With video off an intro has nothing to play, so the tests can expect the level request
        // in the same call that enters the place.
        VideoPlayerSettings::SetVideoEnable(false);
        // The view names this template in "_vehicleTemplate", so the content has to exist before
        // the view is built.
        WriteContent("Tests/Car.template.json", R"({"name": "Car"})");
        view = Build(R"({"name": "Map", "components": {"WorldMapView": {"_enterButton": "Enter", "_dateTime": "Date",
                         "_placeName": "Enter/Place", "_marker": "Marker", "_vehicleTemplate": "Tests/Car",
                         "_canvans": ["Panel"]}},
                         "children": [{"name": "Enter", "children": [{"name": "Place", "components": {"Label": {}}}]},
                                      {"name": "Date"}, {"name": "Marker"},
                                      {"name": "Panel", "components": {"Canvas": {}}}]})")
                   ->GetComponent<WorldMapView>();
        RunFrames(1);
        // Drops whatever the setup itself logged; tests that match the warnings exactly would
        // otherwise count it.
        TakeWarnings();
    }

    std::int64_t Clock() const { return Game::World()->worldTime().Time(); }

    void WalkTo(int x, int y) { Game::World()->Player()->MoveTo(At(x, y), 0, false); }

    // Builds a zone at the current zoneAt, so a test that wants a second zone elsewhere changes
    // zoneAt between calls. The argument is the zone component's JSON, pasted in as it is; literal
    // braces in the template are doubled because the text goes through fmt. The trigger box
    // reaches 3 units to each side of the centre, and "Visual" starts inactive so that a test can
    // see it being switched on.
    Ref<WorldMapZone> Zone(std::string_view components)
    {
        return Build(fmt::format(R"({{"name": "Zone", "position": [{}, 0, {}], "components": {{
                     "BoxCollider": {{"isTrigger": true, "size": 6}}, "Rigidbody": {{"isKinematic": true}}, {}}},
                     "children": [{{"name": "Visual", "active": false}}]}})",
                                 zoneAt.x, zoneAt.z, components))
            ->GetComponent<WorldMapZone>();
    }

    Ref<SceneObject> Child(std::string_view name) { return view->GetSceneObject().Find(name); }

    // Far from the player's start at column 1, so a zone is not entered until a test moves the
    // figure there.
    Vector3 zoneAt = At(30, 1);
    Ref<CharacterComponent> player;
    Ref<WorldMapView> view;
    std::vector<std::string> requests;
};

TEST_F(WorldMapViewTest, TimeRunsSevenMinutesASecondOnlyWhileThePartyTravels)
{
    std::int64_t scrolled = 0;
    Game::World()->onScrollTime().Add(this, [&scrolled](std::int64_t& time) {
        scrolled += time;
        return true;
    });
    // Read before the walk begins; the first frame of travel, played below to get the figure
    // moving, therefore counts against it too.
    const float countdown = WorldMapView::CheckEncounterTime();
    RunSeconds(1);
    EXPECT_EQ(scrolled, 0) << "standing still scrolls no time";
    EXPECT_EQ(WorldMapView::CheckEncounterTime(), countdown) << "and stops the countdown";

    WalkTo(50, 1);
    RunFrames(1);
    ASSERT_TRUE(player->IsMoving());
    // Forgets the time scrolled by the starting frame, so that exactly one second is measured.
    scrolled = 0;
    RunSeconds(1);
    // The figure must still be under way at the end; had it arrived early, part of the second
    // would have scrolled nothing and the sum would be too small.
    ASSERT_TRUE(player->IsMoving());
    // Seven minutes are 7 * 60 * 1000 = 420000 milliseconds.
    EXPECT_EQ(scrolled, 420000);
    // One second plus the starting frame have passed since the countdown was read, hence both are
    // subtracted.
    EXPECT_NEAR(WorldMapView::CheckEncounterTime(), countdown - 1 - engine::test::FreshEngine::FrameSeconds, 1e-3f);
    EXPECT_TRUE(Child("Date")->ActiveSelf());
    EXPECT_FALSE(Child("Enter")->ActiveSelf());
}

TEST_F(WorldMapViewTest, AStartedEncounterIsCheckedOnTheFirstFrameOfTravel)
{
    // Brings the countdown to 0, which is due at once but is acted on only when the party moves.
    WorldMapView::StartEncounter();
    RunFrames(5);
    EXPECT_EQ(WorldMapView::CheckEncounterTime(), 0) << "nothing happens while the party stands";

    WalkTo(50, 1);
    RunFrames(1);
    // The check has drawn a new countdown, somewhere between one and two refresh times, instead of
    // leaving it at 0.
    EXPECT_GE(WorldMapView::CheckEncounterTime(), WorldMapView::EncounterRefreshTime);
    EXPECT_LE(WorldMapView::CheckEncounterTime(), 2 * WorldMapView::EncounterRefreshTime);
    // The view was built without an encounter dialog, so this warning is the proof that the check
    // went as far as starting one.
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("has no encounter dialog")));
}

TEST_F(WorldMapViewTest, AZoneThatCannotBeFoundWaitsUntilItsLocationIsKnown)
{
    Zone(R"("WorldMapZone": {"LevelPath": "Quarry", "EnterPoint": "Gate", "CanFind": false})");
    RunFrames(1);
    // Teleports the figure rather than walking it; the frames that follow let the physics report
    // the overlap.
    player->GetTransform().SetPosition(zoneAt);
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "");

    // The party leaves before the location becomes known, so the next visit is a fresh entry into
    // the trigger and not a change noticed while standing in it.
    player->GetTransform().SetPosition(At(1, 1));
    RunFrames(2);
    Game::World()->map().AddLocation("Quarry");
    player->GetTransform().SetPosition(zoneAt);
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "Quarry");
    EXPECT_EQ(view->EnterPoint(), "Gate");
    EXPECT_TRUE(Child("Enter")->ActiveSelf());
    EXPECT_FALSE(Child("Date")->ActiveSelf());

    player->GetTransform().SetPosition(At(1, 1));
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "");
    // Leaving clears the zone's name but not the entrance, so code that asks whether the party is
    // at a place must look at the name.
    EXPECT_EQ(view->EnterPoint(), "Gate") << "the entrance stays";
}

TEST_F(WorldMapViewTest, OnlyThePlayersFigureStandsTheViewAtAZone)
{
    const Ref<CharacterComponent> mate = MakePerson(Character::CharacterCaps::TeamMate, At(1, 3));
    mate->GetSceneObject().AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // A solid collider inside the zone's box, without a rigidbody: it touches the trigger from the
    // start and must not count as the party.
    Build(fmt::format(R"({{"name": "Hut", "position": [{}, 0, {}], "components": {{"BoxCollider": {{"size": 2}}}}}})",
                      zoneAt.x, zoneAt.z));
    Zone(R"("WorldMapZone": {"LevelPath": "Quarry"})");
    RunFrames(2);
    mate->GetTransform().SetPosition(zoneAt);
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "") << "neither the scenery nor a team mate is the party";

    // Gives the player's figure a second collider on a child object, so that two colliders of one
    // figure enter the zone together.
    const Ref<SceneObject> pack = engine::Scene::Create("Pack", player->GetSceneObject());
    pack->AddComponent<engine::SphereCollider>();
    player->GetTransform().SetPosition(zoneAt);
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "Quarry");
    mate->GetTransform().SetPosition(At(1, 3));
    // Moves the pack 20 units aside, well past the box's 3, while the figure stays. If the first
    // collider to leave ended the visit, the name would be cleared here.
    pack->GetTransform().SetLocalPosition({20, 0, 0});
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "Quarry") << "the figure is in the zone while one of its colliders is";
    player->GetTransform().SetPosition(At(1, 1));
    RunFrames(2);
    EXPECT_EQ(view->ZoneName(), "");
}

TEST_F(WorldMapViewTest, AKnownZoneAppearsClearsTheFogAroundItAndMarksTheCarParkedThere)
{
    WriteContent("Prefabs/MFX/CarStop.template.json", R"({"name": "CarStop"})");
    Game::World()->AddVehicle("Pobeda");
    // Written in lower case while the zone's level is "Quarry": the car has to be matched to its
    // place without regard to case.
    Game::World()->Vehicle()->location = "quarry";
    Game::World()->map().AddLocation("Quarry");
    Game::World()->map().AddLocation("Pit");
    // Leaves every cell at 255, which the off-grid test below confirms; a cell found at 0
    // afterwards was cleared by a zone.
    Game::FogOfWarClear(Game::World()->FogOfWar());
    const Ref<WorldMapZone> quarry = Zone(R"("WorldMapZone": {"LevelPath": "Quarry", "_visualZone": "Visual"})");
    zoneAt = At(50, 1);
    // A second known zone without the car, to show that the stop mark depends on the vehicle's
    // location and not on the zone being known.
    const Ref<WorldMapZone> pit = Zone(R"("WorldMapZone": {"LevelPath": "Pit", "_visualZone": "Visual"})");
    RunFrames(2);
    EXPECT_TRUE(quarry->showed);
    EXPECT_TRUE(quarry->GetSceneObject().Find("Visual")->ActiveSelf());
    EXPECT_TRUE(quarry->GetSceneObject().Find("Visual/CarStop"));
    EXPECT_FALSE(pit->GetSceneObject().Find("Visual/CarStop"));
    int cleared = 0;
    for (const std::uint8_t cell : Game::World()->FogOfWar())
        cleared += cell == 0 ? 1 : 0;
    EXPECT_GT(cleared, 0);
}

TEST_F(WorldMapViewTest, AKnownZoneOffTheGridClearsNoFogAndSaysSo)
{
    Game::World()->map().AddLocation("Reef");
    Game::FogOfWarClear(Game::World()->FogOfWar());
    // Column 90 of a grid with 60 columns: the zone has a position in the scene but no cell around
    // which fog could be cleared.
    zoneAt = At(90, 1);
    const Ref<WorldMapZone> reef = Zone(R"("WorldMapZone": {"LevelPath": "Reef", "_visualZone": "Visual"})");
    // Several frames, because a warning repeated every frame would fail the match against a single
    // entry below.
    RunFrames(3);
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("Zone"), HasSubstr("off the walk grid"))))
        << "once, however many frames pass";
    EXPECT_TRUE(reef->showed);
    EXPECT_TRUE(reef->GetSceneObject().Find("Visual")->ActiveSelf()) << "the place still shows";
    for (const std::uint8_t cell : Game::World()->FogOfWar())
        ASSERT_EQ(cell, 255);
}

TEST_F(WorldMapViewTest, EnteringAnUnknownPlaceWithAnIntroPlaysItOnceThenGoesStraightIn)
{
    view->OnEnterZone("Quarry", "Gate", true);
    view->OnZoneEnter();
    EXPECT_THAT(TakeInfos(), AllOf(Contains(HasSubstr("WANDERER_1")), Contains(HasSubstr("TRAVELER_1")),
                                   Contains(HasSubstr("EXPLORER_1"))));
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("__INTRO_Quarry"));
    // No frame has run since the call, so the intro did not hold the request back.
    EXPECT_THAT(requests, ElementsAre("Quarry@Gate"));
    EXPECT_TRUE(view->ShowIntro());

    // From here the place is known and its note is written, which is the state of a second visit.
    Game::World()->map().AddLocation("Quarry");
    view->OnZoneEnter();
    EXPECT_FALSE(view->ShowIntro()) << "the note is there: no second showing";
    EXPECT_THAT(requests, ElementsAre("Quarry@Gate", "Quarry@Gate"));
    EXPECT_THAT(TakeInfos(), testing::Not(Contains(HasSubstr("WANDERER_1"))));
}

TEST_F(WorldMapViewTest, ThePlaceInDevelopmentAndTheOpenRoadLeadNowhere)
{
    EXPECT_NE(Localization::Localize("indevelopment.msg"), "indevelopment.msg");
    // "DEV" is set as a zone like any other, yet entering it asks for no level.
    view->OnEnterZone("DEV", "EnterPoint", false);
    view->OnZoneEnter();
    view->OnLeaveZone();
    // The entrance from the last zone is still remembered at this point; it is the empty zone name
    // that keeps the call from asking for a level.
    view->OnZoneEnter();
    EXPECT_THAT(requests, IsEmpty());
}

TEST_F(WorldMapViewTest, TheEnterButtonNamesThePlaceItLeadsToAndAPlaceWithNoNameLeavesItBlank)
{
    const std::string camp = Localization::Localize("location.trainingcamp");
    // A key without a translation comes back unchanged, so this makes sure that there is a real
    // name to compare with.
    ASSERT_NE(camp, "location.trainingcamp");
    const engine::Label& place = *Child("Enter/Place")->GetComponent<engine::Label>();
    const struct {
        const char* zone;
        std::string name;
    } cases[] = {{"TrainingCamp", camp}, {"DEV", ""}, {"TrainingCamp", camp}, {"Quarry", ""}};
    for (const auto& test : cases) {
        view->OnEnterZone(test.zone, "EnterPoint", false);
        RunFrames(1);
        EXPECT_EQ(place.Text(), test.name) << test.zone;
    }
}

TEST_F(WorldMapViewTest, TheHudHoldsEnteringBackWhileAWindowIsOpenOrSomethingIsAwaited)
{
    const Ref<SceneObject> hudObject = Build(R"({"name": "HUD", "components": {"Canvas": {}, "CanvasScaler": {},
        "PlayerHUD": {"m_Menu": "Menu", "m_LoadingSplash": "Splash"}}, "children": [{"name": "Menu", "active": false},
        {"name": "Splash", "components": {"Image": {}}}]})");
    const Ref<PlayerHUD> hud = hudObject->GetComponent<PlayerHUD>();
    RunFrames(1);
    Game::World()->SetHUD(hud);
    view->OnEnterZone("Quarry", "Gate", false);
    // An active menu counts as a modal window, and the zone stays set while the entering is
    // refused.
    hudObject->Find("Menu")->SetActive(true);
    view->OnZoneEnter();
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("OnZoneEnter skip by HasWindowModal")));

    hudObject->Find("Menu")->SetActive(false);
    // A splash of one second stands for something awaited: the button gives way to the date, and
    // the 1.5 seconds played below outlast it, after which the button returns without the zone
    // being entered again.
    hud->ShowFlashSplash(1);
    RunFrames(1);
    EXPECT_FALSE(Child("Enter")->ActiveSelf());
    EXPECT_TRUE(Child("Date")->ActiveSelf());
    RunSeconds(1.5f);
    EXPECT_TRUE(Child("Enter")->ActiveSelf());
    EXPECT_FALSE(Child("Date")->ActiveSelf());
    view->OnZoneEnter();
    EXPECT_THAT(requests, ElementsAre("Quarry@Gate"));
}

TEST_F(WorldMapViewTest, F4SwitchesTheMapsCanvasesOffAndOnAgain)
{
    const Ref<engine::Canvas> canvas = Child("Panel")->GetComponent<engine::Canvas>();
    for (const bool shown : {false, true}) {
        // Press and release get a frame each. The canvas is checked after the release, so a switch
        // that reacted to both would end where it began; the first round hides it and the second
        // shows it.
        for (const bool down : {true, false}) {
            engine::Input::Push(engine::ButtonChanged{engine::KeyCode::F4, down});
            RunFrames(1);
        }
        EXPECT_EQ(canvas->Enabled(), shown);
    }
}

TEST_F(WorldMapViewTest, AGamepadCampsWithTheRightStickAndEntersWithA)
{
    // The frame for releasing A still runs after the level has been asked for, so a small Quarry
    // with its "Gate" is in place beforehand.
    WriteContent("Levels/Quarry/Level.template.json", R"({"name": "Level", "children": [{"name": "Gate"}]})");
    WriteContent("Levels/Quarry/Entities.json", "[]");
    InputManager::SetInputType(InputType::Xbox);
    const auto press = [this](InputManager::GamepadAction action) {
        const Shared<GamepadLayout>& layout = InputManager::GetGamepadLayout();
        // Actions are numbered from 1 and the layout's keys from 0, so action 1 reads entry 0.
        const engine::KeyCode key = layout->actionKeyCode.at(static_cast<std::size_t>(engine::ToInt(action) - 1));
        for (const bool down : {true, false}) {
            engine::Input::Push(engine::ButtonChanged{key, down});
            RunFrames(1);
        }
    };
    press(InputManager::GamepadAction::RStickClick);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("no encounter dialog to camp with")));
    EXPECT_THAT(requests, IsEmpty());

    view->OnEnterZone("Quarry", "Gate", false);
    press(InputManager::GamepadAction::A);
    EXPECT_THAT(requests, ElementsAre("Quarry@Gate"));
}

TEST_F(WorldMapViewTest, MapClickWalksToTheZoneOfThatLevel)
{
    Build(R"({"name": "Far", "position": [40, 0, 3], "components": {"WorldMapZone": {"LevelPath": "Quarry"}}})")
        ->SetParent(Ref<SceneObject>(&view->GetSceneObject()));
    // No zone leads to this level, so the click must leave the figure standing rather than send it
    // to some default place.
    view->OnMapClick("Nowhere");
    RunFrames(1);
    EXPECT_FALSE(player->IsMoving());
    view->OnMapClick("Quarry");
    RunFrames(2);
    EXPECT_TRUE(player->IsMoving());
}

TEST_F(WorldMapViewTest, ACityZoneUsesTheEntranceNearestTheParty)
{
    Game::World()->map().AddLocation("Town");
    zoneAt = At(10, 3);
    Build(fmt::format(R"({{"name": "Town", "position": [{}, 0, {}], "components": {{
                          "BoxCollider": {{"isTrigger": true, "size": 20}}, "Rigidbody": {{"isKinematic": true}},
                          "WorldMapCityZone": {{"LevelPath": "Town", "Entrances": [
                          {{"transform": "West", "EnterPoint": "WestGate"}},
                          {{"transform": "East", "EnterPoint": "EastGate"}}]}}}},
                          "children": [{{"name": "West", "position": [-7, 0, 0]}}, {{"name": "East", "position": [5, 0, 0]}}]}})",
                      zoneAt.x, zoneAt.z));
    // The entrances stand at -7 and 5 from the zone's centre, so the halfway point is at -1. Two
    // cells to the left of the centre the west one is nearer, two cells to the right the east one.
    player->GetTransform().SetPosition(At(8, 3));
    RunFrames(2);
    EXPECT_EQ(view->EnterPoint(), "WestGate");
    player->GetTransform().SetPosition(At(12, 3));
    // The figure never left the trigger, whose box reaches 10 units each way, so the entrance has
    // to be chosen anew during the stay and not just on entry.
    RunFrames(1);
    EXPECT_EQ(view->EnterPoint(), "EastGate");
}

TEST_F(WorldMapViewTest, TheMarkerFloatsOverTheFigureOnFootAndTheCarTakesItsPlaceWhenDriving)
{
    const Ref<SceneObject> marker = Child("Marker");
    RunFrames(1);
    EXPECT_TRUE(marker->ActiveSelf());
    EXPECT_EQ(marker->GetTransform().Position(), player->GetTransform().Position() + Vector3(0, 4, 0));
    EXPECT_FLOAT_EQ(player->GetTransform().LocalScale().x, WorldMapView::PlayerFigureScale);

    // The view has made this object from "Tests/Car" and keeps it inactive until the party drives.
    const Ref<SceneObject> car = Child("Car");
    ASSERT_TRUE(car);
    EXPECT_FALSE(car->ActiveSelf());

    Game::World()->AddVehicle("Pobeda");
    Game::World()->Vehicle()->drive = true;
    WalkTo(50, 1);
    RunFrames(3);
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_TRUE(car->ActiveSelf());
    EXPECT_EQ(car->GetTransform().Position(), player->GetTransform().Position());
    // The angle still left to turn. One more frame must make it smaller; a car that snapped round
    // at once would have nothing left to lose and fail the comparison.
    const float turned = engine::Angle(car->GetTransform().Rotation(), player->DestinationOrientation());
    RunFrames(1);
    EXPECT_LT(engine::Angle(car->GetTransform().Rotation(), player->DestinationOrientation()), turned)
        << "the car turns smoothly toward the way it goes";

    // Switching the view off must give the figure its own size back, since the figure belongs to
    // the game and outlives the map.
    view->GetSceneObject().SetActive(false);
    EXPECT_FLOAT_EQ(player->GetTransform().LocalScale().x, 1);
}

} // namespace

} // namespace Zelk::test
