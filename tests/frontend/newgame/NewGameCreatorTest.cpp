/*
 * Drives the character creation screen through its public calls and reads the results back from
 * the scene, the labels and the game world. The fixture puts a menu character named Player in the
 * scene first, because opening the screen sets that object aside and lets a newly made one take
 * its name. Most tests then call Open, change points, face, name, difficulty or clothes, and
 * either close the screen, which restores the menu character, or call Apply, which hands the new
 * one to the game. The last test does without the screen and judges the same intelligence limit
 * through an older menu.
 */
#include "frontend/newgame/NewGameCreator.h"

#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/text/InputField.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "frontend/newgame/CreateCharMenu.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

namespace {

/// The creation screen with its labels and a start control, over a menu whose character nobody steers yet.
constexpr std::string_view CreatorScreen = R"({
  "name": "Creator",
  "components": {
    "NewGameCreator": {
      "_storage": ".", "_protoPath": "Tests/MadeCharacter",
      "_entityData": "{\"class\": \"Character\", \"proto\": \"BaseMale11\", \"character\": \"Player\", \"caps\": \"Player\"}",
      "_statPoints": 5, "_skillPoints": 3, "_perkPoints": 2,
      "_difficultDescription": "Difficulty", "_clothesDescription": "Bundle", "_playerNameText": "Name",
      "_startAlailabilityChanged": {"target": "Start", "call": "SetActive"}
    },
    "CharacterComponetStorage": {}
  },
  "children": [
    {"name": "Difficulty", "components": {"Label": {}, "LocText": {"_key": "newgame.difficulty_desc.{0}"}}},
    {"name": "Bundle", "components": {"Label": {}, "LocText": {"_key": "mainmenu.bundle_desc{0}.{1}"}}},
    {"name": "Name", "components": {"InputField": {}}},
    {"name": "Start"},
    {"name": "Expert", "components": {"Toggle": {}}}
  ]
})";

// The constructor prepares what the screen needs, and Open must run before Made or Text, since
// both go through the screen reference that it fills.
class NewGameCreatorTest : public GameTest {
protected:
    NewGameCreatorTest()
    {
        // The file name matches the _protoPath in CreatorScreen, so the template has to be written
        // before the screen is built. Its CharacterComponent is disabled, like that of the menu
        // character.
        WriteContent("Tests/MadeCharacter.template.json",
                     R"({"components": {"CharacterComponent": {"enabled": false}}})");
        // This object must carry the name Player, because the tests follow that name as it passes
        // to the made character and back.
        menuPlayer = Build(R"({"name": "Player", "components": {"CharacterComponent": {"enabled": false,
            "mEntityData": {"class": "Character", "proto": "BaseMale11", "character": "Player", "caps": "Player"}}}})");
    }

    Ref<SceneObject> Open()
    {
        // A screen is built active, so the creation work has already happened when this returns.
        // Tests that want a second visit switch this same screen off and on.
        screen = Build(CreatorScreen);
        creator = screen->GetComponent<NewGameCreator>();
        return screen;
    }

    Shared<Character> Made() const
    {
        // Looks the character up through the storage at every call, so after the screen is
        // reopened it gives the new character, while a pointer taken earlier still holds the old
        // one.
        return screen->GetComponent<CharacterComponetStorage>()->CharacterComponent.Value()->GetCharacter();
    }

    std::string Text(std::string_view child) const
    {
        return screen->FindDescendant(child)->GetComponent<engine::Label>()->Text();
    }

    Ref<SceneObject> menuPlayer;
    Ref<SceneObject> screen;
    Ref<NewGameCreator> creator;
};

TEST_F(NewGameCreatorTest, OpeningStandsAFreshCharacterInAndLeavingBringsTheOldOneBack)
{
    Open();
    const Ref<SceneObject> made = creator->MadePlayer();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name(), "Player");
    EXPECT_EQ(menuPlayer->Name(), "Player_cached");
    // Both objects exist at this point. The lookup by name stays unambiguous because the menu
    // character was renamed to Player_cached.
    EXPECT_EQ(engine::Scene::Find("Player"), made) << "only one object answers to the player's name";

    // Kept beyond the closing of the screen, so that the old record can be altered below, after
    // its body is gone.
    const Shared<Character> character = Made();
    for (const Primary primary : engine::EnumValues<Primary>())
        EXPECT_EQ(character->Stats().GetPrimaryValue(primary), 5) << engine::EnumName(primary);
    EXPECT_EQ(character->ProtoStats().FreeStatPointsObservable.Value(), 5);
    EXPECT_EQ(character->ProtoStats().FreeSkillPointsObservable.Value(), 3);
    EXPECT_EQ(Game::World()->freePerkPoints.Value(), 2);

    screen->SetActive(false);
    EXPECT_EQ(menuPlayer->Name(), "Player");
    EXPECT_EQ(made->Name(), "removing");
    EXPECT_FALSE(Game::World()->Player());
    RunFrames(1);
    EXPECT_FALSE(made) << "the stand-in is gone";
    EXPECT_EQ(engine::Scene::Find("Player"), menuPlayer);

    // Strength 9 is set on the record of the first visit. Reading 5 after reopening proves that
    // the second visit does not take that record up again.
    character->ProtoStats().GetBaseObservable(Stat::Strength).Set(9);
    screen->SetActive(true);
    EXPECT_EQ(Made()->Stats().Strength(), 5) << "every visit makes the character anew";
}

TEST_F(NewGameCreatorTest, TheStartFollowsIntelligenceFromTheFirstMoment)
{
    Open();
    const Ref<SceneObject> start = screen->FindDescendant("Start");
    EXPECT_TRUE(start->ActiveSelf());
    // This reference belongs to the character of the first visit, so it is not used again once the
    // screen has been reopened.
    CharacterProtoStats::Points& intelligence = Made()->ProtoStats().GetBaseObservable(Stat::Intelligence);
    // The limit lies between 2 and 3: Start goes off at 2 and comes back at 3, with no call to the
    // screen in between.
    intelligence.Set(2);
    EXPECT_FALSE(start->ActiveSelf());
    intelligence.Set(3);
    EXPECT_TRUE(start->ActiveSelf());

    // Leaves Start switched off on closing, so that the check below fails if the old state is
    // carried over into the next visit.
    intelligence.Set(1);
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_TRUE(start->ActiveSelf()) << "a fresh character may set out, whatever the last visit left";
}

TEST_F(NewGameCreatorTest, FacesStepRoundAndEachDrawsANameOfItsGender)
{
    // The screen offers the first 38 faces: a step back from the first shows the 38th.
    WriteContent("Entities/Ava/ava38.asset.json", R"({"class": "AvaProto", "gender": "Female"})");
    // File names count from 1 and AvaIndex from 0: index 0 reads ava1 and index 37 reads ava38.
    // The two genders differ so that the wrap shows in the name and in the bundle text.
    WriteContent("Entities/Ava/ava1.asset.json", R"({"class": "AvaProto", "gender": "Male"})");
    Open();
    creator->ChangeAva(-1);
    EXPECT_EQ(creator->AvaIndex(), 37);
    EXPECT_EQ(creator->Gender(), CreatureProto::GenderType::Female);
    // The name may be any from the list, so the expected text is worked out from the index that
    // the creator reports.
    EXPECT_EQ(creator->PlayerName(), Localization::Localize(fmt::format("names.female.{}", creator->NameIndex())));
    EXPECT_LT(creator->NameIndex(), 38);
    EXPECT_EQ(screen->FindDescendant("Name")->GetComponent<engine::InputField>()->Text(), creator->PlayerName());
    EXPECT_EQ(Text("Bundle"), Localization::Localize("mainmenu.bundle_desc_fm.None"));

    // A name typed by hand stands before the step, which shows that changing the face replaces it.
    // The step from 37 by 1 wraps to 0.
    creator->SetCustomName("Saskia Dune");
    creator->ChangeAva(1);
    EXPECT_EQ(creator->AvaIndex(), 0);
    EXPECT_EQ(creator->Gender(), CreatureProto::GenderType::Male);
    EXPECT_NE(creator->PlayerName(), "Saskia Dune") << "a step draws a fresh name";
    EXPECT_EQ(Text("Bundle"), Localization::Localize("mainmenu.bundle_desc.None"));
}

TEST_F(NewGameCreatorTest, ChoicesAreReadAsMemberNamesOrNumbersOfMembers)
{
    Open();
    // The order of the rows matters, because text that names no member leaves the previous choice
    // in place: "expert" keeps Normal, while "9" and "Hard" keep the Survive that "4" set. The
    // last row returns to Normal, which the label check below relies on.
    const struct {
        std::string_view name;
        Game::GameDifficult difficult;
    } cases[] = {
        {"Expert", Game::GameDifficult::Expert}, {"Normal", Game::GameDifficult::Normal},
        {"expert", Game::GameDifficult::Normal}, {"4", Game::GameDifficult::Survive},
        {"9", Game::GameDifficult::Survive},     {"Hard", Game::GameDifficult::Survive},
        {"Normal", Game::GameDifficult::Normal},
    };
    for (const auto& [name, difficult] : cases) {
        creator->SetDifficultName(std::string(name));
        EXPECT_EQ(creator->Difficult(), difficult) << name;
    }
    EXPECT_EQ(Text("Difficulty"), Localization::Localize("newgame.difficulty_desc.normal"));

    // The call gets nothing but the toggle, which sits on an object named Expert. It is tried
    // while off first, when Normal has to stay.
    const Ref<engine::Toggle> expert = screen->FindDescendant("Expert")->GetComponent<engine::Toggle>();
    creator->SetDifficult(expert);
    EXPECT_EQ(creator->Difficult(), Game::GameDifficult::Normal) << "a toggle that is off chooses nothing";
    // Turns the toggle on without telling its listeners, so the change of difficulty can come only
    // from the call that follows.
    expert->SetIsOnWithoutNotify(true);
    creator->SetDifficult(expert);
    EXPECT_EQ(creator->Difficult(), Game::GameDifficult::Expert);

    creator->SetClothesName("Veteran");
    EXPECT_EQ(creator->GetBundle(), BundleHUD::Bundle::Veteran);
    // Sailor is no bundle, so Veteran remains, as with an unknown difficulty.
    creator->SetClothesName("Sailor");
    EXPECT_EQ(creator->GetBundle(), BundleHUD::Bundle::Veteran);
    EXPECT_EQ(Text("Bundle"), Localization::Localize("mainmenu.bundle_desc.Veteran"));
}

TEST_F(NewGameCreatorTest, SettingOutHandsTheCharacterWithItsChoicesToTheGame)
{
    // Two rounds: Veteran must bring its special perk, and None must bring none of the five. An
    // empty optional equals no perk, so the comparison in the inner loop covers both rounds.
    for (const auto& [bundle, perk] : {std::pair{BundleHUD::Bundle::Veteran, std::optional(Perk::Special_Veteran)},
                                       std::pair{BundleHUD::Bundle::None, std::optional<Perk>()}}) {
        Open();
        creator->SetClothesName(engine::EnumName(bundle));
        creator->SetDifficultName("Survive");
        creator->ChangeAva(2);
        creator->SetCustomName("Brisa Holm");
        // Taken before Apply, as the reference against which the body in the game is compared
        // afterwards.
        const Shared<CharacterProto> role = Made()->CharProto();
        creator->Apply();

        const Ref<Game>& game = Game::World();
        EXPECT_EQ(game->GetGameDifficult(), Game::GameDifficult::Survive);
        EXPECT_EQ(game->PlayerAva(), 2);
        EXPECT_EQ(game->PlayerName(), "Brisa Holm");
        EXPECT_FALSE(menuPlayer) << "the menu's own character is gone";
        const Ref<SceneObject> body = engine::Scene::Find("Player");
        ASSERT_TRUE(body);
        const Shared<Character> record = body->GetComponent<CharacterComponent>()->GetCharacter();
        EXPECT_EQ(record->CharProto(), role) << "the new body carries what was made";
        for (const Perk special :
             {Perk::Special_Stalker, Perk::Special_Ranger, Perk::Special_Veteran, Perk::Special_Spec, Perk::Special_Op})
            EXPECT_EQ(record->HasPerk(special), perk == special) << engine::EnumName(special);

        // Without Apply, closing the screen removes the made character and brings the old one
        // back. After Apply the same step must leave the body alone.
        screen->SetActive(false);
        EXPECT_TRUE(body) << "closing after setting out keeps the new character";
        // Screen and body are removed at once, so the next round starts with a single object named
        // Player. The menu character has to be built again because Apply destroyed it.
        engine::DestroyImmediate(screen);
        engine::DestroyImmediate(body);
        menuPlayer = Build(R"({"name": "Player", "components": {"CharacterComponent": {"enabled": false,
            "mEntityData": {"class": "Character", "proto": "BaseMale11", "character": "Player", "caps": "Player"}}}})");
    }
}

TEST_F(NewGameCreatorTest, AnOlderLayoutLetsOnlyABrightEnoughCharacterChooseADifficulty)
{
    // Both children start inactive, so whichever is active later was shown by the menu.
    const Ref<SceneObject> menu = Build(R"({"components": {"CreateCharMenu": {}},
        "children": [{"name": "Dull", "active": false}, {"name": "Difficulties", "active": false}]})");
    const Ref<CreateCharMenu> older = menu->GetComponent<CreateCharMenu>();
    const Ref<SceneObject> dull = menu->FindDescendant("Dull");
    const Ref<SceneObject> difficulties = menu->FindDescendant("Difficulties");
    // No creation screen is open here. MadeCharacter is static and still yields a character, and
    // changing its intelligence steers both menu calls.
    CharacterProtoStats::Points& intelligence =
        NewGameCreator::MadeCharacter()->ProtoStats().GetBaseObservable(Stat::Intelligence);

    intelligence.Set(2);
    older->CheckNewGame(dull);
    older->ShowDifficultMenu(difficulties);
    EXPECT_TRUE(dull->ActiveSelf());
    EXPECT_FALSE(difficulties->ActiveSelf());

    // Hidden again by hand, so that the check after the second CheckNewGame shows that the call
    // did not bring it up.
    dull->SetActive(false);
    intelligence.Set(3);
    older->CheckNewGame(dull);
    older->ShowDifficultMenu(difficulties);
    EXPECT_FALSE(dull->ActiveSelf());
    EXPECT_TRUE(difficulties->ActiveSelf());
}

} // namespace

} // namespace Zelk::test
