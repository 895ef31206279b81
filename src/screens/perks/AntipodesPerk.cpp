/*
 * Builds the list of mutually exclusive traits that each CreationPerkView and PerkHUD keeps; a
 * trait may stand in several pairs, as Goon does, and their order decides which partner PerkHUD
 * swaps out.
 */
#include "screens/perks/AntipodesPerk.h"

namespace Zelk {

AntipodesPerk AntipodesPerk::Standard()
{
    AntipodesPerk pairs;
    pairs.Add(Perk::BlackBelt, Perk::FrequentShooter);
    pairs.Add(Perk::Technophobe, Perk::HobbyEngineer);
    pairs.Add(Perk::Diplomat, Perk::Jaeger);
    pairs.Add(Perk::Ascetic, Perk::Glutton);
    pairs.Add(Perk::LoneWolf, Perk::Leader);
    pairs.Add(Perk::Goreyka, Perk::MinionFortune);
    pairs.Add(Perk::Goon, Perk::Shifty);
    pairs.Add(Perk::Pathfinder, Perk::MinionFortune);
    pairs.Add(Perk::BlackBelt, Perk::Pathfinder);
    pairs.Add(Perk::Goon, Perk::MorphineDoctor);
    pairs.Add(Perk::Goon, Perk::ChildProdigy);
    return pairs;
}

} // namespace Zelk
