// Sections whose stored doubles hang on the last bit of single operations.
//
// Every operation of the formulas runs in the extended format and is rounded
// once; a stored quantity is the value rounded to double. A formula evaluated
// in another order or grouping (`d1 * d1 * A1` for `d1 * A1 * d1`), a literal
// held as a double instead of extended, or a lost or extra rounding to double
// moves an intermediate by about a unit in its last place, and for nearly
// every section the stored doubles, let alone the 15 digits the window
// shows, stay the same.
//
// Each row below is a section for which moving the result of one operation
// of the formulas by one unit in the last place of the 64-bit significand,
// up or down, changes at least one stored double. A real mistake moves an
// operation's result in some sections and not in others (two orders of a
// product often round alike), so the rows of a family show every operation
// of its formulas in both directions several times over: such a mistake
// anywhere makes some row fail. Every quantity the family writes is compared
// bit for bit and shown as a hex double. The one operation no row can show
// is IT = 2 * II of the annular section: twice a double is a double, and a
// value one extended unit beside it rounds back to it.
//
// The tables come from the reference model of the arithmetic (exact rational
// arithmetic rounded to the 64-bit and 53-bit formats), which searches for
// such sections and chooses a small set that shows each operation six times
// (fewer where the search found fewer):
//   python3 tools/model/last_bit_search.py --family rect --seed 1 --rows 200000 --cpp
//   python3 tools/model/last_bit_search.py --family hollow --seed 1 --rows 300000 --cpp
//   python3 tools/model/last_bit_search.py --family annular --seed 1 --rows 200000 --cpp
// Each prints the sections it chose, the operations shown by fewer than six,
// and the rows in this form, the comment after a row's inputs saying how
// many of the wanted nudges it shows; the search takes minutes. The test
// last_bit_tables_match_model holds these tables against the model.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>

#include "calc/sections.h"
#include "calc/tests/test_reader.h"

namespace calc {
namespace {

// A stored quantity: its name and its place in the store.
struct Quantity {
  const char* name;
  double SectionStore::*member;
};

std::string Hex(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%a", value);
  return text;
}

// Every quantity of `quantities` in `store` against `want`, bit for bit
// (a zero's sign included); each one that differs is named with both values.
template <std::size_t N>
void ExpectStored(const SectionStore& store, const Quantity (&quantities)[N],
                  const double (&want)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    const double got = store.*quantities[i].member;
    EXPECT_TRUE(calc::BitCast<std::uint64_t>(got) == calc::BitCast<std::uint64_t>(want[i]))
        << quantities[i].name << " is " << Hex(got) << ", want " << Hex(want[i]);
  }
}

// ---------------------------------------------------------------------------
// Rectangular, T and box sections

constexpr Quantity kRectQuantities[] = {
    {"BS", &SectionStore::BS}, {"HS", &SectionStore::HS},   {"BX", &SectionStore::BX},
    {"HX", &SectionStore::HX}, {"B11", &SectionStore::B11}, {"B2", &SectionStore::B2},
    {"HF", &SectionStore::HF}, {"BW", &SectionStore::BW},   {"A1", &SectionStore::A1},
    {"A2", &SectionStore::A2}, {"A3", &SectionStore::A3},   {"A", &SectionStore::A},
    {"YC", &SectionStore::YC}, {"II", &SectionStore::II},   {"IT", &SectionStore::IT},
    {"B0", &SectionStore::B0}, {"H0", &SectionStore::H0},   {"S0", &SectionStore::S0},
};

struct RectRow {
  const char* name;
  RectTBoxTexts texts;  // BS, HS, BX, HX, B11, B2, HF
  double want[std::size(kRectQuantities)];
};

void PrintTo(const RectRow& row, std::ostream* os) { *os << row.name; }

class RectTBoxLastBit : public ::testing::TestWithParam<RectRow> {};

TEST_P(RectTBoxLastBit, StoresEveryQuantityToTheBit) {
  const RectRow& row = GetParam();
  SectionStore store;
  CalcRectTBox(store, row.texts, testing::ReadTestNumber);
  ExpectStored(store, kRectQuantities, row.want);
}

constexpr RectRow kRectRows[] = {
    {"Box1", {"3.9261", "0.513", "2.283", "0.43", "0.837", "0.514", "0.17"},  // 13 nudges show
     {0x1.f68a71de69ad4p+1, 0x1.06a7ef9db22d1p-1, 0x1.24395810624ddp+1, 0x1.b851eb851eb85p-2,
      0x1.ac8b439581062p-1, 0x1.072b020c49ba6p-1, 0x1.5c28f5c28f5c3p-3, 0x1.59db22d0e5604p+0,
      0x1.01cdad9d5c9ccp+1, 0x1.d65d3996fa82fp-3, 0x1.f6a012599ed7cp-1, 0x1.9cdb85cd33faep+1,
      0x1.461cb94391255p-1, 0x1.572c88b6cd213p-2, 0x1.0c3a5ca385fcap-1, 0x1.9b851eb851eb8p+0,
      0x1.4872b020c49bap-1, 0x1.1c5d3ef078affp+3}},
    {"TSection1", {"0.0648", "2.1273", "0", "0", "1.215", "0", "0.2881"},  // 12 nudges show
     {0x1.096bb98c7e282p-4, 0x1.104b5dcc63f14p+1, 0x0p+0, 0x0p+0, 0x1.370a3d70a3d71p+0, 0x0p+0,
      0x1.2703afb7e91p-2, 0x1.370a3d70a3d71p+0, 0x1.1a5098f4ae124p-3, 0x1.6671476af89c7p-2, 0x0p+0,
      0x1.f39993e54fa59p-2, 0x1.f0ebd76ece421p-2, 0x1.96d9b8ed9bb9p-3, 0x1.142759de9baddp-7, 0x0p+0,
      0x0p+0, 0x0p+0}},
    {"TSection2", {"0.370", "2.886", "0", "0", "1.4266", "0", "0.28"},  // 10 nudges show
     {0x1.7ae147ae147aep-2, 0x1.716872b020c4ap+1, 0x0p+0, 0x0p+0, 0x1.6d35a858793dep+0, 0x0p+0,
      0x1.1eb851eb851ecp-2, 0x1.6d35a858793dep+0, 0x1.115ca6ca03c4bp+0, 0x1.9908e581cf789p-2,
      0x0p+0, 0x1.779ee02a77a2dp+0, 0x1.4ac3797128bc5p+0, 0x1.78e4502c5d678p+0, 0x1.b9e21b51fc11p-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT1", {"0", "0", "0.24", "2.7380", "2.25", "0", "0.130"},  // 9 nudges show
     {0x0p+0, 0x0p+0, 0x1.eb851eb851eb8p-3, 0x1.5e76c8b439581p+1, 0x1.2p+1, 0x0p+0,
      0x1.0a3d70a3d70a4p-3, 0x1.2p+1, 0x0p+0, 0x1.2b851eb851eb8p-2, 0x1.5072085b18548p-1,
      0x1.e63497b7414a4p-1, 0x1.cf89e2f4b2763p+0, 0x1.a77f781dd4ad7p-1, 0x1.ba9f37b5b179fp-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection1", {"0.827", "0.2009", "3.054", "0.081", "0.509", "0", "0.533"},  // 9 nudges show
     {0x1.a76c8b439581p-1, 0x1.9b71758e21965p-3, 0x1.86e978d4fdf3bp+1, 0x1.4bc6a7ef9db23p-4,
      0x1.049ba5e353f7dp-1, 0x0p+0, 0x1.10e5604189375p-1, 0x1.049ba5e353f7dp-1,
      0x1.5443767755a1fp-3, 0x1.15cee17a02fb6p-2, 0x1.fa9f383f0bae8p-3, 0x1.5ea01c6a99d1dp-1,
      0x1.4d71da3f812f1p-2, 0x1.ade179011d2e2p-5, 0x1.a1043fbff1a85p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box2", {"3.870", "0.29", "0.8964", "0.17", "0.314", "0.68", "2.982"},  // 9 nudges show
     {0x1.ef5c28f5c28f6p+1, 0x1.28f5c28f5c28fp-2, 0x1.caf4f0d844d01p-1, 0x1.5c28f5c28f5c3p-3,
      0x1.4189374bc6a7fp-2, 0x1.5c28f5c28f5c3p-1, 0x1.7db22d0e56042p+1, 0x1.fced916872b02p-1,
      0x1.1f4f0d844d013p+0, 0x1.7b67e414e7eeap+1, 0x1.381733226c3b9p-3, 0x1.0f486f049a998p+2,
      0x1.04cce5c567b0bp+1, 0x1.3f1d8738911fp+2, 0x1.7e97b70b8a53fp-2, 0x1.98fc504816fp-2,
      0x1.9b22d0e560419p+1, 0x1.2adf286eba237p+4}},
    {"Box3", {"1.235", "0.2692", "1.186", "0.178", "0.172", "0.46", "1.65"},  // 9 nudges show
     {0x1.3c28f5c28f5c3p+0, 0x1.13a92a3055326p-2, 0x1.2f9db22d0e56p+0, 0x1.6c8b439581062p-3,
      0x1.604189374bc6ap-3, 0x1.d70a3d70a3d71p-2, 0x1.a666666666666p+0, 0x1.4395810624dd3p-1,
      0x1.5470eb24a6a88p-2, 0x1.0af4f0d844d01p+0, 0x1.b059641f64495p-3, 0x1.961c58255b036p+0,
      0x1.151d202dc5773p+0, 0x1.6c5ade01153p-1, 0x1.d76d833fffeeep-2, 0x1.bd70a3d70a3d6p-1,
      0x1.dfa43fe5c91d1p+0, 0x1.715e3a996355dp+4}},
    {"Box4", {"1.347", "0.496", "0.381", "0.496", "0.066", "0.086", "0.935"},  // 9 nudges show
     {0x1.58d4fdf3b645ap+0, 0x1.fbe76c8b43958p-2, 0x1.8624dd2f1a9fcp-2, 0x1.fbe76c8b43958p-2,
      0x1.0e5604189374cp-4, 0x1.604189374bc6ap-4, 0x1.deb851eb851ecp-1, 0x1.374bc6a7ef9dbp-3,
      0x1.5612c6ac215b9p-1, 0x1.230fcf80dc337p-3, 0x1.8305d95dd4c77p-3, 0x1.ff9830e3cd9a4p-1,
      0x1.4e7cea033a51fp+0, 0x1.6576092135d81p-2, 0x1.21b1ba1ec6029p-5, 0x1.3851eb851eb85p-2,
      0x1.6e5604189374cp+0, 0x1.3c68d73bc3089p+5}},
    {"Box5", {"2.387", "0.32", "1.33", "0.133", "0.09", "0.32", "0.2211"},  // 8 nudges show
     {0x1.3189374bc6a7fp+1, 0x1.47ae147ae147bp-2, 0x1.547ae147ae148p+0, 0x1.10624dd2f1aap-3,
      0x1.70a3d70a3d70ap-4, 0x1.47ae147ae147bp-2, 0x1.c4d013a92a305p-3, 0x1.a3d70a3d70a3ep-2,
      0x1.87160956c0d7p-1, 0x1.734e7685985aep-4, 0x1.6a454de7ea5f9p-3, 0x1.080895d0b73d2p+0,
      0x1.a77a9bd8dc2dp-2, 0x1.3dd0e48efcd34p-5, 0x1.ffc8982134d51p-5, 0x1.2p+0,
      0x1.ca57a786c2268p-2, 0x1.258aab7ce84fep+4}},
    {"TSection3", {"2.379", "0.175", "0", "0", "0.557", "0.12", "1.455"},  // 8 nudges show
     {0x1.3083126e978d5p+1, 0x1.6666666666666p-3, 0x0p+0, 0x0p+0, 0x1.1d2f1a9fbe76dp-1,
      0x1.eb851eb851eb8p-4, 0x1.747ae147ae148p+0, 0x1.5a9fbe76c8b44p-1, 0x1.aa5119ce075f7p-2,
      0x1.f85681ecd4aa2p-1, 0x0p+0, 0x1.66bf8769ec2cfp+0, 0x1.f072be22a66cdp-1,
      0x1.7a14e16e386f9p-2, 0x1.c5047b4f76898p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box6", {"2.6759", "0.057", "3.24", "0.393", "0.5668", "0.6211", "0.291"},  // 7 nudges show
     {0x1.5683e425aee63p+1, 0x1.d2f1a9fbe76c9p-5, 0x1.9eb851eb851ecp+1, 0x1.926e978d4fdf4p-2,
      0x1.22339c0ebedfap-1, 0x1.3e00d1b71758ep-1, 0x1.29fbe76c8b439p-2, 0x1.301a36e2eb1c4p+0,
      0x1.385fb5723d344p-3, 0x1.61f9a649ab44bp-2, 0x1.45f84cad57bc9p+0, 0x1.c582acee0a344p+0,
      0x1.3b0bab4024655p-2, 0x1.3f93a871ba881p-4, 0x1.bf789153882f5p-4, 0x1.0a7d566cf41f2p+1,
      0x1.083126e978d5p-1, 0x1.5c83707f68cfbp+5}},
    {"Box7", {"1.299", "0.320", "1.2543", "0.206", "0.263", "0.15", "2.288"},  // 7 nudges show
     {0x1.4c8b439581062p+0, 0x1.47ae147ae147bp-2, 0x1.4119ce075f6fdp+0, 0x1.a5e353f7ced91p-3,
      0x1.0d4fdf3b645a2p-2, 0x1.3333333333333p-3, 0x1.24dd2f1a9fbe7p+1, 0x1.a6e978d4fdf3cp-2,
      0x1.a9a8049667b5fp-2, 0x1.e3cfb3311a544p-1, 0x1.0896498300d0ep-2, 0x1.9e776d1ee74bdp+0,
      0x1.7c5c808e2a47cp+0, 0x1.7ed65951cf949p+0, 0x1.a1433606f93dp-1, 0x1.0c3c9eecbfb16p+0,
      0x1.46872b020c49bp+1, 0x1.18895b9462382p+5}},
    {"Box8", {"0.202", "0.1166", "3.90", "0.05", "0.34", "0.613", "1.6273"},  // 7 nudges show
     {0x1.9db22d0e56042p-3, 0x1.dd97f62b6ae7dp-4, 0x1.f333333333333p+1, 0x1.999999999999ap-5,
      0x1.5c28f5c28f5c3p-2, 0x1.39db22d0e5604p-1, 0x1.a096bb98c7e28p+0, 0x1.e7ef9db22d0e6p-1,
      0x1.81e547edd55b1p-6, 0x1.8d02561b9587cp+0, 0x1.8f5c28f5c28f6p-3, 0x1.c4f5705a052f2p+0,
      0x1.90cf2a1935e3dp-1, 0x1.f17436e796c01p-2, -0x1.39c09735aadcap+5, -0x1.1916872b020c5p-2,
      0x1.b5e9e1b089a02p+0, -0x1.706fcefc135ap-6}},
    {"ISection2", {"0.3017", "1.7475", "0.36", "2.3910", "1.37", "0", "0.13"},  // 7 nudges show
     {0x1.34f0d844d013bp-2, 0x1.bf5c28f5c28f6p+0, 0x1.70a3d70a3d70ap-2, 0x1.320c49ba5e354p+1,
      0x1.5eb851eb851ecp+0, 0x0p+0, 0x1.0a3d70a3d70a4p-3, 0x1.5eb851eb851ecp+0,
      0x1.0defe0ce0b913p-1, 0x1.6cbfb15b573ebp-3, 0x1.b8b588e368f08p-1, 0x1.90eaab042528bp+0,
      0x1.0a240e8a9ebfdp+1, 0x1.13c3c305a77b5p+1, 0x1.903e18c6df344p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box9", {"0.657", "0.443", "1.282", "0.443", "0.120", "0.120", "0.886"},  // 7 nudges show
     {0x1.50624dd2f1aap-1, 0x1.c5a1cac083127p-2, 0x1.483126e978d5p+0, 0x1.c5a1cac083127p-2,
      0x1.eb851eb851eb8p-4, 0x1.eb851eb851eb8p-4, 0x1.c5a1cac083127p-1, 0x1.eb851eb851eb8p-3,
      0x1.2a0945f9df549p-2, 0x1.b37c99ae924f2p-3, 0x1.22c7325918a01p-1, 0x1.12557de0d66f1p+0,
      0x1.6dba5823ac737p-1, 0x1.80ad194e747cep-2, 0x1.686bbfe7d6afp-4, 0x1.12f1a9fbe76c9p-1,
      0x1.54395810624ddp+0, 0x1.8930a84731d03p+4}},
    {"ISection3", {"3.664", "0.173", "1.5013", "0.0539", "0.393", "0", "0.804"},  // 7 nudges show
     {0x1.d4fdf3b645a1dp+1, 0x1.624dd2f1a9fbep-3, 0x1.805532617c1bep+0, 0x1.b98c7e28240b8p-5,
      0x1.926e978d4fdf4p-2, 0x0p+0, 0x1.9ba5e353f7ceep-1, 0x1.926e978d4fdf4p-2,
      0x1.448adeebb341ep-1, 0x1.438e29f9ce8dap-2, 0x1.4b72d7e3d72a8p-4, 0x1.07e027728ab7p+0,
      0x1.71fc92b2c2ea1p-1, 0x1.c8745965cdbc3p-4, 0x1.1e9d449ce024ep-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box10", {"1.964", "0.3894", "0.5866", "0.240", "0.0663", "0.6546", "0.165"},  // 6 nudges show
     {0x1.f6c8b43958106p+0, 0x1.8ebedfa43fe5dp-2, 0x1.2c56d5cfaacdap-1, 0x1.eb851eb851eb8p-3,
      0x1.0f9096bb98c7ep-4, 0x1.4f27bb2fec56dp-1, 0x1.51eb851eb851fp-3, 0x1.7119ce075f6fdp-1,
      0x1.879174312a448p-1, 0x1.e7368ad688377p-4, 0x1.20535c9e6687fp-3, 0x1.06468e59ca76bp+0,
      0x1.00d17cee6a7fp-1, 0x1.5a676b7233674p-5, 0x1.708c4f8f6fe1cp-6, 0x1.cf27bb2fec56ep-3,
      0x1.eb367a0f9096cp-2, 0x1.2fb79fa78fd38p+3}},
    {"Box11", {"3.91", "0.365", "0.88", "0.3881", "0.198", "0.48", "2.584"},  // 6 nudges show
     {0x1.f47ae147ae148p+1, 0x1.75c28f5c28f5cp-2, 0x1.c28f5c28f5c29p-1, 0x1.8d6a161e4f766p-2,
      0x1.95810624dd2f2p-3, 0x1.eb851eb851eb8p-2, 0x1.4ac083126e979p+1, 0x1.5b22d0e560418p-1,
      0x1.6d59b3d07c84bp+0, 0x1.c07fed20296b3p+0, 0x1.5db9841aac53bp-2, 0x1.c2a400fba8826p+1,
      0x1.111ba8dde431cp+1, 0x1.082d45aa61929p+2, 0x1.e08aa88b4122ep-2, 0x1.14fdf3b645a1dp-1,
      0x1.7af34d6a161e5p+1, 0x1.7ff0a15bfb358p+4}},
    {"TSection4", {"3.949", "0.175", "0", "0", "0.616", "0.85", "2.5524"},  // 6 nudges show
     {0x1.f978d4fdf3b64p+1, 0x1.6666666666666p-3, 0x0p+0, 0x0p+0, 0x1.3b645a1cac083p-1,
      0x1.b333333333333p-1, 0x1.46b50b0f27bb3p+1, 0x1.774bc6a7ef9dbp+0, 0x1.61d495182a992p-1,
      0x1.def3e7c3c9181p+1, 0x0p+0, 0x1.1bb48684e9df3p+2, 0x1.7d21c997807bap+0,
      0x1.8f1aac18c3d28p+1, 0x1.b9e7ade1ebf69p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT2", {"0", "0", "0.1956", "0.2115", "0", "0", "0"},  // 6 nudges show
     {0x0p+0, 0x0p+0, 0x1.9096bb98c7e28p-3, 0x1.b126e978d4fdfp-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.52e5eb81c3bap-5, 0x1.52e5eb81c3bap-5, 0x1.b126e978d4fdfp-4,
      0x1.43680abac05cbp-13, 0x1.f4b524b13d462p-13, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection5", {"0.387", "2.7697", "0", "0", "0.97", "0", "0.4811"},  // 6 nudges show
     {0x1.8c49ba5e353f8p-2, 0x1.62858793dd97fp+1, 0x0p+0, 0x0p+0, 0x1.f0a3d70a3d70ap-1, 0x0p+0,
      0x1.eca57a786c227p-2, 0x1.f0a3d70a3d70ap-1, 0x1.126653f1ef9cp+0, 0x1.ddddf43c7d5edp-2, 0x0p+0,
      0x1.89ddd1010ef3bp+0, 0x1.5f78cdf1a4822p+0, 0x1.8d9bac69f368ep+0, 0x1.2d830dedc7006p-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT3", {"0", "0.145", "0.124", "0.124", "0.127", "0", "0.119"},  // 6 nudges show
     {0x0p+0, 0x1.28f5c28f5c28fp-3, 0x1.fbe76c8b43958p-4, 0x1.fbe76c8b43958p-4,
      0x1.04189374bc6a8p-3, 0x0p+0, 0x1.e76c8b439581p-4, 0x1.04189374bc6a8p-3, 0x0p+0,
      0x1.ef39085f4a127p-7, 0x1.f7d73c925785fp-7, 0x1.f3882278d0cc3p-6, 0x1.f4a3371e11b0fp-4,
      0x1.3aad3f9f646f7p-13, 0x1.114f8083d1071p-14, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box12", {"3.9705", "0.37", "0.4434", "0.3532", "0.054", "0.5379", "2.088"},  // 6 nudges show
     {0x1.fc395810624ddp+1, 0x1.7ae147ae147aep-2, 0x1.c60aa64c2f838p-2, 0x1.69ad42c3c9eedp-2,
      0x1.ba5e353f7ced9p-5, 0x1.1367a0f9096bcp-1, 0x1.0b4395810624ep+1, 0x1.2f0d844d013aap-1,
      0x1.7815f45e0b4e1p+0, 0x1.3c631a818b85fp+0, 0x1.40bc280ee7cf6p-3, 0x1.6e4849f0b9e6fp+1,
      0x1.f61ac07c89902p+0, 0x1.0125c2f0d0b9cp+1, 0x1.fba58e3f2e16fp-5, 0x1.2dfa43fe5c91cp-3,
      0x1.398c7e28240b8p+1, 0x1.95dd15c1ab8cdp+5}},
    {"Box13", {"3.266", "0.481", "1.1694", "0.234", "0.3254", "0.246", "0.14"},  // 6 nudges show
     {0x1.a20c49ba5e354p+1, 0x1.ec8b439581062p-2, 0x1.2b5dcc63f1412p+0, 0x1.df3b645a1cac1p-3,
      0x1.4d35a858793dep-2, 0x1.f7ced916872bp-3, 0x1.1eb851eb851ecp-3, 0x1.248e8a71de69bp-1,
      0x1.9229845dc8323p+0, 0x1.47a9e2bcf91a4p-4, 0x1.1834fab38fe4fp-2, 0x1.ecb161367bbd1p+0,
      0x1.0fccb6fcbe0cdp-1, 0x1.7f8fe3f5f6353p-4, 0x1.1e2b8d6987214p-3, 0x1.c474538ef34d6p-1,
      0x1.fd70a3d70a3d7p-2, 0x1.25474ff08664p+3}},
    {"TSection6", {"0.404", "1.86", "0", "0", "2.514", "0", "0.1553"},  // 6 nudges show
     {0x1.9db22d0e56042p-2, 0x1.dc28f5c28f5c3p+0, 0x0p+0, 0x0p+0, 0x1.41cac083126e9p+1, 0x0p+0,
      0x1.3e0ded288ce7p-3, 0x1.41cac083126e9p+1, 0x1.80bcbe61cffecp-1, 0x1.8fcb5c8a4491fp-2, 0x0p+0,
      0x1.245136537923ep+0, 0x1.7b45b12bc9429p-1, 0x1.e9c7fdb15d92dp-2, 0x1.39ccdc67530a4p-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection4", {"3.3863", "0.136", "2.9227", "0.13", "0.549", "0", "0.642"},  // 6 nudges show
     {0x1.b172474538ef3p+1, 0x1.16872b020c49cp-3, 0x1.761b089a02752p+1, 0x1.0a3d70a3d70a4p-3,
      0x1.1916872b020c5p-1, 0x0p+0, 0x1.48b4395810625p-1, 0x1.1916872b020c5p-1,
      0x1.d796f57a6b003p-2, 0x1.68eabffcdab1ap-2, 0x1.8511dffc5479dp-2, 0x1.3164e55ce68aep+0,
      0x1.e9b5f6a573663p-2, 0x1.1c316b9c8f6ffp-3, 0x1.68d4e0f05d5a1p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box14", {"1.065", "0.451", "0.333", "0.451", "0.162", "0.0950", "0.4273"},  // 6 nudges show
     {0x1.10a3d70a3d70ap+0, 0x1.cdd2f1a9fbe77p-2, 0x1.54fdf3b645a1dp-2, 0x1.cdd2f1a9fbe77p-2,
      0x1.4bc6a7ef9db23p-3, 0x1.851eb851eb852p-4, 0x1.b58e219652bd4p-2, 0x1.072b020c49ba6p-2,
      0x1.ebd7b2031ceafp-2, 0x1.c1ce86e130312p-4, 0x1.3393250b5243ap-3, 0x1.7b0a7320890c8p-1,
      0x1.b891254f49de9p-1, 0x1.b05f8b5643e9ap-4, 0x1.02370593f984ap-6, 0x1.a2d0e56041894p-3,
      0x1.c1b089a027526p-1, 0x1.f25c17934ab4ap+3}},
    {"ISection5", {"0.46", "0.08", "3.63", "0.180", "0.749", "0", "1.437"},  // 6 nudges show
     {0x1.d70a3d70a3d71p-2, 0x1.47ae147ae147bp-4, 0x1.d0a3d70a3d70ap+1, 0x1.70a3d70a3d70ap-3,
      0x1.7f7ced916872bp-1, 0x0p+0, 0x1.6fdf3b645a1cbp+0, 0x1.7f7ced916872bp-1,
      0x1.2d77318fc5048p-5, 0x1.13893faf42785p+0, 0x1.4e8a71de69ad4p-1, 0x1.c43a322af5771p+0,
      0x1.3b0252b4c99bdp-1, 0x1.f965993d9a1cap-2, 0x1.23d0c6d0ae606p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection6", {"1.5384", "0.172", "2.403", "0.085", "0.816", "0", "1.33"},  // 6 nudges show
     {0x1.89d495182a993p+0, 0x1.604189374bc6ap-3, 0x1.3395810624dd3p+1, 0x1.5c28f5c28f5c3p-4,
      0x1.a1cac083126e9p-1, 0x0p+0, 0x1.547ae147ae148p+0, 0x1.a1cac083126e9p-1,
      0x1.0ef48f89755f2p-2, 0x1.15d4e8fb00bccp+0, 0x1.a25072085b186p-3, 0x1.8ddc1b1e69779p+0,
      0x1.91dbbd8c9a0dbp-1, 0x1.a430caab716c3p-2, 0x1.36d2ad014d051p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection7", {"1.083", "0.115", "3.9376", "0.3850", "0.53", "0", "2.13"},  // 6 nudges show
     {0x1.153f7ced91687p+0, 0x1.d70a3d70a3d71p-4, 0x1.f80346dc5d639p+1, 0x1.8a3d70a3d70a4p-2,
      0x1.0f5c28f5c28f6p-1, 0x0p+0, 0x1.10a3d70a3d70ap+1, 0x1.0f5c28f5c28f6p-1,
      0x1.fe22e5de15ca7p-4, 0x1.20ff972474539p+0, 0x1.841700cd85598p+0, 0x1.627c6327ed84ep+1,
      0x1.9fcf262e4e85dp-1, 0x1.df7c997116927p+0, 0x1.478db54a4e299p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box15", {"0.875", "0.304", "0.358", "0.304", "0.117", "0.06", "0.5206"},  // 6 nudges show
     {0x1.cp-1, 0x1.374bc6a7ef9dbp-2, 0x1.6e978d4fdf3b6p-2, 0x1.374bc6a7ef9dbp-2,
      0x1.df3b645a1cac1p-4, 0x1.eb851eb851eb8p-5, 0x1.0a8c154c985fp-1, 0x1.6a7ef9db22d0ep-3,
      0x1.10624dd2f1aap-2, 0x1.796e4b3735f72p-4, 0x1.bdc69f8c21e1dp-4, 0x1.de2f8883c7a04p-2,
      0x1.67f82c8a618e4p-1, 0x1.e903618b53fc4p-5, 0x1.56c9c2c4d6168p-7, 0x1.13f7ced916872p-2,
      0x1.a631f8a0902dep-1, 0x1.69070e96a35a1p+4}},
    {"Box16", {"2.585", "0.199", "2.494", "0.204", "0.685", "0.40", "1.161"},  // 6 nudges show
     {0x1.4ae147ae147aep+1, 0x1.978d4fdf3b646p-3, 0x1.3f3b645a1cac1p+1, 0x1.a1cac083126e9p-3,
      0x1.5eb851eb851ecp-1, 0x1.999999999999ap-2, 0x1.29374bc6a7efap+0, 0x1.15c28f5c28f5cp+0,
      0x1.0761672324c84p-1, 0x1.427ab7564302bp+0, 0x1.047e49b1fab97p-1, 0x1.243547e06961cp+1,
      0x1.923d1d8380443p-1, 0x1.3d58009a817cbp-1, 0x1.244bce114a2acp+0, 0x1.f395810624dd4p+0,
      0x1.5cccccccccccdp+0, 0x1.8c49c517fab6p+4}},
    {"Box17", {"0.367", "0.538", "1.084", "0.538", "0.099", "0.1642", "0.30"},  // 6 nudges show
     {0x1.77ced916872bp-2, 0x1.1374bc6a7ef9ep-1, 0x1.15810624dd2f2p+0, 0x1.1374bc6a7ef9ep-1,
      0x1.95810624dd2f2p-4, 0x1.504816f0068dcp-3, 0x1.3333333333333p-2, 0x1.0d844d013a92ap-2,
      0x1.945e9185cee18p-3, 0x1.436b8f9b13165p-4, 0x1.2a98244e93e1dp-1, 0x1.b81d3aa369fdp-1,
      0x1.fff8f0ad9ebf2p-2, 0x1.02369917b71e9p-3, 0x1.4f82b3cac164bp-6, 0x1.e219652bd3c36p-3,
      0x1.ad0e560418938p-1, 0x1.ce2f4816a776fp+3}},
    {"ISection8", {"0.3597", "2.620", "0.38", "0.531", "2.6143", "0", "0.356"},  // 6 nudges show
     {0x1.705532617c1bep-2, 0x1.4f5c28f5c28f6p+1, 0x1.851eb851eb852p-2, 0x1.0fdf3b645a1cbp-1,
      0x1.4ea161e4f766p+1, 0x0p+0, 0x1.6c8b439581062p-2, 0x1.4ea161e4f766p+1, 0x1.e284167a95c86p-1,
      0x1.dc838129604b9p-1, 0x1.9d3ed527e5216p-3, 0x1.0995d33b7bd71p+1, 0x1.577b024f707cbp+0,
      0x1.d96e726dae3a7p+0, 0x1.418b2f672ded7p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT4", {"0", "0.369", "0.612", "0.754", "0.582", "0", "0.518"},  // 6 nudges show
     {0x0p+0, 0x1.79db22d0e5604p-2, 0x1.395810624dd2fp-1, 0x1.820c49ba5e354p-1,
      0x1.29fbe76c8b439p-1, 0x0p+0, 0x1.09374bc6a7efap-1, 0x1.29fbe76c8b439p-1, 0x0p+0,
      0x1.34b61fe21d96ep-2, 0x1.d885d31337eb2p-2, 0x1.869df97aaac1p-1, 0x1.41b34675af98ep-1,
      0x1.a344fa8d4a602p-4, 0x1.56b5de1c667e7p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection9", {"0.266", "0.7694", "0.293", "2.215", "2.40", "0", "0.2772"},  // 6 nudges show
     {0x1.10624dd2f1aap-2, 0x1.89eecbfb15b57p-1, 0x1.2c083126e978dp-2, 0x1.1b851eb851eb8p+1,
      0x1.3333333333333p+1, 0x0p+0, 0x1.1bda5119ce076p-2, 0x1.3333333333333p+1,
      0x1.a324fde64a4c5p-3, 0x1.549f94855da27p-1, 0x1.4c49129888f85p-1, 0x1.84d8f34bbc96fp+0,
      0x1.e445b0e0a2201p+0, 0x1.04f736f48bc76p+0, 0x1.2bd6367c33f6ap-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box18", {"1.71", "0.4240", "3.28", "0.526", "0.56", "0.99", "0.08"},  // 6 nudges show
     {0x1.b5c28f5c28f5cp+0, 0x1.b22d0e5604189p-2, 0x1.a3d70a3d70a3dp+1, 0x1.0d4fdf3b645a2p-1,
      0x1.1eb851eb851ecp-1, 0x1.fae147ae147aep-1, 0x1.47ae147ae147bp-4, 0x1.8cccccccccccdp+0,
      0x1.73387160956c1p-1, 0x1.fbe76c8b43959p-4, 0x1.b9abf33871609p+0, 0x1.49835158b828p+1,
      0x1.bc521b07ad193p-2, 0x1.ae8be8ef5ea76p-3, 0x1.e9d1b2f6d013dp-3, 0x1.deb851eb851ebp-1,
      0x1.1c28f5c28f5c3p-1, 0x1.6234253f10c2ep+2}},
    {"ISection10", {"0.275", "0.827", "0.0797", "1.035", "0.990", "0", "0.24"},  // 6 nudges show
     {0x1.199999999999ap-2, 0x1.a76c8b439581p-1, 0x1.467381d7dbf48p-4, 0x1.08f5c28f5c28fp+0,
      0x1.fae147ae147aep-1, 0x0p+0, 0x1.eb851eb851eb8p-3, 0x1.fae147ae147aep-1,
      0x1.d1c432ca57a79p-3, 0x1.e69ad42c3c9eep-3, 0x1.51e0828c36da8p-4, 0x1.1853d20f2becfp-1,
      0x1.47d2926c1c35dp+0, 0x1.c705873a8dfe5p-4, 0x1.18a68783d8bdfp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection11", {"0.09", "2.751", "0.0601", "1.980", "1.277", "0", "0.47"},  // 6 nudges show
     {0x1.70a3d70a3d70ap-4, 0x1.6020c49ba5e35p+1, 0x1.ec56d5cfaacdap-5, 0x1.fae147ae147aep+0,
      0x1.46e978d4fdf3bp+0, 0x0p+0, 0x1.e147ae147ae14p-2, 0x1.46e978d4fdf3bp+0,
      0x1.fb107746887a8p-3, 0x1.334c1a8ac5c13p-1, 0x1.e76a7264a16a5p-4, 0x1.eefd86a8fc0d2p-1,
      0x1.3d0354b6cda41p+1, 0x1.ebd73de483648p-1, 0x1.1cbb9cf86e912p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box19", {"3.15", "0.1402", "3.402", "0.156", "0.143", "0.82", "1.7713"},  // 6 nudges show
     {0x1.9333333333333p+1, 0x1.1f212d77318fcp-3, 0x1.b374bc6a7ef9ep+1, 0x1.3f7ced916872bp-3,
      0x1.24dd2f1a9fbe7p-3, 0x1.a3d70a3d70a3dp-1, 0x1.c573eab367a1p+0, 0x1.ed0e560418937p-1,
      0x1.c43aa79bbadcp-2, 0x1.b4accfd743485p+0, 0x1.0fb97bb730836p-1, 0x1.56cc1bcce5208p+1,
      0x1.021f823f6e9aap+0, 0x1.574edad8f2feep+0, 0x1.02cdc5b21ff17p+1, 0x1.55916872b020cp+1,
      0x1.eb5dcc63f1412p+0, 0x1.9f381e975f30dp+5}},
    {"InvertedT5", {"0", "0.692", "0.984", "0.872", "0.667", "0", "0.505"},  // 6 nudges show
     {0x0p+0, 0x1.624dd2f1a9fbep-1, 0x1.f7ced916872bp-1, 0x1.be76c8b439581p-1, 0x1.55810624dd2f2p-1,
      0x0p+0, 0x1.028f5c28f5c29p-1, 0x1.55810624dd2f2p-1, 0x0p+0, 0x1.58eb463497b74p-2,
      0x1.b7521144cbe1fp-1, 0x1.31e3da2f8bdecp+0, 0x1.429ab94e227a7p-1, 0x1.68d5a91fbd8c1p-3,
      0x1.e1a661fd16aa8p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT6", {"0", "0", "2.71", "0.14", "0.421", "0.0922", "0.57"},  // 6 nudges show
     {0x0p+0, 0x0p+0, 0x1.5ae147ae147aep+1, 0x1.1eb851eb851ecp-3, 0x1.af1a9fbe76c8bp-2,
      0x1.79a6b50b0f27cp-4, 0x1.23d70a3d70a3dp-1, 0x1.06c226809d495p-1, 0x0p+0,
      0x1.2b8b69552e2fbp-2, 0x1.84816f0068db9p-2, 0x1.58066c2acb85ap-1, 0x1.cbe0fff0f0cc8p-3,
      0x1.e0f6a8aa08fedp-6, 0x1.d4a9387f5fd71p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection7", {"0.1688", "0.1682", "0", "0", "0", "0", "0"},  // 6 nudges show
     {0x1.59b3d07c84b5ep-3, 0x1.58793dd97f62bp-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.d12d59aa6b4ep-6, 0x0p+0, 0x0p+0, 0x1.d12d59aa6b4ep-6, 0x1.58793dd97f62bp-4,
      0x1.18c18a714d565p-14, 0x1.db66858003236p-14, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs1", {"0", "0", "0", "0", "0.977", "0", "2.39"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.f4395810624ddp-1, 0x0p+0, 0x1.31eb851eb851fp+1,
      0x1.f4395810624ddp-1, 0x0p+0, 0x1.2ae2435696e59p+1, 0x0p+0, 0x1.2ae2435696e59p+1,
      0x1.31eb851eb851fp+0, 0x1.1c8ada88ec97cp+0, 0x1.1aa7129d91b6ep-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box20", {"1.242", "0.453", "0.411", "0.453", "0.0562", "0.1814", "0.9959"},  // 5 nudges show
     {0x1.3df3b645a1cacp+0, 0x1.cfdf3b645a1cbp-2, 0x1.a4dd2f1a9fbe7p-2, 0x1.cfdf3b645a1cbp-2,
      0x1.cc63f141205bcp-5, 0x1.7381d7dbf488p-3, 0x1.fde69ad42c3cap-1, 0x1.e69ad42c3c9efp-3,
      0x1.201083dbc2331p-1, 0x1.e49c16a1821b5p-3, 0x1.7d4d834091c08p-3, 0x1.f88aea54472ap-1,
      0x1.3a4a37a0b0dfbp+0, 0x1.66488f8145d04p-2, 0x1.f0e02de977d4dp-6, 0x1.2b367a0f9096bp-2,
      0x1.72eb1c432ca58p+0, 0x1.1877dc6709416p+5}},
    {"TSection8", {"0.354", "0.67", "0", "0", "2.39", "0", "0.33"},  // 5 nudges show
     {0x1.6a7ef9db22d0ep-2, 0x1.570a3d70a3d71p-1, 0x0p+0, 0x0p+0, 0x1.31eb851eb851fp+1, 0x0p+0,
      0x1.51eb851eb851fp-2, 0x1.31eb851eb851fp+1, 0x1.e5bea0ba1f4b2p-3, 0x1.93d07c84b5dcdp-1,
      0x0p+0, 0x1.06a012599ed7dp+0, 0x1.1f552a33211bcp-2, 0x1.f8c2724538a45p-5,
      0x1.0c74454ca0e24p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection12", {"1.364", "0.3001", "3.67", "0.092", "0.152", "0", "2.94"},  // 5 nudges show
     {0x1.5d2f1a9fbe76dp+0, 0x1.334d6a161e4f7p-2, 0x1.d5c28f5c28f5cp+1, 0x1.78d4fdf3b645ap-4,
      0x1.374bc6a7ef9dbp-3, 0x0p+0, 0x1.7851eb851eb85p+1, 0x1.374bc6a7ef9dbp-3,
      0x1.a32914cc3fdf1p-2, 0x1.c99ae924f227dp-2, 0x1.59be4cd749279p-2, 0x1.31a092b21ecbap+0,
      0x1.b04fd40c36762p+0, 0x1.1402eea4fdb86p+1, 0x1.e6aead5aec83ap-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT7", {"0", "0", "0.228", "1.31", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.d2f1a9fbe76c9p-3, 0x1.4f5c28f5c28f6p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.31d92b7fe08afp-2, 0x1.31d92b7fe08afp-2, 0x1.4f5c28f5c28f6p-1,
      0x1.5de92ea4a588cp-5, 0x1.2dfebe59e284ep-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection9", {"1.191", "0.16", "0", "0", "0.617", "0.8944", "2.923"},  // 5 nudges show
     {0x1.30e5604189375p+0, 0x1.47ae147ae147bp-3, 0x0p+0, 0x0p+0, 0x1.3be76c8b43958p-1,
      0x1.c9eecbfb15b57p-1, 0x1.7624dd2f1a9fcp+1, 0x1.82eb1c432ca58p+0, 0x1.8644523f67f4ep-3,
      0x1.1abd995322bcdp+2, 0x0p+0, 0x1.26efbbe51dfc7p+2, 0x1.8676452fd7d48p+0,
      0x1.ca3c150413334p+1, 0x1.2355f6910575fp+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection10", {"1.9356", "1.6427", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.ef837b4a2339cp+0, 0x1.a487fcb923a2ap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.96fd76e3b71f1p+1, 0x0p+0, 0x0p+0, 0x1.96fd76e3b71f1p+1, 0x1.a487fcb923a2ap-1,
      0x1.6e1525f7726f5p-1, 0x1.65767a1590f77p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box21", {"1.335", "0.435", "0.478", "0.435", "0.076", "0.086", "0.815"},  // 5 nudges show
     {0x1.55c28f5c28f5cp+0, 0x1.bd70a3d70a3d7p-2, 0x1.e978d4fdf3b64p-2, 0x1.bd70a3d70a3d7p-2,
      0x1.374bc6a7ef9dbp-4, 0x1.604189374bc6ap-4, 0x1.a147ae147ae14p-1, 0x1.4bc6a7ef9db22p-3,
      0x1.2954c985f06f6p-1, 0x1.0e65bea0ba1f4p-3, 0x1.a9d7342edbb5ap-3, 0x1.d7640639d5e4ap-1,
      0x1.18773688de6f8p+0, 0x1.134cf81a03fcap-2, 0x1.45e64521183cbp-5, 0x1.96872b020c49cp-2,
      0x1.4p+0, 0x1.0675d744bb936p+5}},
    {"TSection11", {"1.5622", "0.712", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.8fec56d5cfaadp+0, 0x1.6c8b439581062p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.1cbecd2fc91b6p+0, 0x0p+0, 0x0p+0, 0x1.1cbecd2fc91b6p+0, 0x1.6c8b439581062p-2,
      0x1.80eee2d2198cbp-5, 0x1.12ccb14fa5ff9p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT8", {"0", "0", "1.89", "0.068", "0.453", "0", "1.39"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.e3d70a3d70a3dp+0, 0x1.16872b020c49cp-4, 0x1.cfdf3b645a1cbp-2, 0x0p+0,
      0x1.63d70a3d70a3dp+0, 0x1.cfdf3b645a1cbp-2, 0x0p+0, 0x1.42641b328b6d8p-1,
      0x1.07357e670e2c1p-3, 0x1.84317acc4ef88p-1, 0x1.47631a396e031p-1, 0x1.43e6af57d4f77p-3,
      0x1.1a0cbb41bfe16p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection12", {"2.886", "0.1758", "0", "0", "0.700", "0.798", "0.7350"},  // 5 nudges show
     {0x1.716872b020c4ap+1, 0x1.6809d495182aap-3, 0x0p+0, 0x0p+0, 0x1.6666666666666p-1,
      0x1.989374bc6a7fp-1, 0x1.7851eb851eb85p-1, 0x1.7f7ced916872bp+0, 0x1.03c4885aacf4dp-1,
      0x1.19dd1a21ea359p+0, 0x0p+0, 0x1.9bbf5e4f40bp+0, 0x1.05b5f424d3c07p-1, 0x1.f7692569d7346p-4,
      0x1.236e549bd5777p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT9", {"0", "0", "2.619", "0.15", "0.9076", "0.536", "2.187"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.4f3b645a1cac1p+1, 0x1.3333333333333p-3, 0x1.d0b0f27bb2fecp-1,
      0x1.126e978d4fdf4p-1, 0x1.17ef9db22d0e5p+1, 0x1.718fc504816fp+0, 0x0p+0, 0x1.941d98973b1a8p+1,
      0x1.92474538ef34ep-2, 0x1.c666813e59012p+1, 0x1.1d3ba92e1bd47p+0, 0x1.bc74865804ed2p+0,
      0x1.4c5a70858913cp+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box22", {"1.028", "0.403", "0.395", "0.403", "0.05", "0.062", "0.216"},  // 5 nudges show
     {0x1.072b020c49ba6p+0, 0x1.9cac083126e98p-2, 0x1.947ae147ae148p-2, 0x1.9cac083126e98p-2,
      0x1.999999999999ap-5, 0x1.fbe76c8b43958p-5, 0x1.ba5e353f7ced9p-3, 0x1.cac083126e979p-4,
      0x1.a83a109d0635bp-2, 0x1.8c5c9a34ca0c3p-6, 0x1.4602c9081c2e4p-3, 0x1.32009f623076dp-1,
      0x1.4944de607e4f5p-1, 0x1.aceb1231bdc8bp-5, 0x1.815ebb3237c3cp-7, 0x1.5b22d0e560419p-2,
      0x1.3ced916872b02p-1, 0x1.80bd73e474c82p+4}},
    {"ISection13", {"2.2949", "0.118", "2.657", "0.22", "0.6320", "0", "0.249"},  // 5 nudges show
     {0x1.25bf487fcb924p+1, 0x1.e353f7ced9168p-4, 0x1.54189374bc6a8p+1, 0x1.c28f5c28f5c29p-3,
      0x1.4395810624dd3p-1, 0x0p+0, 0x1.fdf3b645a1cacp-3, 0x1.4395810624dd3p-1,
      0x1.154c1f93433e4p-2, 0x1.424a276b7ed42p-3, 0x1.2b48d3ae685dcp-1, 0x1.0340b6a974d8fp+0,
      0x1.08690ba69f6e8p-2, 0x1.30cd65727f98p-5, 0x1.9cecaf7724a6ap-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT10", {"0", "0", "2.058", "0.1967", "0.285", "0", "0.503"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.076c8b439581p+1, 0x1.92d77318fc505p-3, 0x1.23d70a3d70a3dp-2, 0x0p+0,
      0x1.0189374bc6a7fp-1, 0x1.23d70a3d70a3dp-2, 0x0p+0, 0x1.25974e65bea0bp-3,
      0x1.9e8625488ee51p-2, 0x1.18a8e63db71abp-1, 0x1.84cc09bef63c7p-3, 0x1.1b32c95360558p-6,
      0x1.e5e3b2b3f7426p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection13", {"0.3422", "0.3476", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.5e69ad42c3c9fp-2, 0x1.63f141205bc02p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.e736c5e4d1258p-4, 0x0p+0, 0x0p+0, 0x1.e736c5e4d1258p-4, 0x1.63f141205bc02p-3,
      0x1.39f67026fee76p-10, 0x1.0463773c3ee79p-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box23", {"2.65", "0.276", "1.970", "0.3307", "0.691", "0.445", "2.27"},  // 5 nudges show
     {0x1.5333333333333p+1, 0x1.1a9fbe76c8b44p-2, 0x1.f851eb851eb85p+0, 0x1.52a305532617cp-2,
      0x1.61cac083126e9p-1, 0x1.c7ae147ae147bp-2, 0x1.228f5c28f5c29p+1, 0x1.22d0e56041893p+0,
      0x1.767a0f9096bbap-1, 0x1.4a137f38c5436p+1, 0x1.4d8ea7ce0fc2fp-1, 0x1.fb15ad106ee3p+1,
      0x1.7ca469ab55157p+0, 0x1.b394a3e772f5bp+1, 0x1.624f24ff48ab9p+1, 0x1.66e978d4fdf3cp+0,
      0x1.4963886594af5p+1, 0x1.2d37bb9709df5p+4}},
    {"TSection14", {"1.3945", "1.3095", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.64fdf3b645a1dp+0, 0x1.4f3b645a1cac1p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.d37b24638c976p+0, 0x0p+0, 0x0p+0, 0x1.d37b24638c976p+0, 0x1.4f3b645a1cac1p-1,
      0x1.0b35ec1c3335cp-2, 0x1.dd1995f7d3164p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection14", {"2.1915", "0.25", "0.799", "0.2310", "0.403", "0", "2.252"},  // 5 nudges show
     {0x1.1883126e978d5p+1, 0x1p-2, 0x1.9916872b020c5p-1, 0x1.d916872b020c5p-3,
      0x1.9cac083126e98p-2, 0x0p+0, 0x1.204189374bc6ap+1, 0x1.9cac083126e98p-2,
      0x1.1883126e978d5p-1, 0x1.d0ab2e1693c03p-1, 0x1.79ff4fd6d7e89p-3, 0x1.a3d70a3d70a3dp+0,
      0x1.a29c83ff32022p+0, 0x1.66f705cbeb2c8p+0, 0x1.d1e5a69e52b71p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection15", {"0.9674", "0.8095", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.ef4f0d844d014p-1, 0x1.9e76c8b439581p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.90f3d54f524dbp-1, 0x0p+0, 0x0p+0, 0x1.90f3d54f524dbp-1, 0x1.9e76c8b439581p-2,
      0x1.5e520112e3646p-5, 0x1.5a3af71ac6edfp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection16", {"2.03", "0.2363", "0", "0", "0.5291", "0", "0.731"},  // 5 nudges show
     {0x1.03d70a3d70a3dp+1, 0x1.e3f141205bc02p-3, 0x0p+0, 0x0p+0, 0x1.0ee631f8a0903p-1, 0x0p+0,
      0x1.7645a1cac0831p-1, 0x1.0ee631f8a0903p-1, 0x1.eb3397dd00f77p-2, 0x1.8c0dfc42055e1p-2,
      0x0p+0, 0x1.bba0ca0f832acp-1, 0x1.443a58a2a07a1p-1, 0x1.1cd883e57d808p-4,
      0x1.cf58dc78d23c9p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT11", {"0", "0", "3.084", "0.309", "0.29", "0.87", "0.97"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.8ac083126e979p+1, 0x1.3c6a7ef9db22dp-2, 0x1.28f5c28f5c28fp-2,
      0x1.bd70a3d70a3d7p-1, 0x1.f0a3d70a3d70ap-1, 0x1.28f5c28f5c28fp+0, 0x0p+0,
      0x1.200d1b71758e2p+0, 0x1.e7e9d94d0dcfdp-1, 0x1.0a01040bfe3bp+1, 0x1.00628c8d5c727p-1,
      0x1.3a2eae415e125p-2, 0x1.9f8d9a2d379d3p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection17", {"0.4112", "2.103", "0", "0", "1.92", "0", "0.495"},  // 5 nudges show
     {0x1.a5119ce075f7p-2, 0x1.0d2f1a9fbe76dp+1, 0x0p+0, 0x0p+0, 0x1.eb851eb851eb8p+0, 0x0p+0,
      0x1.fae147ae147aep-2, 0x1.eb851eb851eb8p+0, 0x1.bac0fbde324ffp-1, 0x1.e69ad42c3c9eep-1,
      0x0p+0, 0x1.d0ade80537776p+0, 0x1.bb92bdcd00d43p-1, 0x1.1a252dd9f6566p+0,
      0x1.b95f028788b32p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT12", {"0", "0", "3.7779", "0.11", "0.913", "0.29", "0.53"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.e3923a29c779ap+1, 0x1.c28f5c28f5c29p-4, 0x1.d374bc6a7ef9ep-1,
      0x1.28f5c28f5c28fp-2, 0x1.0f5c28f5c28f6p-1, 0x1.33f7ced916873p+0, 0x0p+0,
      0x1.4672324c83666p-1, 0x1.a98aeb80ecfa6p-2, 0x1.0d9bd4067cf1cp+0, 0x1.fd664e99fcf05p-3,
      0x1.50bece5cb06c1p-5, 0x1.6f38244379f7p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box24", {"2.974", "0.378", "1.9732", "0.096", "0.1552", "0.352", "2.164"},  // 5 nudges show
     {0x1.7cac083126e98p+1, 0x1.83126e978d4fep-2, 0x1.f923a29c779a7p+0, 0x1.89374bc6a7efap-4,
      0x1.3dd97f62b6ae8p-3, 0x1.6872b020c49bap-2, 0x1.14fdf3b645a1dp+1, 0x1.03afb7e90ff97p-1,
      0x1.1fc9bc771433ap+0, 0x1.18fb0e28b7af3p+0, 0x1.83f26867c8664p-3, 0x1.34a18bd66277dp+1,
      0x1.ae8aeae24b65ep+0, 0x1.e343f5143a537p+0, 0x1.8885cfde95b5bp+0, 0x1.b837b4a2339c1p+0,
      0x1.3353f7ced9169p+1, 0x1.660653ff858c6p+5}},
    {"ISection15", {"2.3363", "0.2788", "3.524", "0.31", "0.8133", "0", "2.901"},  // 5 nudges show
     {0x1.2b0be0ded288dp+1, 0x1.1d7dbf487fcb9p-2, 0x1.c3126e978d4fep+1, 0x1.3d70a3d70a3d7p-2,
      0x1.a068db8bac711p-1, 0x0p+0, 0x1.7353f7ced9168p+1, 0x1.a068db8bac711p-1,
      0x1.4d7f1d976a955p-1, 0x1.2e0045a01d415p+1, 0x1.17aa25d8d79d1p+0, 0x1.069a8ff931da9p+2,
      0x1.95df37e786342p+0, 0x1.8046641a32f2dp+2, 0x1.e87d13e02c021p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection18", {"0.25", "0.3135", "0", "0", "0.888", "0.712", "1.71"},  // 5 nudges show
     {0x1p-2, 0x1.410624dd2f1aap-2, 0x0p+0, 0x0p+0, 0x1.c6a7ef9db22d1p-1, 0x1.6c8b439581062p-1,
      0x1.b5c28f5c28f5cp+0, 0x1.999999999999ap+0, 0x1.410624dd2f1aap-4, 0x1.5e353f7ced917p+1,
      0x0p+0, 0x1.683d70a3d70a4p+1, 0x1.c42f8e199f92bp-1, 0x1.7d9be9e5c3984p-1,
      0x1.0bdf03805a145p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection19", {"0.4925", "2.903", "0", "0", "0.656", "0", "0.344"},  // 5 nudges show
     {0x1.f851eb851eb85p-2, 0x1.7395810624dd3p+1, 0x0p+0, 0x0p+0, 0x1.4fdf3b645a1cbp-1, 0x0p+0,
      0x1.604189374bc6ap-2, 0x1.4fdf3b645a1cbp-1, 0x1.6e029f16b11c7p+0, 0x1.ce28ed5f138bdp-3,
      0x0p+0, 0x1.a7c7bcc2938dfp+0, 0x1.92fdb015d8f55p+0, 0x1.851f7f6eceab3p+0,
      0x1.bf5ecff8639bcp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection20", {"0.763", "0.2581", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.86a7ef9db22d1p-1, 0x1.084b5dcc63f14p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.93503170bb54p-3, 0x0p+0, 0x0p+0, 0x1.93503170bb54p-3, 0x1.084b5dcc63f14p-3,
      0x1.1e94b5398e1c2p-10, 0x1.c325b0bf315dfp-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT13", {"0", "0", "3.5801", "0.294", "0.942", "0", "2.40"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.ca40b780346dcp+1, 0x1.2d0e560418937p-2, 0x1.e24dd2f1a9fbep-1, 0x0p+0,
      0x1.3333333333333p+1, 0x1.e24dd2f1a9fbep-1, 0x0p+0, 0x1.2161e4f765fd8p+1,
      0x1.0d73e0a26ca6fp+0, 0x1.a81bd5489c51p+1, 0x1.10ebe4b184ad6p+0, 0x1.32ab36d35700ap+1,
      0x1.109c298d41104p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box25", {"1.4603", "0.4659", "2.96", "0.3879", "0.3067", "0.285", "0.214"},  // 5 nudges show
     {0x1.75d63886594afp+0, 0x1.dd14e3bcd35a8p-2, 0x1.7ae147ae147aep+1, 0x1.8d35a858793dep-2,
      0x1.3a0f9096bb98cp-2, 0x1.23d70a3d70a3dp-2, 0x1.b645a1cac0831p-3, 0x1.2ef34d6a161e4p-1,
      0x1.5c57544fb87ap-1, 0x1.035356bf29761p-3, 0x1.25ef62f9ca5bep+0, 0x1.f48577f98bc7ap+0,
      0x1.beef5c6dd007fp-2, 0x1.a0013176260ecp-3, 0x1.f816573aeca5ap-3, 0x1.2a19652bd3c36p+0,
      0x1.48240b780346ep-1, 0x1.3adf085e290dp+3}},
    {"InvertedT14", {"0", "0", "0.774", "0.2480", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.8c49ba5e353f8p-1, 0x1.fbe76c8b43958p-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.891e215336decp-3, 0x1.891e215336decp-3, 0x1.fbe76c8b43959p-4,
      0x1.01e6e84417b2cp-10, 0x1.9bc62c8bbef4fp-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection21", {"1.618", "0.18", "0", "0", "0.8873", "0", "0.71"},  // 5 nudges show
     {0x1.9e353f7ced917p+0, 0x1.70a3d70a3d70ap-3, 0x0p+0, 0x0p+0, 0x1.c64c2f837b4a2p-1, 0x0p+0,
      0x1.6b851eb851eb8p-1, 0x1.c64c2f837b4a2p-1, 0x1.2a3ad18d25eddp-2, 0x1.428d21bc126a6p-1,
      0x0p+0, 0x1.d7aa8a82a5614p-1, 0x1.fb94b7e7cea89p-2, 0x1.112a49d738bep-4, 0x1.d4c827876977p-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT15", {"0", "0", "0.48", "0.196", "0.44", "0.469", "2.1402"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.eb851eb851eb8p-2, 0x1.916872b020c4ap-3, 0x1.c28f5c28f5c29p-2,
      0x1.e04189374bc6ap-2, 0x1.11f212d77319p+1, 0x1.d16872b020c4ap-1, 0x0p+0, 0x1.f208794b4578cp+0,
      0x1.815a07b352a84p-4, 0x1.050f0ce33d51ap+1, 0x1.3653e03f9ba82p+0, 0x1.bb0cd0b3eac9cp-1,
      0x1.932e937284676p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box26", {"2.996", "0.36", "2.86", "0.1836", "0.6902", "0.879", "0.282"},  // 5 nudges show
     {0x1.7f7ced916872bp+1, 0x1.70a3d70a3d70ap-2, 0x1.6e147ae147ae1p+1, 0x1.780346dc5d639p-3,
      0x1.6161e4f765fd9p-1, 0x1.c20c49ba5e354p-1, 0x1.20c49ba5e353fp-2, 0x1.91b71758e2196p+0,
      0x1.141c8216c6152p+0, 0x1.c5227eb009479p-2, 0x1.0cd9620685554p-1, 0x1.05e8e9630588dp+1,
      0x1.bc7a6df532cf8p-2, 0x1.0c8fae350f175p-3, 0x1.24873097c698bp-2, 0x1.09a6b50b0f27cp+1,
      0x1.1b8bac710cb29p-1, 0x1.2805748406d12p+4}},
    {"Box27", {"0.352", "0.358", "0.990", "0.358", "0.088", "0.1630", "0.4272"},  // 5 nudges show
     {0x1.6872b020c49bap-2, 0x1.6e978d4fdf3b6p-2, 0x1.fae147ae147aep-1, 0x1.6e978d4fdf3b6p-2,
      0x1.6872b020c49bap-4, 0x1.4dd2f1a9fbe77p-3, 0x1.b573eab367a1p-2, 0x1.010624dd2f1aap-2,
      0x1.0214ad362e903p-3, 0x1.b733de53ddcdbp-4, 0x1.6aed1394317acp-2, 0x1.2ce230e2201b2p-1,
      0x1.ad11027f9c1d2p-2, 0x1.12f7dbab2193bp-4, 0x1.8b0f76d951aa2p-7, 0x1.cfdf3b645a1cap-3,
      0x1.9205bc01a36e3p-1, 0x1.e02b2875416c3p+3}},
    {"InvertedT16", {"0", "0", "1.3285", "1.5529", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.54189374bc6a8p+0, 0x1.8d8adab9f559bp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.08114a3fbf32bp+1, 0x1.08114a3fbf32bp+1, 0x1.8d8adab9f559bp-1,
      0x1.a88844da4b0bbp-2, 0x1.2d4caa8d5f764p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection22", {"0.831", "0.595", "0", "1.113", "0.945", "0", "1.296"},  // 5 nudges show
     {0x1.a978d4fdf3b64p-1, 0x1.30a3d70a3d70ap-1, 0x0p+0, 0x1.1ced916872b02p+0,
      0x1.e3d70a3d70a3dp-1, 0x0p+0, 0x1.4bc6a7ef9db23p+0, 0x1.e3d70a3d70a3dp-1,
      0x1.fa4fca42aed13p-2, 0x1.39873ffac1d2ap+0, 0x0p+0, 0x1.b81b328b6d86fp+0,
      0x1.0437264761117p+1, 0x1.0075f08a5bc4bp-1, 0x1.de6abf3a40745p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box28", {"0.599", "0.428", "3.2990", "0.439", "0.9385", "0.878", "0.2410"},  // 5 nudges show
     {0x1.32b020c49ba5ep-1, 0x1.b645a1cac0831p-2, 0x1.a645a1cac0831p+1, 0x1.c189374bc6a7fp-2,
      0x1.e083126e978d5p-1, 0x1.c189374bc6a7fp-1, 0x1.ed916872b020cp-3, 0x1.d10624dd2f1aap+0,
      0x1.068661ae70c13p-2, 0x1.c0487b99d452p-2, 0x1.72c13b9f127f6p+0, 0x1.123a797891e21p+1,
      0x1.7a8fd31aa857dp-2, 0x1.2f884e118ed85p-3, 0x1.7b6fd3f62c5b2p+1, -0x1.3cac083126e98p-2,
      0x1.595810624dd2fp-1, 0x1.eafc0fc8bb0fap-5}},
    {"Box29", {"3.495", "0.4823", "3.3929", "0.56", "0.8611", "0.190", "0.149"},  // 5 nudges show
     {0x1.bf5c28f5c28f6p+1, 0x1.ede00d1b71759p-2, 0x1.b24a8c154c986p+1, 0x1.1eb851eb851ecp-1,
      0x1.b8e219652bd3cp-1, 0x1.851eb851eb852p-3, 0x1.3126e978d4fdfp-3, 0x1.0d14e3bcd35a8p+0,
      0x1.af86013660e52p+0, 0x1.40bec9d4cac8p-3, 0x1.e667f90d9d778p+0, 0x1.df02e9bf4bdadp+1,
      0x1.3181a8883458fp-1, 0x1.ef9c43bef9dddp-2, 0x1.ebfdce3b4fa83p-1, 0x1.6f05532617c1cp+1,
      0x1.571de69ad42c4p-1, 0x1.ebdd6f0a22e7dp+3}},
    {"TSection23", {"0.4803", "0.703", "0", "0", "2.336", "0", "0.0815"},  // 5 nudges show
     {0x1.ebd3c36113405p-2, 0x1.67ef9db22d0e5p-1, 0x0p+0, 0x0p+0, 0x1.2b020c49ba5e3p+1, 0x0p+0,
      0x1.4dd2f1a9fbe77p-4, 0x1.2b020c49ba5e3p+1, 0x1.59c12853dc202p-2, 0x1.85e80bed740c4p-3,
      0x0p+0, 0x1.0e5a97254b132p-1, 0x1.2a923ed6a9b64p-2, 0x1.0c397b61a7886p-5,
      0x1.f8aebceac01e3p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box30", {"0.354", "0.4731", "2.474", "0.346", "0.2549", "0.4909", "0.134"},  // 5 nudges show
     {0x1.6a7ef9db22d0ep-2, 0x1.e474538ef34d7p-2, 0x1.3cac083126e98p+1, 0x1.624dd2f1a9fbep-2,
      0x1.0504816f0068ep-2, 0x1.f6ae7d566cf42p-2, 0x1.126e978d4fdf4p-3, 0x1.7dd97f62b6ae8p-1,
      0x1.56fe641e8d89cp-3, 0x1.9957bfda7602cp-4, 0x1.b64628027d88cp-1, 0x1.1f985c82b7d5cp+0,
      0x1.19fd9ae09cbb2p-2, 0x1.c4cefa519c22ap-5, 0x1.7f40650f60ce3p-6, -0x1.35a858793ddap-6,
      0x1.164c2f837b4a2p-1, 0x1.929216f3e1a69p+1}},
    {"TSection24", {"1.8957", "2.1292", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.e54c985f06f69p+0, 0x1.1089a02752546p+1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.025323be761cep+2, 0x0p+0, 0x0p+0, 0x1.025323be761cep+2, 0x1.1089a02752546p+0,
      0x1.865f02f7718efp+0, 0x1.21c0bf193d874p+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection25", {"0.389", "0.309", "0", "0.587", "0.183", "0", "0.130"},  // 5 nudges show
     {0x1.8e5604189374cp-2, 0x1.3c6a7ef9db22dp-2, 0x0p+0, 0x1.2c8b439581062p-1,
      0x1.76c8b43958106p-3, 0x0p+0, 0x1.0a3d70a3d70a4p-3, 0x1.76c8b43958106p-3, 0x1.ec57e23f24d9p-4,
      0x1.85c67dfe32a06p-6, 0x0p+0, 0x1.26e4c0df58c09p-3, 0x1.aba3db6066df3p-1,
      0x1.fe53f62a92e48p-10, 0x1.0c9d24db9e597p-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection26", {"1.238", "0.116", "0", "0", "0.825", "0.352", "1.03"},  // 5 nudges show
     {0x1.3ced916872b02p+0, 0x1.db22d0e560419p-4, 0x0p+0, 0x0p+0, 0x1.a666666666666p-1,
      0x1.6872b020c49bap-2, 0x1.07ae147ae147bp+0, 0x1.2d4fdf3b645a2p+0, 0x1.261bf37b8d3f2p-3,
      0x1.3659f2ba9d1f6p+0, 0x0p+0, 0x1.5b1d712a0ec74p+0, 0x1.26c085cdac657p-1,
      0x1.322b0ea9aef06p-3, 0x1.a29e6e971e702p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection27", {"0.683", "1.4708", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.5db22d0e56042p-1, 0x1.7886594af4f0ep+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.012a9bb4fccc8p+0, 0x0p+0, 0x0p+0, 0x1.012a9bb4fccc8p+0, 0x1.7886594af4f0ep-1,
      0x1.72e097e737bc5p-3, 0x1.c55a323f92176p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT17", {"0", "0", "0.8405", "0.9604", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.ae5604189374cp-1, 0x1.ebb98c7e28241p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.9d4b71179a508p-1, 0x1.9d4b71179a508p-1, 0x1.ebb98c7e28241p-2,
      0x1.fc47a2711a7d4p-5, 0x1.7218977a2f254p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection28", {"1.730", "0.102", "0", "0", "0.938", "0", "0.584"},  // 5 nudges show
     {0x1.bae147ae147aep+0, 0x1.a1cac083126e9p-4, 0x0p+0, 0x0p+0, 0x1.e04189374bc6ap-1, 0x0p+0,
      0x1.2b020c49ba5e3p-1, 0x1.e04189374bc6ap-1, 0x1.6963dc486ad2dp-3, 0x1.1878316a05575p-1,
      0x0p+0, 0x1.72d1287c200cp-1, 0x1.80956fcacee44p-2, 0x1.016d42950e38cp-5, 0x1.3d5de9202f1dap-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT18", {"0", "0", "1.1761", "0.9995", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.2d14e3bcd35a8p+0, 0x1.ffbe76c8b4396p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.2cee59e54ea3dp+0, 0x1.2cee59e54ea3dp+0, 0x1.ffbe76c8b4397p-2,
      0x1.90d71c02d462fp-4, 0x1.86f09af2dafa2p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box31", {"2.0226", "0.23", "2.71", "0.1361", "0.7206", "0.189", "1.365"},  // 5 nudges show
     {0x1.02e48e8a71de7p+1, 0x1.d70a3d70a3d71p-3, 0x1.5ae147ae147aep+1, 0x1.16bb98c7e2824p-3,
      0x1.70f27bb2fec57p-1, 0x1.83126e978d4fep-3, 0x1.5d70a3d70a3d7p+0, 0x1.d1b71758e2196p-1,
      0x1.dc5cdd50a88f1p-2, 0x1.3dd9c27e95315p+0, 0x1.79aed56b00ffdp-2, 0x1.09ae5796bfca8p+1,
      0x1.ba5a2383c4436p-1, 0x1.63b8fbaf123a9p-1, 0x1.a4ed549ec10ccp-1, 0x1.915b573eab368p+0,
      0x1.8c4d013a92a3p+0, 0x1.caccda15925a2p+4}},
    {"TSection29", {"1.6103", "1.20", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.9c3c9eecbfb16p+0, 0x1.3333333333333p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.eeaf251c193b4p+0, 0x0p+0, 0x0p+0, 0x1.eeaf251c193b4p+0, 0x1.3333333333333p-1,
      0x1.dae59443ef431p-3, 0x1.019e5203e7234p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT19", {"0", "0", "0.1375", "0.1475", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.199999999999ap-3, 0x1.2e147ae147ae1p-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.4c49ba5e353f8p-6, 0x1.4c49ba5e353f8p-6, 0x1.2e147ae147ae1p-4,
      0x1.3473ae05f0933p-15, 0x1.e1c04ef7258d8p-15, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection30", {"0.9777", "1.1497", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.f495182a9930cp-1, 0x1.2652bd3c36113p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.1fc281c53c8aap+0, 0x0p+0, 0x0p+0, 0x1.1fc281c53c8aap+0, 0x1.2652bd3c36113p-1,
      0x1.fb26d7c4ec2b5p-4, 0x1.657fd2a689c4fp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection31", {"0.5855", "0.7053", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.2bc6a7ef9db23p-1, 0x1.691d14e3bcd36p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.a6dd30c81ee83p-2, 0x0p+0, 0x0p+0, 0x1.a6dd30c81ee83p-2, 0x1.691d14e3bcd36p-2,
      0x1.18787509133d3p-6, 0x1.80a413bdcece2p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT20", {"0", "0", "1.1897", "1.3964", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.30902de00d1b7p+0, 0x1.657a786c22681p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.a94ac3f38a50dp+0, 0x1.a94ac3f38a50dp+0, 0x1.657a786c22681p-1,
      0x1.146e2a1f97f7bp-2, 0x1.868b5927c8651p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection32", {"1.4060", "1.2538", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.67ef9db22d0e5p+0, 0x1.40f9096bb98c8p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.c349aa6dfd339p+0, 0x0p+0, 0x0p+0, 0x1.c349aa6dfd339p+0, 0x1.40f9096bb98c8p-1,
      0x1.d8f433ad39613p-3, 0x1.ba3b6cd87aab3p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box32", {"0.515", "0.572", "1.524", "0.572", "0.06", "0.0542", "0.5890"},  // 5 nudges show
     {0x1.07ae147ae147bp-1, 0x1.24dd2f1a9fbe7p-1, 0x1.8624dd2f1a9fcp+0, 0x1.24dd2f1a9fbe7p-1,
      0x1.eb851eb851eb8p-5, 0x1.bc01a36e2eb1cp-5, 0x1.2d916872b020cp-1, 0x1.d3c36113404eap-4,
      0x1.2da6612839043p-2, 0x1.138334d346639p-4, 0x1.be5321e603d57p-1, 0x1.3bcb5c8a4492p+0,
      0x1.30971fe23e03dp-1, 0x1.57d4d2cadf1a9p-2, 0x1.97ef35ac5cf9p-5, 0x1.d4e3bcd35a859p-2,
      0x1.29374bc6a7efap+0, 0x1.52f944bf7e34ep+5}},
    {"InvertedT21", {"0", "0", "0.4079", "0.850", "1.88", "0", "0.051"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.a1b089a027525p-2, 0x1.b333333333333p-1, 0x1.e147ae147ae14p+0, 0x0p+0,
      0x1.a1cac083126e9p-5, 0x1.e147ae147ae14p+0, 0x0p+0, 0x1.88b97785729b2p-4,
      0x1.630941c8216c6p-2, 0x1.c5379fa97e132p-2, 0x1.0b913d8df0c5fp-1, 0x1.280dc6601163p-5,
      0x1.bb1d6bb1a0732p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box33", {"2.2745", "0.52", "0.60", "0.48", "0.1324", "0.32", "0.291"},  // 5 nudges show
     {0x1.2322d0e560419p+1, 0x1.0a3d70a3d70a4p-1, 0x1.3333333333333p-1, 0x1.eb851eb851eb8p-2,
      0x1.0f27bb2fec56dp-3, 0x1.47ae147ae147bp-2, 0x1.29fbe76c8b439p-2, 0x1.cf41f212d7732p-2,
      0x1.2ec80c73abc95p+0, 0x1.0d9dad2490d9p-3, 0x1.26e978d4fdf3bp-2, 0x1.9a36204d7d616p+0,
      0x1.b6065d6abea33p-1, 0x1.7c2057c49664ep-3, 0x1.5545aea348cc4p-4, 0x1.7ec56d5cfaacdp-2,
      0x1.94fdf3b645a1cp-1, 0x1.3e338a03429eep+3}},
    {"Box34", {"0.460", "0.513", "1.460", "0.513", "0.102", "0.166", "0.911"},  // 5 nudges show
     {0x1.d70a3d70a3d71p-2, 0x1.06a7ef9db22d1p-1, 0x1.75c28f5c28f5cp+0, 0x1.06a7ef9db22d1p-1,
      0x1.a1cac083126e9p-4, 0x1.53f7ced916873p-3, 0x1.d26e978d4fdf4p-1, 0x1.126e978d4fdf4p-2,
      0x1.e3497b7414a4ep-3, 0x1.f403dddb120ap-3, 0x1.7f7a4e7ab7564p-1, 0x1.3aa6d2674081p+0,
      0x1.57b85ae66231fp-1, 0x1.b7907903b0b0ep-2, 0x1.bfc4744057a96p-5, 0x1.4dd2f1a9fbe77p-2,
      0x1.6c8b439581062p+0, 0x1.7cf5f9da9d202p+4}},
    {"TSection33", {"0.239", "2.1031", "0", "0", "2.25", "0", "0.41"},  // 5 nudges show
     {0x1.e978d4fdf3b64p-3, 0x1.0d32617c1bda5p+1, 0x0p+0, 0x0p+0, 0x1.2p+1, 0x0p+0,
      0x1.a3d70a3d70a3dp-2, 0x1.2p+1, 0x1.015a25e643965p-1, 0x1.d851eb851eb85p-1, 0x0p+0,
      0x1.6cd608b5b1275p+0, 0x1.4bde33768bbbdp-1, 0x1.6c7f40a3adb64p-1, 0x1.bfa18c5203c5bp-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection34", {"1.5671", "1.4611", "0", "0", "0", "0", "0"},  // 5 nudges show
     {0x1.912d77318fc5p+0, 0x1.760aa64c2f838p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.25148e41f79c3p+1, 0x0p+0, 0x0p+0, 0x1.25148e41f79c3p+1, 0x1.760aa64c2f838p-1,
      0x1.a11d4d1c7211bp-2, 0x1.76c726a06ef26p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box35", {"0.961", "0.386", "0.458", "0.386", "0.069", "0.067", "0.990"},  // 4 nudges show
     {0x1.ec083126e978dp-1, 0x1.8b4395810624ep-2, 0x1.d4fdf3b645a1dp-2, 0x1.8b4395810624ep-2,
      0x1.1a9fbe76c8b44p-4, 0x1.126e978d4fdf4p-4, 0x1.fae147ae147aep-1, 0x1.16872b020c49cp-3,
      0x1.7bd944aa53fcp-2, 0x1.13be22e5de15dp-3, 0x1.6a0fd3b29a1bap-3, 0x1.5d601ffb480a6p-1,
      0x1.13a676affb73ap+0, 0x1.00efc02db41ep-2, 0x1.e4061e785742bp-6, 0x1.8f5c28f5c28f6p-2,
      0x1.604189374bc6ap+0, 0x1.5400238ce4dbdp+5}},
    {"InvertedT22", {"0", "0", "0.29", "0.75", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.28f5c28f5c28fp-2, 0x1.8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.bd70a3d70a3d6p-3, 0x1.bd70a3d70a3d6p-3, 0x1.7ffffffffffffp-2,
      0x1.4e147ae147ae1p-7, 0x1.2e6dd30f8809ap-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection35", {"0.33", "1.660", "0", "0", "0.987", "0", "0.202"},  // 4 nudges show
     {0x1.51eb851eb851fp-2, 0x1.a8f5c28f5c28fp+0, 0x0p+0, 0x0p+0, 0x1.f95810624dd2fp-1, 0x0p+0,
      0x1.9db22d0e56042p-3, 0x1.f95810624dd2fp-1, 0x1.18793dd97f62bp-1, 0x1.9851654d61b2bp-3,
      0x0p+0, 0x1.7e8d972cd7cf6p-1, 0x1.9130a7e98b81p-1, 0x1.033ea1efa3b94p-2, 0x1.43b3a5daa9979p-6,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection36", {"2.6142", "0.38", "0", "0", "0.22", "0", "2.166"},  // 4 nudges show
     {0x1.4e9e1b089a027p+1, 0x1.851eb851eb852p-2, 0x0p+0, 0x0p+0, 0x1.c28f5c28f5c29p-3, 0x0p+0,
      0x1.153f7ced91687p+1, 0x1.c28f5c28f5c29p-3, 0x1.fc9e6687f455ap-1, 0x1.e7f4dbdf8f473p-2,
      0x0p+0, 0x1.784c6a3bddfcap+0, 0x1.f17d320ab2769p+0, 0x1.70b529a045a6ap-1,
      0x1.9ec897a7076bep-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT23", {"0", "0", "0.84", "0.1729", "0.669", "0", "1.947"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.ae147ae147ae1p-1, 0x1.6219652bd3c36p-3, 0x1.56872b020c49cp-1, 0x0p+0,
      0x1.f26e978d4fdf4p+0, 0x1.56872b020c49cp-1, 0x0p+0, 0x1.4d737542a23c1p+0,
      0x1.29717df19d66bp-3, 0x1.72a1a500d5e8ep+0, 0x1.0a420096c6325p+0, 0x1.1e05f15b93454p-1,
      0x1.3a80651910593p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box36", {"0.341", "0.073", "2.5486", "0.14", "0.479", "0.175", "0.903"},  // 4 nudges show
     {0x1.5d2f1a9fbe76dp-2, 0x1.2b020c49ba5e3p-4, 0x1.463886594af4fp+1, 0x1.1eb851eb851ecp-3,
      0x1.ea7ef9db22d0ep-2, 0x1.6666666666666p-3, 0x1.ce5604189374cp-1, 0x1.4ed916872b02p-1,
      0x1.97d8cf398e971p-6, 0x1.2e5e2478854cdp-1, 0x1.6d5e071c53f3ap-2, 0x1.f1cbee807bbb6p-1,
      0x1.a683c03ed34ddp-2, 0x1.cd1b8f4fdc5c8p-4, 0x1.005627fe760d7p-9, 0x1.cac083126e9ap-7,
      0x1.026e978d4fdf4p+0, 0x1.055f2c84ec12dp+3}},
    {"Box37", {"1.7752", "0.26", "0.2019", "0.243", "0.548", "0.9532", "1.1332"},  // 4 nudges show
     {0x1.c67381d7dbf48p+0, 0x1.0a3d70a3d70a4p-2, 0x1.9d7dbf487fcb9p-3, 0x1.f1a9fbe76c8b4p-3,
      0x1.189374bc6a7fp-1, 0x1.e809d495182aap-1, 0x1.2219652bd3c36p+0, 0x1.804ea4a8c154dp+0,
      0x1.d8a116659d12cp-2, 0x1.b37f3616118f5p+0, 0x1.91e9d79f8ea62p-5, 0x1.1b1b65363aa4ap+1,
      0x1.e120b73a85966p-1, 0x1.941e2b3268af8p-2, -0x1.7b88a2e614ee4p+2, -0x1.18ef34d6a161fp-1,
      0x1.627bb2fec56d6p+0, -0x1.8e3b7c9b3a17cp-2}},
    {"Box38", {"1.475", "0.406", "0.709", "0.406", "0.179", "0.083", "0.95"},  // 4 nudges show
     {0x1.799999999999ap+0, 0x1.9fbe76c8b4396p-2, 0x1.6b020c49ba5e3p-1, 0x1.9fbe76c8b4396p-2,
      0x1.6e978d4fdf3b6p-3, 0x1.53f7ced916873p-4, 0x1.e666666666666p-1, 0x1.0c49ba5e353f8p-2,
      0x1.329c779a6b50cp-1, 0x1.fdbf487fcb924p-3, 0x1.26c332f01754bp-2, 0x1.22b6f19934efdp+0,
      0x1.1111baa686ap+0, 0x1.98efc39ee0e51p-2, 0x1.93cae00568aa1p-4, 0x1.27ef9db22d0e5p-1,
      0x1.5b22d0e560418p+0, 0x1.ac2933a8f2d9ep+4}},
    {"ISection16", {"0.740", "0.673", "0.832", "0.682", "0.478", "0", "0.461"},  // 4 nudges show
     {0x1.7ae147ae147aep-1, 0x1.589374bc6a7fp-1, 0x1.a9fbe76c8b439p-1, 0x1.5d2f1a9fbe76dp-1,
      0x1.e978d4fdf3b64p-2, 0x0p+0, 0x1.d810624dd2f1bp-2, 0x1.e978d4fdf3b64p-2,
      0x1.fdf8f4730403ap-2, 0x1.c34b0e1b4bb5ep-3, 0x1.22856605ee569p-1, 0x1.492a51e321a2fp+0,
      0x1.c283713ccf7dbp-1, 0x1.8e17f449e9068p-2, 0x1.5e89300d046eap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection17", {"0.166", "0.187", "0.409", "0.373", "0.384", "0", "0.486"},  // 4 nudges show
     {0x1.53f7ced916873p-3, 0x1.7ef9db22d0e56p-3, 0x1.a2d0e56041893p-2, 0x1.7df3b645a1cacp-2,
      0x1.89374bc6a7efap-2, 0x0p+0, 0x1.f1a9fbe76c8b4p-2, 0x1.89374bc6a7efap-2,
      0x1.fc9795b35b0bcp-6, 0x1.7e34b945308bcp-3, 0x1.386fcdee34fc6p-3, 0x1.7b1bbcf4e874dp-2,
      0x1.de71e107589bbp-2, 0x1.db119c3b531d7p-6, 0x1.0a6572fb13cd3p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection37", {"0.302", "2.643", "0", "0", "1.9814", "0", "0.4512"},  // 4 nudges show
     {0x1.353f7ced91687p-2, 0x1.524dd2f1a9fbep+1, 0x0p+0, 0x0p+0, 0x1.fb3d07c84b5ddp+0, 0x0p+0,
      0x1.ce075f6fd21ffp-2, 0x1.fb3d07c84b5ddp+0, 0x1.98abd5dc40075p-1, 0x1.c9bb5fe7f2173p-1,
      0x0p+0, 0x1.b1339ae2190f4p+0, 0x1.e92343e178b1bp-1, 0x1.7d37f31236755p+0,
      0x1.3117838310e0ep-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection38", {"0.394", "1.66", "0", "0", "2.943", "0", "0.102"},  // 4 nudges show
     {0x1.9374bc6a7ef9ep-2, 0x1.a8f5c28f5c28fp+0, 0x0p+0, 0x0p+0, 0x1.78b4395810625p+1, 0x0p+0,
      0x1.a1cac083126e9p-4, 0x1.78b4395810625p+1, 0x1.4ede54b48d3aep-1, 0x1.3363f572de43fp-2,
      0x0p+0, 0x1.e8904f6dfc5cep-1, 0x1.4f487b38697d8p-1, 0x1.3d96f1852fe55p-2,
      0x1.e848e1311c258p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection39", {"3.416", "0.237", "0", "0", "0.1433", "0", "1.908"},  // 4 nudges show
     {0x1.b53f7ced91687p+1, 0x1.e5604189374bcp-3, 0x0p+0, 0x0p+0, 0x1.257a786c22681p-3, 0x0p+0,
      0x1.e872b020c49bap+0, 0x1.257a786c22681p-3, 0x1.9e82d7b634dadp-1, 0x1.17fa7800c29dap-2,
      0x0p+0, 0x1.154009db4b14dp+0, 0x1.c177f35da229cp+0, 0x1.498f9affb60afp-2,
      0x1.0ab4a85e4df75p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box39", {"3.125", "0.219", "0.4626", "0.24", "0.3429", "0.404", "1.5066"},  // 4 nudges show
     {0x1.9p+1, 0x1.c083126e978d5p-3, 0x1.d9b3d07c84b5ep-2, 0x1.eb851eb851eb8p-3,
      0x1.5f212d77318fcp-2, 0x1.9db22d0e56042p-2, 0x1.81b089a027525p+0, 0x1.7e69ad42c3c9fp-1,
      0x1.5e66666666666p-1, 0x1.201251e7286dbp+0, 0x1.c6c11a11233dfp-4, 0x1.ebb196bb6dd4cp+0,
      0x1.40107dbb48fd1p+0, 0x1.5dec9477fb3f1p-1, 0x1.23bc687780247p-6, 0x1.6d288ce703afcp-4,
      0x1.bc710cb295e9ep+0, 0x1.447117d6c5a0cp+3}},
    {"TSection40", {"0.9212", "0.8878", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.d7a786c22680ap-1, 0x1.c68db8bac710dp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.a2bc1a4d08468p-1, 0x0p+0, 0x0p+0, 0x1.a2bc1a4d08468p-1, 0x1.c68db8bac710dp-2,
      0x1.b80e5ccc52426p-5, 0x1.7fcb5b20daa6ap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs2", {"0", "0", "0", "0", "0.938", "0.6020", "2.07"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.e04189374bc6ap-1, 0x1.34395810624ddp-1,
      0x1.08f5c28f5c28fp+1, 0x1.8a3d70a3d70a4p+0, 0x0p+0, 0x1.9809d495182a9p+1, 0x0p+0,
      0x1.9809d495182a9p+1, 0x1.08f5c28f5c28fp+0, 0x1.23668f40a536ap+0, 0x1.5e68b5deb1122p+0,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs3", {"0", "0", "0", "0", "0.819", "0", "2.249"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.a353f7ced9168p-1, 0x0p+0, 0x1.1fdf3b645a1cbp+1,
      0x1.a353f7ced9168p-1, 0x0p+0, 0x1.d788ca3e7d135p+0, 0x0p+0, 0x1.d788ca3e7d135p+0,
      0x1.1fdf3b645a1cap+0, 0x1.8d80e6f02ce98p-1, 0x1.451af94ae398dp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box40", {"3.96", "0.1559", "0.459", "0.0757", "0.796", "0.246", "2.66"},  // 4 nudges show
     {0x1.fae147ae147aep+1, 0x1.3f487fcb923a3p-3, 0x1.d604189374bc7p-2, 0x1.36113404ea4a9p-4,
      0x1.978d4fdf3b646p-1, 0x1.f7ced916872bp-3, 0x1.547ae147ae148p+1, 0x1.0ac083126e979p+0,
      0x1.3c17225b749aep-1, 0x1.62c7b890d5a5cp+1, 0x1.1ca445c5062efp-5, 0x1.b640123ec6e53p+1,
      0x1.a54c088790d24p+0, 0x1.5d14a6efb4a49p+1, 0x1.a72e8bcea658fp-7, -0x1.fbe76c8b43958p-5,
      0x1.634d6a161e4f8p+1, 0x1.b1bc1bd0ef754p+3}},
    {"TSection41", {"1.5021", "1.3128", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.8089a02752546p+0, 0x1.5013a92a30553p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.f8d22a84b8e1ep+0, 0x0p+0, 0x0p+0, 0x1.f8d22a84b8e1ep+0, 0x1.5013a92a30553p-1,
      0x1.22029bf180983p-2, 0x1.1409abcf466d2p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box41", {"1.384", "0.503", "0.561", "0.503", "0.0913", "0.115", "0.995"},  // 4 nudges show
     {0x1.624dd2f1a9fbep+0, 0x1.0189374bc6a7fp-1, 0x1.1f3b645a1cac1p-1, 0x1.0189374bc6a7fp-1,
      0x1.75f6fd21ff2e5p-4, 0x1.d70a3d70a3d71p-4, 0x1.fd70a3d70a3d7p-1, 0x1.a6809d495182bp-3,
      0x1.646e08f217093p-1, 0x1.a463cfb3311a6p-3, 0x1.20f49491f2dc3p-2, 0x1.2f00a393ee5efp+0,
      0x1.4330e9465fc3cp+0, 0x1.02a76f1078a57p-1, 0x1.26cc7e9d4942ep-4, 0x1.d4d6a161e4f77p-2,
      0x1.7f7ced916872bp+0, 0x1.f4106ef525299p+4}},
    {"ISection18", {"0.40", "2.0664", "0.074", "0.5812", "2.2402", "0", "0.50"},  // 4 nudges show
     {0x1.999999999999ap-2, 0x1.087fcb923a29cp+1, 0x1.2f1a9fbe76c8bp-4, 0x1.29930be0ded29p-1,
      0x1.1ebedfa43fe5dp+1, 0x0p+0, 0x1p-1, 0x1.1ebedfa43fe5dp+1, 0x1.a732df505d0fap-1,
      0x1.1ebedfa43fe5dp+0, 0x1.6053fdae16286p-5, 0x1.fd5aef39df1eep+0, 0x1.5a4344331aef6p+0,
      0x1.26bfd86a2a2c5p+0, 0x1.e76be690a8b1cp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box42", {"2.84", "0.19", "2.46", "0.320", "0.091", "0.671", "1.1519"},  // 4 nudges show
     {0x1.6b851eb851eb8p+1, 0x1.851eb851eb852p-3, 0x1.3ae147ae147aep+1, 0x1.47ae147ae147bp-2,
      0x1.74bc6a7ef9db2p-4, 0x1.578d4fdf3b646p-1, 0x1.26e2eb1c432cap+0, 0x1.8624dd2f1a9fcp-1,
      0x1.14467381d7dbfp-1, 0x1.c16828de459b1p-1, 0x1.930be0ded288dp-1, 0x1.1a2e9f4fbbfffp+1,
      0x1.98429c64ea444p-1, 0x1.81aadba5e2c7dp-1, 0x1.f4d9b483fee0bp-1, 0x1.0a1cac083126ep+1,
      0x1.682a9930be0dep+0, 0x1.17f818d7eab4cp+5}},
    {"ISection19", {"3.460", "0.28", "2.902", "0.34", "0.990", "0", "0.8170"},  // 4 nudges show
     {0x1.bae147ae147aep+1, 0x1.1eb851eb851ecp-2, 0x1.7374bc6a7ef9ep+1, 0x1.5c28f5c28f5c3p-2,
      0x1.fae147ae147aep-1, 0x0p+0, 0x1.a24dd2f1a9fbep-1, 0x1.fae147ae147aep-1,
      0x1.f0068db8bac72p-1, 0x1.9e1ef73c0c1fcp-1, 0x1.f92e1ef73c0c3p-1, 0x1.61d4e8fb00bccp+1,
      0x1.77eed98222a58p-1, 0x1.5d265e7efd5eep-1, 0x1.319abd5d0bf4ep-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection42", {"1.523", "0.311", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.85e353f7ced91p+0, 0x1.3e76c8b439581p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.e5054ac29bf16p-2, 0x0p+0, 0x0p+0, 0x1.e5054ac29bf16p-2, 0x1.3e76c8b439581p-3,
      0x1.f4642c440cb69p-9, 0x1.b406c875194bp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box43", {"0.301", "0.41", "1.859", "0.2142", "0.764", "0.771", "0.26"},  // 4 nudges show
     {0x1.34395810624ddp-2, 0x1.a3d70a3d70a3dp-2, 0x1.dbe76c8b43958p+0, 0x1.b6ae7d566cf42p-3,
      0x1.872b020c49ba6p-1, 0x1.8ac083126e979p-1, 0x1.0a3d70a3d70a4p-2, 0x1.88f5c28f5c29p+0,
      0x1.f97cc39ffd60ep-4, 0x1.98adab9f559b5p-2, 0x1.97c12a015b49dp-2, 0x1.d7670344581ebp-1,
      0x1.256fc5581a1a9p-2, 0x1.3cd44b8fb7b32p-5, -0x1.371c288264c9bp-3, -0x1.ddb22d0e56043p-2,
      0x1.24ea4a8c154cap-1, -0x1.d3281aa930ap+0}},
    {"TSection43", {"0.349", "1.87", "0", "0", "0.973", "0", "0.20"},  // 4 nudges show
     {0x1.65604189374bcp-2, 0x1.deb851eb851ecp+0, 0x0p+0, 0x0p+0, 0x1.f22d0e5604189p-1, 0x0p+0,
      0x1.999999999999ap-3, 0x1.f22d0e5604189p-1, 0x1.4e2584f4c6e6ep-1, 0x1.8e8a71de69ad4p-3,
      0x0p+0, 0x1.b1c8216c61523p-1, 0x1.cb67205387a88p-1, 0x1.67d7efc1d5c0dp-2,
      0x1.a4185ab184f5cp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection44", {"0.49", "0.270", "0", "0", "0.2833", "0", "2.460"},  // 4 nudges show
     {0x1.f5c28f5c28f5cp-2, 0x1.147ae147ae148p-2, 0x0p+0, 0x0p+0, 0x1.2219652bd3c36p-2, 0x0p+0,
      0x1.3ae147ae147aep+1, 0x1.2219652bd3c36p-2, 0x1.0ef34d6a161e5p-3, 0x1.64d26fa3fcc9ep-1,
      0x0p+0, 0x1.a88f42fe82517p-1, 0x1.72a1e66b35599p+0, 0x1.1e6e3e0c14423p-1,
      0x1.3dd67f09499fap-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box44", {"0.978", "0.474", "0.349", "0.474", "0.1917", "0.150", "0.4402"},  // 4 nudges show
     {0x1.f4bc6a7ef9db2p-1, 0x1.e5604189374bcp-2, 0x1.65604189374bcp-2, 0x1.e5604189374bcp-2,
      0x1.889a027525461p-3, 0x1.3333333333333p-3, 0x1.c2c3c9eecbfb1p-2, 0x1.5de69ad42c3cap-2,
      0x1.dab29e4d5d80ep-2, 0x1.340d7b68ac10ep-3, 0x1.52cadddf43c7dp-3, 0x1.8f0f6578aab6ap-1,
      0x1.bce7572c39f7dp-1, 0x1.f2e3f0d6d1848p-4, 0x1.e8efdf3048a1cp-7, 0x1.6cd9e83e425aep-3,
      0x1.d41205bc01a36p-1, 0x1.73b03e843b609p+3}},
    {"Box45", {"0.90", "0.2525", "2.927", "0.24", "0.087", "0.40", "1.2230"},  // 4 nudges show
     {0x1.ccccccccccccdp-1, 0x1.028f5c28f5c29p-2, 0x1.76a7ef9db22d1p+1, 0x1.eb851eb851eb8p-3,
      0x1.645a1cac08312p-4, 0x1.999999999999ap-2, 0x1.3916872b020c5p+0, 0x1.f2b020c49ba5ep-2,
      0x1.d16872b020c4ap-3, 0x1.30f29d40ee06ep-1, 0x1.67ab7564302b4p-1, 0x1.867c17a89331ap+0,
      0x1.3fc1e03574d9dp-1, 0x1.ffcf725f28f9ep-2, 0x1.3696f0d480712p-3, 0x1.5020c49ba5e36p-1,
      0x1.7820c49ba5e36p+0, 0x1.9e57f3c25318ep+4}},
    {"InvertedT24", {"0", "0", "0.9180", "1.1328", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.d604189374bc7p-1, 0x1.21ff2e48e8a72p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.0a379166c531p+0, 0x1.0a379166c531p+0, 0x1.21ff2e48e8a72p-1,
      0x1.c77e0bcd61321p-4, 0x1.2fb26d00e3bp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT25", {"0", "0", "0.8203", "0.397", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.a3fe5c91d14e4p-1, 0x1.96872b020c49cp-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.4d7994409444dp-2, 0x1.4d7994409444dp-2, 0x1.96872b020c49cp-3,
      0x1.1850131b42e94p-8, 0x1.8676eb08ba721p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box46", {"2.914", "0.21", "3.410", "0.288", "0.3531", "0.3636", "2.213"},  // 4 nudges show
     {0x1.74fdf3b645a1dp+1, 0x1.ae147ae147ae1p-3, 0x1.b47ae147ae148p+1, 0x1.26e978d4fdf3bp-2,
      0x1.69930be0ded29p-2, 0x1.74538ef34d6a1p-2, 0x1.1b4395810624ep+1, 0x1.6ef34d6a161e5p-1,
      0x1.3950331e3a7dbp-1, 0x1.9607d68e16aeap+0, 0x1.f6d330941c821p-1, 0x1.970cc433a1174p+1,
      0x1.3dcf5c0994bedp+0, 0x1.82034b3177d34p+1, 0x1.236ded41c32c5p+2, 0x1.471f8a0902dep+1,
      0x1.3b22d0e560419p+1, 0x1.164c4b2e980f6p+5}},
    {"Box47", {"2.3087", "0.333", "0.6674", "0.40", "0.387", "0.1368", "0.16"},  // 4 nudges show
     {0x1.27837b4a2339cp+1, 0x1.54fdf3b645a1dp-2, 0x1.55b573eab367ap-1, 0x1.999999999999ap-2,
      0x1.8c49ba5e353f8p-2, 0x1.182a9930be0dfp-3, 0x1.47ae147ae147bp-3, 0x1.0c2f837b4a234p-1,
      0x1.899fc60384efcp-1, 0x1.57470eb24a6a9p-4, 0x1.115df6555c52fp-2, 0x1.1e9bd1823e334p+0,
      0x1.2a3df063602d4p-1, 0x1.114bd7b8494dep-4, 0x1.44046e59a4ba3p-5, 0x1.9f3b645a1cacp-2,
      0x1.0d916872b020cp-1, 0x1.dc3311d5125c9p+2}},
    {"InvertedT26", {"0", "0", "0.629", "0.361", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.420c49ba5e354p-1, 0x1.71a9fbe76c8b4p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.d1098d477bbf9p-3, 0x1.d1098d477bbf9p-3, 0x1.71a9fbe76c8b4p-3,
      0x1.4338d5e0f8f6fp-9, 0x1.9eccc9aab70e7p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT27", {"0", "0", "0.68", "1.471", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.5c28f5c28f5c3p-1, 0x1.789374bc6a7fp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.0012599ed7c7p+0, 0x1.0012599ed7c7p+0, 0x1.789374bc6a7fp-1,
      0x1.7166208013cb9p-3, 0x1.c0493bc9111f2p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection20", {"0.549", "0.696", "0.319", "0.325", "0", "0", "0.433"},  // 4 nudges show
     {0x1.1916872b020c5p-1, 0x1.645a1cac08312p-1, 0x1.46a7ef9db22d1p-2, 0x1.4cccccccccccdp-2,
      0x0p+0, 0x0p+0, 0x1.bb645a1cac083p-2, 0x0p+0, 0x1.8746455eaee2p-2, 0x0p+0,
      0x1.a8a71de69ad43p-4, 0x1.f1700cd855971p-2, 0x1.cf2cbafcaca36p-1, 0x1.6c4341002aa63p-4,
      0x1.5f1c9244147f5p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box48", {"2.578", "0.06", "3.111", "0.2085", "0.78", "0.728", "1.61"},  // 4 nudges show
     {0x1.49fbe76c8b439p+1, 0x1.eb851eb851eb8p-5, 0x1.8e353f7ced917p+1, 0x1.ab020c49ba5e3p-3,
      0x1.8f5c28f5c28f6p-1, 0x1.74bc6a7ef9db2p-1, 0x1.9c28f5c28f5c3p+0, 0x1.820c49ba5e354p+0,
      0x1.3cc8de2ac3222p-3, 0x1.36c4c5974e65cp+1, 0x1.4c1b003686a4dp-1, 0x1.9d9813879c411p+1,
      0x1.bdec9f0617879p-1, 0x1.1af3883d8dde6p+0, 0x1.d9ed9cf6ba519p-1, 0x1.d2f1a9fbe76c8p+0,
      0x1.be872b020c49cp+0, 0x1.5e3e312737491p+5}},
    {"TSection45", {"1.566", "1.783", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.90e5604189375p+0, 0x1.c872b020c49bap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.656616b54e2bp+1, 0x0p+0, 0x0p+0, 0x1.656616b54e2bp+1, 0x1.c872b020c49bbp-1,
      0x1.7abbf34841c76p-1, 0x1.14e09c5088a83p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box49", {"0.722", "0.487", "1.640", "0.487", "0.12", "0.1339", "0.695"},  // 4 nudges show
     {0x1.71a9fbe76c8b4p-1, 0x1.f2b020c49ba5ep-2, 0x1.a3d70a3d70a3dp+0, 0x1.f2b020c49ba5ep-2,
      0x1.eb851eb851eb8p-4, 0x1.123a29c779a6bp-3, 0x1.63d70a3d70a3dp-1, 0x1.03fe5c91d14e4p-2,
      0x1.680d801b43526p-2, 0x1.69641f644955bp-3, 0x1.98ec95bff0457p-1, 0x1.53a62ed35222p+0,
      0x1.454d4d4447d8cp-1, 0x1.84178ab05269p-2, 0x1.b8f53f84f6934p-4, 0x1.30aa64c2f837bp-1,
      0x1.2e978d4fdf3b6p+0, 0x1.51f084c35937ep+4}},
    {"InvertedT28", {"0", "0", "2.8634", "0.12", "0.3843", "0", "2.050"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.6e83e425aee63p+1, 0x1.eb851eb851eb8p-4, 0x1.8985f06f69446p-2, 0x0p+0,
      0x1.0666666666666p+1, 0x1.8985f06f69446p-2, 0x0p+0, 0x1.935c7cd898b2ep-1,
      0x1.5fdac68a936c5p-2, 0x1.21a4f00ef1348p+0, 0x1.a187f6f527604p-1, 0x1.1dae3251a17a7p-1,
      0x1.255914214eedep-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box50", {"2.43", "0.38", "2.2263", "0.2476", "0.42", "0.737", "1.6981"},  // 4 nudges show
     {0x1.370a3d70a3d71p+1, 0x1.851eb851eb852p-2, 0x1.1cf765fd8adacp+1, 0x1.fb15b573eab36p-3,
      0x1.ae147ae147ae1p-2, 0x1.795810624dd2fp-1, 0x1.b2b6ae7d566cfp+0, 0x1.283126e978d5p+0,
      0x1.d8c7e28240b79p-1, 0x1.f6f6b0cbe5464p+0, 0x1.1a3b10a239a64p-1, 0x1.b83c152f113a9p+1,
      0x1.383deea40a56p+0, 0x1.f3dd5d100f89ep+0, 0x1.30031d515abc7p+1, 0x1.a5d63886594bp+0,
      0x1.0185f06f69446p+1, 0x1.282f13ca9c3b7p+4}},
    {"ISection21", {"2.7174", "0.10", "0.34", "0.156", "0.464", "0", "0.72"},  // 4 nudges show
     {0x1.5bd3c36113405p+1, 0x1.999999999999ap-4, 0x1.5c28f5c28f5c3p-2, 0x1.3f7ced916872bp-3,
      0x1.db22d0e560419p-2, 0x0p+0, 0x1.70a3d70a3d70ap-1, 0x1.db22d0e560419p-2,
      0x1.164302b40f66bp-2, 0x1.56191148fd9fdp-2, 0x1.b280f12c27a64p-5, 0x1.5156191148fdap-1,
      0x1.4cb7d7063abb3p-1, 0x1.e1d82cacb302fp-5, 0x1.fe3bc2704911ap-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box51", {"2.414", "0.386", "2.4791", "0.378", "0.913", "0.740", "2.858"},  // 4 nudges show
     {0x1.34fdf3b645a1dp+1, 0x1.8b4395810624ep-2, 0x1.3d532617c1bdap+1, 0x1.83126e978d4fep-2,
      0x1.d374bc6a7ef9ep-1, 0x1.7ae147ae147aep-1, 0x1.6dd2f1a9fbe77p+1, 0x1.a72b020c49ba6p+0,
      0x1.dd1569f490604p-1, 0x1.2e5a8155d5f57p+2, 0x1.dfcb8b842d20cp-1, 0x1.a5f6a004eda59p+2,
      0x1.ce676dc1b2f2ap+0, 0x1.0494d6ae40182p+3, 0x1.a10bcc4a341a4p+2, 0x1.9666666666667p+0,
      0x1.9eb851eb851ecp+1, 0x1.03d530dade6e3p+4}},
    {"ISection22", {"0.47", "2.84", "0.167", "2.6684", "1.058", "0", "0.146"},  // 4 nudges show
     {0x1.e147ae147ae14p-2, 0x1.6b851eb851eb8p+1, 0x1.5604189374bc7p-3, 0x1.558e219652bd4p+1,
      0x1.0ed916872b021p+0, 0x0p+0, 0x1.2b020c49ba5e3p-3, 0x1.0ed916872b021p+0,
      0x1.55b573eab3679p+0, 0x1.3c59b8023a6cep-3, 0x1.c85157e168655p-2, 0x1.ef5500e354ce8p+0,
      0x1.b9400d67b7f2ep+1, 0x1.038e4a9851139p+2, 0x1.7d03186ce6044p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT29", {"0", "0", "0.4166", "0.3692", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.aa9930be0ded3p-2, 0x1.7a0f9096bb98cp-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.3b0010f1eabe8p-3, 0x1.3b0010f1eabe8p-3, 0x1.7a0f9096bb98cp-3,
      0x1.c9ff560588333p-10, 0x1.ae9d693fa1396p-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection23", {"0.343", "2.648", "0.132", "0.735", "0.552", "0", "0.446"},  // 4 nudges show
     {0x1.5f3b645a1cac1p-2, 0x1.52f1a9fbe76c9p+1, 0x1.0e5604189374cp-3, 0x1.7851eb851eb85p-1,
      0x1.1a9fbe76c8b44p-1, 0x0p+0, 0x1.c8b4395810625p-2, 0x1.1a9fbe76c8b44p-1,
      0x1.d107faa044ae9p-1, 0x1.f83382e44b6eap-3, 0x1.8d64d7f0ed3d9p-4, 0x1.4060bb2bba98fp+0,
      0x1.0479afeece441p+1, 0x1.4b8e56bcde1b4p+0, 0x1.541f5bc37757p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs4", {"0", "0", "0", "0", "0.6225", "0", "3.00"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.3eb851eb851ecp-1, 0x0p+0, 0x1.8p+1, 0x1.3eb851eb851ecp-1,
      0x0p+0, 0x1.de147ae147ae2p+0, 0x0p+0, 0x1.de147ae147ae2p+0, 0x1.8000000000001p+0,
      0x1.668f5c28f5c2ap+0, 0x1.ad73db6989c43p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT30", {"0", "0", "0.5246", "0.375", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.0c985f06f6944p-1, 0x1.8p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.92e48e8a71de6p-3, 0x1.92e48e8a71de6p-3, 0x1.7ffffffffffffp-3,
      0x1.2e2b6ae7d566cp-9, 0x1.520b6c20dcd95p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection46", {"0.1530", "0.1811", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.395810624dd2fp-3, 0x1.72e48e8a71de7p-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.c5f90894f9f7bp-6, 0x0p+0, 0x0p+0, 0x1.c5f90894f9f7bp-6, 0x1.72e48e8a71de7p-4,
      0x1.3da203d850cfdp-14, 0x1.bc7915e9638aap-14, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection47", {"0.317", "0.59", "0", "0", "1.697", "0", "0.442"},  // 4 nudges show
     {0x1.449ba5e353f7dp-2, 0x1.2e147ae147ae1p-1, 0x0p+0, 0x0p+0, 0x1.b26e978d4fdf4p+0, 0x0p+0,
      0x1.c49ba5e353f7dp-2, 0x1.b26e978d4fdf4p+0, 0x1.7f0995aaf78ffp-3, 0x1.8009b30728e93p-1,
      0x0p+0, 0x1.dfcc1871e6cd3p-1, 0x1.4bc2acbd3f66cp-2, 0x1.d701b8cdad0ebp-5,
      0x1.70944dacf766fp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection24", {"2.9630", "0.067", "2.01", "0.059", "0.079", "0", "2.489"},  // 4 nudges show
     {0x1.7b4395810624ep+1, 0x1.126e978d4fdf4p-4, 0x1.0147ae147ae14p+1, 0x1.e353f7ced9168p-5,
      0x1.4395810624dd3p-4, 0x0p+0, 0x1.3e978d4fdf3b6p+1, 0x1.4395810624dd3p-4,
      0x1.96922d948dc13p-3, 0x1.92b3461309c8p-3, 0x1.e5bea0ba1f4b1p-4, 0x1.0709310129cbbp-1,
      0x1.80d5c8dd970f2p+0, 0x1.3218640598d13p-1, 0x1.b2823c9b95256p-11, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT31", {"0", "0", "1.8715", "1.058", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.df1a9fbe76c8bp+0, 0x1.0ed916872b021p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.fae45c358afc5p+0, 0x1.fae45c358afc5p+0, 0x1.0ed916872b021p-1,
      0x1.7a43b3c297472p-3, 0x1.e95c491a7947dp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box52", {"1.435", "0.326", "3.0209", "0.34", "0.322", "0.083", "2.22"},  // 4 nudges show
     {0x1.6f5c28f5c28f6p+0, 0x1.4dd2f1a9fbe77p-2, 0x1.82acd9e83e426p+1, 0x1.5c28f5c28f5c3p-2,
      0x1.49ba5e353f7cfp-2, 0x1.53f7ced916873p-4, 0x1.1c28f5c28f5c3p+1, 0x1.9eb851eb851ecp-2,
      0x1.df0995aaf79p-2, 0x1.cc56d5cfaacdbp-1, 0x1.06f06b37867f1p+0, 0x1.326f1dc50ce4fp+1,
      0x1.264be16b62ba8p+0, 0x1.4dd8597f01cc3p+1, 0x1.bfafb88cf8382p-1, 0x1.3b851eb851eb8p+0,
      0x1.46c8b43958107p+1, 0x1.70bf0ada71d21p+5}},
    {"InvertedT32", {"0", "0", "0.3571", "0.4210", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.6dab9f559b3dp-2, 0x1.af1a9fbe76c8bp-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.33e4fc6e7b07dp-3, 0x1.33e4fc6e7b07dp-3, 0x1.af1a9fbe76c8bp-3,
      0x1.230c5273f9b8dp-9, 0x1.9921f8be80aebp-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT33", {"0", "0", "0.834", "1.873", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.ab020c49ba5e3p-1, 0x1.df7ced916872bp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.8fe49b1fab96fp+0, 0x1.8fe49b1fab96fp+0, 0x1.df7ced916872bp-1,
      0x1.d3a01a42cf29ap-2, 0x1.0b2a62f4807f3p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT34", {"0", "0", "1.2302", "1.0728", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.3aee631f8a09p+0, 0x1.12a305532617cp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.51dbb26dd0e8ep+0, 0x1.51dbb26dd0e8ep+0, 0x1.12a305532617cp-1,
      0x1.033a2fd33796ep-3, 0x1.ee6e5926c23bfp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection48", {"1.695", "0.506", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.b1eb851eb851fp+0, 0x1.03126e978d4fep-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.b72085b18548bp-1, 0x0p+0, 0x0p+0, 0x1.b72085b18548bp-1, 0x1.03126e978d4fep-2,
      0x1.2bd1cdf3d7686p-6, 0x1.e6f03c5bf8cc1p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT35", {"0", "0", "2.718", "0.28", "0.099", "0", "2.145"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.5be76c8b43958p+1, 0x1.1eb851eb851ecp-2, 0x1.95810624dd2f2p-4, 0x0p+0,
      0x1.128f5c28f5c29p+1, 0x1.95810624dd2f2p-4, 0x0p+0, 0x1.b2e72da122faep-3,
      0x1.85a708ede54b5p-1, 0x1.f260d4562e0ap-1, 0x1.9e39f33c04398p-2, 0x1.52694f812a745p-2,
      0x1.3bbdd9443c83dp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT36", {"0", "0", "1.98", "0.27", "0.072", "0", "1.94"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.fae147ae147aep+0, 0x1.147ae147ae148p-2, 0x1.26e978d4fdf3bp-4, 0x0p+0,
      0x1.f0a3d70a3d70ap+0, 0x1.26e978d4fdf3bp-4, 0x0p+0, 0x1.1e108c3f3e037p-3,
      0x1.11b71758e2197p-1, 0x1.593b3a68b19a5p-1, 0x1.74a3a4a7945ccp-2, 0x1.754e2f3845e71p-3,
      0x1.8cd650a7545e3p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box53", {"0.432", "0.513", "1.353", "0.513", "0.145", "0.136", "0.491"},  // 4 nudges show
     {0x1.ba5e353f7ced9p-2, 0x1.06a7ef9db22d1p-1, 0x1.5a5e353f7ced9p+0, 0x1.06a7ef9db22d1p-1,
      0x1.28f5c28f5c28fp-3, 0x1.16872b020c49cp-3, 0x1.f6c8b43958106p-2, 0x1.1fbe76c8b4396p-2,
      0x1.c5de9c0229a5fp-3, 0x1.1a908a265f0f6p-3, 0x1.635fa22706d5p-1, 0x1.0dbdb5d894813p+0,
      0x1.1119ee8fd0095p-1, 0x1.9a1010d8ff9f5p-3, 0x1.34e82e6e18e5ap-5, 0x1.2a7ef9db22d0ep-2,
      0x1.010624dd2f1aap+0, 0x1.ee2c970989aabp+3}},
    {"InvertedT37", {"0", "0", "0.1226", "0.1460", "0", "0", "0"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x1.f62b6ae7d566dp-4, 0x1.2b020c49ba5e3p-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.25445d272283bp-6, 0x1.25445d272283bp-6, 0x1.2b020c49ba5e3p-4,
      0x1.0ab8a6d0d0a4bp-15, 0x1.72a5dc0f4f84ap-15, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection49", {"0.8276", "0.8068", "0", "0", "0", "0", "0"},  // 4 nudges show
     {0x1.a7bb2fec56d5dp-1, 0x1.9d14e3bcd35a8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.55ddc7f1c6ac4p-1, 0x0p+0, 0x0p+0, 0x1.55ddc7f1c6ac4p-1, 0x1.9d14e3bcd35a8p-2,
      0x1.28b4d3acbdbb5p-5, 0x1.0020e4d869bebp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection25", {"0.478", "2.961", "0.1036", "1.3217", "2.48", "0", "0.358"},  // 4 nudges show
     {0x1.e978d4fdf3b64p-2, 0x1.7b020c49ba5e3p+1, 0x1.a858793dd97f6p-4, 0x1.525aee631f8a1p+0,
      0x1.3d70a3d70a3d7p+1, 0x0p+0, 0x1.6e978d4fdf3b6p-2, 0x1.3d70a3d70a3d7p+1,
      0x1.6a54e6e221c8ap+0, 0x1.c692f6e82949ap-1, 0x1.186dc52a6c0f5p-3, 0x1.38560d7dc1f7bp+1,
      0x1.35440e0d99a7ep+1, 0x1.81aa52be7a679p+1, 0x1.0de23f7bf54d3p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box54", {"0.967", "0.36", "2.4796", "0.385", "0.65", "0.94", "0.30"},  // 3 nudges show
     {0x1.ef1a9fbe76c8bp-1, 0x1.70a3d70a3d70ap-2, 0x1.3d63886594af5p+1, 0x1.8a3d70a3d70a4p-2,
      0x1.4cccccccccccdp-1, 0x1.e147ae147ae14p-1, 0x1.3333333333333p-2, 0x1.970a3d70a3d7p+0,
      0x1.647991bc55864p-2, 0x1.e872b020c49b9p-2, 0x1.e8c75c4a83b1dp-1, 0x1.c79ebe9c88616p+0,
      0x1.a9d086cd792cp-2, 0x1.266760fb9c33dp-3, 0x1.4474c9dc92fbep-5, 0x1.604189374bc6cp-3,
      0x1.5851eb851eb85p-1, 0x1.56585f94d42a2p+1}},
    {"InvertedT38", {"0", "0", "2.059", "0.1262", "0.65", "0.202", "1.242"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.078d4fdf3b646p+1, 0x1.027525460aa65p-3, 0x1.4cccccccccccdp-1,
      0x1.9db22d0e56042p-3, 0x1.3df3b645a1cacp+0, 0x1.b4395810624dep-1, 0x0p+0,
      0x1.0ee525892684dp+0, 0x1.0a15047403072p-2, 0x1.516a66a62746ap+0, 0x1.39838885dcf41p-1,
      0x1.df3cefa14d463p-3, 0x1.309df700daafcp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box55", {"0.969", "0.535", "0.318", "0.535", "0.15", "0.073", "0.222"},  // 3 nudges show
     {0x1.f020c49ba5e35p-1, 0x1.11eb851eb851fp-1, 0x1.45a1cac083127p-2, 0x1.11eb851eb851fp-1,
      0x1.3333333333333p-3, 0x1.2b020c49ba5e3p-4, 0x1.c6a7ef9db22d1p-3, 0x1.c8b4395810624p-3,
      0x1.096db0dd82fd8p-1, 0x1.958d9b5e95b78p-5, 0x1.5c6d1e108c3f4p-3, 0x1.79e1d2178f68cp-1,
      0x1.a633bd9f244b3p-1, 0x1.77b2b9741892bp-4, 0x1.c02977f4141fep-7, 0x1.a6e978d4fdf3cp-3,
      0x1.8395810624dd3p-1, 0x1.0304107fbf81ep+4}},
    {"Box56", {"0.57", "0.29", "1.603", "0.3538", "0.653", "0.541", "0.1508"},  // 3 nudges show
     {0x1.23d70a3d70a3dp-1, 0x1.28f5c28f5c28fp-2, 0x1.9a5e353f7ced9p+0, 0x1.6a4a8c154c986p-2,
      0x1.4e5604189374cp-1, 0x1.14fdf3b645a1dp-1, 0x1.34d6a161e4f76p-3, 0x1.31a9fbe76c8b4p+0,
      0x1.5288ce703afb7p-3, 0x1.70c0c7dbcc44p-3, 0x1.22605b8a6a51bp-1, 0x1.d332c11d6c219p-1,
      0x1.3fcf5cd06229cp-2, 0x1.4024eeeeef4e1p-5, 0x1.2eeb51be3d712p-7, -0x1.ba5e353f7ceep-6,
      0x1.e40b780346dc6p-2, 0x1.6da01b9419ce6p+0}},
    {"TSection50", {"0.70", "0.0945", "0", "0", "0.34", "0", "0.630"},  // 3 nudges show
     {0x1.6666666666666p-1, 0x1.83126e978d4fep-4, 0x0p+0, 0x0p+0, 0x1.5c28f5c28f5c3p-2, 0x0p+0,
      0x1.428f5c28f5c29p-1, 0x1.5c28f5c28f5c3p-2, 0x1.0ef34d6a161e5p-4, 0x1.b6ae7d566cf43p-3,
      0x0p+0, 0x1.1f141205bc01bp-2, 0x1.9a160b75a80dp-2, 0x1.c3175fa3886e3p-7, 0x1.721acb3b54cedp-8,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection51", {"1.9428", "1.6010", "0", "0", "0", "0", "0"},  // 3 nudges show
     {0x1.f15b573eab368p+0, 0x1.99db22d0e5604p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.8e2255955dcacp+1, 0x0p+0, 0x0p+0, 0x1.8e2255955dcacp+1, 0x1.99db22d0e5603p-1,
      0x1.542a79f5ef4eep-1, 0x1.5492b33739fb4p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box57", {"2.9080", "0.20", "0.22", "0.557", "0.39", "0.785", "0.181"},  // 3 nudges show
     {0x1.74395810624ddp+1, 0x1.999999999999ap-3, 0x1.c28f5c28f5c29p-3, 0x1.1d2f1a9fbe76dp-1,
      0x1.8f5c28f5c28f6p-2, 0x1.91eb851eb851fp-1, 0x1.72b020c49ba5ep-3, 0x1.2cccccccccccdp+0,
      0x1.29c779a6b50b1p-1, 0x1.b38ef34d6a162p-3, 0x1.f5ec80c73abcap-4, 0x1.d568c692f6e83p-1,
      0x1.7024615efb563p-1, 0x1.3dc138417c16p-5, -0x1.e8387120f572ep-2, -0x1.7851eb851eb86p-2,
      0x1.1e76c8b439581p-1, -0x1.66542263e7cdap-2}},
    {"TSection52", {"0.29", "2.868", "0", "0", "0.671", "0", "0.109"},  // 3 nudges show
     {0x1.28f5c28f5c28fp-2, 0x1.6f1a9fbe76c8bp+1, 0x0p+0, 0x0p+0, 0x1.578d4fdf3b646p-1, 0x0p+0,
      0x1.be76c8b439581p-4, 0x1.578d4fdf3b646p-1, 0x1.a9d7342edbb59p-1, 0x1.2b93ccd0fe8acp-4,
      0x0p+0, 0x1.cf49adc8fb86ep-1, 0x1.6c3522b1395cbp+0, 0x1.703176d83c4acp-1,
      0x1.69eec6a3b51e5p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box58", {"0.789", "0.332", "1.229", "0.332", "0.18", "0.183", "0.88"},  // 3 nudges show
     {0x1.93f7ced916873p-1, 0x1.53f7ced916873p-2, 0x1.3a9fbe76c8b44p+0, 0x1.53f7ced916873p-2,
      0x1.70a3d70a3d70ap-3, 0x1.76c8b43958106p-3, 0x1.c28f5c28f5c29p-1, 0x1.73b645a1cac08p-2,
      0x1.0c3c18b502abbp-2, 0x1.471b4784230fdp-2, 0x1.a1d2178f68be4p-2, 0x1.fa94bbe4473cep-1,
      0x1.5d7461f5e7515p-1, 0x1.0f3ea2c1f61c1p-2, 0x1.07d6b942908d5p-3, 0x1.370a3d70a3d71p-1,
      0x1.3645a1cac0831p+0, 0x1.1041382b2c8ap+4}},
    {"TSection53", {"0.3424", "0.3265", "0", "0", "0", "0", "0"},  // 3 nudges show
     {0x1.5e9e1b089a027p-2, 0x1.4e5604189374cp-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.c9e815fe6f064p-4, 0x0p+0, 0x0p+0, 0x1.c9e815fe6f064p-4, 0x1.4e5604189374cp-3,
      0x1.045734fdfb251p-10, 0x1.ca764b15db06dp-10, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection54", {"0.483", "0.484", "0", "0.561", "0.210", "0", "0.220"},  // 3 nudges show
     {0x1.ee978d4fdf3b6p-2, 0x1.ef9db22d0e56p-2, 0x0p+0, 0x1.1f3b645a1cac1p-1, 0x1.ae147ae147ae1p-3,
      0x0p+0, 0x1.c28f5c28f5c29p-3, 0x1.ae147ae147ae1p-3, 0x1.dec3dab5c39bcp-3,
      0x1.7a786c226809dp-5, 0x0p+0, 0x1.1eb0fadf2ecf2p-2, 0x1.ee093b9f2ed8ep-1,
      0x1.38445759c84a4p-7, 0x1.059f965f4bcd4p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs5", {"0", "0", "0", "0", "0.1333", "0", "0.3750"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.10ff972474539p-3, 0x0p+0, 0x1.8p-2, 0x1.10ff972474539p-3,
      0x0p+0, 0x1.997f62b6ae7d6p-5, 0x0p+0, 0x1.997f62b6ae7d6p-5, 0x1.7ffffffffffffp-3,
      0x1.331f8a0902dep-11, 0x1.e20bcbc49f728p-13, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box59", {"0.640", "0.529", "3.155", "0.265", "0.3317", "0.654", "0.07"},  // 3 nudges show
     {0x1.47ae147ae147bp-1, 0x1.0ed916872b021p-1, 0x1.93d70a3d70a3dp+1, 0x1.0f5c28f5c28f6p-2,
      0x1.53a92a3055326p-2, 0x1.4ed916872b021p-1, 0x1.1eb851eb851ecp-4, 0x1.f8adab9f559b4p-1,
      0x1.5aaf78feef5edp-2, 0x1.1a9eb2074ea8ep-4, 0x1.ac1205bc01a37p-1, 0x1.3e5ecc3e3194p+0,
      0x1.136183b5e4534p-2, 0x1.0c0c5706af80dp-4, 0x1.46650ae566657p-6, 0x1.2d5cfaacd9e84p-3,
      0x1.de353f7ced917p-2, 0x1.7a4b0cde59495p+1}},
    {"Webs6", {"0", "0", "0", "0", "0.959", "0", "0.801"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.eb020c49ba5e3p-1, 0x0p+0, 0x1.9a1cac083126fp-1,
      0x1.eb020c49ba5e3p-1, 0x0p+0, 0x1.894c22ee4191ap-1, 0x0p+0, 0x1.894c22ee4191ap-1,
      0x1.9a1cac083126fp-2, 0x1.50740e8cfe76bp-5, 0x1.4d0b607a8c2abp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection55", {"0.48", "2.124", "0", "0", "2.033", "0", "0.1701"},  // 3 nudges show
     {0x1.eb851eb851eb8p-2, 0x1.0fdf3b645a1cbp+1, 0x0p+0, 0x0p+0, 0x1.04395810624ddp+1, 0x0p+0,
      0x1.5c5d63886594bp-3, 0x1.04395810624ddp+1, 0x1.04ff43419e3p+0, 0x1.621ce1b8165c6p-2, 0x0p+0,
      0x1.5d867bafa3c72p+0, 0x1.e215f4ce8fb48p-1, 0x1.729f8a307213ap-1, 0x1.2000d9b4d398ep-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT39", {"0", "0", "1.61", "1.600", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.9c28f5c28f5c3p+0, 0x1.999999999999ap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.49ba5e353f7dp+1, 0x1.49ba5e353f7dp+1, 0x1.999999999999ap-1,
      0x1.195e2e41eb155p-1, 0x1.dd8ed47a2f281p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection26", {"0.290", "1.82", "0.27", "0.995", "1.034", "0", "0.118"},  // 3 nudges show
     {0x1.28f5c28f5c28fp-2, 0x1.d1eb851eb851fp+0, 0x1.147ae147ae148p-2, 0x1.fd70a3d70a3d7p-1,
      0x1.08b4395810625p+0, 0x0p+0, 0x1.e353f7ced9168p-4, 0x1.08b4395810625p+0,
      0x1.0e3bcd35a8587p-1, 0x1.f3c2dadb8348fp-4, 0x1.1318fc504816fp-2, 0x1.d640a6b93ccdp-1,
      0x1.72b470ee82216p+0, 0x1.35537cef9aed5p-1, 0x1.3b604e2ff4f88p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box60", {"0.68", "0.46", "0.222", "0.334", "0.88", "0.425", "0.2418"},  // 3 nudges show
     {0x1.5c28f5c28f5c3p-1, 0x1.d70a3d70a3d71p-2, 0x1.c6a7ef9db22d1p-3, 0x1.5604189374bc7p-2,
      0x1.c28f5c28f5c29p-1, 0x1.b333333333333p-2, 0x1.ef34d6a161e4fp-3, 0x1.4e147ae147ae1p+0,
      0x1.404ea4a8c154dp-2, 0x1.431f46ed245b2p-2, 0x1.2fb5d031055b9p-4, 0x1.67adafd113837p-1,
      0x1.2959023b83f5bp-1, 0x1.5222278aa4bfdp-5, 0x1.21c13c7a71ee9p+6, -0x1.b8d4fdf3b645ap-2,
      0x1.4710cb295e9e2p-1, 0x1.11b0e6a4d082ap-8}},
    {"Box61", {"1.338", "0.312", "0.745", "0.312", "0.08", "0.155", "0.829"},  // 3 nudges show
     {0x1.56872b020c49cp+0, 0x1.3f7ced916872bp-2, 0x1.7d70a3d70a3d7p-1, 0x1.3f7ced916872bp-2,
      0x1.47ae147ae147bp-4, 0x1.3d70a3d70a3d7p-3, 0x1.a872b020c49bap-1, 0x1.e147ae147ae14p-3,
      0x1.ab7995ee136e8p-2, 0x1.8efb2aae29739p-3, 0x1.dc0980b242071p-3, 0x1.b07df5cf2495ep-1,
      0x1.b3f2074953d67p-1, 0x1.b7d4e6395d23p-3, 0x1.514b720b1ec48p-4, 0x1.4147ae147ae14p-1,
      0x1.24189374bc6a8p+0, 0x1.9a56f14e0c9ecp+4}},
    {"Box62", {"0.451", "0.472", "1.223", "0.472", "0.1630", "0.14", "0.340"},  // 3 nudges show
     {0x1.cdd2f1a9fbe77p-2, 0x1.e353f7ced9168p-2, 0x1.3916872b020c5p+0, 0x1.e353f7ced9168p-2,
      0x1.4dd2f1a9fbe77p-3, 0x1.1eb851eb851ecp-3, 0x1.5c28f5c28f5c3p-2, 0x1.3645a1cac0832p-2,
      0x1.b3f63c31df762p-3, 0x1.a5f84cad57bcap-4, 0x1.278e1932d6ecep-1, 0x1.c94ab1d4f9c2p-1,
      0x1.e7cb3f6a19f39p-2, 0x1.f13f6c7fb1827p-4, 0x1.d70688c30e80ap-6, 0x1.32b020c49ba5ep-2,
      0x1.9fbe76c8b4396p-1, 0x1.819f07c739d2bp+3}},
    {"InvertedT40", {"0", "0", "0.576", "0.075", "0.670", "0", "2.677"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.26e978d4fdf3bp-1, 0x1.3333333333333p-4, 0x1.570a3d70a3d71p-1, 0x0p+0,
      0x1.56a7ef9db22d1p+1, 0x1.570a3d70a3d71p-1, 0x0p+0, 0x1.cb28b6d86ec19p+0,
      0x1.61e4f765fd8adp-5, 0x1.d637de939eadep+0, 0x1.619239663d227p+0, 0x1.26a8b3d707b5dp+0,
      0x1.cf288c2de0111p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection56", {"0.399", "0.887", "0", "0", "1.3359", "0", "0.138"},  // 3 nudges show
     {0x1.989374bc6a7fp-2, 0x1.c624dd2f1a9fcp-1, 0x0p+0, 0x0p+0, 0x1.55fd8adab9f56p+0, 0x0p+0,
      0x1.1a9fbe76c8b44p-3, 0x1.55fd8adab9f56p+0, 0x1.6a682b628459ap-2, 0x1.798eb1df0abdp-3, 0x0p+0,
      0x1.1397c22904dc1p-1, 0x1.9fb6d99da9fe8p-2, 0x1.c54bfb1fb92d8p-5, 0x1.dd7473fe0a008p-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box63", {"1.782", "0.231", "2.768", "0.3887", "0.213", "0.640", "0.173"},  // 3 nudges show
     {0x1.c83126e978d5p+0, 0x1.d916872b020c5p-3, 0x1.624dd2f1a9fbep+1, 0x1.8e075f6fd21ffp-2,
      0x1.b4395810624ddp-3, 0x1.47ae147ae147bp-1, 0x1.624dd2f1a9fbep-3, 0x1.b4bc6a7ef9db2p-1,
      0x1.a5857afea3df7p-2, 0x1.2e38a7e73a365p-3, 0x1.136f99150f5bbp+0, 0x1.a2980cd19f9a5p+0,
      0x1.5d7175beadc4ap-2, 0x1.68bbc7ca997aap-4, 0x1.300f62430f3d9p-3, 0x1.5b020c49ba5e4p+0,
      0x1.ee703afb7e91p-2, 0x1.8c0cfc49fde07p+3}},
    {"Box64", {"1.268", "0.524", "0.536", "0.524", "0.16", "0.12", "0.9130"},  // 3 nudges show
     {0x1.449ba5e353f7dp+0, 0x1.0c49ba5e353f8p-1, 0x1.126e978d4fdf4p-1, 0x1.0c49ba5e353f8p-1,
      0x1.47ae147ae147bp-3, 0x1.eb851eb851eb8p-4, 0x1.d374bc6a7ef9ep-1, 0x1.1eb851eb851ecp-2,
      0x1.54306e5cd4ed3p-1, 0x1.05c67dfe32a07p-2, 0x1.1f9acffa7eb6cp-2, 0x1.33708aac96cc6p+0,
      0x1.35c167233cd0cp+0, 0x1.db48e7ae0957p-2, 0x1.1406dde368caep-4, 0x1.95810624dd2f2p-2,
      0x1.6fdf3b645a1cbp+0, 0x1.677bb3653a3c3p+4}},
    {"Webs7", {"0", "0", "0", "0", "0.5647", "0.97", "1.75"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.21205bc01a36ep-1, 0x1.f0a3d70a3d70ap-1, 0x1.cp+0,
      0x1.88e219652bd3cp+0, 0x0p+0, 0x1.57c5d63886594p+1, 0x0p+0, 0x1.57c5d63886594p+1,
      0x1.c000000000001p-1, 0x1.5eef4aaf0925dp-1, 0x1.001f1e9aa2bc7p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection57", {"3.451", "0.2065", "0", "0", "0.863", "0.969", "2.610"},  // 3 nudges show
     {0x1.b9ba5e353f7cfp+1, 0x1.a6e978d4fdf3bp-3, 0x0p+0, 0x0p+0, 0x1.b9db22d0e5604p-1,
      0x1.f020c49ba5e35p-1, 0x1.4e147ae147ae1p+1, 0x1.d4fdf3b645a1cp+0, 0x1.6cde093532e7bp-1,
      0x1.32046c764adffp+2, 0x0p+0, 0x1.5fa02d9cf13cep+2, 0x1.7cd74e07e845fp+0,
      0x1.f93201b4731d1p+1, 0x1.853d5ea3ec05ap+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box65", {"0.9588", "0.0745", "1.16", "0.178", "0.5568", "0.98", "2.9416"},  // 3 nudges show
     {0x1.eae7d566cf41fp-1, 0x1.3126e978d4fdfp-4, 0x1.28f5c28f5c28fp+0, 0x1.6c8b439581062p-3,
      0x1.1d14e3bcd35a8p-1, 0x1.f5c28f5c28f5cp-1, 0x1.7886594af4f0ep+1, 0x1.896bb98c7e282p+0,
      0x1.249469aef042fp-4, 0x1.215258118ef3ap+2, 0x1.a6defc7a3981fp-3, 0x1.331ba19c1c80cp+2,
      0x1.9aa8558550b9ep+0, 0x1.f531d2c3d6eb8p+1, 0x1.c81396700b9b8p-4, 0x1.85f06f6944674p-3,
      0x1.88af4f0d844d1p+1, 0x1.887feac5a4918p+3}},
    {"TSection58", {"1.0532", "0.136", "0", "0", "0.853", "0", "0.79"},  // 3 nudges show
     {0x1.0d9e83e425aeep+0, 0x1.16872b020c49cp-3, 0x0p+0, 0x0p+0, 0x1.b4bc6a7ef9db2p-1, 0x0p+0,
      0x1.947ae147ae148p-1, 0x1.b4bc6a7ef9db2p-1, 0x1.25587f1d16914p-3, 0x1.59057d1782d38p-1,
      0x0p+0, 0x1.a25b9cdec877dp-1, 0x1.e797035709708p-2, 0x1.f05b1d47ce0e2p-5,
      0x1.06d7c107c554fp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection27", {"3.79", "0.13", "2.758", "0.14", "0.6896", "0", "0.69"},  // 3 nudges show
     {0x1.e51eb851eb852p+1, 0x1.0a3d70a3d70a4p-3, 0x1.610624dd2f1aap+1, 0x1.1eb851eb851ecp-3,
      0x1.6113404ea4a8cp-1, 0x0p+0, 0x1.6147ae147ae14p-1, 0x1.6113404ea4a8cp-1,
      0x1.f886594af4f0ep-2, 0x1.e73e681a9b8cbp-2, 0x1.8b630a91537ap-2, 0x1.5ac9f2fdb8fdep+0,
      0x1.081b35fc043cep-1, 0x1.588ce1cf5cd8fp-3, 0x1.2f21bf94a2087p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box66", {"1.304", "0.3041", "2.6431", "0.274", "0.445", "0.62", "1.021"},  // 3 nudges show
     {0x1.4dd2f1a9fbe77p+0, 0x1.3765fd8adab9fp-2, 0x1.525119ce075f7p+1, 0x1.189374bc6a7fp-2,
      0x1.c7ae147ae147bp-2, 0x1.3d70a3d70a3d7p-1, 0x1.05604189374bcp+0, 0x1.10a3d70a3d70ap+0,
      0x1.9610426d62d9ep-2, 0x1.165d8d79d0a67p+0, 0x1.72cb9310e95c5p-1, 0x1.1aa3b3cecf058p+1,
      0x1.61da836b2e722p-1, 0x1.1ef91b83709f6p-1, 0x1.98ef69d5aabebp-2, 0x1.8b020c49ba5e4p-1,
      0x1.4f5f6fd21ff2ep+0, 0x1.4d1b7a77c0becp+3}},
    {"Box67", {"2.39", "0.35", "0.81", "0.425", "0.606", "0.66", "0.208"},  // 3 nudges show
     {0x1.31eb851eb851fp+1, 0x1.6666666666666p-2, 0x1.9eb851eb851ecp-1, 0x1.b333333333333p-2,
      0x1.3645a1cac0831p-1, 0x1.51eb851eb851fp-1, 0x1.a9fbe76c8b439p-3, 0x1.44189374bc6a8p+0,
      0x1.ac49ba5e353f8p-1, 0x1.0da5daf07bfe8p-2, 0x1.6083126e978d5p-2, 0x1.71af1886df82bp+0,
      0x1.3af6da1556aa5p-1, 0x1.a8213987ed6b4p-4, 0x1.0733d972f985cp-5, 0x1.6a7ef9db22d1p-3,
      0x1.30e5604189374p-1, 0x1.67501076014e4p+1}},
    {"Box68", {"2.811", "0.14", "1.080", "0.09", "0.442", "0.4525", "2.442"},  // 3 nudges show
     {0x1.67ced916872bp+1, 0x1.1eb851eb851ecp-3, 0x1.147ae147ae148p+0, 0x1.70a3d70a3d70ap-4,
      0x1.c49ba5e353f7dp-2, 0x1.cf5c28f5c28f6p-2, 0x1.389374bc6a7fp+1, 0x1.c9fbe76c8b43ap-1,
      0x1.92fc2656abde5p-2, 0x1.17996744b2b78p+1, 0x1.8e219652bd3c4p-4, 0x1.5669f8c21e1d3p+1,
      0x1.7475b780a2a37p+0, 0x1.d7ae8c93786f5p+0, 0x1.d3ec31d19b17fp-2, 0x1.43f7ced916873p-1,
      0x1.474bc6a7ef9dcp+1, 0x1.6fc70b91163ffp+4}},
    {"InvertedT41", {"0", "0", "1.745", "0.750", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.beb851eb851ecp+0, 0x1.8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.4f0a3d70a3d71p+0, 0x1.4f0a3d70a3d71p+0, 0x1.8p-2, 0x1.f68f5c28f5c2ap-5,
      0x1.6edd002a2ee4cp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box69", {"1.246", "0.331", "3.545", "0.44", "0.85", "0.838", "0.2212"},  // 3 nudges show
     {0x1.3ef9db22d0e56p+0, 0x1.52f1a9fbe76c9p-2, 0x1.c5c28f5c28f5cp+1, 0x1.c28f5c28f5c29p-2,
      0x1.b333333333333p-1, 0x1.ad0e560418937p-1, 0x1.c504816f0068ep-3, 0x1.b020c49ba5e35p+0,
      0x1.a653005814941p-2, 0x1.7e58cb7330794p-2, 0x1.8f4f0d844d014p+0, 0x1.2c3d003b8f225p+1,
      0x1.8467b070fc24dp-2, 0x1.4ef0eb872e3bdp-3, 0x1.dc53c03b02778p-4, 0x1.9ba5e353f7ceep-2,
      0x1.36a161e4f766p-1, 0x1.c86f06c98de93p+1}},
    {"Box70", {"0.514", "0.569", "0.7299", "0.418", "0.969", "0.627", "0.089"},  // 3 nudges show
     {0x1.072b020c49ba6p-1, 0x1.2353f7ced9168p-1, 0x1.75b573eab367ap-1, 0x1.ac083126e978dp-2,
      0x1.f020c49ba5e35p-1, 0x1.410624dd2f1aap-1, 0x1.6c8b439581062p-4, 0x1.989374bc6a7fp+0,
      0x1.2b7c3504c48aep-2, 0x1.22e7f6f4be836p-3, 0x1.386ba99c461c4p-2, 0x1.7aaded0db4f46p-1,
      0x1.f3bcf98d8924ap-2, 0x1.02e6754e68662p-4, 0x1.3f1a39a5aa742p-2, -0x1.22d0e56041894p-2,
      0x1.2a3d70a3d70a4p-1, 0x1.680dd0bc2616ap-2}},
    {"InvertedT42", {"0", "0", "1.4207", "1.4872", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.6bb2fec56d5dp+0, 0x1.7cb923a29c77ap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.0e725c93d4b3bp+1, 0x1.0e725c93d4b3bp+1, 0x1.7cb923a29c77ap-1,
      0x1.8ec6b47ca423bp-2, 0x1.3fe7f01e01362p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box71", {"3.3340", "0.353", "0.379", "0.1653", "0.47", "0.981", "0.72"},  // 3 nudges show
     {0x1.aac083126e979p+1, 0x1.6978d4fdf3b64p-2, 0x1.84189374bc6a8p-2, 0x1.5288ce703afb8p-3,
      0x1.e147ae147ae14p-2, 0x1.f645a1cac0831p-1, 0x1.70a3d70a3d70ap-1, 0x1.7374bc6a7ef9ep+0,
      0x1.2d49731098d47p+0, 0x1.0b72c5197a249p+0, 0x1.009bec5a30cep-4, 0x1.2462fb77db02fp+1,
      0x1.944338efdfcbep-1, 0x1.fdeb904036048p-3, 0x1.fa8c59981c968p+6, -0x1.62d0e56041894p-2,
      0x1.f5532617c1bdap-1, 0x1.dcb1d499943a8p-9}},
    {"InvertedT43", {"0", "0", "1.7432", "0.9202", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.be425aee631f9p+0, 0x1.d72474538ef35p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.9aa5d0b48de6cp+0, 0x1.9aa5d0b48de6cp+0, 0x1.d72474538ef35p-2,
      0x1.cfa192f4e3b2ep-4, 0x1.366ea5cfbab8ep-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT44", {"0", "0", "1.767", "0.52", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.c45a1cac08312p+0, 0x1.0a3d70a3d70a4p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.d672324c83665p-1, 0x1.d672324c83665p-1, 0x1.0a3d70a3d70a4p-2,
      0x1.533915a8e748p-6, 0x1.145ecd8d8f447p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT45", {"0", "0", "0.4869", "0.5087", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.f295e9e1b089ap-2, 0x1.0474538ef34d7p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.fb42d0343566dp-3, 0x1.fb42d0343566dp-3, 0x1.0474538ef34d7p-2,
      0x1.5e0b7a34dccd5p-8, 0x1.196a501bf69e9p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT46", {"0", "0", "1.99", "1.30", "0", "0", "0"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.fd70a3d70a3d7p+0, 0x1.4cccccccccccdp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.4b22d0e560419p+1, 0x1.4b22d0e560419p+1, 0x1.4cccccccccccdp-1,
      0x1.751473e3b5d5dp-2, 0x1.bbb029a36e7eap-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT47", {"0", "0", "0.477", "0.227", "0.821", "0.46", "1.083"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.e872b020c49bap-2, 0x1.d0e5604189375p-3, 0x1.a45a1cac08312p-1,
      0x1.d70a3d70a3d71p-2, 0x1.153f7ced91687p+0, 0x1.47ef9db22d0e5p+0, 0x0p+0,
      0x1.632799a1fd156p+0, 0x1.bb82c2bd7f51fp-4, 0x1.7edfc5cdd50a8p+0, 0x1.713148b3aa62cp-1,
      0x1.6ee85c3607d8p-3, 0x1.11654d7030b15p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box72", {"2.606", "0.4906", "3.312", "0.278", "0.5294", "0.28", "0.116"},  // 3 nudges show
     {0x1.4d916872b020cp+1, 0x1.f65fd8adab9f5p-2, 0x1.a7ef9db22d0e5p+1, 0x1.1cac083126e98p-2,
      0x1.0f0d844d013a9p-1, 0x1.1eb851eb851ecp-2, 0x1.db22d0e560419p-4, 0x1.9e69ad42c3c9fp-1,
      0x1.474c030dd179dp+0, 0x1.8093385688a2dp-4, 0x1.d76ab5807fed2p-1, 0x1.258548a9bcfd4p+1,
      0x1.b439bd067e1d9p-2, 0x1.54e236c61aef8p-3, 0x1.4ae3729146f8ap-2, 0x1.19c432ca57a78p+1,
      0x1.0027525460aa6p-1, 0x1.e46345138fcedp+3}},
    {"InvertedT48", {"0", "0", "0.2204", "1.113", "2.378", "0", "0.08"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.c36113404ea4bp-3, 0x1.1ced916872b02p+0, 0x1.30624dd2f1aap+1, 0x0p+0,
      0x1.47ae147ae147bp-4, 0x1.30624dd2f1aap+1, 0x0p+0, 0x1.859c8c9320d9ap-3, 0x1.f662929c4f568p-3,
      0x1.bdff8f97b8181p-2, 0x1.a2536e9dd2558p-1, 0x1.044b3aea3d276p-4, 0x1.fbbe5dfcb0ce2p-9,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box73", {"3.921", "0.38", "0.8779", "0.290", "0.63", "0.44", "1.427"},  // 3 nudges show
     {0x1.f5e353f7ced91p+1, 0x1.851eb851eb852p-2, 0x1.c17c1bda5119dp-1, 0x1.28f5c28f5c28fp-2,
      0x1.428f5c28f5c29p-1, 0x1.c28f5c28f5c29p-2, 0x1.6d4fdf3b645a2p+0, 0x1.11eb851eb851fp+0,
      0x1.7d6f544bb1af3p+0, 0x1.86e2435696e59p+0, 0x1.04b380cb6c7a8p-2, 0x1.a2bf3bea91d9bp+1,
      0x1.5922caf67ae75p+0, 0x1.4b47ed8b34273p+0, 0x1.b097899b0de0dp-3, 0x1.5f212d77318fcp-2,
      0x1.c3126e978d4fep+0, 0x1.1c5b5dac7606bp+3}},
    {"TSection59", {"1.25", "0.27", "0", "0", "0.0526", "0", "0.261"},  // 3 nudges show
     {0x1.4p+0, 0x1.147ae147ae148p-2, 0x0p+0, 0x0p+0, 0x1.aee631f8a0903p-5, 0x0p+0,
      0x1.0b4395810624ep-2, 0x1.aee631f8a0903p-5, 0x1.599999999999ap-2, 0x1.c1dbd8028af4cp-7,
      0x0p+0, 0x1.67a87859adf14p-2, 0x1.8ae092d1a6ca5p-2, 0x1.90d6935ffe327p-9,
      0x1.d1132664e59d8p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT49", {"0", "0", "0.058", "1.17", "1.50", "0", "0.1205"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.db22d0e560419p-5, 0x1.2b851eb851eb8p+0, 0x1.8p+0, 0x0p+0,
      0x1.ed916872b020cp-4, 0x1.8p+0, 0x0p+0, 0x1.722d0e5604189p-3, 0x1.15f45e0b4e11ep-4,
      0x1.fd273d5bab218p-3, 0x1.0ddb1361074e7p+0, 0x1.d2f6c79f1909ap-6, 0x1.da1b4858037a4p-11,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT50", {"0", "0", "3.720", "0.37", "0.119", "0", "2.4756"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.dc28f5c28f5c3p+1, 0x1.7ae147ae147aep-2, 0x1.e76c8b439581p-4, 0x0p+0,
      0x1.3ce075f6fd22p+1, 0x1.e76c8b439581p-4, 0x0p+0, 0x1.2daaadbe13cc6p-2, 0x1.605bc01a36e2fp+0,
      0x1.abc66b89bbd6p+0, 0x1.be4caff7458edp-2, 0x1.5095059f00c1cp-1, 0x1.ed57b9b4042d3p-5, 0x0p+0,
      0x0p+0, 0x0p+0}},
    {"TSection60", {"1.29", "0.718", "0", "0", "0", "0", "0"},  // 3 nudges show
     {0x1.4a3d70a3d70a4p+0, 0x1.6f9db22d0e56p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.da398201cd5fap-1, 0x0p+0, 0x0p+0, 0x1.da398201cd5fap-1, 0x1.6f9db22d0e56p-2,
      0x1.45f7301a73778p-5, 0x1.a9243e13b226p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box74", {"3.66", "0.1807", "3.59", "0.1680", "0.43", "0.75", "0.724"},  // 3 nudges show
     {0x1.d47ae147ae148p+1, 0x1.7212d77318fc5p-3, 0x1.cb851eb851eb8p+1, 0x1.5810624dd2f1bp-3,
      0x1.b851eb851eb85p-2, 0x1.8p-1, 0x1.72b020c49ba5ep-1, 0x1.2e147ae147ae1p+0,
      0x1.529e0a41a261cp-1, 0x1.b5696e58a32f4p-1, 0x1.34cc25072085bp-1, 0x1.0f34e7685985bp+1,
      0x1.16a6dce32a889p-1, 0x1.2e7e8fc013189p-2, 0x1.8a1660920a0a7p-1, 0x1.8p+1,
      0x1.cbf487fcb923ap-1, 0x1.2df84865aea1dp+5}},
    {"InvertedT51", {"0", "0", "2.697", "0.159", "0.087", "0", "1.660"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.59374bc6a7efap+1, 0x1.45a1cac083127p-3, 0x1.645a1cac08312p-4, 0x0p+0,
      0x1.a8f5c28f5c28fp+0, 0x1.645a1cac08312p-4, 0x0p+0, 0x1.27c5ac471b478p-3,
      0x1.b71d606317269p-2, 0x1.25801b4352652p-1, 0x1.3c0acafed0c21p-2, 0x1.f994e5af6b495p-4,
      0x1.f63e62b738aaap-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT52", {"0", "0", "0.29", "2.882", "1.492", "0", "0.172"},  // 3 nudges show
     {0x0p+0, 0x0p+0, 0x1.28f5c28f5c28fp-2, 0x1.70e5604189375p+1, 0x1.7df3b645a1cacp+0, 0x0p+0,
      0x1.604189374bc6ap-3, 0x1.7df3b645a1cacp+0, 0x0p+0, 0x1.06c8711d798d8p-2,
      0x1.abeb5b2d4d402p-1, 0x1.17a7c9de05037p+0, 0x1.ccba4fa09f772p+0, 0x1.0974948583b97p+0,
      0x1.8dfd082cb4a4p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection61", {"0.41", "1.388", "0", "0", "1.70", "0", "0.345"},  // 3 nudges show
     {0x1.a3d70a3d70a3dp-2, 0x1.6353f7ced9168p+0, 0x0p+0, 0x0p+0, 0x1.b333333333333p+0, 0x0p+0,
      0x1.6147ae147ae14p-2, 0x1.b333333333333p+0, 0x1.235e74299d883p-1, 0x1.2c49ba5e353f7p-1,
      0x0p+0, 0x1.27d41743e963dp+0, 0x1.32ccd1a5415b5p-1, 0x1.4193b2ce7d3c4p-2,
      0x1.7ae51b47d8687p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box75", {"3.05", "0.29", "3.6697", "0.3013", "0.16", "0.4863", "2.472"},  // 2 nudges show
     {0x1.8666666666666p+1, 0x1.28f5c28f5c28fp-2, 0x1.d5b8bac710cb3p+1, 0x1.3487fcb923a2ap-2,
      0x1.47ae147ae147bp-3, 0x1.f1f8a0902de01p-2, 0x1.3c6a7ef9db22dp+1, 0x1.4ae7d566cf41fp-1,
      0x1.c4dd2f1a9fbe6p-1, 0x1.98ffd38a562fbp+0, 0x1.1b0de26bc575fp+0, 0x1.cb3e26c1b5c26p+1,
      0x1.734ef8d81f2d1p+0, 0x1.274ae16e5da12p+2, 0x1.5ffe46c40eca2p+2, 0x1.5d096bb98c7e2p+1,
      0x1.62425aee631f9p+1, 0x1.4b89c28ec7067p+5}},
    {"Box76", {"1.364", "0.402", "0.660", "0.402", "0.073", "0.18", "0.7845"},  // 2 nudges show
     {0x1.5d2f1a9fbe76dp+0, 0x1.9ba5e353f7ceep-2, 0x1.51eb851eb851fp-1, 0x1.9ba5e353f7ceep-2,
      0x1.2b020c49ba5e3p-4, 0x1.70a3d70a3d70ap-3, 0x1.91a9fbe76c8b4p-1, 0x1.03126e978d4fep-2,
      0x1.18be7296f6513p-1, 0x1.967be553ac4f8p-3, 0x1.0fb00bcbe61d1p-2, 0x1.031ab8e8ea39dp+0,
      0x1.eb968aab04a68p-1, 0x1.1e5b6fb05ace2p-2, 0x1.1832eeb2ac31ep-4, 0x1.1126e978d4fep-1,
      0x1.2fbe76c8b4396p+0, 0x1.97fd37282ffc9p+4}},
    {"ISection28", {"1.309", "0.301", "1.54", "0.075", "0.90", "0", "0.421"},  // 2 nudges show
     {0x1.4f1a9fbe76c8bp+0, 0x1.34395810624ddp-2, 0x1.8a3d70a3d70a4p+0, 0x1.3333333333333p-4,
      0x1.ccccccccccccdp-1, 0x0p+0, 0x1.af1a9fbe76c8bp-2, 0x1.ccccccccccccdp-1,
      0x1.9377186551936p-2, 0x1.83fe5c91d14e4p-2, 0x1.d916872b020c4p-4, 0x1.c6dd8b60f1b26p-1,
      0x1.a7483847462cep-2, 0x1.ae828ec3fed47p-5, 0x1.ad44183fcc03fp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT53", {"0", "0", "1.49", "0.3436", "0.471", "0.356", "1.7480"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.7d70a3d70a3d7p+0, 0x1.5fd8adab9f55ap-2, 0x1.e24dd2f1a9fbep-2,
      0x1.6c8b439581062p-2, 0x1.bf7ced916872bp+0, 0x1.a76c8b439581p-1, 0x0p+0, 0x1.721294573a797p+0,
      0x1.06202539756c9p-1, 0x1.f522a6f3f52fcp+0, 0x1.e35fc894ee92p-1, 0x1.92bf4959df6dfp-1,
      0x1.fddea37984c6ap-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box77", {"0.608", "0.431", "1.170", "0.431", "0.0832", "0.09", "0.4283"},  // 2 nudges show
     {0x1.374bc6a7ef9dbp-1, 0x1.b95810624dd2fp-2, 0x1.2b851eb851eb8p+0, 0x1.b95810624dd2fp-2,
      0x1.54c985f06f694p-4, 0x1.70a3d70a3d70ap-4, 0x1.b694467381d7ep-2, 0x1.62b6ae7d566cfp-3,
      0x1.0c564f97edc7fp-2, 0x1.2fd900e2a9021p-4, 0x1.022fad6cb535p-1, 0x1.ae55f55501394p-1,
      0x1.0aebc2f7258b5p-1, 0x1.21f0a28a41bffp-3, 0x1.462012203c2e7p-5, 0x1.0af4f0d844d01p-1,
      0x1.b7f62b6ae7d56p-1, 0x1.64b9ed50aa837p+4}},
    {"Box78", {"2.81", "0.210", "2.511", "0.15", "0.13", "0.8337", "0.58"},  // 2 nudges show
     {0x1.67ae147ae147bp+1, 0x1.ae147ae147ae1p-3, 0x1.416872b020c4ap+1, 0x1.3333333333333p-3,
      0x1.0a3d70a3d70a4p-3, 0x1.aadab9f559b3dp-1, 0x1.28f5c28f5c28fp-1, 0x1.ed6a161e4f766p-1,
      0x1.2e219652bd3c3p-1, 0x1.1e2e2b8c75c4ap-1, 0x1.81b089a027525p-2, 0x1.86940357a355p+0,
      0x1.015db1c0acd62p-1, 0x1.3d08a9d0215fbp-3, 0x1.458a7fe43c565p-2, 0x1.03bb2fec56d5dp+1,
      0x1.851eb851eb852p-1, 0x1.df2b2a5f7d7f9p+4}},
    {"Box79", {"1.393", "0.440", "0.721", "0.440", "0.1906", "0.07", "0.5152"},  // 2 nudges show
     {0x1.649ba5e353f7dp+0, 0x1.c28f5c28f5c29p-2, 0x1.7126e978d4fdfp-1, 0x1.c28f5c28f5c29p-2,
      0x1.86594af4f0d84p-3, 0x1.1eb851eb851ecp-4, 0x1.07c84b5dcc63fp-1, 0x1.0adab9f559b3dp-2,
      0x1.39d0a67620ee9p-1, 0x1.12f77e7c31d4bp-3, 0x1.44da9003eea2p-2, 0x1.107de70b925a6p+0,
      0x1.a91926d309cb9p-1, 0x1.b0f8e668aeb82p-3, 0x1.0caa7a93c8eedp-4, 0x1.2e703afb7e91p-1,
      0x1.e90ff97247454p-1, 0x1.5579e23fa35c1p+4}},
    {"TSection62", {"0.94", "0.249", "0", "0", "0.231", "0", "2.460"},  // 2 nudges show
     {0x1.e147ae147ae14p-1, 0x1.fdf3b645a1cacp-3, 0x0p+0, 0x0p+0, 0x1.d916872b020c5p-3, 0x0p+0,
      0x1.3ae147ae147aep+1, 0x1.d916872b020c5p-3, 0x1.df5ad96a6a012p-3, 0x1.22f2f9873ffacp-1,
      0x0p+0, 0x1.9ac9afe1da7bp-1, 0x1.a009a0c3e6fa6p+0, 0x1.2f1188dd744b5p-1, 0x1.bbae59aa13689p-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box80", {"2.515", "0.37", "2.806", "0.353", "0.26", "0.850", "0.1142"},  // 2 nudges show
     {0x1.41eb851eb851fp+1, 0x1.7ae147ae147aep-2, 0x1.672b020c49ba6p+1, 0x1.6978d4fdf3b64p-2,
      0x1.0a3d70a3d70a4p-2, 0x1.b333333333333p-1, 0x1.d3c36113404eap-4, 0x1.1c28f5c28f5c2p+0,
      0x1.dc710cb295e9ep-1, 0x1.039bcba301216p-3, 0x1.fb252ce032db2p-1, 0x1.061f4b1ee2435p+1,
      0x1.a0e4896d081cap-2, 0x1.09735c2afecfep-3, 0x1.0d8203fe44aafp-2, 0x1.f5c28f5c28f5dp+0,
      0x1.e71de69ad42c4p-2, 0x1.a7a59f88680fdp+3}},
    {"Box81", {"0.645", "0.337", "1.104", "0.337", "0.174", "0.074", "0.6609"},  // 2 nudges show
     {0x1.4a3d70a3d70a4p-1, 0x1.5916872b020c5p-2, 0x1.1a9fbe76c8b44p+0, 0x1.5916872b020c5p-2,
      0x1.645a1cac08312p-3, 0x1.2f1a9fbe76c8bp-4, 0x1.52617c1bda512p-1, 0x1.fbe76c8b43958p-3,
      0x1.bd29dc725c3ep-3, 0x1.4fac7b1dad8ffp-3, 0x1.7cfa26a22b38ap-2, 0x1.81b2a935180fdp-1,
      0x1.21475c3442422p-1, 0x1.33f63d4bd338ep-3, 0x1.99d77295b4e6dp-5, 0x1.0ac083126e979p-1,
      0x1.feecbfb15b574p-1, 0x1.64feb13a7b2d5p+4}},
    {"Box82", {"1.891", "0.458", "2.97", "0.290", "0.526", "0.173", "0.261"},  // 2 nudges show
     {0x1.e4189374bc6a8p+0, 0x1.d4fdf3b645a1dp-2, 0x1.7c28f5c28f5c3p+1, 0x1.28f5c28f5c28fp-2,
      0x1.0d4fdf3b645a2p-1, 0x1.624dd2f1a9fbep-3, 0x1.0b4395810624ep-2, 0x1.65e353f7ced92p-1,
      0x1.bb6e935b91f71p-1, 0x1.75a294141e9bp-3, 0x1.b8fc504816fp-1, 0x1.e8e9c4545846ep+0,
      0x1.d64e1235e27aap-2, 0x1.92b9fe416453dp-3, 0x1.27684b2cdb163p-2, 0x1.8a9fbe76c8b44p+0,
      0x1.451eb851eb852p-1, 0x1.b1e32ee9f3091p+3}},
    {"Box83", {"2.158", "0.32", "0.646", "0.373", "0.7651", "0.162", "0.1956"},  // 2 nudges show
     {0x1.14395810624ddp+1, 0x1.47ae147ae147bp-2, 0x1.4ac083126e979p-1, 0x1.7df3b645a1cacp-2,
      0x1.87bb2fec56d5dp-1, 0x1.4bc6a7ef9db23p-3, 0x1.9096bb98c7e28p-3, 0x1.daacd9e83e426p-1,
      0x1.6191148fd9fd3p-1, 0x1.7362c8cd0de54p-3, 0x1.ed7b634dad32p-3, 0x1.1ce44fcb44618p+0,
      0x1.2370266cccc74p-1, 0x1.058eed191206bp-4, 0x1.43fa3a43fbbecp-6, 0x1.75a858793dd98p-3,
      0x1.158e219652bd4p-1, 0x1.474de5b0c005ap+2}},
    {"Box84", {"3.050", "0.37", "0.893", "0.359", "0.777", "0.3837", "0.737"},  // 2 nudges show
     {0x1.8666666666666p+1, 0x1.7ae147ae147aep-2, 0x1.c9374bc6a7efap-1, 0x1.6f9db22d0e56p-2,
      0x1.8dd2f1a9fbe77p-1, 0x1.88e8a71de69adp-2, 0x1.795810624dd2fp-1, 0x1.2923a29c779a7p+0,
      0x1.20e5604189374p+0, 0x1.b5fbb1bca60e2p-1, 0x1.4847f562174c5p-2, 0x1.26fa9b3c3108bp+1,
      0x1.d838f5264a502p-1, 0x1.a369b42cbbb1cp-2, 0x1.b89916d7134dp-4, 0x1.4027525460aa6p-2,
      0x1.19fbe76c8b439p+0, 0x1.8045b963191efp+2}},
    {"Box85", {"0.419", "0.442", "1.102", "0.442", "0.057", "0.086", "0.669"},  // 2 nudges show
     {0x1.ad0e560418937p-2, 0x1.c49ba5e353f7dp-2, 0x1.1a1cac083126fp+0, 0x1.c49ba5e353f7dp-2,
      0x1.d2f1a9fbe76c9p-5, 0x1.604189374bc6ap-4, 0x1.56872b020c49cp-1, 0x1.24dd2f1a9fbe7p-3,
      0x1.7b4916ca46e09p-3, 0x1.87da1ec4e7254p-4, 0x1.f2c625e99e94bp-2, 0x1.89309c7ffde72p-1,
      0x1.1dc31abcad65dp-1, 0x1.7b9687d5fc183p-3, 0x1.84e3bd28e7afp-6, 0x1.63d70a3d70a3dp-2,
      0x1.1c6a7ef9db22dp+0, 0x1.0fdb9be14c193p+5}},
    {"Box86", {"0.855", "0.395", "0.314", "0.395", "0.0943", "0.077", "0.68"},  // 2 nudges show
     {0x1.b5c28f5c28f5cp-1, 0x1.947ae147ae148p-2, 0x1.4189374bc6a7fp-2, 0x1.947ae147ae148p-2,
      0x1.8240b780346dcp-4, 0x1.3b645a1cac083p-4, 0x1.5c28f5c28f5c3p-1, 0x1.5ed288ce703bp-3,
      0x1.59d495182a993p-2, 0x1.dd1e53a81dc0fp-4, 0x1.fc06e19b90eaap-4, 0x1.280ef1348b221p-1,
      0x1.de05fc99ab7e7p-1, 0x1.eff1dbd658f8dp-4, 0x1.8c4bffcf41e2p-7, 0x1.d3a92a3055326p-3,
      0x1.1333333333334p+0, 0x1.a845c09fb901fp+4}},
    {"Box87", {"3.0289", "0.4880", "0.70", "0.523", "0.576", "0.91", "0.1161"},  // 2 nudges show
     {0x1.83b2fec56d5dp+1, 0x1.f3b645a1cac08p-2, 0x1.6666666666666p-1, 0x1.0bc6a7ef9db23p-1,
      0x1.26e978d4fdf3bp-1, 0x1.d1eb851eb851fp-1, 0x1.db8bac710cb29p-4, 0x1.7c6a7ef9db22dp+0,
      0x1.7a64f8a81cea2p+0, 0x1.615493d60b39fp-3, 0x1.76e2eb1c432cap-2, 0x1.022422f4f78e4p+1,
      0x1.7d24aed6bec3bp-1, 0x1.401124e3f125dp-3, 0x1.179124a81a115p-4, -0x1.604189374bc7p-5,
      0x1.3e425aee631f9p-1, 0x1.9787786436f8dp+0}},
    {"Box88", {"1.371", "0.530", "0.360", "0.530", "0.122", "0.093", "0.8953"},  // 2 nudges show
     {0x1.5ef9db22d0e56p+0, 0x1.0f5c28f5c28f6p-1, 0x1.70a3d70a3d70ap-2, 0x1.0f5c28f5c28f6p-1,
      0x1.f3b645a1cac08p-4, 0x1.7ced916872b02p-4, 0x1.ca64c2f837b4ap-1, 0x1.b851eb851eb85p-3,
      0x1.7408d8ec95bffp-1, 0x1.8a37ef5a964e8p-3, 0x1.86c226809d495p-3, 0x1.1c23af31b152fp+0,
      0x1.525a6d148d0fep+0, 0x1.79beff676bd45p-2, 0x1.3c5ae13254b1dp-5, 0x1.028f5c28f5c29p-2,
      0x1.6ce075f6fd22p+0, 0x1.bf61fda27ca7cp+4}},
    {"Box89", {"3.056", "0.5326", "0.5083", "0.410", "0.447", "0.827", "0.2566"},  // 2 nudges show
     {0x1.872b020c49ba6p+1, 0x1.10b0f27bb2fecp-1, 0x1.043fe5c91d14ep-1, 0x1.a3d70a3d70a3dp-2,
      0x1.c9ba5e353f7cfp-2, 0x1.a76c8b439581p-1, 0x1.06c226809d495p-2, 0x1.4624dd2f1a9fcp+0,
      0x1.a0ac124221e38p+0, 0x1.4ec1135b26974p-2, 0x1.aacf312b1b36bp-3, 0x1.14db1e9f27781p+1,
      0x1.9b333bbecc48bp-1, 0x1.583c1161fb0e9p-3, 0x1.cd117fb59e0f3p-4, -0x1.0793dd97f62b8p-3,
      0x1.74af4f0d844dp-1, 0x1.f3fa048f96c0ap+0}},
    {"Box90", {"0.324", "0.573", "1.252", "0.573", "0.134", "0.187", "0.4967"},  // 2 nudges show
     {0x1.4bc6a7ef9db23p-2, 0x1.25604189374bcp-1, 0x1.4083126e978d5p+0, 0x1.25604189374bcp-1,
      0x1.126e978d4fdf4p-3, 0x1.7ef9db22d0e56p-3, 0x1.fc9eecbfb15b5p-2, 0x1.48b4395810625p-2,
      0x1.7c371da37ef5ap-3, 0x1.4688d88135f58p-3, 0x1.6f4e874c8ffb8p-1, 0x1.0fff426ade9b2p+0,
      0x1.1b7b171d50201p-1, 0x1.ae770725091ebp-3, 0x1.ca0688709407ap-6, 0x1.4ed916872b021p-3,
      0x1.11d7dbf487fcbp+0, 0x1.c8c346738eefp+3}},
    {"Box91", {"1.0392", "0.21", "3.9258", "0.1981", "0.131", "0.89", "0.554"},  // 2 nudges show
     {0x1.0a0902de00d1bp+0, 0x1.ae147ae147ae1p-3, 0x1.f6809d495182bp+1, 0x1.95b573eab367ap-3,
      0x1.0c49ba5e353f8p-3, 0x1.c7ae147ae147bp-1, 0x1.1ba5e353f7ceep-1, 0x1.05604189374bcp+0,
      0x1.bef06b37867fp-3, 0x1.219ac79702e66p-1, 0x1.8e2ed2a65594bp-1, 0x1.8fc2da859d0d6p+0,
      0x1.5d6433d45411bp-2, 0x1.0d98688822de3p-3, 0x1.f5174d1264b76p-5, 0x1.0eb1c432ca57ap-1,
      0x1.841f212d77319p-1, 0x1.7a6538516cfc8p+3}},
    {"Box92", {"1.237", "0.554", "0.424", "0.554", "0.160", "0.151", "0.694"},  // 2 nudges show
     {0x1.3cac083126e98p+0, 0x1.1ba5e353f7ceep-1, 0x1.b22d0e5604189p-2, 0x1.1ba5e353f7ceep-1,
      0x1.47ae147ae147bp-3, 0x1.353f7ced91687p-3, 0x1.6353f7ced9168p-1, 0x1.3e76c8b439581p-2,
      0x1.5edf612407465p-1, 0x1.ba072d1aeb3dcp-3, 0x1.e111276fb0921p-3, 0x1.22d2bb23571d2p+0,
      0x1.25fd663da51e9p+0, 0x1.48abda4ffce5cp-2, 0x1.47872f492325fp-5, 0x1.12f1a9fbe76c8p-2,
      0x1.3f7ced916872bp+0, 0x1.108c24c1c87f5p+4}},
    {"Box93", {"0.5922", "0.34", "2.481", "0.2130", "0.70", "0.436", "1.1772"},  // 2 nudges show
     {0x1.2f34d6a161e4fp-1, 0x1.5c28f5c28f5c3p-2, 0x1.3d916872b020cp+1, 0x1.b4395810624ddp-3,
      0x1.6666666666666p-1, 0x1.be76c8b439581p-2, 0x1.2d5cfaacd9e84p+0, 0x1.22d0e56041893p+0,
      0x1.9c5c5718eb895p-3, 0x1.56593d88f78aep+0, 0x1.0e916440f2389p-1, 0x1.0896bd46470c3p+1,
      0x1.6544c496e16f4p-1, 0x1.03bc79fd2427ep-1, 0x1.90118fe062658p-8, 0x1.8c7e28240b78p-6,
      0x1.7425aee631f8ap+0, 0x1.661f9f642f9d5p+2}},
    {"Box94", {"3.891", "0.30", "1.329", "0.2064", "0.46", "0.716", "1.3044"},  // 2 nudges show
     {0x1.f20c49ba5e354p+1, 0x1.3333333333333p-2, 0x1.54395810624ddp+0, 0x1.a6b50b0f27bb3p-3,
      0x1.d70a3d70a3d71p-2, 0x1.6e978d4fdf3b6p-1, 0x1.4ded288ce703bp+0, 0x1.2d0e560418937p+0,
      0x1.2ad42c3c9eeccp+0, 0x1.88b28bd8e6b68p+0, 0x1.18e39134704a1p-2, 0x1.7cdfce3150daep+1,
      0x1.1a8981589216fp+0, 0x1.e998ca2c209fbp-1, 0x1.e9a28dd2d7516p-2, 0x1.7b645a1cac083p-1,
      0x1.8ebedfa43fe5dp+0, 0x1.73e4544d8ace7p+3}},
    {"Box95", {"3.956", "0.566", "1.010", "0.425", "0.4256", "0.698", "0.25"},  // 2 nudges show
     {0x1.fa5e353f7ced9p+1, 0x1.21cac083126e9p-1, 0x1.028f5c28f5c29p+0, 0x1.b333333333333p-2,
      0x1.b3d07c84b5dccp-2, 0x1.65604189374bcp-1, 0x1p-2, 0x1.1fa43fe5c91d1p+0,
      0x1.1e9ab29e4d5d8p+1, 0x1.1fa43fe5c91d1p-2, 0x1.b78d4fdf3b645p-2, 0x1.7980e496ededbp+1,
      0x1.9f0baa216bdc4p-1, 0x1.27e9b915489d6p-2, 0x1.d88cf73464501p-3, 0x1.caf4f0d844d02p-2,
      0x1.7db22d0e56041p-1, 0x1.2aa25264e1072p+2}},
    {"Box96", {"3.224", "0.53", "0.889", "0.20", "0.866", "0.168", "0.1307"},  // 2 nudges show
     {0x1.9cac083126e98p+1, 0x1.0f5c28f5c28f6p-1, 0x1.c72b020c49ba6p-1, 0x1.999999999999ap-3,
      0x1.bb645a1cac083p-1, 0x1.5810624dd2f1bp-3, 0x1.0bac710cb295fp-3, 0x1.08b4395810625p+0,
      0x1.b56eac8605683p+0, 0x1.14c645ca0eac7p-3, 0x1.6c226809d4952p-3, 0x1.02c5e12040e83p+1,
      0x1.0f5ef443ddaaap-1, 0x1.72afc2a28a189p-4, 0x1.aeeb48fdd2781p-4, 0x1.7ced916872b02p-2,
      0x1.fb98c7e28240cp-2, 0x1.856ebcca1fc64p+2}},
    {"Box97", {"0.430", "0.461", "1.182", "0.461", "0.054", "0.0830", "0.53"},  // 2 nudges show
     {0x1.b851eb851eb85p-2, 0x1.d810624dd2f1bp-2, 0x1.2e978d4fdf3b6p+0, 0x1.d810624dd2f1bp-2,
      0x1.ba5e353f7ced9p-5, 0x1.53f7ced916873p-4, 0x1.0f5c28f5c28f6p-1, 0x1.189374bc6a7fp-3,
      0x1.95f99c38b04acp-3, 0x1.29691a75cd0bcp-4, 0x1.16fd651b0ccbcp-1, 0x1.a1a8ef77f27fep-1,
      0x1.07e59bb00b4d9p-1, 0x1.4a0522411bb6p-3, 0x1.8f263b1de1134p-6, 0x1.722d0e5604189p-2,
      0x1.fb645a1cac084p-1, 0x1.fdc25114b4696p+4}},
    {"Box98", {"0.939", "0.329", "2.055", "0.439", "0.973", "0.85", "0.099"},  // 2 nudges show
     {0x1.e0c49ba5e353fp-1, 0x1.50e5604189375p-2, 0x1.070a3d70a3d71p+1, 0x1.c189374bc6a7fp-2,
      0x1.f22d0e5604189p-1, 0x1.b333333333333p-1, 0x1.95810624dd2f2p-4, 0x1.d2b020c49ba5ep+0,
      0x1.3c586876e1debp-2, 0x1.719dece571088p-3, 0x1.cde5f30e7ff59p-1, 0x1.643cd141a6938p+0,
      0x1.724b78e2d8de7p-2, 0x1.30ef67942d0c9p-4, 0x1.15b3b375b79p-6, 0x1.c28f5c28f5c2p-6,
      0x1.ee978d4fdf3b6p-2, 0x1.35fb6401f6156p+0}},
    {"TSection63", {"0.414", "0.525", "0", "0.757", "0.117", "0", "0.124"},  // 2 nudges show
     {0x1.a7ef9db22d0e5p-2, 0x1.0cccccccccccdp-1, 0x0p+0, 0x1.8395810624dd3p-1,
      0x1.df3b645a1cac1p-4, 0x0p+0, 0x1.fbe76c8b43958p-4, 0x1.df3b645a1cac1p-4,
      0x1.bd21ff2e48e8ap-3, 0x1.db65ecc3e3194p-7, 0x0p+0, 0x1.dad85dfa871a3p-3,
      0x1.1f89b75889453p+0, 0x1.a63ec8d690e14p-8, 0x1.a85676c3def73p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box99", {"0.946", "0.31", "3.6714", "0.27", "0.950", "0.956", "0.996"},  // 2 nudges show
     {0x1.e45a1cac08312p-1, 0x1.3d70a3d70a3d7p-2, 0x1.d5f06f6944674p+1, 0x1.147ae147ae148p-2,
      0x1.e666666666666p-1, 0x1.e978d4fdf3b64p-1, 0x1.fdf3b645a1cacp-1, 0x1.e7ef9db22d0e5p+0,
      0x1.2c4c5974e65bep-2, 0x1.e5fbf83382e44p+0, 0x1.fb88ca3e7d136p-1, 0x1.9769b9d7fd827p+1,
      0x1.4315afaab335p-1, 0x1.4172ec3d79c7dp-1, 0x1.026812258af4cp-6, -0x1.cac083126e98p-8,
      0x1.49374bc6a7efap+0, 0x1.533f30caea831p+1}},
    {"Box100", {"0.610", "0.558", "1.616", "0.558", "0.146", "0.0768", "0.49"},  // 2 nudges show
     {0x1.3851eb851eb85p-1, 0x1.1db22d0e56042p-1, 0x1.9db22d0e56042p+0, 0x1.1db22d0e56042p-1,
      0x1.2b020c49ba5e3p-3, 0x1.3a92a30553261p-4, 0x1.f5c28f5c28f5cp-2, 0x1.c84b5dcc63f14p-3,
      0x1.5c8c9320d9946p-2, 0x1.bf2b239a38fbcp-4, 0x1.cdaf4adbc664fp-1, 0x1.59ed7c6fbd275p+0,
      0x1.2baf170d2597dp-1, 0x1.3ee9401f21f07p-2, 0x1.1fa3073a75d79p-4, 0x1.fe90ff9724745p-2,
      0x1.0c49ba5e353f8p+0, 0x1.69c6b4d52faf9p+4}},
    {"Box101", {"0.321", "0.378", "0.919", "0.378", "0.12", "0.159", "0.29"},  // 2 nudges show
     {0x1.48b4395810625p-2, 0x1.83126e978d4fep-2, 0x1.d6872b020c49cp-1, 0x1.83126e978d4fep-2,
      0x1.eb851eb851eb8p-4, 0x1.45a1cac083127p-3, 0x1.28f5c28f5c28fp-2, 0x1.1db22d0e56042p-2,
      0x1.f1001d5c31594p-4, 0x1.4b6848beb5b2dp-4, 0x1.63b81b64e0547p-2, 0x1.19691a75cd0bcp-1,
      0x1.8ae47cd2401bbp-2, 0x1.89c1860945089p-5, 0x1.25e153a027241p-7, 0x1.73b645a1cac08p-3,
      0x1.5604189374bc6p-1, 0x1.574dc22496361p+3}},
    {"Box102", {"1.608", "0.071", "1.320", "0.3818", "0.444", "0.91", "2.483"},  // 2 nudges show
     {0x1.9ba5e353f7ceep+0, 0x1.22d0e56041893p-4, 0x1.51eb851eb851fp+0, 0x1.86f694467381dp-2,
      0x1.c6a7ef9db22d1p-2, 0x1.d1eb851eb851fp-1, 0x1.3dd2f1a9fbe77p+1, 0x1.5a9fbe76c8b44p+0,
      0x1.d3a1d323fee2cp-4, 0x1.ae556d19dece6p+1, 0x1.0209246bf0132p-1, 0x1.fd74c4cdfaca4p+1,
      0x1.7a829759573abp+0, 0x1.6f66076a1760cp+1, 0x1.399fcb65f963fp-1, 0x1.49374bc6a7efap-1,
      0x1.5acd9e83e425bp+1, 0x1.3d1f0cf9a01f6p+4}},
    {"Box103", {"0.309", "0.458", "1.121", "0.458", "0.1946", "0.16", "0.85"},  // 2 nudges show
     {0x1.3c6a7ef9db22dp-2, 0x1.d4fdf3b645a1dp-2, 0x1.1ef9db22d0e56p+0, 0x1.d4fdf3b645a1dp-2,
      0x1.8e8a71de69ad4p-3, 0x1.47ae147ae147bp-3, 0x1.b333333333333p-1, 0x1.6b1c432ca57a8p-2,
      0x1.21d6494d50ebbp-3, 0x1.34a4d2b2bfdb5p-2, 0x1.06deb95e5aff3p-1, 0x1.e9a6b50b0f27cp-1,
      0x1.41e233663c5cp-1, 0x1.fba260ee8a064p-3, 0x1.1b0c470d2bf8ep-6, 0x1.0db8bac710cb2p-3,
      0x1.4ed916872b021p+0, 0x1.ef174215e16e1p+3}},
    {"Box104", {"0.817", "0.331", "0.397", "0.331", "0.1101", "0.16", "0.55"},  // 2 nudges show
     {0x1.a24dd2f1a9fbep-1, 0x1.52f1a9fbe76c9p-2, 0x1.96872b020c49cp-2, 0x1.52f1a9fbe76c9p-2,
      0x1.c2f837b4a233ap-4, 0x1.47ae147ae147bp-3, 0x1.199999999999ap-1, 0x1.1495182a9930cp-2,
      0x1.14ead0c3d2524p-2, 0x1.303d9a95421c1p-3, 0x1.0d1f1cfbb9497p-3, 0x1.19cc964628028p-1,
      0x1.6f3d2fa588596p-1, 0x1.41d4aefd0830ep-4, 0x1.f722854551497p-7, 0x1.0c3c9eecbfb16p-2,
      0x1.c3126e978d4fep-1, 0x1.e2e835d7b0378p+3}},
    {"ISection29", {"0.30", "0.865", "0.3205", "0.64", "2.229", "0", "0.1414"},  // 2 nudges show
     {0x1.3333333333333p-2, 0x1.bae147ae147aep-1, 0x1.483126e978d5p-2, 0x1.47ae147ae147bp-1,
      0x1.1d4fdf3b645a2p+1, 0x0p+0, 0x1.219652bd3c361p-3, 0x1.1d4fdf3b645a2p+1,
      0x1.09ba5e353f7cfp-2, 0x1.42beb40555aa6p-2, 0x1.a415f45e0b4e1p-3, 0x1.8f420634cd673p-1,
      0x1.8cff07a024d2bp-1, 0x1.e1211cfa715fap-4, 0x1.a76adeb191ea1p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box105", {"1.7331", "0.101", "1.710", "0.360", "0.4768", "0.822", "2.098"},  // 2 nudges show
     {0x1.bbac710cb295fp+0, 0x1.9db22d0e56042p-4, 0x1.b5c28f5c28f5cp+0, 0x1.70a3d70a3d70ap-2,
      0x1.e83e425aee632p-2, 0x1.a4dd2f1a9fbe7p-1, 0x1.0c8b439581062p+1, 0x1.4c7e28240b78p+0,
      0x1.667cff2f1fa84p-3, 0x1.5cc8f24cb9163p+1, 0x1.3b2fec56d5cfap-1, 0x1.c1fcbd556084ap+1,
      0x1.3fa01b62d0996p+0, 0x1.07526c7feeba1p+1, 0x1.2719b24c834cfp+0, 0x1.0f837b4a2339cp+0,
      0x1.2a0c49ba5e354p+1, 0x1.529d63cf53cc9p+4}},
    {"Box106", {"1.484", "0.173", "2.9437", "0.19", "0.648", "0.5601", "0.212"},  // 2 nudges show
     {0x1.7be76c8b43958p+0, 0x1.624dd2f1a9fbep-3, 0x1.78cb295e9e1b1p+1, 0x1.851eb851eb852p-3,
      0x1.4bc6a7ef9db23p-1, 0x1.1ec56d5cfaacep-1, 0x1.b22d0e5604189p-3, 0x1.35460aa64c2f8p+0,
      0x1.06e4c0df58c08p-2, 0x1.06439657c5b9bp-2, 0x1.1e5cf67b1c001p-1, 0x1.1278910b559e9p+0,
      0x1.e5de69b2eddf8p-3, 0x1.039b4fd2fdb6cp-5, 0x1.7b2020624f35cp-5, 0x1.c288ce703afb8p-1,
      0x1.92f1a9fbe76c8p-2, 0x1.60e197bdde248p+3}},
    {"Box107", {"0.373", "0.456", "1.055", "0.456", "0.0682", "0.1171", "0.675"},  // 2 nudges show
     {0x1.7df3b645a1cacp-2, 0x1.d2f1a9fbe76c9p-2, 0x1.0e147ae147ae1p+0, 0x1.d2f1a9fbe76c9p-2,
      0x1.1758e219652bdp-4, 0x1.dfa43fe5c91d1p-4, 0x1.599999999999ap-1, 0x1.7b7e90ff97247p-3,
      0x1.5c5718eb89508p-3, 0x1.0028a1dfb938ap-3, 0x1.eca03c4b09e99p-2, 0x1.8d700cd855971p-1,
      0x1.2245fe845d5a4p-1, 0x1.79b414192f604p-3, 0x1.5ab19446dbae4p-6, 0x1.1f141205bc01ap-2,
      0x1.2189374bc6a7fp+0, 0x1.b78ba6c4c0ba8p+4}},
    {"Box108", {"1.38", "0.338", "1.803", "0.0796", "0.703", "0.424", "1.04"},  // 2 nudges show
     {0x1.6147ae147ae14p+0, 0x1.5a1cac083126fp-2, 0x1.cd916872b020cp+0, 0x1.460aa64c2f838p-4,
      0x1.67ef9db22d0e5p-1, 0x1.b22d0e5604189p-2, 0x1.0a3d70a3d70a4p+0, 0x1.2083126e978d5p+0,
      0x1.dda272862f599p-2, 0x1.2c0d6f544bb1bp+0, 0x1.25ed2f42e3aa6p-3, 0x1.c833b1de33fd6p+0,
      0x1.783f550989168p-1, 0x1.60379c2da1618p-2, 0x1.e9bd4a17fddd2p-3, 0x1.a20c49ba5e353p-1,
      0x1.3fb15b573eab4p+0, 0x1.1651762d8ee79p+4}},
    {"Box109", {"1.231", "0.450", "0.377", "0.450", "0.1251", "0.083", "0.493"},  // 2 nudges show
     {0x1.3b22d0e560419p+0, 0x1.ccccccccccccdp-2, 0x1.820c49ba5e354p-2, 0x1.ccccccccccccdp-2,
      0x1.00346dc5d6388p-3, 0x1.53f7ced916873p-4, 0x1.f8d4fdf3b645ap-2, 0x1.aa305532617c2p-3,
      0x1.1b9f559b3d07dp-1, 0x1.a438df449e958p-4, 0x1.5b71758e21965p-3, 0x1.a702cee759401p-1,
      0x1.d4e5d75472085p-1, 0x1.15541a2dcc6c2p-3, 0x1.8117c228fd5f7p-6, 0x1.1780346dc5d64p-2,
      0x1.e2d0e56041894p-1, 0x1.41cce89b51481p+4}},
    {"Webs8", {"0", "0", "0", "0", "0.5237", "0.295", "1.7008"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.0c226809d4952p-1, 0x1.2e147ae147ae1p-2,
      0x1.b367a0f9096bcp+0, 0x1.a32ca57a786c2p-1, 0x0p+0, 0x1.647745dcae165p+0, 0x0p+0,
      0x1.647745dcae165p+0, 0x1.b367a0f9096bdp-1, 0x1.57b800f9873bfp-2, 0x1.bcc7adcb8651fp-3,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box110", {"1.9734", "0.181", "1.407", "0.371", "0.42", "0.852", "2.433"},  // 2 nudges show
     {0x1.f930be0ded289p+0, 0x1.72b020c49ba5ep-3, 0x1.683126e978d5p+0, 0x1.7be76c8b43958p-2,
      0x1.ae147ae147ae1p-2, 0x1.b4395810624ddp-1, 0x1.376c8b439581p+1, 0x1.45a1cac083127p+0,
      0x1.6dc2026e6f496p-2, 0x1.8c219eb6390c9p+1, 0x1.0b4330d73860ap-1, 0x1.fcaaab39d50dep+1,
      0x1.8554369afd812p+0, 0x1.93788ff1561e4p+1, 0x1.17efdf96b3f4ep+0, 0x1.8ac083126e979p-1,
      0x1.5ac083126e978p+1, 0x1.fef50c4b5c632p+3}},
    {"Box111", {"3.635", "0.303", "3.010", "0.2952", "0.34", "0.129", "0.147"},  // 2 nudges show
     {0x1.d147ae147ae14p+1, 0x1.3645a1cac0831p-2, 0x1.8147ae147ae14p+1, 0x1.2e48e8a71de6ap-2,
      0x1.5c28f5c28f5c3p-2, 0x1.083126e978d5p-3, 0x1.2d0e560418937p-3, 0x1.e04189374bc6bp-2,
      0x1.19f5ad96a6a01p+0, 0x1.1a63f9a49c2c2p-4, 0x1.c6f049a9973dap-1, 0x1.078a0902de00dp+1,
      0x1.93176c24e4f63p-2, 0x1.ce830a45c418dp-4, 0x1.0fb1f9515ddc1p-2, 0x1.634395810624dp+1,
      0x1.c8ce703afb7e9p-2, 0x1.75515d94a09aep+4}},
    {"InvertedT54", {"0", "0", "1.0075", "1.500", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.01eb851eb851fp+0, 0x1.8p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.82e147ae147aep+0, 0x1.82e147ae147aep+0, 0x1.7ffffffffffffp-1,
      0x1.2228f5c28f5c3p-2, 0x1.31c3b55580fbap-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection64", {"0.629", "0.480", "0", "1.125", "0.249", "0", "0.255"},  // 2 nudges show
     {0x1.420c49ba5e354p-1, 0x1.eb851eb851eb8p-2, 0x0p+0, 0x1.2p+0, 0x1.fdf3b645a1cacp-3, 0x0p+0,
      0x1.051eb851eb852p-2, 0x1.fdf3b645a1cacp-3, 0x1.352a84380885p-2, 0x1.041355475a31ap-4, 0x0p+0,
      0x1.762f5989df116p-2, 0x1.8e5f5e5514165p+0, 0x1.b165d74cc02d4p-7, 0x1.a746e13896b65p-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box112", {"0.53", "0.359", "3.5783", "0.2834", "0.289", "0.72", "0.075"},  // 2 nudges show
     {0x1.0f5c28f5c28f6p-1, 0x1.6f9db22d0e56p-2, 0x1.ca05bc01a36e3p+1, 0x1.22339c0ebedfap-2,
      0x1.27ef9db22d0e5p-2, 0x1.70a3d70a3d70ap-1, 0x1.3333333333333p-4, 0x1.024dd2f1a9fbep+0,
      0x1.85ac471b47842p-3, 0x1.35f6fd21ff2e4p-4, 0x1.039b6aaa17ecp+0, 0x1.47b0635fa0cf6p+0,
      0x1.b082dc9ad7ff2p-3, 0x1.1e95530a1226ep-5, 0x1.51c18bd2d1132p-6, 0x1.a1cac083127p-6,
      0x1.95b573eab367ap-2, 0x1.0a863bf53bc9fp+1}},
    {"InvertedT55", {"0", "0", "0.5028", "0.6019", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.016f0068db8bbp-1, 0x1.342c3c9eecbfbp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.35e608880ed7bp-2, 0x1.35e608880ed7bp-2, 0x1.342c3c9eecbfbp-2,
      0x1.2b63c9611adc3p-7, 0x1.9d8f2a1effea7p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT56", {"0", "0", "2.826", "0.372", "0.713", "0", "0.738"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.69ba5e353f7cfp+1, 0x1.7ced916872b02p-2, 0x1.6d0e560418937p-1, 0x0p+0,
      0x1.79db22d0e5604p-1, 0x1.6d0e560418937p-1, 0x0p+0, 0x1.0d694ccab3eddp-1,
      0x1.0d20296b3354cp+0, 0x1.93d4cfd08d4bap+0, 0x1.7c09bbce27ca7p-2, 0x1.26f4aa9704f95p-3,
      0x1.5512012a6c98ap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT57", {"0", "0", "1.8843", "0.75", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.e2617c1bda512p+0, 0x1.8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.69c91d14e3bcep+0, 0x1.69c91d14e3bcep+0, 0x1.7ffffffffffffp-2,
      0x1.0f56d5cfaacdap-4, 0x1.96e15ba22b3e6p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT58", {"0", "0", "0.32", "0.305", "0.8525", "0.939", "2.6642"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.47ae147ae147bp-2, 0x1.3851eb851eb85p-2, 0x1.b47ae147ae148p-1,
      0x1.e0c49ba5e353fp-1, 0x1.5504816f0068ep+1, 0x1.ca9fbe76c8b44p+0, 0x0p+0,
      0x1.31776d8a47164p+2, 0x1.8fc504816f007p-4, 0x1.37b6819c4cd24p+2, 0x1.9b7b4d08567e7p+0,
      0x1.8471d202e4713p+1, 0x1.7d8d0b11b9ab2p+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box113", {"2.930", "0.21", "1.356", "0.092", "0.07", "0.5290", "0.99"},  // 2 nudges show
     {0x1.770a3d70a3d71p+1, 0x1.ae147ae147ae1p-3, 0x1.5b22d0e560419p+0, 0x1.78d4fdf3b645ap-4,
      0x1.1eb851eb851ecp-4, 0x1.0ed916872b021p-1, 0x1.fae147ae147aep-1, 0x1.32b020c49ba5ep-1,
      0x1.3b089a0275254p-1, 0x1.2f9f01b866e43p-1, 0x1.fefbf401c4fc2p-4, 0x1.55438d1d8a548p+0,
      0x1.a06a8d6d61894p-1, 0x1.ec99c840bd264p-3, 0x1.5cacf9e6944c5p-3, 0x1.0e76c8b439582p+0,
      0x1.24189374bc6a8p+0, 0x1.17c5bae046f0ap+5}},
    {"Box114", {"0.316", "0.500", "1.106", "0.500", "0.077", "0.111", "0.716"},  // 2 nudges show
     {0x1.4395810624dd3p-2, 0x1p-1, 0x1.1b22d0e560419p+0, 0x1p-1, 0x1.3b645a1cac083p-4,
      0x1.c6a7ef9db22d1p-4, 0x1.6e978d4fdf3b6p-1, 0x1.810624dd2f1aap-3, 0x1.4395810624dd3p-3,
      0x1.13ad5bee3d5fep-3, 0x1.1b22d0e560419p-1, 0x1.b0f3882278d0dp-1, 0x1.25e2312fd48c7p-1,
      0x1.b8b3d01ec7776p-3, 0x1.5b44e54410cc9p-6, 0x1.c6a7ef9db22d1p-3, 0x1.374bc6a7ef9dbp+0,
      0x1.ba29a069ab396p+4}},
    {"Box115", {"3.201", "0.236", "2.18", "0.2528", "0.5468", "0.182", "0.91"},  // 2 nudges show
     {0x1.99ba5e353f7cfp+1, 0x1.e353f7ced9168p-3, 0x1.170a3d70a3d71p+1, 0x1.02de00d1b7176p-2,
      0x1.17f62b6ae7d56p-1, 0x1.74bc6a7ef9db2p-3, 0x1.d1eb851eb851fp-1, 0x1.7525460aa64c2p-1,
      0x1.82c881e4712e4p-1, 0x1.538fffbce4217p-1, 0x1.1a2a4db163badp-1, 0x1.f84167a95c854p+0,
      0x1.879faa541bff1p-1, 0x1.eba13624a04bp-2, 0x1.83442716f99bdp-1, 0x1.d0cb295e9e1b2p+0,
      0x1.2786c226809d5p+0, 0x1.754488ab01ae7p+4}},
    {"Box116", {"0.982", "0.394", "0.380", "0.394", "0.123", "0.148", "0.43"},  // 2 nudges show
     {0x1.f6c8b43958106p-1, 0x1.9374bc6a7ef9ep-2, 0x1.851eb851eb852p-2, 0x1.9374bc6a7ef9ep-2,
      0x1.f7ced916872bp-4, 0x1.2f1a9fbe76c8bp-3, 0x1.b851eb851eb85p-2, 0x1.15810624dd2f2p-2,
      0x1.8c319c5a3e3ap-2, 0x1.dd4e8fb00bcbfp-4, 0x1.32a0663c74fb6p-3, 0x1.4e6ab9b23dd55p-1,
      0x1.846907747e7e2p-1, 0x1.5d016c71ad082p-4, 0x1.03641530a7b9bp-6, 0x1.f4bc6a7ef9db2p-3,
      0x1.a5e353f7ced92p-1, 0x1.b0407b55c1f52p+3}},
    {"TSection65", {"0.5780", "0.6646", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.27ef9db22d0e5p-1, 0x1.54467381d7dbfp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.895bae7c7fad5p-2, 0x0p+0, 0x0p+0, 0x1.895bae7c7fad5p-2, 0x1.54467381d7dbfp-2,
      0x1.cf50f62664645p-7, 0x1.4efe9fe4fdf86p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection66", {"0.423", "0.478", "0", "1.006", "0.332", "0", "0.239"},  // 2 nudges show
     {0x1.b126e978d4fdfp-2, 0x1.e978d4fdf3b64p-2, 0x0p+0, 0x1.0189374bc6a7fp+0,
      0x1.53f7ced916873p-2, 0x0p+0, 0x1.e978d4fdf3b64p-3, 0x1.53f7ced916873p-2, 0x1.9e17e34b9453p-3,
      0x1.450268900c522p-4, 0x0p+0, 0x1.204c8bc9cd3ep-2, 0x1.6209d713242ddp+0, 0x1.7a841bf54fe54p-7,
      0x1.ab1e78836062p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs9", {"0", "0", "0", "0", "0.32", "0.84", "1.50"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.47ae147ae147bp-2, 0x1.ae147ae147ae1p-1, 0x1.8p+0,
      0x1.28f5c28f5c28fp+0, 0x0p+0, 0x1.bd70a3d70a3d6p+0, 0x0p+0, 0x1.bd70a3d70a3d6p+0,
      0x1.7ffffffffffffp-1, 0x1.4e147ae147ae1p-2, 0x1.a55028bbe58ecp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection67", {"0.455", "2.352", "0", "0", "0.7369", "0", "0.249"},  // 2 nudges show
     {0x1.d1eb851eb851fp-2, 0x1.2d0e560418937p+1, 0x0p+0, 0x0p+0, 0x1.794af4f0d844dp-1, 0x0p+0,
      0x1.fdf3b645a1cacp-3, 0x1.794af4f0d844dp-1, 0x1.11f601797cc3ap+0, 0x1.77c89be5a4342p-3,
      0x0p+0, 0x1.40ef14f6314a2p+0, 0x1.3c12513c9f333p+0, 0x1.84b53dfdb19cfp-1,
      0x1.15db805d30537p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection68", {"0.45", "2.60", "0", "0", "2.99", "0", "0.361"},  // 2 nudges show
     {0x1.ccccccccccccdp-2, 0x1.4cccccccccccdp+1, 0x0p+0, 0x0p+0, 0x1.7eb851eb851ecp+1, 0x0p+0,
      0x1.71a9fbe76c8b4p-2, 0x1.7eb851eb851ecp+1, 0x1.2b851eb851eb9p+0, 0x1.1452e72da123p+0, 0x0p+0,
      0x1.1fec02f2f9874p+1, 0x1.e6b0f34b9591cp-1, 0x1.e6c37fbf5a3cfp+0, 0x1.d1a95b1db7c2cp-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT59", {"0", "0", "1.321", "0.75", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.522d0e5604189p+0, 0x1.8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.fb4395810624ep-1, 0x1.fb4395810624ep-1, 0x1.7ffffffffffffp-2,
      0x1.7c72b020c49bap-5, 0x1.eb11f2926cd91p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs10", {"0", "0", "0", "0", "0.703", "0.135", "2.518"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.67ef9db22d0e5p-1, 0x1.147ae147ae148p-3,
      0x1.424dd2f1a9fbep+1, 0x1.ad0e560418937p-1, 0x0p+0, 0x1.0e173b85e80bep+1, 0x0p+0,
      0x1.0e173b85e80bep+1, 0x1.424dd2f1a9fbep+0, 0x1.1d69152f780e4p+0, 0x1.8fd8c4b15b46bp-2,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection69", {"3.9418", "0.2967", "0", "0", "0.2794", "0", "0.947"},  // 2 nudges show
     {0x1.f88ce703afb7fp+1, 0x1.2fd21ff2e48e9p-2, 0x0p+0, 0x0p+0, 0x1.1e1b089a02752p-2, 0x0p+0,
      0x1.e4dd2f1a9fbe7p-1, 0x1.1e1b089a02752p-2, 0x1.2b6673fd52d19p+0, 0x1.0ef1271f28ba3p-2,
      0x0p+0, 0x1.6f22bdc51d002p+0, 0x1.f613e19af9c41p-1, 0x1.c9e7db0aff5edp-4,
      0x1.39babd9cfad03p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box117", {"1.098", "0.439", "0.532", "0.439", "0.12", "0.1505", "0.7872"},  // 2 nudges show
     {0x1.1916872b020c5p+0, 0x1.c189374bc6a7fp-2, 0x1.10624dd2f1aap-1, 0x1.c189374bc6a7fp-2,
      0x1.eb851eb851eb8p-4, 0x1.34395810624ddp-3, 0x1.930be0ded288dp-1, 0x1.14fdf3b645a1cp-2,
      0x1.ed972cd7cf5f6p-2, 0x1.b418a0e0b5b7dp-3, 0x1.de4e69f05ea25p-3, 0x1.db6559202cc64p-1,
      0x1.fe4b69a7c6c54p-1, 0x1.10ddbbf1ee587p-2, 0x1.a1068826952f3p-5, 0x1.9645a1cac0832p-2,
      0x1.39e83e425aee6p+0, 0x1.42c613cbee4c4p+4}},
    {"TSection70", {"1.7823", "1.7878", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.c844d013a92a3p+0, 0x1.c9ad42c3c9eedp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.97dbd279341e7p+1, 0x0p+0, 0x0p+0, 0x1.97dbd279341e7p+1, 0x1.c9ad42c3c9eeep-1,
      0x1.b2895bec77b7cp-1, 0x1.6d7bb25a3fd2ep+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT60", {"0", "0", "1.0706", "0.32", "0.776", "0.4321", "0.29"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.1212d77318fc5p+0, 0x1.47ae147ae147bp-2, 0x1.8d4fdf3b645a2p-1,
      0x1.ba786c226809dp-2, 0x1.28f5c28f5c28fp-2, 0x1.35460aa64c2f8p+0, 0x0p+0,
      0x1.66c1e364bec67p-2, 0x1.5ed06fef7c244p-2, 0x1.62c929aa1d756p-1, 0x1.41bf83c2e7b5ap-2,
      0x1.601fff935d327p-6, 0x1.241faa5fc15aep-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection71", {"0.8940", "0.8125", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.c9ba5e353f7cfp-1, 0x1.ap-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.73e76c8b43958p-1, 0x0p+0, 0x0p+0, 0x1.73e76c8b43958p-1, 0x1.a000000000001p-2,
      0x1.475a5e353f7cfp-5, 0x1.2cf3d1f1e2cbap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box118", {"2.42", "0.148", "2.829", "0.057", "0.986", "0.24", "2.63"},  // 2 nudges show
     {0x1.35c28f5c28f5cp+1, 0x1.2f1a9fbe76c8bp-3, 0x1.6a1cac083126fp+1, 0x1.d2f1a9fbe76c9p-5,
      0x1.f8d4fdf3b645ap-1, 0x1.eb851eb851eb8p-3, 0x1.50a3d70a3d70ap+1, 0x1.39db22d0e5604p+0,
      0x1.6ec17ebaf1023p-2, 0x1.9cb87bdcf0308p+1, 0x1.4a3f034b0e1b5p-3, 0x1.df349be8ff328p+1,
      0x1.726f941e41313p+0, 0x1.68fe2329fca55p+1, 0x1.adf0150dd5774p+0, 0x1.ce978d4fdf3b6p+0,
      0x1.5dc28f5c28f5cp+1, 0x1.d08b1e31f8f6bp+5}},
    {"InvertedT61", {"0", "0", "0.2025", "2.042", "0.882", "0", "0.176"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.9eb851eb851ecp-3, 0x1.05604189374bcp+1, 0x1.c395810624dd3p-1, 0x0p+0,
      0x1.6872b020c49bap-3, 0x1.c395810624dd3p-1, 0x0p+0, 0x1.3dea465a57646p-3,
      0x1.a76ddaceee0f4p-2, 0x1.23317efe0ce0cp-1, 0x1.52dd7ef79b8cbp+0, 0x1.21aec6db1551ap-2,
      0x1.b71ced13b927fp-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box119", {"1.6332", "0.16", "3.01", "0.189", "0.2569", "0.961", "2.043"},  // 2 nudges show
     {0x1.a219652bd3c36p+0, 0x1.47ae147ae147bp-3, 0x1.8147ae147ae14p+1, 0x1.83126e978d4fep-3,
      0x1.0710cb295e9e2p-2, 0x1.ec083126e978dp-1, 0x1.05810624dd2f2p+1, 0x1.37c84b5dcc63fp+0,
      0x1.0b955f78359bcp-2, 0x1.3e7c584032f6p+1, 0x1.23458cd20afa3p-1, 0x1.a8c06763bc68p+1,
      0x1.1b1d5c51d3ea7p+0, 0x1.db626dd5b91e1p+0, 0x1.d1802a9410d05p-1, 0x1.06353f7ced916p+0,
      0x1.1bd70a3d70a3ep+1, 0x1.6c297e480b875p+4}},
    {"ISection30", {"0.398", "2.136", "0.403", "1.051", "2.820", "0", "0.058"},  // 2 nudges show
     {0x1.978d4fdf3b646p-2, 0x1.116872b020c4ap+1, 0x1.9cac083126e98p-2, 0x1.0d0e560418937p+0,
      0x1.68f5c28f5c28fp+1, 0x0p+0, 0x1.db22d0e560419p-5, 0x1.68f5c28f5c28fp+1,
      0x1.b343fa2ad3e93p-1, 0x1.4ef88b9778573p-3, 0x1.b1b7e0ac7da1fp-2, 0x1.6fef06b37868p+0,
      0x1.90c25153754c9p+0, 0x1.2d43e747c7b54p+0, 0x1.d4963e333e1e3p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT62", {"0", "0", "1.7927", "1.5427", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.caee631f8a09p+0, 0x1.8aee631f8a09p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.61ff1ff0b636p+1, 0x1.61ff1ff0b636p+1, 0x1.8aee631f8a091p-1,
      0x1.18d4074633fe2p-1, 0x1.0ef0e1e3b6d4ep+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT63", {"0", "0", "0.768", "1.276", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.89374bc6a7efap-1, 0x1.46a7ef9db22d1p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.f5be5d9e40c85p-1, 0x1.f5be5d9e40c85p-1, 0x1.46a7ef9db22d2p-1,
      0x1.104f18bd4186ep-3, 0x1.ed2c39fdf43e6p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box120", {"0.430", "0.074", "1.968", "0.2918", "0.250", "0.1839", "1.76"},  // 2 nudges show
     {0x1.b851eb851eb85p-2, 0x1.2f1a9fbe76c8bp-4, 0x1.f7ced916872bp+0, 0x1.2acd9e83e425bp-2, 0x1p-2,
      0x1.78a0902de00d2p-3, 0x1.c28f5c28f5c29p+0, 0x1.bc504816f0069p-2, 0x1.04ab606b7aa26p-5,
      0x1.86fef7c243dcdp-1, 0x1.2605b8a6a51adp-1, 0x1.5ea7b337d050ep+0, 0x1.86a780b2c4c9cp-1,
      0x1.34f82494e179cp-1, 0x1.4f48354536d13p-5, 0x1.b4538ef34d6a1p-3, 0x1.f161e4f765fd9p+0,
      0x1.5f21d38dcc438p+4}},
    {"Box121", {"0.350", "0.3524", "1.02", "0.241", "0.639", "0.30", "1.133"},  // 2 nudges show
     {0x1.6666666666666p-2, 0x1.68db8bac710cbp-2, 0x1.051eb851eb852p+0, 0x1.ed916872b020cp-3,
      0x1.472b020c49ba6p-1, 0x1.3333333333333p-2, 0x1.220c49ba5e354p+0, 0x1.e0c49ba5e354p-1,
      0x1.f9335d249e44fp-4, 0x1.105ae5ffa3b9bp+0, 0x1.f77079e59f2bap-3, 0x1.6edc2b0ea1837p+0,
      0x1.81d4e33d9368fp-1, 0x1.2f4511802df6bp-2, 0x1.52a79fa2ab45bp-6, -0x1.e978d4fdf3b68p-4,
      0x1.6e00d1b71758ep+0, 0x1.8ac2652e0adf8p+2}},
    {"Webs11", {"0", "0", "0", "0", "0.624", "0", "0.790"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.3f7ced916872bp-1, 0x0p+0, 0x1.947ae147ae148p-1,
      0x1.3f7ced916872bp-1, 0x0p+0, 0x1.f8ca8198f1d3fp-2, 0x0p+0, 0x1.f8ca8198f1d3fp-2,
      0x1.947ae147ae148p-2, 0x1.a40daef2cfc97p-6, 0x1.0fb2d833e8eddp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box122", {"2.32", "0.3550", "1.1955", "0.18", "0.15", "0.475", "0.9001"},  // 2 nudges show
     {0x1.28f5c28f5c28fp+1, 0x1.6b851eb851eb8p-2, 0x1.320c49ba5e354p+0, 0x1.70a3d70a3d70ap-3,
      0x1.3333333333333p-3, 0x1.e666666666666p-2, 0x1.ccd9e83e425afp-1, 0x1.4p-1,
      0x1.a5aee631f8a08p-1, 0x1.20083126e978dp-1, 0x1.b8b588e368f08p-3, 0x1.99f23cc8de2acp+0,
      0x1.c2ae5cb089db3p-1, 0x1.561b421db44f8p-2, 0x1.0150ddcff6d06p-2, 0x1.c4189374bc6a8p-1,
      0x1.2ae7d566cf41fp+0, 0x1.1a28e5c83dc5cp+4}},
    {"TSection72", {"1.565", "1.25", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.90a3d70a3d70ap+0, 0x1.4p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.f4cccccccccccp+0, 0x0p+0, 0x0p+0, 0x1.f4cccccccccccp+0, 0x1.4000000000001p-1,
      0x1.04d5555555555p-2, 0x1.0bfc195ba93adp-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection73", {"1.306", "1.8432", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.4e5604189374cp+0, 0x1.d7dbf487fcb92p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.341fc23d26d2p+1, 0x0p+0, 0x0p+0, 0x1.341fc23d26d2p+1, 0x1.d7dbf487fcb92p-1,
      0x1.5cf055edbe8b7p-1, 0x1.8a70d9ed69e1ep-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection74", {"0.08", "0.92", "0", "0", "2.25", "0", "0.142"},  // 2 nudges show
     {0x1.47ae147ae147bp-4, 0x1.d70a3d70a3d71p-1, 0x0p+0, 0x0p+0, 0x1.2p+1, 0x0p+0,
      0x1.22d0e56041893p-3, 0x1.2p+1, 0x1.2d77318fc5048p-4, 0x1.472b020c49ba5p-2, 0x0p+0,
      0x1.9288ce703afb7p-2, 0x1.5d049ff303493p-3, 0x1.723248ffef0e4p-6, 0x1.21bbe45a4a761p-9,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box123", {"1.51", "0.14", "2.155", "0.0824", "0.491", "0.6607", "2.4016"},  // 2 nudges show
     {0x1.828f5c28f5c29p+0, 0x1.1eb851eb851ecp-3, 0x1.13d70a3d70a3dp+1, 0x1.5182a9930be0ep-4,
      0x1.f6c8b43958106p-2, 0x1.52474538ef34dp-1, 0x1.3367a0f9096bcp+1, 0x1.26d5cfaacd9e8p+0,
      0x1.b0f27bb2fec58p-3, 0x1.6209c174d4e93p+1, 0x1.6baade657b84dp-3, 0x1.93d397165c8ddp+1,
      0x1.4c6705dea62c2p+0, 0x1.f1c6c066398a6p+0, 0x1.a3136483d37d3p-1, 0x1.de48e8a71de6ap-1,
      0x1.41a36e2eb1c44p+1, 0x1.aee2389db7329p+4}},
    {"Webs12", {"0", "0", "0", "0", "0.237", "0.359", "1.05"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.e5604189374bcp-3, 0x1.6f9db22d0e56p-2,
      0x1.0cccccccccccdp+0, 0x1.3126e978d4fdfp-1, 0x0p+0, 0x1.4068db8bac711p-1, 0x0p+0,
      0x1.4068db8bac711p-1, 0x1.0cccccccccccdp-1, 0x1.d7008a697aedep-5, 0x1.87cdce70b098fp-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box124", {"2.689", "0.5368", "2.513", "0.40", "0.5122", "0.909", "0.101"},  // 2 nudges show
     {0x1.583126e978d5p+1, 0x1.12d77318fc505p-1, 0x1.41a9fbe76c8b4p+1, 0x1.999999999999ap-2,
      0x1.063f141205bcp-1, 0x1.d16872b020c4ap-1, 0x1.9db22d0e56042p-4, 0x1.6bd3c36113405p+0,
      0x1.718647ad3dbb6p+0, 0x1.25f8edbd075cfp-3, 0x1.0154c985f06f7p+0, 0x1.4bcd1775678b3p+1,
      0x1.0fd750fc5a382p-1, 0x1.ee26ef2267fcfp-3, 0x1.c188da69615c3p-2, 0x1.cd6a161e4f766p+0,
      0x1.23886594af4f1p-1, 0x1.33418f40ea6bdp+3}},
    {"Webs13", {"0", "0", "0", "0", "0.715", "0", "0.5081"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.6e147ae147ae1p-1, 0x0p+0, 0x1.0425aee631f8ap-1,
      0x1.6e147ae147ae1p-1, 0x0p+0, 0x1.7402afdda8bd2p-2, 0x0p+0, 0x1.7402afdda8bd2p-2,
      0x1.0425aee631f8ap-2, 0x1.001b85d75331p-7, 0x1.1fb99efe02f33p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection75", {"2.49", "0.349", "0", "0", "0.099", "0.955", "1.2990"},  // 2 nudges show
     {0x1.3eb851eb851ecp+1, 0x1.65604189374bcp-2, 0x0p+0, 0x0p+0, 0x1.95810624dd2f2p-4,
      0x1.e8f5c28f5c28fp-1, 0x1.4c8b439581062p+0, 0x1.0dd2f1a9fbe77p+0, 0x1.bceee0f3cb3e6p-1,
      0x1.5e805a2d72ffdp+0, 0x0p+0, 0x1.1e7be553ac4f8p+1, 0x1.f059c5ca247a9p-1,
      0x1.1fe442de585f6p-1, 0x1.28370ec9f017bp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box125", {"1.533", "0.452", "0.781", "0.452", "0.17", "0.184", "0.626"},  // 2 nudges show
     {0x1.8872b020c49bap+0, 0x1.ced916872b021p-2, 0x1.8fdf3b645a1cbp-1, 0x1.ced916872b021p-2,
      0x1.5c28f5c28f5c3p-3, 0x1.78d4fdf3b645ap-3, 0x1.4083126e978d5p-1, 0x1.6a7ef9db22d0ep-2,
      0x1.62c5e2cdc011dp-1, 0x1.c5d851654d61bp-3, 0x1.697bfa4c61d87p-2, 0x1.447cfa26a22b4p+0,
      0x1.d1af2464a1892p-1, 0x1.35af800b242eap-2, 0x1.f39e95c34999bp-4, 0x1.353f7ced91688p-1,
      0x1.13f7ced916873p+0, 0x1.dbeb04222d02cp+3}},
    {"Box126", {"0.648", "0.586", "1.703", "0.586", "0.18", "0.14", "0.866"},  // 2 nudges show
     {0x1.4bc6a7ef9db23p-1, 0x1.2c083126e978dp-1, 0x1.b3f7ced916873p+0, 0x1.2c083126e978dp-1,
      0x1.70a3d70a3d70ap-3, 0x1.1eb851eb851ecp-3, 0x1.bb645a1cac083p-1, 0x1.47ae147ae147bp-2,
      0x1.84d76ab5807ffp-2, 0x1.1bc558644523fp-2, 0x1.fef459d99029bp-1, 0x1.a7a15db3397ddp+0,
      0x1.7edb8e1ac40a1p-1, 0x1.5282513704954p-1, 0x1.0309ea4607423p-3, 0x1.f3b645a1cac08p-2,
      0x1.73b645a1cac08p+0, 0x1.41a871e65aaf1p+4}},
    {"InvertedT64", {"0", "0", "0.950", "0.1076", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.e666666666666p-1, 0x1.b8bac710cb296p-4, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.a2b1704ff4341p-4, 0x1.a2b1704ff4341p-4, 0x1.b8bac710cb296p-5,
      0x1.9da7dfff18f49p-14, 0x1.8023b1a13fe84p-12, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box127", {"2.402", "0.56", "2.662", "0.4614", "0.184", "0.760", "0.1567"},  // 2 nudges show
     {0x1.3374bc6a7ef9ep+1, 0x1.1eb851eb851ecp-1, 0x1.54bc6a7ef9db2p+1, 0x1.d8793dd97f62bp-2,
      0x1.78d4fdf3b645ap-3, 0x1.851eb851eb852p-1, 0x1.40ebedfa43fe6p-3, 0x1.e353f7ced9168p-1,
      0x1.5859c8c9320dap+0, 0x1.2ef3329223839p-3, 0x1.3a6e61dd6aa9cp+0, 0x1.5c53487c7093fp+1,
      0x1.279fe2fbfd642p-1, 0x1.5fad64d5d6952p-2, 0x1.184de7be6e741p-1, 0x1.ee147ae147ae2p+0,
      0x1.55b573eab367ap-1, 0x1.844f507679ccep+3}},
    {"Box128", {"1.302", "0.354", "3.85", "0.3921", "0.3088", "0.97", "0.9039"},  // 2 nudges show
     {0x1.4d4fdf3b645a2p+0, 0x1.6a7ef9db22d0ep-2, 0x1.ecccccccccccdp+1, 0x1.9182a9930be0ep-2,
      0x1.3c36113404ea5p-2, 0x1.f0a3d70a3d70ap-1, 0x1.cecbfb15b573fp-1, 0x1.475f6fd21ff2ep+0,
      0x1.d7f84449dbec2p-2, 0x1.27e98ac89b64dp+0, 0x1.8274299d883bap+0, 0x1.902de2bc4d4dcp+1,
      0x1.3f6de4d28983ep-1, 0x1.88f7f4741406ep-1, 0x1.6f9a81f48c6f9p-2, 0x1.53404ea4a8c16p-1,
      0x1.46e631f8a0903p+0, 0x1.206cb64c6ed1fp+3}},
    {"InvertedT65", {"0", "0", "0.3213", "1.4254", "2.298", "0", "0.07"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.4902de00d1b71p-2, 0x1.6ce703afb7e91p+0, 0x1.2624dd2f1a9fcp+1, 0x0p+0,
      0x1.1eb851eb851ecp-4, 0x1.2624dd2f1a9fcp+1, 0x0p+0, 0x1.4970f7b9e0611p-3,
      0x1.d4f8f9fc5ad9ep-2, 0x1.3cd8baeca5853p-1, 0x1.d0698cd635afbp-1, 0x1.273e42da62d17p-3,
      0x1.c389c71438669p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT66", {"0", "0", "0.88", "1.750", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.c28f5c28f5c29p-1, 0x1.cp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x1.8a3d70a3d70a4p+0, 0x1.8a3d70a3d70a4p+0, 0x1.c000000000001p-1,
      0x1.92740da740da7p-2, 0x1.16c9bda4ff191p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box129", {"0.94", "0.1585", "0.4666", "0.391", "0.952", "0.2449", "0.970"},  // 2 nudges show
     {0x1.e147ae147ae14p-1, 0x1.449ba5e353f7dp-3, 0x1.ddcc63f141206p-2, 0x1.90624dd2f1aap-2,
      0x1.e76c8b439581p-1, 0x1.f58e219652bd4p-3, 0x1.f0a3d70a3d70ap-1, 0x1.326809d495182p+0,
      0x1.3121ab4b72c51p-3, 0x1.2936d655e28a9p+0, 0x1.75a36ad3b370ep-3, 0x1.7e0f7919c7515p+0,
      0x1.b2c2c4116a38ep-1, 0x1.cbcc6a9b51135p-3, 0x1.581ec3eb8a407p-6, -0x1.0e075f6fd21fcp-3,
      0x1.3ea7ef9db22d1p+0, 0x1.4e26e49b7f5fdp+2}},
    {"Box130", {"1.488", "0.3709", "3.239", "0.406", "0.500", "0.08", "0.2807"},  // 2 nudges show
     {0x1.7ced916872b02p+0, 0x1.7bcd35a858794p-2, 0x1.9e978d4fdf3b6p+1, 0x1.9fbe76c8b4396p-2,
      0x1p-1, 0x1.47ae147ae147bp-4, 0x1.1f6fd21ff2e49p-2, 0x1.28f5c28f5c28fp-1,
      0x1.1a92882d608b6p-1, 0x1.4d6d3b6cbd987p-3, 0x1.50a6117720c8dp+0, 0x1.03ce7e7db460cp+1,
      0x1.a662d6c59df92p-2, 0x1.9f200d8891e7ap-3, 0x1.84280fc97a729p-3, 0x1.32b020c49ba5ep+0,
      0x1.569ad42c3c9efp-1, 0x1.fc44c5ae85e29p+3}},
    {"TSection76", {"2.3739", "0.0923", "0", "0", "0.39", "0.481", "2.6174"},  // 2 nudges show
     {0x1.2fdbf487fcb92p+1, 0x1.7a0f9096bb98cp-4, 0x0p+0, 0x0p+0, 0x1.8f5c28f5c28f6p-2,
      0x1.ec8b439581062p-2, 0x1.4f06f69446738p+1, 0x1.bdf3b645a1cacp-1, 0x1.c0bd4092c239fp-3,
      0x1.23cf0662f0902p+1, 0x0p+0, 0x1.3fdada6c1cb3cp+1, 0x1.6d7090dbffc93p+0,
      0x1.ab297de6640efp+0, 0x1.d353303da07a6p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT67", {"0", "0", "2.97", "0.27", "0.6417", "0", "1.448"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.7c28f5c28f5c3p+1, 0x1.147ae147ae148p-2, 0x1.488ce703afb7fp-1, 0x0p+0,
      0x1.72b020c49ba5ep+0, 0x1.488ce703afb7fp-1, 0x0p+0, 0x1.dbbdb0d017043p-1,
      0x1.9a92a30553262p-1, 0x1.bb2829eab5152p+0, 0x1.313163b31c099p-1, 0x1.f07736fbc4fdcp-2,
      0x1.c44225752508p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box131", {"2.12", "0.369", "0.727", "0.3801", "0.349", "0.906", "2.25"},  // 2 nudges show
     {0x1.0f5c28f5c28f6p+1, 0x1.79db22d0e5604p-2, 0x1.74395810624ddp-1, 0x1.8538ef34d6a16p-2,
      0x1.65604189374bcp-2, 0x1.cfdf3b645a1cbp-1, 0x1.2p+1, 0x1.4147ae147ae14p+0,
      0x1.90870110a137fp-1, 0x1.6970a3d70a3d6p+1, 0x1.1af6f59542f2cp-2, 0x1.f0f142cddae9bp+1,
      0x1.ace447834d14ep+0, 0x1.74833e59cfc34p+1, 0x1.4bd8d8e1864b1p-5, 0x1.978d4fdf3b648p-4,
      0x1.4ff141205bc02p+1, 0x1.5e59e9e7540d7p+3}},
    {"Box132", {"1.031", "0.35", "0.632", "0.3527", "0.99", "0.854", "0.455"},  // 2 nudges show
     {0x1.07ef9db22d0e5p+0, 0x1.6666666666666p-2, 0x1.4395810624dd3p-1, 0x1.692a305532618p-2,
      0x1.fae147ae147aep-1, 0x1.b53f7ced91687p-1, 0x1.d1eb851eb851fp-2, 0x1.d810624dd2f1ap+0,
      0x1.7182a9930be0dp-2, 0x1.ad940789613d3p-1, 0x1.c88326908d816p-3, 0x1.6c3b12fb8547p+0,
      0x1.3cef31afa2a1ep-1, 0x1.cf6cc1658ce6ep-4, 0x1.03a0e2b4bb0e4p+1, -0x1.28f5c28f5c28ep-2,
      0x1.9cd9e83e425afp-1, 0x1.b9f408dcb4388p-4}},
    {"Box133", {"0.679", "0.36", "3.7191", "0.5317", "0.2925", "0.616", "0.2818"},  // 2 nudges show
     {0x1.5ba5e353f7ceep-1, 0x1.70a3d70a3d70ap-2, 0x1.dc0b780346dc6p+1, 0x1.103afb7e90ff9p-1,
      0x1.2b851eb851eb8p-2, 0x1.3b645a1cac083p-1, 0x1.20902de00d1b7p-2, 0x1.d126e978d4fdfp-1,
      0x1.f49cf56eac861p-3, 0x1.0628dff31a3e7p-2, 0x1.fa39ddc745fa3p+0, 0x1.3d2bda38f10d4p+1,
      0x1.84c4a656ea6a2p-2, 0x1.865d8bd0aa433p-3, 0x1.21c189ee19d61p-3, 0x1.cc49ba5e353fap-3,
      0x1.748e8a71de69ap-1, 0x1.2dd21a388c2p+2}},
    {"TSection77", {"0.1578", "0.804", "0", "0", "1.411", "0", "0.432"},  // 2 nudges show
     {0x1.432ca57a786c2p-3, 0x1.9ba5e353f7ceep-1, 0x0p+0, 0x0p+0, 0x1.69374bc6a7efap+0, 0x0p+0,
      0x1.ba5e353f7ced9p-2, 0x1.69374bc6a7efap+0, 0x1.03d50c366f27ep-3, 0x1.381733226c3b9p-1,
      0x0p+0, 0x1.790c763008058p-1, 0x1.4a355ed69e45bp-2, 0x1.ce341f74606a8p-5,
      0x1.0251e8e176944p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box134", {"3.103", "0.4025", "3.88", "0.5315", "0.450", "0.452", "0.299"},  // 2 nudges show
     {0x1.8d2f1a9fbe76dp+1, 0x1.9c28f5c28f5c3p-2, 0x1.f0a3d70a3d70ap+1, 0x1.1020c49ba5e35p-1,
      0x1.ccccccccccccdp-2, 0x1.ced916872b021p-2, 0x1.322d0e5604189p-2, 0x1.cdd2f1a9fbe77p-1,
      0x1.3fbbadc0980b3p+0, 0x1.142bb6672fbap-2, 0x1.07f6d330941c8p+1, 0x1.ca5a20ddc6196p+1,
      0x1.20de22ce4994cp-1, 0x1.0e3d10ec73b4dp-1, 0x1.1d1b85421df7p+0, 0x1.5374bc6a7ef9ep+1,
      0x1.883126e978d5p-1, 0x1.df36591e64135p+3}},
    {"ISection31", {"0.25", "0.68", "0.2408", "1.9620", "2.7807", "0", "0.16"},  // 2 nudges show
     {0x1p-2, 0x1.5c28f5c28f5c3p-1, 0x1.ed288ce703afbp-3, 0x1.f645a1cac0831p+0,
      0x1.63edfa43fe5c9p+1, 0x0p+0, 0x1.47ae147ae147bp-3, 0x1.63edfa43fe5c9p+1,
      0x1.5c28f5c28f5c3p-3, 0x1.c79702e6644d8p-2, 0x1.e3c9d3f4087afp-2, 0x1.165d546eed1dap+0,
      0x1.a58c05caabdbcp+0, 0x1.1a15f8c9572b6p-1, 0x1.e532f99933983p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection32", {"0.496", "0.609", "0.298", "0.357", "0", "0", "0.439"},  // 2 nudges show
     {0x1.fbe76c8b43958p-2, 0x1.37ced916872bp-1, 0x1.3126e978d4fdfp-2, 0x1.6d916872b020cp-2, 0x0p+0,
      0x0p+0, 0x1.c189374bc6a7fp-2, 0x0p+0, 0x1.355043e5321e6p-2, 0x0p+0, 0x1.b3c1ce6c093d9p-4,
      0x1.a240b780346dcp-2, 0x1.b8803c91c53acp-1, 0x1.3cd07f116f5b4p-4, 0x1.cd6f6eb2d3eb9p-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT68", {"0", "0", "0.522", "0.169", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.0b4395810624ep-1, 0x1.5a1cac083126fp-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.6957470eb24a7p-4, 0x1.6957470eb24a7p-4, 0x1.5a1cac083126fp-4,
      0x1.b854bd9fcf9aep-13, 0x1.5e99a16c090b5p-11, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box135", {"2.6552", "0.42", "1.096", "0.5107", "0.882", "0.84", "0.08"},  // 2 nudges show
     {0x1.53dd97f62b6aep+1, 0x1.ae147ae147ae1p-2, 0x1.189374bc6a7fp+0, 0x1.057a786c22681p-1,
      0x1.c395810624dd3p-1, 0x1.ae147ae147ae1p-1, 0x1.47ae147ae147bp-4, 0x1.b8d4fdf3b645ap+0,
      0x1.1d7cb2d905c03p+0, 0x1.1a21ea35935fcp-3, 0x1.1e9490455d017p-1, 0x1.d00b384266acep+0,
      0x1.3a02fd484f8e9p-1, 0x1.1ed3ed92660ffp-3, 0x1.bc6d6fda2e2bap-5, 0x1.e147ae147ae18p-3,
      0x1.17381d7dbf488p-1, 0x1.24c36888aae98p+1}},
    {"InvertedT69", {"0", "0", "1.9444", "1.6136", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.f1c432ca57a78p+0, 0x1.9d14e3bcd35a8p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.9199120a43a5cp+1, 0x1.9199120a43a5cp+1, 0x1.9d14e3bcd35a8p-1,
      0x1.5c8c29886ad27p-1, 0x1.5ae88da4942e3p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection78", {"0.734", "1.001", "0", "0.313", "0.131", "0", "0.175"},  // 2 nudges show
     {0x1.77ced916872bp-1, 0x1.004189374bc6ap+0, 0x0p+0, 0x1.4083126e978d5p-2, 0x1.0c49ba5e353f8p-3,
      0x0p+0, 0x1.6666666666666p-3, 0x1.0c49ba5e353f8p-3, 0x1.782f0e0a84be3p-1,
      0x1.779a6b50b0f28p-6, 0x0p+0, 0x1.83ebe1650a45cp-1, 0x1.f100b3eaa3f76p-1,
      0x1.1b03943c7ed28p-4, 0x1.29095453dac34p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection79", {"0.393", "2.8416", "0", "0", "2.5477", "0", "0.411"},  // 2 nudges show
     {0x1.926e978d4fdf4p-2, 0x1.6bb98c7e28241p+1, 0x0p+0, 0x0p+0, 0x1.461b089a02752p+1, 0x0p+0,
      0x1.a4dd2f1a9fbe7p-2, 0x1.461b089a02752p+1, 0x1.1de33fd5d8e51p+0, 0x1.0c0f0db9fce66p+0,
      0x0p+0, 0x1.14f926c7eae5cp+1, 0x1.0b796a7fa43e5p+0, 0x1.190558f9d56a9p+1,
      0x1.afee2a52963f4p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT70", {"0", "0", "0.5798", "0.6682", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.28db8bac710cbp-1, 0x1.561e4f765fd8bp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.8cb87277c1ad9p-2, 0x1.8cb87277c1ad9p-2, 0x1.561e4f765fd8bp-2,
      0x1.d85a44407eddcp-7, 0x1.54a6011af458ap-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT71", {"0", "0", "1.4546", "1.7560", "0", "0", "0"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.7460aa64c2f83p+0, 0x1.c189374bc6a7fp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.46f2918273e32p+1, 0x1.46f2918273e32p+1, 0x1.c189374bc6a7fp-1,
      0x1.500d2ed4b804fp-1, 0x1.cbb8b37df4a91p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection80", {"0.71", "0.456", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.6b851eb851eb8p-1, 0x1.d2f1a9fbe76c9p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.4b87bdcf0307fp-2, 0x0p+0, 0x0p+0, 0x1.4b87bdcf0307fp-2, 0x1.d2f1a9fbe76c9p-3,
      0x1.6faa151080246p-8, 0x1.b9fa8d601887dp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT72", {"0", "0.229", "0.223", "0.273", "0.307", "0", "0.349"},  // 1 nudges show
     {0x0p+0, 0x1.d4fdf3b645a1dp-3, 0x1.c8b4395810625p-3, 0x1.178d4fdf3b646p-2,
      0x1.3a5e353f7ced9p-2, 0x0p+0, 0x1.65604189374bcp-2, 0x1.3a5e353f7ced9p-2, 0x0p+0,
      0x1.b6db940fecddp-4, 0x1.f2b884406c00ep-5, 0x1.581beb18116ecp-3, 0x1.56da0a3711781p-2,
      0x1.561fe5d8f2104p-8, 0x1.137a9cd759093p-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box136", {"0.79", "0.202", "3.11", "0.4016", "0.76", "0.9724", "0.23"},  // 1 nudges show
     {0x1.947ae147ae148p-1, 0x1.9db22d0e56042p-3, 0x1.8e147ae147ae1p+1, 0x1.9b3d07c84b5ddp-2,
      0x1.851eb851eb852p-1, 0x1.f1de69ad42c3dp-1, 0x1.d70a3d70a3d71p-3, 0x1.bb7e90ff97248p+0,
      0x1.46d1e108c3f3fp-3, 0x1.9803cd141a694p-2, 0x1.3fbce4217d285p+0, 0x1.ce9813879c412p+0,
      0x1.45044f66b0e3cp-2, 0x1.452b78398d011p-4, 0x1.901cdbfbe8a57p-5, -0x1.381d7dbf488p-4,
      0x1.104816f0068dcp-1, 0x1.5bfcb4a1b4689p-1}},
    {"ISection33", {"0.363", "0.475", "0.900", "0.736", "0", "0", "0.774"},  // 1 nudges show
     {0x1.73b645a1cac08p-2, 0x1.e666666666666p-2, 0x1.ccccccccccccdp-1, 0x1.78d4fdf3b645ap-1,
      0x0p+0, 0x0p+0, 0x1.8c49ba5e353f8p-1, 0x0p+0, 0x1.61205bc01a36ep-3, 0x0p+0,
      0x1.532617c1bda51p-1, 0x1.ab6e2eb1c432cp-1, 0x1.4e4bd60ee7e3dp-1, 0x1.2c8b4c16de807p-2,
      0x1.0754bec83082ap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT73", {"0", "0", "0.3485", "2.88", "2.038", "0", "0.093"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.64dd2f1a9fbe7p-2, 0x1.70a3d70a3d70ap+1, 0x1.04dd2f1a9fbe7p+1, 0x0p+0,
      0x1.7ced916872b02p-4, 0x1.04dd2f1a9fbe7p+1, 0x0p+0, 0x1.842a66dbd72bcp-3,
      0x1.00f12c27a6373p+0, 0x1.31767903211cap+0, 0x1.ad163bbc9e9d4p+0, 0x1.0bd17848feeddp+0,
      0x1.37d69be568605p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box137", {"1.376", "0.410", "0.685", "0.410", "0.061", "0.110", "0.924"},  // 1 nudges show
     {0x1.604189374bc6ap+0, 0x1.a3d70a3d70a3dp-2, 0x1.5eb851eb851ecp-1, 0x1.a3d70a3d70a3dp-2,
      0x1.f3b645a1cac08p-5, 0x1.c28f5c28f5c29p-4, 0x1.d916872b020c5p-1, 0x1.5e353f7ced916p-3,
      0x1.20d9945b6c375p-1, 0x1.439799e518f3fp-3, 0x1.1f972474538efp-2, 0x1.00c586876e1dep+0,
      0x1.0f765eb736086p+0, 0x1.742288dc80684p-2, 0x1.32801ad90ae35p-4, 0x1.32f1a9fbe76c9p-1,
      0x1.55810624dd2f2p+0, 0x1.275d3731a116dp+5}},
    {"Box138", {"1.399", "0.573", "0.323", "0.573", "0.08", "0.07", "0.3127"},  // 1 nudges show
     {0x1.6624dd2f1a9fcp+0, 0x1.25604189374bcp-1, 0x1.4ac083126e979p-2, 0x1.25604189374bcp-1,
      0x1.47ae147ae147bp-4, 0x1.1eb851eb851ecp-4, 0x1.40346dc5d6388p-2, 0x1.3333333333334p-3,
      0x1.9a6edaa92e621p-1, 0x1.803eea209aaa4p-5, 0x1.7b0ab2e1693cp-3, 0x1.089abb01c92dep+0,
      0x1.fcad4ac0966ecp-1, 0x1.30aa62fa3c11bp-3, 0x1.19d6e279e14dp-5, 0x1.fbe76c8b43958p-3,
      0x1.c57a786c2268p-1, 0x1.896f8540b48bep+4}},
    {"Box139", {"1.755", "0.581", "0.613", "0.581", "0.086", "0.07", "0.60"},  // 1 nudges show
     {0x1.c147ae147ae14p+0, 0x1.2978d4fdf3b64p-1, 0x1.39db22d0e5604p-1, 0x1.2978d4fdf3b64p-1,
      0x1.604189374bc6ap-4, 0x1.1eb851eb851ecp-4, 0x1.3333333333333p-1, 0x1.3f7ced916872bp-3,
      0x1.05081c2e33effp+0, 0x1.7f62b6ae7d567p-4, 0x1.6cb35f3d7d391p-2, 0x1.782b1f687b13ap+0,
      0x1.25cb82e00009ep+0, 0x1.aac67aee06b35p-2, 0x1.4828b04a5a37ep-4, 0x1.11eb851eb851fp-1,
      0x1.2e5604189374cp+0, 0x1.0390ab32b97b8p+5}},
    {"InvertedT74", {"0", "1.085", "0.731", "0.871", "0.457", "0", "0.343"},  // 1 nudges show
     {0x0p+0, 0x1.15c28f5c28f5cp+0, 0x1.7645a1cac0831p-1, 0x1.bdf3b645a1cacp-1,
      0x1.d3f7ced916873p-2, 0x0p+0, 0x1.5f3b645a1cac1p-2, 0x1.d3f7ced916873p-2, 0x0p+0,
      0x1.4106ab14ec206p-3, 0x1.45fdac68a936cp-1, 0x1.963f572de43eep-1, 0x1.1c5f87b18dbcap-1,
      0x1.68ff41c17cbe7p-4, 0x1.e51cd62919a84p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection81", {"1.715", "0.075", "0", "0", "0.167", "0.082", "1.638"},  // 1 nudges show
     {0x1.b70a3d70a3d71p+0, 0x1.3333333333333p-4, 0x0p+0, 0x0p+0, 0x1.5604189374bc7p-3,
      0x1.4fdf3b645a1cbp-4, 0x1.a353f7ced9168p+0, 0x1.fdf3b645a1cacp-3, 0x1.076c8b439581p-3,
      0x1.a1a6937d1fe64p-2, 0x0p+0, 0x1.12ae6c8f75536p-1, 0x1.063bc40c61693p+0,
      0x1.4dcce20f874bdp-3, 0x1.0171c6e28312bp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box140", {"3.153", "0.526", "0.8920", "0.375", "0.884", "0.8256", "0.11"},  // 1 nudges show
     {0x1.9395810624dd3p+1, 0x1.0d4fdf3b645a2p-1, 0x1.c8b4395810625p-1, 0x1.8p-2,
      0x1.c49ba5e353f7dp-1, 0x1.a6b50b0f27bb3p-1, 0x1.c28f5c28f5c29p-4, 0x1.b5a858793dd98p+0,
      0x1.a89203a322af6p+0, 0x1.8123810e8859p-3, 0x1.56872b020c49cp-2, 0x1.172c1f42bb668p+1,
      0x1.44ecb4f914b5bp-1, 0x1.1b788cab96b75p-3, 0x1.42e1b99555d41p-4, 0x1.30be0ded288dp-5,
      0x1.1ef9db22d0e56p-1, 0x1.7b9d86927f356p+0}},
    {"Box141", {"3.08", "0.599", "1.076", "0.503", "0.8024", "0.959", "0.099"},  // 1 nudges show
     {0x1.8a3d70a3d70a4p+1, 0x1.32b020c49ba5ep-1, 0x1.1374bc6a7ef9ep+0, 0x1.0189374bc6a7fp-1,
      0x1.9ad42c3c9eeccp-1, 0x1.eb020c49ba5e3p-1, 0x1.95810624dd2f2p-4, 0x1.c2eb1c432ca58p+0,
      0x1.d84cad57bc7f7p+0, 0x1.65209b80fa667p-3, 0x1.151bd61f5be5ep-1, 0x1.47bf55ebc4df9p+1,
      0x1.7b0dbfc0c1a9p-1, 0x1.001fcc9f30534p-2, 0x1.e8cfdd285269bp-4, 0x1.8ff972474539p-3,
      0x1.4cccccccccccdp-1, 0x1.19e0cd86558dcp+1}},
    {"Box142", {"0.508", "0.521", "1.154", "0.521", "0.083", "0.11", "0.939"},  // 1 nudges show
     {0x1.04189374bc6a8p-1, 0x1.0ac083126e979p-1, 0x1.276c8b439581p+0, 0x1.0ac083126e979p-1,
      0x1.53f7ced916873p-4, 0x1.c28f5c28f5c29p-4, 0x1.e0c49ba5e353fp-1, 0x1.8b4395810624ep-3,
      0x1.0f0520d130dfap-2, 0x1.7327243137b07p-3, 0x1.33d4f15e7c8d1p-1, 0x1.0c10a569b1748p+0,
      0x1.8300ba980ff55p-1, 0x1.bf2ca1428f6d2p-2, 0x1.a7752c910ea2fp-5, 0x1.a5604189374bcp-2,
      0x1.75c28f5c28f5cp+0, 0x1.038abcf64af25p+5}},
    {"Box143", {"2.888", "0.281", "3.0901", "0.10", "0.122", "0.23", "0.431"},  // 1 nudges show
     {0x1.71a9fbe76c8b4p+1, 0x1.1fbe76c8b4396p-2, 0x1.8b886594af4f1p+1, 0x1.999999999999ap-4,
      0x1.f3b645a1cac08p-4, 0x1.d70a3d70a3d71p-3, 0x1.b95810624dd2fp-2, 0x1.6872b020c49bap-2,
      0x1.9f809917939a8p-1, 0x1.36b4c7f349385p-3, 0x1.3c6d1e108c3f4p-2, 0x1.45b22d0e56042p+0,
      0x1.e991cd700b7d7p-2, 0x1.9545770d6a29p-4, 0x1.05204cf9d5274p-2, 0x1.5b22d0e560418p+1,
      0x1.3e353f7ced917p-1, 0x1.648a9cbc04804p+5}},
    {"Box144", {"0.692", "0.417", "1.513", "0.417", "0.1693", "0.18", "0.21"},  // 1 nudges show
     {0x1.624dd2f1a9fbep-1, 0x1.ab020c49ba5e3p-2, 0x1.8353f7ced9168p+0, 0x1.ab020c49ba5e3p-2,
      0x1.5ab9f559b3d08p-3, 0x1.70a3d70a3d70ap-3, 0x1.ae147ae147ae1p-3, 0x1.65aee631f8a09p-2,
      0x1.277d523b3636fp-2, 0x1.2c743201040cp-4, 0x1.430813cab81f9p-1, 0x1.fc55432873bc8p-1,
      0x1.a7d49320f3469p-2, 0x1.7a4e8aabb4e7fp-4, 0x1.a8086770b07cep-5, 0x1.08e219652bd3cp-1,
      0x1.410624dd2f1aap-1, 0x1.35612f01fa335p+3}},
    {"Webs14", {"0", "0", "0", "0", "0.69", "0.888", "1.5717"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.6147ae147ae14p-1, 0x1.c6a7ef9db22d1p-1,
      0x1.925aee631f8a1p+0, 0x1.93f7ced916872p+0, 0x0p+0, 0x1.3d75500e354cep+1, 0x0p+0,
      0x1.3d75500e354cep+1, 0x1.925aee631f8a1p-1, 0x1.05664281b63a8p-1, 0x1.bacba29da6f25p-1,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection82", {"2.42", "0.333", "0", "0", "0.605", "0.689", "2.13"},  // 1 nudges show
     {0x1.35c28f5c28f5cp+1, 0x1.54fdf3b645a1dp-2, 0x0p+0, 0x0p+0, 0x1.35c28f5c28f5cp-1,
      0x1.60c49ba5e353fp-1, 0x1.10a3d70a3d70ap+1, 0x1.4b4395810624ep+0, 0x1.9c99ae924f228p-1,
      0x1.60cbd1244a622p+1, 0x0p+0, 0x1.c7f23cc8de2acp+1, 0x1.57f68ece94348p+0,
      0x1.fec3a04560e4cp+0, 0x1.f781b05f987bep-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box145", {"0.267", "0.113", "1.637", "0.1610", "0.484", "0.7533", "0.811"},  // 1 nudges show
     {0x1.116872b020c4ap-2, 0x1.ced916872b021p-4, 0x1.a3126e978d4fep+0, 0x1.49ba5e353f7cfp-3,
      0x1.ef9db22d0e56p-2, 0x1.81b089a027525p-1, 0x1.9f3b645a1cac1p-1, 0x1.3cbfb15b573eap+0,
      0x1.ee525892684dp-6, 0x1.00e21e6da950cp+0, 0x1.0de1e2de87097p-2, 0x1.4c13e08794b45p+0,
      0x1.e9fc4e65766f6p-2, 0x1.d3f42c626e5dfp-4, -0x1.b294736588dc1p-3, -0x1.6816f0068db8ap-2,
      0x1.e5604189374bdp-1, -0x1.0a1b9f1f7c9bap+1}},
    {"Box146", {"2.813", "0.261", "1.948", "0.1515", "0.2575", "0.326", "2.039"},  // 1 nudges show
     {0x1.6810624dd2f1bp+1, 0x1.0b4395810624ep-2, 0x1.f2b020c49ba5ep+0, 0x1.3645a1cac0831p-3,
      0x1.07ae147ae147bp-2, 0x1.4dd2f1a9fbe77p-2, 0x1.04fdf3b645a1dp+1, 0x1.2ac083126e979p-1,
      0x1.77e82517e77d6p-1, 0x1.3093e1c9b413ap+0, 0x1.2e3476295208ep-2, 0x1.1c0a88effe2a4p+1,
      0x1.67e4084e9e339p+0, 0x1.9e9b9d5774b78p+0, 0x1.af6e34f4324fbp+0, 0x1.a8p+0,
      0x1.1f645a1cac083p+1, 0x1.07141a7534a86p+5}},
    {"TSection83", {"1.09", "0.2475", "0", "0", "0.165", "0.705", "0.464"},  // 1 nudges show
     {0x1.170a3d70a3d71p+0, 0x1.fae147ae147aep-3, 0x0p+0, 0x0p+0, 0x1.51eb851eb851fp-3,
      0x1.68f5c28f5c28fp-1, 0x1.db22d0e560419p-2, 0x1.bd70a3d70a3d7p-1, 0x1.143fe5c91d14fp-2,
      0x1.9d5e4a3832768p-2, 0x0p+0, 0x1.58cf1800a7c5cp-1, 0x1.7f7eeba4f6f95p-2,
      0x1.dc87a18e966abp-6, 0x1.89931c23989f3p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box147", {"0.822", "0.4333", "2.9721", "0.452", "0.409", "0.82", "0.211"},  // 1 nudges show
     {0x1.a4dd2f1a9fbe7p-1, 0x1.bbb2fec56d5dp-2, 0x1.7c6dc5d638866p+1, 0x1.ced916872b021p-2,
      0x1.a2d0e56041893p-2, 0x1.a3d70a3d70a3dp-1, 0x1.b020c49ba5e35p-3, 0x1.3a9fbe76c8b43p+0,
      0x1.6cb88292ecd73p-2, 0x1.098aeb80ecfa6p-2, 0x1.57e85ac7ccb2dp+0, 0x1.f579364cc3273p+0,
      0x1.8e1047c7eba03p-2, 0x1.44013423a2058p-3, 0x1.21e4240103977p-4, 0x1.a8f5c28f5c29p-3,
      0x1.4eab367a0f90ap-1, 0x1.aaa812ca079ebp+1}},
    {"ISection34", {"2.9753", "0.376", "1.74", "0.17", "0.3532", "0", "0.989"},  // 1 nudges show
     {0x1.7cd6a161e4f76p+1, 0x1.810624dd2f1aap-2, 0x1.bd70a3d70a3d7p+0, 0x1.5c28f5c28f5c3p-3,
      0x1.69ad42c3c9eedp-2, 0x0p+0, 0x1.fa5e353f7ced9p-1, 0x1.69ad42c3c9eedp-2,
      0x1.1e63f6499dd8cp+0, 0x1.65b2c76808fdep-2, 0x1.2ee631f8a0903p-2, 0x1.c38a34a1c83c4p+0,
      0x1.000cadaee82c7p+0, 0x1.db2ccfdd3c541p-2, 0x1.ffa923be7fcb1p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box148", {"2.947", "0.054", "3.619", "0.1610", "0.577", "0.9263", "0.5175"},  // 1 nudges show
     {0x1.79374bc6a7efap+1, 0x1.ba5e353f7ced9p-5, 0x1.cf3b645a1cac1p+1, 0x1.49ba5e353f7cfp-3,
      0x1.276c8b439581p-1, 0x1.da43fe5c91d15p-1, 0x1.08f5c28f5c28fp-1, 0x1.80d844d013a92p+0,
      0x1.45ea24cc6823p-3, 0x1.8e507a6bd6e8ap-1, 0x1.2a5247cb70ac4p-1, 0x1.850ea5b530cedp+0,
      0x1.4746f4fb8593bp-2, 0x1.55e541775d9c8p-4, 0x1.148165eb82b6cp-3, 0x1.19013a92a3056p+1,
      0x1.4p-1, 0x1.c062d642e89e3p+5}},
    {"ISection35", {"0.229", "2.661", "0.405", "0.65", "0.529", "0", "0.066"},  // 1 nudges show
     {0x1.d4fdf3b645a1dp-3, 0x1.549ba5e353f7dp+1, 0x1.9eb851eb851ecp-2, 0x1.4cccccccccccdp-1,
      0x1.0ed916872b021p-1, 0x0p+0, 0x1.0e5604189374cp-4, 0x1.0ed916872b021p-1,
      0x1.37ff36ac64778p-1, 0x1.1e03f705857bp-5, 0x1.0d916872b020dp-2, 0x1.d0a82a5614dfap-1,
      0x1.7ea3b0f3110aap+0, 0x1.e00a7802a1847p-1, 0x1.363a30508a663p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box149", {"0.4031", "0.3362", "1.82", "0.10", "0.9995", "0.267", "2.445"},  // 1 nudges show
     {0x1.9cc63f141205cp-2, 0x1.5844d013a92a3p-2, 0x1.d1eb851eb851fp+0, 0x1.999999999999ap-4,
      0x1.ffbe76c8b4396p-1, 0x1.116872b020c4ap-2, 0x1.38f5c28f5c28fp+1, 0x1.44395810624dep+0,
      0x1.158cac7640233p-3, 0x1.8c5d249e44fa1p+1, 0x1.74bc6a7ef9db3p-3, 0x1.b501b60d9899fp+1,
      0x1.4f534dc4c1aaap+0, 0x1.0cd60a0c92e64p+1, 0x1.3fb3930b2b488p-3, -0x1.d758e219652cp-3,
      0x1.54e075f6fd22p+1, 0x1.34e17fcc5345dp+3}},
    {"ISection36", {"1.410", "0.178", "2.7170", "0.26", "0.7888", "0", "2.88"},  // 1 nudges show
     {0x1.68f5c28f5c28fp+0, 0x1.6c8b439581062p-3, 0x1.5bc6a7ef9db23p+1, 0x1.0a3d70a3d70a4p-2,
      0x1.93dd97f62b6aep-1, 0x0p+0, 0x1.70a3d70a3d70ap+1, 0x1.93dd97f62b6aep-1,
      0x1.0100e6afcce1cp-2, 0x1.22c881e4712e3p+1, 0x1.69afe1da7b0b4p-1, 0x1.9d549731098d4p+1,
      0x1.79b27d8a5a689p+0, 0x1.deb6cce27df66p+1, 0x1.a11361a339e6fp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box150", {"0.673", "0.332", "1.189", "0.332", "0.056", "0.1129", "0.2651"},  // 1 nudges show
     {0x1.589374bc6a7fp-1, 0x1.53f7ced916873p-2, 0x1.30624dd2f1aap+0, 0x1.53f7ced916873p-2,
      0x1.cac083126e979p-5, 0x1.ce703afb7e91p-4, 0x1.0f765fd8adabap-2, 0x1.59e83e425aee6p-3,
      0x1.c998d045fe112p-3, 0x1.6ecccc76e6914p-5, 0x1.9438d1d8a5483p-2, 0x1.536f69c540917p-1,
      0x1.8cb36c7239eb7p-2, 0x1.d3b87bb0f15e6p-5, 0x1.bfd48ab21131cp-6, 0x1.2d566cf41f213p-1,
      0x1.31b71758e2196p-1, 0x1.37f29e56bace3p+4}},
    {"InvertedT75", {"0", "0.801", "0.171", "0.144", "0.223", "0", "0.209"},  // 1 nudges show
     {0x0p+0, 0x1.9a1cac083126fp-1, 0x1.5e353f7ced917p-3, 0x1.26e978d4fdf3bp-3,
      0x1.c8b4395810625p-3, 0x0p+0, 0x1.ac083126e978dp-3, 0x1.c8b4395810625p-3, 0x0p+0,
      0x1.7dcdf69878316p-5, 0x1.93708aac96cc6p-6, 0x1.23c31df761cbcp-4, 0x1.7ff84ef2c0003p-3,
      0x1.76675fb21bedep-11, 0x1.95e6a4efa62fbp-12, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box151", {"1.8470", "0.325", "3.520", "0.214", "0.390", "0.9885", "2.4078"},  // 1 nudges show
     {0x1.d8d4fdf3b645ap+0, 0x1.4cccccccccccdp-2, 0x1.c28f5c28f5c29p+1, 0x1.b645a1cac0831p-3,
      0x1.8f5c28f5c28f6p-2, 0x1.fa1cac083126fp-1, 0x1.3432ca57a786cp+1, 0x1.60e5604189375p+0,
      0x1.33573eab367a1p-1, 0x1.a8d9fb8978ba3p+1, 0x1.81adea897635ep-1, 0x1.2b0da2eb51f31p+2,
      0x1.61d1a426b3c51p+0, 0x1.01576b0817f43p+2, 0x1.09d58c83a0452p+1, 0x1.28624dd2f1aap+0,
      0x1.56b1c432ca57ap+1, 0x1.28bb13fcc2308p+4}},
    {"TSection84", {"0.4684", "0.368", "0", "0", "0.540", "0.21", "1.40"},  // 1 nudges show
     {0x1.dfa43fe5c91d1p-2, 0x1.78d4fdf3b645ap-2, 0x0p+0, 0x0p+0, 0x1.147ae147ae148p-1,
      0x1.ae147ae147ae1p-3, 0x1.6666666666666p+0, 0x1.8p-1, 0x1.610426d62d9eap-3,
      0x1.0ccccccccccccp+0, 0x0p+0, 0x1.38ed51a792809p+0, 0x1.a639562accad9p-1,
      0x1.28173ce16d886p-2, 0x1.14575c02f925p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection85", {"0.36", "2.61", "0", "0", "1.975", "0", "0.489"},  // 1 nudges show
     {0x1.70a3d70a3d70ap-2, 0x1.4e147ae147ae1p+1, 0x0p+0, 0x0p+0, 0x1.f99999999999ap+0, 0x0p+0,
      0x1.f4bc6a7ef9db2p-2, 0x1.f99999999999ap+0, 0x1.e113404ea4a8bp-1, 0x1.ee7a0f9096bbap-1,
      0x0p+0, 0x1.e7c6a7ef9db22p+0, 0x1.02340ff4c3027p+0, 0x1.b23337671b571p+0,
      0x1.a1f376988fe84p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box152", {"3.32", "0.099", "2.929", "0.307", "0.70", "0.734", "2.062"},  // 1 nudges show
     {0x1.a8f5c28f5c28fp+1, 0x1.95810624dd2f2p-4, 0x1.76e978d4fdf3bp+1, 0x1.3a5e353f7ced9p-2,
      0x1.6666666666666p-1, 0x1.77ced916872bp-1, 0x1.07ef9db22d0e5p+1, 0x1.6f1a9fbe76c8bp+0,
      0x1.50917d6b65a9ap-2, 0x1.7a7bf61aa3f02p+1, 0x1.cc6455eaee2p-1, 0x1.0bd39da16616bp+2,
      0x1.2b18b6794ad3cp+0, 0x1.4a3ad1a2fb62dp+1, 0x1.664ecf1191f1bp+1, 0x1.1b22d0e560418p+1,
      0x1.21eb851eb851ep+1, 0x1.1ef626eb138b4p+5}},
    {"Box153", {"1.995", "0.268", "1.764", "0.1303", "0.114", "0.21", "0.375"},  // 1 nudges show
     {0x1.feb851eb851ecp+0, 0x1.126e978d4fdf4p-2, 0x1.c395810624dd3p+0, 0x1.0adab9f559b3dp-3,
      0x1.d2f1a9fbe76c9p-4, 0x1.ae147ae147ae1p-3, 0x1.8p-2, 0x1.4bc6a7ef9db23p-2,
      0x1.11bef49cf56ebp-1, 0x1.f1a9fbe76c8b4p-4, 0x1.d6bb2d6818175p-3, 0x1.c5a2ff73e905fp-1,
      0x1.c8f9dffb8530ep-2, 0x1.edab4f3cbe4fep-5, 0x1.0a8823fe21142p-3, 0x1.9a1cac083126fp+0,
      0x1.25f6fd21ff2e5p-1, 0x1.a0af2d132b555p+4}},
    {"InvertedT76", {"0", "0", "3.1460", "0.338", "0.808", "0.933", "2.5113"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.92b020c49ba5ep+1, 0x1.5a1cac083126fp-2, 0x1.9db22d0e56042p-1,
      0x1.ddb22d0e56042p-1, 0x1.4172474538ef3p+1, 0x1.bdb22d0e56042p+0, 0x0p+0, 0x1.17d1aff5fc71p+2,
      0x1.10379314445aap+0, 0x1.5bdf94bb0d87ap+2, 0x1.50a055b6a06edp+0, 0x1.02cf9eb11bbd6p+2,
      0x1.4804b83de2b21p+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box154", {"3.877", "0.1845", "0.20", "0.24", "0.23", "0.306", "0.5484"},  // 1 nudges show
     {0x1.f04189374bc6ap+1, 0x1.79db22d0e5604p-3, 0x1.999999999999ap-3, 0x1.eb851eb851eb8p-3,
      0x1.d70a3d70a3d71p-3, 0x1.395810624dd2fp-2, 0x1.18c7e28240b78p-1, 0x1.126e978d4fdf4p-1,
      0x1.6e3ca7503b81bp-1, 0x1.2cff3c8ba1895p-2, 0x1.89374bc6a7efap-5, 0x1.0ea7dd293b62bp+0,
      0x1.7d0c26162bb38p-1, 0x1.d48c5ed0a2ef8p-5, 0x1.30803cc444d08p-7, -0x1.16872b020c49cp-4,
      0x1.8573eab367a1p-1, 0x1.490725968eb89p+2}},
    {"Box155", {"3.12", "0.546", "1.7113", "0.332", "0.511", "0.226", "0.1823"},  // 1 nudges show
     {0x1.8f5c28f5c28f6p+1, 0x1.178d4fdf3b646p-1, 0x1.b617c1bda511ap+0, 0x1.53f7ced916873p-2,
      0x1.05a1cac083127p-1, 0x1.ced916872b021p-3, 0x1.7559b3d07c84bp-3, 0x1.795810624dd2fp-1,
      0x1.b419e30014f8cp+0, 0x1.1328c444680edp-3, 0x1.22e4c43a5713fp-1, 0x1.33f8aed2e6c25p+1,
      0x1.3d91e2a2bbec3p-1, 0x1.be43d8868b19bp-3, 0x1.39819fc39463cp-2, 0x1.57c1bda5119cep+0,
      0x1.3e1b089a02752p-1, 0x1.4f011bb8a6f03p+3}},
    {"Box156", {"2.4903", "0.3494", "3.07", "0.357", "0.398", "0.2916", "1.94"},  // 1 nudges show
     {0x1.3ec226809d495p+1, 0x1.65c91d14e3bcdp-2, 0x1.88f5c28f5c28fp+1, 0x1.6d916872b020cp-2,
      0x1.978d4fdf3b646p-2, 0x1.2a9930be0ded3p-2, 0x1.f0a3d70a3d70ap+0, 0x1.6113404ea4a8cp-1,
      0x1.bd7f2a57976b9p-1, 0x1.567ba237cdccap+0, 0x1.1892ccf6be37dp+0, 0x1.a6e7022d2bdd2p+1,
      0x1.3f5ad6957ab8cp+0, 0x1.80a3a14075975p+1, 0x1.e13432a5a8253p+1, 0x1.129fbe76c8b44p+1,
      0x1.258793dd97f63p+1, 0x1.9c6be07766129p+4}},
    {"Box157", {"2.810", "0.351", "2.0535", "0.248", "0.219", "0.3299", "1.4335"},  // 1 nudges show
     {0x1.67ae147ae147bp+1, 0x1.676c8b439581p-2, 0x1.06d916872b021p+1, 0x1.fbe76c8b43958p-3,
      0x1.c083126e978d5p-3, 0x1.51d14e3bcd35bp-2, 0x1.6ef9db22d0e56p+0, 0x1.19096bb98c7e3p-1,
      0x1.f8fd9fd36f7e3p-1, 0x1.92ddc2be56119p-1, 0x1.04bec679cc74cp-1, 0x1.24268a42e4812p+1,
      0x1.29a87b1747dd7p+0, 0x1.3405b87ace907p+0, 0x1.80582cceb4c72p+0, 0x1.c76fd21ff2e49p+0,
      0x1.bba5e353f7ceep+0, 0x1.96890968e492bp+4}},
    {"Box158", {"2.0505", "0.4509", "2.832", "0.4715", "0.4008", "0.484", "0.284"},  // 1 nudges show
     {0x1.0676c8b439581p+1, 0x1.cdb8bac710cb3p-2, 0x1.6a7ef9db22d0ep+1, 0x1.e2d0e56041893p-2,
      0x1.9a6b50b0f27bbp-2, 0x1.ef9db22d0e56p-2, 0x1.22d0e56041893p-2, 0x1.c504816f0068ep-1,
      0x1.d9614c4b322d8p-1, 0x1.01506218230c7p-2, 0x1.55d56f32bdc26p+0, 0x1.416d16ef2fce2p+1,
      0x1.1889712a81093p-1, 0x1.62fc91e60d6c7p-2, 0x1.203b3f645ad26p-1, 0x1.9bac710cb295ep+0,
      0x1.7d8adab9f559bp-1, 0x1.4c08030fe5436p+3}},
    {"Box159", {"3.843", "0.24", "2.33", "0.113", "0.16", "0.87", "1.674"},  // 1 nudges show
     {0x1.ebe76c8b43958p+1, 0x1.eb851eb851eb8p-3, 0x1.2a3d70a3d70a4p+1, 0x1.ced916872b021p-4,
      0x1.47ae147ae147bp-3, 0x1.bd70a3d70a3d7p-1, 0x1.ac8b439581062p+0, 0x1.07ae147ae147bp+0,
      0x1.d83a53b8e4b87p-1, 0x1.b9667b5f1bef5p+0, 0x1.0d9be4cd74928p-2, 0x1.74754f3775b81p+1,
      0x1.2c285cae3a942p+0, 0x1.517642798999ap+0, 0x1.36f92b21ff412p+0, 0x1.d0a3d70a3d70ap+0,
      0x1.d9ba5e353f7cfp+0, 0x1.2a8963051e963p+5}},
    {"Box160", {"1.831", "0.2386", "3.114", "0.409", "0.808", "0.363", "0.15"},  // 1 nudges show
     {0x1.d4bc6a7ef9db2p+0, 0x1.e8a71de69ad43p-3, 0x1.8e978d4fdf3b6p+1, 0x1.a2d0e56041893p-2,
      0x1.9db22d0e56042p-1, 0x1.73b645a1cac08p-2, 0x1.3333333333333p-3, 0x1.2bc6a7ef9db23p+0,
      0x1.bf5c94558cfa5p-2, 0x1.67bb2fec56d5dp-3, 0x1.460c5a8155d5fp+0, 0x1.e2dae59443ef4p+0,
      0x1.5c70350ac50e9p-2, 0x1.8e0e834b1e32ap-4, 0x1.3d0ddae167ff6p-3, 0x1.3ed916872b02p+0,
      0x1.e52bd3c361134p-2, 0x1.450536003477dp+3}},
    {"Box161", {"2.61", "0.216", "1.30", "0.536", "0.149", "0.606", "0.2975"},  // 1 nudges show
     {0x1.4e147ae147ae1p+1, 0x1.ba5e353f7ced9p-3, 0x1.4cccccccccccdp+0, 0x1.126e978d4fdf4p-1,
      0x1.3126e978d4fdfp-3, 0x1.3645a1cac0831p-1, 0x1.30a3d70a3d70ap-2, 0x1.828f5c28f5c29p-1,
      0x1.20a5269595fedp-1, 0x1.cc01a36e2eb1cp-3, 0x1.64c2f837b4a24p-1, 0x1.7c3443d46b26cp+0,
      0x1.2c61bfaced4f6p-1, 0x1.50c1a0d3b2da9p-3, 0x1.1733770d859f1p-3, 0x1.d851eb851eb86p-1,
      0x1.58d4fdf3b645ap-1, 0x1.73f32f9cfb9ebp+3}},
    {"Box162", {"0.552", "0.518", "1.200", "0.518", "0.074", "0.062", "0.68"},  // 1 nudges show
     {0x1.1a9fbe76c8b44p-1, 0x1.09374bc6a7efap-1, 0x1.3333333333333p+0, 0x1.09374bc6a7efap-1,
      0x1.2f1a9fbe76c8bp-4, 0x1.fbe76c8b43958p-5, 0x1.5c28f5c28f5c3p-1, 0x1.16872b020c49cp-3,
      0x1.24cc6822ff089p-2, 0x1.7acc4ef88b978p-4, 0x1.3e425aee631f9p-1, 0x1.00010c6f7a0b6p+0,
      0x1.505a80b237a25p-1, 0x1.3c791366d1d2cp-2, 0x1.6180abf42979ap-5, 0x1.ef9db22d0e561p-2,
      0x1.32b020c49ba5ep+0, 0x1.2b0b4154c7dap+5}},
    {"Box163", {"3.0472", "0.312", "3.350", "0.168", "0.272", "0.365", "2.528"},  // 1 nudges show
     {0x1.860aa64c2f838p+1, 0x1.3f7ced916872bp-2, 0x1.acccccccccccdp+1, 0x1.5810624dd2f1bp-3,
      0x1.16872b020c49cp-2, 0x1.75c28f5c28f5cp-2, 0x1.4395810624dd3p+1, 0x1.4624dd2f1a9fcp-1,
      0x1.e6c59c56e33bbp-1, 0x1.9c3efae7924afp+0, 0x1.2027525460aa7p-1, 0x1.8fdab91e9a1fp+1,
      0x1.9f0e251345e58p+0, 0x1.d8e22f61de159p+1, 0x1.55a65e5864dafp+2, 0x1.5d460aa64c2f8p+1,
      0x1.624dd2f1a9fbfp+1, 0x1.55fc2a414cd29p+5}},
    {"Box164", {"0.751", "0.477", "1.444", "0.477", "0.087", "0.14", "0.899"},  // 1 nudges show
     {0x1.8083126e978d5p-1, 0x1.e872b020c49bap-2, 0x1.71a9fbe76c8b4p+0, 0x1.e872b020c49bap-2,
      0x1.645a1cac08312p-4, 0x1.1eb851eb851ecp-3, 0x1.cc49ba5e353f8p-1, 0x1.d0e5604189375p-3,
      0x1.6ed30f062d40ap-2, 0x1.a1f10667f90dap-3, 0x1.60a8d21bc126ap-1, 0x1.40474d9c6b053p+0,
      0x1.7d4b9b01913cap-1, 0x1.f38fa9c1b632cp-2, 0x1.db2a0c43cca56p-4, 0x1.4666666666666p-1,
      0x1.604189374bc6ap+0, 0x1.c514f8090c4ecp+4}},
    {"Box165", {"0.493", "0.361", "1.082", "0.361", "0.1973", "0.157", "0.623"},  // 1 nudges show
     {0x1.f8d4fdf3b645ap-2, 0x1.71a9fbe76c8b4p-2, 0x1.14fdf3b645a1dp+0, 0x1.71a9fbe76c8b4p-2,
      0x1.941205bc01a37p-3, 0x1.4189374bc6a7fp-3, 0x1.3ef9db22d0e56p-1, 0x1.6acd9e83e425bp-2,
      0x1.6c7d1bb4916cap-3, 0x1.c40d837641a5cp-3, 0x1.8ff9f87f023eap-2, 0x1.941fa40a35e3ep-1,
      0x1.1475c8204ce65p-1, 0x1.18bd85287c798p-3, 0x1.0ccfc6a141eedp-5, 0x1.436e2eb1c432cp-2,
      0x1.f7ced916872bp-1, 0x1.a0268df3d8586p+3}},
    {"Box166", {"3.556", "0.2470", "2.6015", "0.0801", "0.658", "0.375", "0.4871"},  // 1 nudges show
     {0x1.c72b020c49ba6p+1, 0x1.f9db22d0e5604p-3, 0x1.4cfdf3b645a1dp+1, 0x1.4816f0068db8cp-4,
      0x1.50e5604189375p-1, 0x1.8p-2, 0x1.f2ca57a786c22p-2, 0x1.0872b020c49bap+0,
      0x1.c1b4bb5e0f7fdp-1, 0x1.01a00fd560194p-1, 0x1.aac3364b15a81p-3, 0x1.9702cc631a819p+0,
      0x1.f4ff97ddc4e61p-2, 0x1.b23e002af2fcdp-4, 0x1.9bf7de86de21dp-3, 0x1.0ae147ae147aep+1,
      0x1.4d21ff2e48e8ap-1, 0x1.298fad2ff1b9ap+5}},
    {"Box167", {"1.398", "0.413", "0.744", "0.413", "0.0800", "0.0617", "0.3719"},  // 1 nudges show
     {0x1.65e353f7ced91p+0, 0x1.a6e978d4fdf3bp-2, 0x1.7ced916872b02p-1, 0x1.a6e978d4fdf3bp-2,
      0x1.47ae147ae147bp-4, 0x1.f972474538ef3p-5, 0x1.7cd35a858793ep-2, 0x1.22339c0ebedfap-3,
      0x1.279d909f1f149p-1, 0x1.afb432cd06d96p-5, 0x1.3aa582dbe7f2cp-2, 0x1.dfeb9539e37b8p-1,
      0x1.6c9020115b851p-1, 0x1.197cbbd972e3ap-3, 0x1.8b7689c49f60dp-5, 0x1.58a71de69ad43p-1,
      0x1.91de69ad42c3cp-1, 0x1.9cad363f35a7ap+4}},
    {"Box168", {"1.047", "0.366", "0.516", "0.366", "0.1948", "0.12", "0.9559"},  // 1 nudges show
     {0x1.0c083126e978dp+0, 0x1.76c8b43958106p-2, 0x1.083126e978d5p-1, 0x1.76c8b43958106p-2,
      0x1.8ef34d6a161e5p-3, 0x1.eb851eb851eb8p-4, 0x1.e96bb98c7e282p-1, 0x1.425aee631f8ap-2,
      0x1.88661ae70c133p-2, 0x1.3423ab80ccc41p-2, 0x1.82c6ef3d3a1d3p-3, 0x1.bef69f033af2fp-1,
      0x1.fb70a8b35d158p-1, 0x1.0a8d4b7c9851ap-2, 0x1.894f936d79dcdp-5, 0x1.6f34d6a161e5p-2,
      0x1.526809d495182p+0, 0x1.3c2e68daed3d9p+4}},
    {"Box169", {"3.237", "0.222", "3.319", "0.408", "0.10", "0.6647", "0.13"},  // 1 nudges show
     {0x1.9e5604189374cp+1, 0x1.c6a7ef9db22d1p-3, 0x1.a8d4fdf3b645ap+1, 0x1.a1cac083126e9p-2,
      0x1.999999999999ap-4, 0x1.54538ef34d6a1p-1, 0x1.0a3d70a3d70a4p-3, 0x1.8786c226809d4p-1,
      0x1.6fee2c98e53ecp-1, 0x1.972ffd1dcd706p-4, 0x1.5aa9b499d0203p+0, 0x1.1609e55c0fcb5p+1,
      0x1.7440e4c325056p-2, 0x1.db83ca2265932p-4, 0x1.08ac6f860dd04p-2, 0x1.6d652bd3c3612p+1,
      0x1.c7ae147ae147bp-2, 0x1.8f996514087a7p+4}},
    {"Box170", {"3.1435", "0.055", "2.86", "0.190", "0.4203", "0.77", "0.63"},  // 1 nudges show
     {0x1.925e353f7ced9p+1, 0x1.c28f5c28f5c29p-5, 0x1.6e147ae147ae1p+1, 0x1.851eb851eb852p-3,
      0x1.ae631f8a0902ep-2, 0x1.8a3d70a3d70a4p-1, 0x1.428f5c28f5c29p-1, 0x1.30b780346dc5ep+0,
      0x1.62157689ca18cp-3, 0x1.7ff1737542a25p-1, 0x1.163886594af4fp-1, 0x1.7757abb8800ecp+0,
      0x1.92dff2e8087aap-2, 0x1.eaeff99f8b269p-4, 0x1.a9f155efd27cdp-3, 0x1.21e69ad42c3cap+1,
      0x1.8147ae147ae15p-1, 0x1.beefa55b6e2a1p+5}},
    {"Box171", {"0.481", "0.304", "0.884", "0.304", "0.1084", "0.1723", "0.283"},  // 1 nudges show
     {0x1.ec8b439581062p-2, 0x1.374bc6a7ef9dbp-2, 0x1.c49ba5e353f7dp-1, 0x1.374bc6a7ef9dbp-2,
      0x1.bc01a36e2eb1cp-4, 0x1.60ded288ce704p-3, 0x1.21cac083126e9p-2, 0x1.1f6fd21ff2e49p-2,
      0x1.2b777d0f1f57bp-3, 0x1.4560e298e6ec3p-4, 0x1.132f87ad080b6p-2, 0x1.fa437edad1724p-2,
      0x1.7db79433700c9p-2, 0x1.2ded63485c534p-5, 0x1.f9bafdac40d63p-7, 0x1.5cd35a858793ep-2,
      0x1.2c8b439581062p-1, 0x1.6204e218a7248p+3}},
    {"Box172", {"3.53", "0.249", "1.368", "0.12", "0.504", "0.400", "1.24"},  // 1 nudges show
     {0x1.c3d70a3d70a3dp+1, 0x1.fdf3b645a1cacp-3, 0x1.5e353f7ced917p+0, 0x1.eb851eb851eb8p-4,
      0x1.020c49ba5e354p-1, 0x1.999999999999ap-2, 0x1.3d70a3d70a3d7p+0, 0x1.ced916872b021p-1,
      0x1.c2085b18548a9p-1, 0x1.1ef73c0c1fc8fp+0, 0x1.50331e3a7daa5p-3, 0x1.1500e6afcce1cp+1,
      0x1.fb4ac7789ba5cp-1, 0x1.2693c32a92a0dp-1, 0x1.93c0ad99708ffp-2, 0x1.d4fdf3b645a1ep-1,
      0x1.6cac083126e98p+0, 0x1.1b31eb14d29ccp+4}},
    {"Box173", {"2.9531", "0.09", "2.1923", "0.2125", "0.1457", "0.50", "1.2717"},  // 1 nudges show
     {0x1.79ff2e48e8a72p+1, 0x1.70a3d70a3d70ap-4, 0x1.189d495182a99p+1, 0x1.b333333333333p-3,
      0x1.2a64c2f837b4ap-3, 0x1p-1, 0x1.458e219652bd4p+0, 0x1.4a9930be0ded2p-1,
      0x1.10285ec3dab5cp-2, 0x1.a46c073a30fe5p-1, 0x1.dd0b630a91537p-2, 0x1.8d82f410b3817p+0,
      0x1.7c072ebecb377p-1, 0x1.e645532f674f6p-2, 0x1.57a6f0267febbp-1, 0x1.de94467381d7ep+0,
      0x1.6c467381d7dcp+0, 0x1.5173426e19fe9p+5}},
    {"Box174", {"0.7528", "0.16", "3.3984", "0.158", "0.953", "0.2445", "1.3654"},  // 1 nudges show
     {0x1.816f0068db8bbp-1, 0x1.47ae147ae147bp-3, 0x1.b2fec56d5cfabp+1, 0x1.4395810624dd3p-3,
      0x1.e7ef9db22d0e5p-1, 0x1.f4bc6a7ef9db2p-3, 0x1.5d8adab9f559bp+0, 0x1.328f5c28f5c29p+0,
      0x1.ed5ae1cde5d19p-4, 0x1.a293b7d84901dp+0, 0x1.12eabe4f5b87fp-1, 0x1.256f628e6a917p+1,
      0x1.679c6cd4015bfp-1, 0x1.2fade3d9b8e8p-1, 0x1.a689d415b3563p-6, 0x1.3b7e90ff97248p-3,
      0x1.863f141205bcp+0, 0x1.38b583da61cf9p+3}},
    {"Box175", {"2.2833", "0.3715", "3.20", "0.308", "0.4137", "0.340", "1.1833"},  // 1 nudges show
     {0x1.24432ca57a787p+1, 0x1.7c6a7ef9db22dp-2, 0x1.999999999999ap+1, 0x1.3b645a1cac083p-2,
      0x1.a7a0f9096bb99p-2, 0x1.5c28f5c28f5c3p-2, 0x1.2eecbfb15b574p+0, 0x1.81e4f765fd8aep-1,
      0x1.b24d4b0c6dcc9p-1, 0x1.c8a0fbe390b3ap-1, 0x1.f8a0902de00d2p-1, 0x1.5ce3b5c777a35p+1,
      0x1.be70fb5f5a404p-1, 0x1.2e1e17a22e79dp+0, 0x1.bc76f8e531d5p+0, 0x1.e80d1b71758e2p+0,
      0x1.85e69ad42c3cap+0, 0x1.37b8d7486b4c9p+4}},
    {"Box176", {"3.8248", "0.1117", "2.143", "0.39", "0.422", "0.7029", "0.47"},  // 1 nudges show
     {0x1.e9930be0ded29p+1, 0x1.c985f06f69446p-4, 0x1.124dd2f1a9fbep+1, 0x1.8f5c28f5c28f6p-2,
      0x1.b020c49ba5e35p-2, 0x1.67e28240b7803p-1, 0x1.e147ae147ae14p-2, 0x1.1ff972474538fp+0,
      0x1.b57bd2b442676p-2, 0x1.0eb228dc981bep-1, 0x1.abea0ba1f4b1ep-1, 0x1.caad0eec5700cp+0,
      0x1.f99f6d836c95bp-2, 0x1.71d97767b5476p-3, 0x1.fd62c8b9723e6p-3, 0x1.949eecbfb15b4p+0,
      0x1.7113404ea4a8cp-1, 0x1.4efb549525a26p+4}},
    {"Box177", {"3.918", "0.277", "3.105", "0.4308", "0.7502", "0.729", "0.13"},  // 1 nudges show
     {0x1.f5810624dd2f2p+1, 0x1.1ba5e353f7ceep-2, 0x1.8d70a3d70a3d7p+1, 0x1.b923a29c779a7p-2,
      0x1.801a36e2eb1c4p-1, 0x1.753f7ced91687p-1, 0x1.0a3d70a3d70a4p-3, 0x1.7aacd9e83e426p+0,
      0x1.15d54da4ce811p+0, 0x1.89d27c3936828p-3, 0x1.566f2e8c0485ap+0, 0x1.4ebf65dbfceb8p+1,
      0x1.bf509b07bb656p-2, 0x1.59f1c34424ca1p-3, 0x1.6143d7d7e5289p-2, 0x1.2ec56d5cfaacep+1,
      0x1.ef837b4a2339cp-2, 0x1.ead8190bb0a89p+3}},
    {"Box178", {"2.08", "0.10", "0.624", "0.085", "0.082", "0.27", "1.701"},  // 1 nudges show
     {0x1.0a3d70a3d70a4p+1, 0x1.999999999999ap-4, 0x1.3f7ced916872bp-1, 0x1.5c28f5c28f5c3p-4,
      0x1.4fdf3b645a1cbp-4, 0x1.147ae147ae148p-2, 0x1.b374bc6a7ef9ep+0, 0x1.6872b020c49bbp-2,
      0x1.a9fbe76c8b43ap-3, 0x1.328f9f44d4457p-1, 0x1.b280f12c27a64p-5, 0x1.b836a832b990cp-1,
      0x1.19278827118fdp+0, 0x1.54bf89be39d1cp-2, 0x1.163d6036497a5p-4, 0x1.cac083126e978p-2,
      0x1.cb22d0e560419p+0, 0x1.321efd8d05994p+5}},
    {"Box179", {"3.468", "0.279", "0.375", "0.155", "0.22", "0.222", "1.485"},  // 1 nudges show
     {0x1.bbe76c8b43958p+1, 0x1.1db22d0e56042p-2, 0x1.8p-2, 0x1.3d70a3d70a3d7p-3,
      0x1.c28f5c28f5c29p-3, 0x1.c6a7ef9db22d1p-3, 0x1.7c28f5c28f5c3p+0, 0x1.c49ba5e353f7dp-2,
      0x1.ef6598e10cf5cp-1, 0x1.500fba8826aa9p-1, 0x1.dc28f5c28f5c2p-5, 0x1.ae9bf162ae4b1p+0,
      0x1.60635043be58ep+0, 0x1.10cf98b80a60cp-1, 0x1.27679fe3d66d6p-5, 0x1.3b645a1cac083p-3,
      0x1.b3b645a1cac09p+0, 0x1.0f2d42c82981ep+4}},
    {"Box180", {"1.530", "0.527", "0.789", "0.527", "0.182", "0.053", "0.5460"},  // 1 nudges show
     {0x1.87ae147ae147bp+0, 0x1.0dd2f1a9fbe77p-1, 0x1.93f7ced916873p-1, 0x1.0dd2f1a9fbe77p-1,
      0x1.74bc6a7ef9db2p-3, 0x1.b22d0e5604189p-5, 0x1.178d4fdf3b646p-1, 0x1.e147ae147ae14p-3,
      0x1.9cd4aa10e0222p-1, 0x1.06c764adff823p-3, 0x1.a9c842fa5093ap-2, 0x1.59b5525cc4264p+0,
      0x1.e9085759567d4p-1, 0x1.67266e3dc70d9p-2, 0x1.51e758a91ed29p-4, 0x1.57ced916872bp-1,
      0x1.12b020c49ba5ep+0, 0x1.cb0744b5bc529p+4}},
    {"Box181", {"1.109", "0.332", "0.622", "0.332", "0.109", "0.1688", "0.3371"},  // 1 nudges show
     {0x1.1be76c8b43958p+0, 0x1.53f7ced916873p-2, 0x1.3e76c8b439581p-1, 0x1.53f7ced916873p-2,
      0x1.be76c8b439581p-4, 0x1.59b3d07c84b5ep-3, 0x1.5930be0ded289p-2, 0x1.1c779a6b50b0fp-2,
      0x1.7906466b1e5c1p-2, 0x1.7f9358b7d213ep-4, 0x1.a6eb91b3f20a8p-3, 0x1.563072b985f32p-1,
      0x1.29b8498abed73p-1, 0x1.0ec8afccbca5ep-4, 0x1.157ba5f344b87p-5, 0x1.eeb1c432ca57ap-2,
      0x1.5694467381d7ep-1, 0x1.a06782d7e9ef4p+3}},
    {"Box182", {"1.938", "0.546", "3.983", "0.243", "0.208", "0.92", "0.1005"},  // 1 nudges show
     {0x1.f020c49ba5e35p+0, 0x1.178d4fdf3b646p-1, 0x1.fdd2f1a9fbe77p+1, 0x1.f1a9fbe76c8b4p-3,
      0x1.a9fbe76c8b439p-3, 0x1.d70a3d70a3d71p-1, 0x1.9ba5e353f7ceep-4, 0x1.20c49ba5e354p+0,
      0x1.0ee2c98e53eb4p+0, 0x1.d056c508b32dp-4, 0x1.ef8c868b9fdbdp-1, 0x1.11d73c925786p+1,
      0x1.8070c8cc8d37ap-2, 0x1.3f1b56c7f93efp-3, 0x1.66c5d1374c3a7p-3, 0x1.5fbe76c8b4395p+0,
      0x1.fae147ae147aep-2, 0x1.62d6446cef006p+3}},
    {"Box183", {"1.240", "0.375", "0.538", "0.375", "0.16", "0.161", "0.24"},  // 1 nudges show
     {0x1.3d70a3d70a3d7p+0, 0x1.8p-2, 0x1.1374bc6a7ef9ep-1, 0x1.8p-2, 0x1.47ae147ae147bp-3,
      0x1.49ba5e353f7cfp-3, 0x1.eb851eb851eb8p-3, 0x1.48b4395810625p-2, 0x1.dc28f5c28f5c2p-2,
      0x1.3b8e4b87bdcfp-4, 0x1.9d2f1a9fbe76dp-3, 0x1.7cd20afa2f05ap-1, 0x1.3529aee60afe6p-1,
      0x1.ff555c5fb88cfp-5, 0x1.bc528656e37bp-6, 0x1.828f5c28f5c2ap-2, 0x1.3ae147ae147aep-1,
      0x1.35a9a626a0beap+3}},
    {"Box184", {"2.9672", "0.242", "1.2553", "0.146", "0.7350", "0.43", "0.28"},  // 1 nudges show
     {0x1.7bcd35a858794p+1, 0x1.ef9db22d0e56p-3, 0x1.415b573eab368p+0, 0x1.2b020c49ba5e3p-3,
      0x1.7851eb851eb85p-1, 0x1.b851eb851eb85p-2, 0x1.1eb851eb851ecp-2, 0x1.2a3d70a3d70a4p+0,
      0x1.6fa5dff8f97b8p-1, 0x1.4e075f6fd22p-2, 0x1.77584109b58b7p-3, 0x1.3a3fcff9a7f73p+0,
      0x1.a0a3869c8beb4p-2, 0x1.72bd5847b8f4ep-5, 0x1.a33ecd3ba47c1p-5, 0x1.58793dd97f62cp-1,
      0x1.e5604189374bdp-2, 0x1.2456e69ae2979p+3}},
    {"InvertedT77", {"0", "0.090", "0.498", "0.460", "0.925", "0", "0.750"},  // 1 nudges show
     {0x0p+0, 0x1.70a3d70a3d70ap-4, 0x1.fdf3b645a1cacp-2, 0x1.d70a3d70a3d71p-2,
      0x1.d99999999999ap-1, 0x0p+0, 0x1.8p-1, 0x1.d99999999999ap-1, 0x0p+0, 0x1.6333333333334p-1,
      0x1.d527e5215768ap-3, 0x1.d87d2c7b890d6p-1, 0x1.5ea054a7af27fp-1, 0x1.97ef7721bf4a1p-4,
      0x1.2c54f66aa6e23p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box185", {"1.2211", "0.14", "0.22", "0.256", "0.1344", "0.900", "1.821"},  // 1 nudges show
     {0x1.389a027525461p+0, 0x1.1eb851eb851ecp-3, 0x1.c28f5c28f5c29p-3, 0x1.0624dd2f1a9fcp-2,
      0x1.13404ea4a8c15p-3, 0x1.ccccccccccccdp-1, 0x1.d22d0e5604189p+0, 0x1.08ce703afb7e9p+0,
      0x1.5e1d2178f68bfp-3, 0x1.e23663695be42p+0, 0x1.cd5f99c38b04bp-5, 0x1.0e3282334b86ep+1,
      0x1.37dbe23e82e18p+0, 0x1.7b2a333a696ebp-1, 0x1.a9015c286d04ap-4, -0x1.305532617c1bep-2,
      0x1.026e978d4fdf4p+1, 0x1.bf6b65e991cc6p+3}},
    {"Box186", {"1.148", "0.5291", "1.459", "0.229", "0.857", "0.203", "0.1066"},  // 1 nudges show
     {0x1.25e353f7ced91p+0, 0x1.0ee631f8a0903p-1, 0x1.75810624dd2f2p+0, 0x1.d4fdf3b645a1dp-3,
      0x1.b6c8b43958106p-1, 0x1.9fbe76c8b4396p-3, 0x1.b4a2339c0ebeep-4, 0x1.0f5c28f5c28f6p+0,
      0x1.36fe062abc6c3p-1, 0x1.ced4e4c942d49p-4, 0x1.562131a8ef78p-2, 0x1.0df49dcc2e416p+0,
      0x1.a61c802c59784p-2, 0x1.197119c00e208p-4, 0x1.b329abb248798p-5, 0x1.3c6a7ef9db22cp-1,
      0x1.f14e3bcd35a86p-2, 0x1.b4d947e5e34c5p+2}},
    {"Box187", {"3.579", "0.390", "0.22", "0.4352", "0.980", "0.367", "0.1952"},  // 1 nudges show
     {0x1.ca1cac083126fp+1, 0x1.8f5c28f5c28f6p-2, 0x1.c28f5c28f5c29p-3, 0x1.bda5119ce075fp-2,
      0x1.f5c28f5c28f5cp-1, 0x1.77ced916872bp-2, 0x1.8fc504816f007p-3, 0x1.58d4fdf3b645ap+0,
      0x1.6553cddd6e04dp+0, 0x1.0d3eace3f9394p-2, 0x1.882adc4c9c90cp-4, 0x1.c12626db361c3p+0,
      0x1.7f2be10d30895p-1, 0x1.1486f045f1f95p-4, 0x1.13c9f928b048ep+2, -0x1.d0624dd2f1aap-2,
      0x1.37318fc504817p-1, 0x1.24b8327c76fc7p-4}},
    {"InvertedT78", {"0", "0", "1.524", "0.3614", "0.2173", "0", "3.00"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.8624dd2f1a9fcp+0, 0x1.7212d77318fc5p-2, 0x1.bd07c84b5dcc6p-3, 0x0p+0,
      0x1.8p+1, 0x1.bd07c84b5dcc6p-3, 0x0p+0, 0x1.4dc5d63886594p-1, 0x1.19feff4f00185p-1,
      0x1.33e26ac3c338cp+0, 0x1.177a579911decp+0, 0x1.5696279432112p+0, 0x1.eea1afcfde0a8p-6,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box188", {"2.22", "0.273", "2.3678", "0.291", "0.6697", "0.87", "0.272"},  // 1 nudges show
     {0x1.1c28f5c28f5c3p+1, 0x1.178d4fdf3b646p-2, 0x1.2f141205bc01ap+1, 0x1.29fbe76c8b439p-2,
      0x1.56e2eb1c432cap-1, 0x1.bd70a3d70a3d7p-1, 0x1.16872b020c49cp-2, 0x1.8a29c779a6b5p+0,
      0x1.364d7f0ed3d87p-1, 0x1.acd97cde77fp-2, 0x1.60c88391f057ep-1, 0x1.b6c1608800142p+0,
      0x1.a408d5de2362bp-2, 0x1.c3e770087a228p-4, 0x1.c1c3d1d0a36abp-3, 0x1.733d07c84b5dep+0,
      0x1.1ba5e353f7ceep-1, 0x1.784bd2c734662p+3}},
    {"Box189", {"0.985", "0.13", "1.125", "0.0822", "0.70", "0.09", "2.10"},  // 1 nudges show
     {0x1.f851eb851eb85p-1, 0x1.0a3d70a3d70a4p-3, 0x1.2p+0, 0x1.50b0f27bb2fecp-4,
      0x1.6666666666666p-1, 0x1.70a3d70a3d70ap-4, 0x1.0cccccccccccdp+1, 0x1.947ae147ae147p-1,
      0x1.063f141205bcp-3, 0x1.a8b4395810624p+0, 0x1.7ac710cb295eap-4, 0x1.e1288ce703afbp+0,
      0x1.278c047030c3cp+0, 0x1.c1ac60e88a528p-1, 0x1.60724ba3e5ddbp-3, 0x1.2e147ae147ae2p-1,
      0x1.1a617c1bda512p+1, 0x1.3b09f9ae7ab0bp+5}},
    {"Box190", {"2.21", "0.389", "1.884", "0.4806", "0.105", "0.75", "0.2458"},  // 1 nudges show
     {0x1.1ae147ae147aep+1, 0x1.8e5604189374cp-2, 0x1.e24dd2f1a9fbep+0, 0x1.ec226809d4952p-2,
      0x1.ae147ae147ae1p-4, 0x1.8p-1, 0x1.f765fd8adab9fp-3, 0x1.b5c28f5c28f5cp-1,
      0x1.b82949a5657fcp-1, 0x1.ae67d77fae36p-3, 0x1.cf9731e04cdc5p-1, 0x1.f9ad38b2cef4cp+0,
      0x1.267a716358712p-1, 0x1.deccd012ad401p-3, 0x1.1d03a155017aep-2, 0x1.74dd2f1a9fbe7p+0,
      0x1.5c779a6b50b0fp-1, 0x1.c540ea1cbbf2fp+3}},
    {"ISection37", {"1.267", "0.306", "0.49", "0.176", "0.7232", "0", "2.804"},  // 1 nudges show
     {0x1.445a1cac08312p+0, 0x1.395810624dd2fp-2, 0x1.f5c28f5c28f5cp-2, 0x1.6872b020c49bap-3,
      0x1.72474538ef34dp-1, 0x0p+0, 0x1.66e978d4fdf3bp+1, 0x1.72474538ef34dp-1, 0x1.8d01c0ca600bp-2,
      0x1.0390ae388d0f4p+1, 0x1.613d31b9b66f9p-4, 0x1.403acfdfa6c42p+1, 0x1.c48272a222f96p+0,
      0x1.2f79260bbd59cp+1, 0x1.3a6df2ab7f413p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box191", {"0.21", "0.290", "0.91", "0.067", "0.1877", "0.81", "0.235"},  // 1 nudges show
     {0x1.ae147ae147ae1p-3, 0x1.28f5c28f5c28fp-2, 0x1.d1eb851eb851fp-1, 0x1.126e978d4fdf4p-4,
      0x1.8068db8bac711p-3, 0x1.9eb851eb851ecp-1, 0x1.e147ae147ae14p-3, 0x1.fed288ce703bp-1,
      0x1.f2e48e8a71de6p-5, 0x1.e02c4d65e4606p-3, 0x1.f3775b8130165p-5, 0x1.6ce1a3f4666ecp-2,
      0x1.a0d29d557a108p-3, 0x1.c9d8c9b4e2928p-8, -0x1.6770d8e56e0bap-6, -0x1.27c84b5dcc64p-2,
      0x1.a76c8b439581p-2, -0x1.4c000a137baf9p+1}},
    {"Box192", {"0.529", "0.2360", "0.29", "0.269", "0.92", "0.911", "0.2310"},  // 1 nudges show
     {0x1.0ed916872b021p-1, 0x1.e353f7ced9168p-3, 0x1.28f5c28f5c28fp-2, 0x1.1374bc6a7ef9ep-2,
      0x1.d70a3d70a3d71p-1, 0x1.d26e978d4fdf4p-1, 0x1.d916872b020c5p-3, 0x1.d4bc6a7ef9db2p+0,
      0x1.ff5c6c11a1123p-4, 0x1.b11cb039ef0f2p-2, 0x1.3f8769ec2ce46p-4, 0x1.406ad2dcb1466p-1,
      0x1.998400c200f2p-2, 0x1.d9f74aecc986dp-7, -0x1.7d95d641c3455p-4, -0x1.404189374bc6ap-1,
      0x1.ef1a9fbe76c8cp-2, -0x1.f5afac36388cfp+1}},
    {"Box193", {"1.499", "0.228", "1.342", "0.521", "0.51", "0.13", "0.1120"},  // 1 nudges show
     {0x1.7fbe76c8b4396p+0, 0x1.d2f1a9fbe76c9p-3, 0x1.578d4fdf3b646p+0, 0x1.0ac083126e979p-1,
      0x1.051eb851eb852p-1, 0x1.0a3d70a3d70a4p-3, 0x1.cac083126e979p-4, 0x1.47ae147ae147bp-1,
      0x1.5df97aaac1095p-2, 0x1.2599ed7c6fbd3p-4, 0x1.65fb2edfe75bdp-1, 0x1.1cd594f26aec1p+0,
      0x1.b8a87771b6912p-2, 0x1.2c72fe15a3fcap-4, 0x1.6bcede8a3165p-4, 0x1.05a1cac083127p+0,
      0x1.f22d0e560418ap-2, 0x1.647d519249c06p+3}},
    {"Box194", {"3.006", "0.250", "3.9956", "0.11", "0.413", "0.4137", "0.375"},  // 1 nudges show
     {0x1.80c49ba5e353fp+1, 0x1p-2, 0x1.ff6fd21ff2e49p+1, 0x1.c28f5c28f5c29p-4,
      0x1.a6e978d4fdf3bp-2, 0x1.a7a0f9096bb99p-2, 0x1.8p-2, 0x1.a74538ef34d6ap-1,
      0x1.80c49ba5e353fp-1, 0x1.3d73eab367a1p-2, 0x1.c2107b784662cp-2, 0x1.8043675ddd2aep+0,
      0x1.8823bc8b2a359p-2, 0x1.8a4d95fc10c42p-4, 0x1.cfe0f17a19cffp-3, 0x1.4bdbf487fcb92p+1,
      0x1.1c28f5c28f5c3p-1, 0x1.2501122fc9a3p+5}},
    {"Box195", {"2.623", "0.53", "0.7654", "0.32", "0.500", "0.538", "0.065"},  // 1 nudges show
     {0x1.4fbe76c8b4396p+1, 0x1.0f5c28f5c28f6p-1, 0x1.87e28240b7803p-1, 0x1.47ae147ae147bp-2,
      0x1p-1, 0x1.1374bc6a7ef9ep-1, 0x1.0a3d70a3d70a4p-4, 0x1.09ba5e353f7cfp+0,
      0x1.63e37de939eafp+0, 0x1.145b6c3760bf6p-4, 0x1.f59ccfaeff5c7p-3, 0x1.b3dccea28fe27p+0,
      0x1.22ac577e7ebb7p-1, 0x1.68129924bfca7p-4, 0x1.3f71bec492d47p-4, 0x1.f8a0902de00dp-3,
      0x1.f5c28f5c28f5cp-2, 0x1.90167d596d263p+1}},
    {"Box196", {"0.646", "0.435", "1.279", "0.435", "0.1977", "0.1091", "0.69"},  // 1 nudges show
     {0x1.4ac083126e979p-1, 0x1.bd70a3d70a3d7p-2, 0x1.476c8b439581p+0, 0x1.bd70a3d70a3d7p-2,
      0x1.94e3bcd35a858p-3, 0x1.bedfa43fe5c92p-4, 0x1.6147ae147ae14p-1, 0x1.3a29c779a6b5p-2,
      0x1.1fc115df6555cp-2, 0x1.b18b934699417p-3, 0x1.1cdbdf8f47304p-1, 0x1.0c8fa7a85015cp+0,
      0x1.43c452b940f02p-1, 0x1.0e03b0155b91dp-2, 0x1.28401edad8b8p-4, 0x1.f86c226809d4ap-2,
      0x1.2p+0, 0x1.244541aee6b91p+4}},
    {"Box197", {"1.6134", "0.306", "0.218", "0.292", "0.19", "0.85", "0.056"},  // 1 nudges show
     {0x1.9d07c84b5dcc6p+0, 0x1.395810624dd2fp-2, 0x1.be76c8b439581p-3, 0x1.2b020c49ba5e3p-2,
      0x1.851eb851eb852p-3, 0x1.b333333333333p-1, 0x1.cac083126e979p-5, 0x1.0a3d70a3d70a4p+0,
      0x1.f98c990016a63p-2, 0x1.dd1a21ea35936p-5, 0x1.04bc27631b584p-4, 0x1.3b2f738b12175p-1,
      0x1.c9e62e37f5215p-2, 0x1.987d6f138e0f8p-7, 0x1.773c0ba280befp-3, -0x1.353f7ced91688p-2,
      0x1.6b851eb851eb8p-2, 0x1.0f40394583c64p-2}},
    {"TSection86", {"1.1592", "1.3867", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.28c154c985f07p+0, 0x1.62fec56d5cfabp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.9b82abec5781ap+0, 0x0p+0, 0x0p+0, 0x1.9b82abec5781ap+0, 0x1.62fec56d5cfacp-1,
      0x1.07c5001612561p-2, 0x1.6ca65cd701033p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection87", {"0.136", "0.751", "0", "0", "1.62", "0", "0.442"},  // 1 nudges show
     {0x1.16872b020c49cp-3, 0x1.8083126e978d5p-1, 0x0p+0, 0x0p+0, 0x1.9eb851eb851ecp+0, 0x0p+0,
      0x1.c49ba5e353f7dp-2, 0x1.9eb851eb851ecp+0, 0x1.a2595bbbe879p-4, 0x1.6e9ccb7d41744p-1, 0x0p+0,
      0x1.a2e7f6f4be836p-1, 0x1.2e8df19ed4352p-2, 0x1.8b5d949fa3035p-5, 0x1.40edddd4ebb62p-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box198", {"0.728", "0.329", "1.240", "0.329", "0.1452", "0.16", "0.73"},  // 1 nudges show
     {0x1.74bc6a7ef9db2p-1, 0x1.50e5604189375p-2, 0x1.3d70a3d70a3d7p+0, 0x1.50e5604189375p-2,
      0x1.295e9e1b089ap-3, 0x1.47ae147ae147bp-3, 0x1.75c28f5c28f5cp-1, 0x1.3886594af4f0ep-2,
      0x1.ea854477ff152p-3, 0x1.c84944ed6fda9p-3, 0x1.a1c044284dfcep-2, 0x1.bd93c46d82ba6p-1,
      0x1.2eda7b5449fdbp-1, 0x1.814790a68e23bp-3, 0x1.6554c71ca732fp-4, 0x1.269ad42c3c9eep-1,
      0x1.0f1a9fbe76c8bp+0, 0x1.168f67740eba9p+4}},
    {"Box199", {"0.21", "0.318", "2.2594", "0.060", "0.868", "0.44", "2.855"},  // 1 nudges show
     {0x1.ae147ae147ae1p-3, 0x1.45a1cac083127p-2, 0x1.213404ea4a8c1p+1, 0x1.eb851eb851eb8p-5,
      0x1.bc6a7ef9db22dp-1, 0x1.c28f5c28f5c29p-2, 0x1.6d70a3d70a3d7p+1, 0x1.4ed916872b021p+0,
      0x1.1187e7c06e19bp-4, 0x1.ddfeda6612839p+1, 0x1.15a294141e9afp-3, 0x1.f7e542e557de1p+1,
      0x1.76d741109ecfp+0, 0x1.7edc1a81f0c89p+1, 0x1.1f17e4cee4b8fp+2, -0x1.c6a7ef9db22d2p-2,
      0x1.85a1cac083127p+1, 0x1.a0fd7baddbde6p+0}},
    {"Box200", {"1.90", "0.388", "0.285", "0.385", "0.878", "0.92", "1.495"},  // 1 nudges show
     {0x1.e666666666666p+0, 0x1.8d4fdf3b645a2p-2, 0x1.23d70a3d70a3dp-2, 0x1.8a3d70a3d70a4p-2,
      0x1.c189374bc6a7fp-1, 0x1.d70a3d70a3d71p-1, 0x1.7eb851eb851ecp+0, 0x1.cc49ba5e353f8p+0,
      0x1.7972474538ef3p-1, 0x1.5810b630a9154p+1, 0x1.c16f0068db8bap-4, 0x1.c478c0053e2d7p+1,
      0x1.4cb71f1b13899p+0, 0x1.29b3184632667p+0, 0x1.536b52501277dp+2, -0x1.3a5e353f7cedap-1,
      0x1.e1a9fbe76c8b5p+0, 0x1.02c1ad36b082bp+0}},
    {"Box201", {"2.78", "0.213", "0.96", "0.35", "0.751", "0.31", "2.1461"},  // 1 nudges show
     {0x1.63d70a3d70a3dp+1, 0x1.b4395810624ddp-3, 0x1.eb851eb851eb8p-1, 0x1.6666666666666p-2,
      0x1.8083126e978d5p-1, 0x1.3d70a3d70a3d7p-2, 0x1.12b367a0f9097p+1, 0x1.0f9db22d0e56p+0,
      0x1.2f2cf95d4e8fap-1, 0x1.237521eb0c52fp+1, 0x1.5810624dd2f1ap-2, 0x1.9a426c8c1a551p+1,
      0x1.829811d659727p+0, 0x1.19ecc1e204393p+1, 0x1.3c5ae63aa31afp-2, 0x1.b7ced916872bp-2,
      0x1.36bb98c7e2824p+1, 0x1.c9d335e64d245p+3}},
    {"Box202", {"0.3020", "0.430", "3.908", "0.57", "0.347", "0.747", "0.239"},  // 1 nudges show
     {0x1.353f7ced91687p-2, 0x1.b851eb851eb85p-2, 0x1.f4395810624ddp+1, 0x1.23d70a3d70a3dp-1,
      0x1.6353f7ced9168p-2, 0x1.7e76c8b439581p-1, 0x1.e978d4fdf3b64p-3, 0x1.1810624dd2f1ap+0,
      0x1.09f40a2877ee5p-3, 0x1.0bbdbe3c10518p-2, 0x1.1d20afa2f05a6p+1, 0x1.4f37a80cf9e37p+1,
      0x1.72b7aab658e52p-2, 0x1.4b32e1b04211ap-3, 0x1.ebdf6248b6e0bp-3, -0x1.f5c28f5c28f5ap-3,
      0x1.7a5e353f7ced9p-1, 0x1.0f47e483dd24p+1}},
    {"Box203", {"1.25", "0.37", "2.504", "0.382", "0.728", "0.5724", "2.01"},  // 1 nudges show
     {0x1.4p+0, 0x1.7ae147ae147aep-2, 0x1.4083126e978d5p+1, 0x1.872b020c49ba6p-2,
      0x1.74bc6a7ef9db2p-1, 0x1.25119ce075f7p-1, 0x1.0147ae147ae14p+1, 0x1.4ce703afb7e91p+0,
      0x1.d99999999999ap-2, 0x1.4e91212513b5bp+1, 0x1.e9be09bb6aa4cp-1, 0x1.0219eb6390c91p+2,
      0x1.3d6389fcd6401p+0, 0x1.6a96253ae8158p+1, 0x1.91bb8fea3c4a6p-1, 0x1.3318fc504816fp-1,
      0x1.316872b020c49p+1, 0x1.546352a75e41ap+3}},
    {"Box204", {"0.213", "0.3177", "3.9321", "0.3946", "0.337", "0.7404", "1.11"},  // 1 nudges show
     {0x1.b4395810624ddp-3, 0x1.45532617c1bdap-2, 0x1.f74f0d844d014p+1, 0x1.941205bc01a37p-2,
      0x1.5916872b020c5p-2, 0x1.7b15b573eab36p-1, 0x1.1c28f5c28f5c3p+0, 0x1.13d07c84b5dccp+0,
      0x1.152d3e26ac3c3p-4, 0x1.32276b7ed41b7p+0, 0x1.8d361814f4aecp+0, 0x1.68582bbb19c7p+1,
      0x1.1ab0276ae92f3p-1, 0x1.3903871e02863p-1, 0x1.140c068973306p-2, -0x1.4d844d013a92ap-2,
      0x1.77559b3d07c85p+0, 0x1.1ebc2385f4a19p+2}},
    {"ISection38", {"0.34", "0.96", "0.153", "1.2021", "2.3091", "0", "0.4238"},  // 1 nudges show
     {0x1.5c28f5c28f5c3p-2, 0x1.eb851eb851eb8p-1, 0x1.395810624dd2fp-3, 0x1.33bcd35a85879p+0,
      0x1.279096bb98c7ep+1, 0x0p+0, 0x1.b1f8a0902de01p-2, 0x1.279096bb98c7ep+1,
      0x1.4e3bcd35a8588p-2, 0x1.f50a9c6627a74p-1, 0x1.78abbb044d6c9p-3, 0x1.7d29b8e107975p+0,
      0x1.771b13c7c81d1p+0, 0x1.57d0e5b74cb66p-2, 0x1.01ac4b95ed301p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box205", {"0.2119", "0.321", "3.440", "0.206", "0.941", "0.7276", "1.398"},  // 1 nudges show
     {0x1.b1f8a0902de01p-3, 0x1.48b4395810625p-2, 0x1.b851eb851eb85p+1, 0x1.a5e353f7ced91p-3,
      0x1.e1cac083126e9p-1, 0x1.7487fcb923a2ap-1, 0x1.65e353f7ced91p+0, 0x1.ab295e9e1b08ap+0,
      0x1.169c08dfa2927p-4, 0x1.2a96015ea4d1p+1, 0x1.6ad2dcb1465e8p-1, 0x1.8dff98d1f37d3p+1,
      0x1.7b674607fb164p-1, 0x1.9c644f16a1204p-1, -0x1.2beda807f82afp+2, -0x1.3eab367a0f90ap-1,
      0x1.a95810624dd2fp+0, -0x1.d27a6dd9e3244p-1}},
    {"Box206", {"0.298", "0.3080", "1.76", "0.5852", "0.995", "0.875", "0.202"},  // 1 nudges show
     {0x1.3126e978d4fdfp-2, 0x1.3b645a1cac083p-2, 0x1.c28f5c28f5c29p+0, 0x1.2b9f559b3d07dp-1,
      0x1.fd70a3d70a3d7p-1, 0x1.cp-1, 0x1.9db22d0e56042p-3, 0x1.deb851eb851ecp+0,
      0x1.77f27fe4bcad9p-4, 0x1.82ce4649906cdp-2, 0x1.07aaef2c7325ap+0, 0x1.7fdda8bd230bbp+0,
      0x1.b9cf4f260894ep-2, 0x1.980f2f9249eep-4, -0x1.592d8d39fd991p-2, -0x1.4624dd2f1a9fcp-1,
      0x1.4c154c985f07p-1, -0x1.c37a1e3fc6677p+0}},
    {"Box207", {"0.2594", "0.0788", "0.475", "0.0603", "0.82", "0.9132", "1.87"},  // 1 nudges show
     {0x1.09a027525460bp-2, 0x1.42c3c9eecbfb1p-4, 0x1.e666666666666p-2, 0x1.edfa43fe5c91dp-5,
      0x1.a3d70a3d70a3dp-1, 0x1.d38ef34d6a162p-1, 0x1.deb851eb851ecp+0, 0x1.bbb2fec56d5dp+0,
      0x1.4ee697fa07429p-6, 0x1.9edbd72bcb5ffp+1, 0x1.d5475a31a4bdbp-6, 0x1.a524331022b7fp+1,
      0x1.fc6424779fdc6p-1, 0x1.fb2bc9c50358p-1, -0x1.ab950f816d235p-2, -0x1.36e2eb1c432cap-1,
      0x1.f086594af4f0ep+0, -0x1.a9271f4e49bd2p+3}},
    {"InvertedT79", {"0", "0", "0.465", "0.6269", "2.499", "0", "0.40"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.dc28f5c28f5c3p-2, 0x1.40f9096bb98c8p-1, 0x1.3fdf3b645a1cbp+1, 0x0p+0,
      0x1.999999999999ap-2, 0x1.3fdf3b645a1cbp+1, 0x0p+0, 0x1.ffcb923a29c78p-1,
      0x1.2a81344806291p-2, 0x1.4a86162f166ep+0, 0x1.6c0494e13aad7p-1, 0x1.516796981beecp-4,
      0x1.e66413b4e68c4p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box208", {"3.721", "0.0522", "1.25", "0.368", "0.12", "0.12", "1.370"},  // 1 nudges show
     {0x1.dc49ba5e353f8p+1, 0x1.ab9f559b3d07dp-5, 0x1.4p+0, 0x1.78d4fdf3b645ap-2,
      0x1.eb851eb851eb8p-4, 0x1.eb851eb851eb8p-4, 0x1.5eb851eb851ecp+0, 0x1.eb851eb851eb8p-3,
      0x1.8dcbb5759832ap-3, 0x1.50b0f27bb2fedp-2, 0x1.d70a3d70a3d7p-2, 0x1.f750855391779p-1,
      0x1.92e032318b2f2p-1, 0x1.bb032325cfd3cp-2, 0x1.ffca2b7330bc4p-3, 0x1.2147ae147ae14p+0,
      0x1.94816f0068db9p+0, 0x1.986ce011a19c4p+5}},
    {"ISection39", {"0.2876", "2.86", "0.367", "0.976", "2.68", "0", "0.4719"},  // 1 nudges show
     {0x1.26809d495182bp-2, 0x1.6e147ae147ae1p+1, 0x1.77ced916872bp-2, 0x1.f3b645a1cac08p-1,
      0x1.570a3d70a3d71p+1, 0x0p+0, 0x1.e339c0ebedfa4p-2, 0x1.570a3d70a3d71p+1,
      0x1.a523704790b85p-1, 0x1.43c2dadb8349p+0, 0x1.6ec9e236c15d3p-2, 0x1.390385c67dfe4p+1,
      0x1.aa90563218dd2p+0, 0x1.4a09a1de2ed06p+1, 0x1.df2b235492724p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box209", {"0.73", "0.5198", "0.3444", "0.3090", "0.7377", "0.3935", "0.062"},  // 1 nudges show
     {0x1.75c28f5c28f5cp-1, 0x1.0a2339c0ebeep-1, 0x1.60aa64c2f837bp-2, 0x1.3c6a7ef9db22dp-2,
      0x1.79b3d07c84b5ep-1, 0x1.92f1a9fbe76c9p-2, 0x1.fbe76c8b43958p-5, 0x1.219652bd3c361p+0,
      0x1.848f96e158751p-2, 0x1.1f453fa5317d5p-4, 0x1.b3e509da74553p-4, 0x1.1cad14a0a0f4ep-1,
      0x1.018c49919ed72p-1, 0x1.f236cc37978edp-6, 0x1.063e3982409cep-4, -0x1.c504816f0068ep-3,
      0x1.e7d566cf41f22p-2, 0x1.6e1c2690ff31cp-1}},
    {"Box210", {"0.375", "0.15", "2.666", "0.1144", "0.6766", "0.181", "0.30"},  // 1 nudges show
     {0x1.8p-2, 0x1.3333333333333p-3, 0x1.553f7ced91687p+1, 0x1.d495182a9930cp-4,
      0x1.5a6b50b0f27bbp-1, 0x1.72b020c49ba5ep-3, 0x1.3333333333333p-2, 0x1.b71758e219652p-1,
      0x1.cccccccccccccp-5, 0x1.07746887a8d64p-2, 0x1.384f67466036ap-2, 0x1.3caeb4b3d1534p-1,
      0x1.76277b1f8a1e4p-3, 0x1.d0a516339ce28p-7, 0x1.0d6b13c52a67cp-9, -0x1.b8bac710cb29p-5,
      0x1.ba92a30553261p-2, 0x1.194d9cf231b6dp+1}},
    {"InvertedT80", {"0", "0", "0.3619", "3.00", "2.05", "0", "0.250"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.7295e9e1b089ap-2, 0x1.8p+1, 0x1.0666666666666p+1, 0x0p+0, 0x1p-2,
      0x1.0666666666666p+1, 0x0p+0, 0x1.0666666666666p-1, 0x1.15f06f6944674p+0,
      0x1.9923a29c779a7p+0, 0x1.02b335a90ddf2p+1, 0x1.bc7d90504d87ep+0, 0x1.b786f886aa064p-5,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT81", {"0", "0", "0.6657", "0.5562", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.54d6a161e4f76p-1, 0x1.1cc63f141205cp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.7b260d04f633fp-2, 0x1.7b260d04f633fp-2, 0x1.1cc63f141205cp-2,
      0x1.38c7e7dbbf487p-7, 0x1.358725c672f63p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box211", {"2.0688", "0.1929", "0.570", "0.375", "0.07", "0.893", "2.067"},  // 1 nudges show
     {0x1.08ce703afb7e9p+1, 0x1.8b0f27bb2fec5p-3, 0x1.23d70a3d70a3dp-1, 0x1.8p-2,
      0x1.1eb851eb851ecp-4, 0x1.c9374bc6a7efap-1, 0x1.089374bc6a7fp+1, 0x1.ed0e560418938p-1,
      0x1.98a6345ca8f85p-2, 0x1.fd92c8c5004fdp+0, 0x1.b5c28f5c28f5cp-3, 0x1.4d3a53e3d7d65p+1,
      0x1.7b4104e012676p+0, 0x1.86db8688b5eaep+0, 0x1.f85852e05513ap-8, 0x1.6a7ef9db22d08p-4,
      0x1.2cebedfa43fe6p+1, 0x1.274ca7f31757p+5}},
    {"Webs15", {"0", "0", "0", "0", "0.47", "0.261", "2.7222"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.e147ae147ae14p-2, 0x1.0b4395810624ep-2,
      0x1.5c710cb295e9ep+1, 0x1.7645a1cac0831p-1, 0x0p+0, 0x1.fd6bef3c635d9p+0, 0x0p+0,
      0x1.fd6bef3c635d9p+0, 0x1.5c710cb295e9ep+0, 0x1.3a956be4ee06cp+0, 0x1.2d93ad7749577p-2,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box212", {"3.830", "0.545", "0.375", "0.2447", "0.62", "0.199", "0.08"},  // 1 nudges show
     {0x1.ea3d70a3d70a4p+1, 0x1.170a3d70a3d71p-1, 0x1.8p-2, 0x1.f525460aa64c3p-3,
      0x1.3d70a3d70a3d7p-1, 0x1.978d4fdf3b646p-3, 0x1.47ae147ae147bp-4, 0x1.a353f7ced9168p-1,
      0x1.0b2e48e8a71dfp+1, 0x1.0c5eb313be22ep-4, 0x1.77dbf487fcb92p-4, 0x1.1f501e2584f4dp+1,
      0x1.23282f70f478fp-1, 0x1.3d1d9888de91cp-4, 0x1.32baf80bbe5b8p-3, -0x1.1a9fbe76c8b4p-5,
      0x1.e63f141205bcp-2, 0x1.7950bbb589b32p+1}},
    {"TSection88", {"0.9105", "0.5407", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.d22d0e5604189p-1, 0x1.14d6a161e4f76p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.f81f6aff525b1p-2, 0x0p+0, 0x0p+0, 0x1.f81f6aff525b1p-2, 0x1.14d6a161e4f76p-2,
      0x1.8905d65d30ad4p-7, 0x1.eefc23e540595p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection40", {"1.50", "0.16", "2.178", "0.315", "0.1667", "0", "2.83"},  // 1 nudges show
     {0x1.8p+0, 0x1.47ae147ae147bp-3, 0x1.16c8b43958106p+1, 0x1.428f5c28f5c29p-2,
      0x1.5566cf41f212dp-3, 0x0p+0, 0x1.6a3d70a3d70a4p+1, 0x1.5566cf41f212dp-3,
      0x1.eb851eb851eb8p-3, 0x1.e31550ca1cef2p-2, 0x1.5f449129888f8p-1, 0x1.65d8409e55c1p+0,
      0x1.3702a3be68b36p+0, 0x1.176d5fb580631p+1, 0x1.b625a9afd1053p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT82", {"0", "0.967", "0.694", "0.960", "0.946", "0", "0.853"},  // 1 nudges show
     {0x0p+0, 0x1.ef1a9fbe76c8bp-1, 0x1.6353f7ced9168p-1, 0x1.eb851eb851eb8p-1,
      0x1.e45a1cac08312p-1, 0x0p+0, 0x1.b4bc6a7ef9db2p-1, 0x1.e45a1cac08312p-1, 0x0p+0,
      0x1.9d26fa3fcc9eap-1, 0x1.551d68c692f6ep-1, 0x1.792231832fcacp+0, 0x1.f3fcd3ebbceeep-1,
      0x1.9993c61b487c4p-2, 0x1.33170a2f490c5p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT83", {"0", "0", "0.50", "0.13", "0.10", "0", "2.989"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1p-1, 0x1.0a3d70a3d70a4p-3, 0x1.999999999999ap-4, 0x0p+0,
      0x1.7e978d4fdf3b6p+1, 0x1.999999999999ap-4, 0x0p+0, 0x1.3212d77318fc5p-2,
      0x1.0a3d70a3d70a4p-4, 0x1.74a2339c0ebeep-2, 0x1.588f9c6ad692dp+0, 0x1.68ee44fb27fe5p-2,
      0x1.4ff2ff4b74ce4p-10, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection41", {"0.255", "0.6089", "0.46", "2.7875", "1.50", "0", "0.08"},  // 1 nudges show
     {0x1.051eb851eb852p-2, 0x1.37c1bda5119cep-1, 0x1.d70a3d70a3d71p-2, 0x1.64ccccccccccdp+1,
      0x1.8p+0, 0x0p+0, 0x1.47ae147ae147bp-4, 0x1.8p+0, 0x1.3dfdef8487b9ap-3, 0x1.eb851eb851eb8p-4,
      0x1.484189374bc6bp+0, 0x1.8eb9991361dcap+0, 0x1.ae75b0847ac27p+0, 0x1.719e87d66daedp+0,
      0x1.571b82e14a526p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box213", {"0.715", "0.435", "1.1250", "0.5444", "0.920", "0.972", "0.26"},  // 1 nudges show
     {0x1.6e147ae147ae1p-1, 0x1.bd70a3d70a3d7p-2, 0x1.2p+0, 0x1.16bb98c7e2824p-1,
      0x1.d70a3d70a3d71p-1, 0x1.f1a9fbe76c8b4p-1, 0x1.0a3d70a3d70a4p-2, 0x1.e45a1cac08312p+0,
      0x1.3e7d566cf41f2p-2, 0x1.f7b9e060fe479p-2, 0x1.39930be0ded28p-1, 0x1.6a5753a3ec02fp+0,
      0x1.2748bb28eedbap-1, 0x1.2add400cdac06p-3, 0x1.8a5b85bb0a5e6p-3, -0x1.d916872b020c4p-3,
      0x1.7fd8adab9f55ap-1, 0x1.42fc831f97006p-1}},
    {"Box214", {"0.73", "0.105", "0.4342", "0.236", "0.46", "0.696", "0.396"},  // 1 nudges show
     {0x1.75c28f5c28f5cp-1, 0x1.ae147ae147ae1p-4, 0x1.bc9eecbfb15b5p-2, 0x1.e353f7ced9168p-3,
      0x1.d70a3d70a3d71p-2, 0x1.645a1cac08312p-1, 0x1.95810624dd2f2p-2, 0x1.27ef9db22d0e5p+0,
      0x1.39f559b3d07c8p-4, 0x1.d4c33b5393251p-2, 0x1.a3b8d74c828f8p-4, 0x1.461763c9d3f4p-1,
      0x1.a739a32077eb6p-2, 0x1.5cf0de2c7612ap-6, 0x1.981f5ea86fae9p-2, -0x1.26809d495182ap-3,
      0x1.220c49ba5e354p-1, 0x1.10d874693e62fp-4}},
    {"ISection42", {"0.300", "0.408", "0.990", "1.239", "0", "0", "0.887"},  // 1 nudges show
     {0x1.3333333333333p-2, 0x1.a1cac083126e9p-2, 0x1.fae147ae147aep-1, 0x1.3d2f1a9fbe76dp+0,
      0x0p+0, 0x0p+0, 0x1.c624dd2f1a9fcp-1, 0x0p+0, 0x1.f559b3d07c84ap-4, 0x0p+0,
      0x1.3a031ceaf251dp+0, 0x1.5958b827fa1a2p+0, 0x1.8ca55dd0f72e1p-1, 0x1.efdc9ed9ed43bp-2,
      0x1.a996e9a0e5bacp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box215", {"0.209", "0.088", "1.599", "0.3273", "0.436", "0.751", "1.6189"},  // 1 nudges show
     {0x1.ac083126e978dp-3, 0x1.6872b020c49bap-4, 0x1.995810624dd2fp+0, 0x1.4f27bb2fec56dp-2,
      0x1.be76c8b439581p-2, 0x1.8083126e978d5p-1, 0x1.9e703afb7e91p+0, 0x1.2fdf3b645a1cbp+0,
      0x1.2d55a3a08398ap-6, 0x1.ebf039b95f31cp+0, 0x1.0bf4e2958bedep-1, 0x1.3b5000c9539b9p+1,
      0x1.df6db2f198c9cp-1, 0x1.ab3d0147e4789p-1, 0x1.d7b742528d4c8p+0, -0x1.89ba5e353f7dp-2,
      0x1.d398c7e28240bp+0, 0x1.13d12e3161dc8p+0}},
    {"Box216", {"1.449", "0.105", "0.38", "0.09", "0.71", "0.597", "0.625"},  // 1 nudges show
     {0x1.72f1a9fbe76c9p+0, 0x1.ae147ae147ae1p-4, 0x1.851eb851eb852p-2, 0x1.70a3d70a3d70ap-4,
      0x1.6b851eb851eb8p-1, 0x1.31a9fbe76c8b4p-1, 0x1.4p-1, 0x1.4e978d4fdf3b6p+0,
      0x1.3797cc39ffd61p-3, 0x1.a23d70a3d70a4p-1, 0x1.182a9930be0dfp-5, 0x1.00d306a2b1705p+0,
      0x1.c85d0aac563a3p-2, 0x1.95b546b2e6ddcp-5, -0x1.739e686e35d2cp-5, -0x1.1810624dd2f1ap-2,
      0x1.71eb851eb851fp-1, -0x1.b539d517591aep+1}},
    {"Box217", {"0.321", "0.222", "3.62", "0.356", "0.917", "0.500", "0.123"},  // 1 nudges show
     {0x1.48b4395810625p-2, 0x1.c6a7ef9db22d1p-3, 0x1.cf5c28f5c28f6p+1, 0x1.6c8b439581062p-2,
      0x1.d5810624dd2f2p-1, 0x1p-1, 0x1.f7ced916872bp-4, 0x1.6ac083126e979p+0, 0x1.23e39f77292c5p-4,
      0x1.64f2ae07e5a79p-3, 0x1.49e98dcdb37cap+0, 0x1.88c61d8622c45p+0, 0x1.cb74486e7d3b8p-3,
      0x1.0db19021dc696p-5, -0x1.6fe8e7f4c06fp-6, -0x1.8cccccccccccdp-2, 0x1.a5e353f7ced91p-2,
      -0x1.8f8936df2cf26p+0}},
    {"Webs16", {"0", "0", "0", "0", "0.88", "0.50", "0.80"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.c28f5c28f5c29p-1, 0x1p-1, 0x1.999999999999ap-1,
      0x1.6147ae147ae14p+0, 0x0p+0, 0x1.1a9fbe76c8b43p+0, 0x0p+0, 0x1.1a9fbe76c8b43p+0,
      0x1.999999999999ap-2, 0x1.e2584f4c6e6dbp-5, 0x1.33d38bd5c0399p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box218", {"0.213", "0.240", "2.7105", "0.32", "0.70", "0.32", "1.9481"},  // 1 nudges show
     {0x1.b4395810624ddp-3, 0x1.eb851eb851eb8p-3, 0x1.5af1a9fbe76c9p+1, 0x1.47ae147ae147bp-2,
      0x1.6666666666666p-1, 0x1.47ae147ae147bp-2, 0x1.f2b6ae7d566cfp+0, 0x1.051eb851eb852p+0,
      0x1.a2c669057d178p-5, 0x1.fcb018611fd58p+0, 0x1.bc169c23b7953p-1, 0x1.73e8ccdd93c47p+1,
      0x1.f31422fda452ap-1, 0x1.843c013fafc81p+0, 0x1.f061e17b4b3a8p-3, -0x1.3020c49ba5e36p-2,
      0x1.1d32617c1bda5p+1, 0x1.febb645a1cacp+2}},
    {"TSection89", {"0.4192", "1.492", "0", "0", "1.134", "0", "0.0628"},  // 1 nudges show
     {0x1.ad42c3c9eeccp-2, 0x1.7df3b645a1cacp+0, 0x0p+0, 0x0p+0, 0x1.224dd2f1a9fbep+0, 0x0p+0,
      0x1.013a92a305532p-4, 0x1.224dd2f1a9fbep+0, 0x1.403a82b2cd475p-1, 0x1.23b28cafa64b5p-4,
      0x0p+0, 0x1.64b0d448c210cp-1, 0x1.756aee18dfe3bp-1, 0x1.3ccc3b1516fecp-3,
      0x1.ef88f48205b5cp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box219", {"0.21", "0.40", "3.658", "0.3212", "0.40", "0.932", "2.46"},  // 1 nudges show
     {0x1.ae147ae147ae1p-3, 0x1.999999999999ap-2, 0x1.d4395810624ddp+1, 0x1.48e8a71de69adp-2,
      0x1.999999999999ap-2, 0x1.dd2f1a9fbe76dp-1, 0x1.3ae147ae147aep+1, 0x1.54fdf3b645a1dp+0,
      0x1.5810624dd2f1bp-4, 0x1.a36b8f9b13166p+1, 0x1.2cc97f3a72c29p+0, 0x1.224869255d87ap+2,
      0x1.37ab046b876abp+0, 0x1.cd1878ea19261p+1, 0x1.d3d97e98e8126p-1, -0x1.d2f1a9fbe76cap-2,
      0x1.69096bb98c7e2p+1, 0x1.e12a7e7f01fb6p+2}},
    {"Box220", {"0.689", "0.354", "1.250", "0.354", "0.05", "0.092", "0.877"},  // 1 nudges show
     {0x1.60c49ba5e353fp-1, 0x1.6a7ef9db22d0ep-2, 0x1.4p+0, 0x1.6a7ef9db22d0ep-2,
      0x1.999999999999ap-5, 0x1.78d4fdf3b645ap-4, 0x1.c10624dd2f1aap-1, 0x1.22d0e56041894p-3,
      0x1.f384fd2a62aap-3, 0x1.fe175d13d74d7p-4, 0x1.c51eb851eb852p-2, 0x1.9f3387160956cp-1,
      0x1.4895d0c2adba6p-1, 0x1.06ed087821978p-2, 0x1.df209ed65afecp-5, 0x1.3c6a7ef9db22cp-1,
      0x1.3b22d0e560418p+0, 0x1.4bef88d529395p+5}},
    {"TSection90", {"0.402", "3.00", "0", "0", "0.744", "0", "0.15"},  // 1 nudges show
     {0x1.9ba5e353f7ceep-2, 0x1.8p+1, 0x0p+0, 0x0p+0, 0x1.7ced916872b02p-1, 0x0p+0,
      0x1.3333333333333p-3, 0x1.7ced916872b02p-1, 0x1.34bc6a7ef9db2p+0, 0x1.c91d14e3bcd35p-4,
      0x0p+0, 0x1.514e3bcd35a85p+0, 0x1.843fca482f00ep+0, 0x1.28792cf820771p+0,
      0x1.ed404df67547bp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box221", {"0.7969", "0.14", "1.850", "0.35", "0.973", "0.969", "0.980"},  // 1 nudges show
     {0x1.980346dc5d639p-1, 0x1.1eb851eb851ecp-3, 0x1.d99999999999ap+0, 0x1.6666666666666p-2,
      0x1.f22d0e5604189p-1, 0x1.f020c49ba5e35p-1, 0x1.f5c28f5c28f5cp-1, 0x1.f126e978d4fdfp+0,
      0x1.c8f96e158750dp-4, 0x1.e7357e670e2c1p+0, 0x1.4b851eb851eb8p-1, 0x1.54c3d25247cb7p+1,
      0x1.6748ee350f01dp-1, 0x1.b7d8836bad28p-2, 0x1.ee80613e20257p-3, -0x1.648e8a71de698p-3,
      0x1.399999999999ap+0, 0x1.907a3ff54de85p-1}},
    {"Box222", {"1.893", "0.577", "1.28", "0.2323", "0.4752", "0.492", "0.0595"},  // 1 nudges show
     {0x1.e49ba5e353f7dp+0, 0x1.276c8b439581p-1, 0x1.47ae147ae147bp+0, 0x1.dbc01a36e2eb2p-3,
      0x1.e69ad42c3c9efp-2, 0x1.f7ced916872bp-2, 0x1.e76c8b439581p-5, 0x1.ef34d6a161e5p-1,
      0x1.179e6ab9b23ddp+0, 0x1.d76fbdfdfcf08p-5, 0x1.307af20ea5b53p-2, 0x1.7278a52d4b92ap+0,
      0x1.e39c5fe796149p-2, 0x1.5ac240e8e3d07p-4, 0x1.6afed60c7978bp-4, 0x1.97c1bda5119cep-1,
      0x1.db4a2339c0ebep-2, 0x1.aea32b259c392p+2}},
    {"ISection43", {"0.4686", "1.8646", "0.0535", "1.741", "1.69", "0", "0.27"},  // 1 nudges show
     {0x1.dfd8adab9f55ap-2, 0x1.dd566cf41f213p+0, 0x1.b645a1cac0831p-5, 0x1.bdb22d0e56042p+0,
      0x1.b0a3d70a3d70ap+0, 0x0p+0, 0x1.147ae147ae148p-2, 0x1.b0a3d70a3d70ap+0,
      0x1.bf5c5d4e0ed6cp-1, 0x1.d3404ea4a8c16p-2, 0x1.7d8409e55c0fdp-4, 0x1.6c5682ee875cbp+0,
      0x1.3b93cb747381p+1, 0x1.bfb7bfe40db43p-1, 0x1.05b2efc915a19p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box223", {"3.6343", "0.295", "2.113", "0.55", "0.314", "0.593", "0.06"},  // 1 nudges show
     {0x1.d130be0ded289p+1, 0x1.2e147ae147ae1p-2, 0x1.0e76c8b439581p+1, 0x1.199999999999ap-1,
      0x1.4189374bc6a7fp-2, 0x1.2f9db22d0e56p-1, 0x1.eb851eb851eb8p-5, 0x1.d0624dd2f1aap-1,
      0x1.12765ba6efc37p+0, 0x1.bdcf0307f23cdp-5, 0x1.2982a9930be0ep+0, 0x1.24f3bea91d9b2p+1,
      0x1.043cb46c81b87p-1, 0x1.566d63587b7e9p-3, 0x1.f1ef57f1e03cp-3, 0x1.a8d4fdf3b645ap+0,
      0x1.ee147ae147ae2p-2, 0x1.5fc67e0873812p+3}},
    {"Box224", {"2.4807", "0.3740", "2.087", "0.16", "0.984", "0.909", "0.275"},  // 1 nudges show
     {0x1.3d8793dd97f63p+1, 0x1.7ef9db22d0e56p-2, 0x1.0b22d0e560419p+1, 0x1.47ae147ae147bp-3,
      0x1.f7ced916872bp-1, 0x1.d16872b020c4ap-1, 0x1.199999999999ap-2, 0x1.e49ba5e353f7dp+0,
      0x1.db063751a5e5p-1, 0x1.0a88ce703afb8p-1, 0x1.55ef1fddebd91p-2, 0x1.c8434ad86b668p+0,
      0x1.b3e34dc01f1b8p-2, 0x1.9596875b22abap-4, 0x1.17058fb791e6ap-3, 0x1.23f7ced916874p+0,
      0x1.15810624dd2f2p-1, 0x1.6a63a365a6b4bp+3}},
    {"Box225", {"3.992", "0.248", "0.213", "0.2010", "0.78", "0.532", "0.14"},  // 1 nudges show
     {0x1.fef9db22d0e56p+1, 0x1.fbe76c8b43958p-3, 0x1.b4395810624ddp-3, 0x1.9ba5e353f7ceep-3,
      0x1.8f5c28f5c28f6p-1, 0x1.10624dd2f1aap-1, 0x1.1eb851eb851ecp-3, 0x1.4fdf3b645a1cbp+0,
      0x1.fae3608d0891ap-1, 0x1.782d38476f2a7p-3, 0x1.5eb95e5aff2a2p-5, 0x1.376d22424a277p+0,
      0x1.b10779f4f2a8dp-2, 0x1.058251cac9ce1p-6, -0x1.395fce37b7cddp-6, -0x1.c5a1cac083128p-2,
      0x1.753f7ced91688p-2, -0x1.6b3d6f69f44e7p+1}},
    {"Box226", {"3.9401", "0.347", "0.225", "0.542", "0.426", "0.701", "0.07"},  // 1 nudges show
     {0x1.f85532617c1bep+1, 0x1.6353f7ced9168p-2, 0x1.ccccccccccccdp-3, 0x1.15810624dd2f2p-1,
      0x1.b4395810624ddp-2, 0x1.66e978d4fdf3bp-1, 0x1.1eb851eb851ecp-4, 0x1.2083126e978d5p+0,
      0x1.5e01c8571c468p+0, 0x1.4322291fb3fa7p-4, 0x1.f381d7dbf4881p-4, 0x1.916c0866d6ceap+0,
      0x1.78517edd544b6p-1, 0x1.8ce27824d86e7p-5, 0x1.9a60feeb000fcp-2, -0x1.5a9fbe76c8b44p-2,
      0x1.076c8b439581p-1, 0x1.5ddac8cb773ffp-2}},
    {"ISection44", {"3.6192", "0.373", "1.062", "0.1440", "0.748", "0", "1.65"},  // 1 nudges show
     {0x1.cf41f212d7732p+1, 0x1.7df3b645a1cacp-2, 0x1.0fdf3b645a1cbp+0, 0x1.26e978d4fdf3bp-3,
      0x1.7ef9db22d0e56p-1, 0x0p+0, 0x1.a666666666666p+0, 0x1.7ef9db22d0e56p-1,
      0x1.5997155adb17fp+0, 0x1.3bf487fcb923ap+0, 0x1.393250b52439ap-3, 0x1.5e58f3b71c616p+1,
      0x1.6af2a3f9afad5p+0, 0x1.3fba79d5ec69ap+0, 0x1.cb1dbf25edc26p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box227", {"2.16", "0.1938", "0.305", "0.385", "0.96", "0.9380", "0.6840"},  // 1 nudges show
     {0x1.147ae147ae148p+1, 0x1.8ce703afb7e91p-3, 0x1.3851eb851eb85p-2, 0x1.8a3d70a3d70a4p-2,
      0x1.eb851eb851eb8p-1, 0x1.e04189374bc6ap-1, 0x1.5e353f7ced917p-1, 0x1.e5e353f7ced91p+0,
      0x1.aca7935760393p-2, 0x1.4c58eeae9ee46p+0, 0x1.e0f9096bb98c8p-4, 0x1.d592641b328b7p+0,
      0x1.95fd15ff3d28ep-1, 0x1.46d3f58715282p-3, -0x1.0f5cbde87dfe6p-1, -0x1.49ba5e353f7cep-1,
      0x1.f2617c1bda512p-1, -0x1.78d66253ba91dp+1}},
    {"Box228", {"2.34", "0.500", "1.860", "0.303", "0.328", "0.508", "0.1588"},  // 1 nudges show
     {0x1.2b851eb851eb8p+1, 0x1p-1, 0x1.dc28f5c28f5c3p+0, 0x1.3645a1cac0831p-2,
      0x1.4fdf3b645a1cbp-2, 0x1.04189374bc6a8p-1, 0x1.4538ef34d6a16p-3, 0x1.ac083126e978ep-1,
      0x1.2b851eb851eb8p+0, 0x1.0fe2cc1292a9cp-3, 0x1.208d8ec95bffp-1, 0x1.ddc83f9f52404p+0,
      0x1.09d13f2bae717p-1, 0x1.355929ee6ca32p-3, 0x1.030fb447e9be9p-2, 0x1.7126e978d4fep+0,
      0x1.1edfa43fe5c92p-1, 0x1.4e894d0b90639p+3}},
    {"Box229", {"3.245", "0.29", "0.2205", "0.126", "0.9325", "0.500", "0.9740"},  // 1 nudges show
     {0x1.9f5c28f5c28f6p+1, 0x1.28f5c28f5c28fp-2, 0x1.c395810624dd3p-3, 0x1.020c49ba5e354p-3,
      0x1.dd70a3d70a3d7p-1, 0x1p-1, 0x1.f2b020c49ba5ep-1, 0x1.6eb851eb851ecp+0,
      0x1.e1d14e3bcd35ap-1, 0x1.652f6e82949a6p+0, 0x1.c7325918a009fp-6, 0x1.2e9a6f826edabp+1,
      0x1.b75a44aace3f8p-1, 0x1.6fce53ccd686ap-2, -0x1.525dc8e9eb87cp-1, -0x1.fba5e353f7ceep-2,
      0x1.2e978d4fdf3b6p+0, -0x1.0197d6aeaf403p+1}},
    {"Box230", {"0.52", "0.22", "1.16", "0.536", "0.27", "0.715", "0.0581"},  // 1 nudges show
     {0x1.0a3d70a3d70a4p-1, 0x1.c28f5c28f5c29p-3, 0x1.28f5c28f5c28fp+0, 0x1.126e978d4fdf4p-1,
      0x1.147ae147ae148p-2, 0x1.6e147ae147ae1p-1, 0x1.dbf487fcb923ap-5, 0x1.f851eb851eb85p-1,
      0x1.d495182a9930cp-4, 0x1.d4d0dcfcc5b8dp-5, 0x1.3e5753a3ec02fp-1, 0x1.963704790b849p-1,
      0x1.68c39db99ca09p-2, 0x1.2b424866b0b55p-5, 0x1.f178f42142e42p-8, 0x1.c28f5c28f5c3p-6,
      0x1.be90ff9724746p-2, 0x1.3361c54d37356p+1}},
    {"Box231", {"0.209", "0.0754", "0.362", "0.102", "0.755", "0.210", "0.8846"},  // 1 nudges show
     {0x1.ac083126e978dp-3, 0x1.34d6a161e4f76p-4, 0x1.72b020c49ba5ep-2, 0x1.a1cac083126e9p-4,
      0x1.828f5c28f5c29p-1, 0x1.ae147ae147ae1p-3, 0x1.c4ea4a8c154cap-1, 0x1.ee147ae147ae1p-1,
      0x1.02305be85e22cp-6, 0x1.b5102bc72e276p-1, 0x1.2e7b3d8e00086p-5, 0x1.d009627f5119p-1,
      0x1.10aa383edcfd1p-1, 0x1.1754a77f28237p-4, -0x1.7923a66c7e8b7p-1, -0x1.1810624dd2f1ap-2,
      0x1.f25460aa64c3p-1, -0x1.8a070d511c2d1p-2}},
    {"Box232", {"2.424", "0.0885", "2.9795", "0.145", "0.208", "0.39", "1.6988"},  // 1 nudges show
     {0x1.3645a1cac0831p+1, 0x1.6a7ef9db22d0ep-4, 0x1.7d604189374bcp+1, 0x1.28f5c28f5c28fp-3,
      0x1.a9fbe76c8b439p-3, 0x1.8f5c28f5c28f6p-2, 0x1.b2e48e8a71de7p+0, 0x1.322d0e5604189p-1,
      0x1.b7585be1a8262p-3, 0x1.0410de7494fd5p+0, 0x1.ba656abde3fbbp-2, 0x1.a99544a04301p+0,
      0x1.bd82c6175a8cbp-1, 0x1.841e05790713p-1, 0x1.24ec8c3b9b211p+0, 0x1.1p+1,
      0x1.d0c7e28240b78p+0, 0x1.a0671586ebb05p+5}},
    {"Box233", {"0.2214", "0.381", "2.5467", "0.27", "0.42", "0.856", "0.8697"},  // 1 nudges show
     {0x1.c56d5cfaacd9fp-3, 0x1.8624dd2f1a9fcp-2, 0x1.45fa43fe5c91dp+1, 0x1.147ae147ae148p-2,
      0x1.ae147ae147ae1p-2, 0x1.b645a1cac0831p-1, 0x1.bd495182a9931p-1, 0x1.46a7ef9db22d1p+0,
      0x1.5982f364e70a7p-4, 0x1.1c17bcb52794ap+0, 0x1.600e496ededafp-1, 0x1.e1b710a2e572cp+0,
      0x1.0c9ed52c98dcdp-1, 0x1.14cdfa6a5d273p-2, 0x1.42e90f4277a21p-1, -0x1.aa9930be0ded2p-2,
      0x1.31f8a0902de01p+0, 0x1.9b06f14a6f2bp+0}},
    {"InvertedT84", {"0", "0", "0.255", "0.054", "0.3258", "0.90", "0.6215"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.051eb851eb852p-2, 0x1.ba5e353f7ced9p-5, 0x1.4d9e83e425aeep-2,
      0x1.ccccccccccccdp-1, 0x1.3e353f7ced917p-1, 0x1.39ce075f6fd22p+0, 0x0p+0,
      0x1.860f32a2ea7b4p-1, 0x1.c33721d53cdddp-7, 0x1.8d1c0f2a3f6ebp-1, 0x1.6f5d1c2794a63p-2,
      0x1.ab1ba62c96b05p-6, 0x1.122fd13ebe08bp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box234", {"3.97", "0.2673", "3.576", "0.5500", "0.10", "0.783", "0.09"},  // 1 nudges show
     {0x1.fc28f5c28f5c3p+1, 0x1.11b71758e2196p-2, 0x1.c9ba5e353f7cfp+1, 0x1.199999999999ap-1,
      0x1.999999999999ap-4, 0x1.90e5604189375p-1, 0x1.70a3d70a3d70ap-4, 0x1.c4189374bc6a8p-1,
      0x1.0fa98eda22f6ap+0, 0x1.458255b035bd5p-4, 0x1.f780346dc5d64p+0, 0x1.8dc0f45176146p+1,
      0x1.d05a9181c026p-2, 0x1.d4f19aad5a03ap-3, 0x1.b2e8fca851debp-2, 0x1.91374bc6a7efap+1,
      0x1.fe9e1b089a028p-2, 0x1.70c88b3407245p+4}},
    {"ISection45", {"3.565", "0.08", "3.14", "0.154", "0.70", "0", "1.75"},  // 1 nudges show
     {0x1.c851eb851eb85p+1, 0x1.47ae147ae147bp-4, 0x1.91eb851eb851fp+1, 0x1.3b645a1cac083p-3,
      0x1.6666666666666p-1, 0x0p+0, 0x1.cp+0, 0x1.6666666666666p-1, 0x1.240b780346dc6p-2,
      0x1.3999999999999p+0, 0x1.ef2a5a469d734p-2, 0x1.fe670e2c12ad8p+0, 0x1.dba4e4dcd0db8p-1,
      0x1.f110250781021p-1, 0x1.3b8ac69b64af4p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box235", {"0.9281", "0.239", "1.5688", "0.135", "0.68", "0.623", "2.799"},  // 1 nudges show
     {0x1.db2fec56d5cfbp-1, 0x1.e978d4fdf3b64p-3, 0x1.919ce075f6fd2p+0, 0x1.147ae147ae148p-3,
      0x1.5c28f5c28f5c3p-1, 0x1.3ef9db22d0e56p-1, 0x1.6645a1cac0831p+1, 0x1.4d916872b020cp+0,
      0x1.c6476a21dcc9ap-3, 0x1.d2d413122b7bap+1, 0x1.b1bde82d7b635p-3, 0x1.052a341b907f3p+2,
      0x1.8a7a7df75fbep+0, 0x1.acc8a3fa772eap+1, 0x1.c3ce7033d732cp-3, 0x1.1b3d07c84b5dep-2,
      0x1.7e353f7ced916p+1, 0x1.8c7d8ab7c5139p+3}},
    {"Box236", {"0.977", "0.16", "3.9569", "0.252", "0.108", "0.7554", "1.0335"},  // 1 nudges show
     {0x1.f4395810624ddp-1, 0x1.47ae147ae147bp-3, 0x1.fa7bb2fec56d6p+1, 0x1.020c49ba5e354p-2,
      0x1.ba5e353f7ced9p-4, 0x1.82c3c9eecbfb1p-1, 0x1.089374bc6a7fp+0, 0x1.ba0f9096bb98cp-1,
      0x1.4024b33daf8dfp-3, 0x1.c8dead9fe0db8p-1, 0x1.fe88fa0f2536fp-1, 0x1.05dc351f9c7d8p+1,
      0x1.008b7c3751c16p-1, 0x1.9fcd684c6ba4ap-2, 0x1.caa70103752d7p-4, 0x1.17318fc504817p-1,
      0x1.3d4fdf3b645a2p+0, 0x1.2b0916061adabp+4}},
    {"InvertedT85", {"0", "0", "1.6664", "0.214", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.aa9930be0ded3p+0, 0x1.b645a1cac0831p-3, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.6d2b1125c2317p-2, 0x1.6d2b1125c2317p-2, 0x1.b645a1cac0831p-4,
      0x1.64c3361feb6bp-10, 0x1.47e63b0e4d13ep-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box237", {"2.313", "0.5459", "2.94", "0.206", "0.64", "0.33", "0.05"},  // 1 nudges show
     {0x1.2810624dd2f1bp+1, 0x1.1780346dc5d64p-1, 0x1.7851eb851eb85p+1, 0x1.a5e353f7ced91p-3,
      0x1.47ae147ae147bp-1, 0x1.51eb851eb851fp-2, 0x1.999999999999ap-5, 0x1.f0a3d70a3d70ap-1,
      0x1.433e1ff63f8cfp+0, 0x1.8d4fdf3b645a2p-5, 0x1.361672324c836p-1, 0x1.eab3d80940f17p+0,
      0x1.8c1c4b0656a09p-2, 0x1.be61d31af954ap-4, 0x1.6080d0f933c7fp-3, 0x1.d3f7ced916874p+0,
      0x1.b42c3c9eecbfcp-2, 0x1.c5b7d30c6befp+3}},
    {"ISection46", {"0.1646", "0.6011", "0.3389", "1.29", "1.686", "0", "0.463"},  // 1 nudges show
     {0x1.5119ce075f6fdp-3, 0x1.33c36113404eap-1, 0x1.5b089a0275254p-2, 0x1.4a3d70a3d70a4p+0,
      0x1.af9db22d0e56p+0, 0x0p+0, 0x1.da1cac083126fp-2, 0x1.af9db22d0e56p+0, 0x1.9543388ee7b9ep-4,
      0x1.8fad2999567dcp-1, 0x1.bfac6045baf53p-2, 0x1.5115e0670877dp+0, 0x1.453d355cc00b7p+0,
      0x1.6f0c15adcec26p-2, 0x1.f26aab3d5ba76p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box238", {"3.6386", "0.51", "0.2113", "0.53", "0.870", "0.65", "0.220"},  // 1 nudges show
     {0x1.d1bda5119ce07p+1, 0x1.051eb851eb852p-1, 0x1.b0be0ded288cep-3, 0x1.0f5c28f5c28f6p-1,
      0x1.bd70a3d70a3d7p-1, 0x1.4cccccccccccdp-1, 0x1.c28f5c28f5c29p-3, 0x1.851eb851eb852p+0,
      0x1.db0e3cd9a5226p+0, 0x1.566cf41f212d8p-2, 0x1.cab4fa48301a8p-4, 0x1.26aa64c2f837bp+1,
      0x1.d4fb7e424a18bp-1, 0x1.0dfa7ae86a61ep-3, -0x1.51b3eb10ed71p+2, -0x1.18ef34d6a161ep-1,
      0x1.7ae147ae147aep-1, -0x1.f43daa34ffab6p-4}},
    {"Box239", {"1.384", "0.08", "2.516", "0.159", "0.10", "0.573", "2.071"},  // 1 nudges show
     {0x1.624dd2f1a9fbep+0, 0x1.47ae147ae147bp-4, 0x1.420c49ba5e354p+1, 0x1.45a1cac083127p-3,
      0x1.999999999999ap-4, 0x1.25604189374bcp-1, 0x1.0916872b020c5p+1, 0x1.589374bc6a7efp-1,
      0x1.c58255b035bd5p-4, 0x1.64cef672b8844p+0, 0x1.99a52263d816bp-2, 0x1.e7906466b1e5cp+0,
      0x1.05d7a1ded40ddp+0, 0x1.117f4e34ec967p+0, 0x1.dc2ed1ed3439dp-2, 0x1.0c28f5c28f5c2p+0,
      0x1.18624dd2f1aap+1, 0x1.6b46fd1a6da4ep+5}},
    {"Box240", {"0.282", "0.32", "3.95", "0.348", "0.691", "0.942", "0.251"},  // 1 nudges show
     {0x1.20c49ba5e353fp-2, 0x1.47ae147ae147bp-2, 0x1.f99999999999ap+1, 0x1.645a1cac08312p-2,
      0x1.61cac083126e9p-1, 0x1.e24dd2f1a9fbep-1, 0x1.010624dd2f1aap-2, 0x1.a20c49ba5e354p+0,
      0x1.719f7f8ca8198p-4, 0x1.a3b85e80bed74p-2, 0x1.5fe5c91d14e3cp+0, 0x1.dfedd8b60f1b2p+0,
      0x1.121066c808a56p-2, 0x1.168c2a48d545dp-4, -0x1.6fc21c212875fp-3, -0x1.11a9fbe76c8b4p-1,
      0x1.2b851eb851eb8p-1, -0x1.bd15cb4479c45p+0}},
    {"Box241", {"1.4546", "0.3059", "3.265", "0.364", "0.279", "0.2395", "1.1260"},  // 1 nudges show
     {0x1.7460aa64c2f83p+0, 0x1.393dd97f62b6bp-2, 0x1.a1eb851eb851fp+1, 0x1.74bc6a7ef9db2p-2,
      0x1.1db22d0e56042p-2, 0x1.ea7ef9db22d0ep-3, 0x1.204189374bc6ap+0, 0x1.0978d4fdf3b64p-1,
      0x1.c7a427bd085e9p-2, 0x1.2aebe596c82dfp-1, 0x1.303eea209aaa4p+0, 0x1.1bcef36da06c7p+1,
      0x1.57bbb3b99dd19p-1, 0x1.a463e63fa9324p-1, 0x1.5c3ced6632847p-1, 0x1.32027525460aap+0,
      0x1.7600d1b71758ep+0, 0x1.2872842629673p+4}},
    {"TSection91", {"0.9383", "0.7680", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.e068db8bac711p-1, 0x1.89374bc6a7efap-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.70f45ee20da6bp-1, 0x0p+0, 0x0p+0, 0x1.70f45ee20da6bp-1, 0x1.89374bc6a7efap-2,
      0x1.22285de2fa0a6p-5, 0x1.24287471817d4p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box242", {"0.853", "0.10", "0.2144", "0.0505", "0.372", "0.96", "1.752"},  // 1 nudges show
     {0x1.b4bc6a7ef9db2p-1, 0x1.999999999999ap-4, 0x1.b71758e219653p-3, 0x1.9db22d0e56042p-5,
      0x1.7ced916872b02p-2, 0x1.eb851eb851eb8p-1, 0x1.c083126e978d5p+0, 0x1.54fdf3b645a1cp+0,
      0x1.5d63886594af5p-4, 0x1.2ab5807fed202p+1, 0x1.62c922f420cebp-7, 0x1.370365e60de67p+1,
      0x1.e8f4b88b02e35p-1, 0x1.5a9be3431b8ep-1, -0x1.a3aa7555eecb2p-2, -0x1.ce703afb7e90ep-2,
      0x1.d3c6a7ef9db23p+0, -0x1.a92a9f60b10e9p+2}},
    {"TSection92", {"2.21", "0.198", "0", "0", "0.685", "0", "1.006"},  // 1 nudges show
     {0x1.1ae147ae147aep+1, 0x1.95810624dd2f2p-3, 0x0p+0, 0x0p+0, 0x1.5eb851eb851ecp-1, 0x0p+0,
      0x1.0189374bc6a7fp+0, 0x1.5eb851eb851ecp-1, 0x1.c014f8b588e37p-2, 0x1.60d306a2b1706p-1,
      0x0p+0, 0x1.206ec17ebaf11p+0, 0x1.793e33f93b857p-1, 0x1.4097248541c2ap-3,
      0x1.158df1bbe82abp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection93", {"1.471", "0.1824", "0", "0", "0.3809", "0.178", "2.24"},  // 1 nudges show
     {0x1.789374bc6a7fp+0, 0x1.758e219652bd4p-3, 0x0p+0, 0x0p+0, 0x1.860aa64c2f838p-2,
      0x1.6c8b439581062p-3, 0x1.1eb851eb851ecp+1, 0x1.1e28240b78034p-1, 0x1.12bff624b4eb3p-2,
      0x1.407ee0b0af5fdp+0, 0x0p+0, 0x1.852ede39dc9aap+0, 0x1.5571b6816fa8fp+0,
      0x1.b25cb6c65599fp-1, 0x1.cd44c8c90a906p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box243", {"3.5613", "0.245", "0.2498", "0.2176", "0.902", "0.1148", "0.4955"},  // 1 nudges show
     {0x1.c7d8adab9f55ap+1, 0x1.f5c28f5c28f5cp-3, 0x1.ff972474538efp-3, 0x1.bda5119ce075fp-3,
      0x1.cdd2f1a9fbe77p-1, 0x1.d63886594af4fp-4, 0x1.fb645a1cac083p-2, 0x1.044d013a92a3p+0,
      0x1.bebabead4f59p-1, 0x1.01f54591da887p-1, 0x1.bd49ccfd9f27ap-5, 0x1.6e42508781e9fp+0,
      0x1.5aeeaed624b01p-1, 0x1.3b323028063bap-4, 0x1.6529fbd462347p-5, -0x1.08ce703afb7e8p-2,
      0x1.741f212d77319p-1, 0x1.392463f5ca16dp+2}},
    {"Box244", {"0.20", "0.336", "1.58", "0.400", "0.8353", "0.983", "0.252"},  // 1 nudges show
     {0x1.999999999999ap-3, 0x1.5810624dd2f1bp-2, 0x1.947ae147ae148p+0, 0x1.999999999999ap-2,
      0x1.abac710cb295fp-1, 0x1.f74bc6a7ef9dbp-1, 0x1.020c49ba5e354p-2, 0x1.d17c1bda5119dp+0,
      0x1.13404ea4a8c16p-4, 0x1.d5356bf29761bp-2, 0x1.4395810624dd4p-1, 0x1.284c206a02d32p+0,
      0x1.75d1fa0b96b5fp-2, 0x1.be4b69a436022p-5, -0x1.2829b4816cb12p-2, -0x1.6b15b573eab36p-1,
      0x1.3d70a3d70a3d7p-1, -0x1.415713ea6731p+1}},
    {"Webs17", {"0", "0", "0", "0", "0.152", "0.47", "2.4278"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.374bc6a7ef9dbp-3, 0x1.e147ae147ae14p-2,
      0x1.36c226809d495p+1, 0x1.3e76c8b439581p-1, 0x0p+0, 0x1.82955cf3f6dd4p+0, 0x0p+0,
      0x1.82955cf3f6dd4p+0, 0x1.36c226809d495p+0, 0x1.7bc47c5365634p-1, 0x1.4e7bbf2c5bbf1p-3,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box245", {"3.40", "0.30", "0.2457", "0.50", "0.18", "0.0975", "0.06"},  // 1 nudges show
     {0x1.b333333333333p+1, 0x1.3333333333333p-2, 0x1.f7318fc504817p-3, 0x1p-1,
      0x1.70a3d70a3d70ap-3, 0x1.8f5c28f5c28f6p-4, 0x1.eb851eb851eb8p-5, 0x1.1c28f5c28f5c2p-2,
      0x1.051eb851eb852p+0, 0x1.10cb295e9e1bp-6, 0x1.f7318fc504817p-4, 0x1.28d4fdf3b645ap+0,
      0x1.513e3a149e263p-1, 0x1.14072515ef873p-5, 0x1.ad9c32ede298dp-6, 0x1.b6113404ea4aap-4,
      0x1.d70a3d70a3d7p-2, 0x1.f6028711e9f39p+2}},
    {"Box246", {"0.686", "0.333", "1.196", "0.333", "0.09", "0.198", "0.54"},  // 1 nudges show
     {0x1.5f3b645a1cac1p-1, 0x1.54fdf3b645a1dp-2, 0x1.322d0e5604189p+0, 0x1.54fdf3b645a1dp-2,
      0x1.70a3d70a3d70ap-4, 0x1.95810624dd2f2p-3, 0x1.147ae147ae148p-1, 0x1.26e978d4fdf3cp-2,
      0x1.d3d74d594f26cp-3, 0x1.3e81450efdc9dp-3, 0x1.97d3910c2c5e3p-2, 0x1.907fed20296b4p-1,
      0x1.0436d9b4b7d11p-1, 0x1.f384bf9695bb2p-4, 0x1.b6832a94420a2p-5, 0x1.15810624dd2f2p-1,
      0x1.bef9db22d0e56p-1, 0x1.15d45ca4c4a32p+4}},
    {"Box247", {"3.50", "0.266", "1.9807", "0.260", "0.314", "0.46", "0.0724"},  // 1 nudges show
     {0x1.cp+1, 0x1.10624dd2f1aap-2, 0x1.fb0f27bb2fec5p+0, 0x1.0a3d70a3d70a4p-2,
      0x1.4189374bc6a7fp-2, 0x1.d70a3d70a3d71p-2, 0x1.288ce703afb7fp-4, 0x1.8c49ba5e353f8p-1,
      0x1.dcac083126e98p-1, 0x1.cb0f5d6b1521ep-5, 0x1.07abb8800eae1p-1, 0x1.80845b43f374dp+0,
      0x1.6059bc2ea8bf7p-2, 0x1.7796aa66090f7p-5, 0x1.6ec6c909aaaf4p-4, 0x1.97fcb923a29c7p+0,
      0x1.577318fc50482p-2, 0x1.bd625229c86bcp+3}},
    {"TSection94", {"2.410", "0.091", "0", "0", "0.372", "0", "0.42"},  // 1 nudges show
     {0x1.347ae147ae148p+1, 0x1.74bc6a7ef9db2p-4, 0x0p+0, 0x0p+0, 0x1.7ced916872b02p-2, 0x0p+0,
      0x1.ae147ae147ae1p-2, 0x1.7ced916872b02p-2, 0x1.c12599ed7c6fcp-3, 0x1.3ffac1d29dc72p-3,
      0x0p+0, 0x1.80902de00d1b7p-2, 0x1.6fd345e6e1f8cp-2, 0x1.13639a58190cep-7,
      0x1.04e2134d0dbd8p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box248", {"2.276", "0.18", "2.5597", "0.11", "0.110", "0.896", "0.979"},  // 1 nudges show
     {0x1.2353f7ced9168p+1, 0x1.70a3d70a3d70ap-3, 0x1.47a43fe5c91d1p+1, 0x1.c28f5c28f5c29p-4,
      0x1.c28f5c28f5c29p-4, 0x1.cac083126e979p-1, 0x1.f53f7ced91687p-1, 0x1.0189374bc6a7fp+0,
      0x1.a38327674d162p-2, 0x1.f84167a95c854p-1, 0x1.2053198288052p-2, 0x1.ad16440f23897p+0,
      0x1.4ca1f6b2af5dbp-1, 0x1.30041252326c7p-2, 0x1.b28ae8434c2f8p-2, 0x1.c5e353f7ced9p+0,
      0x1.1fbe76c8b4395p+0, 0x1.2b86d0ca23e8p+5}},
    {"InvertedT86", {"0", "0", "1.1025", "1.1859", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.1a3d70a3d70a4p+0, 0x1.2f972474538efp+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.4eb55ac03ff69p+0, 0x1.4eb55ac03ff69p+0, 0x1.2f972474538efp-1,
      0x1.39d03c46d1b6bp-3, 0x1.e8a9622b79224p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box249", {"1.73", "0.504", "1.5632", "0.3504", "0.53", "0.419", "0.066"},  // 1 nudges show
     {0x1.bae147ae147aep+0, 0x1.020c49ba5e354p-1, 0x1.902de00d1b717p+0, 0x1.66cf41f212d77p-2,
      0x1.0f5c28f5c28f6p-1, 0x1.ad0e560418937p-2, 0x1.0e5604189374cp-4, 0x1.e5e353f7ced92p-1,
      0x1.be6c4c5974e66p-1, 0x1.008c8259e1f3bp-4, 0x1.187211c046d78p-1, 0x1.7b77f7327bfe3p+0,
      0x1.e57c9bb050851p-2, 0x1.b40790f13a49ap-4, 0x1.409e15c4def15p-3, 0x1.16b50b0f27bb2p+0,
      0x1.f9096bb98c7e2p-2, 0x1.d7fc9fb775b7ap+2}},
    {"Box250", {"0.351", "0.554", "0.89", "0.25", "0.136", "0.50", "0.089"},  // 1 nudges show
     {0x1.676c8b439581p-2, 0x1.1ba5e353f7ceep-1, 0x1.c7ae147ae147bp-1, 0x1p-2, 0x1.16872b020c49cp-3,
      0x1p-1, 0x1.6c8b439581062p-4, 0x1.45a1cac083127p-1, 0x1.8e3de6149c6f4p-3,
      0x1.cfb3311a543f2p-5, 0x1.c7ae147ae147bp-3, 0x1.e4ec636b09636p-2, 0x1.633389c028a85p-2,
      0x1.00eb5855863ecp-5, 0x1.85aac2fa2883bp-10, 0x1.0e56041893748p-5, 0x1.f6c8b43958106p-2,
      0x1.322ac6ed859b3p+2}},
    {"Box251", {"0.850", "0.2156", "2.83", "0.505", "0.225", "0.6454", "0.10"},  // 1 nudges show
     {0x1.b333333333333p-1, 0x1.b98c7e28240b8p-3, 0x1.6a3d70a3d70a4p+1, 0x1.028f5c28f5c29p-1,
      0x1.ccccccccccccdp-3, 0x1.4a71de69ad42cp-1, 0x1.999999999999ap-4, 0x1.bda5119ce075fp-1,
      0x1.775104d551d69p-3, 0x1.64840e1719f8p-4, 0x1.6ddcc63f14121p+0, 0x1.b30f27bb2fec6p+0,
      0x1.4540a4f6c88cap-2, 0x1.21bf5f51b299ap-4, 0x1.596926c67a247p-4, 0x1.a8c154c985f07p-2,
      0x1.d758e219652bep-2, 0x1.60466c21cdcbap+2}},
    {"InvertedT87", {"0", "0", "1.7669", "1.9994", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.c4538ef34d6a1p+0, 0x1.ffd8adab9f55ap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.c430d1d9fce11p+1, 0x1.c430d1d9fce11p+1, 0x1.ffd8adab9f55ap-1,
      0x1.2d47951abfc7dp+0, 0x1.bb8bc126066b1p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box252", {"2.152", "0.260", "1.630", "0.279", "0.504", "0.293", "0.083"},  // 1 nudges show
     {0x1.1374bc6a7ef9ep+1, 0x1.0a3d70a3d70a4p-2, 0x1.a147ae147ae14p+0, 0x1.1db22d0e56042p-2,
      0x1.020c49ba5e354p-1, 0x1.2c083126e978dp-2, 0x1.53f7ced916873p-4, 0x1.9810624dd2f1ap-1,
      0x1.1e7967caea748p-1, 0x1.0ef459d99029bp-4, 0x1.d1af3a14cec42p-2, 0x1.1497c80841edep+0,
      0x1.551fa0c4a6e3fp-2, 0x1.31c0288b58734p-5, 0x1.1ca3e12fbd5e9p-4, 0x1.3b4395810624ep+0,
      0x1.68f5c28f5c29p-2, 0x1.61b21f31d8826p+3}},
    {"Box253", {"0.9071", "0.599", "3.6642", "0.24", "0.21", "0.789", "0.14"},  // 1 nudges show
     {0x1.d06f694467382p-1, 0x1.32b020c49ba5ep-1, 0x1.d504816f0068ep+1, 0x1.eb851eb851eb8p-3,
      0x1.ae147ae147ae1p-3, 0x1.93f7ced916873p-1, 0x1.1eb851eb851ecp-3, 0x1.ff7ced916872bp-1,
      0x1.163259ef5f9edp-1, 0x1.1e6eeb702602dp-3, 0x1.c241c3efae792p-1, 0x1.9007ec5d8bcc5p+0,
      0x1.538300061d62cp-2, 0x1.01d832d0b0bc1p-3, 0x1.84ee0db515d45p-5, 0x1.a161e4f765fd9p-2,
      0x1.1e76c8b439581p-1, 0x1.70243dab3ff28p+2}},
    {"Box254", {"0.9307", "0.226", "3.318", "0.501", "0.0992", "0.60", "0.112"},  // 1 nudges show
     {0x1.dc84b5dcc63f1p-1, 0x1.ced916872b021p-3, 0x1.a8b4395810625p+1, 0x1.0083126e978d5p-1,
      0x1.9652bd3c36113p-4, 0x1.3333333333333p-1, 0x1.cac083126e979p-4, 0x1.65fd8adab9f55p-1,
      0x1.aec5cb50cbca7p-3, 0x1.40c267eefca27p-4, 0x1.a98dac258d584p+0, 0x1.f3728c0e969bbp+0,
      0x1.419ae518faf5cp-2, 0x1.530f1ea1c643fp-4, 0x1.b40992c2331e1p-4, 0x1.2985f06f69446p-1,
      0x1.e6e978d4fdf3cp-2, 0x1.2a2495c799323p+3}},
    {"Box255", {"3.2418", "0.53", "3.574", "0.3231", "0.337", "0.767", "0.061"},  // 1 nudges show
     {0x1.9ef34d6a161e5p+1, 0x1.0f5c28f5c28f6p-1, 0x1.c978d4fdf3b64p+1, 0x1.4adab9f559b3dp-2,
      0x1.5916872b020c5p-2, 0x1.88b4395810625p-1, 0x1.f3b645a1cac08p-5, 0x1.1a9fbe76c8b44p+0,
      0x1.b7d8f0c77dd88p+0, 0x1.13d74d594f26bp-4, 0x1.279e4fe1bfa31p+0, 0x1.785a5abf6937p+1,
      0x1.cdabe241b1f7ep-2, 0x1.b88585136f731p-3, 0x1.c7abe0e639e29p-2, 0x1.584b5dcc63f14p+1,
      0x1.f3404ea4a8c16p-2, 0x1.ef705b5d8c17cp+3}},
    {"Box256", {"0.941", "0.165", "0.2333", "0.2920", "0.1343", "0.8095", "0.4201"},  // 1 nudges show
     {0x1.e1cac083126e9p-1, 0x1.51eb851eb851fp-3, 0x1.ddcc63f141206p-3, 0x1.2b020c49ba5e3p-2,
      0x1.130be0ded288dp-3, 0x1.9e76c8b439581p-1, 0x1.ae2eb1c432ca5p-2, 0x1.e339c0ebedfa4p-1,
      0x1.3dfb9389b52p-3, 0x1.960192fd1d4c9p-2, 0x1.1708c5a15f60bp-4, 0x1.3d60c71527da6p-1,
      0x1.12887d4933664p-1, 0x1.c89c0fcde3367p-6, 0x1.de5d0739c5279p-6, -0x1.e8a71de69ad42p-3,
      0x1.4c154c985f06fp-1, 0x1.af0b795e49375p+1}},
    {"InvertedT88", {"0", "0", "1.449", "1.6656", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.72f1a9fbe76c9p+0, 0x1.aa64c2f837b4ap+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.34ec12e331932p+1, 0x1.34ec12e331932p+1, 0x1.aa64c2f837b4ap-1,
      0x1.1dac4b828c0c1p-1, 0x1.9d3e4c90ad654p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection47", {"0.9261", "0.07", "1.497", "0.19", "0.1497", "0", "1.1749"},  // 1 nudges show
     {0x1.da29c779a6b51p-1, 0x1.1eb851eb851ecp-4, 0x1.7f3b645a1cac1p+0, 0x1.851eb851eb852p-3,
      0x1.3295e9e1b089ap-3, 0x0p+0, 0x1.2cc63f141205cp+0, 0x1.3295e9e1b089ap-3,
      0x1.0988094e5d5b3p-4, 0x1.683519924d4a1p-3, 0x1.23419e30014f9p-2, 0x1.0cdf16a65fa5bp-1,
      0x1.f049aba91e143p-2, 0x1.11c7b70a6a622p-3, 0x1.242c307996e75p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box257", {"2.5558", "0.526", "1.6074", "0.2844", "0.2249", "0.4959", "0.1647"},  // 1 nudges show
     {0x1.472474538ef35p+1, 0x1.0d4fdf3b645a2p-1, 0x1.9b7e90ff97247p+0, 0x1.2339c0ebedfa4p-2,
      0x1.cc985f06f6944p-3, 0x1.fbcd35a858794p-2, 0x1.514e3bcd35a86p-3, 0x1.710cb295e9e1bp-1,
      0x1.58275fc059f7dp+0, 0x1.e6427f2b843d4p-4, 0x1.d41db41afa2c5p-2, 0x1.eb92f4b9d0c6cp+0,
      0x1.1c32841273f19p-1, 0x1.3271a28f7cd4cp-3, 0x1.afcdf8c10396ap-3, 0x1.3f3b645a1cacp+0,
      0x1.23c9eecbfb15cp-1, 0x1.4e09432cfc358p+3}},
    {"Box258", {"0.750", "0.16", "2.659", "0.235", "0.911", "0.786", "2.17"},  // 1 nudges show
     {0x1.8p-1, 0x1.47ae147ae147bp-3, 0x1.545a1cac08312p+1, 0x1.e147ae147ae14p-3,
      0x1.d26e978d4fdf4p-1, 0x1.926e978d4fdf4p-1, 0x1.15c28f5c28f5cp+1, 0x1.b26e978d4fdf4p+0,
      0x1.eb851eb851eb8p-4, 0x1.d75bd512ec6bdp+1, 0x1.3fee4e26d4801p-1, 0x1.1b59c8c9320dap+2,
      0x1.2e8e4c41697efp+0, 0x1.370dd7cf745a7p+1, 0x1.be9225e844ee4p-5, -0x1.9374bc6a7efap-4,
      0x1.2f0a3d70a3d7p+1, 0x1.24dee7fb628e1p+2}},
    {"Box259", {"0.957", "0.5395", "3.9580", "0.2686", "0.132", "0.884", "0.0958"},  // 1 nudges show
     {0x1.e9fbe76c8b439p-1, 0x1.14395810624ddp-1, 0x1.fa9fbe76c8b44p+1, 0x1.130be0ded288dp-2,
      0x1.0e5604189374cp-3, 0x1.c49ba5e353f7dp-1, 0x1.886594af4f0d8p-4, 0x1.04189374bc6a8p+0,
      0x1.0858ab92c0618p-1, 0x1.8eacd68d3fefp-4, 0x1.10288dbdc3449p+0, 0x1.ad3fb0eff7744p+0,
      0x1.31f5ba5fc8acbp-2, 0x1.b1909f5f968dap-4, 0x1.7da209bdc61eap-5, 0x1.cbc6a7ef9db22p-2,
      0x1.ffd8adab9f55ap-2, 0x1.b6c9ca92adcfp+2}},
    {"Box260", {"0.8759", "0.282", "3.839", "0.512", "0.57", "0.482", "0.0872"},  // 1 nudges show
     {0x1.c075f6fd21ff3p-1, 0x1.20c49ba5e353fp-2, 0x1.eb645a1cac083p+1, 0x1.0624dd2f1a9fcp-1,
      0x1.23d70a3d70a3dp-1, 0x1.ed916872b020cp-2, 0x1.652bd3c361134p-4, 0x1.0d4fdf3b645a2p+0,
      0x1.f9dd20d7e6dc3p-3, 0x1.77be7d7eb0e01p-4, 0x1.f72f76e6106abp+0, 0x1.26f3816c7c2a2p+1,
      0x1.478166e468d3dp-2, 0x1.9f4a689973ab3p-4, 0x1.12b14da5555dbp-3, 0x1.664c2f837b4a2p-2,
      0x1.efd21ff2e48e8p-2, 0x1.e39c99d1ce429p+1}},
    {"Box261", {"3.712", "0.172", "2.450", "0.339", "0.675", "0.28", "1.53"},  // 1 nudges show
     {0x1.db22d0e560419p+1, 0x1.604189374bc6ap-3, 0x1.399999999999ap+1, 0x1.5b22d0e560419p-2,
      0x1.599999999999ap-1, 0x1.1eb851eb851ecp-2, 0x1.87ae147ae147bp+0, 0x1.e8f5c28f5c29p-1,
      0x1.46e4c0df58c09p-1, 0x1.760ded288ce71p+0, 0x1.a93dd97f62b6cp-1, 0x1.770f9d2bf5516p+1,
      0x1.0648952a53e59p+0, 0x1.76b86153ebd7bp+0, 0x1.e33de3001b79ap+0, 0x1.f8f5c28f5c29p+0,
      0x1.c916872b020c5p+0, 0x1.a4efefb8d46e6p+4}},
    {"Box262", {"1.09", "0.2256", "0.235", "0.54", "0.09", "0.24", "0.079"},  // 1 nudges show
     {0x1.170a3d70a3d71p+0, 0x1.ce075f6fd21ffp-3, 0x1.e147ae147ae14p-3, 0x1.147ae147ae148p-1,
      0x1.70a3d70a3d70ap-4, 0x1.eb851eb851eb8p-3, 0x1.4395810624dd3p-4, 0x1.51eb851eb851ep-2,
      0x1.f79c842fa5094p-3, 0x1.ab21815a07b34p-6, 0x1.03e425aee632p-3, 0x1.98726d04e618dp-2,
      0x1.265cba01defc8p-1, 0x1.684ebd6774824p-6, 0x1.68535617ccfd5p-9, 0x1.1eb851eb851ecp-4,
      0x1.d8e219652bd3cp-2, 0x1.dfb135fdf34c8p+2}},
    {"InvertedT89", {"0", "0", "2.491", "0.338", "0.918", "0.7160", "1.859"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.3ed916872b021p+1, 0x1.5a1cac083126fp-2, 0x1.d604189374bc7p-1,
      0x1.6e978d4fdf3b6p-1, 0x1.dbe76c8b43958p+0, 0x1.a24dd2f1a9fbep+0, 0x0p+0,
      0x1.84d045fe11127p+1, 0x1.af151e75360d1p-1, 0x1.f0958d9b5e95bp+1, 0x1.07730cda86b0ap+0,
      0x1.ada5fdf9d9db9p+0, 0x1.4f3a1c52103ebp+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box263", {"3.28", "0.1618", "3.507", "0.201", "0.378", "0.32", "2.894"},  // 1 nudges show
     {0x1.a3d70a3d70a3dp+1, 0x1.4b5dcc63f1412p-3, 0x1.c0e5604189375p+1, 0x1.9ba5e353f7ceep-3,
      0x1.83126e978d4fep-2, 0x1.47ae147ae147bp-2, 0x1.726e978d4fdf4p+1, 0x1.65604189374bcp-1,
      0x1.0fb86f47b677fp-1, 0x1.028fc0d2c386dp+1, 0x1.68e991ff7164dp-1, 0x1.a0b841248d7ep+1,
      0x1.8fdf48fb55da7p+0, 0x1.143e18ff888eep+2, 0x1.9c5c3dc19b262p+2, 0x1.772b020c49ba6p+1,
      0x1.89a6b50b0f27cp+1, 0x1.938c986fcb834p+5}},
    {"Box264", {"0.358", "0.579", "1.202", "0.579", "0.098", "0.14", "0.960"},  // 1 nudges show
     {0x1.6e978d4fdf3b6p-2, 0x1.2872b020c49bap-1, 0x1.33b645a1cac08p+0, 0x1.2872b020c49bap-1,
      0x1.916872b020c4ap-4, 0x1.1eb851eb851ecp-3, 0x1.eb851eb851eb8p-1, 0x1.e76c8b4395811p-3,
      0x1.a883771865518p-3, 0x1.d3ed527e52158p-3, 0x1.64549b62c7757p-1, 0x1.21b866e43aa7ap+0,
      0x1.741600e420946p-1, 0x1.cf89089aab0aap-2, 0x1.2423e4acd657ep-5, 0x1.e978d4fdf3b64p-3,
      0x1.89fbe76c8b439p+0, 0x1.b85c290d69fe3p+4}},
    {"Box265", {"1.519", "0.563", "0.684", "0.563", "0.1655", "0.10", "0.82"},  // 1 nudges show
     {0x1.84dd2f1a9fbe7p+0, 0x1.204189374bc6ap-1, 0x1.5e353f7ced917p-1, 0x1.204189374bc6ap-1,
      0x1.52f1a9fbe76c9p-3, 0x1.999999999999ap-4, 0x1.a3d70a3d70a3dp-1, 0x1.0fdf3b645a1cbp-2,
      0x1.b5dc6195464dbp-1, 0x1.bddebd9018e75p-3, 0x1.8a558ea7ce0fcp-2, 0x1.753f6c2699c7bp+0,
      0x1.322a87fe23e08p+0, 0x1.21900bea923d1p-1, 0x1.c7511bd5f09fdp-4, 0x1.1a3d70a3d70a4p-1,
      0x1.620c49ba5e354p+0, 0x1.8250ea66f423cp+4}},
    {"TSection95", {"0.3627", "1.8174", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.7367a0f9096bcp-2, 0x1.d141205bc01a3p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.517edbd325009p-1, 0x0p+0, 0x0p+0, 0x1.517edbd325009p-1, 0x1.d141205bc01a3p-1,
      0x1.73937eb39b594p-3, 0x1.9e0b1968f92b4p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box266", {"1.61", "0.27", "3.4957", "0.299", "0.883", "0.4574", "0.488"},  // 1 nudges show
     {0x1.9c28f5c28f5c3p+0, 0x1.147ae147ae148p-2, 0x1.bf7318fc50481p+1, 0x1.322d0e5604189p-2,
      0x1.c4189374bc6a8p-1, 0x1.d460aa64c2f83p-2, 0x1.f3b645a1cac08p-2, 0x1.572474538ef35p+0,
      0x1.bd21ff2e48e8bp-2, 0x1.4ee82fffa20c3p-1, 0x1.0b932a13cfc09p+0, 0x1.1127e0ef99807p+1,
      0x1.b5bb2cc5859d2p-2, 0x1.c0f178bbde91ap-3, 0x1.f17e845fff166p-3, 0x1.e12d77318fc51p-1,
      0x1.8b851eb851eb8p-1, 0x1.26011ec294cb6p+3}},
    {"Box267", {"0.423", "0.353", "1.092", "0.353", "0.1857", "0.170", "0.99"},  // 1 nudges show
     {0x1.b126e978d4fdfp-2, 0x1.6978d4fdf3b64p-2, 0x1.178d4fdf3b646p+0, 0x1.6978d4fdf3b64p-2,
      0x1.7c504816f0069p-3, 0x1.5c28f5c28f5c3p-3, 0x1.fae147ae147aep-1, 0x1.6c3c9eecbfb16p-2,
      0x1.31ce28ed5f138p-3, 0x1.68982cb20fb23p-2, 0x1.8aba387592535p-2, 0x1.c61cbccf28c7ap-1,
      0x1.56a2226a9e76bp-1, 0x1.fa1351ae6610fp-3, 0x1.ede1c1de862dap-6, 0x1.f6113404ea4a8p-3,
      0x1.57ced916872bp+0, 0x1.085634fa77d91p+4}},
    {"InvertedT90", {"0", "0", "1.902", "0.286", "0.8637", "0", "2.56"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.e6e978d4fdf3bp+0, 0x1.24dd2f1a9fbe7p-2, 0x1.ba36e2eb1c433p-1, 0x0p+0,
      0x1.47ae147ae147bp+1, 0x1.ba36e2eb1c433p-1, 0x0p+0, 0x1.1b0468448cf7dp+1,
      0x1.16837f7be121ep-1, 0x1.60a5482385404p+1, 0x1.48f8065793826p+0, 0x1.0c31a62755212p+1,
      0x1.c935a3b69d76bp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT91", {"0", "0", "1.373", "0.236", "0.60", "0", "1.31"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.5f7ced916872bp+0, 0x1.e353f7ced9168p-3, 0x1.3333333333333p-1, 0x0p+0,
      0x1.4f5c28f5c28f6p+0, 0x1.3333333333333p-1, 0x0p+0, 0x1.926e978d4fdf4p-1,
      0x1.4bcdfefbf401cp-2, 0x1.1c2acb85a4f01p+0, 0x1.54a93f82c507cp-1, 0x1.0107c272e2554p-2,
      0x1.293c2f4ec8b4ep-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection96", {"1.86", "0.280", "0", "0", "0.544", "0.407", "1.537"},  // 1 nudges show
     {0x1.dc28f5c28f5c3p+0, 0x1.1eb851eb851ecp-2, 0x0p+0, 0x0p+0, 0x1.16872b020c49cp-1,
      0x1.a0c49ba5e353fp-2, 0x1.8978d4fdf3b64p+0, 0x1.e6e978d4fdf3cp-1, 0x1.0aa64c2f837b5p-1,
      0x1.76311e85fd04ap+0, 0x0p+0, 0x1.fb84449dbec24p+0, 0x1.01d573790ef53p+0,
      0x1.3757396e44aa3p-1, 0x1.2214342122b8ep-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box268", {"2.496", "0.227", "0.37", "0.515", "0.5200", "0.2321", "0.11"},  // 1 nudges show
     {0x1.3f7ced916872bp+1, 0x1.d0e5604189375p-3, 0x1.7ae147ae147aep-2, 0x1.07ae147ae147bp-1,
      0x1.0a3d70a3d70a4p-1, 0x1.db573eab367a1p-3, 0x1.c28f5c28f5c29p-4, 0x1.8113404ea4a8cp-1,
      0x1.221858bc59b8p-1, 0x1.52ddbdb5d8948p-4, 0x1.863f141205bcp-3, 0x1.ae03d57796399p-1,
      0x1.39bd6186fd011p-1, 0x1.46c04afd8cc6p-5, 0x1.d6ed3ff3b707dp-8, -0x1.8c7e28240b78p-8,
      0x1.ec8b439581062p-2, 0x1.7abff4c9ebb8cp+1}},
    {"TSection97", {"0.6076", "0.6946", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.371758e219653p-1, 0x1.63a29c779a6b5p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.b02afb2b59f5fp-2, 0x0p+0, 0x0p+0, 0x1.b02afb2b59f5fp-2, 0x1.63a29c779a6b5p-2,
      0x1.16029f33bf84ep-6, 0x1.94a562578a035p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box269", {"3.7035", "0.21", "0.542", "0.52", "0.6274", "0.596", "0.11"},  // 1 nudges show
     {0x1.da0c49ba5e354p+1, 0x1.ae147ae147ae1p-3, 0x1.15810624dd2f2p-1, 0x1.0a3d70a3d70a4p-1,
      0x1.413a92a305532p-1, 0x1.3126e978d4fdfp-1, 0x1.c28f5c28f5c29p-4, 0x1.3930be0ded288p+0,
      0x1.8e33482be8bc1p-1, 0x1.139b8887229e8p-3, 0x1.209aaa3ad18d3p-2, 0x1.31b3bfb58d152p+0,
      0x1.35b049b6c89b2p-1, 0x1.cc0697978a304p-5, 0x1.a911a82aabf4ep-7, -0x1.1d7dbf487fcbp-4,
      0x1.e666666666666p-2, 0x1.168fa6151525cp+0}},
    {"Box270", {"3.073", "0.442", "2.8238", "0.431", "0.718", "0.3396", "0.08"},  // 1 nudges show
     {0x1.895810624dd2fp+1, 0x1.c49ba5e353f7dp-2, 0x1.6972474538ef3p+1, 0x1.b95810624dd2fp-2,
      0x1.6f9db22d0e56p-1, 0x1.5bc01a36e2eb2p-2, 0x1.47ae147ae147bp-4, 0x1.0ebedfa43fe5cp+0,
      0x1.5bb7521144cbep+0, 0x1.5a8deb0fadf2ep-4, 0x1.37911998577a3p+0, 0x1.5478a52d4b92ap+1,
      0x1.f311b84e2e85fp-2, 0x1.b2b63306d6f31p-3, 0x1.c39cbd7cf8f8ap-2, 0x1.25c28f5c28f5cp+1,
      0x1.0872b020c49bap-1, 0x1.983c9ed6da419p+3}},
    {"Box271", {"3.0815", "0.2599", "0.951", "0.5281", "0.1892", "0.110", "0.09"},  // 1 nudges show
     {0x1.8a6e978d4fdf4p+1, 0x1.0a2339c0ebeep-2, 0x1.e6e978d4fdf3bp-1, 0x1.0e631f8a0902ep-1,
      0x1.837b4a2339c0fp-3, 0x1.c28f5c28f5c29p-4, 0x1.70a3d70a3d70ap-4, 0x1.32617c1bda512p-2,
      0x1.9a0d2f936b824p-1, 0x1.b93037d63022ep-6, 0x1.012362db976afp-1, 0x1.547d0a16da372p+0,
      0x1.1f9d825ba3063p-1, 0x1.6a87aee6018bdp-4, 0x1.007790f7eb1bfp-4, 0x1.9a5119ce075f6p-1,
      0x1.ef9db22d0e56p-2, 0x1.71e48c0aabe82p+3}},
    {"ISection48", {"1.118", "0.2712", "2.86", "0.314", "0.68", "0", "2.013"},  // 1 nudges show
     {0x1.1e353f7ced917p+0, 0x1.15b573eab367ap-2, 0x1.6e147ae147ae1p+1, 0x1.4189374bc6a7fp-2,
      0x1.5c28f5c28f5c3p-1, 0x0p+0, 0x1.01a9fbe76c8b4p+1, 0x1.5c28f5c28f5c3p-1,
      0x1.367a7af061269p-2, 0x1.5e6c4c5974e66p+0, 0x1.cbcbe61cffebp-1, 0x1.48f86f120692cp+1,
      0x1.0c76b728a20bep+0, 0x1.e48d6f618ccdap+0, 0x1.99663399ea1abp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box272", {"1.73", "0.5309", "0.38", "0.2554", "0.2739", "0.50", "0.0670"},  // 1 nudges show
     {0x1.bae147ae147aep+0, 0x1.0fd21ff2e48e9p-1, 0x1.851eb851eb852p-2, 0x1.058793dd97f63p-2,
      0x1.18793dd97f62bp-2, 0x1p-1, 0x1.126e978d4fdf4p-4, 0x1.8c3c9eecbfb16p-1, 0x1.d63ffef39086p-1,
      0x1.a8c40eb829a7ap-5, 0x1.8d8665e02ea97p-4, 0x1.113e864d8c7adp+0, 0x1.101f16d584a6ap-1,
      0x1.67bb09183b424p-5, 0x1.1f0dafdf0dcfdp-5, -0x1.c779a6b50b1p-8, 0x1.d7318fc504818p-2,
      0x1.47adbc6fa3ae4p+1}},
    {"InvertedT92", {"0", "0", "1.215", "0.358", "0.4968", "0.89", "2.4094"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.370a3d70a3d71p+0, 0x1.6e978d4fdf3b6p-2, 0x1.fcb923a29c77ap-2,
      0x1.c7ae147ae147bp-1, 0x1.3467381d7dbf5p+1, 0x1.6305532617c1cp+0, 0x0p+0,
      0x1.abb18d0059165p+1, 0x1.bd68c692f6e83p-2, 0x1.e35ea5d2b7f35p+1, 0x1.6740075b77898p+0,
      0x1.2dd1c3fa7b5dap+1, 0x1.6331f9c713e4ep+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box273", {"3.43", "0.248", "2.543", "0.293", "0.4346", "0.13", "1.192"},  // 1 nudges show
     {0x1.b70a3d70a3d71p+1, 0x1.fbe76c8b43958p-3, 0x1.45810624dd2f2p+1, 0x1.2c083126e978dp-2,
      0x1.bd07c84b5dcc6p-2, 0x1.0a3d70a3d70a4p-3, 0x1.3126e978d4fdfp+0, 0x1.2113404ea4a8cp-1,
      0x1.b387160956c0ep-1, 0x1.5893e01c34e9ep-1, 0x1.7d7d9dba908a2p-1, 0x1.226624f8070d4p+1,
      0x1.d48899cec7859p-1, 0x1.e110c112b69dp-1, 0x1.64b6a101a4f93p+0, 0x1.215e9e1b089ap+1,
      0x1.7666666666666p+0, 0x1.f7253a553cc7ep+4}},
    {"Box274", {"0.2498", "0.35", "3.12", "0.081", "0.980", "0.4616", "2.733"},  // 1 nudges show
     {0x1.ff972474538efp-3, 0x1.6666666666666p-2, 0x1.8f5c28f5c28f6p+1, 0x1.4bc6a7ef9db23p-4,
      0x1.f5c28f5c28f5cp-1, 0x1.d8adab9f559b4p-2, 0x1.5dd2f1a9fbe77p+1, 0x1.710cb295e9e1bp+0,
      0x1.661cffeb074a7p-4, 0x1.f84e6842df78ap+1, 0x1.02c9081c2e33fp-2, 0x1.11ec38a2debccp+2,
      0x1.655a6a2428a48p+0, 0x1.93347e2a4755cp+1, 0x1.b9bbcb7c546d5p+1, -0x1.e24dd2f1a9fbep-2,
      0x1.796872b020c4ap+1, 0x1.1e2bb96cb2007p+1}},
    {"InvertedT93", {"0", "0.852", "0.263", "0.319", "0.509", "0", "0.676"},  // 1 nudges show
     {0x0p+0, 0x1.b4395810624ddp-1, 0x1.0d4fdf3b645a2p-2, 0x1.46a7ef9db22d1p-2,
      0x1.049ba5e353f7dp-1, 0x0p+0, 0x1.5a1cac083126fp-1, 0x1.049ba5e353f7dp-1, 0x0p+0,
      0x1.60578e5c4eb57p-2, 0x1.57a46173b85e8p-4, 0x1.b640a6b93ccd1p-2, 0x1.1e7388dcb34d9p-1,
      0x1.f3dc6ff1a4c8ap-6, 0x1.15e4e9ab097cap-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT94", {"0", "0.566", "0.966", "0.717", "0.709", "0", "0.528"},  // 1 nudges show
     {0x0p+0, 0x1.21cac083126e9p-1, 0x1.ee978d4fdf3b6p-1, 0x1.6f1a9fbe76c8bp-1,
      0x1.6b020c49ba5e3p-1, 0x0p+0, 0x1.0e5604189374cp-1, 0x1.6b020c49ba5e3p-1, 0x0p+0,
      0x1.7f562174c4cep-2, 0x1.629f59ccfaeffp-1, 0x1.11253543aeab8p+0, 0x1.27604be873b7ep-1,
      0x1.0f6f8870a8ec6p-3, 0x1.55dac62538585p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT95", {"0", "0.835", "0.230", "0.179", "0.679", "0", "0.692"},  // 1 nudges show
     {0x0p+0, 0x1.ab851eb851eb8p-1, 0x1.d70a3d70a3d71p-3, 0x1.6e978d4fdf3b6p-3,
      0x1.5ba5e353f7ceep-1, 0x0p+0, 0x1.624dd2f1a9fbep-1, 0x1.5ba5e353f7ceep-1, 0x0p+0,
      0x1.e12513b5bf6a1p-2, 0x1.5143bf727136ap-5, 0x1.05a6c5d206c87p-1, 0x1.f5ac65bbe94e1p-2,
      0x1.aaa14874a3bc9p-6, 0x1.ff79a42a96189p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection98", {"0.41", "2.864", "0", "0", "1.0557", "0", "0.079"},  // 1 nudges show
     {0x1.a3d70a3d70a3dp-2, 0x1.6e978d4fdf3b6p+1, 0x0p+0, 0x0p+0, 0x1.0e425aee631f9p+0, 0x0p+0,
      0x1.4395810624dd3p-4, 0x1.0e425aee631f9p+0, 0x1.2c9afe1da7b0bp+0, 0x1.559b8d8fa01bap-4,
      0x0p+0, 0x1.41f4b6f6a1b27p+0, 0x1.69d5bc9ae1208p+0, 0x1.f14dd6a7970b8p-1,
      0x1.ebbfdc681da41p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection49", {"0.449", "1.30", "0.13", "1.530", "0.97", "0", "0.2547"},  // 1 nudges show
     {0x1.cbc6a7ef9db23p-2, 0x1.4cccccccccccdp+0, 0x1.0a3d70a3d70a4p-3, 0x1.87ae147ae147bp+0,
      0x1.f0a3d70a3d70ap-1, 0x0p+0, 0x1.04d013a92a305p-2, 0x1.f0a3d70a3d70ap-1,
      0x1.2adab9f559b3dp-1, 0x1.f9fa11a975afap-3, 0x1.9758e219652bep-3, 0x1.0797bb7308356p+0,
      0x1.ecf6f85644569p+0, 0x1.1e5f348ccd12fp-1, 0x1.28b56e7da637cp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT96", {"0", "0", "1.748", "0.3150", "0.46", "0", "2.646"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.bf7ced916872bp+0, 0x1.428f5c28f5c29p-2, 0x1.d70a3d70a3d71p-2, 0x0p+0,
      0x1.52b020c49ba5ep+1, 0x1.d70a3d70a3d71p-2, 0x0p+0, 0x1.3797cc39ffd61p+0,
      0x1.19eadd590c0adp-1, 0x1.c48d3ae685db8p+0, 0x1.2d46bd6c57b1dp+0, 0x1.8bb129039c808p+0,
      0x1.7b428cbadc3abp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT97", {"0", "0", "1.802", "0.3560", "0.0761", "0.5530", "1.63"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.cd4fdf3b645a2p+0, 0x1.6c8b439581062p-2, 0x1.37b4a2339c0ecp-4,
      0x1.1b22d0e560419p-1, 0x1.a147ae147ae14p+0, 0x1.4219652bd3c36p-1, 0x0p+0,
      0x1.0682c6ef3d3a1p+0, 0x1.487442c7fbacbp-1, 0x1.aabce8533b106p+0, 0x1.93e446350554fp-1,
      0x1.3ef1f6966d0e3p-1, 0x1.026731ff1514ep-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box275", {"3.150", "0.53", "0.288", "0.231", "0.161", "0.707", "0.11"},  // 1 nudges show
     {0x1.9333333333333p+1, 0x1.0f5c28f5c28f6p-1, 0x1.26e978d4fdf3bp-2, 0x1.d916872b020c5p-3,
      0x1.49ba5e353f7cfp-3, 0x1.69fbe76c8b439p-1, 0x1.c28f5c28f5c29p-4, 0x1.bc6a7ef9db22dp-1,
      0x1.ab645a1cac083p+0, 0x1.87160956c0d6fp-4, 0x1.107faa044ae86p-4, 0x1.d4ddb5525cc42p+0,
      0x1.249bc04e6f83cp-1, 0x1.025b91cfb6ef5p-4, 0x1.dbe116c10f849p-4, -0x1.2b020c49ba5e4p-3,
      0x1.f645a1cac0832p-2, 0x1.6a9af612d8f5ep+1}},
    {"Box276", {"2.6706", "0.226", "1.883", "0.307", "0.59", "0.79", "0.057"},  // 1 nudges show
     {0x1.55d63886594afp+1, 0x1.ced916872b021p-3, 0x1.e20c49ba5e354p+0, 0x1.3a5e353f7ced9p-2,
      0x1.2e147ae147ae1p-1, 0x1.947ae147ae148p-1, 0x1.d2f1a9fbe76c9p-5, 0x1.6147ae147ae14p+0,
      0x1.35053d56a2a4p-1, 0x1.4230fcf80dc33p-4, 0x1.27fa3b9ae0c17p-1, 0x1.42a2cc48428efp+0,
      0x1.47754a31c2827p-2, 0x1.37b91149f9148p-5, 0x1.f2168deb4105fp-5, 0x1.316872b020c4ap+0,
      0x1.4b4395810624ep-2, 0x1.43ebf4e781f76p+3}},
    {"TSection99", {"0.737", "0.3260", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.795810624dd2fp-1, 0x1.4dd2f1a9fbe77p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.ec0e7bc3c5bd1p-3, 0x0p+0, 0x0p+0, 0x1.ec0e7bc3c5bd1p-3, 0x1.4dd2f1a9fbe76p-3,
      0x1.16e6798246b02p-9, 0x1.92d96c2cfe6f8p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box277", {"2.431", "0.1625", "1.609", "0.1618", "0.963", "0.779", "1.907"},  // 1 nudges show
     {0x1.372b020c49ba6p+1, 0x1.4cccccccccccdp-3, 0x1.9be76c8b43958p+0, 0x1.4b5dcc63f1412p-3,
      0x1.ed0e560418937p-1, 0x1.8ed916872b021p-1, 0x1.e83126e978d5p+0, 0x1.bdf3b645a1cacp+0,
      0x1.9484b5dcc63f2p-2, 0x1.a9371971c10d8p+1, 0x1.0a9592a3dc12cp-2, 0x1.fd1a6281d557cp+1,
      0x1.267e6f250a9b9p+0, 0x1.b46ec5befa4f9p+0, 0x1.57d55ceffb723p-1, 0x1.79db22d0e5604p-1,
      0x1.08d9e83e425afp+1, 0x1.bd0a8ad8432c9p+3}},
    {"InvertedT98", {"0", "0", "0.871", "0.196", "0.85", "0", "0.586"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.bdf3b645a1cacp-1, 0x1.916872b020c4ap-3, 0x1.b333333333333p-1, 0x0p+0,
      0x1.2c083126e978dp-1, 0x1.b333333333333p-1, 0x0p+0, 0x1.fe0ded288ce6fp-2,
      0x1.5da059a73b42dp-3, 0x1.566f0cfe15443p-1, 0x1.8e899d3a8bbe5p-2, 0x1.1879a3ee006bfp-5,
      0x1.1b5bff5218bd6p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT99", {"0", "0", "0.059", "2.27", "0.6006", "0", "0.490"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.e353f7ced9168p-5, 0x1.228f5c28f5c29p+1, 0x1.3381d7dbf488p-1, 0x0p+0,
      0x1.f5c28f5c28f5cp-2, 0x1.3381d7dbf488p-1, 0x0p+0, 0x1.2d5b6805a2d73p-2, 0x1.1249e44fa0514p-3,
      0x1.b6805a2d72ffdp-2, 0x1.0aacb443afe91p+1, 0x1.e8d3829d8b667p-3, 0x1.8a9e61cd26edbp-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box278", {"3.412", "0.342", "1.4065", "0.239", "0.711", "0.697", "2.4272"},  // 1 nudges show
     {0x1.b4bc6a7ef9db2p+1, 0x1.5e353f7ced917p-2, 0x1.6810624dd2f1bp+0, 0x1.e978d4fdf3b64p-3,
      0x1.6c083126e978dp-1, 0x1.64dd2f1a9fbe7p-1, 0x1.36ae7d566cf42p+1, 0x1.6872b020c49bap+0,
      0x1.2aba387592536p+0, 0x1.b5708fb514496p+1, 0x1.58389f83be66p-2, 0x1.3aea5ff02a9fep+2,
      0x1.b09c3d0eb9c1dp+0, 0x1.0fe2a8a01ef9dp+2, 0x1.2aed1e52ad808p+0, 0x1.67ae147ae147cp-1,
      0x1.5bdd97f62b6afp+1, 0x1.96e0accd3893p+3}},
    {"ISection50", {"0.79", "0.273", "2.775", "0.167", "0.680", "0", "2.869"},  // 1 nudges show
     {0x1.947ae147ae148p-1, 0x1.178d4fdf3b646p-2, 0x1.6333333333333p+1, 0x1.5604189374bc7p-3,
      0x1.5c28f5c28f5c3p-1, 0x0p+0, 0x1.6f3b645a1cac1p+1, 0x1.5c28f5c28f5c3p-1,
      0x1.b9b13165d3998p-3, 0x1.f36f7e3d1cc11p+0, 0x1.da8c154c985f1p-2, 0x1.50a454de7ea6p+1,
      0x1.767d16a1f6df7p+0, 0x1.71f28220fea27p+1, 0x1.0e7d65b79937dp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box279", {"2.429", "0.202", "3.247", "0.292", "0.565", "0.55", "0.1148"},  // 1 nudges show
     {0x1.36e978d4fdf3bp+1, 0x1.9db22d0e56042p-3, 0x1.9f9db22d0e56p+1, 0x1.2b020c49ba5e3p-2,
      0x1.2147ae147ae14p-1, 0x1.199999999999ap-1, 0x1.d63886594af4fp-4, 0x1.1d70a3d70a3d7p+0,
      0x1.f66f0cfe15443p-2, 0x1.0625e99e94ab2p-3, 0x1.e57082491afbfp-1, 0x1.9118c197e5646p+0,
      0x1.1a8a9ef208c7cp-2, 0x1.a6e3c631b4552p-5, 0x1.ca271c9ab1035p-4, 0x1.df1a9fbe76c8ap+0,
      0x1.727bb2fec56d6p-2, 0x1.0f8e6b3919321p+4}},
    {"InvertedT100", {"0", "0", "3.2264", "0.297", "0.535", "0", "0.88"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.9cfaacd9e83e4p+1, 0x1.3020c49ba5e35p-2, 0x1.11eb851eb851fp-1, 0x0p+0,
      0x1.c28f5c28f5c29p-1, 0x1.11eb851eb851fp-1, 0x0p+0, 0x1.e219652bd3c37p-2,
      0x1.ea9e89c362c0bp-1, 0x1.6dd59e2ca6513p+0, 0x1.5e997b1990391p-2, 0x1.2c911a0a41672p-3,
      0x1.be0c4e137ba33p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection51", {"0.36", "1.9695", "0.11", "2.8729", "2.39", "0", "0.362"},  // 1 nudges show
     {0x1.70a3d70a3d70ap-2, 0x1.f83126e978d5p+0, 0x1.c28f5c28f5c29p-4, 0x1.6fbb2fec56d5dp+1,
      0x1.31eb851eb851fp+1, 0x0p+0, 0x1.72b020c49ba5ep-2, 0x1.31eb851eb851fp+1,
      0x1.6b04ab606b7aap-1, 0x1.baf8df7a4e7acp-1, 0x1.439a7c17a8933p-2, 0x1.e3e56473471f8p+0,
      0x1.9c41bee28810dp+1, 0x1.18c9b8db592b4p+1, 0x1.002264d91f4d4p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box280", {"1.3716", "0.1165", "1.8181", "0.244", "0.0861", "0.843", "0.203"},  // 1 nudges show
     {0x1.5f212d77318fcp+0, 0x1.dd2f1a9fbe76dp-4, 0x1.d16f0068db8bbp+0, 0x1.f3b645a1cac08p-3,
      0x1.60aa64c2f837bp-4, 0x1.af9db22d0e56p-1, 0x1.9fbe76c8b4396p-3, 0x1.dbb2fec56d5cfp-1,
      0x1.4740b6a974d8fp-3, 0x1.82448b4a4b7dbp-3, 0x1.c64360a7e0844p-2, 0x1.958300d0e057cp-1,
      0x1.029b36d56735ap-2, 0x1.6f6288a70cc4ep-6, 0x1.f0303136b408p-6, 0x1.d068db8bac71p-1,
      0x1.8872b020c49bbp-2, 0x1.068bad44f1fc3p+4}},
    {"TSection100", {"1.2751", "1.5354", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.466cf41f212d7p+0, 0x1.890ff97247454p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.f531a137c8993p+0, 0x0p+0, 0x0p+0, 0x1.f531a137c8993p+0, 0x1.890ff97247453p-1,
      0x1.89d8d662699ap-2, 0x1.0e2f71858699ap-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box281", {"1.99", "0.257", "3.621", "0.241", "0.48", "0.7794", "2.1201"},  // 1 nudges show
     {0x1.fd70a3d70a3d7p+0, 0x1.072b020c49ba6p-2, 0x1.cf7ced916872bp+1, 0x1.ed916872b020cp-3,
      0x1.eb851eb851eb8p-2, 0x1.8f0d844d013a9p-1, 0x1.0f5f6fd21ff2ep+1, 0x1.426809d495182p+0,
      0x1.05da272862f5ap-1, 0x1.55c453d76d8f9p+1, 0x1.becd6c2efd439p-1, 0x1.03771c56a2cefp+2,
      0x1.326616a9ee36p+0, 0x1.736ff58277206p+1, 0x1.19f3e7b43ca0dp+1, 0x1.5c3c9eecbfb16p+0,
      0x1.2f3eab367a0f9p+1, 0x1.2e9a46f6350ebp+4}},
    {"ISection52", {"0.102", "0.84", "0.21", "0.56", "2.636", "0", "0.090"},  // 1 nudges show
     {0x1.a1cac083126e9p-4, 0x1.ae147ae147ae1p-1, 0x1.ae147ae147ae1p-3, 0x1.1eb851eb851ecp-1,
      0x1.516872b020c4ap+1, 0x0p+0, 0x1.70a3d70a3d70ap-4, 0x1.516872b020c4ap+1,
      0x1.5ef1fddebd901p-4, 0x1.e5de15ca6ca04p-3, 0x1.e1b089a027526p-4, 0x1.c317acc4ef88cp-2,
      0x1.37a4ee4037e0cp-1, 0x1.413bd0d26b7c6p-5, 0x1.23431d8ab0396p-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box282", {"1.7467", "0.2804", "0.96", "0.28", "0.281", "0.765", "0.248"},  // 1 nudges show
     {0x1.bf27bb2fec56dp+0, 0x1.1f212d77318fcp-2, 0x1.eb851eb851eb8p-1, 0x1.1eb851eb851ecp-2,
      0x1.1fbe76c8b4396p-2, 0x1.87ae147ae147bp-1, 0x1.fbe76c8b43958p-3, 0x1.0bc6a7ef9db23p+0,
      0x1.f5877e640913fp-2, 0x1.09a2403148777p-2, 0x1.13404ea4a8c16p-2, 0x1.049a834e7e933p+0,
      0x1.d87a07e146dbp-2, 0x1.c99e862608b1cp-5, 0x1.4d68522a8b91ep-5, 0x1.bf7ced916872ap-2,
      0x1.0e703afb7e91p-1, 0x1.6c1eb83b61eadp+2}},
    {"Webs18", {"0", "0", "0", "0", "0.2378", "0", "1.27"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.e703afb7e91p-3, 0x0p+0, 0x1.451eb851eb852p+0,
      0x1.e703afb7e91p-3, 0x0p+0, 0x1.35410f94c8798p-2, 0x0p+0, 0x1.35410f94c8798p-2,
      0x1.451eb851eb852p-1, 0x1.4c87da285c7aap-5, 0x1.49124d4dd8cc7p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box283", {"3.983", "0.115", "1.44", "0.27", "0.968", "0.1215", "2.73"},  // 1 nudges show
     {0x1.fdd2f1a9fbe77p+1, 0x1.d70a3d70a3d71p-4, 0x1.70a3d70a3d70ap+0, 0x1.147ae147ae148p-2,
      0x1.ef9db22d0e56p-1, 0x1.f1a9fbe76c8b4p-4, 0x1.5d70a3d70a3d7p+1, 0x1.16e978d4fdf3bp+0,
      0x1.d509bf9c62a1cp-2, 0x1.7cb702602c908p+1, 0x1.8e219652bd3c4p-2, 0x1.e91c6d1e108c4p+1,
      0x1.a723f020c9b37p+0, 0x1.d34662f612a4bp+1, 0x1.6fe1171bbc427p-1, 0x1.ca5e353f7ced9p-1,
      0x1.76147ae147ae1p+1, 0x1.3162937b63abp+5}},
    {"Box284", {"1.305", "0.490", "0.697", "0.490", "0.063", "0.08", "0.64"},  // 1 nudges show
     {0x1.4e147ae147ae1p+0, 0x1.f5c28f5c28f5cp-2, 0x1.64dd2f1a9fbe7p-1, 0x1.f5c28f5c28f5cp-2,
      0x1.020c49ba5e354p-4, 0x1.47ae147ae147bp-4, 0x1.47ae147ae147bp-1, 0x1.24dd2f1a9fbe8p-3,
      0x1.4765fd8adab9fp-1, 0x1.76ddaceee0f3ep-4, 0x1.5dba0a5269595p-2, 0x1.128f5c28f5c29p+0,
      0x1.ef139287fcd22p-1, 0x1.3cea2d084dd38p-2, 0x1.038bcede5b3fdp-4, 0x1.404189374bc6ap-1,
      0x1.2147ae147ae14p+0, 0x1.14eaa33c7cec6p+5}},
    {"Box285", {"1.669", "0.29", "1.206", "0.279", "0.904", "0.7384", "2.136"},  // 1 nudges show
     {0x1.ab4395810624ep+0, 0x1.28f5c28f5c28fp-2, 0x1.34bc6a7ef9db2p+0, 0x1.1db22d0e56042p-2,
      0x1.ced916872b021p-1, 0x1.7a0f9096bb98cp-1, 0x1.116872b020c4ap+1, 0x1.a474538ef34d6p+0,
      0x1.efa05143bf727p-2, 0x1.c10b98ba7688fp+1, 0x1.588ca3e7d1351p-2, 0x1.15089baff44efp+2,
      0x1.63867df3f5d6p+0, 0x1.446e1c4edd58p+1, 0x1.9b808da2608d3p-2, 0x1.8a0902de00d1cp-2,
      0x1.35d2f1a9fbe77p+1, 0x1.152c87d086e2fp+3}},
    {"Webs19", {"0", "0", "0", "0", "0.366", "0.532", "1.50"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.76c8b43958106p-2, 0x1.10624dd2f1aap-1, 0x1.8p+0,
      0x1.cbc6a7ef9db23p-1, 0x0p+0, 0x1.58d4fdf3b645ap+0, 0x0p+0, 0x1.58d4fdf3b645ap+0,
      0x1.8000000000001p-1, 0x1.029fbe76c8b44p-2, 0x1.d0d1ed41be052p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection53", {"1.95", "0.1904", "0.833", "0.1624", "0.9160", "0", "1.8749"},  // 1 nudges show
     {0x1.f333333333333p+0, 0x1.85f06f6944674p-3, 0x1.aa7ef9db22d0ep-1, 0x1.4c985f06f6944p-3,
      0x1.d4fdf3b645a1dp-1, 0x0p+0, 0x1.dff972474538fp+0, 0x1.d4fdf3b645a1dp-1,
      0x1.7c30d306a2b17p-2, 0x1.b7a813afe02dp+0, 0x1.150d42dea1e16p-3, 0x1.1caaf866ae8acp+1,
      0x1.35d520c03715dp+0, 0x1.0380b068432c7p+0, 0x1.5a8ff918408a7p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box286", {"0.779", "0.565", "1.500", "0.565", "0.09", "0.137", "0.23"},  // 1 nudges show
     {0x1.8ed916872b021p-1, 0x1.2147ae147ae14p-1, 0x1.8p+0, 0x1.2147ae147ae14p-1,
      0x1.70a3d70a3d70ap-4, 0x1.189374bc6a7fp-3, 0x1.d70a3d70a3d71p-3, 0x1.d0e5604189375p-3,
      0x1.c2b2bfdb4cc25p-2, 0x1.abb44e50c5eb4p-5, 0x1.b1eb851eb851ep-1, 0x1.570014f8b588ep+0,
      0x1.1e48315a605dap-1, 0x1.bf37f8d4881d4p-3, 0x1.3986ab93b118dp-4, 0x1.54bc6a7ef9db2p-1,
      0x1.970a3d70a3d7p-1, 0x1.0fdf40e6a531bp+4}},
    {"Box287", {"2.8869", "0.300", "3.613", "0.2583", "0.185", "0.93", "0.2009"},  // 1 nudges show
     {0x1.7185f06f69446p+1, 0x1.3333333333333p-2, 0x1.ce76c8b439581p+1, 0x1.087fcb923a29cp-2,
      0x1.7ae147ae147aep-3, 0x1.dc28f5c28f5c3p-1, 0x1.9b71758e21965p-3, 0x1.1d70a3d70a3d7p+0,
      0x1.bb6d86ec17ebap-1, 0x1.cac258d5842b7p-3, 0x1.ddd15ba7c683p-1, 0x1.02fbde324fde6p+1,
      0x1.70b1a9111c61cp-2, 0x1.daf400d08a868p-4, 0x1.03da193627bc3p-2, 0x1.2a29c779a6b5p+1,
      0x1.eb923a29c779ap-2, 0x1.3e4d74ce762cp+4}},
    {"Webs20", {"0", "0", "0", "0", "0.51", "0.68", "1.27"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.051eb851eb852p-1, 0x1.5c28f5c28f5c3p-1,
      0x1.451eb851eb852p+0, 0x1.30a3d70a3d70ap+0, 0x0p+0, 0x1.82e48e8a71de6p+0, 0x0p+0,
      0x1.82e48e8a71de6p+0, 0x1.451eb851eb852p-1, 0x1.a0034f791d5b9p-3, 0x1.46b6e5aaf6c88p-2,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box288", {"2.9614", "0.30", "2.969", "0.262", "0.757", "0.66", "1.882"},  // 1 nudges show
     {0x1.7b0f27bb2fec5p+1, 0x1.3333333333333p-2, 0x1.7c083126e978dp+1, 0x1.0c49ba5e353f8p-2,
      0x1.8395810624dd3p-1, 0x1.51eb851eb851fp-1, 0x1.e1cac083126e9p+0, 0x1.6ac083126e979p+0,
      0x1.c6defc7a3981fp-1, 0x1.5559817b95a29p+1, 0x1.8e4606748e475p-1, 0x1.1551611ba3ca7p+2,
      0x1.3bf761f782b55p+0, 0x1.5f699264d8b9bp+1, 0x1.114d05d58659ap+2, 0x1.205f06f694467p+1,
      0x1.14dd2f1a9fbe7p+1, 0x1.63e3d803490bbp+4}},
    {"Box289", {"1.116", "0.423", "0.306", "0.423", "0.17", "0.104", "0.95"},  // 1 nudges show
     {0x1.1db22d0e56042p+0, 0x1.b126e978d4fdfp-2, 0x1.395810624dd2fp-2, 0x1.b126e978d4fdfp-2,
      0x1.5c28f5c28f5c3p-3, 0x1.a9fbe76c8b439p-4, 0x1.e666666666666p-1, 0x1.189374bc6a7fp-2,
      0x1.e365cb35f3d7ep-2, 0x1.0a8c154c985f1p-2, 0x1.0916ca46e08f2p-3, 0x1.b93ea2d2fe3f4p-1,
      0x1.2bc247b796131p+0, 0x1.fb8c84ad8f795p-3, 0x1.2675272959809p-6, 0x1.5a1cac083126ep-3,
      0x1.5f7ced916872bp+0, 0x1.613d3a2794605p+4}},
    {"Box290", {"3.633", "0.206", "0.441", "0.271", "0.053", "0.988", "1.759"},  // 1 nudges show
     {0x1.d10624dd2f1aap+1, 0x1.a5e353f7ced91p-3, 0x1.c395810624dd3p-2, 0x1.15810624dd2f2p-2,
      0x1.b22d0e5604189p-5, 0x1.f9db22d0e5604p-1, 0x1.c24dd2f1a9fbep+0, 0x1.0a7ef9db22d0ep+0,
      0x1.7f2e05ccc89b1p-1, 0x1.d4c436fc158fap+0, 0x1.e9845dc832336p-4, 0x1.5979bfdf7e803p+1,
      0x1.60c3d7d7e40f1p+0, 0x1.2e6fc7b378531p+0, 0x1.6cafbbf67d616p-7, -0x1.45a1cac083124p-4,
      0x1.ff5c28f5c28f5p+0, 0x1.383fd0dfde207p+5}},
    {"Box291", {"1.418", "0.473", "0.672", "0.473", "0.20", "0.057", "0.698"},  // 1 nudges show
     {0x1.6b020c49ba5e3p+0, 0x1.e45a1cac08312p-2, 0x1.5810624dd2f1bp-1, 0x1.e45a1cac08312p-2,
      0x1.999999999999ap-3, 0x1.d2f1a9fbe76c9p-5, 0x1.65604189374bcp-1, 0x1.072b020c49ba6p-2,
      0x1.5767d34df04ddp-1, 0x1.6f61ed5ae1cdep-3, 0x1.457c0b1359792p-2, 0x1.2aff2a172abefp+0,
      0x1.ff6e5aff0a425p-1, 0x1.4fef3fdb8f133p-2, 0x1.0a0c8c1fe073bp-4, 0x1.1645a1cac0832p-1,
      0x1.2bc6a7ef9db22p+0, 0x1.cb26bc47743a3p+4}},
    {"Box292", {"3.124", "0.189", "1.7861", "0.2360", "0.960", "0.183", "0.73"},  // 1 nudges show
     {0x1.8fdf3b645a1cbp+1, 0x1.83126e978d4fep-3, 0x1.c93dd97f62b6bp+0, 0x1.e353f7ced9168p-3,
      0x1.eb851eb851eb8p-1, 0x1.76c8b43958106p-3, 0x1.75c28f5c28f5cp-1, 0x1.249ba5e353f7dp+0,
      0x1.2e4da09cc319dp-1, 0x1.ab352a8438088p-1, 0x1.afa2d5827df42p-2, 0x1.d8aa1af11d0e3p+0,
      0x1.467d198ce8b6dp-1, 0x1.0b8e63c7c3c07p-2, 0x1.31b52a0b0eb87p-2, 0x1.36f0068db8bacp+0,
      0x1.e28f5c28f5c29p-1, 0x1.1b4820a3f21c1p+4}},
    {"ISection54", {"0.083", "0.512", "0.0902", "2.7403", "0.654", "0", "0.421"},  // 1 nudges show
     {0x1.53f7ced916873p-4, 0x1.0624dd2f1a9fcp-1, 0x1.71758e219652cp-4, 0x1.5ec226809d495p+1,
      0x1.4ed916872b021p-1, 0x0p+0, 0x1.af1a9fbe76c8bp-2, 0x1.4ed916872b021p-1,
      0x1.5c209246bf014p-5, 0x1.19f127f5e84f1p-2, 0x1.fa36eaf8b1d8p-3, 0x1.214857dd8c8dap-1,
      0x1.25aeb170df1e3p+1, 0x1.1608107de5fc5p-1, 0x1.584e35c689605p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box293", {"1.17", "0.569", "0.4001", "0.3196", "0.5492", "0.92", "0.117"},  // 1 nudges show
     {0x1.2b851eb851eb8p+0, 0x1.2353f7ced9168p-1, 0x1.99b3d07c84b5ep-2, 0x1.474538ef34d6ap-2,
      0x1.1930be0ded289p-1, 0x1.d70a3d70a3d71p-1, 0x1.df3b645a1cac1p-4, 0x1.781d7dbf487fdp+0,
      0x1.54da9003eea2p-1, 0x1.600b384266acep-3, 0x1.05e1bbf2340f8p-3, 0x1.ee55cd1115512p-1,
      0x1.2bdffc48ff8ffp-1, 0x1.fc58d260d0927p-5, -0x1.df36463f99ee6p+5, -0x1.56872b020c49cp-2,
      0x1.1f62b6ae7d567p-1, -0x1.347a38019af2ap-9}},
    {"Box294", {"1.168", "0.517", "0.545", "0.517", "0.082", "0.194", "0.2863"},  // 1 nudges show
     {0x1.2b020c49ba5e3p+0, 0x1.08b4395810625p-1, 0x1.170a3d70a3d71p-1, 0x1.08b4395810625p-1,
      0x1.4fdf3b645a1cbp-4, 0x1.8d4fdf3b645a2p-3, 0x1.252bd3c361134p-2, 0x1.1a9fbe76c8b44p-2,
      0x1.352c9d16fc9bcp-1, 0x1.43a9379c4e7fcp-4, 0x1.20870110a138p-2, 0x1.ede54492d707cp-1,
      0x1.96a93f6390783p-1, 0x1.2a929748c3f9p-3, 0x1.171bae1e3ecffp-5, 0x1.a0c49ba5e354p-2,
      0x1.9b4a2339c0ebfp-1, 0x1.f05e76acca296p+3}},
    {"Box295", {"0.580", "0.515", "1.208", "0.515", "0.065", "0.08", "0.242"},  // 1 nudges show
     {0x1.28f5c28f5c28fp-1, 0x1.07ae147ae147bp-1, 0x1.353f7ced91687p+0, 0x1.07ae147ae147bp-1,
      0x1.0a3d70a3d70a4p-4, 0x1.47ae147ae147bp-4, 0x1.ef9db22d0e56p-3, 0x1.28f5c28f5c29p-3,
      0x1.31de69ad42c3cp-2, 0x1.1f75104d551d7p-5, 0x1.3e86833c6002ap-1, 0x1.e96d0917d6b65p-1,
      0x1.04109fe2df16dp-1, 0x1.18188a73d73d7p-3, 0x1.078f31f200d7cp-5, 0x1.03d70a3d70a3dp-1,
      0x1.8395810624dd3p-1, 0x1.7145bec44fafdp+4}},
    {"Box296", {"2.368", "0.2786", "0.37", "0.234", "0.72", "0.56", "0.410"},  // 1 nudges show
     {0x1.2f1a9fbe76c8bp+1, 0x1.1d495182a9931p-2, 0x1.7ae147ae147aep-2, 0x1.df3b645a1cac1p-3,
      0x1.70a3d70a3d70ap-1, 0x1.1eb851eb851ecp-1, 0x1.a3d70a3d70a3dp-2, 0x1.47ae147ae147bp+0,
      0x1.51c772f0b8646p-1, 0x1.0cb295e9e1b08p-1, 0x1.62a1b5c7cd899p-4, 0x1.45671fc9c9e31p+0,
      0x1.31081570b52d3p-1, 0x1.165bb98be0277p-4, -0x1.0b712e5c12675p+4, -0x1.147ae147ae148p-2,
      0x1.5525460aa64c3p-1, -0x1.fb3615a9e8aacp-8}},
    {"Box297", {"2.0672", "0.091", "3.91", "0.153", "0.99", "0.74", "2.7773"},  // 1 nudges show
     {0x1.089a027525461p+1, 0x1.74bc6a7ef9db2p-4, 0x1.f47ae147ae148p+1, 0x1.395810624dd2fp-3,
      0x1.fae147ae147aep-1, 0x1.7ae147ae147aep-1, 0x1.637e90ff97247p+1, 0x1.bae147ae147aep+0,
      0x1.81428abf0b433p-3, 0x1.3380ae1049236p+2, 0x1.324b33daf8df8p-1, 0x1.65d428e1a0997p+2,
      0x1.6ee1fbe4f0e15p+0, 0x1.2c7a622b11ddp+2, 0x1.be29625885037p+0, 0x1.33c36113404ebp+0,
      0x1.731c432ca57a7p+1, 0x1.bea41a57138f8p+4}},
    {"InvertedT101", {"0", "0", "2.598", "0.3475", "0.479", "0", "2.55"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.4c8b439581062p+1, 0x1.63d70a3d70a3dp-2, 0x1.ea7ef9db22d0ep-2, 0x0p+0,
      0x1.4666666666666p+1, 0x1.ea7ef9db22d0ep-2, 0x0p+0, 0x1.38b0f27bb2fecp+0,
      0x1.ce3c74fb549f8p-1, 0x1.0fe7967caea74p+1, 0x1.01bc911cf8e0ap+0, 0x1.c2b11cc952195p+0,
      0x1.d9a9f56eeb094p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection101", {"0.1816", "2.941", "0", "0", "1.824", "0", "0.194"},  // 1 nudges show
     {0x1.73eab367a0f91p-3, 0x1.7872b020c49bap+1, 0x0p+0, 0x0p+0, 0x1.d2f1a9fbe76c9p+0, 0x0p+0,
      0x1.8d4fdf3b645a2p-3, 0x1.d2f1a9fbe76c9p+0, 0x1.1173aaf287718p-1, 0x1.6a593a2df9379p-2,
      0x0p+0, 0x1.c6a04809840d4p-1, 0x1.0a32632c451acp+0, 0x1.d16cc603c7739p-1,
      0x1.409e7ce932c22p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT102", {"0", "0", "0.344", "0.34", "0.954", "0.261", "1.505"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.604189374bc6ap-2, 0x1.5c28f5c28f5c3p-2, 0x1.e872b020c49bap-1,
      0x1.0b4395810624ep-2, 0x1.8147ae147ae14p+0, 0x1.370a3d70a3d7p+0, 0x0p+0, 0x1.d41d7dbf487fbp+0,
      0x1.df1172ef0ae53p-4, 0x1.f20e94ee392ep+0, 0x1.097b9499bb7e8p+0, 0x1.c2613d6726d08p-2,
      0x1.d72a55ae946abp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box298", {"1.0643", "0.251", "0.38", "0.3096", "0.93", "0.72", "0.211"},  // 1 nudges show
     {0x1.1075f6fd21ff3p+0, 0x1.010624dd2f1aap-2, 0x1.851eb851eb852p-2, 0x1.3d07c84b5dcc6p-2,
      0x1.dc28f5c28f5c3p-1, 0x1.70a3d70a3d70ap-1, 0x1.b020c49ba5e35p-3, 0x1.a666666666666p+0,
      0x1.118cf6f3e7c3dp-2, 0x1.64816f0068db8p-2, 0x1.e1e2de8709742p-4, 0x1.77438ecb097e3p-1,
      0x1.d47e0cbbad54bp-2, 0x1.921754b872dd7p-6, -0x1.7f884dd7fc3adp-4, -0x1.c7ae147ae147ap-2,
      0x1.f71758e219652p-2, -0x1.ffe630e947ea1p+0}},
    {"Box299", {"1.28", "0.1520", "0.24", "0.2266", "0.5685", "0.261", "0.315"},  // 1 nudges show
     {0x1.47ae147ae147bp+0, 0x1.374bc6a7ef9dbp-3, 0x1.eb851eb851eb8p-3, 0x1.d013a92a30553p-3,
      0x1.23126e978d4fep-1, 0x1.0b4395810624ep-2, 0x1.428f5c28f5c29p-2, 0x1.a8b4395810625p-1,
      0x1.8e757928e0c9ep-3, 0x1.0b9042d8c2a45p-2, 0x1.bd8383ad9f0a1p-5, 0x1.053db7f173754p-1,
      0x1.c6ef8f0d3696ep-2, 0x1.fc70ab71acc49p-7, 0x1.2366e6ae89197p-5, -0x1.65e353f7ced92p-3,
      0x1.02339c0ebedfap-1, 0x1.cbfb44820deb1p-1}},
    {"Box300", {"1.649", "0.543", "0.799", "0.543", "0.200", "0.181", "0.650"},  // 1 nudges show
     {0x1.a624dd2f1a9fcp+0, 0x1.1604189374bc7p-1, 0x1.9916872b020c5p-1, 0x1.1604189374bc7p-1,
      0x1.999999999999ap-3, 0x1.72b020c49ba5ep-3, 0x1.4cccccccccccdp-1, 0x1.8624dd2f1a9fcp-2,
      0x1.ca72c94b380ccp-1, 0x1.fb2fec56d5cfbp-3, 0x1.bc450268900c6p-2, 0x1.93b0a2ca9ac37p+0,
      0x1.0ae739f7ddd46p+0, 0x1.dd78dee7fbd6p-2, 0x1.41771cac42256p-3, 0x1.378d4fdf3b646p-1,
      0x1.316872b020c4ap+0, 0x1.d9846744795f1p+3}},
    {"ISection55", {"0.343", "2.928", "0.3048", "1.012", "1.57", "0", "0.357"},  // 1 nudges show
     {0x1.5f3b645a1cac1p-2, 0x1.76c8b43958106p+1, 0x1.381d7dbf487fdp-2, 0x1.03126e978d4fep+0,
      0x1.91eb851eb851fp+0, 0x0p+0, 0x1.6d916872b020cp-2, 0x1.91eb851eb851fp+0,
      0x1.011a11233df2bp+0, 0x1.1ef88b9778573p-1, 0x1.3bdc4f20cf836p-2, 0x1.df8d6ab72dff2p+0,
      0x1.f5584f42b3b0ep+0, 0x1.3fe561a80a856p+1, 0x1.08af67f5703d9p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection102", {"1.0039", "0.81", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.00ff972474539p+0, 0x1.9eb851eb851ecp-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.a056605ee568bp-1, 0x0p+0, 0x0p+0, 0x1.a056605ee568bp-1, 0x1.9eb851eb851edp-2,
      0x1.6c36434e8270dp-5, 0x1.731b1fe7e9c21p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box301", {"0.631", "0.442", "1.486", "0.442", "0.0829", "0.17", "0.504"},  // 1 nudges show
     {0x1.43126e978d4fep-1, 0x1.c49ba5e353f7dp-2, 0x1.7c6a7ef9db22dp+0, 0x1.c49ba5e353f7dp-2,
      0x1.538ef34d6a162p-4, 0x1.5c28f5c28f5c3p-3, 0x1.020c49ba5e354p-1, 0x1.02f837b4a233ap-2,
      0x1.1d987c6327ed8p-2, 0x1.050a965bf777ap-3, 0x1.5049a9973d9ecp-1, 0x1.102c46afe7b9bp+0,
      0x1.0d3ede1b782c1p-1, 0x1.93ea949121778p-3, 0x1.d598eabed8247p-5, 0x1.025460aa64c3p-1,
      0x1.e45a1cac08312p-1, 0x1.34252d6b8fb72p+4}},
    {"TSection103", {"1.9079", "1.9421", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.e86c226809d49p+0, 0x1.f12d77318fc5p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.da48569b6d2e5p+1, 0x0p+0, 0x0p+0, 0x1.da48569b6d2e5p+1, 0x1.f12d77318fc4fp-1,
      0x1.2a2564f9eb59ap+0, 0x1.ed6217b0ffb8p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT103", {"0", "0", "1.94", "1.345", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.f0a3d70a3d70ap+0, 0x1.5851eb851eb85p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.4dfd8adab9f55p+1, 0x1.4dfd8adab9f55p+1, 0x1.5851eb851eb85p-1,
      0x1.92cc490040b43p-2, 0x1.cc70697467fa2p-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection104", {"0.31", "2.944", "0", "0", "2.927", "0", "0.408"},  // 1 nudges show
     {0x1.3d70a3d70a3d7p-2, 0x1.78d4fdf3b645ap+1, 0x0p+0, 0x0p+0, 0x1.76a7ef9db22d1p+1, 0x0p+0,
      0x1.a1cac083126e9p-2, 0x1.76a7ef9db22d1p+1, 0x1.d3458cd20afa3p-1, 0x1.31b823c85c24cp+0,
      0x0p+0, 0x1.0dad7518b0d0fp+1, 0x1.dc29682cb11f9p-1, 0x1.107d8840ffeadp+1,
      0x1.676353d02527cp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection56", {"1.951", "0.365", "1.09", "0.1708", "0.9284", "0", "0.273"},  // 1 nudges show
     {0x1.f374bc6a7ef9ep+0, 0x1.75c28f5c28f5cp-2, 0x1.170a3d70a3d71p+0, 0x1.5dcc63f141206p-3,
      0x1.db573eab367a1p-1, 0x0p+0, 0x1.178d4fdf3b646p-2, 0x1.db573eab367a1p-1,
      0x1.6c9a5657fb69ap-1, 0x1.03893c544425p-2, 0x1.7d47bedb72821p-3, 0x1.26d8721c7d0e5p+0,
      0x1.dfea4cf58dd95p-2, 0x1.f86b6ade0fc4bp-5, 0x1.1bee0e01b3785p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection57", {"3.91", "0.141", "0.356", "0.213", "0.231", "0", "1.5729"},  // 1 nudges show
     {0x1.f47ae147ae148p+1, 0x1.20c49ba5e353fp-3, 0x1.6c8b439581062p-2, 0x1.b4395810624ddp-3,
      0x1.d916872b020c5p-3, 0x0p+0, 0x1.92a9930be0dedp+0, 0x1.d916872b020c5p-3,
      0x1.1a454de7ea5f8p-1, 0x1.740f5fef53e05p-2, 0x1.36976bc1eff9fp-4, 0x1.fb1feb57d24eep-1,
      0x1.6877a2360c426p+0, 0x1.8112cd4889f96p-2, 0x1.4cbd3440e72b5p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection105", {"1.0655", "0.75", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.10c49ba5e353fp+0, 0x1.8p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.9926e978d4fdep-1, 0x0p+0, 0x0p+0, 0x1.9926e978d4fdep-1, 0x1.7ffffffffffffp-2,
      0x1.32dd2f1a9fbe7p-5, 0x1.5b1528dc81d11p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box302", {"1.107", "0.2970", "1.42", "0.1763", "0.968", "0.0830", "0.39"},  // 1 nudges show
     {0x1.1b645a1cac083p+0, 0x1.3020c49ba5e35p-2, 0x1.6b851eb851eb8p+0, 0x1.690ff97247454p-3,
      0x1.ef9db22d0e56p-1, 0x1.53f7ced916873p-4, 0x1.8f5c28f5c28f6p-2, 0x1.0d0e560418937p+0,
      0x1.50ab713272431p-2, 0x1.a3ba3443d46b2p-2, 0x1.005ab3aabcd79p-2, 0x1.fa602c9081c2ep-1,
      0x1.a7bfb006f4ef5p-2, 0x1.0b9f20888a081p-4, 0x1.4525af723411ep-5, 0x1.29ba5e353f7cfp-1,
      0x1.40d844d013a93p-1, 0x1.ae8429d9a4b2ap+3}},
    {"InvertedT104", {"0", "0", "0.2778", "0.0820", "0.881", "0", "0.453"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.1c779a6b50b0fp-2, 0x1.4fdf3b645a1cbp-4, 0x1.c3126e978d4fep-1, 0x0p+0,
      0x1.cfdf3b645a1cbp-2, 0x1.c3126e978d4fep-1, 0x0p+0, 0x1.98abd5dc40076p-2,
      0x1.753891410583dp-6, 0x1.afff5ef0505fap-2, 0x1.2d1d01b32eee7p-2, 0x1.1294daa08d2bap-7,
      0x1.2fe6071f3056dp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box303", {"0.504", "0.237", "1.440", "0.187", "0.74", "0.772", "0.476"},  // 1 nudges show
     {0x1.020c49ba5e354p-1, 0x1.e5604189374bcp-3, 0x1.70a3d70a3d70ap+0, 0x1.7ef9db22d0e56p-3,
      0x1.7ae147ae147aep-1, 0x1.8b4395810624ep-1, 0x1.e76c8b439581p-2, 0x1.83126e978d4fep+0,
      0x1.e9424e592967p-4, 0x1.707e175d13d75p-1, 0x1.13be22e5de15cp-2, 0x1.1bc2b94d94078p+0,
      0x1.8812bb51cf04p-2, 0x1.d9008f7d2ae7bp-5, -0x1.9e4316de83be3p-3, -0x1.020c49ba5e354p-2,
      0x1.604189374bc6ap-1, -0x1.2e0faad8d1dc5p-1}},
    {"Box304", {"0.753", "0.39", "3.4557", "0.3738", "0.447", "0.5228", "1.0459"},  // 1 nudges show
     {0x1.8189374bc6a7fp-1, 0x1.8f5c28f5c28f6p-2, 0x1.ba5460aa64c3p+1, 0x1.7ec56d5cfaacep-2,
      0x1.c9ba5e353f7cfp-2, 0x1.0bac710cb295fp-1, 0x1.0bc01a36e2eb2p+0, 0x1.f089a02752546p-1,
      0x1.2cb7d41743e96p-2, 0x1.03aa120cc7e49p+0, 0x1.4aaf84119d0b7p+0, 0x1.4cc3c5921af53p+1,
      0x1.4012d365bc8eap-1, 0x1.7183e2d0677f2p-1, 0x1.e6b0d4d146448p-4, 0x1.1288ce703afb8p-2,
      0x1.6d844d013a92ap+0, 0x1.d51d44551a8d1p+2}},
    {"TSection106", {"0.72", "1.25", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.70a3d70a3d70ap-1, 0x1.4p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.cccccccccccccp-1, 0x0p+0, 0x0p+0, 0x1.cccccccccccccp-1, 0x1.4000000000001p-1, 0x1.ep-4,
      0x1.97f3b4140e7cap-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection58", {"0.467", "0.417", "0.952", "0.761", "0", "0", "0.927"},  // 1 nudges show
     {0x1.de353f7ced917p-2, 0x1.ab020c49ba5e3p-2, 0x1.e76c8b439581p-1, 0x1.85a1cac083127p-1, 0x0p+0,
      0x0p+0, 0x1.da9fbe76c8b44p-1, 0x0p+0, 0x1.8ed352220bc38p-3, 0x0p+0, 0x1.72edfe75bc44cp-1,
      0x1.d6a2d2fe3f35ap-1, 0x1.67417abf10bc1p-1, 0x1.8fe66d442b12cp-2, 0x1.3baa81c1db0c7p-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box305", {"2.63", "0.3715", "2.864", "0.3875", "0.86", "0.163", "0.1668"},  // 1 nudges show
     {0x1.50a3d70a3d70ap+1, 0x1.7c6a7ef9db22dp-2, 0x1.6e978d4fdf3b6p+1, 0x1.8cccccccccccdp-2,
      0x1.b851eb851eb85p-1, 0x1.4dd2f1a9fbe77p-3, 0x1.559b3d07c84b6p-3, 0x1.05e353f7ced91p+0,
      0x1.f43f3e0370cdcp-1, 0x1.5d769dec0eb17p-3, 0x1.1c1bda5119cep+0, 0x1.20f526882a058p+1,
      0x1.cdf7760fa257ap-2, 0x1.71ff70663d0fep-3, 0x1.6a52501e59b04p-2, 0x1.0f2b020c49ba6p+1,
      0x1.17b4a2339c0ecp-1, 0x1.e5016517cdaa5p+3}},
    {"Box306", {"1.081", "0.5564", "2.726", "0.546", "0.69", "0.097", "0.27"},  // 1 nudges show
     {0x1.14bc6a7ef9db2p+0, 0x1.1ce075f6fd22p-1, 0x1.5ced916872b02p+1, 0x1.178d4fdf3b646p-1,
      0x1.6147ae147ae14p-1, 0x1.8d4fdf3b645a2p-4, 0x1.147ae147ae148p-2, 0x1.92f1a9fbe76c8p-1,
      0x1.33f3aa8727a71p-1, 0x1.b32df505d0fa5p-3, 0x1.7d07852f7f499p+0, 0x1.26b38c89e69e3p+1,
      0x1.0ce5312dfb522p-1, 0x1.64b41007b84c4p-2, 0x1.4276e1cc54adbp-3, 0x1.6p-1,
      0x1.a474538ef34d7p-1, 0x1.84d433f080e65p+3}},
    {"Webs21", {"0", "0", "0", "0", "0.92", "0.910", "1.124"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.d70a3d70a3d71p-1, 0x1.d1eb851eb851fp-1,
      0x1.1fbe76c8b4396p+0, 0x1.d47ae147ae148p+0, 0x0p+0, 0x1.074927913e815p+1, 0x0p+0,
      0x1.074927913e815p+1, 0x1.1fbe76c8b4396p-1, 0x1.bb8155b081acep-3, 0x1.11e80d231ecabp-1,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection59", {"0.219", "1.5169", "0.15", "1.751", "1.2805", "0", "0.215"},  // 1 nudges show
     {0x1.c083126e978d5p-3, 0x1.84538ef34d6a1p+0, 0x1.3333333333333p-3, 0x1.c04189374bc6ap+0,
      0x1.47ced916872bp+0, 0x0p+0, 0x1.b851eb851eb85p-3, 0x1.47ced916872bp+0, 0x1.542c8670c7e93p-2,
      0x1.19ea35935fc3bp-2, 0x1.0cf41f212d773p-2, 0x1.bd856d92aa92p-1, 0x1.e47349cb4c611p+0,
      0x1.447da05404926p-1, 0x1.5790991da176cp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection107", {"0.0607", "2.882", "0", "0", "2.45", "0", "0.406"},  // 1 nudges show
     {0x1.f141205bc01a3p-5, 0x1.70e5604189375p+1, 0x0p+0, 0x0p+0, 0x1.399999999999ap+1, 0x0p+0,
      0x1.9fbe76c8b4396p-2, 0x1.399999999999ap+1, 0x1.6645945ec735bp-3, 0x1.fd495182a9932p-1,
      0x0p+0, 0x1.2b6d5b4d2db04p+0, 0x1.cba8aff1c311fp-2, 0x1.12dcefd2bf8a5p-1,
      0x1.92b93a0db7ca6p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT105", {"0", "0.907", "0.758", "0.712", "0.564", "0", "0.413"},  // 1 nudges show
     {0x0p+0, 0x1.d0624dd2f1aap-1, 0x1.84189374bc6a8p-1, 0x1.6c8b439581062p-1, 0x1.20c49ba5e353fp-1,
      0x0p+0, 0x1.a6e978d4fdf3bp-2, 0x1.20c49ba5e353fp-1, 0x0p+0, 0x1.dd0b73d188f42p-3,
      0x1.145308bb90646p-1, 0x1.8b95e5aff2a16p-1, 0x1.0d1928f51de0ap-1, 0x1.3dd1625c6fa6ap-4,
      0x1.8906cdea46ef5p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box307", {"2.0679", "0.526", "0.5433", "0.204", "0.78", "0.904", "0.276"},  // 1 nudges show
     {0x1.08b0f27bb2fecp+1, 0x1.0d4fdf3b645a2p-1, 0x1.162b6ae7d566dp-1, 0x1.a1cac083126e9p-3,
      0x1.8f5c28f5c28f6p-1, 0x1.ced916872b021p-1, 0x1.1a9fbe76c8b44p-2, 0x1.af1a9fbe76c8cp+0,
      0x1.167484365b05ep+0, 0x1.dbf0563ed0f64p-2, 0x1.c5f90894f9f7ap-4, 0x1.a9d02a4f5ee2fp+0,
      0x1.2d2d63f46a592p-1, 0x1.bdda97768fa41p-4, -0x1.0027cb37f2b5bp-2, -0x1.31de69ad42c3ep-2,
      0x1.483126e978d5p-1, -0x1.00a00140a4f7dp-1}},
    {"TSection108", {"1.9052", "1.5511", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.e7bb2fec56d5dp+0, 0x1.8d14e3bcd35a8p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.7a428ae9fe60fp+1, 0x0p+0, 0x0p+0, 0x1.7a428ae9fe60fp+1, 0x1.8d14e3bcd35a8p-1,
      0x1.2f5a6fed1f62fp-1, 0x1.32ce5b1d86096p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box308", {"0.202", "0.2472", "3.6396", "0.320", "0.519", "0.884", "0.87"},  // 1 nudges show
     {0x1.9db22d0e56042p-3, 0x1.fa43fe5c91d15p-3, 0x1.d1de69ad42c3dp+1, 0x1.47ae147ae147bp-2,
      0x1.09ba5e353f7cfp-1, 0x1.c49ba5e353f7dp-1, 0x1.bd70a3d70a3d7p-1, 0x1.672b020c49ba6p+0,
      0x1.991006de4092ap-5, 0x1.3879e59f2ba9dp+0, 0x1.2a27f1b691213p+0, 0x1.37b52bc65767dp+1,
      0x1.ed74158cbf1dp-2, 0x1.5572593c97004p-2, -0x1.8a0c8042c5bd2p+4, -0x1.ff7ced916872bp-2,
      0x1.27525460aa64cp+0, -0x1.b92e75b4d6d4p-5}},
    {"ISection60", {"0.426", "1.079", "0.340", "2.3401", "1.221", "0", "0.23"},  // 1 nudges show
     {0x1.b4395810624ddp-2, 0x1.14395810624ddp+0, 0x1.5c28f5c28f5c3p-2, 0x1.2b886594af4f1p+1,
      0x1.389374bc6a7fp+0, 0x0p+0, 0x1.d70a3d70a3d71p-3, 0x1.389374bc6a7fp+0, 0x1.d6af89c5e6ff7p-2,
      0x1.1f91e646f1562p-2, 0x1.975d56f32bdc3p-1, 0x1.893f077ccc038p+0, 0x1.fc4021e014651p+0,
      0x1.94aa67a66e2e7p+0, 0x1.b3284febbacb2p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT106", {"0", "0", "1.6011", "1.1788", "0", "0", "0"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.99e1b089a0275p+0, 0x1.2dc5d63886595p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.e32b1e3bd5434p+0, 0x1.e32b1e3bd5434p+0, 0x1.2dc5d63886595p-1,
      0x1.bf98ee8af67f4p-3, 0x1.ea0b18970c9f7p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box309", {"0.69", "0.486", "2.166", "0.3045", "0.80", "0.883", "0.109"},  // 1 nudges show
     {0x1.6147ae147ae14p-1, 0x1.f1a9fbe76c8b4p-2, 0x1.153f7ced91687p+1, 0x1.37ced916872bp-2,
      0x1.999999999999ap-1, 0x1.c4189374bc6a8p-1, 0x1.be76c8b439581p-4, 0x1.aed916872b021p+0,
      0x1.57635e74299d8p-2, 0x1.77b30f8c64fdbp-3, 0x1.51b024f6598e1p-1, 0x1.2da74c09c3ce2p+0,
      0x1.4fcfce6ad2388p-2, 0x1.190af0f1dbbfep-4, 0x1.1dfeb1054942cp-4, -0x1.3645a1cac0834p-3,
      0x1.022d0e5604189p-1, 0x1.9185bb8a03267p-2}},
    {"ISection61", {"0.39", "1.347", "0.3474", "1.8881", "0.77", "0", "0.48"},  // 1 nudges show
     {0x1.8f5c28f5c28f6p-2, 0x1.58d4fdf3b645ap+0, 0x1.63bcd35a85879p-2, 0x1.e35a858793dd9p+0,
      0x1.8a3d70a3d70a4p-1, 0x0p+0, 0x1.eb851eb851eb8p-2, 0x1.8a3d70a3d70a4p-1,
      0x1.0cf80dc33721dp-1, 0x1.7a786c226809dp-2, 0x1.4fd58659cbce4p-1, 0x1.8d04e5171b7a8p+0,
      0x1.efceaf388034bp+0, 0x1.952361b7643d7p+0, 0x1.ffdec06cfe388p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box310", {"1.132", "0.530", "0.412", "0.530", "0.1123", "0.101", "0.578"},  // 1 nudges show
     {0x1.21cac083126e9p+0, 0x1.0f5c28f5c28f6p-1, 0x1.a5e353f7ced91p-2, 0x1.0f5c28f5c28f6p-1,
      0x1.cbfb15b573eabp-4, 0x1.9db22d0e56042p-4, 0x1.27ef9db22d0e5p-1, 0x1.b4d6a161e4f76p-3,
      0x1.332df505d0fa5p-1, 0x1.f8fc357024554p-4, 0x1.bf3387160956cp-3, 0x1.e21a5d7957daap-1,
      0x1.0b23e5c2453d9p+0, 0x1.cf6b70c5a18d8p-3, 0x1.f1b28e0f49c89p-6, 0x1.38adab9f559b4p-2,
      0x1.1ba5e353f7ceep+0, 0x1.5fd2e795d0f9ap+4}},
    {"TSection109", {"1.7448", "1.6501", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.beab367a0f909p+0, 0x1.a66cf41f212d7p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.70862afcd8d91p+1, 0x0p+0, 0x0p+0, 0x1.70862afcd8d91p+1, 0x1.a66cf41f212d8p-1,
      0x1.4e79e535101bbp-1, 0x1.28b3ccee4e29p+0, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection110", {"0.525", "0.396", "0", "0", "0.488", "0.78", "1.20"},  // 1 nudges show
     {0x1.0cccccccccccdp-1, 0x1.95810624dd2f2p-2, 0x0p+0, 0x0p+0, 0x1.f3b645a1cac08p-2,
      0x1.8f5c28f5c28f6p-1, 0x1.3333333333333p+0, 0x1.449ba5e353f7dp+0, 0x1.a9c779a6b50b2p-3,
      0x1.858793dd97f63p+0, 0x0p+0, 0x1.bac083126e979p+0, 0x1.64506d31c7f8fp-1,
      0x1.35075939eeba3p-2, 0x1.517e6de653a67p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT107", {"0", "0.853", "0.578", "0.585", "0.731", "0", "0.645"},  // 1 nudges show
     {0x0p+0, 0x1.b4bc6a7ef9db2p-1, 0x1.27ef9db22d0e5p-1, 0x1.2b851eb851eb8p-1,
      0x1.7645a1cac0831p-1, 0x0p+0, 0x1.4a3d70a3d70a4p-1, 0x1.7645a1cac0831p-1, 0x0p+0,
      0x1.e2cf95d4e8fbp-2, 0x1.5a3ec02f2f986p-2, 0x1.9e872b020c49bp-1, 0x1.4d225ba755383p-1,
      0x1.9b835253a8e5cp-4, 0x1.80572d68c8568p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box311", {"2.920", "0.42", "3.1867", "0.5498", "0.9929", "0.142", "0.13"},  // 1 nudges show
     {0x1.75c28f5c28f5cp+1, 0x1.ae147ae147ae1p-2, 0x1.97e5c91d14e3cp+1, 0x1.197f62b6ae7d5p-1,
      0x1.fc5d63886594bp-1, 0x1.22d0e56041893p-3, 0x1.0a3d70a3d70a4p-3, 0x1.2288ce703afb8p+0,
      0x1.39f559b3d07c8p+0, 0x1.2e27e0ef99807p-3, 0x1.c0863208bbbb5p+0, 0x1.902043ed3fb3fp+1,
      0x1.107a39ea7708bp-1, 0x1.584411848de56p-2, 0x1.215dac4a061f8p-1, 0x1.2d205bc01a36ep+1,
      0x1.3ad42c3c9eeccp-1, 0x1.da8dc926646adp+3}},
};

INSTANTIATE_TEST_SUITE_P(Sections, RectTBoxLastBit, ::testing::ValuesIn(kRectRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Hollow-core slabs

constexpr Quantity kSlabQuantities[] = {
    {"B", &SectionStore::B},   {"H", &SectionStore::H},   {"D", &SectionStore::D},
    {"H1", &SectionStore::H1}, {"B1", &SectionStore::B1}, {"N", &SectionStore::N},
    {"A", &SectionStore::A},   {"II", &SectionStore::II}, {"T1", &SectionStore::T1},
    {"T2", &SectionStore::T2}, {"IT", &SectionStore::IT},
};

struct SlabRow {
  const char* name;
  HollowSlabTexts texts;  // B, H, D, H1, B1, N
  double want[std::size(kSlabQuantities)];
};

void PrintTo(const SlabRow& row, std::ostream* os) { *os << row.name; }

class HollowSlabLastBit : public ::testing::TestWithParam<SlabRow> {};

TEST_P(HollowSlabLastBit, StoresEveryQuantityToTheBit) {
  const SlabRow& row = GetParam();
  SectionStore store;
  CalcHollowSlab(store, row.texts, testing::ReadTestNumberOrZero);
  ExpectStored(store, kSlabQuantities, row.want);
}

constexpr SlabRow kSlabRows[] = {
    {"Slab1", {"2.9580", "0.9248", "0.5461", "0.1056", "0.0009", "5"},  // 11 nudges show
     {0x1.7a9fbe76c8b44p+1, 0x1.d97f62b6ae7d5p-1, 0x1.179a6b50b0f28p-1, 0x1.b089a02752546p-4,
      0x1.d7dbf487fcb92p-11, 0x1.4p+2, 0x1.46add4e04940dp+0, 0x1.3e0098f8b98c4p-3,
      0x1.17a786c226808p-3, 0x1.ca8c154c985f2p-4, 0x1.71a7033981386p-2}},
    {"Slab2", {"1.17", "0.33", "0.19", "0.03", "0.01", "5"},  // 10 nudges show
     {0x1.2b851eb851eb8p+0, 0x1.51eb851eb851fp-2, 0x1.851eb851eb852p-3, 0x1.eb851eb851eb8p-6,
      0x1.47ae147ae147bp-7, 0x1.4p+2, 0x1.ba08086827886p-3, 0x1.8666305ad8595p-9,
      0x1.c28f5c28f5c2ap-5, 0x1.70a3d70a3d707p-4, 0x1.fd823995ecb3bp-8}},
    {"Slab3", {"0.9817", "0.3202", "0.2348", "0.0144", "0.0025", "4"},  // 10 nudges show
     {0x1.f6a161e4f766p-1, 0x1.47e28240b7803p-2, 0x1.e0ded288ce704p-3, 0x1.d7dbf487fcb92p-7,
      0x1.47ae147ae147bp-9, 0x1p+2, 0x1.055bd920c8886p-3, 0x1.004ef1fa10c0dp-9,
      0x1.22d0e56041892p-5, 0x1.1eb851eb851e9p-6, 0x1.c6d98757f51bbp-9}},
    {"Slab4", {"1.106", "0.381", "0.211", "0.079", "0.003", "5"},  // 9 nudges show
     {0x1.1b22d0e560419p+0, 0x1.8624dd2f1a9fcp-2, 0x1.b020c49ba5e35p-3, 0x1.4395810624dd3p-4,
      0x1.89374bc6a7efap-9, 0x1.4p+2, 0x1.4e3fb46fb300bp-3, 0x1.e1df239d47ef9p-9,
      0x1.74bc6a7ef9db3p-5, 0x1.3f7ced916873ep-6, 0x1.a7ea508fc5f02p-8}},
    {"Slab5", {"2.622", "0.900", "0.252", "0.510", "0.004", "5"},  // 9 nudges show
     {0x1.4f9db22d0e56p+1, 0x1.ccccccccccccdp-1, 0x1.020c49ba5e354p-2, 0x1.051eb851eb852p-1,
      0x1.0624dd2f1a9fcp-8, 0x1.4p+2, 0x1.77c3138dfa12fp+0, 0x1.f10e2ef84ef17p-4,
      0x1.1a9fbe76c8b44p-4, 0x1.589374bc6a7efp-1, 0x1.6c73eb74881d7p-3}},
    {"Slab6", {"0.715", "0.466", "0.059", "0.374", "0.008", "6.5"},  // 9 nudges show
     {0x1.6e147ae147ae1p-1, 0x1.dd2f1a9fbe76dp-2, 0x1.e353f7ced9168p-5, 0x1.7ef9db22d0e56p-2,
      0x1.0624dd2f1a9fcp-7, 0x1.ap+2, 0x1.603c645f9f7f3p-3, 0x1.de4d66a34f82fp-9,
      0x1.0e5604189375p-6, 0x1.2666666666666p-3, 0x1.c9e2687666c1cp-9}},
    {"Slab7", {"0.5061", "0.7817", "0.0897", "0.5311", "0.0809", "1"},  // 9 nudges show
     {0x1.031f8a0902dep-1, 0x1.903afb7e90ff9p-1, 0x1.6f694467381d8p-4, 0x1.0fec56d5cfaadp-1,
      0x1.4b5dcc63f1412p-4, 0x1p+0, 0x1.5ddbf08eed24cp-2, 0x1.2f50b5d053441p-6,
      0x1.4985f06f69444p-4, 0x1.aa64c2f837b4ap-3, 0x1.947715f409ba2p-7}},
    {"Slab8", {"1.5486", "0.1607", "0.0988", "0.0081", "0.1494", "2"},  // 9 nudges show
     {0x1.8c710cb295e9ep+0, 0x1.491d14e3bcd36p-3, 0x1.94af4f0d844dp-4, 0x1.096bb98c7e282p-7,
      0x1.31f8a0902de01p-3, 0x1p+1, 0x1.dafc2323b7e05p-3, 0x1.12614d5c0c61ep-11,
      0x1.b8bac710cb298p-6, 0x1.339c0ebedfa44p-1, 0x1.db9a6948fbd37p-11}},
    {"Slab9", {"2.4185", "0.1755", "0.0447", "0.1056", "0.0436", "8"},  // 9 nudges show
     {0x1.35916872b020cp+1, 0x1.676c8b439581p-3, 0x1.6e2eb1c432ca5p-5, 0x1.b089a02752546p-4,
      0x1.652bd3c361134p-5, 0x1p+3, 0x1.7f1be33dbe717p-2, 0x1.07810221ce39bp-10,
      0x1.9ce075f6fd21ep-7, 0x1.c1758e219652bp-1, 0x1.0daac9433db5dp-10}},
    {"Slab10", {"2.723", "0.675", "0.605", "0.025", "0.056", "3"},  // 9 nudges show
     {0x1.5c8b439581062p+1, 0x1.599999999999ap-1, 0x1.35c28f5c28f5cp-1, 0x1.999999999999ap-6,
      0x1.cac083126e979p-5, 0x1.8p+1, 0x1.dc464f7c05b45p-1, 0x1.8248b0f8dd529p-5,
      0x1.70a3d70a3d713p-6, 0x1.978d4fdf3b645p-2, 0x1.6736224c0ef6fp-5}},
    {"Slab11", {"1.6341", "0.6981", "0.6100", "0.0317", "0.0077", "2"},  // 9 nudges show
     {0x1.a25460aa64c3p+0, 0x1.656d5cfaacd9fp-1, 0x1.3851eb851eb85p-1, 0x1.03afb7e90ff97p-5,
      0x1.f8a0902de00d2p-8, 0x1p+1, 0x1.090297c41c443p-1, 0x1.ee983f61d0d1dp-6,
      0x1.ce075f6fd2209p-6, 0x1.a027525460aa9p-3, 0x1.1696267ba644ep-5}},
    {"Slab12", {"2.1255", "0.5760", "0.2812", "0.2597", "0.2340", "2.5"},  // 9 nudges show
     {0x1.1010624dd2f1bp+1, 0x1.26e978d4fdf3bp-1, 0x1.1ff2e48e8a71ep-2, 0x1.09eecbfb15b57p-2,
      0x1.df3b645a1cac1p-3, 0x1.4p+1, 0x1.c5dde5aed142ep-1, 0x1.bae3ff0154c74p-6,
      0x1.1f8a0902de008p-6, 0x1.124dd2f1a9fbfp-1, 0x1.19dfd2a68919cp-6}},
    {"Slab13", {"2.183", "0.286", "0.222", "0.018", "0.010", "8"},  // 9 nudges show
     {0x1.176c8b439581p+1, 0x1.24dd2f1a9fbe7p-2, 0x1.c6a7ef9db22d1p-3, 0x1.26e978d4fdf3bp-6,
      0x1.47ae147ae147bp-7, 0x1p+3, 0x1.217e996d6fdb8p-2, 0x1.8af825f622546p-9,
      0x1.78d4fdf3b6456p-6, 0x1.5916872b020c1p-3, 0x1.9cb5dbda2ebe3p-8}},
    {"Slab14", {"0.62", "0.66", "0.05", "0.51", "0.03", "3"},  // 8 nudges show
     {0x1.3d70a3d70a3d7p-1, 0x1.51eb851eb851fp-1, 0x1.999999999999ap-5, 0x1.051eb851eb852p-1,
      0x1.eb851eb851eb8p-6, 0x1.8p+1, 0x1.4ea727387589cp-2, 0x1.a2c6677763226p-7,
      0x1.999999999999bp-5, 0x1.a3d70a3d70a3dp-3, 0x1.74794c8363db5p-7}},
    {"Slab15", {"1.459", "0.483", "0.232", "0.076", "0.001", "6"},  // 8 nudges show
     {0x1.75810624dd2f2p+0, 0x1.ee978d4fdf3b6p-2, 0x1.db22d0e560419p-3, 0x1.374bc6a7ef9dbp-4,
      0x1.0624dd2f1a9fcp-10, 0x1.8p+2, 0x1.618d3f6b8674fp-2, 0x1.78310739f7e51p-7,
      0x1.6666666666666p-4, 0x1.fbe76c8b43959p-6, 0x1.67723687c84a4p-6}},
    {"Slab16", {"0.758", "0.931", "0.663", "0.072", "0.004", "1"},  // 8 nudges show
     {0x1.84189374bc6a8p-1, 0x1.dcac083126e98p-1, 0x1.5374bc6a7ef9ep-1, 0x1.26e978d4fdf3bp-4,
      0x1.0624dd2f1a9fcp-8, 0x1p+0, 0x1.403b11027a5d6p-2, 0x1.3363adcb9ae3dp-5,
      0x1.916872b020c4ap-4, 0x1.851eb851eb85p-5, 0x1.cf11fd66bafbep-6}},
    {"Slab17", {"1.8572", "0.7354", "0.1679", "0.0217", "0.1153", "5"},  // 7 nudges show
     {0x1.db71758e21965p+0, 0x1.7886594af4f0ep-1, 0x1.57dbf487fcb92p-3, 0x1.63886594af4f1p-6,
      0x1.d844d013a92a3p-4, 0x1.4p+2, 0x1.3ca322b24f869p+0, 0x1.f5d45eb5b95c1p-5,
      0x1.177318fc50482p-2, 0x1.1ced916872b02p-2, 0x1.254769a06f319p-3}},
    {"Slab18", {"0.8490", "0.6428", "0.0343", "0.1538", "0.0021", "8"},  // 7 nudges show
     {0x1.b2b020c49ba5ep-1, 0x1.491d14e3bcd36p-1, 0x1.18fc504816fp-5, 0x1.3afb7e90ff972p-3,
      0x1.13404ea4a8c15p-9, 0x1p+3, 0x1.fc0cbf32c4906p-2, 0x1.31a6a8a572a64p-6,
      0x1.d19ce075f6fd3p-3, 0x1.1eab367a0f909p-2, 0x1.cb59a0d1822e6p-6}},
    {"Slab19", {"1.4618", "0.3371", "0.1709", "0.0054", "0.0034", "8.5"},  // 7 nudges show
     {0x1.763886594af4fp+0, 0x1.5930be0ded289p-2, 0x1.5e00d1b71758ep-3, 0x1.61e4f765fd8aep-8,
      0x1.bda5119ce075fp-9, 0x1.1p+3, 0x1.28e7ea4c96876p-2, 0x1.17e56a16cdc5bp-8,
      0x1.495182a9930bfp-4, -0x1.0be0ded288ce1p-7, -0x1.63b18123b7188p-6}},
    {"Slab20", {"2.7940", "0.8060", "0.4240", "0.0991", "0.0029", "6"},  // 7 nudges show
     {0x1.65a1cac083127p+1, 0x1.9cac083126e98p-1, 0x1.b22d0e5604189p-2, 0x1.95e9e1b089a02p-4,
      0x1.7c1bda5119cep-9, 0x1.8p+2, 0x1.2715fb774da0ep+0, 0x1.a41049fd8345ep-4,
      0x1.21b089a027526p-3, 0x1.e24dd2f1a9fc2p-4, 0x1.07b82f8f3b623p-2}},
    {"Slab21", {"2.783", "0.345", "0.127", "0.177", "0.144", "1.5"},  // 7 nudges show
     {0x1.64395810624ddp+1, 0x1.6147ae147ae14p-2, 0x1.04189374bc6a8p-3, 0x1.6a7ef9db22d0ep-3,
      0x1.26e978d4fdf3bp-3, 0x1.8p+0, 0x1.d098b1e6e1b43p-1, 0x1.2cb3ab1750ca7p-7,
      0x1.4fdf3b645a1c8p-6, 0x1.429fbe76c8b43p+0, 0x1.ad5b7e348afd1p-8}},
    {"Slab22", {"2.23", "0.93", "0.24", "0.63", "0.15", "3"},  // 7 nudges show
     {0x1.1d70a3d70a3d7p+1, 0x1.dc28f5c28f5c3p-1, 0x1.eb851eb851eb8p-3, 0x1.428f5c28f5c29p-1,
      0x1.3333333333333p-3, 0x1.8p+1, 0x1.7c0da502d10f3p+0, 0x1.dbced1f33cc72p-4,
      0x1.eb851eb851ecp-6, 0x1.35c28f5c28f5cp-1, 0x1.3ad5cbe0d5b05p-4}},
    {"Slab23", {"2.235", "0.861", "0.319", "0.068", "0.014", "6"},  // 7 nudges show
     {0x1.1e147ae147ae1p+1, 0x1.b8d4fdf3b645ap-1, 0x1.46a7ef9db22d1p-2, 0x1.16872b020c49cp-4,
      0x1.cac083126e979p-7, 0x1.8p+2, 0x1.508c9d1465b68p+0, 0x1.ceeb7fffbb55cp-4,
      0x1.e5604189374bcp-3, 0x1.010624dd2f1a7p-3, 0x1.ff962e20d6e6bp-3}},
    {"Slab24", {"2.844", "0.359", "0.198", "0.036", "0.108", "5"},  // 6 nudges show
     {0x1.6c083126e978dp+1, 0x1.6f9db22d0e56p-2, 0x1.95810624dd2f2p-3, 0x1.26e978d4fdf3bp-5,
      0x1.ba5e353f7ced9p-4, 0x1.4p+2, 0x1.a9ad8e6af920ep-1, 0x1.51919011d31cap-7,
      0x1.ffffffffffffep-5, 0x1.6c083126e978cp-1, 0x1.7b66045fc1386p-6}},
    {"Slab25", {"0.647", "0.575", "0.073", "0.044", "0.011", "7"},  // 6 nudges show
     {0x1.4b4395810624ep-1, 0x1.2666666666666p-1, 0x1.2b020c49ba5e3p-4, 0x1.6872b020c49bap-5,
      0x1.6872b020c49bap-7, 0x1.cp+2, 0x1.47eddb9589e56p-2, 0x1.4e5105d846379p-7,
      0x1.d4fdf3b645a1cp-3, 0x1.1eb851eb851fp-5, 0x1.d3fdaf03311e7p-8}},
    {"Slab26", {"0.60", "0.32", "0.06", "0.07", "0.01", "8.5"},  // 6 nudges show
     {0x1.3333333333333p-1, 0x1.47ae147ae147bp-2, 0x1.eb851eb851eb8p-5, 0x1.1eb851eb851ecp-4,
      0x1.47ae147ae147bp-7, 0x1.1p+3, 0x1.0ee1e79d7ce2ep-3, 0x1.9aecda219368cp-10,
      0x1.851eb851eb852p-4, 0x1.eb851eb851eb6p-8, 0x1.01229433b33fep-10}},
    {"Slab27", {"1.5497", "0.5995", "0.1941", "0.0330", "0.0831", "5.5"},  // 6 nudges show
     {0x1.8cb923a29c77ap+0, 0x1.32f1a9fbe76c9p-1, 0x1.8d844d013a92ap-3, 0x1.0e5604189374cp-5,
      0x1.5460aa64c2f83p-4, 0x1.6p+2, 0x1.764f22b59154ap-1, 0x1.bd33ea2baaf28p-6,
      0x1.7d566cf41f214p-3, 0x1.bb2fec56d5d04p-5, 0x1.8f736a7442c11p-5}},
    {"Slab28", {"2.34", "0.76", "0.73", "0.01", "0.00", "3"},  // 6 nudges show
     {0x1.2b851eb851eb8p+1, 0x1.851eb851eb852p-1, 0x1.75c28f5c28f5cp-1, 0x1.47ae147ae147bp-7,
      0x0p+0, 0x1.8p+1, 0x1.0073dd5db8cabp-1, 0x1.56784c2544238p-5, 0x1.47ae147ae1482p-7,
      0x1.333333333333p-4, 0x1.8fd508d08b5f9p-6}},
    {"Slab29", {"1.0080", "0.3753", "0.1083", "0.0397", "0.0337", "7"},  // 6 nudges show
     {0x1.020c49ba5e354p+0, 0x1.804ea4a8c154dp-2, 0x1.bb98c7e28240bp-4, 0x1.4538ef34d6a16p-5,
      0x1.141205bc01a37p-5, 0x1.cp+2, 0x1.228840de6352ap-2, 0x1.1a1fb0a698d82p-8,
      0x1.d182a9930be0fp-4, 0x1.86c226809d49cp-6, 0x1.babdf94239292p-8}},
    {"Slab30", {"2.747", "0.262", "0.149", "0.030", "0.370", "4"},  // 6 nudges show
     {0x1.5f9db22d0e56p+1, 0x1.0c49ba5e353f8p-2, 0x1.3126e978d4fdfp-3, 0x1.eb851eb851eb8p-6,
      0x1.7ae147ae147aep-2, 0x1p+2, 0x1.43a0f92081614p-1, 0x1.02048dfd6599dp-8,
      0x1.53f7ced916874p-5, 0x1.0a7ef9db22d0ep-1, 0x1.241d251ada629p-7}},
    {"Slab31", {"2.365", "0.506", "0.483", "0.001", "0.013", "4.5"},  // 6 nudges show
     {0x1.2eb851eb851ecp+1, 0x1.03126e978d4fep-1, 0x1.ee978d4fdf3b6p-2, 0x1.0624dd2f1a9fcp-10,
      0x1.a9fbe76c8b439p-7, 0x1.2p+2, 0x1.7ae29fe90843bp-2, 0x1.b7f8bea4a470fp-7,
      0x1.6872b020c49cp-7, 0x1.2b020c49ba5eep-4, 0x1.8817e0ba36b96p-7}},
    {"Slab32", {"0.950", "0.928", "0.177", "0.053", "0.057", "4"},  // 5 nudges show
     {0x1.e666666666666p-1, 0x1.db22d0e560419p-1, 0x1.6a7ef9db22d0ep-3, 0x1.b22d0e5604189p-5,
      0x1.d2f1a9fbe76c9p-5, 0x1p+2, 0x1.7dc63c689bdb8p-1, 0x1.013c70711e336p-4,
      0x1.65604189374bdp-2, 0x1.22d0e56041892p-5, 0x1.e54f5a04d0ab9p-6}},
    {"Slab33", {"2.957", "0.861", "0.739", "0.032", "0.116", "1"},  // 5 nudges show
     {0x1.7a7ef9db22d0ep+1, 0x1.b8d4fdf3b645ap-1, 0x1.7a5e353f7ced9p-1, 0x1.0624dd2f1a9fcp-5,
      0x1.db22d0e560419p-4, 0x1p+0, 0x1.0bf4bf288f436p+1, 0x1.1f7ea92676dc6p-3,
      0x1.70a3d70a3d70ap-5, 0x1.1be76c8b43958p+0, 0x1.bda0b9897fb64p-4}},
    {"Slab34", {"2.852", "0.226", "0.143", "0.001", "0.210", "5"},  // 5 nudges show
     {0x1.6d0e560418937p+1, 0x1.ced916872b021p-3, 0x1.24dd2f1a9fbe7p-3, 0x1.0624dd2f1a9fcp-10,
      0x1.ae147ae147ae1p-3, 0x1.4p+2, 0x1.20878625a0735p-1, 0x1.59d017cae04dbp-9,
      0x1.4fdf3b645a1ccp-5, 0x1.4c083126e978dp-1, 0x1.9322b67098345p-8}},
    {"Slab35", {"2.3394", "0.1277", "0.0916", "0.0036", "0.1124", "8"},  // 5 nudges show
     {0x1.2b71758e21965p+1, 0x1.058793dd97f63p-3, 0x1.77318fc504817p-4, 0x1.d7dbf487fcb92p-9,
      0x1.cc63f141205bcp-4, 0x1p+3, 0x1.f2733c65ba67ep-3, 0x1.88a74cd236a6dp-12,
      0x1.0a3d70a3d70a5p-6, 0x1.a3bcd35a85878p-2, 0x1.9770edd054ac9p-11}},
    {"Slab36", {"2.717", "0.346", "0.117", "0.222", "0.029", "6"},  // 5 nudges show
     {0x1.5bc6a7ef9db23p+1, 0x1.624dd2f1a9fbep-2, 0x1.df3b645a1cac1p-4, 0x1.c6a7ef9db22d1p-3,
      0x1.db22d0e560419p-6, 0x1.8p+2, 0x1.708076fa99fe2p-1, 0x1.edae7adf2a059p-8,
      0x1.cac083126e95p-9, 0x1.deb851eb851ecp-1, 0x1.7f5055d9fbea7p-10}},
    {"Slab37", {"0.9329", "0.4398", "0.2095", "0.0216", "0.2534", "2"},  // 5 nudges show
     {0x1.dda5119ce075fp-1, 0x1.c25aee631f8a1p-2, 0x1.ad0e560418937p-3, 0x1.61e4f765fd8aep-6,
      0x1.037b4a2339c0fp-2, 0x1p+1, 0x1.5445806b19439p-2, 0x1.a020d020551ccp-8,
      0x1.ab6ae7d566cf5p-4, 0x1.0ac083126e978p-3, 0x1.cebb963b5abf5p-7}},
    {"Slab38", {"1.4434", "0.7110", "0.6323", "0.0122", "0.0263", "2"},  // 5 nudges show
     {0x1.7182a9930be0ep+0, 0x1.6c083126e978dp-1, 0x1.43bcd35a85879p-1, 0x1.8fc504816f007p-7,
      0x1.aee631f8a0903p-6, 0x1p+1, 0x1.8801e6a113594p-2, 0x1.b2008d317e965p-6,
      0x1.10624dd2f1a9fp-5, 0x1.3851eb851eb88p-4, 0x1.194cf9bf607bcp-5}},
    {"Slab39", {"0.714", "0.647", "0.048", "0.566", "0.024", "5"},  // 5 nudges show
     {0x1.6d916872b020cp-1, 0x1.4b4395810624ep-1, 0x1.89374bc6a7efap-5, 0x1.21cac083126e9p-1,
      0x1.89374bc6a7efap-6, 0x1.4p+2, 0x1.44ae0dd2d7d7cp-2, 0x1.7fba744305f1p-7,
      0x1.0e56041893756p-6, 0x1.83126e978d4fdp-3, 0x1.9887347f060acp-8}},
    {"Slab40", {"2.3963", "0.5535", "0.2146", "0.0482", "0.1141", "7.5"},  // 5 nudges show
     {0x1.32b9f559b3d08p+1, 0x1.1b645a1cac083p-1, 0x1.b780346dc5d64p-3, 0x1.8adab9f559b3dp-5,
      0x1.d35a858793dd9p-4, 0x1.ep+2, 0x1.f47ab3fb5562fp-1, 0x1.08b5b972e96bep-5,
      0x1.29ad42c3c9eecp-3, 0x1.71de69ad42c43p-6, 0x1.beea4e4192a62p-5}},
    {"Slab41", {"1.745", "0.634", "0.234", "0.180", "0.004", "7.5"},  // 5 nudges show
     {0x1.beb851eb851ecp+0, 0x1.449ba5e353f7dp-1, 0x1.df3b645a1cac1p-3, 0x1.70a3d70a3d70ap-3,
      0x1.0624dd2f1a9fcp-8, 0x1.ep+2, 0x1.df1eb2bb83f7fp-2, 0x1.e5103569d33dp-6,
      0x1.c28f5c28f5c29p-4, -0x1.26e978d4fdf3bp-6, -0x1.0b2c31e21955cp-3}},
    {"Slab42", {"2.6694", "0.7917", "0.2622", "0.4482", "0.0800", "5.5"},  // 5 nudges show
     {0x1.55aee631f8a09p+1, 0x1.9559b3d07c84bp-1, 0x1.0c7e28240b78p-2, 0x1.caf4f0d844d01p-2,
      0x1.47ae147ae147bp-4, 0x1.6p+2, 0x1.2b87d02f98ac7p+0, 0x1.372c5f253dec1p-4,
      0x1.4d013a92a3054p-5, 0x1.bc0ebedfa43ffp-2, 0x1.972484300eab9p-4}},
    {"Slab43", {"0.9459", "0.1970", "0.1720", "0.0028", "0.0402", "3"},  // 5 nudges show
     {0x1.e44d013a92a3p-1, 0x1.9374bc6a7ef9ep-3, 0x1.604189374bc6ap-3, 0x1.6f0068db8bac7p-9,
      0x1.495182a9930bep-5, 0x1.8p+1, 0x1.d7d367021938fp-4, 0x1.e92a4fda2c3a9p-12,
      0x1.6bb98c7e28247p-7, 0x1.65e353f7ced92p-3, 0x1.3181b9d0d1e64p-11}},
    {"Slab44", {"2.2177", "0.8717", "0.3116", "0.5395", "0.0836", "2"},  // 5 nudges show
     {0x1.1bdd97f62b6aep+1, 0x1.be4f765fd8adbp-1, 0x1.3f141205bc01ap-2, 0x1.14395810624ddp-1,
      0x1.566cf41f212d7p-4, 0x1p+1, 0x1.71c69e1c7dbebp+0, 0x1.8c768f1d04c3cp-4, 0x1.5182a9930be2p-7,
      0x1.82ca57a786c22p-1, 0x1.6b4846ebde56p-6}},
    {"Slab45", {"1.245", "0.479", "0.068", "0.030", "0.030", "6"},  // 5 nudges show
     {0x1.3eb851eb851ecp+0, 0x1.ea7ef9db22d0ep-2, 0x1.16872b020c49cp-4, 0x1.eb851eb851eb8p-6,
      0x1.eb851eb851eb8p-6, 0x1.8p+2, 0x1.1fe90d145ca03p-1, 0x1.74ed206a01143p-7,
      0x1.8624dd2f1a9fcp-3, 0x1.5fbe76c8b4396p-2, 0x1.8dc9140b3672p-6}},
    {"Slab46", {"2.79", "0.72", "0.15", "0.05", "0.08", "6.5"},  // 5 nudges show
     {0x1.651eb851eb852p+1, 0x1.70a3d70a3d70ap-1, 0x1.3333333333333p-3, 0x1.999999999999ap-5,
      0x1.47ae147ae147bp-4, 0x1.ap+2, 0x1.d85e1409de616p+0, 0x1.61b49c58846c4p-4,
      0x1.0a3d70a3d70a4p-2, 0x1.6p-1, 0x1.b59532e79ca87p-3}},
    {"Slab47", {"0.525", "0.877", "0.146", "0.113", "0.001", "3"},  // 5 nudges show
     {0x1.0cccccccccccdp-1, 0x1.c10624dd2f1aap-1, 0x1.2b020c49ba5e3p-3, 0x1.ced916872b021p-4,
      0x1.0624dd2f1a9fcp-10, 0x1.8p+1, 0x1.715d01ff3d7e9p-2, 0x1.dc08982ca74c3p-6,
      0x1.3c6a7ef9db22dp-2, 0x1.5c28f5c28f5c6p-5, 0x1.49c741df5358ep-7}},
    {"Slab48", {"1.7897", "0.2910", "0.2515", "0.0133", "0.0080", "4"},  // 5 nudges show
     {0x1.ca29c779a6b51p+0, 0x1.29fbe76c8b439p-2, 0x1.0189374bc6a7fp-2, 0x1.b3d07c84b5dccp-7,
      0x1.0624dd2f1a9fcp-7, 0x1p+2, 0x1.3c1e80149dde7p-2, 0x1.6715ff584bcd3p-9,
      0x1.ad42c3c9eecbap-7, 0x1.84f765fd8adacp-2, 0x1.73615e78f452p-9}},
    {"Slab49", {"0.7097", "0.6090", "0.3386", "0.1279", "0.0008", "2.5"},  // 5 nudges show
     {0x1.6b5dcc63f1412p-1, 0x1.37ced916872bp-1, 0x1.5ab9f559b3d08p-2, 0x1.05f06f6944674p-3,
      0x1.a36e2eb1c432dp-11, 0x1.4p+1, 0x1.94c9d21ec095ap-4, 0x1.1a12403aa8f53p-7,
      0x1.23d70a3d70a3cp-4, -0x1.1a9fbe76c8b45p-4, 0x1.ca1aaf117a90fp-4}},
    {"Slab50", {"2.9225", "0.8687", "0.0978", "0.6978", "0.1867", "4"},  // 5 nudges show
     {0x1.76147ae147ae1p+1, 0x1.bcc63f141205cp-1, 0x1.9096bb98c7e28p-4, 0x1.65460aa64c2f8p-1,
      0x1.7e5c91d14e3bdp-3, 0x1p+2, 0x1.1e2cf9dcf1bf2p+1, 0x1.27de8369b0bf8p-3,
      0x1.2b6ae7d566cf8p-5, 0x1.f8a0902de00d1p-1, 0x1.8b4be64377cecp-4}},
    {"Slab51", {"1.5129", "0.9625", "0.2606", "0.5681", "0.0653", "2"},  // 5 nudges show
     {0x1.834d6a161e4f7p+0, 0x1.ecccccccccccdp-1, 0x1.0adab9f559b3dp-2, 0x1.22de00d1b7176p-1,
      0x1.0b780346dc5d6p-4, 0x1p+1, 0x1.0dab5d001cacfp+0, 0x1.790140672ed84p-4,
      0x1.1205bc01a36e2p-4, 0x1.da5119ce075f6p-2, 0x1.9acf8f3983e5fp-4}},
    {"Slab52", {"1.721", "0.419", "0.094", "0.262", "0.001", "6"},  // 5 nudges show
     {0x1.b89374bc6a7fp+0, 0x1.ad0e560418937p-2, 0x1.810624dd2f1aap-4, 0x1.0c49ba5e353f8p-2,
      0x1.0624dd2f1a9fcp-10, 0x1.8p+2, 0x1.1039fa30321b9p-1, 0x1.1eb26751ecf4dp-7,
      0x1.020c49ba5e352p-5, 0x1.26e978d4fdf3cp-1, 0x1.5c7a4ccf31a6ep-7}},
    {"Slab53", {"2.3636", "0.3745", "0.3470", "0.0034", "0.0266", "5"},  // 4 nudges show
     {0x1.2e8a71de69ad4p+1, 0x1.7f7ced916872bp-2, 0x1.6353f7ced9168p-2, 0x1.bda5119ce075fp-9,
      0x1.b3d07c84b5dccp-6, 0x1.4p+2, 0x1.a02da867459bfp-2, 0x1.b4f40a870e7b9p-8,
      0x1.8adab9f559b44p-7, 0x1.0b5dcc63f1412p-2, 0x1.b0cce58ed543ap-8}},
    {"Slab54", {"1.9433", "0.3957", "0.2948", "0.0032", "0.0308", "5"},  // 4 nudges show
     {0x1.f17c1bda5119dp+0, 0x1.9532617c1bda5p-2, 0x1.2de00d1b71759p-2, 0x1.a36e2eb1c432dp-9,
      0x1.f8a0902de00d2p-6, 0x1.4p+2, 0x1.b11d70ae895ap-2, 0x1.09c5b6f12ec62p-7,
      0x1.902de00d1b717p-5, 0x1.626809d495182p-3, 0x1.43098ae414375p-6}},
    {"Slab55", {"2.530", "0.848", "0.593", "0.052", "0.030", "3"},  // 4 nudges show
     {0x1.43d70a3d70a3dp+1, 0x1.b22d0e5604189p-1, 0x1.2f9db22d0e56p-1, 0x1.a9fbe76c8b439p-5,
      0x1.eb851eb851eb8p-6, 0x1.8p+1, 0x1.3970dfddcc0fbp+0, 0x1.ab6f7f5afaf8fp-4,
      0x1.9fbe76c8b4396p-4, 0x1.61cac083126e8p-2, 0x1.cbedc1a649e7fp-3}},
    {"Slab56", {"1.65", "0.98", "0.49", "0.11", "0.07", "2"},  // 4 nudges show
     {0x1.a666666666666p+0, 0x1.f5c28f5c28f5cp-1, 0x1.f5c28f5c28f5cp-2, 0x1.c28f5c28f5c29p-4,
      0x1.1eb851eb851ecp-4, 0x1p+1, 0x1.21ce25b653a9cp+0, 0x1.e41c8e37ec726p-4,
      0x1.851eb851eb852p-3, 0x1.3333333333332p-2, 0x1.de64be4511d6p-3}},
    {"Slab57", {"1.2125", "0.4498", "0.1716", "0.0653", "0.0121", "5"},  // 4 nudges show
     {0x1.3666666666666p+0, 0x1.cc985f06f6944p-2, 0x1.5f6fd21ff2e49p-3, 0x1.0b780346dc5d6p-4,
      0x1.8c7e28240b78p-7, 0x1.4p+2, 0x1.7eb01f82ab3f3p-2, 0x1.18a1b78799d73p-7,
      0x1.b404ea4a8c154p-4, 0x1.3972474538ef2p-3, 0x1.63864591f3787p-6}},
    {"Slab58", {"0.788", "0.363", "0.219", "0.043", "0.011", "3"},  // 4 nudges show
     {0x1.9374bc6a7ef9ep-1, 0x1.73b645a1cac08p-2, 0x1.c083126e978d5p-3, 0x1.604189374bc6ap-5,
      0x1.6872b020c49bap-7, 0x1.8p+1, 0x1.2886611341a3fp-3, 0x1.4a47df97ecd5fp-9,
      0x1.9db22d0e56041p-5, 0x1.be76c8b439584p-5, 0x1.53efec14c2005p-8}},
    {"Slab59", {"1.850", "0.929", "0.251", "0.254", "0.004", "7"},  // 4 nudges show
     {0x1.d99999999999ap+0, 0x1.dba5e353f7ceep-1, 0x1.010624dd2f1aap-2, 0x1.04189374bc6a8p-2,
      0x1.0624dd2f1a9fcp-8, 0x1.cp+2, 0x1.da1d729bf7351p-1, 0x1.c0cc68469a172p-4,
      0x1.b22d0e560418ap-3, 0x1.1a9fbe76c8b4ap-5, 0x1.d901cc1e1c204p-4}},
    {"Slab60", {"0.60", "0.60", "0.05", "0.13", "0.07", "4"},  // 4 nudges show
     {0x1.3333333333333p-1, 0x1.3333333333333p-1, 0x1.999999999999ap-5, 0x1.0a3d70a3d70a4p-3,
      0x1.1eb851eb851ecp-4, 0x1p+2, 0x1.4df938ccb662bp-2, 0x1.5f3646a820825p-7,
      0x1.ae147ae147ae1p-3, 0x1.851eb851eb85p-4, 0x1.867d48cb5717ep-7}},
    {"Slab61", {"2.9105", "0.7028", "0.5597", "0.0404", "0.0031", "5"},  // 4 nudges show
     {0x1.748b439581062p+1, 0x1.67d566cf41f21p-1, 0x1.1e90ff9724745p-1, 0x1.4af4f0d844d01p-5,
      0x1.9652bd3c36113p-9, 0x1.4p+2, 0x1.678df17a9d5d9p-1, 0x1.b7d23b2fa9877p-5,
      0x1.a4a8c154c986p-5, 0x1.97f62b6ae7d56p-5, 0x1.9d95997a1972cp-4}},
    {"Slab62", {"2.3236", "0.3915", "0.3391", "0.0027", "0.0417", "4"},  // 4 nudges show
     {0x1.296bb98c7e282p+1, 0x1.90e5604189375p-2, 0x1.5b3d07c84b5ddp-2, 0x1.61e4f765fd8aep-9,
      0x1.559b3d07c84b6p-5, 0x1p+2, 0x1.16ed4a1e747c4p-1, 0x1.255898b2d9526p-7,
      0x1.972474538ef35p-6, 0x1.af27bb2fec56cp-2, 0x1.9bd861b2b34a2p-7}},
    {"Slab63", {"1.622", "0.610", "0.032", "0.505", "0.003", "8"},  // 4 nudges show
     {0x1.9f3b645a1cac1p+0, 0x1.3851eb851eb85p-1, 0x1.0624dd2f1a9fcp-5, 0x1.028f5c28f5c29p-1,
      0x1.89374bc6a7efap-9, 0x1p+3, 0x1.b518f48a77c99p-1, 0x1.c28fd7075f09ep-6,
      0x1.2b020c49ba5e2p-5, 0x1.5851eb851eb86p-1, 0x1.69a7f897c3c44p-6}},
    {"Slab64", {"2.115", "0.439", "0.358", "0.032", "0.008", "5"},  // 4 nudges show
     {0x1.0eb851eb851ecp+1, 0x1.c189374bc6a7fp-2, 0x1.6e978d4fdf3b6p-2, 0x1.0624dd2f1a9fcp-5,
      0x1.0624dd2f1a9fcp-7, 0x1.4p+2, 0x1.78bc644a21523p-2, 0x1.380bfb7378f19p-7,
      0x1.916872b020c4cp-6, 0x1.2c083126e9792p-3, 0x1.064878c57291cp-6}},
    {"Slab65", {"2.971", "0.969", "0.422", "0.053", "0.093", "5"},  // 4 nudges show
     {0x1.7c49ba5e353f8p+1, 0x1.f020c49ba5e35p-1, 0x1.b020c49ba5e35p-2, 0x1.b22d0e5604189p-5,
      0x1.7ced916872b02p-4, 0x1.4p+2, 0x1.08ab8882e5f38p+1, 0x1.b58b52919258dp-3,
      0x1.f9db22d0e5604p-3, 0x1.f4bc6a7ef9db5p-3, 0x1.1b9c76834f854p-1}},
    {"Slab66", {"2.924", "0.443", "0.373", "0.029", "0.018", "5"},  // 4 nudges show
     {0x1.7645a1cac0831p+1, 0x1.c5a1cac083127p-2, 0x1.7df3b645a1cacp-2, 0x1.db22d0e560419p-6,
      0x1.26e978d4fdf3bp-6, 0x1.4p+2, 0x1.63c873c397987p-1, 0x1.ed80975a2c83cp-7,
      0x1.4fdf3b645a1ccp-6, 0x1.f95810624dd2fp-2, 0x1.215a61d8b423bp-6}},
    {"Slab67", {"2.217", "0.201", "0.070", "0.037", "0.038", "6"},  // 4 nudges show
     {0x1.1bc6a7ef9db23p+1, 0x1.9ba5e353f7ceep-3, 0x1.1eb851eb851ecp-4, 0x1.2f1a9fbe76c8bp-5,
      0x1.374bc6a7ef9dbp-5, 0x1.8p+2, 0x1.a0c103e14d15dp-2, 0x1.8192a325df7b8p-10,
      0x1.810624dd2f1aap-5, 0x1.9b645a1cac083p-1, 0x1.9a68844fbb34fp-9}},
    {"Slab68", {"0.915", "0.102", "0.068", "0.010", "0.270", "2"},  // 4 nudges show
     {0x1.d47ae147ae148p-1, 0x1.a1cac083126e9p-4, 0x1.16872b020c49cp-4, 0x1.47ae147ae147bp-7,
      0x1.147ae147ae148p-2, 0x1p+1, 0x1.5af558f928973p-4, 0x1.4561c2a1a2d57p-14,
      0x1.89374bc6a7ef6p-7, 0x1.049ba5e353f7dp-2, 0x1.0b8ecce52602dp-13}},
    {"Slab69", {"2.3086", "0.4794", "0.3479", "0.0225", "0.2071", "4"},  // 4 nudges show
     {0x1.2780346dc5d64p+1, 0x1.eae7d566cf41fp-2, 0x1.643fe5c91d14ep-2, 0x1.70a3d70a3d70ap-6,
      0x1.a8240b780346ep-3, 0x1p+2, 0x1.63f014401f04dp-1, 0x1.20ff8580f0aa9p-6,
      0x1.be76c8b439582p-5, 0x1.2ecbfb15b5743p-3, 0x1.44ca39c313fe1p-5}},
    {"Slab70", {"1.787", "0.652", "0.099", "0.007", "0.073", "8"},  // 4 nudges show
     {0x1.c978d4fdf3b64p+0, 0x1.4dd2f1a9fbe77p-1, 0x1.95810624dd2f2p-4, 0x1.cac083126e979p-8,
      0x1.2b020c49ba5e3p-4, 0x1p+3, 0x1.19166e0885fbp+0, 0x1.51bc061f19e7cp-5, 0x1.178d4fdf3b646p-2,
      0x1.ef9db22d0e55fp-3, 0x1.84bda0a4afc3cp-4}},
    {"Slab71", {"0.99", "0.11", "0.09", "0.01", "0.02", "6"},  // 4 nudges show
     {0x1.fae147ae147aep-1, 0x1.c28f5c28f5c29p-4, 0x1.70a3d70a3d70ap-4, 0x1.47ae147ae147bp-7,
      0x1.47ae147ae147bp-6, 0x1.8p+2, 0x1.0b971a5d2949p-4, 0x1.58c0af657411cp-14,
      0x1.47ae147ae147dp-8, 0x1.6666666666667p-3, 0x1.777de44bae1bap-14}},
    {"Slab72", {"1.0523", "0.5884", "0.2415", "0.1348", "0.0032", "4"},  // 4 nudges show
     {0x1.0d63886594af5p+0, 0x1.2d42c3c9eeccp-1, 0x1.ee978d4fdf3b6p-3, 0x1.141205bc01a37p-3,
      0x1.a36e2eb1c432dp-9, 0x1p+2, 0x1.3911bfd6e8affp-2, 0x1.e844fd16b2d68p-7,
      0x1.b2617c1bda513p-4, 0x1.3a29c779a6b54p-5, 0x1.620b2d08f2d84p-6}},
    {"Slab73", {"1.98", "0.89", "0.08", "0.76", "0.04", "8"},  // 4 nudges show
     {0x1.fae147ae147aep+0, 0x1.c7ae147ae147bp-1, 0x1.47ae147ae147bp-4, 0x1.851eb851eb852p-1,
      0x1.47ae147ae147bp-5, 0x1p+3, 0x1.3c4f784c90a7p+0, 0x1.62934fb697ccep-4, 0x1.999999999999ap-6,
      0x1.0f5c28f5c28f6p-1, 0x1.b0392e062a363p-5}},
    {"Slab74", {"1.672", "0.173", "0.150", "0.007", "0.006", "4"},  // 4 nudges show
     {0x1.ac083126e978dp+0, 0x1.624dd2f1a9fbep-3, 0x1.3333333333333p-3, 0x1.cac083126e979p-8,
      0x1.89374bc6a7efap-8, 0x1p+2, 0x1.b707b4b2d8378p-3, 0x1.3d671bafc284ep-11,
      0x1.0624dd2f1a9fap-7, 0x1.0dd2f1a9fbe77p-1, 0x1.04ec94e69ff2ap-11}},
    {"Slab75", {"2.848", "0.667", "0.463", "0.101", "0.022", "5"},  // 4 nudges show
     {0x1.6c8b439581062p+1, 0x1.55810624dd2f2p-1, 0x1.da1cac083126fp-2, 0x1.9db22d0e56042p-4,
      0x1.6872b020c49bap-6, 0x1.4p+2, 0x1.a5e02bf97016cp-1, 0x1.8ce4d88840cafp-5,
      0x1.a5e353f7ced92p-5, 0x1.c7ae147ae1476p-3, 0x1.8e07ef0839d93p-4}},
    {"Slab76", {"2.1808", "0.9570", "0.6505", "0.0727", "0.4015", "2"},  // 3 nudges show
     {0x1.172474538ef35p+1, 0x1.e9fbe76c8b439p-1, 0x1.4d0e560418937p-1, 0x1.29c779a6b50b1p-4,
      0x1.9b22d0e560419p-2, 0x1p+1, 0x1.53e8153461846p+0, 0x1.12aae9faa0238p-3, 0x1.ded288ce703bp-4,
      0x1.e9c779a6b50b3p-3, 0x1.0ecdd1bba983ap-2}},
    {"Slab77", {"1.9584", "0.8884", "0.5762", "0.1158", "0.0203", "3"},  // 3 nudges show
     {0x1.f559b3d07c84bp+0, 0x1.c6dc5d6388659p-1, 0x1.2703afb7e91p-1, 0x1.da5119ce075f7p-4,
      0x1.4c985f06f6944p-6, 0x1.8p+1, 0x1.83c9cb8572f5ep-1, 0x1.5933562a6e813p-4,
      0x1.923a29c779a68p-4, 0x1.837b4a2339c07p-4, 0x1.450cc922a6fb4p-3}},
    {"Slab78", {"2.6374", "0.8319", "0.3153", "0.1283", "0.0015", "8"},  // 3 nudges show
     {0x1.519652bd3c361p+1, 0x1.a9eecbfb15b57p-1, 0x1.42de00d1b7176p-2, 0x1.06c226809d495p-3,
      0x1.89374bc6a7efap-10, 0x1p+3, 0x1.3eec397e16654p+0, 0x1.d413ff3f10c6cp-4,
      0x1.8d9e83e425aeep-3, 0x1.ac083126e977dp-5, 0x1.b43ff968a9cf4p-3}},
    {"Slab79", {"2.9126", "0.6162", "0.5302", "0.0154", "0.2945", "1"},  // 3 nudges show
     {0x1.74d013a92a305p+1, 0x1.3b7e90ff97247p-1, 0x1.0f765fd8adabap-1, 0x1.f8a0902de00d2p-7,
      0x1.2d916872b020cp-2, 0x1p+0, 0x1.90d7e2e5f747ap+0, 0x1.ae3289e2478fbp-5,
      0x1.212d77318fc4ep-5, 0x1.30f27bb2fec56p+0, 0x1.4ca08e8b9dcb5p-5}},
    {"Slab80", {"2.1221", "0.9953", "0.4527", "0.1015", "0.0155", "4"},  // 3 nudges show
     {0x1.0fa0f9096bb99p+1, 0x1.fd97f62b6ae7dp-1, 0x1.cf9096bb98c7ep-2, 0x1.9fbe76c8b4396p-4,
      0x1.fbe76c8b43958p-7, 0x1p+2, 0x1.48d5059b6295p+0, 0x1.43a00576883c2p-3, 0x1.c3afb7e90ff96p-3,
      0x1.0f27bb2fec57p-3, 0x1.4735adce3cd15p-2}},
    {"Slab81", {"0.766", "0.237", "0.075", "0.040", "0.005", "7"},  // 3 nudges show
     {0x1.883126e978d5p-1, 0x1.e5604189374bcp-3, 0x1.3333333333333p-4, 0x1.47ae147ae147bp-5,
      0x1.47ae147ae147bp-8, 0x1.cp+2, 0x1.09749c3ff84ecp-3, 0x1.a58a4a71e07b4p-11,
      0x1.f3b645a1cac08p-5, 0x1.b020c49ba5e36p-4, 0x1.1b7d20cf3ad14p-9}},
    {"Slab82", {"1.770", "0.321", "0.254", "0.029", "0.001", "6"},  // 3 nudges show
     {0x1.c51eb851eb852p+0, 0x1.48b4395810625p-2, 0x1.04189374bc6a8p-2, 0x1.db22d0e560419p-6,
      0x1.0624dd2f1a9fcp-10, 0x1.8p+2, 0x1.c274e48b49c1ep-3, 0x1.97b804cf1ee24p-9,
      0x1.374bc6a7ef9dcp-6, 0x1.ed916872b020cp-4, 0x1.6c242cbbf3f48p-8}},
    {"Slab83", {"0.9368", "0.1460", "0.1207", "0.0055", "0.0056", "2"},  // 3 nudges show
     {0x1.dfa43fe5c91d1p-1, 0x1.2b020c49ba5e3p-3, 0x1.ee631f8a0902ep-4, 0x1.6872b020c49bap-8,
      0x1.6f0068db8bac7p-8, 0x1p+1, 0x1.cd0cbb4256453p-4, 0x1.caaf603bd1923p-13,
      0x1.4467381d7dbf2p-7, 0x1.612d77318fc5p-2, 0x1.c4466f415e37p-13}},
    {"Slab84", {"2.3968", "0.3850", "0.3717", "0.0050", "0.1643", "2"},  // 3 nudges show
     {0x1.32ca57a786c22p+1, 0x1.8a3d70a3d70a4p-2, 0x1.7c9eecbfb15b5p-2, 0x1.47ae147ae147bp-8,
      0x1.507c84b5dcc64p-3, 0x1p+1, 0x1.677043b673adbp-1, 0x1.353d2820c593ep-7,
      0x1.0ff97247453a2p-8, 0x1.7d35a858793ddp-1, 0x1.0462456379bfap-9}},
    {"Slab85", {"2.407", "0.654", "0.129", "0.412", "0.093", "5"},  // 3 nudges show
     {0x1.34189374bc6a8p+1, 0x1.4ed916872b021p-1, 0x1.083126e978d5p-3, 0x1.a5e353f7ced91p-2,
      0x1.7ced916872b02p-4, 0x1.4p+2, 0x1.3e3b13c514889p+0, 0x1.8f88dfe66a81fp-5,
      0x1.ced916872b024p-5, 0x1.63d70a3d70a3ep-1, 0x1.1315db8a0d70cp-4}},
    {"Slab86", {"1.16", "0.84", "0.27", "0.16", "0.00", "4"},  // 3 nudges show
     {0x1.28f5c28f5c28fp+0, 0x1.ae147ae147ae1p-1, 0x1.147ae147ae148p-2, 0x1.47ae147ae147bp-3,
      0x0p+0, 0x1p+2, 0x1.2528ee312fa79p-1, 0x1.ac959ffb1753bp-5, 0x1.a3d70a3d70a3cp-3,
      0x1.47ae147ae147p-5, 0x1.845db71017e39p-5}},
    {"Slab87", {"0.9360", "0.1345", "0.0742", "0.0103", "0.0755", "3"},  // 3 nudges show
     {0x1.df3b645a1cac1p-1, 0x1.1374bc6a7ef9ep-3, 0x1.2fec56d5cfaadp-4, 0x1.5182a9930be0ep-7,
      0x1.353f7ced91687p-4, 0x1.8p+1, 0x1.c520ac094b446p-4, 0x1.7f78781447093p-13,
      0x1.999999999999ap-6, 0x1.1ff2e48e8a71ep-2, 0x1.9599842a8fa46p-12}},
    {"Slab88", {"1.214", "0.819", "0.144", "0.131", "0.007", "6"},  // 3 nudges show
     {0x1.36c8b43958106p+0, 0x1.a353f7ced9168p-1, 0x1.26e978d4fdf3bp-3, 0x1.0c49ba5e353f8p-3,
      0x1.cac083126e979p-8, 0x1.8p+2, 0x1.911555f2fbdc4p-1, 0x1.be474ef4a2ad5p-5,
      0x1.16872b020c49bp-2, 0x1.428f5c28f5c2ap-3, 0x1.73de9af887898p-4}},
    {"Slab89", {"1.59", "0.47", "0.30", "0.00", "0.79", "1"},  // 3 nudges show
     {0x1.970a3d70a3d71p+0, 0x1.e147ae147ae14p-2, 0x1.3333333333333p-2, 0x0p+0,
      0x1.947ae147ae148p-1, 0x1p+0, 0x1.5a6d2c0a416edp-1, 0x1.b5bf08220f8aap-7,
      0x1.5c28f5c28f5c2p-4, 0x1.4a3d70a3d70a4p-1, 0x1.7243288ae28aap-6}},
    {"Slab90", {"1.99", "0.75", "0.17", "0.48", "0.07", "5.5"},  // 3 nudges show
     {0x1.fd70a3d70a3d7p+0, 0x1.8p-1, 0x1.5c28f5c28f5c3p-3, 0x1.eb851eb851eb8p-2,
      0x1.1eb851eb851ecp-4, 0x1.6p+2, 0x1.d674f1bc655f7p-1, 0x1.a81168db5dca6p-5,
      0x1.999999999999ap-5, 0x1.7ae147ae147adp-2, 0x1.3333d09afbe5p-4}},
    {"Slab91", {"1.6809", "0.1524", "0.1195", "0.0018", "0.0383", "6"},  // 3 nudges show
     {0x1.ae4f765fd8adbp+0, 0x1.381d7dbf487fdp-3, 0x1.e978d4fdf3b64p-4, 0x1.d7dbf487fcb92p-10,
      0x1.39c0ebedfa44p-5, 0x1.8p+2, 0x1.802c49287e9d8p-3, 0x1.c5a3e63296d33p-12,
      0x1.fd8adab9f559fp-7, 0x1.8b780346dc5d7p-2, 0x1.89ae61f59ba92p-11}},
    {"Slab92", {"1.872", "0.897", "0.530", "0.087", "0.027", "3"},  // 3 nudges show
     {0x1.df3b645a1cac1p+0, 0x1.cb4395810624ep-1, 0x1.0f5c28f5c28f6p-1, 0x1.645a1cac08312p-4,
      0x1.ba5e353f7ced9p-6, 0x1.8p+1, 0x1.c20c277800782p-1, 0x1.7d90d1f3fc1abp-4,
      0x1.1eb851eb851ecp-3, 0x1.d2f1a9fbe76cap-4, 0x1.79df46e45743ap-3}},
    {"Slab93", {"1.40", "0.31", "0.26", "0.02", "0.06", "2"},  // 3 nudges show
     {0x1.6666666666666p+0, 0x1.3d70a3d70a3d7p-2, 0x1.0a3d70a3d70a4p-2, 0x1.47ae147ae147bp-6,
      0x1.eb851eb851eb8p-5, 0x1p+1, 0x1.4508385fcf3ccp-2, 0x1.7bf5b5429fddfp-9,
      0x1.eb851eb851eb5p-7, 0x1.a3d70a3d70a3cp-2, 0x1.4f1ef1a26117ap-9}},
    {"Slab94", {"1.14", "0.86", "0.51", "0.12", "0.01", "2"},  // 3 nudges show
     {0x1.23d70a3d70a3dp+0, 0x1.b851eb851eb85p-1, 0x1.051eb851eb852p-1, 0x1.eb851eb851eb8p-4,
      0x1.47ae147ae147bp-7, 0x1p+1, 0x1.cc38eb81b6536p-2, 0x1.7fe11638c2a41p-5, 0x1.d70a3d70a3d7p-4,
      0x1.c28f5c28f5c21p-5, 0x1.d1d739e316885p-5}},
    {"Slab95", {"2.25", "0.94", "0.06", "0.80", "0.06", "6"},  // 3 nudges show
     {0x1.2p+1, 0x1.e147ae147ae14p-1, 0x1.eb851eb851eb8p-5, 0x1.999999999999ap-1,
      0x1.eb851eb851eb8p-5, 0x1.8p+2, 0x1.cf5e7adf6e33ep+0, 0x1.1990fa0cc309cp-3,
      0x1.47ae147ae1474p-5, 0x1.970a3d70a3d71p-1, 0x1.7687ee4bc24d9p-4}},
    {"Slab96", {"2.206", "0.376", "0.138", "0.210", "0.017", "3"},  // 3 nudges show
     {0x1.1a5e353f7ced9p+1, 0x1.810624dd2f1aap-2, 0x1.1a9fbe76c8b44p-3, 0x1.ae147ae147ae1p-3,
      0x1.16872b020c49cp-6, 0x1.8p+1, 0x1.6531ad6505623p-1, 0x1.1abd730475c2bp-7,
      0x1.cac083126e978p-7, 0x1.c20c49ba5e354p-1, 0x1.3db80f199be5ep-8}},
    {"Slab97", {"2.366", "0.974", "0.482", "0.129", "0.290", "3"},  // 3 nudges show
     {0x1.2ed916872b021p+1, 0x1.f2b020c49ba5ep-1, 0x1.ed916872b020cp-2, 0x1.083126e978d5p-3,
      0x1.28f5c28f5c28fp-2, 0x1.8p+1, 0x1.920f87dfeb474p+0, 0x1.50d98f34d7067p-3,
      0x1.73b645a1cac08p-3, 0x1.5c28f5c28f5c6p-3, 0x1.72144f89a0ec5p-2}},
    {"Slab98", {"0.89", "0.48", "0.13", "0.14", "0.00", "6"},  // 3 nudges show
     {0x1.c7ae147ae147bp-1, 0x1.eb851eb851eb8p-2, 0x1.0a3d70a3d70a4p-3, 0x1.1eb851eb851ecp-3,
      0x0p+0, 0x1.8p+2, 0x1.e8299de13984bp-3, 0x1.da9bf0310f515p-8, 0x1.ae147ae147aep-4,
      0x1.c28f5c28f5c28p-5, 0x1.b30777686332fp-7}},
    {"Slab99", {"0.93", "0.96", "0.14", "0.07", "0.00", "6"},  // 3 nudges show
     {0x1.dc28f5c28f5c3p-1, 0x1.eb851eb851eb8p-1, 0x1.1eb851eb851ecp-3, 0x1.1eb851eb851ecp-4,
      0x0p+0, 0x1.8p+2, 0x1.7bb7de3e3c635p-1, 0x1.1709e5308745p-4, 0x1.8p-2, 0x1.70a3d70a3d708p-5,
      0x1.1de89070fbeb9p-5}},
    {"Slab100", {"0.8918", "0.1806", "0.1055", "0.0298", "0.0005", "8.5"},  // 3 nudges show
     {0x1.c89a027525461p-1, 0x1.71de69ad42c3dp-3, 0x1.b020c49ba5e35p-4, 0x1.e83e425aee632p-6,
      0x1.0624dd2f1a9fcp-11, 0x1.1p+3, 0x1.ebc788e928d44p-5, 0x1.4d7ae44176811p-12,
      0x1.7318fc5048171p-6, -0x1.1d14e3bcd3582p-8, 0x1.936bfef3c0e3ap-7}},
    {"Slab101", {"1.256", "0.501", "0.096", "0.364", "0.022", "6"},  // 3 nudges show
     {0x1.4189374bc6a7fp+0, 0x1.0083126e978d5p-1, 0x1.89374bc6a7efap-4, 0x1.74bc6a7ef9db2p-2,
      0x1.6872b020c49bap-6, 0x1.8p+2, 0x1.8130c65e7890ep-2, 0x1.28ecada72ca0ap-7,
      0x1.4fdf3b645a1ccp-6, 0x1.23d70a3d70a3dp-2, 0x1.22d65767bcc34p-7}},
    {"Slab102", {"0.779", "0.444", "0.119", "0.006", "0.039", "4"},  // 3 nudges show
     {0x1.8ed916872b021p-1, 0x1.c6a7ef9db22d1p-2, 0x1.e76c8b439581p-4, 0x1.89374bc6a7efap-8,
      0x1.3f7ced916872bp-5, 0x1p+2, 0x1.31b25928cc5c2p-2, 0x1.7154798d5309ap-8,
      0x1.46a7ef9db22d1p-3, 0x1.7ced916872b04p-4, 0x1.532a10b9bd518p-7}},
    {"Slab103", {"0.517", "0.400", "0.056", "0.066", "0.001", "8"},  // 3 nudges show
     {0x1.08b4395810625p-1, 0x1.999999999999ap-2, 0x1.cac083126e979p-5, 0x1.0e5604189374cp-4,
      0x1.0624dd2f1a9fcp-10, 0x1p+3, 0x1.429e01061fc5ap-3, 0x1.62a87b8a20ep-9, 0x1.1cac083126e98p-3,
      0x1.fbe76c8b43959p-6, 0x1.61f96ff80be73p-9}},
    {"Slab104", {"2.8286", "0.1798", "0.1515", "0.0114", "0.0142", "7"},  // 3 nudges show
     {0x1.6a0f9096bb98cp+1, 0x1.703afb7e90ff9p-3, 0x1.3645a1cac0831p-3, 0x1.758e219652bd4p-7,
      0x1.d14e3bcd35a86p-7, 0x1.cp+2, 0x1.7b317ecda1969p-2, 0x1.2a7c88ef9e3e5p-10,
      0x1.14e3bcd35a856p-7, 0x1.aed288ce703afp-1, 0x1.024168ddbf5fap-10}},
    {"Slab105", {"0.71", "0.39", "0.22", "0.05", "0.00", "3"},  // 3 nudges show
     {0x1.6b851eb851eb8p-1, 0x1.8f5c28f5c28f6p-2, 0x1.c28f5c28f5c29p-3, 0x1.999999999999ap-5,
      0x0p+0, 0x1.8p+1, 0x1.09f4237966ff2p-3, 0x1.71ad3234039f7p-9, 0x1.eb851eb851eb9p-5,
      0x1.9999999999994p-6, 0x1.10135efa1de3dp-8}},
    {"Slab106", {"2.3226", "0.3801", "0.3288", "0.0099", "0.0035", "5"},  // 3 nudges show
     {0x1.294af4f0d844dp+1, 0x1.8538ef34d6a16p-2, 0x1.50b0f27bb2fecp-2, 0x1.4467381d7dbf5p-7,
      0x1.cac083126e979p-9, 0x1.4p+2, 0x1.c49b9e72a2c14p-2, 0x1.e8ad0c80eea8p-8,
      0x1.532617c1bda53p-6, 0x1.54467381d7dcp-2, 0x1.58e1142332d9fp-7}},
    {"Slab107", {"2.5763", "0.7271", "0.2503", "0.0290", "0.5480", "3"},  // 2 nudges show
     {0x1.49c432ca57a78p+1, 0x1.74467381d7dbfp-1, 0x1.004ea4a8c154dp-2, 0x1.db22d0e560419p-6,
      0x1.189374bc6a7fp-1, 0x1.8p+1, 0x1.b42e95d7de9cap+0, 0x1.4e9984aaeca32p-4,
      0x1.ca8c154c985efp-3, 0x1.7573eab367a0cp-2, 0x1.c2a062d6691ep-3}},
    {"Slab108", {"0.90", "0.13", "0.09", "0.00", "0.32", "2.5"},  // 2 nudges show
     {0x1.ccccccccccccdp-1, 0x1.0a3d70a3d70a4p-3, 0x1.70a3d70a3d70ap-4, 0x0p+0,
      0x1.47ae147ae147bp-2, 0x1.4p+1, 0x1.9e1682f6b06f3p-4, 0x1.48ac6ac7300e5p-13,
      0x1.47ae147ae147cp-6, 0x1.8f5c28f5c28f6p-4, 0x1.8c2399576fd6cp-12}},
    {"Slab109", {"1.996", "0.464", "0.146", "0.016", "0.773", "2"},  // 2 nudges show
     {0x1.fef9db22d0e56p+0, 0x1.db22d0e560419p-2, 0x1.2b020c49ba5e3p-3, 0x1.0624dd2f1a9fcp-6,
      0x1.8bc6a7ef9db23p-1, 0x1p+1, 0x1.c6a67b5d8e59fp-1, 0x1.0f33866dad3b1p-6,
      0x1.353f7ced91688p-3, 0x1.dcac083126e98p-2, 0x1.5be0163ec0adep-5}},
    {"Slab110", {"2.31", "0.87", "0.20", "0.15", "0.16", "6"},  // 2 nudges show
     {0x1.27ae147ae147bp+1, 0x1.bd70a3d70a3d7p-1, 0x1.999999999999ap-3, 0x1.3333333333333p-3,
      0x1.47ae147ae147bp-3, 0x1.8p+2, 0x1.a425f97507a52p+0, 0x1.faa55c2938139p-4,
      0x1.0a3d70a3d70a4p-2, 0x1.3d70a3d70a3d6p-3, 0x1.2184214d446d4p-2}},
    {"Slab111", {"1.520", "0.449", "0.204", "0.019", "0.285", "3"},  // 2 nudges show
     {0x1.851eb851eb852p+0, 0x1.cbc6a7ef9db23p-2, 0x1.a1cac083126e9p-3, 0x1.374bc6a7ef9dbp-6,
      0x1.23d70a3d70a3dp-2, 0x1.8p+1, 0x1.254598f59cfb5p-1, 0x1.6c685d467133bp-7,
      0x1.ced916872b022p-4, 0x1.5a1cac083127p-3, 0x1.e43ba504f6697p-6}},
    {"Slab112", {"1.4767", "0.4490", "0.1554", "0.0020", "0.3271", "3"},  // 2 nudges show
     {0x1.7a0902de00d1bp+0, 0x1.cbc6a7ef9db23p-2, 0x1.3e425aee631f9p-3, 0x1.0624dd2f1a9fcp-9,
      0x1.4ef34d6a161e5p-2, 0x1.8p+1, 0x1.35dd884cb22bap-1, 0x1.6a112e3d7a589p-7,
      0x1.2a9930be0ded3p-3, 0x1.6cd9e83e425acp-3, 0x1.ded3e445b504ap-6}},
    {"Slab113", {"2.986", "0.871", "0.465", "0.093", "0.354", "3"},  // 2 nudges show
     {0x1.7e353f7ced917p+1, 0x1.bdf3b645a1cacp-1, 0x1.dc28f5c28f5c3p-2, 0x1.7ced916872b02p-4,
      0x1.6a7ef9db22d0ep-2, 0x1.8p+1, 0x1.f62b9ace2cb34p+0, 0x1.369dcbad381b5p-3,
      0x1.4083126e978d4p-3, 0x1.c4189374bc6aap-2, 0x1.7aa72ee81662dp-2}},
    {"Slab114", {"0.5271", "0.1807", "0.0358", "0.0199", "0.0216", "8"},  // 2 nudges show
     {0x1.0de00d1b71759p-1, 0x1.7212d77318fc5p-3, 0x1.25460aa64c2f8p-5, 0x1.460aa64c2f838p-6,
      0x1.61e4f765fd8aep-6, 0x1p+3, 0x1.4dcd85749a677p-4, 0x1.0cc6394aa65b4p-12, 0x1p-4,
      0x1.6e978d4fdf3b8p-5, 0x1.4909584d9aa9fp-11}},
    {"Slab115", {"1.1704", "0.3286", "0.1373", "0.0885", "0.0014", "8"},  // 2 nudges show
     {0x1.2b9f559b3d07dp+0, 0x1.507c84b5dcc64p-2, 0x1.1930be0ded289p-3, 0x1.6a7ef9db22d0ep-4,
      0x1.6f0068db8bac7p-10, 0x1p+3, 0x1.59fca27ab7d4fp-3, 0x1.648e55d58e154p-9,
      0x1.a5119ce075f7p-5, 0x1.fd8adab9f55a4p-6, 0x1.a4a4242a9c64ep-8}},
    {"Slab116", {"2.8587", "0.1527", "0.1431", "0.0024", "0.0289", "1"},  // 2 nudges show
     {0x1.6de9e1b089a02p+1, 0x1.38bac710cb296p-3, 0x1.25119ce075f7p-3, 0x1.3a92a30553261p-9,
      0x1.d97f62b6ae7d5p-6, 0x1p+0, 0x1.ae2de6a08e2acp-2, 0x1.b14a05b06953fp-11,
      0x1.d7dbf487fcb9p-9, 0x1.5b98c7e28240bp+0, 0x1.f7ae30b83e4e7p-13}},
    {"Slab117", {"2.5009", "0.8648", "0.2423", "0.5999", "0.0350", "2.5"},  // 2 nudges show
     {0x1.401d7dbf487fdp+1, 0x1.bac710cb295eap-1, 0x1.f03afb7e90ff9p-3, 0x1.332617c1bda51p-1,
      0x1.1eb851eb851ecp-5, 0x1.4p+1, 0x1.af220f8c85755p+0, 0x1.c0b09a7e63044p-4,
      0x1.72474538ef358p-7, 0x1.d7b7e90ff9725p-1, 0x1.a742829612a94p-6}},
    {"Slab118", {"1.377", "0.719", "0.063", "0.516", "0.024", "7"},  // 2 nudges show
     {0x1.6083126e978d5p+0, 0x1.7020c49ba5e35p-1, 0x1.020c49ba5e354p-4, 0x1.083126e978d5p-1,
      0x1.89374bc6a7efap-6, 0x1.cp+2, 0x1.7b3b3b85ddfc7p-1, 0x1.26de17816a54dp-5,
      0x1.1eb851eb851eap-4, 0x1.95810624dd2f2p-2, 0x1.a845c4cc7bf82p-5}},
    {"Slab119", {"2.8960", "0.3123", "0.1112", "0.1939", "0.0029", "7"},  // 2 nudges show
     {0x1.72b020c49ba5ep+1, 0x1.3fcb923a29c78p-2, 0x1.c779a6b50b0f2p-4, 0x1.8d1b71758e219p-3,
      0x1.7c1bda5119cep-9, 0x1.cp+2, 0x1.5efab4b4d0929p-1, 0x1.810b83082b4dep-8,
      0x1.d7dbf487fcbcp-9, 0x1.0cd35a858793ep+0, 0x1.4bd26217035b7p-10}},
    {"Slab120", {"1.310", "0.399", "0.381", "0.001", "0.059", "1"},  // 2 nudges show
     {0x1.4f5c28f5c28f6p+0, 0x1.989374bc6a7fp-2, 0x1.8624dd2f1a9fcp-2, 0x1.0624dd2f1a9fcp-10,
      0x1.e353f7ced9168p-5, 0x1p+0, 0x1.a2195908cf989p-2, 0x1.820fcd4e71beap-8, 0x1.16872b020c4ap-7,
      0x1.dba5e353f7ceep-2, 0x1.1ce0dc488fbep-9}},
    {"Slab121", {"0.7819", "0.6856", "0.0685", "0.1038", "0.0267", "6"},  // 2 nudges show
     {0x1.905532617c1bep-1, 0x1.5f06f69446738p-1, 0x1.189374bc6a7fp-4, 0x1.a92a305532618p-4,
      0x1.b573eab367a1p-6, 0x1.8p+2, 0x1.e29bb736e5194p-2, 0x1.55c74bae55cccp-6,
      0x1.06cf41f212d77p-2, 0x1.e631f8a0902dep-4, 0x1.abdf86efb7f4dp-6}},
    {"Slab122", {"1.611", "0.912", "0.783", "0.018", "0.192", "1"},  // 2 nudges show
     {0x1.9c6a7ef9db22dp+0, 0x1.d2f1a9fbe76c9p-1, 0x1.90e5604189375p-1, 0x1.26e978d4fdf3bp-6,
      0x1.89374bc6a7efap-3, 0x1p+0, 0x1.f27e31a846aep-1, 0x1.4f7c62a8e98d7p-4, 0x1.c6a7ef9db22d1p-5,
      0x1.a7ef9db22d0e5p-2, 0x1.6c4b26ffbc8ecp-4}},
    {"Slab123", {"1.2704", "0.9788", "0.0625", "0.7419", "0.0144", "7"},  // 2 nudges show
     {0x1.4538ef34d6a16p+0, 0x1.f525460aa64c3p-1, 0x1p-4, 0x1.7bda5119ce076p-1,
      0x1.d7dbf487fcb92p-7, 0x1.cp+2, 0x1.cb7964eb11308p-1, 0x1.4ca8d5cdfcb4p-4,
      0x1.652bd3c361134p-4, 0x1.7e353f7ced916p-2, 0x1.9d76de2d68164p-4}},
    {"Slab124", {"1.678", "0.159", "0.055", "0.018", "0.066", "3"},  // 2 nudges show
     {0x1.ad916872b020cp+0, 0x1.45a1cac083127p-3, 0x1.c28f5c28f5c29p-5, 0x1.26e978d4fdf3bp-6,
      0x1.0e5604189374cp-4, 0x1.8p+1, 0x1.06dd8c2b792aep-2, 0x1.24dbb6188b5b5p-11,
      0x1.604189374bc6bp-5, 0x1.6189374bc6a7fp-1, 0x1.2963ca19ebbb4p-10}},
    {"Slab125", {"2.4774", "0.6811", "0.5159", "0.0185", "0.1964", "3"},  // 2 nudges show
     {0x1.3d1b71758e219p+1, 0x1.5cb923a29c77ap-1, 0x1.08240b780346ep-1, 0x1.2f1a9fbe76c8bp-6,
      0x1.923a29c779a6bp-3, 0x1.8p+1, 0x1.08180bd53103p+0, 0x1.b60f8fcf0f05fp-5,
      0x1.2c710cb295e9fp-4, 0x1.12e48e8a71de4p-2, 0x1.c7fb15fc82342p-4}},
    {"Slab126", {"1.1138", "0.5165", "0.0844", "0.1087", "0.0013", "5"},  // 2 nudges show
     {0x1.1d21ff2e48e8ap+0, 0x1.0872b020c49bap-1, 0x1.59b3d07c84b5ep-4, 0x1.bd3c36113404fp-4,
      0x1.54c985f06f694p-10, 0x1.4p+2, 0x1.00bbd13108cf6p-1, 0x1.9cb0a73bf8205p-7,
      0x1.4b295e9e1b089p-3, 0x1.5f8a0902de00cp-2, 0x1.a653490b084dp-6}},
    {"Slab127", {"1.41", "0.55", "0.17", "0.07", "0.00", "8.5"},  // 2 nudges show
     {0x1.68f5c28f5c28fp+0, 0x1.199999999999ap-1, 0x1.5c28f5c28f5c3p-3, 0x1.1eb851eb851ecp-4,
      0x0p+0, 0x1.1p+3, 0x1.ecf89040a7aa7p-2, 0x1.2e0d278cdd34ap-6, 0x1.3d70a3d70a3d8p-3,
      -0x1.1eb851eb85206p-6, -0x1.85dada055478p-5}},
    {"Slab128", {"2.887", "0.506", "0.130", "0.278", "0.009", "7"},  // 2 nudges show
     {0x1.7189374bc6a7fp+1, 0x1.03126e978d4fep-1, 0x1.0a3d70a3d70a4p-3, 0x1.1cac083126e98p-2,
      0x1.26e978d4fdf3bp-7, 0x1.cp+2, 0x1.1d6c03596e60dp+0, 0x1.b9472b14588c4p-6,
      0x1.916872b020c48p-5, 0x1.ec49ba5e353f8p-1, 0x1.3efc347bc35fbp-5}},
    {"Slab129", {"0.6039", "0.1667", "0.1462", "0.0102", "0.0007", "4"},  // 2 nudges show
     {0x1.3532617c1bda5p-1, 0x1.5566cf41f212dp-3, 0x1.2b6ae7d566cf4p-3, 0x1.4e3bcd35a8588p-7,
      0x1.6f0068db8bac7p-11, 0x1p+2, 0x1.c377abffeb992p-6, 0x1.f8e53b90eddc5p-14,
      0x1.5182a9930be08p-8, 0x1.16872b020c49dp-7, 0x1.20437dc4d3b1dp-13}},
    {"Slab130", {"2.03", "0.72", "0.35", "0.13", "0.01", "5"},  // 2 nudges show
     {0x1.03d70a3d70a3dp+1, 0x1.70a3d70a3d70ap-1, 0x1.6666666666666p-2, 0x1.0a3d70a3d70a4p-3,
      0x1.47ae147ae147bp-7, 0x1.4p+2, 0x1.818eef61773e4p-1, 0x1.adc1fb8e2acbfp-5,
      0x1.eb851eb851eb8p-4, 0x1.eb851eb851eb5p-4, 0x1.012e01b06e5aap-3}},
    {"Slab131", {"2.552", "0.597", "0.252", "0.273", "0.077", "5"},  // 2 nudges show
     {0x1.46a7ef9db22d1p+1, 0x1.31a9fbe76c8b4p-1, 0x1.020c49ba5e354p-2, 0x1.178d4fdf3b646p-2,
      0x1.3b645a1cac083p-4, 0x1.4p+2, 0x1.dc412081a6316p-1, 0x1.1531c0687da52p-5,
      0x1.26e978d4fdf38p-5, 0x1.f7ced916872bp-2, 0x1.76ed41c68b2e2p-5}},
    {"Slab132", {"1.43", "0.16", "0.15", "0.00", "0.01", "8"},  // 2 nudges show
     {0x1.6e147ae147ae1p+0, 0x1.47ae147ae147bp-3, 0x1.3333333333333p-3, 0x0p+0,
      0x1.47ae147ae147bp-7, 0x1p+3, 0x1.661b406fa927bp-4, 0x1.2f5d17e811751p-12,
      0x1.47ae147ae148p-8, 0x1.47ae147ae147ap-4, 0x1.51ab5f9b716f9p-12}},
    {"Slab133", {"1.5469", "0.6758", "0.3602", "0.1500", "0.0044", "4"},  // 2 nudges show
     {0x1.8c01a36e2eb1cp+0, 0x1.5a027525460aap-1, 0x1.70d844d013a93p-2, 0x1.3333333333333p-3,
      0x1.205bc01a36e2fp-8, 0x1p+2, 0x1.afcacfe1fb57dp-2, 0x1.dcf0b80bc4be9p-6,
      0x1.532617c1bda4fp-4, 0x1.7c84b5dcc63e7p-5, 0x1.a3f0362c0c6e8p-5}},
    {"Slab134", {"2.6436", "0.5382", "0.4834", "0.0259", "0.0684", "3"},  // 2 nudges show
     {0x1.52617c1bda512p+1, 0x1.138ef34d6a162p-1, 0x1.ef0068db8bac7p-2, 0x1.a858793dd97f6p-6,
      0x1.182a9930be0dfp-4, 0x1.8p+1, 0x1.ab55f899e63ffp-1, 0x1.956e48a13f029p-6,
      0x1.d97f62b6ae7dap-7, 0x1.0e7d566cf41f3p-1, 0x1.10e6e24e238cdp-6}},
    {"Slab135", {"2.1464", "0.7624", "0.2333", "0.1512", "0.0047", "7"},  // 2 nudges show
     {0x1.12bd3c361134p+1, 0x1.86594af4f0d84p-1, 0x1.ddcc63f141206p-3, 0x1.35a858793dd98p-3,
      0x1.3404ea4a8c155p-8, 0x1.cp+2, 0x1.171ac48b18eb9p+0, 0x1.2e640dfa68637p-4,
      0x1.82f837b4a2339p-3, 0x1.f0be0ded288cbp-3, 0x1.88744f24342a7p-3}},
    {"Slab136", {"0.909", "0.461", "0.105", "0.161", "0.002", "8"},  // 2 nudges show
     {0x1.d16872b020c4ap-1, 0x1.d810624dd2f1bp-2, 0x1.ae147ae147ae1p-4, 0x1.49ba5e353f7cfp-3,
      0x1.0624dd2f1a9fcp-9, 0x1p+3, 0x1.b75f1d0801e3ep-3, 0x1.a2640583ca8fap-8,
      0x1.8f5c28f5c28f6p-4, 0x1.c28f5c28f5c32p-6, 0x1.2e4a39a18ac2fp-7}},
    {"Slab137", {"2.010", "0.953", "0.611", "0.001", "0.004", "3"},  // 2 nudges show
     {0x1.0147ae147ae14p+1, 0x1.e7ef9db22d0e5p-1, 0x1.38d4fdf3b645ap-1, 0x1.0624dd2f1a9fcp-10,
      0x1.0624dd2f1a9fcp-8, 0x1.8p+1, 0x1.08b979bb3afa1p+0, 0x1.fd49bf98d5d09p-4,
      0x1.5d2f1a9fbe76cp-3, 0x1.5a1cac0831268p-4, 0x1.c467ba09a1179p-3}},
    {"Slab138", {"1.782", "0.696", "0.665", "0.004", "0.034", "2"},  // 1 nudges show
     {0x1.c83126e978d5p+0, 0x1.645a1cac08312p-1, 0x1.547ae147ae148p-1, 0x1.0624dd2f1a9fcp-8,
      0x1.16872b020c49cp-5, 0x1p+1, 0x1.14a3114729a4fp-1, 0x1.f3484ff1cd858p-6,
      0x1.ba5e353f7cec1p-7, 0x1.ac083126e978cp-3, 0x1.3b4ae0d5b973cp-6}},
    {"Slab139", {"0.723", "0.223", "0.038", "0.173", "0.011", "7"},  // 1 nudges show
     {0x1.722d0e5604189p-1, 0x1.c8b4395810625p-3, 0x1.374bc6a7ef9dbp-5, 0x1.624dd2f1a9fbep-3,
      0x1.6872b020c49bap-7, 0x1.cp+2, 0x1.b7630cb711725p-4, 0x1.f99ade55070b5p-12,
      0x1.89374bc6a7f04p-8, 0x1.90624dd2f1aap-3, 0x1.34a7dca68fa12p-12}},
    {"Slab140", {"2.0330", "0.5136", "0.3752", "0.0030", "0.4100", "2"},  // 1 nudges show
     {0x1.04395810624ddp+1, 0x1.06f694467381dp-1, 0x1.80346dc5d6388p-2, 0x1.89374bc6a7efap-9,
      0x1.a3d70a3d70a3dp-2, 0x1p+1, 0x1.a43bcb21634b5p-1, 0x1.574e4ec825fe4p-6,
      0x1.154c985f06f68p-4, 0x1.bec56d5cfaacep-2, 0x1.518207b975345p-5}},
    {"Slab141", {"1.5062", "0.9751", "0.1424", "0.1247", "0.0603", "7"},  // 1 nudges show
     {0x1.819652bd3c361p+0, 0x1.f3404ea4a8c15p-1, 0x1.23a29c779a6b5p-3, 0x1.fec56d5cfaacep-4,
      0x1.edfa43fe5c91dp-5, 0x1.cp+2, 0x1.3ba01c7a5beb4p+0, 0x1.d7ed0444ed24ap-4,
      0x1.6a7ef9db22d0ep-2, 0x1.2e48e8a71de6ap-4, 0x1.0424b70f0074bp-3}},
    {"Slab142", {"1.0840", "0.7260", "0.0581", "0.6405", "0.0391", "4"},  // 1 nudges show
     {0x1.15810624dd2f2p+0, 0x1.73b645a1cac08p-1, 0x1.dbf487fcb923ap-5, 0x1.47ef9db22d0e5p-1,
      0x1.404ea4a8c154dp-5, 0x1p+2, 0x1.414b38569e1b8p-1, 0x1.cfbcf414e84f4p-6,
      0x1.c0ebedfa43fecp-7, 0x1.77f62b6ae7d57p-2, 0x1.3ae0f8ee0ef1fp-7}},
    {"Slab143", {"0.8873", "0.8014", "0.0642", "0.6797", "0.0008", "6"},  // 1 nudges show
     {0x1.c64c2f837b4a2p-1, 0x1.9a5119ce075f7p-1, 0x1.06f694467381dp-4, 0x1.5c01a36e2eb1cp-1,
      0x1.a36e2eb1c432dp-11, 0x1.8p+2, 0x1.b827b79fea8a2p-2, 0x1.a299051699b9dp-6,
      0x1.d70a3d70a3d76p-6, 0x1.fe0ded288ce71p-3, 0x1.3af218c59e12dp-6}},
    {"Slab144", {"0.9427", "0.3477", "0.1244", "0.0278", "0.0029", "7"},  // 1 nudges show
     {0x1.e2a9930be0dedp-1, 0x1.640b780346dc6p-2, 0x1.fd8adab9f559bp-4, 0x1.c779a6b50b0f2p-6,
      0x1.7c1bda5119cep-9, 0x1.cp+2, 0x1.bf76cd65066ddp-3, 0x1.9b802cbe21037p-9,
      0x1.90624dd2f1aap-4, 0x1.be76c8b439582p-6, 0x1.7231beb9098f2p-8}},
    {"Slab145", {"2.1969", "0.3416", "0.1058", "0.0108", "1.0140", "1"},  // 1 nudges show
     {0x1.193404ea4a8c1p+1, 0x1.5dcc63f141206p-2, 0x1.b15b573eab368p-4, 0x1.61e4f765fd8aep-7,
      0x1.0395810624dd3p+0, 0x1p+0, 0x1.7b2658b695bap-1, 0x1.ddb2b3a0d3c3ap-8, 0x1.ccccccccccccdp-4,
      0x1.0ba92a3055326p+0, 0x1.b4343d88caddbp-7}},
    {"Slab146", {"1.3324", "0.7843", "0.1380", "0.5062", "0.0335", "4"},  // 1 nudges show
     {0x1.55182a9930be1p+0, 0x1.918fc504816fp-1, 0x1.1a9fbe76c8b44p-3, 0x1.032ca57a786c2p-1,
      0x1.126e978d4fdf4p-5, 0x1p+2, 0x1.69581ed47da17p-1, 0x1.5eb3501cd6bbap-5,
      0x1.1eecbfb15b574p-4, 0x1.5c1bda5119cep-2, 0x1.fa0997feae59ep-5}},
    {"Slab147", {"0.63", "0.22", "0.09", "0.02", "0.02", "4"},  // 1 nudges show
     {0x1.428f5c28f5c29p-1, 0x1.c28f5c28f5c29p-3, 0x1.70a3d70a3d70ap-4, 0x1.47ae147ae147bp-6,
      0x1.47ae147ae147bp-6, 0x1p+2, 0x1.b1fbe0b26f14fp-4, 0x1.17c716bb5af16p-11,
      0x1.c28f5c28f5c29p-5, 0x1.ae147ae147ae2p-4, 0x1.61e4e676e21afp-10}},
    {"Slab148", {"1.409", "0.106", "0.045", "0.011", "0.079", "6"},  // 1 nudges show
     {0x1.68b4395810625p+0, 0x1.b22d0e5604189p-4, 0x1.70a3d70a3d70ap-5, 0x1.6872b020c49bap-7,
      0x1.4395810624dd3p-4, 0x1.8p+2, 0x1.18404f7aa26cbp-3, 0x1.1ff939fe79f4cp-13,
      0x1.999999999999ap-6, 0x1.7ced916872b02p-2, 0x1.62d99fa2d22b9p-12}},
    {"Slab149", {"1.034", "0.108", "0.045", "0.011", "0.114", "5"},  // 1 nudges show
     {0x1.08b4395810625p+0, 0x1.ba5e353f7ced9p-4, 0x1.70a3d70a3d70ap-5, 0x1.6872b020c49bap-7,
      0x1.d2f1a9fbe76c9p-4, 0x1.4p+2, 0x1.9eb2e9cb6df9ap-4, 0x1.be6ee96c6060cp-14,
      0x1.a9fbe76c8b43ap-6, 0x1.6978d4fdf3b65p-3, 0x1.36052cf2ea6dap-12}},
    {"Slab150", {"2.031", "0.763", "0.202", "0.455", "0.135", "3"},  // 1 nudges show
     {0x1.03f7ced916873p+1, 0x1.86a7ef9db22d1p-1, 0x1.9db22d0e56042p-3, 0x1.d1eb851eb851fp-2,
      0x1.147ae147ae148p-3, 0x1.8p+1, 0x1.2d830b94cb649p+0, 0x1.036304ba65d19p-4,
      0x1.b22d0e5604188p-5, 0x1.27ae147ae147bp-1, 0x1.3079a938dc12dp-4}},
    {"Slab151", {"1.0831", "0.4257", "0.3744", "0.0133", "0.0180", "2"},  // 1 nudges show
     {0x1.15460aa64c2f8p+0, 0x1.b3eab367a0f91p-2, 0x1.7f62b6ae7d567p-2, 0x1.b3d07c84b5dccp-7,
      0x1.26e978d4fdf3bp-6, 0x1p+1, 0x1.d8f1aabe68a1p-3, 0x1.3a042566058edp-8, 0x1.374bc6a7ef9ddp-6,
      0x1.43e425aee631ep-3, 0x1.69e3447cc0ef9p-8}},
    {"Slab152", {"0.9905", "0.8901", "0.1993", "0.2010", "0.0040", "4"},  // 1 nudges show
     {0x1.fb22d0e560419p-1, 0x1.c7bb2fec56d5dp-1, 0x1.982a9930be0dfp-3, 0x1.9ba5e353f7ceep-3,
      0x1.0624dd2f1a9fcp-8, 0x1p+2, 0x1.3178573f94caep-1, 0x1.c2e03cd7c2493p-5,
      0x1.f58e219652bd4p-3, 0x1.734d6a161e4f8p-4, 0x1.ffbea2ff29b8fp-5}},
    {"Slab153", {"2.199", "0.308", "0.253", "0.006", "0.001", "4"},  // 1 nudges show
     {0x1.1978d4fdf3b64p+1, 0x1.3b645a1cac083p-2, 0x1.03126e978d4fep-2, 0x1.89374bc6a7efap-8,
      0x1.0624dd2f1a9fcp-10, 0x1p+2, 0x1.e169b4c2e67e6p-2, 0x1.25cf241633a89p-8,
      0x1.916872b020c49p-6, 0x1.2f1a9fbe76c8bp-1, 0x1.9bc13fc826cep-8}},
    {"Slab154", {"1.4874", "0.2107", "0.1828", "0.0029", "0.0738", "1"},  // 1 nudges show
     {0x1.7cc63f141205cp+0, 0x1.af837b4a2339cp-3, 0x1.765fd8adab9f5p-3, 0x1.7c1bda5119cep-9,
      0x1.2e48e8a71de6ap-4, 0x1p+0, 0x1.257fcc25afeefp-2, 0x1.20c7297f3503ep-10,
      0x1.999999999999cp-7, 0x1.4dfa43fe5c91dp-1, 0x1.ac0a6605e0e2ap-11}},
    {"Slab155", {"1.5701", "0.3656", "0.2005", "0.0225", "0.0008", "6"},  // 1 nudges show
     {0x1.91f212d77319p+0, 0x1.765fd8adab9f5p-2, 0x1.9a9fbe76c8b44p-3, 0x1.70a3d70a3d70ap-6,
      0x1.a36e2eb1c432dp-11, 0x1.8p+2, 0x1.6e1a35152bd32p-2, 0x1.764e7c7c0facbp-8,
      0x1.240b780346dc5p-4, 0x1.73d07c84b5dccp-3, 0x1.036481f843ee7p-6}},
    {"Slab156", {"0.9608", "0.1686", "0.0964", "0.0051", "0.0043", "8.5"},  // 1 nudges show
     {0x1.ebedfa43fe5c9p-1, 0x1.594af4f0d844dp-3, 0x1.8adab9f559b3dp-4, 0x1.4e3bcd35a8588p-8,
      0x1.19ce075f6fd22p-8, 0x1.1p+3, 0x1.88497e7f8d38ap-4, 0x1.655e3a8fe9e67p-12,
      0x1.12d77318fc504p-5, 0x1.bf141205bc01ap-5, 0x1.0a544cb45196bp-10}},
    {"Slab157", {"1.506", "0.363", "0.173", "0.001", "0.278", "2"},  // 1 nudges show
     {0x1.8189374bc6a7fp+0, 0x1.73b645a1cac08p-2, 0x1.624dd2f1a9fbep-3, 0x1.0624dd2f1a9fcp-10,
      0x1.1cac083126e98p-2, 0x1p+1, 0x1.ff4da5a5e4a2ep-2, 0x1.83880c7d78709p-8,
      0x1.83126e978d4fep-4, 0x1.c395810624dd3p-2, 0x1.c320a84f938c3p-7}},
    {"Slab158", {"2.7020", "0.5877", "0.3317", "0.0658", "0.3941", "3"},  // 1 nudges show
     {0x1.59db22d0e5604p+1, 0x1.2ce703afb7e91p-1, 0x1.53a92a3055326p-2, 0x1.0d844d013a92ap-4,
      0x1.938ef34d6a162p-2, 0x1.8p+1, 0x1.436434f28c049p+0, 0x1.5b7d9880b764ep-5,
      0x1.858793dd97f63p-4, 0x1.d65fd8adab9f5p-2, 0x1.9583eb4f1e45bp-4}},
    {"Slab159", {"2.1865", "0.4506", "0.3048", "0.0148", "0.2113", "3"},  // 1 nudges show
     {0x1.17df3b645a1cbp+1, 0x1.cd6a161e4f766p-2, 0x1.381d7dbf487fdp-2, 0x1.e4f765fd8adacp-7,
      0x1.b0be0ded288cep-3, 0x1.8p+1, 0x1.816fcedcb262ep-1, 0x1.f156129d88776p-7,
      0x1.0c49ba5e353f7p-4, 0x1.b2f1a9fbe76cap-2, 0x1.0f3d91b450344p-5}},
    {"Slab160", {"2.21", "0.96", "0.83", "0.05", "0.12", "1"},  // 1 nudges show
     {0x1.1ae147ae147aep+1, 0x1.eb851eb851eb8p-1, 0x1.a8f5c28f5c28fp-1, 0x1.999999999999ap-5,
      0x1.eb851eb851eb8p-4, 0x1p+0, 0x1.89fe795563823p+0, 0x1.1385965a205cp-3, 0x1.47ae147ae147bp-5,
      0x1.6147ae147ae14p-1, 0x1.97476cc90cb6p-4}},
    {"Slab161", {"0.54", "0.65", "0.09", "0.22", "0.00", "5"},  // 1 nudges show
     {0x1.147ae147ae148p-1, 0x1.4cccccccccccdp-1, 0x1.70a3d70a3d70ap-4, 0x1.c28f5c28f5c29p-3,
      0x0p+0, 0x1.4p+2, 0x1.c2f3b211502dbp-3, 0x1.765912170e26bp-7, 0x1.5c28f5c28f5c3p-3,
      0x1.70a3d70a3d70ep-5, 0x1.10790b598d92p-7}},
    {"Slab162", {"1.82", "0.66", "0.23", "0.12", "0.07", "5.5"},  // 1 nudges show
     {0x1.d1eb851eb851fp+0, 0x1.51eb851eb851fp-1, 0x1.d70a3d70a3d71p-3, 0x1.eb851eb851eb8p-4,
      0x1.1eb851eb851ecp-4, 0x1.6p+2, 0x1.a44b7c46434eap-1, 0x1.4bd104d098a8cp-5,
      0x1.3d70a3d70a3d8p-3, 0x1.eb851eb851eb8p-4, 0x1.8dd7a7ce08a12p-4}},
    {"Slab163", {"0.923", "0.586", "0.100", "0.461", "0.036", "3"},  // 1 nudges show
     {0x1.d89374bc6a7fp-1, 0x1.2c083126e978dp-1, 0x1.999999999999ap-4, 0x1.d810624dd2f1bp-2,
      0x1.26e978d4fdf3bp-5, 0x1.8p+1, 0x1.841cc8ec202ccp-2, 0x1.79ddd23d4ccafp-7,
      0x1.9999999999988p-7, 0x1.1a1cac083126fp-2, 0x1.4f70b92ee28e9p-8}},
    {"Slab164", {"1.81", "0.89", "0.18", "0.30", "0.01", "8"},  // 1 nudges show
     {0x1.cf5c28f5c28f6p+0, 0x1.c7ae147ae147bp-1, 0x1.70a3d70a3d70ap-3, 0x1.3333333333333p-2,
      0x1.47ae147ae147bp-7, 0x1p+3, 0x1.f35dc5a9d5129p-1, 0x1.88436dc686c6ap-4,
      0x1.a3d70a3d70a3ep-3, 0x1.3333333333335p-3, 0x1.a231da02c0471p-3}},
    {"Slab165", {"0.6142", "0.6343", "0.0776", "0.1402", "0.0007", "7"},  // 1 nudges show
     {0x1.3a786c226809dp-1, 0x1.44c2f837b4a23p-1, 0x1.3dd97f62b6ae8p-4, 0x1.1f212d77318fcp-3,
      0x1.6f0068db8bac7p-11, 0x1.cp+2, 0x1.1f0d459c7ec1fp-2, 0x1.9faff6234d91dp-7,
      0x1.aa7ef9db22d0ep-3, 0x1.119ce075f6fcfp-5, 0x1.022555e94d627p-7}},
    {"Slab166", {"2.7068", "0.2302", "0.0233", "0.1721", "0.1115", "5"},  // 1 nudges show
     {0x1.5a786c226809dp+1, 0x1.d77318fc50481p-3, 0x1.7dbf487fcb924p-6, 0x1.6075f6fd21ff3p-3,
      0x1.c8b4395810625p-4, 0x1.4p+2, 0x1.33ac4850722c4p-1, 0x1.5fdc1416672fep-9,
      0x1.1d14e3bcd35a6p-6, 0x1.12786c226809dp+0, 0x1.50ee4466c8ce8p-9}},
    {"Slab167", {"2.3506", "0.7331", "0.3669", "0.0724", "0.0070", "6.5"},  // 1 nudges show
     {0x1.2ce075f6fd22p+1, 0x1.7758e219652bdp-1, 0x1.77b4a2339c0ecp-2, 0x1.288ce703afb7fp-4,
      0x1.cac083126e979p-8, 0x1.ap+2, 0x1.ba0754f8fa7e3p-1, 0x1.1091eacae5b96p-4,
      0x1.2cd9e83e425aep-3, -0x1.29fbe76c8b43ap-5, 0x1.d540d98a2f1bep+4}},
    {"Slab168", {"1.9829", "0.7320", "0.6441", "0.0175", "0.0509", "2"},  // 1 nudges show
     {0x1.fb9f559b3d07dp+0, 0x1.76c8b43958106p-1, 0x1.49c779a6b50b1p-1, 0x1.1eb851eb851ecp-6,
      0x1.a0f9096bb98c8p-5, 0x1p+1, 0x1.8df67d56d11cdp-1, 0x1.7b56924d25b3p-5, 0x1.205bc01a36e2dp-5,
      0x1.49a027525460cp-2, 0x1.bcb3cdd631745p-5}},
    {"Slab169", {"1.86", "0.70", "0.35", "0.13", "0.00", "5"},  // 1 nudges show
     {0x1.dc28f5c28f5c3p+0, 0x1.6666666666666p-1, 0x1.6666666666666p-2, 0x1.0a3d70a3d70a4p-3,
      0x0p+0, 0x1.4p+2, 0x1.2fd7d8089524fp-1, 0x1.5c088ae9a7f55p-5, 0x1.c28f5c28f5c28p-4,
      0x1.c28f5c28f5c38p-5, 0x1.565eed574b2bep-4}},
    {"Slab170", {"1.39", "0.30", "0.19", "0.03", "0.03", "3"},  // 1 nudges show
     {0x1.63d70a3d70a3dp+0, 0x1.3333333333333p-2, 0x1.851eb851eb852p-3, 0x1.eb851eb851eb8p-6,
      0x1.eb851eb851eb8p-6, 0x1.8p+1, 0x1.4265c7603579ap-2, 0x1.709cd49a43036p-9,
      0x1.47ae147ae147ap-5, 0x1.851eb851eb851p-2, 0x1.5c84d6cbe5ca4p-8}},
    {"Slab171", {"2.75", "0.69", "0.24", "0.41", "0.04", "5"},  // 1 nudges show
     {0x1.6p+1, 0x1.6147ae147ae14p-1, 0x1.eb851eb851eb8p-3, 0x1.a3d70a3d70a3dp-2,
      0x1.47ae147ae147bp-5, 0x1.4p+2, 0x1.2de6f44c5fd86p+0, 0x1.b506fc67134f6p-5,
      0x1.47ae147ae1478p-6, 0x1.63d70a3d70a3ep-1, 0x1.2b78bd02bb869p-5}},
    {"Slab172", {"2.475", "0.751", "0.141", "0.572", "0.013", "8"},  // 1 nudges show
     {0x1.3cccccccccccdp+1, 0x1.8083126e978d5p-1, 0x1.20c49ba5e353fp-3, 0x1.24dd2f1a9fbe7p-1,
      0x1.a9fbe76c8b439p-7, 0x1p+3, 0x1.16ae07d058a99p+0, 0x1.d50db06cb2e49p-5,
      0x1.374bc6a7ef9e4p-6, 0x1.4189374bc6a8p-1, 0x1.306dd8f6b581ep-5}},
    {"Slab173", {"1.005", "0.170", "0.062", "0.030", "0.022", "8"},  // 1 nudges show
     {0x1.0147ae147ae14p+0, 0x1.5c28f5c28f5c3p-3, 0x1.fbe76c8b43958p-5, 0x1.eb851eb851eb8p-6,
      0x1.6872b020c49bap-6, 0x1p+3, 0x1.0df64cc86f274p-3, 0x1.98809758eac48p-12,
      0x1.3f7ced916872cp-5, 0x1.6b851eb851eb7p-3, 0x1.189aefd444814p-10}},
    {"Slab174", {"2.58", "0.70", "0.24", "0.41", "0.07", "5"},  // 1 nudges show
     {0x1.4a3d70a3d70a4p+1, 0x1.6666666666666p-1, 0x1.eb851eb851eb8p-3, 0x1.a3d70a3d70a3dp-2,
      0x1.1eb851eb851ecp-4, 0x1.4p+2, 0x1.167a6908ca576p+0, 0x1.a86ce92af668cp-5,
      0x1.9999999999998p-6, 0x1.199999999999ap-1, 0x1.7534bd2574d63p-5}},
    {"Slab175", {"1.7353", "0.7802", "0.2444", "0.1937", "0.0126", "6"},  // 1 nudges show
     {0x1.bc3c9eecbfb16p+0, 0x1.8f765fd8adabap-1, 0x1.f487fcb923a2ap-3, 0x1.8cb295e9e1b09p-3,
      0x1.9ce075f6fd22p-7, 0x1.8p+2, 0x1.93a42e8585ed9p-1, 0x1.f5ed0a286ad4cp-5,
      0x1.5e4f765fd8adap-3, 0x1.a5aee631f8a0ap-4, 0x1.05f403535d80ap-3}},
};

INSTANTIATE_TEST_SUITE_P(Slabs, HollowSlabLastBit, ::testing::ValuesIn(kSlabRows),
                         [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------
// Annular sections

constexpr Quantity kRingQuantities[] = {
    {"R2", &SectionStore::R2}, {"R1", &SectionStore::R1}, {"A", &SectionStore::A},
    {"II", &SectionStore::II}, {"IT", &SectionStore::IT},
};

struct RingRow {
  const char* name;
  AnnularTexts texts;  // R1, R2
  double want[std::size(kRingQuantities)];
};

void PrintTo(const RingRow& row, std::ostream* os) { *os << row.name; }

class AnnularLastBit : public ::testing::TestWithParam<RingRow> {};

TEST_P(AnnularLastBit, StoresEveryQuantityToTheBit) {
  const RingRow& row = GetParam();
  SectionStore store;
  CalcAnnular(store, row.texts, testing::ReadTestNumberOrZero);
  ExpectStored(store, kRingQuantities, row.want);
}

constexpr RingRow kRingRows[] = {
    {"Ring1", {"2.29", "1.71"},  // 8 nudges show
     {0x1.b5c28f5c28f5cp+0, 0x1.251eb851eb852p+1, 0x1.d276b30720523p+2, 0x1.dc4564b49b76fp+3,
      0x1.dc4564b49b76fp+4}},
    {"Ring2", {"2.156", "0.817"},  // 7 nudges show
     {0x1.a24dd2f1a9fbep-1, 0x1.13f7ced916873p+1, 0x1.9032c93ed5a2cp+3, 0x1.09ec4e6737f3ap+4,
      0x1.09ec4e6737f3ap+5}},
    {"Ring3", {"1.53", "1.30"},  // 6 nudges show
     {0x1.4cccccccccccdp+0, 0x1.87ae147ae147bp+0, 0x1.05be0ef6076ebp+1, 0x1.07c3ae2468dcp+1,
      0x1.07c3ae2468dcp+2}},
    {"Ring4", {"0.543", "0.130"},  // 6 nudges show
     {0x1.0a3d70a3d70a4p-3, 0x1.1604189374bc7p-1, 0x1.bf1466a1eb599p-1, 0x1.16c0d7d2e0284p-4,
      0x1.16c0d7d2e0284p-3}},
    {"Ring5", {"1.129", "0.963"},  // 6 nudges show
     {0x1.ed0e560418937p-1, 0x1.210624dd2f1aap+0, 0x1.174aeefdcb5f4p+0, 0x1.3380aeefa77a3p-1,
      0x1.3380aeefa77a3p+0}},
    {"Ring6", {"2.817", "2.492"},  // 6 nudges show
     {0x1.3ef9db22d0e56p+1, 0x1.689374bc6a7fp+1, 0x1.5aead27e0c29ap+2, 0x1.32b56316295e4p+4,
      0x1.32b56316295e4p+5}},
    {"Ring7", {"1.3047", "1.0784"},  // 5 nudges show
     {0x1.141205bc01a37p+0, 0x1.4e00d1b71758ep+0, 0x1.b1ba294c0adf3p+0, 0x1.36ad7466ab94ap+0,
      0x1.36ad7466ab94ap+1}},
    {"Ring8", {"0.925", "0.585"},  // 5 nudges show
     {0x1.2b851eb851eb8p-1, 0x1.d99999999999ap-1, 0x1.9ce698ff558c4p+0, 0x1.ee97db4981a5ep-2,
      0x1.ee97db4981a5ep-1}},
    {"Ring9", {"1.5380", "1.3958"},  // 5 nudges show
     {0x1.65532617c1bdap+0, 0x1.89ba5e353f7cfp+0, 0x1.4f856b95451fap+0, 0x1.69d5a59e395ecp+0,
      0x1.69d5a59e395ecp+1}},
    {"Disc1", {"0.7630", ""},  // 4 nudges show
     {0x0p+0, 0x1.86a7ef9db22d1p-1, 0x1.d43544e5687b5p+0, 0x1.109383e332b54p-2,
      0x1.109383e332b54p-1}},
    {"Ring10", {"1.687", "0.756"},  // 4 nudges show
     {0x1.83126e978d4fep-1, 0x1.afdf3b645a1cbp+0, 0x1.c94d48097a4ebp+2, 0x1.86b536b05545dp+2,
      0x1.86b536b05545dp+3}},
    {"Ring11", {"0.83", "0.35"},  // 4 nudges show
     {0x1.6666666666666p-2, 0x1.a8f5c28f5c28fp-1, 0x1.c786a169799abp+0, 0x1.719d1c77a163bp-2,
      0x1.719d1c77a163bp-1}},
    {"Ring12", {"0.3031", "0.2941"},  // 4 nudges show
     {0x1.2d288ce703afbp-2, 0x1.365fd8adab9f5p-2, 0x1.14a6a2744c752p-6, 0x1.8ac1e7b677693p-11,
      0x1.8ac1e7b677693p-10}},
    {"Ring13", {"0.81", "0.65"},  // 4 nudges show
     {0x1.4cccccccccccdp-1, 0x1.9eb851eb851ecp-1, 0x1.77be996404d96p-1, 0x1.95472e26b5904p-3,
      0x1.95472e26b5904p-2}},
    {"Ring14", {"2.238", "2.055"},  // 4 nudges show
     {0x1.070a3d70a3d71p+1, 0x1.1e76c8b439581p+1, 0x1.3bea8817c86b2p+1, 0x1.6c8ddd0111481p+2,
      0x1.6c8ddd0111481p+3}},
    {"Ring15", {"2.7556", "2.3693"},  // 4 nudges show
     {0x1.2f4538ef34d6ap+1, 0x1.60b780346dc5dp+1, 0x1.8e0d57d72e484p+2, 0x1.4890a4287772p+4,
      0x1.4890a4287772p+5}},
    {"Ring16", {"1.6039", "1.3801"},  // 4 nudges show
     {0x1.614e3bcd35a86p+0, 0x1.9a9930be0ded3p+0, 0x1.0c8bc899d8db1p+1, 0x1.2c94e648479ep+1,
      0x1.2c94e648479ep+2}},
    {"Ring17", {"2.6194", "2.0172"},  // 4 nudges show
     {0x1.02339c0ebedfap+1, 0x1.4f487fcb923a3p+1, 0x1.18b2d69058d73p+3, 0x1.7f844d1b10466p+4,
      0x1.7f844d1b10466p+5}},
    {"Ring18", {"0.423", "0.323"},  // 4 nudges show
     {0x1.4ac083126e979p-2, 0x1.b126e978d4fdfp-2, 0x1.dff99b9cb2077p-3, 0x1.0fe9dd6584255p-6,
      0x1.0fe9dd6584255p-5}},
    {"Ring19", {"2.8451", "2.3334"},  // 4 nudges show
     {0x1.2aacd9e83e426p+1, 0x1.6c2c3c9eecbfbp+1, 0x1.0a640c3c5ad3fp+3, 0x1.c2d8442c40221p+4,
      0x1.c2d8442c40221p+5}},
    {"Ring20", {"1.394", "1.299"},  // 3 nudges show
     {0x1.4c8b439581062p+0, 0x1.64dd2f1a9fbe7p+0, 0x1.9b82699480e78p-1, 0x1.7582a54be5c9fp-1,
      0x1.7582a54be5c9fp+0}},
    {"Ring21", {"1.251", "0.258"},  // 3 nudges show
     {0x1.083126e978d5p-2, 0x1.404189374bc6ap+0, 0x1.2d4754487d80fp+2, 0x1.eb8e403c180fcp+0,
      0x1.eb8e403c180fcp+1}},
    {"Ring22", {"2.50", "0.75"},  // 3 nudges show
     {0x1.8p-1, 0x1.4p+1, 0x1.1de28a8cb65c4p+4, 0x1.e6e5d3f7a6953p+4, 0x1.e6e5d3f7a6953p+5}},
    {"Ring23", {"0.6018", "0.5489"},  // 3 nudges show
     {0x1.19096bb98c7e3p-1, 0x1.341f212d77319p-1, 0x1.87a6472f70d75p-3, 0x1.03d7745d76326p-5,
      0x1.03d7745d76326p-4}},
    {"Ring24", {"1.878", "0.931"},  // 3 nudges show
     {0x1.dcac083126e98p-1, 0x1.e0c49ba5e353fp+0, 0x1.0b6cbaefaca6p+3, 0x1.25be09481a9c3p+3,
      0x1.25be09481a9c3p+4}},
    {"Ring25", {"2.11", "2.01"},  // 2 nudges show
     {0x1.0147ae147ae14p+1, 0x1.0e147ae147ae1p+1, 0x1.4b599d2f6f3c7p+0, 0x1.5fbc82893ee7cp+1,
      0x1.5fbc82893ee7cp+2}},
    {"Ring26", {"1.3017", "1.0817"},  // 2 nudges show
     {0x1.14ea4a8c154cap+0, 0x1.4d3c36113404fp+0, 0x1.a5b4a72d9a796p+0, 0x1.2dfe65f330c76p+0,
      0x1.2dfe65f330c76p+1}},
    {"Ring27", {"1.0110", "0.8905"},  // 2 nudges show
     {0x1.c7ef9db22d0e5p-1, 0x1.02d0e56041893p+0, 0x1.708e46488deddp-1, 0x1.4e7c1f548209dp-2,
      0x1.4e7c1f548209dp-1}},
    {"Ring28", {"2.9959", "2.6665"},  // 2 nudges show
     {0x1.554fdf3b645a2p+1, 0x1.7f79a6b50b0f2p+1, 0x1.7705053fc2d42p+2, 0x1.7906e1b975571p+4,
      0x1.7906e1b975571p+5}},
    {"Ring29", {"0.8738", "0.8296"},  // 2 nudges show
     {0x1.a8c154c985f07p-1, 0x1.bf62b6ae7d567p-1, 0x1.e46a914bf5337p-3, 0x1.5fa0f3b624661p-4,
      0x1.5fa0f3b624661p-3}},
    {"Ring30", {"1.73", "1.65"},  // 2 nudges show
     {0x1.a666666666666p+0, 0x1.bae147ae147aep+0, 0x1.b2efe9aa21ab5p-1, 0x1.36badff759dbdp+0,
      0x1.36badff759dbdp+1}},
    {"Ring31", {"1.9156", "1.8864"},  // 2 nudges show
     {0x1.e2eb1c432ca58p+0, 0x1.ea64c2f837b4ap+0, 0x1.65252a1e2c06fp-2, 0x1.42ae92e4edb1ep-1,
      0x1.42ae92e4edb1ep+0}},
    {"Disc2", {"1.1210", ""},  // 2 nudges show
     {0x0p+0, 0x1.1ef9db22d0e56p+0, 0x1.f953483467e6p+1, 0x1.3d819a208b2e2p+0,
      0x1.3d819a208b2e2p+1}},
    {"Ring32", {"1.423", "0.787"},  // 2 nudges show
     {0x1.92f1a9fbe76c9p-1, 0x1.6c49ba5e353f8p+0, 0x1.1a9ac7261d233p+2, 0x1.75a53857a23d3p+1,
      0x1.75a53857a23d3p+2}},
    {"Ring33", {"2.82", "2.56"},  // 2 nudges show
     {0x1.47ae147ae147bp+1, 0x1.68f5c28f5c28fp+1, 0x1.193ed404c83b3p+2, 0x1.fdf7e00f123cap+3,
      0x1.fdf7e00f123cap+4}},
    {"Ring34", {"0.5135", "0.2360"},  // 2 nudges show
     {0x1.e353f7ced9168p-3, 0x1.06e978d4fdf3bp-1, 0x1.4e8b8072cd27cp-1, 0x1.ab62afd59f25fp-5,
      0x1.ab62afd59f25fp-4}},
    {"Disc3", {"2.704", ""},  // 2 nudges show
     {0x0p+0, 0x1.5a1cac083126fp+1, 0x1.6f859b34e191cp+4, 0x1.4fe5ba5ff7a0bp+5,
      0x1.4fe5ba5ff7a0bp+6}},
    {"Ring35", {"0.9943", "0.2182"},  // 1 nudges show
     {0x1.bedfa43fe5c92p-3, 0x1.fd14e3bcd35a8p-1, 0x1.7a683717351d5p+1, 0x1.881f39c193b9ep-1,
      0x1.881f39c193b9ep+0}},
    {"Ring36", {"2.345", "2.135"},  // 1 nudges show
     {0x1.1147ae147ae14p+1, 0x1.2c28f5c28f5c3p+1, 0x1.7a51705befd82p+1, 0x1.db9ae09ef895ep+2,
      0x1.db9ae09ef895ep+3}},
    {"Ring37", {"1.0095", "0.5303"},  // 1 nudges show
     {0x1.0f837b4a2339cp-1, 0x1.026e978d4fdf4p+0, 0x1.28b74b8114f4cp+1, 0x1.81d281349a377p-1,
      0x1.81d281349a377p+0}},
    {"Ring38", {"1.4307", "0.6086"},  // 1 nudges show
     {0x1.379a6b50b0f28p-1, 0x1.6e425aee631f9p+0, 0x1.51150039577a4p+2, 0x1.9769e1e0ddfbap+1,
      0x1.9769e1e0ddfbap+2}},
    {"Ring39", {"2.86", "2.48"},  // 1 nudges show
     {0x1.3d70a3d70a3d7p+1, 0x1.6e147ae147ae1p+1, 0x1.97feaf36bd97ep+2, 0x1.6d690fce4e9acp+4,
      0x1.6d690fce4e9acp+5}},
    {"Ring40", {"2.37", "1.94"},  // 1 nudges show
     {0x1.f0a3d70a3d70ap+0, 0x1.2f5c28f5c28f6p+1, 0x1.74a0c913ce49ep+2, 0x1.b4ee00c48d32dp+3,
      0x1.b4ee00c48d32dp+4}},
    {"Ring41", {"2.293", "2.124"},  // 1 nudges show
     {0x1.0fdf3b645a1cbp+1, 0x1.25810624dd2f2p+1, 0x1.2c2cb2814c1dcp+1, 0x1.6e8f24692b94cp+2,
      0x1.6e8f24692b94cp+3}},
    {"Ring42", {"2.57", "2.25"},  // 1 nudges show
     {0x1.2p+1, 0x1.48f5c28f5c28fp+1, 0x1.361e2fb21c8c9p+2, 0x1.c448a1e9a4d63p+3,
      0x1.c448a1e9a4d63p+4}},
    {"Disc4", {"1.8325", ""},  // 1 nudges show
     {0x0p+0, 0x1.d51eb851eb852p+0, 0x1.5196b068c7cf7p+3, 0x1.1b691014cf3c1p+3,
      0x1.1b691014cf3c1p+4}},
    {"Ring43", {"1.140", "0.872"},  // 1 nudges show
     {0x1.be76c8b439581p-1, 0x1.23d70a3d70a3dp+0, 0x1.b1a9c97ec5aa7p+0, 0x1.beab6ebc525d5p-1,
      0x1.beab6ebc525d5p+0}},
    {"Ring44", {"0.2839", "0.2303"},  // 1 nudges show
     {0x1.d7a786c22680ap-3, 0x1.22b6ae7d566cfp-2, 0x1.62a7cd8fec632p-4, 0x1.7b295f0d447d2p-9,
      0x1.7b295f0d447d2p-8}},
    {"Ring45", {"2.190", "1.805"},  // 1 nudges show
     {0x1.ce147ae147ae1p+0, 0x1.1851eb851eb85p+1, 0x1.353f920f57a5fp+2, 0x1.3757304ac83ccp+3,
      0x1.3757304ac83ccp+4}},
    {"Ring46", {"1.5330", "1.3044"},  // 1 nudges show
     {0x1.4ded288ce703bp+0, 0x1.8872b020c49bap+0, 0x1.04d456d3bfb77p+1, 0x1.0830d71ebf265p+1,
      0x1.0830d71ebf265p+2}},
    {"Ring47", {"1.41", "1.28"},  // 1 nudges show
     {0x1.47ae147ae147bp+0, 0x1.68f5c28f5c28fp+0, 0x1.193ed404c83b3p+0, 0x1.fdf7e00f123cap-1,
      0x1.fdf7e00f123cap+0}},
    {"Ring48", {"1.7024", "1.5746"},  // 1 nudges show
     {0x1.9318fc504816fp+0, 0x1.b3d07c84b5dccp+0, 0x1.50d1c59e1525fp+0, 0x1.c4d0704d705e4p+0,
      0x1.c4d0704d705e4p+1}},
    {"Ring49", {"2.1478", "1.8530"},  // 1 nudges show
     {0x1.da5e353f7ced9p+0, 0x1.12eb1c432ca58p+1, 0x1.da477f29dbeaap+1, 0x1.dd0b8f22f646bp+2,
      0x1.dd0b8f22f646bp+3}},
    {"Ring50", {"0.6305", "0.4142"},  // 1 nudges show
     {0x1.a8240b780346ep-2, 0x1.42d0e56041893p-1, 0x1.6b782f55841ebp-1, 0x1.9db1ef4fb62b9p-4,
      0x1.9db1ef4fb62b9p-3}},
    {"Ring51", {"2.889", "2.365"},  // 1 nudges show
     {0x1.2eb851eb851ecp+1, 0x1.71cac083126e9p+1, 0x1.14c579fd4ff3cp+3, 0x1.e242297288bd3p+4,
      0x1.e242297288bd3p+5}},
    {"Ring52", {"2.200", "1.616"},  // 1 nudges show
     {0x1.9db22d0e56042p+0, 0x1.199999999999ap+1, 0x1.c0134a1e5005dp+2, 0x1.a15a0a43ca083p+3,
      0x1.a15a0a43ca083p+4}},
};

INSTANTIATE_TEST_SUITE_P(Rings, AnnularLastBit, ::testing::ValuesIn(kRingRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calc
