/*
 * Runs one script node from its start to its end and hands control to its children. `Begin` resets
 * and starts the node, and each `Poll` runs `Process`, which reads `Result` to wait, end or start
 * children through the game world. Both go through a guard, so a failure leads to
 * `EndAfterFailure`. Reading and writing share one `DescribeKeys` list.
 */
#include "scenario/runtime/StateNode.h"

#include "engine/core/Guard.h"
#include "engine/core/Text.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "scenario/runtime/Graph.h"

#include <fmt/format.h>

namespace Zelk {

void StateNode::InitState(Ref<SceneObject> owner)
{
    sceneObject = std::move(owner);
    Result = Fresh;
}

bool StateNode::Process()
{
    if (Result == Stopped)
        return true;
    // A node that has decided nothing by its first poll will start all its children. This comes
    // before `OnUpdate`, which can still choose otherwise.
    if (Result == Fresh)
        Result = AllChildren;
    OnUpdate();

    switch (Result) {
    case AllChildrenNextPoll:
        // The delay lasts one poll: this one answers false, and the next finds `AllChildren`.
        Result = AllChildren;
        return false;
    case Waiting:
        return false;
    case AllChildren:
        for (std::size_t slot = 0; slot < SubStates.size(); ++slot)
            StartChild(SubStates[slot]);
        return true;
    default:
        // A result beyond the last slot still ends the node: `Done(1)` on a node with one slot
        // starts nothing.
        if (Result >= 0 && Result < std::ssize(SubStates))
            StartChild(SubStates[static_cast<std::size_t>(Result)]);
        return true;
    }
}

void StateNode::StartChild(StateNode* child) const
{
    Game::World()->PlayState(SharedFrom(child), sceneObject, false);
}

void StateNode::Begin(Ref<SceneObject> owner)
{
    InitState(std::move(owner));
    if (!engine::Guarded(this, "Start", [this] { Start(); }))
        EndAfterFailure();
}

bool StateNode::Poll()
{
    bool finished = true;
    if (!engine::Guarded(this, "A step", [&] { finished = Process(); }))
        EndAfterFailure();
    // When the step throws, `finished` keeps its initial true, so the caller learns that the node
    // is over.
    return finished;
}

void StateNode::EndAfterFailure()
{
    // Without this reset, a `Done` inside `OnFailed` on a stopped node would poll it on the spot,
    // because `Decide` does so when the old result is `Stopped`.
    Result = Fresh;
    engine::Guarded(this, "Stopping", [this] { OnFailed(); });
}

void StateNode::Done(int slot)
{
    Decide(slot);
}

void StateNode::DoneAll(bool delayed)
{
    Decide(delayed ? AllChildrenNextPoll : AllChildren);
}

void StateNode::Decide(int result)
{
    if (std::exchange(Result, result) != Stopped)
        return;
    // Starting children can release other shares, so this one keeps the graph, and the node in it,
    // alive until the poll returns.
    const Shared<StateNode> heldForTheCall = SharedFrom(this);
    Poll();
}

void StateNode::Cancel()
{
    Result = Stopped;
    OnCancel();
}

void StateNode::Serialize(Json& node)
{
    NodeKeys keys = NodeKeys::WriteTo(node);
    DescribeKeys(keys);
}

void StateNode::Deserialize(const Json& node)
{
    NodeKeys keys = NodeKeys::ReadFrom(node);
    DescribeKeys(keys);
}

void StateNode::ClearLinks()
{
    SubStates = {nullptr};
}

void StateNode::AddSubState(int index, StateNode* node)
{
    // Slots are only added here, never removed: index 3 on a node with one slot makes four, the
    // new ones null. A negative index makes `at` throw.
    if (index >= std::ssize(SubStates))
        ResizeSubStates(index + 1);
    SubStates.at(static_cast<std::size_t>(index)) = node;
}

void StateNode::ResizeSubStates(int count)
{
    SubStates.resize(static_cast<std::size_t>(count));
}

std::string StateNode::Whereabouts() const
{
    return fmt::format("{} \"{}\" in {}", ClassName(), _id, _graph ? _graph->Name() : "no graph");
}

std::shared_ptr<const void> StateNode::KeepAlive() const
{
    return _graph ? _graph->KeepAlive() : nullptr;
}

void StateNode::Fail(const std::string& problem)
{
    throw std::runtime_error(problem);
}

Shared<Entity> StateNode::RequireEntity(const Ref<SceneObject>& object)
{
    const Shared<Entity> entity = RequireComponent<EntityComponent>(object)->GetEntity();
    if (!entity)
        Fail(object->Path() + " has no entity");
    return entity;
}

int StateNode::RequireNumber(std::string_view text)
{
    const std::optional<int> number = engine::Text::ParseInt(text);
    if (!number)
        Fail(fmt::format("\"{}\" is no whole number", text));
    return *number;
}

std::string StateNode::Expand(std::string_view text, const Ref<SceneObject>& storage)
{
    return GameUtils::ParseValue(storage ? storage->GetComponent<EntityComponent>() : nullptr, text);
}

} // namespace Zelk
