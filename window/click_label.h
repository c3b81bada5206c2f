// A label that acts as a link: it reports a click of the left button (pressed and released over
// it), and Enter or Space while it has the focus, which Tab gives it and a dotted frame shows; and
// the pointer moving over it and leaving it. Its text colour stays legible on what is painted
// behind it.
#pragma once

#include <QAccessible>
#include <QLabel>

namespace barvohm {

class ClickLabel : public QLabel {
    Q_OBJECT

  public:
    ClickLabel(const QString& text, QWidget* parent);
    explicit ClickLabel(QWidget* parent);

    // Shown as it is on a light background; on a dark one, lightened to a legible colour.
    void setInk(const QColor& ink);

    // What assistive tools call it: a link unless set otherwise, such as a push button.
    QAccessible::Role accessibleRole() const { return role_; }
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }

    // As a click or its keys do.
    void click();

  signals:
    void clicked();
    void mouseMoved();
    void mouseLeft();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showInk();
    void showInkLater();

    QColor ink_;
    QAccessible::Role role_ = QAccessible::Link;
};

}  // namespace barvohm
