#include "legible_colour.h"

#include <algorithm>
#include <cmath>

namespace barvohm {
namespace {

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first) + 0.05;
    const double b = relativeLuminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

bool isDark(const QColor& background) {
    return contrastRatio(background, Qt::white) > contrastRatio(background, Qt::black);
}

QColor legibleOn(const QColor& colour, const QColor& background) {
    if (!isDark(background)) return colour;
    // White always reaches the contrast on a dark background: the loop ends there at the latest.
    constexpr float kStep = 1.0f / 256;
    const QColor hsl = colour.toHsl();
    float lightness = hsl.lightnessF();
    QColor lighter = colour;
    // A little above the least, for the shade by which a style's painting may differ from the
    // background it was measured on.
    constexpr double kAimedContrast = kTextContrast + 0.1;
    while (contrastRatio(lighter, background) < kAimedContrast && lightness < 1) {
        lightness = std::min(lightness + kStep, 1.0f);
        lighter = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), lightness);
    }
    return lighter;
}

}  // namespace barvohm
