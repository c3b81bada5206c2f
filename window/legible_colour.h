// The program's own text colours kept readable on the window's background. On a light background
// a colour stays as it is; on a dark one it is lightened, keeping its hue, until it reaches the
// contrast that WCAG 2 asks of text.
#pragma once

#include <QColor>

namespace barvohm {

inline constexpr double kTextContrast = 4.5;

// The contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& first, const QColor& second);

// A background on which light text reads better than dark text.
bool isDark(const QColor& background);

QColor legibleOn(const QColor& colour, const QColor& background);

}  // namespace barvohm
