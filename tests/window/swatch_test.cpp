// The band selectors' swatches as drawn: rendered with grab() and read pixel by pixel, in the
// closed selection field and in the open list.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstddef>

#include "core/band_tables.h"
#include "form_fixture.h"
#include "window/legible_colour.h"
#include "window/swatch_combo_box.h"
#include "window/swatch_drawing.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// The spans only view the colour tables, so a Band costs nothing to copy. One item number indexes
// both tables, which must therefore run in the same order as the selector's items. textX is the
// column where the label is drawn, counted from the left edge of the widget or of the list's
// viewport, not from the swatch.
struct Band {
    std::span<const ColourValue> fill;
    std::span<const ColourValue> text;
    int textX;

    // The colours of an item, counted as the selector counts its items.
    QColor fillOf(int item) const { return shown(fill[static_cast<std::size_t>(item)]); }
    QColor textOf(int item) const { return shown(text[static_cast<std::size_t>(item)]); }
};

// The three digit selectors share one pair of tables, so they form the fallback. A misspelt
// selector name also lands there and is measured against the digit colours.
Band bandOf(const QString& selector) {
    if (selector == u"ComboBoxMultipl"_s) return {CouleurMultipl, TexteMultipl, 3};
    if (selector == u"ComboBoxTolerance"_s) return {CouleurToler, TexteToler, 3};
    return {CouleurChiffre, TexteChiffre, 14};
}

// Adds up the differences of the three channels and ignores alpha. With a tolerance of 60, black
// against (20, 20, 20) still counts as near, while (21, 20, 20) gives 61 and does not.
bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <=
           tolerance;
}

// What the label left on a swatch: the first and last columns that differ from the fill, the
// number of such pixels, and whether one of them is (nearly) the text colour.
struct Ink {
    // Stays -1 when the area holds nothing but the fill, so a check that the label starts at or
    // after some column also fails on a blank swatch.
    int firstColumn = -1;
    int lastColumn = -1;
    int pixels = 0;
    bool hasTextColour = false;
};

// Scans column by column from the left, so the first differing pixel fixes firstColumn and the
// latest one lastColumn. Columns are those of the image, not offsets into the area. Anything drawn
// there counts as ink, so callers trim the area by a pixel where a focus frame may lie.
Ink inkIn(const QImage& image, const QRect& area, QColor fill, QColor textColour) {
    Ink ink;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // The match is exact, so even a faintly blended pixel at a glyph's edge counts as ink.
            if (pixel == fill) continue;
            if (ink.firstColumn < 0) ink.firstColumn = x;
            ink.lastColumn = x;
            ++ink.pixels;
            // Smoothed strokes may not reach the pure text colour, hence the allowance of 60. One
            // near pixel is enough, and the flag then stays set.
            ink.hasTextColour = ink.hasTextColour || near(pixel, textColour, 60);
        }
    }
    return ink;
}

// The columns that a text drawn alone at x on a transparent canvas inks.
std::pair<int, int> inkColumns(const QString& text, const QFont& font, int x, QSize size) {
    // Starting from full transparency, a pixel's alpha alone tells whether the text touched it,
    // whatever the colours.
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read, so that all drawing is
        // finished by then.
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(QPoint(x, 0), size), Qt::AlignLeft | Qt::AlignTop, text);
    }
    int first = -1;
    int last = -1;
    for (int column = 0; column < canvas.width(); ++column) {
        for (int row = 0; row < canvas.height(); ++row) {
            if (qAlpha(canvas.pixel(column, row)) == 0) continue;
            if (first < 0) first = column;
            last = column;
            // One inked pixel settles the column, so the rows below it need no look. A text
            // without ink leaves both results at -1.
            break;
        }
    }
    return {first, last};
}

// The longest run of pixels along the rectangle's edge, clockwise from its top-left corner, whose
// contrast with the fill is too low to see (WCAG's 3 : 1 for the parts of a control).
int longestUnseenRun(const QImage& image, const QRect& edge, QColor fill) {
    // The loop for a side stops one pixel short of its far corner, with which the next side
    // begins, so no corner is listed twice. A rectangle of 4 by 3 pixels gives 3 + 2 + 3 + 2 = 10
    // points.
    QList<QPoint> path;
    for (int x = edge.left(); x < edge.right(); ++x) path << QPoint(x, edge.top());
    for (int y = edge.top(); y < edge.bottom(); ++y) path << QPoint(edge.right(), y);
    for (int x = edge.right(); x > edge.left(); --x) path << QPoint(x, edge.bottom());
    for (int y = edge.bottom(); y > edge.top(); --y) path << QPoint(edge.left(), y);
    int longest = 0;
    int run = 0;
    for (const QPoint& point : path) {
        // A visible pixel sets the run back to 0. The sequence unseen, unseen, seen, unseen thus
        // gives a longest run of 2.
        run = contrastRatio(image.pixelColor(point), fill) < 3 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Counts exact matches only. Callers compare the result with the area's width or its number of
// pixels to prove that it is filled with one colour throughout.
int countOf(const QImage& image, const QRect& area, QColor colour) {
    int count = 0;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) count += image.pixelColor(x, y) == colour;
    }
    return count;
}

}  // namespace

// Qt Test runs a slot once for each row of its _data slot, with init before and cleanup after each
// run. The tests share only fixture_, which is new each time, so no focus or selection carries
// over from one row to the next.
class SwatchTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<FormFixture> fixture_;

    // Tests that fetch a column called selector hide this method behind the local variable and
    // have to call it through this->.
    SwatchComboBox* selector(const QString& name) const {
        return fixture_->control<SwatchComboBox>(qPrintable(name));
    }
    // The open list of the selector with the given current item, rendered.
    QImage openList(SwatchComboBox* combo, int current) const;

  private slots:
    // When the QVERIFY fails, init returns early and Qt Test skips the test function, which
    // therefore can rely on a form that is shown.
    void init() {
        fixture_ = std::make_unique<FormFixture>();
        QVERIFY(fixture_->show());
        // Four bands hide the third digit; five show every selector.
        fixture_->chooseBandCount(5);
    }
    // Without this, the assignment in init would build the next form before the old one is
    // destroyed, and two windows would exist for a moment.
    void cleanup() { fixture_.reset(); }

    void closedField_data();
    void closedField();
    void closedFieldWithFocusIsBold();
    void closedFieldWithoutSelection();
    void focusShowsOnlyInsideTheField();
    void closedLabelStartsInsideTheSwatch_data();
    void closedLabelStartsInsideTheSwatch();
    void focusFrameShowsOnEverySwatch_data();
    void focusFrameShowsOnEverySwatch();
    void boldLabelFitsInClosedField_data();
    void boldLabelFitsInClosedField();
    void openList_data();
    void openList();
    void openListSelectedItemIsBoldOnItsOwnColour();
};

// The current item is set before the list opens, so that the list shows it as current. The picture
// covers the viewport alone, the same coordinates that visualRect uses, so a row's rectangle
// applies to it directly. The image is a copy and outlasts the closed popup.
QImage SwatchTest::openList(SwatchComboBox* combo, int current) const {
    combo->setCurrentIndex(current);
    combo->showPopup();
    QImage image = combo->view()->viewport()->grab().toImage();
    combo->hidePopup();
    return image;
}

// The position is the item's index from 0. The rows draw on all three pairs of tables and on both
// label offsets, 14 for digits and 3 for the others.
void SwatchTest::closedField_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("position");

    QTest::newRow("black digit") << "ComboBoxChiffre1" << 0;
    QTest::newRow("orange digit") << "ComboBoxChiffre2" << 3;
    QTest::newRow("grey digit carries white text") << "ComboBoxChiffre3" << 8;
    QTest::newRow("white digit carries black text") << "ComboBoxChiffre1" << 9;
    QTest::newRow("orange multiplier x 1 k") << "ComboBoxMultipl" << 5;
    QTest::newRow("silver multiplier") << "ComboBoxMultipl" << 0;
    QTest::newRow("gold tolerance") << "ComboBoxTolerance" << 1;
    QTest::newRow("blue tolerance drawn cyan") << "ComboBoxTolerance" << 5;
}

void SwatchTest::closedField() {
    QFETCH(QString, selector);
    QFETCH(int, position);
    SwatchComboBox* combo = this->selector(selector);
    const Band band = bandOf(selector);
    combo->setCurrentIndex(position);
    const QImage image = combo->grab().toImage();
    const QRect field = combo->selectionField();
    const QColor fill = band.fillOf(position);

    QCOMPARE(field.height(), SwatchComboBox::kItemHeight);
    // The lowest line of the field lies below the label.
    QCOMPARE(countOf(image, {field.left(), field.bottom(), field.width(), 1}, fill), field.width());
    const Ink ink = inkIn(image, field, fill, band.textOf(position));
    QVERIFY(ink.hasTextColour);
    // The label can be measured from its own offset only if the field begins to the left of it. A
    // digit drawn at 14 must then show its first ink in columns 14 to 16, the two spare columns
    // leaving room for the space before a glyph. Otherwise the field's left edge is the earliest
    // column that can be measured, and the ink must start within two columns of it.
    if (band.textX > field.left()) {
        QVERIFY2(ink.firstColumn >= band.textX && ink.firstColumn <= band.textX + 2,
                 qPrintable(QString::number(ink.firstColumn)));
    } else {
        QVERIFY2(ink.firstColumn <= field.left() + 2, qPrintable(QString::number(ink.firstColumn)));
    }
}

void SwatchTest::closedFieldWithFocusIsBold() {
    SwatchComboBox* combo = selector(u"ComboBoxChiffre1"_s);
    combo->setCurrentIndex(4);
    // The focus frame runs along the field's edge and would add to the ink of the focused picture
    // alone. Trimming one pixel on each side leaves the label as the only difference.
    const QRect inside = combo->selectionField().adjusted(1, 1, -1, -1);
    const QColor fill = shown(CouleurChiffre[4]);
    const QColor text = shown(TexteChiffre[4]);
    const Ink regular = inkIn(combo->grab().toImage(), inside, fill, text);
    combo->setFocus();
    // Focus may arrive only with a later event, so this keeps the event loop running until it does
    // or the wait times out.
    QTRY_VERIFY(combo->hasFocus());
    const Ink bold = inkIn(combo->grab().toImage(), inside, fill, text);
    QVERIFY2(bold.pixels > regular.pixels,
             qPrintable(u"%1 against %2"_s.arg(bold.pixels).arg(regular.pixels)));
}

void SwatchTest::closedFieldWithoutSelection() {
    SwatchComboBox* combo = selector(u"ComboBoxMultipl"_s);
    combo->setCurrentIndex(-1);
    const QImage image = combo->grab().toImage();
    const QRect field = combo->selectionField();
    // Equality with the full area means that neither a swatch nor a label nor a frame is left when
    // no item is current.
    QCOMPARE(countOf(image, field, combo->palette().color(QPalette::Base)),
             field.width() * field.height());
}

// The style's own focus highlight around the box would double the dotted frame in the field.
void SwatchTest::focusShowsOnlyInsideTheField() {
    SwatchComboBox* combo = selector(u"ComboBoxChiffre1"_s);
    const QImage unfocused = combo->grab().toImage();
    // Reached by Tab, as styles draw their focus highlight only for keyboard users.
    for (int presses = 0; presses < 20 && !combo->hasFocus(); ++presses) {
        // The key goes to whichever widget has the focus at that moment, so the presses walk along
        // the tab order. The limit of 20 ends the loop if the selector is not reached, and the
        // check after it then fails.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QVERIFY(combo->hasFocus());
    const QImage focused = combo->grab().toImage();

    // The pixels are compared by position, which means something only if both pictures have the
    // same size.
    QCOMPARE(focused.size(), unfocused.size());
    const QRect field = combo->selectionField();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // Inside the field the frame and the bolder label are meant to change pixels, so only
            // those around it are compared.
            if (!field.contains(x, y) && focused.pixel(x, y) != unfocused.pixel(x, y)) ++changed;
        }
    }
    QCOMPARE(changed, 0);
}

void SwatchTest::closedLabelStartsInsideTheSwatch_data() {
    QTest::addColumn<QString>("selector");
    QTest::newRow("multiplier") << "ComboBoxMultipl";
    QTest::newRow("tolerance") << "ComboBoxTolerance";
}

// The labels drawn from x = 3 lose no column of their ink outside the swatch.
void SwatchTest::closedLabelStartsInsideTheSwatch() {
    QFETCH(QString, selector);
    SwatchComboBox* combo = this->selector(selector);
    const Band band = bandOf(selector);
    const QRect field = combo->selectionField();
    for (int item = 0; item < combo->count(); ++item) {
        combo->setCurrentIndex(item);
        const QString label = combo->itemText(item);
        // Draws the label at the same offset on a canvas as wide as the widget, with no swatch to
        // cut it off. Its columns can therefore be compared directly with those of the real
        // picture.
        const auto [first, last] =
            inkColumns(label, combo->font(), band.textX, {combo->width(), field.height()});
        QVERIFY2(first >= field.left(),
                 qPrintable(u"\"%1\" starts at %2, the swatch at %3"_s.arg(label).arg(first).arg(
                     field.left())));
        const QImage image = combo->grab().toImage();
        // The second half of the proof looks at one column of the real picture. If the free
        // drawing first inks column 4, column 4 of the swatch must hold ink too, or the start of
        // the label was lost.
        const Ink ink = inkIn(image, {first, field.top(), 1, field.height()}, band.fillOf(item),
                              band.textOf(item));
        QVERIFY2(ink.pixels > 0, qPrintable(label));
    }
}

void SwatchTest::focusFrameShowsOnEverySwatch_data() {
    QTest::addColumn<QString>("selector");
    QTest::addColumn<bool>("open");
    // One digit selector stands for all three, as they share their colours. Each name gives a
    // closed and an open row, six in all.
    for (const char* name : {"ComboBoxChiffre1", "ComboBoxMultipl", "ComboBoxTolerance"}) {
        QTest::addRow("%s closed", name) << QString::fromLatin1(name) << false;
        QTest::addRow("%s, its open list", name) << QString::fromLatin1(name) << true;
    }
}

// Along the frame, between the dots, no more than two pixels in a row may melt into the swatch.
void SwatchTest::focusFrameShowsOnEverySwatch() {
    QFETCH(QString, selector);
    QFETCH(bool, open);
    SwatchComboBox* combo = this->selector(selector);
    const Band band = bandOf(selector);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    for (int item = 0; item < combo->count(); ++item) {
        QImage image;
        QRect edge;
        if (open) {
            image = openList(combo, item);
            // In the open list the frame surrounds the current item's row, so the list is opened
            // anew for each item.
            edge = combo->view()->visualRect(combo->model()->index(item, 0));
        } else {
            combo->setCurrentIndex(item);
            image = combo->grab().toImage();
            edge = combo->selectionField();
        }
        const int unseen = longestUnseenRun(image, edge, band.fillOf(item));
        // A frame that alternates visible and unseen pixels gives runs of 1; the limit of 2 leaves
        // one pixel to spare.
        QVERIFY2(unseen <= 2,
                 qPrintable(u"%1 item %2: %3 pixels in a row unseen"_s.arg(selector).arg(item).arg(
                     unseen)));
    }
}

void SwatchTest::boldLabelFitsInClosedField_data() {
    QTest::addColumn<QString>("selector");
    QTest::newRow("digits") << "ComboBoxChiffre1";
    QTest::newRow("multiplier") << "ComboBoxMultipl";
    QTest::newRow("tolerance") << "ComboBoxTolerance";
}

// A label cut at the field's right edge leaves ink in the field's last column inside the frame.
void SwatchTest::boldLabelFitsInClosedField() {
    QFETCH(QString, selector);
    SwatchComboBox* combo = this->selector(selector);
    const Band band = bandOf(selector);
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // Focus makes the label bold, its widest form, but also draws the frame, which is trimmed off
    // here. For a field over columns 3 to 50 this leaves 4 to 49, and the ink must end at 48 or
    // before.
    const QRect inside = combo->selectionField().adjusted(1, 1, -1, -1);
    for (int item = 0; item < combo->count(); ++item) {
        combo->setCurrentIndex(item);
        const Ink ink =
            inkIn(combo->grab().toImage(), inside, band.fillOf(item), band.textOf(item));
        QVERIFY2(ink.lastColumn < inside.right(), qPrintable(combo->itemText(item)));
    }
}

void SwatchTest::openList_data() {
    QTest::addColumn<QString>("selector");
    QTest::newRow("digits") << "ComboBoxChiffre2";
    QTest::newRow("multiplier") << "ComboBoxMultipl";
    QTest::newRow("tolerance") << "ComboBoxTolerance";
}

void SwatchTest::openList() {
    QFETCH(QString, selector);
    SwatchComboBox* combo = this->selector(selector);
    const Band band = bandOf(selector);
    const QImage image = openList(combo, 0);
    QAbstractItemView* list = combo->view();
    const QColor highlight = list->palette().color(QPalette::Highlight);
    // The current item keeps its own swatch colour, so the palette's selection colour may not
    // appear anywhere in the list.
    QCOMPARE(countOf(image, image.rect(), highlight), 0);

    for (int item = 0; item < combo->count(); ++item) {
        const QRect row = list->visualRect(list->model()->index(item, 0));
        const QString where = u"%1 item %2"_s.arg(selector).arg(item);
        QCOMPARE(row.height(), SwatchComboBox::kItemHeight);
        const QColor fill = band.fillOf(item);
        // Inside the focus frame of the current item, the lowest line lies below the label.
        const QRect bottom(row.left() + 1, row.bottom() - 1, row.width() - 2, 1);
        // The row's very last line belongs to the frame when the item is current. The line above
        // it is checked instead, without its two end pixels, and the same is done for the other
        // rows.
        QVERIFY2(countOf(image, bottom, fill) == bottom.width(), qPrintable(where));
        const Ink ink = inkIn(image, row.adjusted(1, 1, -1, -1), fill, band.textOf(item));
        QVERIFY2(ink.hasTextColour, qPrintable(where));
        // Item 0 is current and thus bold while the others are regular, yet all must start within
        // the same three columns.
        QVERIFY2(ink.firstColumn >= band.textX && ink.firstColumn <= band.textX + 2,
                 qPrintable(where + u" starts at "_s + QString::number(ink.firstColumn)));
    }
}

void SwatchTest::openListSelectedItemIsBoldOnItsOwnColour() {
    SwatchComboBox* combo = selector(u"ComboBoxChiffre1"_s);
    const int item = 4;
    const QImage withItemSelected = openList(combo, item);
    const QImage withNextSelected = openList(combo, item + 1);
    // The row's rectangle is read once and used on both pictures, which works because the same
    // item sits at the same place in each. Only which item is current differs between them, so
    // additional ink comes from the bolder label.
    const QRect inside =
        combo->view()->visualRect(combo->model()->index(item, 0)).adjusted(1, 1, -1, -1);
    const QColor fill = shown(CouleurChiffre[item]);
    const QColor text = shown(TexteChiffre[item]);
    const Ink selected = inkIn(withItemSelected, inside, fill, text);
    const Ink regular = inkIn(withNextSelected, inside, fill, text);
    QVERIFY2(selected.pixels > regular.pixels,
             qPrintable(u"%1 against %2"_s.arg(selected.pixels).arg(regular.pixels)));
}

}  // namespace barvohm

// Creates the QApplication that the widgets need before it runs the private slots of the test
// class.
QTEST_MAIN(barvohm::SwatchTest)
#include "swatch_test.moc"
