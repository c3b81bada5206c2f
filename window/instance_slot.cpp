#include "instance_slot.h"

#include <QDir>
#include <QStandardPaths>

namespace barvohm {
namespace {

// Enough places for any number of windows that a desktop can show apart.
constexpr int kPlaces = 64;

}  // namespace

QString instanceSlotDirectory() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
#endif
}

InstanceSlot::InstanceSlot(const QString& directory) {
    for (int place = 0; place < kPlaces; ++place) {
        auto lock = std::make_unique<QLockFile>(
            QStringLiteral("%1/barvohm-%2.lock").arg(directory).arg(place));
        // Held for as long as the program runs: only a start that ended without removing it
        // leaves a lock to take over, not an old one.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            number_ = place;
            return;
        }
        // Where no lock can be written at all, every start counts as the first.
        if (lock->error() != QLockFile::LockFailedError) return;
    }
}

}  // namespace barvohm
