#pragma once
// Form1 as data: every control of the calculator window with its class,
// parent, place, caption and tab order. TForm1 (ui-win/form1.h) builds the
// window from this table at start; nothing else spells a place or a caption.
//
// Geometry is in pixels at 96 pixels per inch, in the client area of the
// control's parent (a frame's client area begins at its own top-left
// corner). Two entries are starting values that the font replaces: a label
// is as wide and as high as its caption, an edit box as high as the font's
// characters and its sunken border.
//
// Rows come in the tab order of their parent's children, so the creation
// order (the z-order, along which the dialog manager tabs) is the tab order;
// a static_assert in form1_design.cpp holds the table to it. Labels take no
// focus and have no tab order: each stands just before its box.

#include <array>
#include <string_view>

#include "logic/window_model.h"

namespace uiwin {

enum class ControlKind {
  Frame,        // BUTTON, BS_GROUPBOX: an etched frame with a caption
  Label,        // STATIC: text only
  Edit,         // EDIT: a single-line box with a sunken border
  RadioButton,  // BUTTON, BS_AUTORADIOBUTTON
  PushButton,   // BUTTON, BS_PUSHBUTTON
};

struct ControlDesign {
  ControlKind kind;
  // The control's name: for edit boxes and radio buttons the logic's own
  // (logic::Name), for the others this one.
  std::string_view name;
  logic::EditBox edit;         // kind Edit
  logic::RadioButton radio;    // kind RadioButton
  std::string_view parent;     // a frame's name, or "" for the window
  int left, top, width, height;
  std::string_view caption;    // UTF-8
  int tabOrder;                // among the parent's children; -1 for labels
};

// The outer place and size of the window on the desktop, its frame included;
// never rescaled.
inline constexpr int kOuterLeft = 186;
inline constexpr int kOuterTop = 132;
inline constexpr int kOuterWidth = 555;
inline constexpr int kOuterHeight = 378;
inline constexpr std::string_view kCaption = "截面几何性质计算";

// The window font at 96 pixels per inch: a character height of 11 pixels,
// on which the digit "0" is 13 pixels high; the layout is drawn for that.
inline constexpr int kFontHeight = -11;
inline constexpr int kDesignDigitHeight = 13;
// An edit box is as high as its font's characters plus its sunken border.
inline constexpr int kEditBorderHeight = 8;

extern const std::array<ControlDesign, 46> kForm1;

// The control's name, "GroupBox1" ... "Button2", "Editbs" ... "rbth".
std::string_view Name(const ControlDesign& control);

}  // namespace uiwin
