#pragma once
// A text of the user's, balanced for display inside a message.
//
// An error box shows a rejected text inside the English message, set apart
// as a directional isolate (FIRST STRONG ISOLATE ... POP DIRECTIONAL
// ISOLATE, or the toolkit's own isolation), so that right-to-left letters in
// it leave the message in its order. The text's own directional controls
// could still reach outside: a POP DIRECTIONAL ISOLATE inside it closes the
// isolate early, and what follows it, a RIGHT-TO-LEFT OVERRIDE say, then
// turns the rest of the message around:
//   x U+2069 U+202E abc   shown as   'x.eulav tniop gnitaolf dilav a ton si 'cba
//
// BalancedForDisplay matches the text's controls as Unicode's bidirectional
// algorithm does (rules X1-X8, and X6a and X7 for the closing ones):
// - a POP DIRECTIONAL ISOLATE (U+2069) that matches no isolate initiator
//   (U+2066 LRI, U+2067 RLI, U+2068 FSI) opened before it in the text is
//   dropped;
// - a POP DIRECTIONAL FORMATTING (U+202C) that closes no embedding or
//   override (U+202A LRE, U+202B RLE, U+202D LRO, U+202E RLO) opened in the
//   text since the last isolate initiator still open is dropped;
// - what the text leaves open is closed at its end, innermost first, with
//   PDF for an embedding or override and PDI for an isolate.
// Everything else stays, byte for byte (the marks U+200E, U+200F and U+061C
// included, and bytes that are no valid UTF-8). Only for the display: what
// is copied is the text itself.
//   "x" PDI RLO "abc"   -> "x" RLO "abc" PDF
//   RLI "abc"           -> RLI "abc" PDI
//   PDF "1,5"           -> "1,5"
//   "1,5"               -> "1,5"
//
// The matching does not depend on the depth the text is shown at: an
// embedding beyond the algorithm's 125 levels is matched by a PDF all the
// same (its overflow count), and an isolate by its PDI.

#include <string>
#include <string_view>

namespace logic {

std::string BalancedForDisplay(std::string_view text);

}  // namespace logic
