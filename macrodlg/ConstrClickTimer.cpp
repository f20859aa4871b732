// ConstrClickTimer.cpp - the one-second click timer of the constraints editor.
#include "macrodlg/ConstrClickTimer.h"

// Keeps one timer and one flag that tells whether it is pending: startClickTimer sets both, and
// killClickTimer, called by the timer's own callback or from outside, clears both.
UINT_PTR gConstrClickTimerId = 0;
bool gConstrClickActive = false;

namespace {

void CALLBACK onClickTimer(HWND, UINT, UINT_PTR, DWORD)
{
    // A Windows timer repeats until it is killed; killing it on its first tick makes it a
    // one-shot.
    killClickTimer();
}

}  // namespace

void startClickTimer()
{
    gConstrClickActive = true;
    if (gConstrClickTimerId != 0)
        KillTimer(nullptr, gConstrClickTimerId);
    gConstrClickTimerId = SetTimer(nullptr, 0, 1000, onClickTimer);
}

void killClickTimer()
{
    if (gConstrClickTimerId != 0)
        KillTimer(nullptr, gConstrClickTimerId);
    gConstrClickTimerId = 0;
    gConstrClickActive = false;
}

bool isEscapeKeyMessage(const MSG* msg)
{
    if (msg == nullptr || msg->wParam != VK_ESCAPE)
        return false;
    switch (msg->message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_CHAR:
        case WM_SYSKEYDOWN:
        case WM_SYSKEYUP:
            return true;
        default:
            return false;
    }
}
