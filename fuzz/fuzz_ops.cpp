// Every public real and complex operation on records decoded from the
// input. One selector byte picks the operation. For valid operands every
// result is a valid record, and a result written over an operand equals the
// one written elsewhere; invalid operands (raw bytes) must only never read
// or write out of bounds, which the sanitizers watch.
#include <cstdint>
#include <cstring>
#include <sstream>

#include "check.h"
#include "decode.h"
#include "tests/ops_table.h"

namespace {

// Runs one operation per input, chosen by the first byte from a single index range that covers the
// unary table, the binary table and the cases of extra() in that order. Three records are decoded
// before the choice is acted on, and extra() draws any further integers or doubles from the same
// reader, so the order of reads fixes what an input means. Each table row is called first with a
// separate result and then with the result over its operands. Calls are made for raw operands too;
// the decoded validity flags mostly decide just which checks follow.
constexpr int kUnary = sizeof dtest::kUnaryOps / sizeof dtest::kUnaryOps[0];
constexpr int kBinary = sizeof dtest::kBinaryOps / sizeof dtest::kBinaryOps[0];

// Operations outside the table's shapes.
enum Extra { Round, Poly, Cmp, Zero, FromDouble, ToDouble, CxCtor, CxProduct, CxScale, CxExp, CxLog, CxPow, CxSin,
             // kExtras has to stay last, since its value is the number of cases and enters the
             // selector's modulus. A new enumerator goes before it and needs its own case in
             // extra(), or the default branch silently does nothing.
             CxAtan, CxStream, Rules, kExtras };

// Compares bytes, not values, so a difference in sign, marks or exponent encoding counts as well.
bool same(const DecReal& a, const DecReal& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check_same(const DecReal& a, const DecReal& b, const char* name, const char* what) {
    if (!same(a, b)) {
        dfuzz::print_record("elsewhere:", a);
        dfuzz::print_record("aliased:  ", b);
        dfuzz::fail(what, name);
    }
}

// Builds the bit pattern from its most significant byte down, so 3F F0 followed by six zero bytes
// gives 1.0. Every pattern can turn up, NaNs and infinities included.
double raw_double(dfuzz::Reader& in) {
    std::uint64_t v = 0;
    for (int k = 0; k < 8; ++k) v = v << 8 | in.byte();
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

// The complex operation is evaluated as the argument z, so it has already run under the sanitizers
// when an invalid operand makes this return early.
void check_cx(const DecComplex& z, bool valid, const char* what) {
    if (!valid) return;
    dfuzz::check_valid(z.re, what);
    dfuzz::check_valid(z.im, what);
}

void extra(int op, dfuzz::Reader& in, const DecReal& a, const DecReal& b, const DecReal& c, bool valid) {
    DecReal r;
    switch (op) {
        case Round: {
            const int n = in.i32();
            dec_round(&a, &r, n);
            if (valid) dfuzz::check_valid(r, "dec_round");
            DecReal t = a;
            dec_round(&t, &t, n);
            if (valid) check_same(r, t, "dec_round", "aliased result differs");
            break;
        }
        case Poly: {
            // Degree -2..3 over the coefficients a, b, c, a; x is b.
            const DecReal coef[4] = {a, b, c, a};
            // A byte of 11 gives 11 % 6 - 2 = 3, the highest degree, which uses all four
            // coefficients; a larger modulus would need a longer coef.
            const int n = static_cast<int>(in.byte() % 6) - 2;
            dec_poly(coef, &b, &r, n);
            if (valid) dfuzz::check_valid(r, "dec_poly");
            // coef holds its own copies, so writing the result over t changes x alone and never a
            // coefficient.
            DecReal t = b;
            dec_poly(coef, &t, &t, n);
            if (valid) check_same(r, t, "dec_poly", "aliased result differs");
            break;
        }
        case Cmp: {
            const int v = dec_cmp(&a, &b);
            // The range must hold for raw bytes too; the two checks after it need valid operands.
            dfuzz::check(v >= -1 && v <= 1, "dec_cmp outside -1..1");
            if (valid) dfuzz::check(dec_cmp(&b, &a) == -v, "dec_cmp not antisymmetric");
            if (valid) dfuzz::check(dec_cmp(&a, &a) == 0, "dec_cmp of a value with itself");
            break;
        }
        case Zero:
            // Starting from a's bytes shows that dec_zero overwrites whatever the record held.
            r = a;
            dec_zero(&r);
            dfuzz::check(same(r, DR_ZERO), "dec_zero");
            break;
        case FromDouble: {
            const double d = raw_double(in);
            dec_from_double(&d, &r);
            // No decoded record takes part, so the result must be valid whatever the three
            // operands were.
            dfuzz::check_valid(r, "dec_from_double");
            break;
        }
        case ToDouble: {
            const double d = dec_to_double(&a);
            if (valid) {
                dec_from_double(&d, &r);
                dfuzz::check_valid(r, "dec_from_double of dec_to_double");
            }
            break;
        }
        case CxCtor: {
            const double re = raw_double(in), im = raw_double(in);
            const DecComplex z(re, im);
            check_cx(z, true, "DecComplex from doubles");
            DecComplex w(a, b);
            dfuzz::check(same(w.re, a) && same(w.im, b), "DecComplex from reals");
            // w already holds a and b, so an assignment that left either part alone would show;
            // copy tests the value the assignment yields.
            const DecComplex copy = (w = z);
            dfuzz::check(same(w.re, z.re) && same(w.im, z.im) && same(copy.re, z.re) && same(copy.im, z.im),
                         "DecComplex assignment");
            break;
        }
        case CxProduct: check_cx(DecComplex(a, b) * DecComplex(c, a), valid, "complex product"); break;
        case CxScale: check_cx(raw_double(in) * DecComplex(a, b), valid, "complex scaling"); break;
        case CxExp: check_cx(cx_exp(DecComplex(a, b)), valid, "cx_exp"); break;
        case CxLog: check_cx(cx_log(DecComplex(a, b)), valid, "cx_log"); break;
        case CxPow: check_cx(cx_pow(DecComplex(a, b), DecComplex(c, a)), valid, "cx_pow"); break;
        case CxSin: check_cx(cx_sin(DecComplex(a, b)), valid, "cx_sin"); break;
        case CxAtan: check_cx(cx_atan(DecComplex(a, b)), valid, "cx_atan"); break;
        case CxStream: {
            std::ostringstream os;
            os << DecComplex(a, b);
            // The length is 138 for any operands, raw ones included: 66 is a text form without its
            // terminating NUL.
            dfuzz::check(os.str().size() == 1 + 66 + 2 + 1 + 66 + 2, "complex stream output length");
            break;
        }
        case Rules: {
            // Any int as a rounding rule, as a C caller may pass one: an
            // unknown rule gives the error zero and a range status.
            const int rule = in.i32(), places = in.i32();
            const auto mode = [rule] { return static_cast<DecRounding>(rule); };  // as a C call passes it
            const bool known = rule >= DR_ROUND_HALF_EVEN && rule <= DR_ROUND_CEILING;
            DecReal q;
            int status;
            dec_quantize(&a, places, mode(), &q);
            dec_round_int(&a, mode(), &r);
            const std::int64_t n = dec_to_int64(&a, mode(), &status);
            if (known) {
                if (valid) dfuzz::check_valid(q, "dec_quantize");
                if (valid) dfuzz::check_valid(r, "dec_round_int");
                break;
            }
            DecReal error_zero{};
            error_zero.bytes[0] = DR_ERROR;
            // These checks do not depend on valid: an unknown rule must give the mark alone, with
            // the other bytes zero, even for raw operands.
            dfuzz::check(same(q, error_zero) && same(r, error_zero), "unknown rounding rule without the error zero");
            dfuzz::check(status != DR_INT_OK && (n == 0 || n == INT64_MIN || n == INT64_MAX),
                         "unknown rounding rule without a range status");
            break;
        }
        default: break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dfuzz::Reader in{data, size};
    // An op equal to kUnary is the first binary row, and kUnary + kBinary is Round, the first
    // extra case.
    const int op = in.byte() % (kUnary + kBinary + kExtras);
    bool va, vb, vc;
    const DecReal a = dfuzz::record(in, &va);
    const DecReal b = dfuzz::record(in, &vb);
    const DecReal c = dfuzz::record(in, &vc);
    in.byte();  // once a byte to fill the register file with between calls; kept so the corpus reads alike

    if (op < kUnary) {
        const auto& row = dtest::kUnaryOps[op];
        DecReal r;
        row.fn(&a, &r);
        if (va) dfuzz::check_valid(r, row.name);
        DecReal t = a;
        row.fn(&t, &t);
        if (va) check_same(r, t, row.name, "aliased result differs");
        if (va && (row.fn == dec_int || row.fn == dec_frac)) {
            // The integer part has no fraction, the fraction no integer
            // digit, and together they are x exactly.
            DecReal ip, fp, sum;
            dec_int(&a, &ip);
            dec_frac(&a, &fp);
            // A zero byte 3, where the digits begin, means zero, which is exempt. Otherwise the
            // exponent's sign decides: 12.5 splits into 1.2E+1 without DR_EXPNEG and 5E-1 with it.
            dfuzz::check(ip.bytes[3] == 0 || !(ip.bytes[0] & DR_EXPNEG), "integer part below 1");
            dfuzz::check(fp.bytes[3] == 0 || (fp.bytes[0] & DR_EXPNEG), "fractional part of 1 or more");
            dec_add(&ip, &fp, &sum);
            dfuzz::check(dec_cmp(&sum, &a) == 0, "integer part + fractional part differs from x");
        }
    } else if (op < kUnary + kBinary) {
        const auto& row = dtest::kBinaryOps[op - kUnary];
        DecReal r;
        row.fn(&a, &b, &r);
        if (va && vb) dfuzz::check_valid(r, row.name);
        // Not tied to validity: even for raw bytes the result must be an exact copy of one
        // operand.
        if ((row.fn == dec_max || row.fn == dec_min) && !same(r, a) && !same(r, b)) {
            dfuzz::fail("maximum or minimum is neither operand", row.name);
        }
        DecReal t = a;
        row.fn(&t, &b, &t);
        if (va && vb) check_same(r, t, row.name, "result over the first operand differs");
        t = b;
        row.fn(&a, &t, &t);
        if (va && vb) check_same(r, t, row.name, "result over the second operand differs");
        // The expected record has to be computed anew, since r still holds the result for a and b:
        // for a product with a = 2 and b = 3 it is 6, while the call over both operands must give
        // 4. Only va matters from here on.
        row.fn(&a, &a, &r);
        if (va) dfuzz::check_valid(r, row.name);
        t = a;
        row.fn(&t, &t, &t);
        if (va) check_same(r, t, row.name, "result over both operands differs");
    } else {
        // One flag stands for all three records, so an invalid c also switches off the validity
        // checks of a case that uses a alone, such as Round.
        extra(op - kUnary - kBinary, in, a, b, c, va && vb && vc);
    }
    return 0;
}
