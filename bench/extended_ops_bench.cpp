// BM_ExtendedOp/<operation>/<format>: one operation of the extended format
// on 1024 operand pairs of the Doubles distribution (calc/tests/
// extended_cases.h), on the x87 unit and in software, in one binary.
// Throughput: the operations of an iteration are independent.

#include <benchmark/benchmark.h>

#include <vector>

#include "calc/extended.h"

#if SECTION_X87_AVAILABLE

#include "calc/tests/extended_cases.h"
#include "calc/tests/x87_backend.h"

namespace {

using calc::testing::Distribution;

// The operands in format E, drawn once before timing. The seed is fixed, so the x87 and software
// instantiations get the same 1024 pairs, bit for bit, and their times can be compared.
template <class E>
struct Pairs {
  std::vector<E> a, b;
  Pairs() {
    calc::testing::SplitMix64 rng(2024);
    for (int k = 0; k < 1024; ++k) {
      const calc::testing::Operands o = calc::testing::Draw(Distribution::Doubles, rng);
      a.push_back(calc::testing::FromBitsOf<E>(o.a));
      b.push_back(calc::testing::FromBitsOf<E>(o.b));
    }
  }
};

// The operation is a template argument, so `if constexpr` settles it at compile time and the timed
// loop holds no dispatch. A character other than + * / d would compile and time a loop that
// computes nothing.
template <class E, char kOperation>
void BM_ExtendedOp(benchmark::State& state) {
  const Pairs<E> pairs;
  std::vector<E> out(pairs.a.size());
  std::vector<double> doubles(pairs.a.size());
  for (auto _ : state) {
    for (std::size_t k = 0; k < out.size(); ++k) {
      const E a = pairs.a[k], b = pairs.b[k];
      if constexpr (kOperation == '+') out[k] = a + b;
      if constexpr (kOperation == '*') out[k] = a * b;
      if constexpr (kOperation == '/') out[k] = a / b;
      // Takes only the first operand of each pair and writes to `doubles`, leaving `out`
      // untouched.
      if constexpr (kOperation == 'd') doubles[k] = calc::ToDouble(a);
    }
    // Letting both pointers escape and then clobbering memory forces the stores to happen;
    // otherwise the compiler could drop the loop as dead work.
    benchmark::DoNotOptimize(out.data());
    benchmark::DoNotOptimize(doubles.data());
    benchmark::ClobberMemory();
  }
  // 1024 items an iteration, one per operation.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(out.size()));
}

BENCHMARK(BM_ExtendedOp<long double, '+'>)->Name("BM_ExtendedOp/Add/x87");
BENCHMARK(BM_ExtendedOp<calc::SoftExtended, '+'>)->Name("BM_ExtendedOp/Add/software");
BENCHMARK(BM_ExtendedOp<long double, '*'>)->Name("BM_ExtendedOp/Multiply/x87");
BENCHMARK(BM_ExtendedOp<calc::SoftExtended, '*'>)->Name("BM_ExtendedOp/Multiply/software");
BENCHMARK(BM_ExtendedOp<long double, '/'>)->Name("BM_ExtendedOp/Divide/x87");
BENCHMARK(BM_ExtendedOp<calc::SoftExtended, '/'>)->Name("BM_ExtendedOp/Divide/software");
BENCHMARK(BM_ExtendedOp<long double, 'd'>)->Name("BM_ExtendedOp/ToDouble/x87");
BENCHMARK(BM_ExtendedOp<calc::SoftExtended, 'd'>)->Name("BM_ExtendedOp/ToDouble/software");

}  // namespace

#endif
