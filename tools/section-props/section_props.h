#pragma once
// section-props, the batch tool: the calculator's three section families run
// over a CSV table, one section per row, through the same core as the window.
//
// The road of one row: the CSV reader (csv.h) hands over the row's cells; the
// header has said which cell holds which symbol of one family; the cells go,
// exactly as written, to that family's Run (RunFamily, logic/families.h) on a fresh section
// store, so no row sees another's quantities; the results come back as the
// texts the window would show (NumberToText), or the failure as the text of
// the window's error box (FailureText). The row is written out with its own
// cells first, then A, II, IT and error. With --sheet the section is also
// drawn and its property sheet computed (sheet_row.h): its columns come
// after IT, and sheet_error after error.
//
//   in:  name,BS,HS,BX,HX,B11,B2,HF
//        T-beam,2,0.25,0,0,0.5,0,1
//        no web height,2,0.25,0,0,0.5,0,
//   out: name,BS,HS,BX,HX,B11,B2,HF,A,II,IT,error
//        T-beam,2,0.25,0,0,0.5,0,1,1,0.141927083333333,0.0382057456970215,
//        no web height,2,0.25,0,0,0.5,0,,,,,'' is not a valid floating point value.
//
// Exit status: 0 when every row was computed or its failure reported in its
// row; 1 when some row could not be read as CSV or had the wrong number of
// cells (each is named on standard error and left out); 2 when nothing
// trustworthy could be written: bad options, a header that names no single
// family, an input that fails while being read (the row it cuts short is
// never written; the message names its line), an output that cannot be
// written, or a standard error that cannot be written while rows were left
// out. A closed pipe ends the process by SIGPIPE, as it does other tools;
// SIGINT, SIGTERM and SIGHUP end it by that signal, an output file first cut
// back to its last whole row (output_file.h).

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "logic/poisson_ratio.h"
#include "section/section_file.h"
#include "tools/section-props/output_file.h"
#include "tools/section-props/progress.h"

namespace section_props {

enum ExitStatus : int {
  kEveryRowAccounted = 0,  // computed, or its failure in its error cell
  kMalformedRows = 1,      // some rows named on standard error and left out
  kUnusable = 2,           // options, header, input or output unusable
};

struct Options {
  bool exact = false;            // add A_hex, II_hex, IT_hex
  char32_t decimalPoint = U'.';  // in the cells read and the numbers written
  // Every row (and message) handed to its stream as soon as it is written.
  // Without it the output is written in large pieces, and whatever is held
  // is handed on whenever the input has nothing ready.
  bool lineBuffered = false;
  // The property sheet's columns after IT and sheet_error after error.
  bool sheet = false;
  // The threads that compute the sheets (the output is the same for any).
  unsigned jobs = 1;
  // The progress of a long table on standard error (progress.h).
  ProgressDisplay progress = ProgressDisplay::None;
  // The size of the input in bytes, for the time left; 0 when unknown.
  std::uint64_t inputBytes = 0;
  // The progress's clock: a steady clock unless given (the tests give one).
  Progress::Clock clock;
  // The name of the file read, which every message about the input gives
  // before its line ("section-props: 'rings.csv', line 3: ..."); empty for
  // standard input ("section-props: standard input, line 3: ...").
  std::string inputName;
  // Poisson's ratio for the shear areas (--nu), where a row's nu column
  // gives none; valid (logic::IsPoissonRatio).
  double nu = logic::kDefaultPoissonRatio;
  // The unit of a section file that states none (--unit).
  section::Unit unit = section::Unit::Metre;
  // With --sheet: each row's drawing as a section file in this directory
  // (--write-shape), when not empty.
  std::string shapeDirectory;
};

// The most threads --jobs takes.
inline constexpr unsigned kMostJobs = 256;

// The CSV delimiter that goes with a decimal point: ";" beside a decimal
// comma, "," beside any other.
char DelimiterFor(char32_t decimalPoint);

// The decimal point that an option value names, or a reason to refuse it.
// It must be one character (UTF-8), and none that a number text or the CSV
// framing already gives a meaning: no digit, "+", "-", "E", "e", blank,
// quote, CR or LF; and none that leaves no mark where it is written: no
// control (the tab included), other blank, separator, format character
// (U+200B, the byte order mark, the bidirectional controls), combining mark
// or private-use character.
//   "." -> '.'    "," -> ','    "·" -> U'·'    ",," / "" / "e" / "\"" / "\t" / U+200B -> refused
bool ParseDecimalPoint(std::string_view text, char32_t& decimalPoint, std::string& problem);

// A file name or an option value as the messages quote it, so that every
// message stays one line and shows what was given: between single quotes,
// with a backslash or a quote escaped, a control character (C0, DEL, C1), a
// line or paragraph separator and the bidirectional controls written as
// escapes, and a byte that begins no UTF-8 character as \xHH.
//   name.csv -> 'name.csv'      missing<LF>name.csv -> 'missing\nname.csv'
//   <FF> -> '\xFF'              it's -> 'it\'s'      <U+202E>abc -> '\u202Eabc'
//   环形.csv -> '环形.csv'
std::string Quoted(std::string_view text);

// The stored double as printf("%a") writes it in the C locale, whatever the
// locale of the process: 1 -> "0x1p+0", 0.1 -> "0x1.999999999999ap-4".
std::string HexText(double value);

// Reads the table from `in` and writes the results to `out`, messages to
// `err`, each message naming the input and the line it is about. Returns an ExitStatus.
// `outputFile`, when given, is the file behind `out`: after a failed write
// a regular file is cut back to the end of its last whole row; otherwise
// the message says that the last row may be cut short.
int RunSectionProps(std::istream& in, std::ostream& out, std::ostream& err, const Options& options,
                    OutputFile* outputFile = nullptr);

// What the entry point knows of the process's standard streams.
struct Console {
  bool errorIsTerminal = false;   // standard error is a terminal
  bool outputIsTerminal = false;  // standard output is one
  std::uint64_t inputBytes = 0;   // the size of standard input when it is a regular file, else 0
};

// How the progress is shown: in place when standard error is a terminal
// and standard output is not (the rows would run through the line), or
// with --progress (`asked`) whatever standard output is; as lines of their
// own with --progress into anything else; else not at all.
ProgressDisplay ProgressFor(const Console& console, bool asked);

// The whole command: `section-props [--exact] [--sheet] [--nu NU] [--jobs N]
// [--decimal-point C] [--line-buffered] [--progress] [--write-shape DIR]
// [FILE]`, or `section-props --sheet [--unit U] [...] FILE.sec|FILE.dxf ...`
// for drawn sections (drawn_sections.h); `args` without the program's name.
// FILE absent or "-" reads `standardInput`; --jobs is one thread per core
// unless given; the progress as ProgressFor says.
int SectionPropsMain(const std::vector<std::string_view>& args, std::istream& standardInput,
                     std::ostream& out, std::ostream& err, OutputFile* outputFile = nullptr,
                     const Console& console = {});

}  // namespace section_props
