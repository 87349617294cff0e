// Evaluation of a parsed line against the calculator's variables.
#ifndef DECREAL_CALC_EVALUATE_H
#define DECREAL_CALC_EVALUATE_H

#include <map>
#include <string>
#include <string_view>

#include "calc/cr_family.h"
#include "calc/number.h"
#include "calc/parser.h"

namespace calc {

class Evaluator {
public:
    // Evaluates tree.root. A result that the library marks as undefined (an
    // error substitute) stops the evaluation there: err names the operation
    // and its place. A saturated value is a result like any other.
    bool evaluate(std::string_view line, const Tree& tree, Value& out, Error& err);

    void set_variable(std::string_view name, const Value& v) { vars_[std::string(name)] = v; }
    // Whether a name may be assigned: not a function, constant, i or ans.
    static bool assignable(std::string_view name, std::string& why);

    // Which family computes the arithmetic and the functions it covers.
    void set_family(const Family& f) { family_ = f; }
    const Family& family() const { return family_; }

    void set_ans(const Value& v) {
        ans_ = v;
        has_ans_ = true;
    }

private:
    bool eval(int node, Value& out);
    bool fail(int pos, std::string msg);
    bool check(const Value& v, const Node& n, const char* what);

    std::string_view line_;
    const Tree* tree_ = nullptr;
    Error* err_ = nullptr;
    std::map<std::string, Value, std::less<>> vars_;
    Value ans_;
    bool has_ans_ = false;
    Family family_;
};

}  // namespace calc

#endif  // DECREAL_CALC_EVALUATE_H
