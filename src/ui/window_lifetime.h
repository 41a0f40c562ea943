// The process lives as long as one of its top-level windows does: the main window
// and any editor still open after it. Each window class reports its birth and death.
#pragma once

namespace ui {

void TopLevelWindowCreated();
// Posts WM_QUIT when the last one goes.
void TopLevelWindowDestroyed();

}  // namespace ui
