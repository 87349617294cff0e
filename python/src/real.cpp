// decreal.Real: an immutable Python number holding one decreal::Real.
//
// Arithmetic is the library's own operation on the records (the same
// rounding and substitutes as in C and C++); an int or a Decimal operand is
// converted exactly first, a float is refused (it converts only explicitly).
// Comparisons between Reals are the exact order of decreal::Real; against an
// int, a float, a Decimal or a Fraction they compare the exact values, and the
// hash is Python's numeric hash, so equal numbers of any type hash alike.
// The arithmetic keeps the interpreter lock: it costs less than releasing it.
#include "bindings.h"


namespace decreal_python {

namespace {

py::object not_implemented() { return py::reinterpret_borrow<py::object>(Py_NotImplemented); }

// Registers name and its reflected form rname for a binary operator: a fast
// overload for two Reals, then one for any other operand.
template <class Class, class Op>
void def_arithmetic(Class& cls, const char* name, const char* rname, Op op) {
    cls.def(name, [op](const Real& a, const Real& b) { return op(a, b); }, py::is_operator());
    cls.def(name, [op](const Real& a, py::handle b) -> py::object {
        Real rb;
        if (!coerce_real(b, rb)) return not_implemented();
        return py::cast(op(a, rb));
    }, py::is_operator());
    cls.def(rname, [op](const Real& a, py::handle b) -> py::object {
        Real rb;
        if (!coerce_real(b, rb)) return not_implemented();
        return py::cast(op(rb, a));
    }, py::is_operator());
}

// The Real of a Python int of at most 64 bits, without going through
// Decimal; false for any other operand.
bool small_int(py::handle b, Real& out) {
    if (!PyLong_Check(b.ptr())) return false;
    int overflow = 0;
    const long long v = PyLong_AsLongLongAndOverflow(b.ptr(), &overflow);
    if (overflow != 0 || (v == -1 && PyErr_Occurred())) {
        PyErr_Clear();
        return false;
    }
    out = Real(v);
    return true;
}

// An exact comparison of a Real with another Python number, through Decimal,
// whose comparisons with int, float and Fraction are exact. A float NaN is
// unordered, as it is for float.
py::object compare_other(const Real& a, py::handle b, const char* op) {
    if (PyFloat_Check(b.ptr())) {
        const double d = PyFloat_AS_DOUBLE(b.ptr());
        if (d != d) return py::bool_(std::string(op) == "__ne__");
    } else if (!PyLong_Check(b.ptr()) && !py::isinstance(b, py::module_::import("numbers").attr("Rational")) &&
               !py::isinstance(b, py::module_::import("decimal").attr("Decimal"))) {
        return not_implemented();
    }
    return decimal_from_real(a).attr(op)(b);
}

}  // namespace

void register_real(py::module_& m) {
    py::class_<Real> cls(m, "Real", R"doc(
A decimal floating-point number of 58 significant digits (immutable).

Real(value=0) takes a str (strict: ValueError naming the position of the
first bad character), an int (exactly; OverflowError beyond 58 significant
digits or the exponent range), a float (the shortest decimal that reads
back to the same float: Real(0.1) is 0.1; Real.exact(x) for the binary
value itself), a decimal.Decimal (exactly when it fits in 58 digits,
rounded half to even otherwise) or a Real.
)doc");
    cls.def(py::init([](py::handle value) { return real_from_object(value); }), py::arg("value") = 0);
    cls.def_static("exact", [](double value) {
        if (value != value) throw py::value_error("cannot convert float NaN to Real");
        if (value - value != 0) throw std::overflow_error("cannot convert float infinity to Real");
        return Real::exact(value);
    }, py::arg("value"), "The binary value of a float itself, rounded half to even to 58 digits.");
    cls.def_static("from_record", [](py::handle data) { return real_from_record(data); }, py::arg("data"),
                   "The Real of a 32-byte record (bytes or any buffer); ValueError for an invalid record.");
    cls.def("to_record", [](const Real& x) {
        return py::bytes(reinterpret_cast<const char*>(x.record().bytes), 32);
    }, "The 32-byte record: flags, exponent and 58 packed-BCD digits.");
    cls.def("to_decimal", [](const Real& x) { return decimal_from_real(x); }, "The exact value as a decimal.Decimal.");
    cls.def("is_error", [](const Real& x) { return decreal::is_error(x); },
            "True for the error zero or any value marked DR_ERROR.");
    cls.def("is_overflow", [](const Real& x) { return decreal::is_overflow(x); },
            "True for a saturated substitute (DR_MAX or DR_NEG_MAX).");
    cls.def("is_zero", [](const Real& x) { return decreal::is_zero(x); });
    cls.def("is_negative", [](const Real& x) { return decreal::is_negative(x); });

    def_arithmetic(cls, "__add__", "__radd__", [](const Real& a, const Real& b) { return a + b; });
    def_arithmetic(cls, "__sub__", "__rsub__", [](const Real& a, const Real& b) { return a - b; });
    def_arithmetic(cls, "__mul__", "__rmul__", [](const Real& a, const Real& b) { return a * b; });
    def_arithmetic(cls, "__truediv__", "__rtruediv__", [](const Real& a, const Real& b) { return a / b; });
    cls.def("__pow__", [](const Real& a, py::handle b) -> py::object {
        Real rb;
        if (!coerce_real(b, rb)) return not_implemented();
        return py::cast(power(a, rb));
    }, py::is_operator());
    cls.def("__pow__", [](const Real&, py::handle, py::handle) -> py::object {
        throw py::type_error("pow() 3rd argument not allowed for Real");
    });
    cls.def("__rpow__", [](const Real& b, py::handle a) -> py::object {
        Real ra;
        if (!coerce_real(a, ra)) return not_implemented();
        return py::cast(power(ra, b));
    }, py::is_operator());
    cls.def("__neg__", [](const Real& a) { return -a; });
    cls.def("__pos__", [](const Real& a) { return a; });
    cls.def("__abs__", [](const Real& a) { return decreal::abs(a); });
    cls.def("__bool__", [](const Real& a) { return !decreal::is_zero(a); });

    // Comparisons: two Reals by the exact order, others through Decimal.
    struct Cmp {
        const char* name;
        bool (*real_op)(const Real&, const Real&);
        const char* decimal_op;
    };
    static const Cmp comparisons[] = {
        {"__eq__", [](const Real& a, const Real& b) { return a == b; }, "__eq__"},
        {"__ne__", [](const Real& a, const Real& b) { return a != b; }, "__ne__"},
        {"__lt__", [](const Real& a, const Real& b) { return a < b; }, "__lt__"},
        {"__le__", [](const Real& a, const Real& b) { return a <= b; }, "__le__"},
        {"__gt__", [](const Real& a, const Real& b) { return a > b; }, "__gt__"},
        {"__ge__", [](const Real& a, const Real& b) { return a >= b; }, "__ge__"},
    };
    for (const Cmp& c : comparisons) {
        cls.def(c.name, c.real_op, py::is_operator());
        cls.def(c.name, [c](const Real& a, py::handle b) -> py::object {
            Real rb;
            if (small_int(b, rb)) return py::bool_(c.real_op(a, rb));
            return compare_other(a, b, c.decimal_op);
        }, py::is_operator());
    }
    cls.def("__hash__", [](const Real& x) { return python_hash(x); });

    cls.def("__float__", [](const Real& x) { return float_of(x); });
    cls.def("__int__", [](const Real& x) { return int_from_real(x, Rounding::trunc); });
    cls.def("__trunc__", [](const Real& x) { return int_from_real(x, Rounding::trunc); });
    cls.def("__floor__", [](const Real& x) { return int_from_real(x, Rounding::floor); });
    cls.def("__ceil__", [](const Real& x) { return int_from_real(x, Rounding::ceil); });
    cls.def("__round__", [](const Real& x, py::handle places) -> py::object {
        if (places.is_none()) return int_from_real(x, Rounding::half_even);
        return py::cast(round_to_places(x, places.cast<long long>()));
    }, py::arg("ndigits") = py::none());
    cls.def("__str__", [](const Real& x) { return decreal::to_string(x); });
    cls.def("__repr__", [](const Real& x) { return repr_of(x); });
    cls.def("__format__", [](const Real& x, const std::string& spec) { return format_real(x, spec); });
    cls.def(py::pickle([](const Real& x) { return py::bytes(reinterpret_cast<const char*>(x.record().bytes), 32); },
                       [](py::bytes data) { return real_from_record(data); }));
    cls.def("__copy__", [](py::object self) { return self; });
    cls.def("__deepcopy__", [](py::object self, py::handle) { return self; });
}

}  // namespace decreal_python
