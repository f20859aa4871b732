// NumberPathTest.cpp - formulas run on plain numbers give exactly what the general path gives
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "outside/spread/src/formula/formula_interpreter.h"
#include "outside/spread/src/formula/formula_parser.h"

namespace spreadtest {
namespace {

using ssformula::CellAddr;
using ssformula::Value;
using ssformula::ValueKind;

// Column A holds one cell of each kind; everything right of column H lies
// outside the sheet. Counts the values it makes.
class KindsModel final : public ssformula::ModelContext {
public:
    KindsModel()
    {
        set(1, Value::number_(2.5));
        set(2, Value::numericString_("4", 4));
        set(3, Value::string_("abc"));
        set(5, Value::bool_(true));
        set(6, Value::error_(ssformula::ErrorCode::DivZero));
        set(7, Value::number_(0));
        set(8, Value::string_(""));
        set(9, Value::number_(-1e300));
    }
    Value cellValue(CellAddr a) override
    {
        ++valuesMade;
        if (a.col < 1 || a.row < 1 || a.col > 8)
            return Value::error_(ssformula::ErrorCode::Ref);
        const auto it = cells_.find(a.row);
        return a.col == 1 && it != cells_.end() ? it->second : Value();
    }
    bool cellNumber(CellAddr a, double& out) override
    {
        const int made = valuesMade;
        const bool number = ModelContext::cellNumber(a, out);
        valuesMade = made;
        return number;
    }
    bool forEachInRange(const ssformula::RangeAddr& r, const std::function<bool(const Value&)>& visit) override
    {
        for (int32_t row = r.first.row; row <= r.last.row; ++row)
            for (int32_t col = r.first.col; col <= r.last.col; ++col)
                if (Value v = cellValue({col, row}); v.kind != ValueKind::Empty && !visit(v))
                    return true;
        return true;
    }
    bool callFunction(const std::string&, std::vector<Value>&, Value&) override { return false; }

    int valuesMade = 0;

private:
    void set(int32_t row, Value v) { cells_[row] = std::move(v); }
    std::map<int32_t, Value> cells_;
};

Value runAt(const ssformula::Formula& f, KindsModel& model)
{
    ssformula::Interpreter interp(model);
    return interp.run(f, {3, 3});
}

std::string describe(const Value& v)
{
    char bits[24];
    uint64_t raw;
    std::memcpy(&raw, &v.number, sizeof raw);
    std::snprintf(bits, sizeof bits, "%016llx", static_cast<unsigned long long>(raw));
    return std::to_string(static_cast<int>(v.kind)) + "/" + std::to_string(static_cast<int>(v.error)) + "/" +
           std::to_string(v.numericText) + "/" + bits + "/" + v.text;
}

// The same formula through the general path only, for comparison.
Value runGeneral(const ssformula::Formula& f, KindsModel& model)
{
    ssformula::Formula general = f;
    general.ofNumbers = false;
    return runAt(general, model);
}

const ssformula::NameResolver& a1()
{
    return ssformula::resolverFor(ssformula::RefStyle::A1);
}

// Random formulas over cells of every kind, numbers and functions: every
// result, error and kind, and every bit of the number, as the general path.
TEST(NumberPathTest, AgreesWithTheGeneralPath)
{
    const char* atoms[] = {"A1", "A2",  "A3", "A4",    "A5",   "A6", "A7", "A8", "A9", "I1",
                           "0",  "2.5", "3",  "1E300", "TRUE", "2%", "A4", "A7", "-A2"};
    const char* binaries[] = {"+", "-", "*", "/", "^", "=", "<>", "<", "<=", ">", ">="};
    const char* unaries[] = {"ROUND(", "ROUNDUP(", "ABS(", "SQRT(", "LN(", "INT(", "-(", "EXP("};
    std::mt19937 rng(20261219);
    auto pick = [&](const auto& list) { return std::string(list[rng() % std::size(list)]); };
    std::function<std::string(int)> expr = [&](int depth) -> std::string {
        switch (depth <= 0 ? 0 : rng() % 6) {
            case 0:
                return pick(atoms);
            case 1:
            case 2:
                return expr(depth - 1) + pick(binaries) + expr(depth - 1);
            case 3:
                return pick(unaries) + expr(depth - 1) + ")";
            case 4:
                return "IF(" + expr(depth - 1) + "," + expr(depth - 1) + "," + expr(depth - 1) + ")";
            default:
                return (rng() % 2 ? "ROUND(" : "MOD(") + expr(depth - 1) + "," + expr(depth - 1) + ")";
        }
    };
    int plain = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::string text = expr(1 + static_cast<int>(rng() % 4));
        const auto f = ssformula::parseFormula(text, {3, 3}, a1());
        plain += f->ofNumbers;
        KindsModel model;
        EXPECT_EQ(describe(runAt(*f, model)), describe(runGeneral(*f, model))) << text;
    }
    EXPECT_GT(plain, 10000);  // the table reaches the plain path, not only the general one
}

// Cells read for their numbers only, no value made of any, while every
// operand is a number; a lone cell as the result, a text, an error or an
// IF condition of unknown kind goes the general way.
TEST(NumberPathTest, ReadsNumbersWithoutMakingValues)
{
    struct Case {
        const char* text;
        bool plain;
    };
    const Case cases[] = {
        {"IF(A1>A2,A1,A2*3)-ROUND(A1/3,2)", true},
        {"A2>=A4", true},
        {"-A5+A8*0", false},  // the empty text is no number
        {"A1", false},
        {"IF(A1,1,2)", false},
        {"A6+1", false},
        {"A1>A3", false},
    };
    for (const Case& c : cases) {
        const auto f = ssformula::parseFormula(c.text, {3, 3}, a1());
        KindsModel model;
        const Value r = runAt(*f, model);
        EXPECT_EQ(model.valuesMade == 0, c.plain) << c.text;
        EXPECT_EQ(describe(r), describe(runGeneral(*f, model))) << c.text;
    }
}

// Formulas at the edges of the plain path's code: a branch too long for a
// short jump, code too long to keep inside the formula, whole numbers of
// each size and numbers that are not whole, many cells, a deep stack. Each
// gives what the general path gives; those marked run on plain numbers.
TEST(NumberPathTest, LongCodeManyCellsAndConstants)
{
    auto repeat = [](const std::string& part, int n, const std::string& between) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (i ? between : "") + part;
        return s;
    };
    std::string cells, nested;
    for (int i = 1; i <= 70; ++i)
        cells += (i > 1 ? "+B" : "B") + std::to_string(i);
    for (int i = 0; i < 40; ++i)
        nested += "1+(";
    nested += "A1" + std::string(40, ')');
    struct Case {
        std::string text;
        bool plain;
    };
    const Case cases[] = {
        {"IF(A1<A2," + repeat("A1*1.25", 40, "+") + ",A2-1)", true},
        {"IF(A1>A2,1,IF(A7," + repeat("A9/3.5", 40, "-") + ",A4))+2", true},
        {repeat("A1*1.5", 12, "+"), true},
        {"127+128*-129-2147483647+2147483648*0.5+4294967296-1E300*1E-300+0.1", true},
        {"A7*-0+1/(A7*-1)", true},
        {"-0/A4", true},
        {cells, false},
        {nested, false},
        {"IF(A1>A2,A1,A2*99998)-ROUND(A1/3,2)", true},
    };
    for (const Case& c : cases) {
        const auto f = ssformula::parseFormula(c.text, {3, 3}, a1());
        EXPECT_EQ(f->ofNumbers, c.plain) << c.text;
        KindsModel model;
        EXPECT_EQ(describe(runAt(*f, model)), describe(runGeneral(*f, model))) << c.text;
    }
}

}  // namespace
}  // namespace spreadtest
