// The window as drawn, read pixel by pixel from grab(): every control whole, the group titles on
// their frame lines, the tab under the pointer hot, and the program's own colours legible on a
// dark window.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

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

Indicator drawnIndicator(const QRadioButton* button, const QStyleOptionButton& option,
                         const QRect& rect) {
    Indicator drawn{QImage(rect.size(), QImage::Format_ARGB32),
                    QImage(rect.size(), QImage::Format_ARGB32)};
    drawn.onBlack.fill(Qt::black);
    drawn.onWhite.fill(Qt::white);
    for (QImage* image : {&drawn.onBlack, &drawn.onWhite}) {
        QPainter painter(image);
        QStyleOptionButton at = option;
        at.rect = image->rect();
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

// The palette of a dark desktop theme: light text on a dark grey.
QPalette darkPalette() {
    return QPalette(QColor(53, 53, 53));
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

    void radioButtonsShowTheirWholeIndicator();
    void noControlIsShorterThanItsContents_data();
    void noControlIsShorterThanItsContents();
    void groupTitlesSitOnTheirFrameLine();
    void tabUnderThePointerIsHot();
    void ownColoursStayLegible_data();
    void ownColoursStayLegible();
    void contrastAsWcagDefinesIt_data();
    void contrastAsWcagDefinesIt();
};

void LookTest::radioButtonsShowTheirWholeIndicator() {
    for (QRadioButton* button : control("RadioGroupNbAnneaux")->findChildren<QRadioButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
        const QRect rect =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
        const QImage shown = button->grab().toImage();
        QVERIFY2(shown.rect().contains(rect),
                 qPrintable(u"%1: the indicator needs %2 pixels of height, the button has %3"_s
                                .arg(button->text())
                                .arg(rect.bottom() + 1)
                                .arg(shown.height())));
        const Indicator drawn = drawnIndicator(button, option, rect);
        int opaque = 0;
        for (int y = 0; y < rect.height(); ++y) {
            for (int x = 0; x < rect.width(); ++x) {
                const QRgb pixel = drawn.onBlack.pixel(x, y);
                if (pixel != drawn.onWhite.pixel(x, y)) continue;
                ++opaque;
                QVERIFY2(
                    shown.pixel(rect.topLeft() + QPoint(x, y)) == pixel,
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
        const int textHeight = box->fontMetrics().height();
        // Right of every title, the first pixel down from the top that differs is the frame's line.
        const int column = shown.width() - 12;
        const QRgb above = shown.pixel(column, 0);
        int line = 0;
        while (line < shown.height() && shown.pixel(column, line) == above) ++line;
        QVERIFY2(std::abs(line - textHeight / 2) <= 1,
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
            QVERIFY2(child->y() > line + 1, qPrintable(where));
            QVERIFY2(!child->geometry().intersects(title), qPrintable(where));
        }
    }
}

void LookTest::tabUnderThePointerIsHot() {
    QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
    QTest::mouseMove(fixture_->form.get(), QPoint(200, 320));
    const QImage cold = tabs->grab().toImage();
    QTest::mouseMove(tabs, tabs->tabRect(1).center());
    QTRY_VERIFY(tabs->grab().toImage() != cold);
    const QImage hot = tabs->grab().toImage();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect rect = tabs->tabRect(tab);
        const bool changed = hot.copy(rect) != cold.copy(rect);
        QVERIFY2(changed == (tab == 1), qPrintable(tabs->tabText(tab)));
    }
}

void LookTest::ownColoursStayLegible_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("specified");

    for (const bool dark : {false, true}) {
        const char* window = dark ? "dark" : "light";
        QTest::addRow("standard value, %s window", window)
            << u"TabSheetRes"_s << u"LabelValE12"_s << false << dark << kNavy;
        QTest::addRow("mail link, %s window", window)
            << u"TabSheetAPropos"_s << u"LabelMail"_s << false << dark << kNavy;
        QTest::addRow("web link under the pointer, %s window", window)
            << u"TabSheetAPropos"_s << u"LabelWeb"_s << true << dark << kRed;
    }
}

// Navy and red as they are on a light window; on a dark one, of the same hue and legible.
void LookTest::ownColoursStayLegible() {
    QFETCH(QString, page);
    QFETCH(QString, label);
    QFETCH(bool, hovered);
    QFETCH(bool, dark);
    QFETCH(QColor, specified);
    // The desktop's colours change while the window is open.
    if (dark) QApplication::setPalette(darkPalette());
    fixture_->enter(u"4,7K"_s);
    showPage(qPrintable(page));
    auto* shown = control<QLabel>(qPrintable(label));
    if (hovered) {
        QTest::mouseMove(fixture_->form.get(), QPoint(2, 2));
        QTest::mouseMove(shown, shown->rect().center());
    }

    // The new colours reach the controls through the event loop.
    QTRY_COMPARE(isDark(inkOf(shown->grab().toImage()).background), dark);
    // Inside the edge, where a focus frame would run.
    const Ink ink = inkOf(shown->grab().toImage().copy(shown->rect().adjusted(1, 1, -1, -1)));
    if (!dark) {
        QCOMPARE(ink.text, specified);
        return;
    }
    const double contrast = contrastRatio(ink.text, ink.background);
    QVERIFY2(contrast >= kWcagTextContrast, qPrintable(u"%1 : 1"_s.arg(contrast)));
    QVERIFY2(std::abs(ink.text.hslHue() - specified.hslHue()) <= 2,
             qPrintable(ink.text.name() + u" for "_s + specified.name()));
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
