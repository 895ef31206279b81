/*
 * Fills a character's counters, quests and joining time, shows the statistics page and reads back
 * its labels, icon, sliders and fill. The fixture generates the page from one list of label names,
 * which serves both as the view's fields and as the names of the child objects. Each test writes
 * the counters first and calls Show afterwards, since the page reads them when it is enabled or
 * when its stored character changes.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Slider.h"
#include "game/Game.h"
#include "game/quests/Quest.h"
#include "game/time/WorldTime.h"
#include "hud/overlays/PanelsTest.h"
#include "hud/uikit/LocText.h"
#include "rules/character/CharacterComponetStorage.h"
#include "rules/results/CharacterResults.h"
#include "screens/pda/PdaStatisticView.h"

#include <cmath>

namespace Zelk::test {

namespace {

using Counter = CharacterResults::Data;

class StatisticPageTest : public PanelsTest {
protected:
    // The two generated pieces end in a comma, so each must be inserted ahead of another entry:
    // the fields before "_storage" and the labels before the "Icon" child. Moved to the end of
    // their lists they would leave a trailing comma in the JSON. Braces that belong to the JSON
    // are doubled for fmt.
    StatisticPageTest()
    {
        std::string labels;
        for (std::string_view name : LabelNames)
            labels += fmt::format(R"({{ "name": "{0}", "components": {{ "Label": {{ "text": "" }},
                                     "LocText": {{ "_key": "statpage.value" }} }} }},)",
                                  name);
        std::string fields;
        for (std::string_view name : LabelNames)
            fields += fmt::format(R"("{0}": "{0}", )", name);
        // The bars and the hit image start half full, so a reading of 0 later proves that the page
        // wrote it and did not just leave the default.
        page = Build(fmt::format(R"({{
            "name": "Statistics", "active": false,
            "components": {{ "CharacterComponetStorage": {{}},
              "PdaStatisticView": {{ {0} "_storage": ".", "_weaponIcon": "Icon", "_questsProgress": "Quests",
                                     "_dmgProgress": "Damage", "_attacksProgress": "Hits" }} }},
            "children": [ {1}
              {{ "name": "Icon", "components": {{ "Image": {{ "color": [1, 1, 1, 0] }} }} }},
              {{ "name": "Hits", "components": {{ "Image": {{ "fill": "LeftToRight", "fillAmount": 0.5 }} }} }},
              {{ "name": "Quests", "components": {{ "Slider": {{ "value": 0.5 }} }} }},
              {{ "name": "Damage", "components": {{ "Slider": {{ "value": 0.5 }} }} }}
            ]
          }})",
                                 fields, labels));
        page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    }

    // A name added here gets both its label object and the reference to it. It has to match a
    // field of the view exactly.
    static constexpr std::string_view LabelNames[] = {
        "_timeInGame",  "_favouriteWeapon", "_ammo",         "_accuracy",       "_dmgDealt",
        "_dmgRec",      "_dmgMax",          "_attacks",      "_attacksSucc",    "_questTaken",
        "_questDone",   "_falls",           "_alco",         "_meds",           "_ciggs",
        "_ganja",       "_beetroot",        "_money",        "_items",          "_battlesCount",
        "_locksPicked", "_receiptsLearned", "_itemsCreated", "_locationsFound", "_fishesCatched",
        "_partners",    "_kills",           "_crits",
    };

    std::string Shown(std::string_view label) const { return page->Find(label)->GetComponent<LocText>()->Shown(); }
    float Bar(std::string_view name) const { return page->Find(name)->GetComponent<engine::Slider>()->Value(); }
    float Hits() const { return page->Find("Hits")->GetComponent<engine::Image>()->FillAmount(); }
    CharacterResults& Results() const { return Data().results(); }
    // Switching off first makes a repeated Show within one test enable the page afresh and read
    // the changed counters. The 1.1 seconds give the bars and the fill time to reach their final
    // values before they are read.
    void Show()
    {
        page->SetActive(false);
        page->SetActive(true);
        RunSeconds(1.1f);
    }

    Ref<SceneObject> page;
};

// Empty values come in two forms: some counters print "0" and others print "--". A new label has
// to be placed in the right group.
TEST_F(StatisticPageTest, AFreshCharacterShowsZerosDashesAndEmptyBarsWithoutDividingByZero)
{
    Show();
    EXPECT_EQ(Shown("_accuracy"), "0%");
    EXPECT_EQ(Shown("_crits"), "--");
    EXPECT_EQ(Shown("_kills"), "--");
    EXPECT_EQ(Shown("_favouriteWeapon"), "--");
    EXPECT_EQ(page->Find("Icon")->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    for (std::string_view zero :
         {"_ammo", "_attacks", "_attacksSucc", "_dmgDealt", "_dmgRec", "_dmgMax", "_questTaken", "_questDone"})
        EXPECT_EQ(Shown(zero), "0") << zero;
    for (std::string_view dash : {"_falls", "_alco", "_meds", "_money", "_battlesCount", "_partners"})
        EXPECT_EQ(Shown(dash), "--") << dash;
    EXPECT_EQ(Hits(), 0.0f);
    EXPECT_EQ(Bar("Damage"), 0.0f) << "no damage either way is an empty bar, not a bar of 0 / 0";
    EXPECT_EQ(Bar("Quests"), 0.0f) << "no quests at all";
}

TEST_F(StatisticPageTest, CountersRatiosAndTheFavouriteWeaponFillThePage)
{
    // With 200 attacks, 50 hits give 25% and a fill of 0.25, while 7 crits give 3.5%, shown as 3%.
    // The damage bar is 30 / (30 + 10) = 0.75, one side's share of both sums.
    Results().data[engine::ToInt(Counter::TargetAttack)] = 200;
    Results().data[engine::ToInt(Counter::TargetHit)] = 50;
    Results().data[engine::ToInt(Counter::Crits)] = 7;
    Results().data[engine::ToInt(Counter::DamageTaken)] = 30;
    Results().data[engine::ToInt(Counter::DamageReceived)] = 10;
    Results().data[engine::ToInt(Counter::Svekla)] = 2;
    Results().Attack("Fist", 3);
    // Kills are stored by name and the page adds them up: 2 + 3 = 5.
    Results().Kill("", 2);
    Results().Kill("SeabedDog", 3);
    Quest& quests = Game::World()->GetQuest();
    quests.StartQuest("first");
    quests.StartQuest("second");
    // A completed quest still counts as taken, so the page shows 2 taken and 1 done, and the quest
    // bar stands at 1 / 2.
    quests.TryCompleteQuest("first");
    Show();

    EXPECT_EQ(Shown("_crits"), "3%") << "3.5 per hundred is cut down";
    EXPECT_EQ(Shown("_accuracy"), "25%");
    EXPECT_EQ(Shown("_beetroot"), "2");
    EXPECT_EQ(Shown("_kills"), "5");
    EXPECT_EQ(Shown("_questTaken"), "2");
    EXPECT_EQ(Shown("_questDone"), "1");
    EXPECT_EQ(Shown("_favouriteWeapon"), "Fist");
    EXPECT_EQ(page->Find("Icon")->GetComponent<engine::Image>()->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(Hits(), 0.25f);
    EXPECT_FLOAT_EQ(Bar("Damage"), 0.75f);
    EXPECT_FLOAT_EQ(Bar("Quests"), 0.5f);

    // As many crits as attacks is the upper end: 200 of 200 gives 100%.
    Results().data[engine::ToInt(Counter::Crits)] = 200;
    Show();
    EXPECT_EQ(Shown("_crits"), "100%");
}

TEST_F(StatisticPageTest, TheTimeInGameCountsFromJoiningThePartyAndFollowsTheStoredCharacter)
{
    // 26:05 on the world clock less the joining time of 1:00 leaves 25 hours and 5 minutes, told
    // as 1 d 1 h with the minutes dropped.
    Game::World()->worldTime().SetStartWorldTime(26 * WorldTime::HourInMs + 5 * WorldTime::MinuteInMs);
    Results().data[engine::ToInt(Counter::JoinTime)] = WorldTime::HourInMs;
    Show();
    EXPECT_EQ(Shown("_timeInGame"), "1 d 1 h") << "a day, an hour and five minutes";
    Results().data[engine::ToInt(Counter::JoinTime)] = Game::World()->worldTime().Time() - 30'000;
    Show();
    EXPECT_EQ(Shown("_timeInGame"), "--") << "under a minute tells nothing";

    // The counter changes while the page is open, and neither Show nor a frame follows. Passing
    // through nullptr makes setting the same player a real change, and the labels are filled at
    // once when it arrives.
    Results().data[engine::ToInt(Counter::Items)] = 4;
    page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(nullptr);
    page->GetComponent<CharacterComponetStorage>()->CharacterComponent.Set(player);
    EXPECT_EQ(Shown("_items"), "4") << "a change of character fills the page again";
}

} // namespace

} // namespace Zelk::test
