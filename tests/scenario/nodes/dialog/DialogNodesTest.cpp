/*
 * Conversations are driven from script nodes while the tests read the dialog screen: the shown
 * name, the answers, the barter button and whether a talk is open. A begin node opens the talk
 * with the script's owner, phrases put up answers, and a tap continues the script below the chosen
 * answer after a short delay. An open conversation outlives the script that began it, so later
 * Play calls act on the same one. Facts learned in a talk stay behind as keys on the character or
 * notes in the notebook.
 */
#include "foundation/prototypes/Prototypes.h"
#include "game/quests/Notebook.h"
#include "rules/conditions/PerkEffect.h"
#include "rules/prototypes/CreatureProto.h"
#include "screens/dialog/DialogTest.h"

using namespace Zelk;
using testing::ElementsAre;
using testing::IsEmpty;
using Zelk::test::trail;

namespace {

class DialogNodesTest : public test::DialogTest {
protected:
    // Passing the partner's object as the script's owner makes it the one being talked to, and it
    // is what $SELF$ stands for in texts.
    Ref<SceneObject> Partner() const { return {&partner->GetSceneObject()}; }

    std::string ShownName() const { return dialog->GetDialogName(); }
};

TEST_F(DialogNodesTest, AConversationOpensPassesThroughTheChosenAnswerAndEnds)
{
    Play(R"({"begin": {"class": "DialogBeginNode", "child": ["hello"]},
             "hello": {"class": "DialogPhraseNode", "text": "Hello, $SELF$.", "child": ["left", "right", "more"]},
             "left": {"class": "DialogAnswerNode", "text": "Left", "child": ["L"]},
             "right": {"class": "DialogAnswerNode", "text": "Right", "child": ["R", "end"]},
             "more": {"class": "DialogContinueNode", "child": ["M"]},
             "L": {"class": "ActorNode"}, "R": {"class": "ActorNode"}, "M": {"class": "ActorNode"},
             "end": {"class": "DialogEndNode"}})",
         Partner());
    EXPECT_TRUE(dialog->InDialog());
    EXPECT_TRUE(partner->InDialog);
    EXPECT_EQ(ShownName(), "...");
    EXPECT_THAT(Answers(), ElementsAre("Left", "Right", "Go on"));
    // The answers hold the rest of the script, so it resumes from a tap and not from a waiting
    // node.
    EXPECT_EQ(Game::World()->Scripts().RunningCount(), 0) << "no node waits while the player reads";

    // A second opening while one is open goes no further.
    Play(R"({"again": {"class": "DialogBeginNode", "child": ["A"]}, "A": {"class": "ActorNode"}})", Partner());
    EXPECT_EQ(trail, "");

    // Tap counts answers from 1, so 2 is "Right". Its children run between 0.2 and 0.4 seconds
    // later, which is why the trail is still empty at the first check and holds "R" at the second.
    Tap(2);
    RunSeconds(0.2f);
    EXPECT_EQ(trail, "");
    RunSeconds(0.2f);
    EXPECT_EQ(trail, "R");
    EXPECT_FALSE(dialog->InDialog());
    EXPECT_FALSE(partner->InDialog);
    EXPECT_FALSE(dialog->GetSceneObject().ActiveSelf());
}

TEST_F(DialogNodesTest, TheSpeakerIsNamedOnlyOnceThePlayerKnowsTheName)
{
    const Shared<Character> record = partner->GetCharacter();
    record->AddKeyValue("__SHOWALIASNAME", "Brine");
    Play(R"({"begin": {"class": "DialogBeginNode"}})", Partner());
    EXPECT_EQ(ShownName(), "Brine");

    // The rows run in order inside one open conversation, and several depend on the row before:
    // "KeepCurrentText" keeps "Voice of Partner" from the first row. A portrait without a mode
    // returns to the stored alias "Brine". An empty expected name stands for the partner's short
    // name, which is known only at run time.
    const std::pair<std::string, std::string> cases[] = {
        {R"("DialogShowCustomNameNode", "text": "Voice of $SELF$")", "Voice of Partner"},
        {R"("DialogPortraitNode", "portrait": "Ava/ava1", "mode": "KeepCurrentText")", "Voice of Partner"},
        {R"("DialogPortraitNode", "portrait": "Ava/ava1", "mode": "SetCustomText", "text": "Stranger")", "Stranger"},
        {R"("DialogPortraitNode", "portrait": "Ava/ava1")", "Brine"},
        {R"("DialogPortraitNode", "portrait": "Ava/ava1", "mode": "AutoName", "objectName": "Nobody")", "..."},
        {R"("DialogShowAliasNameNode", "text": "Old Brine")", "Old Brine"},
        {R"("DialogShowNameNode")", ""},
        {R"("DialogShowAliasNameNode", "text": "Young Brine")", ""},
    };
    for (const auto& [node, name] : cases) {
        // Each row starts with the value of "class" and may carry more keys after it, so the text
        // added behind it closes both the node and the script.
        Play(R"({"node": {"class": )" + node + "}}", Partner());
        // The true name comes from the role, and an alias never covers it.
        EXPECT_EQ(ShownName(), name.empty() ? partner->GetShortName() : name) << node;
    }
    EXPECT_TRUE(record->HasKey("__SHOWNAME"));
    // The last row asked for "Young Brine" when the true name was already known, and the record
    // still holds the alias from two rows earlier.
    EXPECT_EQ(record->GetValue("__SHOWALIASNAME"), "Old Brine");
}

TEST_F(DialogNodesTest, AnAnswerThatNamesThePlayerNotesItWhenChosen)
{
    Play(R"({"begin": {"class": "DialogBeginNode", "child": ["ask"]},
             "ask": {"class": "DialogPhraseNode", "text": "Who are you?", "child": ["me"]},
             "me": {"class": "DialogAnswerNode", "text": "I am $PLAYER.NAME$."}})",
         Partner());
    EXPECT_THAT(Answers(), ElementsAre("I am Ness."));
    // Offering the answer already fills in the name but leaves the notebook alone; the note is
    // written when the answer is taken.
    EXPECT_FALSE(Game::World()->GetNotebook().HasNote("__PLAYER_SHOW_NAME"));
    Tap(1);
    RunSeconds(0.4f);
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("__PLAYER_SHOW_NAME"));
}

TEST_F(DialogNodesTest, ConditionsAndTheBarterButtonFollowTheConversation)
{
    // The same script is played outside and inside a talk. Outside, it goes by "n" to the barter
    // node, where it ends before "B"; inside, both conditions hold and it reaches "Y".
    const char* const tests = R"({"test": {"class": "PlayerInDialogNode", "child": ["y", "n"]},
                                  "y": {"class": "CharacterInDialogNode", "child": ["Y", "N"]},
                                  "n": {"class": "DialogBarterNode", "child": ["B"]},
                                  "Y": {"class": "ActorNode"}, "N": {"class": "ActorNode"},
                                  "B": {"class": "ActorNode"}})";
    Play(tests, Partner());
    EXPECT_EQ(trail, "") << "outside a conversation the barter node stops the script";

    Play(R"({"begin": {"class": "DialogBeginNode", "canBarter": "true"}})", Partner());
    const Ref<SceneObject> barter = dialog->BarterButton();
    EXPECT_TRUE(barter->ActiveSelf());
    Play(tests, Partner());
    EXPECT_EQ(trail, "Y");
    Play(R"({"hide": {"class": "DialogBarterNode", "canBarter": "false"}})", Partner());
    EXPECT_FALSE(barter->ActiveSelf());
}

TEST_F(DialogNodesTest, TheCharmerIsLikedByTheOtherSexAndDislikedByItsOwnForTheTalkOnly)
{
    const auto body = [](const char* name) { return LoadPrototype<CreatureProto>("Entities/Creature/", name); };
    const Shared<Character> charmer = player->GetCharacter();
    // The charmer gets a fixed male body, so the sign of each expected value depends on the
    // partner's body alone.
    charmer->SetCreatureProto(body("BaseMale11"));
    const std::pair<const char*, int> cases[] = {{"BaseMale11", -1}, {"BaseFemale6", 1}, {"SeabedDog", 0}};
    // The pass without the perk has to come first, because the perk is added to the charmer and
    // not taken away again.
    for (const bool perk : {false, true}) {
        if (perk)
            charmer->ProtoStats().PerksObservable.Add(Perk::SexAppeal);
        for (const auto& [name, appeal] : cases) {
            partner->GetCharacter()->SetCreatureProto(body(name));
            Play(R"({"begin": {"class": "DialogBeginNode"}})", Partner());
            EXPECT_EQ(charmer->PerkEffect()->_sexappeal, perk ? appeal : 0) << name << " perk " << perk;
            Play(R"({"end": {"class": "DialogEndNode"}})", Partner());
            // The effect has to be back at 0 here, or the next partner's value would start from
            // the last one's.
            EXPECT_EQ(charmer->PerkEffect()->_sexappeal, 0);
        }
    }
}

TEST_F(DialogNodesTest, ATalkingObjectOpensTheScreenWithoutTrade)
{
    // The well has an InteractiveComponent and no character, unlike Partner; the stone below has
    // no components at all.
    const Ref<SceneObject> well = Build(R"({"name": "Well", "components": {"InteractiveComponent": {}}})");
    RunFrames(1);
    Play(R"({"begin": {"class": "DialogBeginNode", "child": ["say"]},
             "say": {"class": "DialogPhraseNode", "text": "[The water is low.]", "child": ["end"]},
             "end": {"class": "DialogEndNode"}})",
         well);
    RunFrames(1);
    EXPECT_FALSE(dialog->InDialog());
    EXPECT_FALSE(dialog->BarterButton()->ActiveSelf());

    // An object that can neither talk nor be talked to opens nothing.
    Play(R"({"begin": {"class": "DialogBeginNode"}})", Build(R"({"name": "Stone"})"));
    EXPECT_FALSE(dialog->InDialog());
    // Errors are not drained earlier in this test, so exactly one entry also means that the well's
    // conversation logged none.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Stone has no BehaviorComponent")));
}

} // namespace
