/*
 * Drives the encounter dialog from its table to the answer pressed. Entries are filtered by
 * levels, notes and requirements, one is drawn by its chance, and its answers become buttons;
 * pressing one skips the encounter, opens a result page or sends the party to a level. Tests write
 * the table as content, call Show, and press answers by their index. Trips are observed as
 * PrepareNextLevel events. The list of active zones is static, so the fixture empties it before
 * and after a test, and logged warnings are taken between steps so that each count starts afresh.
 */
#include "game/encounters/Encounter.h"
#include "combat/control/PlayerControl.h"
#include "engine/core/Random.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/events/GlobalEvents.h"
#include "game/Game.h"
#include "game/encounters/EncounterMapZone.h"
#include "game/quests/Notebook.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Item.h"
#include "rules/items/ItemProtos.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Zelk::test {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The chance table below holds the difficulty as a plain int, so the enum values are cast once
// here.
constexpr int Casual = static_cast<int>(Game::GameDifficult::Casual);
constexpr int Normal = static_cast<int>(Game::GameDifficult::Normal);
constexpr int Expert = static_cast<int>(Game::GameDifficult::Expert);

/// A player on the world map with the encounter dialog of the table "Road", whose answers are made from a template.
class EncounterTest : public GameTest {
protected:
    EncounterTest()
    {
        const Ref<SceneObject> body = engine::Scene::Create("Player");
        const Ref<CharacterComponent> component = body->AddComponent<CharacterComponent>();
        // The links are made from the inside out: the component gets the character, the control
        // gets the component and the game gets the control. Game::PlayerCharacter() then leads to
        // this player.
        component->SetEntity(player);
        control = body->AddComponent<PlayerControl>();
        control->SetCharacterComponent(component);
        Game::World()->SetPlayer(control);

        dialog = engine::Scene::Create("Encounter")->AddComponent<Encounter>();
        dialog->Prototype.path = "Entities/Encounter/Road";
        dialog->_description = engine::Scene::Create("Description")->AddComponent<engine::Label>();
        dialog->_answersContainer = engine::Scene::Create("Answers");
        const Ref<SceneObject> answer = engine::Scene::Create("AnswerTemplate");
        // The template is inactive and stands outside the answers container, so it never counts
        // among the answers on show.
        answer->SetActive(false);
        const Ref<EncounterAnswer> pattern = answer->AddComponent<EncounterAnswer>();
        pattern->text = answer->AddComponent<engine::Label>();
        pattern->button = answer->AddComponent<engine::Button>();
        dialog->_answerTemplate = pattern;
        EncounterMapZone::activeZones.clear();
        // An entry's levels must exist as content or they are dropped with a warning. A new test
        // that uses another level has to add its name here; Atlantis and Nowhere are left out on
        // purpose.
        for (const std::string_view level : {"Field", "F", "Crossing", "Ravine", "Bridge", "Glade"})
            WriteContent(fmt::format("Levels/{}/Level.template.json", level), "{}");
    }

    ~EncounterTest() override { EncounterMapZone::activeZones.clear(); }

    // Takes the entries as JSON objects parted by commas and splices them into the table as they
    // stand. The default camp names a level that exists, so it adds no warning to the counts. The
    // doubled braces below are literal braces to fmt.
    void WriteTable(std::string_view encounters, std::string_view camping = R"({"_levels": ["Glade"]})")
    {
        WriteContent(
            "Entities/Encounter/Road.asset.json",
            fmt::format(R"({{"class": "EncountersProto", "encounters": [{}], "camping": {}}})", encounters, camping));
    }

    std::vector<std::string> AvailableTypes() const
    {
        std::vector<std::string> types;
        for (const Encounter::EncounterData& data : dialog->GetAvailableEncounters())
            types.push_back(data._type);
        return types;
    }

    // Makes a zone but does not enter it: the caller puts it into activeZones. The large chance
    // for "Other" would show at once in the sum if a lookup took the wrong type.
    Ref<EncounterMapZone> Zone(std::string id, std::string type, int value)
    {
        Ref<EncounterMapZone> zone = engine::Scene::Create("Zone")->AddComponent<EncounterMapZone>();
        zone->zoneId = std::move(id);
        zone->_chances = {{"Other", 1000}, {std::move(type), value}};
        return zone;
    }

    // Texts of the active answers in the order of the container. Inactive children are passed
    // over, so an index into this list need not match the one that Press takes.
    std::vector<std::string> AnswerTexts() const
    {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& child : dialog->_answersContainer->Children()) {
            if (child->ActiveSelf())
                texts.push_back(child->GetComponent<EncounterAnswer>()->text->Text());
        }
        return texts;
    }

    // The index counts all children of the container, inactive ones too.
    void Press(int index) const
    {
        dialog->_answersContainer->Children()
            .at(static_cast<std::size_t>(index))
            ->GetComponent<engine::Button>()
            ->Press();
    }

    // Trips are recorded from this call on, as pairs of level name and entrance; a test that reads
    // trips has to call it first.
    void ListenForTrips()
    {
        GlobalEvents::AddListener<GlobalEvents::PrepareNextLevel>(
            this, [this](const GlobalEvents::PrepareNextLevel& next) {
                trips.emplace_back(next.levelName, next.levelEnterance);
            });
    }

    Shared<Character> player = MakeCharacter(Character::CharacterCaps::Player);
    Ref<PlayerControl> control;
    Ref<Encounter> dialog;
    std::vector<std::pair<std::string, std::string>> trips;
};

} // namespace

TEST(EncounterSkillChance, FollowsLuckDifficultyAndTheVehicle)
{
    // In the first row luck 7 is 2 above 5 and lifts 40 to 42; Expert then takes off a fifth in
    // whole numbers, 8, which leaves 34. Casual adds a third of what is missing to 99, then 5: for
    // 30 that is 23 + 5, so 58. Results are held between 0 and 99.
    const struct {
        int skill, luck, difficulty;
        bool driving;
        int expected;
    } cases[] = {
        {40, 7, Expert, false, 34},                             // 42 - 42 / 5
        {40, 4, Normal, false, 40},                             // luck below 5 adds nothing
        {40, 5, Normal, false, 40}, {99, 5, Casual, false, 99}, // 99 + 0 / 3 + 5, clamped
        {30, 5, Casual, false, 58},                             // 30 + 69 / 3 + 5
        {20, 5, Normal, true, 90},                              // 20 * 2 + 50
        {-40, 1, Normal, false, 0}, {-8, 5, Expert, false, 0},  // -8 - (-8 / 5) = -7, clamped
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncounterSkillChance(c.skill, c.luck, c.difficulty, c.driving), c.expected)
            << c.skill << " " << c.luck;
}

TEST_F(EncounterTest, ZonesOfOneAreaCountOnceAndTheKeywordScalesTheWeight)
{
    const Ref<EncounterMapZone> a = Zone("Marsh", "Hunt", 30);
    const Ref<EncounterMapZone> b = Zone("Marsh", "Hunt", 50);
    EncounterMapZone::activeZones = {a, b};
    // The weight of 40 gains 50 from b alone, as both zones carry the id Marsh. Once the ids are
    // empty the zones no longer count as one area, and 40 + 30 + 50 makes 120.
    EXPECT_EQ(dialog->GetEncounterZoneChance("Hunt", 40), 90);
    a->zoneId.clear();
    b->zoneId.clear();
    EXPECT_EQ(dialog->GetEncounterZoneChance("Hunt", 40), 120);
    EXPECT_EQ(dialog->GetEncounterZoneChance("hunt", 40), 40) << "zone types match exactly";

    EncounterMapZone::activeZones.clear();
    // The keyword holds a percentage added to 100: "50" turns 40 into 60 and "5" turns it into 42.
    // "-300" would fall below zero and is held at 0. Each AddKeyValue replaces the value before
    // it, so the rows do not add up.
    const std::pair<std::string, int> percents[] = {{"-100", 0}, {"50", 60}, {"-300", 0}, {"5", 42}};
    for (const auto& [percent, expected] : percents) {
        player->AddKeyValue("_ENC_CPR_HUNT", percent);
        EXPECT_EQ(dialog->GetEncounterZoneChance("Hunt", 40), expected) << percent;
    }
    // Text that is no number leaves the weight as it was and logs one warning that names the
    // keyword.
    player->AddKeyValue("_ENC_CPR_HUNT", "lots");
    EXPECT_EQ(dialog->GetEncounterZoneChance("Hunt", 40), 40);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("_ENC_CPR_HUNT")));
}

TEST_F(EncounterTest, AZoneHoldsThePlayerOnceWhileItsBodyIsInside)
{
    const Ref<SceneObject> body = &Game::PlayerCharacter()->GetSceneObject();
    // A kinematic body is not moved by gravity or pushes, so the player leaves the zone only when
    // the test sets its position.
    body->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    body->AddComponent<engine::CapsuleCollider>();
    Build(R"({"name": "Pack", "components": {"SphereCollider": {}}})")->SetParent(body);
    const Ref<EncounterMapZone> zone =
        Build(R"({"components": {"BoxCollider": {"isTrigger": true, "size": 6}}})")->AddComponent<EncounterMapZone>();
    RunFrames(1);
    EXPECT_THAT(EncounterMapZone::activeZones, ElementsAre(zone)) << "the pack on the body does not count again";
    // The box of size 6 reaches 3 from its centre, so 20 is well outside.
    body->GetTransform().SetPosition(Vector3(20, 0, 0));
    RunFrames(1);
    EXPECT_THAT(EncounterMapZone::activeZones, testing::IsEmpty());
}

// A threshold is drawn first, and the entries whose chance reaches it then share the draw evenly.
// Chances are therefore not proportional: 10 against 100 does not give a share of 1 in 11.
TEST_F(EncounterTest, EveryEntryThatReachesTheThresholdIsEquallyLikely)
{
    std::vector<Encounter::EncounterData> list(2);
    list[0]._type = "Rare";
    list[0]._chance = 10;
    list[1]._type = "Common";
    list[1]._chance = 100;
    // The fixed seed makes the draws repeat from run to run. The tolerance below allows 220 hits,
    // give or take 60.
    engine::Random::Seed(7);
    int rare = 0;
    constexpr int Draws = 4000;
    for (int i = 0; i < Draws; ++i)
        rare += dialog->ChooseEncounter(list) == 0 ? 1 : 0;
    // 11 thresholds of 100 let it in, and then it has half the chance: 5.5%.
    EXPECT_NEAR(rare, Draws * 0.055, Draws * 0.015);

    // Entries without any chance can still be drawn, and evenly: about 2000 of 4000 each, give or
    // take 200. An empty list gives -1, which callers must not use as an index.
    list[0]._chance = 0;
    list[1]._chance = 0;
    int first = 0;
    for (int i = 0; i < Draws; ++i)
        first += dialog->ChooseEncounter(list) == 0 ? 1 : 0;
    EXPECT_NEAR(first, Draws / 2.0, Draws * 0.05);
    EXPECT_EQ(dialog->ChooseEncounter({}), -1);
}

TEST_F(EncounterTest, AvailabilityFollowsNotesRequirementsAndLogsBrokenEntries)
{
    // Each entry tries one filter, and Plain is the control that passes. Gated needs the note and
    // Ungated needs it to be absent. Made_Up asks for a perk that does not exist, so it is left
    // out and logged instead of being let through.
    WriteTable(R"(
        {"_type": "Plain", "_levels": ["Field"]},
        {"_type": "Gated", "_trigger": "saw_smoke", "_levels": ["Field"]},
        {"_type": "Ungated", "_trigger": "saw_smoke", "_triggerInvert": true, "_levels": ["Field"]},
        {"_type": "Nowhere"},
        {"_type": "Strong", "_requirements": [{"_type": "Strength", "_value": 11}], "_levels": ["Field"]},
        {"_type": "Pumpkins", "_requirementsEx": [{"_type": "HasPublicEvent", "value": "Pumpkin"}], "_levels": ["F"]},
        {"_type": "Made_Up", "_requirementsEx": [{"_type": "HasPerk", "value": "Flying"}], "_levels": ["Field"]},
        {"_type": "Rainy", "_weatherCondition": "OnlyRain", "_levels": ["Field"]},
        {"_type": "Nightly", "_period": "OnlyNight", "_levels": ["Field"]},
        {"_type": "Daily", "_period": "OnlyDay", "_levels": ["Field"]})");
    // A fresh game's weather is dry, and as nobody is outdoors it is night.
    EXPECT_THAT(AvailableTypes(), ElementsAre("Plain", "Ungated", "Nightly"));
    EXPECT_EQ(TakeWarnings().size(), 2u) << "the entry without levels and the unknown perk";

    // The note swaps Gated and Ungated, and the event lets Pumpkins in. The order stays that of
    // the table.
    Game::World()->GetNotebook().AddNote("saw_smoke");
    Game::World()->SetPublicEvent(Game::PublicEvent::Pumpkin);
    EXPECT_THAT(AvailableTypes(), ElementsAre("Plain", "Gated", "Pumpkins", "Nightly"));
    TakeWarnings();
}

TEST_F(EncounterTest, LevelsAndAnswersThatTheGameLacksAreLoggedAndLeftOut)
{
    // "../Field" counts as lacking although Field exists. Of Mixed's answers, one gives a number
    // where a skill's name belongs and one asks for a negative sum of money; both are left out,
    // and the third stays.
    WriteTable(R"(
        {"_type": "Lost", "_levels": ["Atlantis", "../Field"]},
        {"_type": "Mixed", "_levels": ["Nowhere", "Ravine"], "_enter": "encounter.mixed.enter", "chances": [
            {"_skill": 40, "_description": "encounter.mixed.unknown_skill"},
            {"_skill": "Max", "_condition": {"_type": "Money", "_value": -5}, "_description": "encounter.mixed.refund"},
            {"_skill": "Max", "_description": "encounter.mixed.wave"}]})",
               R"({"_levels": ["Nowhere"]})");
    ListenForTrips();
    EXPECT_THAT(AvailableTypes(), ElementsAre("Mixed"));
    // The camp's missing level is not among these four: it is looked at only when Camping is
    // called.
    EXPECT_EQ(TakeWarnings().size(), 4u) << "three levels and the entry left without one";

    ASSERT_TRUE(dialog->Show());
    EXPECT_THAT(AnswerTexts(), ElementsAre("encounter.mixed.wave", "encounter.mixed.enter"));
    EXPECT_EQ(TakeWarnings().size(), 6u) << "the levels and the entry again, and both answers";
    // Index 1 is the enter answer, which comes after those made from the chances.
    Press(1);
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0].first, "Ravine") << "only the level that exists is drawn";

    // Sets a known value, so that a failed camp can be seen to leave it alone.
    Game::World()->LastEncounterType = "Mixed";
    dialog->Camping();
    EXPECT_EQ(trips.size(), 1u) << "no camp is pitched in a level that does not exist";
    EXPECT_EQ(Game::World()->LastEncounterType, "Mixed");
    EXPECT_EQ(TakeWarnings().size(), 2u);
}

TEST_F(EncounterTest, AnEntryWhoseOnlyAnswerIsUnknownIsNeverShown)
{
    // The entry passes the filters, but its one answer has a number for a skill and is dropped.
    // With no enter or skip answer either, Show has to refuse before it locks the input.
    WriteTable(R"({"_type": "Mute", "_levels": ["Ravine"], "chances": [{"_skill": 40}]})");
    EXPECT_FALSE(dialog->Show()) << "a dialog without an answer would hold the party for good";
    EXPECT_FALSE(control->LockInput);
    TakeWarnings();
}

TEST_F(EncounterTest, ShowingOffersTheAnswersAndHoldsThePlayer)
{
    // Five answers are possible in this order: wave, pay, talk, enter, skip. The player has no
    // money, so pay falls out and skip moves up to index 3.
    WriteTable(R"({"_type": "Caravan", "_once": true, "_canSkip": true, "_enter": "encounter.caravan.enter",
        "_trigger": "road_open", "_triggerReset": true, "_levels": ["Crossing"],
        "chances": [{"_skill": "Max", "_description": "encounter.caravan.wave"},
                    {"_condition": {"_type": "Money", "_value": 50}, "_description": "encounter.caravan.pay"},
                    {"_skill": "Speech", "_description": "encounter.caravan.talk"}]})");
    Game::World()->GetNotebook().AddNote("road_open");
    ASSERT_TRUE(dialog->Show());
    EXPECT_EQ(Game::World()->LastEncounterType, "Caravan");
    EXPECT_TRUE(control->LockInput);
    EXPECT_TRUE(Game::PlayerCharacter()->InWaiting);
    // The note that marks a once-only entry is written when the dialog is shown, not when it is
    // answered.
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("_SPEC_ENC_Caravan"));
    const std::vector<std::string> texts = AnswerTexts();
    ASSERT_EQ(texts.size(), 4u) << "the paid answer is left out without money";
    // An answer that depends on a skill shows its chance in percent; a sure one, with "Max", shows
    // none.
    EXPECT_THAT(texts[1], testing::MatchesRegex(".*talk \\(.*: [0-9]+%\\)"));
    EXPECT_THAT(texts[0], testing::Not(HasSubstr("%")));

    Press(3);
    RunFrames(1);
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(control->LockInput);
    EXPECT_FALSE(Game::World()->GetNotebook().HasNote("road_open")) << "skipping reset the trigger";
    // The trigger is put back so that it cannot be what keeps the entry away; the note of the
    // once-only entry alone does that.
    Game::World()->GetNotebook().AddNote("road_open");
    EXPECT_FALSE(dialog->Show()) << "a once-only entry stays gone after a skip";
}

TEST_F(EncounterTest, EnteringAndCampingSendThePartyToAFreshLevel)
{
    WriteTable(R"({"_type": "Raiders", "_enter": "encounter.raiders.enter", "_canAttack": true,
        "_levels": ["Ravine"]})");
    ListenForTrips();
    ASSERT_TRUE(dialog->Show());
    EXPECT_EQ(AnswerTexts().size(), 1u);
    Press(0);
    // Camping needs no open dialog and draws from the table's camping part, with its own entrance
    // and type.
    dialog->Camping();
    EXPECT_EQ(Game::World()->LastEncounterType, "Camp");
    ASSERT_EQ(trips.size(), 2u);
    EXPECT_EQ(trips[0].first, "Ravine");
    // With _canAttack the entrance is one of three attack points, so the test accepts whichever
    // was drawn.
    EXPECT_THAT(trips[0].second, testing::MatchesRegex("AttackPoint_[123]"));
    EXPECT_EQ(trips[1].first, "Glade");
    EXPECT_EQ(trips[1].second, "CampPoint");
    EXPECT_FALSE(control->LockInput);
}

TEST_F(EncounterTest, ASureAnswerShowsItsSuccessPageAndThenAvoidsOrEntersAsItSays)
{
    // Both answers always succeed. Success at the first avoids the encounter; _invert makes
    // success at the second lead into it, under the overriding type and at an attack point.
    WriteTable(R"({"_type": "Toll", "_levels": ["Bridge"], "chances": [
        {"_skill": "Max", "_description": "encounter.toll.turn", "_successButton": "encounter.toll.go"},
        {"_skill": "Max", "_invert": true, "_overrideEncounterType": "Ambush", "_canAttack": true}]})");
    ListenForTrips();
    ASSERT_TRUE(dialog->Show());
    ASSERT_EQ(AnswerTexts().size(), 2u);
    Press(0);
    RunFrames(1);
    EXPECT_EQ(AnswerTexts().size(), 1u) << "the success page has one answer";
    EXPECT_EQ(dialog->_answersContainer->Children().back()->Name(), "Answer1");
    // The page's answer is the container's last child, so it is pressed from the end, whatever may
    // still stand before it.
    Press(static_cast<int>(dialog->_answersContainer->Children().size()) - 1);
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(trips.empty()) << "success avoided the encounter";

    ASSERT_TRUE(dialog->Show());
    // A frame passes before the index is used, since Press counts all children and those of the
    // page before may still be among them.
    RunFrames(1);
    Press(1);
    RunFrames(1);
    Press(0);
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0].first, "Bridge");
    EXPECT_THAT(trips[0].second, testing::MatchesRegex("AttackPoint_[123]"));
    EXPECT_EQ(Game::World()->LastEncounterType, "Ambush");
}

TEST_F(EncounterTest, APaidAnswerIsOfferedToThoseWhoCanPayAndTakesTheMoneyOnSuccess)
{
    // Tells the game which item counts as money; the conditions and the payment below work on the
    // stack of that proto.
    Game::World()->m_MoneyProto = ItemProtoRef("Entities/Item/Money");
    player->GetInventory().Add(
        Entity::LoadFromString(R"({"class": "Item", "proto": "Money", "count": "60"})").As<Item>());
    // With 60 in hand the bribe of 100 is not offered and the payment of 50 is, so index 0 is the
    // second entry of the table.
    WriteTable(R"({"_type": "Toll", "_levels": ["Bridge"], "chances": [
        {"_skill": "Max", "_condition": {"_type": "Money", "_value": 100}, "_description": "encounter.toll.bribe"},
        {"_skill": "Max", "_condition": {"_type": "Money", "_value": 50}, "_description": "encounter.toll.pay"}]})");
    ASSERT_TRUE(dialog->Show());
    ASSERT_EQ(AnswerTexts().size(), 1u);
    Press(0);
    RunFrames(1);
    EXPECT_EQ(player->GetInventory()
                  .FindSame(static_cast<const EntityProto*>(Game::World()->m_MoneyProto.Get().Get()))
                  ->Count(),
              60)
        << "nothing is paid before the success page's answer";
    // The success page's answer takes the money: 60 - 50 leaves 10.
    Press(0);
    EXPECT_EQ(player->GetInventory()
                  .FindSame(static_cast<const EntityProto*>(Game::World()->m_MoneyProto.Get().Get()))
                  ->Count(),
              10);
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());
}

TEST_F(EncounterTest, AnEncounterThatCannotBeAnsweredIsNotShown)
{
    WriteTable(R"({"_type": "Mute", "_levels": ["Field"]},
        {"_type": "Dear", "_levels": ["Field"], "chances": [{"_condition": {"_type": "Money", "_value": 50}}]})");
    // Show is tried several times, and it must refuse both entries. Mute is a mistake in the table
    // and is logged once in all, not once a call; Dear is merely too expensive and logs nothing.
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(dialog->Show()) << "one without answers, and one whose only answer the player cannot pay";
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Mute")));
    EXPECT_FALSE(control->LockInput);
    EXPECT_TRUE(AnswerTexts().empty());
    EXPECT_NE(Game::World()->LastEncounterType, "Dear");

    WriteTable(R"({"_type": "Plain", "_canSkip": true, "_levels": ["Field"]})");
    // This entry could be shown, so the missing template alone makes Show fail. It is logged as an
    // error, and the input must stay free.
    dialog->_answerTemplate = nullptr;
    EXPECT_FALSE(dialog->Show());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("answer template")));
    EXPECT_FALSE(control->LockInput);
}

} // namespace Zelk::test
