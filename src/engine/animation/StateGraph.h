#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/StateScript.h"
#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A controller as it runs: every name is resolved to an index, and nothing changes after loading.
struct StateGraph {
    using Index = std::size_t;

    struct Condition {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

        Index parameter = 0;
        Test test = Test::NotEqual;
        double value = 0;
    };

    struct Transition {
        /// A node of the same layer; nothing leaves the sub-machine.
        std::optional<Index> target;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
        float fadeSeconds = 0;
        float offset = 0;
        bool mayRestart = true;
    };

    /// A clip, a blend of further motions, or nothing.
    struct Motion {
        std::optional<Index> clip;
        Index parameter = 0;
        std::vector<float> thresholds;
        std::vector<Motion> children;
    };

    /// A state, or a sub-machine when it has a first node.
    struct Node {
        bool IsMachine() const { return first.has_value(); }

        std::string name;
        std::string tag;
        Index parent = 0;
        std::vector<Transition> transitions;
        /// A state also lists those of the sub-machines around it.
        std::vector<Index> scripts;

        Motion motion;
        float speed = 1;
        std::optional<Index> speedParameter;
        std::optional<bool> loops;

        std::optional<Index> first;
        std::vector<Transition> entries;
    };

    struct Layer {
        /// The machine that holds all other nodes.
        static constexpr Index Top = 0;

        std::optional<Index> Find(std::string_view nodeName) const;

        float weight = 1;
        std::vector<std::string> mask;
        std::vector<Node> nodes;
        std::vector<Transition> anyState;
    };

    struct NamedClip {
        std::string name;
        Shared<AnimationClip> clip;
    };

    /// As it was written, for controllers and override sets that build on it.
    Json source;
    std::vector<AnimatorParameter> parameters;
    std::vector<Layer> layers;
    std::vector<NamedClip> clips;
    std::vector<Shared<StateScript>> scripts;
};

inline std::optional<StateGraph::Index> StateGraph::Layer::Find(std::string_view nodeName) const
{
    for (Index i = Top + 1; i < nodes.size(); ++i) {
        if (nodes[i].name == nodeName)
            return i;
    }
    return std::nullopt;
}

} // namespace engine
