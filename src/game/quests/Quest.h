#pragma once

#include "foundation/Prelude.h"
#include "foundation/observables/ObservableDictionary.h"

namespace Zelk {

/// The state of every quest by key. Keys are compared exactly; they are upper case by convention, and a saved header
/// gives them back in upper case.
class Quest {
public:
    NESTED_NAMED_ENUM(Status, Absent = -1, Active = 0, Done = 1);

    /// Absent is never stored.
    ObservableDictionary<std::string, Status> Quests;

    Status GetStatus(std::string_view key) const;
    static bool IsValidQuestKey(std::string_view key) { return !key.empty(); }
    void StartQuest(std::string_view key);
    bool TryCompleteQuest(std::string_view key);
    void ResetQuest(std::string_view key);
    int GetDoneCount() const;

    /// Splits the localized text of a quest, "[Group] Description", into its two parts. False when it has no group of
    /// at least two characters; `description` then holds the whole text.
    static bool SeparateGroup(std::string_view key, std::string& group, std::string& description);

    void Serialize(Json& node) const;
    void Deserialize(const Json& node);
};

} // namespace Zelk
