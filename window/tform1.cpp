#include "tform1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTabWidget>

#include "accessible_controls.h"
#include "click_label.h"
#include "entry_field.h"
#include "first_shown.h"
#include "fonts.h"
#include "guarded.h"
#include "icons.h"
#include "photo_source.h"
#include "radio_group.h"
#include "swatch_combo_box.h"
#include "version.h"

// Outside any namespace, as the resource initialiser requires; the resources live in a static
// library, whose unreferenced initialisers the linker would drop.
static void initResources() {
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(texts);
}

namespace barvohm {
namespace {

constexpr Qt::WindowFlags kTitleBarButtons =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

bool isPlainEnter(const QKeyEvent& key) {
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    constexpr Qt::KeyboardModifiers held =
        Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return enter && !(key.modifiers() & held);
}

}  // namespace

TForm1::TForm1(NotificationArea* notificationArea, QWidget* parent)
    : QWidget(parent, kTitleBarButtons),
      view_(*this),
      calculator_(view_),
      notificationArea_(notificationArea ? notificationArea : new SystemNotificationArea(this)) {
    initResources();
    installAccessibleControls();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Barvohm " BARVOHM_VERSION_MAJOR_MINOR));
    setWindowIcon(programIcon());
    setFont(verdana(11));
    setFixedSize(403, 338);

    createWindowControls();
    createCalculatorPage();
    createHelpPage();
    createAboutPage();
    createBottomButtons();
    createPopupMenu();
    // Out of the start: each of these pages is filled as its tab is first opened.
    whenFirstShown(TabSheetAide, guarded([this] { fillHelpText(); }));
    whenFirstShown(TabSheetAPropos, guarded([this] {
                       fillAboutTexts();
                       nameCaptionsTrimmed(TabSheetAPropos);
                   }));
    describeControls();
    applyFormStyle();
    chainTabOrder();
    connectCalculator();
    connect(BoutonQuitter, &QPushButton::clicked, this, &QWidget::close);
    connect(BoutonReduire, &QPushButton::clicked, this, guarded([this] { BoutonReduireClick(); }));
    connect(notificationArea_, &NotificationArea::iconMouse, this,
            guarded([this](IconMouse mouse) { MessageIcone(mouse); }));
    // Hidden with no icon left to bring it back, the window would be lost to the user.
    connect(notificationArea_, &NotificationArea::iconLostItsArea, this,
            guarded([this] { Afficher(); }));
    connect(Afficher1, &QAction::triggered, this, guarded([this] { Afficher(); }));
    connect(Quitter1, &QAction::triggered, this, guarded([this] { Quitter1Click(); }));
    connect(LabelMail, &ClickLabel::clicked, this, guarded([this] { LabelMailClick(); }));
    connect(LabelWeb, &ClickLabel::clicked, this, guarded([this] { LabelWebClick(); }));
    for (ClickLabel* link : {LabelMail, LabelWeb}) {
        connect(link, &ClickLabel::mouseMoved, this,
                guarded([this, link] { LabelMailMouseMove(link); }));
        connect(link, &ClickLabel::mouseLeft, this,
                guarded([this, link] { LabelMailMouseLeave(link); }));
    }
    focusTracking_ = connect(
        qApp, &QApplication::focusChanged, this,
        guarded([this](QWidget* previous, QWidget* current) { focusChanged(previous, current); }));
    qApp->installEventFilter(this);
    // Photos are taken anywhere on the window; a control that takes drops of its own, as the
    // entry field takes text, passes them on.
    setAcceptDrops(true);

    FormCreate();
    move(screen()->availableGeometry().center() - rect().center());
}

TForm1::~TForm1() {
    // The base destructor deletes the controls, and deleting the focused one moves the focus: by
    // then the handlers of this class must no longer run.
    disconnect(focusTracking_);
}

void TForm1::cascade(int earlierWindows) {
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    move(pos() + QPoint(step, step) * earlierWindows);
}

void TForm1::connectCalculator() {
    for (QComboBox* band : {ComboBoxChiffre1, ComboBoxChiffre2, ComboBoxChiffre3, ComboBoxMultipl,
                            ComboBoxTolerance}) {
        connect(band, &QComboBox::activated, this, guarded([this] { calculator_.CalculValeur(); }));
    }
    connect(RadioGroupNbAnneaux, &RadioGroup::itemIndexChanged, this,
            guarded([this] { calculator_.RadioGroupNbAnneauxChange(); }));
    connect(BoutonOK, &QPushButton::clicked, this,
            guarded([this] { calculator_.BoutonOKClick(Edit1->text().toStdString()); }));
    const std::pair<ClickLabel*, void (Calculator::*)()> standardValues[] = {
        {LabelValE6, &Calculator::LabelValE6Click},
        {LabelValE12, &Calculator::LabelValE12Click},
        {LabelValE24, &Calculator::LabelValE24Click},
        {LabelValE48, &Calculator::LabelValE48Click},
        {LabelValE96, &Calculator::LabelValE96Click}};
    for (const auto& [label, click] : standardValues) {
        connect(label, &ClickLabel::clicked, this,
                guarded([this, click = click] { (calculator_.*click)(); }));
    }
}

void TForm1::FormCreate() {
    PageControl1->setCurrentWidget(TabSheetRes);
    calculator_.FormCreate();
    buildNotifyIconRecord();
}

void TForm1::FormShortCut(const QKeyEvent& key) {
    if (key.key() != Qt::Key_F1) return;
    if (QComboBox* selector = openDropDown()) selector->hidePopup();
    PageControl1->setCurrentWidget(TabSheetAide);
}

QComboBox* TForm1::openDropDown() const {
    // An open drop-down list is a window of its own, whose parent is its selector.
    const QWidget* list = QApplication::activePopupWidget();
    auto* selector = list != nullptr ? qobject_cast<QComboBox*>(list->parentWidget()) : nullptr;
    return selector != nullptr && selector->window() == this ? selector : nullptr;
}

void TForm1::PageControl1Enter() {
    if (PageControl1->currentWidget() == TabSheetRes) Edit1->setFocus(Qt::TabFocusReason);
}

void TForm1::Edit1Enter() {
    BoutonOK->setDefault(true);
}

void TForm1::Edit1Exit() {
    BoutonOK->setDefault(false);
}

void TForm1::Quitter1Click() {
    close();
}

void TForm1::focusChanged(QWidget* previous, QWidget* current) {
    if (previous == Edit1) Edit1Exit();
    if (current == Edit1) Edit1Enter();
    if (current == nullptr || current->window() != this) return;

    const auto inPageControl = [this](QWidget* widget) {
        return widget == PageControl1 || PageControl1->isAncestorOf(widget);
    };
    // From outside means from another control of this window, or the first activation; the focus
    // coming back with the reactivated window is no entry.
    const bool fromOutside =
        previous != nullptr ? previous->window() == this && !inPageControl(previous) : !activated_;
    activated_ = true;
    if (fromOutside && inPageControl(current)) PageControl1Enter();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    const QWidget* target = static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
        case QEvent::KeyPress: {
            // Every key meant for a control of this window, or for its open drop-down list,
            // passes here first.
            const auto& key = static_cast<const QKeyEvent&>(*event);
            const QComboBox* selector = openDropDown();
            if (target == this || (selector != nullptr && target == selector->view()->window())) {
                runGuarded([&] { FormShortCut(key); });
            }
            if (target != this) return false;
            // A paste of a photo is taken wherever the focus is; one of text goes on.
            if (key.matches(QKeySequence::Paste)) {
                return takePhoto(QGuiApplication::clipboard()->mimeData());
            }
            // Enter is taken here, where the key first arrives and before any control: on the
            // way up from the field, a group box takes the keys that the desktop's theme says
            // press a button, which are Return and Enter on GTK based desktops, as if it had a
            // check box to press.
            if (watched != focusWidget() || !isPlainEnter(key)) return false;
            bool pressed = false;
            runGuarded([&] { pressed = pressEnterButton(); });
            return pressed;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto& drag = static_cast<QDragMoveEvent&>(*event);
            if (target != this || !photoIn(*drag.mimeData())) return false;
            drag.acceptProposedAction();
            return true;
        }
        case QEvent::Drop: {
            auto& drop = static_cast<QDropEvent&>(*event);
            if (target != this || !photoIn(*drop.mimeData())) return false;
            drop.acceptProposedAction();
            return takePhoto(drop.mimeData());
        }
        default:
            return false;
    }
}

bool TForm1::pressEnterButton() {
    // Enter presses the push button that has the focus, so that a keyboard user presses the button
    // they moved to, or else the default button.
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    if (button == nullptr && BoutonOK->isDefault()) button = BoutonOK;
    if (button == nullptr) return false;
    button->click();
    return true;
}

}  // namespace barvohm
