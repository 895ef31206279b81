/*
 * Builds object trees from JSON templates and checks the references, styles, overrides and bound
 * calls that come out, and the errors that bad input gives. Valve is a component made for these
 * tests, with fields of several kinds: number, enum, colour, reference, list and event. The
 * fixture registers it and writes the content files before a test body runs, since the templates
 * name both. Tests load a tree with Build, one also copies its tree with Instantiate, and expected
 * errors are collected with TakeErrors and compared as a complete list.
 */
#include "engine/scene/Template.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <map>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

NAMED_ENUM(Flow, Still, Forward, Backward);

struct Outlet {
    Ref<Transform> pipe;
    float share = 1;

    static void Describe(Type<Outlet>& type) { type.Field("pipe", &Outlet::pipe).Field("share", &Outlet::share); }
};

struct Valve : Component {
    int turns = 0;
    Flow flow = Flow::Still;
    Color paint;
    Ref<Valve> next;
    std::vector<Outlet> outlets;
    BoundEvent<int> onTurned;

    void Turn(int by) { turns += by; }

    // The strings are the keys that templates use and that error messages quote. Turn has to be
    // listed as an operation before a bound event can name it in "call"; an unlisted name such as
    // "Burst" is an error.
    static void Describe(Type<Valve>& type)
    {
        type.Field("turns", &Valve::turns)
            .Field("flow", &Valve::flow)
            .Field("paint", &Valve::paint)
            .Field("next", &Valve::next)
            .Field("outlets", &Valve::outlets)
            .Field("onTurned", &Valve::onTurned)
            .Operation("Turn", &Valve::Turn);
    }
};

// A copy remaps only the fields that can hold references; one wrongly passed over keeps pointing into the original.
static_assert(HoldsReferences<std::vector<Outlet>>::value && HoldsReferences<BoundEvent<int>>::value);
static_assert(HoldsReferences<std::optional<Ref<Valve>>>::value && HoldsReferences<std::array<Ref<Valve>, 2>>::value);
static_assert(HoldsReferences<std::map<std::string, Ref<Transform>>>::value);
static_assert(!HoldsReferences<std::vector<int>>::value && !HoldsReferences<std::string>::value);
// A Shared<Template> names an asset and not an object in the copied tree, so it needs no
// remapping.
static_assert(!HoldsReferences<Color>::value && !HoldsReferences<Shared<Template>>::value &&
              !HoldsReferences<Flow>::value);

class TemplateTest : public test::EngineTest {
protected:
    TemplateTest()
    {
        Types::Register<Valve>();
        WriteContent("Palette.json", R"({"Red": "#ff0000"})");
        // "Tight" sets two fields, so a test can override one and still see the other. "Loop" is
        // its own parent style and serves only the error test.
        WriteContent("UI/Theme.json",
                     R"({"styles": {"Tight": {"turns": 9, "paint": "Red/0.5"}, "Loop": {"style": "Loop"}}})");
        // The root and Inner point at each other, by name ("@Inner") and by path (".."). The first
        // bound call has no "with" and so receives the raised value; the second has a fixed
        // argument.
        WriteContent("Pump.template.json", R"({
            "components": {"Valve": {"turns": 1, "next": "@Inner", "outlets": [{"pipe": "Inner"}],
                "onTurned": [{"target": "Inner", "call": "Turn"}, {"target": "Inner", "call": "SetActive", "with": false}]}},
            "children": [{"name": "Inner", "components": {"Valve": {"flow": "Forward", "next": ".."}}}]})");
    }
};

TEST_F(TemplateTest, IncludedTemplatesKeepTheirOwnReferencesAndTakeOverrides)
{
    // Spare tries the layers on top of an included template: a style, a field beside the style, a
    // second Valve written "Valve#2", and an override reaching down to Inner. The path "/Pump"
    // starts at the root of this tree, not at the root of the included template.
    const Ref<SceneObject> house = Build(R"({"children": [
        {"template": "Pump"},
        {"name": "Spare", "template": "Pump", "components": {"Valve": {"style": "Tight", "turns": 4}, "Valve#2": {"next": "template:Pump"}},
         "overrides": {"Inner": {"position": [0, 2, 0], "components": {"Valve": {"next": "/Pump"}}}}}]})");
    const Ref<SceneObject> copy = Instantiate(*house);

    const Ref<Valve> first = copy->Find("Pump")->GetComponent<Valve>();
    const std::vector<Ref<Valve>> spare = copy->Find("Spare")->GetComponents<Valve>();
    EXPECT_EQ(first->next->next, first);
    // Spare's Inner was redirected to "/Pump", and after the copy that means the copy's own Pump,
    // not the one in house.
    EXPECT_EQ(spare[0]->next->next, first);
    // The override of Inner sets only "next", so "flow" keeps the value from the template.
    EXPECT_EQ(spare[0]->next->flow, Flow::Forward);
    EXPECT_EQ(spare[0]->outlets.at(0).pipe->Position(), Vector3(0, 2, 0));
    // Three sources give "turns": the template 1, the style 9 and the object 4. The object wins,
    // while "paint", which only the style sets, still comes through.
    EXPECT_EQ(spare[0]->turns, 4);
    EXPECT_EQ(spare[0]->paint, Color::Red.WithAlpha(0.5f));
    // A "template:" reference points at the loaded asset itself, so copying the house leaves it
    // alone.
    EXPECT_EQ(spare.at(1)->next, Assets::Load<Template>("Pump")->Root().GetComponent<Valve>());

    // Inner starts at 0 turns and Turn receives the raised 3, giving 3. SetActive ignores the 3
    // and uses its fixed false. The calls reach only the copy, so Inner in house stays active.
    first->onTurned.Raise(3);
    EXPECT_EQ(first->next->turns, 3);
    EXPECT_FALSE(first->next->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(house->Find("Pump/Inner")->ActiveSelf());
}

TEST_F(TemplateTest, ATemplateInAnOverrideReplacesWhatTheObjectHeld)
{
    WriteContent("Station.template.json", R"({"children": [
        {"name": "Slot", "template": "Pump", "components": {"Valve#2": {"turns": 7}},
         "children": [{"name": "Gauge"}]}]})");
    WriteContent("Bare.template.json", R"({"children": [{"name": "Dial"}]})");
    // The override swaps the whole template of Slot, so Inner, Gauge and both old valves must go
    // and only Dial remains. Merging would leave more children, and a Valve whose "next" still led
    // to Inner.
    const Ref<SceneObject> station = Build(R"({"template": "Station",
        "overrides": {"Slot": {"template": "Bare", "components": {"Valve": {"turns": 2}}}}})");

    const Ref<SceneObject> slot = station->Find("Slot");
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->ChildCount(), 1);
    EXPECT_EQ(slot->Child(0).Name(), "Dial");
    const std::vector<Ref<Valve>> valves = slot->GetComponents<Valve>();
    ASSERT_EQ(valves.size(), 1u);
    EXPECT_EQ(valves[0]->turns, 2);
    EXPECT_FALSE(valves[0]->next);
}

TEST_F(TemplateTest, AMistakeGivesOneErrorWithFileObjectAndField)
{
    // Each pair holds the keys put into the object Cellar and a part of the message they must
    // cause.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"("colour": 1)", R"(key "colour")"},
        {R"("position": [1, 2])", R"(key "position": expected a list of 3 numbers, found [1,2])"},
        {R"("layer": "Attic")", R"(key "layer")"},
        {R"("template": "Nowhere")", R"(no Template at "Nowhere")"},
        {R"("components": {"Tap": {}})", R"(no component class "Tap")"},
        {R"("components": {"SceneObject": {}})", "cannot be added"},
        {R"("components": {"Valve": {"twists": 1}})", R"(field "twists")"},
        {R"("components": {"Valve": {"turns": 1.5}})", R"(field "turns": expected a whole number)"},
        {R"("components": {"Valve": {"flow": "Up"}})", R"(field "flow": expected a member of Flow)"},
        {R"("components": {"Valve": {"paint": "Puce"}})", R"(no colour "Puce")"},
        {R"("components": {"Valve": {"next": "@Nobody"}})", R"(field "next": no object is named "Nobody")"},
        {R"("components": {"Valve": {"next": ".."}})", "has no Valve"},
        {R"("components": {"Valve": {"outlets": [{"share": "half"}]}})", R"(field "outlets": field "share")"},
        {R"("components": {"Valve": {"onTurned": {"call": "Burst"}}})", R"(no operation "Burst")"},
        {R"("components": {"Valve": {"style": "Loop"}})", "lead back"},
        {R"("template": "Pump", "overrides": {"Outer": {}})", R"(has no "Outer")"},
    };
    for (const auto& [keys, complaint] : mistakes) {
        EXPECT_FALSE(Build(R"({"name": "House", "children": [{"name": "Cellar", )" + keys + "}]}")) << keys;
        // ElementsAre with one matcher demands exactly one error, so a mistake that sets off a
        // second complaint fails too.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(".template.json: object \"House/Cellar\""), HasSubstr(complaint))));
    }
}

TEST_F(TemplateTest, ATemplateMayNameItselfButNotIncludeItself)
{
    // Chain only refers to itself, which can be settled once it is loaded. Ring contains itself as
    // a child, so building it would never end.
    WriteContent("Chain.template.json", R"({"components": {"Valve": {"next": "template:Chain"}}})");
    WriteContent("Ring.template.json", R"({"children": [{"template": "Ring"}]})");
    EXPECT_TRUE(Assets::Load<Template>("Chain"));
    EXPECT_FALSE(Assets::Load<Template>("Ring"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("needs itself")));
}

} // namespace
