// Photos dropped on the window or pasted into it: the readings offered in a dialog, a chosen one
// set on the band selectors as the user's own picks set them, the refusals, and what is no photo.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <mutex>

#include "form_test.h"
#include "window/photo_dialog.h"
#include "window/photo_module_reader.h"
#include "window/photo_view.h"
#include "window/radio_group.h"

namespace barvohm {

using namespace Qt::StringLiterals;
using vision::PhotoReading;
using vision::PhotoResult;

namespace {

// Three readings of one resistor, best first: 4 bands, then 5, then 4 bands read from the other
// end; the window starts on 4 bands, so the second switches the band count.
PhotoResult threeReadings() {
    PhotoResult result;
    result.body = {{40, 20}, {200, 20}, {200, 60}, {40, 60}};
    const auto reading = [](int bandCount, std::vector<int> positions, long double ohms,
                            double probability, std::vector<double> centres) {
        PhotoReading r;
        r.bandCount = bandCount;
        r.positions = std::move(positions);
        r.ohms = ohms;
        r.probability = probability;
        for (double x : centres) r.bands.push_back({{x, 40}, 8});
        return r;
    };
    result.readings = {reading(4, {4, 7, 0, 4, 1}, 4700, 0.62, {70, 95, 120, 170}),
                       reading(5, {4, 7, 5, 3, 2}, 4750, 0.21, {70, 95, 120, 145, 170}),
                       reading(4, {1, 2, 0, 9, 3}, 120e6L, 0.034, {170, 145, 120, 70})};
    return result;
}

// A reader that records what it is given and answers with a result set beforehand.
struct FakeReader {
    PhotoResult answer = threeReadings();
    std::vector<QByteArray> given;
    std::mutex guard;

    PhotoReader reader() {
        return [this](std::span<const unsigned char> encoded) {
            const std::lock_guard lock(guard);
            given.emplace_back(reinterpret_cast<const char*>(encoded.data()),
                               static_cast<qsizetype>(encoded.size()));
            return answer;
        };
    }
};

// A picture of a resistor of the test's own making.
QImage drawnPhoto() {
    QImage image(240, 80, QImage::Format_RGB32);
    image.fill(QColor(230, 230, 225));
    QPainter painter(&image);
    painter.fillRect(40, 20, 160, 40, QColor(210, 180, 140));
    const QColor bands[] = {Qt::yellow, QColor(128, 0, 128), Qt::red, QColor(205, 160, 60)};
    const int centres[] = {70, 95, 120, 170};
    for (int band = 0; band < 4; ++band)
        painter.fillRect(centres[band] - 4, 20, 8, 40, bands[band]);
    return image;
}

enum class Way { DropOnWindow, DropOnEntryField, PasteImage, PasteFile };

// What the window shows and holds of the bands, for comparing two windows.
struct BandState {
    QList<int> positions;
    QStringList captions;
    QList<int> lefts;
    bool thirdDigitShown = false;
    bool operator==(const BandState&) const = default;
};

QDebug operator<<(QDebug debug, const BandState& state) {
    return debug << state.positions << state.captions << state.lefts << state.thirdDigitShown;
}

}  // namespace

class PhotoTest : public FormTest {
    Q_OBJECT

  private:
    // Hands the photo over the given way; the image's file lies in the test's directory.
    void handOver(Way way, bool* accepted = nullptr);
    void drop(QWidget* target, QMimeData* data, bool* entered, bool* dropped);
    QString photoFile();
    PhotoDialog* openDialog() const { return fixture_->form->findChild<PhotoDialog*>(); }
    BandState bandState(const FormFixture& fixture) const;

    FakeReader fake_;
    QTemporaryDir directory_;
    QImage photo_ = drawnPhoto();

  private slots:
    void init();
    void photoOpensDialogWithReadings_data();
    void photoOpensDialogWithReadings();
    void chosenReadingSetsBandsAsPicks_data();
    void chosenReadingSetsBandsAsPicks();
    void cancelChangesNothing();
    void focusedReadingIsFramed();
    void refusalsShowMessage_data();
    void refusalsShowMessage();
    void noPhotoIsRefused_data();
    void noPhotoIsRefused();
    void textPasteGoesToEntryField();
    void dropWhileReadingIsRefused();
    void moduleReadsOrIsMissing();
};

void PhotoTest::init() {
    showFreshForm();
    fake_.answer = threeReadings();
    fake_.given.clear();
    fixture_->form->usePhotoReader(fake_.reader());
}

QString PhotoTest::photoFile() {
    const QString file = directory_.filePath(u"resistor.png"_s);
    if (!QFileInfo::exists(file)) photo_.save(file);
    return file;
}

void PhotoTest::drop(QWidget* target, QMimeData* data, bool* entered, bool* dropped) {
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    dropEvent.ignore();
    QApplication::sendEvent(target, &dropEvent);
    if (entered) *entered = enter.isAccepted();
    if (dropped) *dropped = dropEvent.isAccepted();
}

void PhotoTest::handOver(Way way, bool* accepted) {
    auto* edit = control<QLineEdit>("Edit1");
    switch (way) {
        case Way::DropOnWindow:
        case Way::DropOnEntryField: {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(photoFile())});
            // File managers offer the path as text beside the address.
            data.setText(photoFile());
            drop(way == Way::DropOnWindow ? static_cast<QWidget*>(control("GroupBox2")) : edit,
                 &data, nullptr, accepted);
            return;
        }
        case Way::PasteImage:
            QGuiApplication::clipboard()->setImage(photo_);
            break;
        case Way::PasteFile: {
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(photoFile())});
            QGuiApplication::clipboard()->setMimeData(data);
            break;
        }
    }
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

BandState PhotoTest::bandState(const FormFixture& fixture) const {
    BandState state;
    for (const char* name : {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                             "ComboBoxMultipl", "ComboBoxTolerance"}) {
        state.positions << fixture.control<QComboBox>(name)->currentIndex();
        state.lefts << fixture.control(name)->x();
    }
    state.positions << fixture.control<RadioGroup>("RadioGroupNbAnneaux")->itemIndex();
    for (const char* name : {"LabelValeur", "LabelTolerance", "LabelCouleurs", "LabelValE6",
                             "LabelValE12", "LabelValE24", "LabelValE48", "LabelValE96"}) {
        state.captions << fixture.text(name);
    }
    state.thirdDigitShown = fixture.control("ComboBoxChiffre3")->isVisible();
    return state;
}

void PhotoTest::photoOpensDialogWithReadings_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("file dropped on the window") << Way::DropOnWindow;
    QTest::newRow("file dropped on the entry field") << Way::DropOnEntryField;
    QTest::newRow("image pasted") << Way::PasteImage;
    QTest::newRow("file pasted") << Way::PasteFile;
}

void PhotoTest::photoOpensDialogWithReadings() {
    QFETCH(Way, way);
    const QString entryBefore = control<QLineEdit>("Edit1")->text();
    handOver(way);

    PhotoDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QCOMPARE(dialog->windowTitle(), u"Odpor z fotografie"_s);
    // The reader had the photo: the file's bytes, or the pasted image encoded.
    QCOMPARE(fake_.given.size(), std::size_t{1});
    QCOMPARE(QImage::fromData(fake_.given.front()).convertToFormat(QImage::Format_RGB32), photo_);
    QCOMPARE(control<QLineEdit>("Edit1")->text(), entryBefore);

    const QStringList expected = {
        u"&1  "_s + local(u"4,7 K"_s) +
            u" Ohm, 5 %\nžlutá, fialov,  rudá, zl\npravděpodobnost 62 %"_s,
        u"&2  "_s + local(u"4,75 K"_s) +
            u" Ohm, 1 %\nžlutá, fialov, zele,  hnědá,  hnědá\npravděpodobnost 21 %"_s,
        u"&3  120 M Ohm, 2 %\n hnědá,  rudá, fialov,  rudá\npravděpodobnost 3 %"_s};
    QStringList texts;
    for (const QPushButton* button : dialog->readingButtons()) texts << button->text();
    QCOMPARE(texts, expected);
    // Each button's swatches: one a band, in the bands' colours, first band first.
    const QPushButton* second = dialog->readingButtons()[1];
    const QImage swatches = second->icon().pixmap(second->iconSize(), 1.0).toImage();
    QCOMPARE(swatches.width() / 14, 5);
    const QColor colours[] = {QColor(255, 255, 0), QColor(128, 0, 128), QColor(0, 128, 0),
                              QColor(128, 0, 0), QColor(128, 0, 0)};
    for (int band = 0; band < 5; ++band) {
        QCOMPARE(swatches.pixelColor(band * 14 + 7, 14), colours[band]);
    }
    // The photo at its own size, the best reading's bands framed.
    QCOMPARE(dialog->view()->size(), photo_.size());
    QCOMPARE(dialog->view()->shownReading(), 0);
    dialog->reject();
}

void PhotoTest::chosenReadingSetsBandsAsPicks_data() {
    QTest::addColumn<int>("startCount");
    QTest::addColumn<int>("chosen");
    QTest::newRow("4 bands, 4-band reading") << 4 << 0;
    QTest::newRow("4 bands, 5-band reading") << 4 << 1;
    QTest::newRow("4 bands, reversed reading") << 4 << 2;
    QTest::newRow("5 bands, 4-band reading") << 5 << 0;
    QTest::newRow("5 bands, 5-band reading") << 5 << 1;
}

void PhotoTest::chosenReadingSetsBandsAsPicks() {
    QFETCH(int, startCount);
    QFETCH(int, chosen);
    // The other window gets the same bands by the user's own clicks.
    FormFixture byHand;
    QVERIFY(byHand.show());
    // Both start from the same bands, a third digit among them that 4 bands hide.
    for (const FormFixture* fixture : {fixture_.get(), &byHand}) {
        fixture->chooseBandCount(5);
        QVERIFY(fixture->pickInOpenList(fixture->control<QComboBox>("ComboBoxChiffre3"), 9));
        QVERIFY(fixture->pickInOpenList(fixture->control<QComboBox>("ComboBoxChiffre1"), 3));
        fixture->chooseBandCount(startCount);
    }
    const PhotoReading& reading = fake_.answer.readings[static_cast<std::size_t>(chosen)];
    byHand.chooseBandCount(reading.bandCount);
    const char* selectors[] = {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                               "ComboBoxMultipl", "ComboBoxTolerance"};
    for (std::size_t band = 0; band < 5; ++band) {
        if (band == 2 && reading.bandCount == 4) continue;
        QVERIFY(byHand.pickInOpenList(byHand.control<QComboBox>(selectors[band]),
                                      reading.positions[band]));
    }

    handOver(Way::PasteImage);
    PhotoDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    QTest::mouseClick(dialog->readingButtons()[chosen], Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(bandState(*fixture_), bandState(byHand));
    QCOMPARE(bandState(*fixture_).positions.last(), reading.bandCount - 4);
    QVERIFY(QTest::qWaitFor([this] { return openDialog() == nullptr; }));
    QVERIFY(byHand.boxes.take().isEmpty());
}

void PhotoTest::cancelChangesNothing() {
    const BandState before = bandState(*fixture_);
    handOver(Way::DropOnWindow);
    PhotoDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(bandState(*fixture_), before);
}

void PhotoTest::focusedReadingIsFramed() {
    handOver(Way::DropOnWindow);
    PhotoDialog* dialog = openDialog();
    QVERIFY(dialog != nullptr);
    const QImage best = dialog->view()->grab().toImage();
    // Made active at once: waiting for it would let the fixture close the dialog.
    QApplication::setActiveWindow(dialog);
    QCOMPARE(dialog->view()->shownReading(), 0);
    QTest::keyClick(dialog->readingButtons()[0], Qt::Key_Tab);
    QCOMPARE(dialog->view()->shownReading(), 1);
    // The fifth band of the second reading is framed where the first reading has none.
    QVERIFY(dialog->view()->grab().toImage() != best);
    dialog->reject();
}

void PhotoTest::refusalsShowMessage_data() {
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("no resistor") << u"no resistor found"_s
                                 << u"Na fotografii není vidět žádný rezistor."_s;
    QTest::newRow("not an image") << u"not an image"_s << u"Soubor není obrázek."_s;
    QTest::newRow("too large") << u"too large"_s << u"Obrázek je příliš velký."_s;
    QTest::newRow("reader missing")
        << u"photo reader missing"_s << u"Čtečka fotografií není nainstalována."_s;
    QTest::newRow("no reading without a reason")
        << QString() << u"Na fotografii není vidět žádný rezistor."_s;
    QTest::newRow("a reason of its own") << u"out of memory"_s << u"out of memory"_s;
}

void PhotoTest::refusalsShowMessage() {
    QFETCH(QString, error);
    QFETCH(QString, message);
    fake_.answer = {};
    fake_.answer.error = error.toStdString();
    const BandState before = bandState(*fixture_);
    handOver(Way::DropOnWindow);
    QCOMPARE(openDialog(), nullptr);
    const QList<SeenBox> boxes = fixture_->boxes.take();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().title, u"Barvohm"_s);
    QCOMPARE(boxes.front().text, message);
    QCOMPARE(boxes.front().buttons, QStringList{u"OK"_s});
    QCOMPARE(bandState(*fixture_), before);
}

void PhotoTest::noPhotoIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("text") << u"text"_s;
    QTest::newRow("a text file") << u"text file"_s;
    QTest::newRow("two photos") << u"two files"_s;
    QTest::newRow("a photo on the web") << u"remote"_s;
    QTest::newRow("a folder") << u"folder"_s;
    QTest::newRow("a file that is gone") << u"gone"_s;
}

void PhotoTest::noPhotoIsRefused() {
    QFETCH(QString, kind);
    QMimeData data;
    if (kind == u"text") {
        data.setText(u"4,7K"_s);
    } else if (kind == u"text file") {
        QFile file(directory_.filePath(u"notes.txt"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("4,7K\n");
        file.close();
        data.setUrls({QUrl::fromLocalFile(file.fileName())});
    } else if (kind == u"two files") {
        const QString second = directory_.filePath(u"second.png"_s);
        QVERIFY(photo_.save(second));
        data.setUrls({QUrl::fromLocalFile(photoFile()), QUrl::fromLocalFile(second)});
    } else if (kind == u"remote") {
        data.setUrls({QUrl(u"https://example.org/resistor.png"_s)});
    } else if (kind == u"folder") {
        data.setUrls({QUrl::fromLocalFile(directory_.path())});
    } else {
        data.setUrls({QUrl::fromLocalFile(directory_.filePath(u"gone.png"_s))});
    }
    const BandState before = bandState(*fixture_);
    bool entered = true;
    bool dropped = true;
    drop(control("GroupBox2"), &data, &entered, &dropped);
    QVERIFY(!entered);
    QVERIFY(!dropped);
    QVERIFY(fake_.given.empty());
    QCOMPARE(openDialog(), nullptr);
    QCOMPARE(bandState(*fixture_), before);

    // Nor is it taken from the clipboard.
    auto* copied = new QMimeData;
    for (const QString& format : data.formats()) copied->setData(format, data.data(format));
    QGuiApplication::clipboard()->setMimeData(copied);
    auto* edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(fake_.given.empty());
    QCOMPARE(openDialog(), nullptr);
}

void PhotoTest::textPasteGoesToEntryField() {
    // Some programs offer a picture of copied text beside the text: the text is what was meant.
    auto* data = new QMimeData;
    data->setText(local(u"4,7K"_s));
    data->setImageData(photo_);
    QGuiApplication::clipboard()->setMimeData(data);
    auto* edit = control<QLineEdit>("Edit1");
    edit->setFocus();
    edit->clear();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), local(u"4,7K"_s));
    QVERIFY(fake_.given.empty());
    QCOMPARE(openDialog(), nullptr);
}

void PhotoTest::dropWhileReadingIsRefused() {
    // The reading runs on a thread of its own while the window goes on with its events; a second
    // photo arriving meanwhile is not read beside it.
    auto slowReader = [this](std::span<const unsigned char> encoded) {
        QThread::msleep(300);
        return fake_.reader()(encoded);
    };
    fixture_->form->usePhotoReader(slowReader);
    QTimer::singleShot(50, this, [this] { handOver(Way::DropOnWindow); });
    handOver(Way::DropOnWindow);
    QCOMPARE(fake_.given.size(), std::size_t{1});
    QVERIFY(openDialog() != nullptr);
    openDialog()->reject();
}

void PhotoTest::moduleReadsOrIsMissing() {
    // The window's own reader: the module that BARVOHM_VISION_MODULE names reads the photo when
    // it is there; without it, the message says that the reader is not installed.
    fixture_->form->usePhotoReader(photoModuleReader());
    handOver(Way::DropOnWindow);
    const bool installed = QFileInfo(qEnvironmentVariable("BARVOHM_VISION_MODULE")).isFile();
    const QList<SeenBox> boxes = fixture_->boxes.take();
    const QString missing = u"Čtečka fotografií není nainstalována."_s;
    if (!installed) {
        QCOMPARE(openDialog(), nullptr);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.front().text, missing);
        return;
    }
    // What it reads on the test's drawing is the reader's own affair: a dialog or a message.
    QCOMPARE(int(openDialog() != nullptr) + boxes.size(), 1);
    for (const SeenBox& box : boxes) QVERIFY(box.text != missing);
    if (openDialog() != nullptr) openDialog()->reject();
}

}  // namespace barvohm

QTEST_MAIN(barvohm::PhotoTest)
#include "photo_test.moc"
