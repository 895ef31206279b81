/*
 * Dresses a character's model: it picks skin, hair and beard, hangs weapons, shields and clothes
 * on the skeleton's link bones, and loads the animation set that fits the weapon. The Invalidate
 * methods rebuild one slot each from what the Character holds now, so they are called after the
 * data changes. They empty the bone, and AttachModel then puts a prepared copy on it. A weapon
 * change also starts an asynchronous load of animations, which ends in SetupAnimatorTriggers.
 * Looks that are drawn at random are written back to the character or item, so later rebuilds show
 * the same ones.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/entities/EntityComponent.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/GameUtils.h"
#include "rules/character/Character.h"
#include "rules/inventory/Inventory.h"
#include "rules/items/ItemProtos.h"
#include "rules/items/Uniform.h"
#include "rules/items/Weapon.h"
#include "rules/items/WeaponProto.h"
#include "rules/prototypes/CreatureProto.h"
#include "scene/body/CharacterSkeleton.h"
#include "scene/body/GenderLink.h"
#include "scene/body/WeaponLink.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

// The folders end in a slash because names are appended to them directly.
constexpr std::string_view SkinFolder = "Models/Skins/";
constexpr std::string_view AppearanceFolder = "Entities/Appearance/";
constexpr std::string_view PumpkinHeadParticle = "Particles/PumpkinHead";
/// The animator knows machine guns as rifles; only their animation set differs.
constexpr int MachineGunAnimType = 9;
// These are values of GetWeaponAnimType. A type of 0, which AnimTypeOf gives where there is no
// weapon, falls to the unarmed set in OverridesFor.
constexpr int RifleAnimType = 2;
constexpr int PistolAnimType = 1;
constexpr int MeleeAnimType = 3;
constexpr int AssaultRifleAnimType = 8;

/// A draw of a look that is still unset: from the first member after `Random` to the last.
template<class E>
int DrawLook()
{
    // The upper bound is left out of the draw: an enum of five members, 0 to 4, gives Range(1, 5)
    // and so 1 to 4. This needs `Random` to be 0 and the members to follow without gaps.
    return Random::Range(1, static_cast<int>(engine::EnumValues<E>().size()));
}

/// The ending that a body's material takes for a look: "" for none, else a blank and the look's number.
std::string SkinSuffix(int skin)
{
    if (skin == engine::ToInt(Character::Skin::NoSkin))
        return "";
    // Material names count looks from 0 while the enum counts from 1, so look 3 ends in " 2".
    return " " + std::to_string(skin > 0 ? skin - 1 : skin);
}

Color HairTint(Character::HairColor color)
{
    using HairColor = Character::HairColor;
    // The wearer's colour is laid over white hair; values without a case of their own come out
    // black.
    switch (color) {
    case HairColor::Dark:
        return GameUtils::HexToColor("110B0B");
    case HairColor::Brown:
        return GameUtils::HexToColor("392613");
    case HairColor::Gray:
        return Color{0.5f, 0.5f, 0.5f, 1};
    case HairColor::Blond:
        return GameUtils::HexToColor("86694d");
    case HairColor::Blond_2:
        return GameUtils::HexToColor("ffd092");
    case HairColor::Foxy:
        return GameUtils::HexToColor("d06b4b");
    case HairColor::DarkGray:
        return GameUtils::HexToColor("585858");
    default:
        return Color::Black;
    }
}

Shared<engine::Material> LoadSkinMaterial(std::string_view name)
{
    return ResourceManager::Load<engine::Material>(std::string(SkinFolder) + std::string(name),
                                                   ResourceManager::EXT_MATERIAL);
}

/// The body's material named for the look, or, for a material that carries a look already, the plain one.
Shared<engine::Material> BodySkin(const engine::Material& current, const std::string& suffix)
{
    const std::string& name = current.Name();
    // Cutting at the last blank keeps endings from piling up: "Body 2" with the suffix " 4" asks
    // for "Body 4", not "Body 2 4". A plain "Body" is used whole.
    const std::size_t blank = name.rfind(' ');
    const bool hasLook = blank != std::string::npos && blank > 0;
    const std::string base = hasLook ? name.substr(0, blank) : name;
    if (Shared<engine::Material> skin = LoadSkinMaterial(base + suffix))
        return skin;
    // A body that already carried a look falls back to the plain material when the wanted one is
    // missing, so it does not keep the old look. Null tells SwapMaterials to leave the material
    // alone.
    return hasLook ? LoadSkinMaterial(base) : nullptr;
}

/// Swaps each material of the renderers below `root` for what `choose` gives; null keeps it.
template<class Renderer, class Choose>
void SwapMaterials(const SceneObject& root, Choose choose)
{
    for (const Ref<Renderer>& renderer : root.GetComponentsInChildren<Renderer>()) {
        // Works on a copy of the list and sets it back whole, so each material keeps its position,
        // including empty ones.
        std::vector<Shared<engine::Material>> materials = renderer->SharedMaterials();
        for (Shared<engine::Material>& material : materials) {
            if (!material)
                continue;
            if (Shared<engine::Material> swapped = choose(*material))
                material = std::move(swapped);
        }
        renderer->SetSharedMaterials(std::move(materials));
    }
}

void DestroyChildren(const Transform& bone)
{
    // The list is a copy, so destroying the objects does not disturb the loop. They are destroyed
    // at once, which lets callers attach a new model right after without the old one beside it.
    const std::vector<Ref<SceneObject>> children = bone.GetSceneObject().Children();
    for (const Ref<SceneObject>& child : std::ranges::reverse_view(children))
        engine::DestroyImmediate(child);
}

Shared<engine::Template> LoadAppearance(std::string_view name)
{
    const std::string path = std::string(AppearanceFolder) + std::string(name);
    Shared<engine::Template> look = ResourceManager::Load<engine::Template>(path, ResourceManager::EXT_TEMPLATE);
    // Not fatal: the null goes back to ShowLook, which has already emptied the bone.
    if (!look)
        Log::Warning("Appearance: there is no \"{}\"; the bone stays empty", path);
    return look;
}

/// Hair and beards are white, to be tinted per wearer.
void ShowLook(const std::string& name, Transform& bone, const Color& tint)
{
    // Cleared before loading, so a look that cannot be found leaves the bone bare and not with the
    // previous hair.
    DestroyChildren(bone);
    const Shared<engine::Template> look = LoadAppearance(name);
    if (!look)
        return;
    const Ref<SceneObject> copy = engine::Instantiate(*look, &bone.GetSceneObject());
    for (const Ref<engine::Renderer>& renderer : copy->GetComponentsInChildren<engine::Renderer>()) {
        for (const Shared<engine::Material>& material : renderer->Materials()) {
            if (material)
                material->SetMainColor(tint);
        }
    }
}

void WarnMissingBone(const CharacterComponent& character, std::string_view bone, std::string_view what)
{
    Log::Warning("{}: the model has no {} for {}; it is not shown", character.GetSceneObject().Path(), bone, what);
}

// Null stands for "nothing to show", whether the item, its prototype or its template is missing,
// so callers need a single check.
Shared<engine::Template> TemplateOf(const Shared<Item>& item)
{
    const Shared<ItemProto> proto = item ? item->Prototype() : nullptr;
    return proto ? proto->Template() : nullptr;
}

Shared<UniformProto> UniformProtoOf(const Shared<Uniform>& uniform)
{
    return uniform ? uniform->Prototype() : nullptr;
}

// A shield is carried in the rucksack slot and known only by this perk. InvalidateRucksack and
// InvalidateShield both ask here, so it is shown by one of them and not by both.
bool IsShield(const Shared<Uniform>& uniform)
{
    const Shared<UniformProto> proto = UniformProtoOf(uniform);
    return proto && proto->HasPerk(UniformPerk::Shield);
}

int AnimTypeOf(const Shared<Weapon>& weapon)
{
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    // 0 means no weapon or no prototype.
    return proto ? proto->GetWeaponAnimType() : 0;
}

int AnimatorWeaponType(int animType)
{
    // Turns 9 into 2 and passes other types on, so an assault rifle stays 8 here although
    // OverridesFor gives it the rifle set.
    return animType == MachineGunAnimType ? RifleAnimType : animType;
}

/// The animation set for a kind of weapon, with a shield where there is a set for that; null when it has none.
const AnimationOverridesRef* OverridesFor(const CreatureProto& creature, int animType, bool hasShield)
{
    // The pointers lead into the creature's prototype, so the caller must keep that alive while it
    // uses the result.
    const AnimationOverridesRef* base = &creature.UnarmedAnimatorController;
    const AnimationOverridesRef* shield = &creature.UnarmedAndSheildAnimatorController;
    switch (animType) {
    case PistolAnimType:
        base = &creature.PistolAnimatorController;
        shield = &creature.PistolAndShieldAnimatorController;
        break;
    case RifleAnimType:
    case AssaultRifleAnimType:
        base = &creature.RifleAnimatorController;
        shield = nullptr;
        break;
    case MeleeAnimType:
        base = &creature.MeleeAnimatorController;
        shield = &creature.MeleeAndShieldAnimatorController;
        break;
    case MachineGunAnimType:
        base = &creature.MachineGunAnimatorController;
        // Null marks kinds of weapon that have no set with a shield; they use the base set even if
        // a shield is worn.
        shield = nullptr;
        break;
    default:
        break;
    }
    // The base set decides first: without a valid one, a shield set is not used either.
    if (!base->IsValid())
        return nullptr;
    // A pistol with a shield takes the combined set if that is valid, else the plain pistol set.
    return hasShield && shield && shield->IsValid() ? shield : base;
}

/// The links of a model just put in the hand, on its top object.
Ref<WeaponLink> LinkOf(const Ref<SceneObject>& model)
{
    // Null both for a model that was not attached and for one without links; the weapon is then
    // shown but _weapon stays null.
    return model ? model->GetComponent<WeaponLink>() : nullptr;
}

UniformProto::AppearanceMask HiddenBy(const Shared<Uniform>& headgear)
{
    const Shared<UniformProto> proto = UniformProtoOf(headgear);
    // Headgear that is absent hides nothing, so the masks of cap and mask can simply be joined.
    return proto ? proto->HideMask : UniformProto::AppearanceMask{};
}

} // namespace

// Divides part by part: (1, 1, 1) by (2, 2, 4) gives (0.5, 0.5, 0.25). No part of `b` may be zero.
Vector3 CharacterComponent::ReScale(const Vector3& a, const Vector3& b)
{
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}

// Returns the worn copy, or null if gender removed it. The caller must have checked that there is
// a skeleton, because its scale is read here without a test.
Ref<SceneObject> CharacterComponent::AttachModel(const engine::Template& model, Transform& bone, bool byGender)
{
    // The copy is made below an inactive holder, so that the parts that only a loose item needs are gone before
    // anything of it starts.
    const Ref<SceneObject> holder = engine::Scene::Create("Unpacking");
    holder->SetActive(false);
    Ref<SceneObject> copy = engine::Instantiate(model, holder);
    // Only the top object is searched, so entities and colliders deeper in the model stay.
    for (const Ref<EntityComponent>& entity : copy->GetComponents<EntityComponent>())
        engine::DestroyImmediate(entity);
    for (const Ref<engine::Collider>& collider : copy->GetComponents<engine::Collider>())
        engine::DestroyImmediate(collider);
    if (byGender)
        ShowObjectByGender(*copy);
    // A model that is cut, whole, for the other gender is not worn at all.
    if (!copy) {
        engine::DestroyImmediate(holder);
        return nullptr;
    }
    // The body's scale is divided out, since the bone will apply it again: a model of scale 1 on a
    // skeleton of scale 2 gets 0.5 and ends up at its own size.
    const Vector3 scale = ReScale(copy->GetTransform().LocalScale(), GetSkeleton()->GetTransform().LocalScale());
    // Leaving the inactive holder is what lets the copy come alive, so it happens after the
    // clean-up above.
    copy->SetParent(&bone.GetSceneObject(), engine::Keep::LocalPlacement);
    copy->GetTransform().SetLocalPlacement(Vector3(0), engine::NoRotation, scale);
    // Only now, when the copy hangs on the bone; earlier it would be destroyed along with the
    // holder.
    engine::DestroyImmediate(holder);
    return copy;
}

// Switches on the parts for the wearer's gender and destroys the others. If the top object itself
// is for the other gender, `go` is gone on return, so the caller has to check its own reference.
void CharacterComponent::ShowObjectByGender(SceneObject& go)
{
    const Shared<Character> character = GetCharacter();
    const Shared<CreatureProto> creature = character ? character->creatureProto() : nullptr;
    // Without a character or prototype the male parts are kept, the same default as in
    // InitAppearance.
    const CreatureProto::GenderType gender = creature ? creature->genderType : CreatureProto::GenderType::Male;
    // Inactive objects are included because the copy sits below an inactive holder and its parts
    // may be switched off themselves.
    for (const Ref<GenderLink>& link : go.GetComponentsInChildren<GenderLink>(engine::Search::IncludeInactive)) {
        // Destroying one part takes along any links nested below it, which are still in this list.
        if (!link)
            continue;
        if (link->gender == gender)
            link->GetSceneObject().SetActive(true);
        else
            engine::DestroyImmediate(&link->GetSceneObject());
    }
}

// Replaces `Random` values by a draw stored in the character, then shows the result. Running it
// again keeps the same looks.
void CharacterComponent::InitAppearance()
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    const Shared<CreatureProto> creature = character->creatureProto();
    const bool isMale = !creature || creature->IsMale();

    // Drawn before the suffix is made, which needs a settled look.
    if (character->GetSkin() == Character::Skin::Random)
        character->SetSkin(static_cast<Character::Skin>(DrawLook<Character::Skin>()));
    const std::string suffix = SkinSuffix(engine::ToInt(character->GetSkin()));
    SwapMaterials<engine::SkinnedMeshRenderer>(
        GetSceneObject(), [&suffix](const engine::Material& material) { return BodySkin(material, suffix); });

    if (character->GetHairColor() == Character::HairColor::Random)
        character->SetHairColor(static_cast<Character::HairColor>(DrawLook<Character::HairColor>()));
    // One tint for both hair and beard, so they match.
    const Color tint = HairTint(character->GetHairColor());

    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (skeleton && skeleton->HairLink) {
        // Drawn only if the model has a bone for hair; otherwise the character's hair stays
        // `Random`.
        if (character->GetHair() == Character::Hair::Random) {
            // Hair styles lie in one enum with a stretch for each gender. Both ends belong to it,
            // hence the + 1: from 20 to 24 the call is Range(20, 25).
            const auto [first, last] = isMale ? std::pair(Character::Hair_Man::Start, Character::Hair_Man::End)
                                              : std::pair(Character::Hair_Girl::Start, Character::Hair_Girl::End);
            character->SetHair(
                static_cast<Character::Hair>(Random::Range(engine::ToInt(first), engine::ToInt(last) + 1)));
        }
        // Values below the first real style mean no hair. The member's name is also the name of
        // the template, so renaming a member requires renaming its resource.
        if (character->GetHair() >= Character::Hair::Businessman)
            ShowLook(engine::EnumName(character->GetHair()), *skeleton->HairLink, tint);
        else
            DestroyChildren(*skeleton->HairLink);
    }
    if (skeleton && skeleton->BeardLink) {
        if (character->GetBeard() == Character::Beard::Random)
            character->SetBeard(static_cast<Character::Beard>(DrawLook<Character::Beard>()));
        // Works like the hair: values before the first real beard leave the bone empty, and the
        // enum name picks the template.
        if (character->GetBeard() >= Character::Beard::Whiskers)
            ShowLook(engine::EnumName(character->GetBeard()), *skeleton->BeardLink, tint);
        else
            DestroyChildren(*skeleton->BeardLink);
    }
}

// The shield is rebuilt through InvalidateWeapon, so passing false leaves it as it is along with
// the weapon.
void CharacterComponent::InvalidateAllSlots(bool shouldInvalidateWeapons)
{
    if (shouldInvalidateWeapons)
        InvalidateWeapon(false);
    InvalidateRucksack();
    InvalidateCap();
    InvalidateArmor();
    InvalidateMask();
}

// Rebuilds the model in the hand and picks the matching animations. With `playAnim` the shield is
// left where it is. Once there is a skeleton and a character, `onWeaponLoaded` is run by the
// animation load if one started, else at the end of this method.
void CharacterComponent::InvalidateWeapon(bool playAnim, const Action<>& onWeaponLoaded)
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    // Dropped before the old model is destroyed, so it does not refer to a model that is gone.
    _weapon = nullptr;
    const Shared<Weapon> weapon = character->GetWeapon(character->MainItemIndex);
    bool loadStarted = false;

    if (const Ref<Transform> bone = skeleton->WeaponLink) {
        DestroyChildren(*bone);
        int animType = 0;
        if (const Shared<engine::Template> model = TemplateOf(weapon)) {
            _weapon = LinkOf(AttachModel(*model, *bone, true));
            animType = AnimTypeOf(weapon);
        }
        // A fishing rod is found by the item held, not through GetWeapon. It replaces _weapon,
        // borrows the melee animations and is attached without sorting its parts by gender.
        const Shared<Item>& inHand = character->MainItem[character->MainItemIndex];
        if (inHand && inHand->Prototype().As<FishingRodProto>()) {
            if (const Shared<engine::Template> rod = TemplateOf(inHand))
                _weapon = LinkOf(AttachModel(*rod, *bone, false));
            animType = MeleeAnimType;
        }
        // Also called with type 0, so that empty hands bring back the unarmed set.
        loadStarted = LoadWeaponAnimations(animType, onWeaponLoaded);
    } else if (TemplateOf(weapon)) {
        WarnMissingBone(*this, "WeaponLink", "the weapon");
    }

    // True only for a weapon that has ammunition set and none left; a weapon without an Ammo
    // object passes false.
    if (_weapon && weapon)
        _weapon->UpdateVisual(weapon->Ammo && weapon->Ammo->Count() == 0);
    InvalidateShotMode(false);
    if (!playAnim)
        InvalidateShield(InvalidateShieldMode::Auto);
    // A started load runs the callback itself, so calling it here too would run it twice.
    if (!loadStarted && onWeaponLoaded)
        onWeaponLoaded();
}

// Returns true only if a load was started, and with that takes over calling `onWeaponLoaded`. On
// false the caller has to do it.
bool CharacterComponent::LoadWeaponAnimations(int animType, const Action<>& onWeaponLoaded)
{
    const Ref<engine::Animator> animator = GetAnimator();
    const Shared<Character> character = GetCharacter();
    if (!animator || !animator->IsActiveAndEnabled() || !character)
        return false;
    const bool hasShield = character->HasShield();
    // Set only if the controller has the parameter, as found by the last SetupAnimatorTriggers.
    if (_hasAnimParamWeaponType)
        animator->SetInteger("WeaponType", AnimatorWeaponType(animType));
    if (_hasAnimParamShield)
        animator->SetBool("HasShield", hasShield);
    const Shared<CreatureProto> creature = character->creatureProto();
    const AnimationOverridesRef* overrides = creature ? OverridesFor(*creature, animType, hasShield) : nullptr;
    // No set for this weapon: the animator keeps its present controller.
    if (!overrides)
        return false;
    // The callback is captured by value because the load may finish after this method has
    // returned. It runs after the new set is in place, so it can already use the new parameters.
    overrides->GetAsync({this, [this, onWeaponLoaded](const Shared<engine::OverrideSet>& controller) {
                             OnAnimationControllerLoaded(controller);
                             if (onWeaponLoaded)
                                 onWeaponLoaded();
                         }});
    return true;
}

void CharacterComponent::OnAnimationControllerLoaded(const Shared<engine::OverrideSet>& controller)
{
    const Ref<engine::Animator> animator = GetAnimator();
    if (!animator)
        return;
    // A set that failed to load leaves the animator with the one it has.
    if (controller)
        animator->SetController(controller);
    // A step of zero seconds: the animator is evaluated with the new set without moving the
    // animation on.
    if (animator->GetSceneObject().ActiveInHierarchy())
        animator->Advance(0);
    // Comes last, since it reads the parameters of the controller just set and renews the
    // remembered values.
    SetupAnimatorTriggers();
}

// Puts the shield on the arm or the back. `Pickaback` forces the back, `Auto` takes the back if
// the weapon needs both hands, and other modes use the arm.
void CharacterComponent::InvalidateShield(InvalidateShieldMode mode)
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !skeleton->ShieldLink || !character)
        return;
    // Both places are emptied first, because the shield may move from one to the other. This also
    // clears it when none is worn any more.
    DestroyChildren(*skeleton->ShieldLink);
    if (skeleton->ShieldBackLink)
        DestroyChildren(*skeleton->ShieldBackLink);
    if (!IsShield(character->Rucksack))
        return;
    Ref<Transform> bone = skeleton->ShieldLink;
    if (mode == InvalidateShieldMode::Pickaback) {
        bone = skeleton->ShieldBackLink;
    } else if (mode == InvalidateShieldMode::Auto) {
        const Shared<Weapon> weapon = character->GetWeapon(character->MainItemIndex);
        const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
        if (proto && proto->BothHands)
            bone = skeleton->ShieldBackLink;
    }
    // Can only be the bone on the back, as ShieldLink was checked above.
    if (!bone) {
        WarnMissingBone(*this, "ShieldBackLink", "the shield");
        return;
    }
    if (const Shared<engine::Template> model = TemplateOf(character->Rucksack))
        AttachModel(*model, *bone, true);
}

// Passing null for `uniform` simply empties the bone, which is how a slot is cleared.
void CharacterComponent::RebuildUniform(const Shared<Uniform>& uniform, Transform& bone, bool withLooks)
{
    DestroyChildren(bone);
    const Shared<engine::Template> model = TemplateOf(uniform);
    if (!model)
        return;
    const Ref<SceneObject> copy = AttachModel(*model, bone, true);
    // `uniform` is not null here, since TemplateOf found a model through it. The copy can be null
    // if it was cut for the other gender.
    if (copy && withLooks)
        InvalidateSkinItem(*copy, *uniform);
}

void CharacterComponent::InvalidateRucksack()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    if (!skeleton->RucksackLink) {
        // A shield gives no warning, as it does not need this bone.
        if (character->Rucksack && !IsShield(character->Rucksack))
            WarnMissingBone(*this, "RucksackLink", "the rucksack");
        return;
    }
    // A shield counts as no rucksack, so a rucksack worn before is still removed from the back.
    RebuildUniform(IsShield(character->Rucksack) ? nullptr : character->Rucksack, *skeleton->RucksackLink, false);
}

void CharacterComponent::InvalidateArmor()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    if (!skeleton->ArmorLink) {
        if (character->Armor)
            WarnMissingBone(*this, "ArmorLink", "the armour");
        return;
    }
    // Armour takes no drawn looks and does not affect hair or beard, so there is nothing to
    // refresh after it.
    RebuildUniform(character->Armor, *skeleton->ArmorLink, false);
}

void CharacterComponent::InvalidateCap()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    if (skeleton->CapLink)
        RebuildUniform(character->Cap, *skeleton->CapLink, true);
    else if (character->Cap)
        WarnMissingBone(*this, "CapLink", "the cap");
    // Runs even without a CapLink: what is hidden depends on the item worn, not on its model being
    // shown.
    InvalidateAppearance();
}

void CharacterComponent::InvalidateMask()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    if (skeleton->MaskLink)
        RebuildUniform(character->Mask, *skeleton->MaskLink, true);
    else if (character->Mask)
        WarnMissingBone(*this, "MaskLink", "the mask");
    // The mask can hide hair or beard just as the cap can, so both are worked out again.
    InvalidateAppearance();
}

void CharacterComponent::InvalidateAppearance()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    const Shared<Character> character = GetCharacter();
    if (!skeleton || !character)
        return;
    // The masks are joined, so hair hidden by both cap and mask stays hidden when only one of them
    // comes off.
    const UniformProto::AppearanceMask hide = HiddenBy(character->Cap) | HiddenBy(character->Mask);
    // The bone is switched off and its model kept, so the hair returns without being loaded again.
    if (skeleton->HairLink)
        skeleton->HairLink->GetSceneObject().SetActive(!engine::HasFlags(hide, UniformProto::AppearanceMask::Hair));
    if (skeleton->BeardLink)
        skeleton->BeardLink->GetSceneObject().SetActive(!engine::HasFlags(hide, UniformProto::AppearanceMask::Beard));
}

// Expects a fresh copy of the item's model: the ending is added to the whole material name, so a
// second pass over swapped materials would add it again. Materials for which no look is found stay
// as they are.
void CharacterComponent::InvalidateSkinItem(SceneObject& go, SkinItem& skinItem)
{
    if (skinItem.skin == SkinItem::Skin::NoSkin)
        return;
    if (skinItem.skin == SkinItem::Skin::Random) {
        // Written back to the item, which therefore keeps its look when it is taken off and put on
        // again.
        skinItem.skin = static_cast<SkinItem::Skin>(DrawLook<SkinItem::Skin>());
        // `NoSkin` is tested again because the draw itself can land on it.
        if (skinItem.skin == SkinItem::Skin::NoSkin)
            return;
    }
    const std::string suffix = SkinSuffix(engine::ToInt(skinItem.skin));
    SwapMaterials<engine::Renderer>(
        go, [&suffix](const engine::Material& material) { return LoadSkinMaterial(material.Name() + suffix); });
}

// Either swaps at once or starts the switching animation. In the second case MainItemIndex is not
// changed here; that is left to OnSwitchWeapon.
void CharacterComponent::SwitchWeapon()
{
    const Shared<Character> character = GetCharacter();
    // A request made while an animation is awaited is dropped, not queued.
    if (_waitAnimation || !character)
        return;
    const int active = AnimTypeOf(character->GetWeapon(character->MainItemIndex));
    const int other = AnimTypeOf(character->GetWeapon(1 - character->MainItemIndex));
    const Ref<engine::Animator> animator = GetAnimator();
    // With nothing in either hand slot, or a body that cannot play the switch, there is no
    // animation to wait for.
    if ((active == 0 && other == 0) || !IsHuman() || !animator) {
        OnSwitchWeapon();
        return;
    }
    WaitAnimation();
    _switchingWeapon = true;
    // Set before the trigger, so the animator already knows the next weapon when the switch
    // begins.
    animator->SetInteger("NextWeaponType", AnimatorWeaponType(other));
    animator->SetTrigger("WeaponSwitch");
}

void CharacterComponent::OnSwitchWeapon()
{
    const Shared<Character> character = GetCharacter();
    if (!character)
        return;
    // There are two slots, 0 and 1, so 1 - index is the other one.
    character->MainItemIndex = 1 - character->MainItemIndex;
    // Passing true leaves the shield alone, so it is not rebuilt for the new weapon by this call.
    InvalidateWeapon(true);
}

// Removes only the model. The character still holds the weapon, and InvalidateWeapon shows it
// again.
void CharacterComponent::HideWeapon()
{
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (!skeleton)
        return;
    _weapon = nullptr;
    if (skeleton->WeaponLink)
        DestroyChildren(*skeleton->WeaponLink);
}

void CharacterComponent::RemoveWeapon()
{
    const Shared<Character> character = GetCharacter();
    const Shared<Weapon> weapon = character ? character->GetWeapon(character->MainItemIndex) : nullptr;
    const Shared<WeaponProto> proto = weapon ? weapon->Prototype() : nullptr;
    if (!proto || proto->IsUnarmed())
        return;
    // A body's own weapon, such as a bite, is no item to carry.
    if (character->MainItem[character->MainItemIndex] != weapon)
        return;
    // Added to the inventory before it leaves the hand. InvalidateWeapon must follow both, as it
    // reads what the slot holds now.
    character->GetInventory().Add(weapon, false);
    character->RemoveMainItem();
    InvalidateWeapon(false);
}

// Returns true if a cap with this perk was worn, and uses it up: it does not go to the inventory.
// The particle is extra, so a body without a HeadLink still gives true.
bool CharacterComponent::CheckPumpkinHead()
{
    const Shared<Character> character = GetCharacter();
    const Shared<UniformProto> cap = character ? UniformProtoOf(character->Cap) : nullptr;
    if (!cap || !cap->HasPerk(UniformPerk::PumpkinHead))
        return false;
    // Cleared before InvalidateCap, which then empties the bone and shows hair that only this cap
    // was hiding.
    character->Cap = nullptr;
    InvalidateCap();
    const Ref<CharacterSkeleton> skeleton = GetSkeleton();
    if (skeleton && skeleton->HeadLink) {
        const auto particle =
            ResourceManager::Load<engine::Template>(PumpkinHeadParticle, ResourceManager::EXT_TEMPLATE);
        SpawnParticle(particle, *skeleton->HeadLink, false);
    }
    return true;
}

void CharacterComponent::AddAnimationRef(const AnimationClipRef& animationRef)
{
    _animationsRefs.insert(animationRef);
}

void CharacterComponent::SetScaleFactor(float factor)
{
    // Sets the scale outright, the same on all three axes, so calling it twice with 2 gives 2 and
    // not 4.
    GetTransform().SetLocalScale(Vector3(factor));
}

} // namespace Zelk
