// Trx_ProfValuesTable_bench.cpp - reading and writing profile tables.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include <Trx_Settings.h>

#include "library/Trx_ProfValuesTable.h"

namespace {

namespace fs = std::filesystem;

// A library folder of its own, with one table of `rows` sections of shape 6
// (eight dimensions) in four languages.
struct BenchLibrary {
    explicit BenchLibrary(int rows)
    {
        root = fs::temp_directory_path() / ("trx_prof_bench_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "prof");
        gSettings.setLibraryFolder(root.string());
        table.name = "OI";
        table.shape = "6";
        for (const char* h : {"SysName", "I/O", "EN", "DE", "NL", "FR", "h", "b", "tw", "tf", "r1", "r2", "e", "f"})
            table.headers.append(h);
        for (int r = 0; r < rows; ++r) {
            Trx_StringArray row;
            row.append(Trx_String(100 + r));
            row.append("1");
            for (int l = 0; l < 4; ++l)
                row.append(Trx_String("OI ") + Trx_String(100 + r));
            for (int d = 0; d < 8; ++d)
                row.append(Trx_String(r * 0.5 + d, 1, false));
            table.rows.append(row);
        }
    }
    ~BenchLibrary() { fs::remove_all(root); }

    fs::path root;
    Trx_ProfValuesTable table;
};

void BM_WriteTable(benchmark::State& state)
{
    BenchLibrary library(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(library.table.writeToFile("OI"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteTable)->Arg(100)->Arg(2000);

void BM_ReadTable(benchmark::State& state)
{
    BenchLibrary library(static_cast<int>(state.range(0)));
    library.table.writeToFile("OI");
    for (auto _ : state) {
        Trx_ProfValuesTable read;
        benchmark::DoNotOptimize(read.readFromFile("OI"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadTable)->Arg(100)->Arg(2000);

// Copying a section with a fresh name scans every system name: the cost of
// growing a large table row by row.
void BM_InsertRow(benchmark::State& state)
{
    BenchLibrary library(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Trx_ProfValuesTable t = library.table;
        state.ResumeTiming();
        int index = 0;
        benchmark::DoNotOptimize(t.insertRow(index));
    }
}
BENCHMARK(BM_InsertRow)->Arg(100)->Arg(2000);

}  // namespace
