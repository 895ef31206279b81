/*
 * Checks components that switch other things on and off as their own object is activated,
 * deactivated or called. Each test builds a small tree from JSON in which a switch names its
 * targets by reference, then flips the switch and reads the targets' state. The scenes differ in
 * what is switched: whole objects, components, a button waiting for the player, canvases and
 * toggles.
 */
#include "combat/control/PlayerControl.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/Game.h"
#include "game/switches/DisablerEnablers.h"
#include "game/switches/ToggleSwitches.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/character/CharacterComponent.h"
#include "support/GameTest.h"

#include <fmt/format.h>

using namespace Zelk;

namespace {

class ActivationSwitchesTest : public test::GameTest {
protected:
    // Looks the name up in the whole scene and uses the result unchecked, so the object has to
    // exist.
    bool IsActive(std::string_view name) const { return engine::Scene::Find(name)->ActiveSelf(); }

    // Both the object and a component of type T must be there; nothing is checked before use.
    template<class T>
    bool IsEnabled(std::string_view path) const
    {
        return engine::Scene::Find(path)->GetComponent<T>()->Enabled();
    }
};

TEST_F(ActivationSwitchesTest, ObjectsFollowTheSwitchOnlyTheWaysItIsAskedTo)
{
    // Runs through all four settings of the two flags, so each flag is seen working with the other
    // both on and off.
    for (const bool onEnable : {false, true}) {
        for (const bool onDisable : {false, true}) {
            // Doubled braces are literal JSON braces for fmt; only the two single pairs are
            // filled, first with onEnable, then with onDisable. The switch starts inactive so that
            // its first activation happens under the test's control.
            const Ref<SceneObject> room = Build(fmt::format(R"({{"children": [
                {{"name": "Switch", "active": false, "components": {{"SceneObjectsDisablerEnabler": {{
                    "_enableObjectsOnEnable": {}, "_disabbleObjectsOnDisable": {}, "_objects": ["@Lamp", "@Fan"],
                    "_onEnableEvent": {{"target": "@Bell", "call": "SetActive", "with": true}},
                    "_onDisableEvent": {{"target": "@Bell", "call": "SetActive", "with": false}}}}}}}},
                {{"name": "Lamp", "active": false}}, {{"name": "Fan"}}, {{"name": "Bell", "active": false}}]}})",
                                                            onEnable, onDisable));
            const Ref<SceneObject> lamp = room->Find("Lamp");
            const Ref<SceneObject> fan = room->Find("Fan");
            const Ref<SceneObject> bell = room->Find("Bell");
            // The fan is active in the layout; turning it off gives all three targets the same
            // start.
            fan->SetActive(false);

            room->Find("Switch")->SetActive(true);
            EXPECT_EQ(lamp->ActiveSelf(), onEnable);
            EXPECT_EQ(fan->ActiveSelf(), onEnable);
            // The bell is reached only through the events, so it shows that an event stays silent
            // when its flag is off.
            EXPECT_EQ(bell->ActiveSelf(), onEnable);

            // Lamp and bell are turned on by hand so that switching off has something to change in
            // every round. The fan is left as the first half left it: with onEnable true and
            // onDisable false it is still on, and in the other three rounds it is off.
            lamp->SetActive(true);
            bell->SetActive(true);
            room->Find("Switch")->SetActive(false);
            EXPECT_EQ(lamp->ActiveSelf(), !onDisable);
            EXPECT_EQ(fan->ActiveSelf(), onEnable && !onDisable);
            EXPECT_EQ(bell->ActiveSelf(), !onDisable);
            // The room goes at once, before the next round builds objects with the same names.
            engine::DestroyImmediate(room);
        }
    }
}

TEST_F(ActivationSwitchesTest, ComponentsFollowTheSwitch)
{
    const Ref<SceneObject> room = Build(R"({"children": [
        {"name": "Switch", "components": {"ComponentsDisablerEnabler": {"_enableOnEnable": true,
            "_disableOnDisable": true, "_components": ["@Left:ToggleAdapter", "@Right:ToggleAdapter"]}}},
        {"name": "Left", "components": {"ToggleAdapter": {"enabled": false}}},
        {"name": "Right", "components": {"ToggleAdapter": {}}}]})");
    // The switch is active from the start, so building the room is enough to enable Left; Right
    // was enabled already and stays so.
    EXPECT_TRUE(IsEnabled<Utils::ToggleAdapter>("Left"));
    EXPECT_TRUE(IsEnabled<Utils::ToggleAdapter>("Right"));
    room->Find("Switch")->SetActive(false);
    EXPECT_FALSE(IsEnabled<Utils::ToggleAdapter>("Left"));
    EXPECT_FALSE(IsEnabled<Utils::ToggleAdapter>("Right"));
}

TEST_F(ActivationSwitchesTest, ABehaviourIsSwitchedByCalls)
{
    // The #2 lets one object carry a second component of the same type. That one names no
    // behaviour, and its calls must do nothing.
    const Ref<SceneObject> panel = Build(R"({"name": "Panel", "components": {
        "BehaviourDisablerEnabler": {"_behaviour": ".:ToggleAdapter"}, "BehaviourDisablerEnabler#2": {},
        "ToggleAdapter": {}}})");
    const auto switches = panel->GetComponents<Utils::BehaviourDisablerEnabler>();
    switches.at(0)->Disable();
    EXPECT_FALSE(IsEnabled<Utils::ToggleAdapter>("Panel"));
    switches.at(0)->Enable();
    EXPECT_TRUE(IsEnabled<Utils::ToggleAdapter>("Panel"));
    switches.at(1)->Disable();
    EXPECT_TRUE(IsEnabled<Utils::ToggleAdapter>("Panel"));
}

TEST_F(ActivationSwitchesTest, AButtonWaitsForThePlayer)
{
    constexpr std::string_view Button = R"({"name": "Continue", "components": {"RectTransform": {}, "Button": {},
        "ButtonOnPlayerInitedDisablerEnabler": {"_button": "."}}})";
    const Ref<SceneObject> early = Build(Button);
    RunFrames(3);
    EXPECT_FALSE(early->GetComponent<engine::Button>()->Enabled());

    const Ref<SceneObject> player = engine::Scene::Create("Player");
    // A body with an animator and a skeleton finishes its start once its weapon is in place.
    player->AddComponent<engine::Animator>();
    player->AddComponent<CharacterSkeleton>();
    const Ref<PlayerControl> control = player->AddComponent<PlayerControl>();
    control->SetCharacterComponent(player->AddComponent<CharacterComponent>());
    Game::World()->SetPlayer(control);
    // Setting the player is not enough by itself: the button opens only in the following frame,
    // when the player has finished its start.
    EXPECT_FALSE(early->GetComponent<engine::Button>()->Enabled());
    RunFrames(1);
    EXPECT_TRUE(early->GetComponent<engine::Button>()->Enabled());
    // A button built once the player is ready is usable at once, without a frame in between.
    EXPECT_TRUE(Build(Button)->GetComponent<engine::Button>()->Enabled());
}

TEST_F(ActivationSwitchesTest, CanvasesAreLeftAloneWithoutAHUD)
{
    const Ref<SceneObject> menu = Build(R"({"children": [
        {"name": "Blur", "components": {"CanvasDisablerEnabler": {"_kind": "Blur", "_enableAction": true}}},
        {"name": "Nothing", "components": {"CanvasDisablerEnabler": {"_kind": "None"}}}]})");
    // Deactivating the parent takes both components through their disabling, where there is no
    // canvas to act on; an empty list of warnings shows that they pass over it quietly.
    menu->SetActive(false);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ActivationSwitchesTest, AToggleGoesOffWithWhatItWatches)
{
    const Ref<SceneObject> page = Build(R"({"children": [
        {"name": "Tab", "components": {"SceneObjectLifeCycleObservable": {}}},
        {"name": "Box", "components": {"RectTransform": {}, "Toggle": {"isOn": true}}},
        {"name": "Watcher", "components": {"ToggleDisabler": {"_toggle": "@Box", "_goToObserve": "@Tab"}}}]})");
    const Ref<engine::Toggle> box = page->Find("Box")->GetComponent<engine::Toggle>();
    int changes = 0;
    // Counts changes in both directions, including those the test makes itself.
    box->onValueChanged.Add(this, [&changes] { ++changes; });

    page->Find("Tab")->SetActive(false);
    EXPECT_FALSE(box->IsOn());
    box->SetIsOn(true);
    page->Find("Watcher")->SetActive(false);
    EXPECT_FALSE(box->IsOn());
    box->SetIsOn(true);
    // The watcher is inactive by now, yet a direct call still turns the toggle off.
    page->Find("Watcher")->GetComponent<Utils::ToggleDisabler>()->OnDisableToggle();
    EXPECT_FALSE(box->IsOn());
    // Off by the tab, on, off by the watcher, on, off by the call: five changes.
    EXPECT_EQ(changes, 5);

    engine::DestroyImmediate(page->Find("Watcher"));
    box->SetIsOn(true);
    // The tab is still inactive from before, so it is turned on first; otherwise turning it off
    // would change nothing. The toggle staying on shows that a destroyed watcher no longer
    // listens.
    page->Find("Tab")->SetActive(true);
    page->Find("Tab")->SetActive(false);
    EXPECT_TRUE(box->IsOn());
}

TEST_F(ActivationSwitchesTest, AToggleAdapterPassesTheStateOn)
{
    // The box hands itself to the adapter as the argument. The adapter's event has no fixed
    // argument, so the toggle's state is what reaches the lamp's SetActive.
    const Ref<SceneObject> page = Build(R"({"children": [
        {"name": "Box", "components": {"RectTransform": {}, "Toggle": {
            "onValueChanged": {"target": "@Adapter", "call": "OnToggleChanged", "with": "@Box"}}}},
        {"name": "Adapter", "components": {"ToggleAdapter": {
            "_onToggleValueChange": {"target": "@Lamp", "call": "SetActive"}}}},
        {"name": "Lamp", "active": false}]})");
    const Ref<engine::Toggle> box = page->Find("Box")->GetComponent<engine::Toggle>();
    box->SetIsOn(true);
    EXPECT_TRUE(IsActive("Lamp"));
    box->SetIsOn(false);
    EXPECT_FALSE(page->Find("Lamp")->ActiveSelf());
}

} // namespace
