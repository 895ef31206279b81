/*
 * Drives a PdaHUD built from its scene template inside a small hub and reads the outcome back from
 * scene objects: journal labels, filter buttons, pages, the canvas stack, the info box and the
 * world clock. The fixture builds the hub, hands its HUD and camera to the world, then loads a
 * quest table of tagged texts. Tests start or complete quests, open the device with Show and
 * compare what the journal's content then holds. World, language and input type are shared
 * statics, so the fixture sets them up in a fixed order and puts language and input type back.
 */
#include "screens/pda/PdaHUD.h"
#include "combat/battle/Battle.h"
#include "combat/camera/CameraControl.h"
#include "combat/input/InputManager.h"
#include "engine/core/Json.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "game/time/WorldTime.h"
#include "game/ui/InfoMessage.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/conditions/Addictions.h"
#include "rules/conditions/BodyConditions.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::ElementsAre;

/// The device as the game lays it out, on a hub with an information box, and quests whose texts carry tags.
class PdaHUDTest : public PanelsTest {
protected:
    PdaHUDTest()
    {
        // The HUD finds its device and info box by path. The info box starts inactive, which
        // InfoShown reads as no message.
        hud = Build(R"({"name": "HUD", "components": {
            "PlayerHUD": { "Pda": "UI/Pda", "_infoMessage": "UI/Info" } },
          "children": [
            { "name": "UI", "components": { "Canvas": {}, "CanvasScaler": {} }, "children": [
              { "name": "Pda", "template": "UI/Screens/Pda" },
              { "name": "Info", "active": false, "components": { "InfoMessage": { "_desc": "Text:Label" } },
                "children": [ { "name": "Text", "components": { "Label": { "text": "" } } } ] } ] } ]})")
                  ->GetComponent<PlayerHUD>();
        camera = Build(R"({"name": "GameCamera", "components": {"Camera": {}, "CameraControl": {}}})")
                     ->GetComponent<CameraControl>();
        // The game sets up its languages as it starts, so these frames have to pass before the
        // quest texts are loaded below, or that setup would replace them.
        RunFrames();
        Game::World()->SetHUD(hud);
        Game::World()->SetCameraControl(camera);

        // The texts differ in how they are tagged: "Salt Road" in two spellings, a second tag late
        // in the caravan's text, no tag at all, and brackets in the wrong order. Tests start the
        // quests by upper-case keys, and the journal still finds these lower-case entries.
        Json table;
        Json& quests = table.Edit("quests");
        quests.Set("well", "[Salt Road] Find the well.");
        quests.Set("nets", "[Harbour] Mend the nets.");
        quests.Set("caravan", "[salt road] Guard the caravan to the [Harbour].");
        quests.Set("plain", "Nothing to file it under.");
        quests.Set("ash", "[ashen fields] Cross the ash.");
        quests.Set("broken", "Mend the sign] at the [gate");
        // The folder object lives only as long as this constructor, so Setup must read the file
        // before the end of it.
        const engine::test::TemporaryFolder tables;
        tables.Write("strings_en.json", table.ToString());
        Localization::SetCustomDirectory(tables.Path().string());
        Localization::Setup("en", true);
        // Clearing the directory keeps later Setup calls, such as the destructor's, from looking
        // in a folder that has gone.
        Localization::SetCustomDirectory("");
        InputManager::inputType = InputType::KeyMouse;
    }
    // Both settings are static and would carry over into the next test: one test switches to a
    // gamepad, and the constructor has replaced the language's texts.
    ~PdaHUDTest() override
    {
        InputManager::inputType = InputType::KeyMouse;
        Localization::Setup("en", true);
    }

    PdaHUD& Pda() const { return *hud->Pda; }
    static Quest& Table() { return Game::World()->GetQuest(); }
    // Filter bar and quest lines are all direct children of this one object, so Lines and
    // FilterButtons each have to pick out their own.
    engine::RectTransform& Content() const
    {
        return *hud->GetSceneObject()
                    .Find("UI/Pda/Window/Body/Pages/Quests/List/Viewport/Content")
                    ->GetComponent<engine::RectTransform>();
    }
    bool PageShown(std::string_view page) const
    {
        // ActiveSelf reads the page's own flag, not that of its parents.
        return hud->GetSceneObject().Find("UI/Pda/Window/Body/Pages/" + std::string(page))->ActiveSelf();
    }

    /// The journal's lines, without their styling: what the player reads.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (const Ref<SceneObject>& child : Content().GetSceneObject().Children()) {
            // Skips buttons and the bar that holds them, so what remains is the quest lines in
            // child order, from top to bottom.
            if (child->GetComponent<engine::Button>() || child->Name().starts_with("FilterBar"))
                continue;
            // Text() still holds the colour and bold markup, so expected lines are built with
            // Active and Done rather than written plain.
            if (const Ref<engine::Label> label = child->GetComponent<engine::Label>())
                lines.push_back(label->Text());
        }
        return lines;
    }
    /// The filter bar's buttons by their plain labels.
    std::vector<Ref<engine::Button>> FilterButtons() const
    {
        // Looks one level below the content's children, where the bar keeps its buttons. The
        // result follows child order: "all" at 0, "clear" at 1 and the tags from 2 on, which the
        // indexes given to FilterButton rely on.
        std::vector<Ref<engine::Button>> buttons;
        for (const Ref<SceneObject>& child : Content().GetSceneObject().Children()) {
            for (const Ref<SceneObject>& button : child->Children()) {
                if (const Ref<engine::Button> found = button->GetComponent<engine::Button>())
                    buttons.push_back(found);
            }
        }
        return buttons;
    }
    // As with Lines, the labels of tag buttons come back with their markup.
    std::vector<std::string> FilterLabels() const
    {
        std::vector<std::string> labels;
        for (const Ref<engine::Button>& button : FilterButtons())
            labels.push_back(button->GetComponentInChildren<engine::Label>()->Text());
        return labels;
    }
    // at() throws when the index is past the end, so a missing button fails the test instead of
    // reading beyond the vector.
    Ref<engine::Button> FilterButton(int index) const { return FilterButtons().at(index); }

    // The bullet goes in before styling, as the journal does it: "[Harbour] Mend the nets."
    // becomes a bullet, then "[<color=#90C723ff><b>Harbour</b></color>] Mend the nets."
    static std::string Active(const std::string& text) { return PdaHUD::StyleQuestString("\u2022 " + text, false); }
    static std::string Done(const std::string& text)
    {
        // Striking comes before styling, because StrikeString puts a mark after every character
        // and would break up the colour markup. The bullet stays outside the strike but inside the
        // grey.
        return PdaHUD::StyleQuestString("\u2022 " + PdaHUD::StrikeString(text), true);
    }

    // Gives the message on screen, or an empty string while the box is inactive, even if its label
    // still holds an older text.
    std::string InfoShown() const
    {
        const Ref<SceneObject> info = hud->GetSceneObject().Find("UI/Info");
        return info->ActiveSelf() ? info->Find("Text")->GetComponent<engine::Label>()->Text() : "";
    }

    Ref<PlayerHUD> hud;
    Ref<CameraControl> camera;
};

TEST_F(PdaHUDTest, TagsAreTheFirstBracketedPartAndStyledGreenAndBold)
{
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("[Salt Road] Find the well."), "[Salt Road]");
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("Guard the [caravan] to the [Harbour]"), "[caravan]");
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("No tag"), "");
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("Only a closing] bracket"), "");
    // Texts without an opening bracket simply have no tag. An error is logged only for an opening
    // bracket that no closing one follows, as in the next two calls.
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("Mend the sign] at the [gate"), "");
    EXPECT_EQ(PdaHUD::GetQuestFilterTag("An open [bracket"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Tag error:Mend the sign] at the [gate"),
                                          testing::HasSubstr("Tag error:An open [bracket")));

    // In an active quest the words of the tag are coloured and the brackets stay plain. A done
    // quest is grey as a whole and its tag gets no colour of its own.
    EXPECT_EQ(PdaHUD::StyleQuestString("[Salt Road] well", false), "[<color=#90C723ff><b>Salt Road</b></color>] well");
    EXPECT_EQ(PdaHUD::StyleQuestString("[Salt Road] well", true), "<color=#808080>[Salt Road] well</color>");
    // The character between the brackets takes three bytes in UTF-8, so the strike mark U+0336 has
    // to follow whole characters, not bytes.
    EXPECT_EQ(PdaHUD::StrikeString("[\u5854]"), "[\u0336\u5854\u0336]\u0336");
}

TEST_F(PdaHUDTest, TheJournalListsActiveQuestsThenDoneOnesLatestFirst)
{
    for (const char* key : {"WELL", "NETS", "CARAVAN", "PLAIN", "ASH"})
        Table().StartQuest(key);
    // WELL is done first and PLAIN second, so the done part must list PLAIN above WELL, while the
    // active quests keep the order they were started in.
    Table().TryCompleteQuest("WELL");
    Table().TryCompleteQuest("PLAIN");
    Pda().Show(false);

    EXPECT_THAT(Lines(), ElementsAre(Active("[Harbour] Mend the nets."),
                                     Active("[salt road] Guard the caravan to the [Harbour]."),
                                     Active("[ashen fields] Cross the ash."), Done("Nothing to file it under."),
                                     Done("[Salt Road] Find the well.")));
    // A plain byte order would put "[Harbour]" before "[ashen fields]", since capitals sort first;
    // the buttons ignore case. WELL is done and listed last, yet its spelling "[Salt Road]" wins
    // over the caravan's "[salt road]" because it was started earlier.
    EXPECT_THAT(FilterLabels(), ElementsAre(Localization::Localize("pdamenu.questfilter.all"),
                                            Localization::Localize("pdamenu.questfilter.clear"),
                                            PdaHUD::StyleQuestString("[ashen fields]", false),
                                            PdaHUD::StyleQuestString("[Harbour]", false),
                                            PdaHUD::StyleQuestString("[Salt Road]", false)))
        << "tags that differ in case make one button, written as the first quest writes it, in a dictionary's order";
    // The content must take a height from what was laid out in it.
    EXPECT_GT(Content().SizeDelta().y, 0);
}

TEST_F(PdaHUDTest, HiddenTagsHideEveryQuestThatMentionsThemUntilShownAgain)
{
    for (const char* key : {"WELL", "NETS", "CARAVAN", "PLAIN"})
        Table().StartQuest(key);
    Pda().Show(false);

    // The filter holds the tags to hide, and each click on a tag puts it in or takes it out.
    Pda().OnClickQuestFilter("[Harbour]");
    EXPECT_THAT(Lines(), ElementsAre(Active("[Salt Road] Find the well."), Active("Nothing to file it under.")))
        << "the caravan's text names the harbour too";
    // Index 2 is the first tag in sorted order, "[Harbour]". A hidden tag keeps its button, faded
    // to half, so that it can be shown again.
    const Ref<engine::Button> harbour = FilterButton(2);
    EXPECT_EQ(harbour->Colors().normal.a, 0.5f);
    EXPECT_EQ(harbour->Colors().highlighted.a, 0.6f);
    EXPECT_EQ(FilterButton(3)->Colors().normal.a, 1.0f);

    harbour->Press();
    EXPECT_EQ(Lines().size(), 4u) << "a second click shows the tag again";

    // "Clear" puts every tag into the filter, here in the order the quests were started and not
    // the sorted order of the buttons. PLAIN has no tag to hide it by and stays.
    FilterButton(1)->Press();
    EXPECT_THAT(Pda().QuestFilter(), ElementsAre("[Salt Road]", "[Harbour]"));
    EXPECT_THAT(Lines(), ElementsAre(Active("Nothing to file it under.")));
    // "All" empties the filter, so the four started quests are back.
    FilterButton(0)->Press();
    EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(PdaHUDTest, WithAGamepadTheJournalHasNoBarButKeepsItsFilter)
{
    Table().StartQuest("WELL");
    Table().StartQuest("NETS");
    Pda().Show(false);
    Pda().OnClickQuestFilter("[Harbour]");
    // The device is closed and opened again after the switch, so that the journal is built anew
    // for the gamepad. The hidden tag must outlast Close, though no button is left to change it.
    InputManager::inputType = InputType::Xbox;
    Pda().Close();
    Pda().Show(false);
    EXPECT_TRUE(FilterButtons().empty());
    EXPECT_THAT(Lines(), ElementsAre(Active("[Salt Road] Find the well.")));
}

TEST_F(PdaHUDTest, AnEmptyTableGivesTheCommandButtonsAlone)
{
    Pda().Show(false);
    // "All" and "clear" are there even with no tags to act on.
    EXPECT_EQ(FilterButtons().size(), 2u);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(PdaHUDTest, FilterButtonsWrapOntoNewRowsOfANarrowBar)
{
    for (const char* key : {"WELL", "NETS"})
        Table().StartQuest(key);
    Pda().Show(false);
    std::vector<Vector2> places;
    for (const Ref<engine::Button>& button : FilterButtons())
        places.push_back(button->GetComponent<engine::RectTransform>()->AnchoredPosition());
    // Two command buttons and two tags.
    ASSERT_EQ(places.size(), 4u);
    // The y axis points up from the top of the bar, so lower rows have smaller y values.
    EXPECT_EQ(places[0], Vector2(4, -4));
    EXPECT_EQ(places[2].x, 0) << "the tags begin a row of their own";
    EXPECT_LT(places[2].y, places[0].y);

    // The same bar squeezed to a sliver puts every button at the start of a row.
    Ref<engine::RectTransform> bar = FilterButton(0)->GetSceneObject().Parent()->GetComponent<engine::RectTransform>();
    // Position and row depth carry over from one AddFilter call to the next, so both start as for
    // an empty bar.
    Vector2 pos(4, -4);
    float maxY = 0;
    // With both anchors at one point, the size delta is the bar's actual size, here 10 units wide.
    bar->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    bar->SetSizeDelta(Vector2(10, 0));
    Pda().AddFilter(pos, maxY, *bar, "[Harbour]", PdaHUD::FilterCase::ByTag);
    Pda().AddFilter(pos, maxY, *bar, "[Salt Road]", PdaHUD::FilterCase::ByTag);
    const auto children = bar->GetSceneObject().Children();
    // The two new buttons come after the four the bar already had. The first is too wide even for
    // an empty row, so it wraps from x 4 to 0, and with maxY still 0 its y is 0 as well.
    EXPECT_EQ(children[children.size() - 2]->GetComponent<engine::RectTransform>()->AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(children.back()->GetComponent<engine::RectTransform>()->AnchoredPosition().x, 0);
}

TEST_F(PdaHUDTest, ReopeningReturnsToThePageClosedOnOnlyWhenRefreshed)
{
    Pda().Show(false);
    EXPECT_TRUE(PageShown("Quests"));
    // The date label is compared only after frames have run with the device open.
    RunFrames();
    EXPECT_EQ(hud->GetSceneObject().Find("UI/Pda/Window/Body/Date")->GetComponent<engine::Label>()->Text(),
              Game::World()->GetDate());
    Pda().ShowAlarmTab();
    EXPECT_TRUE(PageShown("Rest"));
    EXPECT_FALSE(PageShown("Quests"));
    Pda().Close();
    EXPECT_FALSE(Pda().IsShown());
    // Close empties the journal, so the next Show starts from an empty list.
    EXPECT_TRUE(Content().GetSceneObject().Children().empty());

    // Show(true) comes back to Rest, where the device was closed. Show(false) starts at Quests
    // even though the page closed last was Rest again.
    Pda().Show(true);
    EXPECT_TRUE(PageShown("Rest"));
    Pda().Close();
    Pda().Show(false);
    EXPECT_TRUE(PageShown("Quests"));
    EXPECT_FALSE(PageShown("Rest"));
}

TEST_F(PdaHUDTest, TheDeviceHoldsTheUICanvasUntilEscapeOrItsObjectGoes)
{
    using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;
    UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // Counted from whatever the stack holds already, so the test relies only on the difference.
    const int below = stack.Count();
    Pda().Show(false);
    Pda().Show(false);
    EXPECT_EQ(stack.Top(), CanvasKind::UI);
    EXPECT_EQ(stack.Count(), below + 1) << "opened twice, pushed once";

    // The key press is read while the frames run; the release follows so that Escape does not stay
    // held down.
    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::Escape, true});
    RunFrames();
    engine::Input::Push(engine::ButtonChanged{engine::KeyCode::Escape, false});
    EXPECT_FALSE(Pda().IsShown());
    EXPECT_EQ(stack.Count(), below);
    // A talk or a load closes the device on its way in, whether it shows or not.
    Pda().Close();
    // A second Close must not pop the entry below, which belongs to another screen.
    EXPECT_EQ(stack.Count(), below);

    Pda().Show(false);
    // This bypasses Close, so the entry has to be given back when the object is disabled.
    Pda().GetSceneObject().SetActive(false);
    EXPECT_EQ(stack.Count(), below) << "hidden from outside, it still gives the canvas back";
}

TEST_F(PdaHUDTest, OpeningWaitsForThePlayerToBeFreeToAct)
{
    control->LockInput = true;
    Pda().Show(false);
    EXPECT_FALSE(Pda().IsShown());
    control->LockInput = false;
    SetInBattle(true);
    Pda().Show(false);
    EXPECT_FALSE(Pda().IsShown()) << "not the player's turn";
    // The battle is still on, so only the refresh flag makes the difference from the call above.
    Pda().Show(true);
    EXPECT_TRUE(Pda().IsShown()) << "a refresh opens it regardless";
    SetInBattle(false);
}

TEST_F(PdaHUDTest, RestIsRefusedForTheFirstReasonThatHolds)
{
    const std::int64_t hour = PdaHUD::HOUR_MS;
    // Each row sets the state, then names the localization key of the message and the world time
    // that RestInHours(3) must add. The world map row also has critical hunger, so its message
    // shows which check comes first.
    struct Case {
        const char* name;
        bool worldMap;
        bool battle;
        bool hangover;
        int hunger;
        const char* shown;
        std::int64_t passed;
    };
    const Case cases[] = {
        {"rested", false, false, false, 0, "", 3 * hour},
        {"the world map before hunger", true, false, false, HungerAddiction::CriticalThreshold,
         "notification.rest.outof.text", 0},
        {"a battle, silently", false, true, false, 0, "", 0},
        {"a hangover", false, false, true, 0, "notification.rest.hangover.text", 0},
        {"hunger at a warning", false, false, false, HungerAddiction::ActiveThreshold, "notification.rest.hunger.text",
         0},
    };
    for (const Case& test : cases) {
        // Without this, the message of the row before would still be on screen and count for this
        // one.
        hud->GetSceneObject().Find("UI/Info")->SetActive(false);
        // Map, battle and hunger are set on every pass, off as well as on, so no row inherits them
        // from the one before.
        camera->SetWorldViewMode(test.worldMap);
        SetInBattle(test.battle);
        Data().HungerAddiction()->SetValue(test.hunger);
        if (test.hangover) {
            Data().AlcoholAddiction()->SetHangover();
            // The withdrawal is critical once its first moment has passed.
            Game::World()->worldTime().ScrollTime(1000);
        }
        // Read after the hangover's extra 1000 ms, which would otherwise count as time rested.
        const std::int64_t before = Game::World()->worldTime().Time();
        Pda().RestInHours(3);
        EXPECT_EQ(InfoShown(), Localization::Localize(test.shown)) << test.name;
        EXPECT_EQ(Game::World()->worldTime().Time() - before, test.passed) << test.name;
        // A hangover is only ever switched on above, so it has to be taken away here or it would
        // refuse the rest in the next row.
        if (test.hangover)
            Data().AlcoholAddiction()->Reset();
    }
    camera->SetWorldViewMode(false);
    SetInBattle(false);
}

TEST_F(PdaHUDTest, AWorldMapClickIsPassedOnByThePlaceName)
{
    std::vector<std::string> clicked;
    // The handler holds a reference to clicked, so the clicks must come while this test is still
    // running.
    Pda().MapClick.Add(this, [&clicked](const std::string& name) { clicked.push_back(name); });
    Pda().OnWorldMapClick(Build(R"({"name": "SaltWells"})"));
    // A click that hit no place raises no event, so the list below still has one name.
    Pda().OnWorldMapClick(nullptr);
    EXPECT_THAT(clicked, ElementsAre("SaltWells"));
}

} // namespace

} // namespace Zelk::test
