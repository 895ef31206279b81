/*
 * Turns a JSON document of states into linked nodes and answers one of them as a share in the
 * whole graph. A text goes through a cache of parsed documents, then `LoadSequence` makes a new
 * `Graph` and lets it read the states. Mistakes in the content travel upwards as exceptions,
 * gaining the node's id on the way, until one of the two load functions logs them and answers
 * null.
 */
#include "scenario/runtime/Graph.h"

#include "engine/core/DataError.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/entities/ClassCreator.h"

namespace Zelk {

namespace {

/// Parsed documents by their whole text.
std::unordered_map<std::string, Json> cachedJNodes;

std::unique_ptr<StateNode> Load(const Json& state)
{
    const std::string& className = state["class"].AsString();
    std::unique_ptr<StateNode> node = ClassCreator::Create<StateNode>(className);
    if (!node)
        throw engine::DataError(className + " isn't StateNode");
    node->Deserialize(state);
    return node;
}

template<class Step>
void ForEachState(const Json& states, Step step)
{
    for (const auto& [id, state] : states.Members()) {
        try {
            step(id, state);
        } catch (const std::exception& error) {
            // Whatever standard exception a step throws leaves here as a `DataError`, the type
            // that `LoadSequence` catches.
            throw engine::DataError(fmt::format("node \"{}\": {}", id, error.what()));
        }
    }
}

} // namespace

void Graph::Read(const Json& states)
{
    _nodes.reserve(_nodes.size() + states.Size());
    // Two passes are needed: a child may name a node that comes later in the document, and `Find`
    // throws for an id that has not been added.
    ForEachState(states, [this](const std::string& id, const Json& state) { Add(id, Load(state)); });
    ForEachState(states, [this](const std::string& id, const Json& state) { Link(Find(id), state["child"]); });
}

StateNode& Graph::Add(std::string id, std::unique_ptr<StateNode> node)
{
    node->_graph = this;
    node->_id = id;
    // For an id that is already taken, the stored node stays and is the one answered; the new one
    // is destroyed.
    return *_nodes.try_emplace(std::move(id), std::move(node)).first->second;
}

StateNode& Graph::Find(const std::string& id) const
{
    const auto entry = _nodes.find(id);
    if (entry == _nodes.end())
        throw engine::DataError(fmt::format("there is no node \"{}\"", id));
    return *entry->second;
}

// A node without children keeps the slots that its class gave it; one with children has exactly as many slots.
void Graph::Link(StateNode& node, const Json& children) const
{
    const std::vector<Json>& ids = children.Items();
    if (ids.empty())
        return;
    node.ResizeSubStates(static_cast<int>(ids.size()));
    // Slots follow the order of the list: "child" with "a" and "b" puts "a" in slot 0 and "b" in
    // slot 1.
    for (std::size_t slot = 0; slot < ids.size(); ++slot)
        node.SubStates[slot] = &Find(ids[slot].AsString());
}

void Graph::ClearTextCache()
{
    cachedJNodes.clear();
}

Shared<StateNode> StateNode::LoadSequenceFromString(const std::string& text, std::string_view name)
{
    if (text.empty())
        return nullptr;
    try {
        auto document = cachedJNodes.find(text);
        // Only the parsed document is shared between calls; the nodes are built anew each time. A
        // text that fails to parse throws before it is stored.
        if (document == cachedJNodes.end())
            document = cachedJNodes.emplace(text, Json::Parse(text)).first;
        return LoadSequence(document->second, "", name);
    } catch (const engine::JsonError& error) {
        Log::Error("{}: {}", name, error.what());
        return nullptr;
    }
}

Shared<StateNode> StateNode::LoadSequence(const Json& document, std::string_view id, std::string_view name)
{
    if (!document.Has("states"))
        return nullptr;
    try {
        const Shared<Graph> graph = MakeShared<Graph>(name);
        graph->Read(document["states"]);
        return SharedFrom(&graph->Find(id.empty() ? document["entry"].AsString() : std::string(id)));
    } catch (const engine::DataError& error) {
        Log::Error("{}: {}", name, error.what());
        return nullptr;
    }
}

} // namespace Zelk
