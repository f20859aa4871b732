// Drawing.cpp - the current in-memory drawing, its file reader and the
// record of writes.
#include "Drawing.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <map>
#include <sstream>

#include "ObjectExportFiles.h"

namespace {

// Holds the current drawing in memory, reads it from a line-based text format and logs writes and
// assertion failures in one shared record. Each line passes through parseItem to Reader::read,
// which hands it to the function for its keyword. Order matters: a module belongs to the last
// macro line, and parts such as var, cut or cell belong to the last module line. Reader fills the
// macros together with the tab data that describes them, and readFromLines moves the result into
// the drawing only when every line was accepted.
struct Records {
    std::vector<DrawingWrite> writes;
    std::vector<std::string> assertFailures;
};

Records& records()
{
    static Records* r = new Records;  // outlives the module's static objects
    return *r;
}

// One line of a drawing file: keyword, name, key=value fields in order.
struct Item {
    std::string keyword;
    std::string name;
    std::vector<std::pair<std::string, std::string>> fields;
};

// Splits at white space: "cell b kind=1 value=20" gives the keyword cell, the name b and two
// fields. A word is cut at its first equals sign, so "a=b=c" is the field a with the value b=c.
// The item must be fresh, since fields are appended and an existing name makes the next plain word
// an error.
bool parseItem(const std::string& line, Item& item, std::string& error)
{
    std::istringstream in(line);
    std::string word;
    in >> item.keyword;
    while (in >> word) {
        size_t eq = word.find('=');
        if (eq == std::string::npos) {
            // A name is allowed only once and only before the first field, so a stray blank inside
            // a value is reported instead of being lost.
            if (!item.name.empty() || !item.fields.empty()) {
                error = "unexpected \"" + word + "\"";
                return false;
            }
            item.name = word;
        } else {
            item.fields.emplace_back(word.substr(0, eq), word.substr(eq + 1));
        }
    }
    return true;
}

bool toNumber(const std::string& text, double& value)
{
    // atof returns 0 for text that is no number, so the check has to come first.
    if (!isNumber(Trx_String(text)))
        return false;
    value = atof(text.c_str());
    return true;
}

}  // namespace

// Adds up the heights along each chain of relativeTo names. With A at 100, B at 50 relative to A
// and C at 25 relative to B, C gets 175. Only height is read, never another level's absolute, so
// the order of the levels does not matter. An empty or unknown base name ends the chain.
void computeAbsoluteLevels(std::vector<DrawingLevel>& levels)
{
    const auto find = [&levels](const Trx_String& name) -> const DrawingLevel* {
        for (const DrawingLevel& l : levels)
            if (!name.isEmpty() && l.name.equal(name, false))
                return &l;
        return nullptr;
    };
    for (DrawingLevel& level : levels) {
        double absolute = level.height;
        // Starts with the level itself, so one that is relative to itself stops at once with its
        // own height. For A 10 and B 20 based on each other, both get 30.
        std::vector<const DrawingLevel*> seen{&level};
        for (const DrawingLevel* base = find(level.relativeTo); base; base = find(base->relativeTo)) {
            if (std::find(seen.begin(), seen.end(), base) != seen.end())
                break;  // a cycle: it stops where it closes
            seen.push_back(base);
            absolute += base->height;
        }
        level.absolute = absolute;
    }
}

namespace {

// Reads the drawing items into a new drawing state.
class Reader {
public:
    // Keeps references to the caller's containers, which must outlive the reader. The levels are
    // collected in the reader itself and fetched by the caller at the end.
    Reader(std::vector<std::unique_ptr<Trx_DbMacro>>& macros, std::vector<DrawingSection>& sections, Drawing& drawing)
        : m_macros(macros), m_sections(sections), m_drawing(drawing)
    {
    }

    std::vector<DrawingLevel> levels;

    bool read(const Item& item, std::string& error);

private:
    bool field(const Item& item, const std::string& key, std::string& value) const;
    bool checkKeys(const Item& item, std::initializer_list<const char*> keys, std::string& error) const;
    bool numberField(const Item& item, const std::string& key, double& value, std::string& error) const;
    bool flagField(const Item& item, const std::string& key, bool& value, std::string& error) const;
    MacroTabData& tabOfModule();

    bool readSection(const Item& item, std::string& error);
    bool readLevel(const Item& item, std::string& error);
    bool readModule(const Item& item, std::string& error);
    bool readModulePart(const Item& item, std::string& error);
    bool readTab(const Item& item, std::string& error);
    bool readCell(const Item& item, std::string& error);
    bool readArray(const Item& item, std::string& error);

    std::vector<std::unique_ptr<Trx_DbMacro>>& m_macros;
    std::vector<DrawingSection>& m_sections;
    Drawing& m_drawing;
    // The macro and module that following lines belong to; null until the first such line. The
    // macro is held by a unique_ptr, so this pointer stays valid when the vector grows.
    Trx_DbMacro* m_macro = nullptr;
    Trx_Module* m_module = nullptr;
};

// Looks up a field by key. If a key is repeated, the first one counts; if it is missing, value is
// left unchanged.
bool Reader::field(const Item& item, const std::string& key, std::string& value) const
{
    for (const auto& [k, v] : item.fields) {
        if (k == key) {
            value = v;
            return true;
        }
    }
    return false;
}

// Refuses a line with a key outside the list, so a misspelt field is reported and not silently
// ignored.
bool Reader::checkKeys(const Item& item, std::initializer_list<const char*> keys, std::string& error) const
{
    for (const auto& f : item.fields) {
        bool known = false;
        for (const char* k : keys)
            known = known || f.first == k;
        if (!known) {
            error = "unknown field \"" + f.first + "\" of " + item.keyword;
            return false;
        }
    }
    return true;
}

// A missing field is a success and leaves value as the caller set it, which is how defaults work
// here. False means only that the field is present but no number.
bool Reader::numberField(const Item& item, const std::string& key, double& value, std::string& error) const
{
    std::string text;
    if (!field(item, key, text))
        return true;
    if (!toNumber(text, value)) {
        error = key + " is no number: \"" + text + "\"";
        return false;
    }
    return true;
}

// Integer fields: a number outside int's range is refused, not cast (the cast
// would be undefined and the drawing silently wrong).
bool toInt(const std::string& key, double number, int& value, std::string& error)
{
    // Written as a negated range test so that a NaN, for which both comparisons are false, is
    // refused as well.
    if (!(number >= static_cast<double>(INT_MIN) && number <= static_cast<double>(INT_MAX))) {
        error = key + " is out of range";
        return false;
    }
    // The cast drops any fraction, so 2.7 becomes 2.
    value = static_cast<int>(number);
    return true;
}

// Follows numberField: a missing flag keeps the caller's default, and anything but 0 or 1 is an
// error.
bool Reader::flagField(const Item& item, const std::string& key, bool& value, std::string& error) const
{
    std::string text;
    if (!field(item, key, text))
        return true;
    if (text != "0" && text != "1") {
        error = key + " must be 0 or 1";
        return false;
    }
    value = text == "1";
    return true;
}

// Finds the tab of the current module or creates it. Modules with the same groupOrName share one
// tab, and the first of them sets its initial kind. Both m_macro and m_module must be set.
MacroTabData& Reader::tabOfModule()
{
    MacroData& data = *m_macro->macroData();
    int index = -1;
    if (!data.findTab(m_module->groupOrName(), index)) {
        MacroTabData tab;
        tab.moduleName = m_module->groupOrName();
        tab.caption = tab.moduleName;
        tab.kind = m_module->typeCode() == kBoltModuleType ? MacroTabData::kBoltTab : MacroTabData::kMacroTab;
        data.tabs.append(tab);
        index = data.tabs.logicalLength - 1;
    }
    return data.tabs[index];
}

bool Reader::read(const Item& item, std::string& error)
{
    if (item.keyword == "section")
        return readSection(item, error);
    if (item.keyword == "level")
        return readLevel(item, error);
    if (item.keyword == "macro") {
        if (item.name.empty() || !item.fields.empty()) {
            error = "a macro needs a name and nothing else";
            return false;
        }
        m_macros.push_back(std::make_unique<Trx_DbMacro>(Trx_String(item.name)));
        m_macro = m_macros.back().get();
        m_macro->setObjectId(m_drawing.newObjectId());
        MacroData& data = *m_macro->macroData();
        data.caption = item.name;
        // Names and object ids are filled side by side, so equal positions describe the same
        // macro.
        data.macroNames.append(Trx_String(item.name));
        data.objectIds.append(m_macro->objectId());
        // Forgets the module of the previous macro; otherwise a part line before the next module
        // line would be added to that one.
        m_module = nullptr;
        return true;
    }
    if (!m_macro) {
        error = item.keyword + " outside a macro";
        return false;
    }
    if (item.keyword == "genvar") {
        double value = 0;
        if (item.name.empty() || !checkKeys(item, {"value"}, error) || !numberField(item, "value", value, error)) {
            // The helpers fill in error themselves, so an empty error means that the missing name
            // was the cause.
            if (error.empty())
                error = "a general variable needs a name";
            return false;
        }
        // Built quietly: reading a drawing is no write.
        m_macro->getMacro()->setGeneralVariable(Trx_String(item.name), value);
        return true;
    }
    if (item.keyword == "baseprof") {
        if (!checkKeys(item, {"section", "material"}, error))
            return false;
        // The name is not required here, unlike for most other items; a base profile without one
        // gets an empty name.
        Trx_ProfPlacement& p = m_macro->addBaseProf();
        std::string text;
        p.name = item.name;
        if (field(item, "section", text))
            p.sectionName = text;
        if (field(item, "material", text))
            p.material = text;
        return true;
    }
    if (item.keyword == "module")
        return readModule(item, error);
    if (!m_module) {
        error = item.keyword + " outside a module";
        return false;
    }
    return readModulePart(item, error);
}

bool Reader::readSection(const Item& item, std::string& error)
{
    if (item.name.empty()) {
        error = "a section needs a name";
        return false;
    }
    DrawingSection s;
    s.name = item.name;
    // Every key is accepted as a dimension, and columns and values grow together in the order of
    // the line.
    for (const auto& [k, v] : item.fields) {
        double number = 0;
        // The number serves only as a check. The value is stored as the text from the file, so its
        // spelling is kept.
        if (!toNumber(v, number)) {
            error = "dimension " + k + " is no number: \"" + v + "\"";
            return false;
        }
        s.columns.append(Trx_String(k));
        s.values.append(Trx_String(v));
    }
    m_sections.push_back(s);
    return true;
}

bool Reader::readLevel(const Item& item, std::string& error)
{
    if (item.name.empty()) {
        error = "a level needs a name";
        return false;
    }
    DrawingLevel level;
    level.name = item.name;
    std::string text;
    // The base may be a level that comes later in the file or does not exist, because names are
    // resolved only after all lines are read.
    if (field(item, "relative", text))
        level.relativeTo = text;
    if (!checkKeys(item, {"relative", "height"}, error) || !numberField(item, "height", level.height, error))
        return false;
    levels.push_back(level);
    return true;
}

bool Reader::readModule(const Item& item, std::string& error)
{
    if (item.name.empty() || !checkKeys(item, {"group", "type"}, error)) {
        if (error.empty())
            error = "a module needs a name";
        return false;
    }
    std::string group;
    field(item, "group", group);
    // Without a type field the module gets type 0.
    double number = 0;
    int type = 0;
    if (!numberField(item, "type", number, error) || !toInt("type", number, type, error))
        return false;
    std::unique_ptr<Trx_Module> module;
    // The class must follow the type code: readModulePart relies on it when it casts a module with
    // the bolt code to Trx_BoltModule.
    if (type == kBoltModuleType)
        module = std::make_unique<Trx_BoltModule>(Trx_String(item.name), Trx_String(group));
    else
        module = std::make_unique<Trx_Module>(Trx_String(item.name), Trx_String(group), type);
    m_module = &m_macro->getMacro()->addModule(std::move(module));
    // Creates the tab right away, so a module without any parts still has one. It needs m_module,
    // which is set just above.
    tabOfModule();
    return true;
}

bool Reader::readModulePart(const Item& item, std::string& error)
{
    const std::string& k = item.keyword;
    // Bolt data belongs to the tab as a whole, so bolts is the one part that needs no name.
    if (item.name.empty() && k != "bolts") {
        error = k + " needs a name";
        return false;
    }
    Trx_String name(item.name);
    if (k == "tab")
        return readTab(item, error);
    if (k == "cell")
        return readCell(item, error);
    if (k == "array")
        return readArray(item, error);
    if (k == "var") {
        // The variable is added before its fields are checked. A bad field does no harm, since
        // readFromLines then discards all the macros read so far.
        Trx_ModuleVariable& v = m_module->addVariable(name);
        return checkKeys(item, {"value", "visible", "settable"}, error) && numberField(item, "value", v.value, error) &&
               flagField(item, "visible", v.visible, error) && flagField(item, "settable", v.settable, error);
    }
    if (k == "flexfix") {
        MacroFlexFixItem f;
        f.name = name;
        // Fields that are absent keep the defaults of MacroFlexFixItem.
        if (!checkKeys(item, {"fixed", "varies", "group"}, error) || !flagField(item, "fixed", f.fixed, error) ||
            !flagField(item, "varies", f.varies, error))
            return false;
        std::string group;
        if (field(item, "group", group))
            f.group = group;
        tabOfModule().flexFixItems.append(f);
        return true;
    }
    if (k == "cut") {
        Trx_CutConstraint& c = m_module->addCut(name);
        for (const auto& [key, v] : item.fields) {
            double number = 0;
            if (!toNumber(v, number)) {
                error = key + " is no number: \"" + v + "\"";
                return false;
            }
            // Only a type field puts the cut into the tab data; a cut without one exists in the
            // module alone.
            if (key == "type") {
                if (!toInt(key, number, c.cutType, error))
                    return false;
                MacroCutData cut;
                cut.name = name;
                cut.value = c.cutType;
                tabOfModule().cuts.append(cut);
            } else if (key.size() == 1 && key[0] >= '0' && key[0] < '0' + kCutOffsetCount) {
                // The single digit of the key is the offset's index, so 3=12.5 sets offsets[3] to
                // 12.5. The condition above keeps the index below kCutOffsetCount.
                c.offsets[key[0] - '0'] = number;
            } else {
                error = "unknown field \"" + key + "\" of cut";
                return false;
            }
        }
        return true;
    }
    if (k == "prpl") {
        double offset = 0;
        if (!checkKeys(item, {"section", "material", "offset", "rotation", "group"}, error) ||
            !numberField(item, "offset", offset, error))
            return false;
        Trx_ProfPlacement& p = m_module->addPlacement(name);
        std::string text;
        if (field(item, "section", text))
            p.sectionName = text;
        if (field(item, "material", text))
            p.material = text;
        MacroProfData props;
        // The placement's own name serves as the group name until a group field replaces it.
        props.groupName = name;
        props.profName = p.sectionName;
        if (!toInt("offset", offset, props.offsetType, error))
            return false;
        props.rotation = "0";
        if (field(item, "rotation", text))
            props.rotation = text;
        // Placements naming one group are the single profiles of that group.
        if (field(item, "group", text))
            props.groupName = text;
        MacroTabData& tab = tabOfModule();
        // The first placement of a group also becomes the group's entry. Two lines A and B with
        // group=G give one entry in profGroups, with A's properties, and two in profiles.
        if (tab.findProfDataWithGroup(props.groupName, 0) == nullptr)
            tab.profGroups.append(props);
        // Set after the copy into profGroups, so the new id goes only to the single profile and
        // not to the group entry.
        props.objectId = m_drawing.newObjectId();
        tab.profiles.append(props);
        return true;
    }
    // The type code is checked before the cast; for other modules the pointer is null, and bolts
    // and pattern are refused.
    auto* boltModule = m_module->typeCode() == kBoltModuleType ? static_cast<Trx_BoltModule*>(m_module) : nullptr;
    if (k == "bolts" || k == "pattern") {
        if (!boltModule) {
            error = k + " outside a bolt module";
            return false;
        }
    }
    if (k == "bolts") {
        if (!checkKeys(item, {"diameter", "holetolerance", "composition", "penetration", "added"}, error))
            return false;
        MacroTabData& tab = tabOfModule();
        std::string text;
        tab.hasBoltData = true;
        if (field(item, "diameter", text))
            tab.boltData.diameter = text;
        if (field(item, "holetolerance", text))
            tab.boltData.holeTolerance = text;
        if (field(item, "composition", text))
            tab.boltData.composition = text;
        if (field(item, "penetration", text))
            tab.boltData.penetrationLength = text;
        if (field(item, "added", text))
            tab.boltData.addedLength = text;
        // Runs last, once the fields of the line have been taken over, so that it works on the
        // complete bolt data.
        applyBoltComposition(tab.boltData);
        return true;
    }
    if (k == "pattern") {
        bool hasButton = true;
        if (!checkKeys(item, {"shape", "nr1", "nr2", "rev1", "rev2", "readable", "button"}, error) ||
            !flagField(item, "button", hasButton, error))
            return false;
        Trx_BoltPattern& p = boltModule->addPattern(name, m_drawing.newObjectId());
        double shape = 0;
        // The shape is read as a number and then narrowed by toInt; without the field it becomes
        // 0.
        if (!numberField(item, "shape", shape, error) || !toInt("shape", shape, p.shapeTypeCode, error) ||
            !flagField(item, "rev1", p.reverseStart1, error) || !flagField(item, "rev2", p.reverseStart2, error) ||
            !flagField(item, "readable", p.readable, error))
            return false;
        MacroPatternProps props;
        props.name = name;
        std::string text;
        if (field(item, "nr1", text))
            props.firstCount = text;
        if (field(item, "nr2", text))
            props.secondCount = text;
        // Asked only after the shape and the other pattern fields are set, so the answer describes
        // the finished pattern.
        props.hasSecondCount = p.hasSecondGroup();
        props.hasPropsButton = hasButton;
        tabOfModule().patterns.append(props);
        return true;
    }
    error = "unknown item \"" + k + "\"";
    return false;
}

// Texts of the drawing file use "_" for a blank.
Trx_String unblank(const std::string& text)
{
    // Values cannot contain blanks because parseItem splits at them, so Plate_width stands for
    // "Plate width". A real underscore cannot be expressed in these texts.
    std::string t = text;
    for (char& c : t)
        if (c == '_')
            c = ' ';
    return Trx_String(t);
}

// Splits at semicolons and keeps empty entries: "a;b" gives two, "a;" gives a and an empty one,
// and an empty text gives none.
Trx_StringArray splitList(const std::string& text)
{
    Trx_StringArray list;
    size_t start = 0;
    while (!text.empty() && start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        list.append(Trx_String(text.substr(start, end - start)));
        // After the last entry start is size + 1, which ends the loop; a trailing semicolon leaves
        // start equal to size, which allows one more, empty entry.
        start = end + 1;
    }
    return list;
}

bool Reader::readTab(const Item& item, std::string& error)
{
    MacroTabData& tab = tabOfModule();
    // Starts from the kind the tab already has, so a line without a kind field does not change it.
    double kind = tab.kind;
    std::string text;
    if (!checkKeys(item, {"kind", "design", "block", "advbtn", "segmented"}, error) ||
        !numberField(item, "kind", kind, error) || !flagField(item, "advbtn", tab.advBtnForEveryGroup, error) ||
        !flagField(item, "segmented", tab.hasSegmentedProfs, error))
        return false;
    if (!toInt("kind", kind, tab.kind, error))
        return false;
    tab.caption = unblank(item.name);
    if (field(item, "design", text))
        tab.designName = text;
    // Naming a block is what switches the block swap on; there is no separate flag for it in the
    // file.
    if (field(item, "block", text)) {
        tab.hasBlockSwap = true;
        tab.blockName = text;
    }
    return true;
}

bool Reader::readCell(const Item& item, std::string& error)
{
    MacroCell cell;
    cell.name = item.name;
    // The name doubles as the label until a label field replaces it. Only the label has its
    // underscores turned into blanks; value and items are taken as written.
    cell.label = item.name;
    double kind = MacroCell::kNumber;
    std::string text;
    if (!checkKeys(item, {"kind", "label", "value", "readonly", "items"}, error) ||
        !numberField(item, "kind", kind, error) || !flagField(item, "readonly", cell.readOnly, error))
        return false;
    if (!toInt("kind", kind, cell.kind, error))
        return false;
    if (field(item, "label", text))
        cell.label = unblank(text);
    if (field(item, "value", text))
        cell.value = text;
    if (field(item, "items", text))
        cell.items = splitList(text);
    tabOfModule().cells.append(cell);
    return true;
}

bool Reader::readArray(const Item& item, std::string& error)
{
    DynArrayData array;
    array.name = item.name;
    array.label = item.name;
    double type = 0;
    std::string text;
    if (!checkKeys(item, {"label", "type", "v1", "v2", "v3", "v4", "entries"}, error) ||
        !numberField(item, "type", type, error))
        return false;
    if (!toInt("type", type, array.arrayType, error))
        return false;
    if (field(item, "label", text))
        array.label = unblank(text);
    // The four keys map to values[0] to values[3], and a missing one leaves its value at the
    // default.
    const char* keys[4] = {"v1", "v2", "v3", "v4"};
    for (int v = 0; v < 4; ++v)
        if (field(item, keys[v], text))
            array.values[v] = text;
    if (field(item, "entries", text)) {
        // Each part of the semicolon list becomes one entry holding just its value.
        Trx_StringArray values = splitList(text);
        for (int i = 0; i < values.logicalLength; ++i) {
            DynArrayEntry entry;
            entry.value = values[i];
            array.entries.append(entry);
        }
    }
    tabOfModule().arrays.append(array);
    return true;
}

}  // namespace

const std::vector<DrawingWrite>& drawingWrites()
{
    return records().writes;
}

// Appends to the log only; the change itself has to be made by the caller.
void recordDrawingWrite(const std::string& what, const std::string& object, const std::string& name,
                        const std::string& value)
{
    records().writes.push_back(DrawingWrite{what, object, name, value});
}

const std::vector<std::string>& drawingAssertFailures()
{
    return records().assertFailures;
}

void recordDrawingAssertFailure(const std::string& failure)
{
    records().assertFailures.push_back(failure);
}

// Empties both logs but does not touch the drawing, so its macros, sections and levels remain.
void clearDrawingRecords()
{
    records().writes.clear();
    records().assertFailures.clear();
}

Drawing& Drawing::current()
{
    static Drawing* d = new Drawing;  // outlives the module's static objects
    return *d;
}

bool Drawing::readFromFile(const Trx_String& path, Trx_String& error)
{
    Trx_StringArray lines;
    if (!ObjectExportReadFile(path, lines)) {
        error = "cannot read the drawing file " + path.str();
        return false;
    }
    // Parsing is left to readFromLines, so the same rules hold for a file and for lines given
    // directly.
    return readFromLines(lines, error);
}

// Reads into local containers and replaces the drawing's contents only at the end, so on an error
// the previous drawing remains. Object ids handed out by a failed read are still used up.
bool Drawing::readFromLines(const Trx_StringArray& lines, Trx_String& error)
{
    std::vector<std::unique_ptr<Trx_DbMacro>> macros;
    std::vector<DrawingSection> sections;
    Reader reader(macros, sections, *this);
    // Marks the end of the write log so that entries added while reading can be cut off again, on
    // failure as well as on success.
    size_t writesBefore = records().writes.size();
    for (int i = 0; i < lines.logicalLength; ++i) {
        std::string line = lines[i].str();
        size_t start = line.find_first_not_of(" \t\r");
        // Blank lines and lines starting with # are skipped but counted, so the number in an error
        // message is the line's true position.
        if (start == std::string::npos || line[start] == '#')
            continue;
        Item item;
        std::string message;
        if (!parseItem(line, item, message) || !reader.read(item, message)) {
            records().writes.resize(writesBefore);
            error = "line " + std::to_string(i + 1) + ": " + message;
            return false;
        }
    }
    // Setting up general variables is no write of a standard.
    records().writes.resize(writesBefore);
    m_macros = std::move(macros);
    m_sections = std::move(sections);
    m_levels = std::move(reader.levels);
    // Done after the last line, because a level may be based on one that follows it.
    computeAbsoluteLevels(m_levels);
    return true;
}

// Frees the macros, so pointers obtained from findMacro or macroAt are no longer valid. The id
// counter keeps running, and ids from before are not given out again.
void Drawing::clear()
{
    m_macros.clear();
    m_sections.clear();
    m_levels.clear();
}

// Returns the first match or null. The drawing keeps ownership, and the pointer is valid until the
// contents are cleared or replaced by a successful read.
Trx_DbMacro* Drawing::findMacro(const Trx_String& name) const
{
    for (const auto& m : m_macros)
        if (m->name().equal(name, false))
            return m.get();
    return nullptr;
}

// The result points into the section vector, so it must not be kept across clear or another read.
const DrawingSection* Drawing::findSection(const Trx_String& name) const
{
    for (const DrawingSection& s : m_sections)
        if (s.name.equal(name, false))
            return &s;
    return nullptr;
}

// Replaces all levels, recomputes their absolute heights whatever the caller had put there, and
// logs one write with the names joined by semicolons, such as "Base;Top". Levels read from a file
// are not logged this way.
void Drawing::setLevels(const std::vector<DrawingLevel>& levels)
{
    m_levels = levels;
    computeAbsoluteLevels(m_levels);
    std::string names;
    for (const DrawingLevel& level : m_levels)
        names += (names.empty() ? "" : ";") + level.name.str();
    recordDrawingWrite("levels", "", "", names);
}

AcDbObjectId Drawing::newObjectId()
{
    // Counts up before use, so each call on a drawing gives an id one higher than the last.
    return AcDbObjectId(++m_lastId);
}
