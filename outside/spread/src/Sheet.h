// Sheet.h - the sheet a spreadsheet control window owns
#pragma once

#include <fpspread.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "CellStore.h"
#include "FormulaKeys.h"
#include "RecalcOrder.h"
#include "formula/formula_name_resolver.h"
#include "formula/formula_parser.h"
#include "formula/formula_table.h"
#include "formula/formula_tokens.h"
#include "formula/model_context.h"

namespace trxspread {

using ssformula::CellAddr;
using ssformula::RangeAddr;
using ssformula::Value;

struct Span {
    SS_COORD col, row, numCols, numRows;
};

struct CustomFunction {
    short minArgs = 0;
    short maxArgs = 0;
    CALCFUNC func = nullptr;
    long flags = 0;
};

/// Everything a file keeps and SSReset restores.
struct SheetData {
    SS_COORD maxCols = 500;
    SS_COORD maxRows = 500;
    CellStore cells;
    FormulaKeys formulas;  // cells with a formula
    std::vector<SS_CELLTYPE> types;
    std::vector<LOGFONT> fonts;
    std::vector<Span> spans;
    std::map<SS_COORD, double> colWidths;  // control units, when not the default
    std::map<SS_COORD, double> rowHeights;
    bool options[SSB_COUNT] = {};
    WORD appearance = 0;
    WORD operationMode = 0;
    WORD unitType = 0;
    WORD gridType = 0;
    COLORREF gridColor = 0xC0C0C0;
    COLORREF grayBack = 0x808080, grayFore = 0;
    COLORREF selBack = 0x800000, selFore = 0xFFFFFF;
    COLORREF lockBack = SS_COLOR_DEFAULT, lockFore = SS_COLOR_DEFAULT;
    WORD editEnterAction = 0;
    WORD cellNoteIndicator = 0;
    WORD cursorType = 0;
    intptr_t cursor = 0;
    SS_COORD autoSizeCols = 0, autoSizeRows = 0;
    WORD tipStatus = 0;
    LONG tipDelay = 500;
    LOGFONT tipFont = {};
    COLORREF tipBack = 0xE1FFFF, tipFore = 0;
    struct ActionKey {
        BOOL shift = FALSE, ctrl = FALSE;
        WORD key = 0;
        bool set = false;
    };
    ActionKey actionKeys[4];
    short refStyle = 0;
    SS_COORD activeCol = 0, activeRow = 0;  // 0: none
    bool hasBlock = false;
    SS_COORD blockCol = 0, blockRow = 0, blockCol2 = 0, blockRow2 = 0;

    SheetData();
};

/// The model behind one control: cells and their looks, formulas with
/// their recalculation, custom functions. Knows its window only to put it
/// into the cell references it hands to custom functions.
class Sheet : public ssformula::ModelContext {
public:
    explicit Sheet(HWND owner) : owner_(owner) {}
    ~Sheet() override;
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    SheetData& data() { return d_; }
    const SheetData& data() const { return d_; }
    /// Replaces the content (load, reset); custom functions and owned
    /// handles stay.
    void replaceData(SheetData&& d);
    HWND owner() const { return owner_; }

    // Addresses: SS_HEADER is 0; valid is 0..max.
    static SS_COORD norm(SS_COORD c) { return c == SS_HEADER ? 0 : c; }
    bool validCell(SS_COORD col, SS_COORD row) const;
    /// Normalises a block (headers, -1 ends, order); false when outside.
    bool normRange(SS_COORD& col, SS_COORD& row, SS_COORD& col2, SS_COORD& row2) const;

    Cell* find(SS_COORD col, SS_COORD row);
    const Cell* find(SS_COORD col, SS_COORD row) const;
    Cell& at(SS_COORD col, SS_COORD row);
    void dropIfBlank(SS_COORD col, SS_COORD row);

    const SS_CELLTYPE* typeOf(const Cell* c) const;
    short typeNumber(SS_COORD col, SS_COORD row) const;
    int32_t addType(const SS_CELLTYPE& ct);
    int32_t addFont(const LOGFONT& lf);

    // Data and value per cell type (see fpspread.h).
    bool setData(SS_COORD col, SS_COORD row, const std::string& text);
    bool setValue(SS_COORD col, SS_COORD row, const std::string& text);
    std::string getData(SS_COORD col, SS_COORD row) const;
    std::string getValue(SS_COORD col, SS_COORD row) const;
    /// getValue of a cell found (null: none).
    std::string valueOf(const Cell* c) const;
    /// The value of a cell found (null: none) when it is its data as it
    /// stands, an empty text for none, so it can be read without a copy;
    /// else null.
    const std::string* plainValue(const Cell* c) const;
    void clearCell(SS_COORD col, SS_COORD row);
    void setFormulaOf(Cell& c, Key k, std::shared_ptr<const ssformula::Formula> f);

    // Formulas.
    const ssformula::NameResolver& resolver() const
    {
        return ssformula::resolverFor(static_cast<ssformula::RefStyle>(d_.refStyle));
    }
    /// Parses and sets; evaluates the cell at once. False when it does not parse.
    bool setFormula(SS_COORD col, SS_COORD row, std::string_view text);
    std::string formulaText(SS_COORD col, SS_COORD row) const;
    /// Every formula, each after the formulas it reads; cycles become errors.
    void recalcAll();
    /// The cell, after the formulas it reads.
    void recalcCell(SS_COORD col, SS_COORD row);
    /// After an edit: dependants follow when automatic recalculation is on.
    void changed();

    // Rows and columns.
    bool insertCol(SS_COORD col);
    bool deleteCol(SS_COORD col);
    bool insertRow(SS_COORD row);
    bool deleteRow(SS_COORD row);
    void setMaxCols(SS_COORD n);
    void setMaxRows(SS_COORD n);
    /// Every cell lies within the counts: cells are made only there, and
    /// lowered counts drop the cells past them, once no recalculation runs.
    bool cellsWithinCounts() const { return !trimPending_; }
    /// Copies (or swaps) whole cells of a block.
    bool copyRange(SS_COORD c1, SS_COORD r1, SS_COORD c2, SS_COORD r2, SS_COORD dc, SS_COORD dr, bool swap);

    // Spans.
    const Span* spanAt(SS_COORD col, SS_COORD row) const;

    // Custom functions.
    std::unordered_map<std::string, CustomFunction>& customs() { return customs_; }
    /// Handles the control deletes when it goes; each is kept once.
    void ownFont(HFONT f);
    void ownPicture(intptr_t h);

    // ModelContext.
    Value cellValue(CellAddr addr) override;
    bool cellNumber(CellAddr addr, double& out) override;
    bool forEachInRange(const RangeAddr& range, const std::function<bool(const Value&)>& visit) override;
    bool numbersInRange(const RangeAddr& range, std::vector<double>& out, Value& failure) override;
    bool callFunction(const std::string& name, std::vector<Value>& args, Value& result) override;

    /// A cell's value for computing.
    Value valueOfCell(const Cell& c) const;
    /// The value as shown, for a formula result in a cell of that type.
    std::string formatResult(const Value& v, const SS_CELLTYPE* type) const;

private:
    /// setData on a valid address whose cell (null when none) and type the
    /// caller has found already.
    bool setDataOf(SS_COORD col, SS_COORD row, Cell* existing, const SS_CELLTYPE* t, const std::string& text);
    /// Calls take with each existing cell of the block, row by row, until it
    /// answers false; false when the block leaves the sheet. A block of one
    /// column may be walked by down(col, first, last) instead, which is to
    /// give the same cells to the same effect.
    template <class Take, class Down>
    bool walkRange(const RangeAddr& r, Take take, Down down);
    void collectFormulaCells(const RangeAddr& r, std::vector<Cell*>& out);
    bool collectBlock(const RangeAddr& r, std::vector<Cell*>& out);

    /// The blocks a formula's recalculation walked, with their cells, while
    /// the formula runs.
    struct BlockCache {
        struct Block {
            RangeAddr range;
            size_t from, to;  // in cells
        };
        const Block* begin;
        const Block* end;
        Cell* const* cells;
        size_t cellCount;  // of the sheet when walked
        uint64_t generation;
    };
    BlockCache* blockCache_ = nullptr;
    /// The value stack a formula set by setFormula runs on, kept between
    /// formulas (a nested one makes its own).
    std::vector<Value> setStack_;
    /// Evaluates the roots, each after what it reads, as pass number pass
    /// (cells already done in that pass are skipped); records the order
    /// into record when given.
    void recalcFrom(const std::vector<Cell*>& roots, uint32_t pass, RecalcOrder* record = nullptr);
    /// A full recalculation along the kept order; false when the formulas
    /// changed on the way, the cells done so far marked done in pass.
    bool replayOrder(uint32_t pass);
    void rebuildFormulaSet();
    /// The formula cells' keys in order, each once.
    const std::vector<Key>& formulaKeys();
    void trimToCounts();
    void shift(bool cols, SS_COORD at, int delta);

    /// Recently found cells by address, so formulas reading the same inputs
    /// over and over (the fan-in of a large sheet) skip the hash map. Holds
    /// only cells that exist; emptied whenever a cell may be erased.
    struct LookupSlot {
        Key key = 0;
        Cell* cell = nullptr;
    };
    static constexpr size_t kLookupSlots = 64;
    static size_t lookupSlot(Key k) { return (colOf(k) * 37u + static_cast<uint32_t>(rowOf(k))) & (kLookupSlots - 1); }
    Cell* lookup(Key k);
    /// lookup, first in the inputs of the step a sweep runs.
    Cell* inputCell(Key k)
    {
        if (stepInputsBegin_ != stepInputsEnd_ && layoutEpoch_ == stepInputsLayout_)
            for (const RecalcOrder::Input* in = stepInputsBegin_; in != stepInputsEnd_; ++in)
                if (in->key == k)
                    return in->cell;
        return lookup(k);
    }
    const RecalcOrder::Input* stepInputsBegin_ = nullptr;
    const RecalcOrder::Input* stepInputsEnd_ = nullptr;
    uint64_t stepInputsLayout_ = 0;  // the layout epoch they were found under
    void forgetLookups();
    LookupSlot lookup_[kLookupSlots];

    /// Cells were added or erased: what was found by address may be stale.
    void layoutChanged()
    {
        forgetLookups();
        ++layoutEpoch_;
    }
    uint64_t layoutEpoch_ = 0;

    /// The cells of each block a formula reads, in row order (collectBlock):
    /// a sheet whose formulas sum long columns then walks no addresses on
    /// recalculation.
    struct BlockKey {
        RangeAddr r;
        friend bool operator==(const BlockKey& a, const BlockKey& b)
        {
            return a.r.first == b.r.first && a.r.last == b.r.last;
        }
    };
    struct BlockKeyHash {
        size_t operator()(const BlockKey& k) const noexcept
        {
            uint64_t h = static_cast<uint32_t>(k.r.first.col);
            h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.r.first.row);
            h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.r.last.col);
            h = h * 0x9E3779B97F4A7C15ull + static_cast<uint32_t>(k.r.last.row);
            return static_cast<size_t>(h ^ (h >> 29));
        }
    };
    std::unordered_map<BlockKey, std::vector<Cell*>, BlockKeyHash> blockLists_;
    size_t blockListCells_ = 0;
    uint64_t blockListsEpoch_ = 0;

    HWND owner_;
    SheetData d_;
    ssformula::FormTable forms_;  // the formulas set on this sheet, shared by cells that read alike
    std::unordered_map<std::string, CustomFunction> customs_;
    std::vector<HFONT> ownedFonts_;
    std::vector<intptr_t> ownedPictures_;
    uint32_t pass_ = 0;
    uint64_t formulaEpoch_ = 0;  // moves on with every change of a formula or of the cells holding them
    RecalcOrder order_;
    int calcDepth_ = 0;               // recalculations of this sheet under way
    uint64_t generation_ = 0;         // counts replacements of the whole content
    std::vector<Cell*> sortedRoots_;  // the formula cells in row order, for recalcAll
    bool rootsDirty_ = true;
    bool trimPending_ = false;  // counts lowered while a recalculation ran
};

/// Calls a registered function with the control's value records; in
/// CustomCall.cpp, beside the global-memory handling.
bool callCustom(Sheet& sheet, const CustomFunction& fn, std::vector<Value>& args, Value& result);

}  // namespace trxspread
