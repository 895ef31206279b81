#pragma once

#include "foundation/Prelude.h"
#include "foundation/observables/Subscription.h"

#include <span>

namespace engine {
class Image;
class Sprite;
struct Rect;
} // namespace engine

namespace Zelk {

class ExtensionMethods {
public:
    /// Leaves an image that shows this sprite already as it is.
    static void SetSprite(engine::Image& image, const Shared<engine::Sprite>& sprite);
    /// The smallest rectangle that holds both.
    static engine::Rect Expand(const engine::Rect& source, const engine::Rect& target);
};

class ArrayExtensions {
public:
    static void DisposeIfNotNull(Subscription* disposable)
    {
        if (disposable)
            disposable->Dispose();
    }

    /// In order, then empties the list.
    static void DisposeAll(std::vector<Subscription>& list)
    {
        for (Subscription& subscription : list)
            subscription.Dispose();
        list.clear();
    }

    /// A new object in every slot.
    template<class T>
    static std::vector<Shared<T>>& InitWithDefault(std::vector<Shared<T>>& array)
    {
        for (Shared<T>& slot : array)
            slot = MakeShared<T>();
        return array;
    }

    template<class T>
    static bool IsValidIndex(std::span<const T> array, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < array.size();
    }
};

} // namespace Zelk
