// A start while others run takes the first place that no running start holds; the virtual
// display's test sees its window open clear of the title bars before it.
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "window/instance_slot.h"

namespace barvohm {

using namespace Qt::StringLiterals;

// XDG_RUNTIME_DIR set, or unset when empty, for as long as the object lives.
class RuntimeDirectorySetting {
  public:
    explicit RuntimeDirectorySetting(const QString& value)
        : saved_(qgetenv("XDG_RUNTIME_DIR")),
          wasSet_(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        if (value.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(value));
        }
    }
    ~RuntimeDirectorySetting() {
        if (wasSet_) {
            qputenv("XDG_RUNTIME_DIR", saved_);
        } else {
            qunsetenv("XDG_RUNTIME_DIR");
        }
    }
    RuntimeDirectorySetting(const RuntimeDirectorySetting&) = delete;
    RuntimeDirectorySetting& operator=(const RuntimeDirectorySetting&) = delete;

  private:
    QByteArray saved_;
    bool wasSet_;
};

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

    // XDG_RUNTIME_DIR as the row sets it up in a fresh folder: unset for no name; otherwise the
    // folder of that name, made with the row's mode (none: not made) and owner, or a link to a
    // folder of the user's own; a relative name is read from that fresh folder.
    void runtimeDirectoryOfTheUserAlone_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("usable");
        QTest::newRow("unset") << QString() << 0 << false << false << false;
        QTest::newRow("relative") << u"relative"_s << 0700 << false << false << false;
        QTest::newRow("missing") << u"missing"_s << 0 << false << false << false;
        QTest::newRow("open to others") << u"open"_s << 0755 << false << false << false;
        QTest::newRow("unwritable") << u"unwritable"_s << 0500 << false << false << false;
        QTest::newRow("foreign-owned") << u"foreign"_s << 0700 << true << false << false;
        QTest::newRow("symbolic link") << u"link"_s << 0 << false << true << false;
        QTest::newRow("the user's own") << u"own"_s << 0700 << false << false << true;
    }
    void runtimeDirectoryOfTheUserAlone() {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(bool, foreign);
        QFETCH(bool, link);
        QFETCH(bool, usable);
        const QTemporaryDir base;
        const QString path = base.filePath(name);
        const QString target = base.filePath(u"target"_s);
        if (mode != 0) {
            QVERIFY(QDir().mkdir(path));
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        }
        if (foreign) {
            if (::geteuid() != 0) QSKIP("only root can give a folder to another user");
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
        }
        if (link) {
            QVERIFY(QDir().mkdir(target));
            QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0700), 0);
            QVERIFY(QFile::link(target, path));
        }
        const bool relative = name == u"relative"_s;
        const QString previousFolder = QDir::currentPath();
        if (relative) QVERIFY(QDir::setCurrent(base.path()));
        const RuntimeDirectorySetting setting(relative ? name : name.isNull() ? QString() : path);

        QCOMPARE(instanceSlotDirectory(), usable ? path : QString());
        const InstanceSlot first(instanceSlotDirectory());
        const InstanceSlot second(instanceSlotDirectory());
        QVERIFY(QDir::setCurrent(previousFolder));
        QCOMPARE(second.number(), usable ? 1 : 0);
        // No lock anywhere else: not in a refused folder or where it links, nor at the root,
        // where an empty folder name would put it.
        for (const QString& folder : {path, target, u"/"_s}) {
            const bool locked = QFile::exists(folder + u"/barvohm-0.lock"_s);
            QVERIFY2(locked == (usable && folder == path), qPrintable(folder));
        }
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
