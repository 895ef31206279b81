/*
 * Holds the type-independent half of a lazily loaded asset reference: its cache, its reading from
 * content and its log messages.
 */
#include "foundation/prototypes/RefResource.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

namespace Zelk {

void ResourceReference::Release() const
{
    // The cache is emptied as the asset is handed over, so a second call does nothing. The cache
    // object stays, as a load under way may share it.
    if (_cache && _cache->asset)
        ResourceManager::Release(std::exchange(_cache->asset, nullptr), _cache->isAddressable, path);
}

Event<const std::string&, engine::Wanted>& ResourceReference::OnRead()
{
    // Being local, the event is built on first use, whatever the order in which other static
    // objects start.
    static Event<const std::string&, engine::Wanted> event;
    return event;
}

const std::shared_ptr<ResourceReference::Cache>& ResourceReference::GetCache() const
{
    if (!_cache)
        _cache = std::make_shared<Cache>();
    return _cache;
}

void ResourceReference::ReadPath(const engine::FieldReader& reader, engine::Wanted wanted)
{
    path = reader.Value().IsNull() ? "" : reader.ReadText();
    // A fresh cache, not an emptied one: a load still running for the old path writes into the old
    // cache, and its asset cannot turn up under the new path.
    _cache = nullptr;
    if (IsValid())
        OnRead().Raise(path, wanted);
}

void ResourceReference::ReportMissing(const std::string& path, const std::type_info& type)
{
    Log::ErrorOnce("Cannot load resource at {} of type {}", path, engine::PlainTypeName(type));
}

void ResourceReference::ReportDeadOwner(const std::string& path, const std::type_info& type)
{
    Log::Warning("Calling callback for dead object, with resource at {} of type {}", path, engine::PlainTypeName(type));
}

} // namespace Zelk
