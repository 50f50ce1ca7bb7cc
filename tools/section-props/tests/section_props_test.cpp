// The batch tool without a process: the results each family's row gets, the
// table around them (cells carried through, quoting, line numbers in the
// messages), the header's checks, the exit statuses and the command line.

#include "tools/section-props/section_props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "calc/numeric.h"
#include "logic/frame.h"
#include "section/sheet.h"
#include "tools/section-props/csv.h"

namespace {

// What one run leaves behind: the returned status and the full text written to each stream. Both
// helpers below fill it, so a test can compare the status, the table and the messages separately.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Runs the table code on in-memory streams. No OutputFile is passed, so these runs do not cover
// cutting a file back; the tests that need that, or a failing stream, call RunSectionProps
// themselves. The input is named "standard input" in the messages because no other name is given
// here.
Outcome RunTool(const std::string& input, const section_props::Options& options = {}) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = section_props::RunSectionProps(in, out, err, options);
  return {status, out.str(), err.str()};
}

// Goes in through the command line instead. `args` holds what follows the program name. The views
// must stay valid for the call, so callers pass literals or strings that outlive it.
// `standardInput` is on offer even when a file is named, which lets a test show which of the two
// was read.
Outcome Main(const std::vector<std::string_view>& args, const std::string& standardInput = "") {
  std::istringstream in(standardInput);
  std::ostringstream out, err;
  const int status = section_props::SectionPropsMain(args, in, out, err);
  return {status, out.str(), err.str()};
}

// Reads the tool's output back with the same CSV reader, so tests can look at cells without caring
// about quoting. A malformed record fails the calling test, but the walk goes on. The header is a
// record too: index 0 is the header and index 1 the first row.
std::vector<std::vector<std::string>> Records(const std::string& output, char delimiter) {
  std::vector<std::vector<std::string>> records;
  csv::ReadRecords(output, csv::Dialect{delimiter}, [&](const csv::Record& r) {
    EXPECT_EQ(r.malformed, "");
    records.push_back(r.cells);
  });
  return records;
}

// The three header lines the tests build tables from, one per family. The rows under them list
// their cells in the same order, so a change to the order here changes the meaning of the numbers
// in the cases.
const std::string kRect = "BS,HS,BX,HX,B11,B2,HF";
const std::string kSlab = "B,H,D,H1,B1,N";
const std::string kRing = "R1,R2";

// One row and the four texts it gets: A, II, IT and error.
struct RowCase {
  const char* name;
  std::string header;
  std::string row;
  // Compared with the last four cells of the row. A computed row has an empty fourth text; a
  // failed one has three empty texts and then the message.
  std::vector<std::string> results;
  // Also settles the delimiter of the case's header and row: with ',' they are written with
  // semicolons, with the other decimal points used here they keep the comma.
  char32_t decimalPoint = U'.';
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case by its name;
// without it the parameter would be shown as raw bytes.
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

class RowResultTest : public testing::TestWithParam<RowCase> {};

// One header and one row per case. The status is expected to be kEveryRowAccounted even where the
// row fails: an error text in the row's own cell accounts for it, and standard error stays empty.
TEST_P(RowResultTest, GetsTheTextsTheWindowWouldShow) {
  const RowCase& c = GetParam();
  section_props::Options options;
  options.decimalPoint = c.decimalPoint;
  const Outcome outcome = RunTool(c.header + "\n" + c.row + "\n", options);
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  EXPECT_EQ(outcome.err, "");
  // The delimiter is taken from the tool's own DelimiterFor, so a decimal comma case is split at
  // semicolons and its "0,25" stays one cell.
  const auto records = Records(outcome.out, section_props::DelimiterFor(c.decimalPoint));
  // ASSERT and not EXPECT, because the code below indexes records[1] and steps back four cells
  // from the end; with less than that it would read outside the vectors.
  ASSERT_EQ(records.size(), 2u);
  const std::vector<std::string>& row = records[1];
  ASSERT_GE(row.size(), 4u);
  // Counting from the end makes the check independent of how many input columns the case has. It
  // works because neither `exact` nor `sheet` is set: the first adds columns after error, the
  // second puts its own between IT and error.
  EXPECT_EQ(std::vector<std::string>(row.end() - 4, row.end()), c.results);
}

// The results for BS=2, HS=0.25, B11=0.5, HF=1 and the rest 0. The area is 2*0.25 + 0.5*1 = 1. The
// parts' centroids lie at 0.125 and 0.75, the common one at 0.4375, so II = 2*0.25^3/12 +
// 0.5*1^3/12 + 2*0.5*0.3125^2 = 0.141927083333333. Several cases share it to show that column
// order, extra columns and blanks change nothing.
const std::vector<std::string> kTSection = {"1", "0.141927083333333", "0.0382057456970215", ""};

// The family's input order decides which bad text is named: HF holds 'y' in the first column, yet
// BS's 'x' is reported. An empty cell is an error in the rectangular family but zero in the
// annular one, where a single blank is still refused. 0/0 gives "Invalid floating point
// operation."; areas of 1*1 and -1*1 sum to 0 and give the division by zero. The ring's
// 0.502654816 is (0.5^2 - 0.3^2) * 3.1415926. Literals like "\xC2\xB7" "5" are split because a hex
// escape would swallow the digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, RowResultTest,
    testing::Values(
        RowCase{"TSection", kRect, "2,0.25,0,0,0.5,0,1", kTSection},
        RowCase{"TSectionColumnsInAnotherOrder", "HF,B2,B11,HX,BX,HS,BS", "1,0,0.5,0,0,0.25,2", kTSection},
        RowCase{"TSectionBesideOtherColumns", "name," + kRect + ",R1,note", "T1,2,0.25,0,0,0.5,0,1,x,y", kTSection},
        RowCase{"BlanksAroundTheNumbersAreTheirs", kRect, " 2,0.25 ,  0,0,0.5,0,1", kTSection},
        RowCase{"EmptyBoxIsNoNumber", kRect, "2,0.25,0,0,0.5,0,", {"", "", "", "'' is not a valid floating point value."}},
        RowCase{"FirstBadTextInInputOrder", "HF,BS,HS,BX,HX,B11,B2", "y,x,0.25,0,0,0.5,0",
                {"", "", "", "'x' is not a valid floating point value."}},
        RowCase{"TextKeepsItsBlanksInTheMessage", kRect, "2,0.25,0,0,0.5,0,\" 1,5 \"",
                {"", "", "", "' 1,5 ' is not a valid floating point value."}},
        RowCase{"DecimalCommaUnderDecimalPoint", kRect, "2,\"0,25\",0,0,0.5,0,1",
                {"", "", "", "'0,25' is not a valid floating point value."}},
        RowCase{"AllZeros", kRect, "0,0,0,0,0,0,0", {"", "", "", "Invalid floating point operation."}},
        RowCase{"AreasCancel", kRect, "1,1,0,0,-1,0,1", {"", "", "", "Floating point division by zero."}},
        RowCase{"BeyondTheLargestDouble", kRect, "1e400,0.25,0,0,0.5,0,1", {"", "", "", "Floating point overflow."}},
        RowCase{"BoxTakesTheClosedFormula", kRect, "3,0.25,2,0.125,0.5,0.25,1.5",
                {"2.125", "0.857804840686274", "1.01887977155854", ""}},
        RowCase{"Annular", kRing, "0.5,0.3", {"0.502654816", "0.04272565936", "0.08545131872", ""}},
        RowCase{"AnnularInnerRadiusFirst", "R2,R1", "0.3,0.5", {"0.502654816", "0.04272565936", "0.08545131872", ""}},
        RowCase{"AnnularEmptyBoxesAreZero", kRing, ",", {"0", "0", "0", ""}},
        RowCase{"AnnularBlankIsNoNumber", kRing, "0.5, ", {"", "", "", "' ' is not a valid floating point value."}},
        RowCase{"HollowSlab", kSlab, "1,0.5,0.3,0.1,0.1,2", {"0.298628333", "0.0083180792713958", "0.014630625", ""}},
        RowCase{"DecimalComma", "BS;HS;BX;HX;B11;B2;HF", "2;0,25;0;0;0,5;0;1",
                {"1", "0,141927083333333", "0,0382057456970215", ""}, U','},
        RowCase{"DecimalCommaRefusesThePoint", "BS;HS;BX;HX;B11;B2;HF", "2;0.25;0;0;0,5;0;1",
                {"", "", "", "'0.25' is not a valid floating point value."}, U','},
        RowCase{"OtherDecimalPointKeepsTheComma", kRing, "0\xC2\xB7" "5,0\xC2\xB7" "3",
                {"0\xC2\xB7" "502654816", "0\xC2\xB7" "04272565936", "0\xC2\xB7" "08545131872", ""}, U'\u00B7'}),
    [](const testing::TestParamInfo<RowCase>& row) { return std::string(row.param.name); });

// Pins the whole output byte for byte, not just the result cells: line feeds in the input become
// CRLF in the output, the four result columns follow the input columns, and a good row ends in a
// comma because its error cell is empty. The row without HF keeps its input cells and gets three
// empty results before its message.
TEST(SectionPropsTable, ExampleOfTheHeaderComment) {
  const Outcome outcome = RunTool(
      "name,BS,HS,BX,HX,B11,B2,HF\n"
      "T-beam,2,0.25,0,0,0.5,0,1\n"
      "no web height,2,0.25,0,0,0.5,0,\n");
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  EXPECT_EQ(outcome.out,
            "name,BS,HS,BX,HX,B11,B2,HF,A,II,IT,error\r\n"
            "T-beam,2,0.25,0,0,0.5,0,1,1,0.141927083333333,0.0382057456970215,\r\n"
            "no web height,2,0.25,0,0,0.5,0,,,,,'' is not a valid floating point value.\r\n");
  EXPECT_EQ(outcome.err, "");
}

// A column nu gives a row its own Poisson's ratio, an empty cell --nu's; a
// nu that is none leaves that row's sheet out (the shear areas depend on
// it) and says why in its sheet_error, and the legacy results stand.
TEST(SectionPropsTable, ANuColumnGivesEachRowItsOwn) {
  // The option's 0.1 differs from the 0.3 in the column, so a row that took the wrong one would
  // show different shear areas. With two jobs the rows must still come out in input order, since
  // the checks below find them by index.
  section_props::Options sheet;
  sheet.sheet = true;
  sheet.jobs = 2;
  sheet.nu = 0.1;
  // The last row is wrong twice, in R2 and in nu, to settle which of the two its sheet_error
  // names.
  const Outcome outcome = RunTool(
      "name,R1,R2,nu\n"
      "the option's,0.5,0.3,\n"
      "its own,0.5,0.3,0.3\n"
      "incompressible,0.5,0.3,0.5\n"
      "a word,0.5,0.3,abc\n"
      "outside and a bad box,0.5,x,7\n",
      sheet);
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  EXPECT_EQ(outcome.err, "");
  const std::vector<std::vector<std::string>> records = Records(outcome.out, ',');
  ASSERT_EQ(records.size(), 6u);
  const std::vector<std::string>& header = records[0];
  // Gives header.size() for a name that is not there, which is one past the last cell, so it may
  // be used as an index only for columns known to exist.
  const auto column = [&header](std::string_view name) {
    return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
  };
  // Four input columns, then A, II and IT, then the sheet's columns, then error and sheet_error.
  // ASSERT here and below keeps the slices further down inside the rows.
  ASSERT_EQ(header.size(), 4 + 3 + section::kSheetColumns.size() + 2);
  // The sheet's columns are taken as one block between these two names. The size check that
  // follows proves that nothing else sits in the block and nothing of it is missing.
  const std::size_t first = column("A_exact"), last = column("As_error");
  ASSERT_EQ(last - first + 1, section::kSheetColumns.size());
  // Cuts the block out of a row of this table; the end of the range is exclusive, hence last + 1.
  const auto sheetOf = [&](const std::vector<std::string>& row) {
    return std::vector<std::string>(row.begin() + static_cast<std::ptrdiff_t>(first),
                                    row.begin() + static_cast<std::ptrdiff_t>(last + 1));
  };
  // As many empty cells as the sheet has columns: what the block of a refused row must look like.
  const std::vector<std::string> none(section::kSheetColumns.size());

  // The same rows with their nu given the other way: as the option.
  const auto asOption = [](double nu) {
    section_props::Options options;
    options.sheet = true;
    options.nu = nu;
    const Outcome alone = RunTool("R1,R2\n0.5,0.3\n", options);
    const std::vector<std::vector<std::string>> rows = Records(alone.out, ',');
    // EXPECT because an ASSERT returns without a value and would not compile in a lambda that
    // returns one.
    EXPECT_EQ(rows.size(), 2u);
    return rows.back();
  };
  const std::vector<std::string> option = asOption(0.1), own = asOption(0.3);
  const std::size_t shift = 2;  // name and nu, which the others lack
  // The same block in a row from asOption. Here A_exact is cell 7 (four inputs and three results
  // before it), there it is cell 5 (two inputs and three results), so both ends move down by the
  // shift.
  const auto sheetAlone = [&](const std::vector<std::string>& row) {
    return std::vector<std::string>(row.begin() + static_cast<std::ptrdiff_t>(first - shift),
                                    row.begin() + static_cast<std::ptrdiff_t>(last + 1 - shift));
  };
  // The texts must agree cell for cell: where the nu came from, and the number of jobs set for the
  // first run, may not show in the numbers.
  EXPECT_EQ(sheetOf(records[1]), sheetAlone(option));
  EXPECT_EQ(sheetOf(records[2]), sheetAlone(own));
  // Keeps the two comparisons above from passing on blocks that are empty on both sides.
  EXPECT_NE(records[1][column("A_exact")], "");
  EXPECT_EQ(records[1][column("sheet_error")], "");
  EXPECT_EQ(records[2][column("sheet_error")], "");

  // `record` counts from the header at 0, so 3 is the third data row, the one called
  // "incompressible".
  struct Refused {
    std::size_t record;
    std::string sheetError;
    std::string error;
  };
  for (const Refused& row : {
           Refused{3, "nu: '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)", ""},
           Refused{4, "nu: 'abc' is not a valid floating point value", ""},
           // A box that is no number is named first, as the Run names it.
           Refused{5, "R2: 'x' is not a valid floating point value", "'x' is not a valid floating point value."},
       }) {
    SCOPED_TRACE(records[row.record][0]);
    EXPECT_EQ(sheetOf(records[row.record]), none);
    EXPECT_EQ(records[row.record][column("sheet_error")], row.sheetError);
    EXPECT_EQ(records[row.record][column("error")], row.error);
    // A is filled exactly when the row has no legacy error. The two rows refused for their nu
    // alone therefore still have an A, while the row with the bad R2 has neither legacy results
    // nor a sheet.
    EXPECT_EQ(records[row.record][column("A")] != "", row.error.empty());
  }
}

// The cells go out as they came in, quoted only where the delimiter, a quote
// or a line end needs it; a byte order mark is dropped; the error text is a
// cell like any other.
TEST(SectionPropsTable, CarriesCellsThroughAndQuotesOnlyWhereNeeded) {
  // Covers each reason to quote: a delimiter in "note, free", doubled quotes in "ring "A"", a line
  // end inside a cell. "name" arrives quoted without need and leaves bare. The quote in 12" pipe
  // does not open its cell, so it is plain text on the way in and is doubled inside quotes on the
  // way out.
  const Outcome outcome = RunTool(
      "\xEF\xBB\xBF\"name\",R1,R2,\"note, free\"\r\n"
      "\"ring \"\"A\"\"\",0.5,0.3,\"two\r\nlines\"\r\n"
      "\"ring, B\",\"0,5\",0.3,\r\n"
      "ring C,0.5,0.3,12\" pipe");
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  // The last line has no line end, which is said and changes nothing else.
  EXPECT_EQ(outcome.err,
            "section-props: standard input, line 5: the input ended without a line end; the last line may be incomplete\n");
  // The second ring's message holds a comma from the text '0,5' and is quoted for it. The five
  // separators after its 0.3 enclose four empty cells: the empty note, A, II and IT.
  EXPECT_EQ(outcome.out,
            "name,R1,R2,\"note, free\",A,II,IT,error\r\n"
            "\"ring \"\"A\"\"\",0.5,0.3,\"two\r\nlines\",0.502654816,0.04272565936,0.08545131872,\r\n"
            "\"ring, B\",\"0,5\",0.3,,,,,\"'0,5' is not a valid floating point value.\"\r\n"
            "ring C,0.5,0.3,\"12\"\" pipe\",0.502654816,0.04272565936,0.08545131872,\r\n");
}

// The decimal texts are rounded to 15 significant digits, so different doubles can share one; the
// hexadecimal texts give the stored bits. Their columns come after error, which leaves the earlier
// columns where they are without the option, and they are empty for a row that failed.
TEST(SectionPropsTable, ExactAddsTheStoredDoublesInHexadecimal) {
  section_props::Options options;
  options.exact = true;
  const Outcome outcome = RunTool(kRect + "\n2,0.25,0,0,0.5,0,1\n0,0,0,0,0,0,0\n", options);
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  // A = 1, II = 0.14192708333333334, IT = 0.038205745697021481.
  EXPECT_EQ(outcome.out,
            "BS,HS,BX,HX,B11,B2,HF,A,II,IT,error,A_hex,II_hex,IT_hex\r\n"
            "2,0.25,0,0,0.5,0,1,1,0.141927083333333,0.0382057456970215,,"
            "0x1p+0,0x1.22aaaaaaaaaabp-3,0x1.38fb4189374bcp-5\r\n"
            "0,0,0,0,0,0,0,,,,Invalid floating point operation.,,,\r\n");
}

// With ';' as the delimiter a comma in "ring, 1" needs no quotes. IT_hex has the same digits as
// II_hex and an exponent one higher, p-4 against p-5, which shows IT to be exactly twice II. The
// last row splits into four cells under a header of three and is left out.
TEST(SectionPropsTable, DecimalCommaTakesTheSemicolonAsDelimiter) {
  section_props::Options options;
  options.exact = true;
  options.decimalPoint = U',';
  const Outcome outcome = RunTool("name;R1;R2\nring, 1;0,5;0,3\nring; 2;;\n", options);
  // A = 0.50265481600000006, II = 0.042725659360000001, IT = 2 II.
  EXPECT_EQ(outcome.out,
            "name;R1;R2;A;II;IT;error;A_hex;II_hex;IT_hex\r\n"
            "ring, 1;0,5;0,3;0,502654816;0,04272565936;0,08545131872;;"
            "0x1.015bf8d7cb363p-1;0x1.5e0233b4d6ed8p-5;0x1.5e0233b4d6ed8p-4\r\n");
  EXPECT_EQ(outcome.status, section_props::kMalformedRows);
  EXPECT_EQ(outcome.err, "section-props: standard input, line 3: 4 cells where the header has 3; row left out\n");
}

// Rows with the wrong number of cells and rows that are no CSV are named by
// the line they start on, as an editor counts lines, and left out; the rows
// after them are still computed.
TEST(SectionPropsTable, MalformedRowsAreNamedAndLeftOut) {
  const Outcome outcome = RunTool(
      "name,R1,R2\n"
      "\"first\nring\",0.5,0.3\n"
      "short,0.5\n"
      "\n"
      "long,0.5,0.3,0\n"
      "\"bad\"quote,0.5,0.3\n"
      "last,0.5,0.3\n"
      "open,\"0.5,0.3\n");
  EXPECT_EQ(outcome.status, section_props::kMalformedRows);
  EXPECT_EQ(outcome.out,
            "name,R1,R2,A,II,IT,error\r\n"
            "\"first\nring\",0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n"
            "last,0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n");
  EXPECT_EQ(outcome.err,
            "section-props: standard input, line 4: 2 cells where the header has 3; row left out\n"
            "section-props: standard input, line 6: 4 cells where the header has 3; row left out\n"
            "section-props: standard input, line 7: text after the closing quote of cell 1; row left out\n"
            "section-props: standard input, line 9: the quoted cell 2 is not closed before the end of the input; row left out\n");
}

// A failed row leaves nothing behind: neither in the quantities of the next
// row (each row has a store of its own) nor in the arithmetic's state.
TEST(SectionPropsTable, EachRowIsComputedOnItsOwn) {
  // The rows put before the good one fail in four ways: an overflow while reading, a division by
  // zero, an invalid operation and a text that is no number.
  const std::string tSection = "2,0.25,0,0,0.5,0,1";
  const Outcome alone = RunTool(kRect + "\n" + tSection + "\n");
  const Outcome afterFailures = RunTool(kRect + "\n1e400,0,0,0,0,0,0\n1,1,0,0,-1,0,1\n0,0,0,0,0,0,0\n2,0.25,0,0,0.5,0,x\n" +
                                    tSection + "\n");
  const auto first = Records(alone.out, ',');
  const auto last = Records(afterFailures.out, ',');
  ASSERT_EQ(first.size(), 2u);
  // The header and five rows. The failed ones are still in the output, so back() is the good row
  // in both tables and can be compared whole, input cells included.
  ASSERT_EQ(last.size(), 6u);
  EXPECT_EQ(last.back(), first.back());
  // Asked after both runs, because a computation that changed the arithmetic's settings and did
  // not put them back would affect whatever runs next in the process.
  EXPECT_TRUE(calc::NumericRulesInForce());
}

struct HeaderCase {
  const char* name;
  std::string input;
  // What follows "section-props: standard input, " up to the line end, so the expected line number
  // is part of it.
  std::string message;
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

class HeaderProblemTest : public testing::TestWithParam<HeaderCase> {};

// The row added under the header is a good one for the rectangular family, so the refusal must
// come from the header alone. The output has to stay empty: a header that cannot be used is not
// echoed.
TEST_P(HeaderProblemTest, IsRefusedWithItsLine) {
  const Outcome outcome = RunTool(GetParam().input + "\n2,0.25,0,0,0.5,0,1\n");
  EXPECT_EQ(outcome.status, section_props::kUnusable);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.err, "section-props: standard input, " + GetParam().message + "\n");
}

// The list of accepted column sets as the message words it. Changing a family's columns or name
// means changing this text and the cases that say what a family lacks.
const std::string kSets =
    "BS,HS,BX,HX,B11,B2,HF (rectangular/T/box section), B,H,D,H1,B1,N (hollow-core slab) or R1,R2 "
    "(annular section)";

// The nearest family is the one with the largest share of its columns present: "R1,B,H,D,H1" has 1
// of 2 for the ring and 4 of 6 for the slab, so the slab is named with B1,N lacking. Where no
// symbol matches, no nearest family is given. "B,H;D;H1,B1,N" splits at commas into B, "H;D;H1",
// B1 and N, so H, D and H1 are lacking although the text holds them.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderProblemTest,
    testing::Values(
        HeaderCase{"LacksASymbol", "name,BS,HS,BX,HX,B11,B2",
                   "line 1: the header names no family's full set of input columns: " + kSets +
                       "; the rectangular/T/box section lacks HF"},
        HeaderCase{"NearestIsTheLargestShare", "R1,B,H,D,H1",
                   "line 1: the header names no family's full set of input columns: " + kSets +
                       "; the hollow-core slab lacks B1,N"},
        HeaderCase{"SymbolsAreCaseSensitive", "bs,hs,bx,hx,b11,b2,hf",
                   "line 1: the header names no family's full set of input columns: " + kSets},
        HeaderCase{"SymbolsAreNotTrimmed", "BS, HS,BX,HX,B11,B2,HF",
                   "line 1: the header names no family's full set of input columns: " + kSets +
                       "; the rectangular/T/box section lacks HS"},
        HeaderCase{"TwoFamilies", "\n\nR1,R2,B,H,D,H1,B1,N",
                   "line 3: the header names the input columns of more than one family (B,H,D,H1,B1,N and "
                   "R1,R2); a table holds one family"},
        HeaderCase{"SymbolTwice", "BS,HS,BX,HX,B11,B2,HF,HS", "line 1: the header names HS twice (columns 2 and 8)"},
        HeaderCase{"NuTwice", "nu,BS,HS,BX,HX,B11,B2,HF,nu", "line 1: the header names nu twice (columns 1 and 9)"},
        HeaderCase{"NotCsv", "\"BS\"x,HS", "line 1: the header cannot be read: text after the closing quote of cell 1"},
        // A table of the decimal comma read without its option: the message
        // says which option reads it.
        HeaderCase{"SemicolonsWithoutTheDecimalComma", "name;R1;R2",
                   "line 1: the header names no family's full set of input columns: " + kSets +
                       "; its cells are separated by \";\": a table with the decimal comma is read with "
                       "--decimal-point ,"},
        HeaderCase{"SomeSemicolons", "B,H;D;H1,B1,N",
                   "line 1: the header names no family's full set of input columns: " + kSets +
                       "; the hollow-core slab lacks H,D,H1; its cells are separated by \";\": a table with the "
                       "decimal comma is read with --decimal-point ,"}),
    [](const testing::TestParamInfo<HeaderCase>& row) { return std::string(row.param.name); });

// Nothing at all, empty lines only, and a byte order mark alone are treated alike. The message has
// no line number, as there is no header line to point to.
TEST(SectionPropsHeader, AnInputWithoutALineHasNoHeader) {
  for (const std::string input : {"", "\r\n\n", "\xEF\xBB\xBF"}) {
    const Outcome outcome = RunTool(input);
    EXPECT_EQ(outcome.status, section_props::kUnusable);
    EXPECT_EQ(outcome.err,
              "section-props: standard input: the input is empty: a header line naming the input columns is needed\n");
  }
}

// The open quote takes in the data row as well, so no row is left to compute. In a data row the
// same mistake gives kMalformedRows; in the header it makes the whole table unusable.
TEST(SectionPropsHeader, UnterminatedQuoteInTheHeaderIsUnusable) {
  const Outcome outcome = RunTool("R1,\"R2\n0.5,0.3\n");
  EXPECT_EQ(outcome.status, section_props::kUnusable);
  EXPECT_EQ(outcome.err,
            "section-props: standard input, line 1: the header cannot be read: the quoted cell 2 is not closed before the end of "
            "the input\n");
}

// Output that cannot be written is no success, whatever the rows were.
TEST(SectionPropsStreams, AnOutputThatFailsIsReported) {
  // A good table, so that the failing output is the one reason for the status.
  std::istringstream in(kRing + "\n0.5,0.3\n");
  std::ostringstream out, err;
  // Set before the run, so that the first write already fails.
  out.setstate(std::ios_base::badbit);
  EXPECT_EQ(section_props::RunSectionProps(in, out, err, {}), section_props::kUnusable);
  // With no file known behind the stream, nothing can be cut back.
  EXPECT_EQ(err.str(), "section-props: the output cannot be written; its last row may be cut short\n");
}

// A stream that hands over its bytes `piece` at a time and then fails, as a
// file whose reading hits a bad disk block does: the file buffer throws, with
// the system's error code when there is one.
class FailingAfterBuffer : public std::streambuf {
 public:
  // `piece` must be at least 1: with 0 underflow would set up an empty get area and then read from
  // it. The default error_code stands for a failure without a system error.
  FailingAfterBuffer(std::string bytes, std::size_t piece, std::error_code code)
      : bytes_(std::move(bytes)), piece_(piece), code_(code) {}

 protected:
  // Throws where an ordinary buffer would return eof, and this is the difference under test: an
  // end of the input completes the last line, an error must not. The pointers given to setg go
  // into bytes_, which is not changed after construction. With empty bytes the first call throws.
  int_type underflow() override {
    if (at_ == bytes_.size()) throw std::ios_base::failure("read error", code_);
    const std::size_t n = std::min(piece_, bytes_.size() - at_);
    setg(bytes_.data() + at_, bytes_.data() + at_, bytes_.data() + at_ + n);
    at_ += n;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string bytes_;
  std::size_t piece_;
  std::error_code code_;
  std::size_t at_ = 0;
};

// A read error never makes a row, and is no shorter table: the rows before it
// come out, the line it happened on is named, and the status is 2.
struct ReadErrorCase {
  const char* name;
  // May stop anywhere, even inside a number or a quoted cell.
  std::string bytes;  // what is read before the error
  // When it is {} the expected message gives no reason; otherwise the reason is the system's text
  // for the code.
  std::error_code code;
  std::string out;
  std::string err;
};

void PrintTo(const ReadErrorCase& c, std::ostream* os) { *os << c.name; }

class ReadErrorTest : public testing::TestWithParam<ReadErrorCase> {};

// The rows finished before the error have to be in the output in full, and nothing of the row it
// struck.
TEST_P(ReadErrorTest, IsReportedWithItsLineAndMakesNoRow) {
  const ReadErrorCase& c = GetParam();
  // One byte at a time puts a piece boundary at each position, inside numbers and between the
  // bytes of a line end; with 4096 each case arrives in a single piece. The result must not depend
  // on it.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}}) {
    SCOPED_TRACE(piece);
    FailingAfterBuffer buffer(c.bytes, piece, c.code);
    // The stream does not own its buffer, so the buffer is declared first and destroyed last.
    std::istream in(&buffer);
    std::ostringstream out, err;
    EXPECT_EQ(section_props::RunSectionProps(in, out, err, {}), section_props::kUnusable);
    EXPECT_EQ(out.str(), c.out);
    EXPECT_EQ(err.str(), c.err);
  }
}

// The generic category takes errno values, and its message is the "Input/output error" the cases
// expect.
const std::error_code kEio(EIO, std::generic_category());
// The header line of a ring table without options, CRLF included. Its 21 bytes also serve as the
// offset of the first row in the test of the full file.
const std::string kRingHeaderOut = "R1,R2,A,II,IT,error\r\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadErrorTest,
    testing::Values(
        ReadErrorCase{"AfterACompleteRow", kRing + "\n0.5,0.3\n", {}, kRingHeaderOut + "0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n",
                      "section-props: standard input, line 3: reading the input failed; the rest of the table is missing\n"},
        // 0.25 cut to 0.2 would be a wrong row that looks right.
        ReadErrorCase{"InTheMiddleOfARow", kRing + "\n0.5,0.3\n0.25,0.2", kEio, kRingHeaderOut + "0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n",
                      "section-props: standard input, line 3: reading the input failed: Input/output error; the rest of the table is missing\n"},
        ReadErrorCase{"InAQuotedCellOverLines", kRing + "\n\"0.5\n\n", kEio, kRingHeaderOut,
                      "section-props: standard input, line 4: reading the input failed: Input/output error; the rest of the table is missing\n"},
        ReadErrorCase{"AfterACrThatMayStartACrLf", kRing + "\r", kEio, kRingHeaderOut,
                      "section-props: standard input, line 2: reading the input failed: Input/output error; the rest of the table is missing\n"},
        // Not "the header names no family".
        ReadErrorCase{"InTheHeader", "R1,R", kEio, "",
                      "section-props: standard input, line 1: reading the input failed: Input/output error; the rest of the table is missing\n"},
        ReadErrorCase{"BeforeAnything", "", std::error_code(EISDIR, std::generic_category()), "",
                      "section-props: standard input, line 1: reading the input failed: Is a directory; the rest of the table is missing\n"}),
    [](const testing::TestParamInfo<ReadErrorCase>& row) { return std::string(row.param.name); });

// A file that takes `room` bytes and then fails to grow, as on a full disk or
// at a limit on the file size: a write is taken in part, up to the limit.
class FillingFile final : public std::streambuf, public section_props::OutputFile {
 public:
  // `regular` and `cuttable` are separate because a file may be kept from being cut back in two
  // ways: by being no regular file, or by CutBackTo refusing. The object is both the stream's
  // buffer and the OutputFile, so the tool's count and the stream's writes refer to the same
  // bytes.
  FillingFile(std::size_t room, bool regular, bool cuttable)
      : room_(room), regular_(regular), cuttable_(cuttable) {}
  const std::string& Bytes() const { return bytes_; }

  bool IsRegularFile() const override { return regular_; }
  // Reports what the file really holds, which after a write taken in part is less than the tool
  // handed over.
  bool BytesWritten(std::uint64_t& bytes) const override {
    bytes = bytes_.size();
    return true;
  }
  // On refusal the bytes are left as they are and false is returned.
  bool CutBackTo(std::uint64_t bytes) override {
    if (!cuttable_) return false;
    bytes_.resize(static_cast<std::size_t>(bytes));
    return true;
  }

 protected:
  // Takes what fits and returns that count; a count below n is how a stream buffer reports a short
  // write. The subtraction cannot wrap, because writes through this buffer stop at room_.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t taken = std::min(static_cast<std::size_t>(n), room_ - bytes_.size());
    bytes_.append(s, taken);
    return static_cast<std::streamsize>(taken);
  }
  // Single characters come here because no put area is set up. Returning eof makes the write fail;
  // a call with eof as its argument has nothing to store and is answered with eof too.
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || bytes_.size() == room_) return traits_type::eof();
    bytes_ += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::string bytes_;
  std::size_t room_;
  bool regular_;
  bool cuttable_;
};

// A regular file that fills up is cut back to the end of the last whole row it
// holds: a prefix of the table, never a number cut mid-digit that looks like a
// valid row. Anything else (a pipe, a device, a file that cannot be cut) keeps
// what it got, and the message says that its last row may be cut short.
TEST(SectionPropsStreams, AFullFileIsCutBackToItsLastWholeRow) {
  // The rows run from 0.1000 to 0.5999, four digits each, and no two are alike, so a cut in the
  // wrong place cannot yield the expected text by chance.
  std::string input = kRing + "\n";
  for (int k = 0; k < 5000; ++k) input += "0." + std::to_string(1000 + k) + ",0.25\n";
  // The complete output of the same input, from which the expected contents of the files are cut.
  const Outcome whole = RunTool(input);
  ASSERT_GT(whole.out.size(), 200000u);  // several pieces of 64 KiB
  const std::size_t header = kRingHeaderOut.size();
  // The offset just after the first data row: the search starts behind the header, and the 2 steps
  // over the CRLF.
  const std::size_t firstRow = whole.out.find("\r\n", header) + 2;
  // The whole rows within the first `room` bytes.
  const auto wholeRows = [&](std::size_t room) {
    // For a room below 2 the unsigned subtraction would wrap and rfind would search the whole
    // text, finding its last line end; the test for it gives npos and so an empty result.
    const std::size_t end = room < 2 ? std::string::npos : whole.out.rfind("\r\n", room - 2);
    return end == std::string::npos ? std::string() : whole.out.substr(0, end + 2);
  };
  const std::string cut = "section-props: the output cannot be written\n";
  const std::string mayBeCut = "section-props: the output cannot be written; its last row may be cut short\n";
  struct Case {
    const char* name;
    std::size_t room;
    bool lineBuffered;
    bool regular;
    bool cuttable;
    // What the file must hold afterwards: whole rows where it can be cut back, else the first
    // `room` bytes as they fell.
    std::string file;
    std::string err;
  };
  // A room that ends exactly with the first row keeps that row, while 7 bytes less leaves only the
  // header. 100000 bytes lie in the second piece of 65536, so one piece has gone out in full
  // before the failure. NoRegularFile could be cut but must not be, and CannotBeCut is asked and
  // refuses; both keep a partial row and get the longer message.
  for (const Case& c : {
           Case{"InsideTheHeader", 5, false, true, true, "", cut},
           Case{"InsideTheFirstRow", firstRow - 7, false, true, true, kRingHeaderOut, cut},
           Case{"AtTheEndOfARow", firstRow, false, true, true, whole.out.substr(0, firstRow), cut},
           Case{"InTheSecondPiece", 100000, false, true, true, wholeRows(100000), cut},
           Case{"InTheLastPiece", whole.out.size() - 3, false, true, true, wholeRows(whole.out.size() - 3), cut},
           Case{"LineBuffered", 100000, true, true, true, wholeRows(100000), cut},
           Case{"NoRegularFile", 100000, false, false, true, whole.out.substr(0, 100000), mayBeCut},
           Case{"CannotBeCut", 100000, false, true, false, whole.out.substr(0, 100000), mayBeCut},
       }) {
    SCOPED_TRACE(c.name);
    FillingFile file(c.room, c.regular, c.cuttable);
    std::ostream out(&file);
    std::istringstream in(input);
    std::ostringstream err;
    section_props::Options options;
    options.lineBuffered = c.lineBuffered;
    // The file is passed a second time as the OutputFile; without it the tool could not cut
    // anything back, as the earlier test with a failing stream shows.
    EXPECT_EQ(section_props::RunSectionProps(in, out, err, options, &file), section_props::kUnusable);
    // The sizes are compared first, and the bytes inside EXPECT_TRUE, so that a failure prints two
    // numbers and not two tables of some hundred thousand bytes.
    EXPECT_EQ(file.Bytes().size(), c.file.size());
    EXPECT_TRUE(file.Bytes() == c.file);
    EXPECT_EQ(err.str(), c.err);
  }
}

// A stream of standard error that cannot be written: the rows left out are
// named nowhere, so the table is no longer accounted for.
TEST(SectionPropsStreams, MessagesThatCannotBeWrittenGiveStatus2) {
  struct Case {
    const char* name;
    std::string input;
    int status;
  };
  // The status tells whether a message that mattered was lost. A row left out would have given
  // kMalformedRows with a working stream and becomes kUnusable here; a lost note on the last line
  // changes nothing.
  for (const Case& c : {Case{"RowLeftOut", kRing + "\n0.5\n0.5,0.3\n", section_props::kUnusable},
                        Case{"NothingToReport", kRing + "\n0.5,0.3\n", section_props::kEveryRowAccounted},
                        // The note on the last line names no row left out.
                        Case{"OnlyANote", kRing + "\n0.5,0.3", section_props::kEveryRowAccounted}}) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream out, err;
    err.setstate(std::ios_base::badbit);
    EXPECT_EQ(section_props::RunSectionProps(in, out, err, {}), c.status);
    // The same table in the three cases: losing the messages does not stop the rows from being
    // written.
    EXPECT_EQ(out.str(), kRingHeaderOut + "0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n");
  }
}

// A last line without a line end is a row (RFC 4180 allows it), but a file
// still being written ends so in the middle of a line: "0.5,0.2" of
// "0.5,0.25". The tool computes it and says so on standard error, naming the
// line; the exit status stays what the rows make it.
TEST(SectionPropsStreams, ALastLineWithoutLineEndIsComputedAndNoted) {
  struct Case {
    const char* name;
    std::string input;
    int status;
    std::string out;
    std::string err;
  };
  // Follows the line number in the message; each case puts the input's name and the line in front.
  const std::string note = ": the input ended without a line end; the last line may be incomplete\n";
  // The ring with R2 = 0.2: (0.25 - 0.04) * 3.1415926 = 0.659734446. It is a plausible row, which
  // is why the note is needed when the 0.2 may be a cut 0.25.
  const std::string row = "0.5,0.2,0.659734446,0.047830747335,0.09566149467,\r\n";
  for (const Case& c : {
           Case{"HalfWrittenRow", kRing + "\n0.5,0.2", 0, kRingHeaderOut + row, "section-props: standard input, line 2" + note},
           Case{"LineFeed", kRing + "\n0.5,0.2\n", 0, kRingHeaderOut + row, ""},
           Case{"CrLf", kRing + "\r\n0.5,0.2\r\n", 0, kRingHeaderOut + row, ""},
           Case{"LoneCr", kRing + "\r0.5,0.2\r", 0, kRingHeaderOut + row, ""},
           Case{"BlankLinesAfterTheLastRow", kRing + "\n0.5,0.2\n\n\n", 0, kRingHeaderOut + row, ""},
           Case{"HeaderAlone", kRing, 0, kRingHeaderOut, "section-props: standard input, line 1" + note},
           // Read byte by byte: a quoted cell, closed.
           Case{"QuotedLastCell", kRing + "\n0.5,\"0.2\"", 0, kRingHeaderOut + row, "section-props: standard input, line 2" + note},
           Case{"QuotedLineEndsBefore", "name," + kRing + "\n\"a\nb\",0.5,0.2", 0,
                "name," + kRingHeaderOut + "\"a\nb\"," + row, "section-props: standard input, line 3" + note},
           Case{"RowLeftOut", kRing + "\n0.5", 1, kRingHeaderOut,
                "section-props: standard input, line 2: 1 cells where the header has 2; row left out\nsection-props: standard input, line 2" + note},
           // A quote left open says so itself.
           Case{"QuoteLeftOpen", kRing + "\n0.5,\"0.2", 1, kRingHeaderOut,
                "section-props: standard input, line 2: the quoted cell 2 is not closed before the end of the input; row left out\n"},
       }) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunTool(c.input);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.err, c.err);
  }
}

// Help text that did not arrive must not be reported as success, so the status is checked here as
// it is for a table.
TEST(SectionPropsStreams, HelpIntoAnOutputThatFailsSaysSo) {
  std::istringstream in;
  std::ostringstream out, err;
  out.setstate(std::ios_base::badbit);
  EXPECT_EQ(section_props::SectionPropsMain({"--help"}, in, out, err), section_props::kUnusable);
  EXPECT_EQ(err.str(), "section-props: the output cannot be written\n");
}

// A table that comes through a pipe, a line at a time: each line is answered
// before the tool waits for the next, and its message too. The stream has
// nothing ready whenever it has handed over its line (in_avail 0); at each of
// its reads it notes what had come out so far.
class LineByLineBuffer : public std::streambuf {
 public:
  // Keeps references to the two streams, which have to outlive the buffer. Each line should hold
  // at least one character, since underflow hands over its first one.
  LineByLineBuffer(std::vector<std::string> lines, const std::ostringstream& out,
                   const std::ostringstream& err)
      : lines_(std::move(lines)), out_(out), err_(err) {}
  // What the output and standard error held when line k was asked for.
  std::vector<std::string> outSeen, errSeen;

 protected:
  // in_avail asks this once the get area is used up. 0 means that nothing is known to be ready, so
  // the next read might block: the tool's cue to write out what it has.
  std::streamsize showmanyc() override { return 0; }
  // Takes the snapshots before the next line is handed over; taken afterwards they could not tell
  // an answer given in time from one given too late.
  int_type underflow() override {
    outSeen.push_back(out_.str());
    errSeen.push_back(err_.str());
    if (next_ == lines_.size()) return traits_type::eof();
    // A reference and not a copy, because the get area points into the string until the next call.
    std::string& line = lines_[next_++];
    setg(line.data(), line.data(), line.data() + line.size());
    return traits_type::to_int_type(line[0]);
  }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  const std::ostringstream& out_;
  const std::ostringstream& err_;
};

// Entry k shows the state when line k is asked for, counted from 0: the header must be out by
// entry 1, the first row by entry 2, and the message about the short third line by entry 3.
TEST(SectionPropsStreams, ARowIsAnsweredBeforeTheInputIsWaitedFor) {
  std::ostringstream out, err;
  LineByLineBuffer buffer({kRing + "\n", "0.5,0.3\n", "0.5\n", "0.5,0.3\n"}, out, err);
  std::istream in(&buffer);
  EXPECT_EQ(section_props::RunSectionProps(in, out, err, {}), section_props::kMalformedRows);
  const std::string row = "0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n";
  const std::string message = "section-props: standard input, line 3: 1 cells where the header has 2; row left out\n";
  // Only a lower bound, because how often the end of the input is asked for is the reader's
  // affair; the indexes used below go up to 3.
  ASSERT_GE(buffer.outSeen.size(), 4u);
  EXPECT_EQ(buffer.outSeen[1], kRingHeaderOut);
  EXPECT_EQ(buffer.outSeen[2], kRingHeaderOut + row);
  EXPECT_EQ(buffer.errSeen[3], message);
  EXPECT_EQ(out.str(), kRingHeaderOut + row + row);
}

// From a file (its bytes always ready), the rows are written in large
// pieces: nothing of a short table comes out before its end, unless
// line-buffered.
class FileLikeBuffer : public std::streambuf {
 public:
  // Refers to the output stream to look at it during reading, so that stream must outlive the
  // buffer.
  FileLikeBuffer(std::string bytes, const std::ostringstream& out) : bytes_(std::move(bytes)), out_(out) {}
  bool wroteEarly = false;  // something had come out before the end of the input

 protected:
  // The bytes not yet handed out. While this is above 0 the tool has no reason to expect a wait
  // and may hold its rows back.
  std::streamsize showmanyc() override { return static_cast<std::streamsize>(bytes_.size() - at_); }
  int_type underflow() override {
    if (at_ == bytes_.size()) return traits_type::eof();
    // Comes after the check for the end, so output written once the input is finished does not
    // count as early.
    if (!out_.str().empty()) wroteEarly = true;
    // Small pieces give the buffer many chances to look: the test's table of 6 + 100*8 = 806 bytes
    // takes 13 of them.
    const std::size_t n = std::min<std::size_t>(64, bytes_.size() - at_);
    setg(bytes_.data() + at_, bytes_.data() + at_, bytes_.data() + at_ + n);
    at_ += n;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  const std::ostringstream& out_;
};

// The 100 rows of 50 bytes and the header make about 5 KB, far below one 64 KiB piece, so without
// the option nothing may appear before the end of the input. With it the output has begun by a
// later read. The final text is the same both ways.
TEST(SectionPropsStreams, LineBufferedWritesEveryRowAtOnce) {
  const std::string row = "0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n";
  for (const bool lineBuffered : {false, true}) {
    SCOPED_TRACE(lineBuffered);
    std::ostringstream out, err;
    std::string table = kRing + "\n";
    for (int k = 0; k < 100; ++k) table += "0.5,0.3\n";
    FileLikeBuffer buffer(table, out);
    std::istream in(&buffer);
    section_props::Options options;
    options.lineBuffered = lineBuffered;
    EXPECT_EQ(section_props::RunSectionProps(in, out, err, options), section_props::kEveryRowAccounted);
    EXPECT_EQ(buffer.wroteEarly, lineBuffered);
    std::string expected = kRingHeaderOut;
    for (int k = 0; k < 100; ++k) expected += row;
    EXPECT_EQ(out.str(), expected);
  }
}

// printf("%a") is the documented form; the tool writes it without the
// locale's say, and these values cover the normal, subnormal and signed cases.
TEST(SectionPropsHex, WritesWhatPrintfWritesInTheCLocale) {
  // Among them are the smallest normal number 0x1p-1022, the smallest subnormal 0x1p-1074 and the
  // largest subnormal, where the leading hexadecimal digit and the exponent are easiest to get
  // wrong.
  const std::vector<double> values = {
      0.0, -0.0, 1.0, -2.5, 0.1, 0x1.22aaaaaaaaaabp-3, 0x1p-1022, 0x1p-1074, 0x0.fffffffffffffp-1022,
      std::numeric_limits<double>::max(), 1e300, 123456789.0};
  for (const double value : values) {
    // Large enough: the longest text of this form for a double, with sign, 13 digits and a
    // four-digit exponent, has 24 characters.
    char expected[64];
    std::snprintf(expected, sizeof expected, "%a", value);
    EXPECT_EQ(section_props::HexText(value), expected);
  }
  // Fixed texts besides the comparison, so that the form itself is pinned whatever the C library
  // prints. The negative zero has to keep its sign.
  EXPECT_EQ(section_props::HexText(1.0), "0x1p+0");
  EXPECT_EQ(section_props::HexText(-0.0), "-0x0p+0");
}

struct CommandCase {
  const char* name;
  // Views of string literals, which live as long as the program, so the cases can be copied
  // freely.
  std::vector<std::string_view> args;
  std::string standardInput;
  int status;
  std::string out;  // a prefix of the output
  std::string err;  // the first line of the messages
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public testing::TestWithParam<CommandCase> {};

// The output is compared as a prefix and the messages by their first line, so a case need not
// repeat a whole usage text or table.
TEST_P(CommandLineTest, StatusOutputAndMessage) {
  const CommandCase& c = GetParam();
  const Outcome outcome = Main(c.args, c.standardInput);
  EXPECT_EQ(outcome.status, c.status);
  EXPECT_EQ(outcome.out.substr(0, c.out.size()), c.out);
  // Where there is no line feed, find gives npos and the whole text is compared; a case expecting
  // "" thus fails if a message was written.
  EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')), c.err);
  // An empty prefix matches any output. For a refused command line that expects none, this checks
  // that nothing was written.
  if (c.status == section_props::kUnusable && c.out.empty()) {
    EXPECT_EQ(outcome.out, "");
  }
}

const std::string kRingTable = "R1,R2\n0.5,0.3\n";
#if defined(_WIN32)
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif
// Stops inside the row, which is enough to show that the ring was computed; the other results are
// checked elsewhere.
const std::string kRingOut = "R1,R2,A,II,IT,error\r\n0.5,0.3,0.502654816";

// Options depend on each other here. --nu is read with the decimal point in force, wherever
// --decimal-point stands, so "0,3" passes before it and "0.3" is refused after it. Values are
// checked even when unused, as --nu=0.5 without --sheet shows, and "-1" after --nu is its value,
// not an option. --version wins over the unknown option behind it. "\xE2\x80\xAE" "abc" is split
// because a, b and c are hexadecimal digits and would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(
        CommandCase{"StandardInputByDefault", {}, kRingTable, 0, kRingOut, ""},
        CommandCase{"DashIsStandardInput", {"-"}, kRingTable, 0, kRingOut, ""},
        CommandCase{"Exact", {"--exact"}, kRingTable, 0, "R1,R2,A,II,IT,error,A_hex,II_hex,IT_hex\r\n", ""},
        CommandCase{"DecimalPointApart", {"--decimal-point", ","}, "R1;R2\n0,5;0,3\n", 0, "R1;R2;A;II;IT;error\r\n0,5;0,3;0,502654816", ""},
        CommandCase{"DecimalPointJoined", {"--exact", "--decimal-point=,"}, "R1;R2\n", 0, "R1;R2;A;II;IT;error;A_hex;II_hex;IT_hex\r\n", ""},
        CommandCase{"DecimalPointApostrophe", {"--decimal-point", "'"}, "R1,R2\n0'5,0'3\n", 0, "R1,R2,A,II,IT,error\r\n0'5,0'3,0'502654816", ""},
        CommandCase{"Help", {"--help"}, "", 0,
                    "usage: section-props [--exact] [--sheet] [--nu NU] [--jobs N] [--decimal-point C]\n"
                    "                     [--line-buffered] [--progress] [FILE]\n", ""},
        CommandCase{"Version", {"--version", "--exakt"}, "", 0, "section-props " + std::string(logic::Version()) + "\n", ""},
        CommandCase{"Sheet", {"--sheet", "--jobs", "3"}, kRingTable, 0,
                    "R1,R2,A,II,IT,A_exact,YC,XC,Iy,Iz,Iyz,I1,I2,theta_1,Wy_top,Wy_bottom,Wz,iy,iz,Wpl_y,Wpl_z,J,J_error,IT_over_J,"
                    "ys,zs,SC_error,Iw,Iw_error,Asy,Asz,As_error,error,sheet_error\r\n0.5,0.3,0.502654816,0.04272565936,0.08545131872,0.5026548245743669,0.5,", ""},
        CommandCase{"SheetAndExact", {"--exact", "--sheet", "--jobs=1"}, "R1,R2\n", 0,
                    "R1,R2,A,II,IT,A_exact,YC,XC,Iy,Iz,Iyz,I1,I2,theta_1,Wy_top,Wy_bottom,Wz,iy,iz,Wpl_y,Wpl_z,J,J_error,IT_over_J,"
                    "ys,zs,SC_error,Iw,Iw_error,Asy,Asz,As_error,error,sheet_error,A_hex,II_hex,IT_hex\r\n", ""},
        // Poisson's ratio: read once the decimal point is known, whichever
        // comes first.
        CommandCase{"NuMissing", {"--sheet", "--nu"}, kRingTable, 2, "", "section-props: --nu needs Poisson's ratio"},
        CommandCase{"NuEmpty", {"--nu="}, kRingTable, 2, "", "section-props: --nu needs Poisson's ratio"},
        CommandCase{"NuNotANumber", {"--nu", "0.3x"}, kRingTable, 2, "",
                    "section-props: --nu '0.3x' is not a valid floating point value"},
        CommandCase{"NuOneHalf", {"--nu=0.5"}, kRingTable, 2, "",
                    "section-props: --nu '0.5' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"},
        CommandCase{"NuMinusOne", {"--sheet", "--nu", "-1"}, kRingTable, 2, "",
                    "section-props: --nu '-1' is outside -1 < nu < 0.5 (Poisson's ratio of an isotropic material)"},
        CommandCase{"NuWithTheDecimalComma", {"--nu", "0,3", "--decimal-point", ","}, "R1;R2\n0,5;0,3\n", 0,
                    "R1;R2;A;II;IT;error\r\n0,5;0,3;0,502654816", ""},
        CommandCase{"NuWithAPointBesideTheComma", {"--decimal-point=,", "--nu=0.3"}, "R1;R2\n", 2, "",
                    "section-props: --nu '0.3' is not a valid floating point value"},
        CommandCase{"JobsMissing", {"--jobs"}, kRingTable, 2, "", "section-props: --jobs needs a number of threads"},
        CommandCase{"JobsNone", {"--jobs=0"}, kRingTable, 2, "",
                    "section-props: --jobs takes a whole number from 1 to 256, not '0'"},
        CommandCase{"JobsNotANumber", {"--jobs", "2x"}, kRingTable, 2, "",
                    "section-props: --jobs takes a whole number from 1 to 256, not '2x'"},
        CommandCase{"JobsTooMany", {"--jobs", "257"}, kRingTable, 2, "",
                    "section-props: --jobs takes a whole number from 1 to 256, not '257'"},
        CommandCase{"UnknownOption", {"--exakt"}, kRingTable, 2, "", "section-props: unknown option '--exakt'"},
        CommandCase{"DecimalPointMissing", {"--decimal-point"}, kRingTable, 2, "", "section-props: --decimal-point needs a character"},
        CommandCase{"DecimalPointTwoCharacters", {"--decimal-point", ",,"}, kRingTable, 2, "",
                    "section-props: --decimal-point takes one character, not ',,'"},
        CommandCase{"DecimalPointEmpty", {"--decimal-point="}, kRingTable, 2, "",
                    "section-props: --decimal-point takes one character, not ''"},
        // Every message is one line, with what was given escaped in it.
        CommandCase{"DecimalPointBrokenUtf8", {"--decimal-point", "\xC2"}, kRingTable, 2, "",
                    "section-props: --decimal-point takes one character, not '\\xC2'"},
        CommandCase{"DecimalPointNoUtf8", {"--decimal-point", "\xFF"}, kRingTable, 2, "",
                    "section-props: --decimal-point takes one character, not '\\xFF'"},
        CommandCase{"DecimalPointLineFeed", {"--decimal-point", "\n"}, kRingTable, 2, "",
                    "section-props: --decimal-point cannot be the quote or a line end of the table"},
        CommandCase{"UnknownOptionWithALineEnd", {"--exact\r\n--more"}, kRingTable, 2, "",
                    "section-props: unknown option '--exact\\r\\n--more'"},
        // Windows refuses a control character in a file name.
        CommandCase{"MissingFileWithALineFeed", {"missing\nname.csv"}, "", 2, "",
                    std::string("section-props: cannot open 'missing\\nname.csv': ") +
                        (kWindows ? "Invalid argument" : "No such file or directory")},
        CommandCase{"MissingFileWithBidiControls", {"x\xE2\x81\xA9\xE2\x80\xAE" "abc.csv"}, "", 2, "",
                    "section-props: cannot open 'x\\u2069\\u202Eabc.csv': No such file or directory"},
        CommandCase{"DecimalPointOfTheNumberSyntax", {"--decimal-point", "e"}, kRingTable, 2, "",
                    "section-props: --decimal-point 'e' is already a part of the number texts"},
        CommandCase{"DecimalPointDigit", {"--decimal-point", "0"}, kRingTable, 2, "",
                    "section-props: --decimal-point '0' is already a part of the number texts"},
        // A decimal point that shows nothing, or acts on the text around it.
        CommandCase{"DecimalPointTab", {"--decimal-point", "\t"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+0009 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointEscape", {"--decimal-point", "\x1B"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+001B is no visible character: a number would not show it"},
        CommandCase{"DecimalPointNextLine", {"--decimal-point", "\xC2\x85"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+0085 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointNoBreakSpace", {"--decimal-point", "\xC2\xA0"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+00A0 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointZeroWidthSpace", {"--decimal-point", "\xE2\x80\x8B"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+200B is no visible character: a number would not show it"},
        CommandCase{"DecimalPointLineSeparator", {"--decimal-point", "\xE2\x80\xA8"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+2028 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointRightToLeftOverride", {"--decimal-point", "\xE2\x80\xAE"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+202E is no visible character: a number would not show it"},
        CommandCase{"DecimalPointLeftToRightIsolate", {"--decimal-point", "\xE2\x81\xA6"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+2066 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointCombiningAcute", {"--decimal-point", "\xCC\x81"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+0301 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointByteOrderMark", {"--decimal-point", "\xEF\xBB\xBF"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+FEFF is no visible character: a number would not show it"},
        CommandCase{"DecimalPointTag", {"--decimal-point", "\xF3\xA0\x80\x81"}, kRingTable, 2, "",
                    "section-props: --decimal-point U+E0001 is no visible character: a number would not show it"},
        CommandCase{"DecimalPointMiddleDotIsVisible", {"--decimal-point", "\xC2\xB7"}, "R1,R2\n0\xC2\xB7" "5,0\xC2\xB7" "3\n", 0,
                    "R1,R2,A,II,IT,error\r\n0\xC2\xB7" "5,0\xC2\xB7" "3,0\xC2\xB7" "502654816", ""},
        CommandCase{"DecimalPointQuote", {"--decimal-point", "\""}, kRingTable, 2, "",
                    "section-props: --decimal-point cannot be the quote or a line end of the table"},
        CommandCase{"TwoFiles", {"a.csv", "b.csv"}, "", 2, "", "section-props: one input file at most, not 'a.csv' and 'b.csv'"},
        CommandCase{"MissingFile", {"/nonexistent/sections.csv"}, "", 2, "",
                    "section-props: cannot open '/nonexistent/sections.csv': No such file or directory"},
        CommandCase{"AfterDoubleDashAllAreFiles", {"--", "--exact"}, kRingTable, 2, "",
                    "section-props: cannot open '--exact': No such file or directory"}),
    [](const testing::TestParamInfo<CommandCase>& row) { return std::string(row.param.name); });

// A file name or option value in a message: one line, what was given
// recognisable, nothing raw that a terminal would act on.
TEST(SectionPropsQuoted, EscapesWhatWouldBreakOrHideTheLine) {
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  };
  for (const Case& c : {
           Case{"Plain", "name.csv", "'name.csv'"},
           Case{"Empty", "", "''"},
           Case{"LineFeed", "missing\nname.csv", "'missing\\nname.csv'"},
           Case{"CarriageReturnAndTab", "a\rb\tc", "'a\\rb\\tc'"},
           Case{"OtherControls", std::string("\0\x1B[2J\x7F", 6), "'\\x00\\x1B[2J\\x7F'"},
           Case{"QuoteAndBackslash", "it's a\\b", "'it\\'s a\\\\b'"},
           Case{"NoUtf8", "\xFF", "'\\xFF'"},
           Case{"CutShort", "a\xE7\x8E", "'a\\xE7\\x8E'"},
           Case{"StrayContinuation", "\x80z", "'\\x80z'"},
           Case{"Overlong", "\xC0\xAF", "'\\xC0\\xAF'"},
           Case{"Surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
           Case{"BeyondUnicode", "\xF4\x90\x80\x80", "'\\xF4\\x90\\x80\\x80'"},
           Case{"C1Control", "\xC2\x85", "'\\u0085'"},
           Case{"LineSeparator", "a\xE2\x80\xA8" "b", "'a\\u2028b'"},
           Case{"BidiControls", "x\xE2\x81\xA9\xE2\x80\xAE" "abc", "'x\\u2069\\u202Eabc'"},
           Case{"Chinese", "\xE7\x8E\xAF\xE5\xBD\xA2.csv", "'\xE7\x8E\xAF\xE5\xBD\xA2.csv'"},
           Case{"FourBytes", "\xF0\x9F\x93\x90", "'\xF0\x9F\x93\x90'"},
           Case{"MiddleDot", "\xC2\xB7", "'\xC2\xB7'"},
       }) {
    EXPECT_EQ(section_props::Quoted(c.text), c.quoted) << c.name;
  }
}

TEST(SectionPropsCommandLine, ReadsTheNamedFile) {
  const std::string path = testing::TempDir() + "section_props_rings.csv";
  // The temporary stream is destroyed at the end of this statement, so the file is written and
  // closed before the tool opens it. Binary mode keeps the line feeds as they are on Windows too.
  std::ofstream(path, std::ios::binary) << kRingTable;
  const std::string name = path;
  // Standard input holds a different ring, 9 and 9, so the result shows that the file was read and
  // not the stream. `name` must outlive the call, since the argument is only a view of it.
  const Outcome outcome = Main({name}, "R1,R2\n9,9\n");
  EXPECT_EQ(outcome.status, section_props::kEveryRowAccounted);
  EXPECT_EQ(outcome.out, "R1,R2,A,II,IT,error\r\n0.5,0.3,0.502654816,0.04272565936,0.08545131872,\r\n");
  // Reached even if a check above fails, because EXPECT does not leave the test.
  std::remove(path.c_str());
}

// A message about the input names it: the file as given, quoted, or
// standard input.
TEST(SectionPropsCommandLine, MessagesNameTheInput) {
  const std::string path = testing::TempDir() + "section_props_short.csv";
  std::ofstream(path, std::ios::binary) << "R1,R2\n0.5\n";
  const std::string name = path;
  const Outcome file = Main({name});
  EXPECT_EQ(file.status, section_props::kMalformedRows);
  // Built with Quoted itself, because the temporary directory differs between systems and may hold
  // characters that are escaped, such as the backslash.
  EXPECT_EQ(file.err, "section-props: " + section_props::Quoted(name) +
                          ", line 2: 1 cells where the header has 2; row left out\n");
  // No argument and "-" must lead to the same name in the message.
  for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{}, {"-"}}) {
    const Outcome standardInput = Main(args, "R1,R2\n0.5\n");
    EXPECT_EQ(standardInput.err, "section-props: standard input, line 2: 1 cells where the header has 2; row left out\n");
  }
  // A table of the comma read with the decimal comma: the other way round.
  const Outcome comma = Main({"--decimal-point", ","}, "R1,R2\n0,5,0,3\n");
  EXPECT_EQ(comma.status, section_props::kUnusable);
  // Only the end is compared; the first part of this message is pinned in full by the header
  // cases.
  EXPECT_TRUE(comma.err.ends_with("; its cells are separated by \",\": with --decimal-point , they are separated by "
                                  "\";\"\n")) << comma.err;
  std::remove(path.c_str());
}

}  // namespace
