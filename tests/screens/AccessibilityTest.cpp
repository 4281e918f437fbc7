// What assistive technology sees of the four screens: each window's accessible tree,
// walked from the window through Qt's accessibility interface, holds every control,
// each with the role of its kind, a name to read out to the user, and, where the control
// carries a tooltip, that tooltip as its description. Each window is a window, the
// credits a dialog; the bars read and take the values the user sees; every text box reads
// its whole text at any offset, and read-only ones say so and take no writes; gripper
// buttons are read by their present caption; the verdict reaches the bars; and what a
// screen announces (a new verdict, the settled gripper base, a new caption) is a
// notification of its window, shown once for each change.
// (tests/screens/atspi_test.sh reads the same through AT-SPI, as a screen reader does.)
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <map>
#include <vector>

#include "Announcement.h"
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

// Every announcement a screen makes, in order; the screen's Announcement is made
// before the steps run, as its first use would make it.
class AnnouncementLog : public QObject {
  public:
    explicit AnnouncementLog(QWidget& screen) {
        connect(&Announcement::of(screen), &Announcement::announced, this,
                [this](const QString& text) { texts << text; });
    }
    QStringList texts;
};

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
    void windowsAreWindows_data();
    void windowsAreWindows();
    void barsReadAsTheUserSees_data();
    void barsReadAsTheUserSees();
    void barsTakeValuesOnlyWhenEnabled();
    void barsRoundValuesFromAssistiveTools_data();
    void barsRoundValuesFromAssistiveTools();
    void readOnlyBoxesTakeNoWrites_data();
    void readOnlyBoxesTakeNoWrites();
    void boxesReadTheirWholeText_data();
    void boxesReadTheirWholeText();
    void announcementIsANotificationOfItsWindow();
    void verdictIsAnnouncedOncePerChange();
    void gripperBaseIsAnnouncedWhenStepsSettle();
    void captionIsAnnouncedOnThePress_data();
    void captionIsAnnouncedOnThePress();
    void hiddenScreenAnnouncesNothing();
    void gripperNameFollowsCaption_data();
    void gripperNameFollowsCaption();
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
    row("frmInversa", "MSComm1", QAccessible::Pane, "puerto serie (sin uso)");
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
                           role == QAccessible::ScrollBar || role == QAccessible::Pane;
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
    // The bars carry it too, so a screen reader following the bar that moved hears it.
    for (const char* bar : {"vsX", "vsY", "vsZ"}) {
        QCOMPARE(tree(QStringLiteral("frmInversa")).at(QString::fromUtf8(bar)).description,
                 QStringLiteral("NO hay solución"));
    }
}

void AccessibilityTest::windowsAreWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("role");
    QTest::newRow("menu") << "frmPrincipal" << QStringLiteral("Menu Principal")
                          << int(QAccessible::Window);
    // A dialog: a screen reader reads its labels as it opens.
    QTest::newRow("credits") << "frmCreditos" << QStringLiteral("Créditos")
                             << int(QAccessible::Dialog);
    QTest::newRow("forward") << "frmDirecta" << QStringLiteral("Cinemática Directa")
                             << int(QAccessible::Window);
    QTest::newRow("inverse") << "frmInversa" << QStringLiteral("Cinemática Inversa")
                             << int(QAccessible::Window);
}

// Top-level screens are windows, named by their titles, not plain client areas.
void AccessibilityTest::windowsAreWindows() {
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(int, role);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&this->window(window));
    QVERIFY(iface != nullptr);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), title);
}

void AccessibilityTest::barsReadAsTheUserSees_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    // After the start step of each screen.
    QTest::newRow("waist") << "frmDirecta"
                           << "vsCintura"
                           << "txtcintura" << -45 << 45;
    QTest::newRow("shoulder") << "frmDirecta"
                              << "vshombro"
                              << "txthombro" << 45 << 120;
    QTest::newRow("elbow") << "frmDirecta"
                           << "vscodo"
                           << "txtcodo" << -100 << -20;
    QTest::newRow("wrist") << "frmDirecta"
                           << "vsmuñeca"
                           << "txtmuñeca" << -35 << 50;
    QTest::newRow("x") << "frmInversa"
                       << "vsX"
                       << "txtX" << 0 << 30;
    QTest::newRow("y") << "frmInversa"
                       << "vsY"
                       << "txtY" << -30 << 30;
    QTest::newRow("z") << "frmInversa"
                       << "vsZ"
                       << "txtZ" << -30 << 30;
}

// A bar reads the value its box shows and its range from bottom to top end; a value set
// through it, and a step up, move the bar as the user's moves do, and its box follows.
void AccessibilityTest::barsReadAsTheUserSees() {
    QFETCH(QString, window);
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(int, bottom);
    QFETCH(int, top);
    QWidget& screen = this->window(window);
    auto* start = screen.findChild<QPushButton*>(QStringLiteral("cmdIni"));
    if (start->isEnabled()) {
        start->click();
    }
    auto* b = screen.findChild<VerticalBar*>(bar);
    auto* text = screen.findChild<QLineEdit*>(box);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value != nullptr);
    QCOMPARE(value->minimumValue().toInt(), bottom);
    QCOMPARE(value->maximumValue().toInt(), top);
    QCOMPARE(value->minimumStepSize().toInt(), 1);
    QCOMPARE(value->currentValue().toInt(), b->barValue());
    QCOMPARE(QString::number(value->currentValue().toInt()), text->text());

    // Off the middle of the range, then one step up.
    const int target = (bottom + top) / 2 + 1;
    value->setCurrentValue(target);
    QCOMPARE(b->barValue(), target);
    QCOMPARE(text->text(), QString::number(target));
    QCOMPARE(value->currentValue().toInt(), target);
    QCOMPARE(iface->text(QAccessible::Value), QString::number(target));
    value->setCurrentValue(value->currentValue().toInt() + value->minimumStepSize().toInt());
    QCOMPARE(b->barValue(), target + 1);
    QCOMPARE(text->text(), QString::number(target + 1));
    // Past an end, the bar stops at it.
    value->setCurrentValue(top + 1000);
    QCOMPARE(b->barValue(), top);
    value->setCurrentValue(bottom - 1000);
    QCOMPARE(b->barValue(), bottom);
}

// A disabled bar takes no value from assistive technology, as it takes none from the user:
// on a fresh inverse screen a value set on vsX would search before "&Iniciar".
void AccessibilityTest::barsTakeValuesOnlyWhenEnabled() {
    Variables variables;
    ScreenSet screens(variables);
    frmInversa& inversa = screens.inversa();
    auto* bar = inversa.findChild<VerticalBar*>(QStringLiteral("vsX"));
    QVERIFY(!bar->isEnabled());
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    value->setCurrentValue(10);
    QCOMPARE(bar->barValue(), 22);
    QCOMPARE(inversa.findChild<QLineEdit*>(QStringLiteral("txtX"))->text(), QStringLiteral("22.1"));
    QCOMPARE(inversa.findChild<QLabel*>(QStringLiteral("lblSol"))->text(),
             QStringLiteral("solucion"));
}

void AccessibilityTest::barsRoundValuesFromAssistiveTools_data() {
    QTest::addColumn<double>("requested");
    QTest::addColumn<int>("value");
    QTest::newRow("2.7") << 2.7 << 3;
    QTest::newRow("2.2") << 2.2 << 2;
    QTest::newRow("-2.7") << -2.7 << -3;
    QTest::newRow("-2.2") << -2.2 << -2;
}

// An assistive tool may hand a bar any number: it goes to the nearest whole value, not
// the one below it or towards zero.
void AccessibilityTest::barsRoundValuesFromAssistiveTools() {
    QFETCH(double, requested);
    QFETCH(int, value);
    Variables variables;
    ScreenSet screens(variables);
    frmDirecta& directa = screens.directa();
    directa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    auto* bar = directa.findChild<VerticalBar*>(QStringLiteral("vsCintura"));
    QAccessible::queryAccessibleInterface(bar)->valueInterface()->setCurrentValue(requested);
    QCOMPARE(bar->barValue(), value);
    QCOMPARE(directa.findChild<QLineEdit*>(QStringLiteral("txtcintura"))->text(),
             QString::number(value));
}

void AccessibilityTest::readOnlyBoxesTakeNoWrites_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("readOnly");
    for (const char* box : {"txtcintura", "txthombro", "txtcodo", "txtmuñeca", "cx", "cy", "cz"})
        QTest::addRow("frmDirecta %s", box) << "frmDirecta" << QString::fromUtf8(box) << true;
    // The inverse screen's boxes take typing, and take text from assistive tools too.
    for (const char* box : {"txtX", "txtY", "txtZ", "txtcintura", "txtmuñeca"})
        QTest::addRow("frmInversa %s", box) << "frmInversa" << QString::fromUtf8(box) << false;
}

void AccessibilityTest::readOnlyBoxesTakeNoWrites() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(bool, readOnly);
    auto* edit = this->window(window).findChild<QLineEdit*>(box);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(edit);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QCOMPARE(bool(iface->state().readOnly), readOnly);
    QCOMPARE(bool(iface->state().editable), !readOnly);
    // Its text reads as the box shows it, either way.
    QAccessibleTextInterface* text = iface->textInterface();
    QVERIFY(text != nullptr);
    QCOMPARE(text->characterCount(), int(edit->text().size()));
    QCOMPARE(text->text(0, text->characterCount()), edit->text());
    QCOMPARE(iface->text(QAccessible::Value), edit->text());
    if (readOnly) {
        QVERIFY(iface->editableTextInterface() == nullptr);
        QVERIFY(iface->interface_cast(QAccessible::EditableTextInterface) == nullptr);
    } else {
        const QString before = edit->text();
        QAccessibleEditableTextInterface* editable = iface->editableTextInterface();
        QVERIFY(editable != nullptr);
        editable->insertText(0, QStringLiteral("1"));
        QCOMPARE(edit->text(), QStringLiteral("1") + before);
        edit->setText(before);
    }
}

void AccessibilityTest::boxesReadTheirWholeText_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    // The texts a screen reader cut short in the typed boxes: "-9" for "-90", "1" for
    // "18", "9." for "9.2", "-" for "-5", nothing for "0".
    for (const char* text : {"-90", "18", "9.2", "-5", "0"}) {
        QTest::addRow("frmInversa txtX %s", text) << "frmInversa"
                                                  << "txtX" << text;
        QTest::addRow("frmInversa txtmuñeca %s", text) << "frmInversa"
                                                       << "txtmuñeca" << text;
    }
    QTest::newRow("frmDirecta txtcodo") << "frmDirecta"
                                        << "txtcodo"
                                        << "-90";
    QTest::newRow("frmDirecta cy") << "frmDirecta"
                                   << "cy"
                                   << "18";
}

// A screen reader reading the line a box holds asks for it at the character before the
// cursor (at the end of the text, after the focus selects it all), at the cursor and at
// the start: each time it gets the whole text.
void AccessibilityTest::boxesReadTheirWholeText() {
    QFETCH(QString, window);
    QFETCH(QString, box);
    QFETCH(QString, text);
    auto* edit = this->window(window).findChild<QLineEdit*>(box);
    const QString before = edit->text();
    edit->setText(text);
    edit->selectAll();
    QAccessibleTextInterface* iface = QAccessible::queryAccessibleInterface(edit)->textInterface();
    const int length = int(text.size());
    QCOMPARE(iface->characterCount(), length);
    QCOMPARE(iface->cursorPosition(), length);
    for (const int offset : {length - 1, length, 0}) {
        int start = -1;
        int end = -1;
        QCOMPARE(iface->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), text);
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
    int start = -1;
    int end = -1;
    QCOMPARE(iface->textAtOffset(length - 1, QAccessible::CharBoundary, &start, &end),
             text.right(1));
    QCOMPARE(start, length - 1);
    edit->setText(before);
}

// The announcement is the window's last accessible child, a notification named by the
// text last announced, so a screen reader finds it where the window's children are.
void AccessibilityTest::announcementIsANotificationOfItsWindow() {
    Variables variables;
    ScreenSet screens(variables);
    frmInversa& inversa = screens.inversa();
    inversa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inversa));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&inversa);
    const int controls = window->childCount();
    QVERIFY(Announcement::find(inversa) == nullptr);

    inversa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    Announcement* announcement = Announcement::find(inversa);
    QVERIFY(announcement != nullptr);
    QCOMPARE(window->childCount(), controls + 1);
    QAccessibleInterface* last = window->child(controls);
    QVERIFY(last != nullptr);
    QCOMPARE(last->object(), announcement);
    QCOMPARE(last->role(), QAccessible::Notification);
    QCOMPARE(last->text(QAccessible::Name), QStringLiteral("SI hay solución"));
    QCOMPARE(window->indexOfChild(last), controls);
    QCOMPARE(last->parent(), window);
    QCOMPARE(last->childCount(), 0);
    QVERIFY(!last->state().invisible);
    // The controls keep their places before it.
    for (int i = 0; i < controls; ++i) {
        QVERIFY(window->child(i)->object()->isWidgetType());
    }
}

// The start searches twice for the same target: one announcement. Moves that keep the
// verdict announce nothing; each change of verdict is announced once, as the move makes it.
void AccessibilityTest::verdictIsAnnouncedOncePerChange() {
    Variables variables;
    ScreenSet screens(variables);
    frmInversa& inversa = screens.inversa();
    inversa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&inversa));
    AnnouncementLog log(inversa);
    inversa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    QCOMPARE(log.texts, QStringList{QStringLiteral("SI hay solución")});

    auto* x = inversa.findChild<VerticalBar*>(QStringLiteral("vsX"));
    for (int value = 19; value <= 26; ++value) {
        x->setBarValue(value);
    }
    QCOMPARE(log.texts.size(), 1);
    x->setBarValue(27);
    QCOMPARE(log.texts,
             QStringList({QStringLiteral("SI hay solución"), QStringLiteral("NO hay solución")}));
    x->setBarValue(28);
    QCOMPARE(log.texts.size(), 2);
    x->setBarValue(26);
    QCOMPARE(log.texts.last(), QStringLiteral("SI hay solución"));
    QCOMPARE(log.texts.size(), 3);
    // Nothing waits to be announced later.
    QVERIFY(!Announcement::find(inversa)->isPending());
}

// On the forward screen each joint step sets the gripper base; once the steps settle it
// is announced as the boxes show it, once for a burst, and not again while it stays.
void AccessibilityTest::gripperBaseIsAnnouncedWhenStepsSettle() {
    Variables variables;
    ScreenSet screens(variables);
    frmDirecta& directa = screens.directa();
    directa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&directa));
    AnnouncementLog log(directa);
    const auto base = [&directa] {
        const auto box = [&directa](const char* name) {
            return directa.findChild<QLineEdit*>(QString::fromUtf8(name))->text();
        };
        return QStringLiteral("x %1, y %2, z %3").arg(box("cx"), box("cy"), box("cz"));
    };
    const int settle = Announcement::kSettleMilliseconds;

    directa.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    QVERIFY(log.texts.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(log.texts, QStringList{base()}, 4 * settle);

    // A burst of steps, each sooner after the last than the settling time.
    auto* shoulder = directa.findChild<VerticalBar*>(QStringLiteral("vshombro"));
    for (int value = 91; value <= 96; ++value) {
        shoulder->setBarValue(value);
        QTest::qWait(settle / 5);
        QCOMPARE(log.texts.size(), 1);
    }
    QTRY_COMPARE_WITH_TIMEOUT(log.texts.size(), 2, 4 * settle);
    QCOMPARE(log.texts.last(), base());
    QCOMPARE(base(),
             QStringLiteral("x %1, y %2, z %3")
                 .arg(QLocale().toString(0), QLocale().toString(16.6), QLocale().toString(13.8)));

    // Up and back down before it settles: the same gripper base, not announced again;
    // nor is it when the gripper moves, which leaves the gripper base where it is.
    shoulder->setBarValue(97);
    shoulder->setBarValue(96);
    QTest::qWait(2 * settle);
    directa.findChild<QPushButton*>(QStringLiteral("cmdPinza"))->click();
    QTest::qWait(2 * settle);
    QCOMPARE(log.texts.size(), 3);
    QCOMPARE(log.texts.last(), QStringLiteral("Abrir Pinza"));
}

void AccessibilityTest::captionIsAnnouncedOnThePress_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("forward") << "frmDirecta";
    QTest::newRow("inverse") << "frmInversa";
}

// The gripper button's new caption is announced as it is pressed, click after click.
void AccessibilityTest::captionIsAnnouncedOnThePress() {
    QFETCH(QString, window);
    Variables variables;
    ScreenSet screens(variables);
    QWidget& screen = test::screenNamed(screens, window);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.findChild<QPushButton*>(QStringLiteral("cmdIni"))->click();
    auto* gripper = screen.findChild<QPushButton*>(QStringLiteral("cmdPinza"));
    AnnouncementLog log(screen);
    gripper->click();
    QCOMPARE(log.texts, QStringList{QStringLiteral("Abrir Pinza")});
    gripper->click();
    QCOMPARE(log.texts,
             QStringList({QStringLiteral("Abrir Pinza"), QStringLiteral("Cerrar Pinza")}));
}

// A screen that is not shown says nothing: the forward screen's load step sets its
// readouts before the screen is first shown, and nothing of it is announced later.
void AccessibilityTest::hiddenScreenAnnouncesNothing() {
    Variables variables;
    ScreenSet screens(variables);
    frmDirecta& directa = screens.directa();
    QVERIFY(!directa.isVisible());
    // The load step has asked for its gripper base to be announced, and was not heard.
    QVERIFY(Announcement::find(directa) != nullptr);
    QVERIFY(!Announcement::find(directa)->isPending());
    AnnouncementLog log(directa);
    directa.show();
    QVERIFY(QTest::qWaitForWindowExposed(&directa));
    QTest::qWait(2 * Announcement::kSettleMilliseconds);
    QVERIFY(log.texts.isEmpty());
    directa.hide();
}

void AccessibilityTest::gripperNameFollowsCaption_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("forward") << "frmDirecta";
    QTest::newRow("inverse") << "frmInversa";
}

// The gripper button is read by what it now does, click after click.
void AccessibilityTest::gripperNameFollowsCaption() {
    QFETCH(QString, window);
    QWidget& screen = this->window(window);
    auto* start = screen.findChild<QPushButton*>(QStringLiteral("cmdIni"));
    if (start->isEnabled()) {
        start->click();
    }
    auto* gripper = screen.findChild<QPushButton*>(QStringLiteral("cmdPinza"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(gripper);
    for (int click = 0; click < 3; ++click) {
        gripper->click();
        QCOMPARE(iface->text(QAccessible::Name), gripper->text());
    }
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Abrir Pinza"));
    gripper->click();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Cerrar Pinza"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
