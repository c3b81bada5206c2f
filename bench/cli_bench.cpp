// barvohm-cli as a process: start to exit for one value against a process that does nothing,
// a batch of a million mixed lines with --json, combine with E96 and three resistors for one
// target, a batch of a million SMD codes, and a parts list of 100 000 rows with bom --json, all on
// one core. Each figure is taken only after the program has given the right output for it.
// Usage: cli_bench BARVOHM_CLI DO_NOTHING
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Measures a command-line program from outside, as whole processes. main pins itself to one core,
// makes a temporary work directory and then goes through its sections in turn: write the input
// where one is needed, run the program once into a file, compare that output with known text, and
// only then repeat the run into /dev/null for the figures. run() does the spawning and timing, the
// median helpers condense the repeats, and wrong() ends the whole benchmark at the first mismatch.
// The sections share the work directory and its output file, so their order matters.
extern char** environ;

namespace {

struct Timing {
    double seconds;     // wall clock
    double cpuSeconds;  // user and system time of the child
    // The exit code, or -1 when the child did not exit by itself, for example when a signal ended
    // it.
    int status;
};

// Runs the program with standard input and output on the given files.
Timing run(const std::vector<std::string>& command, const char* input, const char* output) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The child opens both files itself. Standard error is not redirected, so its messages still
    // reach the terminal.
    posix_spawn_file_actions_addopen(&files, 0, input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    // The pointers lead into the strings of command, which therefore has to stay unchanged until
    // the spawn. The const_cast is there because posix_spawn takes pointers to non-const char; the
    // null pointer pushed below ends the list.
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    // The clock starts after the arguments and file actions are prepared, so the figure covers the
    // spawn, the child's life and its reaping.
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn takes argv[0] as a path and does not search PATH, unlike posix_spawnp.
    if (posix_spawn(&child, argv[0], &files, nullptr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. getrusage with RUSAGE_CHILDREN would add up the
    // children reaped so far.
    wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    // Joins the two parts of a timeval: 1 s and 250000 µs give 1.25.
    const auto seconds = [](const timeval& t) {
        return std::chrono::duration<double>(std::chrono::seconds(t.tv_sec) +
                                             std::chrono::microseconds(t.tv_usec))
            .count();
    };
    return {std::chrono::duration<double>(end - start).count(),
            seconds(usage.ru_utime) + seconds(usage.ru_stime),
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// Sorts its own copy, so the caller's order is kept. The list must not be empty. Of five values it
// takes index 2, of 201 index 100; with an even count it would take the upper of the two middle
// values.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string, which
// then fails the comparison at the caller.
std::string contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Medians {
    double seconds;
    double cpuSeconds;
};

// Five runs of a batch.
Medians medianOfFive(const std::vector<std::string>& command, const char* input) {
    // Wall and processor times are sorted separately, so the two medians may come from different
    // runs.
    std::vector<double> wall, cpu;
    for (int i = 0; i < 5; ++i) {
        const Timing timing = run(command, input, "/dev/null");
        wall.push_back(timing.seconds);
        cpu.push_back(timing.cpuSeconds);
    }
    return {median(wall), median(cpu)};
}

// A file of the given lines, repeated in turn up to the count.
template <std::size_t N>
void writeLines(const std::string& path, const std::array<const char*, N>& lines,
                std::size_t count) {
    // Opening truncates an earlier file of that name, and the destructor flushes and closes it
    // before the caller starts a program that reads it.
    std::ofstream file(path);
    for (std::size_t i = 0; i < count; ++i) file << lines[i % N] << '\n';
}

[[noreturn]] void wrong(const std::string& what) {
    std::fprintf(stderr, "not timed: %s\n", what.c_str());
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) wrong("usage: cli_bench BARVOHM_CLI DO_NOTHING");
    const std::string program = argv[1];
    const std::string doNothing = argv[2];
    // One core for every child, which inherits the mask.
    cpu_set_t one;
    // This has to come before the first run(), since a child takes the mask it finds at its start.
    // The benchmark shares core 0 but sleeps in wait4 while a child works.
    CPU_ZERO(&one);
    CPU_SET(0, &one);
    sched_setaffinity(0, sizeof one, &one);

    // mkdtemp writes the final name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char work[] = "/tmp/cli-bench-XXXXXX";
    if (mkdtemp(work) == nullptr) wrong("no temporary directory");
    const std::string output = std::string(work) + "/out";
    const std::string lines = std::string(work) + "/lines";

    const std::vector<std::string> oneValue = {program, "--separator", ",", "value", "4,7K"};
    // The order of the operands matters: run() fills the output file before contents() reads it.
    // The text must match to the last byte, tabs and final newline included.
    if (run(oneValue, "/dev/null", output.c_str()).status != 0 ||
        contents(output) !=
            "4 | 7 | x 100 | 5 %\t4,7 K\tžlutá, fialov,  rudá, zl\tE6 4,7 K\t"
            "E12 4,7 K\tE24 4,7 K\tE48 4,64 K\tE96 4,75 K\n") {
        wrong("value 4,7K printed " + contents(output));
    }
    // An odd count, so that the median is a value that was really measured, with 100 on either
    // side.
    constexpr int kStarts = 201;
    std::vector<double> valueTimes, floorTimes, valueCpu, floorCpu;
    // The two programs alternate, so that a change in the machine's load during the loop reaches
    // both lists alike.
    for (int i = 0; i < kStarts; ++i) {
        const Timing value = run(oneValue, "/dev/null", "/dev/null");
        const Timing floor = run({doNothing}, "/dev/null", "/dev/null");
        valueTimes.push_back(value.seconds);
        valueCpu.push_back(value.cpuSeconds);
        floorTimes.push_back(floor.seconds);
        floorCpu.push_back(floor.cpuSeconds);
    }
    const auto ms = [](const std::vector<double>& times) { return median(times) * 1e3; };
    // The difference printed is that of the two medians, not the median of the pairwise
    // differences.
    std::printf(
        "Start to exit, median of %d: value 4,7K %.2f ms, a process that does nothing "
        "%.2f ms, difference %.2f ms (target <= 2 ms); on the processor %.2f and %.2f ms\n",
        kStarts, ms(valueTimes), ms(floorTimes), ms(valueTimes) - ms(floorTimes), ms(valueCpu),
        ms(floorCpu));

    // Typical entries of a parts list, refused ones among them.
    const std::array<const char*, 20> mixed = {
        "4,7K", "12300", "0,47", "2M2",   "1K5", "99M",    "100M", "0,0005", "abc", "4.7k",
        "",     "1E3",   "K",    "12K34", "0",   "9999,6", "330",  "1,2,3",  "68K", "10"};
    constexpr int kLines = 1'000'000;
    // With 20 entries in turn, each one appears 50,000 times in the million lines.
    writeLines(lines, mixed, kLines);
    const std::vector<std::string> batch = {program, "--json", "--separator", ",", "value", "-"};
    const Timing checked = run(batch, lines.c_str(), output.c_str());
    const std::string records = contents(output);
    // Status 1 is the expected one here, because the list contains entries that are refused.
    // Those, and the empty line, still have to give a record each, so the newline count must equal
    // the line count.
    if (checked.status != 1 || std::count(records.begin(), records.end(), '\n') != kLines ||
        records.find("{\"input\":\"12K34\",\"positions\":[1,2,5,1]") == std::string::npos) {
        wrong("the batch gave status " + std::to_string(checked.status) + " and " +
              std::to_string(std::count(records.begin(), records.end(), '\n')) + " records");
    }
    // These runs write to /dev/null, which keeps the cost of storing the records out of the
    // figure.
    const Medians batchTiming = medianOfFive(batch, lines.c_str());
    std::printf(
        "Batch of %d mixed lines with --json on one core, median of 5: %.2f s, of which "
        "%.2f s on the processor (target <= 3 s)\n",
        kLines, batchTiming.seconds, batchTiming.cpuSeconds);

    // combine, one target a process, E96 and three resistors: targets across the decades.
    const std::array<const char*, 11> targets = {"0,123", "1,234", "12,34", "123,4", "777", "4K92",
                                                 "12345", "99K9",  "1M23",  "12M3",  "97M"};
    const std::vector<std::string> combine = {program,    "--separator", ",",     "combine", "4K92",
                                              "--series", "E96",         "--max", "3"};
    // rfind with position 0 can match only at the start, so this tests a prefix. The first
    // solution is exact: 280 + 4640 = 4920 ohms. What follows the prefix is not compared.
    if (run(combine, "/dev/null", output.c_str()).status != 0 ||
        contents(output).rfind("4,92 K\tE96\t280 + 4,64 K = 4,92 K (0 %)\t", 0) != 0) {
        wrong("combine 4K92 printed " + contents(output));
    }
    std::vector<double> combineTimes, combineCpu;
    // Five rounds over 11 targets give 55 runs. Going through all targets in each round spreads
    // the repeats of one target over time.
    for (int round = 0; round < 5; ++round) {
        for (const char* target : targets) {
            auto command = combine;
            // Index 4 is the place of "4K92" in combine. Any word added before it there shifts
            // this index. The copy leaves combine itself as it was.
            command[4] = target;
            const Timing timing = run(command, "/dev/null", "/dev/null");
            // For the individual targets only the exit status is checked, as their output goes to
            // /dev/null.
            if (timing.status != 0) wrong(std::string("combine ") + target + " failed");
            combineTimes.push_back(timing.seconds);
            combineCpu.push_back(timing.cpuSeconds);
        }
    }
    std::printf(
        "combine --series E96 --max 3, one target a process, %zu runs over %zu targets: median "
        "%.1f ms, slowest %.1f ms, start to exit (target <= 100 ms); on the processor median "
        "%.1f ms, slowest %.1f ms\n",
        combineTimes.size(), targets.size(), median(combineTimes) * 1e3,
        *std::max_element(combineTimes.begin(), combineTimes.end()) * 1e3, median(combineCpu) * 1e3,
        *std::max_element(combineCpu.begin(), combineCpu.end()) * 1e3);

    // A million SMD codes of every kind, refused ones among them.
    const std::array<const char*, 20> codes = {"472", "4R7",  "R47", "4702", "0R10", "01A",  "68B",
                                               "96F", "4R7R", "97A", "47",   "1001", "R001", "000",
                                               "105", "9996", "47r", "02c",  "4K7",  "103"};
    // Reuses the input file of the first batch, which is no longer needed. Each of the 20 codes
    // appears 50,000 times.
    writeLines(lines, codes, kLines);
    const std::vector<std::string> smdBatch = {program, "--json", "--separator", ",", "smd", "-"};
    const Timing smdChecked = run(smdBatch, lines.c_str(), output.c_str());
    const std::string smdRecords = contents(output);
    // As in the batch of values, refused entries make 1 the right status. The record looked for
    // follows from EIA-96: code 68 stands for 499 and the letter B for a factor of 10, which gives
    // 4990 ohms.
    if (smdChecked.status != 1 ||
        std::count(smdRecords.begin(), smdRecords.end(), '\n') != kLines ||
        smdRecords.find("{\"input\":\"68B\",\"smd_kind\":\"eia96\",\"value\":{\"ohms\":4990,"
                        "\"text\":\"4,99 K\"}}") == std::string::npos) {
        wrong("the SMD batch gave status " + std::to_string(smdChecked.status));
    }
    const Medians smdTiming = medianOfFive(smdBatch, lines.c_str());
    std::printf(
        "Batch of %d SMD codes with --json on one core, median of 5: %.2f s, of which %.2f s on "
        "the processor (target <= 2 s)\n",
        kLines, smdTiming.seconds, smdTiming.cpuSeconds);
    std::remove(lines.c_str());

    // A KiCad parts list of 100 000 resistor rows, values as engineers write them, some not
    // fitted and some unknown.
    const std::array<const char*, 20> fields = {
        "10k",     "4k7",     "4.7K 1%",   "2M2",        "0R15",
        "R050",    "470R",    "33E",       "390Ω",       "180 kΩ",
        "10KOHMS", "60,2k",   "10k/R0402", "R_10k_0402", "1M-DNP",
        "DNP",     "NTC 10k", "10kB",      "1k 0.25W",   "4.75k 0603 1% 50ppm"};
    constexpr int kRows = 100'000;
    const std::string list = std::string(work) + "/list.csv";
    {
        // The inner block closes the file, and so flushes its last rows, before the program opens
        // it.
        std::ofstream file(list);
        file << "\"Reference\",\"Value\",\"Datasheet\",\"Footprint\",\"Qty\",\"DNP\"\n";
        for (std::size_t i = 0; i < kRows; ++i) {
            file << "\"R" << i + 1 << "\",\"" << fields[i % fields.size()]
                 << "\",\"~\",\"Resistor_SMD:R_0603_1608Metric\",\"1\",\"\"\n";
        }
    }
    // The list is passed as a path, so standard input stays /dev/null in this section.
    const std::vector<std::string> bom = {program, "--json", "--separator", ",", "bom", list};
    const Timing listChecked = run(bom, "/dev/null", output.c_str());
    const std::string bomRecords = contents(output);
    // One line for each row and one for the summary. Each of the 20 fields fills 5,000 rows, so
    // the totals mean 16 fields read, 2 not fitted and 2 unknown. A change to the fields changes
    // these numbers.
    if (listChecked.status != 1 ||
        std::count(bomRecords.begin(), bomRecords.end(), '\n') != kRows + 1 ||
        bomRecords.find("{\"line\":3,\"designators\":\"R2\",\"input\":\"4k7\",\"status\":"
                        "\"ok\",\"fitted\":true,\"ohms\":4700,") == std::string::npos ||
        bomRecords.find("\"summary\":{\"rows\":100000,\"read\":80000,\"not_fitted\":10000,"
                        "\"unknown\":10000") == std::string::npos) {
        wrong("the parts list gave status " + std::to_string(listChecked.status) + " and " +
              std::to_string(std::count(bomRecords.begin(), bomRecords.end(), '\n')) + " lines");
    }
    const Medians listTiming = medianOfFive(bom, "/dev/null");
    std::printf(
        "Parts list of %d rows with bom --json on one core, median of 5: %.2f s, of which "
        "%.2f s on the processor (target <= 1 s)\n",
        kRows, listTiming.seconds, listTiming.cpuSeconds);
    // rmdir removes only an empty directory, so the remaining files go first; the input lines were
    // removed after the SMD batch.
    std::remove(list.c_str());
    std::remove(output.c_str());
    rmdir(work);
}
