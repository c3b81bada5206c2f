// What a drop or a paste hands over as a photo, and its encoded bytes for the reader.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

class QMimeData;

namespace barvohm {

// One local file whose contents or name say it is an image, or image data beside no text: text
// goes on to the entry field, even where a program offers a picture of it beside.
struct Photo {
    QString file;  // empty for image data
    QImage image;
};

// The photo that the data carries, if any; the file is not read.
std::optional<Photo> photoIn(const QMimeData& data);

// Files beyond this size are refused unread.
inline constexpr qint64 kLargestPhotoFile = 128LL * 1024 * 1024;
inline constexpr const char* kUnreadableFile = "unreadable file";

struct EncodedPhoto {
    QByteArray bytes;
    std::string error;  // empty, kUnreadableFile or one of the reader's refusals
};

// The file's contents, or the image encoded as PNG.
EncodedPhoto encoded(const Photo& photo);

}  // namespace barvohm
