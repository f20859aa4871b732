// spread_file_bench.cpp - saving and loading a sheet of 100,000 cells
#include <benchmark/benchmark.h>
#include <fpspread.h>
#include <trx_paths.h>

#include <filesystem>
#include <string>

namespace {

// Times saving a sheet of 10,000 rows and loading it into a second window. Both benchmarks call
// benchFolder first, because the file is named on drive B:, which that function maps to a
// temporary folder. Building the sheet lies outside the timed loops.
constexpr int kRows = 10000;
constexpr int kCols = 10;

HWND filledSheet()
{
    HWND h = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(h, kRows);
    SSSetMaxCols(h, kCols);
    for (int r = 1; r <= kRows; ++r) {
        // Stops short of the last column, which holds the formula. In row 2, column 3 gets "cell
        // text 6" and column 10 gets LEN(A2)*2, which is 22.
        for (int c = 1; c < kCols; ++c)
            SSSetData(h, c, r, ("cell text " + std::to_string(r * c)).c_str());
        SSSetFormula(h, kCols, r, ("LEN(A" + std::to_string(r) + ")*2").c_str(), TRUE);
    }
    return h;
}

std::string benchFolder()
{
    static const std::string dir = [] {
        auto d = std::filesystem::temp_directory_path() / "spread-file-bench";
        std::filesystem::create_directories(d);
        trx::paths::setDriveRoot('B', d.string());
        return d.string();
    }();
    return dir;
}

void BM_SaveSheet(benchmark::State& state)
{
    benchFolder();
    HWND h = filledSheet();
    for (auto _ : state)
        benchmark::DoNotOptimize(SSSaveToFile(h, "B:\\sheet.ss", 0));
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
    DestroyWindow(h);
}
BENCHMARK(BM_SaveSheet)->Unit(benchmark::kMillisecond);

void BM_LoadSheet(benchmark::State& state)
{
    benchFolder();
    HWND h = filledSheet();
    // Writes the file itself, so that loading can be run without BM_SaveSheet.
    SSSaveToFile(h, "B:\\sheet.ss", 0);
    HWND other = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    // The window is reused, so from the second iteration on it is loaded again over the same
    // sheet.
    for (auto _ : state)
        benchmark::DoNotOptimize(SSLoadFromFile(other, "B:\\sheet.ss"));
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
    DestroyWindow(other);
    DestroyWindow(h);
}
BENCHMARK(BM_LoadSheet)->Unit(benchmark::kMillisecond);

}  // namespace
