// SortArray.cpp - the sibling's sorting of text lists.
#include "SortArray.h"

#include <algorithm>
#include <vector>

namespace {

// Compares folded characters first, then puts the shorter text first, then falls back to the exact
// bytes so that texts differing only in case have a fixed order.
bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        // Without the unsigned type, characters above 127 could sort before the letters where char
        // is signed.
        auto ca = static_cast<unsigned char>(trxFoldCase(a[i]));
        auto cb = static_cast<unsigned char>(trxFoldCase(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

}  // namespace

void sortArray(Trx_StringArray& texts)
{
    std::vector<std::string> list;
    for (int i = 0; i < texts.logicalLength; ++i)
        list.push_back(texts[i].str());
    std::stable_sort(list.begin(), list.end(), lessIgnoringCase);
    for (int i = 0; i < texts.logicalLength; ++i)
        texts[i] = Trx_String(list[static_cast<size_t>(i)]);
}
