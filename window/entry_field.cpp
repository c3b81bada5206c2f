#include "entry_field.h"

#include <QKeyEvent>

#include "guarded.h"

namespace barvohm {

EntryField::EntryField(KeyPressFilter filter, QWidget* parent)
    : QLineEdit(parent), filter_(std::move(filter)) {
    // An input method would hand composed text over past the filter.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void EntryField::keyPressEvent(QKeyEvent* event) {
    runGuarded([&] { typeFiltered(event); });
}

void EntryField::typeFiltered(QKeyEvent* event) {
    const QString typed = event->text();
    // Editing keys carry no printable text; Ctrl with a letter is a shortcut such as Ctrl+V,
    // whatever text the platform gives it.
    const Qt::KeyboardModifiers held = event->modifiers();
    const bool shortcut = held.testFlag(Qt::ControlModifier) && !held.testFlag(Qt::AltModifier);
    if (shortcut || typed.isEmpty() || !typed.front().isPrint()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QString kept;
    for (const char32_t character : typed.toUcs4()) {
        const char32_t replacement = filter_(character);
        if (replacement != 0) kept += QString::fromUcs4(&replacement, 1);
    }
    if (kept.isEmpty()) {
        event->accept();
        return;
    }
    // count() widens the event's quint16 repeat count, so it narrows back without loss.
    QKeyEvent filtered(event->type(), event->key(), event->modifiers(), kept, event->isAutoRepeat(),
                       static_cast<quint16>(event->count()));
    QLineEdit::keyPressEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
}

}  // namespace barvohm
