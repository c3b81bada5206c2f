// What any Qt window with the program's kinds of controls pays to start, with none of the
// program's logic: the floor that the start-up figures compare with.
#pragma once

#include <QWidget>
#include <memory>

namespace barvohm {

// Three tab pages; on the first, four group boxes with labels, a line edit, a push button, two
// radio buttons and five drop-down lists in the fonts that page shows; a read-only text on the
// second; two push buttons below. Sized as the program's window.
std::unique_ptr<QWidget> floorWindow();

}  // namespace barvohm
