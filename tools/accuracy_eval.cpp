// The accuracy search's driver (tools/search_accuracy.py): reads accuracy
// rows, each prefixed by its function's name, from standard input,
//   fn region arg... ref... cond
// in the format of tests/data/accuracy/, computes each with the library and
// measures it as the accuracy test does (tests/accuracy_measure.h); writes
// one line per row:
//   ulps measure ok result...
// ulps the error in units of the true value's last place, measure the error
// over the region's bound (tests/accuracy_bounds.h), ok 1 within it, and the
// results in the "FF:" text form. A row of an unknown function or region
// gives "? ? 0".
#include <iostream>
#include <sstream>
#include <string>

#include "accuracy_measure.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    std::cout.precision(6);
    while (std::getline(std::cin, line)) {
        std::istringstream ls(line);
        std::string name;
        acc::Row row;
        ls >> name >> row.region;
        const acc::Fn* fn = acc::find_fn(name);
        const acc::Bound* b = fn ? acc::find_bound(fn->name, row.region.c_str()) : nullptr;
        if (b == nullptr) {
            std::cout << "? ? 0\n";
            continue;
        }
        for (int i = 0; i < fn->nargs; ++i) ls >> row.args[i];
        for (int i = 0; i < fn->nres; ++i) ls >> row.refs[i];
        ls >> row.cond;
        const acc::Measured m = acc::measure_row(*fn, *b, row);
        std::cout << m.ulps << ' ' << m.measure << ' ' << (m.ok ? 1 : 0);
        for (int i = 0; i < fn->nres; ++i) std::cout << ' ' << dtest::show(m.res[i]);
        std::cout << '\n';
    }
    return 0;
}
