// DlgMacroSetTextsTab.cpp - the texts of the macro settings.
#include "macrodlg/DlgMacroSetTextsTab.h"

#include <MacroSettingsData.h>
#include <Trx_Texts.h>
#include <fpspread.h>

#include <string>

#include "macrodlg/ConstrClickTimer.h"
#include "macrodlg/DlgMacroSettings.h"
#include "resources/DlgMacroSetTextsTab_ids.h"

// Shows two texts and a three-column table taken from the host's data, and writes them back when
// the window is destroyed. The data pointer must be set before the page is created and stay valid
// until it is destroyed. Without it no grid is created, and both filling and storing are skipped.
BEGIN_MESSAGE_MAP(DlgMacroSetTextsTab, CDialog)
ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgMacroSetTextsTab::DlgMacroSetTextsTab() : CDialog(IDD)
{
}

BOOL DlgMacroSetTextsTab::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (texts == nullptr)
        return TRUE;
    grid.createFromPlaceholder(this, IDC_MST_GRID, true);
    grid.setColWidthMode(4, 3, 85);
    grid.setDefaultAppearance(1);
    SSSetBool(grid.GetSafeHwnd(), 4, FALSE);
    grid.setMaxCols(3, false);
    grid.setColumnHeaders(stringArr(dialString(944), dialString(945), dialString(946)));
    grid.applyColWidthMode();
    // This shared prefix ends with an opening quote; each label below adds its own text and the
    // closing quote.
    const std::string quoted = std::string(string(10320)) + ": \"";
    SetDlgItemText(
        IDC_MST_FIRST_LABEL,
        (std::string(dialString(947)) + "\n" + dialString(948) + " " + quoted + dialString(949) + "\"").c_str());
    SetDlgItemText(
        IDC_MST_SECOND_LABEL,
        (std::string(dialString(950)) + "\n" + dialString(951) + "\n" + quoted + dialString(952) + "\"").c_str());
    SetDlgItemText(IDC_MST_NOTE,
                   (std::string(dialString(953)) + "\n" + dialString(954) + "\n" + dialString(955)).c_str());
    fillTextsSettings();
    return TRUE;
}

void DlgMacroSetTextsTab::fillTextsSettings()
{
    SetDlgItemText(IDC_MST_FIRST, texts->firstText.c_str());
    SetDlgItemText(IDC_MST_SECOND, texts->secondText.c_str());
    const int rows = texts->firstColumnTexts.logicalLength;
    grid.setMaxRows(rows, false);
    grid.setColumn(1, texts->firstColumnTexts, false);
    grid.setColumn(2, texts->secondColumnTexts, false);
    Trx_StringArray references;
    // The fixed text takes position 0, so that each later position equals its row number. With 3
    // rows the choices are the text, 1, 2 and 3, and position 2 means row 2.
    references.append(dialString(956));
    for (int i = 1; i <= rows; ++i)
        references.append(std::to_string(i));
    grid.setComboColumn(3, references, false);
    grid.setColumnIndexes(3, texts->rowReferences);
    // Only the first column is locked here, cell by cell; grid rows count from 1.
    for (int row = 1; row <= rows; ++row)
        grid.setLock(1, row, true);
    grid.setRowLinkColumn(true, 3);
}

void DlgMacroSetTextsTab::OnDestroy()
{
    // WM_DESTROY reaches the page before its child windows are destroyed, so the controls can
    // still be read below.
    CDialog::OnDestroy();
    if (texts == nullptr || !grid.isCreated())
        return;
    CString text;
    GetDlgItemText(IDC_MST_FIRST, text);
    texts->firstText = static_cast<const char*>(text);
    GetDlgItemText(IDC_MST_SECOND, text);
    texts->secondText = static_cast<const char*>(text);
    grid.getColumn(1, texts->firstColumnTexts);
    grid.getColumn(2, texts->secondColumnTexts);
    grid.getColumnIndexes(3, texts->rowReferences);
}

BOOL DlgMacroSetTextsTab::PreTranslateMessage(MSG* msg)
{
    if (isEscapeKeyMessage(msg)) {
        cancelOwnerDialog(this);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
