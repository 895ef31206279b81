#pragma once

#include "foundation/Prelude.h"

namespace Zelk {

class EntityComponent;

/// Operations on texts, and the scene queries that scripts and characters share.
class GameUtils {
public:
    /// In a script's object name, the player together with the team mates.
    static constexpr std::string_view TeamMarker = "__PLAYER_AND_TEAM";

    /// Replaces each "$NAME$" by a value of the game, or by a keyword of `storage` or else of the player.
    static std::string ParseValue(const Ref<EntityComponent>& storage, std::string_view text);
    static bool IsTeam(std::string_view text) { return text == TeamMarker; }

    /// A root of that name, else an active object, else whatever lies at that path below a root.
    static Ref<SceneObject> FindHierarchicalSceneObject(std::string_view name);

private:
    static Ref<SceneObject> InternalFindSceneObject(std::string_view name);
};

} // namespace Zelk
