// ConstrEditorFixture.h - a macro of two modules in the constraint drawing, the
// example library's texts and pictures, and the module's resources.
#pragma once

#include <ConstrDrawing.h>
#include <MacroSettingsData.h>
#include <testkit.h>
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macrodlg/DlgEditConstraints.h"
#include "resources/DlgEditConstraints_ids.h"

inline const AcDbObjectId kMacroId{500};
inline const AcDbObjectId kOtherMacroId{600};

/// The macro kMacroId holds "Plate" (three constraints, two geometry objects,
/// two variables, a dimension, two equations) and "Stiffener" (one
/// constraint); kOtherMacroId holds "Cleat" and "Bolts".
class ConstrEditorFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The editor's data on "Plate" of kMacroId.
    static EditConstrData plateData();
    static ConstrModule& plate();
    /// The constraint calls recorded so far.
    static const std::vector<std::string>& calls();
    /// The recorded calls that start with prefix.
    static std::vector<std::string> callsOf(const std::string& prefix);
    /// The text of a grid cell.
    static std::string cell(HWND dialog, int gridId, int col, int row);
    /// A toolbox or toggle picture of the example library.
    static std::string picture(const char* name);

    /// The general settings the drawing holds for kMacroId.
    static MacroSettingsData& stored() { return ConstrDrawing::current().settings[kMacroId]; }
    /// Opens the editor on plateData() and its general settings, runs the
    /// steps there and leaves the editor by OK.
    template <typename Steps>
    static void inSettings(Steps steps)
    {
        EditConstrData data = plateData();
        testkit::Script user;
        user.click(IDC_CONSTR_SETTINGS);
        steps(user);
        user.click(IDOK);
        StartDlgEditConstrModal(data);
    }
};
