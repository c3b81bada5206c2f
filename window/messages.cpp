/*
 * Shows the program's modal message boxes and prepares the texts and measures they need. Both
 * kinds of box go through one helper, which returns only when the user has closed the box. An
 * error report first passes through the full stop rule, while a photo's refusal is only put into
 * words here and returned.
 */
#include "messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

#include "photo_reading_task.h"
#include "photo_source.h"
#include "vision/photo_reading.h"

namespace barvohm {
namespace {

void showModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kApplicationTitle, text, QMessageBox::Ok, parent);
    // The box sizes itself to its text on showing: a row as wide as the title bar needs keeps
    // the window manager from cutting the title short.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The spacer takes a new last row across all columns and has no height of its own, so it
        // widens the box only. The layout owns it from here on.
        grid->addItem(new QSpacerItem(titleBarWidth(kApplicationTitle, box.style()), 0),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}

}  // namespace

void showMessage(QWidget* parent, const QString& text) {
    showModalBox(parent, QMessageBox::NoIcon, text);
}

void showErrorReport(QWidget* parent, const QString& message) {
    showModalBox(parent, QMessageBox::Critical, withFullStop(message));
}

// An empty reason gets the same text as a photo without a resistor, so a result with neither error
// nor readings can be explained too.
QString photoRefusal(std::string_view reason) {
    if (reason.empty() || reason == vision::kNoResistorFound) {
        return QStringLiteral("Na fotografii není vidět žádný rezistor.");
    }
    if (reason == vision::kNotAnImage) return QStringLiteral("Soubor není obrázek.");
    if (reason == vision::kTooLarge) return QStringLiteral("Obrázek je příliš velký.");
    if (reason == kUnreadableFile) return QStringLiteral("Soubor nelze přečíst.");
    if (reason == kReaderMissing) return QStringLiteral("Čtečka fotografií není nainstalována.");
    return QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
}

// At a title bar height of 30 the squares add 150 pixels to the title's own width.
int titleBarWidth(const QString& title, const QStyle* style) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int height = style->pixelMetric(QStyle::PM_TitleBarHeight);
    constexpr int kSquares = 5;
    return QFontMetrics(font).horizontalAdvance(title) + kSquares * height;
}

QString withFullStop(const QString& message) {
    // An empty message has no last character to look at.
    if (message.isEmpty()) return message;
    const QList<uint> characters = message.toUcs4();
    // A letter, a digit or '?' (63) gets the full stop; '.' (46), '!' (33) and ')' (41) do not.
    return characters.back() > U'.' ? message + u'.' : message;
}

}  // namespace barvohm
