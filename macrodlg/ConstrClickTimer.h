// ConstrClickTimer.h - the one-second timer that follows a click in a grid of
// the constraints editor, and the Escape test of its pages.
#pragma once

#include <windows.h>

/// The pending one-shot click timer, 0 when none.
extern UINT_PTR gConstrClickTimerId;
/// True from a click in a grid of the editor until its timer fired.
extern bool gConstrClickActive;

/// (Re)starts the 1000 ms one-shot timer: while it runs, Escape inside the
/// list and geometry pages does not close the editor.
void startClickTimer();
/// Kills a pending click timer: no timer of the module may outlive it.
void killClickTimer();

/// A key message of the Escape key (down, up or character): the messages the
/// pages' Escape guards act on; mouse messages whose flags happen to be 27
/// are not among them.
bool isEscapeKeyMessage(const MSG* msg);
