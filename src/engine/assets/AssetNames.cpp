/*
 * Turns the names written in content files into assets, colours, styles and objects. A failed
 * search for an asset, colour or style throws ContentError, so callers need not check for null.
 */
#include "engine/assets/AssetNames.h"

#include "engine/assets/Assets.h"
#include "engine/assets/JsonAsset.h"
#include "engine/scene/References.h"

#include <fmt/format.h>

namespace engine {

Object& AssetNames::FindObject(std::string_view reference, Wanted wanted)
{
    return ResolveReference(reference, wanted, nullptr, nullptr);
}

Shared<SharedObject> AssetNames::FindAsset(std::string_view path, Wanted wanted)
{
    if (const Shared<Asset> asset = Assets::Load(path, wanted))
        return asset;
    throw ContentError(fmt::format("there is no {} at \"{}\"", PlainTypeName(*wanted.type), path));
}

Color AssetNames::FindColor(std::string_view name)
{
    // Made at the first call and shared by all instances. The palette is asked before
    // Color::Parse, so an entry there wins over a colour that could also be parsed.
    static ContentTable palette("Palette");
    if (const Json* entry = palette.Document().Find(name))
        return Color::FromJson(*entry);
    if (const std::optional<Color> color = Color::Parse(name))
        return *color;
    throw ContentError(fmt::format("there is no colour \"{}\"", name));
}

const Json& AssetNames::FindStyle(std::string_view name)
{
    static ContentTable theme("UI/Theme");
    if (const Json* style = theme.Document()["styles"].Find(name))
        return *style;
    throw ContentError(fmt::format("there is no style \"{}\"", name));
}

void AssetNames::FinishObject(SharedObject& object)
{
    // Objects that are not assets have no OnLoaded step and are left as they are.
    if (auto* const asset = dynamic_cast<Asset*>(&object))
        asset->OnLoaded();
}

} // namespace engine
