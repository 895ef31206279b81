#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace Zelk {

/// A table of random encounters, each with the levels it may happen on.
class EncountersProto : public engine::Asset {
public:
    static constexpr std::string_view Folder = "Entities/Encounter";

    struct Encounter {
        static void Describe(engine::Type<Encounter>& type);

        std::string type;
        std::vector<std::string> levels;
        /// The party is set upon: it arrives at one of the attack points.
        bool canAttack = false;
    };

    static void Describe(engine::Type<EncountersProto>& type);

    std::vector<Encounter> encounters;
};

} // namespace Zelk
