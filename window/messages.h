// The two kinds of message box the program shows, both captioned with the application title.
#pragma once

#include <QString>

class QWidget;

namespace barvohm {

inline const QString kApplicationTitle = QStringLiteral("Barvohm");

// A message of the program's own: the text and one OK button, modal.
void showMessage(QWidget* parent, const QString& text);

// The general error report for an error that no handler caught: a stop icon and the message.
void showErrorReport(QWidget* parent, const QString& message);

// The message with a full stop appended when its last character comes after '.' in code order.
QString withFullStop(const QString& message);

}  // namespace barvohm
