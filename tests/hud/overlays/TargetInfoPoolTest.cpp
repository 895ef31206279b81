/*
 * Covers the labels that show health and the chance to hit above a target, and the pool that lends
 * them out. The label tests call Init with a mode, a maximum, a power and a colour, then set
 * values and read the texts, images and sizes of the parts. Init has to come first, since it sets
 * the maximum that later health is measured against. The pool tests borrow copies of a template,
 * release them and ask again, to check the limit, the reuse and the fading.
 */
#include "hud/overlays/TargetInfoPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/text/Localization.h"
#include "hud/overlays/TargetInfoHUD.h"
#include "support/GameTest.h"

namespace Zelk::test {

namespace {

using Mode = TargetInfoHUD::Mode;

class TargetInfoPoolTest : public GameTest {
protected:
    /// A label with all of its parts.
    Ref<TargetInfoHUD> Label()
    {
        // The order of the lists matters: Pips/0 and Stars/0 are the first to light up, and Pips/0
        // is the last to stay lit as health falls.
        return Build(R"({"name": "Label", "components": {"TargetInfoHUD": {
                "_hpPartContainer": "Pips", "_hpBarContainer": "Bar", "_hpCommon": "HP", "_hpBar": "Bar/Fill",
                "_cth": "Chance/Text", "_cthTransform": "Chance", "_hpShadow": "Backdrop",
                "_hpPart": ["Pips/0", "Pips/1", "Pips/2", "Pips/3"], "_power": ["Stars/0", "Stars/1", "Stars/2"],
                "_elements": ["Backdrop", "Bar/Fill"]}},
            "children": [
                {"name": "Pips", "children": [{"name": "0", "components": {"Image": {}}}, {"name": "1", "components": {"Image": {}}},
                                              {"name": "2", "components": {"Image": {}}}, {"name": "3", "components": {"Image": {}}}]},
                {"name": "Bar", "children": [{"name": "Fill", "components": {"RectTransform": {"size": [1, 0.2]}, "Image": {}}}]},
                {"name": "HP", "components": {"Label": {}}},
                {"name": "Chance", "children": [{"name": "Text", "components": {"Label": {}}}]},
                {"name": "Backdrop", "components": {"RectTransform": {"size": [1, 0.3]}, "Image": {}}},
                {"name": "Stars", "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}]}]})")
            ->GetComponent<TargetInfoHUD>();
    }

    static SceneObject& Part(const Ref<TargetInfoHUD>& label, std::string_view path)
    {
        return *label->GetSceneObject().Find(path);
    }

    static std::string Text(const Ref<TargetInfoHUD>& label, std::string_view path)
    {
        return Part(label, path).GetComponent<engine::Label>()->Text();
    }

    // Gives one character for each pip, '#' if its image is enabled. It looks at the Image
    // component and not at the object's active flag, so it says nothing about whether the Pips
    // container is shown.
    static std::string Pips(const Ref<TargetInfoHUD>& label)
    {
        std::string shown;
        for (const char* pip : {"Pips/0", "Pips/1", "Pips/2", "Pips/3"})
            shown += Part(label, pip).GetComponent<engine::Image>()->Enabled() ? '#' : '.';
        return shown;
    }
};

TEST_F(TargetInfoPoolTest, ThePoolGrowsToItsLimitAndReusesWhatComesBack)
{
    const Ref<TargetInfoPool> pool = engine::Scene::Create("Bars")->AddComponent<TargetInfoPool>();
    EXPECT_FALSE(pool->GetFreeTargetInfo()) << "nothing to copy";
    const Ref<SceneObject> prefab = engine::Scene::Create("Bar");
    pool->_template = prefab->AddComponent<TargetInfoHUD>();
    prefab->SetActive(false);

    std::vector<Ref<TargetInfoHUD>> bars;
    // The pool grows while no more than its limit are in use, so one more than the limit is handed out.
    for (int i = 0; i <= TargetInfoPool::MAX_INFOS_COUNT; ++i)
        bars.push_back(pool->GetFreeTargetInfo());
    EXPECT_TRUE(std::all_of(bars.begin(), bars.end(), [](const Ref<TargetInfoHUD>& bar) { return bar; }));
    EXPECT_FALSE(pool->GetFreeTargetInfo()) << "past the limit";

    // Gives the bar a mode other than None, so that the check after the release shows that Release
    // has reset it.
    bars[3]->Init(TargetInfoHUD::Mode::HPBar, 40, 2, Color::White);
    pool->Release(bars[3]);
    // The second release must change nothing. One more than the limit was handed out and one came
    // back, which leaves exactly the limit in use; counting the release twice would leave one
    // less. Listing the bar as free twice would hand the same bar to two owners.
    pool->Release(bars[3]);
    EXPECT_EQ(bars[3]->GetMode(), TargetInfoHUD::Mode::None);
    EXPECT_EQ(pool->GivenOut(), TargetInfoPool::MAX_INFOS_COUNT);
    EXPECT_EQ(pool->GetFreeTargetInfo().Get(), bars[3].Get());
    EXPECT_FALSE(pool->GetFreeTargetInfo()) << "released twice, handed out once";
}

TEST_F(TargetInfoPoolTest, ABarCountsOnlyTheChangesOfWhatItShows)
{
    // The component is added bare, with no parts assigned, so the setters also have to work on a
    // label that has nothing to draw into.
    const Ref<TargetInfoHUD> bar = engine::Scene::Create("Bar")->AddComponent<TargetInfoHUD>();
    bar->Init(TargetInfoHUD::Mode::CharacterHP, 30, -2, Color::White);
    bar->SetHP(30);
    bar->SetCTH(0);
    // Read only after the first values are in, since setting those may itself count as a change.
    const int version = bar->Version();
    bar->SetHP(30);
    bar->SetBarColor(Color::White);
    bar->SetCTH(0);
    // The maximum goes from 30 to 60 while the health stays at 30. Neither this call nor the
    // repeated SetHP may raise the version, although the share of health shown has halved.
    bar->SetMaxHP(60);
    bar->SetHP(30);
    EXPECT_EQ(bar->Version(), version) << "repeats cost nothing, even after a new maximum";
    bar->SetHP(12);
    EXPECT_EQ(bar->Version(), version + 1);
    EXPECT_EQ(bar->HP(), 12);
}

TEST_F(TargetInfoPoolTest, ThePipsCountHealthInThreeSteps)
{
    const Ref<TargetInfoHUD> label = Label();
    label->Init(Mode::CharacterHP, 30, 0, Color::Red);
    // This mode shows the pips in place of the bar; HPBar brings the bar up.
    EXPECT_TRUE(Part(label, "Pips").ActiveSelf());
    EXPECT_FALSE(Part(label, "Bar").ActiveSelf());
    struct Case {
        int hp;
        std::string pips;
    };
    // With a maximum of 30 a step is 10 points, and the result is one pip plus one for each full
    // step: 29 gives 1 + 2 = 3, and 9 gives 1 + 0 = 1. The count is held between one and four, so
    // 45 lights no more than 30 does and -5 still leaves one.
    for (const Case& given :
         {Case{45, "####"}, Case{30, "####"}, Case{29, "###."}, Case{10, "##.."}, Case{9, "#..."}, Case{-5, "#..."}}) {
        SCOPED_TRACE(given.hp);
        label->SetHP(given.hp);
        EXPECT_EQ(Pips(label), given.pips);
    }
    // The health is still -5 from the last case. In this mode the text is a localized status for
    // the step reached, not a number.
    EXPECT_EQ(Text(label, "HP"), "<mark=#3333334f>" + Localization::Localize("aim.status.0") + "</mark>");
    EXPECT_EQ(Part(label, "Pips/0").GetComponent<engine::Image>()->GetColor().r, 1) << "in the bar's colour";

    // A share of a zero maximum cannot be worked out, so the pips keep the state of the last case,
    // one lit. Measured against the old maximum of 30, a health of 20 would have lit three.
    label->SetMaxHP(0);
    label->SetHP(20);
    EXPECT_EQ(Pips(label), "#...") << "no maximum, no change";
}

TEST_F(TargetInfoPoolTest, TheBarShowsTheNumbersAndItsWidthFollowsTheShare)
{
    const Ref<TargetInfoHUD> label = Label();
    label->Init(Mode::HPBar, 40, 0, Color::Red);
    EXPECT_TRUE(Part(label, "Bar").ActiveSelf());
    label->SetHP(40);
    EXPECT_EQ(Text(label, "HP"), "<mark=#3333334f>40/40</mark>");
    // 1.47 is the width of a full bar and replaces the width of 1 from the JSON. A health of 10
    // out of 40 is a quarter, which gives 0.3675.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Part(label, "Bar/Fill")).SizeDelta().x, 1.47f);
    label->SetHP(10);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(Part(label, "Bar/Fill")).SizeDelta().x, 1.47f / 4);
}

TEST_F(TargetInfoPoolTest, StarsAndTheChanceToHit)
{
    const Ref<TargetInfoHUD> label = Label();
    struct Case {
        int power;
        std::string stars;
        Vector3 chanceAt;
    };
    // One star lights for each point of power, from none to three: -1 counts as 0 and 4 as 3. The
    // chance to hit has two places, chosen by whether there are stars beside it.
    for (const Case& given :
         {Case{0, "...", TargetInfoHUD::CTH_POS_NO_STARS}, Case{-1, "...", TargetInfoHUD::CTH_POS_NO_STARS},
          Case{2, "##.", TargetInfoHUD::CTH_POS_WITH_STARS}, Case{4, "###", TargetInfoHUD::CTH_POS_WITH_STARS}}) {
        SCOPED_TRACE(given.power);
        label->Init(Mode::CharacterHP, 10, given.power, Color::Red);
        std::string stars;
        for (const char* star : {"Stars/0", "Stars/1", "Stars/2"})
            stars += Part(label, star).ActiveSelf() ? '#' : '.';
        EXPECT_EQ(stars, given.stars);
        EXPECT_EQ(Part(label, "Chance").GetTransform().LocalPosition(), given.chanceAt);
    }
    label->SetCTH(57);
    EXPECT_EQ(Text(label, "Chance/Text"), "<mark=#3333334f>57%</mark>");
    EXPECT_TRUE(Part(label, "Chance").ActiveSelf());
    // Zero stands for no chance to show: the text turns to dashes and the whole part is hidden,
    // yet its label can still be read.
    label->SetCTH(0);
    EXPECT_EQ(Text(label, "Chance/Text"), "<mark=#3333334f>--</mark>");
    EXPECT_FALSE(Part(label, "Chance").ActiveSelf());
}

TEST_F(TargetInfoPoolTest, ALabelFadesInOverHalfASecondAndOutAfterItsRelease)
{
    const Ref<TargetInfoPool> pool =
        Build(R"({"name": "Pool", "components": {"TargetInfoPool": {}}})")->GetComponent<TargetInfoPool>();
    // The pool copies a label with all its parts here, because the fade is read from the Backdrop
    // image as well as from Alpha.
    pool->_template = Label();
    pool->_template->GetSceneObject().SetActive(false);
    const Ref<TargetInfoHUD> label = pool->GetFreeTargetInfo();
    label->Init(Mode::CharacterHP, 10, 0, Color::Red);
    label->SetTargetPosition({2, 0, 3});
    // 0.26 of the half second is just past half way, an alpha of about 0.52, which the tolerance
    // allows for. The 0.3 seconds run later bring the total to 0.56, past the end of the fade, so
    // alpha is then exactly 1.
    RunSeconds(0.26f);
    EXPECT_NEAR(label->Alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(Part(label, "Backdrop").GetComponent<engine::Image>()->GetColor().a, label->Alpha(), 0.001f);
    // The label hangs 5 units above the point that it was given: y 0 becomes 5.
    EXPECT_EQ(label->GetTransform().Position(), Vector3(2, 5, 3)) << "above its target";
    RunSeconds(0.3f);
    EXPECT_EQ(label->Alpha(), 1);

    pool->Release(label);
    RunSeconds(0.2f);
    EXPECT_TRUE(label->GetSceneObject().ActiveSelf()) << "fading out";
    // The pool may lend a label that is still fading out, so its new owner has to call Init, which
    // starts the alpha again from 0.
    EXPECT_EQ(pool->GetFreeTargetInfo().Get(), label.Get()) << "yet free at once";
    label->Init(Mode::CharacterHP, 10, 0, Color::Red);
    EXPECT_EQ(label->Alpha(), 0) << "a new owner starts it over";
    // Released at alpha 0, the label has nothing left to fade, so 0.1 seconds are enough to switch
    // it off. After the release from full alpha it was still active at 0.2 seconds.
    pool->Release(label);
    RunSeconds(0.1f);
    EXPECT_FALSE(label->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(label->IsFree());
}

} // namespace

} // namespace Zelk::test
