#pragma once

#include "engine/core/Ref.h"
#include "foundation/Prelude.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::test {
class FreshEngine;
}

namespace Zelk {
class CharacterComponent;
class Item;
} // namespace Zelk

namespace Zelk::test {

/// Who fights whom, and on how large a field.
struct SkirmishPlan {
    std::uint32_t seed = 1;
    /// The number of fighters of each side, up to 81.
    std::vector<int> sides;
    /// The field is a square of this many cells a side.
    int fieldCells = 24;
};

/// Two or three sides of 2 to 6 fighters each, as the seed has it.
SkirmishPlan PlanSkirmish(std::uint32_t seed);

/// Where an item lies, for a report.
struct Holding {
    Shared<Item> item;
    std::string place;
};

/// A fight between hostile sides of the content's roles, with their own weapons, grenades and remedies, on a walk
/// grid strewn with walls that block sight. A player looks on from a walled-off corner and ends each of his turns at
/// once, so that the AI decides everything. The seed lays out the field, picks the fighters and seeds the game's
/// random source. Its battles run at three times the usual speed. The skirmish's objects, and whatever they dropped,
/// go with it.
class Skirmish {
public:
    Skirmish(engine::test::FreshEngine& engine, const SkirmishPlan& plan);
    ~Skirmish();

    Skirmish(const Skirmish&) = delete;
    Skirmish& operator=(const Skirmish&) = delete;

    /// Runs frames until every fighter has started and the battle has begun; false when it never began.
    bool Begin(int frameLimit);
    /// One frame; in the player's turn he ends it first.
    void Frame();

    const std::vector<Ref<CharacterComponent>>& Fighters() const { return _fighters; }
    const Ref<CharacterComponent>& Player() const { return _player; }
    /// The side's number, from 0; -1 for anyone who is not a fighter.
    int SideOf(const CharacterComponent& character) const;
    /// What the text shows of a fighter: its name, role and state.
    static std::string Describe(const CharacterComponent& character);

    /// Every item on the field: in the hands, on the bodies and in the bags of the fighters and the player, loaded in
    /// their weapons, and lying on the ground.
    std::vector<Holding> Belongings() const;

private:
    void LayField(const SkirmishPlan& plan);
    void Enlist(const SkirmishPlan& plan);

    engine::test::FreshEngine& _engine;
    std::vector<Ref<SceneObject>> _rootsBefore;
    std::vector<Ref<CharacterComponent>> _fighters;
    Ref<CharacterComponent> _player;
    std::vector<std::vector<bool>> _blocked;
    std::map<const CharacterComponent*, int> _sides;
    float _battleSpeed = 1;
};

} // namespace Zelk::test
