#pragma once

#include "scenario/runtime/StateNode.h"

#include <optional>

namespace Zelk {

class AIControl;
class Character;
class CharacterComponent;
struct PathCell;

/// A node of an AI behaviour tree. Its parent ticks it and it answers at once; it does not use the script runner's
/// results. The root of a tree is a holder whose slot 0 is the real top node.
///
/// A node that meets a missing object or a broken value throws, most simply through the `Require` helpers: the tick
/// is logged with the node's class and id and answers `Fail`.
class BehaviorStateNode : public StateNode {
public:
    NESTED_NAMED_ENUM(BehaviourResult, Success, Fail, InProgress);

    /// From the moment the node is entered until it answers something other than `InProgress`.
    bool InProgress = false;

    /// Builds a tree for `owner` from a graph text, or answers null after logging why: the entry is no behaviour node,
    /// it has no behaviour node in slot 0, or a node is its own descendant.
    static Shared<BehaviorStateNode> LoadTree(const std::string& text, const Ref<SceneObject>& owner,
                                              std::string_view name);

    /// Enters the node when it is not in progress, ticks it, and exits it when it answered.
    static BehaviourResult ProcessNode(BehaviorStateNode& node);

    /// Ticks slot 0; true once it answered. Without a behaviour node there it never finishes.
    bool Process() override;
    std::string_view OutputsText() const override { return "ticked as a behaviour tree"; }
    /// Every node below this one goes back to the state of a node not yet entered.
    void Reset();
    /// Gives the owner to this node and to every behaviour node below it.
    void SetSceneObject(const Ref<SceneObject>& owner);
    /// The character component of the owner object; null when there is none.
    Ref<CharacterComponent> GetCharacter() const;
    /// The record of that character; null without one.
    Shared<Character> GetCharacterRecord() const;

    void Enter();
    void Exit();

protected:
    virtual void OnEntered() {}
    virtual void OnExited() {}
    virtual BehaviourResult Tick() { return BehaviourResult::Success; }

    /// Null for an empty slot, a slot past the end, and a node of another kind.
    BehaviorStateNode* BehaviourChild(std::size_t slot) const;
    std::size_t SlotCount() const { return SubStates.size(); }

    // What the leaves share.
    Ref<AIControl> GetAIControl() const;
    /// The character named by the expanded text; null, with a warning, when there is none.
    Ref<CharacterComponent> FindCharacter(std::string_view name) const;
    /// The cell "x,y" of the expanded text: none without a comma; throws when a part is no whole number.
    std::optional<PathCell> ExpandCell(std::string_view text) const;
    /// The world position of the grid cell; throws when it lies off the grid.
    Vector3 CellPosition(const PathCell& cell) const;
    /// Under the owner's own keywords.
    void StoreResult(std::string_view key, std::string value) const;
    void Warn(std::string_view problem) const;
};

/// A decorator whose condition is taken once, on entry: while it holds, the node runs slot 0.
class ConditionalNode : public BehaviorStateNode {
public:
    bool checkResult = false;

protected:
    virtual bool CheckCondition() { return false; }

    void OnEntered() override;
    BehaviourResult Tick() override;
    void OnCancel() override { checkResult = true; }
};

void RegisterBehaviourNodes();

} // namespace Zelk
