// Every committed argument through its public operation, record by record
// against the committed results (tests/data/result_records.txt, written by
// tools/write-result-records). Any changed digit, flag or double bit fails
// and names the first case that differs.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "result_records.h"

namespace {

TEST(ResultRecords, EveryCommittedResultIsReproduced) {
    std::ifstream in(std::string(DECREAL_TEST_DATA_DIR) + "/result_records.txt");
    ASSERT_TRUE(in.good()) << "no result_records.txt";
    std::string line;
    long lineno = 0, cases = 0, differing = 0;
    std::string first;
    while (std::getline(in, line)) {
        ++lineno;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ls(line);
        std::string op, t;
        ls >> op;
        std::vector<DecReal> args;
        while (ls >> t && t != "=") args.push_back(dtest::rec(t));
        std::vector<std::string> expected;
        while (ls >> t) expected.push_back(t);
        ASSERT_EQ(static_cast<int>(args.size()), dtest::result_op_arity(op)) << "line " << lineno;
        ++cases;
        const std::vector<std::string> got = dtest::run_result_op(op, args.data());
        if (got == expected) continue;
        if (differing++ == 0) {
            std::ostringstream m;
            m << "line " << lineno << ": " << op << "(";
            for (std::size_t i = 0; i < args.size(); ++i) m << (i ? ", " : "") << dtest::show(args[i]);
            m << ")  [" << op << "]\n  expected:";
            for (const auto& e : expected) m << ' ' << e;
            m << "\n  got:     ";
            for (const auto& g : got) m << ' ' << g;
            first = m.str();
        }
    }
    EXPECT_GT(cases, 0);
    EXPECT_EQ(differing, 0) << differing << " of " << cases << " results differ; first:\n" << first;
}

}  // namespace
