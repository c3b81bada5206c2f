/*
 * Polls every 20 ms for the active modal widget, records what it shows and then closes it. Records
 * gather in one list, which take() hands over and empties, so each box is reported once.
 * describe() turns such a list into text.
 */
#include "modal_box_closer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>

namespace barvohm {

ModalBoxCloser::ModalBoxCloser() {
    // The timer fires inside the box's own event loop as well.
    connect(&poll_, &QTimer::timeout, this, &ModalBoxCloser::closeOpenBox);
    poll_.start(20);
}

QList<SeenBox> ModalBoxCloser::take() {
    return std::exchange(seen_, {});
}

void ModalBoxCloser::closeOpenBox() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    SeenBox box;
    box.title = modal->windowTitle();
    box.applicationModal = modal->windowModality() == Qt::ApplicationModal;
    box.width = modal->width();
    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
        box.text = message->text();
        box.icon = message->icon();
        for (QAbstractButton* button : message->buttons()) box.buttons << button->text();
    }
    // Stored before closing, since a widget set to delete itself on close may be gone afterwards.
    // One box goes each tick; a box beneath it waits for a later one.
    seen_ << box;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->done(QDialog::Rejected);
    } else {
        modal->close();
    }
}

QString describe(const QList<SeenBox>& boxes) {
    QStringList lines;
    for (const SeenBox& box : boxes) lines << box.title + QStringLiteral(": ") + box.text;
    return lines.join(u'\n');
}

}  // namespace barvohm
