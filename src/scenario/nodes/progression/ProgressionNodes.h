#pragma once

namespace Zelk {

class Character;
class CharacterComponent;

/// The nodes that grant, take and test perks.
void RegisterPerkNodes();
/// The nodes that give experience and points, and raise and test statistics, skills and modifications.
void RegisterExperienceNodes();
/// The nodes that test and clear the player's conditions, and rename the player.
void RegisterPlayerStateNodes();

/// The record of the character that the player steers, with a role; throws when there is none, so that the node that
/// asks stops.
Character& RequirePlayerRecord();

/// The record of a character that a node found, with a role; throws for anything else.
Character& RequireRecordOf(const CharacterComponent& character);

} // namespace Zelk
