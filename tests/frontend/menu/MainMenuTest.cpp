/*
 * Checks the main menu: its canvas and sliding panel, the credits screen and the seasonal event
 * switches. Content files are written first, then a level or screen is built from JSON and frames
 * or seconds are run, since a component reads its files and preferences when it starts.
 * Preferences and Game::World() are shared between the objects that one test builds, which is how
 * a second menu or switch sees what the first one left behind. Date windows and credit lines are
 * also checked through static functions that need no scene.
 */
#include "frontend/menu/MainMenu.h"

#include "engine/core/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/menu/CreditsHUD.h"
#include "frontend/menu/MenuPictures.h"
#include "frontend/menu/PublicEventMenu.h"
#include "game/Game.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using engine::Preferences;

/// A menu canvas with a sliding panel, laid out hidden to the left, and a credits screen.
constexpr std::string_view MenuCanvas = R"({
  "components": {"Canvas": {}, "CanvasScaler": {}, "MainMenuScreen": {"_hud": "Menu", "_credits": "Credits"}},
  "children": [
    {"name": "Menu", "components": {"SlidingPanelHUD": {"menuPanel": "Panel"}}, "children": [
      {"name": "Panel", "components": {"RectTransform": {"anchor": "LeftEdge", "size": [300, 0], "position": [-300, 0]}}}]},
    {"name": "Credits", "active": false}
  ]
})";

class MainMenuTest : public GameTest {
protected:
    // The menu loads its canvas from this path, so the file has to be there before Menu() builds a
    // level.
    MainMenuTest() { WriteContent("Mobile/MainMenuCanvas.template.json", MenuCanvas); }

    // Every call builds another level with a menu of its own, and the frame lets it start. Calling
    // it again therefore acts as a new visit to the main menu, while preferences carry over.
    Ref<MainMenu> Menu()
    {
        const Ref<SceneObject> level = Build(R"({"name": "Level", "components": {"MainMenu": {"_levelNode": "."}}})");
        RunFrames(1);
        return level->GetComponent<MainMenu>();
    }

    // Reads the panel's x inside the current canvas: -300 is hidden to the left, 0 is fully in.
    static float PanelX(const MainMenu& menu)
    {
        return menu.Hud()->FindDescendant("Panel")->GetComponent<engine::RectTransform>()->AnchoredPosition().x;
    }
};

TEST_F(MainMenuTest, TheCanvasComesUnderTheBackdropAndItsPanelSlidesInAfterASecond)
{
    const Ref<MainMenu> menu = Menu();
    ASSERT_TRUE(menu->CanvasObject());
    EXPECT_EQ(menu->CanvasObject()->Parent(), &menu->GetSceneObject()) << "it goes with the backdrop";
    // The first check falls before the one-second wait is over and the second at about 1.6
    // seconds, so the slide itself has to fit into the remaining 0.6.
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(PanelX(*menu), -300);
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(PanelX(*menu), 0);

    // A Ref turns false once its object is destroyed. No frame runs after LoadHud, so the old
    // canvas must be gone by the time that call returns, and the new panel starts its wait from
    // -300 again.
    const Ref<SceneObject> first = menu->CanvasObject();
    menu->LoadHud();
    EXPECT_FALSE(first) << "a canvas placed anew replaces the old";
    EXPECT_FLOAT_EQ(PanelX(*menu), -300);
    RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(PanelX(*menu), 0);
}

TEST_F(MainMenuTest, TheCreditsOpenOnceWhenTheyAreAskedFor)
{
    EXPECT_FALSE(Menu()->Credits()->ActiveSelf());
    // The key works as a request for one visit: the next menu to start opens the credits and
    // deletes the key, so the menu after that starts with them closed.
    Preferences::SetInt(MainMenu::ShowCreditsKey, 1);
    EXPECT_TRUE(Menu()->Credits()->ActiveSelf());
    EXPECT_FALSE(Preferences::HasKey(MainMenu::ShowCreditsKey));
    EXPECT_FALSE(Menu()->Credits()->ActiveSelf());
}

TEST_F(MainMenuTest, ASeasonalWindowRunsFromItsFirstMidnightUpToItsLast)
{
    // The window includes its start day and excludes its end day: the 28th at 23:59 is still
    // inside, and the 29th is outside from its first minute.
    const PublicEventMenu::EventDate start{2026, 12, 20};
    const PublicEventMenu::EventDate end{2026, 12, 29};
    const struct {
        engine::DateTime now;
        bool inside;
    } cases[] = {
        {{.year = 2026, .month = 12, .day = 19, .hour = 23, .minute = 59}, false},
        {{.year = 2026, .month = 12, .day = 20}, true},
        {{.year = 2026, .month = 12, .day = 28, .hour = 23, .minute = 59}, true},
        {{.year = 2026, .month = 12, .day = 29}, false},
        {{.year = 2026, .month = 12, .day = 29, .hour = 12}, false},
    };
    for (const auto& [now, inside] : cases)
        EXPECT_EQ(PublicEventMenu::InWindow(now, start, end), inside) << now.day << " " << now.hour;
}

TEST_F(MainMenuTest, TurningTheSeasonalSwitchOffIsKeptAndEndsTheEvent)
{
    // The window is wide enough to hold the current date, so only the stored choice decides
    // whether the event runs.
    const std::string_view eventSwitch = R"({"components": {"Toggle": {},
        "PublicEventMenu": {"publicEvent": "Pumpkin", "toggle": ".", "eventStart": [2000, 1, 1], "eventEnd": [9999, 1, 1]}},
        "children": [{"name": "Badge"}]})";
    Ref<PublicEventMenu> menu = Build(eventSwitch)->GetComponent<PublicEventMenu>();
    RunFrames(1);
    const Ref<Game>& game = Game::World();
    EXPECT_TRUE(game->HasPublicEvent(Game::PublicEvent::Pumpkin)) << "wanted until told otherwise";

    menu->OnChangeValue(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("Public Event Pumpkin", -1), 0);
    EXPECT_TRUE(game->HasPublicEvent(Game::PublicEvent::None));

    game->SetPublicEvent(Game::PublicEvent::None);
    // A second switch built from the same text stands for the next visit. It has to take the
    // stored 0 over the default of wanted, show its toggle off and leave the event alone.
    menu = Build(eventSwitch)->GetComponent<PublicEventMenu>();
    RunFrames(1);
    EXPECT_FALSE(menu->Value());
    EXPECT_FALSE(menu->toggle->IsOn());
    EXPECT_TRUE(game->HasPublicEvent(Game::PublicEvent::None));
}

TEST_F(MainMenuTest, ASeasonalSwitchOutsideItsWindowHidesWhatIsBelowIt)
{
    // Both dates lie in the past, so the window is closed. Only the child is checked for being
    // hidden, because the rule concerns what hangs below the switch.
    const Ref<SceneObject> object = Build(R"({"components": {
        "PublicEventMenu": {"publicEvent": "HappyNewYear2020", "eventStart": [2019, 12, 20], "eventEnd": [2020, 1, 10]}},
        "children": [{"name": "Badge"}]})");
    RunFrames(1);
    EXPECT_FALSE(object->FindDescendant("Badge")->ActiveSelf());
    EXPECT_TRUE(Game::World()->HasPublicEvent(Game::PublicEvent::None));
}

TEST_F(MainMenuTest, TheCreditsBeginWithTheLogoAndTheHeadingOfTheLanguage)
{
    // The order is logo, heading, second logo, credits. The language picks between the two
    // headings, an empty line keeps its place in the list, and "\r\n" counts as one line break.
    EXPECT_EQ(CreditsHUD::Lines("ru", "Привет", "Hello", "A\n\nB"),
              (std::vector<std::string>{"#ZELKLOGO", "Привет", "#KICKSTARTERLOGO", "A", "", "B"}));
    EXPECT_EQ(CreditsHUD::Lines("en", "Привет", "Hello\r\nthere", "A"),
              (std::vector<std::string>{"#ZELKLOGO", "Hello", "there", "#KICKSTARTERLOGO", "A"}));
    EXPECT_EQ(HelpScreenHUD::PicturePath("en"), "UI/Help/Hotkeys_EN");
}

TEST_F(MainMenuTest, TheCreditsRiseLineByLineAndStartOverAfterTheLast)
{
    WriteContent("Tests/Credits.txt", "First\nSecond");
    // The screen is built inactive so that the credits begin only with SetActive(true) below.
    // Line, Logo and Backers are inactive templates for what is placed in View.
    const Ref<SceneObject> screen = Build(R"({"active": false, "components": {"CreditsHUD": {
        "_view": "View", "_item": "Line", "_itemZelkLogo": "Logo", "_itemKickstarterLogo": "Backers",
        "_source": "Tests/Credits", "_mainMenu": "/Panel"}},
      "children": [
        {"name": "View", "components": {"RectTransform": {}}},
        {"name": "Line", "active": false, "components": {"RectTransform": {}, "Label": {}}},
        {"name": "Logo", "active": false, "components": {"RectTransform": {}}},
        {"name": "Backers", "active": false, "components": {"RectTransform": {}}},
        {"name": "Panel"}
      ]})");
    const Ref<SceneObject> panel = screen->FindDescendant("Panel");
    screen->SetActive(true);
    EXPECT_FALSE(panel->ActiveSelf()) << "the menu hides behind the credits";

    const Ref<SceneObject> view = screen->FindDescendant("View");
    // 28 units at 30 a second: a line every 0.93 seconds; five items make one round of the list.
    RunSeconds(5.8f);
    const std::vector<Ref<SceneObject>> placed = view->Children();
    // The text lambda uses at(), which throws past the end, so the test stops here if too few
    // items were placed. At 30 units a second, 5.8 seconds cover 174 units, or about six steps of
    // 28.
    ASSERT_GE(placed.size(), 5U);
    const auto text = [&placed](std::size_t i) {
        const Ref<engine::Label> label = placed.at(i)->GetComponent<engine::Label>();
        // A logo has no Label, so its object's name stands in for the text.
        return label ? label->Text() : placed.at(i)->Name();
    };
    EXPECT_EQ(text(0), "Logo");
    EXPECT_EQ(text(1), "Backers");
    EXPECT_EQ(text(2), "First");
    EXPECT_EQ(text(3), "Second");
    EXPECT_EQ(text(4), "Logo") << "the list starts over";
    // The fourth item sits exactly three steps below the first even after seconds of rising, so
    // the rise does not show in an item's own local position.
    EXPECT_FLOAT_EQ(placed.at(3)->GetTransform().LocalPosition().y, -3 * CreditsHUD::LineStep);

    screen->SetActive(false);
    // ActiveSelf reads the panel's own flag, so it can be true although the screen above it is now
    // inactive.
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(MainMenuTest, ALanguageWithCreditsOfItsOwnShowsThemAndOneWithoutShowsTheEnglish)
{
    WriteContent("Tests/HeaderEN.txt", "Hello");
    WriteContent("Tests/Credits.txt", "Made by");
    WriteContent("UI/Credits/HeaderZH.txt", "你好");
    WriteContent("UI/Credits/CreditsZH.txt", "制作");
    const Ref<SceneObject> screen = Build(R"({"active": false, "components": {"CreditsHUD": {
        "_view": "View", "_item": "Line", "_source": "Tests/Credits", "_headerEN": "Tests/HeaderEN"}},
      "children": [
        {"name": "View", "components": {"RectTransform": {}}},
        {"name": "Line", "active": false, "components": {"RectTransform": {}, "Label": {}}}
      ]})");
    const Ref<SceneObject> view = screen->FindDescendant("View");
    // Opens the credits for long enough to place both lines, keeps their texts and closes the
    // screen again.
    const auto shown = [&] {
        screen->SetActive(true);
        RunSeconds(4);
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& placed : view->Children())
            texts.push_back(placed->GetComponent<engine::Label>()->Text());
        // The list repeats within four seconds (about 120 units, four steps of 28), so only the
        // first round, heading and credits, is kept.
        texts.resize(2);
        screen->SetActive(false);
        // The placed lines are removed so that the next language's lines are again the first two
        // children.
        for (const Ref<SceneObject>& placed : view->Children())
            engine::Destroy(placed);
        RunFrames(1);
        return texts;
    };

    Localization::Setup("zh", true);
    EXPECT_EQ(shown(), (std::vector<std::string>{"你好", "制作"}));
    // No credits files are written for this language, so the screen falls back to its own
    // _headerEN and _source.
    Localization::Setup("pl", true);
    TakeErrors(); // the tables of the language are not there
    EXPECT_EQ(shown(), (std::vector<std::string>{"Hello", "Made by"}));
}

} // namespace

} // namespace Zelk::test
