#pragma once

#include "engine/animation/StateGraph.h"

namespace engine {

class ContentNames;
struct ControllerSource;

/// Resolves every name in the source. Throws `ContentError` for one that stands for nothing.
StateGraph BuildStateGraph(const ControllerSource& source, ContentNames& names);

/// A plain name is a clip of the model; one with "/" or "#" is a resource path. Throws `ContentError` when there is
/// none.
Shared<AnimationClip> RequireClip(const std::string& name, const std::string& model);

} // namespace engine
