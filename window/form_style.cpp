#include "form_style.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>

#include "backdrop.h"
#include "legible_colour.h"

namespace barvohm {
namespace {

// The title starts this far from the box's left edge.
constexpr int kTitleLeft = 8;

int frameTop(const QStyleOptionGroupBox& box) {
    return box.rect.top() + box.fontMetrics.height() / 2;
}

}  // namespace

QRect FormStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl part, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const int textHeight = box->fontMetrics.height();
    const QRect frame = box->rect.adjusted(0, frameTop(*box) - box->rect.top(), 0, 0);
    switch (part) {
        case SC_GroupBoxLabel: {
            // A style may draw the title in another font than the box's, such as bold: its own
            // title rectangle is as wide as that font needs.
            const int width = std::max(
                box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width(),
                QProxyStyle::subControlRect(control, option, SC_GroupBoxLabel, widget).width());
            return {box->rect.left() + kTitleLeft, box->rect.top(), width, textHeight};
        }
        case SC_GroupBoxFrame:
            return frame;
        case SC_GroupBoxContents: {
            const int border = pixelMetric(PM_DefaultFrameWidth, option, widget);
            QRect contents = frame.adjusted(border, 0, -border, -border);
            contents.setTop(box->rect.top() + textHeight);
            return contents;
        }
        default:
            return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FormStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control == CC_GroupBox && box != nullptr) {
        drawGroupBox(*box, *painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

void FormStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
    if (element != CE_TabBarTabLabel || tab == nullptr || !(tab->state & State_MouseOver)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // Hot tracking: the caption under the pointer in the desktop's link colour, legible on the tab
    // as the style paints it.
    QStyleOptionTab hot = *tab;
    const QColor link = legibleOn(tab->palette.color(QPalette::Link), tabColour(*tab, widget));
    hot.palette.setColor(QPalette::WindowText, link);
    hot.palette.setColor(QPalette::ButtonText, link);
    QProxyStyle::drawControl(element, &hot, painter, widget);
}

void FormStyle::drawGroupBox(const QStyleOptionGroupBox& box, QPainter& painter,
                             const QWidget* widget) const {
    const QRect title = subControlRect(CC_GroupBox, &box, SC_GroupBoxLabel, widget);
    if (box.subControls & SC_GroupBoxFrame) {
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(box);
        frame.features = box.features;
        frame.lineWidth = box.lineWidth;
        frame.midLineWidth = box.midLineWidth;
        frame.rect = subControlRect(CC_GroupBox, &box, SC_GroupBoxFrame, widget);
        frame.rect.setTop(frame.rect.top() - frameInset(box, widget));
        painter.save();
        // The title hides the line behind it.
        painter.setClipRegion(QRegion(box.rect) - title);
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &frame, &painter, widget);
        painter.restore();
    }
    QStyleOptionGroupBox label = box;
    label.subControls &= ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(CC_GroupBox, &label, &painter, widget);
}

QColor FormStyle::tabColour(const QStyleOptionTab& tab, const QWidget* widget) const {
    QImage scratch(tab.rect.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(tab.palette.color(QPalette::Window));
    QPainter painter(&scratch);
    QStyleOptionTab shape = tab;
    shape.rect = scratch.rect();
    QProxyStyle::drawControl(CE_TabBarTabShape, &shape, &painter, widget);
    painter.end();
    // The caption must read on every shade of the tab, whose gradient and hover the style varies.
    return lightestColour(scratch);
}

// Some styles draw a group box's frame below the rectangle's top, leaving room for a title above
// it: drawn once on a scratch image, the frame shows how far down its top line falls.
int FormStyle::frameInset(const QStyleOptionGroupBox& box, const QWidget* widget) const {
    QImage scratch(box.rect.size(), QImage::Format_ARGB32_Premultiplied);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(box);
        frame.rect = scratch.rect();
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &frame, &painter, widget);
    }
    const int column = scratch.width() / 2;
    for (int row = 0; row < scratch.height(); ++row) {
        if (qAlpha(scratch.pixel(column, row)) != 0) return row;
    }
    return 0;
}

}  // namespace barvohm
