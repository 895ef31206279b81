#include "engine/render/DeviceCopy.h"

#include <unordered_set>
#include <utility>

namespace engine {
namespace {

/// Never destroyed, since assets in static storage may go after it.
std::unordered_set<const DeviceCopy*>& Holders()
{
    static auto& holders = *new std::unordered_set<const DeviceCopy*>;
    return holders;
}

} // namespace

DeviceCopy::~DeviceCopy()
{
    if (_resource)
        Holders().erase(this);
}

void DeviceCopy::Hold(std::unique_ptr<Resource> resource) const
{
    _resource = std::move(resource);
    Holders().insert(this);
}

void DeviceCopy::DropAll()
{
    for (const DeviceCopy* holder : std::exchange(Holders(), {}))
        holder->_resource.reset();
}

} // namespace engine
