/*
 * Keeps the animator's two flags, "error" and "empty", in step with what stands in the input
 * field. An edit handled by HandleTextChange recomputes "empty" and drops "error", so a mark set
 * through SetTextError lasts until the next edit or enabling. Either reference may be unset, and
 * the calls on it are then skipped.
 */
#include "frontend/cloud/CloudTextControl.h"

#include "engine/core/Type.h"

#include "engine/animation/Animator.h"
#include "engine/ui/text/InputField.h"

#include <algorithm>

namespace Zelk {

void CloudTextControl::Describe(engine::Type<CloudTextControl>& type)
{
    type.Field("_inputField", &CloudTextControl::_inputField)
        .Field("_animator", &CloudTextControl::_animator)
        .Operation("HandleTextChange", &CloudTextControl::HandleTextChange);
}

std::string CloudTextControl::text() const
{
    return _inputField ? _inputField->Text() : std::string();
}

void CloudTextControl::Settext(const std::string& value)
{
    if (_inputField)
        _inputField->SetText(value);
}

bool CloudTextControl::IsEmpty() const
{
    // The range from '\t' to '\r' is codes 9 to 13, so " \n" counts as empty. all_of also holds
    // for no letters at all, which covers the missing field.
    const std::string value = text();
    return std::ranges::all_of(value, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
}

void CloudTextControl::SetTextError(bool isError)
{
    if (_animator)
        _animator->SetBool("error", isError);
}

void CloudTextControl::HandleTextChange(const std::string&)
{
    if (_animator)
        _animator->SetBool("empty", IsEmpty());
    SetTextError(false);
}

void CloudTextControl::OnEnable()
{
    Settext("");
    SetTextError(false);
}

void CloudTextControl::OnDisable()
{
    Settext("");
}

} // namespace Zelk
