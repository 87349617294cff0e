// The Python module `decreal`: decimal floating-point arithmetic with 58
// significant digits, over the C++ interface <decreal/real.hpp>.
#include "bindings.h"

PYBIND11_MODULE(decreal, m) {
    m.doc() = "Decimal floating-point arithmetic with 58 significant digits.";
    // The docstrings carry signatures in Python's terms (decreal.pyi has the
    // types); pybind11's would name the C++ parameter types.
    pybind11::options options;
    options.disable_function_signatures();
    m.attr("__version__") = DECREAL_VERSION;
    decreal_python::register_real(m);
    decreal_python::register_complex(m);
    decreal_python::register_functions(m);
    decreal_python::register_errors(m);
    decreal_python::register_cr(m);
}
