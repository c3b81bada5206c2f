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
    // Checking another item emits itemIndexChanged before returning; the checked one, nothing.
    void setItemIndex(int index);
    QRadioButton* item(int index) const;

  signals:
    // The checked item changed, by the user or by code.
    void itemIndexChanged();

  private:
    QButtonGroup* buttons_;
};

}  // namespace barvohm
