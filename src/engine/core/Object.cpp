/*
 * Gives objects their identity, their names for messages and a way to tell that they are gone. An
 * object shares a small state with the holders of its lifeline; `Expire` marks that state dead,
 * and the last holder to release it frees it, so the mark can outlive the object. The functions at
 * the end name types and report failures in terms of these objects.
 */
#include "engine/core/Object.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Type.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>

namespace engine {

namespace {

std::int32_t NextInstanceId()
{
    static std::int32_t last = 0;
    if (++last == 0)
        ++last;
    return last;
}

} // namespace

void Lifeline::Release() noexcept
{
    if (--_state->holders == 0)
        delete _state;
}

Object::Object() : _instanceId(NextInstanceId()) {}

Object::~Object()
{
    Expire();
}

std::string Object::ClassName() const
{
    const TypeInfo* const type = Types::Of(*this);
    return type ? type->Name() : PlainTypeName(typeid(*this));
}

std::string Object::Whereabouts() const
{
    return ClassName();
}

const Lifeline& Object::GetLifeline() const
{
    // The state is made on first request, so an object that nobody watches allocates none. After
    // `Expire` none is made any more.
    if (!_lifeline._state && !_destroyed)
        _lifeline._state = new Lifeline::State();
    return _lifeline;
}

// Runs again from the destructor if it was called earlier, which changes nothing.
void Object::Expire()
{
    _destroyed = true;
    if (_lifeline._state)
        _lifeline._state->alive = false;
}

std::shared_ptr<const void> SharedObject::KeepAlive() const
{
    // Gives null when no shared pointer owns the object, where `shared_from_this` would throw.
    return weak_from_this().lock();
}

std::string PlainTypeName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first <, so scopes inside template arguments are passed
    // over: a::B<c::D> becomes B<c::D>.
    const std::size_t lastScope = name.rfind("::", name.find('<'));
    return lastScope == std::string::npos ? name : name.substr(lastScope + 2);
}

void detail::ThrowEmptyPointer(const std::type_info& pointerType)
{
    std::string name = PlainTypeName(pointerType);
    // Drops the * that ends the name of a pointer type.
    name.pop_back();
    throw std::logic_error("a missing or destroyed " + name + " was used");
}

void detail::ReportFailure(const Object* subject, std::string_view operation, const std::exception& error)
{
    const std::string where = subject ? " of " + subject->Whereabouts() : "";
    Log::Write(LogKind::Exception, fmt::format("{}{} failed: {}", operation, where, error.what()));
}

} // namespace engine
