#include "ui/window_lifetime.h"

#include <windows.h>

namespace ui {

namespace {
int g_openTopLevelWindows = 0;  // touched only by the one UI thread
}

void TopLevelWindowCreated() { ++g_openTopLevelWindows; }

void TopLevelWindowDestroyed() {
    if (--g_openTopLevelWindows == 0) ::PostQuitMessage(0);
}

}  // namespace ui
