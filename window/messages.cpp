#include "messages.h"

#include <QMessageBox>

namespace barvohm {
namespace {

void showModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    showModalBox(parent, QMessageBox::NoIcon, text);
}

void showErrorReport(QWidget* parent, const QString& message) {
    showModalBox(parent, QMessageBox::Critical, withFullStop(message));
}

QString withFullStop(const QString& message) {
    if (message.isEmpty()) return message;
    const QList<uint> characters = message.toUcs4();
    return characters.back() > U'.' ? message + u'.' : message;
}

}  // namespace barvohm
