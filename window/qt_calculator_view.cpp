#include "qt_calculator_view.h"

#include <QLocale>
#include <stdexcept>

#include "click_label.h"
#include "messages.h"
#include "radio_group.h"
#include "swatch_combo_box.h"
#include "tform1.h"

namespace barvohm {

int QtCalculatorView::selectedIndex(Selector selector) const {
    if (selector == Selector::RadioGroupNbAnneaux) return form_.RadioGroupNbAnneaux->itemIndex();
    return bandSelector(selector)->currentIndex();
}

void QtCalculatorView::setSelectedIndex(Selector selector, int index) {
    if (selector == Selector::RadioGroupNbAnneaux) {
        form_.RadioGroupNbAnneaux->setItemIndex(index);
    } else {
        // The band selectors raise their change event only on QComboBox::activated, a user's pick.
        bandSelector(selector)->setCurrentIndex(index);
    }
}

std::string QtCalculatorView::toleranceItemText(int index) const {
    return form_.ComboBoxTolerance->itemText(index).toStdString();
}

void QtCalculatorView::setCaption(Caption caption, std::string_view text) {
    QLabel* target = label(caption);
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    target->setText(shown);
    // A screen reader hears what the value is; a new name tells it of the change, only when the
    // value is new.
    const QString spoken = spokenCaption(caption) + shown;
    if (target->accessibleName() != spoken) target->setAccessibleName(spoken);
    // Every result label but the colour description is sized to its text.
    if (caption != Caption::LabelCouleurs) target->adjustSize();
}

void QtCalculatorView::setChiffre3Visible(bool visible) {
    form_.ComboBoxChiffre3->setVisible(visible);
}

void QtCalculatorView::arrangeBands(int bandCount) {
    form_.arrangeBands(bandCount);
}

void QtCalculatorView::showMessage(const std::string& text) {
    barvohm::showMessage(&form_, QString::fromStdString(text));
}

char32_t QtCalculatorView::decimalSeparator() const {
    const QList<uint> separator = QLocale::system().decimalPoint().toUcs4();
    if (separator.isEmpty()) throw std::runtime_error("the locale names no decimal separator");
    return separator.front();
}

QComboBox* QtCalculatorView::bandSelector(Selector selector) const {
    switch (selector) {
        case Selector::ComboBoxChiffre1:
            return form_.ComboBoxChiffre1;
        case Selector::ComboBoxChiffre2:
            return form_.ComboBoxChiffre2;
        case Selector::ComboBoxChiffre3:
            return form_.ComboBoxChiffre3;
        case Selector::ComboBoxMultipl:
            return form_.ComboBoxMultipl;
        case Selector::ComboBoxTolerance:
            return form_.ComboBoxTolerance;
        case Selector::RadioGroupNbAnneaux:
            break;
    }
    Q_UNREACHABLE();
    return nullptr;
}

QString QtCalculatorView::spokenCaption(Caption caption) {
    switch (caption) {
        case Caption::LabelValeur:
            return QStringLiteral("Hodnota (Ohm): ");
        case Caption::LabelTolerance:
            return QStringLiteral("Tolerance: ");
        case Caption::LabelCouleurs:
            return QStringLiteral("Barvy pruhů: ");
        case Caption::LabelValE6:
            return QStringLiteral("Série E6: ");
        case Caption::LabelValE12:
            return QStringLiteral("Série E12: ");
        case Caption::LabelValE24:
            return QStringLiteral("Série E24: ");
        case Caption::LabelValE48:
            return QStringLiteral("Série E48: ");
        case Caption::LabelValE96:
            return QStringLiteral("Série E96: ");
    }
    Q_UNREACHABLE();
    return {};
}

QLabel* QtCalculatorView::label(Caption caption) const {
    switch (caption) {
        case Caption::LabelValeur:
            return form_.LabelValeur;
        case Caption::LabelTolerance:
            return form_.LabelTolerance;
        case Caption::LabelCouleurs:
            return form_.LabelCouleurs;
        case Caption::LabelValE6:
            return form_.LabelValE6;
        case Caption::LabelValE12:
            return form_.LabelValE12;
        case Caption::LabelValE24:
            return form_.LabelValE24;
        case Caption::LabelValE48:
            return form_.LabelValE48;
        case Caption::LabelValE96:
            return form_.LabelValE96;
    }
    Q_UNREACHABLE();
    return nullptr;
}

}  // namespace barvohm
