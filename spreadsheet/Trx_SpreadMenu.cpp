// Trx_SpreadMenu.cpp - the sheet's context menu and the header-name question.
#include "spreadsheet/Trx_Spread.h"

#include <string>
#include <vector>

#include "Trx_Texts.h"
#include "common/DlgTextInput.h"
#include "common/Trx_PopupMenu.h"

namespace {

// Language texts of the item kinds 2..9.
int menuText(int kind)
{
    switch (kind) {
        case 2:
            return 1154;
        case 3:
            return 1155;
        case 4:
            return 774;
        case 5:
            return 775;
        case 6:
            return 1156;
        case 7:
            return 1157;
        case 8:
            return 1400;
        case 9:
            return 1401;
        default:
            return 0;
    }
}

}  // namespace

Trx_String askHeaderName(bool forRow)
{
    // The result of DoModal is not examined: whatever dlg.text holds when the dialog closes is the
    // name, starting from the preset text.
    DlgTextInput dlg(nullptr);
    dlg.caption = dialString(1150);
    dlg.prompt = std::string(dialString(1151)) + " " + dialString(forRow ? 1152 : 1153) + ":";
    dlg.text = dialString(171);
    dlg.okText = "Ok";
    dlg.cancelText = "";
    dlg.DoModal();
    return Trx_String(dlg.text);
}

// The sheet owns the menu object and replaces it here. Only the kinds are remembered; the items
// are built anew at each right click.
void Trx_Spread::setContextMenu(const AcArray<int>& kinds)
{
    delete contextMenu_;
    contextMenu_ = new Trx_PopupMenu;
    menuKinds_ = kinds;
}

// Leaves menuKinds_ filled, but without a menu object OnRButtonDown shows nothing. The null
// pointer makes a second call harmless.
void Trx_Spread::deleteContextMenu()
{
    delete contextMenu_;
    contextMenu_ = nullptr;
}

void Trx_Spread::clearContextMenu()
{
    menuKinds_.removeAll();
    deleteContextMenu();
}

void Trx_Spread::OnRButtonDown(UINT flags, CPoint point)
{
    if (contextMenu_ && menuKinds_.length() > 0) {
        std::vector<int> levels;
        std::vector<Trx_PopupMenuItem> items;
        for (int i = 0; i < menuKinds_.length(); ++i) {
            const int kind = menuKinds_[i];
            // Unknown kinds are skipped before a level is added, so levels and items keep equal
            // length. runMenuAction has to count the same kinds, or a click would run the wrong
            // action.
            if (kind == 1)
                items.push_back({"", 5});
            else if ((kind >= 2 && kind <= 9))
                items.push_back({dialString(menuText(kind)), 1});
            else
                continue;
            levels.push_back(1);
        }
        // track gets the cursor's screen position; point is relative to the window.
        POINT cursor{};
        ::GetCursorPos(&cursor);
        contextMenu_->track(0, cursor.x, cursor.y, this, levels, items);
    }
    TSpread::OnRButtonDown(flags, point);
}
