// formula_table.cpp - the parsed formulas of a sheet, shared by cells that read alike
#include "formula_table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "formula_lexer.h"
#include "formula_parser.h"

namespace ssformula {

namespace {

// What decides a parse, relative to its origin: each token's kind and text,
// but for a reference the reference in the form of a Formula instead of its
// text. Names before "(" are functions (LOG10 reads as a cell too) and keep
// their text. Two texts with one key parse to equal Formulas. Made straight
// from the text as the lexer finds its tokens, into room the caller gives
// (FormTable::keyRoom), so a formula seen before costs no tokens and no
// allocation.
class FormKey {
public:
    FormKey(char* room, CellAddr origin, const NameResolver& resolver)
        : at_(room), origin_(origin), resolver_(resolver), a1_(&resolver == &resolverFor(RefStyle::A1))
    {
    }
    // Inline in the lexer's loop: it runs for every token of every formula set.
    [[gnu::always_inline]] void token(LexOp op, std::string_view text, size_t)
    {
        // A name is known for what it is once the next token shows. Its
        // mark is no LexOp, so no two token lists make one key.
        if (!name_.empty()) {
            RefSpec ref;
            if (op == LexOp::Open) {
                *at_++ = 'f';
                appendText(name_);
            } else if (a1_ ? readA1(name_, ref) : resolver_.resolve(name_, origin_, ref)) {
                ref = ref.relativeTo(origin_);
                *at_++ = static_cast<char>('0' + (ref.colAbs ? 1 : 0) + (ref.rowAbs ? 2 : 0));
                std::memcpy(at_, &ref.addr.col, sizeof ref.addr.col);
                std::memcpy(at_ + sizeof ref.addr.col, &ref.addr.row, sizeof ref.addr.row);
                at_ += sizeof ref.addr.col + sizeof ref.addr.row;
            } else {
                *at_++ = 'n';
                appendText(name_);
            }
            name_ = std::string_view();
        }
        if (op == LexOp::Name) {
            name_ = text;  // never empty
            return;
        }
        *at_++ = static_cast<char>(op);
        if (op == LexOp::Number || op == LexOp::String)
            appendText(text);
    }
    char* end() const { return at_; }

    /// Room enough for the key of any text of n characters: no token's
    /// part of the key is more than six times its length, End adds one.
    static size_t roomFor(size_t n) { return 6 * n + 1; }

private:
    // Its length first, one byte when short.
    void appendText(std::string_view text)
    {
        if (text.size() < 0xFF) {
            *at_++ = static_cast<char>(text.size());
        } else {
            *at_++ = static_cast<char>(0xFF);
            const auto n = static_cast<uint32_t>(text.size());
            std::memcpy(at_, &n, sizeof n);
            at_ += sizeof n;
        }
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }

    char* at_;
    CellAddr origin_;
    const NameResolver& resolver_;
    const bool a1_;  // the A1 resolver's references read inline
    std::string_view name_;
};

// Eight bytes at a time; the key's room is padded with zeros to whole words.
uint64_t hashKey(const char* p, size_t n)
{
    uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    for (size_t i = 0; i < n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, sizeof w);
        h = (h ^ w) * 0xBF58476D1CE4E5B9ull;
        h ^= h >> 31;
    }
    return h ^ (h >> 29);
}

}  // namespace

char* FormTable::keyRoom(size_t bytes)
{
    bytes += 8;  // the padding hashKey reads
    if (keyRoomSize_ < bytes || keyRoomSize_ > std::max<size_t>(bytes, kKeptKeyRoom)) {
        keyRoomSize_ = std::max<size_t>(bytes, 256);
        keyRoom_ = std::make_unique_for_overwrite<char[]>(keyRoomSize_);
    }
    return keyRoom_.get();
}

const std::shared_ptr<const Formula>& FormTable::compile(std::string_view text, CellAddr origin,
                                                         const NameResolver& resolver)
{
    char* room = keyRoom(FormKey::roomFor(text.size()));
    FormKey key(room, origin, resolver);
    scanTokens(text, key);
    std::memset(key.end(), 0, 8);
    const std::string_view k(room, static_cast<size_t>(key.end() - room));
    const uint64_t hash = hashKey(room, k.size());
    if (!slots_.empty())
        if (const Entry& e = slots_[slotOf(k, hash)]; e.form)
            return e.form;
    std::shared_ptr<const Formula> f = parseFormula(text, origin, resolver);
    if (count_ >= sweepAt_) {
        rebuild(slots_.size(), true);
        sweepAt_ = std::max<size_t>(kFirstSweep, 2 * count_);
    }
    return add(k, hash, std::move(f));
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

const std::shared_ptr<const Formula>& FormTable::add(std::string_view key, uint64_t hash,
                                                     std::shared_ptr<const Formula> f)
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
    return e.form;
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
