// Start-up to first paint: the program's window against the floor window (the same kinds of
// controls with no logic), on the platform that QT_QPA_PLATFORM names, with a bare QWidget and a
// bare window showing one label for reference. Each start is a process of its own, so that times
// and peak memory do not mix; run without arguments, it starts each in turn and prints their
// medians, the ratios and the targets. "startup_bench KIND 0" is one start that ends at its first
// paint, which an instruction counter can run.
#include <sys/resource.h>

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "floor_window.h"
#include "window/application.h"
#include "window/instance_slot.h"
#include "window/tform1.h"

namespace barvohm {
namespace {

constexpr int kRuns = 15;
constexpr QSize kFormSize(403, 338);
constexpr double kTimeTarget = 1.05;
constexpr double kMemoryTarget = 1.03;

// The same clock in every process, so that a start can be timed from its parent's spawn.
qint64 monotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Once the first paint of the watched window and everything queued with it (its children's paints
// and the flush to the screen) are done, prints the nanoseconds since the spawn and the peak
// resident memory in KiB, and ends the process there: what comes after is no part of the start.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(qint64 spawnedAt) : spawnedAt_(spawnedAt) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                this, [this] { report(monotonicNanoseconds()); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    void report(qint64 paintedAt) const {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%lld %ld\n", static_cast<long long>(paintedAt - spawnedAt_), usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    qint64 spawnedAt_;
    bool seen_ = false;
};

enum class Kind { Bare, Labelled, Floor, Form };
constexpr const char* kKindNames[] = {"bare", "labelled", "floor", "form"};
constexpr const char* kKindTitles[] = {"bare QWidget", "with a QLabel", "floor window", "TForm1"};

// The bare window with one line of text: what any window that shows text pays for its fonts.
std::unique_ptr<QWidget> labelledWidget() {
    auto window = std::make_unique<QWidget>();
    auto* label = new QLabel(QStringLiteral("Barvohm"), window.get());
    label->move(8, 8);
    return window;
}

// One start, in this process; ends it at the first paint.
int startOnce(Kind kind, qint64 spawnedAt, int& argc, char** argv) {
    const bool form = kind == Kind::Form;
    std::unique_ptr<QApplication> application =
        form ? std::make_unique<BarvohmApplication>(argc, argv)
             : std::make_unique<QApplication>(argc, argv);
    std::unique_ptr<QWidget> window;
    // As the program does: its place among the running starts before its window.
    std::optional<InstanceSlot> slot;
    switch (kind) {
        case Kind::Form: {
            slot.emplace(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
            auto tform1 = std::make_unique<TForm1>();
            tform1->cascade(slot->number());
            window = std::move(tform1);
            break;
        }
        case Kind::Floor:
            window = floorWindow();
            break;
        case Kind::Labelled:
            window = labelledWidget();
            break;
        case Kind::Bare:
            window = std::make_unique<QWidget>();
            break;
    }
    if (kind != Kind::Form && kind != Kind::Floor) window->resize(kFormSize);
    if (window->size() != kFormSize) {
        std::fprintf(stderr, "the window is %dx%d, not the size the bare one gets\n",
                     window->width(), window->height());
        return 1;
    }
    FirstPaint firstPaint(spawnedAt);
    window->installEventFilter(&firstPaint);
    window->show();
    application->exec();
    std::fprintf(stderr, "the window was never painted\n");
    return 1;
}

struct Figures {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;
};

double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

bool runOnce(Kind kind, Figures& figures) {
    QProcess process;
    const qint64 spawnedAt = monotonicNanoseconds();
    process.start(
        QCoreApplication::applicationFilePath(),
        {QString::fromLatin1(kKindNames[static_cast<int>(kind)]), QString::number(spawnedAt)});
    // Qt's warnings only matter when a start fails.
    if (!process.waitForFinished(60'000) || process.exitCode() != 0) {
        std::fputs(process.readAllStandardError().constData(), stderr);
        return false;
    }
    QTextStream output(process.readAllStandardOutput());
    qint64 nanoseconds = 0;
    long kibibytes = 0;
    output >> nanoseconds >> kibibytes;
    figures.milliseconds.push_back(static_cast<double>(nanoseconds) / 1e6);
    figures.mebibytes.push_back(static_cast<double>(kibibytes) / 1024);
    return nanoseconds > 0 && kibibytes > 0;
}

int compare(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    constexpr Kind kKinds[] = {Kind::Bare, Kind::Labelled, Kind::Floor, Kind::Form};
    Figures figures[std::size(kKinds)];
    // Interleaved, so that a change in the machine's load reaches all alike.
    for (int run = 0; run < kRuns; ++run) {
        for (Kind kind : kKinds) {
            if (!runOnce(kind, figures[static_cast<int>(kind)])) {
                std::fprintf(stderr, "a start of the %s window failed\n",
                             kKindNames[static_cast<int>(kind)]);
                return 1;
            }
        }
    }
    double time[std::size(kKinds)];
    double memory[std::size(kKinds)];
    std::printf("Start-up to first paint on %s, median of %d starts each\n",
                qPrintable(QString::fromLocal8Bit(qgetenv("QT_QPA_PLATFORM"))), kRuns);
    std::printf("%-24s %10s %18s\n", "", "time (ms)", "peak memory (MiB)");
    for (Kind kind : kKinds) {
        const int k = static_cast<int>(kind);
        time[k] = median(figures[k].milliseconds);
        memory[k] = median(figures[k].mebibytes);
        std::printf("%-24s %10.1f %18.1f\n", kKindTitles[k], time[k], memory[k]);
    }
    const int floor = static_cast<int>(Kind::Floor);
    const int form = static_cast<int>(Kind::Form);
    const double timeRatio = time[form] / time[floor];
    const double memoryRatio = memory[form] / memory[floor];
    std::printf("%-24s %10.2f %18.2f\n", "TForm1 / floor window", timeRatio, memoryRatio);
    std::printf("%-24s %10.2f %18.2f  %s\n", "target", kTimeTarget, kMemoryTarget,
                timeRatio <= kTimeTarget && memoryRatio <= kMemoryTarget ? "met" : "MISSED");
    return 0;
}

}  // namespace
}  // namespace barvohm

int main(int argc, char** argv) {
    using barvohm::Kind;
    if (argc == 3) {
        for (Kind kind : {Kind::Bare, Kind::Labelled, Kind::Floor, Kind::Form}) {
            if (qstrcmp(argv[1], barvohm::kKindNames[static_cast<int>(kind)]) == 0) {
                int childArgc = 1;
                return barvohm::startOnce(kind, QByteArray(argv[2]).toLongLong(), childArgc, argv);
            }
        }
    }
    return barvohm::compare(argc, argv);
}
