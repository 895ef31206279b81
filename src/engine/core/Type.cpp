#include "engine/core/Type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace engine {

namespace {

struct Registry {
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    // By the address of the class's `type_info`, which is one object per class in one program.
    std::unordered_map<const std::type_info*, const TypeInfo*> byClass;
    std::unordered_map<const TypeInfo*, const char*> files;
};

/// Never destroyed, like the types that it lists.
Registry& TheRegistry()
{
    static Registry& registry = *new Registry();
    return registry;
}

template<class Info>
const Info* FindNamed(const std::vector<std::unique_ptr<Info>>& list, std::string_view name)
{
    for (const std::unique_ptr<Info>& info : list) {
        if (info->Name() == name)
            return info.get();
    }
    return nullptr;
}

} // namespace

TypeInfo::TypeInfo(const std::type_info& type) : _type(&type), _name(PlainTypeName(type)) {}
TypeInfo::TypeInfo(TypeInfo&&) noexcept = default;
TypeInfo::~TypeInfo() = default;

bool TypeInfo::IsA(const TypeInfo& other) const
{
    return this == &other || (_base && _base->IsA(other));
}

void* TypeInfo::CastTo(const TypeInfo& base, void* object) const
{
    if (this == &base)
        return object;
    return _base ? _base->CastTo(base, _toBase(object)) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const
{
    if (const OperationInfo* operation = FindNamed(_operations, name))
        return operation;
    return _base ? _base->FindOperation(name) : nullptr;
}

bool TypeInfo::ReadField(void* object, std::string_view name, const FieldReader& reader) const
{
    if (const FieldInfo* field = FindNamed(_fields, name)) {
        field->Read(object, reader);
        return true;
    }
    return _base && _base->ReadField(_toBase(object), name, reader);
}

void TypeInfo::CopyFields(const void* from, void* to) const
{
    if (_base)
        _base->CopyFields(_toBase(const_cast<void*>(from)), _toBase(to));
    for (const auto& field : _fields)
        field->Copy(from, to);
}

void TypeInfo::RemapFields(void* object, const Remapping& remapping) const
{
    if (_base)
        _base->RemapFields(_toBase(object), remapping);
    for (const auto& field : _fields)
        field->Remap(object, remapping);
}

std::unique_ptr<Object> TypeInfo::Create() const
{
    if (!_create)
        throw ContentError("the class " + _name + " is only a base for others");
    return std::unique_ptr<Object>(_create());
}

Shared<SharedObject> TypeInfo::CreateShared() const
{
    std::unique_ptr<Object> object = Create();
    if (!dynamic_cast<SharedObject*>(object.get()))
        throw ContentError("a " + _name + " is no asset or data object");
    return Shared<SharedObject>(std::shared_ptr<SharedObject>(static_cast<SharedObject*>(object.release())));
}

void TypeInfo::Adopt(FieldInfo* field)
{
    _fields.emplace_back(field);
}

void TypeInfo::Adopt(OperationInfo* operation)
{
    _operations.emplace_back(operation);
}

void Types::Register(const TypeInfo& type, const char* file)
{
    const auto [entry, added] = TheRegistry().byName.emplace(type.Name(), &type);
    if (!added && entry->second != &type)
        throw std::logic_error("two classes are registered as " + type.Name());
    TheRegistry().byClass.emplace(&type.CppType(), &type);
    TheRegistry().files.emplace(&type, file);
}

std::string_view Types::RegisteredIn(const TypeInfo& type)
{
    const auto entry = TheRegistry().files.find(&type);
    return entry == TheRegistry().files.end() ? std::string_view() : entry->second;
}

const TypeInfo* Types::Find(std::string_view name)
{
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : entry->second;
}

const TypeInfo* Types::Of(const Object& object)
{
    const auto entry = TheRegistry().byClass.find(&typeid(object));
    return entry == TheRegistry().byClass.end() ? nullptr : entry->second;
}

std::vector<const TypeInfo*> Types::All()
{
    std::vector<const TypeInfo*> types;
    for (const auto& [name, type] : TheRegistry().byName)
        types.push_back(type);
    return types;
}

bool InvokeOperation(Object& object, std::string_view name, const Argument& argument)
{
    const TypeInfo* const type = Types::Of(object);
    const OperationInfo* const operation = type ? type->FindOperation(name) : nullptr;
    if (operation)
        operation->Invoke(object, argument);
    return operation != nullptr;
}

} // namespace engine
