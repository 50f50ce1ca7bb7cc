#pragma once
// The one record of named quantities that all three section families write:
// their inputs, intermediates and the results A, II, IT. Every quantity is a
// double, zero at start, and keeps its last value until a calculation writes
// it again; nothing resets the store.

namespace calc {

struct SectionStore {
  // Results, shared by every family.
  double A = 0;   // area, m^2
  double II = 0;  // moment of inertia for bending about the centroidal horizontal axis, m^4
  double IT = 0;  // torsional moment of inertia, m^4

  // Rectangular, T or box section.
  double BS = 0;   // width of the top flange or top slab
  double HS = 0;   // mean thickness of the top flange or top slab
  double BX = 0;   // width of the bottom flange or bottom slab
  double HX = 0;   // mean thickness of the bottom flange or bottom slab
  double B11 = 0;  // sum of the widths of the two outermost webs
  double B2 = 0;   // sum of the widths of the webs between cells
  double HF = 0;   // height of the ribs or webs
  double BW = 0;   // total web width
  double A1 = 0;   // area of the top flange
  double A2 = 0;   // area of the webs
  double A3 = 0;   // area of the bottom flange
  double YC = 0;   // centroid height above the bottom face (first moment between its two steps)
  double B0 = 0;   // centreline width of the box's walls (closed formula)
  double H0 = 0;   // centreline height of the box's walls (closed formula)
  double S0 = 0;   // wall sum: centreline length over thickness, added over the walls

  // Hollow-core slab.
  double B = 0;   // slab width
  double H = 0;   // slab thickness
  double D = 0;   // diameter of a void's circle
  double H1 = 0;  // height of a void's straight middle part
  double B1 = 0;  // solid width between neighbouring voids
  double N = 0;   // number of voids, used as a real number
  double T1 = 0;  // solid depth above and below the voids
  double T2 = 0;  // solid width at each side edge

  // Annular section.
  double R1 = 0;  // outer radius
  double R2 = 0;  // inner radius
};

}  // namespace calc
