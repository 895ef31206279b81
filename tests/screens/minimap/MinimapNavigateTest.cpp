/*
 * Checks a row of pages that is swiped sideways and wraps round at both ends. Swipe plays a whole
 * drag, from begin to end, and then lets enough time pass for the row to settle. The tests
 * afterwards compare the active page with the order of the row's children and its resting
 * position, and see which page a click acts for.
 */
#include "screens/minimap/MinimapNavigate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"

namespace Zelk::test {
namespace {

/// Three pages of 200 units side by side, three dots, and a mark per page that a click on that page switches off.
constexpr std::string_view PagesJson = R"({
  "name": "Pages",
  "components": {
    "RectTransform": { "size": [200, 100] },
    "MinimapNavigate": {
      "_pages": ["Row/P0", "Row/P1", "Row/P2"],
      "_indicators": ["Dots/D0", "Dots/D1", "Dots/D2"],
      "_container": "Row",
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
    { "name": "Row", "components": { "RectTransform": { "anchor": "Left", "size": [600, 100], "pivot": [0, 0.5] } },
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

class MinimapNavigateTest : public GameTest {
protected:
    MinimapNavigateTest() : pages(Build(PagesJson)) { navigate = pages->GetComponent<MinimapNavigate>(); }

    /// Drags by a share of a page, to the right for a positive one, and lets the snap finish.
    void Swipe(float pagesAcross)
    {
        // The component needs the begin, drag and end calls in this order. The starting position
        // is arbitrary, since only the movement counts. A share of 0.7 moves the pointer 0.7 * 200
        // = 140 units.
        engine::PointerEventData pointer;
        pointer.position = {500, 300};
        navigate->OnBeginDrag(pointer);
        pointer.dragging = true;
        pointer.position.x += pagesAcross * 200;
        navigate->OnDrag(pointer);
        navigate->OnEndDrag(pointer);
        RunSeconds(1);
    }

    // The row is reordered as pages turn, so the page in view is its first child and the row
    // itself always comes to rest at 0. That is what lets the last page be followed by the first.
    std::string FirstPage() const { return pages->Find("Row")->Child(0).Name(); }
    float RowX() const { return engine::RectTransform::Of(*pages->Find("Row")).AnchoredPosition().x; }

    Ref<SceneObject> pages;
    Ref<MinimapNavigate> navigate;
};

TEST_F(MinimapNavigateTest, ASwipeTurnsThePageOnlyWhenMostOfTheNextOneShowsAndWrapsRound)
{
    // Each swipe starts from the page the last one left. A share of 0.3 springs back and 0.7 turns
    // the page, to the next one when negative. The fifth swipe goes from page 0 round to page 2,
    // and the sixth from 2 back to 0.
    const struct {
        float across;
        int page;
    } swipes[] = {{-0.3f, 0}, {-0.7f, 1}, {0.3f, 1}, {0.7f, 0}, {0.7f, 2}, {-0.7f, 0}, {0, 0}};
    for (const auto& swipe : swipes) {
        Swipe(swipe.across);
        EXPECT_EQ(navigate->ActivePage(), swipe.page) << swipe.across;
        EXPECT_EQ(FirstPage(), "P" + std::to_string(swipe.page)) << swipe.across;
        EXPECT_FLOAT_EQ(RowX(), 0) << swipe.across;
    }
}

TEST_F(MinimapNavigateTest, AClickActsForThePageInViewButNotAtTheEndOfADrag)
{
    // Page 1 is brought into view first, so a click that acted for the first page regardless would
    // switch off the wrong mark.
    Swipe(-0.7f);
    engine::PointerEventData click;
    // A click that arrives with the dragging flag set is the release of a drag, and must do
    // nothing. The same event with the flag cleared then acts.
    click.dragging = true;
    navigate->OnPointerClick(click);
    EXPECT_TRUE(pages->Find("Marks/M1")->ActiveSelf());
    click.dragging = false;
    navigate->OnPointerClick(click);
    EXPECT_FALSE(pages->Find("Marks/M1")->ActiveSelf());
    EXPECT_TRUE(pages->Find("Marks/M0")->ActiveSelf());
}

TEST_F(MinimapNavigateTest, OnePageIgnoresSwipes)
{
    // The indicators and click actions are left out here, so the component also has to work
    // without them.
    const Ref<SceneObject> single = Build(R"({"name": "One", "components": {"RectTransform": {"size": [200, 100]},
        "MinimapNavigate": {"_pages": ["Row/P0"], "_container": "Row"}},
        "children": [{"name": "Row", "components": {"RectTransform": {"size": [200, 100]}},
                      "children": [{"name": "P0", "components": {"RectTransform": {"size": [200, 100]}}}]}]})");
    const Ref<MinimapNavigate> one = single->GetComponent<MinimapNavigate>();
    engine::PointerEventData pointer;
    pointer.position = {500, 300};
    one->OnBeginDrag(pointer);
    // The drag covers 150 of 200 units, three quarters of a page, which would turn the page if
    // there were another. No time is run before the checks, so the row has to be at 0 already.
    pointer.position.x -= 150;
    one->OnDrag(pointer);
    one->OnEndDrag(pointer);
    EXPECT_EQ(one->ActivePage(), 0);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*single->Find("Row")).AnchoredPosition().x, 0);
}

} // namespace
} // namespace Zelk::test
