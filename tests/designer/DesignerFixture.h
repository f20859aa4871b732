// DesignerFixture.h - a library with a designer root and a dialog to host designs.
#pragma once

#include <gtest/gtest.h>

#include <afxwin.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Trx_StringArray.h"
#include "designer/Trx_DlgDesignerData.h"

/// A design whose protected members the tests may reach.
class TestDesign : public Trx_DlgDesignerData {
public:
    using Trx_DlgDesignerData::drawControl;
    using Trx_DlgDesignerData::FillDesCombo;
    using Trx_DlgDesignerData::getCheckValue;
    using Trx_DlgDesignerData::m_flexIcon;
    using Trx_DlgDesignerData::setFocusToCtrl;
};

/// A fresh library per test with the example library's texts, mounted as the
/// product's library, and the module's resources current. The designer root
/// is "L:\Dialog Templates\Dialog Design\".
class DesignerFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The machine path of a file below the library.
    [[nodiscard]] std::filesystem::path machine(const std::string& relative) const;
    void writeLibraryFile(const std::string& relative, const std::string& bytes) const;
    [[nodiscard]] std::string readLibraryFile(const std::string& relative) const;
    /// Writes a 24-bit picture of the given pixels (rows top down) below the library.
    void writePicture(const std::string& relative, int width, int height, const std::vector<COLORREF>& pixels) const;
    /// A plain picture of one colour.
    void writePicture(const std::string& relative, int width, int height, COLORREF colour = RGB(200, 10, 10)) const;

    /// The Windows path of a design file below the root ("a.txt" gives root + "a.txt").
    static Trx_String rootPath(const std::string& relative);

    /// Shows the host dialog (modeless); destroyed at the end of the test.
    CDialog* hostDialog();

    std::filesystem::path root_;
    std::unique_ptr<CDialog> host_;
    HINSTANCE savedResources_ = nullptr;
    HINSTANCE testResources_ = nullptr;
    HINSTANCE moduleResources_ = nullptr;
};

/// A control of a type at the given fractions.
Trx_DesignerControl control(Trx_ControlType type, double left, double top, double right, double bottom,
                            const char* contents = "");
std::vector<std::string> plain(const Trx_StringArray& list);
std::string windowText(const CWnd& wnd);
