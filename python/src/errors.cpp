// Results that carry a mark: raised as Python errors, or kept as records.
//
// By default an operation or function whose result is marked raises, as math
// and decimal do: the error record (DR_ERROR, the library's NaN) raises
// ValueError, a saturated record (DR_OVERFLOW) OverflowError, a pole of a
// function (a saturated result with the division-by-zero flag: log(0),
// tgamma(-1), atanh(1), pow(0, -1)) ValueError as in math, and a division
// by zero of an operator (/, //, %, divmod, and 0 ** y for y < 0)
// ZeroDivisionError as in decimal. The flags are raised either way, as the
// operation is computed first. Inside `with decreal.records():` the calling
// thread gets the records instead, with the library's flags, as the C and
// C++ calls give them.
// The choice is per thread, so a thread that keeps records does not change
// what another sees; records(False) restores raising inside such a block.
// Reading a record back (Real('error'), Real.from_record, pickle) never raises.
#include "bindings.h"

namespace decreal_python {

namespace {

thread_local bool keep_records = false;

[[noreturn]] void raise(PyObject* type, const std::string& message) {
    PyErr_SetString(type, message.c_str());
    throw py::error_already_set();
}

// The context manager decreal.records(on=True).
struct RecordsScope {
    bool on;
    bool previous = false;
};

}  // namespace

bool records_kept() { return keep_records; }

void raise_marked(const Real& r, const char* what) {
    if (decreal::is_error(r)) {
        raise(PyExc_ValueError, std::string(what) + ": domain error (the error record; decreal.records() returns it)");
    }
    raise(PyExc_OverflowError, std::string(what) + ": result beyond the range of Real (the saturated record; "
                                                   "decreal.records() returns it)");
}

// The poles of the defined functions, which answer them with a saturated
// record and the overflow flag alone (the correctly rounded ones and tgamma
// raise the division-by-zero flag too).
bool pole_at(const char* what, const Real& x) {
    const std::string name = what;
    if (name == "log" || name == "ln" || name == "log10" || name == "cot" || name == "csc" || name == "coth" ||
        name == "csch" || name == "acsch") {
        return decreal::is_zero(x);
    }
    if (name == "atanh") return decreal::abs(x) == Real(1);
    if (name == "lgamma" || name == "lgamma_sign" || name == "tgamma") {
        return !decreal::is_negative(-x) && decreal::trunc(x) == x;  // 0, -1, -2, ...
    }
    return false;
}

bool pole_at(const char* what, const Complex& z) {
    return std::string(what) == "log" && decreal::is_zero(z.real()) && decreal::is_zero(z.imag());
}

bool raises_divzero(void (*again)(const void*), const void* context) {
    const unsigned outer = decreal::flags();
    decreal::clear_flags();
    again(context);
    const bool divzero = (decreal::flags() & DR_FLAG_DIVZERO) != 0;
    // The computation raised these flags the first time already.
    decreal::detail::raise_flags(outer);
    return divzero;
}

void raise_pole(const char* what) {
    raise(PyExc_ValueError, std::string(what) + ": pole (the saturated record; decreal.records() returns it)");
}

void check_divisor(const Real& divisor, const char* what) {
    if (!keep_records && decreal::is_zero(divisor)) {
        raise(PyExc_ZeroDivisionError, std::string(what) + ": division by zero (decreal.records() returns the record)");
    }
}

const Complex& checked(const Complex& z, const char* what) {
    checked(z.real(), what);
    checked(z.imag(), what);
    return z;
}

void register_errors(py::module_& m) {
    py::class_<RecordsScope>(m, "records", R"doc(records(on=True)
--

A context manager: inside `with decreal.records():` results that carry a
mark are returned on this thread as records (the error record, shown as
`error`; the saturated record) instead of raising ValueError, OverflowError
or ZeroDivisionError. The library's flags record what happened either way.
records(False) raises again inside such a block; leaving a block restores
what held before it.)doc")
        .def(py::init([](bool on) { return RecordsScope{on}; }), py::arg("on") = true)
        .def("__enter__", [](RecordsScope& s) -> RecordsScope& {
            s.previous = keep_records;
            keep_records = s.on;
            return s;
        })
        .def("__exit__", [](RecordsScope& s, py::handle, py::handle, py::handle) {
            keep_records = s.previous;
            return false;
        });
    m.def("keeps_records", &records_kept,
          "keeps_records() -> bool\n\nTrue inside `with decreal.records():` on this thread: marked results are returned, "
          "not raised.");
}

}  // namespace decreal_python
