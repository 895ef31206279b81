/*
 * Checks a carousel of pages that is swiped sideways and settles on one of them. A swipe moves the
 * strip, its end picks and reports a page, and a bounce then brings that page to rest over the
 * following frames. The page in view also decides which dots show and which tap handler runs. The
 * fixture builds one carousel for each test and records the reported pages; Activate sets the
 * starting page and the number of pages in use.
 */
#include "hud/uikit/TabView.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using UI::TabView;

/// Three pages of 200 units in a window of one page, three dots, and a marker per page that its tap switches off.
constexpr std::string_view CarouselJson = R"({
  "name": "Carousel",
  "components": {
    "RectTransform": { "size": [200, 100] },
    "TabView": {
      "_pages": ["Strip/P0", "Strip/P1", "Strip/P2"],
      "_indicators": ["Dots/D0", "Dots/D1", "Dots/D2"],
      "_container": "Strip",
      "_viewport": ".",
      "_activeIndication": "Amber",
      "_inactiveIndication": "TextDim",
      "_onClick": [
        { "target": "Marks/M0", "call": "SetActive", "with": false },
        { "target": "Marks/M1", "call": "SetActive", "with": false },
        { "target": "Marks/M2", "call": "SetActive", "with": false }
      ]
    }
  },
  "children": [
    { "name": "Strip", "components": { "RectTransform": { "anchor": "Left", "size": [600, 100], "pivot": [0, 0.5] } },
      "children": [
        { "name": "P0", "components": { "RectTransform": { "size": [200, 100] } } },
        { "name": "P1", "components": { "RectTransform": { "size": [200, 100] } } },
        { "name": "P2", "components": { "RectTransform": { "size": [200, 100] } } }
      ] },
    { "name": "Dots", "children": [
        { "name": "D0", "components": { "Image": {} } },
        { "name": "D1", "components": { "Image": {} } },
        { "name": "D2", "components": { "Image": {} } }
      ] },
    { "name": "Marks", "children": [ { "name": "M0" }, { "name": "M1" }, { "name": "M2" } ] }
  ]
})";

class TabViewTest : public GameTest {
protected:
    // The carousel is declared before the view and built in the initialiser list, so it exists
    // when the body looks up its component.
    TabViewTest() : carousel(Build(CarouselJson))
    {
        view = carousel->GetComponent<TabView>();
        view->TabChanged.Add(this, [this](int page) { reported.push_back(page); });
    }

    // Performs a whole drag without running a frame, so the page is already reported on return
    // while the bounce is still to come. A negative dx pulls the strip left and brings in the next
    // page.
    void Swipe(float dx)
    {
        engine::PointerEventData pointer;
        pointer.position = {500, 300};
        view->OnBeginDrag(pointer);
        pointer.dragging = true;
        pointer.position.x += dx;
        view->OnDrag(pointer);
        view->OnEndDrag(pointer);
    }

    // The strip's children are reordered as pages turn, so its first child tells which page leads.
    std::string FirstPage() const { return carousel->Find("Strip")->Child(0).Name(); }
    float StripX() const { return engine::RectTransform::Of(*carousel->Find("Strip")).AnchoredPosition().x; }

    Ref<SceneObject> carousel;
    Ref<TabView> view;
    std::vector<int> reported;
};

TEST_F(TabViewTest, ASwipeSettlesOnThePageOfWhichMoreThanHalfShowsAndWrapsRound)
{
    // With pages of 200 units, a swipe of -120 shows 60 % of the next page. After -260 the window
    // spans 260 to 460 on the strip: page 1 fills 140 units of it and page 2 only 60, so page 1
    // wins.
    const struct {
        int start;
        float dx;
        int settled;
    } cases[] = {
        {0, -120, 1}, // 60 % of the next page shows
        {0, -80, 0},  // 40 %: back to the same page, which is still reported
        {0, 120, 2},  // to the right from the first page comes the last
        {2, -120, 0}, // and after the last the first
        {0, -260, 1}, // more than a page: the page under most of the window
        {1, 0, 1},    // a drag that comes back to its starting pixel stays
    };
    for (const auto& c : cases) {
        view->Activate(c.start, 3);
        // Cleared after Activate so that only reports caused by the swipe are compared.
        reported.clear();
        Swipe(c.dx);
        EXPECT_THAT(reported, testing::ElementsAre(c.settled)) << c.start << " by " << c.dx;
        // Leaves enough time for the bounce to end before the resting position is checked.
        RunSeconds(0.5f);
        EXPECT_FALSE(view->IsSettling());
        EXPECT_EQ(view->ActivePage(), c.settled);
        EXPECT_EQ(FirstPage(), "P" + std::to_string(c.settled)) << "the page in view leads the strip at rest";
        EXPECT_FLOAT_EQ(StripX(), 0);
    }
}

TEST_F(TabViewTest, ANewSwipeFinishesTheBounceOfTheLastAtOnce)
{
    view->Activate(0, 3);
    Swipe(-120);
    ASSERT_TRUE(view->IsSettling());
    // The first bounce is completed before this drag begins, so it starts from page 1 and reaches
    // page 2. If the two distances simply added up to 240 units, page 1 would still fill 160 units
    // of the window and be reported again.
    Swipe(-120);
    EXPECT_THAT(reported, testing::ElementsAre(1, 2));
}

TEST_F(TabViewTest, WithOnePageTheDotsHideAndSwipesDoNothing)
{
    view->Activate(0, 3);
    EXPECT_TRUE(carousel->Find("Dots/D2")->ActiveSelf());
    view->Activate(0, 1);
    for (const std::string_view dot : {"Dots/D0", "Dots/D1", "Dots/D2"})
        EXPECT_FALSE(carousel->Find(dot)->ActiveSelf()) << dot;
    // At 75 % of a page this would turn the page if more than one were in use.
    Swipe(-150);
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(view->ActivePage(), 0);

    view->Activate(1, 2);
    EXPECT_TRUE(carousel->Find("Dots/D1")->ActiveSelf());
    EXPECT_FALSE(carousel->Find("Dots/D2")->ActiveSelf()) << "a dot beyond the pages in use";
}

TEST_F(TabViewTest, ATapRunsTheHandlerOfThePageInViewAndTheEndOfADragRunsNone)
{
    // Each page's handler switches off the mark with its own number, so a mark that is still
    // active proves its handler did not run.
    view->Activate(1, 3);
    engine::PointerEventData tap;
    view->OnPointerClick(tap);
    EXPECT_TRUE(carousel->Find("Marks/M0")->ActiveSelf());
    EXPECT_FALSE(carousel->Find("Marks/M1")->ActiveSelf());

    view->Activate(2, 3);
    // A click that arrives while the event is marked as dragging is the end of a swipe and must
    // not count as a tap.
    tap.dragging = true;
    view->OnPointerClick(tap);
    EXPECT_TRUE(carousel->Find("Marks/M2")->ActiveSelf());
}

} // namespace

} // namespace Zelk::test
