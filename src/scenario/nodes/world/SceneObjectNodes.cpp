#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/BehaviorComponent.h"
#include "foundation/entities/ClassCreator.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/prototypes/EntityProto.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/Explosive.h"
#include "rules/items/WeaponProto.h"
#include "scenario/nodes/world/WorldNodes.h"
#include "scenario/runtime/FindObjectNode.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/Pathfinder.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view LevelRootName = "Level";
constexpr int ScriptedBlastStunChance = 100;

/// A vector key: three numbers, x, y and z; an absent one is zero.
void VectorKey(NodeKeys& keys, std::string_view key, Vector3& value)
{
    keys.Note(key);
    if (const Json* source = keys.Source())
        value = (*source)[key].Size() >= 3 ? Game::DeserializeVector3((*source)[key]) : Vector3(0);
    else if (Json* target = keys.Target())
        target->Set(key, Game::SerializeVector3(value));
}

/// "/Name" is a child of the owner's own name; any other name stands as it is.
std::string SpawnPointName(const Ref<SceneObject>& owner, const std::string& spawnPoint)
{
    if (!spawnPoint.starts_with('/'))
        return spawnPoint;
    return (owner ? owner->Name() : "") + spawnPoint;
}

/// Makes a copy of a scene template at a place, once the template has come.
class SpawnTemplateNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("spawnPoint", spawnPoint)
            .WhenPresent("template", templateName)
            .WhenPresent("useRotation", useRotation)
            .WhenPresent("asChild", asChild);
    }

    void Start() override
    {
        ++_run;
        _hadOwner = static_cast<bool>(sceneObject);
        _scene = engine::Scene::Name();
        // A level switch puts a new copy of the level's root in place of the old one, in the same scene.
        _level = engine::Scene::Find(LevelRootName);
        _hadLevel = static_cast<bool>(_level);
        _origin = spawnPoint.empty() ? sceneObject : engine::Scene::Find(SpawnPointName(sceneObject, spawnPoint));
        if (!_origin)
            Fail(fmt::format("there is no spawn point \"{}\"", SpawnPointName(sceneObject, spawnPoint)));
        Wait();
        const int run = _run;
        ResourceManager::LoadAsync<engine::Template>(
            templateName, ResourceManager::EXT_TEMPLATE,
            ResourceManager::OnLoaded<engine::Template>(
                SharedFrom(this), [this, run](const Shared<engine::Template>& loaded) { OnLoaded(run, loaded); }));
    }

    void OnLoaded(int run, Shared<engine::Template> loaded)
    {
        if (run != _run || (Result != Waiting && Result != Stopped))
            return;
        // The template may come after the place, the owner or the whole level is gone.
        if (!_origin || (_hadOwner && !sceneObject) || (_hadLevel && !_level) || engine::Scene::Name() != _scene) {
            Cancel();
            return;
        }
        if (!loaded)
            loaded = ResourceManager::Load<engine::Template>(templateName, ResourceManager::EXT_TEMPLATE);
        if (!loaded) {
            engine::Log::Error("{}: there is no template \"{}\"", Whereabouts(), templateName);
            Cancel();
            return;
        }
        Place(*loaded);
        DoneAll();
    }

    void Place(const engine::Template& loaded) const
    {
        if (asChild) {
            engine::Instantiate(loaded, _origin);
            return;
        }
        const engine::Transform& origin = _origin->GetTransform();
        engine::Instantiate(loaded, origin.Position(), useRotation ? origin.Rotation() : engine::NoRotation);
    }

    std::string spawnPoint;
    std::string templateName;
    bool useRotation = false;
    bool asChild = false;
    Ref<SceneObject> _origin;
    bool _hadOwner = false;
    std::string _scene;
    Ref<SceneObject> _level;
    bool _hadLevel = false;
    int _run = 0;
};

/// Brings a copy of the graph's own entity into the level at a spawn point.
class SpawnEntityNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Note("item");
        if (const Json* source = keys.Source(); source && source->Has("item"))
            entity = Entity::Load((*source)["item"]);
        else if (Json* target = keys.Target(); target && entity)
            target->Set("item", Entity::Save(entity));
        keys.WhenPresent("spawnPoint", spawnPoint).WhenPresent("useScale", useScale).WhenPresent("addName", addName);
    }

    void Start() override
    {
        const std::string name = SpawnPointName(sceneObject, spawnPoint);
        const Ref<SceneObject> point = engine::Scene::Find(name);
        if (!point)
            Fail("Unable to find spawn point:" + name);
        Require(entity, "entity record in \"item\"");
        const Shared<EntityProto> proto = Require(entity->Prototype(), "prototype of the entity");
        const Shared<engine::Template> body = Require(proto->Template(), "template of " + proto->Name());
        const engine::Transform& place = point->GetTransform();
        const Ref<SceneObject> copy = engine::Instantiate(*body, place.Position(), place.Rotation());
        if (const Ref<EntityComponent> component = copy->GetComponent<EntityComponent>())
            component->SetEntity(Entity::Clone(entity));
        else
            engine::Log::Error("{}: eComp is null", copy->Name());
        if (useScale)
            copy->GetTransform().SetLocalScale(place.LocalScale());
        copy->SetName(addName ? body->Name() + name : name);
    }

    Shared<Entity> entity;
    std::string spawnPoint;
    bool useScale = false;
    bool addName = true;
};

/// An empty marker under the level's root, for nodes that spawn at it later.
class AddSpawnPointNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("spawnName", spawnName);
        VectorKey(keys, "pos", pos);
        VectorKey(keys, "angles", angles);
    }

    void Start() override
    {
        const Ref<SceneObject> level = Require(engine::Scene::Find(LevelRootName), "object \"Level\"");
        const Ref<SceneObject> point = engine::Scene::Create(spawnName, level);
        point->GetTransform().SetLocalPosition(pos);
        point->GetTransform().SetLocalEulerAngles(angles);
    }

    std::string spawnName;
    Vector3 pos{0};
    Vector3 angles{0};
};

/// Shows or hides an object; one that is hidden stops its scripts first.
class ActiveObjectNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("active", active);
    }

private:
    void Start() override
    {
        const Ref<SceneObject> target = GetObject();
        if (!target) {
            engine::Log::Error("ActiveObjectNode null object:{}", objectName);
            return;
        }
        if (!active) {
            if (const Ref<BehaviorComponent> behavior = target->GetComponent<BehaviorComponent>())
                behavior->Deactivate();
        }
        target->SetActive(active);
    }

    bool active = false;
};

/// A character coming in or going out; the duration of its effect is kept for the graph alone.
class CharacterInOutNode final : public ActiveObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        ActiveObjectNode::DescribeKeys(keys);
        keys.Always("effectDuration", effectDuration);
    }

    float effectDuration = 1.5f;
};

/// Takes an object out of the level at once; its scripts stop first. A name that finds nothing removes nothing.
class ObjectRemoveNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("objName", objName);
    }

    void Start() override
    {
        const Ref<SceneObject> target = GameUtils::FindHierarchicalSceneObject(objName);
        if (!target)
            return;
        if (const Ref<BehaviorComponent> behavior = target->GetComponent<BehaviorComponent>())
            behavior->Deactivate();
        engine::DestroyImmediate(Ref<engine::Object>(target));
    }

    std::string objName;
};

/// Moves an object along its own axes.
class MoveObjectNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        VectorKey(keys, "pos", pos);
    }

    void Start() override
    {
        engine::Transform& transform = RequireObject()->GetTransform();
        transform.SetPosition(transform.Position() + transform.TransformDirection(pos));
    }

    Vector3 pos{0};
};

/// The base of the nodes that set one part of an object's placement, in the world or in its parent.
class TransformSetNode : public FindObjectNode {
public:
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.Always("worldSpace", worldSpace);
    }

protected:
    bool worldSpace = false;
};

class TransformSetPositionNode final : public TransformSetNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        TransformSetNode::DescribeKeys(keys);
        VectorKey(keys, "pos", pos);
    }

    void Start() override
    {
        engine::Transform& transform = RequireObject()->GetTransform();
        if (worldSpace)
            transform.SetPosition(pos);
        else
            transform.SetLocalPosition(pos);
    }

    Vector3 pos{0};
};

/// In Euler degrees.
class TransformSetRotationNode final : public TransformSetNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        TransformSetNode::DescribeKeys(keys);
        VectorKey(keys, "euler", euler);
    }

    void Start() override
    {
        engine::Transform& transform = RequireObject()->GetTransform();
        if (worldSpace)
            transform.SetEulerAngles(euler);
        else
            transform.SetLocalEulerAngles(euler);
    }

    Vector3 euler{0};
};

/// In the world, the parents' scale is divided out.
class TransformSetScaleNode final : public TransformSetNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        TransformSetNode::DescribeKeys(keys);
        VectorKey(keys, "scale", scale);
    }

    void Start() override
    {
        engine::Transform& transform = RequireObject()->GetTransform();
        if (!worldSpace) {
            transform.SetLocalScale(scale);
            return;
        }
        transform.SetLocalScale(Vector3(1));
        const Vector3 inherited = transform.WorldScale();
        transform.SetLocalScale(
            {Divided(scale.x, inherited.x), Divided(scale.y, inherited.y), Divided(scale.z, inherited.z)});
    }

    /// A parent squashed flat to nothing leaves the wanted scale as it is.
    static float Divided(float wanted, float inherited) { return inherited == 0 ? wanted : wanted / inherited; }

    Vector3 scale{0};
};

/// A blast on the cell under the object, set off by the player or by nobody.
class ExplosionNode final : public FindObjectNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        FindObjectNode::DescribeKeys(keys);
        keys.WhenPresent("damageType", damageType)
            .WhenPresent("damageRadius", damageRadius)
            .WhenPresent("damageMin", damageMin)
            .WhenPresent("damageMax", damageMax)
            .WhenPresent("attackerIsPlayer", attackerIsPlayer);
    }

    void Start() override
    {
        const Vector3 at = RequireObject()->GetTransform().Position();
        const Ref<Pathfinder> grid = Require(Pathfinder::Instance(), "walk grid");
        const Ref<CharacterComponent> attacker =
            attackerIsPlayer ? Require(Game::PlayerCharacter(), "player's character") : nullptr;
        Game::World()->ExplosionDamage(grid->FindNode(at), attacker.Get(), damageRadius, damageMin, damageMax, false,
                                       ScriptedBlastStunChance, damageType);
    }

    DamageTypeParam damageType = DamageTypeParam::Explosion;
    int damageRadius = 0;
    int damageMin = 0;
    int damageMax = 0;
    bool attackerIsPlayer = true;
};

/// Sets the timer of every explosive that the owner carries, in seconds of world time.
class SetExplosiveTimerNode final : public StateNode {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.WhenPresent("value", value);
    }

    void Start() override
    {
        const Ref<CharacterComponent> owner =
            RequireComponent<CharacterComponent>(Require(sceneObject, "owner object"));
        const Shared<Character> record = Require(owner->GetCharacter(), "character record");
        // A copy: an explosive whose time is up at once may leave the inventory.
        const std::vector<Shared<Item>> items = record->GetInventory().GetItems();
        for (const Shared<Item>& item : items) {
            if (const Shared<Explosive> explosive = item.As<Explosive>())
                explosive->SetTimer(value);
        }
    }

    int value = 0;
};

/// Yes when the two objects are no further apart than the radius.
class PointInsideCircleNode final : public YesNoNode<> {
    void DescribeKeys(NodeKeys& keys) override
    {
        StateNode::DescribeKeys(keys);
        keys.Always("point1", point1).Always("point2", point2).Always("radius", radius);
    }

    bool Test() override
    {
        const Vector3 a = Find(point1)->GetTransform().Position();
        const Vector3 b = Find(point2)->GetTransform().Position();
        const Vector3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z <= radius * radius;
    }

    static Ref<SceneObject> Find(const std::string& name)
    {
        Ref<SceneObject> found = GameUtils::FindHierarchicalSceneObject(name);
        if (!found)
            Fail(fmt::format("there is no object \"{}\"", name));
        return found;
    }

    std::string point1;
    std::string point2;
    float radius = 1;
};

} // namespace

void RegisterSceneObjectNodes()
{
    ClassCreator::Register<SpawnTemplateNode, SpawnEntityNode, AddSpawnPointNode, ActiveObjectNode, CharacterInOutNode,
                           ObjectRemoveNode, MoveObjectNode, TransformSetPositionNode, TransformSetRotationNode,
                           TransformSetScaleNode, ExplosionNode, SetExplosiveTimerNode, PointInsideCircleNode>();
}

} // namespace Zelk
