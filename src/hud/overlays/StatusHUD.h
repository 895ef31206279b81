#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"
#include "rules/conditions/Condition.h"

#include <cstdint>

namespace Zelk {

class Character;
class CharacterComponent;
class ScannerProto;
class StatusItem;

/// The row of labels that name the conditions the player's character is under. Its refresh also lets the character
/// remark on its state now and then, pops up a note when a condition grows worse or better, stops a walk under a
/// crushing load, keeps room for the radiation gauge and turns the scanner on with the scanner in hand.
class StatusHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatusHUD>& type);

    /// Rebuilds the panel for the current player character; it runs every frame while the panel is on.
    void Invalidate();
    void AddItem(ConditionLevel level, const std::string& text, float width);
    /// Nothing for an unchanged level, or on the first refresh of a character.
    void ShowConditionPopup(CharacterComponent& character, ConditionLevel prev, ConditionLevel next,
                            const std::string& key, float wait);

    /// Labels in use after the last refresh.
    int ItemCount() const { return _childIndex; }

private:
    /// What one refresh reads of the world.
    struct Pass;
    /// A comment's key: the stem, followed by one of `count` numbers from `first` when there is a choice.
    struct CommentKey {
        std::string_view stem;
        int first = 0;
        int count = 0;
    };

    void Update() override;

    void ResetLevels();
    void HideUnusedItems();
    void AddLabel(ConditionLevel level, std::string_view key);
    void Comment(std::string_view key);
    /// Shows the comment when `due` has come, unless nothing was scheduled yet; then schedules the next.
    bool TimedComment(std::int64_t& due, std::int64_t baseMs, const CommentKey& key, const Pass& pass);

    void ShowSenses(const Pass& pass);
    bool ShowPoisons(const Pass& pass);
    void ShowBody(Pass& pass);
    void ShowEffects(Pass& pass);
    void ShowAddictions(Pass& pass, bool poisoned);
    void ShowPerks(const Pass& pass);
    void ShowGauge(const Pass& pass);
    void ShowScanner(const Pass& pass);
    void FollowBattle(const Pass& pass);

    Ref<StatusItem> _itemTemplate;
    Ref<Transform> _items;
    Ref<SceneObject> _radLevel;
    Ref<SceneObject> _radLevelVehicle;
    ItemProtoRef _geiger;
    RefResource<ScannerProto> _scanner;
    int _childIndex = 0;
    int _lastPlayerID = -1;
    std::int64_t _lastCoughTime = -1;
    std::int64_t _lastWithdrawalTime = -1;
    std::int64_t _lastHangoverTime = -1;
    std::int64_t _lastPossessedTime = -1;
    std::int64_t _lastHeroTime = -1;
    std::int64_t _lastHallucinatingTime = -1;
    ConditionLevel _prevHungerLevel = ConditionLevel::Normal;
    ConditionLevel _prevWeightPenaltyLevel = ConditionLevel::Normal;
    ConditionLevel _prevWeakLevel = ConditionLevel::Normal;
    ConditionLevel _prevRadLevel = ConditionLevel::Critical;
    ConditionLevel _prevDrunkLevel = ConditionLevel::Normal;
    ConditionLevel _prevCureLevel = ConditionLevel::Normal;
    ConditionLevel _prevAlcoLevel = ConditionLevel::Normal;
    ConditionLevel _prevDrugLevel = ConditionLevel::Normal;
};

} // namespace Zelk
