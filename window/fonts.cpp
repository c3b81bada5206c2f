#include "fonts.h"

#include <QFontDatabase>

namespace barvohm {
namespace {

// Windows has both families (MS Sans Serif in its raster sizes, with the system's own substitute
// for the others). Elsewhere a family that is not installed is asked for as its stand-in straight
// away: asked for by its own name, Qt would search fontconfig's fallbacks for it again for every
// size and style.
QString installedOrStandIn(const QString& family) {
#ifdef Q_OS_WIN
    return family;
#else
    return QFontDatabase::hasFamily(family) ? family : QStringLiteral("DejaVu Sans");
#endif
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
