// The help text and the About page, each filled as its tab is first opened: their French texts
// come from the resources as data.
#include <QDesktopServices>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QUrl>

#include "click_label.h"
#include "contact.h"
#include "fonts.h"
#include "tform1.h"

namespace barvohm {
namespace {

// The texts are built into the program: one that is missing is a build fault, not a user's.
QByteArray resource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("no resource %s", qPrintable(path));
    return file.readAll();
}

void setLinkLook(ClickLabel* label, const QColor& colour, bool underline) {
    label->setInk(colour);
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

}  // namespace

void TForm1::fillHelpText() {
    // Fifty lines; the text file ends its last one with a line break, the memo does not.
    MemoAide->setPlainText(
        QString::fromUtf8(resource(QStringLiteral(":/texts/aide.txt"))).chopped(1));
    MemoAide->setFont(verdana(11));
    QPalette tooltipColours = MemoAide->palette();
    tooltipColours.setColor(QPalette::Base, tooltipColours.color(QPalette::ToolTipBase));
    tooltipColours.setColor(QPalette::Text, tooltipColours.color(QPalette::ToolTipText));
    MemoAide->setPalette(tooltipColours);
}

void TForm1::fillAboutTexts() {
    const QJsonDocument aboutTexts =
        QJsonDocument::fromJson(resource(QStringLiteral(":/texts/a_propos.json")));
    if (!aboutTexts.isObject()) qFatal("the About texts are not a JSON object");
    const QJsonObject about = aboutTexts.object();
    for (auto text = about.begin(); text != about.end(); ++text) {
        auto* label = TabSheetAPropos->findChild<QLabel*>(text.key());
        if (label == nullptr) qFatal("the About page has no label %s", qPrintable(text.key()));
        label->setText(text.value().toString());
    }
    QFont title = msSansSerif(16);
    title.setBold(true);
    Label1->setFont(title);
    LabelMail->setText(AdresseMail);
    LabelWeb->setText(AdresseWeb);
    for (ClickLabel* link : {LabelMail, LabelWeb}) {
        link->setFont(verdana(11));
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
        LabelMailMouseLeave(link);
    }
    const std::initializer_list<QLabel*> sizedToText = {Label1,  LabelVersion, Label9,  Label12,
                                                        Label15, LabelMail,    LabelWeb};
    for (QLabel* label : sizedToText) label->adjustSize();
}

void TForm1::LabelMailMouseMove(ClickLabel* sender) {
    setLinkLook(sender, Qt::red, true);
}

void TForm1::LabelMailMouseLeave(ClickLabel* sender) {
    setLinkLook(sender, Qt::darkBlue, false);
}

// Whether a mail program or browser opens is the desktop's affair: nothing is reported.
void TForm1::LabelMailClick() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + AdresseMail));
}

void TForm1::LabelWebClick() {
    QDesktopServices::openUrl(QUrl(AdresseWeb));
}

}  // namespace barvohm
