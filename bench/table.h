#pragma once
// Generated tables for the batch tool: rectangular/T/box sections of every
// shape (T-beam, inverted T, I-section, box with cells, rectangle) at sizes
// spread over 0.05 m to 50 m, each dimension a "%.3g" text, a name first.
// The same row count always gives the same bytes.
//
//   name,BS,HS,BX,HX,B11,B2,HF
//   s1,0.0794,0.00993,0,0,0.0199,0,0.0397
//   s2,0,0,0.317,0.0397,0.0794,0,0.159

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace bench {

inline std::string TableHeader() { return "name,BS,HS,BX,HX,B11,B2,HF\n"; }

// Row `k` (from 1), with its line end.
inline std::string TableRow(std::uint64_t k) {
  // A scale from a 64-bit linear congruential step (Knuth's MMIX constants),
  // spread geometrically over 0.05 ... 50.
  const std::uint64_t mixed = k * 6364136223846793005u + 1442695040888963407u;
  const double unit = static_cast<double>(mixed >> 11) * 0x1p-53;  // [0, 1)
  const double s = 0.05 * std::pow(1000.0, unit);

  double d[7];
  switch (k % 5) {
    case 0: d[0] = 2 * s, d[1] = 0.25 * s, d[2] = 0, d[3] = 0, d[4] = 0.5 * s, d[5] = 0, d[6] = s; break;
    case 1: d[0] = 0, d[1] = 0, d[2] = 2 * s, d[3] = 0.25 * s, d[4] = 0.5 * s, d[5] = 0, d[6] = s; break;
    case 2:
      d[0] = 1.5 * s, d[1] = 0.2 * s, d[2] = s, d[3] = 0.2 * s, d[4] = 0.3 * s, d[5] = 0, d[6] = 1.2 * s;
      break;
    case 3:
      d[0] = 3 * s, d[1] = 0.25 * s, d[2] = 2 * s, d[3] = 0.125 * s, d[4] = 0.5 * s, d[5] = 0.25 * s,
      d[6] = 1.5 * s;
      break;
    default: d[0] = 0, d[1] = 0, d[2] = 0, d[3] = 0, d[4] = 0.5 * s, d[5] = 0, d[6] = s; break;
  }
  char row[160];
  const int n = std::snprintf(row, sizeof row, "s%llu,%.3g,%.3g,%.3g,%.3g,%.3g,%.3g,%.3g\n",
                              static_cast<unsigned long long>(k), d[0], d[1], d[2], d[3], d[4], d[5],
                              d[6]);
  return std::string(row, static_cast<std::size_t>(n));
}

inline std::string Table(std::uint64_t rows) {
  std::string table = TableHeader();
  table.reserve(rows * 48 + 64);
  for (std::uint64_t k = 1; k <= rows; ++k) table += TableRow(k);
  return table;
}

}  // namespace bench
