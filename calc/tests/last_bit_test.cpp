// Sections whose stored doubles hang on the last bit of single operations.
//
// Every operation of the formulas runs in the extended format and is rounded
// once; a stored quantity is the value rounded to double. A formula evaluated
// in another order or grouping (`d1 * d1 * A1` for `d1 * A1 * d1`), a literal
// held as a double instead of extended, or a lost or extra rounding to double
// moves an intermediate by about a unit in its last place, and for nearly
// every section the stored doubles, let alone the 15 digits the window
// shows, stay the same.
//
// Each row of the data files is a section for which moving the result of one
// operation of the formulas by one unit in the last place of the 64-bit
// significand, up or down, changes at least one stored double. A real mistake
// moves an operation's result in some sections and not in others (two orders
// of a product often round alike), so the rows of a family show every
// operation of its formulas in both directions several times over: such a
// mistake anywhere makes some row fail. Every quantity the family writes is
// compared bit for bit and shown as a hex double. The one operation no row
// can show is IT = 2 * II of the annular section: twice a double is a double,
// and a value one extended unit beside it rounds back to it.
//
// The rows live in one data file per family, calc/tests/data/last_bit_*.csv
// (the folder is the compile definition SECTION_LAST_BIT_DATA): the section's
// name, the texts of its boxes, every stored quantity as a hex double, and
// how many of the wanted nudges it shows. They come from the reference model
// of the arithmetic (exact rational arithmetic rounded to the 64-bit and
// 53-bit formats), which searches for such sections and chooses a small set
// that shows each operation six times (fewer where the search found fewer):
//   python3 tools/model/last_bit_search.py --family rect --seed 1 --rows 200000 --data
// prints last_bit_rect.csv (each file's comment names the command that made
// it: --family hollow --rows 300000, --family annular --rows 200000).
// Each also reports, on standard error, the sections it chose and the
// operations shown by fewer than six; the search takes minutes. The test
// last_bit_tables_match_model holds the files against the model.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/sections.h"
#include "calc/tests/test_reader.h"

namespace calc {
namespace {

// A stored quantity: its name and its place in the store.
struct Quantity {
  const char* name;
  double SectionStore::*member;
};

std::string Hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// One row of a data file: the section's name, the texts of its boxes in the
// file's order, and the stored doubles in the order of the family's
// quantities.
struct Row {
  std::string name;
  std::vector<std::string> texts;
  std::vector<double> want;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A family's data file read whole. A file that cannot be read, or a line
// that is not a row of this family, leaves `rows` empty and says why in
// `error`: the test FamiliesReadTheirDataFiles then fails with it.
struct Table {
  std::vector<Row> rows;
  std::string error;
};

std::vector<std::string> Fields(std::string_view line) {
  std::vector<std::string> fields;
  for (std::size_t start = 0;;) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// The file's header names every column: "name", each box as "BS text", each
// stored quantity, "nudges".
template <std::size_t N>
std::string Header(const std::vector<std::string_view>& inputs, const Quantity (&quantities)[N]) {
  std::string header = "name";
  for (const std::string_view input : inputs) (header += ',').append(input) += " text";
  for (const Quantity& q : quantities) (header += ',') += q.name;
  return header + ",nudges";
}

template <std::size_t N>
Table ReadTable(const char* file, const std::vector<std::string_view>& inputs,
                const Quantity (&quantities)[N]) {
  const std::string path = std::string(SECTION_LAST_BIT_DATA) + "/" + file;
  Table table;
  std::ifstream in(path);
  if (!in) {
    table.error = path + ": cannot be read";
    return table;
  }
  const std::string header = Header(inputs, quantities);
  bool header_seen = false;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    if (!header_seen) {
      if (line != header) table.error = where + "the header is not " + header;
      header_seen = true;
    } else if (const std::vector<std::string> fields = Fields(line);
               fields.size() != 1 + inputs.size() + N + 1) {
      table.error = where + std::to_string(fields.size()) + " fields, not " +
                    std::to_string(1 + inputs.size() + N + 1);
    } else {
      const auto texts = fields.begin() + 1;
      Row row{fields[0], {texts, texts + std::ptrdiff_t(inputs.size())}, {}};
      for (std::size_t i = 0; i < N; ++i) {
        // A hex double converts exactly; the whole field must be one.
        const std::string& hex = fields[1 + inputs.size() + i];
        char* end = nullptr;
        row.want.push_back(std::strtod(hex.c_str(), &end));
        if (hex.empty() || end != hex.c_str() + hex.size())
          table.error = where + quantities[i].name + " '" + hex + "' is not a hex double";
      }
      table.rows.push_back(std::move(row));
    }
    if (!table.error.empty()) break;
  }
  if (table.error.empty() && table.rows.empty()) table.error = path + ": no rows";
  if (!table.error.empty()) table.rows.clear();
  return table;
}

// Every quantity of `quantities` in `store` against `want`, bit for bit
// (a zero's sign included); each one that differs is named with both values.
template <std::size_t N>
void ExpectStored(const SectionStore& store, const Quantity (&quantities)[N],
                  const std::vector<double>& want) {
  ASSERT_EQ(want.size(), N);
  for (std::size_t i = 0; i < N; ++i) {
    const double got = store.*quantities[i].member;
    EXPECT_TRUE(calc::BitCast<std::uint64_t>(got) == calc::BitCast<std::uint64_t>(want[i]))
        << quantities[i].name << " is " << Hex(got) << ", want " << Hex(want[i]);
  }
}

// ---------------------------------------------------------------------------
// Rectangular, T and box sections

constexpr Quantity kRectQuantities[] = {
    {"BS", &SectionStore::BS}, {"HS", &SectionStore::HS},   {"BX", &SectionStore::BX},
    {"HX", &SectionStore::HX}, {"B11", &SectionStore::B11}, {"B2", &SectionStore::B2},
    {"HF", &SectionStore::HF}, {"BW", &SectionStore::BW},   {"A1", &SectionStore::A1},
    {"A2", &SectionStore::A2}, {"A3", &SectionStore::A3},   {"A", &SectionStore::A},
    {"YC", &SectionStore::YC}, {"II", &SectionStore::II},   {"IT", &SectionStore::IT},
    {"B0", &SectionStore::B0}, {"H0", &SectionStore::H0},   {"S0", &SectionStore::S0},
};

const Table& RectTable() {
  static const Table table = ReadTable(
      "last_bit_rect.csv", {"BS", "HS", "BX", "HX", "B11", "B2", "HF"}, kRectQuantities);
  return table;
}

class RectTBoxLastBit : public ::testing::TestWithParam<Row> {};

TEST_P(RectTBoxLastBit, StoresEveryQuantityToTheBit) {
  const Row& row = GetParam();
  const std::vector<std::string>& t = row.texts;
  SectionStore store;
  CalcRectTBox(store, {t[0], t[1], t[2], t[3], t[4], t[5], t[6]}, testing::ReadTestNumber);
  ExpectStored(store, kRectQuantities, row.want);
}

INSTANTIATE_TEST_SUITE_P(Sections, RectTBoxLastBit, ::testing::ValuesIn(RectTable().rows),
                         [](const auto& row) { return row.param.name; });

// ---------------------------------------------------------------------------
// Hollow-core slabs

constexpr Quantity kSlabQuantities[] = {
    {"B", &SectionStore::B},   {"H", &SectionStore::H},   {"D", &SectionStore::D},
    {"H1", &SectionStore::H1}, {"B1", &SectionStore::B1}, {"N", &SectionStore::N},
    {"A", &SectionStore::A},   {"II", &SectionStore::II}, {"T1", &SectionStore::T1},
    {"T2", &SectionStore::T2}, {"IT", &SectionStore::IT},
};

const Table& SlabTable() {
  static const Table table =
      ReadTable("last_bit_hollow.csv", {"B", "H", "D", "H1", "B1", "N"}, kSlabQuantities);
  return table;
}

class HollowSlabLastBit : public ::testing::TestWithParam<Row> {};

TEST_P(HollowSlabLastBit, StoresEveryQuantityToTheBit) {
  const Row& row = GetParam();
  const std::vector<std::string>& t = row.texts;
  SectionStore store;
  CalcHollowSlab(store, {t[0], t[1], t[2], t[3], t[4], t[5]}, testing::ReadTestNumberOrZero);
  ExpectStored(store, kSlabQuantities, row.want);
}

INSTANTIATE_TEST_SUITE_P(Slabs, HollowSlabLastBit, ::testing::ValuesIn(SlabTable().rows),
                         [](const auto& row) { return row.param.name; });

// ---------------------------------------------------------------------------
// Annular sections

constexpr Quantity kRingQuantities[] = {
    {"R2", &SectionStore::R2}, {"R1", &SectionStore::R1}, {"A", &SectionStore::A},
    {"II", &SectionStore::II}, {"IT", &SectionStore::IT},
};

const Table& RingTable() {
  static const Table table = ReadTable("last_bit_annular.csv", {"R1", "R2"}, kRingQuantities);
  return table;
}

class AnnularLastBit : public ::testing::TestWithParam<Row> {};

TEST_P(AnnularLastBit, StoresEveryQuantityToTheBit) {
  const Row& row = GetParam();
  SectionStore store;
  CalcAnnular(store, {row.texts[0], row.texts[1]}, testing::ReadTestNumberOrZero);
  ExpectStored(store, kRingQuantities, row.want);
}

INSTANTIATE_TEST_SUITE_P(Rings, AnnularLastBit, ::testing::ValuesIn(RingTable().rows),
                         [](const auto& row) { return row.param.name; });

// A data file that is missing or malformed gives its family no rows; this
// says which file and why.
TEST(LastBitData, FamiliesReadTheirDataFiles) {
  EXPECT_EQ(RectTable().error, "");
  EXPECT_EQ(SlabTable().error, "");
  EXPECT_EQ(RingTable().error, "");
}

}  // namespace
}  // namespace calc
