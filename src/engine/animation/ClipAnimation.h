#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Rig;

/// Where one clip of a `ClipAnimation` stands. Both values may be changed while it plays.
class ClipState : public SharedObject {
public:
    explicit ClipState(Shared<AnimationClip> clip) : _clip(std::move(clip)) {}

    const Shared<AnimationClip>& Clip() const { return _clip; }
    float Length() const { return _clip->Length(); }

    /// In seconds. It is 0 again once the clip has run out, in either direction; the pose stays.
    float time = 0;
    /// Negative plays backwards.
    float speed = 1;

private:
    Shared<AnimationClip> _clip;
};

/// Plays one clip at a time on the objects below it, in either direction: a door leaf, a lid.
class ClipAnimation : public Component {
public:
    ClipAnimation();
    ~ClipAnimation() override;

    static void Describe(Type<ClipAnimation>& type);

    void AddClip(Shared<AnimationClip> clip);
    /// Null when there is no clip of that name.
    Shared<ClipState> State(std::string_view clipName);

    /// Goes on from the state's time; backwards from time 0 means from the end. False for an unknown clip.
    bool Play(const std::string& clipName);
    void Stop();
    bool IsPlaying() const { return static_cast<bool>(_playing); }
    bool IsPlaying(std::string_view clipName) const;

    void Advance(float seconds);

    /// The frame's step.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pose(const ClipState& state);

    std::vector<Shared<AnimationClip>> _clips;
    bool _playAutomatically = false;

    std::vector<Shared<ClipState>> _states;
    Shared<ClipState> _playing;
    bool _justStarted = false;
    std::unique_ptr<Rig> _rig;
    ListSlot _slot;
};

} // namespace engine
