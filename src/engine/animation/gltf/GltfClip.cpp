/*
 * Turns one glTF animation into an AnimationClip. ReadClip goes through the channels, finds by
 * target path which property is moved and how its values are mirrored, and has ReadTrack fetch
 * times and values through GltfFile. Each track is bound to its node by the path that the model
 * builder recorded. The looping flag and the events come last, from the JSON text in the
 * animation's extras.
 */
#include "engine/animation/gltf/GltfParts.h"
#include "engine/assets/AssetNames.h"

#include <algorithm>

namespace engine {

namespace {

struct TargetKind {
    std::string_view name;
    Track::Property property;
    Vector4 (*convert)(const Vector4&);
};

// Scale is passed on unchanged: mirroring on both sides of a diagonal matrix cancels out.
constexpr TargetKind TargetKinds[] = {
    {"translation", Track::Property::Position, MirroredVector},
    {"rotation", Track::Property::Rotation, MirroredRotation},
    {"scale", Track::Property::Scale, [](const Vector4& scale) { return scale; }},
};

Track ReadTrack(const GltfFile& file, const tinygltf::AnimationSampler& sampler, const TargetKind& kind)
{
    Track track;
    track.property = kind.property;
    track.stepped = sampler.interpolation == "STEP";
    track.times = file.ReadScalars(sampler.input);

    // A spline has a tangent on either side of each value. Its values are joined by straight lines.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    const std::vector<Vector4> values = file.ReadVectors(sampler.output);
    // Spline keys are stored as in-tangent, value, out-tangent, so with perKey 3 this takes items
    // 1, 4, 7. Otherwise it starts at 0 and takes them all.
    for (std::size_t i = perKey / 2; i < values.size(); i += perKey)
        track.values.push_back(kind.convert(values[i]));
    return track;
}

void ReadExtras(const std::string& text, AnimationClip& clip)
{
    if (text.empty())
        return;
    const Json extras = Json::Parse(text);
    clip.SetLoops(extras["loop"].AsBool());
    AssetNames names;
    if (extras.Has("events"))
        clip.ReadEvents(FieldReader(extras["events"], names));
}

} // namespace

Shared<AnimationClip> ReadClip(const GltfFile& file, const tinygltf::Animation& animation,
                               const std::vector<std::string>& nodePaths)
{
    Shared<AnimationClip> clip = MakeShared<AnimationClip>();
    clip->SetName(animation.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto kind = std::ranges::find(TargetKinds, channel.target_path, &TargetKind::name);
        const std::string& path = ItemAt(nodePaths, channel.target_node, "node");
        // Targets missing from the table, such as morph weights, and nodes outside the scene are
        // skipped without an error.
        if (kind == std::end(TargetKinds) || path.empty())
            continue;
        Track track = ReadTrack(file, ItemAt(animation.samplers, channel.sampler, "sampler"), *kind);
        track.object = path;
        clip->AddTrack(std::move(track));
    }
    ReadExtras(animation.extras_json_string, *clip);
    return clip;
}

} // namespace engine
