// standards_run_bench.cpp - whole standards calculations: the example
// standard on the example drawing (first run and pooled runs) and a
// synthetic standard of 1,000 Calc cells that calls a child.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <Drawing.h>
#include <Trx_Settings.h>
#include <dbtrans.h>
#include <fpspread.h>
#include <trx_paths.h>
#include <trx_win_loader.h>

#include "frame/ModuleFrame.h"
#include "standards/StartDlgStandardsSS.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlSSDlgsMgr.h"

namespace {

constexpr int kLocals = 1000;
constexpr int kColumns = 10;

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
    for (int i = 0; i < kLocals; ++i)
        cells.push_back({1 + i % kColumns, 6 + i / kColumns, "Double v" + std::to_string(i + 1)});
    const int calcMarker = 6 + localRows;
    cells.push_back({1, calcMarker, "Calc"});
    for (int i = 0; i < kLocals; ++i) {
        std::string previous = i == 0 ? "x" : "v" + std::to_string(i);
        cells.push_back(
            {1 + i % kColumns, calcMarker + 1 + i / kColumns, "v" + std::to_string(i + 1) + "=" + previous + "+1"});
    }
    const int lastRow = calcMarker + 1 + localRows;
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
        VlVarCell x, y;
        x.name = "x";
        x.value = "1";
        x.valueType = 1;
        y.name = "y";
        y.cellType = VlOutputCell;
        y.valueType = 1;
        data.varCells.append(x);
        data.varCells.append(y);
        state.ResumeTiming();
        if (!StartDlgStandardsSS(data))
            state.SkipWithError("the run failed");
        else if (std::atof(data.varCells[1].value.c_str()) != 2.0 * (kLocals + 1))
            state.SkipWithError("wrong result");
    }
    state.SetItemsProcessed(state.iterations() * kLocals);
}
BENCHMARK(BM_Synthetic1000CellsWithChild)->Unit(benchmark::kMillisecond);

}  // namespace
