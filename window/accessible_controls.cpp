#include "accessible_controls.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabBar>

#include "click_label.h"
#include "swatch_combo_box.h"
#include "tform1.h"

namespace barvohm {
namespace {

// The dynamic property that marks a control left out.
constexpr char kUnseen[] = "barvohmUnseen";

// A container whose children are its child widgets, less the windows of their own (menus, lists)
// and the controls left out.
class ContainerAccessible : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return static_cast<int>(seen().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = seen();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr ? static_cast<int>(seen().indexOf(child->object())) : -1;
    }

  private:
    QList<QWidget*> seen() const {
        QList<QWidget*> children;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child != nullptr && !child->isWindow() && !child->property(kUnseen).toBool()) {
                children.append(child);
            }
        }
        return children;
    }
};

// Named by its band, with the colour of the chosen item as its value; its one child is the list.
class SwatchComboBoxAccessible : public QAccessibleWidget {
  public:
    explicit SwatchComboBoxAccessible(SwatchComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Value) return QAccessibleWidget::text(kind);
        const QString spoken = box()->currentData(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? box()->currentText() : spoken;
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child->object() == box()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = box()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
        } else if (box()->view()->isVisible()) {
            box()->hidePopup();
        } else {
            box()->showPopup();
        }
    }

  private:
    SwatchComboBox* box() const { return static_cast<SwatchComboBox*>(widget()); }
};

// A link or a push button, as the label says, that can be pressed.
class ClickLabelAccessible : public QAccessibleWidget {
  public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override { return label()->accessibleRole(); }
    QString text(QAccessible::Text kind) const override {
        const QString text = QAccessibleWidget::text(kind);
        return kind == QAccessible::Name && text.isEmpty() ? label()->text().trimmed() : text;
    }
    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == pressAction()) {
            label()->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    ClickLabel* label() const { return static_cast<ClickLabel*>(widget()); }
};

bool isPage(const QObject* object) {
    const QWidget* widget = qobject_cast<const QWidget*>(object);
    return widget != nullptr && qobject_cast<const TForm1*>(widget->window()) != nullptr &&
           widget->parentWidget() != nullptr && widget->parentWidget()->inherits("QStackedWidget");
}

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(TForm1::staticMetaObject.className())) {
        return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Window);
    }
    if (className == QLatin1String(SwatchComboBox::staticMetaObject.className())) {
        return new SwatchComboBoxAccessible(static_cast<SwatchComboBox*>(object));
    }
    if (className == QLatin1String(ClickLabel::staticMetaObject.className())) {
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    }
    if (className == QLatin1String("QWidget") && isPage(object)) {
        return new ContainerAccessible(static_cast<QWidget*>(object), QAccessible::Client);
    }
    return nullptr;
}

// A caption as it is read: without its padding blanks, nor the "&" that marks its access key
// ("&&" stands for a shown "&").
QString spoken(const QString& caption) {
    QString text;
    for (qsizetype index = 0; index < caption.size(); ++index) {
        if (caption.at(index) == u'&' && index + 1 < caption.size()) ++index;
        text += caption.at(index);
    }
    return text.trimmed();
}

void nameSpoken(QWidget* caption, const QString& text) {
    if (caption->accessibleName().isEmpty() && spoken(text) != text) {
        caption->setAccessibleName(spoken(text));
    }
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameCaptionsTrimmed(QWidget* root) {
    for (QGroupBox* group : root->findChildren<QGroupBox*>()) nameSpoken(group, group->title());
    for (QLabel* label : root->findChildren<QLabel*>()) nameSpoken(label, label->text());
    for (QTabBar* tabs : root->findChildren<QTabBar*>()) {
        for (int index = 0; index < tabs->count(); ++index) {
            tabs->setAccessibleTabName(index, spoken(tabs->tabText(index)));
        }
    }
}

void hideFromAssistiveTools(QWidget* control) {
    control->setProperty(kUnseen, true);
}

}  // namespace barvohm
