/*
 * Builds a new window before a test function; afterwards takes leftover boxes and destroys the
 * window first, as a failing check returns at once.
 */
#include "form_test.h"

#include <QTest>

namespace barvohm {

void FormTest::init() {
    showFreshForm();
}

void FormTest::showFreshForm() {
    fixture_ = std::make_unique<FormFixture>();
    QVERIFY(fixture_->show());
}

void FormTest::cleanup() {
    const QList<SeenBox> unexpected = fixture_->boxes.take();
    fixture_.reset();
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("a box was left open: ") + describe(unexpected)));
}

}  // namespace barvohm
