/*
 * Keeps a list of quest entries, sorted under group headers, in step with the game's quest table.
 * QuestsView listens to the table while it is enabled and gives each quest key one view, placed
 * under the group that the key names. Active quests and the others have separate sets of groups,
 * of which one set is shown at a time. Views and groups are taken from pools and returned to them,
 * and groups left without entries are swept out after quests move or leave. Changes missed while
 * disabled are made up for at the next enabling.
 */
#include "screens/pda/QuestViews.h"

#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/Game.h"
#include "hud/uikit/LocText.h"

#include <vector>

namespace Zelk {

namespace {

// The scale is set back to 1 because the local placement, kept through the change of parent, may
// carry another one.
void PutLast(SceneObject& child, const Ref<SceneObject>& parent)
{
    child.SetParent(parent, engine::Keep::LocalPlacement);
    child.SetAsLastSibling();
    child.GetTransform().SetLocalScale(Vector3(1));
}

Quest* QuestTable()
{
    const Ref<Game>& game = Game::World();
    return game ? &game->GetQuest() : nullptr;
}

} // namespace

void QuestView::Describe(engine::Type<QuestView>& type)
{
    type.Field("_text", &QuestView::_text);
}

void QuestView::SetText(const std::string& text)
{
    if (_text)
        _text->SetTextValues({text});
}

void QuestGroupView::Describe(engine::Type<QuestGroupView>& type)
{
    type.Field("_container", &QuestGroupView::_container)
        .Field("_header", &QuestGroupView::_header)
        .Field("_onOpen", &QuestGroupView::_onOpen)
        .Field("_isOpen", &QuestGroupView::_isOpen)
        .Operation("SetOpen", &QuestGroupView::SetOpen);
}

void QuestGroupView::OnEnable()
{
    // The layout's fold state is lost while the group is hidden.
    _onOpen.Raise(_isOpen);
}

// The state is remembered as well as raised, since OnEnable raises it again when the group comes
// back into view.
void QuestGroupView::SetOpen(bool isOpen)
{
    _isOpen = isOpen;
    _onOpen.Raise(isOpen);
}

void QuestGroupView::SetHeader(const std::string& text)
{
    if (_header)
        _header->SetTextValues({text});
}

// Changing the parent also takes the view out of the group it was in. That group may now be empty,
// and it is for the caller to drop it.
void QuestGroupView::AddQuest(const Ref<QuestView>& view)
{
    if (view && _container)
        PutLast(view->GetSceneObject(), _container);
}

bool QuestGroupView::Holds(const QuestView& view) const
{
    return _container && view.GetSceneObject().Parent() == _container.Get();
}

bool QuestGroupView::IsEmpty() const
{
    if (!_container)
        return true;
    // Children that ignore the layout do not count as entries, so a container holding just one of
    // those is empty. A child without a layout element does count, and one is enough to keep the
    // group.
    for (const Ref<SceneObject>& child : _container->Children()) {
        const Ref<engine::LayoutElement> element = child->GetComponent<engine::LayoutElement>();
        if (!element || !element->IgnoresLayout())
            return false;
    }
    return true;
}

void QuestsView::Describe(engine::Type<QuestsView>& type)
{
    type.Field("_container", &QuestsView::_container)
        .Field("_groupTemplate", &QuestsView::_groupTemplate)
        .Field("_questTemplate", &QuestsView::_questTemplate)
        .Operation("ShowGroups", &QuestsView::ShowGroups);
}

Ref<QuestView> QuestsView::ViewOf(const std::string& key) const
{
    return _quests.Get(key);
}

// The same name can be in both sets at once, when a group has an active quest and a completed one,
// so the name alone does not identify a group.
Ref<QuestGroupView> QuestsView::GroupOf(const std::string& name, bool active) const
{
    return (active ? _activeGroups : _completeGroups).Get(name);
}

int QuestsView::CountGroups(bool active) const
{
    return (active ? _activeGroups : _completeGroups).Count();
}

// Runs at each enabling, but a pool that exists is kept along with its objects. An unset template
// makes the pool's factory return null, which the users of the pools check for.
void QuestsView::CreatePools()
{
    if (!_groupPool) {
        _groupPool = std::make_unique<GroupPool>(
            [this]() -> Ref<QuestGroupView> {
                return _groupTemplate ? engine::Instantiate(*_groupTemplate, &GetSceneObject()) : nullptr;
            },
            GroupPool::NO_GROWTH_LIMIT);
    }
    if (!_questPool) {
        _questPool = std::make_unique<QuestPool>(
            [this]() -> Ref<QuestView> {
                return _questTemplate ? engine::Instantiate(*_questTemplate, &GetSceneObject()) : nullptr;
            },
            QuestPool::NO_GROWTH_LIMIT);
    }
}

void QuestsView::OnEnable()
{
    CreatePools();
    Quest* quest = QuestTable();
    if (!quest)
        return;
    quest->Quests.ItemAdded.Add(this, &QuestsView::HandleQuestAdded);
    quest->Quests.ItemRemoved.Add(this, &QuestsView::HandleQuestRemoved);
    // Removals that happened while disabled raised nothing here, so stale views go first. The loop
    // after it then places the whole table, reusing the views that are already there.
    DropQuestsNotInTable();
    for (const auto& [key, status] : quest->Quests)
        HandleQuestAdded(key, status);
}

void QuestsView::OnDisable()
{
    if (Quest* quest = QuestTable()) {
        quest->Quests.ItemAdded.Remove(this, &QuestsView::HandleQuestAdded);
        quest->Quests.ItemRemoved.Remove(this, &QuestsView::HandleQuestRemoved);
    }
}

void QuestsView::DropQuestsNotInTable()
{
    const Quest* quest = QuestTable();
    std::vector<std::string> gone;
    // The keys are collected first because HandleQuestRemoved erases from the very map this loop
    // walks.
    for (const auto& [key, view] : _quests) {
        if (!quest || !quest->Quests.ContainsKey(key))
            gone.push_back(key);
    }
    for (const std::string& key : gone)
        HandleQuestRemoved(key);
}

void QuestsView::ShowGroups(bool active)
{
    // Remembered for TakeGroup, which has to know the open tab when it makes a group later on.
    _showsActive = active;
    for (const auto& [name, group] : _activeGroups) {
        if (group)
            group->GetSceneObject().SetActive(active);
    }
    for (const auto& [name, group] : _completeGroups) {
        if (group)
            group->GetSceneObject().SetActive(!active);
    }
}

void QuestsView::HandleQuestAdded(const std::string& key, const Quest::Status& status)
{
    // An absent quest may still be listed in the table with that status, and it is treated like a
    // removed one.
    if (status == Quest::Status::Absent) {
        HandleQuestRemoved(key);
        return;
    }
    Ref<QuestView> view = _quests.Get(key);
    if (!view) {
        view = _questPool ? _questPool->Get() : nullptr;
        if (!view)
            return;
        view->GetSceneObject().SetActive(true);
        _quests.Set(key, view);
    }
    std::string group;
    std::string description;
    if (!Quest::SeparateGroup(key, group, description)) {
        // Without a group there is no header to put it under: it waits out of sight.
        Unplace(view);
        DropEmptyGroups(_activeGroups);
        DropEmptyGroups(_completeGroups);
        return;
    }
    // Any status that gets this far and is not Active counts as complete.
    const bool active = status == Quest::Status::Active;
    Groups& target = active ? _activeGroups : _completeGroups;
    const Ref<QuestGroupView> groupView = TakeGroup(target, group);
    if (!groupView)
        return;
    // A quest that stays in its group keeps its place there, so that placing the table again on enabling reorders
    // nothing.
    if (!groupView->Holds(*view))
        groupView->AddQuest(view);
    // The group's header says what the tag said, so the space that followed the tag would only push the first line
    // out of step with the lines it wraps to.
    view->SetText(std::string(engine::Text::TrimStart(description)));
    // The quest may have left a group of either set, also one of another name when the language changed.
    DropEmptyGroups(active ? _completeGroups : _activeGroups);
    // The target set is swept only after the quest is placed. Swept earlier, a group just made for
    // this quest would still be empty and would go straight back to the pool.
    DropEmptyGroups(target);
}

void QuestsView::HandleQuestRemoved(const std::string& key)
{
    const Ref<QuestView> view = _quests.Get(key);
    // Asks for the key and not the view, so that an entry whose view is null is still erased.
    if (!_quests.Contains(key))
        return;
    _quests.Remove(key);
    if (view) {
        // The view has to leave its group's container before the sweep below, or IsEmpty would
        // still count it and the header would stay.
        Unplace(view);
        if (_questPool)
            _questPool->Release(view);
    }
    DropEmptyGroups(_activeGroups);
    DropEmptyGroups(_completeGroups);
}

void QuestsView::Unplace(const Ref<QuestView>& view)
{
    SceneObject& object = view->GetSceneObject();
    object.SetActive(false);
    object.SetParent(&GetSceneObject(), engine::Keep::LocalPlacement);
}

Ref<QuestGroupView> QuestsView::TakeGroup(Groups& groups, const std::string& name)
{
    if (Ref<QuestGroupView> existing = groups.Get(name))
        return existing;
    Ref<QuestGroupView> group = _groupPool ? _groupPool->Get() : nullptr;
    if (!group)
        return nullptr;
    SceneObject& object = group->GetSceneObject();
    // A group made while the other tab is shown waits for its own tab.
    object.SetActive((&groups == &_activeGroups) == _showsActive);
    // A pooled group may still carry the header of its earlier use.
    group->SetHeader(name);
    if (_container)
        PutLast(object, _container);
    groups.Set(name, group);
    return group;
}

void QuestsView::DropEmptyGroups(Groups& groups)
{
    // Names are gathered first, since removing from the map while walking it would upset the loop.
    std::vector<std::string> empty;
    for (const auto& [name, group] : groups) {
        if (!group || group->IsEmpty())
            empty.push_back(name);
    }
    for (const std::string& name : empty) {
        const Ref<QuestGroupView> group = groups.Get(name);
        groups.Remove(name);
        if (!group)
            continue;
        group->GetSceneObject().SetActive(false);
        if (_groupPool)
            _groupPool->Release(group);
    }
}

} // namespace Zelk
