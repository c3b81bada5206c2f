// A drop-down list to pick from whose items are all drawn by a handler of the program, in the open
// list and in the selection field of the closed box, each 16 pixels high. The list itself is made
// when it is first opened: most starts never open one.
#pragma once

#include <QComboBox>

namespace barvohm {

// Draws the item at index into rect on canvas, whose font is the selector's. Text positions are
// measured from the left edge of the canvas: the open list, or the whole closed selector.
using DrawItemHandler = void (*)(QComboBox* control, QPainter& canvas, int index, const QRect& rect,
                                 bool selected);

class SwatchComboBox : public QComboBox {
    Q_OBJECT

  public:
    static constexpr int kItemHeight = 16;
    // The selection field starts this far in, so that the labels drawn from x = 3 start inside the
    // swatch.
    static constexpr int kFieldLeft = 3;

    SwatchComboBox(DrawItemHandler onDrawItem, QWidget* parent);

    // The selection field of the closed box.
    QRect selectionField() const;

    void showPopup() override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    DrawItemHandler onDrawItem_;
    bool listMade_ = false;
};

}  // namespace barvohm
