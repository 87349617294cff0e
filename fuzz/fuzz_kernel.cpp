// The kernel operations (add, subtract, multiply, divide, square root,
// compare, maximum, minimum, integer and fractional part, rounding to
// digits) against the reference engine, on operand pairs decoded from the
// input. One selector byte picks the operation and how the second operand
// is formed: decoded on its own, or from the first (its neighbours one unit
// of the last digit away, its negation, the same digits at another
// exponent), and for the square root the first operand's square and its
// neighbours, so that exact results and ties turn up. For valid operands the
// records must be identical, and the status flags raised must be those the
// result shows; invalid operands (raw bytes) run through both only to show
// that neither reads or writes out of bounds, which the sanitizers watch.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "check.h"
#include "decode.h"
#include "tests/reference/reference.h"

namespace {

enum Op { Add, Sub, Mul, Div, Sqrt, Cmp, Max, Min, Int, Frac, Round, kOps };
const char* const kNames[kOps] = {"add", "sub", "mul", "div", "sqrt", "cmp", "max", "min", "int", "frac", "round"};

bool same(const DecReal& a, const DecReal& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool is_zero(const DecReal& x) { return x.bytes[3] == 0; }

void compare(const DecReal& got, const DecReal& want, const char* name) {
    if (!same(got, want)) {
        dfuzz::print_record("library:  ", got);
        dfuzz::print_record("reference:", want);
        dfuzz::fail("differs from the reference", name);
    }
}

// One unit of x's 58th digit, positive (x valid and non-zero; an exponent
// below -9999 gives zero).
DecReal ulp_of(const DecReal& x) {
    DecReal u{};
    const int m = (x.bytes[1] >> 4) * 1000 + (x.bytes[1] & 15) * 100 + (x.bytes[2] >> 4) * 10 + (x.bytes[2] & 15);
    const int e = ((x.bytes[0] & DR_EXPNEG) ? -m : m) - 57;
    if (e < -9999) return u;
    u.bytes[3] = 0x10;
    dfuzz::set_exponent(u, e);
    return u;
}

// The second operand formed from the first by the kind k.
DecReal derived(const DecReal& a, int k, dfuzz::Reader& in) {
    DecReal b = a, t;
    switch (k) {
        case 0: break;  // a itself
        case 1: t = ulp_of(a); ref::dec_add(&a, &t, &b); break;
        case 2: t = ulp_of(a); ref::dec_sub(&a, &t, &b); break;
        case 3: dec_neg(&a, &b); break;
        default: {  // the same digits, the exponent moved by -8..+7
            const int m = (a.bytes[1] >> 4) * 1000 + (a.bytes[1] & 15) * 100 + (a.bytes[2] >> 4) * 10 + (a.bytes[2] & 15);
            int e = ((a.bytes[0] & DR_EXPNEG) ? -m : m) + (in.byte() & 15) - 8;
            e = e > 9999 ? 9999 : (e < -9999 ? -9999 : e);
            b.bytes[0] &= static_cast<std::uint8_t>(~DR_EXPNEG);
            if (e == 0) b.bytes[1] = b.bytes[2] = 0;
            else dfuzz::set_exponent(b, e);
            break;
        }
    }
    return is_zero(a) ? a : b;
}

// A radicand near an exact square: y^2 for y = a cut to at most 29 digits
// (so that the square is exact), moved by -1, 0 or +1 unit of its last digit.
DecReal near_square(const DecReal& a, int k) {
    DecReal y = a, sq, r;
    y.bytes[0] &= static_cast<std::uint8_t>(DR_EXPNEG);
    for (int i = 18; i < 32; ++i) y.bytes[i] = 0;
    if (k & 4) y.bytes[17] &= 0xF0;
    ref::dec_mul(&y, &y, &sq);
    if (is_zero(sq)) return sq;
    const DecReal u = ulp_of(sq);
    switch (k & 3) {
        case 1: ref::dec_add(&sq, &u, &r); return r;
        case 2: ref::dec_sub(&sq, &u, &r); return r;
        default: return sq;
    }
}

// The status flags an operation of the kernel must raise for its operands
// and (reference) result, as far as the result shows them; `loose` gets the
// flags whose presence the result does not decide (an addition whose sum
// became zero may have underflowed or cancelled).
unsigned expected_flags(int op, const DecReal& a, const DecReal& b, const DecReal& r, unsigned* loose) {
    *loose = 0;
    unsigned f = 0;
    switch (op) {
        case Add:
        case Sub:
        case Mul:
        case Div:
        case Sqrt:
            // A sum can be an operand passed on whole, marks and all.
            for (const auto& [mark, flag] : {std::pair{DR_ERROR, DR_FLAG_INVALID}, std::pair{DR_OVERFLOW, DR_FLAG_OVERFLOW}}) {
                if (!(r.bytes[0] & mark)) continue;
                if ((op == Add || op == Sub) && ((a.bytes[0] | b.bytes[0]) & mark)) *loose |= flag;
                else f |= flag;
            }
            if (op == Div && is_zero(b)) f |= DR_FLAG_DIVZERO;
            if (is_zero(r) && !is_zero(a) && !is_zero(b) && op != Sqrt) {
                if (op == Mul || op == Div) f |= DR_FLAG_UNDERFLOW;
                else *loose |= DR_FLAG_UNDERFLOW;
            }
            return f;
        case Round:  // a rounding that carries past +9999 gives 9.99...9E+9999 unmarked
            if (std::memcmp(r.bytes + 1, DR_MAX.bytes + 1, 31) == 0) *loose |= DR_FLAG_OVERFLOW;
            return 0;
        default: return 0;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dfuzz::Reader in{data, size};
    const std::uint8_t sel = in.byte();
    const int op = sel % kOps;
    const int form = sel / kOps % 8;  // 0..2: b decoded; 3..7: b from a
    bool va = true, vb = true;
    DecReal a = dfuzz::record(in, &va);
    DecReal b = form < 3 || !va ? dfuzz::record(in, &vb) : derived(a, form - 3, in);
    if (op == Sqrt && form >= 3 && va) a = near_square(a, in.byte());
    const int digits = static_cast<int>(in.byte() % 66) - 3;
    const bool valid = va && vb;

    const char* name = kNames[op];
    DecReal got{}, want{};
    dec_clear_flags();
    switch (op) {
        case Add: dec_add(&a, &b, &got); break;
        case Sub: dec_sub(&a, &b, &got); break;
        case Mul: dec_mul(&a, &b, &got); break;
        case Div: dec_div(&a, &b, &got); break;
        case Sqrt: dec_sqrt(&a, &got); break;
        case Max: dec_max(&a, &b, &got); break;
        case Min: dec_min(&a, &b, &got); break;
        case Int: dec_int(&a, &got); break;
        case Frac: dec_frac(&a, &got); break;
        case Round: dec_round(&a, &got, digits); break;
        case Cmp: {
            const int x = dec_cmp(&a, &b), y = ref::dec_cmp(&a, &b);
            if (valid && x != y) {
                dfuzz::print_record("a:", a);
                dfuzz::print_record("b:", b);
                std::fprintf(stderr, "library %d, reference %d\n", x, y);
                dfuzz::fail("differs from the reference", name);
            }
            break;
        }
        default: break;
    }
    const unsigned raised = dec_flags();
    switch (op) {
        case Add: ref::dec_add(&a, &b, &want); break;
        case Sub: ref::dec_sub(&a, &b, &want); break;
        case Mul: ref::dec_mul(&a, &b, &want); break;
        case Div: ref::dec_div(&a, &b, &want); break;
        case Sqrt: ref::dec_sqrt(&a, &want); break;
        case Max: ref::dec_max(&a, &b, &want); break;
        case Min: ref::dec_min(&a, &b, &want); break;
        case Int: ref::dec_int(&a, &want); break;
        case Frac: ref::dec_frac(&a, &want); break;
        case Round: ref::dec_round(&a, &want, digits); break;
        default: break;
    }
    if (!valid) return 0;
    compare(got, want, name);
    unsigned loose = 0;
    const unsigned must = expected_flags(op, a, b, want, &loose);
    if ((raised & ~loose) != must) {
        dfuzz::print_record("a:", a);
        dfuzz::print_record("b:", b);
        dfuzz::print_record("result:", want);
        std::fprintf(stderr, "flags raised %#x, expected %#x (and possibly %#x)\n", raised, must, loose);
        dfuzz::fail("status flags", name);
    }
    return 0;
}
