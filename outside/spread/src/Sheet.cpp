// Sheet.cpp - the sheet a spreadsheet control window owns
#include "Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "FixedText.h"
#include "formula/formula_error.h"
#include "formula/formula_interpreter.h"
#include "formula/formula_parser.h"

namespace trxspread {

namespace {

bool isNumericType(short t)
{
    return t == SS_TYPE_NUMBER || t == SS_TYPE_FLOAT || t == SS_TYPE_INTEGER;
}

bool equalsNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto fold = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::vector<std::string> comboItems(const SS_CELLTYPE& t)
{
    std::vector<std::string> items;
    if (t.Text.empty())
        return items;
    size_t start = 0;
    for (;;) {
        size_t tab = t.Text.find('\t', start);
        items.push_back(t.Text.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            break;
        start = tab + 1;
    }
    return items;
}

int comboIndex(const SS_CELLTYPE& t, const std::string& text)
{
    if (text.empty())
        return -1;
    std::vector<std::string> items = comboItems(t);
    for (size_t i = 0; i < items.size(); ++i)
        if (equalsNoCase(items[i], text))
            return static_cast<int>(i);
    return -1;
}

bool sameType(const SS_CELLTYPE& a, const SS_CELLTYPE& b)
{
    // The picture arrays by their bytes, a size the compiler compares in place.
    return a.Type == b.Type && a.Style == b.Style && a.MaxLen == b.MaxLen && a.Decimals == b.Decimals &&
           a.Min == b.Min && a.Max == b.Max && a.Text == b.Text && std::memcmp(a.Pict, b.Pict, sizeof a.Pict) == 0 &&
           std::memcmp(a.PictType, b.PictType, sizeof a.PictType) == 0 && a.PictFile == b.PictFile &&
           a.PictData == b.PictData && a.hPict == b.hPict;
}

// Nesting of formula evaluations across all sheets: a custom function that
// recalculates a sheet whose formula calls it again would otherwise recurse
// until the stack runs out.
int& evaluationDepth()
{
    static int* depth = new int(0);
    return *depth;
}
constexpr int kMaxEvaluationDepth = 32;

// Formulas lie apart in memory: a sweep over formula cells fetches the
// coming ones ahead, the cell furthest, then its extra part, then the
// formula, then the formula's code and blocks.
template <class At>
inline void fetchAhead(size_t i, size_t n, At at)
{
    if (i + 12 < n)
        __builtin_prefetch(at(i + 12));
    if (i + 8 < n)
        __builtin_prefetch(at(i + 8)->extra.get());
    if (i + 4 < n)
        if (const CellExtra* e = at(i + 4)->extra.get())
            if (const ssformula::Formula* f = e->formula.get()) {
                __builtin_prefetch(f);
                __builtin_prefetch(reinterpret_cast<const char*>(f) + 64);
            }
    if (i + 2 < n)
        if (const CellExtra* e = at(i + 2)->extra.get())
            if (const ssformula::Formula* f = e->formula.get()) {
                __builtin_prefetch(f->code.data());
                __builtin_prefetch(f->precedents.begin());
            }
}

}  // namespace

SheetData::SheetData()
{
    options[SSB_SHOWCOLHEADERS] = true;
    options[SSB_SHOWROWHEADERS] = true;
    options[SSB_AUTOCALC] = true;
    options[SSB_REDRAW] = true;
    options[SSB_HORZSCROLLBAR] = true;
    options[SSB_VERTSCROLLBAR] = true;
}

Sheet::~Sheet()
{
    for (HFONT f : ownedFonts_)
        DeleteObject(f);
    for (intptr_t h : ownedPictures_)
        DeleteObject(reinterpret_cast<HGDIOBJ>(h));
}

void Sheet::replaceData(SheetData&& d)
{
    layoutChanged();
    d_ = std::move(d);
    ++generation_;
    ++formulaEpoch_;
    rootsDirty_ = true;
}

void Sheet::ownFont(HFONT f)
{
    if (std::find(ownedFonts_.begin(), ownedFonts_.end(), f) == ownedFonts_.end())
        ownedFonts_.push_back(f);
}

void Sheet::ownPicture(intptr_t h)
{
    if (std::find(ownedPictures_.begin(), ownedPictures_.end(), h) == ownedPictures_.end())
        ownedPictures_.push_back(h);
}

bool Sheet::validCell(SS_COORD col, SS_COORD row) const
{
    col = norm(col);
    row = norm(row);
    return col >= 0 && row >= 0 && col <= d_.maxCols && row <= d_.maxRows;
}

bool Sheet::normRange(SS_COORD& col, SS_COORD& row, SS_COORD& col2, SS_COORD& row2) const
{
    col = norm(col);
    row = norm(row);
    col2 = col2 == SS_ALLCOLS ? d_.maxCols : norm(col2);
    row2 = row2 == SS_ALLROWS ? d_.maxRows : norm(row2);
    if (col == SS_ALLCOLS)
        col = 1;
    if (row == SS_ALLROWS)
        row = 1;
    if (col > col2)
        std::swap(col, col2);
    if (row > row2)
        std::swap(row, row2);
    return col >= 0 && row >= 0 && col2 <= d_.maxCols && row2 <= d_.maxRows;
}

Cell* Sheet::find(SS_COORD col, SS_COORD row)
{
    return lookup(keyOf(norm(col), norm(row)));
}

Cell* Sheet::lookup(Key k)
{
    LookupSlot& slot = lookup_[lookupSlot(k)];
    if (slot.cell && slot.key == k)
        return slot.cell;
    Cell* c = d_.cells.find(k);
    if (!c)
        return nullptr;
    slot = {k, c};
    return c;
}

void Sheet::forgetLookups()
{
    for (LookupSlot& slot : lookup_)
        slot = LookupSlot();
}

const Cell* Sheet::find(SS_COORD col, SS_COORD row) const
{
    // The cells found lately are no part of what the sheet holds: a cell
    // read, typed and set one call after the other is found once.
    return const_cast<Sheet*>(this)->lookup(keyOf(norm(col), norm(row)));
}

Cell& Sheet::at(SS_COORD col, SS_COORD row)
{
    // Kept among the cells found lately: a cell typed, then given its
    // formula or data and read back is looked up once.
    const Key k = keyOf(norm(col), norm(row));
    LookupSlot& slot = lookup_[lookupSlot(k)];
    if (slot.cell && slot.key == k)
        return *slot.cell;
    const auto [c, added] = d_.cells.tryEmplace(k);
    if (added)
        ++layoutEpoch_;
    slot = {k, c};
    return *c;
}

void Sheet::dropIfBlank(SS_COORD col, SS_COORD row)
{
    // Cells are kept while a recalculation may hold their address.
    if (calcDepth_ > 0)
        return;
    const Key k = keyOf(norm(col), norm(row));
    if (const Cell* c = d_.cells.find(k); c && c->blank()) {
        layoutChanged();
        d_.cells.erase(k);
    }
}

const SS_CELLTYPE* Sheet::typeOf(const Cell* c) const
{
    if (!c)
        return nullptr;
    const int32_t type = c->type();
    if (type < 0 || static_cast<size_t>(type) >= d_.types.size())
        return nullptr;
    return &d_.types[static_cast<size_t>(type)];
}

short Sheet::typeNumber(SS_COORD col, SS_COORD row) const
{
    const SS_CELLTYPE* t = typeOf(find(col, row));
    return t ? t->Type : static_cast<short>(SS_TYPE_EDIT);
}

int32_t Sheet::addType(const SS_CELLTYPE& ct)
{
    const size_t n = d_.types.size();
    for (size_t i = n > 16 ? n - 16 : 0; i < n; ++i)
        if (sameType(d_.types[i], ct))
            return static_cast<int32_t>(i);
    d_.types.push_back(ct);
    return static_cast<int32_t>(n);
}

int32_t Sheet::addFont(const LOGFONT& lf)
{
    for (size_t i = 0; i < d_.fonts.size(); ++i)
        if (std::memcmp(&d_.fonts[i], &lf, sizeof lf) == 0)
            return static_cast<int32_t>(i);
    d_.fonts.push_back(lf);
    return static_cast<int32_t>(d_.fonts.size() - 1);
}

void Sheet::setFormulaOf(Cell& c, Key k, std::shared_ptr<const ssformula::Formula> f)
{
    const bool had = c.formula() != nullptr;
    if (f || had)
        ++formulaEpoch_;
    if (f) {
        if (!had) {
            rootsDirty_ = true;
            d_.formulas.add(k);
        }
    } else if (had) {
        rootsDirty_ = true;
        d_.formulas.drop();
    }
    if (!f && !c.extra)
        return;
    CellExtra& e = c.extraToEdit();
    e.formula = std::move(f);
    e.anchor = {colOf(k), rowOf(k)};
    e.result = Value();
    c.changed();
    // A cell that only held a formula is its data alone again.
    if (!e.formula && !e.looks)
        c.extra.reset();
    // Formulas set and taken away again and again leave their keys behind.
    if (d_.formulas.loose())
        formulaKeys();
}

// Checks text against the cell's type; out is the normalised data, text
// itself or a constant.
static bool acceptForType(const SS_CELLTYPE* t, const std::string& text, std::string_view& out)
{
    const short tn = t ? t->Type : static_cast<short>(SS_TYPE_EDIT);
    if (isNumericType(tn)) {
        if (text.empty()) {
            out = {};
            return true;
        }
        double v;
        if (!ssformula::parseNumber(text, v))
            return false;
        if (t->Min < t->Max && (v < t->Min || v > t->Max))
            return false;
        out = text;
        return true;
    }
    if (tn == SS_TYPE_CHECKBOX) {
        double v;
        if (text.empty())
            out = "0";
        else if (ssformula::parseNumber(text, v))
            out = v != 0 ? "1" : "0";
        else if (equalsNoCase(text, "TRUE"))
            out = "1";
        else if (equalsNoCase(text, "FALSE"))
            out = "0";
        else
            return false;
        return true;
    }
    out = text;
    return true;
}

bool Sheet::setData(SS_COORD col, SS_COORD row, const std::string& text)
{
    if (!validCell(col, row))
        return false;
    Cell* existing = find(col, row);
    return setDataOf(col, row, existing, typeOf(existing), text);
}

bool Sheet::setDataOf(SS_COORD col, SS_COORD row, Cell* existing, const SS_CELLTYPE* t, const std::string& text)
{
    std::string_view data;
    if (!acceptForType(t, text, data))
        return false;
    if (!existing && data.empty())
        return true;
    Cell& c = existing ? *existing : at(col, row);
    setFormulaOf(c, keyOf(norm(col), norm(row)), nullptr);
    c.data.assign(data);  // into the room the cell's data has already
    c.changed();
    // Only a cell left without data can have become blank.
    if (c.data.empty())
        dropIfBlank(col, row);
    return true;
}

bool Sheet::setValue(SS_COORD col, SS_COORD row, const std::string& text)
{
    if (!validCell(col, row))
        return false;
    Cell* existing = find(col, row);
    const SS_CELLTYPE* t = typeOf(existing);
    if (t && t->Type == SS_TYPE_COMBOBOX) {
        // The value of a combo cell is the position of its item.
        if (text.empty())
            return setData(col, row, "");
        double v;
        std::vector<std::string> items = comboItems(*t);
        if (!ssformula::parseNumber(text, v) || v != std::floor(v) || v < 0 || v >= static_cast<double>(items.size()))
            return false;
        return setData(col, row, items[static_cast<size_t>(v)]);
    }
    return setDataOf(col, row, existing, t, text);
}

std::string Sheet::formatResult(const Value& v, const SS_CELLTYPE* t) const
{
    const short tn = t ? t->Type : static_cast<short>(SS_TYPE_EDIT);
    switch (v.kind) {
        case ssformula::ValueKind::Empty:
            return "";
        case ssformula::ValueKind::Error:
            return SS_ERROR_TEXT;
        case ssformula::ValueKind::String:
            return v.text;
        case ssformula::ValueKind::Bool:
            if (tn == SS_TYPE_CHECKBOX || isNumericType(tn))
                return v.number != 0 ? "1" : "0";
            return v.number != 0 ? "TRUE" : "FALSE";
        case ssformula::ValueKind::Number:
            if (tn == SS_TYPE_INTEGER)
                return fixedText(std::round(v.number), 0);
            if (isNumericType(tn))
                return fixedText(v.number, t->Decimals);
            if (tn == SS_TYPE_CHECKBOX)
                return v.number != 0 ? "1" : "0";
            return ssformula::formatNumber(v.number);
        default:
            return SS_ERROR_TEXT;
    }
}

std::string Sheet::getData(SS_COORD col, SS_COORD row) const
{
    const Cell* c = find(col, row);
    if (!c) {
        return typeNumber(col, row) == SS_TYPE_CHECKBOX ? "0" : "";
    }
    // A formula cell's data is its result, as the cell shows it.
    if (c->formula())
        return formatResult(c->result(), typeOf(c));
    const SS_CELLTYPE* t = typeOf(c);
    if (t && t->Type == SS_TYPE_CHECKBOX)
        return c->data == "1" ? "1" : "0";
    return c->data;
}

const std::string* Sheet::plainValue(const Cell* c) const
{
    static const std::string* none = new std::string();
    if (!c)
        return none;
    if (c->formula())
        return nullptr;
    const SS_CELLTYPE* t = typeOf(c);
    const short tn = t ? t->Type : static_cast<short>(SS_TYPE_EDIT);
    if (tn == SS_TYPE_CHECKBOX || tn == SS_TYPE_COMBOBOX || (isNumericType(tn) && !c->data.empty()))
        return nullptr;
    return &c->data;
}

std::string Sheet::getValue(SS_COORD col, SS_COORD row) const
{
    return valueOf(find(col, row));
}

std::string Sheet::valueOf(const Cell* c) const
{
    if (!c)
        return "";
    const SS_CELLTYPE* t = typeOf(c);
    if (c->formula())
        return formatResult(c->result(), t);
    const short tn = t ? t->Type : static_cast<short>(SS_TYPE_EDIT);
    if (isNumericType(tn)) {
        double v;
        if (c->data.empty() || !ssformula::parseNumber(c->data, v))
            return c->data;
        return formatResult(Value::number_(v), t);
    }
    if (tn == SS_TYPE_CHECKBOX)
        return c->data == "1" ? "1" : "0";
    if (tn == SS_TYPE_COMBOBOX) {
        int i = comboIndex(*t, c->data);
        return i < 0 ? std::string() : std::to_string(i);
    }
    return c->data;
}

void Sheet::clearCell(SS_COORD col, SS_COORD row)
{
    Cell* c = find(col, row);
    if (!c)
        return;
    setFormulaOf(*c, keyOf(norm(col), norm(row)), nullptr);
    c->data.clear();
    c->changed();
    dropIfBlank(col, row);
}

bool Sheet::setFormula(SS_COORD col, SS_COORD row, std::string_view text)
{
    if (!validCell(col, row) || norm(col) < 1 || norm(row) < 1)
        return false;
    const CellAddr origin{static_cast<int32_t>(norm(col)), static_cast<int32_t>(norm(row))};
    const Key k = keyOf(origin.col, origin.row);
    if (text.empty()) {
        if (Cell* c = find(col, row)) {
            setFormulaOf(*c, k, nullptr);
            dropIfBlank(col, row);
        }
        return true;
    }
    Cell* c = nullptr;
    try {
        const std::shared_ptr<const ssformula::Formula>& shared = forms_.compile(text, origin, resolver());
        c = &at(col, row);
        setFormulaOf(*c, k, shared);
    } catch (const ssformula::FormulaError&) {
        return false;
    }
    const ssformula::Formula* f = c->formula().get();
    // Only a function not built in can change the sheet while the formula
    // runs: then the formula is kept alive and its cell looked up again.
    std::shared_ptr<const ssformula::Formula> held;
    bool lookAgain = f->callsOut;
    if (lookAgain)
        held = c->formula();
    c->data.clear();
    c->changed();
    // Computed at once from the values the cells hold now; only a formula
    // that reads its own cell is a cycle here, longer ones show at recalculation.
    bool self = false;
    for (const ssformula::RefRange& form : f->precedents)
        if (const RangeAddr r = form.at(origin); origin.col >= r.first.col && origin.col <= r.last.col &&
                                                 origin.row >= r.first.row && origin.row <= r.last.row)
            self = true;
    Value result;
    if (self) {
        result = Value::error_(ssformula::ErrorCode::Cycle);
    } else {
        ++calcDepth_;
        BlockCache* outer = blockCache_;
        blockCache_ = nullptr;
        ssformula::Interpreter interp(*this, std::move(setStack_));
        result = interp.run(*f, origin);
        setStack_ = interp.takeStack();
        blockCache_ = outer;
        --calcDepth_;
        if (calcDepth_ == 0 && trimPending_) {
            trimToCounts();
            lookAgain = true;
        }
    }
    if (Cell* now = lookAgain ? find(col, row) : c; now && now->formula().get() == f)
        now->setResult(std::move(result));
    return true;
}

std::string Sheet::formulaText(SS_COORD col, SS_COORD row) const
{
    const Cell* c = find(col, row);
    if (!c || !c->formula())
        return "";
    return ssformula::printFormula(*c->formula(), c->extra->anchor,
                                   {static_cast<int32_t>(norm(col)), static_cast<int32_t>(norm(row))}, resolver());
}

void Sheet::recalcAll()
{
    const uint32_t pass = ++pass_;
    bool replayed = false;
    if (order_.validFor(formulaEpoch_)) {
        if (replayOrder(pass))
            return;
        replayed = true;  // cut short: the rest is walked below, in the same pass
    }
    // Row by row, left to right: the order a reader expects side effects of
    // custom functions in. Kept sorted, with the cells' addresses, until the
    // set of formulas changes (every erase of a formula cell changes it).
    if (rootsDirty_) {
        const std::vector<Key>& keys = formulaKeys();
        sortedRoots_.clear();
        sortedRoots_.reserve(keys.size());
        for (Key k : keys)
            sortedRoots_.push_back(d_.cells.find(k));
        rootsDirty_ = false;
    }
    const std::vector<Cell*> roots = sortedRoots_;  // a callback may change the formulas
    // Recorded by a whole outermost pass only, and kept only when no formula
    // changed and no other pass ran meanwhile (each would leave gaps in it).
    const uint64_t epoch = formulaEpoch_;
    const bool record = !replayed && calcDepth_ == 0;
    if (record)
        order_.startRecording();
    recalcFrom(roots, pass, record ? &order_ : nullptr);
    if (record && formulaEpoch_ == epoch && pass_ == pass)
        order_.finish(epoch);
}

// The formulas in the order the last full pass found, without walking what
// each reads: the pass is a sweep over a list. A callback that changes a
// formula or loads the sheet ends the sweep; the caller then walks the rest.
bool Sheet::replayOrder(uint32_t pass)
{
    enum : uint8_t { kDone = 2 };
    const uint64_t epoch = formulaEpoch_, generation = generation_, layout = layoutEpoch_;
    // Inputs are found by the outermost sweep only, so no list grows under
    // one further out; with the layout unchanged the next sweeps use them.
    const bool findInputs = calcDepth_ == 0 && !order_.inputsValidFor(layout);
    const bool useInputs = order_.inputsValidFor(layout);
    if (findInputs)
        order_.startInputs();
    ++calcDepth_;
    ssformula::Interpreter interp(*this);
    const std::vector<RecalcOrder::Step>& steps = order_.steps();
    bool whole = true;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (formulaEpoch_ != epoch || generation_ != generation) {
            whole = generation_ != generation;  // a load ends the pass altogether
            break;
        }
        const RecalcOrder::Step& step = steps[i];
        // The coming steps' parts lie apart in memory, found without a chain
        // of reads: fetched ahead.
        if (i + 4 < steps.size()) {
            const RecalcOrder::Step& ahead = steps[i + 4];
            __builtin_prefetch(ahead.extra);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.extra) + 64);
            __builtin_prefetch(ahead.formula);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead.formula) + 64);
            __builtin_prefetch(ahead.cell);
        }
        Cell* c = step.cell;
        CellExtra* e = step.extra;
        const ssformula::Formula* f = step.formula;
        std::shared_ptr<const ssformula::Formula> keep;
        if (f->callsOut)
            keep = e->formula;
        if (findInputs) {
            // A formula reading many cells by address keeps none: the list
            // serves the common short formula.
            const size_t begin = order_.inputCount();
            size_t n = 0;
            for (const ssformula::FormulaOp& op : f->code)
                n += op.code == ssformula::OpCode::PushCell || op.code == ssformula::OpCode::PushCellNumber;
            if (n <= RecalcOrder::kMaxInputs)
                for (const ssformula::FormulaOp& op : f->code)
                    if (op.code == ssformula::OpCode::PushCell || op.code == ssformula::OpCode::PushCellNumber) {
                        const CellAddr at = op.cellAt(e->anchor);
                        const Key k = keyOf(at.col, at.row);
                        order_.addInput(k, lookup(k));
                    }
            order_.endStepInputs(i, begin);
        }
        const RecalcOrder::Input* outerBegin = stepInputsBegin_;
        const RecalcOrder::Input* outerEnd = stepInputsEnd_;
        const uint64_t outerLayout = stepInputsLayout_;
        if (findInputs || useInputs) {
            stepInputsBegin_ = order_.inputsBegin(step);
            stepInputsEnd_ = order_.inputsEnd(step);
            stepInputsLayout_ = layout;
        }
        Value r = step.cyclic ? Value::error_(ssformula::ErrorCode::Cycle) : interp.run(*f, e->anchor);
        stepInputsBegin_ = outerBegin;
        stepInputsEnd_ = outerEnd;
        stepInputsLayout_ = outerLayout;
        if (generation_ != generation)
            break;
        if (formulaEpoch_ == epoch) {
            c->setResult(std::move(r));
            e->calcPass = pass;
            e->calcState = kDone;
            continue;
        }
        // A callback changed formulas, maybe this one and its marks with it.
        if (c->formula().get() == f)
            c->setResult(std::move(r));
        if (c->extra) {
            c->extra->calcPass = pass;
            c->extra->calcState = kDone;
        }
    }
    --calcDepth_;
    if (findInputs && whole && layoutEpoch_ == layout && formulaEpoch_ == epoch)
        order_.finishInputs(layout);
    if (calcDepth_ == 0 && trimPending_)
        trimToCounts();
    return whole;
}

void Sheet::recalcCell(SS_COORD col, SS_COORD row)
{
    Cell* c = validCell(col, row) ? find(col, row) : nullptr;
    if (c)
        recalcFrom({c}, ++pass_);
}

void Sheet::changed()
{
    if (d_.options[SSB_AUTOCALC] && !d_.formulas.empty() && calcDepth_ == 0)
        recalcAll();
}

void Sheet::collectFormulaCells(const RangeAddr& r, std::vector<Cell*>& out)
{
    auto take = [&](Key k) {
        Cell* c = lookup(k);
        if (c && c->formula())
            out.push_back(c);
    };
    if (r.first == r.last) {
        take(keyOf(r.first.col, r.first.row));
        return;
    }
    const int64_t area =
        (static_cast<int64_t>(r.last.col) - r.first.col + 1) * (static_cast<int64_t>(r.last.row) - r.first.row + 1);
    if (area <= static_cast<int64_t>(d_.formulas.size())) {
        for (int32_t row = r.first.row; row <= r.last.row; ++row)
            for (int32_t col = r.first.col; col <= r.last.col; ++col)
                take(keyOf(col, row));
        return;
    }
    for (Key k : formulaKeys()) {
        const int32_t col = colOf(k), row = rowOf(k);
        if (col >= r.first.col && col <= r.last.col && row >= r.first.row && row <= r.last.row)
            take(k);
    }
}

// Every cell of the block, in row order, when walking its addresses is the
// cheaper way; then the list serves the formula's own reading of the block
// too. Otherwise only its formula cells, and false.
bool Sheet::collectBlock(const RangeAddr& r, std::vector<Cell*>& out)
{
    const int64_t area =
        (static_cast<int64_t>(r.last.col) - r.first.col + 1) * (static_cast<int64_t>(r.last.row) - r.first.row + 1);
    if (area > static_cast<int64_t>(d_.cells.size())) {
        collectFormulaCells(r, out);
        return false;
    }
    // Found once and kept until a cell is added or erased, within a budget
    // of a few times the sheet's cells.
    if (blockListsEpoch_ != layoutEpoch_) {
        blockLists_.clear();
        blockListCells_ = 0;
        blockListsEpoch_ = layoutEpoch_;
    }
    const BlockKey key{r};
    if (auto it = blockLists_.find(key); it != blockLists_.end()) {
        out.insert(out.end(), it->second.begin(), it->second.end());
        return true;
    }
    const size_t from = out.size();
    for (int32_t row = r.first.row; row <= r.last.row; ++row)
        for (int32_t col = r.first.col; col <= r.last.col; ++col) {
            if (Cell* c = d_.cells.find(keyOf(col, row)))
                out.push_back(c);
        }
    const size_t found = out.size() - from;
    if (blockListCells_ + found <= std::max<size_t>(4 * d_.cells.size(), 4096)) {
        blockListCells_ += found;
        blockLists_.emplace(key, std::vector<Cell*>(out.begin() + static_cast<std::ptrdiff_t>(from), out.end()));
    }
    return true;
}

// Depth-first over the formulas each formula reads, with an explicit stack
// so a chain of any length runs on the default stack; a formula is
// evaluated when all it reads is done. Meeting a formula that is still
// open means a cycle: the cell that closes it gets the error, and the
// error flows on to the others through their reads.
//
// Cells are held by pointer: while a recalculation runs no cell is erased
// (erasing waits for calcDepth_ 0) and the map's nodes do not move. Only a
// callback that replaces the whole sheet (a load) ends the pass.
void Sheet::recalcFrom(const std::vector<Cell*>& roots, uint32_t pass, RecalcOrder* record)
{
    enum : uint8_t { kUnseen = 0, kOpen = 1, kDone = 2 };
    struct Frame {
        Cell* cell;
        size_t childBegin;
        size_t softBegin;  // children from here on were only referenced, not read
        size_t next;
        size_t blockBegin;  // its blocks in `blocks`
        size_t blockEnd;
        bool cyclic;
    };
    const uint64_t generation = generation_;
    ++calcDepth_;
    std::vector<Frame> stack;
    std::vector<Cell*> children;
    std::vector<BlockCache::Block> blocks;
    ssformula::Interpreter interp(*this);
    auto stateOf = [&](const Cell& c) {
        return c.extra->calcPass == pass ? c.extra->calcState : static_cast<uint8_t>(kUnseen);
    };
    auto open = [&](Cell& c) {
        c.extra->calcPass = pass;
        c.extra->calcState = kOpen;
        const size_t begin = children.size();
        const size_t blockBegin = blocks.size();
        const CellAddr anchor = c.extra->anchor;
        for (const ssformula::RefRange& form : c.formula()->precedents) {
            const RangeAddr r = form.at(anchor);
            if (r.first == r.last) {
                collectFormulaCells(r, children);
                continue;
            }
            const size_t from = children.size();
            if (collectBlock(r, children))
                blocks.push_back({r, from, children.size()});
        }
        const size_t soft = children.size();
        // A reference handed to a function may be its value or just its
        // address: computed first when it can be, never a cycle.
        for (const ssformula::RefRange& r : c.formula()->referenced)
            collectFormulaCells(r.at(anchor), children);
        stack.push_back({&c, begin, soft, begin, blockBegin, blocks.size(), false});
    };
    for (size_t i = 0; i < roots.size(); ++i) {
        // Roots were taken before the pass; a load in a callback ends it.
        if (generation_ != generation)
            break;
        fetchAhead(i, roots.size(), [&](size_t at) { return roots[at]; });
        Cell* root = roots[i];
        if (!root->formula() || stateOf(*root) != kUnseen)
            continue;
        open(*root);
        while (!stack.empty()) {
            Frame& top = stack.back();
            if (top.next < children.size()) {
                // A block's formulas are walked like the roots: fetched ahead.
                const size_t at = top.next;
                fetchAhead(at, children.size(), [&](size_t k) { return children[k]; });
                const bool soft = top.next >= top.softBegin;
                Cell* cc = children[top.next++];
                if (!cc->formula())
                    continue;
                const uint8_t st = stateOf(*cc);
                if (st == kOpen)
                    top.cyclic = top.cyclic || !soft;
                else if (st == kUnseen)
                    open(*cc);
                continue;
            }
            const Frame done = stack.back();
            stack.pop_back();
            Cell* c = done.cell;
            if (!c->formula()) {
                children.resize(done.childBegin);
                blocks.resize(done.blockBegin);
                continue;
            }
            // A formula that calls out may be replaced by its own callback: keep it alive.
            const ssformula::Formula* f = c->formula().get();
            std::shared_ptr<const ssformula::Formula> keep;
            if (f->callsOut)
                keep = c->formula();
            Value r;
            if (done.cyclic) {
                r = Value::error_(ssformula::ErrorCode::Cycle);
            } else {
                // The blocks it reads were just walked: read them from that list.
                BlockCache cache{blocks.data() + done.blockBegin, blocks.data() + done.blockEnd, children.data(),
                                 d_.cells.size(), generation_};
                BlockCache* outer = blockCache_;
                blockCache_ = &cache;
                r = interp.run(*f, c->extra->anchor);
                blockCache_ = outer;
            }
            children.resize(done.childBegin);
            blocks.resize(done.blockBegin);
            if (generation_ != generation) {
                stack.clear();
                break;
            }
            if (c->formula().get() == f)
                c->setResult(std::move(r));
            if (c->extra) {
                c->extra->calcPass = pass;
                c->extra->calcState = kDone;
            }
            if (record)
                record->record(c, done.cyclic);
        }
    }
    --calcDepth_;
    if (calcDepth_ == 0 && trimPending_)
        trimToCounts();
}

void Sheet::rebuildFormulaSet()
{
    // Called after every change that moves or erases cells.
    layoutChanged();
    ++formulaEpoch_;
    rootsDirty_ = true;
    d_.formulas.clear();
    d_.cells.forEach([this](Key k, const Cell& c) {
        if (c.formula())
            d_.formulas.add(k);
    });
}

const std::vector<Key>& Sheet::formulaKeys()
{
    return d_.formulas.compact([this](Key k) {
        const Cell* c = d_.cells.find(k);
        return c && c->formula();
    });
}

// Moves every cell, size and span at or after `at` by delta along one axis;
// what leaves 1..count is dropped.
void Sheet::shift(bool cols, SS_COORD at, int delta)
{
    const SS_COORD limit = cols ? d_.maxCols : d_.maxRows;
    CellStore moved;
    d_.cells.forEach([&](Key k, Cell& c) {
        int64_t col = colOf(k), row = rowOf(k);
        int64_t& v = cols ? col : row;
        if (v >= at) {
            if (delta < 0 && v == at)
                return;
            v += delta;
            if (v > limit || v < 1)
                return;
        }
        moved.emplace(keyOf(static_cast<int32_t>(col), static_cast<int32_t>(row)), std::move(c));
    });
    d_.cells = std::move(moved);
    rebuildFormulaSet();
    auto& sizes = cols ? d_.colWidths : d_.rowHeights;
    std::map<SS_COORD, double> newSizes;
    for (const auto& [index, v] : sizes) {
        SS_COORD i = index;
        if (i >= at) {
            if (delta < 0 && i == at)
                continue;
            i += delta;
            if (i > limit)
                continue;
        }
        newSizes[i] = v;
    }
    sizes = std::move(newSizes);
    std::vector<Span> spans;
    for (Span s : d_.spans) {
        SS_COORD& v = cols ? s.col : s.row;
        if (v >= at) {
            if (delta < 0 && v == at)
                continue;
            v += delta;
            if (v > limit)
                continue;
        }
        spans.push_back(s);
    }
    d_.spans = std::move(spans);
}

bool Sheet::insertCol(SS_COORD col)
{
    col = norm(col);
    if (col < 1 || col > d_.maxCols || calcDepth_ > 0)
        return false;
    shift(true, col, 1);
    return true;
}
bool Sheet::deleteCol(SS_COORD col)
{
    col = norm(col);
    if (col < 1 || col > d_.maxCols || calcDepth_ > 0)
        return false;
    shift(true, col, -1);
    return true;
}
bool Sheet::insertRow(SS_COORD row)
{
    row = norm(row);
    if (row < 1 || row > d_.maxRows || calcDepth_ > 0)
        return false;
    shift(false, row, 1);
    return true;
}
bool Sheet::deleteRow(SS_COORD row)
{
    row = norm(row);
    if (row < 1 || row > d_.maxRows || calcDepth_ > 0)
        return false;
    shift(false, row, -1);
    return true;
}

void Sheet::setMaxCols(SS_COORD n)
{
    const bool shrink = std::max<SS_COORD>(0, n) < d_.maxCols;
    d_.maxCols = std::max<SS_COORD>(0, n);
    if (shrink)
        trimToCounts();
}

void Sheet::setMaxRows(SS_COORD n)
{
    const bool shrink = std::max<SS_COORD>(0, n) < d_.maxRows;
    d_.maxRows = std::max<SS_COORD>(0, n);
    if (shrink)
        trimToCounts();
}

// Drops what lies past the counts; while a recalculation holds cells by
// address this waits until it ends.
void Sheet::trimToCounts()
{
    if (calcDepth_ > 0) {
        trimPending_ = true;
        return;
    }
    trimPending_ = false;
    const SS_COORD cols = d_.maxCols, rows = d_.maxRows;
    d_.cells.eraseIf([=](Key k, const Cell&) { return colOf(k) > cols || rowOf(k) > rows; });
    rebuildFormulaSet();
    std::erase_if(d_.colWidths, [=](const auto& e) { return e.first > cols; });
    std::erase_if(d_.rowHeights, [=](const auto& e) { return e.first > rows; });
    std::erase_if(d_.spans, [=](const Span& sp) { return sp.col > cols || sp.row > rows; });
}

bool Sheet::copyRange(SS_COORD c1, SS_COORD r1, SS_COORD c2, SS_COORD r2, SS_COORD dc, SS_COORD dr, bool swap)
{
    if (!normRange(c1, r1, c2, r2))
        return false;
    dc = norm(dc);
    dr = norm(dr);
    const SS_COORD w = c2 - c1, h = r2 - r1;
    if (!validCell(dc, dr) || !validCell(dc + w, dr + h) || calcDepth_ > 0)
        return false;
    // Through buffers, so overlapping blocks copy as a whole.
    auto grab = [&](SS_COORD col, SS_COORD row) {
        std::vector<std::pair<bool, Cell>> buf;
        buf.reserve(static_cast<size_t>((w + 1) * (h + 1)));
        for (SS_COORD y = 0; y <= h; ++y)
            for (SS_COORD x = 0; x <= w; ++x) {
                const Cell* c = find(col + x, row + y);
                buf.emplace_back(c != nullptr, c ? *c : Cell());
            }
        return buf;
    };
    auto put = [&](SS_COORD col, SS_COORD row, std::vector<std::pair<bool, Cell>>& buf) {
        size_t i = 0;
        for (SS_COORD y = 0; y <= h; ++y)
            for (SS_COORD x = 0; x <= w; ++x, ++i) {
                const Key k = keyOf(col + x, row + y);
                if (buf[i].first)
                    d_.cells[k] = std::move(buf[i].second);
                else
                    d_.cells.erase(k);
            }
    };
    auto src = grab(c1, r1);
    layoutChanged();
    if (swap) {
        auto dst = grab(dc, dr);
        put(c1, r1, dst);
    }
    put(dc, dr, src);
    rebuildFormulaSet();
    return true;
}

const Span* Sheet::spanAt(SS_COORD col, SS_COORD row) const
{
    col = norm(col);
    row = norm(row);
    for (const Span& s : d_.spans)
        if (col >= s.col && col < s.col + s.numCols && row >= s.row && row < s.row + s.numRows)
            return &s;
    return nullptr;
}

Value Sheet::cellValue(CellAddr a)
{
    if (a.col < 1 || a.row < 1 || a.col > d_.maxCols || a.row > d_.maxRows)
        return Value::error_(ssformula::ErrorCode::Ref);
    const Cell* c = inputCell(keyOf(a.col, a.row));
    return c ? valueOfCell(*c) : Value();
}

// Arithmetic reads a number where the cell keeps it: no value is made and
// no text copied.
bool Sheet::cellNumber(CellAddr a, double& out)
{
    if (a.col < 1 || a.row < 1 || a.col > d_.maxCols || a.row > d_.maxRows)
        return false;
    const Key k = keyOf(a.col, a.row);
    const Cell* c = inputCell(k);
    if (!c) {
        out = 0;
        return true;
    }
    if (CellStore::knownNumber(c, k, out))
        return true;
    if (const CellExtra* e = c->calc()) {
        const Value& v = e->result;
        if (v.kind == ssformula::ValueKind::Number || v.kind == ssformula::ValueKind::Bool ||
            v.kind == ssformula::ValueKind::Empty || (v.kind == ssformula::ValueKind::String && v.numericText)) {
            out = v.number;
            return true;
        }
        return false;
    }
    if (c->data.empty()) {
        out = 0;
        return true;
    }
    return c->readsAsNumber(out);
}

Value Sheet::valueOfCell(const Cell& c) const
{
    if (const CellExtra* e = c.calc())
        return e->result;
    if (c.data.empty())
        return Value();
    double number;
    if (!c.readsAsNumber(number))
        return Value::string_(c.data);
    const SS_CELLTYPE* t = typeOf(&c);
    if (t && (isNumericType(t->Type) || t->Type == SS_TYPE_CHECKBOX))
        return Value::number_(number);
    // Text cells keep text, even when it reads as a number; built in place,
    // so the text is copied once.
    Value v;
    v.kind = ssformula::ValueKind::String;
    v.text = c.data;
    v.number = number;
    v.numericText = true;
    return v;
}

template <class Take, class Down>
bool Sheet::walkRange(const RangeAddr& r, Take take, Down down)
{
    if (r.first.col < 1 || r.first.row < 1 || r.last.col > d_.maxCols || r.last.row > d_.maxRows)
        return false;
    const int64_t area =
        (static_cast<int64_t>(r.last.col) - r.first.col + 1) * (static_cast<int64_t>(r.last.row) - r.first.row + 1);
    // A cell added since the block was walked would be missed: the list
    // serves only while the sheet holds the same cells.
    if (const BlockCache* bc = blockCache_; bc && bc->cellCount == d_.cells.size() && bc->generation == generation_) {
        for (const BlockCache::Block* b = bc->begin; b != bc->end; ++b) {
            if (!(b->range.first == r.first && b->range.last == r.last))
                continue;
            for (size_t i = b->from; i < b->to; ++i)
                if (!take(*bc->cells[i]))
                    return true;
            return true;
        }
    }
    // A column's cells lie side by side in the store: read there, without
    // a list or a look-up per cell.
    if (r.first.col == r.last.col && area <= static_cast<int64_t>(d_.cells.size())) {
        down(r.first.col, r.first.row, r.last.row);
        return true;
    }
    // The block's cells as a pass collected them, while no cell was added
    // or erased since.
    if (blockListsEpoch_ == layoutEpoch_) {
        if (auto it = blockLists_.find(BlockKey{r}); it != blockLists_.end()) {
            // The cells lie apart from the list: fetched ahead.
            const std::vector<Cell*>& cells = it->second;
            for (size_t i = 0; i < cells.size(); ++i) {
                if (i + 16 < cells.size())
                    __builtin_prefetch(cells[i + 16]);
                if (!take(*cells[i]))
                    return true;
            }
            return true;
        }
    }
    if (area <= static_cast<int64_t>(d_.cells.size())) {
        for (int32_t row = r.first.row; row <= r.last.row; ++row)
            for (int32_t col = r.first.col; col <= r.last.col; ++col) {
                if (Cell* c = d_.cells.find(keyOf(col, row)); c && !take(*c))
                    return true;
            }
        return true;
    }
    std::vector<Key> keys;
    d_.cells.forEach([&](Key k, const Cell&) {
        const int32_t col = colOf(k), row = rowOf(k);
        if (col >= r.first.col && col <= r.last.col && row >= r.first.row && row <= r.last.row)
            keys.push_back(k);
    });
    std::sort(keys.begin(), keys.end());
    for (Key k : keys)
        if (!take(*d_.cells.find(k)))
            break;
    return true;
}

bool Sheet::forEachInRange(const RangeAddr& r, const std::function<bool(const Value&)>& visit)
{
    // Cells keep text; in a block, text that reads as a number counts as one,
    // also when a formula passed it on.
    const auto take = [&](const Cell& c) {
        if (const CellExtra* e = c.calc()) {
            const Value& v = e->result;
            if (v.kind == ssformula::ValueKind::String && v.numericText)
                return visit(Value::number_(v.number));
            return v.kind == ssformula::ValueKind::Empty || visit(v);
        }
        if (c.data.empty())
            return true;
        Value v = valueOfCell(c);
        if (v.kind == ssformula::ValueKind::String && v.numericText)
            return visit(Value::number_(v.number));
        return visit(v);
    };
    return walkRange(r, take,
                     [&](int32_t col, int32_t first, int32_t last) { d_.cells.forEachDown(col, first, last, take); });
}

// As forEachInRange gives them, but a cell's number is read where it lies:
// no value, and no copy of its text, is made on the way to SUM and its kin.
bool Sheet::numbersInRange(const RangeAddr& r, std::vector<double>& out, Value& failure)
{
    const auto ofFormula = [&](const Cell& c) {
        const Value& v = c.calc()->result;
        if (v.kind == ssformula::ValueKind::Number || v.kind == ssformula::ValueKind::Bool ||
            (v.kind == ssformula::ValueKind::String && v.numericText)) {
            out.push_back(v.number);
        } else if (v.kind == ssformula::ValueKind::Error) {
            failure = v;
            return false;
        }
        return true;
    };
    const auto take = [&](const Cell& c) {
        if (c.calc())
            return ofFormula(c);
        if (double x; !c.data.empty() && c.readsAsNumber(x))
            out.push_back(x);
        return true;
    };
    // Down a column the numbers are read from the store's blocks.
    return walkRange(r, take, [&](int32_t col, int32_t first, int32_t last) {
        d_.cells.forEachNumberDown(
            col, first, last, [&](double x) { out.push_back(x); }, ofFormula);
    });
}

bool Sheet::callFunction(const std::string& name, std::vector<Value>& args, Value& result)
{
    auto it = customs_.find(name);
    if (it == customs_.end())
        return false;
    const CustomFunction fn = it->second;  // a callback may register again
    if (static_cast<int>(args.size()) < fn.minArgs || static_cast<int>(args.size()) > fn.maxArgs) {
        result = Value::error_(ssformula::ErrorCode::Args);
        return true;
    }
    int& depth = evaluationDepth();
    if (depth >= kMaxEvaluationDepth) {
        result = Value::error_(ssformula::ErrorCode::Custom);
        return true;
    }
    ++depth;
    bool ok = callCustom(*this, fn, args, result);
    --depth;
    if (!ok)
        result = Value::error_(ssformula::ErrorCode::Custom);
    return true;
}

}  // namespace trxspread
