/*
 * Reads the calls that a layout binds to an event, and carries them out when it is raised. Reading
 * resolves each target and operation by name once, and throws a ContentError on a wrong key or
 * unknown operation, so Invoke needs no lookups. Remap redirects the stored references when they
 * have to point at other objects.
 */
#include "engine/scene/BoundEvent.h"

#include "engine/core/Guard.h"
#include "engine/core/Type.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

namespace engine {

namespace {

const OperationInfo* OperationOf(const Object& object, std::string_view name)
{
    const TypeInfo* const type = Types::Of(object);
    return type ? type->FindOperation(name) : nullptr;
}

/// The first component of an object that has the operation, or else what was named.
Object& Performer(Object& named, std::string_view operation)
{
    if (const auto* const object = dynamic_cast<const SceneObject*>(&named)) {
        for (const std::unique_ptr<Component>& component : object->Components()) {
            // The first component is passed over, so an operation that only it has is not found
            // through the object. Among the others, the earlier one wins.
            if (component.get() != object->Components().front().get() && OperationOf(*component, operation))
                return *component;
        }
    }
    return named;
}

} // namespace

void BoundCalls::Read(const FieldReader& reader)
{
    _calls.clear();
    // A single call may stand without a list around it.
    if (reader.Value().IsObject()) {
        _calls.push_back(ReadCall(reader));
        return;
    }
    for (std::size_t i = 0, count = reader.Length(); i < count; ++i)
        _calls.push_back(ReadCall(reader.Item(i)));
}

BoundCalls::Call BoundCalls::ReadCall(const FieldReader& reader)
{
    for (const std::string& key : reader.MemberNames()) {
        if (key != "target" && key != "call" && key != "with")
            throw ContentError(fmt::format("a call has no key \"{}\"", key));
    }

    const std::string name = reader.Member("call").ReadText();
    const std::string reference = reader.Value().Has("target") ? reader.Member("target").ReadText() : ".";
    Object& target = Performer(reader.Names().FindObject(reference, Wanted::Of<Object>()), name);

    Call call{target, OperationOf(target, name), std::nullopt};
    // Invoke relies on this check, as it uses the operation without testing it.
    if (!call.operation)
        throw ContentError(fmt::format("{} has no operation \"{}\"", target.Whereabouts(), name));
    // The operation knows what type of argument it takes, so it has to be found first.
    if (reader.Value().Has("with"))
        call.constant = call.operation->ReadArgument(reader.Member("with"));
    return call;
}

void BoundCalls::Remap(const Remapping& remapping)
{
    for (Call& call : _calls) {
        FieldCodec<Ref<Object>>::Remap(call.target, remapping);
        // A constant can itself be an object, and then needs the same redirection as the target.
        if (auto* const constant = call.constant ? std::get_if<Ref<Object>>(&*call.constant) : nullptr)
            FieldCodec<Ref<Object>>::Remap(*constant, remapping);
    }
}

void BoundCalls::Invoke(const Argument& value) const
{
    for (const Call& call : _calls) {
        if (Object* const target = call.target.Get()) {
            Guarded(target, call.operation->Name(),
                    [&] { call.operation->Invoke(*target, call.constant ? *call.constant : value); });
        }
    }
}

} // namespace engine
