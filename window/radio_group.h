// A group box of radio buttons laid out in columns, read and set by the index of its checked item.
#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace barvohm {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    RadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent);

    int itemIndex() const;
    // Raises no signal: code that moves the group runs what the move calls for itself.
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

  signals:
    // The user checked another item.
    void itemIndexChanged();

  private:
    // Tab and Shift+Tab into the group land on the checked item, from either side.
    void letTabReachChecked();

    QButtonGroup* buttons_;
};

}  // namespace barvohm
