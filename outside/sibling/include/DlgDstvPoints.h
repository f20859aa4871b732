// DlgDstvPoints.h - the sibling's files of DSTV weld-point groups
#pragma once

#include "Trx_DstvPointInfo.h"
#include "Trx_String.h"
#include "Trx_StringArray.h"
#include "common/Trx_Array.h"

/// The weld-point groups on disk: one file per group, the points folder
/// followed by the group name and ".dat", and the setting that names the
/// standard group (kept in the registry under
/// HKEY_CURRENT_USER\Software\Vorlane\DSTV, value "StandardPointsFile").
///
/// A group file is text, one line each, CRLF ended:
///   TRX DSTV POINTS 1
///   <point>
///   ...
/// Each point line holds 13 fields separated by a tab, in this order: name;
/// select by extent (0/1); extent side 1 and side 2 (0-3); select by
/// intersection (0/1); middle (0/1); intersection side (0-3); view 1 and
/// view 2 (0-4); minimum edge distance; full hole (0/1); diameter by plate
/// thickness (0/1); diameter. Distances are decimal numbers. In the name a
/// backslash is written "\\", a tab "\t", a line break "\n" or "\r".
/// An empty file is a group without points; empty lines are passed over.
class DlgDstvPoints {
public:
    /// The names of the groups (their file names without ".dat"), sorted
    /// ignoring case; empty when the folder does not exist.
    void getAllDstvPointsFiles(Trx_StringArray& names) const;
    /// The standard group's file name, with its extension; empty when none is set.
    [[nodiscard]] Trx_String getStandardDstvPointsFile() const;
    /// Makes the group the standard one; ".dat" is added when the name lacks it.
    bool setStandardDstvPointsFile(const Trx_String& name);
    /// The folder of the group files, ending with a backslash.
    [[nodiscard]] Trx_String getDstvPointsFolder() const;

    /// Reads the points of the group. False, with points untouched and the
    /// reason in lastError(), when the file is missing or malformed.
    bool readFromFile(const Trx_String& name, Trx_Array<Trx_DstvPointInfo>& points);
    /// Writes the points as the group's file (beside it, then renamed), making
    /// the folder when missing. False, the old file whole, when that fails.
    bool writeToFile(const Trx_String& name, const Trx_Array<Trx_DstvPointInfo>& points);
    /// Why the last read or write failed.
    [[nodiscard]] const Trx_String& lastError() const { return lastError_; }

private:
    Trx_String lastError_;
};
