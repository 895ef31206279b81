/*
 * Sorts pointers to draw entries and joins neighbours into batches. ToBatches compares an entry
 * only with the last batch, so equal items share a call only where the sort before it has brought
 * them together.
 */
#include "engine/render/gl/Batches.h"

#include "engine/render/gl/Device.h"

#include <algorithm>
#include <tuple>

namespace engine::gl {
namespace {

/// Instance ids, unlike addresses, give the same order in every run.
auto BatchKey(const DrawItem& item)
{
    // Only whether there is a block counts here; ToBatches compares the blocks themselves.
    return std::tuple(item.material->InstanceID(), item.mesh->InstanceID(), item.subMesh, item.block != nullptr,
                      item.layer, item.receivesShadows, item.shadowCasting, IsMirrored(item.matrix));
}

// Works out each key once, not at every comparison. The front entry serves only to name the key's
// type and is not read, so an empty list is fine.
template<class KeyOf>
void SortBy(Entries& entries, KeyOf keyOf)
{
    std::vector<std::pair<decltype(keyOf(*entries.front())), const DrawList::Entry*>> keyed;
    keyed.reserve(entries.size());
    for (const DrawList::Entry* entry : entries)
        keyed.emplace_back(keyOf(*entry), entry);

    // The entries lie in one list, so their addresses settle ties in the order of submission.
    std::ranges::sort(keyed);
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = keyed[i].second;
}

} // namespace

void SortForBatching(Entries& entries)
{
    SortBy(entries, [](const DrawList::Entry& entry) { return std::pair(entry.queue, BatchKey(entry.item)); });
}

void SortForBlending(Entries& entries, Vector3 viewDirection)
{
    SortBy(entries, [&](const DrawList::Entry& entry) {
        const float depth = Dot(entry.bounds.center, viewDirection);
        // The minus puts the farthest first. A depth that is not a number would break the order
        // that sorting relies on, so it counts as 0.
        return std::tuple(entry.queue, entry.item.sortingOrder, std::isnan(depth) ? 0 : -depth);
    });
}

std::vector<Batch> ToBatches(const Entries& entries)
{
    std::vector<Batch> batches;
    for (const DrawList::Entry* entry : entries) {
        const DrawItem& item = entry->item;
        if (batches.empty() || batches.back().item.block != item.block ||
            BatchKey(batches.back().item) != BatchKey(item))
            batches.push_back({item, entry->bounds});
        batches.back().bounds.Encapsulate(entry->bounds);
        batches.back().placements.push_back(item.matrix);
    }
    return batches;
}

} // namespace engine::gl
