// Where users reach the project: shown on the About page and opened by its two links.
#pragma once

#include <QString>

namespace barvohm {

inline const QString AdresseMail = QStringLiteral("barvohm@barvohm.org");
inline const QString AdresseWeb = QStringLiteral("https://barvohm.org/");

}  // namespace barvohm
