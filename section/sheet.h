#pragma once
// The property sheet of a drawn section: what a frame or grillage model
// needs beside the legacy A, II and IT, in double arithmetic with the true
// pi. Axes: y the horizontal axis through the centroid (bending in the
// vertical plane, the axis of II), z the vertical one.
//
//   A_exact    area                                              m²
//   YC         height of the centroid above the bottom face      m
//   XC         the centroid's x (0 on the families' axis)          m
//   Iy, Iz     second moments about the centroidal axes          m⁴
//   Iyz        the product moment ∫ y·z dA about them            m⁴
//              (y = x − XC to the right, z up from the centroid)
//              (0 when below kProductMomentRounding·(Iy + Iz))
//   I1, I2     the principal second moments, I1 ≥ I2             m⁴
//   theta_1    the angle from the y axis to the 1-axis (the axis   °
//              of I1), counter-clockwise (towards z) positive, in
//              (−90°, 90°]; 0 where every axis is principal (Iy = Iz,
//              Iyz = 0 to within 1e-12 of I1: a circle, a square)
//   Wy_top     Iy/(H − YC), H the top face's height               m³
//   Wy_bottom  Iy/YC                                             m³
//   Wz         Iz / the largest horizontal distance from the centroid
//   iy, iz     √(Iy/A), √(Iz/A)                                  m
//   Wpl_y      ∫|y − yp| dA, the plastic neutral axis y = yp halving the area
//   Wpl_z      ∫|x − xp| dA likewise                             m³
//   J          Saint-Venant torsion constant (finite elements)   m⁴
//   J_error    the bound of J's relative error: the exact J lies  1
//              within ±J_error·J (a bound, not an estimate)
//   IT_over_J  the legacy IT over J                              1
//   ys, zs     the shear centre from the centroid (Trefftz)       m
//   SC_error   estimate of the shear centre's error, relative to   1
//              the section's extent
//   Iw         warping constant about the shear centre            m⁶
//   Iw_error   estimate of Iw's relative error                    1
//   Asy, Asz   shear areas for shear along y and along z, for     m²
//              Poisson's ratio nu (TorsionOptions::nu)
//   As_error   estimate of their relative error                   1
//
// The table of columns (kSheetColumns) is the one list of these names, their
// units and meanings: the batch tool's header and the page's panel both come
// from it.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "section/drawing.h"
#include "section/torsion.h"

namespace section {

// The size of the product moment, relative to Iy + Iz, below which it is
// the rounding of the integrals: the terms of a symmetric section cancel to
// some 1e-16 of Iy + Iz each.
inline constexpr double kProductMomentRounding = 1e-13;

struct Sheet {
  // The exact integrals are done: the values below up to Wpl_z hold.
  bool integrated = false;
  double A_exact = 0, YC = 0, Iy = 0, Iz = 0;
  double Iyz = 0, I1 = 0, I2 = 0, theta_1 = 0;
  double Wy_top = 0, Wy_bottom = 0, Wz = 0;
  double iy = 0, iz = 0;
  double Wpl_y = 0, Wpl_z = 0;
  // Where the plastic neutral axes lie (not a column): y = plasticY, x = plasticX.
  double plasticY = 0, plasticX = 0;
  // The centroid's x (0 for every section symmetric about x = 0).
  double XC = 0;
  // Empty until the torsion is solved, or when it could not be.
  std::optional<double> J, J_error;
  // Empty without a legacy IT (its calculation failed) or without J.
  std::optional<double> IT_over_J;
  // Empty until the warping and flexure functions are solved.
  std::optional<double> ys, zs, SC_error, Iw, Iw_error, Asy, Asz, As_error;
};

// A sheet, and what kept a part of it empty.
struct SheetOrProblem {
  Sheet sheet;
  std::string problem;  // empty: nothing went wrong
};

// The exact integrals' part of the sheet (everything but J, J_error and
// IT_over_J); `integrated` stays false, with the message, when the
// section's numbers go beyond the range of a double (an area that underflows
// to 0, or a moment beyond 1.8e308).
SheetOrProblem ExactSheet(const Drawing& drawing);

// J and J_error by SolveTorsion, and IT_over_J from `legacyIT` when there
// is one (TakeTorsion). A solver that fails, or gives a J that cannot be
// right, leaves them empty and is the message, its amounts written with
// `decimalPoint`.
void SolveSheetTorsion(const Drawing& drawing, std::optional<double> legacyIT, SheetOrProblem& sheet,
                       const TorsionOptions& options = {}, char32_t decimalPoint = U'.');

// The solver's J and J_error into the sheet, with IT_over_J, or the message
// when they cannot be right: J not a positive finite number, or above the
// polar moment Iy + Iz, which bounds the torsion constant of every section.
void TakeTorsion(const Torsion& torsion, std::optional<double> legacyIT, SheetOrProblem& sheet,
                 char32_t decimalPoint = U'.');

// The whole sheet: ExactSheet, then SolveSheetTorsion when it succeeded.
SheetOrProblem ComputeSheet(const Drawing& drawing, std::optional<double> legacyIT,
                            const TorsionOptions& options = {}, char32_t decimalPoint = U'.');

struct SheetColumn {
  std::string_view name;
  std::optional<double> (*value)(const Sheet&);
  std::string_view unit;     // "m⁴"; empty for a ratio
  std::string_view meaning;  // in a few words, for a panel or a help text
};

// An exact column's value, once the integrals are done.
template <double Sheet::*member>
std::optional<double> ExactValue(const Sheet& sheet) {
  if (!sheet.integrated) return std::nullopt;
  return sheet.*member;
}
template <std::optional<double> Sheet::*member>
std::optional<double> TorsionValue(const Sheet& sheet) {
  return sheet.*member;
}

// In the order the batch tool writes them, each with its unit and meaning.
inline constexpr std::array<SheetColumn, 27> kSheetColumns = {{
    {"A_exact", ExactValue<&Sheet::A_exact>, "m²", "area"},
    {"YC", ExactValue<&Sheet::YC>, "m", "height of the centroid above the bottom face"},
    {"XC", ExactValue<&Sheet::XC>, "m", "the centroid's x (0 on a symmetric family's axis)"},
    {"Iy", ExactValue<&Sheet::Iy>, "m⁴", "second moment about the horizontal centroidal axis (exact II)"},
    {"Iz", ExactValue<&Sheet::Iz>, "m⁴", "second moment about the vertical centroidal axis"},
    {"Iyz", ExactValue<&Sheet::Iyz>, "m⁴", "product moment about the centroidal axes, y to the right, z up"},
    {"I1", ExactValue<&Sheet::I1>, "m⁴", "the larger principal second moment"},
    {"I2", ExactValue<&Sheet::I2>, "m⁴", "the smaller principal second moment"},
    {"theta_1", ExactValue<&Sheet::theta_1>, "°", "the angle from y to the axis of I1, counter-clockwise"},
    {"Wy_top", ExactValue<&Sheet::Wy_top>, "m³", "section modulus, top face"},
    {"Wy_bottom", ExactValue<&Sheet::Wy_bottom>, "m³", "section modulus, bottom face"},
    {"Wz", ExactValue<&Sheet::Wz>, "m³", "section modulus, farthest side"},
    {"iy", ExactValue<&Sheet::iy>, "m", "radius of gyration about the horizontal axis"},
    {"iz", ExactValue<&Sheet::iz>, "m", "radius of gyration about the vertical axis"},
    {"Wpl_y", ExactValue<&Sheet::Wpl_y>, "m³", "plastic modulus about the horizontal axis"},
    {"Wpl_z", ExactValue<&Sheet::Wpl_z>, "m³", "plastic modulus about the vertical axis"},
    {"J", TorsionValue<&Sheet::J>, "m⁴", "Saint-Venant torsion constant"},
    {"J_error", TorsionValue<&Sheet::J_error>, "", "bound of J's relative error: J lies within ±J_error·J"},
    {"IT_over_J", TorsionValue<&Sheet::IT_over_J>, "", "the formula's IT divided by J"},
    {"ys", TorsionValue<&Sheet::ys>, "m", "the shear centre's y from the centroid, to the right"},
    {"zs", TorsionValue<&Sheet::zs>, "m", "the shear centre's z from the centroid, up"},
    {"SC_error", TorsionValue<&Sheet::SC_error>, "", "estimate of the shear centre's error over the section's extent"},
    {"Iw", TorsionValue<&Sheet::Iw>, "m⁶", "warping constant about the shear centre"},
    {"Iw_error", TorsionValue<&Sheet::Iw_error>, "", "estimate of Iw's relative error"},
    {"Asy", TorsionValue<&Sheet::Asy>, "m²", "shear area for shear along y"},
    {"Asz", TorsionValue<&Sheet::Asz>, "m²", "shear area for shear along z"},
    {"As_error", TorsionValue<&Sheet::As_error>, "", "estimate of the shear areas' relative error"},
}};

}  // namespace section
