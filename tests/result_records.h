// The result-record table: every public operation that the committed data
// exercise, by name, with its arguments as records and its results written
// as text (records as "FF:" + text form, a comparison as its sign, a double
// as its 64 bits in hex). tools/record_results.cpp writes the committed file
// of results with it, and test_result_records checks the library against
// that file, so the two can never disagree on what an operation means.
#ifndef DECREAL_TESTS_RESULT_RECORDS_H
#define DECREAL_TESTS_RESULT_RECORDS_H

#include <decreal/decreal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ops_table.h"
#include "support.h"

namespace dtest {

// Number of record arguments of one operation; 0 for an unknown name.
// "round:N" rounds to N significant digits; "double" converts to a double
// and back.
inline int single_op_arity(const std::string& op) {
    if (op == "cx_pow") return 4;
    if (op == "cx_exp" || op == "cx_log" || op == "cx_sin" || op == "cx_atan" || op == "cmp") return 2;
    if (op == "double" || op.compare(0, 6, "round:") == 0) return 1;
    for (const auto& row : kBinaryOps)
        if (op == row.name) return 2;
    for (const auto& row : kUnaryOps)
        if (op == row.name) return 1;
    return 0;
}

inline std::string double_bits(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    char buf[20];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(u));
    return buf;
}

// Runs one operation on a and returns its results.
inline std::vector<std::string> run_single_op(const std::string& op, const DecReal* a) {
    DecReal r{};
    if (op == "cmp") return {std::to_string(dec_cmp(&a[0], &a[1]))};
    if (op == "double") {
        const double d = dec_to_double(&a[0]);
        dec_from_double(&d, &r);
        return {double_bits(d), show(r)};
    }
    if (op.compare(0, 6, "round:") == 0) {
        dec_round(&a[0], &r, std::atoi(op.c_str() + 6));
        return {show(r)};
    }
    if (op.compare(0, 3, "cx_") == 0) {
        DecComplex w;
        const DecComplex z(a[0], a[1]);
        if (op == "cx_exp") w = cx_exp(z);
        else if (op == "cx_log") w = cx_log(z);
        else if (op == "cx_sin") w = cx_sin(z);
        else if (op == "cx_atan") w = cx_atan(z);
        else w = cx_pow(z, DecComplex(a[2], a[3]));
        return {show(w.re), show(w.im)};
    }
    for (const auto& row : kBinaryOps) {
        if (op == row.name) {
            row.fn(&a[0], &a[1], &r);
            return {show(r)};
        }
    }
    for (const auto& row : kUnaryOps) {
        if (op == row.name) {
            row.fn(&a[0], &r);
            return {show(r)};
        }
    }
    return {};
}

// A row may name several operations of the same arguments, joined by '/'.
inline std::vector<std::string> split_ops(const std::string& ops) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const std::size_t to = ops.find('/', from);
        out.push_back(ops.substr(from, to - from));
        if (to == std::string::npos) return out;
        from = to + 1;
    }
}

// Arguments of a row's operations; 0 when a name is unknown or they differ.
inline int result_op_arity(const std::string& ops) {
    int n = -1;
    for (const std::string& op : split_ops(ops)) {
        const int k = single_op_arity(op);
        if (k == 0 || (n >= 0 && k != n)) return 0;
        n = k;
    }
    return n;
}

// The results of every operation of the row, in the order of the names.
inline std::vector<std::string> run_result_op(const std::string& ops, const DecReal* a) {
    std::vector<std::string> out;
    for (const std::string& op : split_ops(ops))
        for (const std::string& r : run_single_op(op, a)) out.push_back(r);
    return out;
}

}  // namespace dtest

#endif  // DECREAL_TESTS_RESULT_RECORDS_H
