/*
 * Mixes the tracks of clips into channels, one for each driven value, and writes the results to
 * the scene. Binding ties each track to a channel, and tracks of several clips that drive the same
 * value share one. In a pass a layer's clips gather in `sum` and `weight`, the end of the layer
 * folds these into `value`, and the next layer mixes over that.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimatedField.h"
#include "engine/core/Type.h"

#include <algorithm>

namespace engine {

namespace {

using Property = Track::Property;

bool IsPlacement(Property property)
{
    return property == Property::Position || property == Property::Rotation || property == Property::Scale;
}

std::optional<Vector4> PresentValue(const Component& target, Property property)
{
    const Transform& transform = target.GetTransform();
    const Quaternion& rotation = transform.LocalRotation();
    switch (property) {
    case Property::Position:
        return Vector4(transform.LocalPosition(), 0);
    case Property::Rotation:
        return Vector4(rotation.x, rotation.y, rotation.z, rotation.w);
    case Property::Scale:
        return Vector4(transform.LocalScale(), 0);
    case Property::Active:
        return Vector4(target.GetSceneObject().ActiveSelf() ? 1.0f : 0.0f);
    case Property::Field:
        break;
    }
    return std::nullopt;
}

/// Rotations are added in the same hemisphere, so that the blend takes the short way round.
void Accumulate(Vector4& sum, const Vector4& value, float weight, Property property)
{
    // A quaternion and its negative are the same rotation, so the flip changes only the path. The
    // first value meets a zero sum, whose dot product is 0, and goes in unflipped.
    sum += value * (property == Property::Rotation && glm::dot(sum, value) < 0 ? -weight : weight);
}

bool IsWithinAny(const SceneObject& object, std::span<const std::string> names, const SceneObject& root)
{
    // Both the object itself and the root count; the walk ends above the root.
    for (const SceneObject* step = &object; step && step != root.Parent(); step = step->Parent()) {
        if (std::ranges::find(names, step->Name()) != names.end())
            return true;
    }
    return false;
}

} // namespace

Rig::Rig(SceneObject& root, std::function<void()> mix) : _root(root), _mix(std::move(mix)) {}

Rig::~Rig()
{
    // The rig gave itself to these transforms in `ChannelFor` and has to take itself back before
    // it is gone.
    for (const Channel& channel : _channels) {
        if (channel.target && IsPlacement(channel.property))
            channel.target->GetTransform().StopFollowing(*this);
    }
}

void Rig::Bind(const Shared<AnimationClip>& clip)
{
    if (_clips.contains(clip.Get()))
        return;
    // Holding the clip keeps the pointers to its tracks valid. Tracks without a target are left
    // out.
    BoundClip bound{clip, {}};
    for (const Track& track : clip->Tracks()) {
        if (const Ref<Component> target = FindTarget(track))
            bound.tracks.push_back({&track, ChannelFor(*target, track)});
    }
    _clips.emplace(clip.Get(), std::move(bound));
}

Ref<Component> Rig::FindTarget(const Track& track) const
{
    Ref<SceneObject> object = track.object.empty() ? &_root : _root.Find(track.object);
    // Falls back to the last part of the path, "Head" for "Hips/Head", anywhere below the root.
    // Without a slash `npos + 1` wraps to 0 and the whole name is used.
    if (!object)
        object = _root.FindDescendant(std::string_view(track.object).substr(track.object.rfind('/') + 1));
    if (!object)
        return nullptr;
    if (track.property != Property::Field)
        return &object->GetTransform();

    for (const auto& component : object->Components()) {
        const TypeInfo* type = Types::Of(*component);
        if (type && type->IsA(*track.component))
            return component.get();
    }
    return nullptr;
}

std::size_t Rig::ChannelFor(Component& target, const Track& track)
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        if (channel.target.Get() == &target && channel.property == track.property && channel.field == track.field)
            return i;
    }

    Channel channel;
    channel.target = &target;
    channel.property = track.property;
    channel.field = track.field;
    // Read only when the channel is made, so a clip bound later does not take an animated pose for
    // the rest pose.
    channel.rest = PresentValue(target, track.property);
    _channels.push_back(std::move(channel));

    // Without `mix` the rig must not follow, as `Apply` would have nothing to call.
    if (!IsPlacement(track.property))
        _drivesFields = true;
    else if (_mix)
        target.GetTransform().Follow(*this);
    return _channels.size() - 1;
}

void Rig::SetMask(std::size_t layer, std::span<const std::string> names)
{
    _maskedOut.resize(std::max(_maskedOut.size(), layer + 1));
    _maskedOut[layer].clear();
    for (std::size_t i = 0; i < _channels.size() && !names.empty(); ++i) {
        // Indices stay valid, as channels are only ever appended. A channel made later is in no
        // list, so the mask has to be set again after binding.
        if (_channels[i].target && !IsWithinAny(_channels[i].target->GetSceneObject(), names, _root))
            _maskedOut[layer].push_back(i);
    }
}

void Rig::PutOff()
{
    // While a pose is due nobody has read a transform, so all of them still know that they are out of date.
    if (std::exchange(_due, true))
        return;
    for (const Channel& channel : _channels) {
        if (channel.target && IsPlacement(channel.property))
            channel.target->GetTransform().NotePoseDue();
    }
}

void Rig::Begin()
{
    for (Channel& channel : _channels)
        channel.value = channel.rest;
}

void Rig::Add(const AnimationClip& clip, float seconds, float weight)
{
    const auto bound = _clips.find(&clip);
    if (bound == _clips.end() || weight <= 0)
        return;
    for (const auto& [track, index] : bound->second.tracks) {
        Channel& channel = _channels[index];
        Accumulate(channel.sum, track->Sample(seconds), weight, channel.property);
        channel.weight += weight;
    }
}

void Rig::EndLayer(std::size_t layer)
{
    if (layer < _maskedOut.size()) {
        for (const std::size_t index : _maskedOut[layer])
            _channels[index].weight = 0;
    }
    for (Channel& channel : _channels) {
        // Taken before the weight is checked, or the sum of a masked channel would leak into the
        // next layer.
        Vector4 sum = std::exchange(channel.sum, Vector4(0));
        const float weight = std::exchange(channel.weight, 0.0f);
        if (weight <= 0)
            continue;
        // A position of 10 at weight 0.25 over a value of 2 gives 2.5 + 1.5 = 4. With nothing
        // below, the sum is divided by its weight and gives the full 10, as it is for weights of 1
        // or more.
        if (channel.value && weight < 1)
            Accumulate(sum, *channel.value, 1 - weight, channel.property);
        else
            sum /= weight;
        channel.value = sum;
    }
}

void Rig::Write()
{
    // By index, as activating an object runs code that may bind further clips.
    for (std::size_t i = 0; i < _channels.size(); ++i) { // NOLINT(modernize-loop-convert)
        if (_channels[i].target && _channels[i].value)
            WriteChannel(_channels[i]);
    }
}

void Rig::WriteChannel(Channel& channel)
{
    const Vector4 value = *channel.value; // NOLINT(bugprone-unchecked-optional-access): written only with a value
    Transform& transform = channel.target->GetTransform();
    switch (channel.property) {
    case Property::Position:
        return transform.SetLocalPosition(Vector3(value));
    case Property::Rotation:
        // The channel keeps x, y, z, w, but the constructor takes w first. A weighted sum of
        // rotations is not of unit length, hence the normalizing.
        return transform.SetLocalRotation(Normalized(Quaternion(value.w, value.x, value.y, value.z)));
    case Property::Scale:
        return transform.SetLocalScale(Vector3(value));
    case Property::Active:
        return transform.GetSceneObject().SetActive(value.x > 0.5f);
    case Property::Field:
        // Writes only when the mixed value differs from the last one written, so a value set
        // elsewhere stays until the mix changes. The first write finds no rest and always goes
        // through.
        if (std::exchange(channel.rest, value) != value)
            WriteAnimatedField(*channel.target, channel.field, value);
    }
}

} // namespace engine
