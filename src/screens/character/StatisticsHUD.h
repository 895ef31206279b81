#pragma once

#include "engine/core/Format.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <string>
#include <string_view>

namespace engine {
class Label;
} // namespace engine

namespace Zelk {

class CharacterComponent;

/// The statistics panel of the character sheet; it sounds as it opens and closes, and goes back to its menu.
class StatisticsHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatisticsHUD>& type);

    bool IsOpen() const;
    /// Puts the panel away and shows the menu it came from.
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;

    AudioClipRef _soundOpen;
    AudioClipRef _soundClose;
    Ref<SceneObject> _menuForm;
};

/// A list of text lines made from a template under a content object.
class StatisticBaseHUD : public engine::Component {
public:
    static void Describe(engine::Type<StatisticBaseHUD>& type);

    /// Destroys the lines; the template stays, even when it lies among them.
    void Clear();
    void AddElement(const std::string& text);
    /// A line of a localized pattern whose "{0}" holds the value.
    void AddLine(std::string_view key, const engine::FormatArgument& value);

    Ref<engine::Label> _template;
    Ref<SceneObject> _content;
};

/// The player's general figures, rebuilt on each enabling.
class StatisticGeneralHUD : public StatisticBaseHUD {
public:
private:
    void OnEnable() override;
    void Fill(const CharacterComponent& character, bool isPlayer);
};

/// The player's kills: the total, then each kind of victim, the most frequent first.
class StatisticKillsHUD : public StatisticBaseHUD {
public:
private:
    void OnEnable() override;
};

} // namespace Zelk
