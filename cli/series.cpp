/*
 * Keeps one table of the named series and answers lookups with pointers into it, so callers
 * neither own nor free what they get.
 */
#include "series.h"

#include <algorithm>
#include <array>

namespace barvohm::cli {

std::span<const NamedSeries> allSeries() {
    // Static, because the span and the pointers handed out below refer to this array after the
    // call has ended.
    static const std::array<NamedSeries, 7> series = {{
        {"E3", SerieE3, std::nullopt, Serie::E6},
        {"E6", SerieE6, Caption::LabelValE6, Serie::E6},
        {"E12", SerieE12, Caption::LabelValE12, Serie::E12},
        {"E24", SerieE24, Caption::LabelValE24, Serie::E24},
        {"E48", SerieE48, Caption::LabelValE48, Serie::E48},
        {"E96", SerieE96, Caption::LabelValE96, Serie::E96},
        {"E192", SerieE192, std::nullopt, Serie::E96},
    }};
    return series;
}

std::vector<const NamedSeries*> windowSeries() {
    std::vector<const NamedSeries*> shown;
    for (const NamedSeries& series : allSeries()) {
        // E3 and E192 have no caption, so the window's five remain, in table order.
        if (series.caption) shown.push_back(&series);
    }
    return shown;
}

const NamedSeries* findSeries(std::string_view name) {
    const auto series = allSeries();
    const auto found = std::find_if(series.begin(), series.end(),
                                    [&](const NamedSeries& s) { return s.name == name; });
    // Names must match exactly, so "e24" gives null just as an unknown name does. The pointer
    // outlives the local span, which doesn't own the entries.
    return found == series.end() ? nullptr : &*found;
}

}  // namespace barvohm::cli
