/*
 * Gives components their memory, their enabled state and their routines. Ordinary components live
 * in slab memory, and changes of state go through Lifecycle. Routines are listed here so that they
 * can all be stopped together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SlabMemory.h"
#include "engine/core/Type.h"
#include "engine/scene/Lifecycle.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void* Component::operator new(std::size_t size)
{
    return SlabMemory::Allocate(size);
}

// The language picks this form for types with stricter alignment than plain `new` gives. They
// bypass the slabs, so the matching delete has to as well.
void* Component::operator new(std::size_t size, std::align_val_t alignment)
{
    return ::operator new(size, alignment);
}

void Component::operator delete(void* memory, std::size_t size) noexcept
{
    SlabMemory::Free(memory, size);
}

void Component::operator delete(void* memory, std::size_t /*size*/, std::align_val_t alignment) noexcept
{
    ::operator delete(memory, alignment);
}

void Component::Describe(Type<Component>& type)
{
    type.Field("enabled", &Component::_enabled).Operation("SetEnabled", &Component::SetEnabled);
}

std::string Component::Whereabouts() const
{
    return _object ? ClassName() + " on \"" + _object->Path() + "\"" : ClassName();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // A component that has not been created yet is reconciled by the activation that creates it.
    if (_stage != Stage::Fresh)
        Lifecycle::Reconcile(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!_object->ActiveInHierarchy() || _stage == Stage::Destroying) {
        Log::Warning("{} is inactive and cannot start a routine", Whereabouts());
        return {};
    }
    // Finished routines are dropped only here, which keeps the list from growing with each start.
    std::erase_if(_routines, [](const RoutineHandle& started) { return !started.IsRunning(); });

    // Listed before its first step, in which it may already deactivate this object.
    RoutineHandle handle = _routines.emplace_back(Routines::Add(*this, std::move(routine)));
    Routines::RunFirstStep(handle);
    return handle;
}

void Component::StopAllRoutines()
{
    // The list is emptied first, so a routine started or stopped meanwhile cannot disturb the
    // loop.
    for (RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Update()
{
    Lifecycle::LeaveForGood(*this, &Component::_update);
}

void Component::LateUpdate()
{
    Lifecycle::LeaveForGood(*this, &Component::_lateUpdate);
}

void Component::OnGUI()
{
    Lifecycle::LeaveForGood(*this, &Component::_gui);
}

} // namespace engine
