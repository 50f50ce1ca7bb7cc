// section_props._core: the batch tool's own run (RunSectionProps,
// tools/section-props/section_props.h) over a table that Python hands in as
// columns. This front end computes nothing: it writes the columns as the
// batch tool's CSV input, runs the tool's function on threads of its own
// with the GIL released, and reads the tool's CSV output back into columns.
// So every row gets the texts, the error cells and the sheet that
// `section-props` gives for the same CSV, byte for byte.
//
// The road of one table (section_props.table in Python):
//   the DataFrame's columns -> Run(names, columns, sheet, as_text, jobs, nu)
//   -> the rows cut into contiguous pieces of 8192 that `jobs` threads take
//      by turns (with the sheet, one piece on the tool's own --jobs
//      threads, which share its rows)
//   -> each piece written as CSV: a cell of text as it is (quoted where CSV
//      needs), a float as Python's repr writes it (the text pandas' to_csv
//      writes), an integer in decimal, NaN as an empty cell
//   -> RunSectionProps on it, into a string
//   -> the output's cells: a result column as the double its text reads as
//      (an empty cell as NaN), or as texts; the pieces joined in order.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calc/numeric.h"
#include "logic/families.h"
#include "logic/poisson_ratio.h"
#include "section/run_alone.h"
#include "section/sheet.h"
#include "tools/section-props/csv.h"
#include "tools/section-props/section_props.h"

namespace py = pybind11;

namespace {

// A column as the caller gives it. The arrays are read without the GIL:
// their owners stay alive in the caller's frame.
struct InputColumn {
  std::string name;
  enum class Kind { Text, Float, Integer } kind = Kind::Text;
  // The UTF-8 that each str of the column holds (CPython keeps it with the
  // str, which the column's array keeps alive).
  std::vector<std::string_view> texts;
  const double* floats = nullptr;
  const std::int64_t* integers = nullptr;
};

// The shortest digits of a double and the place of its decimal point: the
// value is 0.DIGITS times 10^point. For -0.0 and 0.0 the digit "0", point 1.
struct ShortestDigits {
  std::array<char, 20> digits{};
  int count = 0;
  int point = 0;
};

// Powers of ten, exact as doubles up to 10^22 (5^22 < 2^53).
constexpr std::array<double, 9> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};

ShortestDigits Shortest(double magnitude) {
  ShortestDigits shortest;
  // The common case, a dimension of a few decimals: an integer m below
  // 10^15 with m / 10^k == the value, k from 0 to 8. Both are exact
  // doubles and the division is rounded correctly, so the decimal m·10^-k
  // reads back as the value; no other decimal of at most 15 significant
  // digits does (DBL_DIG = 15: two such decimals never round to the same
  // double), so its digits are the shortest ones. The rounding is to
  // nearest (the threads put the tool's numeric rules in force first).
  for (std::size_t k = 0; k < kPowersOfTen.size(); ++k) {
    const double scaled = magnitude * kPowersOfTen[k];
    if (!(scaled < 1e15)) break;
    // The nearest integer, without a call: below 2^52 (4.5e15), adding
    // 2^52 leaves no bit below the units, and taking it away is exact.
    const double m = (scaled + 0x1p52) - 0x1p52;
    if (m / kPowersOfTen[k] != magnitude) continue;
    const auto integer = static_cast<std::uint64_t>(m);
    if (integer == 0) break;  // 0: the general way below
    char* const first = shortest.digits.data();
    const int length = static_cast<int>(std::to_chars(first, first + shortest.digits.size(), integer).ptr - first);
    shortest.count = length;
    while (first[shortest.count - 1] == '0') --shortest.count;
    shortest.point = length - static_cast<int>(k);
    return shortest;
  }
  // Else the shortest round trip of std::to_chars, "d.ddde+XX".
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific).ptr;
  const char* c = text.data();
  for (; c != end && *c != 'e'; ++c)
    if (*c != '.') shortest.digits[static_cast<std::size_t>(shortest.count++)] = *c;
  int exponent = 0;
  std::from_chars(c + (c[1] == '+' ? 2 : 1), end, exponent);
  shortest.point = exponent + 1;
  return shortest;
}

// A float's text as Python's repr writes it (and pandas' to_csv, and
// numpy's str): the shortest digits that read back to the same double, in
// positional form when the decimal exponent lies from -4 up to 15, else in
// exponent form with a signed exponent of at least two digits.
//   0.1 -> "0.1"   1.0 -> "1.0"   1e16 -> "1e+16"   0.0001 -> "0.0001"
//   1e-05 -> "1e-05"   -0.0 -> "-0.0"   1.5e300 -> "1.5e+300"   inf -> "inf"
void AppendPythonFloat(std::string& out, double value) {
  // The longest: "-" and 17 digits with "e-308", or 16 digits and ".0".
  std::array<char, 32> text{};
  char* at = text.data();
  const auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
  if (std::signbit(value)) *at++ = '-';
  if (std::isinf(value)) {
    put("inf");
  } else {
    const ShortestDigits shortest = Shortest(std::fabs(value));
    const std::string_view digits(shortest.digits.data(), static_cast<std::size_t>(shortest.count));
    const int point = shortest.point;
    const int count = shortest.count;
    if (point <= -4 || point > 16) {
      const int exponent = point - 1;
      *at++ = digits[0];
      if (count > 1) {
        *at++ = '.';
        put(digits.substr(1));
      }
      put(exponent < 0 ? "e-" : "e+");
      const int magnitude = exponent < 0 ? -exponent : exponent;
      if (magnitude < 10) *at++ = '0';
      at = std::to_chars(at, text.data() + text.size(), magnitude).ptr;
    } else if (point <= 0) {
      put("0.");
      at = std::fill_n(at, -point, '0');
      put(digits);
    } else if (point >= count) {
      put(digits);
      at = std::fill_n(at, point - count, '0');
      put(".0");
    } else {
      put(digits.substr(0, static_cast<std::size_t>(point)));
      *at++ = '.';
      put(digits.substr(static_cast<std::size_t>(point)));
    }
  }
  out.append(text.data(), at);
}

// The CSV that the batch tool reads: the header, then rows [begin, end).
void WriteInputCsv(std::string& csv, const std::vector<InputColumn>& columns, std::size_t begin, std::size_t end) {
  const auto lineEnd = [&csv] { csv += "\r\n"; };
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (c != 0) csv += ',';
    csv::WriteCell(csv, columns[c].name, ',');
  }
  lineEnd();
  for (std::size_t row = begin; row < end; ++row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c != 0) csv += ',';
      const InputColumn& column = columns[c];
      switch (column.kind) {
        case InputColumn::Kind::Text:
          csv::WriteCell(csv, column.texts[row], ',');
          break;
        case InputColumn::Kind::Float:
          if (!std::isnan(column.floats[row])) AppendPythonFloat(csv, column.floats[row]);
          break;
        case InputColumn::Kind::Integer: {
          std::array<char, 24> digits{};
          const auto last = std::to_chars(digits.data(), digits.data() + digits.size(), column.integers[row]).ptr;
          csv.append(digits.data(), last);
          break;
        }
      }
    }
    lineEnd();
  }
}

// A string read as an input stream, without a copy.
class StringInput : public std::streambuf {
 public:
  explicit StringInput(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

// An output stream appending to a string, without a copy at the end.
class StringOutput : public std::streambuf {
 public:
  explicit StringOutput(std::string& bytes) : bytes_(bytes) {}

 protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    bytes_.append(text, static_cast<std::size_t>(count));
    return count;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) bytes_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }

 private:
  std::string& bytes_;
};

// What a thread keeps from one piece of rows to the next: the CSV it
// writes and the CSV the tool writes, whose memory is used again.
struct Buffers {
  std::string input, output;
};

// Texts one after another, with where each ends: a column of texts without
// a string each.
struct TextColumn {
  std::string bytes;
  std::vector<std::size_t> ends;
  std::string_view operator[](std::size_t k) const {
    const std::size_t begin = k == 0 ? 0 : ends[k - 1];
    return std::string_view(bytes).substr(begin, ends[k] - begin);
  }
};

// What the caller gets back, in the batch tool's order of columns.
struct OutputColumn {
  std::string name;
  bool numeric = false;    // its texts are also read as doubles
  bool keepTexts = false;  // its texts are handed back
  std::vector<double> values;
  std::vector<TextColumn> texts;  // one per piece of rows
};

// One piece of rows through the batch tool, its output read back into the
// columns (values at the piece's rows, texts in the piece's own column).
struct Piece {
  std::size_t begin = 0, end = 0, index = 0;
  int status = section_props::kEveryRowAccounted;
  std::string messages;
  std::string fault;  // a row of the output that cannot be read back (never expected)
};

constexpr double kEmpty = std::numeric_limits<double>::quiet_NaN();

void RunPiece(const std::vector<InputColumn>& input, const section_props::Options& options,
              std::vector<OutputColumn>& output, Buffers& buffers, Piece& piece) {
  buffers.input.clear();
  WriteInputCsv(buffers.input, input, piece.begin, piece.end);
  StringInput inputBuffer(buffers.input);
  std::istream in(&inputBuffer);
  buffers.output.clear();
  StringOutput outputBuffer(buffers.output);
  std::ostream out(&outputBuffer);
  std::ostringstream err;
  piece.status = section_props::RunSectionProps(in, out, err, options);
  piece.messages = err.str();
  if (piece.status != section_props::kEveryRowAccounted) return;

  const std::string& written = buffers.output;
  csv::RecordReader reader(std::string_view(written), csv::Dialect{','});
  csv::RecordView record;
  reader.Next(record);  // the header, which the columns already name
  std::size_t row = piece.begin;
  while (reader.Next(record)) {
    if (!record.malformed.empty() || record.cells.size() != output.size() || row == piece.end) {
      piece.fault = "a row of the batch tool's output could not be read back";
      return;
    }
    for (std::size_t c = 0; c < output.size(); ++c) {
      OutputColumn& column = output[c];
      const std::string_view cell = record.cells[c];
      if (column.numeric) {
        double value = kEmpty;
        if (!cell.empty()) {
          const auto [last, failure] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
          if (failure != std::errc() || last != cell.data() + cell.size()) {
            piece.fault = "the batch tool's " + column.name + " '" + std::string(cell) + "' reads as no number";
            return;
          }
        }
        column.values[row] = value;
      }
      if (column.keepTexts) {
        TextColumn& texts = column.texts[piece.index];
        texts.bytes += cell;
        texts.ends.push_back(texts.bytes.size());
      }
    }
    ++row;
  }
  if (row != piece.end) piece.fault = "the batch tool's output has fewer rows than its input";
}

// The program's message without the tool's name in front, nor the input and
// the line of the header (the caller's table has no lines).
std::string ProgramMessage(std::string text) {
  for (const std::string_view prefix : {"section-props: ", "standard input, line 1: "})
    if (std::string_view(text).starts_with(prefix)) text.erase(0, prefix.size());
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

py::dict Run(const std::vector<std::string>& names, const py::list& columns, bool sheet, bool asText,
             unsigned jobs, const std::string& nu) {
  if (names.size() != columns.size()) throw std::invalid_argument("one name for each column");
  // Poisson's ratio of the rows whose column nu gives none, as --nu reads it.
  const logic::PoissonRatioRead ratio = logic::ReadPoissonRatio(nu, U'.', logic::kDefaultPoissonRatio);
  if (!ratio.nu) throw py::value_error("nu: " + ratio.problem);
  if (jobs < 1 || jobs > section_props::kMostJobs)
    throw std::invalid_argument("jobs takes a whole number from 1 to " + std::to_string(section_props::kMostJobs));

  // The columns as the threads read them; their arrays stay alive here.
  std::vector<InputColumn> input(names.size());
  std::vector<py::object> owners;
  std::size_t rows = 0;
  for (std::size_t c = 0; c < names.size(); ++c) {
    InputColumn& column = input[c];
    column.name = names[c];
    const py::handle given = columns[c];
    std::size_t length = 0;
    if (py::isinstance<py::array>(given)) {
      const py::dtype type = given.cast<py::array>().dtype();
      if (type.kind() == 'f' && type.itemsize() == 8) {
        auto array = py::array_t<double, py::array::c_style | py::array::forcecast>::ensure(given);
        column.kind = InputColumn::Kind::Float;
        column.floats = array.data();
        length = static_cast<std::size_t>(array.size());
        owners.push_back(std::move(array));
      } else if (type.kind() == 'i' && type.itemsize() == 8) {
        auto array = py::array_t<std::int64_t, py::array::c_style | py::array::forcecast>::ensure(given);
        column.kind = InputColumn::Kind::Integer;
        column.integers = array.data();
        length = static_cast<std::size_t>(array.size());
        owners.push_back(std::move(array));
      } else if (type.kind() == 'O') {
        const auto array = given.cast<py::array>();
        if (array.ndim() != 1) throw py::value_error("a column is one-dimensional");
        length = static_cast<std::size_t>(array.size());
        column.texts.reserve(length);
        for (std::size_t k = 0; k < length; ++k) {
          PyObject* item = *static_cast<PyObject* const*>(array.data(static_cast<py::ssize_t>(k)));
          if (!PyUnicode_Check(item)) throw py::type_error("a column of texts holds str only");
          py::ssize_t size = 0;
          const char* utf8 = PyUnicode_AsUTF8AndSize(item, &size);
          if (utf8 == nullptr) throw py::error_already_set();
          column.texts.emplace_back(utf8, static_cast<std::size_t>(size));
        }
        owners.push_back(array);
      } else {
        throw py::type_error("a column is float64, int64 or str");
      }
    } else {
      throw py::type_error("a column is a NumPy array");
    }
    if (c != 0 && length != rows) throw std::invalid_argument("the columns differ in length");
    rows = length;
  }

  section_props::Options options;
  options.sheet = sheet;
  options.nu = *ratio.nu;
  // The columns the tool writes: the input's, A, II, IT, the sheet's,
  // error, sheet_error.
  std::vector<OutputColumn> output;
  for (const std::string& name : names) output.push_back({name, false, false, {}, {}});
  for (const std::string_view name : {"A", "II", "IT"}) output.push_back({std::string(name), true, false, {}, {}});
  if (sheet)
    for (const section::SheetColumn& column : section::kSheetColumns)
      output.push_back({std::string(column.name), true, false, {}, {}});
  output.push_back({"error", false, false, {}, {}});
  if (sheet) output.push_back({"sheet_error", false, false, {}, {}});

  // Without the sheet a row takes a microsecond: pieces of rows that the
  // threads take by turns, small enough for their CSV to stay in the cache
  // (a piece's texts are 100 bytes a row). With it, one piece on the
  // tool's own threads, which hand its rows out by turns (rows of one table
  // may differ a hundredfold in their solver's work).
  const std::size_t pieceRows = 8192;
  std::size_t pieces = 1;
  std::size_t threadCount = 1;
  if (sheet) {
    options.jobs = jobs;
  } else {
    pieces = std::max<std::size_t>((rows + pieceRows - 1) / pieceRows, 1);
    threadCount = std::min<std::size_t>(pieces, jobs);
  }
  for (std::size_t c = 0; c < output.size(); ++c) {
    OutputColumn& column = output[c];
    const bool legacy = column.name == "A" || column.name == "II" || column.name == "IT";
    column.keepTexts = asText || (c >= input.size() && (!column.numeric || legacy));
    if (column.numeric) column.values.assign(rows, kEmpty);
    column.texts.resize(pieces);
  }
  std::vector<Piece> work(pieces);
  for (std::size_t k = 0; k < pieces; ++k) work[k] = {rows * k / pieces, rows * (k + 1) / pieces, k, 0, {}, {}};

  {
    py::gil_scoped_release released;
    // The pieces on threads of their own, the caller's thread waiting: the
    // tool puts its floating-point modes in force on the thread it runs on,
    // and the interpreter's thread keeps its own.
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
      calc::PutNumericRulesInForce();
      Buffers buffers;
      for (std::size_t k; (k = next.fetch_add(1)) < work.size();) {
        // Nothing may leave a thread: memory that runs out ends the piece.
        try {
          RunPiece(input, options, output, buffers, work[k]);
        } catch (const std::exception& failure) {
          work[k].fault = failure.what();
        }
      }
    };
    std::vector<std::thread> threads;
    for (std::size_t k = 0; k < threadCount; ++k) threads.emplace_back(worker);
    for (std::thread& thread : threads) thread.join();
  }

  for (const Piece& piece : work) {
    if (piece.status != section_props::kEveryRowAccounted) throw py::value_error(ProgramMessage(piece.messages));
    if (!piece.fault.empty()) throw std::runtime_error(piece.fault);
  }

  // The numbers as one block of float64, the texts as one block of str
  // (rows along the second axis: each column's values lie together), and
  // their names: {"numbers": (names, array), "texts": (names, array)}.
  // Without as_text the texts are the error columns, then the window's
  // texts of A, II and IT as A_text, II_text and IT_text.
  std::vector<const OutputColumn*> numbers, texts;
  std::vector<std::string> numberNames, textNames;
  for (std::size_t c = 0; c < output.size(); ++c) {
    const OutputColumn& column = output[c];
    if (asText) {
      texts.push_back(&column);
      textNames.push_back(column.name);
    } else if (column.numeric) {
      numbers.push_back(&column);
      numberNames.push_back(column.name);
    } else if (c >= input.size()) {
      texts.push_back(&column);
      textNames.push_back(column.name);
    }
  }
  if (!asText)
    for (const OutputColumn* column : numbers)
      if (column->name == "A" || column->name == "II" || column->name == "IT") {
        texts.push_back(column);
        textNames.push_back(column->name + "_text");
      }

  const auto count = static_cast<py::ssize_t>(rows);
  py::array_t<double> numberBlock({static_cast<py::ssize_t>(numbers.size()), count});
  for (std::size_t k = 0; k < numbers.size() && rows != 0; ++k)
    std::copy(numbers[k]->values.begin(), numbers[k]->values.end(), numberBlock.mutable_data(static_cast<py::ssize_t>(k), 0));
  py::array textBlock(py::dtype("O"), {static_cast<py::ssize_t>(texts.size()), count});
  // A new array of objects holds None in every place.
  auto* places = static_cast<PyObject**>(textBlock.mutable_data());
  for (const OutputColumn* column : texts)
    for (const TextColumn& piece : column->texts)
      for (std::size_t k = 0; k < piece.ends.size(); ++k) {
        const std::string_view text = piece[k];
        PyObject* item = PyUnicode_DecodeUTF8(text.data(), static_cast<py::ssize_t>(text.size()), "surrogateescape");
        if (item == nullptr) throw py::error_already_set();
        Py_XDECREF(*places);
        *places++ = item;
      }
  py::dict result;
  result["numbers"] = py::make_tuple(numberNames, numberBlock);
  result["texts"] = py::make_tuple(textNames, textBlock);
  return result;
}

// The batch tool's CSV of a table of texts: the header, the rows, each cell
// as the tool writes it, each line ended by CRLF.
py::bytes WriteCsv(const std::vector<std::string>& names, const std::vector<std::vector<std::string>>& columns) {
  std::string csv;
  const std::size_t rows = columns.empty() ? 0 : columns.front().size();
  for (const auto& column : columns)
    if (column.size() != rows) throw std::invalid_argument("the columns differ in length");
  if (names.size() != columns.size()) throw std::invalid_argument("one name for each column");
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (c != 0) csv += ',';
    csv::WriteCell(csv, names[c], ',');
  }
  csv += "\r\n";
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      if (c != 0) csv += ',';
      csv::WriteCell(csv, columns[c][row], ',');
    }
    csv += "\r\n";
  }
  return py::bytes(csv);
}

// Each family's short name in Python and its input symbols, in its order.
py::dict Families() {
  py::dict families;
  for (const logic::Family& family : logic::kFamilies) {
    const char* name = family.type == logic::MemberType::RectTBox     ? "rect"
                       : family.type == logic::MemberType::HollowSlab ? "slab"
                                                                        : "ring";
    py::list symbols;
    for (const logic::EditBox box : family.Boxes()) symbols.append(std::string(logic::BoxOf(box).symbol));
    families[name] = symbols;
  }
  return families;
}

std::vector<std::string> SheetColumns() {
  std::vector<std::string> names;
  for (const section::SheetColumn& column : section::kSheetColumns) names.emplace_back(column.name);
  return names;
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  section::ShareMemoryUnderALimit();  // before the module's threads (section/run_alone.h)
  m.doc() = "The batch tool section-props, called in the process (see section_props).";
  m.def("run", &Run, py::arg("names"), py::arg("columns"), py::arg("sheet"), py::arg("as_text"), py::arg("jobs"),
        py::arg("nu") = "",
        "The batch tool over columns: {\"numbers\": (names, float64 block), \"texts\": (names, str block)}; "
        "nu: --nu's text, empty for its default.");
  m.def("write_csv", &WriteCsv, py::arg("names"), py::arg("columns"),
        "The batch tool's CSV bytes of a table of texts.");
  m.def("families", &Families, "Each family's name and input symbols, in order.");
  m.def("sheet_columns", &SheetColumns, "The property sheet's columns, in the batch tool's order.");
  m.def("python_float_text", [](double value) {
    std::string text;
    AppendPythonFloat(text, value);
    return text;
  }, "A float's text as the table's CSV gets it (Python's repr).");
}
