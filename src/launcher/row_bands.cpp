#include "launcher/row_bands.h"

namespace launcher {

namespace {

// Halfway across the gap; the upper neighbour's band ends here, the lower one's starts here.
int Boundary(const VerticalExtent& upper, const VerticalExtent& lower) {
    return upper.bottom + (lower.top - upper.bottom) / 2;
}

}  // namespace

std::optional<std::size_t> RowAt(std::span<const VerticalExtent> rows, VerticalExtent above,
                                 VerticalExtent below, int y) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = Boundary(i == 0 ? above : rows[i - 1], rows[i]);
        const int bottom = Boundary(rows[i], i + 1 == rows.size() ? below : rows[i + 1]);
        if (y >= top && y < bottom) return i;
    }
    return std::nullopt;
}

}  // namespace launcher
