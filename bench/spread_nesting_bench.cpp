// spread_nesting_bench.cpp - parsing deeply nested formulas: time must grow linearly with depth
#include <benchmark/benchmark.h>

#include <string>

#include "outside/spread/src/formula/formula_parser.h"

namespace {

// Parses formulas nested 1,000 to 8,000 levels deep and has the benchmark library fit the times to
// a straight line. nested() repeats an opening text, adds the core and repeats the closing text,
// so "ABS(", "1" and ")" at depth 2 give ABS(ABS(1)). parse() reports the benchmark's argument as
// N, so its callers must use that same argument as the depth.
std::string nested(const char* open, const char* core, const char* close, int depth)
{
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += open;
    s += core;
    for (int i = 0; i < depth; ++i)
        s += close;
    return s;
}

void parse(benchmark::State& state, const std::string& text)
{
    const auto& resolver = ssformula::resolverFor(ssformula::RefStyle::A1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ssformula::parseFormula(text, {5, 5}, resolver));
    state.SetComplexityN(state.range(0));
}

void BM_NestedParentheses(benchmark::State& state)
{
    parse(state, nested("(", "1", ")", static_cast<int>(state.range(0))));
}
void BM_NestedCalls(benchmark::State& state)
{
    parse(state, nested("ABS(", "1", ")", static_cast<int>(state.range(0))));
}
// The nesting sits in the second argument: depth 2 gives IF(A1>2,IF(A1>2,B1,C1),C1).
void BM_NestedIfs(benchmark::State& state)
{
    parse(state, nested("IF(A1>2,", "B1", ",C1)", static_cast<int>(state.range(0))));
}

// Depths the old recursive parser still survived on an 8 MiB stack.
BENCHMARK(BM_NestedParentheses)->RangeMultiplier(2)->Range(1000, 8000)->Complexity(benchmark::oN);
BENCHMARK(BM_NestedCalls)->RangeMultiplier(2)->Range(1000, 8000)->Complexity(benchmark::oN);
BENCHMARK(BM_NestedIfs)->RangeMultiplier(2)->Range(1000, 8000)->Complexity(benchmark::oN);

}  // namespace
