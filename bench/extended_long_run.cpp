// The long run of the software extended format against the x87 unit: every
// operation on N operands of every distribution of calc/tests/extended_cases.h
// (the test takes 10^5 a row; `make bench` runs this with 10^6, over 10^7 a
// distribution). Fails on the first row whose bits or overflow reports
// differ, naming the operands.
//
//   extended_long_run [N]       N operands a row (default 1000000)
//   extended_long_run --hashes  prints calc/tests/extended_hashes.inc: the
//                               hashes of the x87 unit's outcomes, 10^5 a row

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calc/numeric.h"
#include "calc/tests/extended_cases.h"
#include "calc/tests/x87_backend.h"

namespace {

using namespace calc::testing;

void PrintHashes() {
  std::printf(
      "// The hash of each row's 10^5 outcomes as the x87 unit gave them, in the\n"
      "// order of kOperations and kDistributions (extended_cases.h). Printed by\n"
      "// `extended_long_run --hashes` on x86-64.\n");
  for (std::size_t o = 0; o < kOperations.size(); ++o) {
    std::printf("    {\n");
    for (std::size_t d = 0; d < kDistributions.size(); ++d) {
      SplitMix64 rng(RowSeed(o, d));
      OutcomeHash hash;
      for (int k = 0; k < 100000; ++k) {
        const Operands operands = Draw(kDistributions[d], rng);
        hash.Add(ApplyX87(kOperations[o], operands));
      }
      std::printf("        0x%016llX,  // %s/%s\n", static_cast<unsigned long long>(hash.Value()),
                  kOperationNames[o].data(), kDistributionNames[d].data());
    }
    std::printf("    },\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  calc::PutNumericRulesInForce();
  if (argc > 1 && std::strcmp(argv[1], "--hashes") == 0) {
    PrintHashes();
    return 0;
  }
  const std::uint64_t perRow = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  std::uint64_t total = 0;
  for (std::size_t o = 0; o < kOperations.size(); ++o)
    for (std::size_t d = 0; d < kDistributions.size(); ++d) {
      // Seeds apart from the test's, so that the long run sees other operands.
      SplitMix64 rng(~RowSeed(o, d));
      for (std::uint64_t k = 0; k < perRow; ++k) {
        const Operands operands = Draw(kDistributions[d], rng);
        const Outcome soft = ApplySoft(kOperations[o], operands);
        const Outcome x87 = ApplyX87(kOperations[o], operands);
        if (!(soft == x87)) {
          std::printf("%s/%s operand %llu: a = %04X:%016llX, b = %04X:%016llX, word = %016llX: "
                      "software %04X:%016llX, x87 %04X:%016llX\n",
                      kOperationNames[o].data(), kDistributionNames[d].data(),
                      static_cast<unsigned long long>(k), operands.a.se,
                      static_cast<unsigned long long>(operands.a.m), operands.b.se,
                      static_cast<unsigned long long>(operands.b.m),
                      static_cast<unsigned long long>(operands.word), soft.se,
                      static_cast<unsigned long long>(soft.m), x87.se, static_cast<unsigned long long>(x87.m));
          return 1;
        }
      }
      total += perRow;
    }
  calc::PutNumericRulesInForce();
  std::printf("  %llu results (%zu operations x %zu distributions x %llu), every one the x87 unit's bits\n",
              static_cast<unsigned long long>(total), kOperations.size(), kDistributions.size(),
              static_cast<unsigned long long>(perRow));
  return 0;
}
