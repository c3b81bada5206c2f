// The two kinds of message box the program shows, both captioned with the application title.
#pragma once

#include <QString>
#include <string_view>

class QStyle;
class QWidget;

namespace barvohm {

inline const QString kApplicationTitle = QStringLiteral("Barvohm");

// A message of the program's own: the text and one OK button, modal.
void showMessage(QWidget* parent, const QString& text);

// The general error report for an error that no handler caught: a stop icon and the message.
void showErrorReport(QWidget* parent, const QString& message);

// Why a photo gave no reading, in the user's words, for the reader's refusals and the window's
// own; any other reason is shown as it stands.
QString photoRefusal(std::string_view reason);

// How wide a window must be for the window manager to show its whole title: the title in the bold
// title bar font beside an icon and three buttons, each a square of the title bar's height, and
// one square more for the gaps and borders.
int titleBarWidth(const QString& title, const QStyle* style);

// The message with a full stop appended when its last character comes after '.' in code order.
QString withFullStop(const QString& message);

}  // namespace barvohm
