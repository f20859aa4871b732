// VlStandardsSS.h - the sheet that loads, fills and calculates one connection standard.
#pragma once

#include <acadstrc.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "spreadsheet/Trx_Spread.h"
#include "standards/VlVarCells.h"
#include "standards/WholeWordReplacer.h"

class VlCellValueReader;
class VlDlgStandardsData;

/// A standards spreadsheet (".vls"): four marker cells "Input", "Output",
/// "Local" and "Calc" anywhere in the sheet; declarations ("Int", "Double" or
/// "String", a blank and the name) in the first three sections; formulas
/// "name=expression" below "Calc". One sheet serves one calculation after
/// another; each load replaces its contents. Copies take the path, the
/// variables and the general variables, never the control window.
class VlStandardsSS : public Trx_Spread {
public:
    VlStandardsSS() = default;
    VlStandardsSS(const VlStandardsSS& other);
    VlStandardsSS& operator=(const VlStandardsSS& other);
    ~VlStandardsSS() override;

    // ---- Loading and sections -------------------------------------------------

    /// Loads the file of that name, or the standards folder + name + ".vls".
    /// 3 when the control cannot load it (the path then stays as it was).
    Acad::ErrorStatus loadFile(const Trx_String& name);
    [[nodiscard]] const Trx_String& path() const { return m_path; }

    /// The cell whose whole value is text (case ignored); row = its row + 1.
    Acad::ErrorStatus findMarkerRow(const Trx_String& text, int& row);
    Acad::ErrorStatus findInputRow(int& row);
    Acad::ErrorStatus findOutputRow(int& row);
    Acad::ErrorStatus findLocalRow(int& row);
    Acad::ErrorStatus findCalcRow(int& row);
    /// First and last rows of the four sections; a missing one starts at -1.
    Acad::ErrorStatus getSectionRows(int& inFirst, int& inLast, int& outFirst, int& outLast, int& localFirst,
                                     int& localLast, int& calcFirst, int& calcLast);

    // ---- Declarations -----------------------------------------------------------

    /// Collects Inputs, Outputs, Locals; 3 when Input or Output is missing.
    Acad::ErrorStatus initVarCells();
    Acad::ErrorStatus addVarCellsOfSection(int first, int last, VlCellType cellType);
    Acad::ErrorStatus removeVarCell(int index);
    void getVarNames(Trx_StringArray& names) const;
    [[nodiscard]] const VlVarCells& varCells() const { return m_varCells; }
    VlVarCells& varCells() { return m_varCells; }

    // ---- General variables --------------------------------------------------------

    void setGenVars(const Trx_StringArray& names, const Trx_StringArray& values);
    [[nodiscard]] const Trx_StringArray& genVarNames() const { return m_genVarNames; }
    [[nodiscard]] const Trx_StringArray& genVarValues() const { return m_genVarValues; }
    /// Every cell's value text with the general variables replaced; always 0.
    Acad::ErrorStatus replaceGenVars();
    /// Replaces each name as a whole word (case ignored) by its value; with
    /// quote, values that are no number go in between double quotes. Empty
    /// names are skipped. True when anything was replaced.
    static bool replaceWholeWords(Trx_String& text, const Trx_StringArray& names, const Trx_StringArray& values,
                                  bool quote);

    // ---- Runs -------------------------------------------------------------------

    /// Macro run, step 1: declarations, values from the macro, general variables.
    Acad::ErrorStatus inputFromMacro(VlDlgStandardsData& data);
    /// Child run, step 1: declarations bound to the parent's variables by position.
    Acad::ErrorStatus inputFromVars(VlDlgStandardsData& data);
    /// Registers the functions, drops duplicates, computes every Calc cell.
    Acad::ErrorStatus calculate();
    /// Macro run, step 2: calculate, read the Outputs, write them to the macro.
    Acad::ErrorStatus calcToMacro(VlDlgStandardsData& data);
    /// Child run, step 2: calculate, copy the Outputs into the parent's list.
    Acad::ErrorStatus calcToVars(VlVarCells& list);

    // ---- Calculation --------------------------------------------------------------

    Acad::ErrorStatus registerFunctions();
    Acad::ErrorStatus calcCell(int column, int row);
    /// Every variable name of the expression replaced by its cell address.
    Acad::ErrorStatus replaceVariables(Trx_String& expression);
    /// The address ("C7") of the variable's declaration cell.
    Acad::ErrorStatus getVarCoordName(const Trx_String& name, Trx_String& address) const;
    bool findDuplicates(Trx_StringArray& names) const;
    void removeDuplicates();
    /// Runs a "CallChild(file, var, ...)" found in the expression.
    Acad::ErrorStatus callChild(const Trx_String& expression, const Trx_String& nativeName);
    /// The first existing place of a child standard, or the name itself.
    Trx_String findChildFile(const Trx_String& name) const;

    static Trx_StringArray getNativeFunctions();
    static Acad::ErrorStatus getNativeFunctionName(int index, Trx_String& name);
    static int getNativeFunctionIndex(const Trx_String& name);

    /// Deepest chain of standards calling children; a deeper call is refused.
    static constexpr int kMaxChildDepth = 16;

private:
    using StoredCells = std::vector<std::pair<int, int>>;
    /// Each text's marker row (its cell's row, -1 when none) among the cells.
    /// With declared, each cell read that holds a declaration is put there
    /// as its variable, with the cell's place among the cells; the walk
    /// returns the number of cells it went through.
    size_t findMarkers(const StoredCells& cells, VlCellValueReader& reader, const Trx_String* texts, int* rows,
                       int count, std::vector<std::pair<size_t, VlVarCell>>* declared = nullptr);
    /// As findMarkers, the cells walked through and the declarations among them.
    size_t getSectionRows(const StoredCells& cells, VlCellValueReader& reader, int& inFirst, int& inLast, int& outFirst,
                          int& outLast, int& localFirst, int& localLast, int& calcFirst, int& calcLast,
                          std::vector<std::pair<size_t, VlVarCell>>* declared = nullptr);
    /// The cells before `read` of the list are taken from declared, which
    /// holds the declarations among them in the order of the list.
    Acad::ErrorStatus addVarCellsOfSection(const StoredCells& cells, VlCellValueReader& reader, int first, int last,
                                           VlCellType cellType, size_t read = 0,
                                           const std::vector<std::pair<size_t, VlVarCell>>& declared = {});
    Acad::ErrorStatus calcCell(int column, int row, VlCellValueReader& reader);
    void reportEquationFailed(int row, const Trx_String& name, const Trx_String& expression) const;
    /// As m_varCells.findVarCell; while a Calc pass runs, from an index of the names.
    bool findVariable(const Trx_String& name, int& index);
    /// Lists the first variable of each folded name, once for a Calc pass.
    void indexNames();
    /// The names and addresses replaceVariables needs, once for a Calc pass.
    void listAddresses();
    /// Each word of the text that is a name becomes its address.
    void replaceWordsByAddresses(Trx_String& text) const;
    void reportDuplicates(const Trx_StringArray& duplicates);
    HWND sheetWindow() const { return m_hWnd; }

    Trx_String m_path;
    VlVarCells m_varCells;
    Trx_StringArray m_genVarNames;
    Trx_StringArray m_genVarValues;
    /// Positions into the parent's list that inputFromVars bound, one per
    /// variable (-1 for a Local), so that outputs go back to the same place
    /// even after duplicates were dropped.
    std::vector<int> m_boundPositions;
    /// Names and addresses of the variables while a Calc pass runs: neither
    /// changes during the pass, so they are listed once for all its cells.
    bool m_inCalcPass = false;
    bool m_addressesKnown = false;
    std::unique_ptr<WholeWordReplacer> m_addressReplacer;  // of the names and their addresses
    /// Every name is blank or a word, and no name is written like the
    /// address put in for a name before it: no address then holds a later
    /// name, and each word of a text that is a name turns into the address
    /// of the name's first variable, found through the index of the names
    /// without a replacer of its own.
    bool m_wordAddresses = false;
    std::vector<Trx_String> m_addresses;  // per variable: the address of the first one of its name
    bool m_nameStarts[256] = {};          // per folded byte: some name that is a word starts with it
    /// The first variable of each name, ASCII case ignored, listed once a
    /// pass needs it: an open-addressed table of places into the variables,
    /// a place in the slot its folded name hashes to or a later free one.
    bool m_namesIndexed = false;
    std::vector<int> m_nameSlots;  // -1 for a free slot; a power of two of them
    /// The place of the first variable of the name, -1 when none.
    [[nodiscard]] int firstOfName(std::string_view name) const;
    std::vector<int> m_firstOfIndex;  // per variable: the first one of its name
};

/// Removes every variable of that cell type.
void removeVarCellsOfType(VlVarCells& cells, VlCellType cellType);
