// Reader of tests/data/muldiv_vectors.txt (made by tools/gen_muldiv_vectors.py):
// one operation per row, "op operand... expected...", fields separated by
// single blanks; the first line names the file's provenance.
#ifndef DECREAL_TESTS_MULDIV_VECTORS_H
#define DECREAL_TESTS_MULDIV_VECTORS_H

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"

namespace dtest {

// The rows of one operation ("mul", "div" or "sqrt"), split into fields
// after the operation name; another file of the same form (fmod_vectors.txt)
// by its name.
inline std::vector<std::vector<std::string>> muldiv_rows(const std::string& op,
                                                         const std::string& file = "muldiv_vectors.txt") {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/" + file);
    if (!in) {
        ADD_FAILURE() << "cannot open " << file;
        return rows;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::string name, field;
        s >> name;
        if (name != op) continue;
        std::vector<std::string> fields;
        while (s >> field) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

}  // namespace dtest

#endif  // DECREAL_TESTS_MULDIV_VECTORS_H
