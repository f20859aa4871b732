// DlgEditLibSimple.cpp - the dialog that adds one section to a profile table.
#include "library/DlgEditLibSimple.h"

#include <cstdlib>
#include <string>

#include "DialogSizes.h"
#include "FindAt.h"
#include "MacroLangs.h"
#include "NameHelpers.h"
#include "ObjectExportAddToSorted.h"
#include "Trx_Texts.h"
#include "common/Trx_ControlHelpers.h"
#include "library/SectionPictures.h"
#include "library/SectionShapeTypes.h"
#include "resources/DlgEditLibSimple_ids.h"

namespace {

// Adds one section to a profile table, starting from the values of a template row. A row holds the
// system name, a column set to "1" for a new section, one user name per language and then the
// values. learnNameOrder finds out from existing rows which values make up a system name and what
// text precedes it in each language, and composeName builds names the same way while the values
// are edited. OnOK checks the name, inserts the row at its sorted place and takes it out again if
// checkNewSection refuses it.
constexpr const char* kSizeKey = "DLG_EDITLIBSIMPLE";
// Bounds of the learning, so a large table or a name of many equal parts
// cannot keep the dialog from opening.
constexpr int kMaxLearnRows = 9999;
constexpr int kMaxRetriesPerPart = 99999;
// Our own text: a new section may not take the system name of another.
constexpr int kTextNameTaken = 20301;
constexpr int kTextNameEmpty = 20302;

// Label and edit ids alternate and i counts from 1: label 1 is 1299, edit 1 is 1300, label 2 is
// 1301.
int labelId(int i)
{
    return 1297 + 2 * i;
}

int valueId(int i)
{
    return 1298 + 2 * i;
}

// The letter(s) that number the value labels: 1 gives "A", 27 "AA".
Trx_String alphabetLetters(int i)
{
    std::string letters;
    while (i > 0) {
        // There is no zero digit, hence i - 1: 28 gives "B" (27 % 26 is 1), then 27 / 26 leaves 1,
        // which puts "A" in front, so "AB". Zero gives an empty text.
        letters.insert(letters.begin(), static_cast<char>('A' + (i - 1) % 26));
        i = (i - 1) / 26;
    }
    return Trx_String(letters);
}

// The parts of a system name between its "x" separators.
Trx_StringArray nameParts(const Trx_String& name)
{
    Trx_StringArray parts;
    Trx_String rest = name;
    Trx_String before, after;
    while (splitStringAtSymbol(rest, "x", before, after, true)) {
        parts.append(before);
        rest = after;
    }
    // The text after the last separator is a part too, so a name without "x" gives one part and
    // the result is not empty.
    parts.append(rest);
    return parts;
}

// Square sizes ("100x100x4") sort among themselves.
bool hasSquareName(const Trx_String& name)
{
    const Trx_StringArray parts = nameParts(name);
    return parts.logicalLength >= 2 && parts[0].equal(parts[1], false);
}

// The text before the first number of a user name, or empty without one.
Trx_String namePrefix(const Trx_String& userName)
{
    const int pos = findFirstNumbers(userName);
    // Spaces before the number stay in the prefix: "RHS 100x50" gives "RHS ", ready for a new size
    // to be put behind it.
    return pos < 0 ? Trx_String() : userName.getSubStringAt(0, pos);
}

bool isShapeType(const Trx_String& shape, int code)
{
    // atoi stops at the first character that is no digit and would take "10a" for 10, so the whole
    // text has to be a number first.
    return isNotDwgFile(shape) && isNumber(shape) && std::atoi(shape.c_str()) == code;
}

}  // namespace

BEGIN_MESSAGE_MAP(DlgEditLibSimple, CDialog)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_GETMINMAXINFO()
ON_BN_CLICKED(IDC_EDITLIBSIMPLE_COMPOSE, &DlgEditLibSimple::OnCompose)
ON_BN_CLICKED(IDC_EDITLIBSIMPLE_TYPENAME, &DlgEditLibSimple::OnTypeName)
ON_CONTROL_RANGE(EN_CHANGE, IDC_EDITLIBSIMPLE_VALUE1, IDC_EDITLIBSIMPLE_VALUE8, &DlgEditLibSimple::OnValueChange)
END_MESSAGE_MAP()

DlgEditLibSimple::DlgEditLibSimple(CWnd* parent) : CDialog(IDD_EDITLIBSIMPLE, parent)
{
}

DlgEditLibSimple::~DlgEditLibSimple() = default;

BOOL DlgEditLibSimple::OnInitDialog()
{
    CDialog::OnInitDialog();
    setTexts();
    setUpPicture();
    setUpLayout();
    int found = -1;
    // An unknown template name falls back on the first row. This has to be settled before
    // learnNameOrder, which starts at this row.
    templateRow_ = table.findSysName(templateName, found) ? found : 0;
    learnNameOrder();
    showTemplateRow(templateRow_);
    // Filling the edits sends EN_CHANGE, and composeName does nothing while this button is
    // unchecked. Checking it only now keeps the template row's own name on show until a value is
    // changed.
    CheckRadioButton(IDC_EDITLIBSIMPLE_COMPOSE, IDC_EDITLIBSIMPLE_TYPENAME, IDC_EDITLIBSIMPLE_COMPOSE);
    enableNameEdit();
    return TRUE;
}

void DlgEditLibSimple::setTexts()
{
    SetWindowText(dialString(796));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));
    SetDlgItemText(IDC_EDITLIBSIMPLE_NAMELABEL, (Trx_String(dialString(797)) + ":").c_str());
    SetDlgItemText(IDC_EDITLIBSIMPLE_NAMEMODE, dialString(797));
    SetDlgItemText(IDC_EDITLIBSIMPLE_COMPOSE, dialString(1377));
    SetDlgItemText(IDC_EDITLIBSIMPLE_TYPENAME, dialString(1378));
}

void DlgEditLibSimple::setUpPicture()
{
    const Trx_String file = getSectionImageFile(table.shape, "", true);
    if (!file.isEmpty()) {
        setupBitmapButton(this, &picture_, IDC_EDITLIBSIMPLE_PICTURE, file.c_str(), true, true, true);
    } else if (CWnd* button = GetDlgItem(IDC_EDITLIBSIMPLE_PICTURE)) {
        button->ShowWindow(SW_HIDE);
    }
}

void DlgEditLibSimple::setUpLayout()
{
    // Measured before the ChangeDlgSize call at the end, or the minimum would be the changed size.
    getDlgSize(this, minWidth_, minHeight_, true);
    layout_.attach(this);
    layout_.setItemFlags(IDOK, 3, 5);
    layout_.setItemFlags(IDCANCEL, 3, 5);
    layout_.setItemFlags(IDC_EDITLIBSIMPLE_PICTURE, 6, 6);
    for (int id : {IDC_EDITLIBSIMPLE_NAMEMODE, IDC_EDITLIBSIMPLE_COMPOSE, IDC_EDITLIBSIMPLE_TYPENAME,
                   IDC_EDITLIBSIMPLE_NAMELABEL, IDC_EDITLIBSIMPLE_NAME})
        layout_.setItemFlags(id, 5, 3);
    for (int i = 1; i <= kValueEdits; ++i) {
        layout_.setItemFlags(labelId(i), 5, 3);
        layout_.setItemFlags(valueId(i), 5, 3);
    }
    ChangeDlgSize(this, kSizeKey, false);
}

void DlgEditLibSimple::showTemplateRow(int r)
{
    Trx_StringArray row;
    if (!table.getRow(row, r))
        return;
    const int languages = table.getNrLanguages();
    const int column = table.getColumnIdx(gMacroLangs.GetCurLanguage());
    if (column < 0)
        return;
    SetDlgItemText(IDC_EDITLIBSIMPLE_NAME, column < row.logicalLength ? row[column].c_str() : "");
    Trx_StringArray labels;
    // A shape given as a number has its own dimension labels; for a drawing the table's headers
    // serve, from the first value column on.
    if (isNotDwgFile(table.shape)) {
        labels = getSectionDimLabels(std::atoi(table.shape.c_str()));
    } else {
        for (int h = languages + 2; h < table.headers.logicalLength; ++h)
            labels.append(gMacroLangs.GetString("Prof", table.headers[h]));
    }
    for (int i = 1; i <= kValueEdits; ++i) {
        // Value i follows the system name, the "1" column and the language names: with two
        // languages value 1 is in column 4.
        const int col = languages + 1 + i;
        // Edits without a column in the row are hidden, and visibleValues relies on that to know
        // where the values end.
        const bool shown = col < row.logicalLength;
        CWnd* label = GetDlgItem(labelId(i));
        CWnd* edit = GetDlgItem(valueId(i));
        if (shown) {
            SetDlgItemText(valueId(i), row[col].c_str());
            Trx_String text = alphabetLetters(i) + ". ";
            // There may be fewer labels than values; the edit then has its letter alone, such as
            // "C. :".
            if (i <= labels.logicalLength)
                text += labels[i - 1];
            text += ":";
            SetDlgItemText(labelId(i), text.c_str());
        }
        for (CWnd* w : {label, edit})
            if (w != nullptr)
                w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    }
}

// Tries the template row and then the rows after it, until one has a value column for each part of
// its system name. If none has, the findings of the last row tried stay, with -1 for the parts
// that matched nothing.
void DlgEditLibSimple::learnNameOrder()
{
    const int languages = table.getNrLanguages();
    const Trx_String language = gMacroLangs.GetCurLanguage();
    // An empty table gives -1 here, so the loop does not run and no prefixes or order are learned.
    const int last = std::min(table.rows.logicalLength - 1, templateRow_ + kMaxLearnRows - 1);
    for (int r = templateRow_; r <= last; ++r) {
        const Trx_StringArray& row = table.rows[r];
        prefixes_.setLogicalLength(0);
        for (int c = 2; c <= 1 + languages; ++c)
            prefixes_.append(namePrefix(c < row.logicalLength ? row[c] : Trx_String()));
        // Prefixes start at column 2, hence the offset. A language without a column gives a
        // negative index, which composeName skips.
        languageIndex_ = table.getColumnIdx(language) - 2;
        nameOrder_.setLogicalLength(0);
        Trx_StringArray values;
        for (int c = languages + 2; c < row.logicalLength; ++c)
            values.append(row[c]);
        matchNameParts(nameParts(row.logicalLength > 0 ? row[0] : Trx_String()), values);
        if (nameOrder_.find(-1) < 0)
            return;
    }
}

// Appends to nameOrder_ one entry per name part: the index of the value it came from, or -1.
// "100x50x4" with the values 50, 100, 4 gives 1, 0, 2.
void DlgEditLibSimple::matchNameParts(const Trx_StringArray& parts, const Trx_StringArray& values)
{
    for (int p = 0; p < parts.logicalLength; ++p) {
        const Trx_String& part = parts[p];
        const bool numeric = isNumber(part);
        const double wanted = std::atof(part.c_str());
        int start = 0;
        int found = -1;
        for (int retries = 0; retries <= kMaxRetriesPerPart; ++retries) {
            int pos = -1;
            if (numeric) {
                for (int k = start; k < values.logicalLength && pos < 0; ++k)
                    if (std::atof(values[k].c_str()) == wanted)
                        pos = k;
            } else {
                pos = findAt(values, part, start, false);
            }
            if (pos < 0)
                break;
            // A value serves one part only. For "100x100x4" with 100, 100, 4 the second part finds
            // value 0 taken, goes on from 1 and gets value 1; without this both parts would follow
            // the first edit.
            if (nameOrder_.find(pos) < 0) {
                found = pos;
                break;
            }
            start = pos + 1;
        }
        nameOrder_.append(found);
    }
}

bool DlgEditLibSimple::composing()
{
    return IsDlgButtonChecked(IDC_EDITLIBSIMPLE_COMPOSE) == BST_CHECKED;
}

void DlgEditLibSimple::composeName()
{
    if (!composing())
        return;
    Trx_String text;
    // The edit shows the user name in the current language, so that language's prefix goes in
    // front; newSectionName leaves it out.
    if (languageIndex_ >= 0 && languageIndex_ < prefixes_.logicalLength)
        text = prefixes_[languageIndex_];
    text += joinByNameOrder(visibleValues());
    SetDlgItemText(IDC_EDITLIBSIMPLE_NAME, text.c_str());
}

Trx_StringArray DlgEditLibSimple::visibleValues()
{
    Trx_StringArray values;
    for (int i = 1; i <= kValueEdits; ++i) {
        CWnd* edit = GetDlgItem(valueId(i));
        // The style bit is tested because IsWindowVisible also needs the parent to be visible,
        // which it is not yet during OnInitDialog. Stopping at the first hidden edit keeps list
        // positions equal to the value indices in nameOrder_.
        if (edit == nullptr || (edit->GetStyle() & WS_VISIBLE) == 0)
            break;
        values.append(dlgItemText(*this, valueId(i)));
    }
    return values;
}

// The reverse of matchNameParts: order 1, 0, 2 with the values 60, 120, 5 gives "120x60x5".
Trx_String DlgEditLibSimple::joinByNameOrder(const Trx_StringArray& values) const
{
    Trx_String name;
    for (int k = 0; k < nameOrder_.length(); ++k) {
        const int v = nameOrder_[k];
        // Parts that matched no value, and values that are not shown, are left out.
        if (v < 0 || v >= values.logicalLength)
            continue;
        if (k > 0)
            name += "x";
        name += values[v];
    }
    return name;
}

void DlgEditLibSimple::enableNameEdit()
{
    enableDlgItem(this, IDC_EDITLIBSIMPLE_NAME, IsDlgButtonChecked(IDC_EDITLIBSIMPLE_TYPENAME) == BST_CHECKED);
}

void DlgEditLibSimple::OnCompose()
{
    enableNameEdit();
    // Replaces whatever was typed by the name made from the values.
    composeName();
}

void DlgEditLibSimple::OnTypeName()
{
    // The composed name stays in the edit as a start for typing.
    enableNameEdit();
}

void DlgEditLibSimple::OnValueChange(UINT)
{
    composeName();
}

Trx_String DlgEditLibSimple::newSectionName()
{
    // While composing, the name comes from the values and not from the edit, whose text begins
    // with the language's prefix.
    return composing() ? joinByNameOrder(visibleValues()) : dlgItemText(*this, IDC_EDITLIBSIMPLE_NAME);
}

// Builds the new row from row t and inserts it at its sorted place. Returns its index in
// table.rows, or -1 when there is no usable template row or nothing was inserted.
int DlgEditLibSimple::insertNewSection(int t)
{
    Trx_StringArray row;
    if (!table.getRow(row, t))
        return -1;
    const int prefixes = prefixes_.logicalLength;
    // Columns 0 and 1 and one name per learned prefix are written without further checks, so the
    // row has to be long enough for them.
    if (row.logicalLength < 2 || row.logicalLength < prefixes + 2)
        return -1;
    row[1] = "1";
    const Trx_String name = newSectionName();
    // A composed name gets each language's own prefix, "RHS " and "120x60x5" giving "RHS
    // 120x60x5"; a typed name is used as it is for all languages.
    for (int j = 0; j < prefixes; ++j)
        row[2 + j] = composing() ? prefixes_[j] + name : name;
    row[0] = name;
    // Columns beyond the last edit are emptied, so the new section does not inherit template
    // values the user could not see.
    for (int c = prefixes + 2, m = 1; c < row.logicalLength; ++c, ++m)
        row[c] = m <= kValueEdits ? dlgItemText(*this, valueId(m)) : Trx_String();

    Trx_StringArray sysNames;
    for (int r = 0; r < table.rows.logicalLength; ++r)
        sysNames.append(table.rows[r].logicalLength > 0 ? table.rows[r][0] : Trx_String());
    int index = 0;
    // A square size is placed by its neighbours among the square names only, since the other names
    // between them would upset the sorting.
    if (hasSquareName(name)) {
        Trx_StringArray squares;
        for (int r = 0; r < sysNames.logicalLength; ++r)
            if (hasSquareName(sysNames[r]))
                squares.append(sysNames[r]);
        int b = ObjectExportAddToSorted(squares, name);
        if (b == 0)
            b = 1;
        int before = -1;
        sysNames.find(squares[b - 1], before, true);
        // The row goes straight after its predecessor: when squares[b - 1] is in row 7, the new
        // one becomes row 8.
        index = before >= 0 ? before + 1 : 1;
    } else {
        index = ObjectExportAddToSorted(sysNames, name);
    }
    const int count = table.rows.logicalLength;
    table.rows.insertAt(index, row);
    // An unchanged row count means the insertion failed.
    if (table.rows.logicalLength == count)
        return -1;
    return index;
}

// Tests one shape type only: its fourth value has to be 0 or greater than the third. With 5 as the
// third value, 0 and 7.5 pass and 5 is refused. Other shapes, rows too short to hold both and an
// index outside the table pass.
bool DlgEditLibSimple::checkNewSection(int r) const
{
    if (!isShapeType(table.shape, 10) || r < 0 || r >= table.rows.logicalLength)
        return true;
    const Trx_StringArray& row = table.rows[r];
    // The third value column, by the same count as in showTemplateRow: column 6 with two
    // languages.
    const int third = table.getNrLanguages() + 4;
    if (row.logicalLength <= third + 1)
        return true;
    const double thickness = std::atof(row[third].c_str());
    const double radius = std::atof(row[third + 1].c_str());
    // atof gives 0 for an empty text, so a radius left blank passes.
    return radius == 0.0 || radius > thickness;
}

void DlgEditLibSimple::OnOK()
{
    // A system name names the section in the whole product: it must be
    // there, and no other row of the table may have it.
    if (table.rows.logicalLength > 0) {
        const Trx_String name = newSectionName();
        int existing = -1;
        const int text = name.isEmpty() ? kTextNameEmpty : kTextNameTaken;
        // This has to come before the insertion, after which the new row itself would be found
        // under the name.
        if (name.isEmpty() || table.findSysName(name, existing)) {
            Trx_String message = dialString(text);
            if (!name.isEmpty())
                message += Trx_String(" <") + name + ">";
            MessageBox(message.c_str(), dialString(1098), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    int index = insertNewSection(templateRow_);
    if (index >= 0 && !checkNewSection(index)) {
        // Taken out again, so that the dialog stays open on the table as it was and a second OK
        // does not meet the refused row.
        table.rows.removeAt(index);
        const Trx_String message =
            Trx_String(dialString(1457)) + "\n" + dialString(1458) + "\n\n" + dialString(888) + ".";
        MessageBox(message.c_str(), dialString(1098), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // The caller gets a position among the filtered rows, not in table.rows. It is -1 when no row
    // was added, for the dialog ends with IDOK then too.
    resultRow = index >= 0 ? table.getfilteredIdx(index) : -1;
    EndDialog(IDOK);
}

void DlgEditLibSimple::OnDestroy()
{
    // Reached on Cancel as well, so the size is kept either way.
    WriteDlgSize(this, kSizeKey);
    CDialog::OnDestroy();
}

void DlgEditLibSimple::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    layout_.relayout();
}

void DlgEditLibSimple::OnGetMinMaxInfo(MINMAXINFO* info)
{
    info->ptMinTrackSize.x = minWidth_;
    info->ptMinTrackSize.y = minHeight_;
}

bool StartDlgEditLibSimple(const Trx_String& templateName, Trx_ProfValuesTable& table, int& row)
{
    DlgEditLibSimple dialog;
    // The dialog fills its own table, and Cancel leaves the caller's table and row as they were. A
    // further member of the table has to be copied both here and after DoModal.
    dialog.table.name = table.name;
    dialog.table.shape = table.shape;
    dialog.table.headers = table.headers;
    dialog.table.rows = table.rows;
    dialog.templateName = templateName;
    if (dialog.DoModal() != IDOK)
        return false;
    table.name = dialog.table.name;
    table.shape = dialog.table.shape;
    table.headers = dialog.table.headers;
    table.rows = dialog.table.rows;
    row = dialog.resultRow;
    return true;
}
