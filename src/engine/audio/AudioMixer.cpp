/*
 * Works out how loud each mixer group is from a snapshot's level, a parameter and the groups above
 * it. OnLoaded resolves parent names to indexes and checks the snapshots, then applies the first
 * one. A transition stores only the gains at both ends and its timing; nothing steps it, since
 * Gain computes the present value whenever it is asked. AudioMixerGroup is a handle that pairs a
 * mixer with an index into its groups.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/core/Time.h"
#include "engine/core/Type.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float ToGain(float decibels)
{
    // 0 dB gives 1 and -20 dB gives 0.1. At the silent level the result is exactly 0, where the
    // formula would still give 0.0001.
    return decibels <= AudioMixer::SilentDecibels ? 0 : std::pow(10.0f, decibels / 20);
}

} // namespace

std::string AudioMixerGroup::Name() const
{
    return _mixer ? _mixer->_groups[_index].name : "";
}

float AudioMixerGroup::Gain() const
{
    return _mixer ? _mixer->Gain(_index) : 1;
}

void AudioMixerGroup::Read(const FieldReader& reader)
{
    *this = {};
    // Null in the content means no group and is not an error.
    if (reader.Value().IsNull())
        return;

    const std::string text = reader.ReadText();
    // The first '#' splits the text. A missing mark, mixer or group leaves the handle empty, and
    // all three end in the same error below.
    if (const std::size_t mark = text.find('#'); mark != std::string::npos) {
        if (const auto mixer =
                reader.Names().FindAsset(text.substr(0, mark), Wanted::Of<AudioMixer>()).As<AudioMixer>())
            *this = mixer->FindGroup(text.substr(mark + 1));
    }
    if (!_mixer)
        reader.Expected("a mixer and one of its groups, as \"Path#Group\"");
}

void AudioMixer::Group::Describe(Type<Group>& type)
{
    type.Field("name", &Group::name)
        .Field("parent", &Group::parent)
        .Field("volume", &Group::volume)
        .Field("parameter", &Group::parameter)
        .Field("parameterScale", &Group::parameterScale);
}

void AudioMixer::Snapshot::Describe(Type<Snapshot>& type)
{
    type.Field("name", &Snapshot::name).Field("volumes", &Snapshot::volumes);
}

void AudioMixer::Describe(Type<AudioMixer>& type)
{
    type.Field("groups", &AudioMixer::_groups).Field("snapshots", &AudioMixer::_snapshots);
}

AudioMixerGroup AudioMixer::FindGroup(std::string_view name)
{
    const std::optional<std::size_t> index = IndexOf(name);
    return index ? AudioMixerGroup(SharedFrom(this), *index) : AudioMixerGroup();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    if (!GetFloat(parameter))
        return false;
    for (Group& group : _groups) {
        // Several groups may share a parameter, each with its own scale. All get the same value,
        // so GetFloat can answer from the first.
        if (group.parameter == parameter)
            group.parameterValue = decibels;
    }
    return true;
}

bool AudioMixer::ClearFloat(std::string_view parameter)
{
    return SetFloat(parameter, 0);
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const auto group = std::ranges::find(_groups, parameter, &Group::parameter);
    // Groups without a parameter hold an empty name, which an empty request would otherwise match.
    if (parameter.empty() || group == _groups.end())
        return std::nullopt;
    return group->parameterValue;
}

bool AudioMixer::TransitionTo(std::string_view snapshot, float seconds)
{
    const auto found = std::ranges::find(_snapshots, snapshot, &Snapshot::name);
    if (found == _snapshots.end())
        return false;
    FadeTo(*found, seconds);
    return true;
}

void AudioMixer::OnLoaded()
{
    for (std::size_t index = 0; index < _groups.size(); ++index) {
        Group& group = _groups[index];
        group.parentIndex = IndexOf(group.parent);
        // An unknown parent counts as the group's own index and fails, as do the group itself and
        // later ones. The group at index 2 may only name 0 or 1, so the recursion in Gain always
        // ends.
        if (!group.parent.empty() && group.parentIndex.value_or(index) >= index)
            throw ContentError(fmt::format(R"(no group "{}" is listed before "{}")", group.parent, group.name));
    }
    for (const Snapshot& snapshot : _snapshots) {
        for (const auto& [group, volume] : snapshot.volumes) {
            if (!IndexOf(group))
                throw ContentError(fmt::format(R"(snapshot "{}" names no group: "{}")", snapshot.name, group));
        }
    }
    // Without snapshots, an empty one gives each group its own authored volume.
    FadeTo(_snapshots.empty() ? Snapshot() : _snapshots.front(), 0);
}

std::optional<std::size_t> AudioMixer::IndexOf(std::string_view group) const
{
    const auto found = std::ranges::find(_groups, group, &Group::name);
    if (group.empty() || found == _groups.end())
        return std::nullopt;
    return found - _groups.begin();
}

void AudioMixer::FadeTo(const Snapshot& snapshot, float seconds)
{
    // Gains are faded rather than decibels, which would leave a hole in the middle of a cross-fade.
    for (Group& group : _groups) {
        const auto volume = snapshot.volumes.find(group.name);
        // Must come before the fade's ends and times are overwritten, as it reads the old ones. A
        // fade from 1 to 0 that is broken off halfway makes the next start at 0.5.
        group.fadeFrom = FadedGain(group);
        // A snapshot need not list every group; those left out go to their own volume.
        group.fadeTo = ToGain(volume == snapshot.volumes.end() ? group.volume : volume->second);
    }
    _currentSnapshot = snapshot.name;
    _fadeStart = Time::RealTime();
    _fadeSeconds = std::max(seconds, 0.0f);
}

float AudioMixer::FadedGain(const Group& group) const
{
    return Lerp(group.fadeFrom, group.fadeTo, Divide<float>(Time::RealTime() - _fadeStart, _fadeSeconds, 1));
}

float AudioMixer::Gain(std::size_t index) const
{
    const Group& group = _groups[index];
    // Adding decibels is multiplying gains. A parameter of -40 with a scale of 0.5 counts as -20
    // dB, a factor of 0.1.
    const float own = FadedGain(group) * ToGain(group.parameterValue * group.parameterScale);
    return group.parentIndex ? own * Gain(*group.parentIndex) : own;
}

} // namespace engine
