/*
 * Builds the dialog from the reader's result and reports the reading the user picks. Each
 * reading's positions are looked up in the band tables once, and the bands found feed both the
 * button's icon and its colour names. A button's place in buttons_, the reading's index in the
 * result and the number signalled are the same, counted from 0; only the label counts from 1.
 * Focus on a button passes through the event filter to the photo view, which then frames that
 * reading's bands.
 */
#include "photo_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/band_tables.h"
#include "core/value_format.h"
#include "photo_view.h"
#include "swatch_drawing.h"

namespace barvohm {
namespace {

constexpr QSize kSwatchSize(14, 28);

// The name is a view and owns nothing, so the text it refers to must outlive the band.
struct Band {
    ColourValue fill;
    std::string_view name;
};

// The reading's bands, first band first, from the band tables by their positions; a position
// outside its table is refused rather than read past the table's end.
std::vector<Band> bandsOf(const vision::PhotoReading& reading) {
    // Five positions are required for a four-band resistor too: the third is then present but not
    // used.
    if (reading.positions.size() != 5) throw std::invalid_argument("a reading has five positions");
    const auto at = [&](std::size_t selector) {
        return static_cast<std::size_t>(reading.positions[selector]);
    };
    std::vector<Band> bands{{CouleurChiffre.at(at(0)), NomChiffre.at(at(0))},
                            {CouleurChiffre.at(at(1)), NomChiffre.at(at(1))}};
    // With four bands the result comes from positions 0, 1, 3 and 4; the third digit at position 2
    // counts only with five.
    if (reading.bandCount == 5) bands.push_back({CouleurChiffre.at(at(2)), NomChiffre.at(at(2))});
    bands.push_back({CouleurMultipl.at(at(3)), NomMultipl.at(at(3))});
    bands.push_back({CouleurToler.at(at(4)), NomToler.at(at(4))});
    return bands;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The bands side by side, as on the selectors' swatches.
QIcon swatches(const std::vector<Band>& bands) {
    // A new pixmap's contents are undefined; the swatches lie edge to edge and cover it. Five
    // bands make a strip of 70 by 28 pixels.
    QPixmap strip(kSwatchSize.width() * static_cast<int>(bands.size()), kSwatchSize.height());
    QPainter painter(&strip);
    int left = 0;
    for (const Band& band : bands) {
        const QRect swatch(QPoint(left, 0), kSwatchSize);
        painter.fillRect(swatch, shown(band.fill));
        painter.setPen(Qt::gray);
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so the
        // border is shrunk to stay inside its own swatch.
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        left += kSwatchSize.width();
    }
    return QIcon(strip);
}

// "&1  4,7 K Ohm, 5 %", the colour names, the probability.
QString buttonText(int number, const vision::PhotoReading& reading, const std::vector<Band>& bands,
                   char32_t decimalSeparator) {
    QStringList names;
    for (const Band& band : bands) names << fromUtf8(band.name);
    // Clamped before rounding, so 0.876 gives 88 and a probability above 1 still gives 100.
    const int percent =
        static_cast<int>(std::lround(std::clamp(reading.probability, 0.0, 1.0) * 100));
    // The ampersand makes the number the button's keyboard shortcut. The three texts go in with a
    // single arg call, which does not search the inserted texts for place markers, so a percent
    // sign in the tolerance does no harm; the last call then fills %5.
    return QStringLiteral("&%1  %2 Ohm, %3\n%4\npravděpodobnost %5 %")
        .arg(number)
        .arg(QString::fromStdString(FormatValeur(reading.ohms, decimalSeparator)),
             fromUtf8(ItemsToler.at(static_cast<std::size_t>(reading.positions[4]))),
             names.join(QStringLiteral(", ")))
        .arg(percent);
}

}  // namespace

PhotoDialog::PhotoDialog(const ShownPhoto& photo, const vision::PhotoResult& result,
                         char32_t decimalSeparator, QWidget* parent)
    : QDialog(parent) {
    // The end of the constructor takes the first button, which exists only if there is a reading.
    if (result.readings.empty()) throw std::invalid_argument("a photo dialog needs a reading");
    setWindowTitle(QStringLiteral("Odpor z fotografie"));
    auto* layout = new QVBoxLayout(this);
    // The dialog keeps the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    view_ = new PhotoView(photo, result, this);
    layout->addWidget(view_, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Nejpravděpodobnější čtení pruhů:"), this));

    const std::size_t shown = std::min<std::size_t>(result.readings.size(), kShownReadings);
    for (std::size_t index = 0; index < shown; ++index) {
        const vision::PhotoReading& reading = result.readings[index];
        const std::vector<Band> bands = bandsOf(reading);
        const int number = static_cast<int>(index);
        auto* button = new QPushButton(
            swatches(bands), buttonText(number + 1, reading, bands, decimalSeparator), this);
        // Without this the style's default icon size would apply and the strip could be scaled
        // down.
        button->setIconSize(
            QSize(kSwatchSize.width() * static_cast<int>(bands.size()), kSwatchSize.height()));
        button->installEventFilter(this);
        // The number is captured by value, as it ends with its turn of the loop. Accepting comes
        // first, so the dialog is already closed when a receiver of readingChosen runs.
        connect(button, &QPushButton::clicked, this, [this, number] {
            accept();
            emit readingChosen(number);
        });
        layout->addWidget(button);
        buttons_ << button;
    }
    auto* cancel = new QDialogButtonBox(this);
    cancel->addButton(QStringLiteral("Zrušit"), QDialogButtonBox::RejectRole);
    connect(cancel, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(cancel);
    // Enter picks the first reading unless the focus has moved to another button.
    buttons_.front()->setDefault(true);
    buttons_.front()->setFocus();
}

bool PhotoDialog::eventFilter(QObject* watched, QEvent* event) {
    // The photo frames the bands of the reading whose button has the focus.
    if (event->type() == QEvent::FocusIn) {
        // An object that is not one of the buttons gives -1 and leaves the photo as it is.
        const qsizetype reading = buttons_.indexOf(qobject_cast<QPushButton*>(watched));
        if (reading >= 0) view_->showReading(static_cast<int>(reading));
    }
    // The event is only observed: the button still receives it and shows its focus.
    return QDialog::eventFilter(watched, event);
}

}  // namespace barvohm
