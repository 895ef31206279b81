/*
 * Stages a battle between two or three sides from a seed. The constructor lays the field first,
 * because Enlist reads the blocked cells to find standing room, and then loads all characters as
 * one JSON text of records. Begin runs frames until the battle is on, Frame carries it forward,
 * and SideOf, Describe and Belongings report on it. The destructor removes the root objects that
 * came after the constructor's snapshot and restores the battle speed, so that further skirmishes
 * can use the same engine.
 */
#include "support/Skirmish.h"

#include "combat/battle/Battle.h"
#include "engine/core/Random.h"
#include "engine/core/Scalar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/Game.h"
#include "game/services/GameSettings.h"
#include "game/time/WorldTime.h"
#include "rules/character/Character.h"
#include "rules/factions/Relationship.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CharacterProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/control/CharacterControl.h"
#include "scene/path/Pathfinder.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Zelk::test {
namespace {

// The bounds here and below are inclusive, while the dice leave out their upper bound, hence the
// `+ 1` where they are rolled.
constexpr int FewestSides = 2;
constexpr int MostSides = 3;
constexpr int FewestFighters = 2;
constexpr int MostFighters = 6;
/// The sides stand this many cells from the middle of the field, near enough to see each other across it.
constexpr float SideDistance = 5.5f;
// The size that SideDistance and the number of walls are stated for; both are scaled from it for
// other fields.
constexpr int DefaultFieldCells = 24;
/// On a field of the default size; a larger one has as many for its area.
constexpr int FewestWalls = 8;
constexpr int MostWalls = 14;
constexpr int LongestWall = 3;
/// Walls keep this many cells from the rim, so that nobody is shut in by the field's edge.
constexpr int WallMargin = 2;
// Also the most sides the constructor accepts, since each side needs a letter for its fighters'
// names.
constexpr int SideLetters = 3;
constexpr std::array<char, SideLetters> SideLetter{'A', 'B', 'C'};
constexpr int Enmity = -100;
constexpr int Friendship = 100;

/// A side stands on the cells nearest to its first one, in rings no wider than this.
constexpr int WidestRing = 4;
/// Battles of these are played three times as fast, as a player may set it; the rules do not change.
constexpr float SkirmishBattleSpeed = 3;
/// Noon of the calendar's first day.
constexpr std::int64_t SkirmishHour = 12LL * 60 * 60 * 1000;

/// A remedy that may be used in battle, which the content's medkit may not.
constexpr std::string_view PoulticePath = "Entities/Consumable/Poultice.asset.json";
constexpr std::string_view Poultice =
    R"({"class": "ConsumableProto", "_effects": ["Entities/Effect/Healing"], "UseAP": 2})";

constexpr std::array Roles{"Drifter",   "Fanatic",   "HulkStalker", "ReefRaider", "SaltGuard",
                           "Scavenger", "SeabedDog", "Trader",      "Wrecker"};
constexpr std::array HumanBodies{"BaseMale11",       "BaseMale11_Op",       "BaseMale11_Ranger",
                                 "BaseMale11_Spec",  "BaseMale11_Stalker",  "BaseMale11_Veteran",
                                 "BaseFemale6",      "BaseFemale6_Op",      "BaseFemale6_Ranger",
                                 "BaseFemale6_Spec", "BaseFemale6_Stalker", "BaseFemale6_Veteran"};
// Must match the entry in Roles, as Enlist compares the two to decide who gets a beast's body and
// no kit.
constexpr std::string_view BeastRole = "SeabedDog";

// A firearm with the ammunition it takes. The capacity bounds both the loaded rounds and the spare
// ones that HumanKit rolls.
struct Gun {
    const char* weapon;
    const char* ammo;
    int capacity;
};
constexpr std::array Guns{Gun{"HuntingRifle", "Round762", 5}, Gun{"PumpShotgun", "Shell12", 4},
                          Gun{"ScrapPistol", "Round9", 6}, Gun{"ReefCarbine", "Round762", 20}};
constexpr std::array Blades{"SaltMachete", "ReedKnife", "PipeClub", "Spear"};
// Each human gets a value from 0 to 3 for each of these keywords, rolled separately.
constexpr std::array TacticKeys{"__AI_TACTIC_SHOT_MODE", "__AI_TACTIC_RETREAT_MODE", "__AI_TACTIC_ATTACK_MODE",
                                "__AI_TACTIC_HEAL_MODE"};
constexpr int TacticModes = 4;

// The upper bound of Range is exclusive, so the index runs from 0 to N - 1. The array must not be
// empty.
template<class T, std::size_t N>
const T& Pick(engine::RandomGenerator& dice, const std::array<T, N>& from)
{
    return from[static_cast<std::size_t>(dice.Range(0, static_cast<int>(N)))];
}

bool Chance(engine::RandomGenerator& dice, int percent)
{
    // The roll is 0 to 99: at 70 percent, 0 to 69 succeed. 0 never succeeds and 100 always does.
    return dice.Range(0, 100) < percent;
}

std::string Stack(std::string_view kind, std::string_view proto, int count)
{
    // Doubled braces are literal ones to fmt. Three rounds of Round9 become {"class": "Ammo",
    // "count": "3", "proto": "Round9"}, with the count as a string.
    return fmt::format(R"({{"class": "{}", "count": "{}", "proto": "{}"}})", kind, count, proto);
}

std::string Firearm(const Gun& gun, int loaded)
{
    // The loaded rounds are a whole Ammo stack nested inside the weapon's record.
    return fmt::format(R"({{"class": "Weapon", "count": "1", "proto": "{}", "ammo": {}}})", gun.weapon,
                       Stack("Ammo", gun.ammo, loaded));
}

std::string Transform(PathCell cell, float heading)
{
    // The cell's centre is a point on the ground plane, so its y becomes the third coordinate and
    // the height stays 0. The heading turns about the upright axis.
    const Vector2 centre = Pathfinder::GetPostionByCell(cell.X, cell.Y);
    return fmt::format(R"({{"pos": [{}, 0, {}], "rot": [0, {}, 0], "scale": [1, 1, 1]}})", centre.x, centre.y, heading);
}

/// Hands, bag and tactics of a human: a gun or a blade, sometimes a second weapon, spare rounds, grenades, remedies
/// and armour.
std::string HumanKit(engine::RandomGenerator& dice)
{
    std::vector<std::string> bag;
    // A fragment and not a complete object: each part begins with a comma, because Enlist puts it
    // after the "transform" of a record that is still open.
    std::string kit;
    // Of all humans 70 percent get a gun. The second roll splits the other 30: 9 percent get a
    // ShellBlade stack and 21 percent a single blade.
    if (Chance(dice, 70)) {
        const Gun& gun = Pick(dice, Guns);
        // At least one round is loaded, at most a full magazine: 1 to 20 for the ReefCarbine.
        kit += fmt::format(R"(, "item1": {})", Firearm(gun, dice.Range(1, gun.capacity + 1)));
        // Up to two more magazines of the same ammunition: 1 to 12 rounds for the ScrapPistol.
        if (Chance(dice, 80))
            bag.push_back(Stack("Ammo", gun.ammo, dice.Range(1, 2 * gun.capacity + 1)));
        if (Chance(dice, 40))
            kit += fmt::format(R"(, "item2": {})", Stack("Weapon", Pick(dice, Blades), 1));
    } else if (Chance(dice, 30)) {
        kit += fmt::format(R"(, "item1": {})", Stack("Weapon", "ShellBlade", dice.Range(2, 6)));
    } else {
        kit += fmt::format(R"(, "item1": {})", Stack("Weapon", Pick(dice, Blades), 1));
    }
    if (Chance(dice, 40))
        bag.push_back(Stack("Weapon", "PotGrenade", dice.Range(1, 3)));
    if (Chance(dice, 50))
        bag.push_back(Stack("Consumable", "Poultice", dice.Range(1, 3)));
    if (Chance(dice, 30))
        bag.push_back(Stack("Consumable", "Medkit", 1));
    if (Chance(dice, 25))
        kit += fmt::format(R"(, "armor": {})", Stack("Uniform", "PlateCoat", 1));
    std::string inventory;
    // The separator is left out before the first entry, and an empty bag gives a valid empty list.
    for (const std::string& entry : bag)
        inventory += (inventory.empty() ? "" : ", ") + entry;
    kit += fmt::format(R"(, "inventory": [{}])", inventory);
    std::string keywords;
    // The upper bound is left out, so four modes give "0" to "3", written as strings.
    for (const char* key : TacticKeys)
        keywords += fmt::format(R"({}"{}": "{}")", keywords.empty() ? "" : ", ", key, dice.Range(0, TacticModes));
    return kit + fmt::format(R"(, "keywords": {{{}}})", keywords);
}

// Records an item with the place it was found, and the rounds inside a weapon as a holding of
// their own, such as "A1's hand 1, loaded". An empty place adds nothing.
void AddItem(std::vector<Holding>& into, const Shared<Item>& item, const std::string& place)
{
    if (!item)
        return;
    into.push_back({item, place});
    // An empty magazine is a stand-in without a prototype.
    if (const Shared<Weapon> weapon = item.As<Weapon>(); weapon && weapon->Ammo && weapon->Ammo->Prototype())
        into.push_back({weapon->Ammo, place + ", loaded"});
}

} // namespace

// Rolls only the number of sides and the fighters of each, between 4 and 18 people in all. The
// field's size keeps the plan's default, which a caller may change before building the Skirmish.
SkirmishPlan PlanSkirmish(std::uint32_t seed)
{
    engine::RandomGenerator dice(seed);
    SkirmishPlan plan;
    plan.seed = seed;
    const int sides = dice.Range(FewestSides, MostSides + 1);
    for (int side = 0; side < sides; ++side)
        plan.sides.push_back(dice.Range(FewestFighters, MostFighters + 1));
    return plan;
}

Skirmish::Skirmish(engine::test::FreshEngine& engine, const SkirmishPlan& plan) : _engine(engine)
{
    // Checked before anything is written or created, so a refused plan leaves the engine as it
    // was.
    if (plan.sides.size() < FewestSides || plan.sides.size() > SideLetters)
        throw std::invalid_argument("A skirmish has two or three sides");
    // The remedy has to be in the content before Enlist loads records that name it.
    _engine.WriteContent(std::string(PoulticePath), Poultice);
    // The game's first frame sets the factions up afresh.
    _engine.RunFrames(1);
    // Each skirmish is fought at the same hour, in daylight, whatever the ones before took.
    Game::World()->worldTime().SetStartWorldTime(SkirmishHour);
    // Taken before the field and the fighters exist, because the destructor removes every root
    // that is not in this list.
    _rootsBefore = engine::Scene::AllRoots();
    LayField(plan);
    Enlist(plan);
    // Seeded after the setup, so that the fight starts from the same state of the shared dice
    // however many rolls the setup took. The field and the kits use generators of their own.
    engine::Random::Seed(plan.seed);
    // Changed last: a constructor that throws gets no destructor call, so an earlier failure must
    // not leave the speed altered.
    _battleSpeed = std::exchange(GameSettings::BattleSpeed, SkirmishBattleSpeed);
}

Skirmish::~Skirmish()
{
    // The game may already be gone. If it is there, the battle lets go of its fighters before
    // their objects are destroyed.
    if (const Ref<Game>& game = Game::World())
        game->battle().UnRegisterAll();
    for (const Ref<SceneObject>& root : engine::Scene::AllRoots()) {
        if (std::ranges::find(_rootsBefore, root) == _rootsBefore.end())
            engine::Destroy(root);
    }
    _engine.RunFrames(1);
    GameSettings::BattleSpeed = _battleSpeed;
}

void Skirmish::LayField(const SkirmishPlan& plan)
{
    const int size = plan.fieldCells;
    // Seeded from the plan alone, so the same seed and size give the same walls.
    engine::RandomGenerator dice(plan.seed);
    // Indexed by x, then y. Enlist uses this grid again to keep people off the walls.
    _blocked.assign(static_cast<std::size_t>(size), std::vector<bool>(static_cast<std::size_t>(size), false));
    // The player's corner, walled off on its two open sides.
    for (const auto& [x, y] : {std::array{size - 2, size - 1}, {size - 2, size - 2}, {size - 1, size - 2}})
        _blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    // Scaled by area, multiplying before dividing so that whole numbers lose little: 10 walls
    // become 40 on a field of 48 cells and 2 on one of 12.
    const int walls = dice.Range(FewestWalls, MostWalls + 1) * size * size / (DefaultFieldCells * DefaultFieldCells);
    for (int wall = 0; wall < walls; ++wall) {
        const bool across = Chance(dice, 50);
        const int length = dice.Range(1, LongestWall + 1);
        // The wall's length is taken off the range in the direction it runs, so its far end keeps
        // the margin too. On 24 cells, a wall of 3 across starts at 18 at the latest and ends at
        // 20. Walls may cross, so fewer cells can be blocked than were rolled.
        const int x = dice.Range(WallMargin, size - WallMargin - (across ? length : 1));
        const int y = dice.Range(WallMargin, size - WallMargin - (across ? 1 : length));
        for (int step = 0; step < length; ++step)
            _blocked[static_cast<std::size_t>(across ? x + step : x)][static_cast<std::size_t>(across ? y : y + step)] =
                true;
    }

    // One flat list, column after column: on 24 cells, (2, 5) is at 5 + 2 * 24 = 53. The index
    // must match the order in which the Pathfinder reads its grid.
    std::vector<Node> cells(static_cast<std::size_t>(size * size));
    for (int x = 0; x < size; ++x) {
        for (int y = 0; y < size; ++y)
            cells[static_cast<std::size_t>(y + x * size)].walkable =
                !_blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    engine::Scene::Create("Field")->AddComponent<Pathfinder>()->SetGrid(size, size, std::move(cells));
}

namespace {

/// Each side is the player's friend and the enemy of every other; the relations start from the content's own.
void SetSideRelations(Relationship& relations, int sideCount)
{
    // The reset drops the relations of an earlier skirmish, which used the same side names. After
    // it each pair of sides is set once: 0 with 1, 0 with 2 and 1 with 2.
    relations.Reset();
    for (int side = 0; side < sideCount; ++side) {
        relations.Set(fmt::format("side{}", side), Relationship::_playerFraction, Friendship);
        for (int other = side + 1; other < sideCount; ++other)
            relations.Set(fmt::format("side{}", side), fmt::format("side{}", other), Enmity);
    }
}

/// The free cells of the field around the anchor, ring after ring out to the widest.
std::vector<PathCell> RoomAround(PathCell anchor, int size, const std::vector<std::vector<bool>>& blocked)
{
    // Nearest first, since the caller fills the cells from the front. Ring 0 is the anchor itself,
    // and ring 1 the 8 cells around it. Counting only cells whose larger offset equals the ring
    // keeps one from being listed twice. The bounds are tested before the grid is read, as a ring
    // may reach past the rim.
    std::vector<PathCell> room;
    for (int ring = 0; ring <= WidestRing; ++ring) {
        for (int dx = -ring; dx <= ring; ++dx) {
            for (int dy = -ring; dy <= ring; ++dy) {
                const PathCell cell{anchor.X + dx, anchor.Y + dy};
                const bool onRing = std::max(std::abs(dx), std::abs(dy)) == ring;
                if (onRing && cell.X >= 0 && cell.Y >= 0 && cell.X < size && cell.Y < size &&
                    !blocked[static_cast<std::size_t>(cell.X)][static_cast<std::size_t>(cell.Y)])
                    room.push_back(cell);
            }
        }
    }
    return room;
}

} // namespace

// Writes the onlooker and all fighters as one JSON list, has the game load it, and then finds the
// characters again by name. LayField must have run, as the free cells come from its grid.
void Skirmish::Enlist(const SkirmishPlan& plan)
{
    const int size = plan.fieldCells;
    // Another stream than the field's, so that a change of one leaves the other alone.
    engine::RandomGenerator dice(plan.seed ^ 0x5eedf00du);
    const int sideCount = static_cast<int>(plan.sides.size());
    SetSideRelations(Game::World()->relationship(), sideCount);

    // The onlooker stands in the far corner, which LayField left free behind three blocked cells:
    // (23, 23) on a field of 24.
    std::string records = fmt::format(
        R"([{{"class": "Character", "proto": "BaseMale11", "character": "Player", "name": "Onlooker",
            "caps": "Player", "fraction": "player", "transform": {}}})",
        Transform({size - 1, size - 1}, 0));
    // Remembers who belongs to which side until the loaded objects can be looked up.
    std::vector<std::pair<std::string, int>> names;
    const float middle = static_cast<float>(size) / 2;
    // Turns the whole formation by a random angle, so that the sides do not face each other along
    // the same line in each battle.
    const float turn = dice.Range(0.0f, 2 * engine::Pi);
    for (int side = 0; side < sideCount; ++side) {
        // Even shares of the circle: two sides stand 180 degrees apart, three stand 120.
        const float angle = turn + 2 * engine::Pi * static_cast<float>(side) / static_cast<float>(sideCount);
        const float distance = SideDistance * static_cast<float>(size) / DefaultFieldCells;
        // The cast drops the fraction: on 24 cells at angle 0, 12 + 5.5 gives x = 17, and y is 12.
        const PathCell anchor{static_cast<int>(middle + distance * std::cos(angle)),
                              static_cast<int>(middle + distance * std::sin(angle))};
        // Faces the middle. The x difference comes first in `atan2`, so the angle is measured from
        // the y axis: from (17, 12) it is atan2(-5, 0), or -90 degrees.
        const float heading = engine::RadiansToDegrees *
                              std::atan2(middle - static_cast<float>(anchor.X), middle - static_cast<float>(anchor.Y));
        const std::vector<PathCell> room = RoomAround(anchor, size, _blocked);
        // Walls may have taken too many cells around the anchor. The message names the seed, so
        // that the same field can be laid again.
        if (static_cast<int>(room.size()) < plan.sides[static_cast<std::size_t>(side)])
            throw std::runtime_error(fmt::format("Seed {}: side {} has no room to stand", plan.seed, side));
        for (int member = 0; member < plan.sides[static_cast<std::size_t>(side)]; ++member) {
            const PathCell cell = room[static_cast<std::size_t>(member)];
            // Names such as A1, A2 and B1 are distinct, which the search by name after loading
            // relies on.
            const std::string name = fmt::format("{}{}", SideLetter[static_cast<std::size_t>(side)], member + 1);
            const std::string_view role = Pick(dice, Roles);
            // A beast's role also fixes its body, and it carries nothing; a human's body is picked
            // apart from the role.
            const bool beast = role == BeastRole;
            records += fmt::format(
                R"(, {{"class": "Character", "proto": "{}", "character": "{}", "name": "{}", "fraction": "side{}",
                    "transform": {}{}}})",
                beast ? "SeabedDog" : Pick(dice, HumanBodies), role, name, side, Transform(cell, heading),
                beast ? "" : HumanKit(dice));
            names.emplace_back(name, side);
        }
    }
    records += "]";

    Game::World()->LoadItems("Skirmish", records);
    // A missing character ends the setup with its name in the message, so that _player and the
    // fighters are not left null.
    const auto find = [](const std::string& name) {
        const Ref<SceneObject> object = engine::Scene::Find(name);
        Ref<CharacterComponent> character = object ? object->GetComponent<CharacterComponent>() : nullptr;
        if (!character)
            throw std::runtime_error(fmt::format("The skirmish has no character {}", name));
        return character;
    };
    _player = find("Onlooker");
    for (const auto& [name, side] : names) {
        _fighters.push_back(find(name));
        // Keyed by the component's address, which SideOf looks up.
        _sides[_fighters.back().Get()] = side;
    }
}

// Runs frames until everyone is initialised and the battle has begun. The state is tested before
// each frame, so a battle already on answers true without running one, and a limit of 0 answers
// false.
bool Skirmish::Begin(int frameLimit)
{
    const Battle& battle = Game::World()->battle();
    for (int frame = 0; frame < frameLimit; ++frame) {
        const bool started =
            _player->IsInited() && std::ranges::all_of(_fighters, [](const auto& one) { return one->IsInited(); });
        if (started && battle.InBattle())
            return true;
        Frame();
    }
    return false;
}

void Skirmish::Frame()
{
    // The onlooker has a turn but takes no part, so it is skipped before the frame runs. The
    // fighters are left to the game.
    if (Game::World()->battle().IsOwnTurn(*_player))
        _player->GetController()->SkipTurn(false);
    _engine.RunFrames(1);
}

int Skirmish::SideOf(const CharacterComponent& character) const
{
    // Anyone who was not enlisted on a side has -1, the onlooker included.
    const auto found = _sides.find(&character);
    return found == _sides.end() ? -1 : found->second;
}

std::string Skirmish::Describe(const CharacterComponent& character)
{
    // A character without a record is still described, as "A1 (no role, 0 HP)".
    const Shared<Character> record = character.GetCharacter();
    const Shared<CharacterProto>& role = record ? record->CharProto() : nullptr;
    return fmt::format("{} ({}, {} HP{})", character.GetSceneObject().Name(), role ? role->Name() : "no role",
                       record ? record->HP() : 0, character.IsDead() ? ", dead" : "");
}

// Lists what the fighters and the onlooker carry, then what lies in the scene. Nothing is merged:
// an item that is in two places at once appears twice, each time with its place.
std::vector<Holding> Skirmish::Belongings() const
{
    std::vector<Holding> found;
    std::vector<Ref<CharacterComponent>> people = _fighters;
    people.push_back(_player);
    for (const Ref<CharacterComponent>& person : people) {
        // Someone who is gone or has no record is passed over.
        const Shared<Character> record = person ? person->GetCharacter() : nullptr;
        if (!record)
            continue;
        const std::string& name = person->GetSceneObject().Name();
        // Hands are counted from 1 in the text, from 0 in the array.
        for (std::size_t hand = 0; hand < record->MainItem.size(); ++hand)
            AddItem(found, record->MainItem[hand], fmt::format("{}'s hand {}", name, hand + 1));
        AddItem(found, record->Armor, name + "'s armour");
        AddItem(found, record->Rucksack, name + "'s rucksack");
        AddItem(found, record->Cap, name + "'s cap");
        AddItem(found, record->Mask, name + "'s mask");
        for (const Shared<Item>& item : record->GetInventory().GetItems())
            AddItem(found, item, name + "'s bag");
    }
    // Inactive objects are searched as well, so an item that is hidden in the scene is still
    // listed.
    for (const Ref<ItemComponent>& lying : engine::Scene::FindAll<ItemComponent>(engine::Search::IncludeInactive))
        AddItem(found, lying->item(), "the ground at " + lying->GetSceneObject().Name());
    return found;
}

} // namespace Zelk::test
