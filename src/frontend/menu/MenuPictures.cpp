/*
 * Three small components that each set up one image or label in Start and do nothing if that
 * reference is unset. None of them has a later step, so a language change while they are up is not
 * picked up here. The help picture falls back to English, while the Chinese adjustments apply to
 * one language alone.
 */
#include "frontend/menu/MenuPictures.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/text/Localization.h"

#include <fmt/format.h>

namespace Zelk {

namespace {

constexpr std::string_view HotkeysStem = "UI/Help/Hotkeys_";
constexpr std::string_view ChineseLanguage = "zh";
constexpr std::string_view PictureFallbackLanguage = "en";

} // namespace

void HelpScreenHUD::Describe(engine::Type<HelpScreenHUD>& type)
{
    type.Field("_image", &HelpScreenHUD::_image);
}

std::string HelpScreenHUD::PicturePath(std::string_view language)
{
    // The language "de" gives "UI/Help/Hotkeys_DE".
    return fmt::format("{}{}", HotkeysStem, engine::Text::ToUpper(language));
}

void HelpScreenHUD::Start()
{
    if (!_image)
        return;
    // The keys' names are English on every keyboard, so English's picture stands in for a language that has none.
    std::string path = PicturePath(Localization::Language());
    Shared<engine::Sprite> picture = ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_TEXTURE);
    if (!picture) {
        // The path is overwritten too, so the warning below names the last picture tried.
        path = PicturePath(PictureFallbackLanguage);
        picture = ResourceManager::Load<engine::Sprite>(path, ResourceManager::EXT_TEXTURE);
    }
    if (!picture)
        Log::Warning("{}: there is no picture of the keys {}", GetSceneObject().Path(), path);
    _image->SetSprite(picture);
    // Enabled after the sprite is set, so an image that starts disabled appears with its chosen
    // picture already in place.
    _image->SetEnabled(true);
    _image->SetNativeSize();
}

void VersionText::Describe(engine::Type<VersionText>& type)
{
    type.Field("_text", &VersionText::_text);
}

void VersionText::Start()
{
    if (_text)
        _text->SetText(fmt::format("v{}", engine::Application::Version()));
}

void ChangeChineseText::Describe(engine::Type<ChangeChineseText>& type)
{
    type.Field("_text", &ChangeChineseText::_text)
        .Field("_changeColor", &ChangeChineseText::_changeColor)
        .Field("_color", &ChangeChineseText::_color)
        .Field("_changeSize", &ChangeChineseText::_changeSize)
        .Field("_size", &ChangeChineseText::_size)
        .Field("_changeStyle", &ChangeChineseText::_changeStyle)
        .Field("_bold", &ChangeChineseText::_bold);
}

void ChangeChineseText::Start()
{
    // The match is exact: a longer code such as "zh-TW" would not count.
    if (!_text || Localization::GetDetectLanguage() != ChineseLanguage)
        return;
    if (_changeColor)
        _text->SetColor(_color);
    // With the default fields the label turns white and normal in weight, but a size of 0 leaves
    // its size alone.
    if (_changeSize && _size != 0)
        _text->SetFontSize(static_cast<float>(_size));
    // A false _bold is not "leave as is": it takes the bold off a label that had it. Only
    // _changeStyle keeps the old style.
    if (_changeStyle)
        _text->SetFontStyle(_bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
}

} // namespace Zelk
