#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/utils/ObjectPool.h"
#include "game/quests/Quest.h"

#include <memory>

namespace Zelk {

class LocText;

/// One quest's description.
class QuestView : public engine::Component {
public:
    static void Describe(engine::Type<QuestView>& type);

    void SetText(const std::string& text);

private:
    Ref<LocText> _text;
};

/// A header and the quests of one group, open or folded.
class QuestGroupView : public engine::Component {
public:
    static void Describe(engine::Type<QuestGroupView>& type);

    /// Bound to the header; the layout folds or unfolds the group through `_onOpen`.
    void SetOpen(bool isOpen);
    bool IsOpen() const { return _isOpen; }
    void SetHeader(const std::string& text);
    void AddQuest(const Ref<QuestView>& view);
    /// Children of the container that the layout ignores are decorations, not quests.
    bool IsEmpty() const;

private:
    void OnEnable() override;

    Ref<SceneObject> _container;
    Ref<LocText> _header;
    engine::BoundEvent<bool> _onOpen;
    bool _isOpen = true;
};

/// The journal of the touch layout: a view per quest under the header of its group, in one set of groups for active
/// quests and one for done quests, following the quest table while it is enabled.
class QuestsView : public engine::Component {
public:
    static void Describe(engine::Type<QuestsView>& type);

    /// Bound to the two tabs: the active groups when true, the done ones when false. Groups made later follow the
    /// choice, so that a quest done while the active tab shows stays out of sight.
    void ShowGroups(bool active);
    void HandleQuestAdded(const std::string& key, const Quest::Status& status);
    void HandleQuestRemoved(const std::string& key);

    Ref<QuestView> ViewOf(const std::string& key) const;
    /// The group of that name in the active or the done set; null when there is none.
    Ref<QuestGroupView> GroupOf(const std::string& name, bool active) const;
    int CountGroups(bool active) const;

private:
    using Groups = engine::OrderedMap<std::string, Ref<QuestGroupView>>;
    using GroupPool = Common::ObjectPool<Ref<QuestGroupView>>;
    using QuestPool = Common::ObjectPool<Ref<QuestView>>;

    void OnEnable() override;
    void OnDisable() override;

    void CreatePools();
    /// Quests that left the table while the journal was not listening.
    void DropQuestsNotInTable();
    Ref<QuestGroupView> TakeGroup(Groups& groups, const std::string& name, bool active);
    void DropEmptyGroups(Groups& groups);
    void Unplace(const Ref<QuestView>& view);

    Ref<SceneObject> _container;
    Ref<QuestGroupView> _groupTemplate;
    Ref<QuestView> _questTemplate;

    Groups _activeGroups;
    Groups _completeGroups;
    engine::OrderedMap<std::string, Ref<QuestView>> _quests;
    std::unique_ptr<GroupPool> _groupPool;
    std::unique_ptr<QuestPool> _questPool;
    /// The set that the tabs show.
    bool _showActive = true;
};

} // namespace Zelk
