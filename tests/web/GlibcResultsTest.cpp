// The web edition's table of glibc's trigonometric results (web/GlibcResults.h), held to
// the C library this test runs with: every listed result is glibc's and not the nearest
// double (else it would not need listing), each list is sorted so that the page's binary
// search finds every entry, and the lookup answers nothing for the arguments beside a
// listed one that are not listed themselves.
#include <quadmath.h>

#include <QTest>
#include <bit>
#include <cmath>
#include <fstream>
#include <sstream>

#include "GlibcCode.h"
#include "GlibcResults.h"

using namespace cinematica;

namespace {

using Exact = __float128 (*)(__float128);
using Glibc = double (*)(double);

struct OneArgument {
    TrigFunction function;
    Glibc glibc;
    Exact exact;
};

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

QString hex(std::uint64_t b) {
    return QString::number(b, 16);
}

}  // namespace

Q_DECLARE_METATYPE(OneArgument)

class GlibcResultsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void listedResultsAreGlibcs_data();
    void listedResultsAreGlibcs();
    void listedAtan2ResultsAreGlibcs();
};

// Where this machine's glibc takes the other code, its results are not those the table
// lists, and the page agrees with the desktops that take the code it was made for.
void GlibcResultsTest::initTestCase() {
    std::ifstream in(CINEMATICA_GLIBC_TABLE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    QVERIFY2(!text.str().empty(), CINEMATICA_GLIBC_TABLE);
    if (!test::tableIsForThisMachine(text.str())) {
        const std::string why = "the table is " + test::madeLine(text.str()) +
                                "; this machine takes " + test::glibcCode();
        QSKIP(why.c_str());
    }
}

void GlibcResultsTest::listedResultsAreGlibcs_data() {
    QTest::addColumn<OneArgument>("f");
    QTest::newRow("sin") << OneArgument{TrigFunction::sin, [](double x) { return std::sin(x); },
                                        [](__float128 x) { return sinq(x); }};
    QTest::newRow("cos") << OneArgument{TrigFunction::cos, [](double x) { return std::cos(x); },
                                        [](__float128 x) { return cosq(x); }};
    QTest::newRow("tan") << OneArgument{TrigFunction::tan, [](double x) { return std::tan(x); },
                                        [](__float128 x) { return tanq(x); }};
    QTest::newRow("atan") << OneArgument{TrigFunction::atan, [](double x) { return std::atan(x); },
                                         [](__float128 x) { return atanq(x); }};
    QTest::newRow("acos") << OneArgument{TrigFunction::acos, [](double x) { return std::acos(x); },
                                         [](__float128 x) { return acosq(x); }};
}

void GlibcResultsTest::listedResultsAreGlibcs() {
    QFETCH(OneArgument, f);
    const std::span<const ListedResult> list = listedResults(f.function);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ListedResult& e = list[i];
        const QString where = QStringLiteral("argument %1").arg(hex(e.argument));
        if (i > 0) {
            QVERIFY2(list[i - 1].argument < e.argument, qPrintable(where + ": out of order"));
        }
        volatile double argument = std::bit_cast<double>(e.argument);
        const double x = argument;
        QVERIFY2(bits(f.glibc(x)) == e.result, qPrintable(where + ": not glibc's result"));
        const double nearest = static_cast<double>(f.exact(x));
        QVERIFY2(bits(nearest) != e.result,
                 qPrintable(where + ": glibc gives the nearest double, listed for nothing"));

        const std::optional<double> found = listedResult(f.function, x);
        QVERIFY2(found && bits(*found) == e.result, qPrintable(where + ": not found"));
        for (const double beside : {std::nextafter(x, -HUGE_VAL), std::nextafter(x, HUGE_VAL)}) {
            const bool listedToo = (i > 0 && list[i - 1].argument == bits(beside)) ||
                                   (i + 1 < list.size() && list[i + 1].argument == bits(beside));
            if (!listedToo) {
                QVERIFY2(!listedResult(f.function, beside),
                         qPrintable(where + ": found beside it, " + hex(bits(beside))));
            }
        }
    }
}

void GlibcResultsTest::listedAtan2ResultsAreGlibcs() {
    const std::span<const ListedPairResult> list = listedAtan2Results();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ListedPairResult& e = list[i];
        const QString where = QStringLiteral("arguments %1 %2").arg(hex(e.y), hex(e.x));
        if (i > 0) {
            const ListedPairResult& before = list[i - 1];
            QVERIFY2(before.y < e.y || (before.y == e.y && before.x < e.x),
                     qPrintable(where + ": out of order"));
        }
        volatile double first = std::bit_cast<double>(e.y);
        volatile double second = std::bit_cast<double>(e.x);
        const double y = first, x = second;
        QVERIFY2(bits(std::atan2(y, x)) == e.result, qPrintable(where + ": not glibc's result"));
        QVERIFY2(bits(static_cast<double>(atan2q(y, x))) != e.result,
                 qPrintable(where + ": glibc gives the nearest double, listed for nothing"));

        const std::optional<double> found = listedAtan2Result(y, x);
        QVERIFY2(found && bits(*found) == e.result, qPrintable(where + ": not found"));
        // The same y with the x beside it, and the same x with the y beside it.
        const double besideX = std::nextafter(x, HUGE_VAL), besideY = std::nextafter(y, HUGE_VAL);
        const auto listed = [&list](double b, double a) {
            for (const ListedPairResult& other : list) {
                if (other.y == bits(b) && other.x == bits(a)) {
                    return true;
                }
            }
            return false;
        };
        if (!listed(y, besideX)) {
            QVERIFY2(!listedAtan2Result(y, besideX), qPrintable(where + ": found beside it"));
        }
        if (!listed(besideY, x)) {
            QVERIFY2(!listedAtan2Result(besideY, x), qPrintable(where + ": found beside it"));
        }
    }
}

QTEST_APPLESS_MAIN(GlibcResultsTest)
#include "GlibcResultsTest.moc"
