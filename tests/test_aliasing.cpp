// Every operation accepts a result pointer equal to an operand pointer and
// gives the same record as with a separate result.
#include "ops_table.h"
#include "support.h"

namespace {

// Runs each unary and binary operation from the shared tables over these operands, first with a
// separate result and then with the result stored over an operand. The separate call supplies the
// expected record, so no reference values are needed here. Binary operations see all ordered
// pairs.
const char* const kOperands[] = {"0", "1", "-1", "0.5", "-2.75", "3.14159", "1e-20", "-7.5e12", "0.999", "42"};

TEST(Aliasing, ResultMayBeAnOperand) {
    for (const char* sa : kOperands) {
        const DecReal a = dtest::num(sa);
        for (const auto& op : dtest::kUnaryOps) {
            DecReal want, x = a;
            op.fn(&a, &want);
            op.fn(&x, &x);
            EXPECT_REC(x, want) << op.name << "(" << sa << ")";
        }
        for (const char* sb : kOperands) {
            const DecReal b = dtest::num(sb);
            for (const auto& op : dtest::kBinaryOps) {
                // Each aliased call destroys its operand, so every variant gets its own copy.
                DecReal want, x = a, y = b, z = a;
                op.fn(&a, &b, &want);
                op.fn(&x, &b, &x);
                op.fn(&a, &y, &y);
                EXPECT_REC(x, want) << op.name << "(" << sa << ", " << sb << ") into the first";
                EXPECT_REC(y, want) << op.name << "(" << sa << ", " << sb << ") into the second";
                // Compares the texts, not the pointers. want was computed from a and b, so it
                // applies to op(z, z) only when both are the same value.
                if (std::string(sa) == sb) {
                    op.fn(&z, &z, &z);
                    EXPECT_REC(z, want) << op.name << "(x, x) into x";
                }
            }
        }
    }
}

}  // namespace
