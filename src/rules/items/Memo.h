#pragma once

#include "rules/items/Item.h"

namespace Zelk {

class MemoProto;

/// A readable note; its text is a graph.
class Memo : public Item {
public:
    static constexpr std::string_view MemoSeenKey = "__MEMO_SEEN";

    Shared<MemoProto> Prototype() const;

    /// Also marks the player, so that another copy of the memo counts as read.
    void AddMarkReadOrUse();
    bool HasMarkReadOrUse() const;

protected:
    void DeserializeProto(const Json& node) override;
};

} // namespace Zelk
