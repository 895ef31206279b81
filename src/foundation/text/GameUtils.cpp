/*
 * Expands and styles game texts, wraps numbers in colour, and answers scene and grid queries for
 * characters and scripts. The text functions build new strings: token expansion asks TextTokens
 * for each value, while styling takes its bold tags from Localization and so follows the current
 * language. The grid queries build on one another: the interactive query turns place points or
 * collider bounds into cell boxes, and the box query keeps the usable nodes. They look up the
 * Pathfinder on each call and give an empty list when there is none.
 */
#include "foundation/text/GameUtils.h"

#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/text/Localization.h"
#include "foundation/text/TextTokens.h"
#include "foundation/utils/ProxyComponent.h"
#include "rules/containers/DoorComponent.h"
#include "scene/path/Node.h"
#include "scene/path/Pathfinder.h"

#include <charconv>

namespace Zelk {

namespace {

/// Expanding a sensible text takes a few rounds; one whose values hold their own tokens, directly or through other
/// keywords, never ends, and may double with each round.
constexpr int MostExpansionRounds = 256;
// Counts bytes, 65536 of them. It is tested before a replacement and not after, so a result can
// exceed it by about one inserted value.
constexpr std::size_t LongestExpandedText = std::size_t{64} * 1024;

/// Place points stand a little apart from the cells that they are meant for.
constexpr float PlacePointReach = 0.7f;

void Append(std::vector<Node*>& nodes, const std::vector<Node*>& more)
{
    nodes.insert(nodes.end(), more.begin(), more.end());
}

/// Stops once the text is longer than `longest`, so that a long value in a text of many tokens cannot make it huge.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to, std::size_t longest)
{
    // The search resumes behind the inserted value. Resuming at its start would find the token
    // again at once whenever the value contains it; such a token waits for the next round of
    // ParseValue, which counts rounds.
    for (std::size_t at = text.find(from); at != std::string::npos && text.size() <= longest;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The "#" is added here, so callers pass the bare digits of the colour.
std::string Colored(std::string_view color, std::string_view text)
{
    return fmt::format("<color=#{}>{}</color>", color, text);
}

// Gives 0 unless two characters are left, so in "ff8" the pair at 2 reads as 0. from_chars leaves
// the value untouched when it finds no digit, hence the initial 0.
int HexPair(std::string_view hex, std::size_t at)
{
    int value = 0;
    if (at + 2 <= hex.size())
        std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
    return value;
}

} // namespace

std::string GameUtils::ParseValue(const Ref<EntityComponent>& storage, std::string_view text)
{
    std::string result(text);
    for (int round = 0;; ++round) {
        // Each round takes the leftmost pair of dollars and replaces all occurrences of that
        // token: in "$A$ and $B$" the first round handles "$A$", the second "$B$". A single dollar
        // left over ends the expansion and stays in the text.
        const std::size_t open = result.find('$');
        const std::size_t close = open == std::string::npos ? open : result.find('$', open + 1);
        if (close == std::string::npos)
            return result;
        // Comes after the test for a finished text, so one that is complete after exactly 256
        // rounds returns without a warning.
        if (round == MostExpansionRounds || result.size() > LongestExpandedText) {
            Log::WarningOnce("The text \"{}\" does not stop expanding: a value holds its own $token$", text);
            return result;
        }
        const std::string token = result.substr(open, close - open + 1);
        // The value is looked up by the name without its dollars, but the whole token is replaced,
        // dollars included.
        ReplaceAll(result, token, TextTokens::ValueOf(storage, std::string_view(token).substr(1, token.size() - 2)),
                   LongestExpandedText);
    }
}

std::string GameUtils::ToStyleText(std::string_view phrase)
{
    // Both tags are empty in Chinese, where a span then has its colour only.
    const std::string begin(Localization::TagBeginBold());
    const std::string end(Localization::TagEndBold());
    const std::string closeSpan = "]</color>" + end;
    const std::pair<std::string_view, std::string> markup[] = {
        {"[f]", begin + "<color=#bd250cff>["},
        {"[/f]", closeSpan},
        {"[d]", begin + "<color=#33840cff>["},
        {"[/d]", closeSpan},
        {"[h]", begin + "<color=#ffff00ff>["},
        {"[/h]", closeSpan},
        {"[s]", begin + "<color=#ffffffff>["},
        {"[/s]", closeSpan},
        {"[b]", begin},
        {"[/b]", end},
    };
    // One pass over the phrase, so that the brackets which a span keeps are never read as markup themselves.
    std::string text;
    text.reserve(phrase.size());
    for (std::size_t at = 0; at < phrase.size();) {
        // No tag is the start of another, so the order of the table does not matter. Opening and
        // closing tags are not matched up: a phrase has to balance its own spans.
        const auto found =
            std::ranges::find_if(markup, [&](const auto& tag) { return phrase.substr(at).starts_with(tag.first); });
        if (found == std::end(markup)) {
            text += phrase[at++];
            continue;
        }
        text += found->second;
        at += found->first.size();
    }
    return text;
}

int GameUtils::IntPercent(int value, int percent)
{
    // Multiplying first keeps the precision: 50 percent of 7 is 350 / 100 = 3, whereas 7 / 100
    // would already be 0. The product has to fit in an int.
    return value * percent / 100;
}

Color GameUtils::HexToColor(std::string_view hex)
{
    constexpr float Full = 255;
    // "ff8000" gives 1, about 0.5 and 0. Anything after the sixth digit is ignored, and a leading
    // "#" would shift every pair.
    return {HexPair(hex, 0) / Full, HexPair(hex, 2) / Full, HexPair(hex, 4) / Full, 1};
}

std::string GameUtils::GetColorValue(int value, int initial, std::string_view postive, std::string_view negative)
{
    if (value == initial)
        return std::to_string(value);
    return Colored(value > initial ? postive : negative, std::to_string(value));
}

std::string GameUtils::GetColorModifier(int value, std::string_view postive, std::string_view negative)
{
    // to_string writes a sign for negative numbers only, so the plus is added by hand.
    if (value > 0)
        return Colored(postive, "+" + std::to_string(value));
    if (value < 0)
        return Colored(negative, std::to_string(value));
    return "0";
}

std::string GameUtils::GetColorInt(int value, std::string_view color)
{
    return Colored(color, std::to_string(value));
}

Ref<SceneObject> GameUtils::FindHierarchicalSceneObject(std::string_view name)
{
    // Roots are compared first, so a root wins over a deeper object of the same name; among roots
    // of equal name the first one wins.
    for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
        if (root->Name() == name)
            return root;
    }
    const Ref<SceneObject> active = engine::Scene::Find(name);
    return active ? active : InternalFindSceneObject(name);
}

Ref<SceneObject> GameUtils::InternalFindSceneObject(std::string_view name)
{
    for (const Ref<SceneObject>& root : engine::Scene::Roots()) {
        if (Ref<SceneObject> found = root->Find(name))
            return found;
    }
    return nullptr;
}

Ref<EntityComponent> GameUtils::GetEntityFromObject(const SceneObject* object)
{
    if (!object)
        return nullptr;
    // The object's own component hides any proxy beside it. For a proxy, the result of its link is
    // handed on as it is.
    if (Ref<EntityComponent> own = object->GetComponent<EntityComponent>())
        return own;
    const Ref<ProxyComponent> proxy = object->GetComponent<ProxyComponent>();
    return proxy ? proxy->link() : nullptr;
}

void GameUtils::DestroyChildren(Transform& transform)
{
    // This is a copy, because detaching a child changes the list of the transform while the loops
    // run.
    const std::vector<Ref<SceneObject>> children = transform.GetSceneObject().Children();
    for (const Ref<SceneObject>& child : std::ranges::reverse_view(children))
        engine::Destroy(child);
    // Once detached, the old children are no longer found below the transform, so a caller can
    // refill it right away.
    for (const Ref<SceneObject>& child : children)
        child->SetParent(nullptr);
}

std::vector<Ref<engine::Collider>> GameUtils::GetColliders(const engine::Component& target)
{
    std::vector<Ref<engine::Collider>> colliders = target.GetSceneObject().GetComponents<engine::Collider>();
    for (const Ref<engine::Collider>& below :
         target.GetSceneObject().GetComponentsInChildren<engine::Collider>(engine::Search::IncludeInactive))
        colliders.push_back(below);
    return colliders;
}

std::vector<Node*> GameUtils::GetNodesWalkableInBox(const PathCell& from, const PathCell& to, int ownerPathId)
{
    std::vector<Node*> nodes;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return nodes;
    // Both ends count: {1, 1} to {3, 3} visits nine cells. If `from` exceeds `to` on either axis,
    // nothing is visited and the list stays empty.
    for (int x = from.X; x <= to.X; ++x) {
        for (int y = from.Y; y <= to.Y; ++y) {
            Node* const node = grid->FindNodeByCell(x, y);
            if (node && node->walkable && !node->isLockable(ownerPathId))
                nodes.push_back(node);
        }
    }
    return nodes;
}

std::vector<Node*> GameUtils::GetInteractiveEntityWalkableNodes(const EntityComponent& target, int ownerPathID,
                                                                float addDist)
{
    std::vector<Node*> nodes;
    const Ref<Pathfinder> grid = Pathfinder::Instance();
    if (!grid)
        return nodes;
    // Something without a door counts as closed. The flag picks the set of place points, so Count
    // and Get below must be given the same one.
    const Ref<DoorComponent> door = target.GetComponent<DoorComponent>();
    const bool isOpen = door && door->IsOpen();

    // Place points replace the collider search altogether: the list is returned even when none of
    // them yields a node.
    if (const Ref<PlacePoints> places = target.GetComponent<PlacePoints>()) {
        const float reach = addDist + PlacePointReach;
        const Vector3 around(reach, reach, reach);
        for (int i = 0; i < places->Count(isOpen); ++i) {
            const Ref<SceneObject> point = places->Get(i, isOpen);
            if (!point)
                continue;
            const Vector3 position = point->GetTransform().Position();
            Node* const node = grid->FindNode(position);
            // A usable cell under the point is taken alone. Only otherwise is the box around it
            // searched, reaching 1.7 to each side for an `addDist` of 1.
            if (node && node->CanWalkable(ownerPathID, true))
                nodes.push_back(node);
            else
                Append(nodes, GetNodesWalkableInBox(Pathfinder::GetCell(position - around),
                                                    Pathfinder::GetCell(position + around), ownerPathID));
        }
        return nodes;
    }

    // Half the distance, cut to whole cells, plus one: 0 gives 1 and 3 gives 2. The extra cell
    // makes the box reach past the collider, whose own cells are often blocked.
    const int widen = static_cast<int>(addDist * 0.5f) + 1;
    for (const Ref<engine::Collider>& collider : GetColliders(target)) {
        const engine::Bounds bounds = collider->GetBounds();
        const PathCell low = Pathfinder::GetCell(bounds.Min());
        const PathCell high = Pathfinder::GetCell(bounds.Max());
        // Bounds covering {4, 4} to {5, 5} with a widening of 1 search {3, 3} to {6, 6}, sixteen
        // cells. Boxes of neighbouring colliders overlap, which is one source of repeated nodes.
        Append(nodes,
               GetNodesWalkableInBox({low.X - widen, low.Y - widen}, {high.X + widen, high.Y + widen}, ownerPathID));
    }
    return nodes;
}

} // namespace Zelk
