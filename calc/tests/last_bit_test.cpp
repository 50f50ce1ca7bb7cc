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
// up or down, changes at least one stored double. Together the rows of a
// family cover every operation of its formulas in both directions, so such
// a mistake anywhere makes some row fail. Every quantity the family writes
// is compared bit for bit, as a hex double. The one operation no row can
// show is IT = 2 * II of the annular section: twice a double is a double,
// and a value one extended unit beside it rounds back to it.
//
// The tables come from the reference model of the arithmetic (exact rational
// arithmetic rounded to the 64-bit and 53-bit formats), which searches for
// such sections and chooses a small set that covers every operation:
//   python3 tools/model/last_bit_search.py --family rect --seed 1 --rows 80000 --cpp
//   python3 tools/model/last_bit_search.py --family hollow --seed 1 --rows 100000 --cpp
//   python3 tools/model/last_bit_search.py --family annular --seed 1 --rows 200000 --cpp
// (each prints the rows it chose, what it could not cover, and the rows in
// this form; a few minutes each).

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
    EXPECT_TRUE(std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(want[i]))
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
    {"TSection1", {"0.418", "0.381", "0", "0.112", "0.983", "0", "1.074"},  // 9 nudges show
     {0x1.ac083126e978dp-2, 0x1.8624dd2f1a9fcp-2, 0x0p+0, 0x1.cac083126e979p-4,
      0x1.f74bc6a7ef9dbp-1, 0x0p+0, 0x1.12f1a9fbe76c9p+0, 0x1.f74bc6a7ef9dbp-1,
      0x1.46290eed02cd3p-3, 0x1.0e451b93037d6p+0, 0x0p+0, 0x1.370a3d70a3d7p+0, 0x1.7d1c841bc2b46p-1,
      0x1.69c6407126cb6p-3, 0x1.455923b2ec6aap-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT1", {"0", "0", "0.24", "2.7380", "2.25", "0", "0.130"},  // 8 nudges show
     {0x0p+0, 0x0p+0, 0x1.eb851eb851eb8p-3, 0x1.5e76c8b439581p+1, 0x1.2p+1, 0x0p+0,
      0x1.0a3d70a3d70a4p-3, 0x1.2p+1, 0x0p+0, 0x1.2b851eb851eb8p-2, 0x1.5072085b18548p-1,
      0x1.e63497b7414a4p-1, 0x1.cf89e2f4b2763p+0, 0x1.a77f781dd4ad7p-1, 0x1.ba9f37b5b179fp-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection2", {"3.888", "0.17", "0", "0", "0.193", "0", "0.863"},  // 8 nudges show
     {0x1.f1a9fbe76c8b4p+1, 0x1.5c28f5c28f5c3p-3, 0x0p+0, 0x0p+0, 0x1.8b4395810624ep-3, 0x0p+0,
      0x1.b9db22d0e5604p-1, 0x1.8b4395810624ep-3, 0x1.5269595feda66p-1, 0x1.551ce28ed5f14p-3,
      0x0p+0, 0x1.a7b09203a322bp-1, 0x1.b026317c7e2bp-1, 0x1.8475252ce02ecp-5, 0x1.051d68a84b8e3p-7,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box2", {"0.33", "0.1314", "2.4241", "0.14", "0.5245", "0.47", "0.469"},  // 7 nudges show
     {0x1.51eb851eb851fp-2, 0x1.0d1b71758e219p-3, 0x1.3648e8a71de6ap+1, 0x1.1eb851eb851ecp-3,
      0x1.0c8b439581062p-1, 0x1.e147ae147ae14p-2, 0x1.e04189374bc6ap-2, 0x1.fd2f1a9fbe76cp-1,
      0x1.6338b47c73eeep-5, 0x1.dd9d55e6bc621p-2, 0x1.5b84db9c7368cp-2, 0x1.b2c4a4095f245p-1,
      0x1.12917e6c27fd1p-2, 0x1.1e2d04d4dbd26p-5, -0x1.7603c922bbc03p+0, -0x1.56872b020c49ap-3,
      0x1.359b3d07c84b6p-1, -0x1.ca45551bea0a2p-6}},
    {"Box3", {"3.870", "0.29", "0.8964", "0.17", "0.314", "0.68", "2.982"},  // 7 nudges show
     {0x1.ef5c28f5c28f6p+1, 0x1.28f5c28f5c28fp-2, 0x1.caf4f0d844d01p-1, 0x1.5c28f5c28f5c3p-3,
      0x1.4189374bc6a7fp-2, 0x1.5c28f5c28f5c3p-1, 0x1.7db22d0e56042p+1, 0x1.fced916872b02p-1,
      0x1.1f4f0d844d013p+0, 0x1.7b67e414e7eeap+1, 0x1.381733226c3b9p-3, 0x1.0f486f049a998p+2,
      0x1.04cce5c567b0bp+1, 0x1.3f1d8738911fp+2, 0x1.7e97b70b8a53fp-2, 0x1.98fc504816fp-2,
      0x1.9b22d0e560419p+1, 0x1.2adf286eba237p+4}},
    {"ISection1", {"0.33", "2.892", "0.07", "2.84", "1.42", "0", "0.404"},  // 6 nudges show
     {0x1.51eb851eb851fp-2, 0x1.722d0e5604189p+1, 0x1.1eb851eb851ecp-4, 0x1.6b851eb851eb8p+1,
      0x1.6b851eb851eb8p+0, 0x0p+0, 0x1.9db22d0e56042p-2, 0x1.6b851eb851eb8p+0,
      0x1.e8a1dfb9389b5p-1, 0x1.25b9628cbd124p-1, 0x1.972474538ef35p-3, 0x1.ba122fad6cb53p+0,
      0x1.e20e2d2c99977p+1, 0x1.82143e831fc4ep+1, 0x1.dbe4d9e42218ap-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT2", {"0", "0", "0.7395", "0.264", "0", "0", "0"},  // 6 nudges show
     {0x0p+0, 0x0p+0, 0x1.7a9fbe76c8b44p-1, 0x1.0e5604189374cp-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.8fd3b29a1b9fap-3, 0x1.8fd3b29a1b9fap-3, 0x1.0e5604189374cp-3,
      0x1.293daea35bebdp-10, 0x1.ccf4fce9bbc1cp-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box4", {"1.327", "0.462", "0.501", "0.462", "0.057", "0.13", "0.411"},  // 6 nudges show
     {0x1.53b645a1cac08p+0, 0x1.d916872b020c5p-2, 0x1.0083126e978d5p-1, 0x1.d916872b020c5p-2,
      0x1.d2f1a9fbe76c9p-5, 0x1.0a3d70a3d70a4p-3, 0x1.a4dd2f1a9fbe7p-2, 0x1.7ef9db22d0e56p-3,
      0x1.39e4d5d80e497p-1, 0x1.3ace67d77fae3p-4, 0x1.da08bfc2224eep-3, 0x1.d7c0d2c386d2fp-1,
      0x1.b2525af22c39ap-1, 0x1.2cda7669bf5dfp-3, 0x1.0132206259992p-5, 0x1.a147ae147ae14p-2,
      0x1.bef9db22d0e56p-1, 0x1.7cb95118216e8p+4}},
    {"TSection3", {"0.993", "0.852", "0", "0.434", "0.912", "0", "0.889"},  // 5 nudges show
     {0x1.fc6a7ef9db22dp-1, 0x1.b4395810624ddp-1, 0x0p+0, 0x1.bc6a7ef9db22dp-2,
      0x1.d2f1a9fbe76c9p-1, 0x0p+0, 0x1.c72b020c49ba6p-1, 0x1.d2f1a9fbe76c9p-1,
      0x1.b12ba16e7a312p-1, 0x1.9f1cfbb949625p-1, 0x0p+0, 0x1.a8244e93e1c9cp+0,
      0x1.52b11d84eebaap+0, 0x1.ac578659daf26p-2, 0x1.8795a2985925fp-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT3", {"0", "0", "0.483", "0.14", "0.4947", "0", "0.56"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.ee978d4fdf3b6p-2, 0x1.1eb851eb851ecp-3, 0x1.fa92a30553261p-2, 0x0p+0,
      0x1.1eb851eb851ecp-1, 0x1.fa92a30553261p-2, 0x0p+0, 0x1.1bae46cfc829dp-2,
      0x1.14f8b588e368fp-4, 0x1.60ec743201041p-2, 0x1.67c33e6bbb1bap-2, 0x1.cb079069f188bp-7,
      0x1.68f2ae168a135p-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT4", {"0", "0", "0.228", "1.31", "0", "0", "0"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.d2f1a9fbe76c9p-3, 0x1.4f5c28f5c28f6p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x0p+0, 0x0p+0, 0x1.31d92b7fe08afp-2, 0x1.31d92b7fe08afp-2, 0x1.4f5c28f5c28f6p-1,
      0x1.5de92ea4a588cp-5, 0x1.2dfebe59e284ep-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection4", {"1.191", "0.16", "0", "0", "0.617", "0.8944", "2.923"},  // 5 nudges show
     {0x1.30e5604189375p+0, 0x1.47ae147ae147bp-3, 0x0p+0, 0x0p+0, 0x1.3be76c8b43958p-1,
      0x1.c9eecbfb15b57p-1, 0x1.7624dd2f1a9fcp+1, 0x1.82eb1c432ca58p+0, 0x1.8644523f67f4ep-3,
      0x1.1abd995322bcdp+2, 0x0p+0, 0x1.26efbbe51dfc7p+2, 0x1.8676452fd7d48p+0,
      0x1.ca3c150413334p+1, 0x1.2355f6910575fp+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT5", {"0", "0", "0.467", "1.4023", "2.06", "0", "0.17"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.de353f7ced917p-2, 0x1.66fd21ff2e48fp+0, 0x1.07ae147ae147bp+1, 0x0p+0,
      0x1.5c28f5c28f5c3p-3, 0x1.07ae147ae147bp+1, 0x0p+0, 0x1.669ad42c3c9efp-2,
      0x1.4f4ba874feafbp-1, 0x1.014c89458e7f9p+0, 0x1.f33c5a6b4f7eep-1, 0x1.fe5201f4c756fp-3,
      0x1.4e74a01042905p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box5", {"0.5826", "0.082", "3.7648", "0.16", "0.25", "0.86", "0.322"},  // 5 nudges show
     {0x1.2a4a8c154c986p-1, 0x1.4fdf3b645a1cbp-4, 0x1.e1e4f765fd8aep+1, 0x1.47ae147ae147bp-3,
      0x1p-2, 0x1.b851eb851eb85p-1, 0x1.49ba5e353f7cfp-2, 0x1.1c28f5c28f5c2p+0,
      0x1.875ba97402306p-5, 0x1.6dff822bbecaap-2, 0x1.346994185058ep-1, 0x1.01ef87e2b7f0ap+0,
      0x1.7df1e1582b337p-3, 0x1.7a980d55e06f6p-6, 0x1.18b7009cbd19bp-8, 0x1.c432ca57a788p-6,
      0x1.c5a1cac083127p-2, 0x1.65e9ef7cfbd7ep+1}},
    {"InvertedT6", {"0", "0", "3.541", "0.195", "0.13", "0.226", "2.232"},  // 5 nudges show
     {0x0p+0, 0x0p+0, 0x1.c53f7ced91687p+1, 0x1.8f5c28f5c28f6p-3, 0x1.0a3d70a3d70a4p-3,
      0x1.ced916872b021p-3, 0x1.1db22d0e56042p+1, 0x1.6c8b439581062p-2, 0x0p+0,
      0x1.96d4c33b53933p-1, 0x1.61888f861a60dp-1, 0x1.7c2ea960b6fap+0, 0x1.7e59f517dd711p-1,
      0x1.c0910535005ecp-1, 0x1.3c90f8a43572cp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection2", {"2.2949", "0.118", "2.657", "0.22", "0.6320", "0", "0.249"},  // 5 nudges show
     {0x1.25bf487fcb924p+1, 0x1.e353f7ced9168p-4, 0x1.54189374bc6a8p+1, 0x1.c28f5c28f5c29p-3,
      0x1.4395810624dd3p-1, 0x0p+0, 0x1.fdf3b645a1cacp-3, 0x1.4395810624dd3p-1,
      0x1.154c1f93433e4p-2, 0x1.424a276b7ed42p-3, 0x1.2b48d3ae685dcp-1, 0x1.0340b6a974d8fp+0,
      0x1.08690ba69f6e8p-2, 0x1.30cd65727f98p-5, 0x1.9cecaf7724a6ap-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box6", {"0.434", "0.1972", "1.1614", "0.287", "0.8357", "0.05", "1.149"},  // 5 nudges show
     {0x1.bc6a7ef9db22dp-2, 0x1.93dd97f62b6aep-3, 0x1.295182a9930bep+0, 0x1.25e353f7ced91p-2,
      0x1.abe0ded288ce7p-1, 0x1.999999999999ap-5, 0x1.2624dd2f1a9fcp+0, 0x1.c57a786c22681p-1,
      0x1.5e8e2ad08e226p-4, 0x1.0485f9a9a4a9ap+0, 0x1.55524f582ce7bp-2, 0x1.6fc3702cb8c5bp+0,
      0x1.7852bc0ca3632p-1, 0x1.3566f293bfdd7p-2, 0x1.8872f01f3c005p-9, -0x1.21ff2e48e8a8p-7,
      0x1.641f212d77319p+0, 0x1.d692f4d5bf945p+4}},
    {"Box7", {"0.844", "0.311", "0.436", "0.311", "0.07", "0.065", "0.677"},  // 5 nudges show
     {0x1.b020c49ba5e35p-1, 0x1.3e76c8b439581p-2, 0x1.be76c8b439581p-2, 0x1.3e76c8b439581p-2,
      0x1.1eb851eb851ecp-4, 0x1.0a3d70a3d70a4p-4, 0x1.5a9fbe76c8b44p-1, 0x1.147ae147ae148p-3,
      0x1.0cc89b0ee49f5p-2, 0x1.765a9a8049669p-4, 0x1.15b35b0bbf50ep-3, 0x1.f538ef34d6a16p-2,
      0x1.8e1c7aa96b359p-1, 0x1.887867017d26ap-4, 0x1.23474c7fa49c9p-6, 0x1.795810624dd2fp-2,
      0x1.f9db22d0e5604p-1, 0x1.faf1e990314b8p+4}},
    {"Box8", {"1.367", "0.312", "2.2432", "0.165", "0.56", "0.105", "2.955"},  // 4 nudges show
     {0x1.5df3b645a1cacp+0, 0x1.3f7ced916872bp-2, 0x1.1f212d77318fcp+1, 0x1.51eb851eb851fp-3,
      0x1.1eb851eb851ecp-1, 0x1.ae147ae147ae1p-4, 0x1.7a3d70a3d70a4p+1, 0x1.547ae147ae148p-1,
      0x1.b4bd76ee73e68p-2, 0x1.f70f27bb2fec6p+0, 0x1.7b02d59d55e6cp-2, 0x1.617f9d6f112fep+1,
      0x1.af89c55896281p+0, 0x1.bbe2f5b94766ep+1, 0x1.e9997f01feab5p-1, 0x1.08d4fdf3b645ap+0,
      0x1.98c49ba5e354p+1, 0x1.6d9e72443b899p+5}},
    {"Webs1", {"0", "0", "0", "0", "0.692", "0", "0.370"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.624dd2f1a9fbep-1, 0x0p+0, 0x1.7ae147ae147aep-2,
      0x1.624dd2f1a9fbep-1, 0x0p+0, 0x1.062f5989df117p-2, 0x0p+0, 0x1.062f5989df117p-2,
      0x1.7ae147ae147aep-3, 0x1.7edc262e3a223p-9, 0x1.fd87032666439p-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection3", {"0.344", "2.434", "0.226", "1.0091", "2.02", "0", "0.1383"},  // 4 nudges show
     {0x1.604189374bc6ap-2, 0x1.378d4fdf3b646p+1, 0x1.ced916872b021p-3, 0x1.025460aa64c3p+0,
      0x1.028f5c28f5c29p+1, 0x0p+0, 0x1.1b3d07c84b5ddp-3, 0x1.028f5c28f5c29p+1,
      0x1.acb20fb224aaep-1, 0x1.1e121ee675148p-2, 0x1.d30f56b5187b3p-3, 0x1.583f7a6952a9fp+0,
      0x1.c822d8a62c864p+0, 0x1.3a49e78d3d13ap+0, 0x1.1fc0d1f38cfd1p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection4", {"0.861", "0.624", "0.303", "0.380", "0", "0", "0.878"},  // 4 nudges show
     {0x1.b8d4fdf3b645ap-1, 0x1.3f7ced916872bp-1, 0x1.3645a1cac0831p-2, 0x1.851eb851eb852p-2,
      0x0p+0, 0x0p+0, 0x1.c189374bc6a7fp-1, 0x0p+0, 0x1.1314445aa2e3cp-1, 0x0p+0,
      0x1.d79d0a67620eep-4, 0x1.4e07e5a78f25ap-1, 0x1.539234deeff37p+0, 0x1.985b3ee3ba698p-3,
      0x1.4b36a6eb70869p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box9", {"2.452", "0.5248", "0.5388", "0.4505", "0.36", "0.4951", "0.2262"},  // 4 nudges show
     {0x1.39db22d0e5604p+1, 0x1.0cb295e9e1b09p-1, 0x1.13dd97f62b6aep-1, 0x1.cd4fdf3b645a2p-2,
      0x1.70a3d70a3d70ap-2, 0x1.fafb7e90ff972p-2, 0x1.cf41f212d7732p-3, 0x1.b5cfaacd9e83ep-1,
      0x1.496c5a9c2dc89p+0, 0x1.8c21aed164363p-3, 0x1.f11c1c9638bcp-3, 0x1.b91414092166dp+0,
      0x1.97befcef6fccfp-1, 0x1.33e1067bdca92p-3, 0x1.12a539c11b5d8p-4, 0x1.c7ae147ae1478p-4,
      0x1.6d7dbf487fcbap-1, 0x1.f11c6cbb6016dp+1}},
    {"Box10", {"1.9551", "0.23", "1.016", "0.271", "0.93", "0.365", "1.656"},  // 3 nudges show
     {0x1.f4816f0068db9p+0, 0x1.d70a3d70a3d71p-3, 0x1.04189374bc6a8p+0, 0x1.15810624dd2f2p-2,
      0x1.dc28f5c28f5c3p-1, 0x1.75c28f5c28f5cp-2, 0x1.a7ef9db22d0e5p+0, 0x1.4b851eb851eb8p+0,
      0x1.cc77143393ab5p-2, 0x1.127fa1a0cf18p+1, 0x1.19f1ae2da554cp-2, 0x1.6f4cb9ecf638p+1,
      0x1.2781d052c1be7p+0, 0x1.23f3fd5afb959p+0, 0x1.9071aae9c6d3dp-3, 0x1.795810624dd3p-2,
      0x1.e810624dd2f1ap+0, 0x1.4787166b1535bp+3}},
    {"ISection5", {"1.199", "0.21", "1.2565", "0.21", "0.3595", "0", "1.472"},  // 3 nudges show
     {0x1.32f1a9fbe76c9p+0, 0x1.ae147ae147ae1p-3, 0x1.41a9fbe76c8b4p+0, 0x1.ae147ae147ae1p-3,
      0x1.7020c49ba5e35p-2, 0x0p+0, 0x1.78d4fdf3b645ap+0, 0x1.7020c49ba5e35p-2,
      0x1.01d53cddd6e05p-2, 0x1.0ef1348b22079p-1, 0x1.0e32a0663c74fp-2, 0x1.0b7a919695d92p+0,
      0x1.df603000a4accp-1, 0x1.d926ad2e519f2p-2, 0x1.aade9954b630ep-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box11", {"2.07", "0.1117", "0.80", "0.1368", "0.376", "0.311", "1.439"},  // 3 nudges show
     {0x1.08f5c28f5c28fp+1, 0x1.c985f06f69446p-4, 0x1.999999999999ap-1, 0x1.182a9930be0dfp-3,
      0x1.810624dd2f1aap-2, 0x1.3e76c8b439581p-2, 0x1.70624dd2f1aap+0, 0x1.5fbe76c8b4396p-1,
      0x1.d98958d9b5e95p-3, 0x1.fa28dc981beb3p-1, 0x1.c044284dfce32p-4, 0x1.5449dbec2480fp+0,
      0x1.da44044f65001p-1, 0x1.7c580d925afep-2, 0x1.f88a736768be3p-4, 0x1.d374bc6a7ef9ep-2,
      0x1.903126e978d5p+0, 0x1.09ba1a3b12a8cp+4}},
    {"ISection6", {"0.266", "1.91", "0.4923", "0.793", "2.7512", "0", "0.154"},  // 3 nudges show
     {0x1.10624dd2f1aap-2, 0x1.e8f5c28f5c28fp+0, 0x1.f81d7dbf487fdp-2, 0x1.9604189374bc7p-1,
      0x1.6027525460aa6p+1, 0x0p+0, 0x1.3b645a1cac083p-3, 0x1.6027525460aa6p+1,
      0x1.042070b8cfbfcp-1, 0x1.b1da6d9f3fcbcp-2, 0x1.8fc36b243b48bp-2, 0x1.5277ae8d46a5p+0,
      0x1.20730cb97a211p+0, 0x1.6f369a4e52384p-1, 0x1.12933e563f24fp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection5", {"0.360", "0.6139", "0", "0", "0", "0", "0"},  // 3 nudges show
     {0x1.70a3d70a3d70ap-2, 0x1.3a5119ce075f7p-1, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.c49dbec2480e9p-3, 0x0p+0, 0x0p+0, 0x1.c49dbec2480e9p-3, 0x1.3a5119ce075f6p-2,
      0x1.c6e08a7166573p-8, 0x1.8ccb73d5ba74ap-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box12", {"0.3697", "0.368", "0.221", "0.056", "0.622", "0.9645", "1.36"},  // 3 nudges show
     {0x1.7a92a30553261p-2, 0x1.78d4fdf3b645ap-2, 0x1.c49ba5e353f7dp-3, 0x1.cac083126e979p-5,
      0x1.3e76c8b439581p-1, 0x1.edd2f1a9fbe77p-1, 0x1.5c28f5c28f5c3p+0, 0x1.9624dd2f1a9fcp+0,
      0x1.16a12c3512308p-3, 0x1.142d8c2a454dfp+1, 0x1.958969a0ad8a1p-7, 0x1.272d2857371e8p+1,
      0x1.90fc161ac60b3p-1, 0x1.bf378607e2662p-2, -0x1.b318e62c14dacp-2, -0x1.24fdf3b645a1dp-1,
      0x1.926e978d4fdf4p+0, -0x1.e77624edeeb6cp+2}},
    {"ISection7", {"0.274", "0.359", "0.599", "0.479", "0.296", "0", "0.373"},  // 3 nudges show
     {0x1.189374bc6a7fp-2, 0x1.6f9db22d0e56p-2, 0x1.32b020c49ba5ep-1, 0x1.ea7ef9db22d0ep-2,
      0x1.2f1a9fbe76c8bp-2, 0x0p+0, 0x1.7df3b645a1cacp-2, 0x1.2f1a9fbe76c8bp-2,
      0x1.92e83a109d064p-4, 0x1.c43b2dd377e1bp-4, 0x1.25ce9e5e24788p-2, 0x1.fb97785729b28p-2,
      0x1.f758c0f6d0703p-2, 0x1.dbb4465e44d4cp-5, 0x1.d28ed52575caep-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection6", {"2.914", "0.224", "0", "0", "0.942", "0.2486", "2.194"},  // 3 nudges show
     {0x1.74fdf3b645a1dp+1, 0x1.cac083126e979p-3, 0x0p+0, 0x0p+0, 0x1.e24dd2f1a9fbep-1,
      0x1.fd21ff2e48e8ap-3, 0x1.18d4fdf3b645ap+1, 0x1.30cb295e9e1bp+0, 0x1.4e3369b9d7fd9p-1,
      0x1.4e5bcbd8b1069p+1, 0x0p+0, 0x1.a1e8a6472705fp+1, 0x1.56b59d7ea2b36p+0,
      0x1.d05ca50785942p+0, 0x1.a6c4374ca9fedp-1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection8", {"0.280", "2.58", "0.3624", "2.545", "2.109", "0", "0.21"},  // 3 nudges show
     {0x1.1eb851eb851ecp-2, 0x1.4a3d70a3d70a4p+1, 0x1.7318fc504816fp-2, 0x1.45c28f5c28f5cp+1,
      0x1.0df3b645a1cacp+1, 0x0p+0, 0x1.ae147ae147ae1p-3, 0x1.0df3b645a1cacp+1,
      0x1.71de69ad42c3dp-1, 0x1.c584f4c6e6d9cp-2, 0x1.d838c111ada77p-1, 0x1.0b36694898f6p+1,
      0x1.43173c81d3144p+1, 0x1.0178a52deb75ep+2, 0x1.ef29b15101e2dp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box13", {"1.71", "0.4240", "3.28", "0.526", "0.56", "0.99", "0.08"},  // 3 nudges show
     {0x1.b5c28f5c28f5cp+0, 0x1.b22d0e5604189p-2, 0x1.a3d70a3d70a3dp+1, 0x1.0d4fdf3b645a2p-1,
      0x1.1eb851eb851ecp-1, 0x1.fae147ae147aep-1, 0x1.47ae147ae147bp-4, 0x1.8cccccccccccdp+0,
      0x1.73387160956c1p-1, 0x1.fbe76c8b43959p-4, 0x1.b9abf33871609p+0, 0x1.49835158b828p+1,
      0x1.bc521b07ad193p-2, 0x1.ae8be8ef5ea76p-3, 0x1.e9d1b2f6d013dp-3, 0x1.deb851eb851ebp-1,
      0x1.1c28f5c28f5c3p-1, 0x1.6234253f10c2ep+2}},
    {"TSection7", {"3.6952", "0.1817", "0", "0", "0.18", "0", "2.9949"},  // 2 nudges show
     {0x1.d8fc504816fp+1, 0x1.741f212d77319p-3, 0x0p+0, 0x0p+0, 0x1.70a3d70a3d70ap-3, 0x0p+0,
      0x1.7f58e219652bdp+1, 0x1.70a3d70a3d70ap-3, 0x1.57c41441807dep-1, 0x1.14028e4fb97bbp-1,
      0x0p+0, 0x1.35e351489cfccp+0, 0x1.3070097e8ac0fp+1, 0x1.28ba42210b03dp+0,
      0x1.a22ca2b7cf29fp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box14", {"3.578", "0.25", "2.429", "0.3837", "0.134", "0.407", "0.253"},  // 2 nudges show
     {0x1.c9fbe76c8b439p+1, 0x1p-2, 0x1.36e978d4fdf3bp+1, 0x1.88e8a71de69adp-2,
      0x1.126e978d4fdf4p-3, 0x1.a0c49ba5e353fp-2, 0x1.03126e978d4fep-2, 0x1.14fdf3b645a1cp-1,
      0x1.c9fbe76c8b439p-1, 0x1.1850df15a4acfp-3, 0x1.dd300f92443abp-1, 0x1.f6a017621c54cp+0,
      0x1.e507ae1a9eab5p-2, 0x1.526801ce915d2p-3, 0x1.3babe57772dc6p-2, 0x1.1449ba5e353f8p+1,
      0x1.23c36113404eap-1, 0x1.3e98779eb2a89p+4}},
    {"Box15", {"1.357", "0.375", "0.735", "0.375", "0.08", "0.134", "0.45"},  // 2 nudges show
     {0x1.5b645a1cac083p+0, 0x1.8p-2, 0x1.7851eb851eb85p-1, 0x1.8p-2, 0x1.47ae147ae147bp-4,
      0x1.126e978d4fdf4p-3, 0x1.ccccccccccccdp-2, 0x1.b645a1cac0832p-3, 0x1.048b439581062p-1,
      0x1.8a71de69ad42dp-4, 0x1.1a3d70a3d70a4p-2, 0x1.c2f837b4a233ap-1, 0x1.6b21105296f3p-1,
      0x1.12037ecb19fcap-3, 0x1.da7e0f1451ae5p-5, 0x1.4189374bc6a7fp-1, 0x1.a666666666666p-1,
      0x1.3d18c79fbbdbp+4}},
    {"Box16", {"0.526", "0.194", "3.34", "0.308", "0.3004", "0.870", "1.2736"},  // 2 nudges show
     {0x1.0d4fdf3b645a2p-1, 0x1.8d4fdf3b645a2p-3, 0x1.ab851eb851eb8p+1, 0x1.3b645a1cac083p-2,
      0x1.339c0ebedfa44p-2, 0x1.bd70a3d70a3d7p-1, 0x1.460aa64c2f838p+0, 0x1.2b9f559b3d07cp+0,
      0x1.a1f8e3ac0c62fp-4, 0x1.7d995ddf84348p+0, 0x1.075a31a4bdbap+0, 0x1.4f898edf815a5p+1,
      0x1.537876658ef83p-1, 0x1.6671fa5a0b0abp-1, 0x1.d773834e3a6e9p-6, -0x1.e4f765fd8adap-5,
      0x1.864c2f837b4a2p+0, 0x1.9523611d4c4edp+2}},
    {"Box17", {"0.969", "0.535", "0.318", "0.535", "0.15", "0.073", "0.222"},  // 2 nudges show
     {0x1.f020c49ba5e35p-1, 0x1.11eb851eb851fp-1, 0x1.45a1cac083127p-2, 0x1.11eb851eb851fp-1,
      0x1.3333333333333p-3, 0x1.2b020c49ba5e3p-4, 0x1.c6a7ef9db22d1p-3, 0x1.c8b4395810624p-3,
      0x1.096db0dd82fd8p-1, 0x1.958d9b5e95b78p-5, 0x1.5c6d1e108c3f4p-3, 0x1.79e1d2178f68cp-1,
      0x1.a633bd9f244b3p-1, 0x1.77b2b9741892bp-4, 0x1.c02977f4141fep-7, 0x1.a6e978d4fdf3cp-3,
      0x1.8395810624dd3p-1, 0x1.0304107fbf81ep+4}},
    {"Box18", {"0.961", "0.386", "0.458", "0.386", "0.069", "0.067", "0.990"},  // 2 nudges show
     {0x1.ec083126e978dp-1, 0x1.8b4395810624ep-2, 0x1.d4fdf3b645a1dp-2, 0x1.8b4395810624ep-2,
      0x1.1a9fbe76c8b44p-4, 0x1.126e978d4fdf4p-4, 0x1.fae147ae147aep-1, 0x1.16872b020c49cp-3,
      0x1.7bd944aa53fcp-2, 0x1.13be22e5de15dp-3, 0x1.6a0fd3b29a1bap-3, 0x1.5d601ffb480a6p-1,
      0x1.13a676affb73ap+0, 0x1.00efc02db41ep-2, 0x1.e4061e785742bp-6, 0x1.8f5c28f5c28f6p-2,
      0x1.604189374bc6ap+0, 0x1.5400238ce4dbdp+5}},
    {"Box19", {"1.309", "0.241", "3.928", "0.50", "0.375", "0.976", "0.1875"},  // 2 nudges show
     {0x1.4f1a9fbe76c8bp+0, 0x1.ed916872b020cp-3, 0x1.f6c8b43958106p+1, 0x1p-1, 0x1.8p-2,
      0x1.f3b645a1cac08p-1, 0x1.8p-3, 0x1.59db22d0e5604p+0, 0x1.430a4e379b77cp-2,
      0x1.03645a1cac083p-2, 0x1.f6c8b43958106p+0, 0x1.44322f2734f83p+1, 0x1.6a5fc7df0fe27p-2,
      0x1.26efb697e520cp-3, 0x1.55b5b277ec3fap-3, 0x1.445a1cac08312p-1, 0x1.1db22d0e56042p-1,
      0x1.7d247cc927d84p+2}},
    {"Box20", {"1.7331", "0.101", "1.710", "0.360", "0.4768", "0.822", "2.098"},  // 2 nudges show
     {0x1.bbac710cb295fp+0, 0x1.9db22d0e56042p-4, 0x1.b5c28f5c28f5cp+0, 0x1.70a3d70a3d70ap-2,
      0x1.e83e425aee632p-2, 0x1.a4dd2f1a9fbe7p-1, 0x1.0c8b439581062p+1, 0x1.4c7e28240b78p+0,
      0x1.667cff2f1fa84p-3, 0x1.5cc8f24cb9163p+1, 0x1.3b2fec56d5cfap-1, 0x1.c1fcbd556084ap+1,
      0x1.3fa01b62d0996p+0, 0x1.07526c7feeba1p+1, 0x1.2719b24c834cfp+0, 0x1.0f837b4a2339cp+0,
      0x1.2a0c49ba5e354p+1, 0x1.529d63cf53cc9p+4}},
    {"Box21", {"0.6888", "0.229", "2.57", "0.318", "0.179", "0.7202", "0.097"},  // 2 nudges show
     {0x1.60aa64c2f837bp-1, 0x1.d4fdf3b645a1dp-3, 0x1.48f5c28f5c28fp+1, 0x1.45a1cac083127p-2,
      0x1.6e978d4fdf3b6p-3, 0x1.70be0ded288cep-1, 0x1.8d4fdf3b645a2p-4, 0x1.cc63f141205bcp-1,
      0x1.430aac2b6c955p-3, 0x1.654350b7a8786p-4, 0x1.a26fe718a86d7p-1, 0x1.0fed7e1d3c50ep+0,
      0x1.d9341469fee39p-3, 0x1.c32c498ad186dp-6, 0x1.799449c5a8291p-6, 0x1.e9e1b089a0274p-3,
      0x1.7b645a1cac083p-2, 0x1.18628f29b8affp+2}},
    {"ISection9", {"3.279", "0.2721", "3.295", "0.25", "0.2300", "0", "2.551"},  // 2 nudges show
     {0x1.a3b645a1cac08p+1, 0x1.16a161e4f766p-2, 0x1.a5c28f5c28f5cp+1, 0x1p-2, 0x1.d70a3d70a3d71p-3,
      0x0p+0, 0x1.46872b020c49cp+1, 0x1.d70a3d70a3d71p-3, 0x1.c8d085bef141fp-1,
      0x1.2c67dfe32a067p-1, 0x1.a5c28f5c28f5cp-1, 0x1.26bebd3f910f8p+1, 0x1.9248be2c014a9p+0,
      0x1.dbb7ac5202d32p+1, 0x1.80c2866d73c49p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box22", {"3.639", "0.3463", "1.57", "0.0565", "0.380", "0.1984", "2.692"},  // 2 nudges show
     {0x1.d1cac083126e9p+1, 0x1.629c779a6b50bp-2, 0x1.91eb851eb851fp+0, 0x1.ced916872b021p-5,
      0x1.851eb851eb852p-2, 0x1.9652bd3c36113p-3, 0x1.589374bc6a7fp+1, 0x1.28240b780346ep-1,
      0x1.429b87b06309bp+0, 0x1.8e9b0326252dcp+0, 0x1.6b55ef1fddebep-4, 0x1.73f5f4e4430b1p+1,
      0x1.0279cd34791c8p+1, 0x1.76261c070bc35p+1, 0x1.275b4e524a94p+0, 0x1.47e28240b7804p+0,
      0x1.725aee631f8a1p+1, 0x1.8486021d016a1p+5}},
    {"Box23", {"2.1643", "0.2919", "1.906", "0.3561", "0.925", "0.701", "1.69"},  // 2 nudges show
     {0x1.1507c84b5dcc6p+1, 0x1.2ae7d566cf41fp-2, 0x1.e7ef9db22d0e5p+0, 0x1.6ca57a786c227p-2,
      0x1.d99999999999ap-1, 0x1.66e978d4fdf3bp-1, 0x1.b0a3d70a3d70ap+0, 0x1.a04189374bc6ap+0,
      0x1.4375f01c323abp-1, 0x1.5fbc7f77af64p+1, 0x1.5b820d8bd9bd8p-1, 0x1.03bd3f70d931p+2,
      0x1.2f2be550186f6p+0, 0x1.fecb82fa899e5p+0, 0x1.a250b659725b2p+0, 0x1.17ced916872bp+0,
      0x1.01cac083126e9p+1, 0x1.7ba6f6d8a1b19p+3}},
    {"Box24", {"3.7399", "0.111", "0.453", "0.064", "0.215", "0.077", "1.2655"},  // 2 nudges show
     {0x1.deb50b0f27bb3p+1, 0x1.c6a7ef9db22d1p-4, 0x1.cfdf3b645a1cbp-2, 0x1.0624dd2f1a9fcp-4,
      0x1.b851eb851eb85p-3, 0x1.3b645a1cac083p-4, 0x1.43f7ced916873p+0, 0x1.2b020c49ba5e3p-2,
      0x1.a9178ce47f71p-2, 0x1.7a65061416378p-2, 0x1.db0142f61ed5bp-6, 0x1.a0965393fbcafp-1,
      0x1.0632e2c928b1bp+0, 0x1.602a41d901978p-3, 0x1.7f4b701474a5bp-6, 0x1.3a5e353f7cedap-2,
      0x1.5a5e353f7ced9p+0, 0x1.f6d55f0af559fp+4}},
    {"ISection10", {"0.890", "0.668", "0.983", "0.718", "0", "0", "0.369"},  // 2 nudges show
     {0x1.c7ae147ae147bp-1, 0x1.5604189374bc7p-1, 0x1.f74bc6a7ef9dbp-1, 0x1.6f9db22d0e56p-1, 0x0p+0,
      0x0p+0, 0x1.79db22d0e5604p-2, 0x0p+0, 0x1.3064ece9a2c67p-1, 0x0p+0, 0x1.695dd4c76d117p-1,
      0x1.4ce160d887ebfp+0, 0x1.b06a25431c296p-1, 0x1.aa5fe9cbf404dp-2, 0x1.d4f9888143364p-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Webs2", {"0", "0", "0", "0", "0.1333", "0", "0.3750"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.10ff972474539p-3, 0x0p+0, 0x1.8p-2, 0x1.10ff972474539p-3,
      0x0p+0, 0x1.997f62b6ae7d6p-5, 0x0p+0, 0x1.997f62b6ae7d6p-5, 0x1.7ffffffffffffp-3,
      0x1.331f8a0902dep-11, 0x1.e20bcbc49f728p-13, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box25", {"3.29", "0.085", "2.5571", "0.24", "0.846", "0.062", "0.8536"},  // 3 nudges show
     {0x1.a51eb851eb852p+1, 0x1.5c28f5c28f5c3p-4, 0x1.474f0d844d014p+1, 0x1.eb851eb851eb8p-3,
      0x1.b126e978d4fdfp-1, 0x1.fbe76c8b43958p-5, 0x1.b50b0f27bb2ffp-1, 0x1.d0e5604189374p-1,
      0x1.1e5c91d14e3bdp-2, 0x1.8cd5d1584cc83p-1, 0x1.3a376922d948ep-1, 0x1.ab1dc1b1e6978p+0,
      0x1.16b246867ca1ep-1, 0x1.14b805020d708p-2, 0x1.6e359dab53db9p-2, 0x1.0d32617c1bda6p+1,
      0x1.041f212d77319p+0, 0x1.98c2a5f6f6c9ep+5}},
    {"Box26", {"0.553", "0.456", "1.176", "0.456", "0.179", "0.105", "0.4177"},  // 2 nudges show
     {0x1.1b22d0e560419p-1, 0x1.d2f1a9fbe76c9p-2, 0x1.2d0e560418937p+0, 0x1.d2f1a9fbe76c9p-2,
      0x1.6e978d4fdf3b6p-3, 0x1.ae147ae147ae1p-4, 0x1.abb98c7e28241p-2, 0x1.22d0e56041893p-2,
      0x1.023854046412dp-2, 0x1.e5e53726ddba5p-4, 0x1.1290257c914b1p-1, 0x1.d068f6639f0bcp-1,
      0x1.0e59c819b5561p-1, 0x1.30e190a6ead45p-3, 0x1.450fb9ac1114cp-5, 0x1.a4dd2f1a9fbe8p-2,
      0x1.bf559b3d07c85p-1, 0x1.e02598fa02c3p+3}},
    {"TSection8", {"0.586", "0.3697", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.2c083126e978dp-1, 0x1.7a92a30553261p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.bbaff44ef1d59p-3, 0x0p+0, 0x0p+0, 0x1.bbaff44ef1d59p-3, 0x1.7a92a3055326p-3,
      0x1.436d00972403ap-9, 0x1.891dc7ffcc8adp-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection11", {"0.395", "1.168", "0.126", "0.5354", "1.35", "0", "0.06"},  // 2 nudges show
     {0x1.947ae147ae148p-2, 0x1.2b020c49ba5e3p+0, 0x1.020c49ba5e354p-3, 0x1.121ff2e48e8a7p-1,
      0x1.599999999999ap+0, 0x0p+0, 0x1.eb851eb851eb8p-5, 0x1.599999999999ap+0, 0x1.d86ec17ebaf1p-2,
      0x1.4bc6a7ef9db23p-4, 0x1.14515b3c66b8ap-4, 0x1.383a6124de05ep-1, 0x1.fe75683d34996p-1,
      0x1.ed2d09836cfd7p-4, 0x1.3bfd3a0926312p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection9", {"0.445", "2.670", "0", "0", "2.530", "0", "0.3618"},  // 2 nudges show
     {0x1.c7ae147ae147bp-2, 0x1.55c28f5c28f5cp+1, 0x0p+0, 0x0p+0, 0x1.43d70a3d70a3dp+1, 0x0p+0,
      0x1.727bb2fec56d6p-2, 0x1.43d70a3d70a3dp+1, 0x1.302a9930be0dfp+0, 0x1.d4a9478c868bap-1,
      0x0p+0, 0x1.0d3f9e7b80a9ep+1, 0x1.098264109f965p+0, 0x1.e7693643dfaf1p+0,
      0x1.b45e0512cb1b1p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection10", {"0.28", "1.154", "0", "0", "1.29", "0", "0.189"},  // 2 nudges show
     {0x1.1eb851eb851ecp-2, 0x1.276c8b439581p+0, 0x0p+0, 0x0p+0, 0x1.4a3d70a3d70a4p+0, 0x0p+0,
      0x1.83126e978d4fep-3, 0x1.4a3d70a3d70a4p+0, 0x1.4adff822bbecbp-2, 0x1.f352a84380885p-3,
      0x0p+0, 0x1.2244a6223e187p-1, 0x1.e8ac3053e04f2p-2, 0x1.967f73229218ep-4,
      0x1.40c32e2cc0f6cp-7, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection11", {"0.763", "0.2581", "0", "0", "0", "0", "0"},  // 2 nudges show
     {0x1.86a7ef9db22d1p-1, 0x1.084b5dcc63f14p-2, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.93503170bb54p-3, 0x0p+0, 0x0p+0, 0x1.93503170bb54p-3, 0x1.084b5dcc63f14p-3,
      0x1.1e94b5398e1c2p-10, 0x1.c325b0bf315dfp-9, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT7", {"0", "0", "0.4026", "1.6299", "2.529", "0", "0.191"},  // 2 nudges show
     {0x0p+0, 0x0p+0, 0x1.9c432ca57a787p-2, 0x1.a141205bc01a3p+0, 0x1.43b645a1cac08p+1, 0x0p+0,
      0x1.872b020c49ba6p-3, 0x1.43b645a1cac08p+1, 0x0p+0, 0x1.eea1c68ec52a4p-2,
      0x1.4ff9267204aa3p-1, 0x1.23a504dcb39fap+0, 0x1.33739d73c900fp+0, 0x1.826cbea828426p-2,
      0x1.2315590de5f86p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box27", {"0.7523", "0.368", "0.425", "0.27", "0.4817", "0.193", "2.916"},  // 1 nudges show
     {0x1.812d77318fc5p-1, 0x1.78d4fdf3b645ap-2, 0x1.b333333333333p-2, 0x1.147ae147ae148p-2,
      0x1.ed42c3c9eeccp-2, 0x1.8b4395810624ep-3, 0x1.753f7ced91687p+1, 0x1.5972474538ef4p-1,
      0x1.1b7d9f680fb3dp-2, 0x1.f7a92d8b5385cp+0, 0x1.d604189374bc7p-4, 0x1.2df46b77475f4p+1,
      0x1.d7dcabaac2196p+0, 0x1.33bd85505f313p+1, 0x1.cfbf0dcc9fc7dp-7, 0x1.6703afb7e90fcp-4,
      0x1.9e147ae147ae1p+1, 0x1.80a4ed258cfa4p+4}},
    {"Box28", {"1.746", "0.5337", "2.60", "0.237", "0.5447", "0.7786", "0.063"},  // 1 nudges show
     {0x1.bef9db22d0e56p+0, 0x1.1141205bc01a3p-1, 0x1.4cccccccccccdp+1, 0x1.e5604189374bcp-3,
      0x1.16e2eb1c432cap-1, 0x1.8ea4a8c154c98p-1, 0x1.020c49ba5e354p-4, 0x1.52c3c9eecbfb1p+0,
      0x1.dd1a28a0323ap-1, 0x1.557994409444cp-4, 0x1.3b7e90ff97247p-1, 0x1.a1a3f613edf38p+0,
      0x1.876e72d08bd84p-2, 0x1.9c95d8e005be4p-4, 0x1.edd62fc7ff7ffp-4, 0x1.1597f62b6ae7ep+0,
      0x1.cb1c432ca57a7p-2, 0x1.0031676e6512ep+3}},
    {"InvertedT8", {"0", "0", "0.2207", "0.927", "0.52", "0", "0.276"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.c3fe5c91d14e4p-3, 0x1.da9fbe76c8b44p-1, 0x1.0a3d70a3d70a4p-1, 0x0p+0,
      0x1.1a9fbe76c8b44p-2, 0x1.0a3d70a3d70a4p-1, 0x0p+0, 0x1.25edd052934adp-3,
      0x1.a2ff8154ff35ep-3, 0x1.6476a8d3c9406p-2, 0x1.6c485319d3d61p-1, 0x1.797b9ae7bad1cp-5,
      0x1.588adce6a170ap-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box29", {"2.6723", "0.474", "1.49", "0.55", "0.471", "0.356", "0.183"},  // 1 nudges show
     {0x1.560ded288ce7p+1, 0x1.e5604189374bcp-2, 0x1.7d70a3d70a3d7p+0, 0x1.199999999999ap-1,
      0x1.e24dd2f1a9fbep-2, 0x1.6c8b439581062p-2, 0x1.76c8b43958106p-3, 0x1.a76c8b439581p-1,
      0x1.44447f8bd159fp+0, 0x1.35f2452c59fb1p-3, 0x1.a395810624dd3p-1, 0x1.1e66c45a3783fp+1,
      0x1.62ef8235ffc15p-1, 0x1.246d9c1a307cep-2, 0x1.4178cd32a57fcp-2, 0x1.1395810624dd3p+0,
      0x1.63d70a3d70a3ep-1, 0x1.e9ff31c2d7f5ap+2}},
    {"Box30", {"0.897", "0.37", "1.121", "0.267", "0.33", "0.189", "0.7651"},  // 1 nudges show
     {0x1.cb4395810624ep-1, 0x1.7ae147ae147aep-2, 0x1.1ef9db22d0e56p+0, 0x1.116872b020c4ap-2,
      0x1.51eb851eb851fp-2, 0x1.83126e978d4fep-3, 0x1.87bb2fec56d5dp-1, 0x1.09ba5e353f7cfp-1,
      0x1.53daf8df7a4e8p-2, 0x1.969df2c4ae1a6p-2, 0x1.327d88c1db014p-2, 0x1.073d9d1980da8p+0,
      0x1.5d73ce544b368p-1, 0x1.aef647e5755aap-3, 0x1.2a29a36bd0641p-3, 0x1.4666666666666p-1,
      0x1.1566cf41f212ep+0, 0x1.a4152931a8668p+3}},
    {"Box31", {"0.822", "0.311", "0.338", "0.311", "0.062", "0.140", "0.37"},  // 1 nudges show
     {0x1.a4dd2f1a9fbe7p-1, 0x1.3e76c8b439581p-2, 0x1.5a1cac083126fp-2, 0x1.3e76c8b439581p-2,
      0x1.fbe76c8b43958p-5, 0x1.1eb851eb851ecp-3, 0x1.7ae147ae147aep-2, 0x1.9db22d0e56042p-3,
      0x1.05c70435efa61p-2, 0x1.322291fb3fa6ep-4, 0x1.ae90364388ebdp-4, 0x1.bdf3b645a1cacp-2,
      0x1.3a356739bcef3p-1, 0x1.4408ff3235b2cp-5, 0x1.ee19780e6309cp-8, 0x1.e5604189374bdp-3,
      0x1.5cac083126e98p-1, 0x1.15f4d3f18edd1p+4}},
    {"ISection12", {"0.547", "0.750", "0.998", "0.738", "0.952", "0", "1.017"},  // 1 nudges show
     {0x1.1810624dd2f1bp-1, 0x1.8p-1, 0x1.fef9db22d0e56p-1, 0x1.79db22d0e5604p-1,
      0x1.e76c8b439581p-1, 0x0p+0, 0x1.045a1cac08312p+0, 0x1.e76c8b439581p-1, 0x1.a4189374bc6a8p-2,
      0x1.efb5d031055b7p-1, 0x1.7919ac79702e6p-1, 0x1.0eb6f19934efcp+1, 0x1.1cbf2de6d79d1p+0,
      0x1.f8829834c3f76p-1, 0x1.cfc1cd7556898p-3, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box32", {"1.358", "0.418", "0.665", "0.418", "0.107", "0.17", "0.903"},  // 1 nudges show
     {0x1.5ba5e353f7ceep+0, 0x1.ac083126e978dp-2, 0x1.547ae147ae148p-1, 0x1.ac083126e978dp-2,
      0x1.b645a1cac0831p-4, 0x1.5c28f5c28f5c3p-3, 0x1.ce5604189374cp-1, 0x1.1ba5e353f7ceep-2,
      0x1.22a23bff8a8f4p-1, 0x1.00225742dcf47p-2, 0x1.1ca42aed13943p-2, 0x1.1882be8bc169cp+0,
      0x1.0b4ae425b178bp+0, 0x1.759056eb27f23p-2, 0x1.75c8f4e4772f5p-4, 0x1.0d916872b020cp-1,
      0x1.522d0e5604189p+0, 0x1.6a2b187875292p+4}},
    {"TSection12", {"0.22", "2.4442", "0", "0", "0.977", "0", "0.2599"},  // 1 nudges show
     {0x1.c28f5c28f5c29p-3, 0x1.38db8bac710cbp+1, 0x0p+0, 0x0p+0, 0x1.f4395810624ddp-1, 0x0p+0,
      0x1.0a2339c0ebeep-2, 0x1.f4395810624ddp-1, 0x1.13508f648c719p-1, 0x1.04043518e680dp-2, 0x0p+0,
      0x1.9552a9f0ffb2p-1, 0x1.0c5f2818caee4p+0, 0x1.2b39b15f1d3ebp-1, 0x1.a81cc57788f0bp-7, 0x0p+0,
      0x0p+0, 0x0p+0}},
    {"Box33", {"2.940", "0.156", "1.15", "0.271", "0.9345", "0.613", "2.7247"},  // 1 nudges show
     {0x1.7851eb851eb85p+1, 0x1.3f7ced916872bp-3, 0x1.2666666666666p+0, 0x1.15810624dd2f2p-2,
      0x1.de76c8b439581p-1, 0x1.39db22d0e5604p-1, 0x1.5cc2f837b4a23p+1, 0x1.8c28f5c28f5c2p+0,
      0x1.d5a5b9628cbd1p-2, 0x1.0ddab29e4d5d8p+2, 0x1.3f212d77318fcp-2, 0x1.3f27210be9425p+2,
      0x1.ac161b3b22d29p+0, 0x1.104b4d55cb8b2p+2, 0x1.ac8b9ad767965p-2, 0x1.8147ae147ae14p-2,
      0x1.7816f0068db8bp+1, 0x1.7799ce27c92aap+3}},
    {"Box34", {"0.214", "0.44", "2.549", "0.425", "0.65", "0.357", "0.20"},  // 1 nudges show
     {0x1.b645a1cac0831p-3, 0x1.c28f5c28f5c29p-2, 0x1.4645a1cac0831p+1, 0x1.b333333333333p-2,
      0x1.4cccccccccccdp-1, 0x1.6d916872b020cp-2, 0x1.999999999999ap-3, 0x1.01cac083126eap+0,
      0x1.81adea897635ep-4, 0x1.9c779a6b50b1p-3, 0x1.1554c985f06f6p+0, 0x1.60fe9b7bf1e8ep+0,
      0x1.34913f7bfe1dep-2, 0x1.0a0b5d1b9122bp-4, 0x1.21bf0de8f1288p-3, -0x1.2872b020c49bcp-2,
      0x1.43d70a3d70a3ep-1, 0x1.67d8faafb3be2p+0}},
    {"Box35", {"0.7528", "0.16", "3.3984", "0.158", "0.953", "0.2445", "1.3654"},  // 1 nudges show
     {0x1.816f0068db8bbp-1, 0x1.47ae147ae147bp-3, 0x1.b2fec56d5cfabp+1, 0x1.4395810624dd3p-3,
      0x1.e7ef9db22d0e5p-1, 0x1.f4bc6a7ef9db2p-3, 0x1.5d8adab9f559bp+0, 0x1.328f5c28f5c29p+0,
      0x1.ed5ae1cde5d19p-4, 0x1.a293b7d84901dp+0, 0x1.12eabe4f5b87fp-1, 0x1.256f628e6a917p+1,
      0x1.679c6cd4015bfp-1, 0x1.2fade3d9b8e8p-1, 0x1.a689d415b3563p-6, 0x1.3b7e90ff97248p-3,
      0x1.863f141205bcp+0, 0x1.38b583da61cf9p+3}},
    {"ISection13", {"0.10", "1.605", "0.1372", "1.008", "2.50", "0", "0.36"},  // 1 nudges show
     {0x1.999999999999ap-4, 0x1.9ae147ae147aep+0, 0x1.18fc504816fp-3, 0x1.020c49ba5e354p+0,
      0x1.4p+1, 0x0p+0, 0x1.70a3d70a3d70ap-2, 0x1.4p+1, 0x1.48b4395810625p-3, 0x1.cccccccccccccp-1,
      0x1.1b3bc5a8ec1cfp-3, 0x1.32e4664685f64p+0, 0x1.3d9a171b287d5p+0, 0x1.16bb2d7a4bef7p-2,
      0x1.2c5231ac6bed3p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT9", {"0", "0", "0.10", "1.4408", "0.9947", "0", "0.231"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.999999999999ap-4, 0x1.70d844d013a93p+0, 0x1.fd495182a9931p-1, 0x0p+0,
      0x1.d916872b020c5p-3, 0x1.fd495182a9931p-1, 0x0p+0, 0x1.d694a46752f58p-3,
      0x1.27136a400fba9p-3, 0x1.7ed40753b158p-2, 0x1.3bf1745d2f5b5p+0, 0x1.67b70d10514bdp-4,
      0x1.02c475557ff9bp-8, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box36", {"3.579", "0.390", "0.22", "0.4352", "0.980", "0.367", "0.1952"},  // 1 nudges show
     {0x1.ca1cac083126fp+1, 0x1.8f5c28f5c28f6p-2, 0x1.c28f5c28f5c29p-3, 0x1.bda5119ce075fp-2,
      0x1.f5c28f5c28f5cp-1, 0x1.77ced916872bp-2, 0x1.8fc504816f007p-3, 0x1.58d4fdf3b645ap+0,
      0x1.6553cddd6e04dp+0, 0x1.0d3eace3f9394p-2, 0x1.882adc4c9c90cp-4, 0x1.c12626db361c3p+0,
      0x1.7f2be10d30895p-1, 0x1.1486f045f1f95p-4, 0x1.13c9f928b048ep+2, -0x1.d0624dd2f1aap-2,
      0x1.37318fc504817p-1, 0x1.24b8327c76fc7p-4}},
    {"Box37", {"2.45", "0.507", "3.5811", "0.32", "0.229", "1.00", "0.0514"},  // 1 nudges show
     {0x1.399999999999ap+1, 0x1.0395810624dd3p-1, 0x1.ca617c1bda512p+1, 0x1.47ae147ae147bp-2,
      0x1.d4fdf3b645a1dp-3, 0x1p+0, 0x1.a5119ce075f7p-5, 0x1.3a9fbe76c8b44p+0, 0x1.3dfd8adab9f56p+0,
      0x1.02bf2cd11962bp-4, 0x1.255d1c3ac929bp+0, 0x1.39c34cf14a5aap+1, 0x1.99f9f1711e4f2p-2,
      0x1.52c85a33432e3p-3, 0x1.03d8268c0d4fcp-2, 0x1.d5e353f7ced92p+0, 0x1.dc0ebedfa43fep-2,
      0x1.7b3db81fbd8ffp+3}},
    {"Box38", {"2.978", "0.55", "2.66", "0.309", "0.9703", "0.146", "0.067"},  // 1 nudges show
     {0x1.7d2f1a9fbe76dp+1, 0x1.199999999999ap-1, 0x1.547ae147ae148p+1, 0x1.3c6a7ef9db22dp-2,
      0x1.f0cb295e9e1b1p-1, 0x1.2b020c49ba5e3p-3, 0x1.126e978d4fdf4p-4, 0x1.1dc5d63886595p+0,
      0x1.a34d6a161e4f8p+0, 0x1.32593377fc90fp-4, 0x1.a4d551d68c693p-1, 0x1.446ed31c72269p+1,
      0x1.ec6e657fa5c47p-2, 0x1.7956a4f08c23bp-3, 0x1.341b0d62f0aeap-2, 0x1.0d096bb98c7e3p+1,
      0x1.fc6a7ef9db22ep-2, 0x1.d1272b3c9e0fp+3}},
    {"Box39", {"0.863", "0.247", "2.634", "0.228", "0.5247", "0.1133", "2.888"},  // 1 nudges show
     {0x1.b9db22d0e5604p-1, 0x1.f9db22d0e5604p-3, 0x1.5126e978d4fdfp+1, 0x1.d2f1a9fbe76c9p-3,
      0x1.0ca57a786c227p-1, 0x1.d013a92a30553p-4, 0x1.71a9fbe76c8b4p+1, 0x1.46a7ef9db22d1p-1,
      0x1.b48dc11e42e12p-3, 0x1.d7b0f6ad70e6fp+0, 0x1.337b8d3f1843cp-1, 0x1.54003ab862b28p+1,
      0x1.720f0d862c42dp+0, 0x1.9097792c09638p+1, 0x1.3c8acbbc93164p-2, 0x1.16872b020c49cp-1,
      0x1.9010624dd2f1ap+1, 0x1.310cab3a76ce6p+5}},
    {"ISection14", {"0.106", "0.824", "0.375", "1.427", "0.6273", "0", "0.3896"},  // 1 nudges show
     {0x1.b22d0e5604189p-4, 0x1.a5e353f7ced91p-1, 0x1.8p-2, 0x1.6d4fdf3b645a2p+0,
      0x1.412d77318fc5p-1, 0x0p+0, 0x1.8ef34d6a161e5p-2, 0x1.412d77318fc5p-1, 0x1.65c2d27807789p-4,
      0x1.f485ee96f6fcfp-3, 0x1.11fbe76c8b43ap-1, 0x1.bbd5bd6149f1fp-1, 0x1.1f4aecf8ad8c8p+0,
      0x1.6cb1c2823a019p-2, 0x1.d82fc1658e876p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box40", {"1.3657", "0.445", "3.29", "0.2153", "0.269", "0.70", "0.255"},  // 1 nudges show
     {0x1.5d9e83e425aeep+0, 0x1.c7ae147ae147bp-2, 0x1.a51eb851eb852p+1, 0x1.b8ef34d6a161ep-3,
      0x1.1374bc6a7ef9ep-2, 0x1.6666666666666p-1, 0x1.051eb851eb852p-2, 0x1.f020c49ba5e35p-1,
      0x1.37293d102bc73p-1, 0x1.fa0cf1800a7c6p-3, 0x1.6aab25b317efep-1, 0x1.902bcf91a32b1p+0,
      0x1.7d410d024488dp-2, 0x1.02c7c50118811p-3, 0x1.f60c9df8772e5p-4, 0x1.c32ca57a786c2p-1,
      0x1.2b98c7e28240cp-1, 0x1.22b2cbe3b79cp+3}},
    {"Box41", {"1.239", "0.239", "2.8730", "0.539", "0.18", "0.376", "0.1096"},  // 1 nudges show
     {0x1.3d2f1a9fbe76dp+0, 0x1.e978d4fdf3b64p-3, 0x1.6fbe76c8b4396p+1, 0x1.13f7ced916873p-1,
      0x1.70a3d70a3d70ap-3, 0x1.810624dd2f1aap-2, 0x1.c0ebedfa43fe6p-4, 0x1.1cac083126e98p-1,
      0x1.2f3a57eaa2a0bp-2, 0x1.f33368e31868cp-5, 0x1.8c6d938151a44p+0, 0x1.e7d5c4c3130fbp+0,
      0x1.6ded3ba6279dap-2, 0x1.ab20bd7347ffdp-4, 0x1.25309d503ec0dp-3, 0x1.ec083126e978ep-1,
      0x1.fe90ff9724746p-2, 0x1.3ccc1bfb31c1p+3}},
    {"Box42", {"1.025", "0.395", "0.500", "0.395", "0.193", "0.1251", "0.9682"},  // 1 nudges show
     {0x1.0666666666666p+0, 0x1.947ae147ae148p-2, 0x1p-1, 0x1.947ae147ae148p-2,
      0x1.8b4395810624ep-3, 0x1.00346dc5d6388p-3, 0x1.efb7e90ff9724p-1, 0x1.45bc01a36e2ebp-2,
      0x1.9e978d4fdf3b6p-2, 0x1.3b60448e4f639p-2, 0x1.947ae147ae148p-3, 0x1.d21aa14102d4ap-1,
      0x1.08cc222a38c17p+0, 0x1.28c023fa8f4d6p-2, 0x1.7e8434dfc53acp-5, 0x1.5d21ff2e48e8ap-2,
      0x1.5cfaacd9e83e4p+0, 0x1.3afb97c7091a4p+4}},
    {"Box43", {"0.41", "0.480", "2.4670", "0.4930", "0.942", "0.944", "0.106"},  // 1 nudges show
     {0x1.a3d70a3d70a3dp-2, 0x1.eb851eb851eb8p-2, 0x1.3bc6a7ef9db23p+1, 0x1.f8d4fdf3b645ap-2,
      0x1.e24dd2f1a9fbep-1, 0x1.e353f7ced9168p-1, 0x1.b22d0e5604189p-4, 0x1.e2d0e56041893p+0,
      0x1.930be0ded288cp-3, 0x1.996d8f4f93bcp-3, 0x1.375aea3161a1ep+0, 0x1.9cea18372e6a8p+0,
      0x1.6c74b25a5020bp-2, 0x1.8a7cead1bef76p-4, -0x1.7a1915d88f444p-2, -0x1.10e5604189374p-1,
      0x1.2f5c28f5c28f6p-1, -0x1.deae46ba4c9bdp-1}},
    {"Box44", {"0.646", "0.435", "1.279", "0.435", "0.1977", "0.1091", "0.69"},  // 1 nudges show
     {0x1.4ac083126e979p-1, 0x1.bd70a3d70a3d7p-2, 0x1.476c8b439581p+0, 0x1.bd70a3d70a3d7p-2,
      0x1.94e3bcd35a858p-3, 0x1.bedfa43fe5c92p-4, 0x1.6147ae147ae14p-1, 0x1.3a29c779a6b5p-2,
      0x1.1fc115df6555cp-2, 0x1.b18b934699417p-3, 0x1.1cdbdf8f47304p-1, 0x1.0c8fa7a85015cp+0,
      0x1.43c452b940f02p-1, 0x1.0e03b0155b91dp-2, 0x1.28401edad8b8p-4, 0x1.f86c226809d4ap-2,
      0x1.2p+0, 0x1.244541aee6b91p+4}},
    {"Box45", {"1.680", "0.242", "0.2195", "0.55", "0.919", "0.203", "0.176"},  // 1 nudges show
     {0x1.ae147ae147ae1p+0, 0x1.ef9db22d0e56p-3, 0x1.c189374bc6a7fp-3, 0x1.199999999999ap-1,
      0x1.d6872b020c49cp-1, 0x1.9fbe76c8b4396p-3, 0x1.6872b020c49bap-3, 0x1.1f3b645a1cac1p+0,
      0x1.a05143bf72713p-2, 0x1.946c332f01755p-3, 0x1.ee7d566cf41f3p-4, 0x1.731359791819dp-1,
      0x1.63b98299a59b9p-1, 0x1.2e054fe81dcb9p-5, 0x1.d25921237e6e3p-4, -0x1.5db22d0e56042p-2,
      0x1.24dd2f1a9fbe8p-1, 0x1.687829c204449p+0}},
    {"Box46", {"0.3020", "0.430", "3.908", "0.57", "0.347", "0.747", "0.239"},  // 1 nudges show
     {0x1.353f7ced91687p-2, 0x1.b851eb851eb85p-2, 0x1.f4395810624ddp+1, 0x1.23d70a3d70a3dp-1,
      0x1.6353f7ced9168p-2, 0x1.7e76c8b439581p-1, 0x1.e978d4fdf3b64p-3, 0x1.1810624dd2f1ap+0,
      0x1.09f40a2877ee5p-3, 0x1.0bbdbe3c10518p-2, 0x1.1d20afa2f05a6p+1, 0x1.4f37a80cf9e37p+1,
      0x1.72b7aab658e52p-2, 0x1.4b32e1b04211ap-3, 0x1.ebdf6248b6e0bp-3, -0x1.f5c28f5c28f5ap-3,
      0x1.7a5e353f7ced9p-1, 0x1.0f47e483dd24p+1}},
    {"Webs3", {"0", "0", "0", "0", "0.78", "0.58", "1.3977"},  // 4 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.8f5c28f5c28f6p-1, 0x1.28f5c28f5c28fp-1,
      0x1.65cfaacd9e83ep+0, 0x1.5c28f5c28f5c2p+0, 0x0p+0, 0x1.e69f8c21e1d2p+0, 0x0p+0,
      0x1.e69f8c21e1d2p+0, 0x1.65cfaacd9e83dp-1, 0x1.3ce227b61d265p-2, 0x1.036cfd8a0b34ap-1, 0x0p+0,
      0x0p+0, 0x0p+0}},
    {"Box47", {"0.7969", "0.14", "1.850", "0.35", "0.973", "0.969", "0.980"},  // 1 nudges show
     {0x1.980346dc5d639p-1, 0x1.1eb851eb851ecp-3, 0x1.d99999999999ap+0, 0x1.6666666666666p-2,
      0x1.f22d0e5604189p-1, 0x1.f020c49ba5e35p-1, 0x1.f5c28f5c28f5cp-1, 0x1.f126e978d4fdfp+0,
      0x1.c8f96e158750dp-4, 0x1.e7357e670e2c1p+0, 0x1.4b851eb851eb8p-1, 0x1.54c3d25247cb7p+1,
      0x1.6748ee350f01dp-1, 0x1.b7d8836bad28p-2, 0x1.ee80613e20257p-3, -0x1.648e8a71de698p-3,
      0x1.399999999999ap+0, 0x1.907a3ff54de85p-1}},
    {"ISection15", {"3.594", "0.3517", "1.808", "0.365", "0.07", "0", "2.349"},  // 1 nudges show
     {0x1.cc083126e978dp+1, 0x1.68240b780346ep-2, 0x1.ced916872b021p+0, 0x1.75c28f5c28f5cp-2,
      0x1.1eb851eb851ecp-4, 0x0p+0, 0x1.2cac083126e98p+1, 0x1.1eb851eb851ecp-4,
      0x1.43962570d2d0fp+0, 0x1.50c0ad03d9a96p-3, 0x1.51e108c3f3e03p-1, 0x1.0b4f5fb9a3fb2p+1,
      0x1.ed91ec4a2f01bp+0, 0x1.a680fb059da02p+1, 0x1.3228f688ac289p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT10", {"0", "0.405", "0.830", "0.821", "0.460", "0", "0.537"},  // 1 nudges show
     {0x0p+0, 0x1.9eb851eb851ecp-2, 0x1.a8f5c28f5c28fp-1, 0x1.a45a1cac08312p-1,
      0x1.d70a3d70a3d71p-2, 0x0p+0, 0x1.12f1a9fbe76c9p-1, 0x1.d70a3d70a3d71p-2, 0x0p+0,
      0x1.f9e59f2ba9d2p-3, 0x1.5ce4649906ccap-1, 0x1.db5dcc63f1412p-1, 0x1.2eab81eb6b8dp-1,
      0x1.05bb12b39d626p-3, 0x1.2dc26a4895a37p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box48", {"0.202", "0.21", "1.1254", "0.360", "0.93", "0.4119", "2.093"},  // 1 nudges show
     {0x1.9db22d0e56042p-3, 0x1.ae147ae147ae1p-3, 0x1.201a36e2eb1c4p+0, 0x1.70a3d70a3d70ap-2,
      0x1.dc28f5c28f5c3p-1, 0x1.a5c91d14e3bcdp-2, 0x1.0be76c8b43958p+1, 0x1.5786c226809d5p+0,
      0x1.5b8130164840ep-5, 0x1.678018bf13a6bp+1, 0x1.9ede1198aeb8p-2, 0x1.a0c9dfb2829ebp+1,
      0x1.44d65542feffcp+0, 0x1.a245695d73bcep+0, 0x1.0b875ab41dc81p+0, -0x1.e0346dc5d6389p-2,
      0x1.30624dd2f1aap+1, 0x1.32d91af2af303p+2}},
    {"TSection13", {"0.750", "0.597", "0", "0.882", "0.867", "0", "0.889"},  // 1 nudges show
     {0x1.8p-1, 0x1.31a9fbe76c8b4p-1, 0x0p+0, 0x1.c395810624dd3p-1, 0x1.bbe76c8b43958p-1, 0x0p+0,
      0x1.c72b020c49ba6p-1, 0x1.bbe76c8b43958p-1, 0x1.ca7ef9db22d0ep-2, 0x1.8aa172abef06bp-1,
      0x0p+0, 0x1.37f077ccc0379p+0, 0x1.997a2234b2648p+0, 0x1.c367fe7018baap-3, 0x1.c58bf8012836p-4,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box49", {"1.4401", "0.27", "3.25", "0.5198", "0.85", "0.4584", "0.092"},  // 1 nudges show
     {0x1.70aa64c2f837bp+0, 0x1.147ae147ae148p-2, 0x1.ap+1, 0x1.0a2339c0ebeep-1,
      0x1.b333333333333p-1, 0x1.d566cf41f212dp-2, 0x1.78d4fdf3b645ap-4, 0x1.4ef34d6a161e5p+0,
      0x1.8e28aa433509p-2, 0x1.ed0c07753f474p-4, 0x1.b0793dd97f62cp+0, 0x1.196a1470d04ccp+1,
      0x1.73773f3880ffbp-2, 0x1.ee40d090be76dp-4, 0x1.35504c2c24d8cp-3, 0x1.92617c1bda511p-1,
      0x1.f295e9e1b089ap-2, 0x1.83b0c7525e14ap+2}},
    {"Box50", {"1.106", "0.058", "1.487", "0.126", "0.118", "0.51", "0.990"},  // 1 nudges show
     {0x1.1b22d0e560419p+0, 0x1.db22d0e560419p-5, 0x1.7cac083126e98p+0, 0x1.020c49ba5e354p-3,
      0x1.e353f7ced9168p-4, 0x1.051eb851eb852p-1, 0x1.fae147ae147aep-1, 0x1.4189374bc6a7fp-1,
      0x1.06c00da1a932ap-4, 0x1.3e52157689ca2p-1, 0x1.7fb7a5f41aef7p-3, 0x1.bf1800a7c5ac5p-1,
      0x1.145c70051413p-1, 0x1.f09305cee476ap-4, 0x1.81d94e70dd3b9p-4, 0x1.95810624dd2f2p-1,
      0x1.14fdf3b645a1dp+0, 0x1.f3b60de71642ap+4}},
    {"ISection16", {"3.943", "0.2998", "0.235", "0.17", "0.3853", "0", "0.965"},  // 3 nudges show
     {0x1.f8b4395810625p+1, 0x1.32fec56d5cfabp-2, 0x1.e147ae147ae14p-3, 0x1.5c28f5c28f5c3p-3,
      0x1.8a8c154c985fp-2, 0x0p+0, 0x1.ee147ae147ae1p-1, 0x1.8a8c154c985fp-2, 0x1.2e9eda4b3a91p+0,
      0x1.7cbcf0b6b6e0dp-2, 0x1.474538ef34d6ap-5, 0x1.9808404061effp+0, 0x1.1b780c61db5dfp+0,
      0x1.8ccc0bfa378efp-3, 0x1.86df433eaa7d1p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection14", {"1.958", "1.97", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.f53f7ced91687p+0, 0x1.f851eb851eb85p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.edbab21815a07p+1, 0x0p+0, 0x0p+0, 0x1.edbab21815a07p+1, 0x1.f851eb851eb84p-1,
      0x1.3f5a321c48ccep+0, 0x1.0bb19fb1bcbb8p+1, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box51", {"0.437", "0.453", "1.250", "0.453", "0.177", "0.128", "0.954"},  // 1 nudges show
     {0x1.bf7ced916872bp-2, 0x1.cfdf3b645a1cbp-2, 0x1.4p+0, 0x1.cfdf3b645a1cbp-2,
      0x1.6a7ef9db22d0ep-3, 0x1.0624dd2f1a9fcp-3, 0x1.e872b020c49bap-1, 0x1.3851eb851eb85p-2,
      0x1.956c93a711516p-3, 0x1.29f40a2877ee5p-2, 0x1.21eb851eb851fp-1, 0x1.0e20578e5c4ecp+0,
      0x1.5e71458f91bcap-1, 0x1.66213e7f89f6ep-2, 0x1.5138b3466bf5dp-5, 0x1.2353f7ced9168p-2,
      0x1.683126e978d5p+0, 0x1.4328981a96e5ap+4}},
    {"TSection15", {"2.21", "0.198", "0", "0", "0.685", "0", "1.006"},  // 1 nudges show
     {0x1.1ae147ae147aep+1, 0x1.95810624dd2f2p-3, 0x0p+0, 0x0p+0, 0x1.5eb851eb851ecp-1, 0x0p+0,
      0x1.0189374bc6a7fp+0, 0x1.5eb851eb851ecp-1, 0x1.c014f8b588e37p-2, 0x1.60d306a2b1706p-1,
      0x0p+0, 0x1.206ec17ebaf11p+0, 0x1.793e33f93b857p-1, 0x1.4097248541c2ap-3,
      0x1.158df1bbe82abp-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box52", {"1.984", "0.2567", "2.774", "0.131", "0.5612", "0.4501", "0.636"},  // 1 nudges show
     {0x1.fbe76c8b43958p+0, 0x1.06dc5d6388659p-2, 0x1.63126e978d4fep+1, 0x1.0c49ba5e353f8p-3,
      0x1.1f559b3d07c85p-1, 0x1.cce703afb7e91p-2, 0x1.45a1cac083127p-1, 0x1.02e48e8a71de7p+0,
      0x1.04c206a02d319p-1, 0x1.494fc7be7012cp-1, 0x1.741d8e8640208p-2, 0x1.84104ad0deaa4p+0,
      0x1.039903221b88bp-1, 0x1.65ff5f61a626ep-3, 0x1.2f2afdc2ae071p-2, 0x1.7a7525460aa64p+0,
      0x1.a8e219652bd3cp-1, 0x1.45dd827a8e858p+4}},
    {"Webs4", {"0", "0", "0", "0", "0.8367", "0.220", "2.4956"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x1.ac63f141205bcp-1, 0x1.c28f5c28f5c29p-3,
      0x1.3f6fd21ff2e49p+1, 0x1.0e83e425aee63p+0, 0x0p+0, 0x1.518c8284d5117p+1, 0x0p+0,
      0x1.518c8284d5117p+1, 0x1.3f6fd21ff2e49p+0, 0x1.5e6076cb2b655p+0, 0x1.70d89a5b16755p-1,
      0x0p+0, 0x0p+0, 0x0p+0}},
    {"ISection17", {"0.479", "0.599", "0.553", "0.447", "0", "0", "0.134"},  // 3 nudges show
     {0x1.ea7ef9db22d0ep-2, 0x1.32b020c49ba5ep-1, 0x1.1b22d0e560419p-1, 0x1.c9ba5e353f7cfp-2,
      0x0p+0, 0x0p+0, 0x1.126e978d4fdf4p-3, 0x0p+0, 0x1.25ce9e5e24788p-2, 0x0p+0,
      0x1.fa3f4666ec9e3p-3, 0x1.117720c8cd63dp-1, 0x1.27228e7e04b8ap-1, 0x1.1ec626791684cp-4,
      0x1.41bb881b2fa1bp-6, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT11", {"0", "0", "3.15", "0.096", "0.889", "0", "2.3309"},  // 1 nudges show
     {0x0p+0, 0x0p+0, 0x1.9333333333333p+1, 0x1.89374bc6a7efap-4, 0x1.c72b020c49ba6p-1, 0x0p+0,
      0x1.2a5aee631f8a1p+1, 0x1.c72b020c49ba6p-1, 0x0p+0, 0x1.093cdead9fe0ep+1,
      0x1.35a858793dd98p-2, 0x1.2ff1e9bcc79c1p+1, 0x1.1b5ef8df89cf7p+0, 0x1.53b5a92e0b707p+0,
      0x1.a9d8be8d7fff4p-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"TSection16", {"3.9418", "0.2967", "0", "0", "0.2794", "0", "0.947"},  // 1 nudges show
     {0x1.f88ce703afb7fp+1, 0x1.2fd21ff2e48e9p-2, 0x0p+0, 0x0p+0, 0x1.1e1b089a02752p-2, 0x0p+0,
      0x1.e4dd2f1a9fbe7p-1, 0x1.1e1b089a02752p-2, 0x1.2b6673fd52d19p+0, 0x1.0ef1271f28ba3p-2,
      0x0p+0, 0x1.6f22bdc51d002p+0, 0x1.f613e19af9c41p-1, 0x1.c9e7db0aff5edp-4,
      0x1.39babd9cfad03p-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT12", {"0", "0.480", "0.375", "0.285", "0.897", "0", "0.901"},  // 1 nudges show
     {0x0p+0, 0x1.eb851eb851eb8p-2, 0x1.8p-2, 0x1.23d70a3d70a3dp-2, 0x1.cb4395810624ep-1, 0x0p+0,
      0x1.cd4fdf3b645a2p-1, 0x1.cb4395810624ep-1, 0x0p+0, 0x1.9dcbff47735c2p-1,
      0x1.b5c28f5c28f5cp-4, 0x1.d4845132f87aep-1, 0x1.551d8ddfc27aap-1, 0x1.6ade7ab9eac7cp-4,
      0x1.7e7994c5b6e63p-4, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT13", {"0", "0.693", "0.807", "0.612", "0.591", "0", "0.768"},  // 1 nudges show
     {0x0p+0, 0x1.62d0e56041893p-1, 0x1.9d2f1a9fbe76dp-1, 0x1.395810624dd2fp-1,
      0x1.2e978d4fdf3b6p-1, 0x0p+0, 0x1.89374bc6a7efap-1, 0x1.2e978d4fdf3b6p-1, 0x0p+0,
      0x1.d0c804102ff8fp-2, 0x1.f9bcba3012169p-2, 0x1.e5425f202107cp-1, 0x1.45db97fe209e8p-1,
      0x1.33e168dc638f6p-3, 0x1.f37be77dd780bp-5, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"Box53", {"0.337", "0.398", "1.373", "0.3525", "0.8134", "0.4446", "0.111"},  // 1 nudges show
     {0x1.5916872b020c5p-2, 0x1.978d4fdf3b646p-2, 0x1.5f7ced916872bp+0, 0x1.68f5c28f5c28fp-2,
      0x1.a075f6fd21ff3p-1, 0x1.c74538ef34d6ap-2, 0x1.c6a7ef9db22d1p-4, 0x1.420c49ba5e354p+0,
      0x1.12b0a6fc58abap-3, 0x1.1dfa871a3b14bp-3, 0x1.ef991bc558644p-2, 0x1.83f7596851223p-1,
      0x1.3858d7de5edd9p-2, 0x1.1304f2871aa43p-5, 0x1.43721864eade8p-1, -0x1.2b020c49ba5e3p-2,
      0x1.f1eb851eb851fp-2, 0x1.0918daa967ec7p-3}},
    {"TSection17", {"1.021", "1.50", "0", "0", "0", "0", "0"},  // 1 nudges show
     {0x1.05604189374bcp+0, 0x1.8p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0, 0x0p+0,
      0x1.8810624dd2f1ap+0, 0x0p+0, 0x0p+0, 0x1.8810624dd2f1ap+0, 0x1.8000000000001p-1,
      0x1.260c49ba5e354p-2, 0x1.3b65e1549b58bp-2, 0x0p+0, 0x0p+0, 0x0p+0}},
    {"InvertedT14", {"0", "0.677", "0.127", "0.110", "0.620", "0", "0.761"},  // 1 nudges show
     {0x0p+0, 0x1.5a9fbe76c8b44p-1, 0x1.04189374bc6a8p-3, 0x1.c28f5c28f5c29p-4,
      0x1.3d70a3d70a3d7p-1, 0x0p+0, 0x1.85a1cac083127p-1, 0x1.3d70a3d70a3d7p-1, 0x0p+0,
      0x1.e324c8366516ep-2, 0x1.c9c4da9003eeap-7, 0x1.f172ef0ae5365p-2, 0x1.e972980ccaf51p-2,
      0x1.9f752457e7bc3p-6, 0x1.f50a20714fef5p-6, 0x0p+0, 0x0p+0, 0x0p+0}},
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
    {"Slab1", {"1.106", "0.381", "0.211", "0.079", "0.003", "5"},  // 9 nudges show
     {0x1.1b22d0e560419p+0, 0x1.8624dd2f1a9fcp-2, 0x1.b020c49ba5e35p-3, 0x1.4395810624dd3p-4,
      0x1.89374bc6a7efap-9, 0x1.4p+2, 0x1.4e3fb46fb300bp-3, 0x1.e1df239d47ef9p-9,
      0x1.74bc6a7ef9db3p-5, 0x1.3f7ced916873ep-6, 0x1.a7ea508fc5f02p-8}},
    {"Slab2", {"0.5061", "0.7817", "0.0897", "0.5311", "0.0809", "1"},  // 9 nudges show
     {0x1.031f8a0902dep-1, 0x1.903afb7e90ff9p-1, 0x1.6f694467381d8p-4, 0x1.0fec56d5cfaadp-1,
      0x1.4b5dcc63f1412p-4, 0x1p+0, 0x1.5ddbf08eed24cp-2, 0x1.2f50b5d053441p-6,
      0x1.4985f06f69444p-4, 0x1.aa64c2f837b4ap-3, 0x1.947715f409ba2p-7}},
    {"Slab3", {"2.723", "0.675", "0.605", "0.025", "0.056", "3"},  // 9 nudges show
     {0x1.5c8b439581062p+1, 0x1.599999999999ap-1, 0x1.35c28f5c28f5cp-1, 0x1.999999999999ap-6,
      0x1.cac083126e979p-5, 0x1.8p+1, 0x1.dc464f7c05b45p-1, 0x1.8248b0f8dd529p-5,
      0x1.70a3d70a3d713p-6, 0x1.978d4fdf3b645p-2, 0x1.6736224c0ef6fp-5}},
    {"Slab4", {"1.17", "0.33", "0.19", "0.03", "0.01", "5"},  // 9 nudges show
     {0x1.2b851eb851eb8p+0, 0x1.51eb851eb851fp-2, 0x1.851eb851eb852p-3, 0x1.eb851eb851eb8p-6,
      0x1.47ae147ae147bp-7, 0x1.4p+2, 0x1.ba08086827886p-3, 0x1.8666305ad8595p-9,
      0x1.c28f5c28f5c2ap-5, 0x1.70a3d70a3d707p-4, 0x1.fd823995ecb3bp-8}},
    {"Slab5", {"0.647", "0.575", "0.073", "0.044", "0.011", "7"},  // 6 nudges show
     {0x1.4b4395810624ep-1, 0x1.2666666666666p-1, 0x1.2b020c49ba5e3p-4, 0x1.6872b020c49bap-5,
      0x1.6872b020c49bap-7, 0x1.cp+2, 0x1.47eddb9589e56p-2, 0x1.4e5105d846379p-7,
      0x1.d4fdf3b645a1cp-3, 0x1.1eb851eb851fp-5, 0x1.d3fdaf03311e7p-8}},
    {"Slab6", {"2.34", "0.76", "0.73", "0.01", "0.00", "3"},  // 6 nudges show
     {0x1.2b851eb851eb8p+1, 0x1.851eb851eb852p-1, 0x1.75c28f5c28f5cp-1, 0x1.47ae147ae147bp-7,
      0x0p+0, 0x1.8p+1, 0x1.0073dd5db8cabp-1, 0x1.56784c2544238p-5, 0x1.47ae147ae1482p-7,
      0x1.333333333333p-4, 0x1.8fd508d08b5f9p-6}},
    {"Slab7", {"0.950", "0.928", "0.177", "0.053", "0.057", "4"},  // 5 nudges show
     {0x1.e666666666666p-1, 0x1.db22d0e560419p-1, 0x1.6a7ef9db22d0ep-3, 0x1.b22d0e5604189p-5,
      0x1.d2f1a9fbe76c9p-5, 0x1p+2, 0x1.7dc63c689bdb8p-1, 0x1.013c70711e336p-4,
      0x1.65604189374bdp-2, 0x1.22d0e56041892p-5, 0x1.e54f5a04d0ab9p-6}},
    {"Slab8", {"2.7940", "0.8060", "0.4240", "0.0991", "0.0029", "6"},  // 5 nudges show
     {0x1.65a1cac083127p+1, 0x1.9cac083126e98p-1, 0x1.b22d0e5604189p-2, 0x1.95e9e1b089a02p-4,
      0x1.7c1bda5119cep-9, 0x1.8p+2, 0x1.2715fb774da0ep+0, 0x1.a41049fd8345ep-4,
      0x1.21b089a027526p-3, 0x1.e24dd2f1a9fc2p-4, 0x1.07b82f8f3b623p-2}},
    {"Slab9", {"2.2177", "0.8717", "0.3116", "0.5395", "0.0836", "2"},  // 5 nudges show
     {0x1.1bdd97f62b6aep+1, 0x1.be4f765fd8adbp-1, 0x1.3f141205bc01ap-2, 0x1.14395810624ddp-1,
      0x1.566cf41f212d7p-4, 0x1p+1, 0x1.71c69e1c7dbebp+0, 0x1.8c768f1d04c3cp-4, 0x1.5182a9930be2p-7,
      0x1.82ca57a786c22p-1, 0x1.6b4846ebde56p-6}},
    {"Slab10", {"2.3636", "0.3745", "0.3470", "0.0034", "0.0266", "5"},  // 4 nudges show
     {0x1.2e8a71de69ad4p+1, 0x1.7f7ced916872bp-2, 0x1.6353f7ced9168p-2, 0x1.bda5119ce075fp-9,
      0x1.b3d07c84b5dccp-6, 0x1.4p+2, 0x1.a02da867459bfp-2, 0x1.b4f40a870e7b9p-8,
      0x1.8adab9f559b44p-7, 0x1.0b5dcc63f1412p-2, 0x1.b0cce58ed543ap-8}},
    {"Slab11", {"0.60", "0.60", "0.05", "0.13", "0.07", "4"},  // 4 nudges show
     {0x1.3333333333333p-1, 0x1.3333333333333p-1, 0x1.999999999999ap-5, 0x1.0a3d70a3d70a4p-3,
      0x1.1eb851eb851ecp-4, 0x1p+2, 0x1.4df938ccb662bp-2, 0x1.5f3646a820825p-7,
      0x1.ae147ae147ae1p-3, 0x1.851eb851eb85p-4, 0x1.867d48cb5717ep-7}},
    {"Slab12", {"2.3236", "0.3915", "0.3391", "0.0027", "0.0417", "4"},  // 4 nudges show
     {0x1.296bb98c7e282p+1, 0x1.90e5604189375p-2, 0x1.5b3d07c84b5ddp-2, 0x1.61e4f765fd8aep-9,
      0x1.559b3d07c84b6p-5, 0x1p+2, 0x1.16ed4a1e747c4p-1, 0x1.255898b2d9526p-7,
      0x1.972474538ef35p-6, 0x1.af27bb2fec56cp-2, 0x1.9bd861b2b34a2p-7}},
    {"Slab13", {"0.715", "0.466", "0.059", "0.374", "0.008", "6.5"},  // 4 nudges show
     {0x1.6e147ae147ae1p-1, 0x1.dd2f1a9fbe76dp-2, 0x1.e353f7ced9168p-5, 0x1.7ef9db22d0e56p-2,
      0x1.0624dd2f1a9fcp-7, 0x1.ap+2, 0x1.603c645f9f7f3p-3, 0x1.de4d66a34f82fp-9,
      0x1.0e5604189375p-6, 0x1.2666666666666p-3, 0x1.c9e2687666c1cp-9}},
    {"Slab14", {"2.1808", "0.9570", "0.6505", "0.0727", "0.4015", "2"},  // 3 nudges show
     {0x1.172474538ef35p+1, 0x1.e9fbe76c8b439p-1, 0x1.4d0e560418937p-1, 0x1.29c779a6b50b1p-4,
      0x1.9b22d0e560419p-2, 0x1p+1, 0x1.53e8153461846p+0, 0x1.12aae9faa0238p-3, 0x1.ded288ce703bp-4,
      0x1.e9c779a6b50b3p-3, 0x1.0ecdd1bba983ap-2}},
    {"Slab15", {"1.9584", "0.8884", "0.5762", "0.1158", "0.0203", "3"},  // 3 nudges show
     {0x1.f559b3d07c84bp+0, 0x1.c6dc5d6388659p-1, 0x1.2703afb7e91p-1, 0x1.da5119ce075f7p-4,
      0x1.4c985f06f6944p-6, 0x1.8p+1, 0x1.83c9cb8572f5ep-1, 0x1.5933562a6e813p-4,
      0x1.923a29c779a68p-4, 0x1.837b4a2339c07p-4, 0x1.450cc922a6fb4p-3}},
    {"Slab16", {"1.8572", "0.7354", "0.1679", "0.0217", "0.1153", "5"},  // 3 nudges show
     {0x1.db71758e21965p+0, 0x1.7886594af4f0ep-1, 0x1.57dbf487fcb92p-3, 0x1.63886594af4f1p-6,
      0x1.d844d013a92a3p-4, 0x1.4p+2, 0x1.3ca322b24f869p+0, 0x1.f5d45eb5b95c1p-5,
      0x1.177318fc50482p-2, 0x1.1ced916872b02p-2, 0x1.254769a06f319p-3}},
    {"Slab17", {"2.957", "0.861", "0.739", "0.032", "0.116", "1"},  // 3 nudges show
     {0x1.7a7ef9db22d0ep+1, 0x1.b8d4fdf3b645ap-1, 0x1.7a5e353f7ced9p-1, 0x1.0624dd2f1a9fcp-5,
      0x1.db22d0e560419p-4, 0x1p+0, 0x1.0bf4bf288f436p+1, 0x1.1f7ea92676dc6p-3,
      0x1.70a3d70a3d70ap-5, 0x1.1be76c8b43958p+0, 0x1.bda0b9897fb64p-4}},
    {"Slab18", {"1.5497", "0.5995", "0.1941", "0.0330", "0.0831", "5.5"},  // 2 nudges show
     {0x1.8cb923a29c77ap+0, 0x1.32f1a9fbe76c9p-1, 0x1.8d844d013a92ap-3, 0x1.0e5604189374cp-5,
      0x1.5460aa64c2f83p-4, 0x1.6p+2, 0x1.764f22b59154ap-1, 0x1.bd33ea2baaf28p-6,
      0x1.7d566cf41f214p-3, 0x1.bb2fec56d5d04p-5, 0x1.8f736a7442c11p-5}},
    {"Slab19", {"1.1704", "0.3286", "0.1373", "0.0885", "0.0014", "8"},  // 2 nudges show
     {0x1.2b9f559b3d07dp+0, 0x1.507c84b5dcc64p-2, 0x1.1930be0ded289p-3, 0x1.6a7ef9db22d0ep-4,
      0x1.6f0068db8bac7p-10, 0x1p+3, 0x1.59fca27ab7d4fp-3, 0x1.648e55d58e154p-9,
      0x1.a5119ce075f7p-5, 0x1.fd8adab9f55a4p-6, 0x1.a4a4242a9c64ep-8}},
    {"Slab20", {"2.8587", "0.1527", "0.1431", "0.0024", "0.0289", "1"},  // 2 nudges show
     {0x1.6de9e1b089a02p+1, 0x1.38bac710cb296p-3, 0x1.25119ce075f7p-3, 0x1.3a92a30553261p-9,
      0x1.d97f62b6ae7d5p-6, 0x1p+0, 0x1.ae2de6a08e2acp-2, 0x1.b14a05b06953fp-11,
      0x1.d7dbf487fcb9p-9, 0x1.5b98c7e28240bp+0, 0x1.f7ae30b83e4e7p-13}},
    {"Slab21", {"1.787", "0.652", "0.099", "0.007", "0.073", "8"},  // 2 nudges show
     {0x1.c978d4fdf3b64p+0, 0x1.4dd2f1a9fbe77p-1, 0x1.95810624dd2f2p-4, 0x1.cac083126e979p-8,
      0x1.2b020c49ba5e3p-4, 0x1p+3, 0x1.19166e0885fbp+0, 0x1.51bc061f19e7cp-5, 0x1.178d4fdf3b646p-2,
      0x1.ef9db22d0e55fp-3, 0x1.84bda0a4afc3cp-4}},
    {"Slab22", {"2.9580", "0.9248", "0.5461", "0.1056", "0.0009", "5"},  // 2 nudges show
     {0x1.7a9fbe76c8b44p+1, 0x1.d97f62b6ae7d5p-1, 0x1.179a6b50b0f28p-1, 0x1.b089a02752546p-4,
      0x1.d7dbf487fcb92p-11, 0x1.4p+2, 0x1.46add4e04940dp+0, 0x1.3e0098f8b98c4p-3,
      0x1.17a786c226808p-3, 0x1.ca8c154c985f2p-4, 0x1.71a7033981386p-2}},
    {"Slab23", {"2.183", "0.286", "0.222", "0.018", "0.010", "8"},  // 2 nudges show
     {0x1.176c8b439581p+1, 0x1.24dd2f1a9fbe7p-2, 0x1.c6a7ef9db22d1p-3, 0x1.26e978d4fdf3bp-6,
      0x1.47ae147ae147bp-7, 0x1p+3, 0x1.217e996d6fdb8p-2, 0x1.8af825f622546p-9,
      0x1.78d4fdf3b6456p-6, 0x1.5916872b020c1p-3, 0x1.9cb5dbda2ebe3p-8}},
    {"Slab24", {"2.9105", "0.7028", "0.5597", "0.0404", "0.0031", "5"},  // 4 nudges show
     {0x1.748b439581062p+1, 0x1.67d566cf41f21p-1, 0x1.1e90ff9724745p-1, 0x1.4af4f0d844d01p-5,
      0x1.9652bd3c36113p-9, 0x1.4p+2, 0x1.678df17a9d5d9p-1, 0x1.b7d23b2fa9877p-5,
      0x1.a4a8c154c986p-5, 0x1.97f62b6ae7d56p-5, 0x1.9d95997a1972cp-4}},
    {"Slab25", {"1.0840", "0.7260", "0.0581", "0.6405", "0.0391", "4"},  // 1 nudges show
     {0x1.15810624dd2f2p+0, 0x1.73b645a1cac08p-1, 0x1.dbf487fcb923ap-5, 0x1.47ef9db22d0e5p-1,
      0x1.404ea4a8c154dp-5, 0x1p+2, 0x1.414b38569e1b8p-1, 0x1.cfbcf414e84f4p-6,
      0x1.c0ebedfa43fecp-7, 0x1.77f62b6ae7d57p-2, 0x1.3ae0f8ee0ef1fp-7}},
    {"Slab26", {"0.8873", "0.8014", "0.0642", "0.6797", "0.0008", "6"},  // 1 nudges show
     {0x1.c64c2f837b4a2p-1, 0x1.9a5119ce075f7p-1, 0x1.06f694467381dp-4, 0x1.5c01a36e2eb1cp-1,
      0x1.a36e2eb1c432dp-11, 0x1.8p+2, 0x1.b827b79fea8a2p-2, 0x1.a299051699b9dp-6,
      0x1.d70a3d70a3d76p-6, 0x1.fe0ded288ce71p-3, 0x1.3af218c59e12dp-6}},
    {"Slab27", {"2.5009", "0.8648", "0.2423", "0.5999", "0.0350", "2.5"},  // 1 nudges show
     {0x1.401d7dbf487fdp+1, 0x1.bac710cb295eap-1, 0x1.f03afb7e90ff9p-3, 0x1.332617c1bda51p-1,
      0x1.1eb851eb851ecp-5, 0x1.4p+1, 0x1.af220f8c85755p+0, 0x1.c0b09a7e63044p-4,
      0x1.72474538ef358p-7, 0x1.d7b7e90ff9725p-1, 0x1.a742829612a94p-6}},
    {"Slab28", {"1.377", "0.719", "0.063", "0.516", "0.024", "7"},  // 1 nudges show
     {0x1.6083126e978d5p+0, 0x1.7020c49ba5e35p-1, 0x1.020c49ba5e354p-4, 0x1.083126e978d5p-1,
      0x1.89374bc6a7efap-6, 0x1.cp+2, 0x1.7b3b3b85ddfc7p-1, 0x1.26de17816a54dp-5,
      0x1.1eb851eb851eap-4, 0x1.95810624dd2f2p-2, 0x1.a845c4cc7bf82p-5}},
    {"Slab29", {"2.887", "0.506", "0.130", "0.278", "0.009", "7"},  // 1 nudges show
     {0x1.7189374bc6a7fp+1, 0x1.03126e978d4fep-1, 0x1.0a3d70a3d70a4p-3, 0x1.1cac083126e98p-2,
      0x1.26e978d4fdf3bp-7, 0x1.cp+2, 0x1.1d6c03596e60dp+0, 0x1.b9472b14588c4p-6,
      0x1.916872b020c48p-5, 0x1.ec49ba5e353f8p-1, 0x1.3efc347bc35fbp-5}},
    {"Slab30", {"0.9817", "0.3202", "0.2348", "0.0144", "0.0025", "4"},  // 1 nudges show
     {0x1.f6a161e4f766p-1, 0x1.47e28240b7803p-2, 0x1.e0ded288ce704p-3, 0x1.d7dbf487fcb92p-7,
      0x1.47ae147ae147bp-9, 0x1p+2, 0x1.055bd920c8886p-3, 0x1.004ef1fa10c0dp-9,
      0x1.22d0e56041892p-5, 0x1.1eb851eb851e9p-6, 0x1.c6d98757f51bbp-9}},
    {"Slab31", {"2.552", "0.597", "0.252", "0.273", "0.077", "5"},  // 1 nudges show
     {0x1.46a7ef9db22d1p+1, 0x1.31a9fbe76c8b4p-1, 0x1.020c49ba5e354p-2, 0x1.178d4fdf3b646p-2,
      0x1.3b645a1cac083p-4, 0x1.4p+2, 0x1.dc412081a6316p-1, 0x1.1531c0687da52p-5,
      0x1.26e978d4fdf38p-5, 0x1.f7ced916872bp-2, 0x1.76ed41c68b2e2p-5}},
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
    {"Ring1", {"2.29", "1.71"},  // 6 nudges show
     {0x1.b5c28f5c28f5cp+0, 0x1.251eb851eb852p+1, 0x1.d276b30720523p+2, 0x1.dc4564b49b76fp+3,
      0x1.dc4564b49b76fp+4}},
    {"Disc1", {"0.7630", ""},  // 4 nudges show
     {0x0p+0, 0x1.86a7ef9db22d1p-1, 0x1.d43544e5687b5p+0, 0x1.109383e332b54p-2,
      0x1.109383e332b54p-1}},
    {"Ring2", {"1.687", "0.756"},  // 4 nudges show
     {0x1.83126e978d4fep-1, 0x1.afdf3b645a1cbp+0, 0x1.c94d48097a4ebp+2, 0x1.86b536b05545dp+2,
      0x1.86b536b05545dp+3}},
    {"Ring3", {"2.156", "0.817"},  // 3 nudges show
     {0x1.a24dd2f1a9fbep-1, 0x1.13f7ced916873p+1, 0x1.9032c93ed5a2cp+3, 0x1.09ec4e6737f3ap+4,
      0x1.09ec4e6737f3ap+5}},
    {"Ring4", {"2.11", "2.01"},  // 2 nudges show
     {0x1.0147ae147ae14p+1, 0x1.0e147ae147ae1p+1, 0x1.4b599d2f6f3c7p+0, 0x1.5fbc82893ee7cp+1,
      0x1.5fbc82893ee7cp+2}},
    {"Ring5", {"1.3017", "1.0817"},  // 2 nudges show
     {0x1.14ea4a8c154cap+0, 0x1.4d3c36113404fp+0, 0x1.a5b4a72d9a796p+0, 0x1.2dfe65f330c76p+0,
      0x1.2dfe65f330c76p+1}},
    {"Ring6", {"1.394", "1.299"},  // 1 nudges show
     {0x1.4c8b439581062p+0, 0x1.64dd2f1a9fbe7p+0, 0x1.9b82699480e78p-1, 0x1.7582a54be5c9fp-1,
      0x1.7582a54be5c9fp+0}},
    {"Ring7", {"0.9943", "0.2182"},  // 1 nudges show
     {0x1.bedfa43fe5c92p-3, 0x1.fd14e3bcd35a8p-1, 0x1.7a683717351d5p+1, 0x1.881f39c193b9ep-1,
      0x1.881f39c193b9ep+0}},
    {"Ring8", {"1.3047", "1.0784"},  // 1 nudges show
     {0x1.141205bc01a37p+0, 0x1.4e00d1b71758ep+0, 0x1.b1ba294c0adf3p+0, 0x1.36ad7466ab94ap+0,
      0x1.36ad7466ab94ap+1}},
    {"Ring9", {"1.878", "0.931"},  // 1 nudges show
     {0x1.dcac083126e98p-1, 0x1.e0c49ba5e353fp+0, 0x1.0b6cbaefaca6p+3, 0x1.25be09481a9c3p+3,
      0x1.25be09481a9c3p+4}},
    {"Ring10", {"2.82", "2.56"},  // 1 nudges show
     {0x1.47ae147ae147bp+1, 0x1.68f5c28f5c28fp+1, 0x1.193ed404c83b3p+2, 0x1.fdf7e00f123cap+3,
      0x1.fdf7e00f123cap+4}},
};

INSTANTIATE_TEST_SUITE_P(Rings, AnnularLastBit, ::testing::ValuesIn(kRingRows),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace calc
