// A test class on the real window: every test function gets a fresh TForm1, shown and active,
// and fails when a message box opened that it did not take.
#pragma once

#include <QObject>
#include <memory>

#include "form_fixture.h"

namespace barvohm {

class FormTest : public QObject {
    Q_OBJECT

  protected:
    template <typename Control = QWidget>
    Control* control(const char* name) const {
        return fixture_->control<Control>(name);
    }
    QString text(const char* name) const { return fixture_->text(name); }
    // What init() does for each test function: a fresh window, shown and active.
    void showFreshForm();

    std::unique_ptr<FormFixture> fixture_;

  private slots:
    void init();
    void cleanup();
};

}  // namespace barvohm
