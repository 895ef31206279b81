/*
 * Decides, tick by tick, which children of a behaviour node run and what their answers add up to.
 * A parent hands a child to `ProcessNode`, which enters, ticks and exits it, and takes
 * `InProgress` as a wish to be ticked again. Progress between ticks lives in fields of the node
 * itself, such as the current slot or the counts, so the entry and exit hooks have to put it back
 * before the next run. `RegisterBehaviourNodes` makes these classes known to `ClassCreator`,
 * together with the attack and turn leaves.
 */
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/entities/ClassCreator.h"
#include "scenario/behaviour/BehaviorStateNode.h"

namespace Zelk {

namespace {

using Outcome = BehaviorStateNode::BehaviourResult;

/// Runs its children in order, one a tick while they are in progress, until one answers `stopsAt`.
class OrderedNode : public BehaviorStateNode {
public:
    // The slot to go on with at the next tick. If slot 1 answers `InProgress`, the next tick
    // starts at slot 1 and does not run slot 0 again.
    int currentNode = 0;

protected:
    // A child that answers hands over to the next one within the same tick, so a sequence of three
    // children that succeed at once finishes in one tick. A slot without a behaviour node ends the
    // walk with `Success`, in a selector too, and the slots behind it are not reached.
    Outcome RunInOrder(Outcome stopsAt, Outcome whenAllRan)
    {
        while (true) {
            BehaviorStateNode* const child = BehaviourChild(static_cast<std::size_t>(currentNode));
            if (!child)
                return Outcome::Success;
            const Outcome result = ProcessNode(*child);
            if (result == Outcome::InProgress)
                return result;
            if (result == stopsAt) {
                currentNode = 0;
                return result;
            }
            // The end is tested before the step forward. Otherwise the slot past the end would
            // give a null child and `Success`, and a selector whose children had all failed would
            // succeed.
            if (static_cast<std::size_t>(currentNode) + 1 >= SlotCount())
                return whenAllRan;
            ++currentNode;
        }
    }

private:
    void OnExited() override { currentNode = 0; }
    void OnCancel() override { currentNode = 0; }
};

/// Runs its children in order until one fails.
class SequenceNode final : public OrderedNode {
    Outcome Tick() override { return RunInOrder(Outcome::Fail, Outcome::Success); }
};

/// Tries its children in order until one succeeds.
class SelectorNode final : public OrderedNode {
    Outcome Tick() override { return RunInOrder(Outcome::Success, Outcome::Fail); }
};

/// Ticks all of its children side by side and answers by how many succeeded or failed.
class ParallelNode final : public BehaviorStateNode {
public:
    NESTED_NAMED_ENUM(ParallelMode, UNTILL_ONE_FAIL, UNTILL_ALL_FAIL, UNTILL_ONE_SUCCESS, UNTILL_ALL_SUCCESS);

    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("mode", mode);
    }

    int failCount = 0;
    int succCount = 0;
    ParallelMode mode = ParallelMode::UNTILL_ALL_SUCCESS;

private:
    // Each child gets its first tick here. As `ProcessNode` calls `Tick` right after entering, a
    // child still in progress is ticked a second time in that same call.
    void OnEntered() override
    {
        failCount = 0;
        succCount = 0;
        for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
            if (BehaviorStateNode* const child = BehaviourChild(slot))
                Count(ProcessNode(*child));
            else if (SubStates[slot])
                ReportStranger(*SubStates[slot]);
            else
                // An empty slot counts as a child that failed, so that a Parallel without children still ends.
                ++failCount;
        }
    }

    Outcome Tick() override
    {
        for (std::size_t slot = 0; slot < SlotCount(); ++slot) {
            // A node of another kind is in neither count, so the counts could never reach the
            // number of slots; failing here ends the node instead.
            if (SubStates[slot] && !BehaviourChild(slot)) {
                ReportStranger(*SubStates[slot]);
                return Outcome::Fail;
            }
            BehaviorStateNode* const child = BehaviourChild(slot);
            // Children that have answered are passed over, since `ProcessNode` would enter them
            // afresh and their answers would be counted twice.
            if (child && child->InProgress)
                Count(ProcessNode(*child));
        }
        return Judge(static_cast<int>(SlotCount()));
    }

    // The answer is `Success` when the condition of the mode is met, even if that condition is a
    // failure of children. Once all slots have answered without meeting it, the answer is `Fail`:
    // with 3 slots and UNTILL_ALL_SUCCESS, 2 successes and 1 failure give 2 < 3 and then 3 < 3,
    // hence `Fail`.
    Outcome Judge(int slots) const
    {
        switch (mode) {
        case ParallelMode::UNTILL_ONE_FAIL:
            if (failCount >= 1)
                return Outcome::Success;
            break;
        case ParallelMode::UNTILL_ALL_FAIL:
            if (failCount >= slots)
                return Outcome::Success;
            break;
        case ParallelMode::UNTILL_ONE_SUCCESS:
            if (succCount >= 1)
                return Outcome::Success;
            break;
        case ParallelMode::UNTILL_ALL_SUCCESS:
            if (succCount >= slots)
                return Outcome::Success;
            break;
        }
        return failCount + succCount < slots ? Outcome::InProgress : Outcome::Fail;
    }

    void Count(Outcome result)
    {
        if (result == Outcome::Success)
            ++succCount;
        else if (result == Outcome::Fail)
            ++failCount;
    }

    static void ReportStranger(const StateNode& node)
    {
        Log::Error("Not behavior node in Parallel node: {}", node.ClassName());
    }

    // Children may still be in progress when one answer has decided the result. Without the reset
    // they would resume their old run at the next entry instead of starting anew.
    void OnExited() override { Reset(); }
};

/// Runs its child again and again, until it succeeds, fails, or has finished a number of times.
class RepeaterNode final : public BehaviorStateNode {
public:
    NESTED_NAMED_ENUM(RepeatMode, UNTILL_SUCCES, UNTIL_FAIL, COUNTER);

    void DescribeKeys(NodeKeys& keys) override
    {
        BehaviorStateNode::DescribeKeys(keys);
        keys.Always("count", maxCount).Always("mode", mode);
    }

    // Read in COUNTER mode only. Zero or less sets no limit, so with the default the node repeats
    // without end.
    int maxCount = -1;
    RepeatMode mode = RepeatMode::COUNTER;
    int count = 0;

private:
    Outcome Tick() override
    {
        BehaviorStateNode* const child = BehaviourChild(0);
        if (!child)
            return Outcome::Fail;
        const Outcome result = ProcessNode(*child);
        if (result == Outcome::InProgress)
            return result;
        // Counts finished runs of the child, whether they succeeded or failed. With `maxCount` 3
        // the third finish answers `Success`; before that the node stays in progress and the next
        // run begins at the next tick.
        ++count;
        switch (mode) {
        case RepeatMode::UNTILL_SUCCES:
            return result == Outcome::Success ? Outcome::Success : Outcome::InProgress;
        case RepeatMode::UNTIL_FAIL:
            return result == Outcome::Fail ? Outcome::Success : Outcome::InProgress;
        case RepeatMode::COUNTER:
            break;
        }
        if (maxCount > 0 && count >= maxCount) {
            count = 0;
            return Outcome::Success;
        }
        return Outcome::InProgress;
    }

    void OnEntered() override { count = 0; }
    void OnExited() override { count = 0; }
    void OnCancel() override { count = 0; }
};

/// Answers its child's result, or a fixed one, as `Answer` maps it; `empty` without a child.
template<Outcome empty>
class DecoratorNode : public BehaviorStateNode {
protected:
    virtual Outcome Answer(Outcome child) const = 0;

private:
    Outcome Tick() final
    {
        BehaviorStateNode* const child = BehaviourChild(0);
        if (!child)
            return empty;
        const Outcome result = ProcessNode(*child);
        // `InProgress` passes through unchanged, so `Answer` is asked only about `Success` or
        // `Fail`.
        return result == Outcome::InProgress ? result : Answer(result);
    }
};

class InverterNode final : public DecoratorNode<Outcome::Fail> {
    Outcome Answer(Outcome child) const override
    {
        return child == Outcome::Success ? Outcome::Fail : Outcome::Success;
    }
};

class SucceederNode final : public DecoratorNode<Outcome::Success> {
    Outcome Answer(Outcome) const override { return Outcome::Success; }
};

class FailerNode final : public DecoratorNode<Outcome::Fail> {
    Outcome Answer(Outcome) const override { return Outcome::Fail; }
};

/// Holds with the given chance in percent: 50 holds 51 times in 100, and 0 once.
class RandomAINode final : public ConditionalNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        ConditionalNode::DescribeKeys(keys);
        keys.Always("prc", percent);
    }

    float percent = 50;

private:
    static constexpr int Rolls = 100;

    // The roll is a whole number from 0 to 99, and equality holds as well: 49 lets the fifty rolls
    // 0 to 49 through, and 99 or more holds every time. It is made on entry, so a child that takes
    // several ticks is not put at risk again by each one.
    bool CheckCondition() override { return percent >= static_cast<float>(engine::Random::Range(0, Rolls)); }
};

} // namespace

// Defined in other source files, so a changed name or parameter list shows up only at link time.
void RegisterAttackLeaves();
void RegisterTurnLeaves();

void RegisterBehaviourNodes()
{
    ClassCreator::Register<BehaviorStateNode, ConditionalNode, SequenceNode, SelectorNode, ParallelNode, RepeaterNode,
                           InverterNode, SucceederNode, FailerNode, RandomAINode>();
    RegisterAttackLeaves();
    RegisterTurnLeaves();
}

} // namespace Zelk
