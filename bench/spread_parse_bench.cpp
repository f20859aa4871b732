// spread_parse_bench.cpp - parsing 100,000 formulas
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "outside/spread/src/formula/formula_parser.h"

namespace {

// Times the formula parser over 100,000 texts built before the timed loop. Each text names its own
// row in column A, so no two are equal; the first begins IF(A1>B$1,ROUND(A1*2.5-C1/4,2). An
// iteration parses the whole list, and each formula counts as one item.
constexpr int kFormulas = 100000;

void BM_ParseFormulas(benchmark::State& state)
{
    std::vector<std::string> texts;
    texts.reserve(kFormulas);
    for (int i = 0; i < kFormulas; ++i)
        texts.push_back("IF(A" + std::to_string(i + 1) + ">B$1,ROUND(A" + std::to_string(i + 1) +
                        "*2.5-C1/4,2),SUM(D1:D20)&\"mm\")");
    const auto& resolver = ssformula::resolverFor(ssformula::RefStyle::A1);
    for (auto _ : state) {
        for (const std::string& t : texts)
            benchmark::DoNotOptimize(ssformula::parseFormula(t, {5, 5}, resolver));
    }
    state.SetItemsProcessed(state.iterations() * kFormulas);
}
BENCHMARK(BM_ParseFormulas)->Unit(benchmark::kMillisecond);

}  // namespace
