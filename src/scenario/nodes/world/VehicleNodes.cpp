#include "scenario/nodes/world/WorldNodes.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "game/vehicle/VehicleData.h"
#include "rules/prototypes/DestructibleProtos.h"
#include "scenario/runtime/StateNode.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr float DefaultAddedFuel = 10;

VehicleData& RequireVehicle()
{
    VehicleData* vehicle = Game::World()->Vehicle();
    if (!vehicle)
        throw std::runtime_error("the player has no vehicle");
    return *vehicle;
}

Ref<SceneObject> RequirePlayerObject()
{
    const Ref<CharacterComponent> player = Game::PlayerCharacter();
    if (!player)
        throw std::runtime_error("there is no player");
    return &player->GetSceneObject();
}

Ref<SceneObject> RequirePoint(const std::string& name)
{
    Ref<SceneObject> point = engine::Scene::Find(name);
    if (!point)
        throw std::runtime_error(fmt::format("there is no point \"{}\"", name));
    return point;
}

/// A new vehicle, with an empty tank, in the current level; it replaces any earlier one. One whose look the content
/// lacks could never stand anywhere, so it is not set up.
class VehicleSetupNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("proto", proto);
    }

    void Start() override
    {
        const std::string path = EntityProto::KindPath(InteractiveProto::KindFolder) + proto;
        if (!ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE))
            Fail(fmt::format("there is no vehicle \"{}\"", path));
        Game::World()->AddVehicle(proto);
    }

    std::string proto;
};

/// A negative amount drains the tank.
class VehicleAddFuelNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("value", value);
    }

    void Start() override { Game::World()->VehicleAddFuel(value); }

    float value = DefaultAddedFuel;
};

/// Yes when that much more fuel fits into the tank.
class VehicleFuelFitInsideNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("fuel", fuel);
    }

    bool Test() override { return Game::World()->VehicleFuelFitInside(fuel); }

    int fuel = 0;
};

class VehicleHasFuelNode final : public YesNoNode<> {
    bool Test() override { return Game::World()->VehicleHasFuel(); }
};

/// Yes while the party sits in the vehicle.
class IsCarAvailableNode final : public YesNoNode<> {
    bool Test() override { return Game::World()->IsDriveVehicle(); }
};

class PlayerVehicleOnLocationNode final : public YesNoNode<> {
    bool Test() override { return Game::World()->VehicleOnLocation(); }
};

class VehicleDriveNode final : public StateNode {
    void Start() override { RequireVehicle().drive = true; }
};

/// The party leaves the vehicle, which stands where the player stands.
class VehicleEjectNode final : public StateNode {
    void Start() override
    {
        RequireVehicle();
        const engine::Transform& where = RequirePlayerObject()->GetTransform();
        Game::World()->VehicleEject(where.Position(), where.Rotation());
    }
};

/// Stops the driven vehicle at a point of the level and puts the party beside it.
class PlaceCarNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("enterVehiclePointName", enterVehiclePointName).Always("playerPointName", playerPointName);
    }

    void Start() override
    {
        Game& game = *Game::World();
        if (!game.IsDriveVehicle())
            return;
        if (game.IsOnWorldMap()) {
            engine::Log::Error("try to use PlaceCarNode on WorldMap");
            return;
        }
        const engine::Transform& stop = RequirePoint(enterVehiclePointName)->GetTransform();
        game.VehicleEject(stop.Position(), stop.Rotation());
        if (!playerPointName.empty())
            PlacePlayer(RequirePoint(playerPointName)->GetTransform());
    }

    static void PlacePlayer(const engine::Transform& point)
    {
        const Ref<SceneObject> player = RequirePlayerObject();
        player->GetTransform().SetPosition(point.Position());
        player->GetTransform().SetRotation(point.Rotation());
        player->GetComponent<CharacterComponent>()->ReSpawn();
        Game::World()->AlignTeamMate(player->GetTransform().Position(), true);
    }

    std::string enterVehiclePointName = "EnterVehiclePoint";
    /// A node made afresh puts the party at the exit that comes with the vehicle; a graph without the key moves nobody.
    std::string playerPointName = "OutVehiclePoint";
};

} // namespace

void RegisterVehicleNodes()
{
    ClassCreator::Register<VehicleSetupNode, VehicleAddFuelNode, VehicleFuelFitInsideNode, VehicleHasFuelNode,
                           IsCarAvailableNode, PlayerVehicleOnLocationNode, VehicleDriveNode, VehicleEjectNode,
                           PlaceCarNode>();
}

} // namespace Zelk
