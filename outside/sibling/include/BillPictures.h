// BillPictures.h - the sibling's bill and the pictures it makes of a bill's rows.
#pragma once

#include <functional>
#include <vector>

#include "Trx_String.h"
#include "Trx_StringArray.h"

class AcTransaction;

/// The sibling's bill of materials as the module sees it: an opaque object
/// handed back to createImage. The stand-in keeps where and how its row
/// pictures are made, and counts them.
class Trx_Bill {
public:
    virtual ~Trx_Bill() = default;

    /// Windows folder, ending with a backslash, that receives the pictures.
    Trx_String pictureFolder;
    int pictureWidth = 40;
    int pictureHeight = 24;
    /// Decides per row whether a picture can be made; none: every row.
    std::function<bool(const Trx_StringArray& row)> canPicture;
    /// Pictures written so far.
    int picturesMade = 0;
};

/// Makes a bitmap file picturing the row's object: true with its path. The
/// image parameters and flags belong to the sibling's picture window and are
/// passed by reference so that it may keep state in them. False, and path
/// untouched, without a bill or transaction, without a picture folder, when
/// the bill refuses the row, or when the file cannot be written.
bool createImage(const Trx_StringArray& row, Trx_String& path, int& param1, int& param2, int& param3, bool& flag1,
                 bool& flag2, Trx_Bill* bill, AcTransaction* transaction);
/// Opens the window in which the pictures are drawn, at the given size.
void initBMPDialog(int size);
void closeBMPDialog();

namespace trx::sibling {

/// What the picture window went through, for tests.
struct BillPictureLog {
    std::vector<int> opened;  ///< the size of every initBMPDialog, in order
    int closed = 0;           ///< closeBMPDialog calls
    bool open = false;
    /// The rows createImage was asked for, with the image parameters as passed.
    struct Request {
        Trx_StringArray row;
        int param1 = 0, param2 = 0, param3 = 0;
        bool flag1 = false, flag2 = false;
    };
    std::vector<Request> requests;
};
BillPictureLog& billPictureLog();
void clearBillPictureLog();

}  // namespace trx::sibling
