// The error bounds of the accuracy test, one row per function and region.
//
// A region is the branch of a function's method that an argument reaches (the
// data generator, tools/gen_accuracy_data.py, labels every argument). Each
// bound follows from that branch's method, and the reason says how. Units:
//   Ulp    units in the last place of the true value, 10^(e-57) for a true
//          value of exponent e; a relative error of 1e-57 is 1 to 10 ulps
//          by the size of the mantissa
//   Abs    absolute, in units of 10^-57: where the method's error is absolute
//          (a difference next to 1, a fixed-point angle)
//   Mixed  absolute in units of 10^-57 below 1, relative above: 10^-57 max(1, |f|),
//          |f| the modulus of the true value
// The error allowed at a point is fixed x scale + per_cond x max(1, cond), with
// cond = |x f'(x) / f(x)| (summed over the arguments): the per_cond part is
// the error that enters through the argument's own last place, as the
// reductions of the trigonometric functions and of the exponential lose it;
// the fixed part is the method's own, times a scale stated with it.
// A row whose true value leaves the range (OVER, UNDER in the data) passes
// when the result saturates (exponent +9999, right sign) or vanishes.
// A measured error above its bound is a fault to find, never a bound to raise.
#ifndef DECREAL_TESTS_ACCURACY_BOUNDS_H
#define DECREAL_TESTS_ACCURACY_BOUNDS_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace acc {

// Maps a function name and a branch label to the error tolerated there: find_bound searches one
// constant table and hands back the matching row. A row names the unit its numbers are counted in,
// two coefficients and, where the error grows with the argument, one of the by_ functions, which
// turns a Point into a multiplier. Whoever holds the row fills the Point and combines the parts,
// so a row is inert data. Two macros write the rows shared by functions that go through the same
// argument reduction. The unit gives a number its meaning: 1e57 under Abs is an error of 1, while
// 1e57 under Ulp would span the whole mantissa.
enum class Unit { Ulp, Abs, Mixed };

// What a scale may look at: the arguments as doubles (x, y, then the second
// complex operand u, v), the condition number, and the true value.
struct Point {
    // Doubles are enough, since a scale needs only the size of an argument, not its 58 digits.
    // Fields a function has no use for stay 0, which the scales on u and v tolerate: by_w then
    // gives 1. A scale that divides by x needs x filled in with a non-zero value.
    double x = 0, y = 0, u = 0, v = 0;
    // None of the by_ functions reads this; it acts only through per_cond. Left at 0 it is lifted
    // to 1 by the max, so a row with per_cond 40 still allows 40 units where the function is flat.
    double cond = 0;
    // Read by by_sec2 alone. The 0 that stands for an unrepresentable value makes that scale 1,
    // its smallest, so such a point gets the tightest bound and not the loosest.
    double f = 0;  // the true value of a real function (0 if out of double range)
};

using Scale = double (*)(const Point&);

// The error allowed at a point: fixed x scale + per_cond x max(1, cond), in the unit.
struct Bound {
    // Half of the lookup key, matched by content. The complex functions carry the prefix cx_, so
    // that cx_exp and exp keep separate rows.
    const char* fn;
    // The other half of the key, meaningful only together with fn: "series" occurs under sin, atan
    // and ln with different methods behind it and different bounds.
    const char* region;
    // Applies to both coefficients of the row. Changing it means rederiving them: a relative error
    // of 1e-57 can be 10 ulps, so a relative loss takes a factor of 10 when it is written in Ulp
    // and none when it is written in Abs.
    Unit unit;
    // Zero beside a non-zero per_cond says that the whole error comes in through the argument.
    // Zero in both fields allows no error at all; this is used where the result saturates or
    // vanishes, as in the "beyond" rows of exp and pow.
    double fixed;            // kNone: measured, not bounded
    // Not multiplied by scale. With 40 here and cond = 1e5, the row allows 4e6 units on top of the
    // fixed part.
    double per_cond;
    // Test for nullptr before calling. Each scale in use returns at least 1, so it can only widen
    // the fixed part, never tighten it.
    Scale scale;             // multiplies `fixed`; nullptr: 1
    // Written by hand beside the function pointer, so the two have to be changed together. Rows
    // without a scale hold an empty string, not a null pointer, and can be printed without a test.
    const char* scale_name;  // shown in the table
    // Carries the derivation of the numbers, so it has to change when they do. Example: a dropped
    // term of 1.6e-46 relative is 1.6e11 units of 1e-57, up to 1.6e12 ulps for the largest
    // mantissas, and the row rounds this up to 1.7e12.
    const char* reason;
};

constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr double kNoLimit = std::numeric_limits<double>::infinity();  // a scale without a limit there

inline double by_sec2(const Point& p) { return 1 + p.f * p.f; }  // 1 + tan^2 (or 1 + cot^2)
inline double by_inv_x2(const Point& p) { return std::max(1.0, 1 / (p.x * p.x)); }
inline double by_x2(const Point& p) { return std::max(1.0, p.x * p.x); }
inline double by_abs_y(const Point& p) { return std::max(1.0, std::fabs(p.y)); }
inline double by_parts(const Point& p) { return std::max(1.0, std::fabs(p.x)) + std::max(1.0, std::fabs(p.y)); }
inline double by_w(const Point& p) { return 1 + std::hypot(p.u, p.v); }
inline double by_inv_dist_i(const Point& p) {  // 1 / |z -+ i|
    return std::max(1.0, 1 / std::min(std::hypot(p.x, p.y - 1), std::hypot(p.x, p.y + 1)));
}
inline double by_ln11_asinh(const Point& p) { return 3.2e9 + (p.x < 0 ? 4 * by_x2(p) : 0); }
inline double by_ln11_acsch(const Point& p) { return 3.2e9 + (p.x < 0 ? 4 * by_inv_x2(p) : 0); }
// coth, csch of |x| < 1e-57: 1/x below 5e-58, off by up to a factor of 2 above.
inline double by_lost_difference(const Point& p) { return std::fabs(p.x) < 5e-58 ? 1 : 1e58; }
// |f| = ln u with u's mantissa in the logarithm's window [1.05, 1.1), where its
// short series leaves 3.2e-48 absolute: 1.6e9 / |f| times a bound of 20 ulps. u is
// read back from f (ln 2|y| for the inverse functions of a huge or tiny y), to
// about 1e-12, so the window is widened by 1e-9 at both ends.
inline double ln_window_scale(double f) {
    const double t = std::fabs(f) / std::log(10.0), m = std::pow(10.0, t - std::floor(t));
    return m >= 1.05 - 1e-9 && m < 1.1 + 1e-9 ? 1.6e9 / std::fabs(f) : 0;
}
// asinh (acsch) of x <= -1e28 (-1e-28 <= x < 0), y = x (1/x): while |y| < 1e29 the sum
// still cancels, 4 y^2 1e-57 absolute; beyond, -ln(2|y|), in the logarithm's window
// where 2|y| has a mantissa in [1.05, 1.1).
inline double lost_sum_scale(double y, double f) {
    return std::fabs(y) < 1e29 ? std::max(1.0, 2 * y * y / std::fabs(f)) : 1 + ln_window_scale(f);
}
inline double by_lost_sum(const Point& p) { return lost_sum_scale(p.x, p.f); }
inline double by_lost_sum_inv(const Point& p) { return lost_sum_scale(1 / p.x, p.f); }
// ln 2|y| of a huge |y|: 20 ulps, or the logarithm's window.
inline double by_ln_window(const Point& p) { return 1 + ln_window_scale(p.f); }
inline double by_pow(const Point& p) {
    return (1 + std::hypot(p.u, p.v)) * (1 + std::fabs(std::log(std::hypot(p.x, p.y))) + 6.3);
}

// The reduction's angle error: x / 2pi (x / pi) cut at its 58th digit is off
// by up to a unit there, and 2pi (pi) by its own rounding: an angle of up to
// 1.1 |x| 1e-57. Next to a multiple of pi and for large x that angle need not
// be small against the distance to a zero or a pole, and then the first-order
// error through cond no longer bounds the error; these bound it by the angle
// itself, in ulps of f (an ulp of f is more than |f| 1e-58), or give no bound
// where the angle can reach a pole.
inline double reduction_angle(const Point& p) { return 1.1e-57 * std::fabs(p.x); }
inline double ulps_of_abs(double abs_err, const Point& p) { return abs_err * 1e58 / std::fabs(p.f); }
// sin, cos, |sin|: |f(x + d) - f(x)| <= |d|.
inline double by_angle(const Point& p) { return ulps_of_abs(reduction_angle(p), p); }
// sec, csc: |f(x + d) - f(x)| <= |d| f^2 / (1 - |d f|) while |d f| < 1.
inline double by_angle_recip(const Point& p) {
    const double d = reduction_angle(p), t = d * std::fabs(p.f);
    return t < 0.5 ? ulps_of_abs(d * p.f * p.f / (1 - t), p) : kNoLimit;
}
// tan, cot: |f(x + d) - f(x)| <= t (1 + f^2) / (1 - t |f|), t = tan |d|, while t |f| < 1.
inline double by_angle_tan(const Point& p) {
    const double d = reduction_angle(p);
    if (d >= 0.5) return kNoLimit;
    const double t = std::tan(d), u = t * std::fabs(p.f);
    return u < 0.5 ? ulps_of_abs(t * (1 + p.f * p.f) / (1 - u), p) : kNoLimit;
}

// The rows every function of a family shares. D: what the function adds to
// the sine's (tangent's) error; ROT, E3: the fixed part on the rotation and
// just above its lower edge, where the rotation leaves an angle below 1e-58
// absolute: 1e-58 / ulp(r) <= 100 ulps for r in [1e-3, 1e-2), and for a
// reciprocal (csc, cot) 1e-58 / (r^2 ulp(1/r)): up to 100 ulps above 1e-2 and
// 1000 below; S, SN: the reduction's angle error and its name.
#define ACC_ROWS_SINE(F, D, ROT, E3, S, SN)                                                                             \
    {F, "near-zero", Unit::Ulp, 1, 40 + D, S, SN,                                                                       \
     "next to a non-zero multiple of pi: r is off by up to 1.1e-57 |x|, through cond, and beyond it"},                 \
    {F, "series-E4", Unit::Ulp, 1.7e12, 40 + D, nullptr, "", "six terms at 1e-4 <= r < 1e-3 drop r^13/13! <= 1.6e-46 relative"}, \
    {F, "cos-series", Unit::Ulp, 30, 10 + D, nullptr, "", "cosine series rows below 1e-4 drop up to 3e-57 (exponents -5, -6, -10)"}, \
    {F, "cos-series-E4", Unit::Ulp, 2.1e13, 40 + D, nullptr, "", "six terms at 1e-4 <= c < 1e-3 drop c^12/12! <= 2.1e-45"}, \
    {F, "rotation", Unit::Ulp, ROT, 40 + D, nullptr, "",                                                                \
     "59-step pseudo-rotation, y/x and the root: about 4e-57 relative, and the reduction's rounding"},                \
    {F, "rotation-E3", Unit::Ulp, E3, 40 + D, nullptr, "",                                                              \
     "the rotation leaves an angle below 1e-58 absolute: for r in [1e-3, 1e-2)"},                                       \
    {F, "large", Unit::Ulp, 1, 40 + D, S, SN,                                                                           \
     "x / 2pi keeps only its fraction digits: the reduced angle is off by up to 1.1e-57 |x|"}

#define ACC_ROWS_TAN(F, D, ROT, E3, S, SN)                                                                              \
    {F, "tiny", Unit::Ulp, 10 + D, 0, nullptr, "", "r < 1e-29 is its own tangent: the two roundings of x / pi and pi f"}, \
    {F, "near-zero", Unit::Ulp, 1, 40 + D, S, SN,                                                                       \
     "next to a non-zero multiple of pi: r is off by up to 1.1e-57 |x|, through cond, and beyond it"},                 \
    {F, "series-E4", Unit::Ulp, 1.5e13, 40 + D, nullptr, "", "seven terms at exponent -4 drop T7 r^14 <= 1.5e-45 relative"}, \
    {F, "series-E5", Unit::Ulp, 3.6e7, 40 + D, nullptr, "", "six terms at exponent -5 drop T6 r^12 <= 3.6e-51 relative"}, \
    {F, "series-E6", Unit::Ulp, 9e5, 40 + D, nullptr, "", "five terms at exponent -6 drop T5 r^10 <= 8.9e-53 relative"}, \
    {F, "series-E10", Unit::Ulp, 600, 40 + D, nullptr, "", "three terms at exponent -10 drop T3 r^6 <= 5.4e-56 relative"}, \
    {F, "series", Unit::Ulp, 40 + D, 0, nullptr, "",                                                                    \
     "the other rows drop below 1.3e-57 relative (two terms at exponent -15), 13 ulps at a mantissa next to 10; "    \
     "two roundings of 1e-58 relative each, 10 ulps each there"},                                                     \
    {F, "cot-series-E4", Unit::Ulp, 2.3e9, 40 + D, nullptr, "", "six cotangent coefficients at exponent -4 drop C6 c^14 <= 2.2e-49 relative"}, \
    {F, "cot-series", Unit::Ulp, 0, 40 + D, nullptr, "", "c = pi/2 - r known to about 1e-57 absolutely: through cond"}, \
    {F, "rotation", Unit::Ulp, ROT, 40 + D, nullptr, "", "59-step pseudo-rotation and y / x, and the reduction's rounding"}, \
    {F, "rotation-E3", Unit::Ulp, E3, 40 + D, nullptr, "", "the rotation leaves an angle below 1e-58 absolute: for r in [1e-3, 1e-2)"}, \
    {F, "large", Unit::Ulp, 1, 40 + D, S, SN, "x / pi keeps only its fraction digits: the reduced angle is off by up to 1.1e-57 |x|"}

inline const Bound kBounds[] = {
    // ---- sine, cosine (the sine of x + pi/2), cosecant, secant: reduction modulo 2pi
    {"sin", "tiny", Unit::Ulp, 10, 0, nullptr, "", "r < 1e-99 is its own sine; x / 2pi and 2pi f round twice"},
    {"sin", "series", Unit::Ulp, 20, 0, nullptr, "",
     "sine series rows below 1e-4 drop less than 2e-58; x / 2pi and 2pi f round twice, 1e-58 relative each: "
     "10 ulps each at a mantissa next to 10"},
    ACC_ROWS_SINE("sin", 0, 0, 100, by_angle, "11 |x| / |f|"),
    {"sin", "unresolved", Unit::Ulp, 0, 40, nullptr, "", "x within a unit of its last place of a multiple of pi: the result may be 0"},
    {"sin", "beyond", Unit::Abs, 1e57, 0, nullptr, "", "x / 2pi >= 1e57 has no fraction digit: the result is 0, off by |f| <= 1"},
    ACC_ROWS_SINE("cos", 0, 0, 100, by_angle, "11 |x| / |f|"),
    {"cos", "unresolved", Unit::Ulp, 0, 40, nullptr, "", "x + pi/2 within a unit of the last place of a multiple of pi"},
    {"cos", "beyond", Unit::Abs, 1e57, 0, nullptr, "", "x / 2pi >= 1e57 has no fraction digit: the result is 0, off by |f| <= 1"},
    {"csc", "tiny", Unit::Ulp, 11, 0, nullptr, "", "the sine's two roundings and the reciprocal's"},
    {"csc", "series", Unit::Ulp, 20, 0, nullptr, "", "the sine's series rows below 1e-4 and its roundings, one division more"},
    ACC_ROWS_SINE("csc", 10, 100, 1000, by_angle_recip, "d f^2 / (1 - |d f|) in ulps, d = 1.1e-57 |x|"),
    {"csc", "unresolved", Unit::Ulp, kNone, 0, nullptr, "", "the sine comes out 0 and 1/0 is the division's substitute"},
    {"csc", "beyond", Unit::Ulp, kNone, 0, nullptr, "", "the sine is 0: the division's substitute"},
    ACC_ROWS_SINE("sec", 10, 0, 100, by_angle_recip, "d f^2 / (1 - |d f|) in ulps, d = 1.1e-57 |x|"),
    {"sec", "unresolved", Unit::Ulp, kNone, 0, nullptr, "", "the cosine comes out 0: DR_MAX"},
    {"sec", "beyond", Unit::Ulp, kNone, 0, nullptr, "", "the cosine is 0: DR_MAX"},

    // ---- tangent and cotangent: reduction modulo pi
    ACC_ROWS_TAN("tan", 0, 0, 100, by_angle_tan, "t (1 + f^2) / (1 - t |f|) in ulps, t = tan(1.1e-57 |x|)"),
    {"tan", "negative", Unit::Abs, 4, 0, by_sec2, "(1 + f^2)",
     "u + pi keeps a negative u only down to 1e-57: r is off by up to 1e-57, times the derivative 1 + tan^2"},
    {"tan", "negative-lost", Unit::Abs, 1, 0, nullptr, "", "-1e-57 < x < 0: u + pi is pi itself and the result 0"},
    {"tan", "unresolved", Unit::Ulp, 0, 40, nullptr, "", "x within a unit of its last place of a multiple of pi: the result may be 0"},
    {"tan", "beyond", Unit::Ulp, kNone, 0, nullptr, "", "x / pi >= 1e57 has no fraction digit: the result is 0"},
    ACC_ROWS_TAN("cot", 10, 100, 1000, by_angle_tan, "t (1 + f^2) / (1 - t |f|) in ulps, t = tan(1.1e-57 |x|)"),
    {"cot", "negative", Unit::Abs, 5, 0, by_sec2, "(1 + f^2)", "r off by up to 1e-57, times the derivative 1 + cot^2"},
    {"cot", "negative-lost", Unit::Ulp, kNone, 0, nullptr, "", "-1e-57 < x < 0: the tangent is 0 and 1/0 the division's substitute"},
    {"cot", "unresolved", Unit::Ulp, kNone, 0, nullptr, "", "the tangent comes out 0: the division's substitute"},
    {"cot", "beyond", Unit::Ulp, kNone, 0, nullptr, "", "the tangent is 0: the division's substitute"},

    ACC_ROWS_TAN("abs_sin", 10, 0, 100, by_angle, "11 |x| / |f|"),
    {"abs_sin", "negative", Unit::Abs, 4, 0, nullptr, "",
     "u + pi keeps a negative u only down to 1e-57: r is off by up to 1e-57, and |sin| moves by at most as much"},
    {"abs_sin", "negative-lost", Unit::Abs, 1, 0, nullptr, "", "-1e-57 < x < 0: the tangent is 0 and so is the result"},
    {"abs_sin", "unresolved", Unit::Ulp, 0, 40, nullptr, "", "x within a unit of its last place of a multiple of pi: the result may be 0"},
    {"abs_sin", "beyond", Unit::Abs, 1e57, 0, nullptr, "", "x / pi >= 1e57 has no fraction digit: the result is 0, off by |f| <= 1"},

    // ---- inverse trigonometric functions
    {"atan", "tiny", Unit::Ulp, 1, 0, nullptr, "", "a < 1e-57 is its own arc tangent"},
    {"atan", "series", Unit::Ulp, 10, 0, nullptr, "", "fourteen terms drop below 4e-58 relative; a few roundings"},
    {"atan", "pseudo-div-E2", Unit::Abs, 0.15, 0, nullptr, "",
     "the pseudo-division leaves an angle below arctan 1e-58 and cuts to 58 digits: absolute"},
    {"atan", "pseudo-div", Unit::Abs, 1.2, 0, nullptr, "", "angle residue below 1.01e-58 and the cut at 1e-57"},
    {"atan", "reciprocal", Unit::Ulp, 3, 0, nullptr, "", "pi/2 - arctan(1/a): pi/2's rounding, the angle and the cut difference"},
    {"atan", "reciprocal-tiny", Unit::Ulp, 1.5, 0, nullptr, "", "1/a < 1e-57: pi/2 itself"},
    {"acot", "positive-tiny", Unit::Abs, 2.5, 0, nullptr, "", "pi/2 - arctan x, absolute: pi/2's rounding and the cut"},
    {"acot", "positive-series", Unit::Abs, 2.5, 0, nullptr, "", "pi/2 - arctan x, absolute"},
    {"acot", "positive-pseudo-div-E2", Unit::Abs, 2.5, 0, nullptr, "", "pi/2 - arctan x, absolute"},
    {"acot", "positive-pseudo-div", Unit::Abs, 3, 0, nullptr, "", "pi/2 - arctan x cancels: the arc tangent's 1.2e-57 and the cut"},
    {"acot", "positive-reciprocal", Unit::Abs, 2.5, 0, nullptr, "",
     "pi/2 - (pi/2 - arctan(1/x)): pi/2 cancels, two cuts at 1e-57 remain"},
    {"acot", "positive-reciprocal-tiny", Unit::Abs, 1.5, 0, nullptr, "",
     "arctan x is pi/2 or one unit below: the result is 0 or 1e-57, against 1/x <= 1e-57"},
    {"acot", "negative-tiny", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + |arctan x|: no cancellation"},
    {"acot", "negative-series", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + |arctan x|"},
    {"acot", "negative-pseudo-div-E2", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + |arctan x|"},
    {"acot", "negative-pseudo-div", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + |arctan x|"},
    {"acot", "negative-reciprocal", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + |arctan x|"},
    {"acot", "negative-reciprocal-tiny", Unit::Ulp, 3, 0, nullptr, "", "pi/2 + pi/2"},
    {"atan2", "quadrant-1", Unit::Ulp, 110, 0, nullptr, "",
     "y / x and its arc tangent (cond <= 1); the pseudo-division's 1e-58 absolute at angles from 0.01"},
    {"atan2", "quadrant-2", Unit::Ulp, 4, 0, nullptr, "", "arctan(y / x) + pi: the arc tangent's 1.2e-57, pi's rounding, the cut"},
    {"atan2", "quadrant-3", Unit::Ulp, 4, 0, nullptr, "", "arctan(y / x) + pi"},
    {"atan2", "quadrant-4", Unit::Ulp, 4, 0, nullptr, "", "arctan(y / x) + 2pi"},
    {"atan2", "axis", Unit::Ulp, 1, 0, nullptr, "", "the stored multiples of pi/2"},
    {"asin", "one", Unit::Ulp, 1, 0, nullptr, "", "pi/2 itself"},
    {"asin", "small", Unit::Ulp, 10, 0, nullptr, "", "x / sqrt(1 - x^2) and the arc tangent: five roundings"},
    {"asin", "middle", Unit::Ulp, 0, 20, nullptr, "", "1 - x^2 from the rounded square, the root, the quotient, the arc tangent"},
    {"asin", "near-one", Unit::Ulp, 0, 20, nullptr, "", "1 - x^2 cancels next to 1: through cond ~ 1/sqrt(1 - x^2)"},
    {"acos", "one", Unit::Ulp, 1, 0, nullptr, "", "pi/2 + pi/2, one unit below pi"},
    {"acos", "small", Unit::Ulp, 10, 0, nullptr, "", "pi/2 minus a small arc sine"},
    {"acos", "middle", Unit::Ulp, 0, 20, nullptr, "", "the arc sine, then pi/2 - arcsin x"},
    {"acos", "near-one", Unit::Ulp, 0, 20, nullptr, "", "pi/2 - arcsin x cancels next to 1: through cond ~ 1/(1 - x)"},
    {"acos", "near-minus-one", Unit::Ulp, 0, 20, nullptr, "", "1 - x^2 cancels next to -1: through cond"},
    {"acsc", "one", Unit::Ulp, 1, 0, nullptr, "", "pi/2 itself"},
    {"acsc", "large", Unit::Ulp, 10, 0, nullptr, "", "the arc sine of a small 1/x"},
    {"acsc", "middle", Unit::Ulp, 0, 20, nullptr, "", "1/x, then the arc sine"},
    {"acsc", "near-one", Unit::Ulp, 0, 20, nullptr, "", "1 - 1/x^2 cancels next to 1: through cond"},
    {"asec", "one", Unit::Ulp, 1, 0, nullptr, "", "pi/2 + pi/2, one unit below pi"},
    {"asec", "large", Unit::Ulp, 10, 0, nullptr, "", "pi/2 minus a small arc sine"},
    {"asec", "middle", Unit::Ulp, 0, 20, nullptr, "", "1/x, the arc sine, pi/2 - arcsin"},
    {"asec", "near-one", Unit::Ulp, 0, 20, nullptr, "", "pi/2 - arcsin(1/x) cancels next to 1: through cond"},
    {"asec", "near-minus-one", Unit::Ulp, 0, 20, nullptr, "", "1 - 1/x^2 cancels next to -1: through cond"},

    // ---- logarithms
    {"ln", "series-near-one", Unit::Ulp, 20, 0, nullptr, "",
     "series on v within 0.05 of 1: w = (1 - v)/(1 + v), the sum and 2w S, each rounded or cut: 1e-57 relative "
     "each, 10 ulps each at a mantissa next to 10"},
    {"ln", "series", Unit::Ulp, 10, 0, nullptr, "", "the series plus E ln 10, each rounded"},
    {"ln", "series-1.1", Unit::Abs, 3.1e9, 0, nullptr, "", "seventeen terms drop 2|w|^35/35 <= 3.0e-48 as v approaches 1.1"},
    {"ln", "pseudo-div-cancel", Unit::Abs, 4, 0, nullptr, "",
     "ln 10 - S (or -S alone), S cut at 58 digits and short of ln(10/m) by 1e-58: absolute"},
    {"ln", "pseudo-div", Unit::Ulp, 10, 0, nullptr, "", "E ln 10 - S with E ln 10 rounded, away from cancellation"},
    {"log10", "series-near-one", Unit::Ulp, 20, 0, nullptr, "", "the logarithm's series, one division more"},
    {"log10", "series", Unit::Ulp, 11, 0, nullptr, "", "the logarithm, one division more"},
    {"log10", "series-1.1", Unit::Abs, 1.4e9, 0, nullptr, "", "the logarithm's 3.0e-48, over ln 10"},
    {"log10", "pseudo-div-cancel", Unit::Abs, 3, 0, nullptr, "", "the logarithm's absolute error, over ln 10"},
    {"log10", "pseudo-div", Unit::Ulp, 11, 0, nullptr, "", "the logarithm, one division more"},

    // ---- exponential, power of ten, power
    {"exp", "tiny", Unit::Ulp, 10, 0, nullptr, "",
     "|x| < 1e-57: 1, or 1 +- 1e-57 by the rounding at the 59th digit; below 1 that step is 10 ulps"},
    {"exp", "no-split", Unit::Ulp, 0, 40, nullptr, "", "n = 0: x / ln 10 and back, the 59-step product short by 1e-57"},
    {"exp", "split", Unit::Ulp, 0, 40, nullptr, "",
     "q = x / ln 10 keeps only its fraction digits: loses as many digits as n has (cond = |x|)"},
    {"exp", "near-limit", Unit::Ulp, 0, 40, nullptr, "", "the split at four-digit n"},
    {"exp", "beyond", Unit::Ulp, 0, 0, nullptr, "", "n >= 1e4: DR_MAX; n >= 9999 below zero: 0"},
    {"exp10", "tiny", Unit::Ulp, 10, 0, nullptr, "", "1, or 1 +- 1e-57: 10 ulps below 1"},
    {"exp10", "no-split", Unit::Ulp, 0, 40, nullptr, "", "x ln 10 rounded, then the exponential (cond = |x ln 10|)"},
    {"exp10", "split", Unit::Ulp, 0, 40, nullptr, "", "x ln 10 rounded, then the exponential's split"},
    {"exp10", "beyond", Unit::Ulp, 0, 0, nullptr, "", "from 1e4 DR_MAX; below -9999 zero"},
    {"pow", "general", Unit::Ulp, 0, 60, nullptr, "", "exp(b ln a): ln a's error times b, and the exponential's split"},
    {"pow", "negative-base", Unit::Ulp, 0, 60, nullptr, "", "exp(b ln|a|) with the sign of an odd b"},
    {"pow", "base-near-one", Unit::Ulp, 0, 60, nullptr, "", "ln a next to 0 keeps its digits; the product and the exponential"},
    {"pow", "base-1.1", Unit::Ulp, 3.1e10, 60, by_abs_y, "max(1, |b|)", "ln a by the short series drops 3.0e-48: times |b|, relative"},
    {"pow", "beyond", Unit::Ulp, 0, 0, nullptr, "", "DR_MAX (DR_NEG_MAX for an odd b) or 0"},

    // ---- hyperbolic functions: e^x and e^-x
    {"sinh", "small", Unit::Abs, 10, 0, nullptr, "", "e^x - e^-x next to 1 cancels: each exponential's last place, absolute"},
    {"sinh", "moderate", Unit::Ulp, 0, 40, nullptr, "", "the exponential's split (cond = x coth x)"},
    {"sinh", "large", Unit::Ulp, 0, 40, nullptr, "", "the exponential's split"},
    {"sinh", "exp-overflow", Unit::Ulp, 0, 40, nullptr, "",
     "e^x saturates from 23025.85: e^(|x| - ln 2), the subtraction rounded at x's last place, then the exponential"},
    {"cosh", "below-one", Unit::Ulp, 10, 0, nullptr, "", "e^-x + e^x, no cancellation"},
    {"cosh", "moderate", Unit::Ulp, 0, 40, nullptr, "", "the exponential's split"},
    {"cosh", "large", Unit::Ulp, 0, 40, nullptr, "", "the exponential's split"},
    {"cosh", "exp-overflow", Unit::Ulp, 0, 40, nullptr, "", "e^x saturates: e^(|x| - ln 2), as sinh"},
    {"tanh", "small", Unit::Abs, 10, 0, nullptr, "", "e^x - e^-x cancels next to 1: absolute"},
    {"tanh", "moderate", Unit::Ulp, 0, 40, nullptr, "", "the quotient of the two exponentials"},
    {"tanh", "large", Unit::Ulp, 0, 40, nullptr, "", "the quotient of the two exponentials"},
    {"tanh", "exp-9999", Unit::Ulp, 1, 0, nullptr, "", "exactly +-1 from |x| >= 100"},
    {"tanh", "exp-overflow", Unit::Ulp, 1, 0, nullptr, "", "exactly +-1 from |x| >= 100"},
    {"coth", "small", Unit::Abs, 10, 0, by_inv_x2, "max(1, 1/x^2)", "the tangent's absolute error, over tanh^2"},
    {"coth", "small-lost", Unit::Ulp, 2, 0, by_lost_difference, "(1 below 5e-58, 1e58 above)",
     "|x| < 5e-58: e^x - e^-x is 0, and 1/x is coth x to the last digit; from 5e-58 e^x rounds to 1 + 1e-57, "
     "so tanh x is 1e-57 and coth x 1e57: off by up to a factor of 2"},
    {"coth", "moderate", Unit::Ulp, 0, 50, nullptr, "", "1 / tanh"},
    {"coth", "large", Unit::Ulp, 0, 50, nullptr, "", "1 / tanh"},
    {"coth", "exp-9999", Unit::Ulp, 1, 0, nullptr, "", "1 / tanh, tanh exactly +-1"},
    {"coth", "exp-overflow", Unit::Ulp, 1, 0, nullptr, "", "1 / tanh, tanh exactly +-1"},
    {"csch", "small", Unit::Abs, 10, 0, by_inv_x2, "max(1, 1/x^2)", "the sine's absolute error, over sinh^2"},
    {"csch", "small-lost", Unit::Ulp, 2, 0, by_lost_difference, "(1 below 5e-58, 1e58 above)",
     "|x| < 5e-58: sinh is 0, and 1/x is csch x to the last digit; from 5e-58 sinh x is 1e-57: off by up to 2"},
    {"csch", "moderate", Unit::Ulp, 0, 50, nullptr, "", "1 / sinh"},
    {"csch", "large", Unit::Ulp, 0, 50, nullptr, "", "1 / sinh"},
    {"csch", "exp-overflow", Unit::Ulp, 0, 0, nullptr, "", "1 / 5E+9999: 0"},
    {"sech", "below-one", Unit::Ulp, 11, 0, nullptr, "", "1 / cosh"},
    {"sech", "moderate", Unit::Ulp, 0, 50, nullptr, "", "1 / cosh"},
    {"sech", "large", Unit::Ulp, 0, 50, nullptr, "", "1 / cosh"},
    {"sech", "exp-overflow", Unit::Ulp, 0, 0, nullptr, "", "1 / 5E+9999: 0"},

    // ---- inverse hyperbolic functions: ln(u)
    {"asinh", "small", Unit::Abs, 4, 0, nullptr, "", "u = x + sqrt(x^2 + 1) next to 1 is cut at 1e-57"},
    {"asinh", "positive", Unit::Ulp, 0, 20, nullptr, "", "the square, the root, the sum: their roundings enter the logarithm through cond"},
    {"asinh", "negative-cancel", Unit::Abs, 4, 0, by_x2, "max(1, x^2)",
     "u = x + sqrt(x^2 + 1) cancels to 1/(2|x|): the root's last place, |x| 1e-57, is 2 x^2 1e-57 of u"},
    {"asinh", "negative-lost", Unit::Ulp, 20, 0, by_lost_sum, "(max(1, 2 x^2 / |f|) below 1e29, 1 + 1.6e9 / |f| in the window)",
     "the sum cancels to nothing once x^2 + 1 rounds to x^2 (|x| >= 1e29): -asinh(-x); from 1e28 to there it "
     "still cancels as for negative-cancel, 4 x^2 1e-57 absolute; ln 2|x| in the logarithm's window"},
    {"asinh", "ln-1.1", Unit::Abs, 1, 0, by_ln11_asinh, "(3.2e9 + 4 max(1, x^2) for x < 0)",
     "u's mantissa in [1.05, 1.1): the logarithm's short series, 3.0e-48; for x < 0 the sum's cancellation too"},
    {"asinh", "extreme-large", Unit::Ulp, 20, 0, by_ln_window, "(1 + 1.6e9 / |f| in the window)",
     "ln(x + sqrt(x^2 + 1)) = ln 2x once x^2 + 1 is x^2; in the logarithm's window where 2x has a mantissa in [1.05, 1.1)"},
    {"asinh", "extreme-small", Unit::Abs, 1, 0, nullptr, "", "u is 1: the result 0, off by |x|"},
    {"acsch", "small-reciprocal", Unit::Abs, 6, 0, nullptr, "", "u = y + sqrt(y^2 + 1), y = 1/x, next to 1: cut at 1e-57"},
    {"acsch", "positive", Unit::Ulp, 0, 20, nullptr, "", "1/x, then the inverse sine's steps: through cond"},
    {"acsch", "negative-cancel", Unit::Abs, 4, 0, by_inv_x2, "max(1, 1/x^2)", "y + sqrt(y^2 + 1) cancels: 2 y^2 1e-57 of u"},
    {"acsch", "negative-lost", Unit::Ulp, 20, 0, by_lost_sum_inv, "(max(1, 2 y^2 / |f|) below 1e29, 1 + 1.6e9 / |f| in the window)",
     "the sum cancels to nothing once y^2 + 1 rounds to y^2, y = 1/x (|y| >= 1e29): -acsch(-x); from |y| = 1e28 to "
     "there it still cancels, 4 y^2 1e-57 absolute; ln 2|y| in the logarithm's window"},
    {"acsch", "ln-1.1", Unit::Abs, 1, 0, by_ln11_acsch, "(3.2e9 + 4 max(1, 1/x^2) for x < 0)",
     "u's mantissa in [1.05, 1.1): the logarithm's short series; for x < 0 the sum's cancellation too"},
    {"acsch", "extreme-large", Unit::Ulp, 20, 0, by_ln_window, "(1 + 1.6e9 / |f| in the window)",
     "ln(y + sqrt(y^2 + 1)) = ln 2y once y^2 + 1 is y^2; in the logarithm's window where 2y has a mantissa in [1.05, 1.1)"},
    {"acsch", "extreme-small", Unit::Abs, 1, 0, nullptr, "", "u is 1: the result 0, off by |1/x|"},
    {"acosh", "near-one", Unit::Ulp, 0, 20, nullptr, "", "x^2 - 1 from the rounded square cancels: through cond ~ 1/(x^2 - 1)"},
    {"acosh", "above", Unit::Ulp, 0, 20, nullptr, "", "the square, the root, the sum: their roundings enter the logarithm through cond"},
    {"acosh", "ln-1.1", Unit::Abs, 3.2e9, 0, nullptr, "", "u's mantissa in [1.05, 1.1): the logarithm's short series"},
    {"acosh", "extreme-large", Unit::Ulp, 20, 0, by_ln_window, "(1 + 1.6e9 / |f| in the window)",
     "ln(x + sqrt(x^2 - 1)) = ln 2x once x^2 - 1 is x^2; in the logarithm's window where 2x has a mantissa in [1.05, 1.1)"},
    {"asech", "near-one", Unit::Ulp, 0, 20, nullptr, "", "1/x^2 - 1 cancels: through cond"},
    {"asech", "below", Unit::Ulp, 0, 20, nullptr, "", "1/x, then the inverse cosine's steps: through cond"},
    {"asech", "ln-1.1", Unit::Abs, 3.2e9, 0, nullptr, "", "u's mantissa in [1.05, 1.1): the logarithm's short series"},
    {"asech", "extreme-large", Unit::Ulp, 20, 0, by_ln_window, "(1 + 1.6e9 / |f| in the window)",
     "ln(y + sqrt(y^2 - 1)) = ln 2y once y^2 - 1 is y^2; in the logarithm's window where 2y has a mantissa in [1.05, 1.1)"},
    {"atanh", "inside", Unit::Mixed, 10, 0, nullptr, "", "1 + x cut at 1e-57, the quotient, the logarithm: absolute below 1"},
    {"atanh", "near-one", Unit::Mixed, 10, 0, nullptr, "", "1 - x exact, 1 + x cut at 1e-57: the logarithm of a large quotient"},
    {"atanh", "ln-1.1", Unit::Mixed, 1.6e9, 0, nullptr, "", "the quotient's mantissa in [1.05, 1.1): half the logarithm's 3.0e-48"},
    {"acoth", "outside", Unit::Mixed, 10, 0, nullptr, "", "x + 1 and x - 1 cut at x's last place: absolute below 1"},
    {"acoth", "near-one", Unit::Mixed, 10, 0, nullptr, "", "x - 1 exact, x + 1 cut: the logarithm of a large quotient"},
    {"acoth", "ln-1.1", Unit::Mixed, 1.6e9, 0, nullptr, "", "the quotient's mantissa in [1.05, 1.1): half the logarithm's 3.0e-48"},

    // ---- hypotenuse, log-gamma, and the kernel as a control
    {"hypot", "direct", Unit::Ulp, 10, 0, nullptr, "", "two rounded squares, a truncated sum and a truncated root"},
    {"hypot", "scaled", Unit::Ulp, 10, 0, nullptr, "", "the same after scaling by a power of ten"},
    {"lgamma", "stirling", Unit::Ulp, 20, 0, nullptr, "", "28 Stirling terms below 1e-58 from 30 on; a few roundings"},
    {"lgamma", "recurrence", Unit::Mixed, 200, 0, nullptr, "",
     "ln Gamma(x + n) - ln(x ... (x+n-1)): two logarithms of about 70, a few units of their last place (1e-56) each"},
    {"lgamma", "reflection", Unit::Mixed, 300, 0, nullptr, "",
     "ln pi - ln sin(pi g) - ln Gamma(1 - x), the last by the recurrence below 30: a few 1e-56 of each"},
    {"lgamma", "ln-1.1", Unit::Mixed, 9.5e10, 0, nullptr, "",
     "from 30 on, ln x with x in [1.05, 1.1) 10^k: its 3.0e-48 times x - 1/2 in (x - 1/2) ln x"},
    // dec_tgamma is dec_cr_tgamma rounded half to even: within half a unit in every region.
    {"tgamma", "factorial", Unit::Ulp, 0.5, 0, nullptr, "", "(x - 1)! from the exact product, rounded once"},
    {"tgamma", "shifted", Unit::Ulp, 0.5, 0, nullptr, "", "correctly rounded: Stirling at z >= 40 over the shift product"},
    {"tgamma", "stirling", Unit::Ulp, 0.5, 0, nullptr, "", "correctly rounded: exp of the Stirling sum"},
    {"tgamma", "reflection", Unit::Ulp, 0.5, 0, nullptr, "", "correctly rounded: pi / (sin(pi h) Gamma(1 - x)), h exact"},
    {"tgamma", "near-pole", Unit::Ulp, 0.5, 0, nullptr, "", "the same: h is exact, so a near pole costs no digit"},
    {"tgamma", "range", Unit::Ulp, 0, 0, nullptr, "", "beyond 3249.78 or below 5E-10000: saturated or zero"},
    {"sqrt", "all", Unit::Ulp, 1, 0, nullptr, "", "59 digits developed, the last dropped: truncated"},
    {"div", "rounded", Unit::Ulp, 0.5000001, 0, nullptr, "", "dividend mantissa >= divisor's: rounded half up"},
    {"div", "truncated", Unit::Ulp, 1, 0, nullptr, "", "dividend mantissa < divisor's: truncated"},
    {"mul", "all", Unit::Ulp, 0.51, 0, nullptr, "", "rounded half up after a shortfall below one unit of the 60th digit"},

    // ---- complex functions, each part against the modulus of the true value
    {"cx_exp", "general", Unit::Mixed, 40, 0, by_parts, "(max(1,|x|) + max(1,|y|))", "e^x's split, cos y and sin y's reduction, two products"},
    {"cx_exp", "trig-E4", Unit::Mixed, 2.1e12, 0, nullptr, "", "cos y or sin y by a six-term series: up to 2.1e-45"},
    {"cx_log", "general", Unit::Mixed, 20, 0, nullptr, "", "ln hypot(x, y) and atan2(x, y)"},
    {"cx_log", "unit-circle", Unit::Mixed, 20, 0, nullptr, "", "ln of a modulus next to 1: absolute"},
    {"cx_log", "near-1", Unit::Mixed, 20, 0, nullptr, "", "ln of a modulus next to 1, a small angle"},
    {"cx_log", "ln-1.1", Unit::Mixed, 3.1e9, 0, nullptr, "", "|z|'s mantissa in [1.05, 1.1): the logarithm's short series"},
    {"cx_pow", "general", Unit::Mixed, 40, 0, by_pow, "(1 + |w|)(1 + |ln|z|| + 2pi)", "exp(log(z) w): log's error times |w|, then the exponential"},
    {"cx_pow", "ln-1.1", Unit::Mixed, 3.1e9, 0, by_w, "(1 + |w|)", "|z|'s mantissa in [1.05, 1.1): the logarithm's 3.0e-48 times |w|"},
    {"cx_pow", "trig-E4", Unit::Mixed, 2.1e12, 0, nullptr, "", "the exponential's cos or sin by a six-term series"},
    {"cx_sin", "general", Unit::Mixed, 40, 0, by_parts, "(max(1,|x|) + max(1,|y|))", "sin x cosh y + i cos x sinh y: the reductions and the cancellation of sinh"},
    {"cx_sin", "trig-E4", Unit::Mixed, 2.1e12, 0, nullptr, "", "sin x or cos x by a six-term series"},
    {"cx_atan", "general", Unit::Mixed, 40, 0, nullptr, "", "half the angle of (1 - x^2 - y^2, 2x), a quarter of a logarithm"},
    {"cx_atan", "near-real-axis", Unit::Mixed, 40, 0, nullptr, "", "the logarithm of a quotient next to 1"},
    {"cx_atan", "near-i", Unit::Mixed, 40, 0, by_inv_dist_i, "max(1, 1/|z -+ i|)",
     "1 - x^2 - y^2 and 2x are both about |z -+ i|: the first's 1e-57 absolute turns the angle by 1e-57 / |z -+ i|"},
    {"cx_atan", "ln-1.1", Unit::Mixed, 7.6e8, 0, nullptr, "", "the quotient's mantissa in [1.05, 1.1): a quarter of the logarithm's 3.0e-48"},
};

#undef ACC_ROWS_SINE
#undef ACC_ROWS_TAN

// The pointer refers to an element of the static table, so it stays valid for the whole run and
// isn't to be freed. Both arguments must be non-null, terminated strings.
inline const Bound* find_bound(const char* fn, const char* region) {
    // Bound by reference on purpose: a copy would die with the loop and leave the returned address
    // dangling. A linear scan suffices for a table of this size.
    for (const Bound& b : kBounds) {
        // Compares text, not addresses, since labels read from data never share storage with the
        // literals. The match is whole and case-sensitive: "series" doesn't find "series-E4".
        if (std::strcmp(b.fn, fn) == 0 && std::strcmp(b.region, region) == 0) return &b;
    }
    // Null means that no row exists for the label, which differs from a row with kNone, where the
    // point is known but left unbounded. The caller has to test for it before reading any field.
    return nullptr;
}

}  // namespace acc

#endif  // DECREAL_TESTS_ACCURACY_BOUNDS_H
