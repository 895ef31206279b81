#pragma once

#include "scenario/runtime/StateNode.h"

#include <memory>
#include <unordered_map>

namespace Zelk {

/// Owns one set of nodes. It lives for as long as anyone holds a share in any of them.
class Graph : public engine::SharedObject {
public:
    explicit Graph(std::string_view name) : _name(name) {}

    /// Builds the nodes of a document's "states" and links them. Throws for the first mistake.
    void Read(const Json& states);

    StateNode& Add(std::string id, std::unique_ptr<StateNode> node);
    /// Throws when there is no such node.
    StateNode& Find(const std::string& id) const;

    const std::string& Name() const { return _name; }

    /// A graph that was found to start itself without end is stopped for good: none of its nodes starts again.
    void Halt() { _halted = true; }
    bool IsHalted() const { return _halted; }

    /// Forgets the documents that `StateNode::LoadSequenceFromString` has parsed.
    static void ClearTextCache();

private:
    void Link(StateNode& node, const Json& children) const;

    std::string _name;
    std::unordered_map<std::string, std::unique_ptr<StateNode>> _nodes;
    bool _halted = false;
};

} // namespace Zelk
