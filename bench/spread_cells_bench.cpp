// spread_cells_bench.cpp - what a cell costs: setting a formula, and the memory of number and formula cells
#include <benchmark/benchmark.h>
#include <fpspread.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

// Live heap bytes of the whole process, counted by replacing the global
// allocation functions (the stand-ins' libraries allocate through them too).
namespace {
// Measures what cells cost in a sheet: the time to set a formula, and the heap bytes that number
// and formula cells keep. The replaced operators add and subtract the usable size of each block in
// gLive, and cellMemory takes the difference of that counter around the filling of a sheet. Memory
// that code gets by calling malloc directly doesn't pass through them and isn't counted.
std::atomic<long long> gLive{0};
}

// The replacements below pair malloc with free themselves.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t n)
{
    // malloc(0) may return null, which would be taken for a failure below, so a request for no
    // bytes asks for one.
    void* p = std::malloc(n ? n : 1);
    if (!p)
        throw std::bad_alloc();
    // The usable size can exceed n. Counting it here lets delete subtract the same amount from the
    // pointer alone, as the unsized form isn't told n.
    gLive += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p) noexcept
{
    if (p) {
        // The size has to be read while the block is still allocated, so this comes before free.
        gLive -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
}
void operator delete(void* p, size_t) noexcept
{
    operator delete(p);
}
void* operator new(size_t n, std::align_val_t a)
{
    const size_t align = static_cast<size_t>(a);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at alignment 64 become 128.
    void* p = std::aligned_alloc(align, (n + align - 1) / align * align);
    if (!p)
        throw std::bad_alloc();
    gLive += static_cast<long long>(malloc_usable_size(p));
    return p;
}
void operator delete(void* p, std::align_val_t) noexcept
{
    // Blocks from aligned_alloc are released by plain free, so the aligned forms can share the
    // ordinary delete.
    operator delete(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept
{
    operator delete(p);
}

namespace {

HWND makeSheet(int rows, int cols)
{
    HWND h = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 600, 400, nullptr, nullptr, nullptr, nullptr);
    SSSetBool(h, SSB_AUTOCALC, FALSE);
    SSSetMaxRows(h, rows);
    SSSetMaxCols(h, cols);
    return h;
}

std::vector<std::string> formulaTexts(int n)
{
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(n));
    // Rows count from 1: text 3 is A3*2+B3-1, kept at index 2.
    for (int r = 1; r <= n; ++r)
        texts.push_back("A" + std::to_string(r) + "*2+B" + std::to_string(r) + "-1");
    return texts;
}

// Parse, store and first evaluation, per formula.
void BM_SetFormula(benchmark::State& state)
{
    constexpr int kCells = 100000;
    const std::vector<std::string> texts = formulaTexts(kCells);
    for (auto _ : state) {
        state.PauseTiming();
        HWND h = makeSheet(kCells, 4);
        for (int r = 1; r <= kCells; ++r) {
            SSSetData(h, 1, r, "2.5");
            SSSetData(h, 2, r, "4");
        }
        state.ResumeTiming();
        for (int r = 1; r <= kCells; ++r)
            SSSetFormula(h, 3, r, texts[static_cast<size_t>(r - 1)].c_str(), TRUE);
        state.PauseTiming();
        DestroyWindow(h);
        state.ResumeTiming();
    }
    // The rate is formulas per second, and kInvert turns it into seconds per formula.
    state.counters["per_formula"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCells,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SetFormula)->Unit(benchmark::kMillisecond);

// Heap bytes per cell over a million cells of one kind.
template <bool Formulas>
void cellMemory(benchmark::State& state)
{
    constexpr int kCells = 1000000;
    // Built before gLive is first read, so the bytes of the texts stay out of the result.
    const std::vector<std::string> texts = Formulas ? formulaTexts(kCells) : std::vector<std::string>{};
    long long bytes = 0;
    for (auto _ : state) {
        HWND h = makeSheet(kCells, 4);
        // Read after the empty sheet exists, so that its own cost isn't charged to the cells.
        const long long before = gLive.load();
        for (int r = 1; r <= kCells; ++r) {
            if (Formulas)
                SSSetFormula(h, 3, r, texts[static_cast<size_t>(r - 1)].c_str(), TRUE);
            else
                SSSetData(h, 1, r, "12.5");
        }
        // Has to be read before DestroyWindow, while the cells are still held.
        bytes = gLive.load() - before;
        state.PauseTiming();
        DestroyWindow(h);
        state.ResumeTiming();
    }
    state.counters["bytes_per_cell"] = static_cast<double>(bytes) / kCells;
}
void BM_NumberCellMemory(benchmark::State& state)
{
    cellMemory<false>(state);
}
void BM_FormulaCellMemory(benchmark::State& state)
{
    cellMemory<true>(state);
}
BENCHMARK(BM_NumberCellMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FormulaCellMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
