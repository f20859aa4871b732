// spread_recalc_bench.cpp - recalculating sheets of 100,000 formula cells
#include <benchmark/benchmark.h>
#include <fpspread.h>

#include <string>

namespace {

constexpr int kCells = 100000;

// Time per cell read or computed, beside the whole pass.
void perCell(benchmark::State& state, int cells)
{
    state.SetItemsProcessed(state.iterations() * cells);
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(state.iterations()) * cells,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

HWND makeSheet()
{
    HWND h = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(h, kCells + 1);
    SSSetMaxCols(h, 4);
    return h;
}

// A chain: each cell reads the one above it, so the order is forced.
void BM_RecalcChain(benchmark::State& state)
{
    HWND h = makeSheet();
    SSSetData(h, 1, 1, "1");
    for (int r = 2; r <= kCells + 1; ++r)
        SSSetFormula(h, 1, r, ("A" + std::to_string(r - 1) + "*1.0001+1").c_str(), TRUE);
    for (auto _ : state)
        SSReCalc(h);
    perCell(state, kCells);
    DestroyWindow(h);
}
BENCHMARK(BM_RecalcChain)->Unit(benchmark::kMillisecond);

// A chain of a million cells, each reading the one below it, so the first
// needs all the others before it: the recalculation runs on the default
// stack, once from the cells and then along the order kept.
void BM_RecalcMillionChain(benchmark::State& state)
{
    constexpr int kRows = 1000000;
    HWND h = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(h, kRows);
    SSSetMaxCols(h, 1);
    SSSetData(h, 1, kRows, "1");
    for (int r = kRows - 1; r >= 1; --r)
        SSSetFormula(h, 1, r, ("A" + std::to_string(r + 1) + "+1").c_str(), TRUE);
    for (auto _ : state)
        SSReCalc(h);
    char first[32] = {};
    SSGetData(h, 1, 1, first, sizeof first);
    if (std::string(first) != std::to_string(kRows))
        state.SkipWithError("wrong result");
    perCell(state, kRows);
    DestroyWindow(h);
}
BENCHMARK(BM_RecalcMillionChain)->Unit(benchmark::kMillisecond)->Iterations(2);

// Fan-in, as in a large standard: many formulas read a few inputs, and a
// few sums read them all.
void BM_RecalcFanIn(benchmark::State& state)
{
    HWND h = makeSheet();
    SSSetData(h, 2, 1, "2.5");
    SSSetData(h, 3, 1, "4");
    for (int r = 2; r <= kCells - 2; ++r)
        SSSetFormula(h, 1, r, ("IF(B1>C1,B1,C1*" + std::to_string(r) + ")-ROUND(B1/3,2)").c_str(), TRUE);
    const std::string all = "A2:A" + std::to_string(kCells - 2);
    SSSetFormula(h, 2, 2, ("SUM(" + all + ")").c_str(), TRUE);
    SSSetFormula(h, 2, 3, ("MAX(" + all + ")").c_str(), TRUE);
    SSSetFormula(h, 2, 4, "B2/B3", TRUE);
    for (auto _ : state)
        SSReCalc(h);
    perCell(state, kCells);
    DestroyWindow(h);
}
BENCHMARK(BM_RecalcFanIn)->Unit(benchmark::kMillisecond);

// Independent cells: each formula reads two number cells of its own row.
void BM_RecalcIndependent(benchmark::State& state)
{
    HWND h = makeSheet();
    for (int r = 1; r <= kCells; ++r) {
        SSSetData(h, 1, r, "2.5");
        SSSetData(h, 2, r, std::to_string(r).c_str());
        SSSetFormula(h, 3, r, ("A" + std::to_string(r) + "*2+B" + std::to_string(r) + "-1").c_str(), TRUE);
    }
    for (auto _ : state)
        SSReCalc(h);
    perCell(state, kCells);
    DestroyWindow(h);
}
BENCHMARK(BM_RecalcIndependent)->Unit(benchmark::kMillisecond);

// SUM fan-in: 1,000 sums of 100 number cells each read 100,000 inputs.
void BM_RecalcSums(benchmark::State& state)
{
    constexpr int kSpan = 100;
    HWND h = makeSheet();
    for (int r = 1; r <= kCells; ++r)
        SSSetData(h, 1, r, std::to_string(r % 97).c_str());
    for (int s = 0; s < kCells / kSpan; ++s)
        SSSetFormula(h, 2, s + 1,
                     ("SUM(A" + std::to_string(s * kSpan + 1) + ":A" + std::to_string(s * kSpan + kSpan) + ")").c_str(),
                     TRUE);
    for (auto _ : state)
        SSReCalc(h);
    perCell(state, kCells);
    DestroyWindow(h);
}
BENCHMARK(BM_RecalcSums)->Unit(benchmark::kMillisecond);

}  // namespace
