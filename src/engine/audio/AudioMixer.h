#pragma once

#include "engine/assets/Asset.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

/// One group of a mixer, or none. It is authored as "Sounds/Mixer#Music".
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;

    explicit operator bool() const { return static_cast<bool>(_mixer); }
    bool operator==(const AudioMixerGroup&) const = default;

    /// Empty for none.
    std::string Name() const;
    /// The factor that this group and those above it put on a sound just now; 1 for none.
    float Gain() const;

    void Read(const FieldReader& reader);

private:
    friend class AudioMixer;

    AudioMixerGroup(Shared<AudioMixer> mixer, std::size_t index) : _mixer(std::move(mixer)), _index(index) {}

    Shared<AudioMixer> _mixer;
    std::size_t _index = 0;
};

/// A tree of volume controls. A group's level in decibels is that of the current snapshot plus that of its parameter.
class AudioMixer final : public Asset {
public:
    /// At this level and below a group is silent.
    static constexpr float SilentDecibels = -80;

    static void Describe(Type<AudioMixer>& type);

    /// None for an unknown name.
    AudioMixerGroup FindGroup(std::string_view name);

    /// Parameters are in decibels, and 0 until set or once cleared. An unknown name answers false or nothing.
    bool SetFloat(std::string_view parameter, float decibels);
    bool ClearFloat(std::string_view parameter);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// Fades from the present levels, in real time. Answers false for an unknown snapshot.
    bool TransitionTo(std::string_view snapshot, float seconds);
    /// The snapshot that is reached, or being faded to. At first it is the first one.
    const std::string& CurrentSnapshot() const { return _currentSnapshot; }

private:
    friend class AudioMixerGroup;

    struct Group {
        static void Describe(Type<Group>& type);

        std::string name;
        std::string parent;
        float volume = 0;
        std::string parameter;
        float parameterScale = 1;

        std::optional<std::size_t> parentIndex;
        float parameterValue = 0;
        float fadeFrom = 1;
        float fadeTo = 1;
    };

    struct Snapshot {
        static void Describe(Type<Snapshot>& type);

        std::string name;
        std::map<std::string, float> volumes;
    };

    void OnLoaded() override;

    std::optional<std::size_t> IndexOf(std::string_view group) const;
    void FadeTo(const Snapshot& snapshot, float seconds);
    float FadedGain(const Group& group) const;
    float Gain(std::size_t index) const;

    std::vector<Group> _groups;
    std::vector<Snapshot> _snapshots;

    std::string _currentSnapshot;
    double _fadeStart = 0;
    float _fadeSeconds = 0;
};

} // namespace engine
