// The user's text balanced for display: the cases of the header, and random
// texts of the directional controls held against a small model of the
// bidirectional algorithm's explicit rules (X1-X8 of Unicode's UAX #9).

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "logic/bidi.h"

namespace logic {
namespace {

// The directional controls and a few letters, by code point.
constexpr char32_t LRE = 0x202A, RLE = 0x202B, PDF = 0x202C, LRO = 0x202D, RLO = 0x202E;
constexpr char32_t LRI = 0x2066, RLI = 0x2067, FSI = 0x2068, PDI = 0x2069;
constexpr char32_t LRM = 0x200E, RLM = 0x200F, ALM = 0x061C;
constexpr char32_t kAlef = 0x05D0;  // a Hebrew letter, strong right to left

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Only what Utf8 makes: one to three bytes.
std::u32string Decoded(const std::string& text) {
  std::u32string out;
  for (std::size_t k = 0; k < text.size();) {
    const auto b = static_cast<unsigned char>(text[k]);
    if (b < 0x80) {
      out += b;
      k += 1;
    } else if (b < 0xE0) {
      out += static_cast<char32_t>(((b & 0x1F) << 6) | (text[k + 1] & 0x3F));
      k += 2;
    } else {
      out += static_cast<char32_t>(((b & 0x0F) << 12) | ((text[k + 1] & 0x3F) << 6) | (text[k + 2] & 0x3F));
      k += 3;
    }
  }
  return out;
}

std::u32string Balanced(const std::u32string& text) { return Decoded(BalancedForDisplay(Utf8(text))); }

// The explicit levels of a paragraph of level 0, by rules X1-X8 as written,
// with the maximum depth of 125. For each character: its embedding level and
// directional override (0 none, 'L', 'R'); for a PDI the place of the
// isolate initiator it closes (-1: none); for a PDF whether it closes
// anything (an embedding or an overflow count).
struct Explicit {
  std::vector<int> level;
  std::vector<char> override;
  std::vector<long> closes;
  std::vector<bool> acts;
};

bool IsIsolateInitiator(char32_t c) { return c == LRI || c == RLI || c == FSI; }

// P2 and P3 for an FSI at `at`: the first strong letter up to its matching
// PDI, skipping nested isolates.
bool FirstStrongIsRightToLeft(const std::u32string& text, std::size_t at) {
  int depth = 0;
  for (std::size_t k = at + 1; k < text.size(); ++k) {
    const char32_t c = text[k];
    if (IsIsolateInitiator(c)) {
      ++depth;
    } else if (c == PDI) {
      if (depth == 0) return false;
      --depth;
    } else if (depth == 0) {
      if (c == 'a' || c == LRM) return false;
      if (c == kAlef || c == RLM || c == ALM) return true;
    }
  }
  return false;
}

Explicit ExplicitLevels(const std::u32string& text) {
  constexpr int kMaxDepth = 125;
  struct Entry {
    int level;
    char override;
    bool isolate;
    long initiator;
  };
  std::vector<Entry> stack{{0, 0, false, -1}};
  int overflowIsolates = 0, overflowEmbeddings = 0, validIsolates = 0;
  std::vector<long> overflowInitiators;  // the places of the overflow isolates, innermost last
  Explicit out;
  const auto nextOdd = [](int level) { return (level + 1) | 1; };
  const auto nextEven = [](int level) { return (level + 2) & ~1; };
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char32_t c = text[k];
    long closes = -1;
    bool acts = false;
    if (c == LRE || c == RLE || c == LRO || c == RLO) {  // X2-X5
      const int level = c == RLE || c == RLO ? nextOdd(stack.back().level) : nextEven(stack.back().level);
      if (level <= kMaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0)
        stack.push_back({level, c == LRO ? 'L' : c == RLO ? 'R' : '\0', false, -1});
      else if (overflowIsolates == 0)
        ++overflowEmbeddings;
    } else if (IsIsolateInitiator(c)) {  // X5a-X5c
      out.level.push_back(stack.back().level);
      out.override.push_back(stack.back().override);
      out.closes.push_back(-1);
      out.acts.push_back(false);
      const bool rtl = c == RLI || (c == FSI && FirstStrongIsRightToLeft(text, k));
      const int level = rtl ? nextOdd(stack.back().level) : nextEven(stack.back().level);
      if (level <= kMaxDepth && overflowIsolates == 0 && overflowEmbeddings == 0) {
        ++validIsolates;
        stack.push_back({level, '\0', true, static_cast<long>(k)});
      } else {
        ++overflowIsolates;
        overflowInitiators.push_back(static_cast<long>(k));
      }
      continue;
    } else if (c == PDI) {  // X6a
      if (overflowIsolates > 0) {
        --overflowIsolates;
        closes = overflowInitiators.back();
        overflowInitiators.pop_back();
      } else if (validIsolates > 0) {
        overflowEmbeddings = 0;
        while (!stack.back().isolate) stack.pop_back();
        closes = stack.back().initiator;
        stack.pop_back();
        --validIsolates;
      }
    } else if (c == PDF) {  // X7
      if (overflowIsolates > 0) {
      } else if (overflowEmbeddings > 0) {
        --overflowEmbeddings;
        acts = true;
      } else if (!stack.back().isolate && stack.size() >= 2) {
        stack.pop_back();
        acts = true;
      }
    }
    out.level.push_back(stack.back().level);
    out.override.push_back(stack.back().override);
    out.closes.push_back(closes);
    out.acts.push_back(acts);
  }
  return out;
}

// The message as an error box shows it: a left-to-right mark, the quote,
// the user's text in an isolate, the rest.
const std::u32string kRest = U"' is not a valid floating point value.";
std::u32string Shown(const std::u32string& user) {
  return std::u32string{LRM, '\''} + FSI + user + PDI + kRest;
}
constexpr std::size_t kIsolateAt = 2;  // the FSI's place in Shown

// What must hold for any text of the user's, balanced.
void ExpectBalanced(const std::u32string& user, bool checkEveryCloser, const std::string& name) {
  const std::u32string balanced = Balanced(user);
  const std::u32string shown = Shown(balanced);
  const Explicit levels = ExplicitLevels(shown);
  const std::size_t end = kIsolateAt + 1 + balanced.size();  // the closing PDI

  // The isolate ends at its own PDI, and the rest of the message reads at
  // the paragraph's level, with no override.
  EXPECT_EQ(levels.closes[end], static_cast<long>(kIsolateAt)) << name;
  for (std::size_t k = end; k < shown.size(); ++k) {
    EXPECT_EQ(levels.level[k], 0) << name << ", character " << k;
    EXPECT_EQ(levels.override[k], '\0') << name << ", character " << k;
  }
  // Inside, every PDI and PDF that was kept closes something of the text's.
  if (checkEveryCloser) {
    for (std::size_t k = kIsolateAt + 1; k < end; ++k) {
      if (shown[k] == PDI) {
        EXPECT_GT(levels.closes[k], static_cast<long>(kIsolateAt)) << name << ", " << k;
      }
      if (shown[k] == PDF) {
        EXPECT_TRUE(levels.acts[k]) << name << ", " << k;
      }
    }
  }

  // Only closers are dropped or added: the text, less some PDIs and PDFs,
  // then PDIs and PDFs. A dropped one does nothing when the text is shown
  // as it is, or closes the isolate it is shown in.
  const Explicit raw = ExplicitLevels(Shown(user));
  std::size_t b = 0;
  for (std::size_t u = 0; u < user.size(); ++u) {
    if (b < balanced.size() && balanced[b] == user[u]) {
      ++b;
      continue;
    }
    ASSERT_TRUE(user[u] == PDI || user[u] == PDF) << name << ": character " << u << " lost";
    const std::size_t at = kIsolateAt + 1 + u;
    if (user[u] == PDI) {
      EXPECT_LE(raw.closes[at], static_cast<long>(kIsolateAt)) << name << ", " << u;
    }
    if (user[u] == PDF && checkEveryCloser) {
      EXPECT_FALSE(raw.acts[at]) << name << ", " << u;
    }
  }
  for (; b < balanced.size(); ++b)
    EXPECT_TRUE(balanced[b] == PDI || balanced[b] == PDF) << name << ": added U+" << std::hex << static_cast<std::uint32_t>(balanced[b]);

  // Balanced once is balanced.
  EXPECT_EQ(Balanced(balanced), balanced) << name;
}

TEST(BalancedForDisplay, TheCasesOfTheHeader) {
  struct Row {
    const char* name;
    std::u32string text, balanced;
  };
  for (const Row& row : {
           Row{"a stray isolate end, then an override", U"x" + std::u32string{PDI, RLO} + U"abc",
               U"x" + std::u32string{RLO} + U"abc" + PDF},
           Row{"an unclosed isolate", RLI + std::u32string(U"abc"), RLI + std::u32string(U"abc") + PDI},
           Row{"a stray PDF", PDF + std::u32string(U"1,5"), U"1,5"},
           Row{"a number text", U"1,5", U"1,5"},
           Row{"empty", U"", U""},
           Row{"nested, closed inside out", std::u32string{LRE, RLI, RLO} + U"a",
               std::u32string{LRE, RLI, RLO} + U"a" + std::u32string{PDF, PDI, PDF}},
           Row{"a PDI closes the embeddings inside its isolate", std::u32string{RLI, RLO, PDI, PDF},
               std::u32string{RLI, RLO, PDI}},
           Row{"a PDF inside an isolate keeps it open", std::u32string{LRE, FSI, PDF} + U"a",
               std::u32string{LRE, FSI} + U"a" + std::u32string{PDI, PDF}},
           Row{"marks stay", std::u32string{LRM, RLM, ALM, kAlef}, std::u32string{LRM, RLM, ALM, kAlef}},
       }) {
    EXPECT_EQ(Balanced(row.text), row.balanced) << row.name;
    ExpectBalanced(row.text, true, row.name);
  }
}

TEST(BalancedForDisplay, TheModelSeesTheFaultOfAnUnbalancedText) {
  // The case shown without balancing: the PDI closes the isolate,
  // and the override turns the rest of the message around.
  const std::u32string user = U"x" + std::u32string{PDI, RLO} + U"abc";
  const std::u32string shown = Shown(user);
  const Explicit levels = ExplicitLevels(shown);
  EXPECT_EQ(levels.closes[kIsolateAt + 2], static_cast<long>(kIsolateAt));
  EXPECT_EQ(levels.override.back(), 'R');
  EXPECT_EQ(levels.level.back(), 1);
}

TEST(BalancedForDisplay, KeepsBytesThatAreNoUtf8AndFindsControlsAfterThem) {
  // A lead byte without its continuation, then RLO: a decoder shows U+FFFD
  // and then the override, which is closed.
  EXPECT_EQ(BalancedForDisplay("\xF0\xE2\x80\xAE" "a"), "\xF0\xE2\x80\xAE" "a\xE2\x80\xAC");
  EXPECT_EQ(BalancedForDisplay("\xE2\x81"), "\xE2\x81");
  EXPECT_EQ(BalancedForDisplay("\xE2\x81\xA9\xE2"), "\xE2");
}

// Random texts: the controls, letters of both directions, a digit and a
// blank, with a fixed seed so that a failure can be repeated.
const std::u32string kAlphabet = {LRE, RLE, PDF, LRO, RLO, LRI, RLI, FSI, PDI, LRM, RLM, ALM,
                                  'a', kAlef, '1', ' '};

std::u32string RandomText(std::mt19937& random, std::size_t length, std::size_t alphabet) {
  std::u32string text;
  for (std::size_t k = 0; k < length; ++k) text += kAlphabet[random() % alphabet];
  return text;
}

TEST(BalancedForDisplay, RandomTextsOfTheControlsAgainstTheRules) {
  std::mt19937 random(20261218);
  for (int n = 0; n < 20000; ++n) {
    const std::size_t length = random() % 24;
    // Half of them of the controls alone.
    const std::u32string text = RandomText(random, length, n % 2 == 0 ? 12 : kAlphabet.size());
    ExpectBalanced(text, true, "random text " + std::to_string(n));
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(BalancedForDisplay, TextsDeeperThanTheRulesGo) {
  // Beyond 125 levels the rules count the overflow; the text's closers
  // still match, and the message after it stays at its level.
  std::mt19937 random(125);
  for (const std::u32string& opener : {std::u32string{LRE}, std::u32string{RLO}, std::u32string{RLI},
                                       std::u32string{LRE, FSI}, std::u32string{RLI, RLE}}) {
    std::u32string text;
    for (int k = 0; k < 130; ++k) text += opener;
    ExpectBalanced(text + U"a", false, "130 openers");
    ExpectBalanced(text + std::u32string(70, PDF) + std::u32string(70, PDI) + U"a", false,
                   "130 openers, some closed");
  }
  for (int n = 0; n < 300; ++n) {
    // Mostly openers, so that they go deep.
    std::u32string text;
    for (std::size_t k = 0; k < 400; ++k) {
      constexpr std::size_t kOpeners[] = {0, 1, 3, 4, 5, 6, 7};  // LRE RLE LRO RLO LRI RLI FSI
      const std::size_t pick = random() % 10;
      text += pick < 7 ? kAlphabet[kOpeners[pick]] : kAlphabet[random() % kAlphabet.size()];
    }
    ExpectBalanced(text, false, "deep random text " + std::to_string(n));
    if (::testing::Test::HasFailure()) break;
  }
}

}  // namespace
}  // namespace logic
