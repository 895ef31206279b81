#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Zelk {

/// The label of one entry of a radial menu, whose sector lights up under the finger.
class ContextText : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<ContextText>& type);

    /// Shows the localized text of `text`.
    void SetTextData(const std::string& text, bool updateTextField);

private:
    void OnEnable() override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;

    Ref<engine::Label> _text;
    Ref<engine::Image> _sector;
};

/// A hint that shows over a control while the finger rests on it.
class ShowContextText : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
public:
    static void Describe(engine::Type<ShowContextText>& type);

    /// Takes the key of the hint; the label changes at once only with `updateTextField`.
    void SetTextData(const std::string& key, bool updateTextField);

private:
    void OnEnable() override;
    void OnPointerEnter(engine::PointerEventData& event) override;
    void OnPointerExit(engine::PointerEventData& event) override;
    void ShowHint(bool shown);

    Ref<engine::Label> _text;
    Ref<engine::Image> _circle;
    Ref<engine::Image> _sector;
    std::string _textData;
};

} // namespace Zelk
