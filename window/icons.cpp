#include "icons.h"

#include <initializer_list>

namespace barvohm {
namespace {

// With its size given, each image is read only when a painter asks for it.
QIcon iconOf(const QString& name, std::initializer_list<int> sizes) {
    QIcon icon;
    for (const int size : sizes) {
        icon.addFile(QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

QIcon programIcon() {
    return iconOf(QStringLiteral("barvohm"), {16, 32, 48, 64, 128, 256});
}

QIcon doorIcon() {
    return iconOf(QStringLiteral("door"), {16, 24, 32});
}

}  // namespace barvohm
