// VlStandardsSSCalc.cpp - computing the Calc cells of a standard and running child standards.
#include <algorithm>
#include <charconv>
#include <iterator>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fpspread.h>

#include "Trx_Settings.h"
#include "Trx_Timer.h"
#include "frame/StandardsTimers.h"
#include "common/Trx_FileHelpers.h"
#include "standards/SSCustomFunctions.h"
#include "standards/WholeWordReplacer.h"
#include "standards/StandardsHelpers.h"
#include "standards/VlCellValueReader.h"
#include "standards/StandardsMessages.h"
#include "standards/StartDlgStandardsSS.h"
#include "standards/VlDlgStandardsData.h"
#include "standards/VlStandardsSS.h"

namespace {

const char* const kCallChild = "CallChild";

// The standards whose Calc pass is running, outermost first: a child that is
// already among them (or one past the depth limit) would never end. A plain
// static, so the host's unloading of the module frees it.
std::vector<std::string>& runningStandards()
{
    static std::vector<std::string> chain;
    return chain;
}

class RunningStandard {
public:
    explicit RunningStandard(const Trx_String& path) { runningStandards().push_back(path.str()); }
    ~RunningStandard() { runningStandards().pop_back(); }
    RunningStandard(const RunningStandard&) = delete;
    RunningStandard& operator=(const RunningStandard&) = delete;
};

// FNV-1a of the text folded: names are short.
size_t foldedHash(std::string_view text)
{
    size_t hash = 14695981039346656037ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(trxFoldCase(c))) * 1099511628211ull;
    return hash;
}

// Bytes that are alike need no folding, as most of a name's are.
inline bool equalFolded(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && trxFoldCase(a[i]) != trxFoldCase(b[i]))
            return false;
    return true;
}

// The column's letters as getAlfabet gives them, then the row number: a
// cell's address, written in one go.
Trx_String cellAddress(int column, int row)
{
    char letters[16];
    int count = 0;
    for (int c = column; c > 0; c = (c - 1) / 26)
        letters[count++] = static_cast<char>('A' + (c - 1) % 26);
    char text[32];
    int length = 0;
    while (count > 0)
        text[length++] = letters[--count];
    const char* end = std::to_chars(text + length, text + sizeof text, row).ptr;
    return Trx_String(std::string(text, static_cast<size_t>(end - text)));
}

// The cell whose address, as getAlfabet and the row number write it, is
// the word (ASCII case ignored), when that cell lies within cols and rows.
bool addressedCell(const std::string& word, long long cols, long long rows, long long& col, long long& row)
{
    size_t i = 0;
    col = 0;
    for (; i < word.size(); ++i) {
        const char c = trxFoldCase(word[i]);
        if (c < 'a' || c > 'z')
            break;
        col = col * 26 + (c - 'a' + 1);
        if (col > cols)
            return false;
    }
    if (i == word.size() || (word[i] == '0' && i + 1 < word.size()))
        return false;  // no digits, or a leading zero no row number has
    row = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        row = row * 10 + (word[i] - '0');
        if (row > rows)
            return false;
    }
    return true;
}

bool isRunning(const Trx_String& path)
{
    for (const std::string& running : runningStandards())
        if (path.equal(running, false))
            return true;
    return false;
}

// Times steps that follow one another: the clock reading that ends one
// starts the next, so each step still measures its own span with half the
// readings. The step running last ends with the object.
class StepTimers {
public:
    StepTimers() = default;
    StepTimers(const StepTimers&) = delete;
    StepTimers& operator=(const StepTimers&) = delete;
    ~StepTimers() { stop(); }

    void next(Trx_Timer& timer)
    {
        const Trx_Timer::Clock::time_point now = Trx_Timer::Clock::now();
        if (current_)
            current_->end(now);
        current_ = &timer;
        timer.start(now);
    }
    void stop()
    {
        if (current_)
            current_->end(Trx_Timer::Clock::now());
        current_ = nullptr;
    }

private:
    Trx_Timer* current_ = nullptr;
};

Trx_String trimBlanks(const Trx_String& text)
{
    const std::string& s = text.str();
    size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return Trx_String();
    size_t last = s.find_last_not_of(" \t");
    return Trx_String(s.substr(first, last - first + 1));
}

}  // namespace

Trx_StringArray VlStandardsSS::getNativeFunctions()
{
    Trx_StringArray names;
    names.append(kCallChild);
    return names;
}

Acad::ErrorStatus VlStandardsSS::getNativeFunctionName(int index, Trx_String& name)
{
    if (index != 0)
        return Acad::eNotApplicable;
    name = kCallChild;
    return Acad::eOk;
}

int VlStandardsSS::getNativeFunctionIndex(const Trx_String& name)
{
    return name.equal(kCallChild, false) ? 0 : 3;
}

Acad::ErrorStatus VlStandardsSS::registerFunctions()
{
    int count = 0;
    const VlCustomFunction* functions = customFunctions(count);
    for (int i = 0; i < count; ++i)
        SSAddCustomFunctionExt(sheetWindow(), functions[i].name, functions[i].minArgs, functions[i].maxArgs,
                               functions[i].func, 0);
    return Acad::eOk;
}

bool VlStandardsSS::findDuplicates(Trx_StringArray& names) const
{
    Trx_StringArray all;
    getVarNames(all);
    return vlstd::hasDuplicates(all, names);
}

void VlStandardsSS::removeDuplicates()
{
    Trx_StringArray all;
    getVarNames(all);
    std::vector<int> indices = vlstd::getDuplicates(all);
    for (auto it = indices.rbegin(); it != indices.rend(); ++it)
        removeVarCell(*it);
}

void VlStandardsSS::reportDuplicates(const Trx_StringArray& duplicates)
{
    Trx_String text = "There were duplicate variable names found in the standards file ";
    text += m_path;
    text += ".\nThe duplicates will be ignored. Please correct this file.\n";
    text += "Duplicate variable names:\n\n";
    text += arrToStr(duplicates, "\n");
    MessageBox(text.c_str(), "Variable names must be unique", MB_OK | MB_ICONEXCLAMATION);
}

void VlStandardsSS::reportEquationFailed(int row, const Trx_String& name, const Trx_String& expression) const
{
    if (!standardsShowErrors())
        return;
    Trx_String text = "The following equation failed:\n";
    if (!name.isEmpty())
        text += name + " = ";
    text += expression + "\n";
    text += "Spreadsheet : " + m_path + " (line: " + Trx_String(row) + ")\n";
    text += "Here's a tip for finding the cause :\n";
    text +=
        "If this equation contains variable names, then the translator does not know the value of "
        "the variable. Make sure the variable exists either in input, output, local declarations or "
        "among the gen_ variables.";
    standardsMessageBox(text);
}

Acad::ErrorStatus VlStandardsSS::calculate()
{
    {
        Trx_FunctionTimer timer(gRegisterFuntions);
        registerFunctions();
    }
    {
        Trx_FunctionTimer timer(gFindDuplicates);
        // A variable repeats a name when the first of its name comes before
        // it: the index of the names the pass looks variables up in tells,
        // and it serves the pass when nothing is removed.
        m_namesIndexed = false;
        indexNames();
        bool repeated = false;
        for (size_t i = 0; i < m_firstOfIndex.size() && !repeated; ++i)
            repeated = m_firstOfIndex[i] != static_cast<int>(i);
        if (repeated) {
            // The duplicates are found once for the message and the removal.
            Trx_StringArray all;
            getVarNames(all);
            const std::vector<int> indices = vlstd::getDuplicates(all);
            Trx_StringArray duplicates;
            vlstd::hasDuplicates(all, duplicates);
            reportDuplicates(duplicates);
            for (auto it = indices.rbegin(); it != indices.rend(); ++it)
                removeVarCell(*it);
            m_namesIndexed = false;
        }
    }

    // Finding the marker writes nothing, so one list of the stored cells
    // serves it and the pass.
    const StoredCells cells = getStoredCells(true);
    VlCellValueReader reader(*this);
    int calcMarker = -1;
    if (isCreated()) {
        const Trx_String marker = "Calc";
        findMarkers(cells, reader, &marker, &calcMarker, 1);
    }
    if (calcMarker < 0) {
        m_namesIndexed = false;
        return Acad::eNotApplicable;
    }
    const int calcRow = calcMarker + 1;

    Trx_FunctionTimer timer(gCalcCells);
    RunningStandard running(m_path);
    // Row by row over the cells that exist: a sheet may declare millions. A
    // pass writes only into cells that hold a declaration or an equation, so
    // the cells listed before it are the ones it meets; nor does it change
    // the sheet's shape, so one reader serves all its cells.
    m_inCalcPass = true;
    m_addressesKnown = false;
    for (const auto& [col, row] : cells)
        if (row >= calcRow && col >= 1)
            calcCell(col, row, reader);
    m_inCalcPass = false;
    m_addressesKnown = false;
    m_namesIndexed = false;
    m_nameSlots.clear();
    return Acad::eOk;
}

void VlStandardsSS::indexNames()
{
    if (m_namesIndexed)
        return;
    const size_t count = static_cast<size_t>(m_varCells.length());
    size_t slots = 16;
    while (slots < 2 * count)
        slots *= 2;
    m_nameSlots.assign(slots, -1);
    m_firstOfIndex.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const std::string& name = m_varCells[static_cast<int>(i)].name.str();
        for (size_t slot = foldedHash(name) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
            int& place = m_nameSlots[slot];
            if (place < 0)
                place = static_cast<int>(i);
            else if (!equalFolded(m_varCells[place].name.str(), name))
                continue;
            m_firstOfIndex[i] = place;
            break;
        }
    }
    m_namesIndexed = true;
}

int VlStandardsSS::firstOfName(std::string_view name) const
{
    if (m_nameSlots.empty())
        return -1;
    const size_t mask = m_nameSlots.size() - 1;
    for (size_t slot = foldedHash(name) & mask;; slot = (slot + 1) & mask) {
        const int place = m_nameSlots[slot];
        if (place < 0 || equalFolded(m_varCells[place].name.str(), name))
            return place;
    }
}

bool VlStandardsSS::findVariable(const Trx_String& name, int& index)
{
    if (!m_inCalcPass)
        return m_varCells.findVarCell(name, index) == Acad::eOk;
    // The variables stay as they are while the pass runs.
    indexNames();
    const int first = firstOfName(name.str());
    if (first < 0)
        return false;
    index = first;
    return true;
}

Acad::ErrorStatus VlStandardsSS::calcCell(int column, int row)
{
    VlCellValueReader reader(*this);
    return calcCell(column, row, reader);
}

Acad::ErrorStatus VlStandardsSS::calcCell(int column, int row, VlCellValueReader& reader)
{
    Trx_String text;
    if (!reader.read(column, row, text) || text.isEmpty())
        return Acad::eNotApplicable;

    // The steps below are timed one after the other.
    StepTimers steps;
    Trx_String name, expression;
    bool calculable = false;
    steps.next(gCalcCellSplitSymbol);
    calculable = splitStringAtSymbol(text, "=", name, expression, true);
    if (!calculable) {
        name = "";
        expression = text;
    }
    int index = -1;
    steps.next(gCalcCellFindVarCell);
    // A variable without a name cannot be the target of a formula.
    if (calculable && (name.isEmpty() || !findVariable(name, index)))
        calculable = false;
    Trx_String nativeName;
    steps.next(gCalcCellFindFunctions);
    static const Trx_StringArray natives = getNativeFunctions();
    const bool native = vlstd::hasASubstr(expression, natives, nativeName);
    if (native) {
        steps.next(gCalcCellCalcNativeFunctions);
        const Acad::ErrorStatus es = callChild(expression, nativeName);
        steps.stop();
        if (es == Acad::eOk)
            return Acad::eOk;
        reportEquationFailed(row, name, expression);
        return Acad::eNotApplicable;
    }
    if (!calculable) {
        steps.stop();
        reportEquationFailed(row, name, expression);
        return Acad::eNotApplicable;
    }

    steps.next(gCalcCellCalcFunctionsPrepare);
    VlVarCell& variable = m_varCells[index];
    if (variable.valueType == VlStringType)
        setEditTypeCell(column, row);
    else
        setNumberTypeCell(column, row, 7, false);
    replaceVariables(expression);

    Trx_String value;
    steps.next(gCalcCellCalcFunctions);
    if (!SSSetFormula(sheetWindow(), column, row, expression.c_str(), TRUE)) {
        reportEquationFailed(row, name, expression);
        return Acad::eNotApplicable;
    }
    // The control accepts a formula that names an unknown variable and
    // shows its error value; that value must not reach the variable.
    if (!reader.read(column, row, value) || value == SS_ERROR_TEXT) {
        reportEquationFailed(row, name, expression);
        return Acad::eNotApplicable;
    }
    steps.stop();
    return variable.setNewValue(*this, value) == Acad::eOk ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus VlStandardsSS::replaceVariables(Trx_String& expression)
{
    if (!m_addressesKnown)
        listAddresses();
    {
        Trx_FunctionTimer timer(gCalcCellReplaceVariables);
        if (m_wordAddresses)
            replaceWordsByAddresses(expression);
        else
            m_addressReplacer->replace(expression);
    }
    m_addressesKnown = m_inCalcPass;
    return Acad::eOk;
}

void VlStandardsSS::listAddresses()
{
    const int count = m_varCells.length();
    // Names that are the address of a variable's cell, by that cell: the
    // last place of each.
    std::unordered_map<long long, int> lastOfCell;
    long long cols = 0, rows = 0;
    for (int i = 0; i < count; ++i) {
        cols = std::max<long long>(cols, m_varCells[i].column);
        rows = std::max<long long>(rows, m_varCells[i].row);
    }
    {
        // Looking at the names serves in place of listing them, unless
        // the replacer needs them.
        Trx_FunctionTimer timer(gCalcCellGetVarNames);
        m_wordAddresses = true;
        std::fill(std::begin(m_nameStarts), std::end(m_nameStarts), false);
        for (int i = 0; i < count; ++i) {
            const std::string& name = m_varCells[i].name.str();
            if (isBlankName(name))
                continue;
            if (!std::all_of(name.begin(), name.end(), isWordChar)) {
                m_wordAddresses = false;
                break;
            }
            m_nameStarts[static_cast<unsigned char>(trxFoldCase(name[0]))] = true;
            long long col = 0, row = 0;
            if (addressedCell(name, cols, rows, col, row))
                lastOfCell[col * (rows + 1) + row] = i;
        }
    }

    // Each name's address is that of the first variable of the name, as
    // getVarCoordName gives it; one pass over the list finds them all,
    // the index of the Calc pass when one runs.
    Trx_FunctionTimer coordsTimer(gCalcCellGetVarCoords);
    if (!m_inCalcPass)
        m_namesIndexed = false;  // the variables may have changed since
    indexNames();
    std::vector<Trx_String> addresses;
    addresses.reserve(static_cast<size_t>(count));
    StepTimers each;  // one address after the other
    for (int i = 0; i < count; ++i) {
        each.next(gCalcCellGetVarCoordName);
        const VlVarCell& cell = m_varCells[m_firstOfIndex[static_cast<size_t>(i)]];
        addresses.push_back(cellAddress(cell.column, cell.row));
        // A later name that is this address would replace it again.
        if (!lastOfCell.empty()) {
            const auto later = lastOfCell.find(static_cast<long long>(cell.column) * (rows + 1) + cell.row);
            if (later != lastOfCell.end() && later->second > i)
                m_wordAddresses = false;
        }
    }
    each.stop();
    if (m_wordAddresses) {
        m_addresses = std::move(addresses);
        m_addressReplacer.reset();
        return;
    }
    // Otherwise the replacer takes the names in list order.
    std::vector<Trx_String> names;
    {
        Trx_FunctionTimer timer(gCalcCellGetVarNames);
        names.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i)
            names.push_back(m_varCells[i].name);
    }
    m_addressReplacer = std::make_unique<WholeWordReplacer>(std::move(names), std::move(addresses), false);
}

void VlStandardsSS::replaceWordsByAddresses(Trx_String& text) const
{
    const std::string& s = text.str();
    // The result goes together in place when short, as a formula is.
    char shortOut[256];
    std::string longOut;
    size_t length = 0;
    const auto put = [&](const char* from, size_t count) {
        if (longOut.empty() && length + count <= sizeof shortOut) {
            for (size_t k = 0; k < count; ++k)  // a few bytes at a time
                shortOut[length + k] = from[k];
        } else {
            if (longOut.empty())
                longOut.assign(shortOut, length);
            longOut.append(from, count);
        }
        length += count;
    };
    size_t copied = 0;  // s up to here is put
    forEachWordStartingAs(s, m_nameStarts, [&](size_t begin, size_t end) {
        const int first = firstOfName(std::string_view(s).substr(begin, end - begin));
        if (first < 0)
            return;
        const std::string& address = m_addresses[static_cast<size_t>(first)].str();
        put(s.data() + copied, begin - copied);
        put(address.data(), address.size());
        copied = end;
    });
    if (copied == 0)
        return;
    put(s.data() + copied, s.size() - copied);
    text = Trx_String(longOut.empty() ? std::string(shortOut, length) : std::move(longOut));
}

Acad::ErrorStatus VlStandardsSS::getVarCoordName(const Trx_String& name, Trx_String& address) const
{
    Trx_FunctionTimer timer(gCalcCellGetVarCoordName);
    int index = -1;
    if (m_varCells.findVarCell(name, index) != Acad::eOk)
        return Acad::eNotApplicable;
    const VlVarCell& cell = m_varCells[index];
    address = vlstd::getAlfabet(cell.column) + Trx_String(cell.row);
    return Acad::eOk;
}

Trx_String VlStandardsSS::findChildFile(const Trx_String& name) const
{
    const Trx_String standards = gSettings.libDir() + "Connection Standards\\";
    const Trx_String places[] = {
        name,
        vlstd::getPath(m_path) + vlstd::ensureNoStartBSlash(name),
        standards + name,
        standards + "Childs\\" + name,
        standards + "Data\\" + name,
        standards + "Parents\\" + name,
    };
    for (const Trx_String& place : places)
        if (!place.isEmpty() && fileExists(place.str()))
            return place;
    return name;
}

Acad::ErrorStatus VlStandardsSS::callChild(const Trx_String& expression, const Trx_String& nativeName)
{
    const int at = expression.find(nativeName, false);
    if (at < 0)
        return Acad::eNotApplicable;
    const int open = expression.find("(", true, at + nativeName.length());
    if (open < 0)
        return Acad::eNotApplicable;
    const int close = expression.find(")", true, open + 1);
    if (close < 0)
        return Acad::eNotApplicable;

    Trx_StringArray parts = vlstd::splitAll(expression.getSubStringAt(open + 1, close - open - 1), ',');
    if (parts.logicalLength < 2)
        return Acad::eNotApplicable;

    const Trx_String file = findChildFile(vlstd::stripQuotes(trimBlanks(parts[0])));
    if (!fileExists(file.str()))
        return Acad::eNotApplicable;

    VlVarCells arguments;
    for (int i = 1; i < parts.logicalLength; ++i) {
        int index = -1;
        if (m_varCells.findVarCell(trimBlanks(parts[i]), index) != Acad::eOk)
            return Acad::eNotApplicable;
        VlVarCell copy = m_varCells[index];
        copy.column = 0;
        copy.row = 0;
        arguments.append(copy);
    }

    if (getNativeFunctionIndex(nativeName) != 0)
        return Acad::eOk;
    if (file.equal(m_path, false) || isRunning(file) || static_cast<int>(runningStandards().size()) >= kMaxChildDepth)
        return Acad::eNotApplicable;

    VlDlgStandardsData childData;
    childData.mode = VlRunChild;
    childData.standardName = file;
    childData.varCells = arguments;
    childData.genVarNames = m_genVarNames;
    childData.genVarValues = m_genVarValues;
    if (!StartDlgStandardsSS(childData))
        return Acad::eNotApplicable;

    const VlVarCells& returned = childData.varCells;
    for (int i = 0; i < returned.length(); ++i) {
        if (!returned[i].isOutput())
            continue;
        int index = -1;
        if (m_varCells.findVarCell(returned[i].name, index) != Acad::eOk)
            continue;
        VlVarCell& target = m_varCells[index];
        if (target.isInput())
            return Acad::eNotApplicable;
        target.setValueFromOther(*this, returned[i]);
    }
    return Acad::eOk;
}

Acad::ErrorStatus VlStandardsSS::calcToMacro(VlDlgStandardsData& data)
{
    {
        Trx_FunctionTimer timer(gCalcMain);
        if (calculate() != Acad::eOk)
            return Acad::eNotApplicable;
        if (m_varCells.getValuesFromSS(*this) != Acad::eOk)
            return Acad::eNotApplicable;
    }
    Trx_FunctionTimer timer(gSetToMacro);
    m_varCells.setToMacro(data);
    return Acad::eOk;
}

Acad::ErrorStatus VlStandardsSS::calcToVars(VlVarCells& list)
{
    {
        Trx_FunctionTimer timer(gCalcChild);
        if (calculate() != Acad::eOk)
            return Acad::eNotApplicable;
    }
    Trx_FunctionTimer timer(gSetToVars);
    const bool bound = static_cast<int>(m_boundPositions.size()) == m_varCells.length();
    int position = 0;
    for (int i = 0; i < m_varCells.length(); ++i) {
        const VlVarCell& cell = m_varCells[i];
        if (cell.isLocal())
            continue;
        const int target = bound ? m_boundPositions[i] : position;
        ++position;
        if (!cell.isOutput())
            continue;
        if (target < 0 || target >= list.length())
            return Acad::eNotApplicable;
        list[target].value = cell.value;
    }
    return Acad::eOk;
}
