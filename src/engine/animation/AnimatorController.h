#pragma once

#include "engine/animation/AnimationClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct StateGraph;

/// A state machine with the clips that it plays: "X.controller.json".
class AnimatorController : public Asset {
public:
    explicit AnimatorController(std::shared_ptr<const StateGraph> graph) : _graph(std::move(graph)) {}

    const std::shared_ptr<const StateGraph>& Graph() const { return _graph; }

    /// What is played in place of the clip that the states know by this name; null when it is not replaced.
    virtual Shared<AnimationClip> Replacement(std::string_view) const { return nullptr; }
    /// Changes whenever a replacement does.
    int Revision() const { return _revision; }

protected:
    void NoteChange() { ++_revision; }

private:
    std::shared_ptr<const StateGraph> _graph;
    int _revision = 0;
};

/// A controller with some of its clips replaced: "X.overrides.json", or made at run time.
class OverrideSet : public AnimatorController {
public:
    using Replacements = std::map<std::string, Shared<AnimationClip>, std::less<>>;

    /// Over another set, it takes that set's base and starts with a copy of its replacements.
    explicit OverrideSet(const Shared<AnimatorController>& base);

    const Shared<AnimatorController>& Base() const { return _base; }

    const Replacements& AllReplacements() const { return _replacements; }
    Shared<AnimationClip> Replacement(std::string_view clipName) const override;
    /// Null brings the controller's own clip back. Animators that run the set follow at their next step.
    void Replace(std::string_view clipName, Shared<AnimationClip> clip);

private:
    Shared<AnimatorController> _base;
    Replacements _replacements;
};

} // namespace engine
