// A long run over both kinematics screens: 100,000 steps of scroll bars, Home and
// gripper clicks and the navigation between the screens through the menu, picked by a
// fixed-seed generator. It ends in a state that is known whatever came before (Home on
// both screens) and checks it, and it checks that the heap in use after the first
// 10,000 steps and at the end differs by less than 1 MB: nothing a step does may pile up.
// Both readings are taken on the inverse screen, because the heap holds the backing
// store of whichever screen is shown.
//
// The steps drive the controls directly (button clicks, the bars' own arrow and track
// actions), which runs the same handlers as the mouse; the event loop is run now and
// then so that the visible screen also paints.
#include <malloc.h>

#include <QBackingStore>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

#include "AngleConversion.h"
#include "InverseSearch.h"
#include "NumberReading.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

#if defined(__SANITIZE_ADDRESS__)
#define CINEMATICA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CINEMATICA_ASAN 1
#endif
#endif
#ifdef CINEMATICA_ASAN
// From the sanitizer runtime; GCC does not ship the header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace cinematica;

namespace {

constexpr int kSteps = 100000;
constexpr int kWarmUpSteps = 10000;
constexpr long long kAllowedDrift = 1 << 20;

// Bytes of heap in use. Under AddressSanitizer malloc is its own and glibc's counters
// stay at zero, so its allocator is asked instead.
long long heapInUse() {
#ifdef CINEMATICA_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    // Small blocks in the arenas plus the large ones malloc maps on their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

QString captionFor(bool open) {
    return QString::fromUtf8(open ? kCaptionCerrarPinza : kCaptionAbrirPinza);
}

}  // namespace

class SoakTest : public QObject {
    Q_OBJECT

    Variables variables_;
    ScreenSet screens_{variables_};

    // What the test expects of the gripper: the shared flag, and the caption each screen
    // set with its own last click.
    bool open_ = true;
    QString directaCaption_ = captionFor(true);
    QString inversaCaption_ = captionFor(true);

    static void click(QWidget& screen, const QString& name) {
        QPushButton* button = test::childNamed<QPushButton>(screen, name);
        if (!button->isEnabled()) {
            qFatal("%s is disabled", qPrintable(name));
        }
        button->click();
    }
    static QString text(QWidget& screen, const QString& name) {
        return test::childNamed<QLineEdit>(screen, name)->text();
    }
    static VerticalBar* bar(QWidget& screen, const QString& name) {
        return test::childNamed<VerticalBar>(screen, name);
    }
    QWidget& directa() { return screens_.directa(); }
    QWidget& inversa() { return screens_.inversa(); }
    QWidget& menu() { return screens_.principal(); }

    void goTo(QWidget& from, QWidget& to) {
        click(from, QStringLiteral("cmdSalir"));
        QVERIFY(menu().isVisible());
        click(menu(),
              &to == &directa() ? QStringLiteral("cmdDirecta") : QStringLiteral("cmdInversa"));
        QVERIFY(to.isVisible());
        QVERIFY(!from.isVisible());
    }

    // The heap once the inverse screen has painted into a backing store of its size and
    // the forward screen's release after its hide has run; a few turns of the event loop
    // are not always enough for both on a loaded machine.
    long long settledHeapInUse() {
        const auto settled = [this] {
            const QBackingStore* shown = inversa().backingStore();
            const QBackingStore* hidden = directa().backingStore();
            return shown != nullptr && shown->size() == inversa().size() &&
                   (hidden == nullptr || hidden->size() == QSize(1, 1));
        };
        if (!QTest::qWaitFor(settled, 10000)) {
            return -1;
        }
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
        }
        return heapInUse();
    }

    void gripper(QWidget& screen) {
        click(screen, QStringLiteral("cmdPinza"));
        open_ = !open_;
        (&screen == &directa() ? directaCaption_ : inversaCaption_) = captionFor(open_);
    }

    void checkGripper() {
        QCOMPARE(variables_.pinzaAbierta, static_cast<std::int16_t>(open_ ? -1 : 0));
        QCOMPARE(test::childNamed<QPushButton>(directa(), QStringLiteral("cmdPinza"))->text(),
                 directaCaption_);
        QCOMPARE(test::childNamed<QPushButton>(inversa(), QStringLiteral("cmdPinza"))->text(),
                 inversaCaption_);
        // The fingers sit where a fresh model puts them for this gripper state: no
        // click has moved them by anything but whole units, there and back.
        Variables fresh;
        fresh.IniciarModelo();
        fresh.pinzaAbierta = -1;
        if (!open_) {
            fresh.AlternarPinza();
        }
        QCOMPARE(variables_.modeloX, fresh.modeloX);
        QCOMPARE(variables_.modeloY, fresh.modeloY);
        QCOMPARE(variables_.modeloZ, fresh.modeloZ);
    }

  private slots:
    void initTestCase() {
        menu().show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu()));
        click(menu(), QStringLiteral("cmdDirecta"));
        click(directa(), QStringLiteral("cmdIni"));
        goTo(directa(), inversa());
        click(inversa(), QStringLiteral("cmdIni"));
    }

    void manyStepsLeaveNothingBehind() {
        const QStringList directaBars = {QStringLiteral("vsCintura"), QStringLiteral("vshombro"),
                                         QStringLiteral("vscodo"), QStringLiteral("vsmuñeca")};
        const QStringList inversaBars = {QStringLiteral("vsX"), QStringLiteral("vsY"),
                                         QStringLiteral("vsZ")};
        const QAbstractSlider::SliderAction moves[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub};

        // std::mt19937's sequence is fixed by the standard, so the run is the same
        // everywhere; the plain modulo keeps it free of library-specific distributions.
        std::mt19937 generator(20261222u);
        const auto random = [&generator](std::size_t n) {
            return static_cast<std::size_t>(generator() % n);
        };
        QWidget* current = &inversa();
        long long afterWarmUp = 0;
        int navigations = 0, homes = 0, gripperClicks = 0, barMoves = 0;
        for (int step = 1; step <= kSteps; ++step) {
            const std::size_t pick = random(1000);
            const bool onDirecta = current == &directa();
            if (pick < 5) {
                QWidget& other = onDirecta ? inversa() : directa();
                goTo(*current, other);
                current = &other;
                ++navigations;
            } else if (pick < 25) {
                click(*current, QStringLiteral("cmdHome"));
                ++homes;
            } else if (pick < 45) {
                gripper(*current);
                ++gripperClicks;
            } else {
                const QStringList& bars = onDirecta ? directaBars : inversaBars;
                const QString& name = bars[static_cast<qsizetype>(random(bars.size()))];
                bar(*current, name)->triggerAction(moves[random(4)]);
                ++barMoves;
            }
            if (step % 500 == 0) {
                QCoreApplication::processEvents();
            }
            // A hidden screen gives its backing store back, so the heap holds the shown
            // screen's backing store: both readings are taken on the inverse screen,
            // once it has painted and the other screen's release has run.
            if (afterWarmUp == 0 && step >= kWarmUpSteps && current == &inversa()) {
                afterWarmUp = settledHeapInUse();
            }
        }
        if (current == &directa()) {
            goTo(directa(), inversa());
            current = &inversa();
        }
        const long long atEnd = settledHeapInUse();
        QVERIFY2(afterWarmUp > 0 && atEnd > 0, "the screens did not settle for a heap reading");
        qInfo("%d bar moves, %d Home, %d gripper clicks, %d navigations; heap %lld -> %lld",
              barMoves, homes, gripperClicks, navigations, afterWarmUp, atEnd);
        QVERIFY(navigations > 100 && homes > 1000 && gripperClicks > 1000);
        QVERIFY2(std::llabs(atEnd - afterWarmUp) < kAllowedDrift,
                 qPrintable(QStringLiteral("heap in use went from %1 to %2 bytes")
                                .arg(afterWarmUp)
                                .arg(atEnd)));

        checkGripper();

        // Inverse screen: move a target bar off the home target so that Home's cascade
        // surely runs a search, and note the angles Home will keep in grados.
        QWidget& inv = inversa();
        VerticalBar* vsX = bar(inv, QStringLiteral("vsX"));
        vsX->setBarValue(vsX->barValue() == 18 ? 17 : vsX->barValue());
        std::array<float, 4> kept{};
        const QStringList jointBoxes = {QStringLiteral("txtcintura"), QStringLiteral("txthombro"),
                                        QStringLiteral("txtcodo"), QStringLiteral("txtmuñeca")};
        for (int i = 0; i < 4; ++i) {
            const std::optional<float> radians = readDegreesAsRadians(text(inv, jointBoxes[i]));
            QVERIFY(radians.has_value());
            kept[i] = radiansToDegrees(*radians);
        }
        click(inv, QStringLiteral("cmdHome"));
        QCOMPARE(text(inv, QStringLiteral("txtX")), QStringLiteral("18"));
        QCOMPARE(text(inv, QStringLiteral("txtY")), QStringLiteral("0"));
        QCOMPARE(text(inv, QStringLiteral("txtZ")), QStringLiteral("12"));
        QCOMPARE(bar(inv, QStringLiteral("vsX"))->barValue(), 18);
        QCOMPARE(bar(inv, QStringLiteral("vsY"))->barValue(), 0);
        QCOMPARE(bar(inv, QStringLiteral("vsZ"))->barValue(), 12);
        const QStringList home = {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("-90"),
                                  QStringLiteral("0")};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(text(inv, jointBoxes[i]), home[i]);
        }
        QCOMPARE(test::childNamed<QLabel>(inv, QStringLiteral("lblSol"))->text(),
                 QString::fromUtf8(kSiHaySolucion));
        QCOMPARE(variables_.grados, kept);

        // Forward screen: move the elbow off home so that Home's cascade reads the bars.
        goTo(inv, directa());
        QWidget& dir = directa();
        VerticalBar* vscodo = bar(dir, QStringLiteral("vscodo"));
        vscodo->setBarValue(vscodo->barValue() == -90 ? -89 : vscodo->barValue());
        click(dir, QStringLiteral("cmdHome"));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(text(dir, jointBoxes[i]), home[i]);
        }
        QCOMPARE(text(dir, QStringLiteral("cx")), QStringLiteral("0"));
        QCOMPARE(text(dir, QStringLiteral("cy")), QStringLiteral("18"));
        QCOMPARE(text(dir, QStringLiteral("cz")), QStringLiteral("12"));
        QCOMPARE(variables_.grados, (std::array<float, 4>{0, 90, -90, 0}));
        QCOMPARE(variables_.teta1, degreesToRadians(90));
        QCOMPARE(variables_.teta2, degreesToRadians(-90));
        checkGripper();
    }
};

QTEST_MAIN(SoakTest)
#include "SoakTest.moc"
