// The CSV reader: the records and line numbers it gives for each kind of
// input, the same whether the bytes come as one buffer or trickle out of a
// stream one byte at a time; and the writer's quoting, read back unchanged.

#include "tools/section-props/csv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <cerrno>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// A stream buffer that hands its bytes over one at a time and has never
// more than one ready: every boundary between two bytes is a chunk boundary.
class TrickleBuffer : public std::streambuf {
 public:
  // No get area is set here, so the very first read already goes through underflow.
  explicit TrickleBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

 protected:
  int_type underflow() override {
    // next_ stays at the end, so every further read reports the end again.
    if (next_ == bytes_.size()) return traits_type::eof();
    current_ = bytes_[next_++];
    // The get area is one byte long, so the stream must come back here for each byte: "a\r\n"
    // takes three calls, and a fourth gives the end.
    setg(&current_, &current_, &current_ + 1);
    // The conversion goes through unsigned char; a plain signed char of value 0xFF would equal
    // eof() and end the input early.
    return traits_type::to_int_type(current_);
  }

 private:
  std::string bytes_;
  std::size_t next_ = 0;
  // A member, not a local of underflow, because the get area points at it after the call has
  // returned.
  char current_ = 0;
};

// A record as the tests write it: its line, and its cells or the reason it
// is malformed.
struct Expected {
  // Counted from 1, the line on which the record starts, even when a quoted cell carries it over
  // several lines.
  std::size_t line;
  std::vector<std::string> cells;
  // Empty for a well-formed record; a malformed one is expected with its reason here and no cells.
  std::string malformed = {};
};

struct ReaderCase {
  const char* name;
  std::string input;
  std::vector<Expected> records;
  csv::Dialect dialect = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ReaderCase& c, std::ostream* os) { *os << c.name; }

std::vector<csv::Record> FromBuffer(const ReaderCase& c) {
  std::vector<csv::Record> records;
  // The callback sees each record by const reference, so push_back copies it to keep it after the
  // call.
  csv::ReadRecords(c.input, c.dialect, [&](const csv::Record& r) { records.push_back(r); });
  return records;
}

std::vector<csv::Record> FromTrickle(const ReaderCase& c) {
  // Declared before the stream and the reader that use it, so it is destroyed after both.
  TrickleBuffer buffer(c.input);
  std::istream in(&buffer);
  csv::RecordReader reader(in, c.dialect);
  std::vector<csv::Record> records;
  csv::Record record;
  while (reader.Next(record)) records.push_back(record);
  // Next returns false for the end and for a read error alike; this makes sure the loop stopped at
  // the end.
  EXPECT_FALSE(reader.InputFailed());
  return records;
}

// Returns void because the ASSERT macros need it. A wrong count leaves only this helper, before
// the loop could index past the end of got.
void ExpectRecords(const std::vector<csv::Record>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    SCOPED_TRACE("record " + std::to_string(k + 1));
    EXPECT_EQ(got[k].line, want[k].line);
    EXPECT_EQ(got[k].cells, want[k].cells);
    EXPECT_EQ(got[k].malformed, want[k].malformed);
  }
}

// Both tests below run on the one list of cases, so a new case checks the buffer and the stream
// together.
class RecordReaderTest : public testing::TestWithParam<ReaderCase> {};

TEST_P(RecordReaderTest, FromOneBuffer) { ExpectRecords(FromBuffer(GetParam()), GetParam().records); }

TEST_P(RecordReaderTest, FromAStreamByteByByte) {
  ExpectRecords(FromTrickle(GetParam()), GetParam().records);
}

const std::string kBom = "\xEF\xBB\xBF";

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderTest,
    testing::Values(
        ReaderCase{"LfLines", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReaderCase{"CrLfLines", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReaderCase{"LoneCrEndsALine", "a\rb\r", {{1, {"a"}}, {2, {"b"}}}},
        ReaderCase{"LastLineWithoutLineEnd", "a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
        ReaderCase{"EmptyCells", ",\na,\n,b", {{1, {"", ""}}, {2, {"a", ""}}, {3, {"", "b"}}}},
        ReaderCase{"BlanksAreKept", " a , b ,  \n", {{1, {" a ", " b ", "  "}}}},
        ReaderCase{"QuotedDelimiterAndDoubledQuotes",
                   "\"a,b\",\"say \"\"hi\"\"\",\"\",\"\"\"\"\n",
                   {{1, {"a,b", "say \"hi\"", "", "\""}}}},
        ReaderCase{"QuoteInsideAnUnquotedCellIsData", "12\" pipe,a\"\"b\n", {{1, {"12\" pipe", "a\"\"b"}}}},
        ReaderCase{"QuotedLineEndsKeptAndCounted",
                   "\"x\r\ny\",1\n\"p\nq\rr\",2\nz,3\n",
                   {{1, {"x\r\ny", "1"}}, {3, {"p\nq\rr", "2"}}, {6, {"z", "3"}}}},
        ReaderCase{"BlankLinesSkippedButCounted", "\n\na\n\r\n\r\rb", {{3, {"a"}}, {7, {"b"}}}},
        ReaderCase{"QuotedEmptyCellIsARecord", "\"\"\n\n\"\"", {{1, {""}}, {3, {""}}}},
        ReaderCase{"EmptyInput", "", {}},
        ReaderCase{"OnlyLineEnds", "\r\n\n\r", {}},
        ReaderCase{"ByteOrderMarkDropped", kBom + "R1,R2\n", {{1, {"R1", "R2"}}}},
        ReaderCase{"OnlyAByteOrderMark", kBom, {}},
        ReaderCase{"ByteOrderMarkLaterIsData", "a\n" + kBom + "b", {{1, {"a"}}, {2, {kBom + "b"}}}},
        ReaderCase{"TwoByteOrderMarksKeepTheSecond", kBom + kBom + "a", {{1, {kBom + "a"}}}},
        ReaderCase{"PartOfAByteOrderMarkIsData", "\xEF\xBBx\n\xEF", {{1, {"\xEF\xBBx"}}, {2, {"\xEF"}}}},
        ReaderCase{"NulAndNonAsciiBytesAreData", std::string("a\0b,\xC3\xA9\n", 7), {{1, {std::string("a\0b", 3), "\xC3\xA9"}}}},
        ReaderCase{"SemicolonDelimiter", "a;b,c;\"d;e\"\n", {{1, {"a", "b,c", "d;e"}}}, csv::Dialect{';'}},
        ReaderCase{"UnterminatedQuoteTakesTheRest",
                   "a,b\nc,\"d\ne,f\n",
                   {{1, {"a", "b"}}, {2, {}, "the quoted cell 2 is not closed before the end of the input"}}},
        ReaderCase{"UnterminatedQuoteRightAtTheEnd", "a,\"", {{1, {}, "the quoted cell 2 is not closed before the end of the input"}}},
        ReaderCase{"TextAfterClosingQuote",
                   "\"a\"b,c\nd,\"e\" \n\"f\",g\n",
                   {{1, {}, "text after the closing quote of cell 1"},
                    {2, {}, "text after the closing quote of cell 2"},
                    {3, {"f", "g"}}}},
        ReaderCase{"RecordLimitCountsEveryByteOfTheRecord",
                   "abc,\nabcde\n\"a\nbcdef\"\nx,\"\"\n",
                   {{1, {"abc", ""}},
                    {2, {}, "the record is longer than 4 bytes"},
                    {3, {}, "the record is longer than 4 bytes"},
                    {5, {"x", ""}}},
                   csv::Dialect{',', 4}},
        ReaderCase{"OpenQuoteOutweighsTheLimit", "a,b,c,\"abcdefgh\nij", {{1, {}, "the quoted cell 4 is not closed before the end of the input"}}, csv::Dialect{',', 4}},
        ReaderCase{"ManyEmptyCellsHitTheLimit", std::string(10, ',') + "\na", {{1, {}, "the record is longer than 4 bytes"}, {2, {"a"}}}, csv::Dialect{',', 4}}),
    [](const testing::TestParamInfo<ReaderCase>& row) { return std::string(row.param.name); });

// A stream is read in chunks of 64 KiB: a CRLF or a doubled quote whose two
// bytes lie on either side of a chunk boundary is still one pair.
TEST(RecordReaderChunks, PairsAcrossTheChunkBoundaryOfAStream) {
  // Must equal the reader's chunk size; with another value the pairs below would lie inside one
  // chunk and test nothing.
  constexpr std::size_t kBoundary = 65536;
  struct Case {
    const char* name;
    std::string input;
    std::string lastCellOfFirstRecord;
  };
  // With 65535 x's the CR is byte 65535, the last of the first chunk, and the LF opens the second.
  // With 65533 x's the comma is byte 65533, the opening quote 65534, the doubled pair 65535 and
  // 65536, and the closing quote 65537, so the cell is a single quote.
  const std::vector<Case> cases = {
      {"CrLf", std::string(kBoundary - 1, 'x') + "\r\nb", std::string(kBoundary - 1, 'x')},
      {"DoubledQuote", std::string(kBoundary - 3, 'x') + ",\"\"\"\"\nb", "\""},
  };
  // Checks the inputs themselves: whoever edits them must keep the pair on the two sides of the
  // boundary.
  ASSERT_EQ(cases[0].input.substr(kBoundary - 1, 2), "\r\n");
  ASSERT_EQ(cases[1].input.substr(kBoundary - 1, 2), "\"\"");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    csv::RecordReader reader(in, {});
    std::vector<csv::Record> records;
    csv::Record record;
    while (reader.Next(record)) records.push_back(record);
    ASSERT_EQ(records.size(), 2u);
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both cells, up to 65535
    // bytes each.
    EXPECT_TRUE(records[0].cells.back() == c.lastCellOfFirstRecord);
    EXPECT_EQ(records[1].cells, std::vector<std::string>{"b"});
    // A split CRLF counted as two line ends would give 3 here.
    EXPECT_EQ(records[1].line, 2u);
  }
}

TEST(RecordReaderBom, ReportsWhetherItDroppedAMark) {
  // Two of the mark's three bytes are not a mark. As the bytes trickle in, the reader has to
  // gather all three over separate reads before it can decide.
  for (const auto& [input, dropped] : std::vector<std::pair<std::string, bool>>{
           {kBom + "a", true}, {"a", false}, {"\xEF\xBB", false}, {kBom, true}}) {
    TrickleBuffer buffer(input);
    std::istream in(&buffer);
    csv::RecordReader reader(in, {});
    csv::Record record;
    // The records do not matter; the loop only drains the input before the flag is asked for.
    while (reader.Next(record)) {
    }
    EXPECT_EQ(reader.BomDropped(), dropped) << testing::PrintToString(input);
  }
}

// A stream whose reading fails half way: what came before is reported, the
// failure is told apart from the ordinary end.
class FailingBuffer : public std::streambuf {
 protected:
  int_type underflow() override {
    // The stream's own read functions catch this and set badbit, which is what sets a failure
    // apart from the end.
    if (handedOut_) throw std::ios_base::failure("read error");
    handedOut_ = true;
    // Four bytes, leaving out the terminating NUL of text_, which would otherwise be read as data.
    setg(text_, text_, text_ + 4);
    return 'a';
  }

 private:
  char text_[5] = "a,b\n";
  bool handedOut_ = false;
};

TEST(RecordReaderFailure, AReadErrorIsNotTheEndOfTheInput) {
  FailingBuffer buffer;
  std::istream in(&buffer);
  csv::RecordReader reader(in, {});
  csv::Record record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.cells, (std::vector<std::string>{"a", "b"}));
  EXPECT_FALSE(reader.Next(record));
  EXPECT_TRUE(reader.InputFailed());
}

// A read error cuts the record it falls in: that record is never handed
// over, and the line it happened on is known.
TEST(RecordReaderFailure, ACutRecordIsNotHandedOver) {
  class CutBuffer : public std::streambuf {
   public:
    explicit CutBuffer(std::string bytes) : bytes_(std::move(bytes)) {}

   protected:
    int_type underflow() override {
      // The code matters: its generic message is the text that Failure() is expected to return
      // below.
      if (handedOut_) throw std::ios_base::failure("read error", std::error_code(EIO, std::generic_category()));
      handedOut_ = true;
      // The whole input comes in one piece, so bytes must not be empty: its first byte is also the
      // return value.
      setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
      return traits_type::to_int_type(bytes_[0]);
    }

   private:
    std::string bytes_;
    bool handedOut_ = false;
  };
  for (const auto& [input, line] : std::vector<std::pair<std::string, std::size_t>>{
           {"a,b\n0.2", 2}, {"a,b\n\"x\ny", 3}, {"a,b\n12\" pipe", 2}}) {
    SCOPED_TRACE(testing::PrintToString(input));
    CutBuffer buffer(input);
    std::istream in(&buffer);
    csv::RecordReader reader(in, {});
    csv::Record record;
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(record.cells, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(reader.Next(record));
    // The record still held "a" and "b" from the call before; neither those nor the cut cells may
    // be left in it.
    EXPECT_TRUE(record.cells.empty());
    EXPECT_TRUE(reader.InputFailed());
    EXPECT_EQ(reader.Failure(), "Input/output error");
    EXPECT_EQ(reader.NextLine(), line);
  }
}

// A record is echoed as its own bytes exactly when writing its cells back
// would give those bytes; otherwise cell by cell.
TEST(WriteRecord, EchoesVerbatimOnlyWhatWritesBackUnchanged) {
  struct Case {
    const char* name;
    std::string line;
    bool verbatim;
    std::string written;
  };
  // A false verbatim does not mean that the bytes change: "a,b",c comes out as it went in, but
  // rebuilt from its cells. Needless quotes are lost, and a quote inside an unquoted cell makes
  // that cell quoted, with the quote doubled.
  const std::vector<Case> cases = {
      {"Plain", "a, b ,,1.5\r\n", true, "a, b ,,1.5"},
      {"QuotedCell", "\"a,b\",c\n", false, "\"a,b\",c"},
      {"NeedlesslyQuoted", "\"a\",b\n", false, "a,b"},
      {"QuoteInAnUnquotedCell", "12\" pipe,x\n", false, "\"12\"\" pipe\",x"},
      {"CellStartingWithAByteOrderMark", "x,\xEF\xBB\xBFy\n", false, "x,\"\xEF\xBB\xBFy\""},
      {"ByteOrderMarkInsideACell", "x,y\xEF\xBB\xBF\n", true, "x,y\xEF\xBB\xBF"},
      {"LoneCrEnds", "a,b\rc\n", false, "a,b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first record of an input may lose a byte order mark: put one before.
    const std::string input = "first\n" + c.line;
    csv::RecordReader reader(input, {});
    csv::RecordView record;
    // This call takes the line "first"; the next one overwrites record with the row under test.
    ASSERT_TRUE(reader.Next(record));
    ASSERT_TRUE(reader.Next(record));
    EXPECT_EQ(!record.verbatim.empty(), c.verbatim);
    std::string line;
    // Appends the row without a line end, whichever one the input had.
    csv::WriteRecord(line, record, ',');
    EXPECT_EQ(line, c.written);
  }
}

struct WriteCase {
  const char* name;
  std::string cell;
  char delimiter;
  std::string written;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class WriteCellTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteCellTest, QuotesOnlyWhenNeededAndReadsBack) {
  const WriteCase& c = GetParam();
  // The cell under test must not come first: an empty cell alone would be a blank line, which the
  // reader skips, and a leading byte order mark would be dropped as the input's own.
  std::string line = "x";
  line += c.delimiter;
  csv::WriteCell(line, c.cell, c.delimiter);
  // Skips the "x" and the one-byte delimiter.
  EXPECT_EQ(line.substr(2), c.written);

  std::vector<csv::Record> records;
  // Ending with CRLF puts the quoting of a lone CR to the test: "a\r" left unquoted would end the
  // line itself and come back as "a".
  csv::ReadRecords(line + "\r\n", csv::Dialect{c.delimiter},
                   [&](const csv::Record& r) { records.push_back(r); });
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].cells, (std::vector<std::string>{"x", c.cell}));
}

// For two quotes, each is doubled and the cell enclosed, which makes six. The byte order mark's
// literal is split before "a" because that letter is a hex digit and would extend the \xBF escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteCellTest,
    testing::Values(WriteCase{"Plain", "T-beam 1", ',', "T-beam 1"},
                    WriteCase{"Empty", "", ',', ""},
                    WriteCase{"Blanks", "  ", ',', "  "},
                    WriteCase{"Delimiter", "a,b", ',', "\"a,b\""},
                    WriteCase{"OtherDelimiterNeedsNoQuotes", "a,b", ';', "a,b"},
                    WriteCase{"Semicolon", "a;b", ';', "\"a;b\""},
                    WriteCase{"Quote", "12\" pipe", ',', "\"12\"\" pipe\""},
                    WriteCase{"OnlyQuotes", "\"\"", ',', "\"\"\"\"\"\""},
                    WriteCase{"Lf", "a\nb", ',', "\"a\nb\""},
                    WriteCase{"CrLf", "a\r\nb", ',', "\"a\r\nb\""},
                    WriteCase{"LoneCr", "a\r", ',', "\"a\r\""},
                    WriteCase{"LeadingByteOrderMarkIsQuoted", "\xEF\xBB\xBF" "a", ',', "\"\xEF\xBB\xBF" "a\""}),
    [](const testing::TestParamInfo<WriteCase>& row) { return std::string(row.param.name); });

}  // namespace
