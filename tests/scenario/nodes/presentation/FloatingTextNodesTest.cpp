/*
 * Runs small scripted graphs that float a line of text over a scene object and checks what the HUD
 * then shows and when the graph goes on. The fixture builds a HUD with a text layer and one object
 * to speak. Say() plays a text node followed by a marker node, so a test reads the outcome from
 * two places: Shown() for the texts on screen, and the trail for the markers reached. Pass() gives
 * waiting nodes a poll, which is why the trail is compared before and after it.
 */
#include "combat/battle/Battle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/text/Localization.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/overlays/WhoopHUD.h"
#include "hud/overlays/WhoopText.h"
#include "scenario/ScriptTest.h"
#include "scene/character/CharacterComponent.h"
#include "support/Characters.h"

#include <set>

namespace Zelk::test {

namespace {

/// A HUD of a floating-text layer alone, and a guard to speak.
class FloatingTextNodesTest : public ScriptTest {
protected:
    FloatingTextNodesTest()
    {
        // The template has to be in place before LoadHUD() runs. The constructor then looks up the
        // text layer among the HUD's children and stores it in m_Whoop itself, because Shown() and
        // the tests go through that field.
        WriteContent(
            "Mobile/Game_HUD_Mobile_v02.template.json",
            R"({"components": {"PlayerHUD": {}}, "children": [{"name": "Whoops", "template": "UI/HUD/WhoopLayer"}]})");
        Game::World()->LoadHUD();
        hud = Game::WorldHUD();
        hud->m_Whoop = hud->GetComponentInChildren<WhoopHUD>();
    }

    /// A floating-text node with the given keys, then a node "x" that marks the trail.
    void Say(std::string_view id, std::string_view keys)
    {
        // Doubled braces are fmt's escape for literal JSON braces. The keys are pasted in before a
        // comma, so they must hold at least one key and must not end with a comma. For the id "a"
        // the marker is "ax", which is what shows up in the trail.
        Play(fmt::format(R"({{"{0}": {{"class": "WhoopNode", "objectName": "Guard", {1}, "child": ["{0}x"]}},
                            "{0}x": {{"class": "ActorNode", "objectName": "Guard"}}}})",
                         id, keys),
             owner);
    }

    const std::vector<Shared<WhoopHUD::WhoopData>>& Shown() const { return hud->m_Whoop->Whoops(); }

    Ref<PlayerHUD> hud;
    Ref<SceneObject> guard = engine::Scene::Create("Guard");
};

TEST_F(FloatingTextNodesTest, AWaitingRemarkEndsWhenTheNextOneOverTheSameHeadReplacesIt)
{
    // Both nodes wait for the end of their text by default. The second text takes the place of the
    // first over the same head, so one text is left, and the first node learns of the loss at its
    // next poll and not at the moment of the swap.
    Say("a", R"("text": "First.")");
    Say("b", R"("text": "Second.")");
    ASSERT_EQ(Shown().size(), 1u);
    EXPECT_EQ(Shown()[0]->text->Message(), "Second.");
    EXPECT_EQ(trail, "");
    Pass();
    EXPECT_EQ(trail, "ax") << "the first node goes on at the next poll";
    RunSeconds(5.1f);
    Pass();
    EXPECT_EQ(trail, "axbx");
}

TEST_F(FloatingTextNodesTest, WithNoRoomForItsTextARemarkGoesOnAtItsFirstPoll)
{
    // The fillers use up all MAX_TEXTS_COUNT places, so the remark finds none. Its node then has
    // no text whose end it could await and must not hang.
    for (int i = 0; i < WhoopHUD::MAX_TEXTS_COUNT; ++i)
        hud->Whoop("Filler", Vector3{0}, nullptr, Color::White, nullptr);
    Say("a", R"("text": "Unheard.")");
    Pass();
    EXPECT_EQ(trail, "ax");
}

TEST_F(FloatingTextNodesTest, BattleRulesAndTheStateOfTheTargetDecideWhetherItSpeaks)
{
    struct Case {
        std::string keys;
        bool inBattle;
        bool targetActive;
        bool speaks;
    };
    const Case cases[] = {
        {R"("mode": "CancelIfBattle")", true, true, false},
        {R"("mode": "CancelIfBattle")", false, true, true},
        {R"("outofbattle": "true")", true, true, false},
        // The older flag decides alone, wherever it is written.
        {R"("outofbattle": "false", "mode": "CancelIfBattle")", true, true, true},
        {R"("mode": "IgnoreBattle")", true, true, true},
        {R"("onlyActiveAndAlive": "true")", false, false, false},
        {R"("onlyActiveAndAlive": "false")", false, false, true},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.keys);
        // With waitEnd off the text of one case would still be up in the next, so the layer is
        // emptied first. The size then speaks for the current case alone.
        hud->ResetWhoops();
        Game::World()->battle().mInBattle = given.inBattle;
        guard->SetActive(given.targetActive);
        // The raw string ends with a comma and a space, so the keys of the case can follow
        // directly.
        Say("a", R"("waitEnd": "false", "text": "Hm.", )" + given.keys);
        EXPECT_EQ(Shown().size(), given.speaks ? 1u : 0u);
    }
    Game::World()->battle().mInBattle = false;
}

TEST_F(FloatingTextNodesTest, ARemarkTakesItsOwnColourOrTheUsualOne)
{
    struct Case {
        std::string keys;
        Color color;
    };
    for (const Case& given :
         {Case{R"("customColor": "FF0000")", Color::Red}, Case{R"("customColor": "")", PlayerHUD::DefaultWhoopColor}}) {
        SCOPED_TRACE(given.keys);
        hud->ResetWhoops();
        Say("a", R"("waitEnd": "false", "text": "Hm.", )" + given.keys);
        ASSERT_EQ(Shown().size(), 1u);
        EXPECT_EQ(Shown()[0]->text->SetupColor(), given.color);
    }
}

TEST_F(FloatingTextNodesTest, ARemarkOverNobodyIsLoggedAndStopsTheScript)
{
    // The check on the target's state is switched off, so what the node runs into is the missing
    // object itself. After a poll the marker is still not reached, so the script has stopped and
    // is not merely waiting.
    Say("a", R"("customObject": "Nobody", "onlyActiveAndAlive": "false", "text": "Hm.")");
    Pass();
    EXPECT_EQ(trail, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("WhoopNode")));
}

TEST_F(FloatingTextNodesTest, AThiefCaughtRedHandedHearsOneOfFourLines)
{
    const Ref<CharacterComponent> thief =
        Build(R"({"name": "Thief", "components": {"CharacterComponent": {}}})")->GetComponent<CharacterComponent>();
    thief->SetEntity(MakeCharacter());
    std::set<std::string> lines;
    // The line is drawn at random, so many rounds are needed to see all four. If they are equally
    // likely, the chance that 60 draws miss one is about 4 * (3/4)^60, roughly one in eight
    // million. A new line replaces the last one over the same head, hence one text per round.
    for (int i = 0; i < 60; ++i) {
        Play(R"({"a": {"class": "WhoopRedhandedNode", "customObject": "Thief"}})", owner);
        ASSERT_EQ(Shown().size(), 1u);
        lines.insert(Shown()[0]->text->Message());
        EXPECT_EQ(Shown()[0]->text->SetupColor(), PlayerHUD::RedWhoopColor);
    }
    std::set<std::string> expected;
    for (int n = 1; n <= 4; ++n)
        expected.insert(Localization::Localize("whoop._redhanded_attack.redhanded" + std::to_string(n)));
    // Comparing whole sets proves two things: none of the four lines is left out, and no other
    // text is ever spoken.
    EXPECT_EQ(lines, expected);
}

} // namespace

} // namespace Zelk::test
