// decreal-calc as a user runs it: the table of batch cases in
// data/calc_cases.txt (arguments, standard input, expected standard output,
// standard error and exit status), and results that are the library's own
// records, digit for digit.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <decreal/decreal.h>

namespace {

struct CalcRun {
    std::string out, err;
    int status = -1;
};

std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the calculator through the shell with the given argument text
// (shell-quoted as in the case file) and standard input.
CalcRun run_calc(const std::string& args, const std::string& input) {
    const std::string dir = ::testing::TempDir();
    const std::string base = dir + "calc_case_" + std::to_string(::getpid());
    {
        std::ofstream in(base + ".in", std::ios::binary);
        in << input;
    }
    const std::string cmd = std::string("'") + DECREAL_CALC_BIN + "' " + args + " <'" + base + ".in' >'" + base +
                            ".out' 2>'" + base + ".err'";
    CalcRun r;
    const int st = std::system(cmd.c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    r.out = slurp(base + ".out");
    r.err = slurp(base + ".err");
    return r;
}

struct Case {
    std::string name;
    int line = 0;
    std::string args, in, out, err;
    int status = 0;
};

// The case file: "=== name" opens a case; "args:", "in:", "out:", "err:"
// and "status:" lines fill it (the text after the colon and one space, each
// in:/out:/err: line one line of its stream); "#" lines are comments.
std::vector<Case> read_cases(const std::string& path) {
    std::ifstream f(path);
    std::vector<Case> cases;
    std::string line;
    int n = 0;
    while (std::getline(f, line)) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        if (line.compare(0, 4, "=== ") == 0) {
            Case c;
            c.name = line.substr(4);
            c.line = n;
            cases.push_back(c);
            continue;
        }
        const std::size_t colon = line.find(':');
        if (cases.empty() || colon == std::string::npos) {
            ADD_FAILURE() << path << ":" << n << ": not a case line: " << line;
            continue;
        }
        const std::string key = line.substr(0, colon);
        std::string text = line.substr(colon + 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        Case& c = cases.back();
        if (key == "args") {
            c.args = text;
        } else if (key == "in") {
            c.in += text + "\n";
        } else if (key == "out") {
            c.out += text + "\n";
        } else if (key == "err") {
            c.err += text + "\n";
        } else if (key == "status") {
            c.status = std::atoi(text.c_str());
        } else {
            ADD_FAILURE() << path << ":" << n << ": unknown key " << key;
        }
    }
    return cases;
}

TEST(Calc, BatchCases) {
    const std::vector<Case> cases = read_cases(DECREAL_TEST_DATA_DIR "/calc_cases.txt");
    ASSERT_FALSE(cases.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE("case '" + c.name + "' (calc_cases.txt:" + std::to_string(c.line) + ")");
        const CalcRun r = run_calc(c.args, c.in);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(r.status, c.status);
    }
}

// --form prints the record the library's C function gives, for an
// expression of each kind: a real function, a two-argument function, an
// operator chain, a complex function, an integer power.
TEST(Calc, FormIsTheLibraryRecord) {
    auto text = [](const DecReal& x) {
        char t[DR_TEXT_SIZE];
        dec_to_text(t, &x);
        return std::string(t);
    };
    auto num = [](const char* s) {
        DecReal r;
        dec_from_text(s, &r);
        return r;
    };
    const DecReal one = num("1"), two = num("2"), three = num("3"), x07 = num("0.7");
    DecReal r;
    std::string expect, defined;
    // sin and the arithmetic are the correctly rounded family's by default,
    // the defined one's under --defined: the form shows whichever computed it
    dec_cr_sin(&one, DR_ROUND_HALF_EVEN, &r);
    expect += text(r) + "\n";
    dec_sin(&one, &r);
    defined += text(r) + "\n";
    // the angle of (2, 1): atan2(1, 2) in <cmath>'s order, correctly rounded
    // by default
    dec_cr_atan2(&one, &two, DR_ROUND_HALF_EVEN, &r);
    expect += text(r) + "\n";
    dec_atan2(&two, &one, &r);
    defined += text(r) + "\n";
    // lgamma and the arithmetic are the correctly rounded family's by
    // default, the defined one's under --defined: the form shows whichever
    // computed it
    DecReal q;
    dec_cr_lgamma(&x07, DR_ROUND_HALF_EVEN, &r);
    expect += text(r) + "\n";
    dec_lgamma(&x07, &r);
    defined += text(r) + "\n";
    dec_cr_div(&one, &three, DR_ROUND_HALF_EVEN, &q);
    dec_cr_mul(&q, &three, DR_ROUND_HALF_EVEN, &r);
    dec_cr_sub(&r, &one, DR_ROUND_HALF_EVEN, &r);
    expect += text(r) + "\n";
    dec_div(&one, &three, &q);
    dec_mul(&q, &three, &r);
    dec_sub(&r, &one, &r);
    defined += text(r) + "\n";
    const DecComplex z = cx_sin(DecComplex(two, one));
    std::string tail = text(z.re) + " " + text(z.im) + "i\n";
    dec_tgamma(&x07, &r);
    tail += text(r) + "\n";
    const DecReal x11 = num("1.1");
    dec_powi(&x11, 100, &r);  // an integer exponent is the exact integer power
    tail += text(r) + "\n";
    expect += tail;
    defined += tail;

    const char* exprs = " 'sin(1)' 'atan2(1, 2)' 'lgamma(0.7)' '1/3*3-1' 'sin(2+i)' 'tgamma(0.7)' '1.1^100'";
    const CalcRun run = run_calc(std::string("--form") + exprs, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expect);
    const CalcRun def = run_calc(std::string("--form --defined") + exprs, "");
    EXPECT_EQ(def.status, 0);
    EXPECT_EQ(def.out, defined);
    EXPECT_NE(expect, defined);
}

}  // namespace

namespace {

// A line past the length limit is refused at the first column beyond it,
// shown as an excerpt around that column (a 10 MB line gives a report of
// three short lines), and the next line still runs.
TEST(Calc, OverlongLineIsRefused) {
    std::string line;
    while (line.size() < 10000000) line += "1+";
    line += "1";
    const CalcRun r = run_calc("", line + "\n2\n");
    EXPECT_EQ(r.out, "2\n");
    const std::string excerpt = "...1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+...";
    EXPECT_EQ(r.err, excerpt + "\n" + std::string(35, ' ') +
                         "^\nerror: line 1, column 4097: line longer than 4096 characters\n");
    EXPECT_EQ(r.status, 1);
}

TEST(Calc, HelpAndVersion) {
    const CalcRun h = run_calc("--help", "");
    EXPECT_EQ(h.status, 0);
    for (const char* s : {"--digits N", "--fixed N", "--sci", "--form", "--version", "-2^2 is -4", "atan2(y, x)",
                          "hypot(x, y)", "frac(x)", "acsch(x)", "imag(z)", "euler", "sqrt_2pi", ":digits N",
                          "cbrt(x)", "exp2(x)", "expm1(x)", "log2(x)", "log1p(x)"}) {
        EXPECT_NE(h.out.find(s), std::string::npos) << s;
    }
    // --help names the family in force, after every option
    EXPECT_NE(h.out.find("In force: correctly rounded results, rounding half_even"), std::string::npos);
    EXPECT_NE(run_calc("--help --rounding floor", "").out.find("correctly rounded results, rounding floor"),
              std::string::npos);
    EXPECT_NE(run_calc("--defined --help", "").out.find("In force: the library's defined digits"), std::string::npos);
    EXPECT_NE(run_calc("--defined --help", "").out.find("cbrt exp2 expm1 log2 log1p erf erfc, which it lacks, are correctly rounded"),
              std::string::npos);
    const CalcRun v = run_calc("--version", "");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out.compare(0, 13, "decreal-calc "), 0) << v.out;
}

}  // namespace
