/*
 * Keeps replacement clips by name in a map of its own and raises the revision at every call to
 * Replace.
 */
#include "engine/animation/AnimatorController.h"

namespace engine {

OverrideSet::OverrideSet(const Shared<AnimatorController>& base) : AnimatorController(base->Graph()), _base(base)
{
    // Sets never stack: Replacement looks only in its own map, and later changes to the other set
    // do not arrive here.
    if (const Shared<OverrideSet> other = base.As<OverrideSet>()) {
        _base = other->_base;
        _replacements = other->_replacements;
    }
}

Shared<AnimationClip> OverrideSet::Replacement(std::string_view clipName) const
{
    const auto found = _replacements.find(clipName);
    return found == _replacements.end() ? nullptr : found->second;
}

void OverrideSet::Replace(std::string_view clipName, Shared<AnimationClip> clip)
{
    if (clip)
        _replacements.insert_or_assign(std::string(clipName), std::move(clip));
    else
        _replacements.erase(std::string(clipName));
    NoteChange();
}

} // namespace engine
