// The windows' control trees: every control by its object name, of the right kind,
// a direct child of its window (so places are client-area places), at its pixel place,
// with its caption, enabled state, tooltip, font and accessible name, and no control
// beyond those listed; the bars' ranges and steps; then the windows themselves, their
// focus orders, the drawing areas beneath the controls and the screens' own colours.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "KinematicsScreen.h"
#include "QtSurface.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

// A label that wraps its caption at word boundaries; a read-only box (a readout) or
// one the user types into (an entry); a plain empty frame.
enum class Kind { Button, Label, WrappingLabel, Readout, Entry, Bar, Frame };

// The window's own font (regular weight), or Arial bold at the given point size.
struct FontWanted {
    // While this is true, controls() compares the control's font with its window's and never reads
    // points. When it is false, points gives the size and the family and bold weight are checked
    // as well.
    bool windowDefault = true;
    double points = 0;
};

// One control: its window, object name, kind, place in twips, caption or text, enabled
// state, tooltip, font, alignment (0: not checked; horizontal only unless a vertical
// part is given) and accessible name.
struct ControlRow {
    // Compared through QLatin1String in everyControlIsListed and printed with %s in the row names,
    // so keep it plain ASCII. The control's own name is a QString because some contain ñ.
    const char* window;
    QString name;
    Kind kind;
    // Left, top, width and height in twips relative to the window's client area. controls()
    // converts them with twipsRect before comparing. A bar of 135 x 615 twips, for instance, is 9
    // x 41 pixels.
    QRect twips;
    QString caption;
    bool enabled;
    QString toolTip;
    FontWanted font;
    // Held as an int so that flags can be combined and masked freely. controls() looks at it for
    // labels and text boxes; the rows for buttons, bars and the frame carry 0.
    int alignment;
    QString accessibleName;
};

// Every control of the four windows as each window is created.
std::vector<ControlRow> controlRows() {
    // The table is built afresh on each call. controls_data turns it into test rows and
    // everyControlIsListed reads the names from it, so a control added to a window needs one row
    // here to satisfy both.
    std::vector<ControlRow> rows;
    const FontWanted def{true, 0};
    const FontWanted arial12{false, 12};
    const FontWanted arial825{false, 8.25};
    const FontWanted arial1425{false, 14.25};
    // Right and centre carry no vertical flag, so rows using them leave the vertical placement
    // open. The three combined values below do carry one, which makes controls() compare the whole
    // alignment.
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    const int rightMiddle = Qt::AlignRight | Qt::AlignVCenter;
    const int rightTop = Qt::AlignRight | Qt::AlignTop;
    const int centreTop = Qt::AlignHCenter | Qt::AlignTop;
    const auto row = [&rows](const char* window, const QString& name, Kind kind, QRect twips,
                             const QString& caption, bool enabled, const QString& toolTip,
                             FontWanted font, int alignment, const QString& accessible) {
        // Aggregate initialisation fills ControlRow by position, so this list has to keep the
        // order of the struct's fields. Caption, toolTip and accessible name are all strings, and
        // swapping two of them would still compile.
        rows.push_back(
            {window, name, kind, twips, caption, enabled, toolTip, font, alignment, accessible});
    };

    const char* m = "frmPrincipal";
    row(m, "cmdCred", Kind::Button, {600, 1200, 855, 495}, "Créditos", true, "", def, 0,
        "Créditos");
    row(m, "cmdDirecta", Kind::Button, {1920, 840, 975, 495}, "Cinematica Directa", true, "", def,
        0, "Cinematica Directa");
    row(m, "cmdInversa", Kind::Button, {1920, 1680, 975, 495}, "Cinematica Inversa", true, "", def,
        0, "Cinematica Inversa");
    // The caption is compared with its ampersand, which marks the shortcut letter, while the
    // accessible name is expected without it: "&Salir" on the button, "Salir" for assistive tools.
    row(m, "cmdSalir", Kind::Button, {3360, 1200, 855, 495}, "&Salir", true, "", def, 0, "Salir");

    const char* c = "frmCreditos";
    row(c, "Label1", Kind::Label, {720, 240, 5655, 495}, "Proyecto Cinemática", true, "", arial12,
        centre, "Proyecto Cinemática");
    row(c, "Label3", Kind::Label, {960, 1440, 5655, 495},
        "Cinemática directa e inversa del robot HX70", true, "", arial12, centre,
        "Cinemática directa e inversa del robot HX70");
    row(c, "Label4", Kind::Label, {960, 2280, 5655, 495},
        "Desarrollado por : el equipo de Cinemática", true, "", arial12, centre,
        "Desarrollado por : el equipo de Cinemática");
    row(c, "cmdSalir", Kind::Button, {6960, 2640, 855, 495}, "Menu principal", true, "", arial825,
        0, "Menu principal");

    // The forward screen as first shown: after its load step, before "&Procesar".
    const char* d = "frmDirecta";
    // In this state "&Procesar" is the one enabled button, and the four bars are disabled too. The
    // readouts below stay enabled: what keeps the user from typing in them is their read-only
    // flag.
    row(d, "cmdIni", Kind::Button, {1440, 6315, 795, 375}, "&Procesar", true, "", def, 0,
        "Procesar");
    row(d, "cmdHome", Kind::Button, {480, 6315, 735, 375}, "&Home", false, "", def, 0, "Home");
    row(d, "cmdSalir", Kind::Button, {2400, 6315, 735, 375}, "&Salir", false, "", def, 0, "Salir");
    row(d, "cmdPinza", Kind::Button, {1440, 6765, 765, 540}, "Cerrar Pinza", false, "", def, 0,
        "Cerrar Pinza");
    row(d, "cmdAbrirSerial", Kind::Button, {5040, 6720, 615, 375}, "Abrir Serial", false, "", def,
        0, "Abrir Serial");
    // Bars have no caption, and the Bar case of controls() does not look at that column. Their
    // ends, value and steps are checked in bars().
    row(d, "vsCintura", Kind::Bar, {2355, 2280, 135, 615}, "", false, "", def, 0, "cintura");
    row(d, "vshombro", Kind::Bar, {2355, 3000, 135, 615}, "", false, "", def, 0, "hombro");
    row(d, "vscodo", Kind::Bar, {2355, 3720, 135, 615}, "", false, "", def, 0, "codo");
    row(d, "vsmuñeca", Kind::Bar, {2355, 4560, 135, 615}, "", false, "", def, 0, "muñeca");
    // The four angle texts match the bar values in bars_data: 0, 90, -90 and 0. A change to the
    // starting pose therefore has to be made in both tables.
    row(d, "txtcintura", Kind::Readout, {1635, 2400, 615, 375}, "0", true, "", arial12, right,
        "cintura");
    row(d, "txthombro", Kind::Readout, {1635, 3120, 615, 375}, "90", true, "", arial12, right,
        "hombro");
    row(d, "txtcodo", Kind::Readout, {1635, 3840, 615, 375}, "-90", true, "", arial12, right,
        "codo");
    row(d, "txtmuñeca", Kind::Readout, {1635, 4680, 615, 375}, "0", true, "", arial12, right,
        "muñeca");
    row(d, "cx", Kind::Readout, {3030, 5310, 615, 405}, "0", true, "", arial12, right, "x");
    row(d, "cz", Kind::Readout, {5610, 1140, 615, 405}, "12", true, "", arial12, right, "z");
    row(d, "cy", Kind::Readout, {8580, 5265, 615, 405}, "18", true, "", arial12, right, "y");
    row(d, "Label5", Kind::Label, {1110, 1755, 975, 375}, "ángulos", true, "", arial12, right,
        "ángulos");
    // Tooltips are matched as literal text. The limits that the bars really enforce are listed
    // separately in bars_data, so editing one does not alter the other.
    row(d, "Label1", Kind::Label, {555, 2400, 975, 375}, "cintura", true, "-45 a 45", arial12,
        right, "cintura");
    row(d, "Label2", Kind::Label, {555, 3240, 975, 375}, "hombro", true, "30 a 135", arial12, right,
        "hombro");
    row(d, "Label3", Kind::Label, {555, 3840, 975, 375}, "codo", true, "-130 a -40", arial12, right,
        "codo");
    row(d, "Label4", Kind::Label, {555, 4680, 975, 375}, "muñeca", true, "-45 a 60", arial12, right,
        "muñeca");
    row(d, "Label9", Kind::Label, {4080, 555, 3975, 375}, "COORDENADAS END EFFECTOR", true,
        "-45 a 45", arial12, centre, "COORDENADAS END EFFECTOR");
    row(d, "Label8", Kind::Label, {2715, 5310, 210, 375}, "x", true, "-45 a 45", arial12, right,
        "x");
    row(d, "Label7", Kind::Label, {5280, 1140, 225, 375}, "z", true, "-45 a 45", arial12, right,
        "z");
    row(d, "Label6", Kind::Label, {8220, 5265, 255, 375}, "y", true, "-45 a 45", arial12, right,
        "y");

    // The inverse screen as first shown, before "&Iniciar".
    const char* i = "frmInversa";
    // As on the forward screen, one button starts enabled and the bars start disabled. The boxes
    // here are entries, so controls() requires that they are not read-only.
    row(i, "cmdIni", Kind::Button, {9000, 6960, 855, 375}, "&Iniciar", true, "", def, 0, "Iniciar");
    row(i, "cmdHome", Kind::Button, {8025, 6960, 735, 375}, "&Home", false, "", def, 0, "Home");
    row(i, "cmdPinza", Kind::Button, {9060, 7455, 765, 540}, "Cerrar Pinza", false, "", def, 0,
        "Cerrar Pinza");
    row(i, "cmdSalir", Kind::Button, {10050, 6960, 735, 375}, "&Salir", false, "", def, 0, "Salir");
    row(i, "cmdAbrirSerial", Kind::Button, {5040, 7170, 615, 375}, "Abrir Serial", false, "", def,
        0, "Abrir Serial");
    row(i, "vsX", Kind::Bar, {8775, 5310, 135, 615}, "", false, "", def, 0, "x");
    row(i, "vsY", Kind::Bar, {3675, 5310, 135, 615}, "", false, "", def, 0, "y");
    row(i, "vsZ", Kind::Bar, {5595, 1440, 135, 615}, "", false, "", def, 0, "z");
    // The box can show a decimal where its bar holds a whole number: "22.1" here goes with the
    // value 22 for vsX in bars_data, and "9.2" in txtZ goes with 9 for vsZ.
    row(i, "txtX", Kind::Entry, {8055, 5430, 615, 405}, "22.1", true, "", arial12, rightMiddle,
        "x");
    row(i, "txtY", Kind::Entry, {2955, 5430, 615, 405}, "0", true, "", arial12, rightMiddle, "y");
    row(i, "txtZ", Kind::Entry, {4875, 1560, 615, 405}, "9.2", true, "", arial12, rightMiddle, "z");
    row(i, "txtcintura", Kind::Entry, {1920, 720, 615, 375}, "0", true, "", arial12, rightMiddle,
        "cintura");
    row(i, "txthombro", Kind::Entry, {4080, 720, 615, 375}, "90", true, "", arial12, rightMiddle,
        "hombro");
    row(i, "txtcodo", Kind::Entry, {6240, 720, 615, 375}, "-90", true, "", arial12, rightMiddle,
        "codo");
    row(i, "txtmuñeca", Kind::Entry, {8535, 720, 615, 375}, "0", true, "", arial12, rightMiddle,
        "muñeca");
    // Only the starting text, font and alignment are covered here. The label's white starting
    // colour has its own test, verdictStartsWhite.
    row(i, "lblSol", Kind::WrappingLabel, {6555, 5940, 3615, 330}, "solucion", true, "", arial1425,
        centreTop, "solucion");
    row(i, "Label9", Kind::WrappingLabel, {7275, 1470, 1695, 495}, "Coordenadas end effector", true,
        "-45 a 45", arial825, centreTop, "Coordenadas end effector");
    row(i, "Label8", Kind::WrappingLabel, {7455, 5430, 405, 375}, "x", true, "-45 a 45", arial12,
        rightTop, "x");
    row(i, "Label6", Kind::WrappingLabel, {2355, 5430, 405, 375}, "y", true, "-45 a 45", arial12,
        rightTop, "y");
    row(i, "Label7", Kind::WrappingLabel, {4275, 1560, 405, 375}, "z", true, "-45 a 45", arial12,
        rightTop, "z");
    row(i, "Label5", Kind::WrappingLabel, {4320, 120, 975, 375}, "Angulos", true, "", arial12,
        rightTop, "Angulos");
    row(i, "Label1", Kind::WrappingLabel, {840, 720, 975, 375}, "cintura", true, "-45 a 45",
        arial12, rightTop, "cintura");
    row(i, "Label2", Kind::WrappingLabel, {3000, 720, 975, 375}, "hombro", true, "30 a 135",
        arial12, rightTop, "hombro");
    row(i, "Label3", Kind::WrappingLabel, {5160, 720, 975, 375}, "codo", true, "-130 a -40",
        arial12, rightTop, "codo");
    row(i, "Label4", Kind::WrappingLabel, {7440, 720, 975, 375}, "muñeca", true, "-45 a 60",
        arial12, rightTop, "muñeca");
    // The caption must stay empty, since the Frame case of controls() verifies that. The frame
    // also takes focus by Tab: focusOrder_data lists it between cmdAbrirSerial and vsX.
    row(i, "MSComm1", Kind::Frame, {6240, 7050, 1080, 480}, "", true, "", def, 0,
        "puerto serie (sin uso)");
    return rows;
}

}  // namespace

// Test tables store their cells by meta-type, so the two local types used as columns are declared
// to Qt here, at global scope and ahead of controls_data, which uses them.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(FontWanted)

class WidgetTreeTest : public QObject {
    Q_OBJECT

    Variables variables_;
    // Built from variables_, so it must stay declared after it: members are constructed in
    // declaration order and destroyed in reverse. One set serves every test in the class, so
    // whatever a test does to a window is still there for the tests that follow.
    ScreenSet screens_{variables_};

    // Hands out the address of a window reached through screens_. Callers must not delete it, and
    // should hide it again if they show it.
    QWidget* screen(const QString& name) { return &test::screenNamed(screens_, name); }

  private slots:
    // Qt Test runs private slots in declaration order and calls the matching _data slot first to
    // fill the table. The tests that read the initial state come before those that show and resize
    // the windows.
    void controls_data();
    void controls();
    void everyControlIsListed_data();
    void everyControlIsListed();
    void bars_data();
    void bars();
    // Has to stay ahead of focusOrder and drawingAreaLiesBeneathControls. windows() expects each
    // window at its initial client size, and the drawing area test leaves the inverse window
    // resized to 400 x 300.
    void windows_data();
    void windows();
    void focusOrder_data();
    void focusOrder();
    void drawingAreaLiesBeneathControls_data();
    void drawingAreaLiesBeneathControls();
    void creditsColours();
    void verdictStartsWhite();
};

void WidgetTreeTest::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<FontWanted>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("accessibleName");
    // The vector returned by controlRows() lives until the loop ends, so the reference to each row
    // stays valid while its values are copied into the test table.
    for (const ControlRow& r : controlRows()) {
        // The window name is part of the row name because control names repeat between windows:
        // all four have a cmdSalir. The values streamed in below must follow the order and types
        // of the addColumn calls above.
        QTest::addRow("%s/%s", r.window, r.name.toUtf8().constData())
            << QString(r.window) << r.name << r.kind << r.twips << r.caption << r.enabled
            << r.toolTip << r.font << r.alignment << r.accessibleName;
    }
}

// Checks one table row in two stages: first what all controls share, such as place, state, texts
// and font, then what depends on the kind. A failed check returns at once, so later lines can rely
// on the earlier ones.
void WidgetTreeTest::controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    QFETCH(FontWanted, font);
    QFETCH(int, alignment);
    QFETCH(QString, accessibleName);

    QWidget* w = screen(window);
    // findChildren is used rather than findChild so that a duplicate name shows up as a count of
    // 2. Searching direct children only also proves the parent, which is what makes geometry() a
    // position in the window's client area.
    const QList<QWidget*> matches = w->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QCOMPARE(matches.size(), 1);
    QWidget* control = matches.front();

    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    // isEnabled() also reports false when a parent is disabled, so this passes for enabled rows
    // only while the window itself is enabled.
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->toolTip(), toolTip);
    QCOMPARE(control->accessibleName(), accessibleName);

    // The control must have the same font as its window, whatever the desktop's default is. No
    // family or size is written down here, so the test does not depend on the machine's font
    // settings.
    if (font.windowDefault) {
        QCOMPARE(control->font(), w->font());
        QVERIFY(!control->font().bold());
    } else {
        QCOMPARE(control->font().family(), QString("Arial"));
        // Read as a floating-point size because the table holds 8.25 and 14.25, which the
        // whole-number pointSize() could not tell from neighbouring sizes.
        QCOMPARE(control->font().pointSizeF(), font.points);
        QVERIFY(control->font().bold());
    }

    // The alignment as listed: the horizontal part alone, or all of it.
    const auto aligned = [alignment](Qt::Alignment actual) {
        // With AlignRight listed alone, the mask keeps the horizontal bits, so a label that is
        // right-aligned and vertically centred still compares equal to AlignRight. With AlignRight
        // | AlignVCenter listed, the mask is all ones and a box aligned to the top would fail.
        const int mask = (alignment & Qt::AlignVertical_Mask) ? ~0 : int(Qt::AlignHorizontal_Mask);
        return int(actual) & mask;
    };
    switch (kind) {
        case Kind::Button: {
            auto* button = qobject_cast<QPushButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            // Tab focus is one bit of the policy, so stronger policies such as StrongFocus pass as
            // well. focusOrder() filters on the same bit.
            QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
            break;
        }
        case Kind::Label:
        case Kind::WrappingLabel: {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            QCOMPARE(aligned(label->alignment()), alignment);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            // This is the one check that separates the two label kinds: a plain Label must have
            // wrapping off, a WrappingLabel must have it on.
            QCOMPARE(label->wordWrap(), kind == Kind::WrappingLabel);
            break;
        }
        case Kind::Readout:
        case Kind::Entry: {
            auto* box = qobject_cast<QLineEdit*>(control);
            QVERIFY(box);
            QCOMPARE(box->text(), caption);
            QCOMPARE(box->isReadOnly(), kind == Kind::Readout);
            QCOMPARE(aligned(box->alignment()), alignment);
            break;
        }
        case Kind::Bar: {
            auto* bar = qobject_cast<VerticalBar*>(control);
            QVERIFY(bar);
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QVERIFY(bar->focusPolicy() & Qt::TabFocus);
            break;
        }
        case Kind::Frame: {
            // A plain empty box: no text, no picture, no children of its own.
            QVERIFY(qobject_cast<QFrame*>(control));
            // QLabel derives from QFrame, so the cast above would accept a label too. This line
            // rules that out.
            QVERIFY(!control->inherits("QLabel"));
            QVERIFY(caption.isEmpty());
            // children() also lists objects that are not widgets, so a layout or a timer owned by
            // the frame would fail here as well.
            QVERIFY(control->children().isEmpty());
            break;
        }
    }
}

void WidgetTreeTest::everyControlIsListed_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : {"frmPrincipal", "frmCreditos", "frmDirecta", "frmInversa"}) {
        QTest::newRow(window) << QString(window);
    }
}

// No window holds a control the table above does not list (the kinematics screens' drawing
// area aside, which has its own test below).
void WidgetTreeTest::everyControlIsListed() {
    QFETCH(QString, window);
    // Works in the opposite direction to controls(): that test finds a window lacking a listed
    // control, this one finds a window holding an extra one.
    QStringList listed;
    for (const ControlRow& r : controlRows()) {
        if (window == QLatin1String(r.window)) {
            listed << r.name;
        }
    }
    QStringList found;
    QWidget* w = screen(window);
    // Walks the direct children whether or not they have a name. A control without an object name
    // adds an empty string to found and so fails the comparison.
    for (QObject* child : w->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // inherits() compares the class name as text, namespace included. If QtSurface were
        // renamed or moved, this would still compile, but the drawing area would be counted as an
        // unlisted control.
        if (control != nullptr && !control->inherits("cinematica::QtSurface")) {
            found << control->objectName();
        }
    }
    // Both lists are sorted because the order of creation does not matter here. Duplicates are
    // kept, so two controls with one name do not pass for one.
    listed.sort();
    found.sort();
    QCOMPARE(found, listed);
}

void WidgetTreeTest::bars_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("track");  // the step of a click on the track; the arrows step by 1
    // The forward screen's after its load step: each at the home pose.
    QTest::newRow("vsCintura") << "frmDirecta"
                               << "vsCintura" << 45 << -45 << 0 << 5;
    QTest::newRow("vshombro") << "frmDirecta"
                              << "vshombro" << 120 << 45 << 90 << 1;
    // With both ends negative, the top is still the larger number: -20 above, -100 below, and the
    // value -90 lies near the bottom.
    QTest::newRow("vscodo") << "frmDirecta"
                            << "vscodo" << -20 << -100 << -90 << 1;
    QTest::newRow("vsmuñeca") << "frmDirecta"
                              << "vsmuñeca" << 50 << -35 << 0 << 1;
    QTest::newRow("vsX") << "frmInversa"
                         << "vsX" << 30 << 0 << 22 << 1;
    QTest::newRow("vsY") << "frmInversa"
                         << "vsY" << 30 << -30 << 0 << 1;
    QTest::newRow("vsZ") << "frmInversa"
                         << "vsZ" << 30 << -30 << 9 << 1;
}

void WidgetTreeTest::bars() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, value);
    QFETCH(int, track);
    // The search is by type as well as name, so a control of that name that is not a VerticalBar
    // gives null and stops at the next line.
    auto* bar = screen(window)->findChild<VerticalBar*>(name);
    QVERIFY(bar);
    QCOMPARE(bar->topEnd(), top);
    QCOMPARE(bar->bottomEnd(), bottom);
    QCOMPARE(bar->barValue(), value);
    QCOMPARE(bar->singleStep(), 1);
    // The page step is what a click on the track moves by. The waist bar moves 5 at a time there,
    // while the other bars move 1, the same as their arrows.
    QCOMPARE(bar->pageStep(), track);
}

void WidgetTreeTest::windows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("clientTwips");
    QTest::addColumn<bool>("fixedSize");
    QTest::addColumn<bool>("minMaxButtons");
    QTest::addColumn<bool>("opensMaximized");

    QTest::newRow("menu") << "frmPrincipal"
                          << "Menu Principal" << QSize(4680, 3195) << true << false << false;
    QTest::newRow("credits") << "frmCreditos"
                             << "Créditos" << QSize(8205, 3195) << true << false << false;
    QTest::newRow("forward") << "frmDirecta"
                             << "Cinemática Directa" << QSize(10125, 7275) << false << true << true;
    QTest::newRow("inverse") << "frmInversa"
                             << "Cinemática Inversa" << QSize(11265, 7575) << false << true << true;
}

void WidgetTreeTest::windows() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QSize, clientTwips);
    QFETCH(bool, fixedSize);
    QFETCH(bool, minMaxButtons);
    QFETCH(bool, opensMaximized);

    QWidget* w = screen(window);
    QVERIFY(w->isWindow());
    // The size and position below are those set up before the first showing, so the window must
    // not be visible yet. Tests that show a window hide it again at the end.
    QVERIFY(!w->isVisible());
    QCOMPARE(w->objectName(), window);
    QCOMPARE(w->windowTitle(), title);
    // size() leaves out the title bar and borders, so it can be compared directly with the client
    // size from the table.
    const QSize client = twipsSize(clientTwips.width(), clientTwips.height());
    // Not shown yet: the size is the restored client size, centred on the screen.
    QCOMPARE(w->size(), client);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // One pixel of slack, both axes together, allows for whole-number rounding: an even width or
    // height has no middle pixel, so the two centres can differ by one.
    QVERIFY2((w->geometry().center() - screenCentre).manhattanLength() <= 1,
             qPrintable(QString("centre %1,%2")
                            .arg(w->geometry().center().x())
                            .arg(w->geometry().center().y())));
    // A window counts as fixed when its minimum and maximum both equal the client size. The
    // comparison works both ways: a resizable window fails if both limits are set like that.
    QCOMPARE(w->minimumSize() == client && w->maximumSize() == client, fixedSize);

    const Qt::WindowFlags flags = w->windowFlags();
    // Without CustomizeWindowHint Qt supplies the usual title bar buttons itself, so a missing
    // close hint matters only when the flags are customised.
    QVERIFY(flags & Qt::WindowCloseButtonHint || !(flags & Qt::CustomizeWindowHint));
    // By the same reasoning, uncustomised flags count as having the buttons. The menu and credits
    // windows therefore pass only with customised flags and both the minimise and maximise hints
    // absent.
    const bool hasMinMax = !(flags & Qt::CustomizeWindowHint) ||
                           (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QCOMPARE(hasMinMax, minMaxButtons);
    if (minMaxButtons) {
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }
    // The maximised state is already set on the hidden window, although size() still reports the
    // restored size. Showing it below proves that the window system honours the state.
    QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), opensMaximized);
    if (opensMaximized) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->isMaximized());
        // The window is shared with later tests, so it is put back out of sight.
        w->hide();
    }
}

void WidgetTreeTest::focusOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("menu") << "frmPrincipal"
                          << QStringList{"cmdCred", "cmdDirecta", "cmdInversa", "cmdSalir"};
    QTest::newRow("credits") << "frmCreditos" << QStringList{"cmdSalir"};
    // The order includes controls that start disabled, such as cmdSalir and the bars, because the
    // walk looks at the focus policy and not at the enabled state.
    QTest::newRow("forward") << "frmDirecta"
                             << QStringList{"cmdIni",    "txtmuñeca",  "txtcodo",
                                            "txthombro", "txtcintura", "cmdSalir",
                                            "vsCintura", "vshombro",   "vscodo",
                                            "vsmuñeca",  "cy",         "cz",
                                            "cx",        "cmdHome",    "cmdAbrirSerial",
                                            "cmdPinza"};
    QTest::newRow("inverse")
        << "frmInversa"
        << QStringList{"cmdIni", "txtmuñeca", "txtcodo", "txthombro", "txtcintura",     "cmdSalir",
                       "txtY",   "txtZ",      "txtX",    "cmdHome",   "cmdAbrirSerial", "MSComm1",
                       "vsX",    "vsY",       "vsZ",     "cmdPinza"};
}

void WidgetTreeTest::focusOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    // Walk the whole focus chain once, from the window, and keep the controls that can
    // take the focus by Tab (enabled or not: a disabled one is skipped while it is so).
    QWidget* w = screen(window);
    QStringList chain;
    // The focus chain is a ring that passes through the window itself, so coming back to w ends
    // the walk after one full round.
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
        // Leaves out the labels and the drawing area, which are in the chain but have no Tab
        // focus.
        if (next->focusPolicy() & Qt::TabFocus) {
            chain << next->objectName();
        }
    }
    QCOMPARE(chain, order);
    // A window remembers which child is to have the focus even while hidden. If there is none, the
    // empty string makes the comparison fail instead of dereferencing null.
    QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), order.front());
    // And still there once the window is shown.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Showing a window can move the focus to another control, so the first one is checked again
    // after the window is exposed.
    QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), order.front());
    w->hide();
}

void WidgetTreeTest::drawingAreaLiesBeneathControls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");  // one that must keep its place
    QTest::addColumn<QSize>("restored");   // a window size to restore to
    QTest::newRow("forward") << "frmDirecta"
                             << "cy" << QSize(900, 700);
    // Smaller than the place the controls take.
    QTest::newRow("inverse") << "frmInversa"
                             << "cmdSalir" << QSize(400, 300);
}

void WidgetTreeTest::drawingAreaLiesBeneathControls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QSize, restored);
    // The local variable hides the member function of the same name, hence this->screen in the
    // call. The cast also confirms that the window is a KinematicsScreen, which provides
    // drawingArea().
    auto* screen = qobject_cast<KinematicsScreen*>(this->screen(window));
    QVERIFY(screen);
    QWidget* surface = &screen->drawingArea();
    QCOMPARE(surface->parentWidget(), screen);
    QCOMPARE(surface->geometry(), screen->rect());
    QCOMPARE(surface->focusPolicy(), Qt::NoFocus);
    // Lowest in the stacking order: siblings paint in the order of the children list, so
    // every control is drawn over it.
    QWidget* lowest = nullptr;
    // The first child that is a widget is the lowest one; children that are not widgets are passed
    // over because they have no place in the stacking order.
    for (QObject* child : screen->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            lowest = widget;
            break;
        }
    }
    QCOMPARE(lowest, surface);

    // Shown and resized, the surface still fills the window and the controls stay put.
    QWidget* kept = screen->findChild<QWidget*>(control);
    const QRect place = kept->geometry();
    screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    // Polled rather than compared once, since the maximised size may arrive through events after
    // the window is exposed.
    QTRY_COMPARE(surface->geometry(), screen->rect());
    // The maximised state is cleared before resizing so that the requested size applies to a
    // normal window and is not overruled by the maximised one.
    screen->setWindowState(Qt::WindowNoState);
    screen->resize(restored);
    QTRY_COMPARE(screen->size(), restored);
    QTRY_COMPARE(surface->geometry(), QRect(QPoint(0, 0), restored));
    // In the inverse case the button sits at 10050 x 6960 twips, which is 670 x 464 pixels and
    // lies outside a 400 x 300 window. It must still not be moved or squeezed into view.
    QCOMPARE(kept->geometry(), place);
    screen->hide();
}

void WidgetTreeTest::creditsColours() {
    frmCreditos& c = screens_.creditos();
    QVERIFY(c.autoFillBackground());
    QCOMPARE(c.palette().color(QPalette::Window), QColor(0x00, 0x00, 0x40));
    for (const char* name : {"Label1", "Label3", "Label4"}) {
        auto* label = c.findChild<QLabel*>(name);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0x00, 0x00, 0x40));
    }
    auto* button = c.findChild<QPushButton*>("cmdSalir");
    QCOMPARE(button->palette().color(QPalette::Button), QColor(0x00, 0x00, 0x80));
    // Its caption must stay legible on navy.
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::white));

    // What the screen shows: dark blue around the labels, navy on the button.
    c.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c));
    // Pixel (5, 5) is plain background: the nearest label, Label1, starts at 720 x 240 twips,
    // which is 48 x 16 pixels.
    const QImage shot = c.grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(0x00, 0x00, 0x40));
    const QRect b = button->geometry();
    // The style may shade the button, so its exact colour is not required. The sample is taken 4
    // pixels below the top edge, above the caption, and its blue must exceed 0x60, which lies
    // between the window's 0x40 and the navy's 0x80.
    QCOMPARE(shot.pixelColor(b.center().x(), b.top() + 4).blue() > 0x60, true);
    c.hide();
}

// The verdict label starts white, before any search has coloured it.
void WidgetTreeTest::verdictStartsWhite() {
    // Reads the label before this class has started any search. A test added above that runs one
    // would change what is checked here.
    auto* verdict = screens_.inversa().findChild<QLabel*>("lblSol");
    QVERIFY(verdict);
    QCOMPARE(verdict->palette().color(QPalette::WindowText), QColor(255, 255, 255));
}

// Creates the QApplication before the test object. That order matters because screens_ is a member
// of the object and widgets cannot be built without an application.
QTEST_MAIN(WidgetTreeTest)
#include "WidgetTreeTest.moc"
