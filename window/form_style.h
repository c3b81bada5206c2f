// The window's look over the desktop's style: a group box's title sits on its frame's top line,
// where the fixed positions of the controls inside the box leave room for it, and the tab under
// the pointer is drawn hot, so that the pointer shows which page a click opens.
#pragma once

#include <QProxyStyle>

class QStyleOptionGroupBox;
class QStyleOptionTab;

namespace barvohm {

class FormStyle : public QProxyStyle {
  public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    void drawGroupBox(const QStyleOptionGroupBox& box, QPainter& painter,
                      const QWidget* widget) const;
    int frameInset(const QStyleOptionGroupBox& box, const QWidget* widget) const;
    // The lightest colour the style paints the tab in.
    QColor tabColour(const QStyleOptionTab& tab, const QWidget* widget) const;
};

}  // namespace barvohm
