/*
 * Builds the prototype name of a new player from a base body and at most one background suffix.
 */
#include "game/player/NewPlayerBody.h"

#include <array>
#include <utility>

namespace Zelk {

namespace {

constexpr std::string_view MaleBody = "BaseMale11";
constexpr std::string_view FemaleBody = "BaseFemale6";

constexpr std::array<std::pair<Perk, std::string_view>, 5> BackgroundSuffixes{{
    {Perk::Special_Stalker, "_Stalker"},
    {Perk::Special_Ranger, "_Ranger"},
    {Perk::Special_Veteran, "_Veteran"},
    {Perk::Special_Op, "_Op"},
    {Perk::Special_Spec, "_Spec"},
}};

} // namespace

std::string NewPlayerBody(bool female, const std::function<bool(Perk)>& hasPerk)
{
    std::string body(female ? FemaleBody : MaleBody);
    // The table's order settles ties: a woman with both the Ranger and the Op perk becomes
    // "BaseFemale6_Ranger". Reordering the rows changes that.
    for (const auto& [perk, suffix] : BackgroundSuffixes) {
        if (hasPerk(perk))
            return body.append(suffix);
    }
    // Without a background perk the bare base name is the answer.
    return body;
}

} // namespace Zelk
