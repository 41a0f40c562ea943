// Which row of the launcher editor a point of its client area lies on. A row is its text
// box and its three buttons; its band reaches halfway to whatever sits above and below it,
// so each gap is split between its two sides: between two rows, and between the first row
// and the label above it or the last row and the OK and Cancel buttons below it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace launcher {

// From top, inclusive, to bottom, exclusive, in client pixels.
struct VerticalExtent {
    int top = 0;
    int bottom = 0;
};

// The index into rows (top to bottom) whose band holds y; nothing above the first band or
// below the last. above is what sits over the first row, below what sits under the last.
std::optional<std::size_t> RowAt(std::span<const VerticalExtent> rows, VerticalExtent above,
                                 VerticalExtent below, int y);

}  // namespace launcher
