#pragma once

#include <QString>
#include <QTest>

#include "Surface.h"

namespace cinematica {

// Lets QCOMPARE print view points; their comparison is exact.
inline char* toString(const ViewPoint& p) {
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x, 0, 'g', 9).arg(p.y, 0, 'g', 9));
}

}  // namespace cinematica

// QCOMPARE on floats forgives small differences; these values must match exactly.
#define COMPARE_EXACTLY(actual, expected)                                            \
    QVERIFY2((actual) == (expected), qPrintable(QStringLiteral("%1 instead of %2")   \
                                                    .arg(double(actual), 0, 'g', 17) \
                                                    .arg(double(expected), 0, 'g', 17)))
