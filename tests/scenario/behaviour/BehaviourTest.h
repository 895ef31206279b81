#pragma once

#include "foundation/entities/ClassCreator.h"
#include "scenario/behaviour/BehaviorStateNode.h"
#include "support/GameTest.h"

#include <fmt/format.h>

namespace Zelk::test {

/// What the scripted leaves did, in order: "+a" entered, "a" ticked, "-a" exited, "~a" cancelled.
inline std::string leafTrail;

/// Answers its ticks as its key "answers" spells them, one letter a tick: S success, F fail, I in progress, X throws.
/// The last letter repeats.
class ScriptedLeafNode final : public BehaviorStateNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("answers", answers);
    }

private:
    void OnEntered() override { leafTrail += " +" + Id(); }
    void OnExited() override { leafTrail += " -" + Id(); }
    void OnCancel() override { leafTrail += " ~" + Id(); }

    BehaviourResult Tick() override
    {
        leafTrail += " " + Id();
        const char answer = answers.empty() ? 'S' : answers[std::min(_ticks++, answers.size() - 1)];
        switch (answer) {
        case 'F':
            return BehaviourResult::Fail;
        case 'I':
            return BehaviourResult::InProgress;
        case 'X':
            Fail("the leaf broke");
        default:
            return BehaviourResult::Success;
        }
    }

    std::string answers;
    std::size_t _ticks = 0;
};

class BehaviourTest : public GameTest {
protected:
    BehaviourTest()
    {
        ClassCreator::Register<ScriptedLeafNode>();
        leafTrail.clear();
    }

    /// A tree whose holder has `top` in its first slot; `states` are the other nodes, as JSON members.
    Shared<BehaviorStateNode> MakeTree(std::string_view top, std::string_view states,
                                       const Ref<SceneObject>& owner = nullptr)
    {
        const std::string text = fmt::format(R"({{"entry": "root", "states": {{
            "root": {{"class": "BehaviorStateNode", "child": ["{}"]}}, {}}}}})",
                                             top, states);
        return BehaviorStateNode::LoadTree(text, owner, "Tree");
    }

    /// Ticks the tree as its AI does in one frame of the turn: a finished tree starts again.
    static bool Frame(BehaviorStateNode& tree)
    {
        const bool finished = tree.Process();
        if (finished)
            tree.Reset();
        return finished;
    }

    /// One tick of the holder's top node, with its answer.
    static BehaviorStateNode::BehaviourResult TickTop(BehaviorStateNode& tree)
    {
        return BehaviorStateNode::ProcessNode(dynamic_cast<BehaviorStateNode&>(*tree.SubStates.at(0)));
    }

    static std::string TakeTrail() { return std::exchange(leafTrail, ""); }
};

} // namespace Zelk::test
