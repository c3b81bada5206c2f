// The window's fonts, asked for by the face names that its fixed layout was measured with, so that
// a machine that has them uses them (every Windows does); elsewhere DejaVu Sans stands in at the
// same pixel sizes.
#pragma once

#include <QFont>

namespace barvohm {

QFont verdana(int pixelSize);
QFont msSansSerif(int pixelSize);

}  // namespace barvohm
