// The place of this start among the program's starts that are running for the user: 0 for the
// first, 1 for one started while the first runs, and so on; a place that an ended start left is
// taken again. Each place is a lock file in the given directory, held while the object lives;
// with no directory (empty) no lock is taken and the place is 0.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace barvohm {

// Where the program keeps its places: a folder of the user's own that the system empties, the
// runtime directory on Linux and the temporary folder on Windows (whose runtime location is the
// home folder itself). Empty where Linux has no runtime directory that the user alone may use.
QString instanceSlotDirectory();

class InstanceSlot {
  public:
    explicit InstanceSlot(const QString& directory);

    int number() const { return number_; }

  private:
    std::unique_ptr<QLockFile> lock_;
    int number_ = 0;
};

}  // namespace barvohm
