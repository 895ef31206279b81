#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Zelk {

class CharacterComponent;
class Entity;

/// Shows one entity in the scene. While enabled it is listed in the running game's `EntityHolder`.
class EntityComponent : public engine::Component {
public:
    /// The save file that an object's record travels with.
    NESTED_NAMED_ENUM(SaveMask, Player, Level);

    static void Describe(engine::Type<EntityComponent>& type);

    /// Reads the authored record on first use; null when there is neither an entity nor a record.
    const Shared<Entity>& GetEntity() const;
    void Touch() const;
    /// Attaches the entity and invalidates it.
    void SetEntity(Shared<Entity> entity);
    void LoadEntity(std::string_view text);
    void Reset();

    /// Makes this and every copy of it start from that record, as if it were authored.
    void SetEntityData(std::string text) { mEntityData = std::move(text); }

    virtual SaveMask GetMask() const { return SaveMask::Level; }
    virtual bool CanUse();
    /// Adds the component's own keys to its object's record.
    virtual void OnSerialize(Json&) {}
    /// Reads them back, once the entity is attached.
    virtual void OnDeserialized(const Json&) {}
    virtual void Use(CharacterComponent&) {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    mutable Shared<Entity> mEntity;

private:
    std::string mEntityData;
};

} // namespace Zelk
