// VlSSHostDlgHolder.h - owner of the hidden dialog in which a bill's sheet lives.
#pragma once

class DlgSpreadHost;
class Trx_Spread;

/// Makes the hidden sheet host on first use and destroys it with itself.
/// Not copyable: the dialog has exactly one owner.
class VlSSHostDlgHolder {
public:
    VlSSHostDlgHolder() = default;
    VlSSHostDlgHolder(const VlSSHostDlgHolder&) = delete;
    VlSSHostDlgHolder& operator=(const VlSSHostDlgHolder&) = delete;
    /// Destroys the dialog's window, then the dialog with its sheet.
    virtual ~VlSSHostDlgHolder();

    /// Creates the hidden dialog, with the host's main window as parent, and
    /// gives the focus back to that window. True when the dialog exists.
    bool create();
    /// The dialog's sheet once created, else null.
    [[nodiscard]] Trx_Spread* sheet() const;
    [[nodiscard]] DlgSpreadHost* dialog() const { return dialog_; }

private:
    bool created_ = false;
    DlgSpreadHost* dialog_ = nullptr;
};
