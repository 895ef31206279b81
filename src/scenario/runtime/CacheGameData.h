#pragma once

#include "foundation/Prelude.h"

#include <set>

namespace Zelk {

class StateNode;

/// What is remembered from one level change to the next.
class CacheGameData {
public:
    /// A new set of nodes from the graph at a resource path, or null. The file is read once, also when it is missing.
    static Shared<StateNode> LoadSequenceFromPath(const std::string& path);

    static void AddActiveFraction(int fraction);
    /// Every faction that a character was given, and the player's.
    static const std::set<int>& GetActiveFractions();

    static void Reset();
};

} // namespace Zelk
