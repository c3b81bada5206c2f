#include "fonts.h"

namespace barvohm {
namespace {

QFont fontWithStandIn(const QString& family, int pixelSize) {
    // Idempotent: the table keeps each stand-in once.
    QFont::insertSubstitution(family, QStringLiteral("DejaVu Sans"));
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont verdana(int pixelSize) {
    return fontWithStandIn(QStringLiteral("Verdana"), pixelSize);
}

QFont msSansSerif(int pixelSize) {
    return fontWithStandIn(QStringLiteral("MS Sans Serif"), pixelSize);
}

}  // namespace barvohm
