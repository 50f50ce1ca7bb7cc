// plain_props: the yardstick of the batch tool's speed. The same work as
// section-props on a table of one family, as a plain program in doubles
// would do it: the header names the family's columns; each line is split at
// the commas, the family's cells read with std::from_chars (an empty cell is
// 0), the formulas of bench/plain_formulas.h evaluated in double, and the row
// written back with A, II and IT as std::to_chars writes them shortest and an
// empty error cell. No quotes, no checks, no extended format; not a tool.
//
//   plain_props [FILE]      FILE or standard input; the table to standard output

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/plain_formulas.h"

namespace {

void Split(std::string_view line, std::vector<std::string_view>& cells) {
  cells.clear();
  for (;;) {
    const std::size_t comma = line.find(',');
    cells.push_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return;
    line.remove_prefix(comma + 1);
  }
}

double Read(std::string_view cell) {
  double value = 0;
  std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return value;
}

void Append(std::string& out, double value) {
  char text[32];
  out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

int Run(std::istream& in) {
  const std::vector<std::vector<std::string_view>> families = {
      {"BS", "HS", "BX", "HX", "B11", "B2", "HF"}, {"B", "H", "D", "H1", "B1", "N"}, {"R1", "R2"}};
  std::string line;
  if (!std::getline(in, line)) return 2;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  std::vector<std::string_view> header;
  Split(line, header);
  std::size_t family = families.size();
  std::vector<std::size_t> columns;
  for (std::size_t f = 0; f < families.size() && family == families.size(); ++f) {
    columns.clear();
    for (const std::string_view symbol : families[f])
      for (std::size_t c = 0; c < header.size(); ++c)
        if (header[c] == symbol) columns.push_back(c);
    if (columns.size() == families[f].size()) family = f;
  }
  if (family == families.size()) return 2;

  std::string out = line + ",A,II,IT,error\r\n";
  const std::size_t width = header.size();
  std::vector<std::string_view> cells;
  double v[7];
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    Split(line, cells);
    if (cells.size() != width) continue;
    for (std::size_t k = 0; k < columns.size(); ++k) v[k] = Read(cells[columns[k]]);
    bench::plain::Results r{};
    switch (family) {
      case 0: r = bench::plain::RectTBox<double>(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
      case 1: r = bench::plain::HollowSlab<double>(v[0], v[1], v[2], v[3], v[4], v[5]); break;
      default: r = bench::plain::Annular<double>(v[0], v[1]); break;
    }
    out += line;
    for (const double value : {r.A, r.II, r.IT}) {
      out += ',';
      Append(out, value);
    }
    out += ",\r\n";
    if (out.size() >= (1u << 16)) {
      std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
      out.clear();
    }
  }
  std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
  return std::cout.flush() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc < 2) return Run(std::cin);
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "plain_props: cannot open %s\n", argv[1]);
    return 2;
  }
  return Run(in);
}
