// formula-figures: computes the tables of docs/formulas.md.
//
//   formula-figures                 prints every table, each between its markers
//   formula-figures --check FILE    exit 0 when FILE holds exactly these tables, 1 otherwise
//   formula-figures --update FILE   writes the tables into FILE between their markers
//
// The drawings of the sections (drawings.h) are SVG files beside FILE:
// --check compares them too, --update writes them.
//
// In the document each table stands between the lines
//   <!-- figures: NAME -->
//   <!-- end of figures -->
// and everything outside the markers is prose that this program leaves alone.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "docs/figures/drawings.h"
#include "docs/figures/figures.h"

namespace {

constexpr std::string_view kBegin = "<!-- figures: ";
constexpr std::string_view kBeginEnd = " -->";
constexpr std::string_view kEnd = "<!-- end of figures -->";

// Parse recognises a marker only on a line of its own, so figure.text must end in a newline or the
// end marker would stick to the last row.
std::string Block(const figures::Figure& figure) {
  return std::string(kBegin) + figure.name + std::string(kBeginEnd) + "\n" + figure.text + std::string(kEnd) + "\n";
}

// The document cut into prose and figures: prose[k] comes before figure k,
// and prose.back() after the last one.
struct Document {
  // prose holds one entry more than names and tables. prose[k] also ends with the begin marker of
  // figure k, and prose[k + 1] starts with its end marker, so joining prose and tables in turn
  // gives back the whole document, markers included.
  std::vector<std::string> prose;
  std::vector<std::string> names;
  std::vector<std::string> tables;
};

// Works line by line with inFigure telling whether a line belongs to prose or to a table. On
// false, problem says why and document is only partly filled, so callers must not use it.
bool Parse(const std::string& text, Document& document, std::string& problem) {
  std::istringstream in(text);
  std::string line, prose, table, name;
  bool inFigure = false;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (!inFigure && line.starts_with(kBegin) && line.ends_with(kBeginEnd)) {
      // What lies between the two parts of the marker: "<!-- figures: rings -->" has 23
      // characters, less 14 and 4 leaves the 5 of "rings".
      name = line.substr(kBegin.size(), line.size() - kBegin.size() - kBeginEnd.size());
      document.prose.push_back(prose + line + "\n");
      prose.clear();
      table.clear();
      inFigure = true;
    } else if (inFigure && line == kEnd) {
      document.names.push_back(name);
      document.tables.push_back(table);
      prose = line + "\n";
      inFigure = false;
    } else if (inFigure) {
      // A comment line here usually means that an end marker is missing. Without this stop the
      // prose up to the next end marker would count as table, and Update would overwrite it.
      if (line.starts_with("<!--")) {
        problem = "line " + std::to_string(number) + ": a marker inside the figures " + name;
        return false;
      }
      table += line + "\n";
    } else {
      prose += line + "\n";
    }
  }
  if (inFigure) {
    problem = "the figures " + name + " have no end marker";
    return false;
  }
  // Pushed even when empty, so prose.back() exists in a document without figures too.
  document.prose.push_back(prose);
  return true;
}

// Binary mode keeps the bytes as they are on every platform, since the checks compare them
// exactly. An empty file counts as read and gives an empty text.
bool Read(const char* path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream content;
  content << in.rdbuf();
  text = content.str();
  return true;
}

// The first line where two tables part.
std::string FirstDifference(const std::string& document, const std::string& computed) {
  std::istringstream a(document), b(computed);
  std::string lineA, lineB;
  for (int line = 1;; ++line) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreB = static_cast<bool>(std::getline(b, lineB));
    if (!moreA && !moreB) return "";
    if (!moreA) lineA = "(the end of the table)";
    if (!moreB) lineB = "(the end of the table)";
    if (lineA != lineB)
      return "table line " + std::to_string(line) + ":\n  document: " + lineA + "\n  computed: " + lineB;
  }
}

// Reads and parses the document: 0, or the exit status of the failure, told
// on standard error.
int Load(const char* path, std::string& text, Document& document) {
  std::string problem;
  if (!Read(path, text)) {
    std::cerr << "formula-figures: cannot read " << path << "\n";
    // Status 2 means a file that cannot be read, 1 a document that is malformed or out of step;
    // main returns the larger of its two results.
    return 2;
  }
  if (!Parse(text, document, problem)) {
    std::cerr << "formula-figures: " << path << ": " << problem << "\n";
    return 1;
  }
  return 0;
}

// Goes through the document for repeated, unknown and differing figures, then through the computed
// ones for those missing. It carries on after a fault, so one run reports them all.
int Check(const char* path, const std::vector<figures::Figure>& figures) {
  std::string text;
  Document document;
  if (const int status = Load(path, text, document); status != 0) return status;
  // The map points into the caller's vector, which must stay unchanged while the map is in use.
  std::map<std::string, const figures::Figure*> computed;
  for (const figures::Figure& figure : figures) computed[figure.name] = &figure;
  std::map<std::string, int> seen;
  int faults = 0;
  for (std::size_t k = 0; k < document.names.size(); ++k) {
    const std::string& name = document.names[k];
    // Unknown names are counted as well. A second copy is reported but not compared.
    if (++seen[name] > 1) {
      std::cerr << path << ": the figures " << name << " stand twice\n";
      ++faults;
      continue;
    }
    const auto found = computed.find(name);
    if (found == computed.end()) {
      std::cerr << path << ": no program computes the figures " << name << "\n";
      ++faults;
    } else if (document.tables[k] != found->second->text) {
      std::cerr << path << ": the figures " << name << " are not those computed, "
                << FirstDifference(document.tables[k], found->second->text) << "\n";
      ++faults;
    }
  }
  for (const figures::Figure& figure : figures)
    if (seen.count(figure.name) == 0) {
      std::cerr << path << ": the figures " << figure.name << " are missing\n";
      ++faults;
    }
  if (faults != 0)
    std::cerr << "Write the computed figures into the document with: formula-figures --update " << path << "\n";
  return faults == 0 ? 0 : 1;
}

int Update(const char* path, const std::vector<figures::Figure>& figures) {
  std::string text;
  Document document;
  if (const int status = Load(path, text, document); status != 0) return status;
  std::map<std::string, std::string> computed;
  for (const figures::Figure& figure : figures) computed[figure.name] = figure.text;
  std::string updated;
  for (std::size_t k = 0; k < document.names.size(); ++k) {
    updated += document.prose[k];
    const auto found = computed.find(document.names[k]);
    // A table whose name is not computed goes back in as it was read.
    updated += found != computed.end() ? found->second : document.tables[k];
    if (found == computed.end())
      std::cerr << path << ": left alone the figures " << document.names[k] << ", which no program computes\n";
  }
  // The last piece holds the final end marker and the prose after it.
  updated += document.prose.back();
  for (const figures::Figure& figure : figures)
    if (text.find(std::string(kBegin) + figure.name + std::string(kBeginEnd)) == std::string::npos)
      std::cerr << path << ": has no place for the figures " << figure.name << "; add its markers\n";
  // Opening the file empties it, so this comes only after the old text has been parsed and the new
  // one is complete.
  std::ofstream out(path, std::ios::binary);
  out << updated;
  return out ? 0 : 2;
}

// The drawings' files beside the document: 0 when each holds its drawing.
int CheckDrawings(const char* document) {
  // For a bare file name such as "formulas.md" the parent path is empty, and the drawings are then
  // looked for in the current folder.
  const std::filesystem::path folder = std::filesystem::path(document).parent_path();
  int faults = 0;
  for (const figures::DrawingFile& drawing : figures::AllDrawings()) {
    const std::string path = (folder / drawing.name).string();
    std::string text;
    // A drawing that cannot be read and one that differs are reported alike.
    if (!Read(path.c_str(), text) || text != drawing.text) {
      std::cerr << path << ": is not the drawing computed\n";
      ++faults;
    }
  }
  if (faults != 0)
    std::cerr << "Write the computed drawings beside the document with: formula-figures --update " << document << "\n";
  return faults == 0 ? 0 : 1;
}

// Each drawing is a whole file without markers, so it is replaced outright. A failure ends the
// loop, and the drawings written before it stay.
int UpdateDrawings(const char* document) {
  const std::filesystem::path folder = std::filesystem::path(document).parent_path();
  for (const figures::DrawingFile& drawing : figures::AllDrawings()) {
    std::ofstream out(folder / drawing.name, std::ios::binary);
    out << drawing.text;
    if (!out) return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (args.empty()) {
    for (const figures::Figure& figure : figures::AllFigures()) std::cout << Block(figure) << "\n";
    // Flushing first brings a failed write to light while the exit status can still tell of it.
    return std::cout.flush() ? 0 : 2;
  }
  // Both calls run before std::max compares their results, so faults in the tables do not hide
  // faults in the drawings. argv[2] is passed because the functions take a C string.
  if (args.size() == 2 && args[0] == "--check")
    return std::max(Check(argv[2], figures::AllFigures()), CheckDrawings(argv[2]));
  if (args.size() == 2 && args[0] == "--update")
    return std::max(Update(argv[2], figures::AllFigures()), UpdateDrawings(argv[2]));
  std::cerr << "usage: formula-figures [--check FILE | --update FILE]\n";
  return 2;
}
