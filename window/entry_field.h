// A single-line field whose typed characters pass a filter that may replace or swallow each one.
// Text that arrives otherwise, such as a paste, is not filtered.
#pragma once

#include <QLineEdit>
#include <functional>

namespace barvohm {

class EntryField : public QLineEdit {
  public:
    // Returns the character to insert, or 0 to swallow the typed one.
    using KeyPressFilter = std::function<char32_t(char32_t typed)>;

    EntryField(KeyPressFilter filter, QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void typeFiltered(QKeyEvent* event);

    KeyPressFilter filter_;
};

}  // namespace barvohm
