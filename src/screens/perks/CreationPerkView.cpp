/*
 * Ties the view of one trait to the character being made and to the game's pool of trait points. A
 * click goes through Activate, which changes the pool and then the character's perk set; the
 * events of that set reach every attached view through HandlePerkAdded and HandlePerkRemoved,
 * which drive the animator's flags. Attach and Detach move these handlers when the storage gets
 * another character. DestinctionView makes such views from a list, and both it and PerksDisabler
 * freeze views by disabling them.
 */
#include "screens/perks/CreationPerkView.h"

#include "engine/animation/Animator.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "game/Game.h"
#include "hud/uikit/LocText.h"
#include "rules/character/Character.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"

namespace Zelk {

namespace {

constexpr std::string_view ActiveParameter = "active";
constexpr std::string_view BlockedParameter = "blocked";
constexpr std::string_view PerkIconFolder = "UI/Perks/";

// Without a game the pool counts as empty, so Blocked is true and Activate takes no trait.
int TraitPool()
{
    const Ref<Game>& game = Game::World();
    return game ? game->freePerkPoints.Value() : 0;
}

// Sets no lower bound: Activate checks that a point is left before it passes -1.
void ChangeTraitPool(int points)
{
    if (const Ref<Game>& game = Game::World())
        game->freePerkPoints.Set(game->freePerkPoints.Value() + points);
}

} // namespace

// ----- CreationPerkView

void CreationPerkView::Describe(engine::Type<CreationPerkView>& type)
{
    type.Field("_perk", &CreationPerkView::_perk)
        .Field("_storage", &CreationPerkView::_storage)
        .Field("_animator", &CreationPerkView::_animator)
        .Field("_name", &CreationPerkView::_name)
        .Field("_nameHint", &CreationPerkView::_nameHint)
        .Field("_description", &CreationPerkView::_description)
        .Field("_icon", &CreationPerkView::_icon)
        .Operation("Activate", &CreationPerkView::Activate);
}

void CreationPerkView::OnEnable()
{
    ShowLabels();
    if (!_storage)
        return;
    Attach(_storage->CharacterComponent.Value());
    _characterSubscription.Dispose();
    _characterSubscription = _storage->CharacterComponent.Subscribe(this, &CreationPerkView::Attach);
}

void CreationPerkView::OnDisable()
{
    _characterSubscription.Dispose();
    Detach();
}

void CreationPerkView::SetPerk(Perk perk)
{
    _perk = perk;
    // An attached view needs its flags worked out for the new trait, which Attach does; an
    // inactive view gets them from OnEnable later.
    if (IsActiveAndEnabled() && _storage)
        Attach(_storage->CharacterComponent.Value());
    ShowLabels();
}

void CreationPerkView::Detach()
{
    if (!_lastCharacter)
        return;
    // The handlers must come off the record they were put on, which _lastCharacter still holds
    // when the storage already names another character.
    CharacterProtoStats::PerksContainer& perks = _lastCharacter->ProtoStats().PerksObservable;
    perks.OnItemAdded.Remove(this, &CreationPerkView::HandlePerkAdded);
    perks.OnItemRemoved.Remove(this, &CreationPerkView::HandlePerkRemoved);
    _lastCharacter = nullptr;
}

void CreationPerkView::Attach(const Ref<CharacterComponent>& character)
{
    // Detaching first lets Attach run again for the same character without doubling the handlers.
    Detach();
    _lastCharacter = character ? character->GetCharacter() : nullptr;
    if (!_lastCharacter)
        return;
    CharacterProtoStats::PerksContainer& perks = _lastCharacter->ProtoStats().PerksObservable;
    perks.OnItemAdded.Add(this, &CreationPerkView::HandlePerkAdded);
    perks.OnItemRemoved.Add(this, &CreationPerkView::HandlePerkRemoved);
    // The events tell only of later changes, so the present state is played through the same
    // handlers once.
    if (perks.Contains(_perk))
        HandlePerkAdded(_perk);
    else
        HandlePerkRemoved(_perk);
}

bool CreationPerkView::CheckIntersectionWithAntipodes() const
{
    if (!_lastCharacter)
        return false;
    const CharacterProtoStats::PerksContainer& perks = _lastCharacter->ProtoStats().PerksObservable;
    return _antipodesPerks.Conflicts(_perk, [&perks](Perk other) { return perks.Contains(other); });
}

bool CreationPerkView::Blocked() const
{
    return CheckIntersectionWithAntipodes() || TraitPool() <= 0;
}

void CreationPerkView::HandlePerkAdded(const Perk& perk)
{
    if (!_animator)
        return;
    if (perk == _perk)
        _animator->SetBool(ActiveParameter, true);
    else
        _animator->SetBool(BlockedParameter, Blocked());
}

// A removal can lift an exclusion or follow a returned point, so the blocked flag is worked out
// for the loss of this trait too, unlike in HandlePerkAdded.
void CreationPerkView::HandlePerkRemoved(const Perk& perk)
{
    if (!_animator)
        return;
    if (perk == _perk)
        _animator->SetBool(ActiveParameter, false);
    _animator->SetBool(BlockedParameter, Blocked());
}

void CreationPerkView::Activate()
{
    if (!_lastCharacter)
        return;
    // Keeps the record alive while the perk set calls every view, this one among them.
    const Shared<Character> character = _lastCharacter;
    CharacterProtoStats::PerksContainer& perks = character->ProtoStats().PerksObservable;
    // The pool changes before the perk set, so that every view that hears of the perk sees the new pool.
    if (perks.Contains(_perk)) {
        ChangeTraitPool(+1);
        perks.Remove(_perk);
        SetNameBold(false);
        return;
    }
    if (TraitPool() <= 0 || CheckIntersectionWithAntipodes())
        return;
    // With one point left, the pool is already 0 when Add calls the views, so those of other
    // traits turn blocked. The views subscribe to the perk set and not to the pool, so the other
    // order would leave them open.
    ChangeTraitPool(-1);
    perks.Add(_perk);
    SetNameBold(true);
}

void CreationPerkView::ShowLabels()
{
    // The labels take the lower-case name and the picture path the name as it is: Goon gives
    // "goon" and "UI/Perks/Goon".
    const std::string name = engine::Text::ToLower(engine::EnumName(_perk));
    for (const Ref<LocText>& label : {_name, _nameHint, _description}) {
        if (label)
            label->SetKeyValues({name});
    }
    if (_icon && _perk != Perk::None) {
        const std::string path = std::string(PerkIconFolder) + std::string(engine::EnumName(_perk));
        _icon->SetSprite(ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_ASSET));
    }
}

void CreationPerkView::SetNameBold(bool bold)
{
    if (const Ref<engine::Label> label = _name ? _name->GetComponent<engine::Label>() : nullptr)
        label->SetFontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

// ----- DestinctionView

void DestinctionView::Describe(engine::Type<DestinctionView>& type)
{
    type.Field("_template", &DestinctionView::_template)
        .Field("_perks", &DestinctionView::_perks)
        .Operation("DisablePerks", &DestinctionView::DisablePerks);
}

void DestinctionView::Start()
{
    if (_perks.empty() || !_template)
        return;
    for (const Perk perk : _perks) {
        const Ref<CreationPerkView> view = engine::Instantiate(*_template);
        if (!view)
            continue;
        view->SetPerk(perk);
        SceneObject& object = view->GetSceneObject();
        // Keeping the world placement may change the local scale under a scaled parent, so the
        // scale is set to 1 after this call and not before.
        object.SetParent(&GetSceneObject(), engine::Keep::WorldPlacement);
        object.GetTransform().SetLocalScale(Vector3(1));
        object.SetName(std::string(engine::EnumName(perk)));
        object.SetActive(true);
    }
    if (const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        engine::Layout::Rebuild(*rect);
    _perkViews.clear();
    // Collected from the children, so trait views already placed under this object are frozen
    // along with the made ones.
    for (const Ref<CreationPerkView>& view : GetSceneObject().GetComponentsInChildren<CreationPerkView>()) {
        if (view->IsActiveAndEnabled())
            _perkViews.push_back(view);
    }
}

// Disabling a view runs its Detach, which clears the character; Activate then returns at its first
// test, so a click on the visible row changes nothing.
void DestinctionView::DisablePerks()
{
    for (const Ref<CreationPerkView>& view : _perkViews) {
        if (view)
            view->SetEnabled(false);
    }
}

// ----- PerksDisabler

void PerksDisabler::Describe(engine::Type<PerksDisabler>& type)
{
    type.Field("_perkViews", &PerksDisabler::_perkViews).Operation("DisablePerks", &PerksDisabler::DisablePerks);
}

void PerksDisabler::DisablePerks()
{
    for (const Ref<CreationPerkView>& view : _perkViews) {
        if (view)
            view->SetEnabled(false);
    }
}

} // namespace Zelk
