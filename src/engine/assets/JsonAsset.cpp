/*
 * Loads a table's JSON on first use, pins it so that it stays loaded, and answers a default
 * document when there is none.
 */
#include "engine/assets/JsonAsset.h"

#include "engine/assets/Assets.h"

namespace engine {

const Json& ContentTable::Document()
{
    if (!_asset) {
        const Shared<JsonAsset> loaded = Assets::Load<JsonAsset>(_path);
        Assets::Pin(loaded);
        _asset = loaded;
    }
    static const Json missing;
    return _asset ? _asset->Document() : missing;
}

} // namespace engine
