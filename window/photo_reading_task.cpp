/*
 * Runs the encoding, reading and scaling of a photo on a worker thread while a local event loop
 * keeps the calling thread's window painting. The worker writes its result or its exception into
 * locals of the waiting function, which looks at them only after the thread has ended, so no lock
 * is needed. A refusal comes back as text in the result, an exception is thrown again in the
 * caller.
 */
#include "photo_reading_task.h"

#include <QBuffer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImageReader>
#include <QScopeGuard>
#include <QThread>
#include <exception>
#include <memory>

namespace barvohm {
namespace {

// The photo the way the reader saw it, turned upright as its camera recorded.
QImage decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    return reader.read();
}

PhotoRead work(const PhotoReader& reader, const Photo& photo) {
    PhotoRead read;
    const EncodedPhoto encoded = barvohm::encoded(photo);
    if (!encoded.error.empty()) {
        read.result.error = encoded.error;
        return read;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(encoded.bytes.constData());
    read.result = reader({data, static_cast<std::size_t>(encoded.bytes.size())});
    if (read.result.error.empty() && !read.result.readings.empty()) {
        read.shown = shownPhoto(photo.file.isEmpty() ? photo.image : decoded(encoded.bytes));
    }
    return read;
}

}  // namespace

PhotoRead readWaiting(const PhotoReader& reader, const Photo& photo) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    PhotoRead read;
    std::exception_ptr error;
    QEventLoop waiting;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            read = work(reader, photo);
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // over instead.
            error = std::current_exception();
        }
    }));
    // Queued, so that a worker that finishes before exec() starts still ends the loop: a direct
    // quit would come too early and be lost.
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit,
                     Qt::QueuedConnection);
    worker->start();
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    if (error) std::rethrow_exception(error);
    return read;
}

}  // namespace barvohm
