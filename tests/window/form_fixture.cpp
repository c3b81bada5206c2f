/*
 * Drives the window through simulated keys and clicks, so its handlers run as they do for a user.
 * Controls are looked up by object name. The window must be shown and active before the input
 * methods are used.
 */
#include "form_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

#include "window/radio_group.h"

namespace barvohm {

FormFixture::FormFixture(NotificationArea* notificationArea)
    : form(std::make_unique<TForm1>(notificationArea)) {}

FormFixture::~FormFixture() = default;

bool FormFixture::show() {
    form->show();
    form->activateWindow();
    return QTest::qWaitForWindowActive(form.get());
}

QString FormFixture::text(const char* labelName) const {
    return control<QLabel>(labelName)->text();
}

void FormFixture::enter(const QString& typed) const {
    auto* edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    // Typing replaces the selected text, so an earlier entry does not mix with the new one.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
}

bool FormFixture::pickInOpenList(QComboBox* selector, int item) const {
    selector->showPopup();
    QAbstractItemView* list = selector->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); })) return false;
    const QRect itemRect = list->visualRect(list->model()->index(item, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemRect.center());
    return QTest::qWaitFor([list] { return !list->isVisible(); });
}

void FormFixture::chooseBandCount(int bands) const {
    QRadioButton* button = control<RadioGroup>("RadioGroupNbAnneaux")->item(bands - 4);
    QStyleOptionButton option;
    option.initFrom(button);
    // The click aims at the indicator, as the button's centre may lie beyond its text, where a
    // click has no effect.
    const QRect indicator =
        button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

QString local(QString text) {
    return text.replace(u',', QLocale::system().decimalPoint());
}

}  // namespace barvohm
