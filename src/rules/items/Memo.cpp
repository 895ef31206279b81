/*
 * Keeps the mark of a read memo in two places: as a key on the item, and as a value on the
 * player's record under the prototype's name. HasMarkReadOrUse accepts either.
 */
#include "rules/items/Memo.h"

#include "combat/control/PlayerControl.h"
#include "engine/core/Json.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/items/ItemProtos.h"
#include "rules/world/RulesWorld.h"

namespace Zelk {

Shared<MemoProto> Memo::Prototype() const
{
    return mProto.As<MemoProto>();
}

void Memo::DeserializeProto(const Json& node)
{
    if (node.Has("proto"))
        LoadProto<MemoProto>(EntityProto::KindPath(MemoProto::KindFolder), node["proto"].AsString());
}

void Memo::AddMarkReadOrUse()
{
    AddKey(MemoSeenKey);
    // Without a player's record or a prototype, only this copy keeps the mark.
    if (const Shared<Character> player = PlayersRecord(); player && mProto)
        player->AddKeyValue(mProto->Name(), std::string(MemoSeenKey));
}

bool Memo::HasMarkReadOrUse() const
{
    if (HasKey(MemoSeenKey))
        return true;
    const Shared<Character> player = PlayersRecord();
    return player && mProto && player->GetValue(mProto->Name()) == MemoSeenKey;
}

} // namespace Zelk
