#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>

namespace engine {

class Collider;
class ColliderProxy;

/// Keeps track of what is inside each trigger, looking only at colliders that have moved.
class TriggerPairs {
public:
    void NoteMove(ColliderProxy& proxy);

    /// Tells the listeners: first all exits, then all entries.
    void Step();

private:
    struct Pair {
        Ref<Collider> trigger;
        Ref<Collider> visitor;
    };

    /// The serial numbers of the two. A collider that is enabled anew gets another, and so leaves and enters again.
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    using Pairs = std::map<Key, Pair>;

    Pairs TakeExits();
    Pairs FindEntries();
    bool StillHolds(Key key, const Pair& pair) const;

    Pairs _inside;
    std::map<std::uint64_t, Ref<Collider>> _moved;
};

} // namespace engine
