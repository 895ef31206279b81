#pragma once

#include "foundation/Prelude.h"

#include <memory>
#include <source_location>

namespace Zelk {

/// Makes the entities and script nodes that records and graphs name. It knows no other class, so a file cannot ask
/// for one.
class ClassCreator {
public:
    struct Class {
        std::string name;
        engine::Object* (*create)();
        /// The source file that registered the class, as the compiler named it; for the reference of content.
        const char* file = "";
    };

    template<class... T>
    static void Register(std::source_location where = std::source_location::current())
    {
        (Register(
             typeid(T), []() -> engine::Object* { return new T(); }, where.file_name()),
         ...);
    }

    /// Null for an unknown name.
    static const Class* TypeGetType(std::string_view className);

    /// Null when the name is unknown or its class is no `T`.
    template<class T>
    static std::unique_ptr<T> Create(std::string_view className)
    {
        const Class* const found = TypeGetType(className);
        std::unique_ptr<engine::Object> object(found ? found->create() : nullptr);
        return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? static_cast<T*>(object.release()) : nullptr);
    }

    /// The name under which the object can be made again. Throws when its class is not registered.
    static const std::string& NameOf(const engine::Object& object);

    /// In the order of the alphabet.
    static std::vector<std::string> ClassNames();

private:
    static void Register(const std::type_info& type, engine::Object* (*create)(), const char* file);
};

} // namespace Zelk
