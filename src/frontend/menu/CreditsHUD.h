#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class AudioSource;
class RectTransform;
class TextAsset;
} // namespace engine

namespace Zelk {

/// The credits: the list rises line by line, with the two logos in it, and starts over after its last line until
/// the screen is closed. The main menu's own panel hides meanwhile.
class CreditsHUD final : public engine::Component {
public:
    static void Describe(engine::Type<CreditsHUD>& type);

    static constexpr std::string_view ZelkLogoLine = "#ZELKLOGO";
    static constexpr std::string_view KickstarterLogoLine = "#KICKSTARTERLOGO";
    static constexpr float RiseUnitsPerSecond = 30;
    static constexpr float LineStep = 28;

    /// The lines in their order: the company logo, the heading of the language, the backers' logo, the list. French
    /// has a heading of its own when one is given, and every other language the English one.
    static std::vector<std::string> Lines(std::string_view language, std::string_view headerRU,
                                          std::string_view headerEN, std::string_view source,
                                          std::string_view headerFR = {});

    void SetMainMenu(const Ref<SceneObject>& menu) { _mainMenu = menu; }

    float nextStep = 0;
    int dataIndex = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void PlaceNext();

    Ref<engine::AudioSource> _mainMenuAudio;
    Ref<engine::RectTransform> _view;
    Ref<SceneObject> _item;
    Ref<SceneObject> _itemZelkLogo;
    Ref<SceneObject> _itemKickstarterLogo;
    Shared<engine::TextAsset> _source;
    Shared<engine::TextAsset> _headerRU;
    Shared<engine::TextAsset> _headerEN;
    Shared<engine::TextAsset> _headerFR;
    Shared<engine::TextAsset> _sourceFR;
    Ref<SceneObject> _mainMenu;
    std::vector<std::string> _data;
};

} // namespace Zelk
