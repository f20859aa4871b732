// formula_table.cpp - the parsed formulas of a sheet, shared by cells that read alike
#include "formula_table.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "formula_lexer.h"
#include "formula_parser.h"

namespace ssformula {

namespace {

// What decides a parse, relative to its origin: each token's kind and text,
// but for a reference the reference in the form of a Formula instead of its
// text. Names before "(" are functions (LOG10 reads as a cell too) and keep
// their text. Two texts with one key parse to equal Formulas. Made straight
// from the text, so a formula seen before costs no tokens.
class FormKey final : public LexSink {
public:
    FormKey(std::string& key, CellAddr origin, const NameResolver& resolver)
        : key_(key), origin_(origin), resolver_(resolver)
    {
        key_.clear();
    }
    void token(LexOp op, std::string_view text, size_t) override
    {
        // A name is known for what it is once the next token shows.
        if (!name_.empty()) {
            key_ += static_cast<char>(LexOp::Name);
            RefSpec ref;
            if (op == LexOp::Open) {
                key_ += 'f';
                appendText(name_);
            } else if (resolver_.resolve(name_, origin_, ref)) {
                ref = ref.relativeTo(origin_);
                key_ += static_cast<char>('0' + (ref.colAbs ? 1 : 0) + (ref.rowAbs ? 2 : 0));
                key_.append(reinterpret_cast<const char*>(&ref.addr.col), sizeof ref.addr.col);
                key_.append(reinterpret_cast<const char*>(&ref.addr.row), sizeof ref.addr.row);
            } else {
                key_ += 'n';
                appendText(name_);
            }
            name_ = std::string_view();
        }
        if (op == LexOp::Name) {
            name_ = text;  // never empty
            return;
        }
        key_ += static_cast<char>(op);
        if (op == LexOp::Number || op == LexOp::String)
            appendText(text);
    }

private:
    void appendText(std::string_view text)
    {
        const auto n = static_cast<uint32_t>(text.size());
        key_.append(reinterpret_cast<const char*>(&n), sizeof n);
        key_ += text;
    }

    std::string& key_;
    CellAddr origin_;
    const NameResolver& resolver_;
    std::string_view name_;
};

}  // namespace

std::shared_ptr<const Formula> FormTable::compile(std::string_view text, CellAddr origin, const NameResolver& resolver)
{
    FormKey key(key_, origin, resolver);
    scanTokens(text, key);
    const uint64_t hash = std::hash<std::string_view>()(key_);
    if (!slots_.empty())
        if (const Entry& e = slots_[slotOf(key_, hash)]; e.form)
            return e.form;
    std::shared_ptr<const Formula> f = parseFormula(text, origin, resolver);
    if (count_ >= sweepAt_) {
        rebuild(slots_.size(), true);
        sweepAt_ = std::max<size_t>(kFirstSweep, 2 * count_);
    }
    add(key_, hash, f);
    return f;
}

size_t FormTable::slotOf(std::string_view key, uint64_t hash) const
{
    const size_t mask = slots_.size() - 1;
    for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
        const Entry& e = slots_[i];
        if (!e.form || (e.hash == hash && keyOf(e) == key))
            return i;
    }
}

void FormTable::add(std::string_view key, uint64_t hash, std::shared_ptr<const Formula> f)
{
    // At most half full, so every probe ends on a free slot soon.
    if (2 * (count_ + 1) > slots_.size())
        rebuild(std::max<size_t>(64, 2 * slots_.size()), false);
    Entry& e = slots_[slotOf(key, hash)];
    e.hash = hash;
    e.keyAt = static_cast<uint32_t>(keys_.size());
    e.keyLength = static_cast<uint32_t>(key.size());
    e.form = std::move(f);
    keys_ += key;
    ++count_;
}

void FormTable::rebuild(size_t slots, bool dropUnheld)
{
    std::vector<Entry> old = std::move(slots_);
    const std::string oldKeys = std::move(keys_);
    slots_.assign(slots, Entry());
    keys_.clear();
    count_ = 0;
    for (Entry& e : old)
        if (e.form && !(dropUnheld && e.form.use_count() == 1)) {
            const std::string_view key = std::string_view(oldKeys).substr(e.keyAt, e.keyLength);
            Entry& to = slots_[slotOf(key, e.hash)];
            to = {e.hash, static_cast<uint32_t>(keys_.size()), e.keyLength, std::move(e.form)};
            keys_ += key;
            ++count_;
        }
}

}  // namespace ssformula
