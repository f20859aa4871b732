// Trx_PopupMenu.cpp - context menus built from items with levels and fixed command ids
#include "common/Trx_PopupMenu.h"

#include <algorithm>

namespace {

// These are the numbers callers put in Trx_PopupMenuItem::kind, so they must not be renumbered.
enum ItemKind {
    kCommand = 1,
    kChecked = 2,
    kRadio = 3,
    kGrayed = 4,
    kSeparator = 5,
    kSubMenu = 6,
    kSkipId = 7,
};

// A sub-menu opened during create and the level its items carry. The list grows in order of
// opening, so a search from the back finds the latest menu of a level.
struct OpenedLevel {
    int level;
    CMenu* menu;
};

}  // namespace

// The ids are given out in this order, which is not ascending. Owners rely on the positions: a
// command, a skip and a command use 32811, pass over 32812 and use 32816.
Trx_PopupMenu::Trx_PopupMenu() : commandIds_{32811, 32812, 32816, 32817, 32818, 32800, 32801, 32802, 32803, 32804}
{
}

Trx_PopupMenu::~Trx_PopupMenu()
{
    release();
}

void Trx_PopupMenu::release()
{
    // Destroying the root takes its sub-menus along; a sub-menu never attached
    // to the tree is destroyed on its own.
    if (rootMenu_ != nullptr) {
        // This must precede the loop below, which tells attached sub-menus by their handles being
        // gone.
        rootMenu_->DestroyMenu();
        delete rootMenu_;
        rootMenu_ = nullptr;
    }
    for (CMenu* sub : subMenus_) {
        // A sub-menu that went with the root still holds its old handle. Detach clears it, because
        // the CMenu destructor would otherwise try to destroy that handle again.
        if (::IsMenu(sub->m_hMenu))
            sub->DestroyMenu();
        else
            sub->Detach();
        delete sub;
    }
    subMenus_.clear();
}

void Trx_PopupMenu::create(const std::vector<int>& levels, const std::vector<Trx_PopupMenuItem>& items)
{
    // The previous tree is destroyed here, so a pointer obtained from rootMenu() is no longer
    // valid after another create or track.
    release();
    rootMenu_ = new CMenu;
    rootMenu_->CreatePopupMenu();

    int currentLevel = 1;
    // Index of the last id used up; -1 means none yet.
    int usedId = -1;
    // The menu the items of the current level go into: the one found or opened
    // last for that level, so a walk back from a deeper level keeps its place.
    CMenu* currentMenu = rootMenu_;
    std::vector<OpenedLevel> opened;
    // Surplus entries of the longer list are ignored.
    const size_t count = std::min(levels.size(), items.size());
    for (size_t i = 0; i < count; ++i) {
        const int level = levels[i];
        const Trx_PopupMenuItem& item = items[i];
        // A deeper level can be entered only through a sub-menu item, so an item that jumps ahead
        // is skipped.
        if (level <= 0 || level > currentLevel)
            continue;

        CMenu* target = nullptr;
        if (level == 1) {
            currentLevel = 1;
            target = rootMenu_;
        } else if (level == currentLevel) {
            target = currentMenu;
        } else {
            // For items of levels 1, 2, 3, 2, the first two being sub-menus, the last item returns
            // to the menu opened by the first.
            auto found =
                std::find_if(opened.rbegin(), opened.rend(), [&](const OpenedLevel& o) { return o.level == level; });
            if (found == opened.rend())
                continue;
            currentLevel = level;
            target = found->menu;
        }
        currentMenu = target;

        // The next index, usedId + 1, must stay below the list's size: with ten ids this stops
        // once usedId is 9. Separators and sub-menus are dropped from then on too.
        if (usedId + 2 > static_cast<int>(commandIds_.size()))
            continue;  // every id is used: nothing more goes in

        switch (item.kind) {
            case kSkipId:
                ++usedId;
                break;
            case kSubMenu: {
                CMenu* sub = new CMenu;
                sub->CreatePopupMenu();
                subMenus_.push_back(sub);
                // The following items may now use the new level. The sub-menu is attached while
                // still empty and filled through its handle, and it uses up no command id.
                ++currentLevel;
                opened.push_back({currentLevel, sub});
                target->AppendMenu(MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub->m_hMenu), item.text.c_str());
                currentMenu = sub;
                break;
            }
            case kSeparator:
                // The cast selects the text overload of AppendMenu; a bare nullptr would fit the
                // bitmap overload equally well.
                target->AppendMenu(MF_SEPARATOR, 0, static_cast<const char*>(nullptr));
                break;
            default: {
                const UINT id = commandIds_[static_cast<size_t>(++usedId)];
                UINT flags = MF_STRING;
                if (item.kind == kGrayed)
                    flags |= MF_GRAYED;
                if (item.kind == kChecked)
                    flags |= MF_CHECKED;
                target->AppendMenu(flags, id, item.text.c_str());
                // A range of just this id marks the item without clearing other radio marks. The
                // item must already be in the menu.
                if (item.kind == kRadio)
                    target->CheckMenuRadioItem(id, id, id, MF_BYCOMMAND);
                break;
            }
        }
    }
}

BOOL Trx_PopupMenu::track(UINT flags, int x, int y, CWnd* owner, const std::vector<int>& levels,
                          const std::vector<Trx_PopupMenuItem>& items)
{
    create(levels, items);
    // With TPM_RETURNCMD in `flags` the result is the chosen id instead of a success value. The
    // tree outlives the call, so getMenuText can still look up the choice.
    return rootMenu_->TrackPopupMenu(flags, x, y, owner);
}

std::string Trx_PopupMenu::getMenuText(UINT commandId) const
{
    if (rootMenu_ == nullptr)
        return std::string();
    CString text;
    // Lookup by command also searches the sub-menus.
    if (rootMenu_->GetMenuString(commandId, text, MF_BYCOMMAND) <= 0)
        return std::string();
    return std::string(static_cast<const char*>(text), static_cast<size_t>(text.GetLength()));
}
