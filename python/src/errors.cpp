// Results that carry a mark: raised as Python errors, or kept as records.
//
// By default an operation or function whose result is marked raises, as math
// and decimal do: the error record (DR_ERROR, the library's NaN) raises
// ValueError, a saturated record (DR_OVERFLOW) OverflowError, and a division
// by zero (/, //, %, divmod, and 0 ** y for y < 0) ZeroDivisionError; the
// flags are raised either way, as the operation is computed first. Inside `with decreal.records():` the calling thread gets the
// records instead, with the library's flags, as the C and C++ calls give them.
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
