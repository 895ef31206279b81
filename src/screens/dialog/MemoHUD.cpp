/*
 * Cuts a text into pages by a label's own layout and shows them on a single view or, from two
 * pages up, as a spread of two with counters. `Show` empties the pages, so `SetText` or `AddImage`
 * has to come after it. `SetText` fills `_pages`; `Next` and `Prev` move `_currentPage`, and
 * `UpdateView` redraws from both. `Close` and `OnDisable` both end in `Finish`, which gives back
 * the canvas and the blur that `Show` took.
 */
#include "screens/dialog/MemoHUD.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "engine/core/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/Game.h"
#include "hud/hub/PlayerHUD.h"

#include <utility>

namespace Zelk {

namespace {

using CanvasKind = UI::Utils::CanvasesSwitcher::CanvasKind;

constexpr std::string_view PageCounterFormat = "{0}/{1}";
/// More pages than this and the spread's page, which is narrower, decides the breaks.
constexpr int PagesOfSingleView = 2;

void SetLabel(const Ref<engine::Label>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void ShowObject(const engine::Component* component, bool shown)
{
    if (component)
        component->GetSceneObject().SetActive(shown);
}

} // namespace

void MemoHUD::Describe(engine::Type<MemoHUD>& type)
{
    type.Field("m_Text", &MemoHUD::m_Text)
        .Field("m_TextA", &MemoHUD::m_TextA)
        .Field("m_TextB", &MemoHUD::m_TextB)
        .Field("m_Image", &MemoHUD::m_Image)
        .Field("m_CountText", &MemoHUD::m_CountText)
        .Field("m_CountTextA", &MemoHUD::m_CountTextA)
        .Field("m_CountTextB", &MemoHUD::m_CountTextB)
        .Field("m_View", &MemoHUD::m_View)
        .Field("m_ViewAB", &MemoHUD::m_ViewAB)
        .Field("_paperPagingSounds", &MemoHUD::_paperPagingSounds)
        .Operation("Show", &MemoHUD::Show)
        .Operation("Close", &MemoHUD::Close)
        .Operation("Next", &MemoHUD::Next)
        .Operation("Prev", &MemoHUD::Prev);
}

void MemoHUD::Show()
{
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    // Shown again while open, it keeps what it pushed the first time, so that one close undoes it.
    const bool wasShown = IsShown() && _isInMemo;
    // Read only on the first opening: a repeated `Show` would find the UI canvas that the memo
    // itself pushed, take it for another screen's, and `Finish` would then never pop it.
    if (!wasShown)
        _isInUI = hud && hud->GetCanvasesStackedSwitcher().Top() == CanvasKind::UI;
    _isInMemo = true;
    Clean();
    GetSceneObject().SetActive(true);
    if (!wasShown && !_isInUI && hud) {
        hud->SetBlur(true, nullptr, true);
        hud->GetCanvasesStackedSwitcher().Push(CanvasKind::UI);
    }
}

void MemoHUD::Close()
{
    GetSceneObject().SetActive(false);
    Finish();
}

void MemoHUD::OnDisable()
{
    // Put away from outside, it still takes back what it pushed.
    Finish();
}

void MemoHUD::Finish()
{
    // The exchange lets one opening be undone once: when `OnDisable` has already finished the
    // memo, the call from `Close` finds false here and pops nothing.
    const bool wasOpen = std::exchange(_isInMemo, false);
    Clean();
    const Ref<PlayerHUD> hud = Game::WorldHUD();
    if (wasOpen && !_isInUI && hud) {
        hud->GetCanvasesStackedSwitcher().Pop(CanvasKind::UI);
        hud->SetBlur(false, nullptr, true);
    }
    _isInUI = false;
}

bool MemoHUD::IsShown() const
{
    return GetSceneObject().ActiveSelf();
}

void MemoHUD::SetText(const std::string& text)
{
    _pages.clear();
    _currentPage = 0;
    if (m_Text) {
        m_Text->SetPage(0);
        _pages = Paginate(*m_Text, text);
    }
    // With exactly two pages the spread keeps the breaks of `m_Text`; from three pages up the text
    // is cut again for `m_TextA`.
    if (static_cast<int>(_pages.size()) > PagesOfSingleView && m_TextA)
        _pages = Paginate(*m_TextA, text);
    UpdateView();
}

void MemoHUD::AddImage(const Shared<engine::Sprite>& sprite)
{
    if (m_Image) {
        m_Image->SetSprite(sprite);
        m_Image->SetEnabled(true);
    }
    if (m_View)
        m_View->SetActive(false);
    if (m_ViewAB)
        m_ViewAB->SetActive(false);
}

void MemoHUD::Next()
{
    // A spread turns two pages at a time, so `_currentPage` stays even. With 5 pages it goes 0, 2,
    // 4; the next target, 6, is out of range, and neither the view nor the sound changes.
    const int target = _currentPage + 1 + (PagesCount() >= 2 ? 1 : 0);
    if (target >= PagesCount())
        return;
    _currentPage = target;
    UpdateView();
    PlayPagingSound();
}

void MemoHUD::Prev()
{
    // Clamped to the first page: from 4 it goes to 2, then 0, and at 0 the target equals the
    // current page, so nothing happens.
    const int target = std::max(_currentPage - 1 - (PagesCount() >= 2 ? 1 : 0), 0);
    if (target == _currentPage)
        return;
    _currentPage = target;
    UpdateView();
    PlayPagingSound();
}

void MemoHUD::Clean()
{
    _pages.clear();
    SetLabel(m_Text, "");
    SetLabel(m_TextA, "");
    SetLabel(m_TextB, "");
    if (m_Image) {
        m_Image->SetEnabled(false);
        m_Image->SetSprite(nullptr);
    }
    _currentPage = 0;
}

void MemoHUD::UpdateView()
{
    // The single view needs no text here: `Paginate` has left the whole text in `m_Text`.
    if (SingleMode()) {
        if (m_View)
            m_View->SetActive(true);
        if (m_ViewAB)
            m_ViewAB->SetActive(false);
        return;
    }
    if (m_View)
        m_View->SetActive(false);
    if (m_ViewAB)
        m_ViewAB->SetActive(true);
    const int count = PagesCount();
    SetLabel(m_TextA, _pages[static_cast<std::size_t>(_currentPage)]);
    // An odd count leaves the last spread without a right page: with 5 pages at `_currentPage` 4,
    // only the left one shows.
    const bool rightPage = _currentPage + 1 < count;
    SetLabel(m_TextB, rightPage ? _pages[static_cast<std::size_t>(_currentPage) + 1] : "");
    ShowObject(m_TextB.Get(), rightPage);
    ShowObject(m_CountTextA.Get(), rightPage);
    // The counters are named crosswise to the texts: `m_CountTextB` numbers the page in `m_TextA`,
    // and `m_CountTextA` the one in `m_TextB`, with which it is hidden. With 5 pages at
    // `_currentPage` 2 they read 3/5 and 4/5.
    SetLabel(m_CountTextB, engine::Text::Format(PageCounterFormat, _currentPage + 1, count));
    SetLabel(m_CountTextA, engine::Text::Format(PageCounterFormat, _currentPage + 2, count));
}

void MemoHUD::PlayPagingSound() const
{
    if (const Ref<PlayerHUD> hud = Game::WorldHUD())
        hud->PlayRandomUISound(_paperPagingSounds);
}

std::vector<std::string> MemoHUD::Paginate(engine::Label& label, const std::string& text)
{
    // The label cuts between characters, never inside a tag, and each piece carries the tags still open where it
    // starts, so a page shows alone as it shows in the whole; the last page runs to the end of the text.
    label.SetText(text);
    std::vector<std::string> pages;
    for (const engine::SourcePage& page : label.Pages()) {
        // A page that covers no source text is dropped, so an empty text gives no pages and falls
        // under `SingleMode`.
        if (page.end > page.begin)
            pages.push_back(page.text);
    }
    return pages;
}

} // namespace Zelk
