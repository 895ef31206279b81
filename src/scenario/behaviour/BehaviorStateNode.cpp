/*
 * Loads, runs and resets trees of behaviour nodes, and gives the leaves their common helpers.
 * `LoadTree` checks the tree before anything walks it, then hands the owner down to every
 * behaviour node. From then on `Process` ticks the node in the root's first slot, and
 * `ProcessNode` takes each node through entering, ticking and leaving. `InProgress` carries a
 * running node from one tick to the next. Problems inside a node end as a failure of that node,
 * not of the tree's caller.
 */
#include "scenario/behaviour/BehaviorStateNode.h"

#include "combat/control/AIControl.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/entities/Entity.h"
#include "foundation/text/GameUtils.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <unordered_map>

namespace Zelk {

namespace {

// `Open` is a node on the way down from the root to the present one; `Done` is a node whose whole
// subtree has been searched.
enum class Visit { Open, Done };

/// Whether a behaviour node can reach itself through the slots below `node`.
bool HasCycle(const StateNode& node, std::unordered_map<const StateNode*, Visit>& visits)
{
    // Meeting an open node again closes a loop. Meeting a done one only means that two parents
    // share it: if A leads to B and C, and B leads to C, the second visit to C is no cycle.
    const auto [entry, fresh] = visits.try_emplace(&node, Visit::Open);
    if (!fresh)
        return entry->second == Visit::Open;
    for (const StateNode* child : node.SubStates) {
        // Follows behaviour nodes only, the same children that `Reset` and `SetSceneObject` go
        // down to.
        if (dynamic_cast<const BehaviorStateNode*>(child) && HasCycle(*child, visits))
            return true;
    }
    // Looks the node up again because the recursion may have added entries, and a rehash makes
    // `entry` invalid.
    visits[&node] = Visit::Done;
    return false;
}

} // namespace

Shared<BehaviorStateNode> BehaviorStateNode::LoadTree(const std::string& text, const Ref<SceneObject>& owner,
                                                      std::string_view name)
{
    const Shared<StateNode> entry = StateNode::LoadSequenceFromString(text, name);
    if (!entry)
        return nullptr;
    auto* root = dynamic_cast<BehaviorStateNode*>(&*entry);
    if (!root) {
        Log::Error("{}: the entry {} is no behaviour node", name, entry->Whereabouts());
        return nullptr;
    }
    // The root itself is never ticked by `Process`, so without this child the tree could do
    // nothing.
    if (!root->BehaviourChild(0)) {
        Log::Error("{}: the entry {} has no behaviour node in its first slot", name, root->Whereabouts());
        return nullptr;
    }
    std::unordered_map<const StateNode*, Visit> visits;
    // Must come before `SetSceneObject`, which would recurse without end in a tree that loops.
    if (HasCycle(*root, visits)) {
        Log::Error("{}: the tree under {} runs into itself", name, root->Whereabouts());
        return nullptr;
    }
    Shared<BehaviorStateNode> tree = SharedFrom(root);
    tree->SetSceneObject(owner);
    return tree;
}

BehaviorStateNode::BehaviourResult BehaviorStateNode::ProcessNode(BehaviorStateNode& node)
{
    BehaviourResult result = BehaviourResult::Fail;
    if (!engine::Guarded(&node, "A tick", [&] {
            // A node that reported progress last time is ticked again without being entered.
            if (!node.InProgress)
                node.Enter();
            result = node.Tick();
        }))
        result = BehaviourResult::Fail;
    // Leaving follows success and failure alike, and also an exception in `Enter` or `Tick`, so
    // the node starts afresh next time.
    if (result != BehaviourResult::InProgress)
        engine::Guarded(&node, "Exit", [&] { node.Exit(); });
    return result;
}

// True once the tree has finished, whether it succeeded or failed; the result itself is not passed
// on.
bool BehaviorStateNode::Process()
{
    BehaviorStateNode* const top = BehaviourChild(0);
    return top && ProcessNode(*top) != BehaviourResult::InProgress;
}

// Cancels everything below this node, deepest first, but not the node itself. `OnCancel` reaches
// every child, `Exit` only those still running.
void BehaviorStateNode::Reset()
{
    for (std::size_t slot = 0; slot < SubStates.size(); ++slot) {
        BehaviorStateNode* const child = BehaviourChild(slot);
        if (!child)
            continue;
        child->Reset();
        // Guarded child by child, so trouble in one doesn't keep the others from being reset.
        engine::Guarded(child, "Reset", [child] {
            child->OnCancel();
            if (child->InProgress)
                child->Exit();
        });
    }
}

void BehaviorStateNode::SetSceneObject(const Ref<SceneObject>& owner)
{
    sceneObject = owner;
    for (std::size_t slot = 0; slot < SubStates.size(); ++slot) {
        if (BehaviorStateNode* const child = BehaviourChild(slot))
            child->SetSceneObject(owner);
    }
}

Ref<CharacterComponent> BehaviorStateNode::GetCharacter() const
{
    return sceneObject ? sceneObject->GetComponent<CharacterComponent>() : nullptr;
}

Shared<Character> BehaviorStateNode::GetCharacterRecord() const
{
    const Ref<CharacterComponent> character = GetCharacter();
    return character ? character->GetCharacter() : nullptr;
}

void BehaviorStateNode::Enter()
{
    // Set before the hook, so the node counts as running even if `OnEntered` throws, until `Exit`
    // clears it.
    InProgress = true;
    OnEntered();
}

void BehaviorStateNode::Exit()
{
    // Cleared first, so that an exception in `OnExited` can't leave the node marked as running.
    InProgress = false;
    OnExited();
}

BehaviorStateNode* BehaviorStateNode::BehaviourChild(std::size_t slot) const
{
    return slot < SubStates.size() ? dynamic_cast<BehaviorStateNode*>(SubStates[slot]) : nullptr;
}

Ref<AIControl> BehaviorStateNode::GetAIControl() const
{
    const Ref<CharacterComponent> character = GetCharacter();
    if (!character)
        return nullptr;
    const Ref<CharacterControl> control = character->GetController();
    // The control sits on the controller's scene object, not on the character's.
    return control ? control->GetSceneObject().GetComponent<AIControl>() : nullptr;
}

Ref<CharacterComponent> BehaviorStateNode::FindCharacter(std::string_view name) const
{
    const std::string expanded = Expand(name);
    const Ref<SceneObject> object = expanded.empty() ? nullptr : GameUtils::FindHierarchicalSceneObject(expanded);
    Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
    if (!character)
        Warn(fmt::format("there is no character \"{}\"", expanded));
    return character;
}

std::optional<PathCell> BehaviorStateNode::ExpandCell(std::string_view text) const
{
    const std::string expanded = Expand(text);
    const std::size_t comma = expanded.find(',');
    if (comma == std::string::npos)
        return std::nullopt;
    const std::size_t second = expanded.find(',', comma + 1);
    const std::string_view whole(expanded);
    // Reads the first two numbers and ignores a third: "12,7,3" gives 12 and 7. With no second
    // comma, the count is `npos` and takes the rest of the text.
    return PathCell{RequireNumber(whole.substr(0, comma)),
                    RequireNumber(whole.substr(comma + 1, second == std::string::npos ? second : second - comma - 1))};
}

Vector3 BehaviorStateNode::CellPosition(const PathCell& cell) const
{
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    const Node* const node = grid ? grid->FindNodeByCell(cell.X, cell.Y) : nullptr;
    if (!node)
        Fail(fmt::format("the cell {},{} is off the grid", cell.X, cell.Y));
    return node->GetPosition();
}

void BehaviorStateNode::StoreResult(std::string_view key, std::string value) const
{
    RequireEntity(sceneObject)->AddKeyValue(key, std::move(value));
}

void BehaviorStateNode::Warn(std::string_view problem) const
{
    Log::Warning("{}: {}", Whereabouts(), problem);
}

void ConditionalNode::OnEntered()
{
    // Cleared first, so that a check that throws doesn't leave the answer of an earlier run.
    checkResult = false;
    checkResult = CheckCondition();
}

// Passes on the child's result, progress included. While the child is in progress the condition
// isn't checked again.
BehaviorStateNode::BehaviourResult ConditionalNode::Tick()
{
    if (!checkResult)
        return BehaviourResult::Fail;
    BehaviorStateNode* const child = BehaviourChild(0);
    return child ? ProcessNode(*child) : BehaviourResult::Fail;
}

} // namespace Zelk
