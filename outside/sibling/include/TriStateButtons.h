// TriStateButtons.h - the sibling's handling of a dialog's three-state buttons
#pragma once

class CWnd;

// A three-state button shows a value that differs among the edited macros
// as its third (undetermined) state. The user can only set a value, never
// ask for "differs": these two functions keep a clicked button to checked
// and unchecked.

/// Call after a click on the three-state button `id`: a button that the
/// click turned undetermined becomes unchecked, so clicks step through
/// unchecked, checked, unchecked... A button left checked or unchecked is
/// not touched. False without dialog or button.
bool disableTriState(CWnd* dialog, int id);

/// Toggles the button `id` as a click on its label would, without notifying
/// the dialog: checked becomes unchecked, anything else checked. A disabled
/// button is left alone. False without dialog or button, or when disabled.
bool changeCheckStatus(CWnd* dialog, int id);
