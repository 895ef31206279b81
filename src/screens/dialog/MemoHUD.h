#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"
#include "foundation/prototypes/RefResource.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

namespace Zelk {

/// Shows the pages of a note: one page alone, longer texts as a spread of two pages with counters and paging, or a
/// picture in place of the text.
class MemoHUD : public engine::Component {
public:
    static void Describe(engine::Type<MemoHUD>& type);

    /// Opens empty; over another screen it rides on that screen's blur and canvas.
    void Show();
    void Close();
    void Begin() { Show(); }
    void Hide() { Close(); }
    void End() { Close(); }
    bool IsShown() const;
    bool InMemo() const { return _isInMemo; }

    /// Cuts the text into the pages that the reader's page lays out, and shows the first.
    void SetText(const std::string& text);
    /// The picture replaces the text.
    void AddImage(const Shared<engine::Sprite>& sprite);
    void Next();
    void Prev();

    int PagesCount() const { return static_cast<int>(_pages.size()); }
    bool SingleMode() const { return PagesCount() < 2; }
    int CountPageView() const { return SingleMode() ? 1 : 2; }
    const std::vector<std::string>& Pages() const { return _pages; }
    int CurrentPage() const { return _currentPage; }

    /// A memo is open; a second one waits its turn.
    bool _isInMemo = false;

protected:
    void OnDisable() override;

private:
    void Finish();
    void Clean();
    void UpdateView();
    void PlayPagingSound() const;
    /// The pages of the text as the label lays it out.
    static std::vector<std::string> Paginate(engine::Label& label, const std::string& text);

    int _currentPage = 0;
    Ref<engine::Label> m_Text;
    Ref<engine::Label> m_TextA;
    Ref<engine::Label> m_TextB;
    Ref<engine::Image> m_Image;
    Ref<engine::Label> m_CountText;
    Ref<engine::Label> m_CountTextA;
    Ref<engine::Label> m_CountTextB;
    Ref<SceneObject> m_View;
    Ref<SceneObject> m_ViewAB;
    std::vector<AudioClipRef> _paperPagingSounds;
    /// Opened over another screen, whose canvas and blur it leaves alone.
    bool _isInUI = false;
    std::vector<std::string> _pages;
};

} // namespace Zelk
