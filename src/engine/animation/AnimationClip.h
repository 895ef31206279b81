#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Argument.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

class Json;
class SceneObject;
class Template;

/// A call that a clip makes at one moment. An operation that wants all of it takes a `Shared<AnimationEvent>`.
class AnimationEvent : public SharedObject {
public:
    static void Describe(Type<AnimationEvent>& type);

    /// Null when the event names no template, or there is none at its path.
    Shared<Template> LoadTemplate() const;

    /// Calls the operation on every component of the object that has it.
    void SendTo(const SceneObject& receiver);

    float time = 0;
    std::string name;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0;
    std::string templatePath;

private:
    void ReadArgument(const Json& value);

    Argument _argument;
};

/// How one value of one object changes over a clip.
struct Track {
    enum class Property { Position, Rotation, Scale, Active, Field };

    /// A rotation comes as x, y, z, w, and may be a little off unit length.
    Vector4 Sample(float seconds) const;

    /// The path below the object that plays the clip.
    std::string object;
    Property property = Property::Position;
    /// Only for `Property::Field`.
    const TypeInfo* component = nullptr;
    std::string field;

    bool stepped = false;
    /// Rising, never empty, and as many as the values.
    std::vector<float> times;
    std::vector<Vector4> values;
};

class AnimationClip : public Asset {
public:
    /// Reads a clip that is written in place.
    static Shared<AnimationClip> FromContent(std::string name, const FieldReader& reader);

    /// In seconds. It reaches to the last key and the last event.
    float Length() const { return _length; }
    void ExtendTo(float seconds);

    bool Loops() const { return _loops; }
    void SetLoops(bool loops) { _loops = loops; }

    const std::vector<Track>& Tracks() const { return _tracks; }
    /// Throws `ContentError` for keys that are missing, out of order or not finite.
    void AddTrack(Track track);

    /// In the order of their times.
    const std::vector<Shared<AnimationEvent>>& Events() const { return _events; }
    void ReadEvents(const FieldReader& list);

private:
    float _length = 0;
    bool _loops = false;
    std::vector<Track> _tracks;
    std::vector<Shared<AnimationEvent>> _events;
};

/// A stretch of playing, counted in passes through a clip: 2.5 is the middle of the third.
struct ClipStretch {
    double from = 0;
    double to = 0;
    /// Otherwise `from` belongs to the stretch before, so that no event fires twice.
    bool includesFrom = false;
    bool loops = false;
    bool backwards = false;
};

/// Appends the events that lie in the stretch, in the order in which they are passed.
void CollectEvents(const AnimationClip& clip, const ClipStretch& stretch, std::vector<Shared<AnimationEvent>>& events);

} // namespace engine
