#pragma once
// The commands of the calculator window, free of any window toolkit.
//
// The road of one Run (Button1Click): the radio buttons are asked in the
// order rbtx, rbth, rbtj; the checked family's box texts are read through the
// window model and handed to its calculation (RunFamily, logic/families.h ->
// calc/), which converts them one at a time into the section store and
// computes A, II and IT; NumberToText then writes the store's A, II and IT into edita, editii and
// editit. A failure (NumberTextError or an arithmetic fault) leaves the
// handler before any result box is written; the window's event guard
// (logic/error_report.h) reports it.

#include "calc/section_store.h"
#include "logic/families.h"
#include "logic/window_model.h"

namespace logic {

class CalcWindow {
 public:
  CalcWindow(WindowModel& window, calc::SectionStore& store) : window_(window), store_(store) {}

  // Run: computes the checked family and shows A, II and IT. With no member
  // type chosen yet it shows the store's results, still "0" three times.
  void Button1Click();
  // Exit: closes the main window.
  void Button2Click();
  // Member-type selection: shows the chosen family's input boxes and hides
  // the other two families'. Nothing else changes; hidden boxes keep their
  // texts.
  void rbtxClick();
  void rbtjClick();
  void rbthClick();

  // Re-reads the decimal separator from the user's regional settings; called
  // at start-up and on every settings change.
  void ReadDecimalPoint();

  // The separator of the numbers read and shown, from the next Run on.
  char32_t DecimalPoint = U'.';

 private:
  void ShowFamily(MemberType shown);

  WindowModel& window_;
  calc::SectionStore& store_;
};

}  // namespace logic
