// Photos dropped on the window or pasted into it: read away from the GUI thread, refused with a
// message, or offered as readings of which the user's choice sets the bands.
#include <QMimeData>
#include <QScopeGuard>

#include "guarded.h"
#include "messages.h"
#include "photo_dialog.h"
#include "photo_module_reader.h"
#include "photo_source.h"
#include "tform1.h"

namespace barvohm {

void TForm1::usePhotoReader(PhotoReader reader) {
    photoReader_ = std::move(reader);
}

bool TForm1::takePhoto(const QMimeData* offered) {
    const std::optional<Photo> photo = offered != nullptr ? photoIn(*offered) : std::nullopt;
    if (!photo) return false;
    runGuarded([&] { readPhoto(*photo); });
    return true;
}

void TForm1::readPhoto(const Photo& photo) {
    // The window goes on with its events while a photo is read: one arriving meanwhile is
    // dropped rather than read beside it.
    if (readingPhoto_) return;
    readingPhoto_ = true;
    const auto readingDone = qScopeGuard([this] { readingPhoto_ = false; });
    // Out of the start: the module and the libraries it reads with load with the first photo.
    if (!photoReader_) photoReader_ = photoModuleReader();

    PhotoRead read = readWaiting(photoReader_, photo);
    if (!read.result.error.empty() || read.result.readings.empty()) {
        showMessage(this, photoRefusal(read.result.error));
        return;
    }
    auto* dialog = new PhotoDialog(read.shown, read.result, view_.decimalSeparator(), this);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &PhotoDialog::readingChosen, this,
            guarded([this, readings = std::move(read.result.readings)](int chosen) {
                const vision::PhotoReading& reading = readings.at(static_cast<std::size_t>(chosen));
                calculator_.PickBands(reading.bandCount, reading.positions);
            }));
    dialog->open();
}

}  // namespace barvohm
