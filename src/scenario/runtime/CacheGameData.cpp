/*
 * Keeps parsed graph documents and the set of active fractions in state shared by the whole
 * program until Reset. Each load builds its nodes from the document kept under that path. The
 * fraction set is empty until Reset or AddActiveFraction first fills it.
 */
#include "scenario/runtime/CacheGameData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "foundation/resources/ResourceManager.h"
#include "scenario/runtime/StateNode.h"

#include <unordered_map>

namespace Zelk {

namespace {

constexpr int PlayerFraction = 0;

std::unordered_map<std::string, Json> cachedJSon;
std::set<int> activeFractions;

Json ReadDocument(const std::string& path)
{
    const auto asset = ResourceManager::Load<engine::TextAsset>(path, ResourceManager::EXT_SCRIPT);
    return asset && !asset->Text().empty() ? Json::Parse(asset->Text()) : Json();
}

} // namespace

Shared<StateNode> CacheGameData::LoadSequenceFromPath(const std::string& path)
{
    try {
        auto document = cachedJSon.find(path);
        // A missing or empty file is stored as an empty document and not read again. If parsing
        // throws, nothing is stored, so the next call reads the file again.
        if (document == cachedJSon.end())
            document = cachedJSon.emplace(path, ReadDocument(path)).first;
        return StateNode::LoadSequence(document->second, "", path);
    } catch (const engine::JsonError& error) {
        Log::Error("{}: {}", path, error.what());
        return nullptr;
    }
}

void CacheGameData::AddActiveFraction(int fraction)
{
    activeFractions.insert(fraction);
}

const std::set<int>& CacheGameData::GetActiveFractions()
{
    return activeFractions;
}

void CacheGameData::Reset()
{
    activeFractions = {PlayerFraction};
    cachedJSon.clear();
}

} // namespace Zelk
