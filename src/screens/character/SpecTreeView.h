#pragma once

#include "engine/assets/Asset.h"

namespace Zelk {

/// The specialization tree that the character sheet shows for one kind of character.
class SpecTreeView : public engine::Asset {};

} // namespace Zelk
