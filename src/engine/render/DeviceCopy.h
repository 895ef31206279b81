#pragma once

#include <memory>

namespace engine {

/// The graphics device's copy of an asset. It is made at the first draw and dropped with the device, so an asset
/// needs no device to exist and outlives any.
class DeviceCopy {
public:
    struct Resource {
        virtual ~Resource() = default;
    };

    DeviceCopy() = default;
    DeviceCopy(const DeviceCopy&) {}
    DeviceCopy& operator=(const DeviceCopy&) = delete;
    ~DeviceCopy();

    /// One copy is always asked for as the same `T`.
    template<class T>
    T& Get() const
    {
        if (!_resource)
            Hold(std::make_unique<T>());
        return static_cast<T&>(*_resource);
    }

    static void DropAll();

private:
    void Hold(std::unique_ptr<Resource> resource) const;

    mutable std::unique_ptr<Resource> _resource;
};

} // namespace engine
