// DlgOwner.h - the dialog a page or control belongs to.
#pragma once

class CWnd;
class CDialog;

/// The first window above wnd that is not a child window (the dialog that a
/// page inside a tab control belongs to), when it is a dialog object: true
/// with it in owner. False, owner null, for a null or destroyed window or
/// when that window is no dialog.
bool getDlgOwner(CWnd* wnd, CDialog*& owner);
