// mapping_file_bench.cpp - reading a standard's mapping line and rewriting it
// in a mapping file that many macros have added lines to.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <Trx_Settings.h>

#include "standards/VlSSMapping.h"

namespace {

namespace fs = std::filesystem;

// A library whose standard "Std" has a mapping file of `lines` keys, each
// with `entries` entries; the keys are K0 .. K<lines-1>.
class MappingLibrary {
public:
    MappingLibrary(int lines, int entries)
    {
        root_ = fs::temp_directory_path() / ("trx_mapping_bench_" + std::to_string(::getpid()));
        fs::create_directories(root_ / "Connection Standards");
        gSettings.setLibraryFolder(root_.string());
        std::ofstream out(root_ / "Connection Standards" / "Std.map", std::ios::binary);
        out << "Mapping version 1.0\r\n";
        for (int l = 0; l < lines; ++l) {
            out << "K" << l << "=";
            for (int e = 0; e < entries; ++e)
                out << (e ? "\xBF" : "") << "var" << e << "\x83Group" << e % 4
                    << "\x95"
                       "Distance d"
                    << e;
            out << "\r\n";
        }
    }
    ~MappingLibrary()
    {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    fs::path root_;
};

void BM_ReadLastLine(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    MappingLibrary library(lines, 20);
    const Trx_String key = Trx_String("K") + Trx_String(lines - 1);
    for (auto _ : state) {
        VlSSMapping mapping;
        benchmark::DoNotOptimize(mapping.getMappingFromFile("Std", key));
    }
}
BENCHMARK(BM_ReadLastLine)->Arg(10)->Arg(1000);

// A changed mapping of the first key: the file is rewritten with that line last.
void BM_RewriteChangedLine(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    MappingLibrary library(lines, 20);
    VlSSMapping mapping;
    mapping.getMappingFromFile("Std", "K0");
    int round = 0;
    for (auto _ : state) {
        mapping.mappedObjectsWrite()[0].property = Trx_String("changed") + Trx_String(round++);
        Trx_String key = "K0";
        benchmark::DoNotOptimize(mapping.setMappingToFile("Std", key));
    }
}
BENCHMARK(BM_RewriteChangedLine)->Arg(10)->Arg(1000);

}  // namespace
