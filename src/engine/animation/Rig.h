#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace engine {

/// The values below one object that clips drive, and the mixing of clips into them:
/// `Begin`, then for each layer `Add` its clips and `EndLayer`, then `Write`.
class Rig final : private PendingPose {
public:
    /// `mix` goes through those steps. It is called when a pose that was put off is needed after all.
    explicit Rig(SceneObject& root, std::function<void()> mix = {});
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig();

    /// Finds the objects that the clip moves. Where they stand now is their rest pose, unless they are known already.
    void Bind(const Shared<AnimationClip>& clip);
    /// Limits a layer to the named objects and all below them, for the clips bound so far. No names, no limit.
    void SetMask(std::size_t layer, std::span<const std::string> names);

    /// Whether clips drive more than transforms. Nothing tells when those values are read, so they cannot be put off.
    bool DrivesFields() const { return _drivesFields; }
    /// The pose is out of date. It is mixed when a transform is next read or written, or on `Settle`.
    void PutOff();
    using PendingPose::Settle;

    void Begin();
    void Add(const AnimationClip& clip, float seconds, float weight);
    void EndLayer(std::size_t layer);
    void Write();

private:
    /// One value of one object.
    struct Channel {
        Ref<Component> target;
        Track::Property property = Track::Property::Position;
        std::string field;
        /// A field has none until it is first written, and from then on rests where it was left.
        std::optional<Vector4> rest;

        std::optional<Vector4> value;
        Vector4 sum{0};
        float weight = 0;
    };

    struct BoundTrack {
        const Track* track = nullptr;
        std::size_t channel = 0;
    };

    struct BoundClip {
        Shared<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
    };

    void Apply() override { _mix(); }

    Ref<Component> FindTarget(const Track& track) const;
    std::size_t ChannelFor(Component& target, const Track& track);
    static void WriteChannel(Channel& channel);

    SceneObject& _root;
    std::function<void()> _mix;
    std::vector<Channel> _channels;
    std::unordered_map<const AnimationClip*, BoundClip> _clips;
    /// For each layer, the channels that it must leave alone.
    std::vector<std::vector<std::size_t>> _maskedOut;
    bool _drivesFields = false;
};

} // namespace engine
