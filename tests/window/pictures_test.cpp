// The program's pictures, run at several screen scales: each drawn from the image made for the
// scale, pixel for pixel, never blown up from a smaller one; and all from the program's own
// images, whatever icon theme the desktop has.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "form_fixture.h"
#include "window/icons.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// One of the images built into the program; the test run ends when there is none.
QImage shipped(const QString& name, int size) {
    const QString path = u":/icons/%1-%2.png"_s.arg(name).arg(size);
    const QImage image(path);
    if (image.isNull()) qFatal("no image %s", qPrintable(path));
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Whether every opaque pixel of the image shows unchanged in the picture at that offset; the
// others blend with what lies behind.
bool showsAt(const QImage& picture, const QImage& image, QPoint offset) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 255 && picture.pixel(offset + QPoint(x, y)) != pixel) return false;
        }
    }
    return true;
}

bool showsAnywhere(const QImage& picture, const QImage& image) {
    for (int y = 0; y + image.height() <= picture.height(); ++y) {
        for (int x = 0; x + image.width() <= picture.width(); ++x) {
            if (showsAt(picture, image, {x, y})) return true;
        }
    }
    return false;
}

// The icon that QIcon's own engine makes of the shipped images, reading each as it is added.
QIcon readAtOnce(const QString& name) {
    QIcon icon;
    const QList<int> sizes =
        name == u"door"_s ? QList{16, 24, 32} : QList{16, 32, 48, 64, 128, 256};
    for (const int size : sizes) {
        icon.addFile(u":/icons/%1-%2.png"_s.arg(name).arg(size), QSize(size, size));
    }
    return icon;
}

QImage painted(const QIcon& icon, const QSize& size, qreal scale, QIcon::Mode mode) {
    QImage canvas(size * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(QPoint(), size), Qt::AlignCenter, mode);
    return canvas;
}

// A desktop icon theme with its own close picture, a red square.
class IconTheme {
  public:
    IconTheme() {
        QDir root(directory_.path());
        root.mkpath(u"red/16x16/actions"_s);
        QFile index(root.filePath(u"red/index.theme"_s));
        if (!index.open(QIODevice::WriteOnly)) qFatal("cannot write the icon theme");
        index.write(
            "[Icon Theme]\nName=red\nDirectories=16x16/actions\n\n"
            "[16x16/actions]\nSize=16\nType=Fixed\n");
        index.close();
        QImage red(16, 16, QImage::Format_ARGB32);
        red.fill(Qt::red);
        for (const char* name : {"application-exit", "window-close", "dialog-close"}) {
            red.save(root.filePath(u"red/16x16/actions/%1.png"_s.arg(QLatin1StringView(name))));
        }
        QIcon::setThemeSearchPaths({directory_.path()});
        QIcon::setThemeName(u"red"_s);
    }
    ~IconTheme() { QIcon::setThemeName(QString()); }

  private:
    QTemporaryDir directory_;
};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture_;

    // The size in pixels of an image shown size logical pixels wide on this screen.
    int onScreen(int size) const { return qRound(size * fixture_->form->devicePixelRatioF()); }

  private slots:
    void init() {
        fixture_ = std::make_unique<FormFixture>();
        QVERIFY(fixture_->show());
    }
    void cleanup() { fixture_.reset(); }

    void aboutPictureIsTheImageForTheScale() {
        fixture_->control<QTabWidget>("PageControl1")
            ->setCurrentWidget(fixture_->control("TabSheetAPropos"));
        QWidget* picture = fixture_->control("Image1");
        QCOMPARE(picture->size(), QSize(32, 32));
        const QImage shown = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.width(), onScreen(32));
        QVERIFY(showsAt(shown, shipped(u"barvohm"_s, onScreen(32)), {0, 0}));
    }

    void closeButtonShowsTheDoorForTheScale() {
        const QImage shown = fixture_->control("BoutonQuitter")
                                 ->grab()
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(showsAnywhere(shown, shipped(u"door"_s, onScreen(16))));
    }

    void windowIconHasEveryShippedSize() {
        const QList<QSize> sizes = fixture_->form->windowIcon().availableSizes();
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        }
    }

    // The pictures read their images only when a size is first asked for, and draw them as an
    // icon that read them all at once would: chosen and scaled alike, in every mode.
    void picturesDrawAsQtsOwnIcon_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QIcon::Mode>("mode");
        const std::pair<const char*, QIcon::Mode> modes[] = {{"normal", QIcon::Normal},
                                                             {"disabled", QIcon::Disabled}};
        const QSize sizes[] = {{16, 16}, {20, 20},   {32, 32},  {40, 40},
                               {24, 48}, {256, 256}, {300, 300}};
        for (const QString& name : {u"barvohm"_s, u"door"_s}) {
            for (const auto& [modeName, mode] : modes) {
                for (const QSize& size : sizes) {
                    QTest::addRow("%s %dx%d %s", qPrintable(name), size.width(), size.height(),
                                  modeName)
                        << name << size << mode;
                }
            }
        }
    }
    void picturesDrawAsQtsOwnIcon() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(QIcon::Mode, mode);
        const QIcon ours = name == u"door"_s ? doorIcon() : programIcon();
        const QIcon reference = readAtOnce(name);
        QCOMPARE(ours.actualSize(size, mode), reference.actualSize(size, mode));
        QCOMPARE(ours.availableSizes(mode), reference.availableSizes(mode));
        for (const qreal scale : {1.0, 1.5, 2.0}) {
            QCOMPARE(ours.pixmap(size, scale, mode).toImage(),
                     reference.pixmap(size, scale, mode).toImage());
            QCOMPARE(painted(ours, size, scale, mode), painted(reference, size, scale, mode));
        }
    }

    void closeButtonKeepsItsDoorUnderAnyIconTheme() {
        const IconTheme red;
        FormFixture themed;
        QVERIFY(themed.show());
        const QIcon door = themed.control<QPushButton>("BoutonQuitter")->icon();
        QCOMPARE(door.pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32),
                 shipped(u"door"_s, 16));
    }
};

}  // namespace barvohm

QTEST_MAIN(barvohm::PicturesTest)
#include "pictures_test.moc"
