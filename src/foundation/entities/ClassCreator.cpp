/*
 * Keeps the classes that can be made by name, in one map by name and one by C++ type. `Register`
 * fills both, and the lookups only read them. The second map points into the first, which holds
 * because an `unordered_map` does not move its elements as it grows and nothing is erased here.
 */
#include "foundation/entities/ClassCreator.h"

#include <algorithm>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Zelk {

namespace {

// Being transparent, it lets `find` take a `string_view` without building a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Looked up for every node of every graph that is read.
std::unordered_map<std::string, ClassCreator::Class, NameHash, std::equal_to<>> classesByName;
std::unordered_map<std::type_index, const ClassCreator::Class*> classesByType;

} // namespace

void ClassCreator::Register(const std::type_info& type, engine::Object* (*create)(), const char* file)
{
    // Registering a type again changes nothing, while a second type under a name already taken
    // throws.
    if (classesByType.contains(type))
        return;
    const std::string name = engine::PlainTypeName(type);
    const auto [entry, added] = classesByName.emplace(name, Class{name, create, file});
    if (!added)
        throw std::logic_error("two classes are registered as " + name);
    classesByType.emplace(type, &entry->second);
}

const ClassCreator::Class* ClassCreator::TypeGetType(std::string_view className)
{
    const auto entry = classesByName.find(className);
    return entry == classesByName.end() ? nullptr : &entry->second;
}

const std::string& ClassCreator::NameOf(const engine::Object& object)
{
    // This looks up the object's actual class, so an unregistered subclass throws even if its base
    // is registered.
    const auto entry = classesByType.find(typeid(object));
    if (entry == classesByType.end())
        throw std::logic_error("the class " + object.ClassName() + " is not registered");
    return entry->second->name;
}

std::vector<std::string> ClassCreator::ClassNames()
{
    std::vector<std::string> names;
    names.reserve(classesByName.size());
    for (const auto& [name, unused] : classesByName)
        names.push_back(name);
    std::ranges::sort(names);
    return names;
}

} // namespace Zelk
