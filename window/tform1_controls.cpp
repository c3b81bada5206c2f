// The window's controls outside the calculator page: the tab control, the help and About pages,
// the bottom buttons and the notification menu.
#include <QAction>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "click_label.h"
#include "entry_field.h"
#include "form_style.h"
#include "icons.h"
#include "named.h"
#include "picture.h"
#include "radio_group.h"
#include "swatch_combo_box.h"
#include "tform1.h"

namespace barvohm {
namespace {

// Creates the controls in stages, each method storing pointers that later ones rely on.
// createWindowControls comes first, because the pages are added to its tab control. The help and
// About pages get empty controls here, which fillHelpText and fillAboutTexts fill later. The menu
// must exist before buildNotifyIconRecord hands it to the icon's record. applyFormStyle and
// chainTabOrder come last, since they also reach into the calculator page.
QLabel* aboutLabel(const char* name, QWidget* page, const QRect& geometry) {
    auto* label = named<QLabel>(name, page);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    return label;
}

QFrame* bevel(const char* name, QWidget* page, const QRect& geometry) {
    auto* line = named<QFrame>(name, page);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(geometry);
    return line;
}

}  // namespace

void TForm1::createWindowControls() {
    PageControl1 = named<QTabWidget>("PageControl1", this);
    PageControl1->setGeometry(8, 8, 385, 289);
    // The hand shows over the tabs only: the pages' controls keep their own cursors.
    PageControl1->tabBar()->setCursor(Qt::PointingHandCursor);
    // Makes Qt repaint the bar as the pointer enters or leaves, so that a style can draw the tab
    // under it differently.
    PageControl1->tabBar()->setAttribute(Qt::WA_Hover);

    ImageIcone = named<Picture>("ImageIcone", programIcon(), this);
    ImageIcone->setGeometry(80, 304, 16, 16);
    // Hidden explicitly, so that showing the window does not bring it up with the other children.
    ImageIcone->hide();
}

void TForm1::createHelpPage() {
    TabSheetAide = named<QWidget>("TabSheetAide");
    PageControl1->addTab(TabSheetAide, QStringLiteral(" Čti"));
    MemoAide = named<QPlainTextEdit>("MemoAide", TabSheetAide);
    MemoAide->setReadOnly(true);
    // With the bar always there, the width left for the lines does not depend on how long the text
    // is.
    MemoAide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* filling = new QVBoxLayout(TabSheetAide);
    // Without margins the memo fills the page to its edges and follows its size.
    filling->setContentsMargins(0, 0, 0, 0);
    filling->addWidget(MemoAide);
}

void TForm1::createAboutPage() {
    TabSheetAPropos = named<QWidget>("TabSheetAPropos");
    // The ampersand is not shown: it makes O the tab's shortcut letter.
    PageControl1->addTab(TabSheetAPropos, QStringLiteral("&O Barvohmu"));
    QWidget* page = TabSheetAPropos;

    Image1 = named<Picture>("Image1", programIcon(), page);
    Image1->setGeometry(16, 17, 32, 32);
    // The object names are the keys by which fillAboutTexts finds the labels, and a key without a
    // label ends the program: rename both together. Most sizes here last only until the texts
    // arrive and adjustSize runs. Label3 and Label11 are left out of that, so they keep their
    // boxes and wrap within them.
    Label1 = aboutLabel("Label1", page, {56, 16, 146, 20});
    LabelVersion = aboutLabel("LabelVersion", page, {56, 40, 145, 13});
    Label9 = aboutLabel("Label9", page, {56, 56, 219, 13});
    Bevel1 = bevel("Bevel1", page, {56, 80, 297, 2});
    Label12 = aboutLabel("Label12", page, {56, 90, 45, 13});
    LabelMail = named<ClickLabel>("LabelMail", page);
    LabelMail->setTextFormat(Qt::PlainText);
    LabelMail->setGeometry(112, 90, 111, 13);
    Label15 = aboutLabel("Label15", page, {56, 106, 64, 13});
    LabelWeb = named<ClickLabel>("LabelWeb", page);
    LabelWeb->setTextFormat(Qt::PlainText);
    LabelWeb->setGeometry(128, 106, 200, 13);
    Bevel2 = bevel("Bevel2", page, {56, 128, 297, 2});
    Label3 = aboutLabel("Label3", page, {56, 136, 297, 33});
    Label3->setWordWrap(true);
    Label11 = aboutLabel("Label11", page, {56, 168, 297, 65});
    Label11->setWordWrap(true);
}

void TForm1::createBottomButtons() {
    BoutonReduire = named<QPushButton>("BoutonReduire", QStringLiteral("< Skryj >"), this);
    BoutonReduire->setGeometry(176, 304, 105, 25);
    BoutonReduire->setCursor(Qt::PointingHandCursor);

    BoutonQuitter =
        named<QPushButton>("BoutonQuitter", doorIcon(), QStringLiteral(" &Konec "), this);
    BoutonQuitter->setGeometry(288, 304, 105, 25);
    BoutonQuitter->setCursor(Qt::PointingHandCursor);
}

void TForm1::createPopupMenu() {
    PopupMenuIcone = named<QMenu>("PopupMenuIcone", this);
    Annuler1 = PopupMenuIcone->addAction(QStringLiteral("Zrušit "));
    // Actions come from addAction rather than named, so their object names are set by hand.
    Annuler1->setObjectName(QStringLiteral("Annuler1"));
    N1 = PopupMenuIcone->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Afficher1 = PopupMenuIcone->addAction(QStringLiteral("Zobrazit"));
    Afficher1->setObjectName(QStringLiteral("Afficher1"));
    // Marks the entry as the menu's default, which only changes its look; choosing it does nothing
    // more than for other entries.
    PopupMenuIcone->setDefaultAction(Afficher1);
    Quitter1 = PopupMenuIcone->addAction(QStringLiteral("Konec  "));
    Quitter1->setObjectName(QStringLiteral("Quitter1"));
}

void TForm1::applyFormStyle() {
    // Made after the controls, so that it outlives them as the window deletes its children.
    auto* look = new FormStyle;
    // setStyle does not take ownership, so the window has to own the style for it to be deleted.
    look->setParent(this);
    PageControl1->tabBar()->setStyle(look);
    // Reaches only the boxes that exist by now; one added later keeps the default look. Qt does
    // not pass a widget's style on to its children, so the controls inside a box are not affected.
    for (QGroupBox* box : TabSheetRes->findChildren<QGroupBox*>()) box->setStyle(look);
}

// Tab then follows this list, whatever order the controls were created in. Every pointer must be
// set and every page already added, since Qt links only widgets of the same window. Controls on a
// page that is not showing are skipped when tabbing.
void TForm1::chainTabOrder() {
    QWidget* const order[] = {PageControl1,
                              Edit1,
                              BoutonOK,
                              RadioGroupNbAnneaux->item(0),
                              RadioGroupNbAnneaux->item(1),
                              ComboBoxChiffre1,
                              ComboBoxChiffre2,
                              ComboBoxChiffre3,
                              ComboBoxMultipl,
                              ComboBoxTolerance,
                              LabelValE6,
                              LabelValE12,
                              LabelValE24,
                              LabelValE48,
                              LabelValE96,
                              MemoAide,
                              LabelMail,
                              LabelWeb,
                              BoutonReduire,
                              BoutonQuitter};
    // Starts at 1 because each step links a control to the one before it: first PageControl1 to
    // Edit1, then Edit1 to BoutonOK. The pairs must run from front to back, as each call places
    // its second widget after its first.
    for (std::size_t next = 1; next < std::size(order); ++next) {
        QWidget::setTabOrder(order[next - 1], order[next]);
    }
}

}  // namespace barvohm
