// bill_output_bench.cpp - writing and saving a bill of 100,000 rows with subtotals
#include <benchmark/benchmark.h>
#include <trx_win_loader.h>

#include <filesystem>
#include <string>

#include "Trx_Settings.h"
#include "frame/ModuleFrame.h"
#include "spreadsheet/VlSSBillOutput.h"
#include "spreadsheet/VlSSLayout.h"

namespace {

// Times a whole bill of 100,000 rows, from a new VlSSBillOutput to the end of its feed. Each
// iteration drives a fresh object in the order init, onStartFeed, rows mixed with subtotals,
// onEndFeed. The bill is given the layout name "Bill", so prepare() first sets the library folder
// and saves a layout under that name.
constexpr int kRows = 100000;
constexpr int kSubtotalEvery = 50;

void prepare()
{
    // The initializer of the static runs once per process, so further calls of the benchmark
    // function reuse the folders and the saved layout.
    static const bool ready = [] {
        HINSTANCE module = trxwin::loadModule("traxonss", TRX_SOURCE_DIR "/resources");
        AfxSetResourceHandle(module);
        gTempResourceOverride.SaveDefaultResource(module);
        const auto root = std::filesystem::temp_directory_path() / "bill-output-bench";
        std::filesystem::create_directories(root / "Settings");
        std::filesystem::create_directories(root / "Bills");
        // Set before the layout is saved, because save() gets a bare name and no path.
        gSettings.setLibraryFolder(root.string());
        VlSSLayout layout;
        layout.loaded = true;
        layout.defaultFont = "Arial";
        layout.defaultTextHeight = 12;
        layout.save("Bill");
        return true;
    }();
    (void)ready;
}

Trx_StringArray list(std::initializer_list<std::string> items)
{
    Trx_StringArray texts;
    for (const auto& item : items)
        texts.append(item);
    return texts;
}

void BM_WriteAndSaveBill(benchmark::State& state)
{
    prepare();
    const Trx_StringArray headers = list({"Pos", "Name", "Profile", "Count", "Length", "Weight"});
    AcArray<int> kinds;
    for (int kind : {1, 3, 3, 1, 2, 2})
        kinds.append(kind);
    for (auto _ : state) {
        VlSSBillOutput bill;
        bill.init("L:\\Bills\\Large.ss", headers, AcArray<int>(), kinds, "Bill", Trx_StringArray(), Trx_StringArray());
        bill.onStartFeed();
        for (int r = 1; r <= kRows; ++r) {
            // Row 7, for example, gets count 8, length 1007.5 and weight 7.25.
            const std::string pos = std::to_string(r);
            bill.onAddRow(list({pos, "beam " + pos, "HEA 200", std::to_string(r % 9 + 1),
                                std::to_string(1000 + r % 5000) + ".5", std::to_string(r % 700) + ".25"}));
            // Rows count from 1, so subtotals follow rows 50, 100 and so on, 2,000 in a bill. They
            // add to the time but not to the items reported below.
            if (r % kSubtotalEvery == 0)
                bill.onAddSubTotals(list({"Subtotal", "", "", "", "", "12.5"}), Trx_StringArray(), false, 0);
        }
        benchmark::DoNotOptimize(bill.onEndFeed());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WriteAndSaveBill)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
