// Fuzzes what a user can type into the inverse screen: arbitrary texts in its seven
// boxes, then a few of the steps that read them, through the real frmInversa on the
// offscreen platform, drawing into a recording surface.
//
// Input layout: the first byte picks the number format (bits 0 and 1); then lines
// separated by '\n': the first holds the steps (each byte one step: vsX, vsY or vsZ one
// arrow step up or down, Home, the gripper), the next seven are the texts of txtX, txtY,
// txtZ, txtcintura, txthombro, txtcodo and txtmuñeca (missing lines leave the screen's
// own texts). Every input starts from the state of a freshly started screen, so a crash
// input reproduces on its own: one screen serves all inputs (a new one per input would
// make the leak check after each input scan the heap for the font caches every new
// window fills) and is put back into the fresh state, which is checked, before each.
//
// Properties, after every step: a text the number reading refuses makes the step change
// nothing (but a bar's own box, which takes the bar's value); an accepted one gives the
// search's verdict for exactly the numbers read, one of the two texts, with every
// coordinate handed to the surface finite; the joint boxes always hold texts that read
// back as numbers and never "-0"; Home and the gripper do what they say.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>

#include "AngleConversion.h"
#include "DrawingTap.h"
#include "InverseSearch.h"
#include "ModelChecks.h"
#include "NumberReading.h"
#include "RecordingSurface.h"
#include "SceneChecks.h"
#include "ScreenSet.h"
#include "ScreenSnapshot.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmInversa.h"

using namespace cinematica;
using namespace cinematica::fuzz;

namespace {

constexpr int kBoxCount = 7;
constexpr std::size_t kMostSteps = 8;

const char* const kBoxNames[kBoxCount] = {"txtX",      "txtY",    "txtZ",     "txtcintura",
                                          "txthombro", "txtcodo", "txtmuñeca"};
const char* const kBarNames[3] = {"vsX", "vsY", "vsZ"};

// A snapshot of the screen, with its seven boxes and three bars by index.
struct State : test::Snapshot {
    QString box(int i) const { return boxes.value(QString::fromUtf8(kBoxNames[i])); }
    int bar(int i) const { return bars.value(QString::fromUtf8(kBarNames[i])); }
    QString verdict() const { return labels.value(QStringLiteral("lblSol")); }
    QColor verdictColor() const { return labelColours.value(QStringLiteral("lblSol")); }
    QString caption() const { return captions.value(QStringLiteral("cmdPinza")); }
};

// A started inverse screen drawing into a recorder.
class Screen {
  public:
    Screen() : form_(screens_.inversa()) {
        button("cmdIni")->click();
        for (int i = 0; i < kBoxCount; ++i) {
            boxes_[i] = get<QLineEdit>(kBoxNames[i]);
        }
        for (int i = 0; i < 3; ++i) {
            bars_[i] = get<VerticalBar>(kBarNames[i]);
        }
        surface_.forget();
    }

    // Puts the controls and the shared state back as the other screen had them.
    void copyFrom(Screen& fresh) {
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker quiet(bars_[i]);
            bars_[i]->setBarValue(fresh.bars_[i]->barValue());
        }
        for (int i = 0; i < kBoxCount; ++i) {
            boxes_[i]->setText(fresh.boxes_[i]->text());
        }
        QLabel* label = get<QLabel>("lblSol");
        const QLabel* freshLabel = fresh.get<QLabel>("lblSol");
        label->setText(freshLabel->text());
        label->setPalette(freshLabel->palette());
        button("cmdPinza")->setText(fresh.button("cmdPinza")->text());
        variables_ = fresh.variables_;
        surface_.forget();
    }

    QLineEdit* box(int i) { return boxes_[i]; }
    VerticalBar* bar(int i) { return bars_[i]; }
    QPushButton* button(const char* name) { return get<QPushButton>(name); }
    Variables& variables() { return variables_; }
    RecordingSurface& surface() { return surface_; }

    State state() { return {test::snapshotOf(form_, variables_, surface_)}; }

  private:
    template <class W>
    W* get(const char* name) {
        W* widget = form_.findChild<W*>(QString::fromUtf8(name));
        if (widget == nullptr) {
            fail("no control %s", name);
        }
        return widget;
    }

    RecordingSurface surface_;
    Variables variables_;
    ScreenSet screens_{variables_};
    frmInversa& form_;
    test::DrawingTap tap_{form_, surface_};
    std::array<QLineEdit*, kBoxCount> boxes_{};
    std::array<VerticalBar*, 3> bars_{};
};

// The two states agree in everything but the boxes marked in skip; nothing was drawn.
void checkUnchanged(const State& before, const State& after, const char* step,
                    std::array<bool, kBoxCount> skip = {}) {
    for (int i = 0; i < kBoxCount; ++i) {
        if (!skip[i] && before.box(i) != after.box(i)) {
            fail("%s changed %s from \"%s\" to \"%s\"", step, kBoxNames[i],
                 qPrintable(before.box(i)), qPrintable(after.box(i)));
        }
    }
    const struct {
        bool changed;
        const char* what;
    } parts[] = {{before.verdict() != after.verdict(), "the verdict"},
                 {before.verdictColor() != after.verdictColor(), "the verdict's colour"},
                 {before.caption() != after.caption(), "the gripper caption"},
                 {before.grados != after.grados, "grados"},
                 {before.teta != after.teta, "teta0..teta3"},
                 {before.pinza != after.pinza, "the gripper"},
                 {before.modeloX != after.modeloX || before.modeloY != after.modeloY ||
                      before.modeloZ != after.modeloZ,
                  "the arm model"},
                 {before.drawn != after.drawn, "the drawing"}};
    for (const auto& part : parts) {
        if (part.changed) {
            fail("%s changed %s", step, part.what);
        }
    }
}

// What the screen draws and writes after a step that drew.
void checkDrawingAndReadouts(Screen& screen, const State& after, const char* step) {
    checkCallsFinite(screen.surface(), step);
    for (int i = 3; i < kBoxCount; ++i) {
        checkReadout(after.box(i), kBoxNames[i]);
    }
}

std::optional<std::array<float, 4>> jointAngles(const State& s) {
    std::array<float, 4> angles{};
    for (int i = 0; i < 4; ++i) {
        const std::optional<float> a = readDegreesAsRadians(s.box(3 + i));
        if (!a) {
            return std::nullopt;
        }
        angles[i] = *a;
    }
    return angles;
}

void barStep(Screen& screen, int index, bool up) {
    screen.surface().forget();
    const State before = screen.state();
    screen.bar(index)->triggerAction(up ? QAbstractSlider::SliderSingleStepSub
                                        : QAbstractSlider::SliderSingleStepAdd);
    const State after = screen.state();
    const char* step = kBarNames[index];
    if (after.bar(index) == before.bar(index)) {
        // At the end of its range the bar does not move, and nothing runs.
        checkUnchanged(before, after, step);
        return;
    }
    if (readNumber(after.box(index)) != std::optional<double>(after.bar(index))) {
        fail("%s at %d wrote \"%s\" into its box", step, after.bar(index),
             qPrintable(after.box(index)));
    }
    std::array<bool, kBoxCount> own{};
    own[index] = true;
    std::array<float, 3> target{};
    for (int i = 0; i < 3; ++i) {
        const std::optional<float> value = readSingle(after.box(i));
        if (!value) {
            checkUnchanged(before, after, step, own);
            return;
        }
        target[i] = *value;
    }
    const Solution s = BuscarSolucion(target[0], target[1], target[2]);
    checkSolution(target[0], target[1], target[2], s);
    if (after.verdict() != QString::fromUtf8(s.verdict())) {
        fail("%s shows \"%s\" for (%a, %a, %a)", step, qPrintable(after.verdict()), target[0],
             target[1], target[2]);
    }
    if (s.found) {
        if (after.drawn.empty() ||
            screen.surface().calls().front().kind != SurfaceCall::Kind::Clear) {
            fail("%s found a pose but did not redraw from a clear surface", step);
        }
        checkDrawingAndReadouts(screen, after, step);
    } else {
        // The drawing and the joint boxes keep what they showed.
        for (int i = 3; i < kBoxCount; ++i) {
            own[i] = false;
        }
        State expected = before;
        expected.labels[QStringLiteral("lblSol")] = after.verdict();
        expected.labelColours[QStringLiteral("lblSol")] = after.verdictColor();
        checkUnchanged(expected, after, step, own);
    }
}

void homeStep(Screen& screen) {
    screen.surface().forget();
    const State before = screen.state();
    screen.button("cmdHome")->click();
    const State after = screen.state();
    const std::optional<std::array<float, 4>> angles = jointAngles(before);
    if (!angles) {
        checkUnchanged(before, after, "Home");
        return;
    }
    // grados keeps the angles the boxes held; the arm is drawn in the home pose.
    for (int i = 0; i < 4; ++i) {
        if (after.grados[i] != radiansToDegrees((*angles)[i])) {
            fail("Home left grados(%d) = %.9g, not %.9g", i, after.grados[i],
                 radiansToDegrees((*angles)[i]));
        }
    }
    const double home[] = {0, 90, -90, 0};
    for (int i = 0; i < 4; ++i) {
        if (readNumber(after.box(3 + i)) != std::optional<double>(home[i])) {
            fail("Home wrote \"%s\" into %s", qPrintable(after.box(3 + i)), kBoxNames[3 + i]);
        }
    }
    const double targets[] = {18, 0, 12};
    for (int i = 0; i < 3; ++i) {
        if (readNumber(after.box(i)) != std::optional<double>(targets[i]) ||
            after.bar(i) != static_cast<int>(targets[i])) {
            fail("Home left %s at \"%s\"", kBoxNames[i], qPrintable(after.box(i)));
        }
    }
    checkDrawingAndReadouts(screen, after, "Home");
}

void gripperStep(Screen& screen) {
    screen.surface().forget();
    const State before = screen.state();
    screen.button("cmdPinza")->click();
    const State after = screen.state();
    if (!jointAngles(before)) {
        checkUnchanged(before, after, "the gripper");
        return;
    }
    if (after.pinza != static_cast<std::int16_t>(~before.pinza)) {
        fail("the gripper click did not toggle the gripper");
    }
    const char* caption = after.pinza != 0 ? kCaptionCerrarPinza : kCaptionAbrirPinza;
    if (after.caption() != QString::fromUtf8(caption)) {
        fail("the gripper button reads \"%s\"", qPrintable(after.caption()));
    }
    checkDrawingAndReadouts(screen, after, "the gripper");
}

const std::pair<QLocale::Language, QLocale::Territory> kFormats[] = {
    {QLocale::English, QLocale::UnitedStates},
    {QLocale::Spanish, QLocale::Spain},
    {QLocale::Arabic, QLocale::Egypt},
    {QLocale::Hebrew, QLocale::Israel}};

bool sameState(const State& a, const State& b) {
    return a.boxes == b.boxes && a.bars == b.bars && a.captions == b.captions &&
           a.enabled == b.enabled && a.labels == b.labels && a.labelColours == b.labelColours &&
           a.grados == b.grados && a.teta == b.teta && a.pinza == b.pinza &&
           a.modeloX == b.modeloX && a.modeloY == b.modeloY && a.modeloZ == b.modeloZ &&
           a.drawn == b.drawn;
}

constexpr int kFormatCount = static_cast<int>(std::size(kFormats));

// A freshly started screen for each number format, and the one screen the inputs use.
std::unique_ptr<Screen> fresh[kFormatCount];
std::unique_ptr<Screen> shared;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    for (int i = 0; i < kFormatCount; ++i) {
        QLocale::setDefault(QLocale(kFormats[i].first, kFormats[i].second));
        fresh[i] = std::make_unique<Screen>();
    }
    shared = std::make_unique<Screen>();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int formatIndex = data[0] & 3;
    const auto& format = kFormats[formatIndex];
    QLocale::setDefault(QLocale(format.first, format.second));
    Screen& screen = *shared;
    screen.copyFrom(*fresh[formatIndex]);
    if (!sameState(screen.state(), fresh[formatIndex]->state())) {
        fail("the screen could not be put back into its fresh state");
    }

    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
            .split('\n');
    for (int i = 0; i < kBoxCount && i + 1 < lines.size(); ++i) {
        screen.box(i)->setText(QString::fromUtf8(lines[i + 1]));
    }
    const QByteArray steps = lines.front();
    for (qsizetype i = 0; i < steps.size() && i < static_cast<qsizetype>(kMostSteps); ++i) {
        const auto code = static_cast<unsigned char>(steps[i]);
        switch (code % 5) {
            case 0:
            case 1:
            case 2:
                barStep(screen, code % 5, (code & 0x80) == 0);
                break;
            case 3:
                homeStep(screen);
                break;
            default:
                gripperStep(screen);
                break;
        }
    }
    return 0;
}
