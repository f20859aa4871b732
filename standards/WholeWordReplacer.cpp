// WholeWordReplacer.cpp - names replaced by their values as whole words, with the names indexed once
#include "standards/WholeWordReplacer.h"

#include <algorithm>

namespace {

// Caps the searches for one name in one text, as a guard against a value
// that reproduces the name.
constexpr int kMaxSearchesPerName = 99999999;

// False for the empty string and for a name with one byte outside the word characters, such as
// "b-1". The constructor sends those names to otherNames_, where each costs a search of the whole
// text instead of a lookup.
bool isWord(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), isWordChar);
}

std::string folded(std::string s)
{
    for (char& c : s)
        c = trxFoldCase(c);
    return s;
}

// Position of name in text at or after start, ASCII case ignored; -1 when none.
int findIgnoringCase(const std::string& text, const std::string& name, int start)
{
    const size_t n = name.size();
    // An empty name has no first character to read below and would match at every position.
    if (n == 0 || text.size() < n)
        return -1;
    const char first = trxFoldCase(name[0]);
    // The bound is written as i + n rather than text.size() - n, so it cannot wrap around in
    // unsigned arithmetic. A start at or past the end of the text runs no round and gives -1.
    for (size_t i = static_cast<size_t>(start); i + n <= text.size(); ++i) {
        if (trxFoldCase(text[i]) != first)
            continue;
        size_t k = 1;
        while (k < n && trxFoldCase(text[i + k]) == trxFoldCase(name[k]))
            ++k;
        if (k == n)
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<Trx_String> listOf(const Trx_StringArray& array, int count)
{
    std::vector<Trx_String> list;
    list.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        list.push_back(array[i]);
    return list;
}

}  // namespace

// Both lists are cut to the shorter length before anything is copied, so listOf reads neither
// array past its end and a name without a value is dropped.
WholeWordReplacer::WholeWordReplacer(const Trx_StringArray& names, const Trx_StringArray& values, bool quote)
    : WholeWordReplacer(listOf(names, std::min(names.logicalLength, values.logicalLength)),
                        listOf(values, std::min(names.logicalLength, values.logicalLength)), quote)
{
}

WholeWordReplacer::WholeWordReplacer(std::vector<Trx_String> names, std::vector<Trx_String> values, bool quote)
    : names_(std::move(names)), values_(std::move(values))
{
    const size_t count = std::min(names_.size(), values_.size());
    names_.resize(count);
    values_.resize(count);
    wordNames_.reserve(count);
    nextOfWord_.assign(count, -1);
    std::vector<int> lastOfWord(count, -1);  // per first place: the last one so far
    for (size_t i = 0; i < count; ++i) {
        const int place = static_cast<int>(i);
        // Quoting comes before the values are scanned for names below. The quotes are no word
        // characters, so a quoted value still yields the same words.
        if (quote && !isNumber(values_[i]))
            values_[i] = Trx_String("\"") + values_[i] + "\"";
        // An empty name would match between any two characters, a blank one
        // at every blank between two operators.
        const Trx_String& name = names_[i];
        if (isBlankName(name.str()))
            continue;
        if (isWord(name.str())) {
            // emplace leaves an existing entry alone, so the map keeps the first place of a name.
            // The names "A", "b", "a" give the entry "a" with place 0 and nextOfWord_[0] = 2.
            const auto [it, first] = wordNames_.emplace(folded(name.str()), place);
            firstOfWordName_[static_cast<unsigned char>(it->first[0])] = true;
            // The new place is hooked behind the last one of its chain, which keeps each chain in
            // ascending list order.
            if (!first)
                nextOfWord_[static_cast<size_t>(lastOfWord[static_cast<size_t>(it->second)])] = place;
            lastOfWord[static_cast<size_t>(it->second)] = place;
        } else {
            otherNames_.push_back(place);
        }
    }
    valueNames_.resize(count);
    wordByWord_ = otherNames_.empty();
    // This needs a second loop: a value may hold a name that stands later in the list, and the
    // index is complete only now.
    for (size_t i = 0; i < count; ++i) {
        addWordNames(values_[i].str(), -1, valueNames_[i]);
        // The list is sorted, so its last entry decides. With A = "B+1" and B = "2",
        // valueNames_[0] is {1}; 1 is greater than 0, so B must still be replaced inside A's value
        // and a single walk would not do.
        if (!valueNames_[i].empty() && valueNames_[i].back() > static_cast<int>(i))
            wordByWord_ = false;
    }
}

template <class Found>
void WholeWordReplacer::forEachWordName(const std::string& s, Found found) const
{
    std::string word;
    forEachWordStartingAs(s, firstOfWordName_, [&](size_t begin, size_t end) {
        word.assign(s, begin, end - begin);
        for (char& c : word)
            c = trxFoldCase(c);
        if (auto it = wordNames_.find(word); it != wordNames_.end())
            found(begin, end, it->second);
    });
}

// Follows the chain of equal names for each word, so duplicates are listed too. Passing -1 as
// after takes every place, since places start at 0.
void WholeWordReplacer::addWordNames(const std::string& s, int after, std::vector<int>& due) const
{
    forEachWordName(s, [&](size_t, size_t, int first) {
        for (int index = first; index >= 0; index = nextOfWord_[static_cast<size_t>(index)]) {
            if (index <= after)
                continue;
            auto at = std::lower_bound(due.begin(), due.end(), index);
            if (at == due.end() || *at != index)
                due.insert(at, index);
        }
    });
}

// Builds the result in a second string, because the positions handed to the callback refer to the
// unchanged text. With A = "2" and B = "3", "a+B*A" becomes "2+3*2". Of duplicate names the first
// one wins, as no word of it is left for the others.
bool WholeWordReplacer::replaceWordByWord(Trx_String& text) const
{
    const std::string& s = text.str();
    std::string out;
    bool replaced = false;
    size_t copied = 0;  // s up to here is in out
    forEachWordName(s, [&](size_t begin, size_t end, int index) {
        out.append(s, copied, begin - copied);
        out += values_[static_cast<size_t>(index)].str();
        copied = end;
        replaced = true;
    });
    if (!replaced)
        return false;
    out.append(s, copied, std::string::npos);
    text = Trx_String(out);
    return true;
}

bool WholeWordReplacer::replace(Trx_String& text) const
{
    if (wordByWord_)
        return replaceWordByWord(text);
    // The names still to search for, in list order: those of other
    // characters and those of the text's words, and whenever a value goes
    // in, the later names of the value's words.
    std::vector<int> due = otherNames_;
    addWordNames(text.str(), -1, due);
    bool replaced = false;
    // Indexed, with the size read again each round, because the loop body inserts into due and
    // that can invalidate iterators.
    for (size_t next = 0; next < due.size(); ++next) {
        const int index = due[next];
        if (!replaceName(text, index))
            continue;
        replaced = true;
        for (int later : valueNames_[static_cast<size_t>(index)]) {
            // Earlier names have had their turn and the name itself is not applied to its own
            // value, so only later places are added.
            if (later <= index)
                continue;
            // Searching behind the current entry keeps the unprocessed part sorted. With A = "B+1"
            // and B = "2", the text "A" starts with due {0}; replacing A inserts 1, and the result
            // is "2+1".
            auto at = std::lower_bound(due.begin() + static_cast<std::ptrdiff_t>(next) + 1, due.end(), later);
            if (at == due.end() || *at != later)
                due.insert(at, later);
        }
    }
    return replaced;
}

bool WholeWordReplacer::replaceName(Trx_String& text, int index) const
{
    const Trx_String& name = names_[static_cast<size_t>(index)];
    const Trx_String& value = values_[static_cast<size_t>(index)];
    bool replaced = false;
    int start = 0;
    for (int searches = 0; searches < kMaxSearchesPerName; ++searches) {
        int pos = findIgnoringCase(text.str(), name.str(), start);
        if (pos < 0)
            break;
        const int after = pos + name.length();
        // The start and the end of the text count as word boundaries, so a text that is just the
        // name is replaced as well.
        const bool wholeBefore = pos == 0 || !isWordChar(text.charAt(pos - 1));
        const bool wholeAfter = after >= text.length() || !isWordChar(text.charAt(after));
        if (!wholeBefore || !wholeAfter) {
            start = after;
            continue;
        }
        text.removeAt(pos, name.length());
        text.insertAt(pos, value);
        // Continuing behind the inserted value keeps a value that holds its own name, such as A =
        // "A+1", from being expanded again and again.
        start = pos + value.length();
        replaced = true;
    }
    return replaced;
}
