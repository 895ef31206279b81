/*
 * Plays the item screens at random and checks after every step that no item has appeared, vanished
 * or come to be in two places. The fixture stocks a party, a trader, a chest, a body and the
 * ground, and Count adds up all of these plus whatever the open screens hold. Step picks one
 * action from what is on screen and returns a description of it, which the test puts in the
 * failure message with the steps before it. NoteGathered has to follow each step and each frame,
 * because Count relies on it to avoid counting ground items twice. A second test checks that the
 * canvas stack is restored after a trade.
 */
#include "combat/control/PlayerControl.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "foundation/prototypes/EntityProto.h"
#include "game/Game.h"
#include "hud/barter/BarterHUD.h"
#include "hud/hub/PlayerHUD.h"
#include "hud/inventory/CharacterSelectorHUD.h"
#include "hud/inventory/InventoryDropZone.h"
#include "hud/inventory/InventoryHUD.h"
#include "hud/items/BackpackHUD.h"
#include "hud/items/InventorySlot.h"
#include "hud/items/ItemMenuHUD.h"
#include "hud/items/MoveItemHUD.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemComponents.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/character/CharacterComponent.h"
#include "scene/path/PathTest.h"
#include "support/Characters.h"

#include <fmt/format.h>

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace Zelk::test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// Address sanitizer slows the run a good deal, so such a build plays fewer steps.
constexpr int ConservationSteps = 2000;
#else
constexpr int ConservationSteps = 10000;
#endif

using Caps = Character::CharacterCaps;
using Location = InventorySlot::LocationType;

// The weapon of an empty hand. Screens may show or hand out fists freely, so the tally skips them
// by this name.
constexpr std::string_view FistName = "Fist";

/// Every place an item can be in, while the item screens are played at random: the party, a trader, a chest, a body,
/// the ground around the player and whatever the open screens hold.
class ItemConservationTest : public PathTest {
protected:
    // The order matters: the item kinds are written before anything loads them, and the people
    // exist before Stock fills their bags.
    ItemConservationTest()
    {
        Grid({".......", ".......", ".......", ".......", ".......", ".......", "......."});
        WriteKinds();
        RunFrames(1);
        // Money is an ordinary item kind here, so coins that change hands in a trade are tallied
        // like the rest.
        Game::World()->m_MoneyProto = ItemProtoRef(std::string("Entities/Item/Coin"));
        hud = Game::WorldHUD();
        // With no HUD both screens stay null instead of crashing here, and the tests report it
        // through their first assertion.
        screen = hud ? hud->Inventory() : nullptr;
        barter = hud ? hud->Barter() : nullptr;

        player = Person("Player", Caps::Player, At(3, 3));
        const Ref<PlayerControl> control = player->GetSceneObject().AddComponent<PlayerControl>();
        control->SetCharacterComponent(player);
        Game::World()->SetPlayer(control);
        trader = Person("Trader", Caps::None, At(5, 5));
        body = Person("Body", Caps::None, At(3, 4));
        mate = Person("Mate", Caps::TeamMate, At(2, 2));
        Stock();
        RunFrames(1);
    }

    /// Each kind of item lies in the level with a look of its own, so that whatever is put down can lie there.
    void WriteKinds()
    {
        // Writes the asset that defines the kind and, under the same path, the template of the
        // object that lies in the level.
        const auto kind = [this](std::string_view path, std::string_view asset) {
            WriteContent(fmt::format("{}.asset.json", path), asset);
            WriteContent(fmt::format("{}.template.json", path),
                         R"({"components": {"ItemComponent": {}, "SphereCollider": {"radius": 0.5}}})");
        };
        kind("Entities/Item/Stone", R"({"class": "ItemProto", "Weight": 100, "Cost": 2})");
        // Not collectable, which is why Stock adds lamps as separate items with a count of one.
        kind("Entities/Item/Lamp", R"({"class": "ItemProto", "Weight": 300, "Cost": 7, "Collectable": false})");
        kind("Entities/Item/Coin", R"({"class": "ItemProto", "Weight": 0, "Cost": 1})");
        kind("Entities/Ammo/Round9", R"({"class": "AmmoProto", "Type": "Ammo9mm", "Cost": 1})");
        kind("Entities/Weapon/Pistol",
             R"({"class": "WeaponProto", "Weight": 1000, "Cost": 20, "Ammo": "Entities/Ammo/Round9",
                 "AmmoCapacity": 8})");
        // A weapon that stacks, so the run also covers items that are weapons and have a count
        // above one.
        kind("Entities/Weapon/Dart", R"({"class": "WeaponProto", "Stack": true, "Cost": 1})");
        kind("Entities/Uniform/Cap", R"({"class": "UniformProto", "UniformType": "Cap", "Cost": 3})");
        kind("Entities/Uniform/Vest", R"({"class": "UniformProto", "UniformType": "Armor", "Cost": 9})");
        kind("Entities/Uniform/Scarf", R"({"class": "UniformProto", "UniformType": "Mask", "Cost": 2})");
        kind("Entities/Uniform/Pack", R"({"class": "UniformProto", "UniformType": "Backpack", "Cost": 5})");
        // Fists get an asset but no template, as they are not meant to lie on the ground.
        WriteContent(fmt::format("Entities/Weapon/{}.asset.json", FistName),
                     R"({"class": "WeaponProto", "weaponType": "Unarmed"})");
    }

    /// What each of them carries, what the chest holds and what lies on the ground.
    void Stock()
    {
        // Items are spread over bags, hands, worn slots, loaded weapons, the chest and the ground,
        // so that each kind of holder is part of the first tally.
        Fill(mate->GetCharacter()->GetInventory(), {{"Item/Stone", 3}, {"Ammo/Round9", 4}});

        Character& me = *player->GetCharacter();
        Fill(me.GetInventory(), {{"Item/Stone", 12},
                                 {"Item/Lamp", 1},
                                 {"Item/Lamp", 1},
                                 {"Item/Coin", 40},
                                 {"Ammo/Round9", 30},
                                 {"Weapon/Dart", 6},
                                 {"Uniform/Cap", 1},
                                 {"Uniform/Vest", 1}});
        me.MainItem[0] = Loaded(5);
        me.Mask = Make("Uniform/Scarf").As<Uniform>();
        Character& seller = *trader->GetCharacter();
        Fill(seller.GetInventory(), {{"Item/Stone", 5},
                                     {"Item/Coin", 300},
                                     {"Ammo/Round9", 50},
                                     {"Uniform/Pack", 1},
                                     {"Item/Lamp", 1},
                                     {"Weapon/Dart", 3}});
        seller.GetInventory().Add(Loaded(2));
        Fill(chest, {{"Item/Stone", 7}, {"Ammo/Round9", 9}, {"Uniform/Scarf", 1}, {"Item/Coin", 15}});
        Character& dead = *body->GetCharacter();
        Fill(dead.GetInventory(), {{"Item/Coin", 8}, {"Item/Lamp", 1}, {"Weapon/Dart", 2}});
        dead.Armor = Make("Uniform/Vest").As<Uniform>();
        dead.MainItem[0] = Loaded(3);
        // Zero hit points make this character a body to loot, after its bag and worn slots are
        // filled.
        dead.SetHP(0);
        // One item lies in the player's own cell and the others in the cells to either side.
        Lying("Stone", 4, At(3, 3));
        Lying("Pack", 1, At(2, 3));
        Lying("Dart", 2, At(4, 3));
    }

    // Builds the scene object and gives it a record with a human shape. Both unarmed entries point
    // to the fists, and the shape is set before the component receives the record.
    Ref<CharacterComponent> Person(std::string_view name, Caps caps, Vector3 position)
    {
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "{}", "layer": "Character", "position": [{}, {}, {}],
                "components": {{"CharacterComponent": {{}}, "CapsuleCollider": {{}}, "Animator": {{}}}}}})",
            name, position.x, position.y, position.z));
        Ref<CharacterComponent> person = object->GetComponent<CharacterComponent>();
        const Shared<Character> record = MakeCharacter(caps);
        const Shared<CreatureProto> shape = MakeShared<CreatureProto>();
        shape->creatureType = CreatureProto::CreatureType::Human;
        shape->Unarmed1 = {WeaponProtoRef(fmt::format("Entities/Weapon/{}", FistName))};
        shape->Unarmed2 = shape->Unarmed1;
        record->SetCreatureProto(shape);
        person->SetEntity(record);
        return person;
    }

    /// "Item/Stone" is "Entities/Item/Stone".
    static Shared<Item> Make(std::string_view path, int count = 1)
    {
        // Splits at the first slash: "Uniform/Vest" loads "Vest" from "Entities/Uniform/". The
        // path must contain a slash, or the whole of it would be taken as both folder and name.
        const std::size_t slash = path.find('/');
        Shared<Item> item =
            LoadPrototype<EntityProto>(fmt::format("Entities/{}/", path.substr(0, slash)), path.substr(slash + 1))
                ->CreateEntity()
                .As<Item>();
        item->SetCount(count);
        return item;
    }

    // The rounds are an item of their own inside the pistol, so Loaded(5) adds one Pistol and five
    // Round9 to the tally.
    static Shared<Item> Loaded(int rounds)
    {
        const Shared<Weapon> pistol = Make("Weapon/Pistol").As<Weapon>();
        pistol->Ammo = Make("Ammo/Round9", rounds).As<Ammo>();
        return pistol;
    }

    // Makes a new item for each pair, so naming the same path twice gives two separate objects.
    static void Fill(Inventory& inventory, std::initializer_list<std::pair<std::string_view, int>> stacks)
    {
        for (const auto& [path, count] : stacks)
            inventory.Add(Make(path, count), false);
    }

    void Lying(std::string_view name, int count, Vector3 position)
    {
        // Any name but Pack and Dart ends up as a stone, so a new kind on the ground needs its own
        // case here.
        const std::string path = name == "Pack" ? "Uniform/Pack" : name == "Dart" ? "Weapon/Dart" : "Item/Stone";
        const Ref<SceneObject> object = Build(fmt::format(
            R"({{"name": "Lying{}", "position": [{}, {}, {}],
                "components": {{"ItemComponent": {{}}, "SphereCollider": {{"radius": 0.5}}}}}})",
            name, position.x, position.y, position.z));
        object->GetComponent<ItemComponent>()->SetEntity(Make(path, count));
    }

    static std::string KindOf(const Item& item)
    {
        // The qualified call asks for the prototype as Entity declares it, whatever a derived
        // class offers under that name.
        const Shared<EntityProto>& kind = item.Entity::Prototype();
        return kind ? kind->Name() : "an item of no kind";
    }

    /// What every prototype adds up to, and where each item object is.
    struct Tally {
        // Counts by the name of the prototype, so splitting or merging stacks leaves them
        // unchanged.
        std::map<std::string, int> totals;
        // Keyed by address, which identifies an item only while it lives. Each tally is therefore
        // filled in one go, and addresses are not compared between tallies.
        std::map<const Item*, std::string> places;
        std::vector<std::string> twice;

        void Add(const std::string& holder, const Shared<Item>& item)
        {
            // A weapon that was never loaded carries rounds of no kind, which count for nothing.
            if (!item || !item->Entity::Prototype() || KindOf(*item) == FistName)
                return;
            // emplace keeps the first holder when the item is already known, so the message can
            // name both places. The count is still added below, so an item held twice upsets the
            // totals as well.
            const auto [at, fresh] = places.emplace(item.Get(), holder);
            if (!fresh)
                twice.push_back(
                    fmt::format("{} x{} in {} and in {}", KindOf(*item), item->Count(), at->second, holder));
            totals[KindOf(*item)] += item->Count();
            // Looks inside weapons, so rounds moved by loading or unloading stay in the sum.
            if (const Shared<Weapon> weapon = item.As<Weapon>())
                Add(holder + ", loaded", weapon->Ammo);
        }

        void Add(const std::string& holder, const Inventory* inventory)
        {
            // Null is allowed, since a closed screen has no list to offer.
            if (inventory)
                for (const Shared<Item>& item : inventory->GetItems())
                    Add(holder, item);
        }

        /// A body that is being looted lists what it wears in the pocket, which holds it until the screen closes.
        void Add(const std::string& holder, const Character& character, bool looted)
        {
            // The bag is counted in either case; just the worn slots are left to the pocket while
            // the body is looted.
            Add(holder + "'s bag", &character.GetInventory());
            if (looted)
                return;
            Add(holder + "'s first hand", character.MainItem[0]);
            Add(holder + "'s second hand", character.MainItem[1]);
            Add(holder + "'s cap", character.Cap);
            Add(holder + "'s armour", character.Armor);
            Add(holder + "'s mask", character.Mask);
            Add(holder + "'s rucksack", character.Rucksack);
        }
    };

    // Walks through every holder once. The result depends on gathered being up to date, so
    // NoteGathered must have run since the last change.
    Tally Count() const
    {
        Tally tally;
        // The right side of an open barter screen can be the chest, the trader's own bag or a
        // pocket made for the body. The first two are counted under their owners, so they are
        // cleared here, and a pocket that remains means the body is being looted.
        const Inventory* pocket = barter && barter->IsShown() ? barter->RightInventory() : nullptr;
        if (pocket == &chest || pocket == &trader->GetCharacter()->GetInventory())
            pocket = nullptr;
        for (const Ref<CharacterComponent>& person : {player, mate, trader, body})
            tally.Add(person->GetSceneObject().Name(), *person->GetCharacter(), person == body && pocket);
        tally.Add("the chest", &chest);
        // While the inventory screen is open its ground list holds what lay around; those objects go when it
        // closes.
        const Inventory* ground = screen ? screen->GroundInventory() : nullptr;
        tally.Add("the ground list", ground);
        // An object that the ground list took over still exists while the screen is open, so it is
        // skipped. One put down since then is not in gathered and counts.
        for (const Ref<ItemComponent>& lying : engine::Scene::FindAll<ItemComponent>()) {
            if (!ground || !gathered.contains(lying.Get()))
                tally.Add("the level at " + lying->GetSceneObject().Name(), lying->item());
        }
        if (barter) {
            tally.Add("the left offer", barter->LeftTradeInventory());
            tally.Add("the right offer", barter->RightTradeInventory());
            tally.Add("the loot pocket", pocket);
        }
        return tally;
    }

    /// The cells on the open screens, and the places they can be dropped on.
    std::vector<Ref<InventorySlot>> Cells() const
    {
        // Slots without an item are left out, so the actions can read a cell's item without a null
        // check.
        std::vector<Ref<InventorySlot>> cells;
        const auto lists = [&cells](const SceneObject& root) {
            for (const Ref<BackpackHUD>& list : root.GetComponentsInChildren<BackpackHUD>())
                for (const Ref<InventorySlot>& slot : list->GetAllSlots())
                    if (slot->HasItem())
                        cells.push_back(slot);
        };
        if (screen && screen->IsShown()) {
            lists(screen->GetSceneObject());
            // Worn items sit in drop zones and not in a backpack list, so their slots are fetched
            // separately.
            for (const Ref<InventoryDropZone>& zone : Equipment())
                if (const Ref<InventorySlot> slot = SlotOf(zone); slot && slot->HasItem())
                    cells.push_back(slot);
        }
        if (barter && barter->IsShown())
            lists(barter->GetSceneObject());
        return cells;
    }

    // Needs an inventory screen, as it reads the fields without a check. Entries may be null, and
    // Zones removes those.
    std::vector<Ref<InventoryDropZone>> Equipment() const
    {
        return {screen->MainItem, screen->SecondItem, screen->RucksackItem,
                screen->CapItem,  screen->ArmorItem,  screen->MaskItem};
    }

    // Both screens add their zones if both are shown, so a cell of one may be dropped on a zone of
    // the other.
    std::vector<Ref<InventoryDropZone>> Zones() const
    {
        std::vector<Ref<InventoryDropZone>> zones;
        if (screen && screen->IsShown()) {
            zones = Equipment();
            zones.push_back(screen->BackpackZone);
            zones.push_back(screen->GroundZone);
        }
        if (barter && barter->IsShown())
            for (const Ref<InventoryDropZone>& zone :
                 {barter->LeftDropZone, barter->LeftTradeDropZone, barter->RightDropZone, barter->RightTradeDropZone})
                zones.push_back(zone);
        std::erase_if(zones, [](const Ref<InventoryDropZone>& zone) { return !zone; });
        return zones;
    }

    // The list must not be empty: size() - 1 would wrap round to a huge upper bound. The reference
    // points into the list and is good only as long as that lives.
    template<class T>
    const T& Pick(const std::vector<T>& among)
    {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
    }

    // Gives 0 to below - 1, so below has to be at least 1.
    int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }

    // Has to be called before the action, which may empty the slot or merge the stack away.
    static std::string Name(const Ref<InventorySlot>& slot)
    {
        const Shared<Item> item = slot->GetItem();
        return fmt::format("{} x{} from {}", KindOf(*item), item->Count(), engine::EnumName(slot->Location()));
    }

    /// Does one random thing a player, a script or the game may do to the item screens, and says what it was.
    /// Notes what an inventory screen that has just opened took off the ground.
    void NoteGathered()
    {
        // No ground list means the inventory screen is closed, so the notes are dropped and the
        // next opening starts afresh.
        const Inventory* ground = screen->GroundInventory();
        if (!ground) {
            gathered.clear();
            return;
        }
        // Notes already taken are kept while the screen stays open. Items dragged out of the
        // ground list later still leave their old objects behind, and a new search would miss
        // those.
        if (!gathered.empty())
            return;
        for (const Ref<ItemComponent>& lying : engine::Scene::FindAll<ItemComponent>())
            if (std::ranges::find(ground->GetItems(), lying->item()) != ground->GetItems().end())
                gathered.insert(lying.Get());
    }

    std::string Step()
    {
        // Enough points for every screen, however often it is opened.
        player->GetCharacter()->SetAP(100);
        // Copies of the references, taken before the action, so a screen that rebuilds its lists
        // midway does not disturb the choice.
        const std::vector<Ref<InventorySlot>> cells = Cells();
        const std::vector<Ref<InventoryDropZone>> zones = Zones();
        // The roll sets how often each action comes up: 5 in 22 open a screen and 5 drop a cell. A
        // roll whose action is not possible falls through to the later tests. A 6 with no cells,
        // for example, answers an open count dialog or else ends in ActOutside.
        int kind = Roll(22);
        // Nobody opens a screen over the loading picture.
        if (kind < 5 && hud->HasWaitState())
            kind = 22;
        // The 22 set above lies past all the branches and goes straight to ActOutside, the one
        // place that can take the loading picture away.
        if (kind < 5)
            return OpenScreen(kind);
        if (kind < 10 && !cells.empty() && !zones.empty())
            return DropCell(cells, zones);
        if (kind < 12 && !cells.empty())
            return TapCell(cells);
        if (kind < 13 && !cells.empty() && hud->itemMenu)
            return ChooseFromMenu(cells);
        if (kind == 13 && (screen->IsShown() || barter->IsShown()))
            return SwitchMember();
        if (kind == 14 && !hud->HasWaitState()) {
            // A dialog hands the inventory a member, over whatever is open.
            const Ref<CharacterComponent>& member = Roll(2) == 0 ? player : mate;
            screen->Show(*member);
            return fmt::format("the inventory opened on {} by a script", member->GetSceneObject().Name());
        }
        if (kind < 18 && hud->moveItem && hud->moveItem->IsShown())
            return AnswerCountDialog();
        return ActOutside();
    }

    /// Kinds 0 to 4: a screen opened.
    std::string OpenScreen(int kind)
    {
        if (kind < 2) {
            hud->ShowInventory();
            return "the inventory button";
        }
        if (kind == 2) {
            BarterHUD::BarterContext trade;
            trade.leftInventory = &player->GetCharacter()->GetInventory();
            trade.rightInventory = &trader->GetCharacter()->GetInventory();
            // A trade that is already open is left alone, since preparing it again would replace
            // its context halfway. Prepare has to come before Show.
            if (!barter->IsShown()) {
                barter->Prepare(trade);
                barter->Show(true);
            }
            return "trading with the trader";
        }
        if (kind == 3) {
            hud->ShowPocket(*player, chest, false, "", nullptr, nullptr);
            return "looting the chest";
        }
        player->DoPocket(*body, false);
        return "looting the body";
    }

    std::string DropCell(const std::vector<Ref<InventorySlot>>& cells, const std::vector<Ref<InventoryDropZone>>& zones)
    {
        const Ref<InventorySlot>& cell = Pick(cells);
        const Ref<InventoryDropZone>& zone = Pick(zones);
        // The text is put together first, because afterwards the cell may hold something else or
        // nothing.
        std::string what = fmt::format("{} dropped on {}", Name(cell), zone->GetSceneObject().Name());
        // One drop in three goes through the full drag, with the start and end calls around it;
        // the others drop directly, as a script might.
        if (Roll(3) == 0) {
            hud->BeginItemDrag(cell);
            zone->Drop(cell);
            hud->EndItemDrag(cell);
            return what + " while dragged";
        }
        zone->Drop(cell);
        return what;
    }

    std::string TapCell(const std::vector<Ref<InventorySlot>>& cells)
    {
        const Ref<InventorySlot>& cell = Pick(cells);
        const std::string what = Name(cell);
        switch (Roll(3)) {
        case 0:
            cell->OnDoubleClick();
            return what + " double-tapped";
        case 1: {
            // The party's tabs: the player, the team mate, and one past the end.
            const int member = Roll(3);
            // Cells come from shown screens, so if the inventory is not shown the barter screen
            // must be. With both open, the inventory takes the call.
            if (screen->IsShown())
                screen->OnTeammateTabItemDrop(cell, member);
            else
                barter->OnTeammateTabItemDrop(cell, member);
            return fmt::format("{} given to member {}", what, member);
        }
        default:
            break;
        }
        // Asks for the whole stack, with the count read at this moment.
        cell->OnItemStatusChangeClick(cell->GetItem()->Count(), true);
        return what + " moved by its button";
    }

    std::string ChooseFromMenu(const std::vector<Ref<InventorySlot>>& cells)
    {
        // The item menu's choices that move things; using is left out.
        const Ref<InventorySlot>& cell = Pick(cells);
        const std::string what = Name(cell);
        using Menu = ItemMenuHUD::MenuType;
        // Pick returns a reference into the temporary list, so the choice is copied before the
        // list goes away at the end of the statement.
        const Menu choice = Pick(std::vector<Menu>{Menu::Drop, Menu::Unload, Menu::Info, Menu::None});
        hud->BeginItemMenu(cell);
        hud->itemMenu->Choose(choice);
        hud->EndItemMenu(cell);
        return fmt::format("{} chosen for {}", engine::EnumName(choice), what);
    }

    std::string SwitchMember()
    {
        // The shoulder buttons of a gamepad step through the party.
        const int member = Roll(2);
        // The selection is shared between the screens and does not refresh them, so the open one
        // is told to read the character again. Step makes sure that one of them is shown.
        CharacterSelectorHUD::SetCharacter(CharacterSelectorHUD::GetCharacterByIndex(member));
        if (screen->IsShown())
            screen->InvalidateCharacter();
        else
            barter->InvalidateCharacter();
        return fmt::format("the screen switched to member {}", member);
    }

    std::string AnswerCountDialog()
    {
        switch (Roll(3)) {
        case 0: {
            // 0 to 11 covers an answer of nothing and answers larger than many of the stacks, such
            // as the mate's 3 stones.
            const int count = Roll(12);
            hud->moveItem->OnValueChanged(count);
            hud->moveItem->Done();
            return fmt::format("the count dialog answered {}", count);
        }
        case 1:
            hud->moveItem->Cancel();
            return "the count dialog cancelled";
        default:
            hud->moveItem->Dismiss();
            return "the count dialog dismissed";
        }
    }

    /// Whatever else a player or a script does to the screens from outside them.
    std::string ActOutside()
    {
        // A 9 falls to the default and does nothing, which lets a frame pass with the screens as
        // they are.
        switch (Roll(10)) {
        case 0:
            screen->Close();
            return "the inventory closed";
        case 1:
            screen->Hide(Roll(2) == 0);
            return "the inventory hidden";
        case 2: {
            // Whoever takes the screen away sees to the canvases, as the loading picture does.
            const bool shown = screen->IsShown();
            hud->DeactivateInventory();
            if (UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
                shown && stack.Count() > depth && stack.Top() == UI::Utils::CanvasesSwitcher::CanvasKind::UI)
                stack.Pop(UI::Utils::CanvasesSwitcher::CanvasKind::UI);
            return "the inventory deactivated from outside";
        }
        case 3:
            barter->Trade();
            return "the trade button";
        case 4:
            barter->Close();
            return "the barter screen closed";
        case 5:
            hud->DeactivateBarter();
            return "the barter screen deactivated from outside";
        case 6:
            if (barter->IsShown())
                barter->TakeAll();
            return "take all";
        case 7:
            // A level switch is rarer than a tap, or the screens would hardly be seen.
            if (Roll(4) != 0)
                return "a frame";
            // While this picture is up, Step opens no screens, until the case below removes it.
            hud->ShowLoadingSplash(false, false, false, false);
            return "a loading picture";
        case 8:
            if (hud->HasWaitLoading())
                hud->SetWaitState(nullptr);
            return "the loading picture gone";
        default:
            return "a frame";
        }
    }

    Ref<PlayerHUD> hud;
    Ref<InventoryHUD> screen;
    Ref<BarterHUD> barter;
    Ref<CharacterComponent> player;
    Ref<CharacterComponent> trader;
    Ref<CharacterComponent> body;
    Ref<CharacterComponent> mate;
    // Belongs to the fixture and to no scene object. Count recognises it by its address when the
    // barter screen shows it.
    Inventory chest;
    /// What lay on the ground when the inventory screen last opened.
    std::set<const ItemComponent*> gathered;
    // Every random choice goes through this generator, so with the same seed and standard library
    // a failing run can be repeated.
    std::mt19937 random;
    /// The canvas stack with no screen open.
    int depth = 0;
};

TEST_F(ItemConservationTest, RandomPlayOfTheItemScreensNeitherMakesNorLosesAnything)
{
    ASSERT_TRUE(screen && barter && hud->moveItem) << "the game's HUD has the item screens";
    constexpr std::uint32_t Seed = 20261229;
    random.seed(Seed);
    // The sums that must hold from here on. Round9, for instance, starts at 103: 4 with the mate,
    // 35 with the player, 52 with the trader, 9 in the chest and 3 in the body's pistol.
    const Tally start = Count();
    ASSERT_TRUE(start.twice.empty());
    // Taken while no screen is open. ActOutside uses it so as not to pop a canvas below this
    // level.
    depth = hud->GetCanvasesStackedSwitcher().Count();
    // The steps before a failing one, which usually set it up.
    std::deque<std::string> before;
    for (int step = 0; step < ConservationSteps; ++step) {
        const std::string what = Step();
        // Called before and after the frame, since a screen can open or close in the step itself
        // or in the frame that follows.
        NoteGathered();
        RunFrames(1);
        NoteGathered();
        const Tally now = Count();
        // Taken at every step, so an error is reported against the step that caused it.
        const std::vector<std::string> errors = TakeErrors();
        const std::string where =
            fmt::format("seed {}, step {}: {}\nafter: {}", Seed, step, what, fmt::join(before, "; "));
        // Checked before the totals, because it names the item and both its holders, while the
        // totals would only show a wrong number.
        ASSERT_TRUE(now.twice.empty()) << where << "\n" << fmt::format("{}", fmt::join(now.twice, "\n"));
        ASSERT_EQ(now.totals, start.totals) << where;
        ASSERT_TRUE(errors.empty()) << where << "\n" << fmt::format("{}", fmt::join(errors, "\n"));
        // Added after the checks, so a failing step is not listed among its own predecessors. The
        // newest comes first and six are kept.
        before.push_front(what);
        if (before.size() > 6)
            before.pop_back();
    }
    TakeWarnings();
}

TEST_F(ItemConservationTest, ATradeOpenedOverTheInventoryLeavesTheCanvasesAsTheyWere)
{
    ASSERT_TRUE(screen && barter);
    const UI::Utils::CanvasesStackedSwitcher& stack = hud->GetCanvasesStackedSwitcher();
    // Plain copies of the count and the top, since the stack itself is a live reference that
    // changes with every screen.
    const int count = stack.Count();
    const auto top = stack.Top();
    hud->ShowInventory();
    ASSERT_TRUE(screen->IsShown());
    BarterHUD::BarterContext trade;
    trade.leftInventory = &player->GetCharacter()->GetInventory();
    trade.rightInventory = &trader->GetCharacter()->GetInventory();
    barter->Prepare(trade);
    barter->Show(true);
    // The trade must hide the inventory by itself. If the inventory's canvas stayed on the stack,
    // the count at the end would be too high.
    EXPECT_FALSE(screen->IsShown());
    barter->Close();
    RunFrames(1);
    EXPECT_EQ(stack.Count(), count);
    EXPECT_EQ(stack.Top(), top);
    TakeWarnings();
}

} // namespace

} // namespace Zelk::test
