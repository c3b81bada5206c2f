#include "fonts.h"

#include <QFontDatabase>

namespace barvohm {
namespace {

// A family that is not installed is asked for as its stand-in straight away: asked for by its own
// name, Qt would search fontconfig's fallbacks for it again for every size and style.
QString installedOrStandIn(const QString& family) {
    return QFontDatabase::hasFamily(family) ? family : QStringLiteral("DejaVu Sans");
}

QFont sized(const QString& family, int pixelSize) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace

QFont verdana(int pixelSize) {
    static const QString family = installedOrStandIn(QStringLiteral("Verdana"));
    return sized(family, pixelSize);
}

QFont msSansSerif(int pixelSize) {
    static const QString family = installedOrStandIn(QStringLiteral("MS Sans Serif"));
    return sized(family, pixelSize);
}

}  // namespace barvohm
