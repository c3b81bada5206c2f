/*
 * Supplies the calculator's tolerance caption from the fixed item table; a position outside that
 * table, -1 included, throws std::out_of_range.
 */
#include "recording_view.h"

#include "core/band_tables.h"

namespace barvohm::cli {

std::string RecordingView::toleranceItemText(int position) const {
    return std::string(ItemsToler.at(static_cast<std::size_t>(position)));
}

}  // namespace barvohm::cli
