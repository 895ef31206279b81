/*
 * Drives the memo reader both directly and through script graphs, and checks its pages as well as
 * the canvas stack and blur around it. Text is split into pages by the labels of the layout: one
 * page shows on a single sheet, more on a spread that turns two pages at a time. A graph opens the
 * reader, sets a page and waits for the reader to close, and the trail then tells whether the
 * script went on. Show takes the canvas and blur, and closing or deactivating the reader gives
 * back what it took.
 */
#include "screens/dialog/MemoHUD.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/entities/Behavior.h"
#include "foundation/entities/EntityComponent.h"
#include "game/quests/Notebook.h"
#include "hud/items/ItemHudTest.h"
#include "rules/items/ItemProtos.h"
#include "scenario/ScriptTest.h"

#include <gmock/gmock.h>

#include <regex>

namespace Zelk::test {

namespace {

class MemoHUDTest : public ItemHudTest {
protected:
    MemoHUDTest()
    {
        // The graphs name ActorNode by its class string, so it has to be registered before one is
        // played. The trail is compared as a whole string and must therefore start empty.
        ClassCreator::Register<ActorNode>();
        trail.clear();
        owner = engine::Scene::Create("Reader");
        // The entity carries the key values that a page's text can refer to, such as CODE for
        // $CODE$.
        owner->AddComponent<EntityComponent>()->SetEntity(MakeShared<Behavior>());
    }

    MemoHUD& Memo() const { return *hud->m_Memo; }
    engine::Label& Label(std::string_view path) const
    {
        return Find<engine::Label>("UI/Memo/Safe/" + std::string(path));
    }
    bool Shows(std::string_view path) const
    {
        // Also false when the object itself is on but one of its parents is off.
        return hud->GetSceneObject().Find("UI/Memo/Safe/" + std::string(path))->ActiveInHierarchy();
    }

    /// Numbered lines, as many as it takes for the label to lay them out on `pages` pages.
    std::string TextOfPages(std::string_view labelPath, std::size_t pages) const
    {
        // Adds a line at a time and stops at the first text that reaches the count. The size of
        // the given label decides the result, so a text measured on the single sheet need not fill
        // as many pages on the spread. The label keeps the text afterwards.
        engine::Label& label = Label(labelPath);
        std::string text;
        for (int line = 1; line < 2000; ++line) {
            text += "Line " + std::to_string(line) + " of the quartermaster's ledger\n";
            label.SetText(text);
            if (label.Pages().size() == pages)
                return text;
        }
        ADD_FAILURE() << "no text fills " << pages << " pages";
        return text;
    }

    static std::string WithoutTags(const std::string& text)
    {
        return std::regex_replace(text, std::regex("<[^>]*>"), "");
    }

    /// The memo graph of one page, and an actor "after" for what follows the reading.
    void Read(const std::string& text)
    {
        // The text goes into the JSON as it is, so it must not contain quotes, backslashes or line
        // breaks.
        Play(R"({"b": {"class": "MemoBeginNode", "child": ["p"]},
                 "p": {"class": "MemoPageNode", "text": ")" +
                 text + R"(", "child": ["w"]},
                 "w": {"class": "MemoWaitNode", "child": ["after"]},
                 "after": {"class": "ActorNode"}})",
             owner);
    }

    Ref<SceneObject> owner;
};

TEST_F(MemoHUDTest, OnePageShowsAloneAndDoesNotTurn)
{
    Memo().Show();
    Memo().SetText("A short note.");
    EXPECT_EQ(Memo().PagesCount(), 1);
    EXPECT_TRUE(Shows("Single"));
    EXPECT_FALSE(Shows("Spread"));
    EXPECT_EQ(Label("Single/Sheet/Text").Text(), "A short note.");
    Memo().Next();
    Memo().Prev();
    EXPECT_EQ(Memo().CurrentPage(), 0);
}

TEST_F(MemoHUDTest, TwoSinglePagesMakeOneSpreadWithoutMeasuringAgain)
{
    // The length is measured on the single sheet. The reader keeps that split into two when it
    // moves to the spread, so the right-hand side shows the second page unchanged.
    const std::string text = TextOfPages("Single/Sheet/Text", 2);
    Memo().Show();
    Memo().SetText(text);
    ASSERT_EQ(Memo().PagesCount(), 2);
    EXPECT_TRUE(Shows("Spread"));
    EXPECT_FALSE(Shows("Single"));
    EXPECT_EQ(Label("Spread/Left/Count").Text(), "1/2");
    EXPECT_EQ(Label("Spread/Right/Count").Text(), "2/2");
    EXPECT_EQ(Label("Spread/Right/Text").Text(), Memo().Pages()[1]);
    // Both pages already lie on the one spread, so there is nothing to turn to.
    Memo().Next();
    EXPECT_EQ(Memo().CurrentPage(), 0);
}

TEST_F(MemoHUDTest, ALongTextTurnsBySpreadsAndTheLastPageMayStandAlone)
{
    // Beyond two pages the spread's own label decides the split, so the text is measured there.
    const std::string text = TextOfPages("Spread/Left/Text", 5);
    Memo().Show();
    Memo().SetText(text);
    ASSERT_EQ(Memo().PagesCount(), 5);
    // CurrentPage is the index of the left-hand page. It goes 0, 2, 4, and the third turn changes
    // nothing because 6 would be past the last index, 4.
    std::vector<int> spreads{Memo().CurrentPage()};
    for (int turn = 0; turn < 3; ++turn) {
        Memo().Next();
        spreads.push_back(Memo().CurrentPage());
    }
    EXPECT_THAT(spreads, testing::ElementsAre(0, 2, 4, 4));
    EXPECT_EQ(Label("Spread/Left/Count").Text(), "5/5");
    EXPECT_FALSE(Shows("Spread/Right/Text")) << "the fifth page has no right-hand page";
    EXPECT_FALSE(Shows("Spread/Right/Count"));
    Memo().Prev();
    EXPECT_EQ(Memo().CurrentPage(), 2);
    EXPECT_TRUE(Shows("Spread/Right/Text"));
}

TEST_F(MemoHUDTest, PageBreaksKeepTagsWholeAndLoseNoText)
{
    // The whole middle of the note is coloured, so that breaks fall inside the span, and every line has a tag.
    std::string text = "<b>Stores</b>\n<color=#ff0000ff>";
    for (int line = 1; line <= 120; ++line)
        text += "Owed by the <i>netmender</i>: coil " + std::to_string(line) + "\n";
    text += "</color>The code is <b>3817</b>.";
    Memo().Show();
    Memo().SetText(text);
    const std::vector<std::string>& pages = Memo().Pages();
    // With more than two pages, the page at index 1 is a middle one and lies inside the coloured
    // span.
    ASSERT_GT(pages.size(), 2u);
    std::string shown;
    for (const std::string& page : pages) {
        // The first pattern finds a bracket opened but not closed before the page ends, the second
        // one closed without having been opened on the page.
        EXPECT_FALSE(std::regex_search(page, std::regex("<[^>]*$"))) << "a tag cut at the end of: " << page;
        EXPECT_FALSE(std::regex_search(page, std::regex("^[^<]*>"))) << "a tag cut at the start of: " << page;
        shown += WithoutTags(page);
    }
    // The pages are joined without a separator, so a line break swallowed at a page end would fail
    // here too. Tags are stripped first because a page inside the span repeats the opening tag.
    EXPECT_EQ(shown, WithoutTags(text));
    EXPECT_THAT(pages.back(), testing::EndsWith("The code is <b>3817</b>."));
    EXPECT_THAT(pages[1], testing::StartsWith("<color=#ff0000ff>")) << "a page inside the span is still coloured";
}

TEST_F(MemoHUDTest, OverAnotherScreenItLeavesTheCanvasAndBlurAlone)
{
    Memo().Show();
    EXPECT_EQ(Stack().Top(), Kind::UI);
    EXPECT_TRUE(Blurred());
    EXPECT_TRUE(hud->HasWindowModal());
    Memo().Close();
    // There was one push, so the second Close has nothing left to give back and must not pop the
    // game's canvas.
    Memo().Close();
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(Blurred());

    // Opened from the inventory, whose canvas is on top and whose blur is on.
    Stack().Push(Kind::UI);
    hud->SetBlur(true, nullptr, true);
    Memo().Show();
    Memo().Close();
    EXPECT_EQ(Stack().Top(), Kind::UI);
    EXPECT_TRUE(Blurred());

    // Put away from outside, it takes back its own push and no other.
    Stack().Pop(Kind::UI);
    hud->SetBlur(false, nullptr, true);
    Memo().Show();
    Memo().GetSceneObject().SetActive(false);
    EXPECT_FALSE(Memo().InMemo());
    EXPECT_EQ(Stack().Top(), Kind::Game);
    EXPECT_FALSE(Blurred());
}

TEST_F(MemoHUDTest, APictureReplacesTheTextAndEmptyTextsShowNothing)
{
    Memo().Show();
    Memo().SetText("");
    EXPECT_EQ(Memo().PagesCount(), 0);
    // With zero pages there is no valid index to turn to, and the current page has to stay 0.
    Memo().Next();
    EXPECT_EQ(Memo().CurrentPage(), 0);
    Memo().SetText(TextOfPages("Single/Sheet/Text", 2));
    // Even a null picture switches the reader over: both text layouts go, and the image stays
    // enabled until Close.
    Memo().AddImage(nullptr);
    EXPECT_FALSE(Shows("Single"));
    EXPECT_FALSE(Shows("Spread"));
    EXPECT_TRUE(Find<engine::Image>("UI/Memo/Safe/Picture").Enabled());
    Memo().Close();
    EXPECT_FALSE(Find<engine::Image>("UI/Memo/Safe/Picture").Enabled());
}

TEST_F(MemoHUDTest, AMemoGraphGoesOnOnceTheReaderIsPutAway)
{
    owner->GetComponent<EntityComponent>()->GetEntity()->AddKeyValue("CODE", "3817");
    Read("The code is $CODE$.");
    EXPECT_TRUE(Memo().IsShown());
    EXPECT_EQ(Label("Single/Sheet/Text").Text(), "The code is 3817.");
    // The wait node holds the graph while the reader is open, however many frames pass here.
    RunFrames(2);
    EXPECT_EQ(trail, "");

    // A second memo while the first is open stops at its start and leaves the open one alone.
    Read("Another note.");
    EXPECT_EQ(Label("Single/Sheet/Text").Text(), "The code is 3817.");

    Memo().Close();
    RunFrames(1);
    // Had the second graph reached its wait as well, closing would have let two actors write to
    // the trail.
    EXPECT_EQ(trail, "after") << "the second memo's wait never ran";
}

TEST_F(MemoHUDTest, TheStoreLedgerGivesAwayTheCodeOverSeveralPages)
{
    const Shared<MemoProto> ledger = LoadPrototype<MemoProto>("Entities/Memo/", "StoreLedger");
    // The note's text is itself a node sequence, so playing it opens the reader. The notebook is
    // checked after closing, with a frame for the graph to go on.
    Game::World()->PlayState(StateNode::LoadSequenceFromString(ledger->note.Get()->Text()), owner, false);
    ASSERT_TRUE(Memo().IsShown());
    EXPECT_GE(Memo().PagesCount(), 3);
    EXPECT_THAT(Memo().Pages(), testing::Contains(testing::HasSubstr("3 8 1 7")));
    EXPECT_THAT(Memo().Pages(), testing::Each(testing::Not(testing::HasSubstr("#camp"))));
    Memo().Close();
    RunFrames(1);
    EXPECT_TRUE(Game::World()->GetNotebook().HasNote("CAMP_READ_LEDGER"));
}

TEST_F(MemoHUDTest, AWaitOnAClosedReaderEndsAtOnce)
{
    // There is no begin node here, so the reader is closed when the wait starts. The trail is read
    // without running a frame in between.
    Play(R"({"w": {"class": "MemoWaitNode", "child": ["after"]}, "after": {"class": "ActorNode"}})", owner);
    EXPECT_EQ(trail, "after");
}

TEST_F(MemoHUDTest, WithoutAReaderTheMemoStopsAndSaysWhy)
{
    // The reader is reached through the world's HUD, so taking that away leaves the begin node
    // without one. It reports one error, and the nodes after it do not run.
    Game::World()->SetHUD(nullptr);
    Read("Nobody reads this.");
    RunFrames(1);
    EXPECT_EQ(trail, "");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("MemoBeginNode"),
                                                                  testing::HasSubstr("memo reader"))));
}

} // namespace

} // namespace Zelk::test
