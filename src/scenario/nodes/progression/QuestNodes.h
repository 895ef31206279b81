#pragma once

namespace Zelk {

/// The nodes that start, complete, reset and test quests, and keep the notes of the notebook.
void RegisterQuestNodes();

} // namespace Zelk
