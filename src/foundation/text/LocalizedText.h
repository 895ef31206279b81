#pragma once

#include "engine/scene/Component.h"
#include "foundation/text/Localization.h"

namespace Zelk {

/// Shows the text of one key on its object's label, and again after each change of language.
class LocalizedText : public engine::Component, public ILocalizedText {
public:
    static void Describe(engine::Type<LocalizedText>& type);

    const std::string& LocalizationID() const { return _locText; }
    void SetText(std::string key);

    void UpdateText() override;

protected:
    void Start() override;

private:
    std::string _locText;
};

} // namespace Zelk
