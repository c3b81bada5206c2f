// A start while others run takes the first place that no running start holds; the virtual
// display's test sees its window open clear of the title bars before it.
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "window/instance_slot.h"

namespace barvohm {

class SecondStartTest : public QObject {
    Q_OBJECT

  private slots:
    void placesCountTheRunningStarts() {
        const QTemporaryDir directory;
        const InstanceSlot first(directory.path());
        std::optional<InstanceSlot> second(directory.path());
        const InstanceSlot third(directory.path());
        QCOMPARE(first.number(), 0);
        QCOMPARE(second->number(), 1);
        QCOMPARE(third.number(), 2);
        // The second ends; the next start takes its place.
        second.reset();
        const InstanceSlot fourth(directory.path());
        QCOMPARE(fourth.number(), 1);
    }

    void withoutAPlaceForLocksEveryStartIsTheFirst() {
        const QTemporaryDir directory;
        const InstanceSlot first(directory.filePath(QStringLiteral("missing")));
        const InstanceSlot second(directory.filePath(QStringLiteral("missing")));
        QCOMPARE(second.number(), 0);
    }
};

}  // namespace barvohm

QTEST_MAIN(barvohm::SecondStartTest)
#include "second_start_test.moc"
