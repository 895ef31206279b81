/*
 * Holds the run-time descriptions of classes and finds them by name or by an object's exact class.
 * Types::Register enters a description in the tables of one registry, and InvokeOperation starts
 * from the object's class there. A TypeInfo lists only what its own class adds, so lookups, copies
 * and remaps walk up the chain of bases and convert the object pointer with _toBase at each step.
 */
#include "engine/core/Type.h"

#include <cstdint>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

/// Descriptions by the address of the class's `type_info`, which is one object per class in one program. Copying a
/// template asks it once for every component, so it is one flat table probed in place.
class ClassTable {
public:
    /// Keeps the description that was there first.
    void Add(const std::type_info* type, const TypeInfo* info)
    {
        if (Find(type))
            return;
        // Grows before the table is more than half full: with 64 slots, the 33rd class makes (32 +
        // 1) * 2 = 66 and doubles it to 128. The slots left free are what ends the probing loops
        // in Find and FreeSlot.
        if ((_used + 1) * 2 > _slots.size()) {
            // After the swap, _slots is empty and twice as large. Each entry must be hashed again
            // because the mask has changed, and the nested Add calls count _used up again from 0.
            std::vector<Slot> old(_slots.size() * 2);
            old.swap(_slots);
            _used = 0;
            for (const Slot& slot : old) {
                if (slot.type)
                    Add(slot.type, slot.info);
            }
        }
        _slots[FreeSlot(type)] = {type, info};
        ++_used;
    }

    const TypeInfo* Find(const std::type_info* type) const
    {
        // Works as a modulus because the size is a power of two: it starts at FirstSize and only
        // doubles.
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = Hash(type) & mask; _slots[i].type; i = (i + 1) & mask) {
            if (_slots[i].type == type)
                return _slots[i].info;
        }
        return nullptr;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        const TypeInfo* info = nullptr;
    };

    static constexpr std::size_t FirstSize = 64;

    /// A `type_info` is two pointers long, so the lowest bits of its address say nothing.
    static std::size_t Hash(const std::type_info* type)
    {
        return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(type) >> 4);
    }

    std::size_t FreeSlot(const std::type_info* type) const
    {
        const std::size_t mask = _slots.size() - 1;
        std::size_t i = Hash(type) & mask;
        while (_slots[i].type)
            i = (i + 1) & mask;
        return i;
    }

    std::vector<Slot> _slots = std::vector<Slot>(FirstSize);
    std::size_t _used = 0;
};

struct Registry {
    // The transparent comparison lets Types::Find search with a string_view without building a
    // string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    ClassTable byClass;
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
    // A base may start at another address within the object, so the pointer is converted once per
    // level until the description matches.
    return _base ? _base->CastTo(base, _toBase(object)) : nullptr;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const
{
    // The class's own list comes first, so an operation hides one of the same name in a base.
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
    // Base fields are copied first. The const_cast is there only because _toBase takes a plain
    // void*; Copy receives the source as const again.
    if (_base)
        _base->CopyFields(_toBase(const_cast<void*>(from)), _toBase(to));
    for (const auto& field : _fields)
        field->Copy(from, to);
}

void TypeInfo::RemapFields(void* object, const Remapping& remapping) const
{
    if (_base)
        _base->RemapFields(_toBase(object), remapping);
    // Adopt has already sorted out the fields that can hold references, so the others cost no call
    // here.
    for (const FieldInfo* field : _referringFields)
        field->Remap(object, remapping);
}

std::unique_ptr<Object> TypeInfo::Create() const
{
    // Type::Build sets _create only for a class that derives from Object and has a default
    // constructor, so a class without such a constructor ends here too.
    if (!_create)
        throw ContentError("the class " + _name + " is only a base for others");
    return std::unique_ptr<Object>(_create());
}

Shared<SharedObject> TypeInfo::CreateShared() const
{
    std::unique_ptr<Object> object = Create();
    // Tested while the unique_ptr still owns the object, so the throw destroys it. Ownership is
    // released only once the check has passed.
    if (!dynamic_cast<SharedObject*>(object.get()))
        throw ContentError("a " + _name + " is no asset or data object");
    return Shared<SharedObject>(std::shared_ptr<SharedObject>(static_cast<SharedObject*>(object.release())));
}

void TypeInfo::Adopt(FieldInfo* field)
{
    // The description takes ownership of the field. _referringFields merely points to it, and
    // stays valid when the TypeInfo is moved because the field itself remains where it was
    // allocated.
    _fields.emplace_back(field);
    if (field->HoldsReferences())
        _referringFields.push_back(field);
}

void TypeInfo::Adopt(OperationInfo* operation)
{
    _operations.emplace_back(operation);
}

void Types::Register(const TypeInfo& type, const char* file)
{
    // emplace leaves an existing entry alone, so the same description may come again and keeps the
    // file of its first registration. Another description under that name throws before the other
    // two tables are touched.
    const auto [entry, added] = TheRegistry().byName.emplace(type.Name(), &type);
    if (!added && entry->second != &type)
        throw std::logic_error("two classes are registered as " + type.Name());
    TheRegistry().byClass.Add(&type.CppType(), &type);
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
    return TheRegistry().byClass.Find(&typeid(object));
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
    // The result tells only whether the operation was found; what the method itself returns is
    // dropped.
    if (operation)
        operation->Invoke(object, argument);
    return operation != nullptr;
}

} // namespace engine
