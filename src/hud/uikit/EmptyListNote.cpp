#include "hud/uikit/EmptyListNote.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Zelk {

void EmptyListNote::Describe(engine::Type<EmptyListNote>& type)
{
    type.Field("_list", &EmptyListNote::_list)
        .Field("_note", &EmptyListNote::_note)
        .Field("_except", &EmptyListNote::_except);
}

bool EmptyListNote::ListIsEmpty() const
{
    if (!_list)
        return true;
    for (int index = 0; index < _list->ChildCount(); ++index) {
        const SceneObject& entry = _list->Child(index);
        if (!entry.ActiveSelf() || (_note && &entry == _note.Get()))
            continue;
        const bool excepted = std::ranges::any_of(
            _except, [&entry](const Ref<SceneObject>& other) { return other && other.Get() == &entry; });
        if (!excepted)
            return false;
    }
    return true;
}

void EmptyListNote::OnEnable()
{
    Refresh();
}

// Lists fill over several frames (cards read a few at a time, rows made as items arrive), so the note follows them
// after each frame's updates.
void EmptyListNote::LateUpdate()
{
    Refresh();
}

void EmptyListNote::Refresh()
{
    if (!_note)
        return;
    const bool empty = ListIsEmpty();
    if (_note->ActiveSelf() != empty)
        _note->SetActive(empty);
}

} // namespace Zelk
