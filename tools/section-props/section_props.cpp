#include "tools/section-props/section_props.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <cstdint>
#include <set>
#include <thread>

#include "calc/numeric.h"
#include "calc/section_store.h"
#include "logic/error_report.h"
#include "logic/families.h"
#include "logic/frame.h"
#include "logic/number_text.h"
#include "tools/section-props/csv.h"
#include "tools/section-props/drawn_sections.h"
#include "tools/section-props/sheet_row.h"
#include "tools/section-props/threads.h"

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

// The usage line, which follows a refused option, and the help text.
constexpr std::string_view kUsage =
    "usage: section-props [--exact] [--sheet] [--nu NU] [--jobs N] [--decimal-point C]\n"
    "                     [--line-buffered] [--progress] [FILE]\n";
constexpr std::string_view kHelp =
    "Computes A, II and IT for each row of a CSV table of sections, read from FILE\n"
    "or, without FILE or with \"-\", from standard input; writes the table with the\n"
    "results to standard output. The header names one family's columns by their\n"
    "symbols, in any order: BS,HS,BX,HX,B11,B2,HF (rectangular, T or box section),\n"
    "B,H,D,H1,B1,N (hollow-core slab) or R1,R2 (annular section); lengths in\n"
    "metres. Other columns, a name say, are carried through.\n"
    "  --exact            also write A_hex, II_hex, IT_hex, the stored doubles as\n"
    "                     C99 hexadecimal floating literals\n"
    "  --decimal-point C  read and write numbers with the decimal point C instead\n"
    "                     of \".\"; with \",\" the delimiter of the table is \";\"\n"
    "  --sheet            also write the property sheet of the section as drawn\n"
    "                     (the columns A_exact to As_error below) after IT, and\n"
    "                     sheet_error after error; a column cells gives a box's\n"
    "                     number of cells (0 an open section, 1 one cell, k cells)\n"
    "  --nu NU            Poisson's ratio for the shear areas Asy and Asz, above -1\n"
    "                     and below 0.5 (default 0.2); a column nu gives a row's own,\n"
    "                     an empty cell this one\n"
    "  --jobs N           compute the sheets on N threads (default: one per core);\n"
    "                     the output is the same for every N\n"
    "  --line-buffered    write out every row as soon as it is computed\n"
    "  --progress         show the rows done, the rate and the time left on\n"
    "                     standard error, also when it is no terminal\n"
    "  --write-shape DIR  with --sheet: write each row's drawing to DIR as a section\n"
    "                     file named after the row (its name column)\n"
    "  --version          print the version and end\n"
    "  --help             print this text and end\n"
    "The columns written, y being the horizontal axis through the centroid (the\n"
    "axis of II) and z the vertical one:\n"
    "  A, II, IT          area (m^2), second moment about y (m^4) and torsional\n"
    "                     moment of inertia (m^4) of the legacy formulas, as the\n"
    "                     window shows them\n"
    "  error              the text of the window's error box, for a row that fails\n"
    "  A_exact            area (m^2)\n"
    "  YC                 height of the centroid above the bottom face (m)\n"
    "  XC                 the centroid's x (m)\n"
    "  Iy, Iz             second moments about y and z (m^4)\n"
    "  Iyz                product moment, the integral of y*z, z up (m^4)\n"
    "  I1, I2             principal second moments, I1 >= I2 (m^4)\n"
    "  theta_1            angle from y to the axis of I1, counter-clockwise (degrees)\n"
    "  Wy_top, Wy_bottom  elastic section moduli Iy/(H - YC) and Iy/YC, H the\n"
    "                     height of the top face (m^3)\n"
    "  Wz                 Iz over the largest horizontal distance from the\n"
    "                     centroid (m^3)\n"
    "  iy, iz             radii of gyration sqrt(Iy/A_exact), sqrt(Iz/A_exact) (m)\n"
    "  Wpl_y, Wpl_z       plastic section moduli, about the horizontal and the\n"
    "                     vertical axis that halve the area (m^3)\n"
    "  J                  Saint-Venant torsion constant, by finite elements (m^4)\n"
    "  J_error            J lies within +/-J_error*J: a bound, not an estimate (1)\n"
    "  IT_over_J          IT/J (1)\n"
    "  ys, zs             the shear centre from the centroid, y to the right, z up (m)\n"
    "  SC_error           estimate of the shear centre's error over the section's\n"
    "                     extent (1)\n"
    "  Iw                 warping constant about the shear centre (m^6)\n"
    "  Iw_error           estimate of Iw's relative error (1)\n"
    "  Asy, Asz           shear areas for shear along y and along z, for nu (m^2)\n"
    "  As_error           estimate of their relative error (1)\n"
    "  sheet_error        why the dimensions make no section, or the first box\n"
    "                     that is not a number\n"
    "Use J for analysis, IT for agreement with the legacy formula.\n"
    "or: section-props --sheet [--unit U] [--nu NU] [--exact] FILE.sec|FILE.dxf ...\n"
    "Writes the property sheet of each drawn section (a section file or DXF; see\n"
    "docs/section-files.md), one row per file, named by the file.\n"
    "  --unit U           the unit of a section file without a unit line: m (the\n"
    "                     default), cm or mm\n"
    "Exit status: 0 every row computed or its failure in its error cell; 1 some\n"
    "rows left out (named on standard error); 2 options, header, input or output\n"
    "unusable.\n";

// Each family's input columns, named by the symbols of its boxes, in the
// family's order (logic/families.h).
using Family = logic::Family;

std::vector<std::string_view> Symbols(const Family& family) {
  std::vector<std::string_view> symbols;
  for (const logic::EditBox box : family.Boxes()) symbols.push_back(logic::BoxOf(box).symbol);
  return symbols;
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
  std::array<std::size_t, logic::kMostBoxes> columns{};  // per symbol, in the family's order
  std::optional<std::size_t> cells;                      // the column named cells, if any
  std::optional<std::size_t> nu;                         // the column named nu, if any
};

std::optional<Layout> ReadHeader(const std::vector<std::string_view>& header, std::string& problem);

// The header's cells split again at `other`, the delimiter the table was not
// read with.
std::vector<std::string_view> SplitAgain(const std::vector<std::string_view>& header, char other) {
  std::vector<std::string_view> cells;
  for (std::string_view cell : header) {
    for (std::size_t at; (at = cell.find(other)) != std::string_view::npos; cell.remove_prefix(at + 1))
      cells.push_back(cell.substr(0, at));
    cells.push_back(cell);
  }
  return cells;
}

// The layout that the header's cells name, or the reason there is none. A
// header that would name a family when split at the other delimiter says
// which option reads it: a table of ";" read without --decimal-point ",",
// or the other way round.
std::optional<Layout> ReadHeader(const std::vector<std::string_view>& header, std::string& problem,
                                 char delimiter) {
  std::optional<Layout> layout = ReadHeader(header, problem);
  if (layout) return layout;
  const char other = delimiter == ',' ? ';' : ',';
  std::string ignored;
  if (!ReadHeader(SplitAgain(header, other), ignored)) return layout;
  problem += delimiter == ','
                 ? "; its cells are separated by \";\": a table with the decimal comma is read with "
                   "--decimal-point ,"
                 : "; its cells are separated by \",\": with --decimal-point , they are separated by \";\"";
  return layout;
}

// The layout that the header's cells name, or the reason there is none.
std::optional<Layout> ReadHeader(const std::vector<std::string_view>& header, std::string& problem) {
  const auto named = [&header](std::string_view symbol) {
    return std::find(header.begin(), header.end(), symbol) != header.end();
  };
  std::vector<const Family*> complete;
  // The family with the largest share of its set named, for the message.
  const Family* nearest = nullptr;
  std::size_t nearestFound = 0;
  for (const Family& family : logic::kFamilies) {
    const std::vector<std::string_view> symbols = Symbols(family);
    const auto found = static_cast<std::size_t>(std::count_if(symbols.begin(), symbols.end(), named));
    if (found == family.size) complete.push_back(&family);
    // found / size > nearestFound / nearest's size, without fractions.
    if (found * (nearest == nullptr ? 1 : nearest->size) > nearestFound * family.size) {
      nearest = &family;
      nearestFound = found;
    }
  }

  if (complete.size() > 1) {
    problem = "the header names the input columns of more than one family (";
    for (std::size_t k = 0; k < complete.size(); ++k)
      problem += std::string(k == 0 ? "" : " and ") + Joined(Symbols(*complete[k]));
    problem += "); a table holds one family";
    return std::nullopt;
  }
  if (complete.empty()) {
    problem = "the header names no family's full set of input columns: ";
    const auto& families = logic::kFamilies;
    for (std::size_t k = 0; k < families.size(); ++k)
      problem += std::string(k == 0 ? "" : k + 1 == families.size() ? " or " : ", ") +
                 Joined(Symbols(families[k])) + " (" + std::string(families[k].name) + ")";
    if (nearest != nullptr) {
      std::vector<std::string_view> missing;
      for (const std::string_view symbol : Symbols(*nearest))
        if (!named(symbol)) missing.push_back(symbol);
      problem += "; the " + std::string(nearest->name) + " lacks " + Joined(missing);
    }
    return std::nullopt;
  }

  Layout layout;
  layout.family = complete.front();
  layout.width = header.size();
  const std::vector<std::string_view> symbols = Symbols(*layout.family);
  for (std::size_t k = 0; k < symbols.size(); ++k) {
    std::optional<std::size_t> column;
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (header[c] != symbols[k]) continue;
      if (column) {
        problem = "the header names " + std::string(symbols[k]) + " twice (columns " +
                  std::to_string(*column + 1) + " and " + std::to_string(c + 1) + ")";
        return std::nullopt;
      }
      column = c;
    }
    layout.columns[k] = *column;
  }
  for (const auto& [name, place] : {std::pair{std::string_view("cells"), &layout.cells},
                                     std::pair{std::string_view("nu"), &layout.nu}})
    for (std::size_t c = 0; c < header.size(); ++c) {
      if (header[c] != name) continue;
      if (*place) {
        problem = "the header names " + std::string(name) + " twice (columns " + std::to_string(**place + 1) +
                  " and " + std::to_string(c + 1) + ")";
        return std::nullopt;
      }
      *place = c;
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

RowResult Compute(const Layout& layout, const std::vector<std::string_view>& cells, char32_t decimalPoint) {
  RowResult result;
  const auto cell = [&](std::size_t k) -> std::string_view { return cells[layout.columns[k]]; };
  // A failure becomes the row's error cell; after an arithmetic fault the
  // next row starts clean, as the next Run does in the window.
  std::optional<std::string> failure = logic::FailureTextOf([&] {
    std::array<std::string_view, logic::kMostBoxes> texts;
    for (std::size_t k = 0; k < layout.family->size; ++k) texts[k] = cell(k);
    logic::RunFamily(layout.family->type, result.store, std::span(texts).first(layout.family->size),
                     decimalPoint);
  });
  result.computed = !failure;
  if (failure) result.error = std::move(*failure);
  return result;
}

void AppendLineEnd(std::string& line) { line.append("\r\n", 2); }

// The rows computed together: enough to keep every thread busy for a
// while, few enough to hold (a sheet row takes milliseconds). A batch also
// ends once its rows hold kBatchBytes, so that wide rows (up to the
// reader's 1 MiB each) keep the memory flat: 4 MiB is some 8,000 rows of
// the usual 500 bytes, so only rows of more than 4 KiB meet it.
constexpr std::size_t kBatchRows = 1024;
constexpr std::size_t kBatchBytes = std::size_t{4} << 20;

// A row read and not yet computed: its own cells as they are written out,
// and a copy of the few that the calculation reads (the reader's views do
// not outlive the next record): the family's, in its order, then the
// cells and nu columns if there are; the rest of a row of any width is only
// in `line`.
struct PendingRow {
  std::string line;
  std::array<std::string, logic::kMostBoxes + 2> cells;
  std::size_t lineNumber = 0;
  std::string name;   // --write-shape: the row's name cell, if it has one
  std::string shape;  // --write-shape: the drawing's section file
};

// Where a PendingRow holds the cells that `layout` reads.
Layout PendingLayout(const Layout& layout) {
  Layout pending = layout;
  for (std::size_t k = 0; k < layout.family->size; ++k) pending.columns[k] = k;
  if (layout.cells) pending.cells = layout.family->size;
  if (layout.nu) pending.nu = layout.family->size + 1;
  return pending;
}

// Appends the row's results to its line: A, II, IT, the sheet, error,
// sheet_error, the hexadecimal doubles, and the line end.
void AppendResults(std::string& line, const std::vector<std::string_view>& cells, const Layout& layout,
                   const Options& options, std::string* shape = nullptr) {
  const RowResult result = Compute(layout, cells, options.decimalPoint);
  const char delimiter = DelimiterFor(options.decimalPoint);
  const std::array<double, 3> values = {result.store.A, result.store.II, result.store.IT};
  for (const double value : values) {
    line += delimiter;
    // A number text needs no quotes: the decimal point is never the
    // delimiter, a quote or a line end.
    if (result.computed) {
      line.append(logic::WriteNumberText(value, options.decimalPoint).View());
    }
  }
  SheetRow sheet;
  if (options.sheet) {
    const std::size_t count = layout.family->size;
    std::array<std::string_view, logic::kMostBoxes> texts;
    for (std::size_t k = 0; k < count; ++k) texts[k] = cells[layout.columns[k]];
    const std::optional<std::string_view> cellsText =
        layout.cells ? std::optional<std::string_view>(cells[*layout.cells]) : std::nullopt;
    const std::optional<std::string_view> nuText =
        layout.nu ? std::optional<std::string_view>(cells[*layout.nu]) : std::nullopt;
    sheet = ComputeSheetRow(layout.family->type, std::span(texts).first(count), cellsText, nuText, options.nu,
                            options.decimalPoint,
                            result.computed ? std::optional<double>(result.store.IT) : std::nullopt, shape);
    for (const std::string& text : sheet.texts) {
      line += delimiter;
      line += text;
    }
  }
  line += delimiter;
  csv::WriteCell(line, result.error, delimiter);
  if (options.sheet) {
    line += delimiter;
    csv::WriteCell(line, sheet.error, delimiter);
  }
  if (options.exact)
    for (const double value : values) {
      line += delimiter;
      if (result.computed) line += HexText(value);
    }
  AppendLineEnd(line);
}

// `layout`: PendingLayout's.
void AppendResults(PendingRow& row, const Layout& layout, const Options& options) {
  AppendResults(row.line, std::vector<std::string_view>(row.cells.begin(), row.cells.end()), layout, options,
                options.shapeDirectory.empty() ? nullptr : &row.shape);
}

// The rows of a batch computed on up to options.jobs threads. Every row is
// computed alone, from its own cells, so the results do not depend on the
// threads.
void ComputeBatch(std::vector<PendingRow>& rows, const Layout& layout, const Options& options) {
  OnThreads(rows.size(), options.jobs, [&](std::size_t k) { AppendResults(rows[k], layout, options); });
}

// The rows and the messages on their way out, each held in a buffer of its
// own and handed to its stream in large pieces: when a buffer is full,
// whenever the input may have to wait (so that a row answers its line at
// once when the table comes through a pipe), after every row when
// line-buffered, and at the end.
//
// After a write that failed (a full disk, a limit on the file size) the
// output may end inside a row, a number cut mid-digit that looks valid. A
// regular file is then cut back to the end of the last whole row it holds,
// which the writer knows: the bytes of the rows handed on and flushed, and
// where each row ends among those in the last piece.
class Writer {
 public:
  // `source`: how the messages name the input ("'rings.csv'", "standard input").
  Writer(std::ostream& out, std::ostream& err, bool lineBuffered, OutputFile* file, std::string source)
      : out_(out), err_(err), lineBuffered_(lineBuffered), file_(file), source_(std::move(source)) {
    rows_.reserve(kFullBytes + 4096);
  }

  // The row being written; EndRow hands it on.
  std::string& Rows() { return rows_; }
  void EndRow() {
    rowEnds_.push_back(rows_.size());
    if (lineBuffered_) {
      Flush();
    } else if (rows_.size() >= kFullBytes) {
      WriteRows();
    }
  }

  // A message of the tool, naming the input and the line it is about; "\n"
  // is added.
  void Message(std::size_t line, std::string_view text) {
    messages_ += kProgram;
    messages_ += source_;
    messages_ += ", line ";
    messages_ += std::to_string(line);
    messages_ += ": ";
    messages_ += text;
    messages_ += '\n';
    if (lineBuffered_ || messages_.size() >= kFullBytes) WriteMessages();
  }

  // The progress line (progress.h): in place, over the one shown before,
  // or as a line of its own. Messages held come first.
  void ShowProgress(std::string_view text, bool inPlace) {
    WriteMessages();
    std::string line;
    if (inPlace) {
      line = '\r';
      line += text;
      if (shown_ > text.size()) line.append(shown_ - text.size(), ' ');
      shown_ = text.size();
    } else {
      line = text;
      line += '\n';
    }
    err_.write(line.data(), static_cast<std::streamsize>(line.size()));
    err_.flush();
  }
  // The line shown in place, blanked; the cursor back at its start.
  void EraseProgress() {
    if (shown_ == 0) return;
    std::string blank = "\r";
    blank.append(shown_, ' ');
    blank += '\r';
    shown_ = 0;
    err_.write(blank.data(), static_cast<std::streamsize>(blank.size()));
    err_.flush();
  }

  // Both buffers to their streams, and the streams flushed.
  void Flush() {
    WriteRows();
    out_.flush();
    WriteMessages();
  }

  bool OutputFailed() const { return !out_; }
  // After a failure: the output may end inside a row (it is no regular file
  // that could be cut back, or cutting it failed).
  bool LastRowMayBeCut() const { return !cutBack_; }
  // A message could not be written: the report of some row is lost.
  bool MessagesLost() const { return messagesLost_; }

 private:
  static constexpr std::size_t kFullBytes = std::size_t{1} << 16;

  // Once a piece of 64 KiB: kept out of the loop over the rows, whose string
  // appends the compiler then inlines.
  [[gnu::noinline]] void WriteRows() {
    if (rows_.empty() || !out_) return;
    out_.write(rows_.data(), static_cast<std::streamsize>(rows_.size()));
    out_.flush();
    if (out_) {
      flushed_ += rows_.size();
      if (file_ != nullptr) file_->WholeRowsWritten(flushed_);
    } else {
      CutBack();
    }
    rows_.clear();
    rowEnds_.clear();
  }

  // The file cut back to the end of the last whole row it holds.
  void CutBack() {
    std::uint64_t held = 0;
    if (file_ == nullptr || !file_->IsRegularFile() || !file_->BytesWritten(held) || held < flushed_)
      return;
    std::uint64_t whole = flushed_;
    for (const std::size_t end : rowEnds_)
      if (flushed_ + end <= held) whole = flushed_ + end;
    cutBack_ = held == whole || file_->CutBackTo(whole);
  }
  void WriteMessages() {
    if (messages_.empty()) return;
    EraseProgress();
    err_.write(messages_.data(), static_cast<std::streamsize>(messages_.size()));
    err_.flush();
    if (!err_) messagesLost_ = true;
    messages_.clear();
  }

  std::ostream& out_;
  std::ostream& err_;
  bool lineBuffered_;
  OutputFile* file_;
  std::string source_;
  std::size_t shown_ = 0;  // the length of the progress line in place, 0 when none is shown
  bool messagesLost_ = false;
  bool cutBack_ = false;
  std::string rows_;
  std::vector<std::size_t> rowEnds_;  // in rows_, after each row
  std::uint64_t flushed_ = 0;         // bytes of rows handed on and flushed
  std::string messages_;
};

// "line N: reading the input failed: <reason>; the rest of the table is missing".
std::string ReadingFailed(const csv::RecordReader& reader) {
  std::string text = "reading the input failed";
  if (!reader.Failure().empty()) text += ": " + reader.Failure();
  return text + "; the rest of the table is missing";
}

// Whether a character leaves no mark of its own where it is written: a
// control (C0, DEL, C1), a blank or separator (Zs, Zl, Zp), a format
// character (Cf: the zero-width ones, the byte order mark, the
// bidirectional controls, the tags), a combining mark's most used blocks and
// the variation selectors (they attach to the digit before them), the
// Hangul fillers, a private-use character or a noncharacter. As decimal
// points they would make `0<U+200B>785398` look like 0785398.
bool Invisible(char32_t c) {
  struct Range {
    char32_t first, last;
  };
  static constexpr Range kInvisible[] = {
      {0x0000, 0x0020},    // C0 controls, the blank
      {0x007F, 0x00A0},    // DEL, C1 controls, no-break space
      {0x00AD, 0x00AD},    // soft hyphen
      {0x0300, 0x036F},    // combining diacritical marks (U+034F grapheme joiner among them)
      {0x0600, 0x0605},    // Arabic number signs
      {0x061C, 0x061C},    // Arabic letter mark
      {0x06DD, 0x06DD},    // Arabic end of ayah
      {0x070F, 0x070F},    // Syriac abbreviation mark
      {0x0890, 0x0891},    // Arabic pound and piastre marks above
      {0x08E2, 0x08E2},    // Arabic disputed end of ayah
      {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
      {0x1680, 0x1680},    // Ogham space mark
      {0x180B, 0x180F},    // Mongolian free variation selectors, vowel separator
      {0x1AB0, 0x1AFF},    // combining diacritical marks extended
      {0x1DC0, 0x1DFF},    // combining diacritical marks supplement
      {0x2000, 0x200F},    // spaces, zero-width space, joiners, LRM, RLM
      {0x2028, 0x202F},    // line and paragraph separators, embeddings, narrow no-break space
      {0x205F, 0x206F},    // medium mathematical space, word joiner, invisible operators, isolates
      {0x20D0, 0x20FF},    // combining marks for symbols
      {0x3000, 0x3000},    // ideographic space
      {0x3164, 0x3164},    // Hangul filler
      {0xE000, 0xF8FF},    // private use
      {0xFDD0, 0xFDEF},    // noncharacters
      {0xFE00, 0xFE0F},    // variation selectors
      {0xFE20, 0xFE2F},    // combining half marks
      {0xFEFF, 0xFEFF},    // zero-width no-break space, the byte order mark
      {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
      {0xFFF9, 0xFFFB},    // interlinear annotation controls
      {0x110BD, 0x110BD},  // Kaithi number sign
      {0x110CD, 0x110CD},  // Kaithi number sign above
      {0x13430, 0x1343F},  // Egyptian hieroglyph format controls
      {0x1BCA0, 0x1BCA3},  // shorthand format controls
      {0x1D173, 0x1D17A},  // musical symbol format controls
      {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
      {0xF0000, 0x10FFFF}, // supplementary private use
  };
  if ((c & 0xFFFE) == 0xFFFE) return true;  // U+FFFE, U+FFFF of every plane: noncharacters
  for (const Range& range : kInvisible)
    if (c >= range.first && c <= range.last) return true;
  return false;
}

// "U+200B".
std::string CodePoint(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text = "U+";
  const int digits = c > 0xFFFF ? (c > 0xFFFFF ? 6 : 5) : 4;
  for (int k = digits - 1; k >= 0; --k) text += kHex[(c >> (4 * k)) & 0xF];
  return text;
}

}  // namespace

std::string Quoted(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string quoted = "'";
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  for (std::size_t k = 0; k < text.size();) {
    const unsigned char lead = byte(k);
    // The length and the value of a well-formed UTF-8 character at k; 0 for
    // a byte that begins none (a stray continuation byte, an overlong form,
    // a surrogate, beyond U+10FFFF, cut short).
    std::size_t length = 0;
    char32_t c = lead;
    if (lead < 0x80) {
      length = 1;
    } else {
      const std::size_t n = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
      constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
      if (n != 0 && lead < 0xF8 && k + n <= text.size()) {
        c = lead & (0x7Fu >> n);
        bool continued = true;
        for (std::size_t j = 1; j < n; ++j) {
          continued = continued && (byte(k + j) & 0xC0) == 0x80;
          c = (c << 6) | (byte(k + j) & 0x3Fu);
        }
        if (continued && c >= kSmallest[n] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) length = n;
      }
    }
    if (length == 0) {
      quoted += "\\x";
      quoted += kHex[lead >> 4];
      quoted += kHex[lead & 0xF];
      ++k;
      continue;
    }
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    if (c == '\\' || c == '\'') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\r') {
      quoted += "\\r";
    } else if (c < 0x20 || c == 0x7F) {
      quoted += "\\x";
      quoted += kHex[c >> 4];
      quoted += kHex[c & 0xF];
    } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || bidi) {
      quoted += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) quoted += kHex[(c >> shift) & 0xF];
    } else {
      quoted.append(text.substr(k, length));
    }
    k += length;
  }
  quoted += '\'';
  return quoted;
}

char DelimiterFor(char32_t decimalPoint) { return decimalPoint == U',' ? ';' : ','; }

bool ParseDecimalPoint(std::string_view text, char32_t& decimalPoint, std::string& problem) {
  const char32_t c = logic::DecimalPointFromText(text);
  if (c == U'.' && text != ".") {
    problem = "--decimal-point takes one character, not " + Quoted(text);
    return false;
  }
  if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' || c == U' ') {
    problem = "--decimal-point " + Quoted(text) + " is already a part of the number texts";
    return false;
  }
  if (c == U'"' || c == U'\r' || c == U'\n') {
    problem = "--decimal-point cannot be the quote or a line end of the table";
    return false;
  }
  if (Invisible(c)) {
    problem = "--decimal-point " + CodePoint(c) + " is no visible character: a number would not show it";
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

int RunSectionProps(std::istream& in, std::ostream& out, std::ostream& err, const Options& options,
                    OutputFile* outputFile) {
  calc::PutNumericRulesInForce();
  // One scope for the whole table: the scopes of every row's reading,
  // calculation and writing inside it then cost a test of a flag.
  const calc::NumericRulesScope rules;
  const char delimiter = DelimiterFor(options.decimalPoint);
  const std::string source = options.inputName.empty() ? "standard input" : Quoted(options.inputName);
  Writer writer(out, err, options.lineBuffered, outputFile, source);
  csv::RecordReader reader(in, csv::Dialect{delimiter});
  reader.BeforeWaiting([&writer] { writer.Flush(); });
  csv::RecordView record;

  // Unusable: the one message, and nothing on the output.
  const auto unusable = [&](std::size_t line, std::string_view problem) {
    writer.Message(line, problem);
    writer.Flush();
    return kUnusable;
  };
  if (!reader.Next(record)) {
    if (reader.InputFailed()) return unusable(reader.NextLine(), ReadingFailed(reader));
    err << kProgram << source << ": the input is empty: a header line naming the input columns is needed\n";
    return kUnusable;
  }
  if (!record.malformed.empty()) return unusable(record.line, "the header cannot be read: " + record.malformed);
  std::string problem;
  const std::optional<Layout> layout = ReadHeader(record.cells, problem, delimiter);
  if (!layout) return unusable(record.line, problem);

  std::string& line = writer.Rows();
  csv::WriteRecord(line, record, delimiter);
  std::vector<std::string_view> results = {"A", "II", "IT"};
  if (options.sheet)
    for (const section::SheetColumn& column : section::kSheetColumns) results.push_back(column.name);
  results.push_back("error");
  if (options.sheet) results.push_back("sheet_error");
  if (options.exact) results.insert(results.end(), {"A_hex", "II_hex", "IT_hex"});
  for (const std::string_view result : results) {
    line += delimiter;
    line += result;
  }
  AppendLineEnd(line);
  writer.EndRow();

  // Rows wait in a batch, computed on the threads together and written in
  // their order: when the batch is full, and whenever the input may have to
  // wait (the writer's own flush then follows), and at the end.
  // The progress, after a batch and every 256 rows (a clock read takes
  // some 20 ns, a row without the sheet some 200).
  Progress progress(options.progress, options.inputBytes, options.clock);
  std::uint64_t rowsDone = 0;
  const auto showProgress = [&] {
    if (const std::optional<std::string> text = progress.Update(rowsDone, reader.BytesRead()))
      writer.ShowProgress(*text, progress.Display() == ProgressDisplay::InPlace);
  };

  std::vector<PendingRow> pending;
  std::size_t pendingBytes = 0;
  const Layout pendingLayout = PendingLayout(*layout);
  // --write-shape: each row's drawing under its name, in the row's order.
  // The name column's place, or the header's width when it has none.
  const std::size_t nameColumn = static_cast<std::size_t>(
      std::find(record.cells.begin(), record.cells.end(), std::string_view("name")) - record.cells.begin());
  std::set<std::string> shapeNames;
  bool shapeFailed = false;
  const auto writeShape = [&](const PendingRow& row) {
    if (row.shape.empty() || shapeFailed) return;
    std::string file = ShapeFileName(row.name, row.lineNumber);
    if (!shapeNames.insert(file).second) file = ShapeFileName("", row.lineNumber);
    shapeNames.insert(file);
    const std::string path = options.shapeDirectory + "/" + file;
    std::ofstream shape(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    shape << row.shape;
    shape.close();
    if (!shape) {
      writer.Message(row.lineNumber, "cannot write " + Quoted(path) + ": " + std::strerror(errno));
      shapeFailed = true;
    }
  };
  const auto writeBatch = [&] {
    ComputeBatch(pending, pendingLayout, options);
    for (PendingRow& row : pending) {
      writeShape(row);
      line += row.line;
      writer.EndRow();
    }
    rowsDone += pending.size();
    pending.clear();
    pendingBytes = 0;
    showProgress();
  };
  reader.BeforeWaiting([&] {
    writeBatch();
    writer.Flush();
    // Waiting for the input is where something outside the tool may run
    // (a library's hook on the wait): the modes are checked again.
    if (!calc::NumericRulesInForce()) calc::PutNumericRulesInForce();
  });

  int status = kEveryRowAccounted;
  while (!writer.OutputFailed() && reader.Next(record)) {
    if (!record.malformed.empty()) {
      writer.Message(record.line, record.malformed + "; row left out");
      status = kMalformedRows;
      continue;
    }
    if (record.cells.size() != layout->width) {
      writer.Message(record.line, std::to_string(record.cells.size()) + " cells where the header has " +
                                      std::to_string(layout->width) + "; row left out");
      status = kMalformedRows;
      continue;
    }

    // Without the sheet a row takes a microsecond: at once, from the
    // reader's views. With it, the row's own cells now and its results once
    // its batch is computed.
    if (!options.sheet) {
      csv::WriteRecord(line, record, delimiter);
      AppendResults(line, record.cells, *layout, options);
      writer.EndRow();
      if ((++rowsDone & 255) == 0) showProgress();
      continue;
    }
    PendingRow& row = pending.emplace_back();
    csv::WriteRecord(row.line, record, delimiter);
    for (std::size_t k = 0; k < layout->family->size; ++k) row.cells[k] = record.cells[layout->columns[k]];
    if (layout->cells) row.cells[layout->family->size] = record.cells[*layout->cells];
    if (layout->nu) row.cells[layout->family->size + 1] = record.cells[*layout->nu];
    row.lineNumber = record.line;
    if (!options.shapeDirectory.empty() && nameColumn < record.cells.size()) row.name = record.cells[nameColumn];
    pendingBytes += row.line.size();
    if (options.lineBuffered || pending.size() == kBatchRows || pendingBytes >= kBatchBytes) writeBatch();
  }

  writeBatch();
  writer.EraseProgress();
  if (reader.InputFailed()) {
    unusable(reader.NextLine(), ReadingFailed(reader));
    return kUnusable;
  }
  // A file still being written ends in the middle of its last line: that
  // line is read as it stands, and said so.
  if (reader.EndedWithoutLineEnd() && !writer.OutputFailed())
    writer.Message(reader.NextLine(), "the input ended without a line end; the last line may be incomplete");
  writer.Flush();
  if (writer.OutputFailed()) {
    err << kProgram << "the output cannot be written" << (writer.LastRowMayBeCut() ? "; its last row may be cut short" : "")
        << '\n';
    return kUnusable;
  }
  // Rows were left out, and the messages that name them are lost.
  if (status == kMalformedRows && writer.MessagesLost()) return kUnusable;
  if (shapeFailed) return kUnusable;
  return status;
}

ProgressDisplay ProgressFor(const Console& console, bool asked) {
  if (console.errorIsTerminal && (asked || !console.outputIsTerminal)) return ProgressDisplay::InPlace;
  return asked ? ProgressDisplay::Lines : ProgressDisplay::None;
}

int SectionPropsMain(const std::vector<std::string_view>& args, std::istream& standardInput,
                     std::ostream& out, std::ostream& err, OutputFile* outputFile, const Console& console) {
  Options options;
  options.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
  std::vector<std::string_view> files;
  bool optionsEnded = false;
  bool progressAsked = false;
  // Read once every option is known: with the decimal point of --decimal-point.
  std::optional<std::string_view> nuText;
  const auto refuse = [&err](const std::string& problem) {
    err << kProgram << problem << '\n' << kUsage << "(section-props --help tells more)\n";
    return kUnusable;
  };

  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string_view arg = args[k];
    if (!optionsEnded && arg.starts_with('-') && arg != "-") {
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        if (out << kUsage << kHelp && out.flush()) return kEveryRowAccounted;
        err << kProgram << "the output cannot be written\n";
        return kUnusable;
      } else if (arg == "--version") {
        if (out << logic::VersionText("section-props") && out.flush()) return kEveryRowAccounted;
        err << kProgram << "the output cannot be written\n";
        return kUnusable;
      } else if (arg == "--exact") {
        options.exact = true;
      } else if (arg == "--line-buffered") {
        options.lineBuffered = true;
      } else if (arg == "--sheet") {
        options.sheet = true;
      } else if (arg == "--progress") {
        progressAsked = true;
      } else if (arg == "--jobs" || arg.starts_with("--jobs=")) {
        std::string_view value;
        if (arg == "--jobs") {
          if (k + 1 == args.size()) return refuse("--jobs needs a number of threads");
          value = args[++k];
        } else {
          value = arg.substr(std::string_view("--jobs=").size());
        }
        unsigned jobs = 0;
        const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        if (failure != std::errc() || end != value.data() + value.size() || jobs < 1 || jobs > kMostJobs)
          return refuse("--jobs takes a whole number from 1 to " + std::to_string(kMostJobs) + ", not " +
                        Quoted(value));
        options.jobs = jobs;
      } else if (arg == "--nu" || arg.starts_with("--nu=")) {
        if (arg == "--nu" && k + 1 == args.size()) return refuse("--nu needs Poisson's ratio");
        nuText = arg == "--nu" ? args[++k] : arg.substr(std::string_view("--nu=").size());
        if (nuText->empty()) return refuse("--nu needs Poisson's ratio");
      } else if (arg == "--unit" || arg.starts_with("--unit=")) {
        const std::string_view value =
            arg == "--unit" ? (k + 1 == args.size() ? std::string_view() : args[++k]) : arg.substr(7);
        const std::optional<section::Unit> unit = section::UnitNamed(value);
        if (!unit) return refuse("--unit takes m, cm or mm, not " + Quoted(value));
        options.unit = *unit;
      } else if (arg == "--write-shape" || arg.starts_with("--write-shape=")) {
        const std::string_view value =
            arg == "--write-shape" ? (k + 1 == args.size() ? std::string_view() : args[++k]) : arg.substr(14);
        if (value.empty()) return refuse("--write-shape needs a directory");
        options.shapeDirectory = value;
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
        return refuse("unknown option " + Quoted(arg));
      }
      continue;
    }
    files.push_back(arg);
  }

  if (nuText) {
    const logic::PoissonRatioRead nu = logic::ReadPoissonRatio(*nuText, options.decimalPoint, options.nu);
    if (!nu.nu) return refuse("--nu " + nu.problem);
    options.nu = *nu.nu;
  }

  // Drawn sections: one row per file.
  if (std::any_of(files.begin(), files.end(), IsDrawnSectionFile)) {
    for (const std::string_view name : files)
      if (!IsDrawnSectionFile(name))
        return refuse("a table " + Quoted(name) + " among section files (.sec, .dxf): one or the other");
    if (!options.sheet) return refuse("section files (.sec, .dxf) have only the property sheet: use --sheet");
    if (!options.shapeDirectory.empty()) return refuse("--write-shape writes a table's drawings, not a section file's");
    return RunDrawnSections(files, out, err, options);
  }
  if (files.size() > 1) return refuse("one input file at most, not " + Quoted(files[0]) + " and " + Quoted(files[1]));
  const std::optional<std::string_view> file = files.empty() ? std::nullopt : std::optional(files[0]);
  if (!options.shapeDirectory.empty()) {
    if (!options.sheet) return refuse("--write-shape writes the drawings of the sheet: use --sheet");
    std::error_code failure;
    const std::string& dir = options.shapeDirectory;
    std::filesystem::create_directories(std::filesystem::path(std::u8string(dir.begin(), dir.end())), failure);
    if (failure) {
      err << kProgram << "cannot make the directory " << Quoted(dir) << ": " << failure.message() << '\n';
      return kUnusable;
    }
  }

  options.progress = ProgressFor(console, progressAsked);

  if (!file || *file == "-") {
    options.inputBytes = console.inputBytes;
    return RunSectionProps(standardInput, out, err, options, outputFile);
  }
  options.inputName = std::string(*file);
  std::ifstream in;
  if (!OpenFile(in, *file)) {
    err << kProgram << "cannot open " << Quoted(*file) << ": " << std::strerror(errno) << '\n';
    return kUnusable;
  }
  // Opened, so the name is one the path takes.
  std::error_code sizeUnknown;
  const std::filesystem::path path(std::u8string(file->begin(), file->end()));
  if (std::filesystem::is_regular_file(path, sizeUnknown)) {
    const std::uintmax_t size = std::filesystem::file_size(path, sizeUnknown);
    if (!sizeUnknown) options.inputBytes = size;
  }
  return RunSectionProps(in, out, err, options, outputFile);
}

}  // namespace section_props
