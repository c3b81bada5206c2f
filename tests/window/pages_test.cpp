// The help text and the About page with its two links.
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <cmath>

#include "form_test.h"
#include "version.h"
#include "window/legible_colour.h"

namespace barvohm {
namespace {

using namespace Qt::StringLiterals;

// Takes the URLs that the desktop would open, instead of starting a mail program or a browser.
class UrlRecorder : public QObject {
    Q_OBJECT

  public:
    // Addresses in the order they were opened. The list lasts from one test to the next, so a test
    // clears it before it clicks or presses a key.
    QList<QUrl> urls;

  public slots:
    // QDesktopServices finds this method by its name at run time, so it must stay a slot that
    // takes one QUrl, and a new name must also go into initTestCase().
    void open(const QUrl& url) { urls << url; }
};

// The link colours under the pointer and at rest, with hues 0 and 240.
const QColor kRed(255, 0, 0);
const QColor kNavy(0, 0, 128);

}  // namespace

class PagesTest : public FormTest {
    Q_OBJECT

  private:
    UrlRecorder recorder_;

    QLabel* label(const char* name) const { return fixture_->control<QLabel>(name); }
    // The colour as given where the window is light; where a dark desktop lightened it to stay
    // legible, a colour of its hue.
    static bool inColour(const QLabel* link, const QColor& specified) {
        // An exact match passes on any window. Otherwise the window must be dark and the hue
        // within 2 degrees, so that rounding in the lightening does no harm: for navy, hues 238 to
        // 242 pass.
        const QColor shown = link->palette().color(QPalette::WindowText);
        if (shown == specified) return true;
        return isDark(link->palette().color(QPalette::Window)) &&
               std::abs(shown.hslHue() - specified.hslHue()) <= 2;
    }
    // Differs from regular() in the underline as well as in the colour, so a link cannot count as
    // both at once.
    static bool highlighted(const QLabel* link) {
        return inColour(link, kRed) && link->font().underline() && !link->font().bold() &&
               !link->font().italic();
    }
    static bool regular(const QLabel* link) {
        return inColour(link, kNavy) && !link->font().underline() && !link->font().bold() &&
               !link->font().italic();
    }
    // The pages are filled as their tab is first opened, as a user opens them.
    void showPage(const char* name) const {
        // Finds the page by its name and not by its index, so the order of the tabs does not
        // matter here.
        fixture_->control<QTabWidget>("PageControl1")->setCurrentWidget(fixture_->control(name));
    }
    void showHelpPage() const { showPage("TabSheetAide"); }
    void showAboutPage() const { showPage("TabSheetAPropos"); }

  private slots:
    // Qt Test runs this once before the first test. The handlers hold for the whole process, so
    // they also catch addresses opened by later tests.
    void initTestCase() {
        for (const char* scheme : {"mailto", "http", "https"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder_, "open");
        }
    }

    void helpTextIsTheFiftyLines() {
        showHelpPage();
        const auto* memo = fixture_->control<QPlainTextEdit>("MemoAide");
        const QStringList lines = memo->toPlainText().split(u'\n');
        // Fifty entries mean 49 line breaks and none after the last line: a closing break would
        // add an empty entry 51.
        QCOMPARE(lines.size(), 50);
        QCOMPARE(lines[0], u"BARVOHM est un programme gratuit dédié au choix "_s);
        QCOMPARE(lines[14], u"les multiples \"kilo\" ou \"méga\", après un nombre, ou à la "_s);
        QCOMPARE(lines[20], u"Les valeurs saisies doivent être comprises entre 0,1 Ohms et "_s);
        QCOMPARE(lines[49], u"sur le disque dur ni dans la base de registres."_s);
        // Empty lines part the paragraphs; a paragraph's last line alone has no trailing blank.
        const QList<int> empty = {4, 11, 20, 25, 29, 37, 44};
        // Each number is one less than an entry of the list above, as 3 before 4 and 10 before 11;
        // 50 ends the text. A change to the text must keep both lists in step.
        const QList<int> lastOfParagraph = {3, 10, 19, 24, 28, 36, 43, 50};
        for (int number = 1; number <= 50; ++number) {
            const QString& line = lines[number - 1];
            if (empty.contains(number)) {
                QVERIFY2(line.isEmpty(), qPrintable(QString::number(number)));
            } else {
                QVERIFY2(!line.isEmpty() && !line.startsWith(u' '),
                         qPrintable(QString::number(number)));
                QVERIFY2(line.endsWith(u' ') != lastOfParagraph.contains(number),
                         qPrintable(QString::number(number)));
            }
        }
    }

    // However its tab is first opened, by a key or by a click, a page shows its texts.
    void pageIsFilledWhenFirstOpened_data() {
        QTest::addColumn<QString>("page");
        // Key and modifiers combined in one int; 0 means that the tab is clicked with the mouse
        // instead.
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("firstLine");
        const QString help = u"BARVOHM est un programme gratuit dédié au choix "_s;
        QTest::newRow("help by F1")
            << u"TabSheetAide"_s << int(Qt::Key_F1) << u"MemoAide"_s << help;
        QTest::newRow("help by its tab") << u"TabSheetAide"_s << 0 << u"MemoAide"_s << help;
        QTest::newRow("About by Alt+O")
            << u"TabSheetAPropos"_s << (Qt::ALT | Qt::Key_O).toCombined() << u"Label1"_s
            << u"BARVOHM"_s;
        QTest::newRow("About by its tab")
            << u"TabSheetAPropos"_s << 0 << u"LabelWeb"_s << u"https://barvohm.org/"_s;
    }
    void pageIsFilledWhenFirstOpened() {
        QFETCH(QString, page);
        QFETCH(int, key);
        QFETCH(QString, control);
        QFETCH(QString, firstLine);
        auto* pages = fixture_->control<QTabWidget>("PageControl1");
        // The converted name lives until the end of the statement, long enough for the lookup; a
        // pointer to it kept for later would dangle.
        QWidget* opened = fixture_->control(page.toLatin1().constData());
        QWidget* shown = fixture_->control(control.toLatin1().constData());
        if (key != 0) {
            const QKeyCombination combination = QKeyCombination::fromCombined(key);
            // Sent to the widget that has the focus, where a user's key would arrive, so the
            // shortcut has to work from there.
            QTest::keyClick(fixture_->form->focusWidget(), combination.key(),
                            combination.keyboardModifiers());
        } else {
            // The click point is worked out from the page's own index and lies in the tab bar's
            // coordinates, as mouseClick expects.
            QTabBar* tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {},
                              tabs->tabRect(pages->indexOf(opened)).center());
        }
        QCOMPARE(pages->currentWidget(), opened);
        const auto* memo = qobject_cast<QPlainTextEdit*>(shown);
        // A failed cast to the memo marks the control as a label. The second cast is not checked,
        // so each row must name one of these two kinds.
        const QString text =
            memo != nullptr ? memo->toPlainText() : qobject_cast<QLabel*>(shown)->text();
        // A text without a line break is its own first section, so the same comparison serves the
        // memo and the labels.
        QCOMPARE(text.section(u'\n', 0, 0), firstLine);
    }

    void helpTextCannotBeChanged() {
        showHelpPage();
        auto* memo = fixture_->control<QPlainTextEdit>("MemoAide");
        const QString before = memo->toPlainText();
        memo->setFocus();
        // In an editable memo these keys would not cancel out: with the cursor at the start, "abc"
        // goes in, Delete takes the first letter of the text and Backspace the "c", which leaves
        // "ab" and a letter missing.
        QTest::keyClicks(memo, u"abc"_s);
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(memo, Qt::Key_Backspace);
        QCOMPARE(memo->toPlainText(), before);
        QVERIFY(memo->isReadOnly());
        QCOMPARE(memo->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    }

    void aboutPageTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("title") << u"Label1"_s << u"BARVOHM"_s;
        // Adjacent literals join into one before the suffix applies, so both macros must expand to
        // plain string literals.
        QTest::newRow("version") << u"LabelVersion"_s
                                 << u"Version " BARVOHM_VERSION "   (" BARVOHM_RELEASE_MONTH ")"_s;
        QTest::newRow("mail caption") << u"Label12"_s << u"e-mail :"_s;
        QTest::newRow("web caption") << u"Label15"_s << u"Page web :"_s;
        QTest::newRow("feedback")
            << u"Label3"_s
            << u"N'hésitez pas à signaler d'éventuels bugs ou à suggérer des améliorations !"_s;
        QTest::newRow("terms") << u"Label11"_s << QString();
        QTest::newRow("mail") << u"LabelMail"_s << u"barvohm@barvohm.org"_s;
        QTest::newRow("web") << u"LabelWeb"_s << u"https://barvohm.org/"_s;
    }
    void aboutPageTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        showAboutPage();
        const QLabel* shown = label(name.toLatin1().constData());
        QCOMPARE(shown->text(), text);
        // Labels sized to their text show all of it.
        if (name != u"Label3"_s && name != u"Label11"_s) {
            QVERIFY(shown->width() >= shown->fontMetrics().horizontalAdvance(text));
        }
    }

    // One line that names the licence and ends inside the page.
    void copyrightNoticeIsOneLine() {
        showAboutPage();
        const QLabel* notice = label("Label9");
        QVERIFY(notice->text().contains(u"licence MIT"_s));
        QVERIFY(!notice->text().contains(u'\n'));
        QVERIFY(!notice->wordWrap());
        QCOMPARE(notice->pos(), QPoint(56, 56));
        QVERIFY(notice->width() >= notice->fontMetrics().horizontalAdvance(notice->text()));
        // right() is the x of the last pixel column, x + width - 1, so in a parent 400 wide a
        // notice may reach 399 and still pass.
        QVERIFY(notice->geometry().right() < notice->parentWidget()->width());
    }

    void linksStartRegularWithAHand() {
        showAboutPage();
        for (const char* name : {"LabelMail", "LabelWeb"}) {
            QVERIFY2(regular(label(name)), name);
            QCOMPARE(label(name)->cursor().shape(), Qt::PointingHandCursor);
        }
    }

    // The pointer moving straight from one link to the other.
    void hoverHighlightsOneLinkAtATime() {
        showAboutPage();
        QLabel* mail = label("LabelMail");
        QLabel* web = label("LabelWeb");
        QTest::mouseMove(mail, mail->rect().center());
        // Hover events come through the event loop, so the highlight is waited for. The other link
        // has not been touched and must be regular at once.
        QTRY_VERIFY(highlighted(mail));
        QVERIFY(regular(web));

        QTest::mouseMove(web, web->rect().center());
        QTRY_VERIFY(highlighted(web));
        // Leaving one link and entering the other are separate events, so each effect gets its own
        // wait.
        QTRY_VERIFY(regular(mail));

        // Off both links, well inside the window.
        QTest::mouseMove(fixture_->form.get(), QPoint(200, 320));
        QTRY_VERIFY(regular(web));
        // Checked after both links were highlighted and released, to show that the change of style
        // did not move them.
        QCOMPARE(mail->pos(), QPoint(112, 90));
        QCOMPARE(web->pos(), QPoint(128, 106));
    }

    void clickHandsTheAddressToTheDesktop_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("mail") << u"LabelMail"_s << QUrl(u"mailto:barvohm@barvohm.org"_s);
        QTest::newRow("web") << u"LabelWeb"_s << QUrl(u"https://barvohm.org/"_s);
    }
    void clickHandsTheAddressToTheDesktop() {
        QFETCH(QString, name);
        QFETCH(QUrl, url);
        showAboutPage();
        QLabel* link = label(name.toLatin1().constData());
        recorder_.urls.clear();
        QTest::mouseMove(link, link->rect().center());
        // Waiting for the highlight before the click lets the last check tell whether the click
        // itself removed it.
        QTRY_VERIFY(highlighted(link));
        QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
        // Compared without waiting, so the address must be handed over while the click is being
        // handled. A list of one also rules out a second opening.
        QCOMPARE(recorder_.urls, QList<QUrl>{url});
        QVERIFY2(highlighted(link), "a click leaves the highlight until the pointer leaves");
    }

    void keysHandTheAddressToTheDesktop_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("key");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("mail, Enter")
            << u"LabelMail"_s << int(Qt::Key_Return) << QUrl(u"mailto:barvohm@barvohm.org"_s);
        QTest::newRow("web, Space")
            << u"LabelWeb"_s << int(Qt::Key_Space) << QUrl(u"https://barvohm.org/"_s);
    }
    // Reached by Tab, a link opens by Enter or Space as by a click.
    void keysHandTheAddressToTheDesktop() {
        QFETCH(QString, name);
        QFETCH(int, key);
        QFETCH(QUrl, url);
        showAboutPage();
        QLabel* link = label(name.toLatin1().constData());
        link->setFocus(Qt::TabFocusReason);
        // A widget has the focus only while its window is active, which may take a few events, so
        // the key waits for it.
        QTRY_VERIFY(link->hasFocus());
        recorder_.urls.clear();
        QTest::keyClick(link, Qt::Key(key));
        QCOMPARE(recorder_.urls, QList<QUrl>{url});
    }
};

}  // namespace barvohm

// Supplies main() with a QApplication and runs the private slots as tests, each once for every row
// of its _data() method if it has one. The moc include below is needed because classes with
// Q_OBJECT are defined in this source file.
QTEST_MAIN(barvohm::PagesTest)
#include "pages_test.moc"
