/*
 * Tests what the two statistics lists write and how the statistics panel returns to its menu. A
 * list is built inactive with a line template and an empty content object; the test fills in the
 * character's results, activates the list and reads the labels under the content. The results must
 * be there before the activation, since that is when the lines are made.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/overlays/PanelsTest.h"
#include "rules/results/CharacterResults.h"
#include "screens/character/StatisticsHUD.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

class StatisticListsTest : public PanelsTest {
protected:
    // The kind is the name of the list component and replaces {0}. Both lists take the same two
    // fields, so one layout serves them.
    Ref<SceneObject> MakeList(std::string_view kind)
    {
        return Build(fmt::format(R"({{
            "name": "List", "active": false,
            "components": {{ "{0}": {{ "_template": "Line", "_content": "Content" }} }},
            "children": [
              {{ "name": "Line", "active": false, "components": {{ "Label": {{ "text": "" }} }} }},
              {{ "name": "Content" }}
            ]
          }})",
                                 kind));
    }

    // Reads the lines in child order, which is the order on screen that the tests check. Each
    // child must carry a Label itself, as a copy of the template does.
    static std::vector<std::string> Lines(const Ref<SceneObject>& list)
    {
        std::vector<std::string> lines;
        const Ref<SceneObject> content = list->Find("Content");
        lines.reserve(static_cast<std::size_t>(content->ChildCount()));
        for (int index = 0; index < content->ChildCount(); ++index)
            lines.push_back(content->Child(index).GetComponent<engine::Label>()->Text());
        return lines;
    }
};

TEST_F(StatisticListsTest, TheKillsListPutsTheMostFrequentVictimFirstAndIsRebuiltOnEachOpening)
{
    const Ref<SceneObject> list = MakeList("StatisticKillsHUD");
    CharacterResults& results = Data().results();
    // A kill with an empty name still counts and gets a line of its own. The total is 1 + 4 + 1 =
    // 6; the dog leads with 4, and the nameless one stays ahead of the crab at 1 each because it
    // was counted earlier.
    results.Kill("", 1);
    results.Kill("SeabedDog", 4);
    results.Kill("Crab", 1);
    list->SetActive(true);
    EXPECT_THAT(Lines(list), testing::ElementsAre("Kills in all: 6", "statistics.kills.type_seabeddog",
                                                  "Nameless things: 1", "statistics.kills.type_crab"))
        << "equal counts keep the order in which they were first counted";

    list->SetActive(false);
    // Frames run between closing and opening again, so removed lines have time to go. Had they
    // stayed, the count would be 8 and not 4.
    RunFrames();
    list->SetActive(true);
    EXPECT_EQ(Lines(list).size(), 4u) << "the old lines went";
}

TEST_F(StatisticListsTest, TheGeneralListShowsThePlayersFiguresAndPartyDeeds)
{
    CharacterResults& results = Data().results();
    // 3 hits in 8 attacks make 0.375, shown below as 37.5%.
    results.data[engine::ToInt(CharacterResults::Data::TargetAttack)] = 8;
    results.data[engine::ToInt(CharacterResults::Data::TargetHit)] = 3;
    results.data[engine::ToInt(CharacterResults::Data::CatchFish)] = 2;
    const Ref<SceneObject> list = MakeList("StatisticGeneralHUD");
    list->SetActive(true);
    const std::vector<std::string> lines = Lines(list);
    EXPECT_THAT(lines, testing::Contains("Weapon of choice: --"));
    EXPECT_THAT(lines, testing::Contains("Accuracy: 37.5%"));
    EXPECT_THAT(lines, testing::Contains("Fish caught: 2"));
    EXPECT_THAT(lines, testing::Contains("Jobs taken: 0"));
    // A gap is a line too, with a single space as its text, which is why it can be counted here.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), " "), 2) << "two gaps part the three groups";
    EXPECT_EQ(lines.front(), "On the road: --");
}

TEST_F(StatisticListsTest, ClosingThePanelGoesBackToItsMenu)
{
    // The menu starts inactive, so only Close can have turned it on. The panel is built active and
    // counts as open from the start.
    const Ref<SceneObject> sheet = Build(R"({
        "name": "Sheet",
        "children": [
          { "name": "Menu", "active": false },
          { "name": "Statistics", "components": { "StatisticsHUD": { "_menuForm": "../Menu" } } }
        ]
      })");
    const Ref<StatisticsHUD> panel = sheet->Find("Statistics")->GetComponent<StatisticsHUD>();
    EXPECT_TRUE(panel->IsOpen());
    panel->Close();
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_TRUE(sheet->Find("Menu")->ActiveSelf());
}

} // namespace

} // namespace Zelk::test
