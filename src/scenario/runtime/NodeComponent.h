#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class StateNode;

/// Carries a graph, for a scene to play through a bound event.
class NodeComponent final : public engine::Component {
public:
    static void Describe(engine::Type<NodeComponent>& type);

    void PlayState();
    /// Builds the nodes afresh.
    void Load();
    void SetRoot(Shared<StateNode> node) { mRoot = std::move(node); }
    /// Graphs are only ever read.
    void Save() {}

private:
    std::string mSource;
    Shared<StateNode> mRoot;
};

} // namespace Zelk
