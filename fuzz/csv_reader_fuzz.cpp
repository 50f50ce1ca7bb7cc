// The batch tool's CSV reader, and the whole tool's processing, on any bytes.
//
// The first byte chooses the options and may put a header in front, so that
// random rows reach the calculations: bit 0 --exact, bit 1 the decimal comma
// (delimiter ";"), bits 2-3 no header (0) or that of the rectangular/T/box
// section, the hollow-core slab or the annular section (1, 2, 3). The rest is
// the table.
//   "\x04" "name,x\n1,2,3,4,5,6,7,8\n"  -> rows after "BS,HS,BX,HX,B11,B2,HF\n"
//
// The reader (csv::ReadRecords) must keep its contract: nothing thrown, line
// numbers from 1, strictly growing and within the input's lines; a good
// record has cells and no reason, a malformed one a reason and no cells; the
// same records through a stream handed over in small pieces; and the good
// records written back with csv::WriteCell read back the same; a record's
// verbatim bytes are what writing its cells gives.
//
// The tool (RunSectionProps) must account for every row: each record after
// the header comes out, in order, as an output row that starts with its own
// cells and ends in either three results and an empty error or empty
// results and an error box's text; or it is named by its line on standard
// error. The exit status is 1 exactly when some row was named there, and 2
// only when the header itself is unusable, with nothing written.

#include <algorithm>
#include <cstdint>
#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "calc/numeric.h"
#include "fuzz/fuzz_input.h"
#include "tools/section-props/csv.h"
#include "tools/section-props/section_props.h"

namespace {

using Records = std::vector<csv::Record>;

Records ReadAll(std::string_view bytes, const csv::Dialect& dialect) {
  Records records;
  csv::ReadRecords(bytes, dialect, [&](const csv::Record& r) { records.push_back(r); });
  return records;
}

// A stream that hands its bytes over `piece` at a time, as a pipe might.
class PieceBuffer : public std::streambuf {
 public:
  PieceBuffer(std::string_view bytes, std::size_t piece) : bytes_(bytes), piece_(piece) {}

 protected:
  int_type underflow() override {
    if (at_ == bytes_.size()) return traits_type::eof();
    const std::size_t n = std::min(piece_, bytes_.size() - at_);
    char* begin = const_cast<char*>(bytes_.data() + at_);
    setg(begin, begin, begin + n);
    at_ += n;
    return traits_type::to_int_type(*begin);
  }

 private:
  std::string_view bytes_;
  std::size_t piece_;
  std::size_t at_ = 0;
};

bool SameRecords(const Records& a, const Records& b, bool compareLines) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].cells != b[k].cells || a[k].malformed != b[k].malformed) return false;
    if (compareLines && a[k].line != b[k].line) return false;
  }
  return true;
}

std::size_t LineEnds(std::string_view bytes) {
  std::size_t n = 0;
  for (std::size_t k = 0; k < bytes.size(); ++k) {
    if (bytes[k] == '\n') ++n;
    if (bytes[k] == '\r' && (k + 1 == bytes.size() || bytes[k + 1] != '\n')) ++n;
  }
  return n;
}

void CheckReader(std::string_view table, const csv::Dialect& dialect, std::size_t piece) {
  const Records records = ReadAll(table, dialect);
  std::size_t previous = 0;
  const std::size_t lastLine = LineEnds(table) + 1;
  for (const csv::Record& r : records) {
    if (r.line <= previous || r.line > lastLine)
      fuzz::Fail("record line " + std::to_string(r.line) + " after line " + std::to_string(previous) +
                 " in an input of " + std::to_string(lastLine) + " lines");
    previous = r.line;
    if (r.malformed.empty() == r.cells.empty())
      fuzz::Fail("record of line " + std::to_string(r.line) + ": cells and reason do not agree");
  }

  // The same bytes through a stream, in pieces.
  PieceBuffer buffer(table, piece);
  std::istream in(&buffer);
  csv::RecordReader reader(in, dialect);
  Records streamed;
  csv::Record record;
  while (reader.Next(record)) streamed.push_back(record);
  if (!SameRecords(records, streamed, true))
    fuzz::Fail("reading through a stream in pieces of " + std::to_string(piece) + " differs");

  // A record echoed by its verbatim bytes is written exactly as cell by cell.
  csv::RecordReader viewer(table, dialect);
  csv::RecordView view;
  while (viewer.Next(view)) {
    if (view.verbatim.empty()) continue;
    std::string echoed, byCells;
    csv::WriteRecord(echoed, view, dialect.delimiter);
    for (std::size_t k = 0; k < view.cells.size(); ++k) {
      if (k > 0) byCells += dialect.delimiter;
      csv::WriteCell(byCells, view.cells[k], dialect.delimiter);
    }
    if (echoed != byCells || !view.malformed.empty())
      fuzz::Fail("the verbatim bytes of the record of line " + std::to_string(view.line) +
                 " are not its cells written back");
  }

  // The good records, written and read back.
  std::string written;
  Records good;
  for (const csv::Record& r : records) {
    if (!r.malformed.empty() || (r.cells.size() == 1 && r.cells[0].empty())) continue;
    good.push_back(r);
    for (std::size_t k = 0; k < r.cells.size(); ++k) {
      if (k > 0) written += dialect.delimiter;
      csv::WriteCell(written, r.cells[k], dialect.delimiter);
    }
    written += "\r\n";
  }
  if (!SameRecords(good, ReadAll(written, dialect), false))
    fuzz::Fail("the good records, written back, read differently");
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// One of the arithmetic faults, or the message that names one of the row's
// cells exactly, with the period the error box adds.
bool IsErrorBoxText(const std::string& error, const std::vector<std::string>& cells) {
  if (error == "Floating point division by zero." || error == "Invalid floating point operation." ||
      error == "Floating point overflow.")
    return true;
  return std::any_of(cells.begin(), cells.end(), [&](const std::string& cell) {
    return error == "'" + cell + "' is not a valid floating point value.";
  });
}

void CheckTool(std::string_view table, const section_props::Options& options,
               const csv::Dialect& dialect) {
  std::istringstream in{std::string(table)};
  std::ostringstream out, err;
  const int status = section_props::RunSectionProps(in, out, err, options);
  calc::PutNumericRulesInForce();

  const Records rows = ReadAll(table, dialect);
  if (status == section_props::kUnusable) {
    if (!out.str().empty() || err.str().empty()) fuzz::Fail("an unusable table wrote rows or no message");
    if (!rows.empty() && err.str().find("line " + std::to_string(rows[0].line) + ": ") == std::string::npos)
      fuzz::Fail("the header's message does not name its line: " + fuzz::Printable(err.str()));
    return;
  }
  if (rows.empty() || !rows[0].malformed.empty()) fuzz::Fail("a table without a header was accepted");

  const Records written = ReadAll(out.str(), dialect);
  const std::size_t results = options.exact ? 7 : 4;
  std::vector<std::string> messages = Lines(err.str());
  // A last line without a line end is noted after everything else, unless it
  // is a quoted cell left open, which is reported as its row.
  const bool unterminated =
      !table.empty() && table.back() != '\n' && table.back() != '\r' &&
      rows.back().malformed.find("is not closed before the end of the input") == std::string::npos;
  if (unterminated) {
    if (messages.empty() || !messages.back().starts_with("section-props: standard input, line ") ||
        !messages.back().ends_with(": the input ended without a line end; the last line may be incomplete"))
      fuzz::Fail("no note of the last line without a line end: " + fuzz::Printable(err.str()));
    messages.pop_back();
  }
  const std::vector<std::string>& header = rows[0].cells;
  if (written.empty() || written[0].cells.size() != header.size() + results ||
      !std::equal(header.begin(), header.end(), written[0].cells.begin()))
    fuzz::Fail("the header does not come out as it went in");

  std::size_t next = 1, message = 0;
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const csv::Record& row = rows[k];
    const std::string line = std::to_string(row.line);
    if (next < written.size()) {
      const std::vector<std::string>& cells = written[next].cells;
      if (cells.size() == row.cells.size() + results &&
          std::equal(row.cells.begin(), row.cells.end(), cells.begin())) {
        const auto result = cells.begin() + static_cast<std::ptrdiff_t>(row.cells.size());
        const bool computed = !result[0].empty() && !result[1].empty() && !result[2].empty() &&
                              result[3].empty() &&
                              (!options.exact || (!result[4].empty() && !result[5].empty() &&
                                                  !result[6].empty()));
        const bool failed = result[0].empty() && result[1].empty() && result[2].empty() &&
                            IsErrorBoxText(result[3], row.cells) &&
                            (!options.exact || (result[4].empty() && result[5].empty() &&
                                                result[6].empty()));
        if (!computed && !failed) fuzz::Fail("the row of line " + line + " has broken results");
        ++next;
        continue;
      }
    }
    if (message < messages.size() &&
        messages[message].starts_with("section-props: standard input, line " + line + ": ")) {
      ++message;
      continue;
    }
    fuzz::Fail("the row of line " + line + " is neither in the output nor named on standard error");
  }
  if (next != written.size()) fuzz::Fail("the output has rows that the input has not");
  if (message != messages.size()) fuzz::Fail("standard error has more than the rows left out");
  if ((status == section_props::kMalformedRows) != (message > 0))
    fuzz::Fail("exit status " + std::to_string(status) + " with " + std::to_string(message) +
               " rows left out");
}

constexpr std::string_view kHeaders[] = {
    "",
    "name,BS,HS,BX,HX,B11,B2,HF\n",
    "name,B,H,D,H1,B1,N\n",
    "name,R1,R2\n",
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  calc::PutNumericRulesInForce();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t mode = data[0];
  section_props::Options options;
  options.exact = (mode & 1) != 0;
  options.decimalPoint = (mode & 2) != 0 ? U',' : U'.';
  const csv::Dialect dialect{section_props::DelimiterFor(options.decimalPoint)};

  std::string table(kHeaders[(mode >> 2) & 3]);
  if (dialect.delimiter != ',') std::replace(table.begin(), table.end(), ',', dialect.delimiter);
  table.append(reinterpret_cast<const char*>(data + 1), size - 1);

  // The reader on exactly the fuzzer's bytes when no header is put in front,
  // so that a read past the end is caught.
  const std::string_view bytes = table.size() == size - 1
                                     ? std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)
                                     : std::string_view(table);
  CheckReader(bytes, dialect, 1 + (mode >> 4));
  CheckTool(bytes, options, dialect);
  return 0;
}
