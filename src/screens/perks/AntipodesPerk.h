#pragma once

#include "rules/stats/CharacterStats.h"

#include <utility>
#include <vector>

namespace Zelk {

/// Pairs of traits that no character may hold together. A pair works both ways.
class AntipodesPerk {
public:
    using Pair = std::pair<Perk, Perk>;

    /// The pairs of the game, in the order in which they are tried.
    static AntipodesPerk Standard();

    void Add(Perk key, Perk value) { _pairs.emplace_back(key, value); }
    const std::vector<Pair>& Pairs() const { return _pairs; }

    /// Whether the perk is one side of a pair whose other side the test holds.
    template<class Holds>
    bool Conflicts(Perk perk, Holds holds) const
    {
        for (const auto& [key, value] : _pairs) {
            if ((key == perk && holds(value)) || (value == perk && holds(key)))
                return true;
        }
        return false;
    }

private:
    std::vector<Pair> _pairs;
};

} // namespace Zelk
