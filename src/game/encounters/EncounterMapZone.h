#pragma once

#include "engine/physics/ITriggerListener.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace Zelk {

/// An area of the world map in which some kinds of encounter happen more often while the party is inside.
class EncounterMapZone : public engine::Component, public engine::ITriggerListener {
public:
    struct Chance {
        static void Describe(engine::Type<Chance>& type);

        std::string _type;
        int _value = 0;
    };

    static void Describe(engine::Type<EncounterMapZone>& type);

    /// The weight that this zone adds to an encounter type: its first entry of exactly that type, else 0.
    int GetZoneChance(std::string_view type) const;

    /// Pieces with one id are one area: only the largest of their weights counts.
    std::string zoneId;
    std::vector<Chance> _chances;

    /// The zones that the party is inside, in the order entered; emptied at every level switch.
    static inline std::vector<Ref<EncounterMapZone>> activeZones;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

} // namespace Zelk
