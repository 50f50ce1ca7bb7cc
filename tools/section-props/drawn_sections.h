#pragma once
// section-props --sheet FILE.sec FILE.dxf ...: the property sheet of drawn
// sections, one row per file, and --write-shape DIR: a family table's
// drawings written out as section files.
//
// A drawn section's row has the columns of a family's row with --sheet:
// name (the file's name as given), A, II, IT (empty: they are the legacy
// window's numbers of a family), the sheet's columns, error (empty) and
// sheet_error; with --exact the three hexadecimal columns, empty. A file
// whose drawing fails its checks gets its row with the first message in
// sheet_error, and every message on standard error, naming the file, the
// line, the outline and the vertex. A file that cannot be read is named on
// standard error and left out (exit status 1).

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/section-props/section_props.h"

namespace section_props {

// Whether a name is that of a drawn section's file: .sec or .dxf, in any case.
bool IsDrawnSectionFile(std::string_view name);

int RunDrawnSections(const std::vector<std::string_view>& files, std::ostream& out, std::ostream& err,
                     const Options& options);

// The file name a row's drawing is written to in --write-shape's
// directory: the row's name with every character that a file name on
// Linux or Windows cannot hold (/ \ : * ? " < > | and the controls) as "_",
// no leading dot or blank, at most 100 bytes, ".sec" after it; a row
// without a name, or a name that is used already, gets "line-N" (N its
// line), the same for every run.
//   "T-beam" -> "T-beam.sec"    "../x" -> "_x.sec"   "a/b" -> "a_b.sec"   "" -> "line-7.sec"
std::string ShapeFileName(std::string_view rowName, std::size_t line);

}  // namespace section_props
