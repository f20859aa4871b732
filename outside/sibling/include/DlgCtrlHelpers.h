// DlgCtrlHelpers.h - the sibling's helpers that enable, show and size a dialog's controls.
#pragma once

class CWnd;

/// Enables or disables the dialog's control `id`; false without dialog or control.
bool EnDisCtrl(CWnd* dialog, int id, bool enable);
/// Shows or hides the dialog's control `id`; false without dialog or control.
bool ShowOrHideCtrl(CWnd* dialog, int id, bool show);
/// Grows the control by delta pixels at one side (0 its top, 1 its bottom);
/// a negative delta shrinks it there. The other edges stay. False without
/// dialog or control, or for another side.
bool resizeCtrl(CWnd* dialog, int id, int side, int delta);
/// The height of the control's window in pixels; 0 without dialog or control.
int getCtrlHeight(CWnd* dialog, int id);
