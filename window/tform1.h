// The program's one window: the calculator page, the help and About pages, the hide and close
// buttons and the notification menu. Every control is a private member under its own name, which
// is also its objectName; only the calculator's view reaches them.
#pragma once

#include <QWidget>
#include <memory>

#include "core/calculator.h"
#include "notification_area.h"
#include "photo_reading_task.h"
#include "qt_calculator_view.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace barvohm {

class ClickLabel;
class EntryField;
class Picture;
class RadioGroup;
class SwatchComboBox;

class TForm1 : public QWidget {
    Q_OBJECT

  public:
    // Without a notification area of its own choosing, the window uses the desktop's.
    explicit TForm1(NotificationArea* notificationArea = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // Opens the window lower and further right by a title bar's height for each of the given
    // number of windows of earlier starts, so that it leaves their title bars in sight.
    void cascade(int earlierWindows);

    // Reads the photos dropped on the window or pasted into it in the reader's stead.
    void usePhotoReader(PhotoReader reader);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    friend class QtCalculatorView;

    // Moves the band selectors and their column labels to the layout of 4 or 5 bands.
    void arrangeBands(int bandCount);

    QTabWidget* PageControl1;
    QPushButton* BoutonReduire;
    QPushButton* BoutonQuitter;
    Picture* ImageIcone;
    QMenu* PopupMenuIcone;
    QAction* Annuler1;
    QAction* N1;
    QAction* Afficher1;
    QAction* Quitter1;

    QWidget* TabSheetRes;
    QGroupBox* GroupBox4;
    EntryField* Edit1;
    QLabel* Label14;
    QPushButton* BoutonOK;
    RadioGroup* RadioGroupNbAnneaux;
    QGroupBox* GroupBox3;
    QLabel* LabelAChiffres;
    QLabel* LabelAMultipl;
    QLabel* LabelAToler;
    SwatchComboBox* ComboBoxChiffre1;
    SwatchComboBox* ComboBoxChiffre2;
    SwatchComboBox* ComboBoxChiffre3;
    SwatchComboBox* ComboBoxMultipl;
    SwatchComboBox* ComboBoxTolerance;
    QGroupBox* GroupBox2;
    QLabel* Label2;
    QLabel* LabelValeur;
    QLabel* Label10;
    QLabel* LabelTolerance;
    QLabel* LabelCouleurs;
    QGroupBox* GroupBox1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    ClickLabel* LabelValE6;
    ClickLabel* LabelValE12;
    ClickLabel* LabelValE24;
    ClickLabel* LabelValE48;
    ClickLabel* LabelValE96;

    QWidget* TabSheetAide;
    QPlainTextEdit* MemoAide;

    QWidget* TabSheetAPropos;
    Picture* Image1;
    QLabel* Label1;
    QLabel* LabelVersion;
    QLabel* Label9;
    QFrame* Bevel1;
    QLabel* Label12;
    ClickLabel* LabelMail;
    QLabel* Label15;
    ClickLabel* LabelWeb;
    QFrame* Bevel2;
    QLabel* Label3;
    QLabel* Label11;

    void createWindowControls();
    void createCalculatorPage();
    void createHelpPage();
    void createAboutPage();
    void createBottomButtons();
    void createPopupMenu();
    void applyFormStyle();
    void describeControls();
    void chainTabOrder();
    void connectCalculator();

    void FormCreate();
    void FormShortCut(const QKeyEvent& key);
    // The band selector of this window whose list is open, if any.
    QComboBox* openDropDown() const;
    // Presses the button that Enter presses, if any; false when there is none.
    bool pressEnterButton();
    void PageControl1Enter();
    void Edit1Enter();
    void Edit1Exit();
    void Quitter1Click();
    void focusChanged(QWidget* previous, QWidget* current);

    void buildNotifyIconRecord();
    void BoutonReduireClick();
    void MessageIcone(IconMouse mouse);
    void Afficher();
    void FormClose();

    // A photo dropped or pasted, if the data holds one: read, then its readings offered.
    bool takePhoto(const QMimeData* offered);
    void readPhoto(const Photo& photo);

    void fillHelpText();
    void fillAboutTexts();
    void LabelMailMouseMove(ClickLabel* sender);
    void LabelMailMouseLeave(ClickLabel* sender);
    void LabelMailClick();
    void LabelWebClick();

    QtCalculatorView view_;
    Calculator calculator_;
    bool activated_ = false;
    QMetaObject::Connection focusTracking_;
    NotificationArea* notificationArea_;
    std::unique_ptr<const NotifyIconRecord> IconeData;
    PhotoReader photoReader_;
    bool readingPhoto_ = false;
};

}  // namespace barvohm
