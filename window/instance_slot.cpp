#include "instance_slot.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace barvohm {
namespace {

// Enough places for any number of windows that a desktop can show apart.
constexpr int kPlaces = 64;

}  // namespace

QString instanceSlotDirectory() {
#ifdef Q_OS_WIN
    return QDir::tempPath();
#else
    // Only the folder that the session made for the user alone: an absolute path to a real
    // folder, not a link to one, owned by the user and closed to everyone else. Any other could
    // be another user's trap or a shared place where starts of different users count together.
    const QString directory = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(directory)) return {};
    struct stat status {};
    if (lstat(QFile::encodeName(directory).constData(), &status) != 0) return {};
    const bool own = S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
                     (status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == S_IRWXU;
    return own ? directory : QString();
#endif
}

InstanceSlot::InstanceSlot(const QString& directory) {
    // No folder for the places: every start counts as the first.
    if (directory.isEmpty()) return;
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
