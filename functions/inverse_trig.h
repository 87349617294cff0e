// The arc tangent and arc sine as values, and the arc tangent's series.
#ifndef DECREAL_FUNCTIONS_INVERSE_TRIG_H
#define DECREAL_FUNCTIONS_INVERSE_TRIG_H

#include <decreal/decreal.h>

namespace decreal {

// a (1 - a^2/3 + a^4/5 - ...), n terms (kept to 2..20).
DecReal atan_series(const DecReal& a, int n);

namespace steps {
DecReal atan(const DecReal& x);  // arctan x in [-pi/2, pi/2], never marked
DecReal asin(const DecReal& x);  // arcsin x, or the error zero for |x| > 1
}  // namespace steps

}  // namespace decreal

#endif  // DECREAL_FUNCTIONS_INVERSE_TRIG_H
