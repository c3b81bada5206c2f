// The window as drawn, read pixel by pixel from grab(): every control whole, the group titles on
// their frame lines, the tab under the pointer hot, and the program's own colours legible on a
// dark window.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QtMath>

#include "form_fixture.h"
#include "window/legible_colour.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
// WCAG 2's least contrast for text.
constexpr double kWcagTextContrast = 4.5;

// The indicator as the style draws it over two backgrounds: where both agree, it is opaque.
struct Indicator {
    QImage onBlack;
    QImage onWhite;
};

// Drawn at the scale of the screen: scale times as many pixels each way.
Indicator drawnIndicator(const QRadioButton* button, const QStyleOptionButton& option,
                         const QRect& rect, double scale) {
    Indicator drawn{QImage(rect.size() * scale, QImage::Format_ARGB32),
                    QImage(rect.size() * scale, QImage::Format_ARGB32)};
    drawn.onBlack.fill(Qt::black);
    drawn.onWhite.fill(Qt::white);
    for (QImage* image : {&drawn.onBlack, &drawn.onWhite}) {
        image->setDevicePixelRatio(scale);
        QPainter painter(image);
        QStyleOptionButton at = option;
        at.rect = QRect(QPoint(), rect.size());
        button->style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &at, &painter, button);
    }
    return drawn;
}

// The colour in the image that stands out most from its most frequent one, the background.
struct Ink {
    QColor background;
    QColor text;
};

Ink inkOf(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    Ink ink;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            ink.background = QColor(count.key());
        }
    }
    double best = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = contrastRatio(QColor(count.key()), ink.background);
        if (contrast > best) {
            best = contrast;
            ink.text = QColor(count.key());
        }
    }
    return ink;
}

// The Adwaita styles, whose line edits and push buttons want more height than the window's fixed
// layout gives them.
bool roomyStyle() {
    return QApplication::style()->name().startsWith(u"adwaita"_s);
}

// The palette of a dark desktop theme: light text on a dark grey.
QPalette darkPalette() {
    return QPalette(QColor(53, 53, 53));
}

// The pixels of the rectangle of the widget as its window shows them, with what its ancestors
// paint behind it; grab() on the widget alone would fill its background from the palette. Cut
// from a picture of the whole window, which has every pixel painted at any scale.
QImage shownInWindow(const QWidget* widget, const QRect& rect) {
    const QImage window = widget->window()->grab().toImage();
    const double scale = window.devicePixelRatio();
    const QPoint inWindow = widget->mapTo(widget->window(), rect.topLeft());
    return window.copy(QRect(inWindow * scale, rect.size() * scale));
}

// The columns from the leftmost to the rightmost of the title's ink, in the rows of the title
// above and below the frame's line, inside the box's sides.
int titleInkWidth(const QImage& box, int textHeight, int line) {
    const QColor background(box.pixel(box.width() / 2, 0));
    int left = box.width();
    int right = -1;
    for (int y = 0; y < textHeight; ++y) {
        if (std::abs(y - line) <= 1) continue;
        for (int x = 4; x < box.width() - 4; ++x) {
            if (contrastRatio(QColor(box.pixel(x, y)), background) < 2) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right - left + 1;
}

// The first row down from the top that differs from the top row, right of every title.
int frameLine(const QImage& box) {
    const int column = box.width() - 12;
    const QRgb above = box.pixel(column, 0);
    int line = 0;
    while (line < box.height() && box.pixel(column, line) == above) ++line;
    return line;
}

}  // namespace

class LookTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture_;
    QPalette lightPalette_;

    template <typename Control = QWidget>
    Control* control(const char* name) const {
        return fixture_->control<Control>(name);
    }
    void showPage(const char* page) const {
        control<QTabWidget>("PageControl1")->setCurrentWidget(control(page));
    }

  private slots:
    void initTestCase() { lightPalette_ = QApplication::palette(); }
    void init() {
        QApplication::setPalette(lightPalette_);
        fixture_ = std::make_unique<FormFixture>();
        QVERIFY(fixture_->show());
    }
    void cleanup() {
        fixture_.reset();
        QApplication::setPalette(lightPalette_);
    }

    void desktopIsInEffect();
    void radioButtonsShowTheirWholeIndicator();
    void noControlIsShorterThanItsContents_data();
    void noControlIsShorterThanItsContents();
    void groupTitlesSitOnTheirFrameLine();
    void groupTitlesShowWhole();
    void tabUnderThePointerIsHot();
    void hotTabStaysLegible_data();
    void hotTabStaysLegible();
    void ownColoursStayLegible_data();
    void ownColoursStayLegible();
    void contrastAsWcagDefinesIt_data();
    void contrastAsWcagDefinesIt();
};

// The desktop that the test was started under, as tests/window/on_desktop.sh names it, is the one
// the window meets: its colours, its style, and its keys, which on the GTK based desktops press a
// push button with Return.
void LookTest::desktopIsInEffect() {
    const QString desktop = qEnvironmentVariable("BARVOHM_TEST_DESKTOP");
    if (desktop.isEmpty()) QSKIP("not started under a desktop of the matrix");
    const bool dark = desktop.contains(u"Dark"_s);
    QCOMPARE(isDark(QApplication::palette().color(QPalette::Window)), dark);
    QCOMPARE(QApplication::style()->name() == u"adwaita-dark"_s, desktop == u"AdwaitaDarkStyle"_s);
    QPushButton button;
    button.setAttribute(Qt::WA_DontShowOnScreen);
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key_Return);
    const bool gtkBased =
        desktop == u"Gnome"_s || desktop == u"Xfce"_s || desktop == u"GtkAdwaitaDark"_s;
    QCOMPARE(clicks.count(), gtkBased ? 1 : 0);
}

void LookTest::radioButtonsShowTheirWholeIndicator() {
    for (QRadioButton* button : control("RadioGroupNbAnneaux")->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        const QRect rect =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        QVERIFY2(button->rect().contains(rect),
                 qPrintable(u"%1: the indicator needs %2 pixels of height, the button has %3"_s
                                .arg(button->text())
                                .arg(rect.bottom() + 1)
                                .arg(button->height())));
        const QImage shown = button->grab().toImage();
        const double scale = shown.devicePixelRatio();
        const Indicator drawn = drawnIndicator(button, option, rect, scale);
        const QPoint origin = rect.topLeft() * scale;
        int opaque = 0;
        for (int y = 0; y < drawn.onBlack.height(); ++y) {
            for (int x = 0; x < drawn.onBlack.width(); ++x) {
                const QRgb pixel = drawn.onBlack.pixel(x, y);
                if (pixel != drawn.onWhite.pixel(x, y)) continue;
                ++opaque;
                QVERIFY2(
                    shown.pixel(origin + QPoint(x, y)) == pixel,
                    qPrintable(
                        u"%1: pixel %2, %3 of the indicator"_s.arg(button->text()).arg(x).arg(y)));
            }
        }
        QVERIFY(opaque > rect.width());
    }
}

void LookTest::noControlIsShorterThanItsContents_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("calculator") << u"TabSheetRes"_s;
    QTest::newRow("help") << u"TabSheetAide"_s;
    QTest::newRow("About") << u"TabSheetAPropos"_s;
}

// A control lower than its minimum size hint is cut at the top or bottom. Across, push buttons and
// drop-down lists ask for the style's padding too, which their fixed widths leave out: their
// texts are checked on their own. Radio buttons and labels ask for their contents alone.
void LookTest::noControlIsShorterThanItsContents() {
    QFETCH(QString, page);
    showPage(qPrintable(page));
    for (QWidget* child : fixture_->form->findChildren<QWidget*>()) {
        if (!child->isVisible()) continue;
        const QSize least = child->minimumSizeHint();
        const QString name = u"%1 %2"_s.arg(QString::fromLatin1(child->metaObject()->className()),
                                            child->objectName());
        if (roomyStyle() && (qobject_cast<QLineEdit*>(child) || qobject_cast<QPushButton*>(child) ||
                             qobject_cast<QComboBox*>(child))) {
            QEXPECT_FAIL(
                "",
                "Adwaita asks 36 pixels for its padding; the fixed 21, 22 and 25 still show "
                "the whole text",
                Continue);
        }
        QVERIFY2(child->height() >= least.height(),
                 qPrintable(
                     u"%1 is %2 high of %3"_s.arg(name).arg(child->height()).arg(least.height())));
        const auto* label = qobject_cast<QLabel*>(child);
        if (qobject_cast<QRadioButton*>(child) || (label != nullptr && !label->wordWrap())) {
            QVERIFY2(
                child->width() >= least.width(),
                qPrintable(
                    u"%1 is %2 wide of %3"_s.arg(name).arg(child->width()).arg(least.width())));
        }
    }
}

void LookTest::groupTitlesSitOnTheirFrameLine() {
    for (QGroupBox* box : control("TabSheetRes")->findChildren<QGroupBox*>()) {
        const QString name = box->objectName();
        const QImage shown = box->grab().toImage();
        // In the image's pixels, which are more than the window's on a scaled screen.
        const double scale = shown.devicePixelRatio();
        const int textHeight = qRound(box->fontMetrics().height() * scale);
        const int column = shown.width() - 12;
        const QRgb above = shown.pixel(column, 0);
        const int line = frameLine(shown);
        // A style that draws no frame, as Adwaita, leaves no line for the title to sit on.
        if (line == shown.height()) continue;
        QVERIFY2(std::abs(line - textHeight / 2) <= qCeil(scale),
                 qPrintable(u"%1: the line is at %2"_s.arg(name).arg(line)));
        const QRgb lineColour = shown.pixel(column, line);

        // The title's ink, which stands out from the window as text does, lies above and below
        // the line.
        QRect title;
        for (int y = 0; y < textHeight; ++y) {
            for (int x = 0; x < column; ++x) {
                if (contrastRatio(QColor(shown.pixel(x, y)), QColor(above)) >= 3) {
                    title |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY2(title.top() < line && title.bottom() > line,
                 qPrintable(u"%1: the title's rows %2 to %3, the line's %4"_s.arg(name)
                                .arg(title.top())
                                .arg(title.bottom())
                                .arg(line)));
        // The line stops behind the title.
        int lineBehindTitle = 0;
        for (int x = title.left(); x <= title.right(); ++x) {
            lineBehindTitle += shown.pixel(x, line) == lineColour;
        }
        QVERIFY2(lineBehindTitle < title.width() / 4, qPrintable(name));
        // The controls keep clear of the frame and of the title.
        for (QWidget* child : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QString where = name + u' ' + child->objectName() + u' ' +
                                  QString::fromLatin1(child->metaObject()->className());
            const QRect place(child->geometry().topLeft() * scale, child->size() * scale);
            QVERIFY2(place.y() > line + 1, qPrintable(where));
            QVERIFY2(!place.intersects(title), qPrintable(where));
        }
    }
}

// Each title as wide as the desktop's style draws it in a box wide enough for any title: a style
// may draw titles in another font than the box's, such as bold.
void LookTest::groupTitlesShowWhole() {
    for (QGroupBox* box : control("TabSheetRes")->findChildren<QGroupBox*>()) {
        QGroupBox wide(box->title());
        wide.setFont(box->font());
        wide.resize(600, box->height());
        wide.setAttribute(Qt::WA_DontShowOnScreen);
        wide.show();
        const QImage reference = wide.grab().toImage();
        const QImage shown = box->grab().toImage();
        const int textHeight = qRound(box->fontMetrics().height() * shown.devicePixelRatio());
        const int whole = titleInkWidth(reference, textHeight, frameLine(reference));
        const int drawn = titleInkWidth(shown, textHeight, frameLine(shown));
        QVERIFY2(drawn >= whole - 1, qPrintable(u"%1: \"%2\" drawn %3 pixels wide of %4"_s
                                                    .arg(box->objectName(), box->title())
                                                    .arg(drawn)
                                                    .arg(whole)));
    }
}

void LookTest::tabUnderThePointerIsHot() {
    QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseMove(fixture_->form.get(), QPoint(200, 320));
    const QImage cold = tabs->grab().toImage();
    QTest::mouseMove(tabs, tabs->tabRect(1).center());
    QTRY_VERIFY(tabs->grab().toImage() != cold);
    const QImage hot = tabs->grab().toImage();
    // In the image's pixels, which are more than the window's on a scaled screen.
    const double scale = hot.devicePixelRatio();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect logical = tabs->tabRect(tab);
        const QRect rect(logical.topLeft() * scale, logical.size() * scale);
        const bool changed = hot.copy(rect) != cold.copy(rect);
        QVERIFY2(changed == (tab == 1), qPrintable(tabs->tabText(tab)));
    }
}

void LookTest::ownColoursStayLegible_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("darkened");
    QTest::addColumn<QColor>("specified");

    for (const bool darkened : {false, true}) {
        const char* colours = darkened ? "dark colours set while open" : "desktop's colours";
        QTest::addRow("standard value, %s", colours)
            << u"TabSheetRes"_s << u"LabelValE12"_s << false << darkened << kNavy;
        QTest::addRow("mail link, %s", colours)
            << u"TabSheetAPropos"_s << u"LabelMail"_s << false << darkened << kNavy;
        QTest::addRow("web link under the pointer, %s", colours)
            << u"TabSheetAPropos"_s << u"LabelWeb"_s << true << darkened << kRed;
    }
}

// Navy and red exactly as they are where the window is light; where it is dark, of the same hue
// and legible on what is painted behind them, as the window shows them.
void LookTest::ownColoursStayLegible() {
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(bool, hovered);
    QFETCH(bool, darkened);
    QFETCH(QColor, specified);
    if (darkened) QApplication::setPalette(darkPalette());
    fixture_->enter(u"4,7K"_s);
    showPage(qPrintable(page));
    auto* shown = control<QLabel>(qPrintable(label));
    if (hovered) {
        QTest::mouseMove(fixture_->form.get(), QPoint(2, 2));
        QTest::mouseMove(shown, shown->rect().center());
        // On a real display the pointer's arrival comes back from the X server some time later:
        // the link is underlined once it has.
        QTRY_VERIFY(shown->font().underline());
    }
    // Inside the focus frame that a focused link carries: at twice the scale its lines, drawn at
    // half-pixel places, spread over two of the window's pixels.
    const QRect inside = shown->rect().adjusted(2, 2, -2, -2);
    // The new colours reach the controls through the event loop.
    if (darkened) QTRY_VERIFY(isDark(inkOf(shownInWindow(shown, inside)).background));
    QTest::qWait(50);
    const Ink ink = inkOf(shownInWindow(shown, inside));
    if (!isDark(ink.background)) {
        QCOMPARE(ink.text, specified);
        return;
    }
    const double contrast = contrastRatio(ink.text, ink.background);
    QVERIFY2(contrast >= kWcagTextContrast,
             qPrintable(
                 u"%1 on %2: %3 : 1"_s.arg(ink.text.name(), ink.background.name()).arg(contrast)));
    QVERIFY2(std::abs(ink.text.hslHue() - specified.hslHue()) <= 2,
             qPrintable(ink.text.name() + u" for "_s + specified.name()));
}

void LookTest::hotTabStaysLegible_data() {
    QTest::addColumn<bool>("darkened");
    QTest::newRow("desktop's colours") << false;
    QTest::newRow("dark colours set while open") << true;
}

// The caption under the pointer, in the link colour, on the tab as the style paints it.
void LookTest::hotTabStaysLegible() {
    QFETCH(bool, darkened);
    if (darkened) QApplication::setPalette(darkPalette());
    QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseMove(fixture_->form.get(), QPoint(200, 320));
    const QRect tab = tabs->tabRect(1);
    const int textHeight = tabs->fontMetrics().height();
    // The caption's rows, away from the tab's edges.
    const QRect caption(tab.left() + 4, tab.center().y() - textHeight / 2, tab.width() - 8,
                        textHeight);
    if (darkened) QTRY_VERIFY(isDark(inkOf(shownInWindow(tabs, caption)).background));
    QTest::mouseMove(tabs, tab.center());
    if (roomyStyle()) {
        QEXPECT_FAIL("", "Adwaita draws tab captions in colours of its own, not in the link colour",
                     Continue);
    }
    // The caption turns from the grey or black of text to the link's colour.
    QTRY_VERIFY(inkOf(shownInWindow(tabs, caption)).text.hslSaturation() > 100);
    const Ink ink = inkOf(shownInWindow(tabs, caption));
    const double contrast = contrastRatio(ink.text, ink.background);
    QVERIFY2(contrast >= kWcagTextContrast,
             qPrintable(
                 u"%1 on %2: %3 : 1"_s.arg(ink.text.name(), ink.background.name()).arg(contrast)));
}

void LookTest::contrastAsWcagDefinesIt_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<bool>("secondIsDark");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0 << false;
    QTest::newRow("same colour") << kNavy << kNavy << 1.0 << true;
    QTest::newRow("grey 777 on white")
        << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48 << false;
    QTest::newRow("navy on the light window")
        << kNavy << QColor(0xef, 0xef, 0xef) << 13.92 << false;
    QTest::newRow("red on the dark window") << kRed << QColor(53, 53, 53) << 3.07 << true;
    QTest::newRow("white on mid grey")
        << QColor(Qt::white) << QColor(0x80, 0x80, 0x80) << 3.95 << false;
}

void LookTest::contrastAsWcagDefinesIt() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    QFETCH(bool, secondIsDark);
    QVERIFY2(std::abs(contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(contrastRatio(first, second))));
    QCOMPARE(contrastRatio(second, first), contrastRatio(first, second));
    QCOMPARE(isDark(second), secondIsDark);
}

}  // namespace barvohm

QTEST_MAIN(barvohm::LookTest)
#include "look_test.moc"
