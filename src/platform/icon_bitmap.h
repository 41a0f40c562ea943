// An icon as a menu item's bitmap: what menus since Vista draw beside a caption, with
// the system's look and check-mark column kept.
#pragma once

#include <windows.h>

#include <cstddef>

#include "platform/unique_handle.h"

namespace platform {

// The icon drawn to size × size pixels into a top-down 32-bit DIB section with
// premultiplied alpha. An icon without an alpha channel takes its alpha from its mask.
// Nothing if the system refused, or if not one pixel of the icon shows.
UniqueBitmap PremultipliedBitmapOf(HICON icon, int size);

// What PremultipliedBitmapOf gives for the icon made of an icon resource's image (as in
// RT_ICON or an .ico file), copied straight from the image where it is a 32-bit one with
// alpha of exactly size x size pixels; nothing for every other image, which needs the
// system's drawing.
UniqueBitmap PremultipliedBitmapOfImage(const BYTE* image, std::size_t bytes, int size);

}  // namespace platform
