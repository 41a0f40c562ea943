// An icon as a menu item's bitmap: what menus since Vista draw beside a caption, with
// the system's look and check-mark column kept.
#pragma once

#include <windows.h>

#include "platform/unique_handle.h"

namespace platform {

// The icon drawn to size × size pixels into a top-down 32-bit DIB section with
// premultiplied alpha. An icon without an alpha channel takes its alpha from its mask.
// Nothing if the system refused, or if not one pixel of the icon shows.
UniqueBitmap PremultipliedBitmapOf(HICON icon, int size);

}  // namespace platform
