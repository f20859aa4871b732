// standards_run_bench.cpp - whole standards calculations: the example
// standard on the example drawing (first run and pooled runs), a synthetic
// standard of 1,000 Calc cells that calls a child, and one whose Calc cells
// all hold one formula, set beside that formula's SSSetFormula alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <dbtrans.h>
#include <fpspread.h>
#include <trx_paths.h>
#include <trx_win_loader.h>

#include "frame/ModuleFrame.h"
#include "frame/StandardsTimers.h"
#include "standards/StartDlgStandardsSS.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlSSDlgsMgr.h"

namespace {

// Times whole runs of StartDlgStandardsSS. The example runs take their data from a macro in the
// example drawing, while the others write their own standards as sheet files on drive T: and hand
// in variables directly. setUpModule comes first in each benchmark, and writeSyntheticStandards
// must run before anything is saved to T:, since it maps that drive. The runs on written standards
// also compare the output variable with a value worked out beforehand, so a fast but wrong run is
// reported as an error.
constexpr int kLocals = 1000;
constexpr int kColumns = 10;

// A number variable handed to a child run.
VlVarCell var(const char* name, const char* value, VlCellType type)
{
    VlVarCell cell;
    cell.name = name;
    cell.value = value;
    cell.cellType = type;
    cell.valueType = VlDoubleType;
    return cell;
}

// Loads the resources, the library folder and the example drawing once for all benchmarks here.
// The library folder is set before the drawing is read through its L: path. A drawing that can't
// be read ends the process.
void setUpModule()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    HINSTANCE instance = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
    gTempResourceOverride.SaveDefaultResource(instance);
    gSettings.setLibraryFolder(TRX_SOURCE_DIR "/examples/library");
    Trx_String error;
    if (!Drawing::current().readFromFile("L:\\Drawings\\Example.drw", error))
        std::abort();
}

// Builds the input of one run from the macro EndPlate1 in the current drawing. The result keeps a
// pointer to the caller's transaction, which therefore has to outlive it; the benchmarks declare
// theirs before the loop.
VlDlgStandardsData exampleRun(AcTransaction& transaction)
{
    VlDlgStandardsData data;
    Trx_DbMacro* macro = Drawing::current().findMacro("EndPlate1");
    if (macro == nullptr || data.initialize(macro, "Endplate", "EXAMPLE", macro->macroData()) != Acad::eOk)
        std::abort();
    data.transaction = &transaction;
    data.genVarNames.append("gen_margin");
    data.genVarValues.append("10");
    return data;
}

void BM_ExampleStandardFirstRun(benchmark::State& state)
{
    setUpModule();
    AcTransaction transaction;
    for (auto _ : state) {
        state.PauseTiming();
        // Makes each iteration a first run: without it, the second one could use what the run
        // before left in the manager. The timer is paused, so the clearing isn't measured.
        gSSDlgsMgr.destroyAll();
        VlDlgStandardsData data = exampleRun(transaction);
        state.ResumeTiming();
        if (!StartDlgStandardsSS(data))
            state.SkipWithError("the run failed");
    }
}
BENCHMARK(BM_ExampleStandardFirstRun)->Unit(benchmark::kMicrosecond);

void BM_ExampleStandardPooledRun(benchmark::State& state)
{
    setUpModule();
    AcTransaction transaction;
    VlDlgStandardsData warm = exampleRun(transaction);
    // An untimed run that fills the pool, so that the first timed iteration already finds it warm.
    StartDlgStandardsSS(warm);
    for (auto _ : state) {
        state.PauseTiming();
        VlDlgStandardsData data = exampleRun(transaction);
        state.ResumeTiming();
        if (!StartDlgStandardsSS(data))
            state.SkipWithError("the run failed");
    }
}
BENCHMARK(BM_ExampleStandardPooledRun)->Unit(benchmark::kMicrosecond);

// Saves cells as a standard: (col, row, text) written as data.
struct Cell {
    int col, row;
    std::string text;
};

// The path uses a drive letter, so its drive must be mapped before the call. The result of the
// save is kept until the window is destroyed, which happens whether or not the save worked.
bool saveStandard(const std::string& windowsPath, const std::vector<Cell>& cells, int cols, int rows)
{
    SSRegisterClass();
    HWND sheet = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    SSSetMaxCols(sheet, cols);
    SSSetMaxRows(sheet, rows);
    SSSetBool(sheet, SSB_AUTOCALC, FALSE);  // standards are saved without automatic recalculation
    for (const Cell& cell : cells)
        SSSetData(sheet, cell.col, cell.row, cell.text.c_str());
    bool saved = SSSaveToFile(sheet, windowsPath.c_str(), FALSE);
    DestroyWindow(sheet);
    return saved;
}

// x in, y out, locals v1 .. v1000 each one more than the one before, then
// the child doubles v1000 into y.
void writeSyntheticStandards()
{
    // Two benchmarks call this, and the files and the drive mapping are needed just once per
    // process.
    static bool written = false;
    if (written)
        return;
    written = true;
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "trx_standards_bench";
    std::filesystem::create_directories(folder);
    trx::paths::setDriveRoot('T', folder.string());

    std::vector<Cell> cells = {
        {1, 1, "Input"}, {1, 2, "Double x"}, {1, 3, "Output"}, {1, 4, "Double y"}, {1, 5, "Local"}};
    const int localRows = kLocals / kColumns;
    // Ten locals to a row from row 6: v1 is at column 1, row 6, v11 at column 1, row 7, and v1000
    // at column 10, row 105.
    for (int i = 0; i < kLocals; ++i)
        cells.push_back({1 + i % kColumns, 6 + i / kColumns, "Double v" + std::to_string(i + 1)});
    // The first row after the locals, 6 + 100 = 106. The Calc cells follow in rows 107 to 206.
    const int calcMarker = 6 + localRows;
    cells.push_back({1, calcMarker, "Calc"});
    for (int i = 0; i < kLocals; ++i) {
        // v1 starts from the input x, and each later cell reads the local before it: v2=v1+1.
        std::string previous = i == 0 ? "x" : "v" + std::to_string(i);
        cells.push_back(
            {1 + i % kColumns, calcMarker + 1 + i / kColumns, "v" + std::to_string(i + 1) + "=" + previous + "+1"});
    }
    const int lastRow = calcMarker + 1 + localRows;
    // Stands in row 207, below the whole chain, because it passes on v1000, the chain's last
    // value.
    cells.push_back({1, lastRow, "CallChild(\"SynthChild.vls\", v" + std::to_string(kLocals) + ", y)"});
    if (!saveStandard("T:\\Synth.vls", cells, kColumns, lastRow))
        std::abort();
    if (!saveStandard("T:\\SynthChild.vls",
                      {{1, 1, "Input"},
                       {1, 2, "Double a"},
                       {1, 3, "Output"},
                       {1, 4, "Double b"},
                       {1, 5, "Calc"},
                       {1, 6, "b=a*2"}},
                      2, 6))
        std::abort();
}

void BM_Synthetic1000CellsWithChild(benchmark::State& state)
{
    setUpModule();
    writeSyntheticStandards();
    for (auto _ : state) {
        state.PauseTiming();
        VlDlgStandardsData data;
        data.mode = VlRunChild;
        data.standardName = "T:\\Synth.vls";
        data.varCells.append(var("x", "1", VlInputCell));
        // The output has to stay second in the list, as the check below reads index 1.
        data.varCells.append(var("y", "", VlOutputCell));
        state.ResumeTiming();
        // With x = 1, v1000 is 1001 and the child returns 2002. Whole numbers of this size are
        // exact in a double, so comparing with != is sound.
        if (!StartDlgStandardsSS(data))
            state.SkipWithError("the run failed");
        else if (std::atof(data.varCells[1].value.c_str()) != 2.0 * (kLocals + 1))
            state.SkipWithError("wrong result");
    }
    // Items are the 1,000 chained cells; the child call adds time but isn't counted.
    state.SetItemsProcessed(state.iterations() * kLocals);
}
BENCHMARK(BM_Synthetic1000CellsWithChild)->Unit(benchmark::kMillisecond);

// Inputs a (A2) and b (A3), output y, locals v1 .. v1000; every Calc cell
// gives one local the same expression of a and b, the last one y.
void writeUniformStandard(const std::string& windowsPath, const std::string& expression)
{
    // The inputs must stay in rows 2 and 3 of column 1: the substituted formulas name them as A2
    // and A3.
    std::vector<Cell> cells = {{1, 1, "Input"},  {1, 2, "Double a"}, {1, 3, "Double b"},
                               {1, 4, "Output"}, {1, 5, "Double y"}, {1, 6, "Local"}};
    const int localRows = kLocals / kColumns;
    for (int i = 0; i < kLocals; ++i)
        cells.push_back({1 + i % kColumns, 7 + i / kColumns, "Double v" + std::to_string(i + 1)});
    // Here the locals start one row lower, at 7, so the marker is in row 107, the Calc cells in
    // 108 to 207 and y in 208.
    const int calcMarker = 7 + localRows;
    cells.push_back({1, calcMarker, "Calc"});
    for (int i = 0; i < kLocals; ++i)
        cells.push_back(
            {1 + i % kColumns, calcMarker + 1 + i / kColumns, "v" + std::to_string(i + 1) + "=" + expression});
    const int lastRow = calcMarker + 1 + localRows;
    cells.push_back({1, lastRow, "y=" + expression});
    if (!saveStandard(windowsPath, cells, kColumns, lastRow))
        std::abort();
}

// One standard run of the uniform standard against the same Calc cells
// given their substituted formula by SSSetFormula alone, alternately in each
// iteration so that the load of the machine weighs on both alike. The
// counters are microseconds: a Calc cell's share of the whole run and of the
// Calc pass, one SSSetFormula, and the run's share over SSSetFormula.
void BM_CalcCellVersusSetFormula(benchmark::State& state, const char* expression, const char* substituted,
                                 double expected)
{
    using Clock = std::chrono::steady_clock;
    setUpModule();
    writeSyntheticStandards();  // sets the drive the standard goes to
    // The hash gives each expression a file of its own. The expression itself won't do as a name,
    // since it can hold characters such as * and / that Windows file names don't allow.
    const std::string path =
        std::string("T:\\Uniform_") + std::to_string(std::hash<std::string>{}(expression)) + ".vls";
    writeUniformStandard(path, expression);
    // Has to match the row used in writeUniformStandard, so that both sides fill the same cells.
    const int calcMarker = 7 + kLocals / kColumns;
    // The 1,000 locals and y, which has the same expression.
    const int cells = kLocals + 1;

    double runSeconds = 0, passSeconds = 0, setSeconds = 0;
    for (auto _ : state) {
        VlDlgStandardsData data;
        data.mode = VlRunChild;
        data.standardName = path.c_str();
        data.varCells.append(var("a", "2.5", VlInputCell));
        data.varCells.append(var("b", "4", VlInputCell));
        data.varCells.append(var("y", "", VlOutputCell));
        // gCalcCells is read before and after the run, and the difference is this run's share.
        const double passBefore = gCalcCells.seconds();
        const Clock::time_point runStart = Clock::now();
        const bool ran = StartDlgStandardsSS(data);
        // The benchmark's own timer covers the run and the plain formulas together, so each part
        // is timed separately with a steady clock.
        runSeconds += std::chrono::duration<double>(Clock::now() - runStart).count();
        passSeconds += gCalcCells.seconds() - passBefore;
        if (!ran || std::atof(data.varCells[2].value.c_str()) != expected) {
            state.SkipWithError("the run failed or gave a wrong result");
            break;
        }

        state.PauseTiming();
        HWND sheet = CreateWindowEx(0, SS_CLASSNAME, "", 0, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
        SSSetMaxCols(sheet, kColumns);
        SSSetMaxRows(sheet, calcMarker + 1 + kLocals / kColumns);
        SSSetBool(sheet, SSB_AUTOCALC, FALSE);
        SSSetValue(sheet, 1, 2, "2.5");
        SSSetValue(sheet, 1, 3, "4");
        state.ResumeTiming();
        const Clock::time_point setStart = Clock::now();
        // The last index, 1000, lands in column 1, row 208, where the standard has y.
        for (int i = 0; i < cells; ++i)
            SSSetFormula(sheet, 1 + i % kColumns, calcMarker + 1 + i / kColumns, substituted, TRUE);
        setSeconds += std::chrono::duration<double>(Clock::now() - setStart).count();
        state.PauseTiming();
        DestroyWindow(sheet);
        state.ResumeTiming();
    }
    // Millions of cells handled, so seconds divided by it give microseconds per cell. Ten
    // iterations make 10,010 cells or 0.01001, and 0.02002 seconds then come out as 2.
    const double perRun = static_cast<double>(state.iterations()) * cells / 1e6;
    // If the first iteration fails, no formula has been timed, and the ratio would divide by zero.
    if (perRun > 0 && setSeconds > 0) {
        state.counters["per_calc_cell_us"] = runSeconds / perRun;
        state.counters["per_calc_cell_in_pass_us"] = passSeconds / perRun;
        state.counters["per_SSSetFormula_us"] = setSeconds / perRun;
        // Both sides handle the same number of cells, so the ratio of the totals is also the ratio
        // per cell.
        state.counters["ratio"] = runSeconds / setSeconds;
    }
}
// The two texts must be the same formula, once with a and b and once with A2 and A3. The expected
// value belongs to a = 2.5 and b = 4: 2.5*2+4-1 = 8. Changing those inputs means changing it too.
BENCHMARK_CAPTURE(BM_CalcCellVersusSetFormula, a_times_2_plus_b_minus_1, "a*2+b-1", "A2*2+A3-1", 8.0)
    ->Unit(benchmark::kMillisecond);
// 2.5+4*2.5-4/2 is 10.5, which rounding to two places leaves as it is.
BENCHMARK_CAPTURE(BM_CalcCellVersusSetFormula, rounded_sum, "ROUND(a+b*a-b/2,2)", "ROUND(A2+A3*A2-A3/2,2)", 10.5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
