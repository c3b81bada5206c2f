#include "swatch_combo_box.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "focus_frame.h"

namespace barvohm {
namespace {

// The system list's drop-down button is narrower than many styles draw theirs: the narrower one
// leaves the selection field room for the longest label in bold. Its field reaches out to the
// labels' left edge.
class NarrowDropDownStyle : public QProxyStyle {
  public:
    static constexpr int kButtonWidth = 12;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        QRect rect = QProxyStyle::subControlRect(control, option, part, widget);
        if (control != CC_ComboBox) return rect;
        if (part == SC_ComboBoxEditField) {
            rect.setLeft(std::min(rect.left(), option->rect.left() + SwatchComboBox::kFieldLeft));
        }
        const int spare =
            QProxyStyle::subControlRect(control, option, SC_ComboBoxArrow, widget).width() -
            kButtonWidth;
        if (spare <= 0) return rect;
        if (part == SC_ComboBoxArrow) return rect.adjusted(spare, 0, 0, 0);
        if (part == SC_ComboBoxEditField) return rect.adjusted(0, 0, spare, 0);
        return rect;
    }
};

class SwatchItemDelegate : public QAbstractItemDelegate {
  public:
    SwatchItemDelegate(QComboBox* control, DrawItemHandler onDrawItem)
        : QAbstractItemDelegate(control), control_(control), onDrawItem_(onDrawItem) {}

    void paint(QPainter* canvas, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        canvas->save();
        canvas->setFont(control_->font());
        onDrawItem_(control_, *canvas, index.row(), option.rect,
                    option.state.testFlag(QStyle::State_Selected));
        canvas->restore();
        if (option.state.testFlag(QStyle::State_HasFocus)) drawFocusFrame(*canvas, option.rect);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), SwatchComboBox::kItemHeight};
    }

  private:
    QComboBox* control_;
    DrawItemHandler onDrawItem_;
};

// One for every selector, and only drawn with: as a selector's own style it would make the selector
// build its drop-down list at once, to give the list the style.
QStyle* narrowDropDownStyle() {
    static QPointer<QStyle> shared;
    if (shared.isNull()) {
        shared = new NarrowDropDownStyle;
        shared->setParent(qApp);
    }
    return shared;
}

}  // namespace

SwatchComboBox::SwatchComboBox(DrawItemHandler onDrawItem, QWidget* parent)
    : QComboBox(parent), onDrawItem_(onDrawItem) {}

void SwatchComboBox::showPopup() {
    if (!listMade_) {
        setItemDelegate(new SwatchItemDelegate(this, onDrawItem_));
        listMade_ = true;
    }
    QComboBox::showPopup();
}

QRect SwatchComboBox::selectionField() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field = narrowDropDownStyle()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, this);
    return {field.left(), field.top() + (field.height() - kItemHeight) / 2, field.width(),
            kItemHeight};
}

void SwatchComboBox::paintEvent(QPaintEvent*) {
    QPainter canvas(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    option.currentIcon = {};
    // The focus shows as the dotted frame in the field, never in the style's highlight colour.
    option.state &= ~QStyle::State_HasFocus;
    narrowDropDownStyle()->drawComplexControl(QStyle::CC_ComboBox, &option, &canvas, this);

    const QRect field = selectionField();
    if (currentIndex() < 0) {
        canvas.fillRect(field, palette().color(QPalette::Base));
    } else {
        canvas.save();
        canvas.setFont(font());
        onDrawItem_(this, canvas, currentIndex(), field, hasFocus());
        canvas.restore();
    }
    if (hasFocus()) drawFocusFrame(canvas, field);
}

}  // namespace barvohm
