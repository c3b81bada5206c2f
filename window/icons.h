// The program's pictures, each with every size that ships, so that they stay sharp at 1, 1.5 and 2
// times the designed size. Built from the program's resources only: no icon theme is asked.
#pragma once

#include <QIcon>

namespace barvohm {

// The resistor: the window's and the notification area's icon and the About picture.
QIcon programIcon();

// The open door of the close button.
QIcon doorIcon();

}  // namespace barvohm
