/*
 * Loads controllers, override sets and single clips from their files. A controller's JSON is
 * merged with its base's, read into a ControllerSource and built into a state graph, which keeps
 * the merged JSON. That copy serves later loads: controllers based on this one merge over it, and
 * override sets take the model's name from it.
 */
#include "engine/animation/ControllerLoader.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ControllerSource.h"
#include "engine/animation/GraphBuilder.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/Assets.h"
#include "engine/core/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct OverridesSource {
    static void Describe(Type<OverridesSource>& type)
    {
        type.Field("controller", &OverridesSource::controller)
            .Field("model", &OverridesSource::model)
            .Field("clips", &OverridesSource::clips);
    }

    Shared<AnimatorController> controller;
    std::string model;
    std::map<std::string, std::string> clips;
};

/// The file's keys, over those of its base.
Json MergeWithBase(Json content, ContentNames& names)
{
    if (!content.Has("base"))
        return content;
    // The base's source is already merged with its own base, so a chain of any depth needs just
    // this one step.
    const auto base = FieldReader(content["base"], names).As<Shared<AnimatorController>>();
    Json merged = base->Graph()->source;
    content.Remove("base");
    // Only the top level is merged: a file with its own "states" replaces all of the base's
    // states.
    for (const auto& [key, value] : content.Members())
        merged.Set(key, value);
    return merged;
}

} // namespace

Shared<Asset> LoadController(const AssetFile& file)
{
    AssetNames names;
    Json content = MergeWithBase(file.ParseJson(), names);
    StateGraph graph = BuildStateGraph(FieldReader(content, names).As<ControllerSource>(), names);
    // Moved only after the graph is built, because the reader works on this content until then.
    graph.source = std::move(content);
    return MakeShared<AnimatorController>(std::make_shared<const StateGraph>(std::move(graph)));
}

Shared<Asset> LoadOverrideSet(const AssetFile& file)
{
    OverridesSource source;
    file.ReadFields(TypeOf<OverridesSource>(), &source);
    if (!source.controller)
        throw ContentError("it names no controller");

    const StateGraph& graph = *source.controller->Graph();
    const Shared<OverrideSet> set = MakeShared<OverrideSet>(source.controller);
    for (const auto& [name, replacement] : source.clips) {
        // A replacement for a name that the controller does not play would never be used, so a
        // misspelt one is an error here.
        if (std::ranges::find(graph.clips, name, &StateGraph::NamedClip::name) == graph.clips.end())
            throw ContentError(fmt::format("the controller plays no clip '{}'", name));
        set->Replace(name,
                     RequireClip(replacement, source.model.empty() ? graph.source["model"].AsString() : source.model));
    }
    return set;
}

Shared<Asset> LoadWrittenClip(const AssetFile& file)
{
    AssetNames names;
    const Json content = file.ParseJson();
    // The name is the path's last part with its ending: "doors/Open.json" gives "Open.json".
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    return AnimationClip::FromContent(file.path.substr(file.path.rfind('/') + 1), FieldReader(content, names));
}

} // namespace engine
