/*
 * Ties the keys of a controller's JSON to the fields of the source structs, so that the field
 * reader can fill them. States are the exception: their keys are names chosen by the content's
 * author, so NodeList walks through the members itself. States may hold states, and the reading
 * then goes down through NodeList again.
 */
#include "engine/animation/ControllerSource.h"

#include "engine/animation/ContentPlace.h"
#include "engine/core/Type.h"

namespace engine {

void TransitionSource::Describe(Type<TransitionSource>& type)
{
    type.Field("to", &TransitionSource::to)
        .Field("when", &TransitionSource::when)
        .Field("exit", &TransitionSource::exit)
        .Field("fade", &TransitionSource::fade)
        .Field("offset", &TransitionSource::offset)
        .Field("self", &TransitionSource::self);
}

void MotionSource::Describe(Type<MotionSource>& type)
{
    type.Field("clip", &MotionSource::clip).Field("blend", &MotionSource::blend).Field("clips", &MotionSource::clips);
}

void NodeList::Read(const FieldReader& reader)
{
    for (const std::string& name : reader.MemberNames()) {
        // Each level puts its name in front, so a mistake in Run inside Move begins with "Move:
        // Run: ".
        items.push_back(ReadingAt(name, [&] { return reader.Member(name).As<NodeSource>(); }));
        // The name is no key of its own in the table, so it is filled in from the member's key.
        items.back().name = name;
    }
}

void NodeSource::Describe(Type<NodeSource>& type)
{
    // The motion's keys stand directly among the state's own, not in an object below it.
    type.Extends<MotionSource>()
        .Field("tag", &NodeSource::tag)
        .Field("speed", &NodeSource::speed)
        .Field("speedBy", &NodeSource::speedBy)
        .Field("loop", &NodeSource::loop)
        .Field("scripts", &NodeSource::scripts)
        .Field("transitions", &NodeSource::transitions)
        .Field("next", &NodeSource::next)
        .Field("states", &NodeSource::states)
        .Field("default", &NodeSource::defaultState)
        .Field("entry", &NodeSource::entry);
}

void LayerSource::Describe(Type<LayerSource>& type)
{
    type.Field("name", &LayerSource::name)
        .Field("weight", &LayerSource::weight)
        .Field("mask", &LayerSource::mask)
        .Field("states", &LayerSource::states)
        .Field("default", &LayerSource::defaultState)
        .Field("any", &LayerSource::any);
}

void ControllerSource::Describe(Type<ControllerSource>& type)
{
    // The file's top level is a layer itself, and "layers" holds the further ones.
    type.Extends<LayerSource>()
        .Field("model", &ControllerSource::model)
        .Field("parameters", &ControllerSource::parameters)
        .Field("clips", &ControllerSource::clips)
        .Field("layers", &ControllerSource::layers);
}

} // namespace engine
