// What assistive technology sees of the four screens: each window's accessible tree,
// walked from the window through Qt's accessibility interface, holds every control,
// each with the role of its kind, a name to read out to the user, and, where the control
// carries a tooltip, that tooltip as its description.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <map>

#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

struct Node {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    bool focusable = false;
};

// Every object below the window's interface, by object name.
void walk(QAccessibleInterface* iface, std::map<QString, Node>& nodes, int depth = 0) {
    if (!iface || depth > 8)
        return;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (!child || !child->object())
            continue;
        const QString objectName = child->object()->objectName();
        if (!objectName.isEmpty() && !nodes.count(objectName)) {
            nodes[objectName] = {child->role(), child->text(QAccessible::Name),
                                 child->text(QAccessible::Description),
                                 child->state().focusable != 0};
        }
        // The parts inside a control (a scroll bar's arrows) are the control's own.
        if (child->role() == QAccessible::Client || child->role() == QAccessible::Grouping)
            walk(child, nodes, depth + 1);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

    Variables variables_;
    ScreenSet screens_{variables_};

    QWidget& window(const QString& name) { return test::screenNamed(screens_, name); }

    std::map<QString, Node> tree(const QString& window) {
        QWidget& screen = this->window(window);
        std::map<QString, Node> nodes;
        walk(QAccessible::queryAccessibleInterface(&screen), nodes);
        return nodes;
    }

  private slots:
    void initTestCase();
    void everyControlIsInTheTree_data();
    void everyControlIsInTheTree();
    void controls_data();
    void controls();
    void verdictIsReadAsItChanges();
};

void AccessibilityTest::initTestCase() {
    for (const char* w : {"frmPrincipal", "frmCreditos", "frmDirecta", "frmInversa"}) {
        window(QString::fromUtf8(w)).show();
        QVERIFY(QTest::qWaitForWindowExposed(&window(QString::fromUtf8(w))));
    }
}

void AccessibilityTest::everyControlIsInTheTree_data() {
    QTest::addColumn<QString>("window");
    for (const char* w : {"frmPrincipal", "frmCreditos", "frmDirecta", "frmInversa"})
        QTest::newRow(w) << QString::fromUtf8(w);
}

// Each control of the window is reachable from the window's interface and has a name
// meant for people: not empty, and not the identifier the code knows it by.
void AccessibilityTest::everyControlIsInTheTree() {
    QFETCH(QString, window);
    const auto nodes = tree(window);
    const auto children =
        this->window(window).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!children.isEmpty());
    QStringList problems;
    for (const QWidget* w : children) {
        const QString id = w->objectName();
        if (id.isEmpty()) {
            problems
                << QStringLiteral("a %1 without object name").arg(w->metaObject()->className());
            continue;
        }
        const auto it = nodes.find(id);
        if (it == nodes.end()) {
            problems << id + QStringLiteral(" is not in the tree");
        } else if (it->second.name.trimmed().isEmpty() || it->second.name == id) {
            problems << id + QStringLiteral(" has the name \"") + it->second.name + '"';
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
}

void AccessibilityTest::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    const auto row = [](const char* w, const char* c, QAccessible::Role role, const char* name,
                        const char* description = "") {
        QTest::addRow("%s %s", w, c) << QString::fromUtf8(w) << QString::fromUtf8(c) << int(role)
                                     << QString::fromUtf8(name) << QString::fromUtf8(description);
    };
    const auto button = QAccessible::Button;
    const auto text = QAccessible::StaticText;
    const auto box = QAccessible::EditableText;
    const auto bar = QAccessible::ScrollBar;

    // Buttons are read by their captions, without the access-key marker.
    row("frmPrincipal", "cmdCred", button, "Créditos");
    row("frmPrincipal", "cmdDirecta", button, "Cinematica Directa");
    row("frmPrincipal", "cmdInversa", button, "Cinematica Inversa");
    row("frmPrincipal", "cmdSalir", button, "Salir");

    row("frmCreditos", "Label3", text, "Cinemática directa e inversa del robot HX70");
    row("frmCreditos", "cmdSalir", button, "Menu principal");

    // Labels by their captions, with their tooltips as descriptions; the boxes and bars
    // by the joint or axis they belong to.
    row("frmDirecta", "cmdIni", button, "Procesar");
    row("frmDirecta", "cmdHome", button, "Home");
    row("frmDirecta", "cmdSalir", button, "Salir");
    row("frmDirecta", "cmdPinza", button, "Cerrar Pinza");
    row("frmDirecta", "cmdAbrirSerial", button, "Abrir Serial");
    row("frmDirecta", "Label1", text, "cintura", "-45 a 45");
    row("frmDirecta", "Label2", text, "hombro", "30 a 135");
    row("frmDirecta", "Label3", text, "codo", "-130 a -40");
    row("frmDirecta", "Label4", text, "muñeca", "-45 a 60");
    row("frmDirecta", "Label5", text, "ángulos");
    row("frmDirecta", "Label6", text, "y", "-45 a 45");
    row("frmDirecta", "Label7", text, "z", "-45 a 45");
    row("frmDirecta", "Label8", text, "x", "-45 a 45");
    row("frmDirecta", "Label9", text, "COORDENADAS END EFFECTOR", "-45 a 45");
    row("frmDirecta", "vsCintura", bar, "cintura");
    row("frmDirecta", "vshombro", bar, "hombro");
    row("frmDirecta", "vscodo", bar, "codo");
    row("frmDirecta", "vsmuñeca", bar, "muñeca");
    row("frmDirecta", "txtcintura", box, "cintura");
    row("frmDirecta", "txthombro", box, "hombro");
    row("frmDirecta", "txtcodo", box, "codo");
    row("frmDirecta", "txtmuñeca", box, "muñeca");
    row("frmDirecta", "cx", box, "x");
    row("frmDirecta", "cy", box, "y");
    row("frmDirecta", "cz", box, "z");
    row("frmDirecta", "superficie", QAccessible::Client, "dibujo del brazo");

    row("frmInversa", "cmdIni", button, "Iniciar");
    row("frmInversa", "cmdHome", button, "Home");
    row("frmInversa", "cmdSalir", button, "Salir");
    row("frmInversa", "cmdPinza", button, "Cerrar Pinza");
    row("frmInversa", "cmdAbrirSerial", button, "Abrir Serial");
    row("frmInversa", "Label1", text, "cintura", "-45 a 45");
    row("frmInversa", "Label2", text, "hombro", "30 a 135");
    row("frmInversa", "Label3", text, "codo", "-130 a -40");
    row("frmInversa", "Label4", text, "muñeca", "-45 a 60");
    row("frmInversa", "Label5", text, "Angulos");
    row("frmInversa", "Label6", text, "y", "-45 a 45");
    row("frmInversa", "Label7", text, "z", "-45 a 45");
    row("frmInversa", "Label8", text, "x", "-45 a 45");
    row("frmInversa", "Label9", text, "Coordenadas end effector", "-45 a 45");
    row("frmInversa", "lblSol", text, "solucion");
    row("frmInversa", "vsX", bar, "x");
    row("frmInversa", "vsY", bar, "y");
    row("frmInversa", "vsZ", bar, "z");
    row("frmInversa", "txtX", box, "x");
    row("frmInversa", "txtY", box, "y");
    row("frmInversa", "txtZ", box, "z");
    row("frmInversa", "txtcintura", box, "cintura");
    row("frmInversa", "txthombro", box, "hombro");
    row("frmInversa", "txtcodo", box, "codo");
    row("frmInversa", "txtmuñeca", box, "muñeca");
    row("frmInversa", "superficie", QAccessible::Client, "dibujo del brazo");
    row("frmInversa", "MSComm1", QAccessible::Border, "puerto serie (sin uso)");
}

void AccessibilityTest::controls() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    const auto nodes = tree(window);
    const auto it = nodes.find(control);
    QVERIFY2(it != nodes.end(), qPrintable(control + " is not in the tree"));
    QCOMPARE(int(it->second.role), role);
    QCOMPARE(it->second.name, name);
    QCOMPARE(it->second.description, description);
    // What takes the keyboard focus says so, and nothing else does.
    // (The inverse screen's empty box is in its focus order too.)
    const bool focusable = role == QAccessible::Button || role == QAccessible::EditableText ||
                           role == QAccessible::ScrollBar || role == QAccessible::Border;
    QCOMPARE(it->second.focusable, focusable);
}

// The verdict label is read by what it shows, so a screen reader follows the search.
void AccessibilityTest::verdictIsReadAsItChanges() {
    frmInversa& inversa = screens_.inversa();
    const auto verdict = [this] {
        return tree(QStringLiteral("frmInversa")).at(QStringLiteral("lblSol")).name;
    };
    inversa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    QCOMPARE(verdict(), QStringLiteral("SI hay solución"));
    // Off the floor's centre line and then x down to 0: out of reach.
    inversa.findChild<VerticalBar*>(QStringLiteral("vsY"))->setBarValue(5);
    inversa.findChild<VerticalBar*>(QStringLiteral("vsX"))->setBarValue(0);
    QCOMPARE(verdict(), QStringLiteral("NO hay solución"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
