#include "qt_calculator_view.h"

#include <QLocale>
#include <array>
#include <cstddef>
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
    const CaptionControl control = captionControl(caption);
    QLabel* target = control.label;
    const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    target->setText(shown);
    // A screen reader hears what the value is; a new name tells it of the change, only when the
    // value is new.
    const QString spoken =
        QString::fromUtf16(control.spoken.data(), static_cast<qsizetype>(control.spoken.size())) +
        shown;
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
    // In the order of Selector; the radio group is no combo box.
    const std::array<QComboBox*, 5> selectors = {form_.ComboBoxChiffre1, form_.ComboBoxChiffre2,
                                                 form_.ComboBoxChiffre3, form_.ComboBoxMultipl,
                                                 form_.ComboBoxTolerance};
    return selectors.at(static_cast<std::size_t>(selector));
}

QtCalculatorView::CaptionControl QtCalculatorView::captionControl(Caption caption) const {
    // In the order of Caption.
    const std::array<CaptionControl, 8> controls = {{
        {form_.LabelValeur, u"Hodnota (Ohm): "},
        {form_.LabelTolerance, u"Tolerance: "},
        {form_.LabelCouleurs, u"Barvy pruhů: "},
        {form_.LabelValE6, u"Série E6: "},
        {form_.LabelValE12, u"Série E12: "},
        {form_.LabelValE24, u"Série E24: "},
        {form_.LabelValE48, u"Série E48: "},
        {form_.LabelValE96, u"Série E96: "},
    }};
    return controls.at(static_cast<std::size_t>(caption));
}

}  // namespace barvohm
