#pragma once

#include "engine/core/Callback.h"

namespace Zelk::Utils {

class CallbackHelper {
public:
    /// False, without a call, when there is no callback or its owner has been destroyed.
    template<class T>
    static bool InvokeSafe(const engine::Action<T>& callback, std::type_identity_t<T> value)
    {
        if (!callback.IsAlive())
            return false;
        callback(value);
        return true;
    }
};

} // namespace Zelk::Utils
