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

// A number in [0, 1) for row k, from a 64-bit linear congruential step
// (Knuth's MMIX constants).
inline double Unit(std::uint64_t k) {
  const std::uint64_t mixed = k * 6364136223846793005u + 1442695040888963407u;
  return static_cast<double>(mixed >> 11) * 0x1p-53;
}

// The dimensions BS, HS, BX, HX, B11, B2, HF of row k at the scale s, in
// turn a T-beam, an inverted T, an I-section, a box with cells and a
// rectangle.
inline void RectTBoxShape(std::uint64_t k, double s, double (&d)[7]) {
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
}

// Row `k` (from 1), with its line end.
inline std::string TableRow(std::uint64_t k) {
  // A scale spread geometrically over 0.05 ... 50.
  const double s = 0.05 * std::pow(1000.0, Unit(k));
  double d[7];
  RectTBoxShape(k, s, d);
  char row[160];
  const int n = std::snprintf(row, sizeof row, "s%llu,%.3g,%.3g,%.3g,%.3g,%.3g,%.3g,%.3g\n",
                              static_cast<unsigned long long>(k), d[0], d[1], d[2], d[3], d[4], d[5],
                              d[6]);
  return std::string(row, static_cast<std::size_t>(n));
}

// Tables of each family for the comparison with a plain-double program:
// every dimension written with 2, 3 or 4 decimals ("%.*f"), a name first.
//   rect: name,BS,HS,BX,HX,B11,B2,HF   r1,0,0,1.861,0.2327,0.47,0,0.931
//   slab: name,B,H,D,H1,B1,N           h1,1.2,0.25,0.171,0.025,0.03,5
//   ring: name,R1,R2                   a1,0.7521,0.41
enum class Family { Rect, Slab, Ring };

inline std::string FamilyTableHeader(Family family) {
  switch (family) {
    case Family::Rect: return "name,BS,HS,BX,HX,B11,B2,HF\n";
    case Family::Slab: return "name,B,H,D,H1,B1,N\n";
    case Family::Ring: return "name,R1,R2\n";
  }
  return {};
}

// Row `k` (from 1) of the family's table, with its line end.
inline std::string FamilyTableRow(Family family, std::uint64_t k) {
  const double unit = Unit(k);
  std::string row;
  char cell[40];
  const auto add = [&](double value, int places) {
    row += ',';
    row.append(cell, static_cast<std::size_t>(std::snprintf(cell, sizeof cell, "%.*f", places, value)));
  };
  const int places = 2 + static_cast<int>(k % 3);  // 2, 3 or 4 decimals
  switch (family) {
    case Family::Rect: {
      // Each shape of RectTBoxShape, 0.5 m to 5 m deep.
      const double s = 0.5 + 4.5 * unit;
      double d[7];
      RectTBoxShape(k, s, d);
      row = "r";
      row += std::to_string(k);
      for (const double v : d) add(v, places);
      break;
    }
    case Family::Slab: {
      // 4 to 9 voids of 0.1 m to 0.4 m in a slab as wide as they need.
      const double D = 0.1 + 0.3 * unit;
      const double N = static_cast<double>(4 + k % 6);
      const double H1 = 0.1 * D, B1 = 0.15 * D;
      const double B = N * D + (N - 1) * B1 + 0.1;
      const double H = D + H1 + 0.08;
      row = "h";
      row += std::to_string(k);
      add(B, places), add(H, places), add(D, places), add(H1, places), add(B1, places);
      row += ',';
      row += std::to_string(static_cast<int>(N));
      break;
    }
    case Family::Ring: {
      const double R1 = 0.2 + 1.8 * unit;
      row = "a";
      row += std::to_string(k);
      add(R1, places), add(R1 * (0.3 + 0.6 * static_cast<double>(k % 7) / 7), places);
      break;
    }
  }
  row += '\n';
  return row;
}

inline std::string Table(std::uint64_t rows) {
  std::string table = TableHeader();
  table.reserve(rows * 48 + 64);
  for (std::uint64_t k = 1; k <= rows; ++k) table += TableRow(k);
  return table;
}

}  // namespace bench
