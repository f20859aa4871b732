// SafeDlgSize.h - a dialog's size that is always fit to be a minimum size.
#pragma once

class CWnd;

/// The smallest width and height getSafeDlgSize gives.
inline constexpr int kSafeDlgMinSize = 50;

/// The dialog's window size, each side at least kSafeDlgMinSize, so it can
/// serve as the minimum tracking size of a resizable dialog. False, both
/// kSafeDlgMinSize, for a null or destroyed window.
bool getSafeDlgSize(CWnd* dialog, int& width, int& height);
