// DlgMacroCuts.cpp - the dialog that edits one cut between macros.
#include "macrodlg/DlgMacroCuts.h"

#include <fpspread.h>

#include <DialogSizes.h>
#include <DlgCtrlHelpers.h>
#include <FillCombo.h>
#include <NameHelpers.h>
#include <Trx_Settings.h>
#include <Trx_Texts.h>

#include "resources/DlgMacroCuts_ids.h"

namespace {

// Edits one cut between macros on a private copy of its data, which reaches the caller only when
// the dialog ends with OK. showData fills the controls from m_data and readData, called from OnOK,
// brings them back; in between the handlers mostly work on the controls alone. The chosen cut type
// decides which radio buttons, check boxes and extra field are visible and what they mean, so code
// that depends on it asks shownType rather than m_data.cutType, which stays at the old type until
// readData runs.
constexpr const char* kSizeKey = "DLG_MACRO_CUTS";

struct CutPicture {
    const char* file;
    int caption;
};
// The order is fixed by the cut type numbers: a picture's index plus one is its type, so the first
// row is type 1 and CutFillet.bmp at index 5 is type 6. Moving a row would make shownType return
// the wrong type.
const CutPicture kCutPictures[] = {
    {"CutProfvsPlate.bmp", 1084},         {"CutProfvsProf.bmp", 1085}, {"CutProfinProf.bmp", 1086},
    {"CutProfvsProf3Segments.bmp", 1087}, {"CutChamfer.bmp", 1088},    {"CutFillet.bmp", 1089},
};

struct DisplayName {
    const char* name;
    int text;
    int number;  ///< appended to the text when not 0
};
// Turns internal parameter names into texts for the user. "Offset1" and "Offset2" share text 1104
// and differ only by the number put behind it.
const DisplayName kDisplayNames[] = {
    {"Offset", 1099, 0},       {"PolyOffset", 1099, 0},   {"LengthOffset", 1100, 0},
    {"CenterOffset", 1101, 0}, {"InsideOffset", 1102, 0}, {"OutsideOffset", 1103, 0},
    {"Offset1", 1104, 1},      {"Offset2", 1104, 2},      {"Radius", 740, 0},
};

// For display only. A name missing from the table is shown as it is, so a new parameter works
// without an entry here.
Trx_String displayName(const Trx_String& name)
{
    for (const DisplayName& d : kDisplayNames)
        if (name.equal(d.name, false))
            return d.number != 0 ? append(dialString(d.text), d.number) : Trx_String(dialString(d.text));
    return name;
}

}  // namespace

// The three radio buttons share a handler, since it looks at the buttons itself. The parameter
// grid and the name, extra value and module fields have no entry and are read when OK is pressed.
BEGIN_MESSAGE_MAP(DlgMacroCuts, CAcUiTabMainDialog)
ON_WM_DESTROY()
ON_CBN_SELCHANGE(IDC_CUTS_TYPE, &DlgMacroCuts::OnSelChangeType)
ON_BN_CLICKED(IDC_CUTS_RADIO1, &DlgMacroCuts::OnRadio)
ON_BN_CLICKED(IDC_CUTS_RADIO2, &DlgMacroCuts::OnRadio)
ON_BN_CLICKED(IDC_CUTS_RADIO3, &DlgMacroCuts::OnRadio)
ON_BN_CLICKED(IDC_CUTS_CHECK, &DlgMacroCuts::OnCheck)
ON_BN_CLICKED(IDC_CUTS_OPTION2, &DlgMacroCuts::OnOption2)
ON_BN_CLICKED(IDC_CUTS_THIS_MACRO, &DlgMacroCuts::OnThisMacro)
ON_BN_CLICKED(IDC_CUTS_OTHER_MACRO, &DlgMacroCuts::OnOtherMacro)
ON_BN_CLICKED(IDC_CUTS_PICK_MACRO, &DlgMacroCuts::OnPickMacro)
END_MESSAGE_MAP()

DlgMacroCuts::DlgMacroCuts(CWnd* parent) : CAcUiTabMainDialog(IDD_MACRO_CUTS, parent)
{
}

DlgMacroCuts::~DlgMacroCuts() = default;

// Only attaches the control objects, which happens inside the base OnInitDialog. Values are moved
// by showData and readData, not by data exchange.
void DlgMacroCuts::DoDataExchange(CDataExchange* dx)
{
    CAcUiTabMainDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CUTS_OPTIONS, m_options);
    DDX_Control(dx, IDC_CUTS_TYPE, m_type);
    DDX_Control(dx, IDC_CUTS_MODULE, m_modules);
}

BOOL DlgMacroCuts::OnInitDialog()
{
    CAcUiTabMainDialog::OnInitDialog();
    ChangeDlgSize(this, kSizeKey, true);
    setUpGrid();

    SetWindowText(dialString(m_data.fixed ? 1079 : 1080));
    SetDlgItemText(IDC_CUTS_NAME_LABEL, dialString(1081));
    SetDlgItemText(IDC_CUTS_THIS_MACRO, dialString(710));
    SetDlgItemText(IDC_CUTS_OTHER_MACRO, dialString(711));
    SetDlgItemText(IDC_CUTS_PICK_MACRO, dialString(1082));
    SetDlgItemText(IDC_CUTS_MODULE_LABEL, dialString(1083));
    SetDlgItemText(IDOK, dialString(1));
    SetDlgItemText(IDCANCEL, dialString(2));

    Trx_StringArray files;
    // Files and captions are filled in step, so entry i of one belongs to entry i of the other.
    Trx_StringArray captions;
    for (const CutPicture& picture : kCutPictures) {
        files.append(gSettings.settingsDir + "icons\\" + picture.file);
        captions.append(dialString(picture.caption));
    }
    m_type.AddAllImages(files, captions);
    Trx_StringArray options;
    // The selected index is what is stored in plateOptionIndex, so the order of these texts
    // matters. The blank entry after them gives index 4.
    for (int text : {1395, 1396, 1397, 1398})
        options.append(dialString(text));
    options.append("");
    FillCombo(m_options, options);

    // Needs the combos filled and the grid set up, since it selects entries by index and writes
    // rows.
    showData();
    // A fixed cut keeps its type, name and target, so those controls are locked or hidden.
    // readData skips the same fields. The hidden module combo still holds the module name, and
    // OnOK still requires it not to be empty.
    if (m_data.fixed) {
        EnDisCtrl(this, IDC_CUTS_TYPE, false);
        EnDisCtrl(this, IDC_CUTS_NAME, false);
        for (int id :
             {IDC_CUTS_THIS_MACRO, IDC_CUTS_OTHER_MACRO, IDC_CUTS_PICK_MACRO, IDC_CUTS_MODULE_LABEL, IDC_CUTS_MODULE})
            ShowOrHideCtrl(this, id, false);
    }
    return TRUE;
}

// Column 1 shows the parameter name, column 2 its check box and column 3 its value. showParameters
// and readData use these numbers.
void DlgMacroCuts::setUpGrid()
{
    m_grid.createFromPlaceholder(this, IDC_CUTS_GRID, true);
    m_grid.setColWidthMode(4, 2, 20);
    m_grid.setDefaultAppearance(1);
    SSSetBool(m_grid.m_hWnd, SSB_SHOWROWHEADERS, FALSE);
    m_grid.setMaxCols(3, false);
    Trx_StringArray headers;
    for (int text : {87, 881, 1078})
        headers.append(dialString(text));
    headers.append("");
    headers.append("");
    m_grid.setColumnHeaders(headers);
    m_grid.applyColWidthMode();
}

int DlgMacroCuts::shownType() const
{
    // The combo counts from 0 and cut types from 1. With nothing selected GetCurSel gives -1 and
    // the result is 0, a type for which setUpOptions shows no options.
    return m_type.GetCurSel() + 1;
}

bool DlgMacroCuts::isChecked(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

// Number of the checked radio button, or 0 when none is checked.
int DlgMacroCuts::radioChoice() const
{
    if (isChecked(IDC_CUTS_RADIO3))
        return 3;
    if (isChecked(IDC_CUTS_RADIO2))
        return 2;
    return isChecked(IDC_CUTS_RADIO1) ? 1 : 0;
}

// ---- Showing -----------------------------------------------------------------------------

void DlgMacroCuts::showData()
{
    // The type goes first because setUpOptions further down reads it back from the combo. The
    // radio button and check boxes also have to be set before that call, as it derives visibility
    // and enabling from them.
    m_type.SetCurSel(m_data.cutType - 1);
    SetDlgItemText(IDC_CUTS_NAME, m_data.cutName.c_str());
    showParameters(m_data.paramNames, m_data.paramValues, m_data.paramFlags);
    SetDlgItemText(IDC_CUTS_EXTRA_VALUE, m_data.extraValue.c_str());

    int radio = IDC_CUTS_RADIO1;
    switch (m_data.cutType) {
        case kCutProfVsPlate:
            m_options.SetCurSel(m_data.plateOptionIndex);
            CheckDlgButton(IDC_CUTS_OPTION2, m_data.plateOption2 ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(IDC_CUTS_OPTION3, m_data.plateOption3 ? BST_CHECKED : BST_UNCHECKED);
            CheckDlgButton(IDC_CUTS_CHECK, m_data.checkOption ? BST_CHECKED : BST_UNCHECKED);
            radio = m_data.plateOption1 ? IDC_CUTS_RADIO2 : IDC_CUTS_RADIO1;
            break;
        case kCutProfVsProf3Segments:
            // Two flags make three choices: segmentsOption1 off is the third button whatever
            // segmentsOption2 says, otherwise segmentsOption2 picks the second button over the
            // first. readData reverses this.
            radio = !m_data.segmentsOption1  ? IDC_CUTS_RADIO3
                    : m_data.segmentsOption2 ? IDC_CUTS_RADIO2
                                             : IDC_CUTS_RADIO1;
            break;
        case kCutProfInProf:
            CheckDlgButton(IDC_CUTS_CHECK, m_data.checkOption ? BST_CHECKED : BST_UNCHECKED);
            break;
        default:
            break;
    }
    CheckRadioButton(IDC_CUTS_RADIO1, IDC_CUTS_RADIO3, radio);
    setUpOptions();

    CheckRadioButton(IDC_CUTS_THIS_MACRO, IDC_CUTS_OTHER_MACRO,
                     m_data.target == 2 ? IDC_CUTS_OTHER_MACRO : IDC_CUTS_THIS_MACRO);
    // The text is set before the list is filled, since fillModules saves and restores whatever
    // stands in the field.
    m_modules.SetWindowText(m_data.moduleName.c_str());
    fillModules();
    updatePickButton();
    updateOption3();
}

void DlgMacroCuts::showParameters(const Trx_StringArray& names, const Trx_StringArray& values,
                                  const AcArray<bool>& flags)
{
    // Keeps the internal names, because column 1 holds translated texts that cannot be turned
    // back. readData stores these names beside the edited values.
    m_shownNames = names;
    Trx_StringArray shown;
    Trx_StringArray padded = values;
    for (int i = 0; i < names.logicalLength; ++i)
        shown.append(displayName(names[i]));
    // Missing values become "0", so that each name has one: three names with a single value get
    // two zeros.
    while (padded.logicalLength < names.logicalLength)
        padded.append("0");
    m_grid.setMaxRows(names.logicalLength, false);
    m_grid.setColumn(1, shown, false);
    m_grid.lockColumn(1);
    m_grid.setCheckBoxColumn(2, true, false);
    m_grid.setColumnBools(2, flags);
    m_grid.setColumn(3, padded, false);
}

// Text number 0 means that the control is not used by the current type: it is emptied and hidden.
void DlgMacroCuts::showOption(int id, int text)
{
    SetDlgItemText(id, text != 0 ? dialString(text) : "");
    ShowOrHideCtrl(this, id, text != 0);
}

// Texts and visibility of the option controls follow the cut type.
void DlgMacroCuts::setUpOptions()
{
    struct Options {
        int radio1, radio2, radio3, optionsLabel, check, option2, option3;
    };
    // Starts with all numbers 0, so a type without a case below hides the whole set.
    Options options{};
    switch (shownType()) {
        case kCutProfVsPlate:
            options = {1105, 1106, 0, 1394, 1108, m_data.fixed ? 0 : 1109, 1399};
            break;
        case kCutProfVsProf3Segments:
            options = {1110, 1111, 1112, 0, 0, 0, 0};
            break;
        case kCutProfInProf:
            options = {0, 0, 0, 0, 1113, 0, 0};
            break;
        default:
            break;
    }
    showOption(IDC_CUTS_RADIO1, options.radio1);
    showOption(IDC_CUTS_RADIO2, options.radio2);
    showOption(IDC_CUTS_RADIO3, options.radio3);
    showOption(IDC_CUTS_OPTIONS_LABEL, options.optionsLabel);
    ShowOrHideCtrl(this, IDC_CUTS_OPTIONS, options.optionsLabel != 0);
    showOption(IDC_CUTS_CHECK, options.check);
    showOption(IDC_CUTS_OPTION2, options.option2);
    showOption(IDC_CUTS_OPTION3, options.option3);
    // The third button is hidden for this type but may still be checked from the three-segment
    // type. The choice moves to the second button so that a visible one is checked, and this must
    // precede updateExtraValue, which looks at the radio buttons.
    if (shownType() == kCutProfVsPlate && isChecked(IDC_CUTS_RADIO3))
        CheckRadioButton(IDC_CUTS_RADIO1, IDC_CUTS_RADIO3, IDC_CUTS_RADIO2);
    updateExtraValue();
    updateCheckEnables();
}

// The extra value belongs to the three-segment type with its first or second choice. Its label
// depends on which of the two is checked, so this has to run after each change of type or radio
// button.
void DlgMacroCuts::updateExtraValue()
{
    const bool shown = shownType() == kCutProfVsProf3Segments && !isChecked(IDC_CUTS_RADIO3);
    ShowOrHideCtrl(this, IDC_CUTS_EXTRA_LABEL, shown);
    ShowOrHideCtrl(this, IDC_CUTS_EXTRA_VALUE, shown);
    if (shown)
        SetDlgItemText(IDC_CUTS_EXTRA_LABEL, dialString(isChecked(IDC_CUTS_RADIO1) ? 1115 : 1114));
}

// For type 1 the check box and the second option exclude each other.
void DlgMacroCuts::updateCheckEnables()
{
    if (shownType() != kCutProfVsPlate) {
        EnDisCtrl(this, IDC_CUTS_OPTION2, true);
        EnDisCtrl(this, IDC_CUTS_CHECK, true);
    } else if (isChecked(IDC_CUTS_CHECK)) {
        // When both boxes are ticked in the data, the check box takes precedence and the second
        // option is the one disabled.
        EnDisCtrl(this, IDC_CUTS_OPTION2, false);
    } else {
        EnDisCtrl(this, IDC_CUTS_OPTION2, true);
        EnDisCtrl(this, IDC_CUTS_CHECK, !isChecked(IDC_CUTS_OPTION2));
    }
}

void DlgMacroCuts::updatePickButton()
{
    EnDisCtrl(this, IDC_CUTS_PICK_MACRO, !isChecked(IDC_CUTS_THIS_MACRO));
}

// The third option can be used only while the second is ticked and the check box is not.
void DlgMacroCuts::updateOption3()
{
    EnDisCtrl(this, IDC_CUTS_OPTION3, isChecked(IDC_CUTS_OPTION2) && !isChecked(IDC_CUTS_CHECK));
}

// The target macro's modules, sorted by the combo; the typed text stays.
void DlgMacroCuts::fillModules()
{
    CString text;
    m_modules.GetWindowText(text);
    Trx_StringArray modules;
    // Without a picker the list stays empty, but a module name can still stand in the field.
    if (m_data.macroPicker != nullptr)
        m_data.macroPicker->GetAllMods(m_data.targetMacro, modules);
    // Clearing the list also clears the edit field, which is why the text was saved above and is
    // put back last.
    m_modules.ResetContent();
    for (int i = 0; i < modules.logicalLength; ++i)
        m_modules.AddString(modules[i].c_str());
    m_modules.SetWindowText(text);
}

// ---- Handlers ----------------------------------------------------------------------------

void DlgMacroCuts::OnSelChangeType()
{
    Trx_StringArray names;
    Trx_StringArray values;
    AcArray<bool> flags;
    // The defaults of the new type replace the grid, so values typed for the former type are lost.
    // m_data.cutType is left alone until OK.
    m_data.GetDefaultValues(static_cast<Trx_ConstraintCutType>(shownType()), names, values, flags);
    showParameters(names, values, flags);
    setUpOptions();
}

void DlgMacroCuts::OnRadio()
{
    updateExtraValue();
}

void DlgMacroCuts::OnCheck()
{
    EnDisCtrl(this, IDC_CUTS_OPTION2, !(shownType() == kCutProfVsPlate && isChecked(IDC_CUTS_CHECK)));
}

void DlgMacroCuts::OnOption2()
{
    EnDisCtrl(this, IDC_CUTS_CHECK, !(shownType() == kCutProfVsPlate && isChecked(IDC_CUTS_OPTION2)));
    updateOption3();
}

void DlgMacroCuts::OnThisMacro()
{
    updatePickButton();
}

void DlgMacroCuts::OnOtherMacro()
{
    updatePickButton();
    // Choosing the other macro starts the pick at once. If the user picks nothing, the radio
    // button stays and targetMacro keeps its former value.
    pickMacro();
}

void DlgMacroCuts::OnPickMacro()
{
    pickMacro();
}

// The pick runs as an editor command of the host while the dialog is out of the way.
void DlgMacroCuts::pickMacro()
{
    // Gives the focus to the editor and must be matched by CompleteEditorCommand. Both the picked
    // and the cancelled path run through the end of this method, so an early return here would
    // leave the dialog hidden and the command open.
    BeginEditorCommand();
    ShowWindow(SW_HIDE);
    if (m_data.macroPicker != nullptr && m_data.macroPicker->UserSelectMacro()) {
        // Set before fillModules, which lists the modules of targetMacro.
        m_data.targetMacro = m_data.macroPicker->selectedMacro;
        fillModules();
    }
    ShowWindow(SW_SHOW);
    CompleteEditorCommand();
}

// ---- Reading back and closing ------------------------------------------------------------

void DlgMacroCuts::readData()
{
    const int type = shownType();
    if (!m_data.fixed) {
        m_data.cutType = type;
        CString name;
        GetDlgItemText(IDC_CUTS_NAME, name);
        m_data.cutName = static_cast<const char*>(name);
    }
    CString extra;
    GetDlgItemText(IDC_CUTS_EXTRA_VALUE, extra);
    m_data.extraValue = static_cast<const char*>(extra);
    const int radio = radioChoice();
    if (type == kCutProfVsPlate) {
        // The second button means true, the reverse of the choice made in showData.
        m_data.plateOption1 = radio != 1;
        m_data.plateOptionIndex = m_options.GetCurSel();
        m_data.plateOption2 = isChecked(IDC_CUTS_OPTION2);
        m_data.plateOption3 = isChecked(IDC_CUTS_OPTION3);
        m_data.checkOption = isChecked(IDC_CUTS_CHECK);
    } else if (type == kCutProfVsProf3Segments) {
        m_data.segmentsOption1 = radio != 3;
        // With the third button segmentsOption2 has no meaning and keeps its earlier value.
        if (radio != 3)
            m_data.segmentsOption2 = radio != 1;
    } else if (type == kCutProfInProf) {
        m_data.checkOption = isChecked(IDC_CUTS_CHECK);
    }
    m_data.paramNames = m_shownNames;
    m_grid.getColumnBools(2, m_data.paramFlags);
    m_grid.getColumn(3, m_data.paramValues);
    if (!m_data.fixed) {
        // 1 stands for this macro and 2 for the other one. OnOK looks for a name clash only with
        // 2.
        m_data.target = isChecked(IDC_CUTS_THIS_MACRO) ? 1 : 2;
        CString module;
        m_modules.GetWindowText(module);
        m_data.moduleName = static_cast<const char*>(module);
    }
}

void DlgMacroCuts::OnOK()
{
    CString module;
    m_modules.GetWindowText(module);
    // Tested before readData, so a refusal here leaves m_data untouched.
    if (module.IsEmpty()) {
        MessageBox(dialString(1090), dialString(1091), MB_OK);
        return;
    }
    // The checks below work on m_data and so need the new values. If one of them refuses, the
    // dialog stays open with m_data already changed, but the caller's data is not affected.
    readData();
    bool inUse = false;
    // The cut is refused only if the call succeeds and also reports the name as taken. A call that
    // returns false does not block OK.
    if (m_data.target == 2 && m_data.CutNameInUse(m_data.targetMacro, m_data.moduleName, m_data.cutName, inUse) &&
        inUse) {
        Trx_String text = dialString(1092);
        MessageBox(text.append("\n").append(dialString(1093)).c_str(), dialString(1094), MB_OK);
        return;
    }
    if (m_data.AreVarNamesValid()) {
        CAcUiTabMainDialog::OnOK();
        return;
    }
    Trx_String text = dialString(1095);
    text.append("\n").append(dialString(1096)).append(" ").append(dialString(1097)).append(" \"gen_\".\n");
    MessageBox(text.c_str(), dialString(1098), MB_OK);
}

BOOL DlgMacroCuts::PreTranslateMessage(MSG* msg)
{
    // Escape is caught here to set m_escaped, which lets the caller tell it from the Cancel
    // button. Both end through OnCancel, and returning TRUE keeps the key from being handled a
    // second time.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
        m_escaped = true;
        OnCancel();
        return TRUE;
    }
    return CAcUiTabMainDialog::PreTranslateMessage(msg);
}

void DlgMacroCuts::OnDestroy()
{
    WriteDlgSize(this, kSizeKey);
    CAcUiTabMainDialog::OnDestroy();
}

// Returns true for OK only, and only then changes data. escaped is set in either case, so it can
// be read after a false result to see how the dialog was left.
bool StartDlgMacroCuts(DlgMacroCutsData& data, bool& escaped)
{
    DlgMacroCuts dialog;
    dialog.m_data = data;
    const bool ok = dialog.DoModal() == IDOK;
    escaped = dialog.m_escaped;
    if (ok)
        data = dialog.m_data;
    return ok;
}
