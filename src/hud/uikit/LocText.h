#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/text/Localization.h"

namespace engine {
class Label;
}

namespace Zelk {

/// A label that shows a localized key: the key and then its text are formatted with their own values, pairs of
/// pieces are replaced in order, and a case rule is applied last.
class LocText : public engine::Component, public ILocalizedText {
public:
    NESTED_NAMED_ENUM(LocModification, None, Capitalize, ToLower, ToUpper);

    struct ReplacePair {
        static void Describe(engine::Type<ReplacePair>& type);

        std::string Key;
        std::string Value;
    };

    using Values = std::vector<engine::FormatArgument>;

    static void Describe(engine::Type<LocText>& type);

    void Apply();
    void SetKey(std::string key);
    void SetKeyValues(Values values);
    void SetTextValues(Values values);
    /// Changes the value of the pair with this key, or adds the pair at the end.
    void AddReplace(const std::string& key, const std::string& value);

    const std::string& Key() const { return _key; }
    /// What the label shows now.
    const std::string& Shown() const { return _shown; }
    /// Shows the key again in the language that is now set.
    void UpdateText() override { Apply(); }

protected:
    void OnEnable() override;

private:
    Ref<engine::Label> _text;
    Ref<engine::Label> _richTextLabel;
    std::string _key;
    Values _keyValues;
    Values _textValues;
    std::vector<ReplacePair> _replaces;
    LocModification _modification = LocModification::None;
    std::string _shown;
};

} // namespace Zelk
