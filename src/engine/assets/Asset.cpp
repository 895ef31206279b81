/*
 * Duplicates assets, clears their links and reads JSON files into fields, all by way of the
 * registered type description. Duplicate copies the fields of this asset onto a new one, while
 * DropLinks copies those of a blank one onto this.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetNames.h"
#include "engine/core/Type.h"

namespace engine {

std::string Asset::Whereabouts() const
{
    return ClassName() + " \"" + (_resourcePath.empty() ? _name : _resourcePath) + "\"";
}

Shared<Asset> Asset::Duplicate() const
{
    const TypeInfo* const type = Types::Of(*this);
    if (!type)
        throw std::logic_error(Whereabouts() + " cannot be duplicated: its class is not registered");

    const Shared<Asset> copy = type->CreateShared().As<Asset>();
    // The cast to void gives the address of the whole object, not of its Asset part.
    type->CopyFields(dynamic_cast<const void*>(this), dynamic_cast<void*>(copy.Get()));
    // The resource path stays empty, as the copy was made at run time. OnLoaded runs last because
    // it may use the copied fields.
    copy->_name = _name;
    copy->OnLoaded();
    return copy;
}

void Asset::DropLinks()
{
    const TypeInfo* const type = Types::Of(*this);
    if (!type || !type->CanCreate())
        return;
    const std::unique_ptr<Object> blank = type->Create();
    type->CopyFields(dynamic_cast<const void*>(blank.get()), dynamic_cast<void*>(this));
}

Json AssetFile::ParseJson() const
{
    return Json::Parse(bytes);
}

void AssetFile::ReadFields(const TypeInfo& type, void* object) const
{
    AssetNames names;
    const Json document = ParseJson();
    FieldReader(document, names).ReadFields(type, object);
}

} // namespace engine
