#include <QTest>

#include "InverseSearch.h"

// Placeholder until the model's own tests arrive.
class SmokeTest : public QObject {
    Q_OBJECT
private slots:
    void homeTargetIsReachable() { QVERIFY(cinematica::BuscarSolucion(18, 0, 12).found); }
};

QTEST_APPLESS_MAIN(SmokeTest)
#include "SmokeTest.moc"
