/*
 * Gives the character being made the perk of the clicked starting bundle and keeps each button's
 * tint in step with the choice. The character's perks are the only record of it: `OnClickBundle`
 * writes them and `IsChosen` reads them back, so the buttons need not know of each other. `Update`
 * asks anew each time it runs, which is how a click on one button dims the one chosen before.
 */
#include "hud/overlays/BundleHUD.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"
#include "game/Game.h"
#include "rules/character/Character.h"
#include "rules/prototypes/AvaProto.h"
#include "scene/character/CharacterComponent.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view BundleDescriptionKey = "mainmenu.bundle_desc";
constexpr std::string_view FemaleSuffix = "_fm";
constexpr std::string_view FacePresetStem = "Entities/Ava/ava";
/// The character that the new-game screen makes stands in the menu under this name.
constexpr std::string_view MadeCharacterName = "Player";

// In the order of the `Bundle` enumerators after None. `PerkOf` finds a perk by position, so the
// two lists must change together.
constexpr std::array BundlePerks{Perk::Special_Stalker, Perk::Special_Ranger, Perk::Special_Veteran, Perk::Special_Spec,
                                 Perk::Special_Op};

/// The player's character, or the one being made in the menu before there is a player.
Shared<Character> MadeCharacter()
{
    Ref<CharacterComponent> component = Game::PlayerCharacter();
    if (!component) {
        if (const Ref<SceneObject> made = engine::Scene::Find(MadeCharacterName))
            component = made->GetComponent<CharacterComponent>();
    }
    return component ? component->GetCharacter() : nullptr;
}

bool PresetIsFemale()
{
    const Ref<Game>& game = Game::World();
    // The face index counts from 0 and the assets from 1: index 2 loads "ava3". Without a game the
    // first preset is used.
    const int number = game ? game->PlayerAva() + 1 : 1;
    const Shared<AvaProto> preset =
        ResourceManager::Load<AvaProto>(fmt::format("{}{}", FacePresetStem, number), ResourceManager::EXT_ASSET);
    // A preset that fails to load counts as male.
    return preset && preset->gender != CreatureProto::GenderType::Male;
}

} // namespace

void BundleHUD::Describe(engine::Type<BundleHUD>& type)
{
    type.Field("bundle", &BundleHUD::bundle)
        .Field("description", &BundleHUD::description)
        .Operation("OnClickBundle", &BundleHUD::OnClickBundle);
}

std::optional<Perk> BundleHUD::PerkOf(Bundle bundle)
{
    if (bundle == Bundle::None)
        return std::nullopt;
    // Minus 1 skips None, so Stalker takes index 0. `at` throws, rather than reading past the
    // array, for a bundle without a perk.
    return BundlePerks.at(static_cast<std::size_t>(bundle) - 1);
}

std::string BundleHUD::DescriptionKey(Bundle bundle, bool female)
{
    // Ranger with a female preset gives "mainmenu.bundle_desc_fm.Ranger".
    return fmt::format("{}{}.{}", BundleDescriptionKey, female ? FemaleSuffix : "", engine::EnumName(bundle));
}

void BundleHUD::OnClickBundle()
{
    const Shared<Character> character = MadeCharacter();
    if (!character) {
        Log::Warning("{}: there is no character to give a starting bundle to", GetSceneObject().Path());
        return;
    }
    CharacterProtoStats::PerksContainer& perks = character->ProtoStats().PerksObservable;
    // All bundle perks go first, this button's own included, so at most one is left however often
    // the buttons are clicked. For None nothing is added afterwards.
    for (const Perk perk : BundlePerks)
        perks.Remove(perk);
    if (const std::optional<Perk> perk = PerkOf(bundle))
        perks.Add(*perk);
    if (description)
        description->SetText(Localization::Localize(DescriptionKey(bundle, PresetIsFemale())));
}

bool BundleHUD::IsChosen() const
{
    const Shared<Character> character = MadeCharacter();
    // With no character there are no perks to read, and None shows as the choice.
    if (!character)
        return bundle == Bundle::None;
    const CharacterProtoStats::PerksContainer& perks = character->ProtoStats().PerksObservable;
    if (const std::optional<Perk> own = PerkOf(bundle))
        return perks.Contains(*own);
    // None is chosen when no bundle perk is present; other perks of the character do not count.
    return std::ranges::none_of(BundlePerks, [&perks](Perk perk) { return perks.Contains(perk); });
}

void BundleHUD::Update()
{
    // Set before the button is looked up, so it is right even on an object without one.
    active = IsChosen();
    const Ref<engine::Button> button = GetComponent<engine::Button>();
    if (!button)
        return;
    const Look& look = active ? ActiveLook : InactiveLook;
    engine::ColorBlock colors = button->Colors();
    colors.normal = colors.normal.WithAlpha(look.normal);
    colors.highlighted = colors.highlighted.WithAlpha(look.highlighted);
    colors.pressed = colors.pressed.WithAlpha(look.pressed);
    // Only the alphas were changed, and the button is written to only when one of them differs.
    if (colors != button->Colors())
        button->SetColors(colors);
}

} // namespace Zelk
