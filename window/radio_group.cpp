#include "radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QSignalBlocker>

namespace barvohm {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, int columns,
                       QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    // The buttons start a little in from the frame, level with the title, and take the whole
    // height below it: a small box leaves them no room for the usual margins.
    layout->setContentsMargins(6, 0, 0, 0);
    layout->setSpacing(0);
    for (int column = 0; column < columns; ++column) layout->setColumnStretch(column, 1);
    for (int index = 0; index < items.size(); ++index) {
        auto* button = new QRadioButton(items[index], this);
        buttons_->addButton(button, index);
        layout->addWidget(button, index / columns, index % columns);
        connect(button, &QAbstractButton::toggled, this, [this] { letTabReachChecked(); });
    }
    letTabReachChecked();
    // idToggled comes for the item losing the check too; only the one gaining it counts.
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked) emit itemIndexChanged();
    });
}

int RadioGroup::itemIndex() const {
    return buttons_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    const QSignalBlocker quiet(buttons_);
    buttons_->button(index)->setChecked(true);
}

void RadioGroup::letTabReachChecked() {
    // Qt gives the Tab focus to whichever item last had the focus, which need not be the checked
    // one when the check moved by program, or before any item had the focus.
    const bool noneChecked = buttons_->checkedButton() == nullptr;
    for (QAbstractButton* button : buttons_->buttons()) {
        button->setFocusPolicy(noneChecked || button->isChecked() ? Qt::StrongFocus
                                                                  : Qt::ClickFocus);
    }
}

QRadioButton* RadioGroup::item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

}  // namespace barvohm
