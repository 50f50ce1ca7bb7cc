#include "tools/section-props/section_props.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "calc/numeric.h"
#include "calc/section_store.h"
#include "logic/error_report.h"
#include "logic/number_text.h"
#include "logic/run.h"
#include "tools/section-props/csv.h"

namespace section_props {

namespace {

constexpr std::string_view kProgram = "section-props: ";

// File names are UTF-8 on every platform (the Windows entry point converts
// its wide command line). A path made of char8_t takes them as UTF-8 on
// Windows and as the bytes they are elsewhere; on Windows a name that is no
// UTF-8 names no file.
bool OpenFile(std::ifstream& in, std::string_view name) {
  try {
    in.open(std::filesystem::path(std::u8string(name.begin(), name.end())), std::ios::binary);
  } catch (const std::filesystem::filesystem_error&) {
    errno = EILSEQ;
    return false;
  }
  return in.is_open();
}

constexpr std::string_view kUsage =
    "usage: section-props [--exact] [--decimal-point C] [FILE]\n"
    "Computes A, II and IT for each row of a CSV table of sections, read from FILE\n"
    "or, without FILE or with \"-\", from standard input; writes the table with the\n"
    "results to standard output.\n"
    "  --exact            also write A_hex, II_hex, IT_hex, the stored doubles as\n"
    "                     C99 hexadecimal floating literals\n"
    "  --decimal-point C  read and write numbers with the decimal point C instead\n"
    "                     of \".\"; with \",\" the delimiter of the table is \";\"\n";

// Each family's input columns, named by their symbols, in the order of the
// family's texts in calc/sections.h.
struct Family {
  logic::MemberType type;
  std::string_view name;
  std::vector<std::string_view> symbols;
};

const std::array<Family, 3>& Families() {
  static const std::array<Family, 3> families = {{
      {logic::MemberType::RectTBox, "rectangular/T/box section", {"BS", "HS", "BX", "HX", "B11", "B2", "HF"}},
      {logic::MemberType::HollowSlab, "hollow-core slab", {"B", "H", "D", "H1", "B1", "N"}},
      {logic::MemberType::Annular, "annular section", {"R1", "R2"}},
  }};
  return families;
}

std::string Joined(const std::vector<std::string_view>& symbols) {
  std::string text;
  for (const std::string_view symbol : symbols) {
    if (!text.empty()) text += ',';
    text += symbol;
  }
  return text;
}

// Where the header puts the family's symbols.
struct Layout {
  const Family* family = nullptr;
  std::size_t width = 0;                  // the number of cells of every row
  std::array<std::size_t, 7> columns{};   // per symbol, in the family's order
};

// The layout that the header's cells name, or the reason there is none.
std::optional<Layout> ReadHeader(const std::vector<std::string>& header, std::string& problem) {
  const auto named = [&header](std::string_view symbol) {
    return std::find(header.begin(), header.end(), symbol) != header.end();
  };
  std::vector<const Family*> complete;
  // The family with the largest share of its set named, for the message.
  const Family* nearest = nullptr;
  std::size_t nearestFound = 0;
  for (const Family& family : Families()) {
    const auto found = static_cast<std::size_t>(std::count_if(family.symbols.begin(), family.symbols.end(), named));
    if (found == family.symbols.size()) complete.push_back(&family);
    // found / size > nearestFound / nearest's size, without fractions.
    if (found * (nearest == nullptr ? 1 : nearest->symbols.size()) > nearestFound * family.symbols.size()) {
      nearest = &family;
      nearestFound = found;
    }
  }

  if (complete.size() > 1) {
    problem = "the header names the input columns of more than one family (";
    for (std::size_t k = 0; k < complete.size(); ++k)
      problem += std::string(k == 0 ? "" : " and ") + Joined(complete[k]->symbols);
    problem += "); a table holds one family";
    return std::nullopt;
  }
  if (complete.empty()) {
    problem = "the header names no family's full set of input columns: ";
    const auto& families = Families();
    for (std::size_t k = 0; k < families.size(); ++k)
      problem += std::string(k == 0 ? "" : k + 1 == families.size() ? " or " : ", ") +
                 Joined(families[k].symbols) + " (" + std::string(families[k].name) + ")";
    if (nearest != nullptr) {
      std::vector<std::string_view> missing;
      for (const std::string_view symbol : nearest->symbols)
        if (!named(symbol)) missing.push_back(symbol);
      problem += "; the " + std::string(nearest->name) + " lacks " + Joined(missing);
    }
    return std::nullopt;
  }

  Layout layout;
  layout.family = complete.front();
  layout.width = header.size();
  for (std::size_t k = 0; k < layout.family->symbols.size(); ++k) {
    std::optional<std::size_t> column;
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (header[c] != layout.family->symbols[k]) continue;
      if (column) {
        problem = "the header names " + std::string(layout.family->symbols[k]) + " twice (columns " +
                  std::to_string(*column + 1) + " and " + std::to_string(c + 1) + ")";
        return std::nullopt;
      }
      column = c;
    }
    layout.columns[k] = *column;
  }
  return layout;
}

// One row's calculation on a fresh store: what would be shown, or the text
// of the error box.
struct RowResult {
  bool computed = false;
  calc::SectionStore store;
  std::string error;
};

RowResult Compute(const Layout& layout, const std::vector<std::string>& cells, char32_t decimalPoint) {
  RowResult result;
  const auto cell = [&](std::size_t k) -> std::string_view { return cells[layout.columns[k]]; };
  try {
    switch (layout.family->type) {
      case logic::MemberType::RectTBox:
        logic::RunRectTBox(result.store, {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5), cell(6)},
                           decimalPoint);
        break;
      case logic::MemberType::HollowSlab:
        logic::RunHollowSlab(result.store, {cell(0), cell(1), cell(2), cell(3), cell(4), cell(5)},
                             decimalPoint);
        break;
      case logic::MemberType::Annular:
        logic::RunAnnular(result.store, {cell(0), cell(1)}, decimalPoint);
        break;
      case logic::MemberType::None:
        break;
    }
    result.computed = true;
  } catch (const calc::ArithmeticFault& fault) {
    // As after a fault in the window: the next row starts clean.
    calc::PutNumericRulesInForce();
    result.error = logic::FailureText(fault.what());
  } catch (const logic::NumberTextError& failure) {
    result.error = logic::FailureText(failure.Message());
  }
  return result;
}

void AppendLineEnd(std::string& line) { line += "\r\n"; }

}  // namespace

char DelimiterFor(char32_t decimalPoint) { return decimalPoint == U',' ? ';' : ','; }

bool ParseDecimalPoint(std::string_view text, char32_t& decimalPoint, std::string& problem) {
  const char32_t c = logic::DecimalPointFromText(text);
  if (c == U'.' && text != ".") {
    problem = "--decimal-point takes one character, not '" + std::string(text) + "'";
    return false;
  }
  if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ') {
    problem = "--decimal-point '" + std::string(text) + "' is already a part of the number texts";
    return false;
  }
  if (c == U'"' || c == U'\r' || c == U'\n') {
    problem = "--decimal-point cannot be the quote or a line end of the table";
    return false;
  }
  decimalPoint = c;
  return true;
}

std::string HexText(double value) {
  // std::to_chars writes what "%a" writes but the "0x", and leaves the
  // locale no say over the point. 32 bytes hold the longest, "-0x1.fffffffffffffp+1023".
  std::array<char, 32> text{};
  char* digits = text.data();
  if (std::signbit(value)) *digits++ = '-';
  *digits++ = '0';
  *digits++ = 'x';
  const auto end = std::to_chars(digits, text.data() + text.size(), std::fabs(value), std::chars_format::hex).ptr;
  return std::string(text.data(), end);
}

int RunSectionProps(std::istream& in, std::ostream& out, std::ostream& err, const Options& options) {
  calc::PutNumericRulesInForce();
  const char delimiter = DelimiterFor(options.decimalPoint);
  csv::RecordReader reader(in, csv::Dialect{delimiter});
  csv::Record record;

  if (!reader.Next(record)) {
    if (reader.InputFailed())
      err << kProgram << "the input cannot be read\n";
    else
      err << kProgram << "the input is empty: a header line naming the input columns is needed\n";
    return kUnusable;
  }
  if (!record.malformed.empty()) {
    err << kProgram << "line " << record.line << ": the header cannot be read: " << record.malformed
        << '\n';
    return kUnusable;
  }
  std::string problem;
  const std::optional<Layout> layout = ReadHeader(record.cells, problem);
  if (!layout) {
    err << kProgram << "line " << record.line << ": " << problem << '\n';
    return kUnusable;
  }

  std::string line;
  for (const std::string& cell : record.cells) {
    csv::WriteCell(line, cell, delimiter);
    line += delimiter;
  }
  const std::vector<std::string_view> results =
      options.exact ? std::vector<std::string_view>{"A", "II", "IT", "error", "A_hex", "II_hex", "IT_hex"}
                    : std::vector<std::string_view>{"A", "II", "IT", "error"};
  for (std::size_t k = 0; k < results.size(); ++k) {
    if (k > 0) line += delimiter;
    line += results[k];
  }
  AppendLineEnd(line);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));

  int status = kEveryRowAccounted;
  while (out && reader.Next(record)) {
    if (!record.malformed.empty()) {
      err << kProgram << "line " << record.line << ": " << record.malformed << "; row left out\n";
      status = kMalformedRows;
      continue;
    }
    if (record.cells.size() != layout->width) {
      err << kProgram << "line " << record.line << ": " << record.cells.size() << " cells where the header has "
          << layout->width << "; row left out\n";
      status = kMalformedRows;
      continue;
    }

    const RowResult result = Compute(*layout, record.cells, options.decimalPoint);
    line.clear();
    for (const std::string& cell : record.cells) {
      csv::WriteCell(line, cell, delimiter);
      line += delimiter;
    }
    const std::array<double, 3> values = {result.store.A, result.store.II, result.store.IT};
    for (const double value : values) {
      if (result.computed) csv::WriteCell(line, logic::NumberToText(value, options.decimalPoint), delimiter);
      line += delimiter;
    }
    csv::WriteCell(line, result.error, delimiter);
    if (options.exact)
      for (const double value : values) {
        line += delimiter;
        if (result.computed) line += HexText(value);
      }
    AppendLineEnd(line);
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
  }

  if (reader.InputFailed()) {
    err << kProgram << "reading the input failed after line " << reader.NextLine() - 1
        << "; the rest of the table is missing\n";
    return kUnusable;
  }
  if (!out.flush()) {
    err << kProgram << "the output cannot be written\n";
    return kUnusable;
  }
  return status;
}

int SectionPropsMain(const std::vector<std::string_view>& args, std::istream& standardInput,
                     std::ostream& out, std::ostream& err) {
  Options options;
  std::optional<std::string_view> file;
  bool optionsEnded = false;
  const auto refuse = [&err](const std::string& problem) {
    err << kProgram << problem << '\n' << kUsage;
    return kUnusable;
  };

  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view arg = args[k];
    if (!optionsEnded && arg.starts_with('-') && arg != "-") {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        out << kUsage;
        return out.flush() ? kEveryRowAccounted : kUnusable;
      } else if (arg == "--exact") {
        options.exact = true;
      } else if (arg == "--decimal-point" || arg.starts_with("--decimal-point=")) {
        std::string_view value;
        if (arg == "--decimal-point") {
          if (k + 1 == args.size()) return refuse("--decimal-point needs a character");
          value = args[++k];
        } else {
          value = arg.substr(std::string_view("--decimal-point=").size());
        }
        std::string problem;
        if (!ParseDecimalPoint(value, options.decimalPoint, problem)) return refuse(problem);
      } else {
        return refuse("unknown option '" + std::string(arg) + "'");
      }
      continue;
    }
    if (file) return refuse("one input file at most, not '" + std::string(*file) + "' and '" + std::string(arg) + "'");
    file = arg;
  }

  if (!file || *file == "-") return RunSectionProps(standardInput, out, err, options);
  std::ifstream in;
  if (!OpenFile(in, *file)) {
    err << kProgram << "cannot open '" << *file << "': " << std::strerror(errno) << '\n';
    return kUnusable;
  }
  return RunSectionProps(in, out, err, options);
}

}  // namespace section_props
