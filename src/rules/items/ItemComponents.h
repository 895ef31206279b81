#pragma once

#include "foundation/entities/EntityComponent.h"

namespace Zelk {

class Consumable;
class Item;

/// An item lying in a level, which a character can pick up.
class ItemComponent : public EntityComponent {
public:
    class TakeAction;

    /// Null when the entity is missing or no item.
    Shared<Item> item() const;

    void Use(CharacterComponent& character) override;
    /// The end of a pick-up, at the use event of the taker's animation.
    void Take(CharacterComponent& taker);
};

class WeaponComponent : public ItemComponent {};

class ConsumableComponent : public ItemComponent {
public:
    Shared<Consumable> interactive() const;
};

/// An explosive lying in a level.
class ExplosiveComponent : public ItemComponent {
public:
    void Explosion(bool inderectDamage, CharacterComponent& attacker);

protected:
    void Start() override;
};

/// The blast's look and sound, on the template of an explosive or a destructible object.
class ExplosiveLink : public engine::Component {
public:
    static void Describe(engine::Type<ExplosiveLink>& type);

    Shared<engine::Template> Boom;

    void Explosion();
    void Explosion(const Vector3& position, const Quaternion& rotation);
};

} // namespace Zelk
