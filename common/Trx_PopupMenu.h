// Trx_PopupMenu.h - context menus built from items with levels and fixed command ids
#pragma once

#include <afxwin.h>

#include <string>
#include <vector>

/// One entry of a context menu. Kinds: 1 (and any value not listed) a
/// command, 2 checked, 3 with the radio mark, 4 grayed, 5 a separator, 6 a
/// sub-menu holding the following items of the next level, 7 no item but one
/// command id used up.
struct Trx_PopupMenuItem {
    std::string text;
    int kind = 1;
};

/// Builds a menu tree from parallel lists of levels (1 for the root) and items
/// and shows it. Command items take the ids of a fixed list of ten in order,
/// so the owner maps the id of a chosen command back to its item; items beyond
/// the tenth id are dropped.
class Trx_PopupMenu {
public:
    Trx_PopupMenu();
    Trx_PopupMenu(const Trx_PopupMenu&) = delete;
    Trx_PopupMenu& operator=(const Trx_PopupMenu&) = delete;
    virtual ~Trx_PopupMenu();

    /// Builds the tree and shows the root at (x, y); the chosen command reaches
    /// `owner` as a command message. The result of the menu's tracking.
    BOOL track(UINT flags, int x, int y, CWnd* owner, const std::vector<int>& levels,
               const std::vector<Trx_PopupMenuItem>& items);
    /// Builds the tree without showing it.
    void create(const std::vector<int>& levels, const std::vector<Trx_PopupMenuItem>& items);
    /// The text of a command of the built menu; empty when there is none.
    std::string getMenuText(UINT commandId) const;

    [[nodiscard]] const std::vector<UINT>& commandIds() const { return commandIds_; }
    [[nodiscard]] CMenu* rootMenu() const { return rootMenu_; }

private:
    void release();

    CMenu* rootMenu_ = nullptr;
    std::vector<CMenu*> subMenus_;
    std::vector<UINT> commandIds_;
};
