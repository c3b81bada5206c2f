// Work that only a page's first showing needs, kept out of the start: the page's contents are
// built when it is first shown, before it is painted.
#pragma once

#include <functional>

class QWidget;

namespace barvohm {

// Runs build once, as the widget is shown for the first time.
void whenFirstShown(QWidget* widget, std::function<void()> build);

}  // namespace barvohm
