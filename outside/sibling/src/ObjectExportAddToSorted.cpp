// ObjectExportAddToSorted.cpp - adding a name to a list in the order of sizes.
#include "ObjectExportAddToSorted.h"

#include <cstdlib>
#include <string>

namespace {

// Keeps a list of names in order of size by comparing digit runs as numbers and other text without
// regard to case, so "M8" comes before "M12". compareSizeNames cuts both names into runs with
// nextRun, and ObjectExportAddToSorted uses it to find the place for a new name.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

struct Run {
    bool number = false;
    double value = 0.0;
    std::string text;  // folded, for text runs
};

// The run starting at pos; pos moves past it.
Run nextRun(const std::string& s, size_t& pos)
{
    Run run;
    const size_t start = pos;
    if (isDigit(s[pos])) {
        run.number = true;
        while (pos < s.size() && isDigit(s[pos]))
            ++pos;
        // A point belongs to the number only when a digit follows: "22.5" is one run, "22." is 22
        // and then text.
        if (pos + 1 < s.size() && s[pos] == '.' && isDigit(s[pos + 1])) {
            ++pos;
            while (pos < s.size() && isDigit(s[pos]))
                ++pos;
        }
        run.value = std::strtod(s.substr(start, pos - start).c_str(), nullptr);
        return run;
    }
    while (pos < s.size() && !isDigit(s[pos]))
        run.text += trxFoldCase(s[pos++]);
    return run;
}

}  // namespace

int compareSizeNames(const Trx_String& a, const Trx_String& b)
{
    const std::string& x = a.str();
    const std::string& y = b.str();
    size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        const Run p = nextRun(x, i);
        const Run q = nextRun(y, j);
        // At the same place a number sorts before text.
        if (p.number != q.number)
            return p.number ? -1 : 1;
        if (p.number) {
            if (p.value != q.value)
                return p.value < q.value ? -1 : 1;
        } else if (int c = p.text.compare(q.text); c != 0) {
            return c < 0 ? -1 : 1;
        }
    }
    // When all shared runs are equal, the longer name comes later.
    if (i < x.size())
        return 1;
    if (j < y.size())
        return -1;
    return 0;
}

int ObjectExportAddToSorted(Trx_StringArray& list, const Trx_String& name)
{
    int pos = 0;
    // Passing equal names puts a duplicate after the existing ones; the list must already be in
    // this order.
    while (pos < list.logicalLength && compareSizeNames(list[pos], name) <= 0)
        ++pos;
    list.insertAt(pos, name);
    return pos;
}
