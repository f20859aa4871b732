// DesignerFolders.cpp - where designs live, and the designs found there.
#include "DesignerFolders.h"

#include <ObjectExportFiles.h>
#include <SortArray.h>
#include <TimeAndFileHelpers.h>
#include <Trx_Settings.h>

#include <string>
#include <vector>

#include "Trx_DlgDesignerData.h"

namespace {

// The components of a path, "." dropped and ".." taking the one before;
// false when ".." climbs above the first.
bool components(const Trx_String& path, std::vector<std::string>& parts)
{
    // Splits at either slash and folds as it goes, so "C:\a\.\b\..\c" leaves C:, a and c. Nothing
    // is looked up on disk, so the path need not exist.
    parts.clear();
    std::string part;
    auto flush = [&]() {
        if (part.empty() || part == ".") {
        } else if (part == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
        } else {
            parts.push_back(part);
        }
        part.clear();
        return true;
    };
    for (char c : path.str()) {
        if (c == '\\' || c == '/') {
            if (!flush())
                return false;
        } else {
            part += c;
        }
    }
    // The last component has no slash after it and is flushed here; after a trailing slash the
    // part is empty and adds nothing.
    return flush();
}

Trx_String joined(const std::vector<std::string>& parts, size_t from)
{
    Trx_String text;
    for (size_t i = from; i < parts.size(); ++i) {
        if (i > from)
            text += '\\';
        text += Trx_String(parts[i]);
    }
    return text;
}

}  // namespace

Trx_String getDesignerRootFolder()
{
    return gSettings.libDir() + "Dialog Templates\\Dialog Design\\";
}

bool designPathBelowRoot(const Trx_String& path, Trx_String& resolved, Trx_String& name)
{
    std::vector<std::string> root, parts;
    if (!components(getDesignerRootFolder(), root) || !components(path, parts))
        return false;
    // At least one component must follow the root's; this also keeps parts[i] in range in the loop
    // below.
    if (parts.size() <= root.size())
        return false;
    for (size_t i = 0; i < root.size(); ++i)
        if (!Trx_String(parts[i]).equal(Trx_String(root[i]), false))
            return false;
    Trx_String relative = joined(parts, root.size());
    // "Sub\Plate.txt" below the root gives the name "Sub\Plate". A file called just ".txt" has no
    // name and is refused: in the root the text is empty, in a subfolder it ends with a backslash.
    removeExtension(relative);
    if (relative.isEmpty() || relative.endsWith("\\", true))
        return false;
    resolved = joined(parts, 0);
    name = relative;
    return true;
}

void getModuleImages(Trx_StringArray& names)
{
    names.setLogicalLength(0);
    Trx_String root = getDesignerRootFolder();
    Trx_StringArray found;
    ObjectExportFindFilesRecursive(root, "*.txt", found);
    for (int i = 0; i < found.logicalLength; ++i) {
        Trx_String resolved, name;
        // The same function names a design in readFromFile, so the listed names match
        // getDesignName.
        if (designPathBelowRoot(found[i], resolved, name))
            names.append(name);
    }
    sortArray(names);
}

void GetImageDlgCtrlNames(const Trx_String& path, Trx_StringArray& names)
{
    names.setLogicalLength(0);
    Trx_DlgDesignerData design;
    // Only the texts are wanted, so the picture is not loaded.
    if (design.readFromFile(path, false))
        design.getAllCtrlNames(names);
}
