// bands C1 C2 [C3] MULT [TOL]: colour words in every accepted form, and the refusals.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/colour_words.h"
#include "core/band_tables.h"
#include "program_run.h"

namespace barvohm::cli::testing {
namespace {

// One row type serves both suites: AcceptedBands compares out with standard output, RefusedBands
// with standard error. The whole text is compared, so out carries its tabs, its blanks and its
// final line feed.
struct BandsCase {
    // Options of the command, such as "--bands", "4", may follow the colours; they are passed on
    // in the order given.
    std::vector<std::string> arguments;  // after "--separator , --czech bands"
    std::string out;                     // the text line, or the message on standard error
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// BandsCase. With it a failure shows the row's arguments instead of the bytes of the struct.
void PrintTo(const BandsCase& c, std::ostream* out) {
    *out << rowName(c.arguments);
}

// The output options go before the command word and the row's arguments after it. Every expected
// line in this suite relies on these options: it has decimal commas and Czech colour names.
ProgramRun runBands(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {"--separator", ",", "--czech", "bands"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runCli(all);
}

// The fixture is empty and only ties the rows to the test body. Two instantiations feed it, and
// their different prefixes keep the test names apart.
class AcceptedBands : public ::testing::TestWithParam<BandsCase> {};

TEST_P(AcceptedBands, ShowWhatTheWindowShowsForThem) {
    const ProgramRun run = runBands(GetParam().arguments);
    // Streaming run.err puts the refusal into the failure text, which tells why a row meant to be
    // accepted was turned down.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
}

// Tabs separate the bands, the value, the Czech names and one nearest member per series. 47 x 100
// is 4700 ohms; E48 gives 4,64 K, 60 ohms away, and E96 gives 4,75 K, 50 ohms away. Some Czech
// names begin with a blank, so two blanks follow the comma before them.
const std::string k47 =
    "4 | 7 | x 100 | 5 %\t4,7 K\tžlutá, fialov,  rudá, zl\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 "
    "4,64 "
    "K\tE96 4,75 K\n";
// The digits 4 7 2 1 stand for yellow, violet, red and brown. The last one is the tolerance band,
// so the line differs from k47 in 1 % and in the fourth name, while value and series stay the
// same.
const std::string k47Brown =
    "4 | 7 | x 100 | 1 %\t4,7 K\tžlutá, fialov,  rudá,  hnědá\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 "
    "4,64 K\tE96 4,75 K\n";

// The nearest member may lie above the value and in the next decade: 88 ohms gives E6 100, since
// 68 is 20 away and 100 only 12, and 999 x 10 M = 9990 M gives 10000 M in each series. A
// multiplier can also shrink the digits: 100 x 0,01 is 1 ohm. GoogleTest needs a distinct name for
// each row of an instantiation, and the names here come from the arguments.
INSTANTIATE_TEST_SUITE_P(
    ColourWords, AcceptedBands,
    ::testing::Values(
        BandsCase{{"yellow", "violet", "red", "gold"}, k47},
        BandsCase{{"YELLOW", "Violet", "rEd", "GOLD"}, k47},
        BandsCase{{"žlutá", "fialov", "rudá", "zl"}, k47},
        BandsCase{{"ŽLUTÁ", "FIALOV", " RUDÁ", "Zl"}, k47},
        BandsCase{{"4", "7", "2", "1"}, k47Brown},
        // Three colours are the 3-band code, ±20 % without a tolerance band, unless the band
        // count says 4: then the 4-band code without its tolerance, which is 5 %.
        BandsCase{{"yellow", "violet", " hnědá"},
                  "4 | 7 | x 10\t470\t20 %\tžlutá, fialov,  hnědá\tE6 470\tE12 "
                  "470\tE24 470\tE48 464\tE96 475\n"},
        BandsCase{{"yellow", "violet", " hnědá", "--bands", "4"},
                  "4 | 7 | x 10 | 5 %\t470\tžlutá, fialov,  hnědá, zl\tE6 470\tE12 "
                  "470\tE24 470\tE48 464\tE96 475\n"},
        BandsCase{{"grey", "gray", "black"},
                  "8 | 8 | x 1\t88\t20 %\tšedá, šedá, čern\tE6 100\tE12 82\tE24 91\tE48 "
                  "86,6\tE96 88,7\n"},
        // Six colours: the 5-band code and the temperature coefficient.
        BandsCase{{"brown", "black", "black", "red", "brown", "red"},
                  "1 | 0 | 0 | x 100 | 1 % | 50 ppm/K\t10 K\t hnědá, čern, čern,  rudá,  hnědá,  "
                  "rudá\tE6 10 K\tE12 10 K\tE24 10 K\tE48 10 K\tE96 10 K\n"},
        BandsCase{{"4", "7", "5", "1", "gold", "black", "--bands", "6"},
                  "4 | 7 | 5 | x 10 | 5 % | 250 ppm/K\t4,75 K\tžlutá, fialov, zele,  hnědá, zl, "
                  "čern\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 4,64 K\tE96 4,75 K\n"},
        BandsCase{{"4", "7", "5", "1", "gold", "grey"},
                  "4 | 7 | 5 | x 10 | 5 % | 1 ppm/K\t4,75 K\tžlutá, fialov, zele,  hnědá, zl, "
                  "šedá\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 4,64 K\tE96 4,75 K\n"},
        BandsCase{{"4", "7", "5", "1", "gold", "green"},
                  "4 | 7 | 5 | x 10 | 5 % | 20 ppm/K\t4,75 K\tžlutá, fialov, zele,  hnědá, zl, "
                  "zele\tE6 4,7 K\tE12 4,7 K\tE24 4,7 K\tE48 4,64 K\tE96 4,75 K\n"},
        BandsCase{{"brown", "black", "black", "silver", "violet"},
                  "1 | 0 | 0 | x 0,01 | 0,1 %\t1\t hnědá, čern, čern, stříbr, fialov\tE6 1\tE12 "
                  "1\tE24 1\tE48 1\tE96 1\n"},
        BandsCase{{"white", "white", "white", "violet", "blue"},
                  "9 | 9 | 9 | x 10 M | 0,25 %\t9990 M\t bílá,  bílá,  bílá, fialov, modr\tE6 "
                  "10000 M\tE12 10000 M\tE24 10000 M\tE48 10000 M\tE96 10000 M\n"},
        // Four colours are the 4-band code with its tolerance unless the band count says 5.
        BandsCase{{"red", "red", "red", "red"},
                  "2 | 2 | x 100 | 2 %\t2,2 K\t rudá,  rudá,  rudá,  rudá\tE6 2,2 K\tE12 2,2 "
                  "K\tE24 2,2 K\tE48 2,15 K\tE96 2,21 K\n"},
        BandsCase{{"red", "red", "red", "red", "--bands", "5"},
                  "2 | 2 | 2 | x 100 | 5 %\t22,2 K\t rudá,  rudá,  rudá,  rudá, zl\tE6 22 K\tE12 "
                  "22 K\tE24 22 K\tE48 22,6 K\tE96 22,1 K\n"}),
    [](const auto& row) { return rowName(row.param.arguments); });

// The multipliers and tolerances of IEC 60062 that the window's selectors lack: grey x 10^8 and
// white x 10^9, orange ±0,05 %, yellow ±0,02 % and grey ±0,01 %.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheWindowsSelectors, AcceptedBands,
    ::testing::Values(
        BandsCase{{"red", "red", "grey", "gold"},
                  "2 | 2 | x 100 M | 5 %\t2200 M\t rudá,  rudá, šedá, zl\tE6 2200 M\tE12 2200 "
                  "M\tE24 2200 M\tE48 2150 M\tE96 2210 M\n"},
        BandsCase{{"red", "red", "white"},
                  "2 | 2 | x 1 G\t22000 M\t20 %\t rudá,  rudá,  bílá\tE6 22000 M\tE12 22000 "
                  "M\tE24 22000 M\tE48 21500 M\tE96 22100 M\n"},
        BandsCase{{"4", "7", "5", "grey", "--bands", "5"},
                  "4 | 7 | 5 | x 100 M | 5 %\t47500 M\tžlutá, fialov, zele, šedá, zl\tE6 47000 "
                  "M\tE12 47000 M\tE24 47000 M\tE48 46400 M\tE96 47500 M\n"},
        BandsCase{{"brown", "black", "black", "brown", "orange"},
                  "1 | 0 | 0 | x 10 | 0,05 %\t1 K\t hnědá, čern, čern,  hnědá, oranžo\tE6 1 "
                  "K\tE12 1 K\tE24 1 K\tE48 1 K\tE96 1 K\n"},
        BandsCase{{"red", "red", "red", "yellow"},
                  "2 | 2 | x 100 | 0,02 %\t2,2 K\t rudá,  rudá,  rudá, žlutá\tE6 2,2 K\tE12 2,2 "
                  "K\tE24 2,2 K\tE48 2,15 K\tE96 2,21 K\n"},
        BandsCase{{"brown", "black", "black", "white", "grey", "red"},
                  "1 | 0 | 0 | x 1 G | 0,01 % | 50 ppm/K\t100000 M\t hnědá, čern, čern,  bílá, "
                  "šedá,  rudá\tE6 100000 M\tE12 100000 M\tE24 100000 M\tE48 100000 M\tE96 "
                  "100000 M\n"}),
    [](const auto& row) { return rowName(row.param.arguments); });

// A fixture of its own lets the same row type run through another test body, the one that expects
// a refusal.
class RefusedBands : public ::testing::TestWithParam<BandsCase> {};

// A refusal must leave standard output empty, so that a caller who reads only that stream gets no
// half-made record. The message stands alone, without a program name before it.
TEST_P(RefusedBands, SayWhichBandAndWhy) {
    const ProgramRun run = runBands(GetParam().arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().out);
}

// The number of colours decides which role a band has, and so which list of colours the message
// names: silver in third place of five is a digit band and is refused, though it may be a
// multiplier. The count message depends on the option: without "--bands" it speaks of 3 to 6
// bands, with it of the number asked for. A count of 5 refuses three colours here, while four are
// accepted above as a code without its tolerance band.
INSTANTIATE_TEST_SUITE_P(
    ColourWords, RefusedBands,
    ::testing::Values(
        BandsCase{{"red", "red", "red", "black"},
                  "the tolerance band cannot be black; it takes silver, gold, brown, red, green, "
                  "blue, violet, orange, yellow, grey\n"},
        BandsCase{{"red", "red", "red", "white", "--bands", "4"},
                  "the tolerance band cannot be white; it takes silver, gold, brown, red, green, "
                  "blue, violet, orange, yellow, grey\n"},
        BandsCase{{"gold", "red", "red"},
                  "the first digit band cannot be gold; it takes black, brown, red, orange, "
                  "yellow, green, blue, violet, grey, white\n"},
        BandsCase{{"red", "red", "silver", "red", "gold"},
                  "the third digit band cannot be silver; it takes black, brown, red, orange, "
                  "yellow, green, blue, violet, grey, white\n"},
        BandsCase{{"red", "purple", "red"}, "\"purple\" is not a colour of the code\n"},
        BandsCase{{"red", "10", "red"}, "\"10\" is not a colour of the code\n"},
        BandsCase{{"red", "red"}, "a resistor of 3 to 6 bands cannot have 2 colours\n"},
        BandsCase{{"red", "red", "red", "red", "red", "red", "red"},
                  "a resistor of 3 to 6 bands cannot have 7 colours\n"},
        BandsCase{{"red", "red", "red", "red", "red", "white"},
                  "the temperature coefficient band cannot be white; it takes black, brown, red, "
                  "orange, yellow, green, blue, violet, grey\n"},
        BandsCase{{"red", "red", "red", "red", "red", "gold"},
                  "the temperature coefficient band cannot be gold; it takes black, brown, red, "
                  "orange, yellow, green, blue, violet, grey\n"},
        BandsCase{{"red", "red", "red", "--bands", "6"},
                  "a resistor of 6 bands cannot have 3 colours\n"},
        BandsCase{{"red", "red", "red", "red", "red", "red", "--bands", "5"},
                  "a resistor of 5 bands cannot have 6 colours\n"},
        BandsCase{{"red", "red", "red", "--bands", "5"},
                  "a resistor of 5 bands cannot have 3 colours\n"},
        BandsCase{{"red", "red", "red", "red", "red", "--bands", "4"},
                  "a resistor of 4 bands cannot have 5 colours\n"}),
    [](const auto& row) { return rowName(row.param.arguments); });

TEST(BandsJson, RefusalsCarryTheirCode) {
    // The colours are taken by value because the option and the command are inserted in front of
    // them. With "--json" a refusal is a record on standard output, so out is parsed rather than
    // err. The code is returned as a copy, which outlives the parsed temporary.
    const auto code = [](std::vector<std::string> colours) {
        colours.insert(colours.begin(), {"--json", "bands"});
        return nlohmann::json::parse(runCli(colours).out)["error"]["code"];
    };
    // The codes tell apart a known colour in a place that does not take it, a word that is no
    // colour, and a wrong number of colours. White stands fourth of four here, in the tolerance
    // band.
    EXPECT_EQ(code({"red", "red", "red", "white"}), "colour_not_allowed");
    EXPECT_EQ(code({"red", "purple", "red"}), "unknown_colour");
    EXPECT_EQ(code({"red", "red"}), "band_count");
}

TEST(BandsJson, TheInputIsTheColoursAsGiven) {
    const auto record =
        nlohmann::json::parse(runCli({"--json", "bands", "red", " hnědá", "2"}).out);
    // The arguments are joined by one blank and " hnědá" keeps its own, hence the two blanks after
    // red. The digit 2 stays as typed here and becomes a colour name only in "colours".
    EXPECT_EQ(record["input"], "red  hnědá 2");
    EXPECT_EQ(record["colours"], nlohmann::json({"red", "brown", "red"}));
}

TEST(BandsJson, ThreeBandsHaveNoToleranceBandAndTwentyPercent) {
    const auto record = nlohmann::json::parse(runCli({"--json", "bands", "red", "red", "red"}).out);
    // Positions count within the choices of each band, so one colour can have two numbers: red is
    // 2 as a digit but 4 as a multiplier.
    EXPECT_EQ(record["positions"], nlohmann::json({2, 2, 4}));
    EXPECT_EQ(record["tolerance"], "20 %");
    // The key is left out altogether for fewer than six bands, so the test asks for its absence
    // and not for a null.
    EXPECT_FALSE(record.contains("temperature_coefficient"));
}

// Beyond the window's selectors a grey or white multiplier is violet's value and standard values
// 10 or 100 times as large, and an orange, yellow or grey tolerance changes the tolerance alone:
// on every digit triple the record is the one with violet and gold, those keys apart.
TEST(BandsJson, IecColoursBeyondTheWindowScaleItsRecord) {
    // Each entry pairs a multiplier with a tolerance and says what the record must show for them.
    // The views point at string literals, which live as long as the program.
    struct Beyond {
        std::string_view multiplier;
        int multiplierPosition;
        // This is the ratio to violet's multiplier of 10 M: grey, x 100 M, gives 10 and white, x 1
        // G, gives 100.
        double factor;
        std::string_view tolerance;
        // Tolerance positions follow the order in which the refusal message lists the colours,
        // silver being 0: orange is 7, yellow 8 and grey 9.
        int tolerancePosition;
        std::string_view toleranceText;
    };
    // Three pairs are enough for two multipliers and three tolerances; grey is used twice as a
    // multiplier so that each tolerance has a partner.
    const std::array<Beyond, 3> kBeyond = {{{"grey", 10, 10, "orange", 7, "0,05 %"},
                                            {"white", 11, 100, "yellow", 8, "0,02 %"},
                                            {"grey", 10, 10, "grey", 9, "0,01 %"}}};
    std::string window;
    for (int d = 0; d < 1000; ++d) {
        // The number d is split into its decimal digits, so the loop covers each triple from 0 0 0
        // to 9 9 9: 475 gives 4, then 47 % 10 = 7, then 5.
        window += std::to_string(d / 100) + ' ' + std::to_string(d / 10 % 10) + ' ' +
                  std::to_string(d % 10) + ' ';
        window += "violet gold\n";
    }
    // The reference records come from one batch run, made once and compared with all the pairs.
    const ProgramRun windowRun = runCli({"--json", "bands", "-"}, window);
    ASSERT_EQ(windowRun.status, 0);
    for (const Beyond& beyond : kBeyond) {
        std::string lines;
        for (int d = 0; d < 1000; ++d) {
            // The digits are built exactly as for the reference, so line n of both inputs has the
            // same triple. The colours are appended with += because they are string views, which
            // std::string's + does not take in C++17 and C++20.
            lines += std::to_string(d / 100) + ' ' + std::to_string(d / 10 % 10) + ' ' +
                     std::to_string(d % 10) + ' ';
            ((lines += beyond.multiplier) += ' ') += beyond.tolerance;
            lines += '\n';
        }
        const ProgramRun run = runCli({"--json", "bands", "-"}, lines);
        ASSERT_EQ(run.status, 0) << run.err;
        // Both outputs are read in step, which works because batch mode gives one record per line
        // in input order. The streams are made anew for each pair, so the reference is read from
        // its start again.
        std::istringstream windowLines(windowRun.out), beyondLines(run.out);
        std::string windowLine, beyondLine;
        while (std::getline(windowLines, windowLine)) {
            // A missing record stops the test here, since the lines after it would be compared
            // with nothing.
            ASSERT_TRUE(std::getline(beyondLines, beyondLine));
            auto expected = nlohmann::json::parse(windowLine);
            auto got = nlohmann::json::parse(beyondLine);
            // In a 5-band record index 3 is the multiplier and index 4 the tolerance; the digits
            // come before them.
            EXPECT_EQ(got["positions"][3], beyond.multiplierPosition);
            EXPECT_EQ(got["colours"][3], beyond.multiplier);
            EXPECT_EQ(got["positions"][4], beyond.tolerancePosition);
            EXPECT_EQ(got["colours"][4], beyond.tolerance);
            EXPECT_EQ(got["tolerance"], beyond.toleranceText);
            // The factor is applied in floating point, so the comparison allows for rounding. For
            // 4 7 5 violet gives 4750 M and grey must give 10 times that, 47500 M.
            EXPECT_DOUBLE_EQ(got["value"]["ohms"].get<double>(),
                             beyond.factor * expected["value"]["ohms"].get<double>());
            // A power of ten moves a value by whole decades, so the nearest member of each series
            // has to move by the same factor.
            for (const auto& [series, member] : expected["standard_values"].items()) {
                EXPECT_DOUBLE_EQ(got["standard_values"][series]["ohms"].get<double>(),
                                 beyond.factor * member["ohms"].get<double>())
                    << beyondLine;
            }
            for (const char* key : {"positions", "colours", "colours_cs"}) {
                // Index 4 goes before index 3. The other way round the first erase would shift the
                // tolerance down to 3, and the second would miss it. Both records are cut alike,
                // through pointers, so that the digit entries remain comparable.
                for (auto* record : {&got, &expected}) {
                    (*record)[key].erase(4);
                    (*record)[key].erase(3);
                }
            }
            // These keys differ by design. Apart from the input, which echoes the line, their
            // contents have been checked above.
            for (const char* key : {"input", "value", "tolerance", "standard_values"}) {
                got.erase(key);
                expected.erase(key);
            }
            // What is left must be equal as a whole, so a key that appears in only one of the
            // records fails the test too.
            EXPECT_EQ(got, expected) << beyondLine;
        }
    }
}

// Six bands are the window's five and the coefficient: on a spread of states whose digits,
// multipliers, tolerances and coefficients all vary, the 6-band record is the 5-band record with
// the sixth band and the coefficient added.
TEST(BandsJson, SixBandsAreTheWindowsFiveAndTheCoefficient) {
    // The index is the colour's digit: black 0 gives 250 ppm/K, red 2 gives 50 and grey 8 gives 1.
    // White, 9, is not allowed in this band, hence nine entries.
    const std::array<int, 9> ppm = {250, 100, 50, 15, 25, 20, 10, 5, 1};
    std::string five, six;
    std::vector<int> coefficients;
    for (int d = 0; d < 1000; ++d) {
        const int d1 = d / 100, d2 = d / 10 % 10, d3 = d % 10;
        // The indexes are mixed from the digits so that they vary together. For d = 475 the
        // multiplier index is (4 + 7) % 10 = 1 and the tolerance index 5 % 7 = 5. The moduli keep
        // to the first ten multipliers and the first seven tolerances, the ones before grey and
        // orange.
        const std::string line = std::to_string(d1) + ' ' + std::to_string(d2) + ' ' +
                                 std::to_string(d3) + ' ' +
                                 std::string(englishName(NomMultipl[(d1 + d2) % 10])) + ' ' +
                                 std::string(englishName(NomToler[d3 % 7]));
        // The coefficient is remembered for the check after the runs; for 475 it is 16 % 9 = 7,
        // which means 5 ppm/K.
        coefficients.push_back((d1 + d3 + d2) % 9);
        five += line + '\n';
        // The sixth band is given as a digit. The six words alone choose the 6-band code, so no
        // "--bands" is needed.
        six += line + ' ' + std::to_string(coefficients.back()) + '\n';
    }
    const ProgramRun fiveRun = runCli({"--json", "bands", "-"}, five);
    const ProgramRun sixRun = runCli({"--json", "bands", "-"}, six);
    // Refusals in JSON batch mode are records on standard output, so that is the stream to show
    // when the status is not 0.
    ASSERT_EQ(fiveRun.status, 0) << fiveRun.out;
    ASSERT_EQ(sixRun.status, 0) << sixRun.out;
    std::istringstream fiveLines(fiveRun.out), sixLines(sixRun.out);
    std::string fiveLine, sixLine;
    for (const int coefficient : coefficients) {
        ASSERT_TRUE(std::getline(fiveLines, fiveLine) && std::getline(sixLines, sixLine));
        // ordered_json keeps the keys in the order in which they were written, so the comparison
        // at the end of the loop covers their order as well.
        auto expected = nlohmann::ordered_json::parse(fiveLine);
        auto got = nlohmann::ordered_json::parse(sixLine);
        EXPECT_EQ(got["temperature_coefficient"], ppm[static_cast<std::size_t>(coefficient)]);
        EXPECT_EQ(got["positions"].back(), coefficient);
        // Index 5 is the sixth band. Once it, the coefficient and the echoed input are taken out,
        // the record has to match that of the five bands.
        for (const char* key : {"positions", "colours", "colours_cs"}) got[key].erase(5);
        got.erase("temperature_coefficient");
        got.erase("input");
        expected.erase("input");
        EXPECT_EQ(got, expected) << sixLine;
    }
}

}  // namespace
}  // namespace barvohm::cli::testing
