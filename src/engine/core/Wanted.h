#pragma once

#include "engine/core/ObjectCast.h"

namespace engine {

/// A class or interface that is looked for at run time.
struct Wanted {
    const std::type_info* type;
    bool (*accepts)(const Object&);

    template<class T>
    static Wanted Of()
    {
        return {&typeid(T), [](const Object& object) {
                    if constexpr (std::is_same_v<T, Object>)
                        return true;
                    else
                        return ObjectCast<const T>(&object) != nullptr;
                }};
    }
};

} // namespace engine
