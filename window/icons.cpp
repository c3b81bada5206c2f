/*
 * Builds each icon on a new engine, which the QIcon then owns, from a resource path pattern and
 * its sizes.
 */
#include "icons.h"

#include "sized_images_engine.h"

namespace barvohm {

QIcon programIcon() {
    return QIcon(new SizedImagesEngine(QStringLiteral(":/icons/barvohm-%1.png"),
                                       {16, 32, 48, 64, 128, 256}));
}

QIcon doorIcon() {
    return QIcon(new SizedImagesEngine(QStringLiteral(":/icons/door-%1.png"), {16, 24, 32}));
}

}  // namespace barvohm
