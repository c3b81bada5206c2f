/*
 * Picks a photo out of dropped or pasted data and later turns it into bytes for the reader. A
 * photo carries either a file name or an image, and an empty file name is what sends the encoding
 * down the image path. Failures are returned as reason texts in the error field.
 */
#include "photo_source.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

#include "vision/photo_reading.h"

namespace barvohm {

std::optional<Photo> photoIn(const QMimeData& data) {
    // URLs decide alone: two files, or one that is no image, are refused even when image data lies
    // beside them.
    if (data.hasUrls()) {
        const QList<QUrl> urls = data.urls();
        if (urls.size() != 1 || !urls.front().isLocalFile()) return std::nullopt;
        const QString file = urls.front().toLocalFile();
        if (!QFileInfo(file).isFile()) return std::nullopt;
        if (!QMimeDatabase().mimeTypeForFile(file).name().startsWith(QLatin1StringView("image/"))) {
            return std::nullopt;
        }
        return Photo{file, {}};
    }
    if (data.hasText() || !data.hasImage()) return std::nullopt;
    const QImage image = qvariant_cast<QImage>(data.imageData());
    if (image.isNull()) return std::nullopt;
    return Photo{{}, image};
}

EncodedPhoto encoded(const Photo& photo) {
    EncodedPhoto result;
    if (photo.file.isEmpty()) {
        QBuffer buffer(&result.bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!photo.image.save(&buffer, "PNG")) result.error = vision::kNotAnImage;
        return result;
    }
    QFile file(photo.file);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = kUnreadableFile;
    } else if (file.size() > kLargestPhotoFile) {
        // Checked before reading, so an oversized file never fills the memory; exactly 128 MiB
        // still passes.
        result.error = vision::kTooLarge;
    } else {
        result.bytes = file.readAll();
        // readAll() returns whatever it got and reports no failure itself.
        if (file.error() != QFileDevice::NoError) result.error = kUnreadableFile;
    }
    return result;
}

}  // namespace barvohm
