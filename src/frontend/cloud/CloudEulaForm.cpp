/*
 * Puts the licence text into its label, activates the panel and only then moves the scroll view,
 * whose position 1 is the top.
 */
#include "frontend/cloud/CloudEulaForm.h"

#include "engine/core/Type.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/text/Label.h"

namespace Zelk {

void CloudEulaForm::Describe(engine::Type<CloudEulaForm>& type)
{
    type.Field("_msg", &CloudEulaForm::_msg).Field("_scroll", &CloudEulaForm::_scroll);
}

void CloudEulaForm::Show(const std::string& text)
{
    // Label and scroll view are each optional.
    if (_msg)
        _msg->SetText(text);
    GetSceneObject().SetActive(true);
    if (_scroll)
        _scroll->SetVerticalNormalizedPosition(1.0f);
}

} // namespace Zelk
