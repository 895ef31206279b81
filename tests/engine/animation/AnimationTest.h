/*
 * Gives animation tests a body with named bones and a diary of what happens to it. Clip events
 * reach AnimationDiary through its operations, and DiaryScript writes the states entered and left
 * into the same list, so a test can check the order of both together. AnimationTest registers the
 * two classes, builds the body and keeps hold of its diary.
 */
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Type.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <functional>

namespace engine::test {

/// Writes down the events and script calls that reach its object.
class AnimationDiary : public Component {
public:
    static void Describe(Type<AnimationDiary>& type)
    {
        type.Extends<Component>()
            .Field("glow", &AnimationDiary::glow)
            .Operation("Note", &AnimationDiary::Note)
            .Operation("Count", &AnimationDiary::Count)
            .Operation("Record", &AnimationDiary::Record);
    }

    void Note(const std::string& line)
    {
        // The line is stored before the callback runs, so onLine already finds it in the list.
        lines.push_back(line);
        if (onLine)
            onLine(line);
    }

    void Count(int number) { Note(std::to_string(number)); }
    // An event with the text "step" and the number 3 is written as "step 3".
    void Record(const Shared<AnimationEvent>& event)
    {
        Note(fmt::format("{} {}", event->stringParameter, event->intParameter));
    }
    // Empties the diary as it answers, so each call gives only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    std::function<void(const std::string&)> onLine;
    float glow = 0;
};

class DiaryScript : public StateScript {
public:
    static void Describe(Type<DiaryScript>& type) { type.Field("pick", &DiaryScript::_pick); }

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override { Note(animator, "+", state); }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override { Note(animator, "-", state); }
    // Counted in the animator's parameter and not in the diary, where a line for each update would
    // bury the others.
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo&) override
    {
        animator.SetInteger("Updates", ++_updates);
    }
    // Sets "Pick" to the number given in the script's data, where transitions that test this
    // parameter can read it.
    void OnStateMachineEnter(Animator& animator) override { animator.SetInteger("Pick", _pick); }

private:
    // The animator's object must carry an AnimationDiary. Entering Idle writes "+Idle", and
    // leaving it "-Idle".
    static void Note(Animator& animator, std::string_view sign, const AnimatorStateInfo& state)
    {
        animator.GetComponent<AnimationDiary>()->Note(fmt::format("{}{}", sign, state.name));
    }

    int _pick = 0;
    int _updates = 0;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { Types::Register<AnimationDiary, DiaryScript>(); }

    /// A body with Hips/Arm/Hand and Hips/Leg, and further components.
    Ref<SceneObject> BuildBody(const std::string& components)
    {
        // The components are JSON members put in after the diary's comma, so they are passed
        // without outer braces or a leading comma.
        Ref<SceneObject> body = Build(R"({"components": {"AnimationDiary": {}, )" + components + R"(}, "children": [
            {"name": "Hips", "children": [
                {"name": "Arm", "position": [0, 5, 0], "children": [{"name": "Hand", "position": [0, 0, 1]}]},
                {"name": "Leg"}]}]})");
        diary = body->GetComponent<AnimationDiary>();
        return body;
    }

    // Searches from the diary's object, so BuildBody must have run first.
    Transform& Bone(std::string_view name) const
    {
        return diary->GetSceneObject().FindDescendant(name)->GetTransform();
    }

    // Belongs to the body built last; a second BuildBody replaces it, and Bone then searches the
    // new body.
    Ref<AnimationDiary> diary;
};

} // namespace engine::test
