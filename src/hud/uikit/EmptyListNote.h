#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Zelk {

/// Shows a note in place of a list while the list holds nothing, so that an empty list says so instead of showing a
/// blank well. An entry is an active child of `_list`; the note itself and the objects in `_except` (headings) do not
/// count.
class EmptyListNote : public engine::Component {
public:
    static void Describe(engine::Type<EmptyListNote>& type);

    /// No entry of the list is active; true without a list.
    bool ListIsEmpty() const;

private:
    void OnEnable() override;
    void LateUpdate() override;
    void Refresh();

    Ref<SceneObject> _list;
    Ref<SceneObject> _note;
    std::vector<Ref<SceneObject>> _except;
};

} // namespace Zelk
