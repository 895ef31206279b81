/*
 * Keeps one avatar holder below this object for each member of the model's TeamMates list.
 * OnEnable subscribes to the list and runs its present members through Add, the same path that
 * later additions take; Remove hands a holder back to the pool. The pairs in _teammates record
 * which holder shows whom. The player is shown apart from these, in _selectedStorage.
 */
#include "hud/overlays/TeamMatesView.h"

#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "hud/overlays/TeamMatesModel.h"
#include "rules/character/CharacterComponetStorage.h"
#include "scene/character/CharacterComponent.h"

#include <algorithm>

namespace Zelk {

void TeamMatesView::Describe(engine::Type<TeamMatesView>& type)
{
    type.Field("_selectedStorage", &TeamMatesView::_selectedStorage)
        .Field("_teamMatesModel", &TeamMatesView::_teamMatesModel)
        .Field("_template", &TeamMatesView::_template);
}

Ref<CharacterComponetStorage> TeamMatesView::HolderOf(const Ref<CharacterComponent>& character) const
{
    const auto found = std::ranges::find(_teammates, character, &Holder::first);
    return found == _teammates.end() ? nullptr : found->second;
}

Ref<CharacterComponetStorage> TeamMatesView::MakeHolder()
{
    // Without a template the pool gets null, and Add then leaves the character without a holder.
    if (!_template)
        return nullptr;
    return engine::Instantiate(*_template);
}

void TeamMatesView::OnEnable()
{
    // Add and Remove use the pool without checking it, so it must exist before the first member is
    // added. It is made once and outlives OnDisable, so that holders are reused on the next
    // enabling.
    if (!_teamMatePool) {
        _teamMatePool = std::make_unique<Common::ObjectPool<Ref<CharacterComponetStorage>>>(
            [this] { return MakeHolder(); }, Common::ObjectPool<Ref<CharacterComponetStorage>>::NO_GROWTH_LIMIT);
    }
    if (_teamMatesModel) {
        _teamMatesModel->TeamMates.ItemAdded.Add(this, &TeamMatesView::Add);
        _teamMatesModel->TeamMates.ItemRemoved.Add(this, &TeamMatesView::Remove);
        // Works on a copy of the list, so a change to it during the loop does no harm.
        for (const Ref<CharacterComponent>& member : _teamMatesModel->TeamMates.ToVector())
            Add(member);
    }
    if (const Ref<CharacterComponent> player = Game::PlayerCharacter(); player && _selectedStorage)
        _selectedStorage->CharacterComponent.Set(player);
}

void TeamMatesView::OnDisable()
{
    if (_teamMatesModel) {
        // The handlers come off first; the members still listed are then removed by hand, which
        // returns their holders to the pool.
        _teamMatesModel->TeamMates.ItemAdded.Remove(this, &TeamMatesView::Add);
        _teamMatesModel->TeamMates.ItemRemoved.Remove(this, &TeamMatesView::Remove);
        for (const Ref<CharacterComponent>& member : _teamMatesModel->TeamMates.ToVector())
            Remove(member);
    }
    _teammates.clear();
}

void TeamMatesView::Add(const Ref<CharacterComponent>& character)
{
    if (!character)
        return;
    // A character added twice keeps its holder and is only refreshed, so it never takes a second
    // one.
    Ref<CharacterComponetStorage> holder = HolderOf(character);
    if (!holder) {
        holder = _teamMatePool->Get();
        // Nothing is recorded on failure, so a later Add for the same character tries again.
        if (!holder)
            return;
        _teammates.emplace_back(character, holder);
    }
    holder->CharacterComponent.Set(character);
    SceneObject& object = holder->GetSceneObject();
    object.SetParent(&GetSceneObject(), engine::Keep::WorldPlacement);
    // Keeping the world placement can change the local scale under the new parent, so it is set
    // back to 1.
    object.GetTransform().SetLocalScale(Vector3(1));
    object.SetName("ava_" + character->GetSceneObject().Name());
    object.SetActive(true);
    // The layout is rebuilt last, once the holder is parented, scaled and active.
    if (const Ref<engine::RectTransform> rect = GetComponent<engine::RectTransform>())
        engine::Layout::Rebuild(*rect);
}

void TeamMatesView::Remove(const Ref<CharacterComponent>& character)
{
    const auto found = std::ranges::find(_teammates, character, &Holder::first);
    if (found == _teammates.end())
        return;
    // Copied before the erase, which invalidates the iterator.
    const Ref<CharacterComponetStorage> holder = found->second;
    _teammates.erase(found);
    if (!holder)
        return;
    _teamMatePool->Release(holder);
    // The released holder stays a hidden child of this object until Add takes it from the pool and
    // activates it again.
    holder->GetSceneObject().SetActive(false);
}

} // namespace Zelk
