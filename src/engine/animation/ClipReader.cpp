/*
 * Turns a clip written as JSON into an AnimationClip. FromContent reads the whole text into source
 * structs first, then sets the clip's name, looping, length and events, and adds one track for
 * each written one. BuildTrack settles what a track moves before it reads any key, because
 * ReadKeyValue chooses the value's type by that. Mistakes leave as ContentError, and nothing is
 * returned then.
 */
#include "engine/animation/AnimatedField.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/ContentPlace.h"
#include "engine/core/Type.h"

#include <fmt/format.h>

namespace engine {

namespace {

// The values stay raw JSON here, since their type is known only once the property or the
// component's field has been found.
struct TrackSource {
    static void Describe(Type<TrackSource>& type)
    {
        type.Field("object", &TrackSource::object)
            .Field("component", &TrackSource::component)
            .Field("property", &TrackSource::property)
            .Field("value", &TrackSource::value)
            .Field("keys", &TrackSource::keys);
    }

    std::string object;
    std::string component;
    std::string property;
    Json value;
    // Pairs of a time and a value.
    std::vector<std::array<Json, 2>> keys;
};

struct ClipSource {
    static void Describe(Type<ClipSource>& type)
    {
        type.Field("length", &ClipSource::length)
            .Field("loop", &ClipSource::loop)
            .Field("events", &ClipSource::events)
            .Field("tracks", &ClipSource::tracks);
    }

    float length = 0;
    bool loop = false;
    Json events = Json::Array();
    std::vector<TrackSource> tracks;
};

Track::Property PropertyNamed(const std::string& name)
{
    using enum Track::Property;
    constexpr std::pair<std::string_view, Track::Property> Names[] = {
        {"position", Position}, {"rotation", Rotation}, {"scale", Scale}, {"active", Active}};
    for (const auto& [known, property] : Names) {
        if (known == name)
            return property;
    }
    throw ContentError(fmt::format("unknown property '{}'", name));
}

// Packs every type of value into four floats: a rotation as x, y, z, w, a position or scale with 0
// at the end, and an active flag as 1 or 0.
Vector4 ReadKeyValue(const Track& track, const FieldReader& reader)
{
    switch (track.property) {
    case Track::Property::Rotation: {
        const auto rotation = reader.As<Quaternion>();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Track::Property::Active:
        return Vector4(reader.ReadBool() ? 1.0f : 0.0f);
    // The component is not null here, as BuildTrack has thrown before the first key otherwise.
    case Track::Property::Field:
        return ReadAnimatedValue(*track.component, track.field, reader);
    default:
        return {reader.As<Vector3>(), 0};
    }
}

Track BuildTrack(const TrackSource& source, ContentNames& names)
{
    Track track;
    track.object = source.object;
    // Without a component the property must be one of the four built-in names; with one, it names
    // a field of that component.
    if (source.component.empty()) {
        track.property = PropertyNamed(source.property);
    } else {
        track.property = Track::Property::Field;
        track.field = source.property;
        track.component = Types::Find(source.component);
        if (!track.component)
            throw ContentError(fmt::format("unknown component '{}'", source.component));
    }

    const auto addKey = [&](float time, const Json& value) {
        track.stepped = value.IsBool();
        track.times.push_back(time);
        track.values.push_back(ReadKeyValue(track, FieldReader(value, names)));
    };
    // A lone value is a key at time 0, and it comes ahead of any listed keys. Keys stay in the
    // order in which they are written.
    if (!source.value.IsNull())
        addKey(0, source.value);
    for (const auto& [time, value] : source.keys)
        addKey(FieldReader(time, names).As<float>(), value);
    return track;
}

} // namespace

Shared<AnimationClip> AnimationClip::FromContent(std::string name, const FieldReader& reader)
{
    const auto source = reader.As<ClipSource>();
    Shared<AnimationClip> clip = MakeShared<AnimationClip>();
    clip->SetName(std::move(name));
    clip->SetLoops(source.loop);
    clip->ExtendTo(source.length);
    clip->ReadEvents(FieldReader(source.events, reader.Names()));
    // A wrong property on the object Door is reported as "track 'Door': unknown property 'size'".
    for (const TrackSource& track : source.tracks)
        ReadingAt("track '" + track.object + "'", [&] { clip->AddTrack(BuildTrack(track, reader.Names())); });
    return clip;
}

} // namespace engine
