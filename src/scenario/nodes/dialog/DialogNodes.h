#pragma once

namespace Zelk {

/// The nodes of a conversation: they open the dialog screen, show phrases and answers, and close it.
void RegisterDialogNodes();

} // namespace Zelk
