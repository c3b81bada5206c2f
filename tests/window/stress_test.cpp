// A long random sequence of user actions on the window: picks in the band selectors, band-count
// switches, typed entries with Enter, clicks on standard values, F1 and tab switches. After each
// one either a message was shown and nothing changed, or every band lies within its table and the
// captions are those that a fresh evaluation of the bands writes. The one designed exception: a
// refused standard value keeps the tolerance and band count that its click set first.
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <random>

#include "band_states.h"
#include "core/band_tables.h"
#include "form_fixture.h"
#include "window/radio_group.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

constexpr int kActionCount = 10000;

const char* const kBandSelectors[] = {"ComboBoxChiffre1", "ComboBoxChiffre2", "ComboBoxChiffre3",
                                      "ComboBoxMultipl", "ComboBoxTolerance"};
const char* const kCaptionLabels[] = {"LabelValeur", "LabelTolerance", "LabelCouleurs",
                                      "LabelValE6",  "LabelValE12",    "LabelValE24",
                                      "LabelValE48", "LabelValE96"};
const char* const kStandardLabels[] = {"LabelValE6", "LabelValE12", "LabelValE24", "LabelValE48",
                                       "LabelValE96"};
// Typical entries, refused ones included; typed, so the filter sees every key.
const char* const kEntries[] = {"12300", "12,3K",  "12K3", "4,7K",   "1K5",    "2M2",   "99M",
                                "0,1",   "2,3",    "0,47", "9999,6", "0,9996", "K",     "",
                                "1K2M",  "0,0005", "100M", "12,3K4", "1K5K",   "1,2,3", "0,09"};

// Positions in the order of kBandSelectors, then the band count.
struct Snapshot {
    QList<int> positions;
    QStringList captions;
    bool operator==(const Snapshot&) const = default;
};

QString describe(const Snapshot& snapshot) {
    QStringList positions;
    for (int position : snapshot.positions) positions << QString::number(position);
    return positions.join(u' ') + u" | "_s + snapshot.captions.join(u" | "_s);
}

}  // namespace

class StressTest : public QObject {
    Q_OBJECT

  private slots:
    void randomUserActions();

  private:
    template <typename Control = QWidget>
    Control* control(const char* name) const {
        return fixture_->control<Control>(name);
    }
    Snapshot snapshot() const;
    QStringList freshCaptions(const Snapshot& bands) const;
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // Each action first adds its description to the history.
    void act();
    void pickInSelector();
    void typeEntry();
    void clickStandardValue();
    void switchBandCount();
    void pressF1();
    void switchTab();
    void verifyAfter(const Snapshot& before);
    void verifyRefusedStandardValue(const Snapshot& before, const Snapshot& after, int serie);

    std::unique_ptr<FormFixture> fixture_;
    std::mt19937 random_{20240917};
    // How often a user takes each action of act(), on the calculator page and elsewhere.
    std::discrete_distribution<int> onCalculator_{4, 3, 2, 1, 1, 1};
    std::discrete_distribution<int> elsewhere_{0, 0, 0, 0, 1, 1};
    // A refused click on a standard value can move the tolerance without an evaluation, as it is
    // meant to; the captions then lag behind until the next evaluation.
    bool captionsMayLag_ = false;
    // The series of the standard value clicked by the last action, -1 for other actions.
    int clickedSerie_ = -1;
    QStringList history_;
};

Snapshot StressTest::snapshot() const {
    Snapshot result;
    for (const char* name : kBandSelectors) {
        result.positions << control<QComboBox>(name)->currentIndex();
    }
    result.positions << control<RadioGroup>("RadioGroupNbAnneaux")->itemIndex() + 4;
    for (const char* name : kCaptionLabels) result.captions << fixture_->text(name);
    return result;
}

QStringList StressTest::freshCaptions(const Snapshot& bands) const {
    const QList<int>& p = bands.positions;
    const char32_t separator = QLocale::system().decimalPoint().toUcs4().front();
    QStringList captions;
    for (const std::string& caption :
         testing::freshCaptions({p[5], p[0], p[1], p[2], p[3], p[4]}, separator)) {
        captions << QString::fromStdString(caption);
    }
    return captions;
}

void StressTest::pickInSelector() {
    QList<const char*> shown;
    for (const char* name : kBandSelectors) {
        if (control(name)->isVisible()) shown << name;
    }
    auto* combo = control<QComboBox>(shown[pick(static_cast<int>(shown.size()))]);
    if (pick(5) == 0) {
        const int item = pick(combo->count());
        history_ << combo->objectName() + u": item "_s + QString::number(item) + u" in the list"_s;
        QVERIFY(fixture_->pickInOpenList(combo, item));
        return;
    }
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
    const Qt::Key key = keys[pick(std::size(keys))];
    history_ << combo->objectName() + u": key "_s + QKeySequence(key).toString();
    combo->setFocus();
    QTest::keyClick(combo, key);
}

void StressTest::typeEntry() {
    QString typed;
    if (pick(2) == 0) {
        typed = QString::fromUtf8(kEntries[pick(std::size(kEntries))]);
    } else {
        const QString keys = u"0123456789,.KkMm E-+x"_s;
        for (int length = pick(9); length > 0; --length)
            typed += keys[pick(static_cast<int>(keys.size()))];
    }
    history_ << u"typed \""_s + typed + u"\" and Enter"_s;
    fixture_->enter(typed);
}

// To one of the other pages.
void StressTest::switchTab() {
    QTabBar* tabs = control<QTabWidget>("PageControl1")->tabBar();
    const int page = (tabs->currentIndex() + 1 + pick(tabs->count() - 1)) % tabs->count();
    history_ << u"tab "_s + QString::number(page);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

void StressTest::switchBandCount() {
    const int bands = 4 + pick(2);
    history_ << QString::number(bands) + u" bands"_s;
    fixture_->chooseBandCount(bands);
}

void StressTest::clickStandardValue() {
    clickedSerie_ = pick(std::size(kStandardLabels));
    auto* label = control<QLabel>(kStandardLabels[clickedSerie_]);
    history_ << u"click on "_s + label->objectName();
    QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center());
}

void StressTest::pressF1() {
    history_ << u"F1"_s;
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : fixture_->form.get(), Qt::Key_F1);
}

// The calculator's controls are only reached on their own page; elsewhere the user presses F1
// or switches tabs.
void StressTest::act() {
    using Action = void (StressTest::*)();
    static constexpr Action kActions[] = {
        &StressTest::pickInSelector,  &StressTest::typeEntry, &StressTest::clickStandardValue,
        &StressTest::switchBandCount, &StressTest::pressF1,   &StressTest::switchTab};
    clickedSerie_ = -1;
    const bool calculatorShown =
        control<QTabWidget>("PageControl1")->currentWidget() == control("TabSheetRes");
    (this->*kActions[(calculatorShown ? onCalculator_ : elsewhere_)(random_)])();
}

// A refused standard value keeps the tolerance and band count its click set first; a band-count
// change evaluated the bands, otherwise the captions stay as they were.
void StressTest::verifyRefusedStandardValue(const Snapshot& before, const Snapshot& after,
                                            int serie) {
    const bool fewDigits = serie < 3;
    for (int digit = 0; digit < 3; ++digit) {
        QCOMPARE(after.positions[digit], before.positions[digit]);
    }
    const int toleranceBefore = before.positions[4];
    const int tolerance = fewDigits    ? std::min(toleranceBefore, kToleranceFivePercent)
                          : serie == 3 ? kToleranceTwoPercent
                                       : kToleranceOnePercent;
    QCOMPARE(after.positions[4], tolerance);
    const int bands = fewDigits ? 4 : 5;
    if (after.positions[5] == before.positions[5]) {
        QCOMPARE(after.positions[3], before.positions[3]);
        QCOMPARE(after.captions, before.captions);
        if (tolerance != toleranceBefore) captionsMayLag_ = true;
    } else {
        QCOMPARE(after.positions[5], bands);
        QCOMPARE(after.captions, freshCaptions(after));
        captionsMayLag_ = false;
    }
}

void StressTest::verifyAfter(const Snapshot& before) {
    const Snapshot after = snapshot();
    const QList<SeenBox> boxes = fixture_->boxes.take();
    if (!boxes.isEmpty()) {
        QVERIFY2(boxes.size() == 1, qPrintable(describe(boxes)));
        if (clickedSerie_ >= 0) {
            verifyRefusedStandardValue(before, after, clickedSerie_);
        } else {
            QVERIFY2(after == before, qPrintable(describe(after)));
        }
        return;
    }
    const int tableSizes[] = {kDigitCount, kDigitCount, kDigitCount, kMultiplierCount,
                              kToleranceCount};
    for (int band = 0; band < 5; ++band) {
        const int position = after.positions[band];
        QVERIFY2(position >= 0 && position < tableSizes[band], kBandSelectors[band]);
    }
    const QStringList fresh = freshCaptions(after);
    if (after.captions == fresh) {
        captionsMayLag_ = false;
        return;
    }
    QVERIFY2(captionsMayLag_ && after == before,
             qPrintable(describe(after) + u"\n expected "_s + fresh.join(u" | "_s)));
}

void StressTest::randomUserActions() {
    fixture_ = std::make_unique<FormFixture>();
    QVERIFY(fixture_->show());
    for (int step = 0; step < kActionCount; ++step) {
        // A closed message box leaves no window active here: the user clicks the window again.
        if (!fixture_->form->isActiveWindow()) {
            fixture_->form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fixture_->form.get()));
        }
        const Snapshot before = snapshot();
        act();
        if (!QTest::currentTestFailed()) verifyAfter(before);
        if (QTest::currentTestFailed()) {
            qWarning("step %d; the last actions:\n%s", step,
                     qPrintable(history_.mid(std::max(0, int(history_.size()) - 12)).join(u'\n')));
            return;
        }
    }
}

}  // namespace barvohm

QTEST_MAIN(barvohm::StressTest)
#include "stress_test.moc"
