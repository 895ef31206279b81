/*
 * Builds the state graph that animators run from a controller's written form, turning names into
 * indices. Parameters come first, then the clips written in the file, then the layers, as each
 * step looks up what the earlier ones added. Within a layer, all nodes are declared before any is
 * filled, so transitions may point forwards. Any unknown name or misplaced state throws
 * ContentError, so a graph is returned only when all its names were found.
 */
#include "engine/animation/GraphBuilder.h"

#include "engine/animation/ContentPlace.h"
#include "engine/animation/ControllerSource.h"
#include "engine/animation/Model.h"
#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

using Index = StateGraph::Index;
using Test = StateGraph::Condition::Test;

// As a target this means leaving the machine, so DeclareNodes lets no state have the name.
constexpr std::string_view ExitName = "Exit";

constexpr std::pair<std::string_view, AnimatorParameter::Kind> ParameterKinds[] = {
    {"float", AnimatorParameter::Kind::Float},
    {"int", AnimatorParameter::Kind::Int},
    {"bool", AnimatorParameter::Kind::Bool},
    {"trigger", AnimatorParameter::Kind::Trigger},
};

/// The longer signs come first, as they contain the shorter ones.
constexpr std::pair<std::string_view, Test> Signs[] = {
    {"==", Test::Equal},          {"!=", Test::NotEqual}, {"<=", Test::LessOrEqual},
    {">=", Test::GreaterOrEqual}, {"<", Test::Less},      {">", Test::Greater},
};

// Truth values become 1 and 0, so that parameters and conditions of all kinds can be held as one
// number.
double ParseValue(std::string_view text)
{
    if (const std::optional<bool> truth = Text::ParseBool(Text::Trim(text)))
        return *truth ? 1 : 0;
    if (const std::optional<float> number = Text::ParseFloat(text))
        return *number;
    throw ContentError(fmt::format("'{}' is not a number", Text::Trim(text)));
}

AnimatorParameter ParseParameter(const std::string& name, std::string_view declaration)
{
    // "int = 3" gives the kind int and the initial value 3. A bare "trigger" has no equals sign,
    // so the whole text is the kind and the value is 0.
    const std::size_t equals = declaration.find('=');
    const double initial = equals == std::string_view::npos ? 0 : ParseValue(declaration.substr(equals + 1));
    for (const auto& [word, kind] : ParameterKinds) {
        if (Text::Trim(declaration.substr(0, equals)) == word)
            return {name, AnimatorId(name), kind, initial};
    }
    throw ContentError(fmt::format("parameter '{}' must be float, int, bool or trigger", name));
}

// Serves for one build: Build moves the graph out at its end. The source and the names are held by
// reference and must outlive it.
class GraphBuilder {
public:
    GraphBuilder(const ControllerSource& source, ContentNames& names) : _source(source), _names(names) {}

    StateGraph Build()
    {
        for (const auto& [name, declaration] : _source.parameters.Members())
            _graph.parameters.push_back(ParseParameter(name, declaration.AsString()));
        for (const Json::Member& member : _source.clips.Members())
            ReadingAt("clip '" + member.key + "'", [&] { AddWrittenClip(member.key, member.value); });

        // The controller is its own first layer, so it needs states even when "layers" has some.
        AddLayer(_source);
        for (const LayerSource& layer : _source.layers)
            ReadingAt("layer '" + layer.name + "'", [&] { AddLayer(layer); });
        return std::move(_graph);
    }

private:
    // The layer being built is the last one. State names are looked up only there, so two layers
    // may use the same name.
    StateGraph::Layer& Layer() { return _graph.layers.back(); }

    void AddWrittenClip(const std::string& name, const Json& content)
    {
        _graph.clips.push_back({name, AnimationClip::FromContent(name, FieldReader(content, _names))});
    }

    void AddLayer(const LayerSource& source)
    {
        if (source.states.items.empty())
            throw ContentError("there are no states");
        // The layer starts with one blank node, which stands for its outermost machine.
        _graph.layers.push_back({.weight = source.weight, .mask = source.mask, .nodes = {{}}, .anyState = {}});

        // Transitions may lead anywhere in the layer, so all nodes get their places first.
        DeclareNodes(source.states, StateGraph::Layer::Top);
        FillMachine(StateGraph::Layer::Top, source.states, source.defaultState);
        Layer().anyState = ReadingAt("any", [&] { return BuildTransitions(source.any); });
    }

    void DeclareNodes(const NodeList& nodes, Index parent)
    {
        for (const NodeSource& source : nodes.items) {
            // Names must be unique in the whole layer, even across sub-machines, because
            // transitions give the name alone.
            if (source.name == ExitName || Layer().Find(source.name))
                throw ContentError(fmt::format("the state name '{}' is taken", source.name));
            StateGraph::Node& node = Layer().nodes.emplace_back();
            node.name = source.name;
            node.parent = parent;
            // The recursion may move the nodes in memory, so the reference above must not be used
            // after it. Idle, Move with Walk and Run inside, and then Jump get the indices 1 to 5
            // in that order.
            DeclareNodes(source.states, Layer().nodes.size() - 1);
        }
    }

    void FillMachine(Index machine, const NodeList& nodes, const std::string& defaultState)
    {
        // Without a default, the first written state is entered. The list must not be empty here;
        // AddLayer and FillNode see to that.
        Layer().nodes[machine].first =
            NodeInside(machine, defaultState.empty() ? nodes.items.front().name : defaultState);
        for (const NodeSource& source : nodes.items)
            ReadingAt("state '" + source.name + "'", [&] { FillNode(NodeNamed(source.name), source); });
    }

    void FillNode(Index index, const NodeSource& source)
    {
        // These references hold because no nodes are added once filling has begun.
        StateGraph::Node& node = Layer().nodes[index];
        const StateGraph::Node& parent = Layer().nodes[node.parent];
        // Tag and scripts come down from the machine around, which is why a machine is filled
        // before the states inside it.
        node.tag = source.tag.empty() ? parent.tag : source.tag;
        node.scripts = parent.scripts;
        for (const Shared<StateScript>& script : source.scripts) {
            if (!script)
                throw ContentError("a script needs a class");
            // Nodes hold indices into the graph's one list of scripts, the inherited ones first
            // and then their own.
            node.scripts.push_back(_graph.scripts.size());
            _graph.scripts.push_back(script);
        }

        node.transitions = BuildTransitions(source.transitions);
        // "next" is short for a transition without conditions at exit time 1, with the usual fade.
        // It goes behind the written transitions.
        if (!source.next.empty())
            node.transitions.push_back(BuildTransition({.to = source.next, .when = {}, .exit = 1}));

        if (source.states.items.empty()) {
            node.motion = BuildMotion(source);
            node.speed = source.speed;
            node.loops = source.loop;
            if (!source.speedBy.empty())
                node.speedParameter = ParameterNamed(source.speedBy);
            return;
        }
        node.entries = BuildTransitions(source.entry);
        // Called only for its check: an entry must lead to a state inside this machine. "Exit"
        // fails too, as no state has that name.
        for (const TransitionSource& entry : source.entry)
            NodeInside(index, entry.to);
        FillMachine(index, source.states, source.defaultState);
    }

    std::vector<StateGraph::Transition> BuildTransitions(const std::vector<TransitionSource>& sources)
    {
        std::vector<StateGraph::Transition> transitions;
        transitions.reserve(sources.size());
        for (const TransitionSource& source : sources)
            transitions.push_back(BuildTransition(source));
        return transitions;
    }

    StateGraph::Transition BuildTransition(const TransitionSource& source)
    {
        StateGraph::Transition transition;
        // For "Exit" the target keeps its initial value.
        if (source.to != ExitName)
            transition.target = NodeNamed(source.to);
        // "speed > 0.5 && !dead" gives two conditions. An empty text gives none, since empty parts
        // are skipped.
        for (const std::string& condition : Text::Split(source.when, "&&", Text::Empty::Skip))
            transition.conditions.push_back(ParseCondition(Text::Trim(condition)));
        transition.exitTime = source.exit;
        transition.fadeSeconds = source.fade;
        transition.offset = source.offset;
        transition.mayRestart = source.self;
        return transition;
    }

    StateGraph::Condition ParseCondition(std::string_view text) const
    {
        // For "speed>=2" the sign ">=" is found at 5, which leaves "speed" and 2. Trying ">" first
        // would leave "=2", which is no number.
        for (const auto& [sign, test] : Signs) {
            if (const std::size_t at = text.find(sign); at != std::string_view::npos)
                return {ParameterNamed(text.substr(0, at)), test, ParseValue(text.substr(at + sign.size()))};
        }
        // Reached only without a comparison sign, so "!=" never ends up here. "!open" tests for 0,
        // and "open" alone for anything else.
        if (text.starts_with('!'))
            return {ParameterNamed(text.substr(1)), Test::Equal, 0};
        return {ParameterNamed(text), Test::NotEqual, 0};
    }

    StateGraph::Motion BuildMotion(const MotionSource& source)
    {
        StateGraph::Motion motion;
        if (source.blend.empty() != source.clips.empty())
            throw ContentError("'blend' and 'clips' go together");
        if (source.blend.empty()) {
            // A state may name no clip at all; its motion then stays empty.
            if (!source.clip.empty())
                motion.clip = ClipNamed(source.clip);
            return motion;
        }

        motion.parameter = ParameterNamed(source.blend);
        // Thresholds and children are filled side by side, so the same index belongs to the same
        // pair. A child that is not a string is read as a motion, and may be a blend again.
        for (const auto& [threshold, child] : source.clips) {
            motion.thresholds.push_back(FieldReader(threshold, _names).As<float>());
            motion.children.push_back(BuildMotion(child.IsString() ? MotionSource{child.AsString(), {}, {}}
                                                                   : FieldReader(child, _names).As<MotionSource>()));
        }
        // Equal neighbours pass, so 0, 0.5, 0.5 is accepted, while 0, 1, 0.5 is not.
        if (!std::ranges::is_sorted(motion.thresholds))
            throw ContentError("the thresholds of a blend must rise");
        return motion;
    }

    Index ClipNamed(const std::string& name)
    {
        // Each name gets one entry, however many states play it. Clips written in the file are
        // already listed, so they win over the model's clips of the same name.
        for (Index i = 0; i < _graph.clips.size(); ++i) {
            if (_graph.clips[i].name == name)
                return i;
        }
        _graph.clips.push_back({name, RequireClip(name, _source.model)});
        return _graph.clips.size() - 1;
    }

    Index ParameterNamed(std::string_view name) const
    {
        // Conditions are cut at their sign, which leaves "speed " with its space, so names are
        // trimmed before they are compared.
        for (Index i = 0; i < _graph.parameters.size(); ++i) {
            if (_graph.parameters[i].name == Text::Trim(name))
                return i;
        }
        throw ContentError(fmt::format("unknown parameter '{}'", Text::Trim(name)));
    }

    Index NodeNamed(const std::string& name)
    {
        if (const std::optional<Index> node = Layer().Find(name))
            return *node;
        throw ContentError(fmt::format("unknown state '{}'", name));
    }

    /// Entering only ever leads inwards, which is what makes it end.
    Index NodeInside(Index machine, const std::string& name)
    {
        const Index node = NodeNamed(name);
        // Walks outwards from the node until it meets the machine. For Run inside Move, the first
        // step already finds Move. Asking for Move inside itself starts at Top and throws, so a
        // machine cannot enter itself.
        for (Index around = Layer().nodes[node].parent; around != machine; around = Layer().nodes[around].parent) {
            if (around == StateGraph::Layer::Top)
                throw ContentError(fmt::format("'{}' lies outside the sub-machine", name));
        }
        return node;
    }

    const ControllerSource& _source;
    ContentNames& _names;
    StateGraph _graph;
};

Shared<AnimationClip> FindClip(const std::string& name, const std::string& modelPath)
{
    // A name with a slash or a hash sign is loaded as an asset path, and so is every name when
    // there is no model. Other names are searched for in the model.
    if (modelPath.empty() || name.find_first_of("/#") != std::string::npos)
        return Assets::Load<AnimationClip>(name);
    const Shared<Model> model = Assets::Load<Model>(modelPath);
    return model ? model->FindClip(name) : nullptr;
}

} // namespace

StateGraph BuildStateGraph(const ControllerSource& source, ContentNames& names)
{
    return GraphBuilder(source, names).Build();
}

Shared<AnimationClip> RequireClip(const std::string& name, const std::string& model)
{
    // Turns a missing clip into an error, so callers can store the result without a check.
    if (Shared<AnimationClip> clip = FindClip(name, model))
        return clip;
    throw ContentError(fmt::format("unknown clip '{}'", name));
}

} // namespace engine
