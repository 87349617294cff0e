// Exact wide integers of the correctly rounded arithmetic: signed sums of
// limb numbers at any two exponents, products of any widths, and the square
// root of a wide value with the exact class of what lies past its 58th
// digit. Base-10^8 limbs, least significant first (kernel/limbs.h); a value
// is X * 10^q with q an exponent of the value. Fixed-size arrays throughout.
#ifndef DECREAL_CR_EXACT_H
#define DECREAL_CR_EXACT_H

#include <decreal/decreal.h>

#include <cstdint>

#include "kernel/limbs.h"

namespace decreal {

// Room for the widest exact value of the family: the sum of three 116-digit
// squares whose units lie up to 238 digits apart, scaled by 10^4 (46 limbs
// and a carry), with margin.
constexpr int kWideLimbs = 48;

// A signed exact value (X + s) * 10^q, s in (0, 1) when sticky.
struct Wide {
    lb::Limb w[kWideLimbs];
    int n;  // limbs in use (0 for zero)
    std::int64_t q;
    bool neg;
    bool sticky;
};

// p[0..na+nb-1] = a[0..na-1] * b[0..nb-1], na, nb <= 32.
void wd_mul(const lb::Limb* a, int na, const lb::Limb* b, int nb, lb::Limb* p);

// q = floor(num / den) (nn <= 64, nd <= 32, den non-zero); returns the
// quotient's limb count (nn + 2 - nd at most, zeros on top possible) and
// sets *inexact when the remainder is non-zero. Normalises den for the
// kernel's long division and divides by one limb directly.
int wd_divide(const lb::Limb* num, int nn, const lb::Limb* den, int nd, lb::Limb* q, bool* inexact);

// out = x * 10^s (s >= 0) into out[0..], zeros below; returns the width
// written (x's limbs, s / 8 below them, one carry limb above).
int wd_place(const lb::Limb* x, int n, std::int64_t s, lb::Limb* out);
// out = floor(x / 10^s) for 0 <= s < 8 n; returns the limbs written.
int wd_shift_down(const lb::Limb* x, int n, int s, lb::Limb* out);
// The number of decimal digits of x[0..n-1] (0 for zero).
int wd_digits(const lb::Limb* x, int n);
// True when any of the digits 0..pos-1 of x[0..n-1] is non-zero.
bool wd_any_below(const lb::Limb* x, int n, int pos);

// r = (-1)^nega A 10^qa + (-1)^negb B 10^qb (na, nb <= 16, limbs below 10^8).
// Exact, except where one lies wholly below the other's unit (below 10^qa
// for B): the other is then kept, one unit of a new limb below it lower when
// the signs differ, with sticky set. Those digits agree with the exact sum's
// at and above the kept one's unit, so a caller rounding at a digit no lower
// than that unit rounds the exact sum.
void wd_add(const lb::Limb* a, int na, std::int64_t qa, bool nega, const lb::Limb* b, int nb, std::int64_t qb, bool negb,
            Wide& r);

// The mantissa of x (its 58 digits, bottom-aligned) as eight limbs.
void wd_load_mantissa(const DecReal& x, lb::Limb* m);

// The square root of a non-negative exact value v (v.neg false), rounded
// into r by `mode`. The root's 58 digits come from the kernel's truncated
// square root of v's leading digits, settled against v exactly, and the
// class of the rest from the exact remainder. With v.sticky, v must have 117
// digits or more (so that at least two of its digits lie below the root's
// square and the fraction's quarter is decided by them and the sticky bit).
void wd_sqrt_round(const Wide& v, DecRounding mode, DecReal& r);

}  // namespace decreal

#endif  // DECREAL_CR_EXACT_H
