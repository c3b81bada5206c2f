/*
 * Holds a callback back until a widget's first show event, using an event filter that is the
 * widget's child and so goes with it if it is never shown.
 */
#include "first_shown.h"

#include <QEvent>
#include <QWidget>

namespace barvohm {
namespace {

class FirstShowWatch : public QObject {
  public:
    FirstShowWatch(QWidget* widget, std::function<void()> build)
        : QObject(widget), build_(std::move(build)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            // Removed before build runs, so that a show event during build cannot start it again.
            watched->removeEventFilter(this);
            const std::function<void()> build = std::move(build_);
            deleteLater();
            build();
        }
        return false;
    }

  private:
    std::function<void()> build_;
};

}  // namespace

void whenFirstShown(QWidget* widget, std::function<void()> build) {
    new FirstShowWatch(widget, std::move(build));
}

}  // namespace barvohm
