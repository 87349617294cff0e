// The correctly rounded complex functions (cx_cr_*) on complex numbers
// decoded from the input: one selector byte picks the member, one byte the
// mode (one in sixteen the unknown one), the parts follow. Each call must end
// and stay in bounds (the sanitizers watch); for valid operands each part of
// the result must be a valid record and lie between the floor and the
// ceiling modes' parts; the result written over an operand must equal the
// one written apart; an unknown mode gives the error zero in both parts.
#include <cstdint>
#include <cstring>

#include "check.h"
#include "decode.h"

namespace {

using Binary = void (*)(const DecComplex*, const DecComplex*, DecRounding, DecComplex*);
using Unary = void (*)(const DecComplex*, DecRounding, DecComplex*);

void abs_both(const DecComplex* z, DecRounding mode, DecComplex* r) {
    DecReal t;
    cx_cr_abs(z, mode, &t);
    r->re = t;
    r->im = t;
}

void arg_both(const DecComplex* z, DecRounding mode, DecComplex* r) {
    DecReal t;
    cx_cr_arg(z, mode, &t);
    r->re = t;
    r->im = t;
}

struct Member {
    const char* name;
    Binary binary;
    Unary unary;
    bool faithful;  // the parts are faithful, not correctly rounded
};

const Member kMembers[] = {
    {"cx_cr_add", cx_cr_add, nullptr, false},   {"cx_cr_sub", cx_cr_sub, nullptr, false},
    {"cx_cr_mul", cx_cr_mul, nullptr, false},   {"cx_cr_div", cx_cr_div, nullptr, false},
    {"cx_cr_abs", nullptr, abs_both, false},    {"cx_cr_sqrt", nullptr, cx_cr_sqrt, false},
    {"cx_cr_arg", nullptr, arg_both, false},    {"cx_cr_log", nullptr, cx_cr_log, true},
    {"cx_cr_log10", nullptr, cx_cr_log10, true}, {"cx_cr_atanh", nullptr, cx_cr_atanh, true},
    {"cx_cr_atan", nullptr, cx_cr_atan, true},    {"cx_cr_exp", nullptr, cx_cr_exp, true},
    {"cx_cr_sin", nullptr, cx_cr_sin, true},      {"cx_cr_cos", nullptr, cx_cr_cos, true},
    {"cx_cr_sinh", nullptr, cx_cr_sinh, true},    {"cx_cr_cosh", nullptr, cx_cr_cosh, true},
    {"cx_cr_tan", nullptr, cx_cr_tan, true},      {"cx_cr_tanh", nullptr, cx_cr_tanh, true},
};
constexpr int kCount = sizeof kMembers / sizeof kMembers[0];

bool same(const DecReal& a, const DecReal& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool same(const DecComplex& a, const DecComplex& b) { return same(a.re, b.re) && same(a.im, b.im); }

int order(const DecReal& a, const DecReal& b) {
    DecReal x = a, y = b;
    x.bytes[0] &= static_cast<std::uint8_t>(~DR_OVERFLOW);
    y.bytes[0] &= static_cast<std::uint8_t>(~DR_OVERFLOW);
    return dec_cmp(&x, &y);
}

void call(const Member& f, DecComplex* v, DecRounding mode, DecComplex* r) {
    if (f.binary) {
        f.binary(&v[0], &v[1], mode, r);
    } else {
        f.unary(&v[0], mode, r);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dfuzz::Reader in{data, size};
    const Member& f = kMembers[in.byte() % kCount];
    const std::uint8_t mode_byte = in.byte();
    const int arity = f.binary ? 2 : 1;
    DecComplex x[2];
    bool valid = true;
    for (int i = 0; i < arity; ++i) {
        bool v = true, w = true;
        x[i].re = dfuzz::record(in, &v);
        x[i].im = dfuzz::record(in, &w);
        valid = valid && v && w;
    }
    if ((mode_byte & 15) == 15) {
        DecComplex r;
        dec_clear_flags();
        call(f, x, static_cast<DecRounding>(7), &r);
        DecReal error{};
        error.bytes[0] = DR_ERROR;
        if (!same(r.re, error) || !same(r.im, error) || !(dec_flags() & DR_FLAG_INVALID))
            dfuzz::fail("an unknown mode, no error zero", f.name);
        return 0;
    }
    DecComplex r[7];
    unsigned fl[7];
    for (int m = 0; m < 7; ++m) {
        dec_clear_flags();
        call(f, x, static_cast<DecRounding>(m), &r[m]);
        fl[m] = dec_flags();
    }
    const int m = mode_byte % 7;
    for (int i = 0; i < arity; ++i) {
        DecComplex y[2] = {x[0], x[1]};
        dec_clear_flags();
        call(f, y, static_cast<DecRounding>(m), &y[i]);
        if (!same(y[i], r[m]) || dec_flags() != fl[m]) dfuzz::fail("the result over an operand differs", f.name);
    }
    if (!valid) return 0;
    for (int k = 0; k < 7; ++k) {
        dfuzz::check_valid(r[k].re, f.name);
        dfuzz::check_valid(r[k].im, f.name);
    }
    for (int part = 0; part < 2 && !f.faithful; ++part) {
        const DecReal& lo = part == 0 ? r[DR_ROUND_FLOOR].re : r[DR_ROUND_FLOOR].im;
        const DecReal& hi = part == 0 ? r[DR_ROUND_CEILING].re : r[DR_ROUND_CEILING].im;
        if ((lo.bytes[0] & DR_ERROR) || (hi.bytes[0] & DR_ERROR)) continue;
        for (int k = 0; k < 7; ++k) {
            const DecReal& v = part == 0 ? r[k].re : r[k].im;
            if (v.bytes[0] & DR_ERROR) continue;
            if (order(lo, v) > 0 || order(v, hi) > 0) {
                dfuzz::print_record("floor:  ", lo);
                dfuzz::print_record("mode:   ", v);
                dfuzz::print_record("ceiling:", hi);
                dfuzz::fail("a mode's part lies outside [floor, ceiling]", f.name);
            }
        }
    }
    return 0;
}
