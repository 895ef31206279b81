#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace Zelk::Common {

/// Reusable objects. `T` is a handle that reads as false for none, such as a `Ref` or a `Shared`.
template<class T>
class ObjectPool {
public:
    static constexpr int NO_GROWTH_LIMIT = -1;

    using Factory = std::function<T()>;
    using Visitor = std::function<void(const T&)>;

    /// With a limit, up to `growthLimit` + 1 objects can be in use at once: the factory is asked while no more than the
    /// limit are.
    ObjectPool(Factory onCreate, int growthLimit) : _factroy(std::move(onCreate)), _growthLimit(growthLimit) {}

    /// The last object released, else a new one; none at the limit, or when the factory makes none.
    T Get(const Visitor& onGet = {})
    {
        T item{};
        if (!_pool.empty()) {
            item = std::move(_pool.back());
            _pool.pop_back();
        } else if (_growthLimit == NO_GROWTH_LIMIT || static_cast<int>(_inUse.size()) <= _growthLimit) {
            item = _factroy();
        }
        if (item) {
            _inUse.push_back(item);
            if (onGet)
                onGet(item);
        }
        return item;
    }

    /// An object released twice is handed out twice.
    void Release(const T& item, const Visitor& onRelease = {})
    {
        if (const auto found = std::ranges::find(_inUse, item); found != _inUse.end())
            _inUse.erase(found);
        _pool.push_back(item);
        if (onRelease)
            onRelease(item);
    }

    /// Without callbacks. The last object in use is the next one handed out.
    void ReleaseAll()
    {
        _pool.insert(_pool.end(), _inUse.begin(), _inUse.end());
        _inUse.clear();
    }

    /// Releases everything, then passes every free object to `onDestroy`, the next to be handed out first. Without
    /// `onDestroy` the objects stay in the pool.
    void DestroyAll(const Visitor& onDestroy = {})
    {
        ReleaseAll();
        if (!onDestroy)
            return;
        while (!_pool.empty()) {
            const T item = std::move(_pool.back());
            _pool.pop_back();
            onDestroy(item);
        }
    }

    int CountInUse() const { return static_cast<int>(_inUse.size()); }
    int CountFree() const { return static_cast<int>(_pool.size()); }
    bool IsInUse(const T& item) const { return std::ranges::find(_inUse, item) != _inUse.end(); }

private:
    /// The top is the back.
    std::vector<T> _pool;
    std::vector<T> _inUse;
    Factory _factroy;
    int _growthLimit;
};

} // namespace Zelk::Common
