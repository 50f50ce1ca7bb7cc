/*
 * Writes one CSV row of sheet values for each drawing file named, and turns a table row's name
 * into a file name that can be created. RunDrawnSections writes the header, then reads, parses and
 * computes each file into a slot of its own, and copies the slots to the output and error streams
 * in the order the files were given. A file that cannot be read leaves a message and no row, and
 * the others still go on. Nothing but the slots is shared between files while they are computed.
 */
#include "tools/section-props/drawn_sections.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "calc/numeric.h"
#include "section/dxf.h"
#include "section/section_file.h"
#include "section/sheet.h"
#include "tools/section-props/csv.h"
#include "tools/section-props/sheet_row.h"
#include "tools/section-props/threads.h"

namespace section_props {

namespace {

constexpr std::string_view kProgram = "section-props: ";

// Only A to Z change, so the bytes of UTF-8 characters pass through untouched and the locale plays
// no part.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

bool IsDxf(std::string_view name) { return Lower(name).ends_with(".dxf"); }

// The whole file, up to `largest` bytes and one more (to tell it is too
// large); false with errno when it cannot be read.
bool ReadWhole(std::string_view name, std::size_t largest, std::string& text) {
  std::ifstream in;
  try {
    in.open(std::filesystem::path(std::u8string(name.begin(), name.end())), std::ios::binary);
  } catch (const std::filesystem::filesystem_error&) {
    errno = EILSEQ;
    return false;
  }
  if (!in.is_open()) return false;
  text.clear();
  std::array<char, 65536> buffer{};
  // The size is tested before each chunk, so a text over the limit can exceed it by up to a whole
  // chunk, and the rest of the file stays unread.
  while (text.size() <= largest) {
    in.read(buffer.data(), buffer.size());
    // The last, short chunk sets the stream's fail state but still delivers bytes, so the count
    // decides, not the state.
    if (in.gcount() <= 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    errno = EIO;
    return false;
  }
  return true;
}

}  // namespace

bool IsDrawnSectionFile(std::string_view name) {
  const std::string lower = Lower(name);
  return lower.ends_with(".sec") || lower.ends_with(".dxf");
}

std::string ShapeFileName(std::string_view rowName, std::size_t line) {
  std::string name;
  for (const char c : rowName) {
    // Unsigned, so that the bytes of UTF-8 characters, from 0x80 up, do not count as controls
    // where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    const bool refused = byte < 0x20 || byte == 0x7F || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
    name += refused ? '_' : c;
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(name.begin());
  while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
  if (name.size() > 100) {
    // With a two-byte character at bytes 99 and 100, name[100] is a continuation byte, so cut
    // drops to 99 and the whole character goes.
    std::size_t cut = 100;
    // Not inside a UTF-8 character.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
    name.resize(cut);
  }
  // Tested after the trimming, since a name such as " .. " is empty only then.
  if (name.empty()) return "line-" + std::to_string(line) + ".sec";
  // The device names of Windows, which no file may take.
  const std::string stem = Lower(name.substr(0, name.find('.')));
  static constexpr std::array<std::string_view, 4> kDevices = {"con", "prn", "aux", "nul"};
  const bool device = std::find(kDevices.begin(), kDevices.end(), stem) != kDevices.end() ||
                      (stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '0' &&
                       stem[3] <= '9');
  if (device) name += '_';
  return name + ".sec";
}

int RunDrawnSections(const std::vector<std::string_view>& files, std::ostream& out, std::ostream& err,
                     const Options& options) {
  // The integrals and the solver under the legacy calculation's modes, as
  // for a family's rows (sheet_row.cpp).
  const calc::NumericRulesScope rules;
  const char delimiter = DelimiterFor(options.decimalPoint);
  std::string line = "name";
  std::vector<std::string_view> columns = {"A", "II", "IT"};
  for (const section::SheetColumn& column : section::kSheetColumns) columns.push_back(column.name);
  columns.insert(columns.end(), {"error", "sheet_error"});
  if (options.exact) columns.insert(columns.end(), {"A_hex", "II_hex", "IT_hex"});
  for (const std::string_view column : columns) {
    line += delimiter;
    line += column;
  }
  line += "\r\n";
  out << line;

  // Each file's row and messages, computed on the threads in any order
  // and written in the files' order.
  struct Done {
    std::string messages, row;
    bool unreadable = false;
  };
  // Sized before any thread starts: compute(k) writes to done[k] alone, so no lock is needed and
  // no slot moves.
  std::vector<Done> done(files.size());
  const auto compute = [&](std::size_t k) {
    const std::string_view file = files[k];
    Done& d = done[k];
    std::string text;
    const std::size_t largest = IsDxf(file) ? section::kLargestDxfFile : section::kLargestSectionFile;
    if (!ReadWhole(file, largest, text)) {
      d.messages = std::string(kProgram) + "cannot read " + Quoted(file) + ": " + std::strerror(errno) + "; left out\n";
      d.unreadable = true;
      return;
    }
    const std::string source = Quoted(file);
    const section::DrawingRead read =
        IsDxf(file) ? section::ReadDxf(text, source) : section::ReadSectionFile(text, source, options.unit);
    for (const std::string& warning : read.warnings) d.messages += std::string(kProgram) + "warning: " + warning + '\n';
    for (const std::string& problem : read.problems) d.messages += std::string(kProgram) + problem + '\n';

    SheetRow row;
    section::TorsionOptions torsion;
    torsion.nu = options.nu;
    if (read.ok())
      row = SheetRowOf(section::ComputeSheet(read.drawing, std::nullopt, torsion, options.decimalPoint),
                       options.decimalPoint);
    else row.error = read.problems.front();
    std::string& cells = d.row;
    csv::WriteCell(cells, file, delimiter);
    // Three delimiters after the name leave A and II empty and open IT, which the next delimiter
    // closes, empty too.
    cells.append(3, delimiter);
    // The texts go in without quoting, one per sheet column of the header; a different count would
    // shift error and sheet_error.
    for (const std::string& value : row.texts) {
      cells += delimiter;
      cells += value;
    }
    cells += delimiter;  // error: no legacy calculation
    cells += delimiter;
    csv::WriteCell(cells, row.error, delimiter);
    if (options.exact) cells.append(3, delimiter);
    cells += "\r\n";
  };
  // Only an unreadable file changes this; a drawing with problems keeps its row and the status.
  int status = kEveryRowAccounted;
  const auto write = [&](const Done& d) {
    err << d.messages;
    if (d.unreadable) {
      status = kMalformedRows;
      return;
    }
    out << d.row;
    if (options.lineBuffered) out.flush();
  };
  // Here the files run one after another on this thread and options.jobs is not used; otherwise no
  // row is written before all are computed.
  if (options.lineBuffered) {
    // Each row as soon as it is done.
    for (std::size_t k = 0; k < files.size(); ++k) {
      compute(k);
      write(done[k]);
    }
  } else {
    OnThreads(files.size(), options.jobs, compute);
    for (const Done& d : done) write(d);
  }
  // Flushed before the test, so that a failure on bytes still buffered is seen; it then outranks
  // the status gathered so far.
  out.flush();
  if (!out) {
    err << kProgram << "the output cannot be written\n";
    return kUnusable;
  }
  return status;
}

}  // namespace section_props
