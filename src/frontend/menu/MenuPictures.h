#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace engine {
class Image;
class Label;
} // namespace engine

namespace Zelk {

/// The picture of the keys, in the current language: "UI/Help/Hotkeys_" + the language in capitals.
class HelpScreenHUD final : public engine::Component {
public:
    static void Describe(engine::Type<HelpScreenHUD>& type);

    static std::string PicturePath(std::string_view language);

private:
    void Start() override;

    Ref<engine::Image> _image;
};

/// Shows the game's version as "v" + the version.
class VersionText final : public engine::Component {
public:
    static void Describe(engine::Type<VersionText>& type);

private:
    void Start() override;

    Ref<engine::Label> _text;
};

/// Gives a label another colour, size or weight when the player reads Chinese.
class ChangeChineseText final : public engine::Component {
public:
    static void Describe(engine::Type<ChangeChineseText>& type);

private:
    void Start() override;

    Ref<engine::Label> _text;
    bool _changeColor = true;
    engine::Color _color = engine::Color::White;
    bool _changeSize = true;
    /// 0 keeps the size.
    int _size = 0;
    bool _changeStyle = true;
    bool _bold = false;
};

} // namespace Zelk
