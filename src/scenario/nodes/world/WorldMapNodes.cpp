#include "scenario/nodes/world/WorldNodes.h"

#include "engine/core/Text.h"
#include "foundation/entities/ClassCreator.h"
#include "game/Game.h"
#include "game/levels/LevelNames.h"
#include "game/worldmap/WorldMap.h"
#include "rules/character/Character.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"
#include "screens/worldmap/WorldMapView.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

/// The player keyword that adjusts the chance of an encounter type by a percentage.
constexpr std::string_view EncounterChancePrefix = "_ENC_CPR_";

bool IsCurrentLevel(const std::string& mapName)
{
    return engine::Text::ToLower(mapName) == engine::Text::ToLower(Game::World()->LevelName());
}

/// Sends the party to a level, whose name and entrance may come from keywords. Only a level that the content holds
/// is gone to, so that a keyword cannot make the name of some other file.
class PlayerToLocationNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("levelName", levelName).WhenPresent("entrance", entrance).WhenPresent("autoSave", autoSave);
    }

    void Start() override
    {
        const std::string level = Expand(levelName);
        if (!IsKnownLevel(level))
            Fail(fmt::format("there is no level \"{}\"", level));
        Game::World()->NextLevel(level, Expand(entrance), true, autoSave);
    }

    std::string levelName;
    std::string entrance;
    bool autoSave = false;
};

/// The party's place on the world map, in cells of the walk grid.
class PlayerSetWorldPosNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("px", px).Always("py", py);
    }

    void Start() override { Game::World()->SetWorldPos(px, py); }

    int px = 0;
    int py = 0;
};

class SetWorldMapIDNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("worldmapID", worldmapID);
    }

    void Start() override { Game::World()->SetWorldMapID(worldmapID); }

    std::string worldmapID;
};

class PlayerWhereWorldMapNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("loc", loc);
    }

    bool Test() override { return Game::World()->GetWorldMapShortId() == loc; }

    std::string loc;
};

class PlayerWhereMapLocationNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("mapName", mapName);
    }

    bool Test() override { return IsCurrentLevel(mapName); }

    std::string mapName;
};

/// Goes on only in the named level.
class PlayerMapLocationNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("mapName", mapName);
    }

    void Start() override
    {
        if (IsCurrentLevel(mapName))
            DoneAll(false);
        else
            Cancel();
    }

    std::string mapName;
};

/// Forgets what the party changed in a level, so that the next visit finds it as it was made.
class ResetLevelDataNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("level", level);
    }

    void Start() override
    {
        if (!IsSafeLevelName(level))
            Fail(fmt::format("\"{}\" cannot be a level's name: its saved state is not touched", level));
        Game::World()->ResetLevel(level);
    }

    // A failure goes on as a success would: the level's saved state was only left as it is.
    void OnFailed() override { DoneAll(); }

    std::string level;
};

class AddLocationToMapNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("location", location);
    }

    void Start() override { Game::World()->map().AddLocation(location); }

    std::string location;
};

class HasLocationNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("loc", loc);
    }

    bool Test() override { return Game::World()->map().HasLocation(loc); }

    std::string loc;
};

/// The next step of travel outside a location looks for an encounter at once.
class EncounterStartNode final : public StateNode {
    void Start() override { WorldMapView::StartEncounter(); }
};

/// Goes on only after an encounter of this type, compared exactly.
class EncounterTypeNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("encType", encType);
    }

    void Start() override
    {
        if (Game::World()->LastEncounterType == encType)
            DoneAll(false);
        else
            Cancel();
    }

    std::string encType;
};

class SetEncounterTypeNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("encType", encType);
    }

    void Start() override { Game::World()->LastEncounterType = encType; }

    std::string encType;
};

/// Raises or lowers the player's chance of meeting an encounter type by a percentage. The encounter rules read the
/// type in capitals, so only a key written in capitals takes effect.
class EncounterAddChancePercentNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("key", key).Always("value", value);
    }

    void Start() override
    {
        const Ref<CharacterComponent> player = Require(Game::PlayerCharacter(), "player");
        const Shared<Character> record = Require(player->GetCharacter(), "player record");
        const std::string keyword = std::string(EncounterChancePrefix) + key;
        const int percent = RequireNumber(record->GetValueOrZero(keyword));
        record->AddKeyValue(keyword, std::to_string(percent + value));
    }

    std::string key;
    int value = 0;
};

} // namespace

void RegisterWorldMapNodes()
{
    ClassCreator::Register<PlayerToLocationNode, PlayerSetWorldPosNode, SetWorldMapIDNode, PlayerWhereWorldMapNode,
                           PlayerWhereMapLocationNode, PlayerMapLocationNode, ResetLevelDataNode, AddLocationToMapNode,
                           HasLocationNode, EncounterStartNode, EncounterTypeNode, SetEncounterTypeNode,
                           EncounterAddChancePercentNode>();
}

} // namespace Zelk
