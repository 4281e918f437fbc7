/*
 * Creates a fresh inverse screen for every test and compares the live widgets with literal values
 * taken from the design. Three tests are driven by tables whose row tag is also the object name of
 * the control to look up, so a tag has to match that name exactly. The other tests walk the form's
 * child list or focus chain and compare the names they meet with fixed lists. Properties of the
 * restored window are read before show(), because showing the form maximises it.
 */
#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QTest>

#include "QtSurface.h"
#include "ScreenRig.h"

using namespace cinematica;
using namespace cinematica::test;

// The inverse screen as it is created: its controls, their places, texts and fonts, the
// window around them and the keyboard focus order.
class InversaLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for
    // each row that one adds. Renaming only one of a pair would leave the test without its rows.
    void controls_data();
    void controls();
    void everyControlIsListedAndNamed();
    void bars_data();
    void bars();
    void verdictLabelStartsWhite();
    void focusOrder();
    void window();
    void drawingAreaLiesBeneathTheControlsAndFillsTheWindow();
};

namespace {

// The place of a control in pixels, 15 twips to a pixel.
QRect px(int left, int top, int width, int height) {
    // Integer division drops any remainder, but every measure passed in here is a multiple of 15,
    // so nothing is lost: px(9000, 6960, 855, 375) gives 600, 464, 57, 25.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Has to name the same controls as the rows of controls_data(). A control added to the form fails
// everyControlIsListedAndNamed() until it is listed here, and it also needs its own row there to
// have its properties checked.
const QStringList kAllControls = {
    "cmdIni",    "cmdHome", "cmdPinza", "cmdSalir", "cmdAbrirSerial", "vsX",       "vsY",
    "vsZ",       "txtX",    "txtY",     "txtZ",     "txtcintura",     "txthombro", "txtcodo",
    "txtmuñeca", "lblSol",  "Label9",   "Label8",   "Label6",         "Label7",    "Label5",
    "Label1",    "Label2",  "Label3",   "Label4",   "MSComm1"};

}  // namespace

void InversaLayoutTest::controls_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<qreal>("pointSize");  // 0: the window's default font
    QTest::addColumn<int>("alignment");    // 0: not checked

    // Kinds are full meta-object class names, so the bar carries its namespace;
    // QObject::inherits() compares these strings literally.
    const QString button = "QPushButton";
    const QString bar = "cinematica::VerticalBar";
    const QString box = "QLineEdit";
    const QString label = "QLabel";
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int rightTop = Qt::AlignRight | Qt::AlignTop;
    const int centreTop = Qt::AlignHCenter | Qt::AlignTop;

    // Returns the row by reference so that the values can be streamed into it. They have to follow
    // the order of the addColumn() calls and match their types exactly, which is why the sizes are
    // written 0.0 and not 0.
    auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
    // The ampersand belongs to the expected text: QPushButton::text() returns it, while on screen
    // it marks the Alt shortcut letter.
    row("cmdIni") << button << px(9000, 6960, 855, 375) << "&Iniciar" << true << "" << 0.0 << 0;
    row("cmdHome") << button << px(8025, 6960, 735, 375) << "&Home" << false << "" << 0.0 << 0;
    row("cmdPinza") << button << px(9060, 7455, 765, 540) << "Cerrar Pinza" << false << "" << 0.0
                    << 0;
    row("cmdSalir") << button << px(10050, 6960, 735, 375) << "&Salir" << false << "" << 0.0 << 0;
    row("cmdAbrirSerial") << button << px(5040, 7170, 615, 375) << "Abrir Serial" << false << ""
                          << 0.0 << 0;
    row("vsX") << bar << px(8775, 5310, 135, 615) << "" << false << "" << 0.0 << 0;
    row("vsY") << bar << px(3675, 5310, 135, 615) << "" << false << "" << 0.0 << 0;
    row("vsZ") << bar << px(5595, 1440, 135, 615) << "" << false << "" << 0.0 << 0;
    // The box starts with a decimal while its bar holds whole numbers: 22.1 here against 22 in
    // bars_data(), and 9.2 against 9 for txtZ.
    row("txtX") << box << px(8055, 5430, 615, 405) << "22.1" << true << "" << 12.0 << right;
    row("txtY") << box << px(2955, 5430, 615, 405) << "0" << true << "" << 12.0 << right;
    row("txtZ") << box << px(4875, 1560, 615, 405) << "9.2" << true << "" << 12.0 << right;
    row("txtcintura") << box << px(1920, 720, 615, 375) << "0" << true << "" << 12.0 << right;
    row("txthombro") << box << px(4080, 720, 615, 375) << "90" << true << "" << 12.0 << right;
    row("txtcodo") << box << px(6240, 720, 615, 375) << "-90" << true << "" << 12.0 << right;
    row("txtmuñeca") << box << px(8535, 720, 615, 375) << "0" << true << "" << 12.0 << right;
    row("lblSol") << label << px(6555, 5940, 3615, 330) << "solucion" << true << "" << 14.25
                  << centreTop;
    row("Label9") << label << px(7275, 1470, 1695, 495) << "Coordenadas end effector" << true
                  << "-45 a 45" << 8.25 << centreTop;
    row("Label8") << label << px(7455, 5430, 405, 375) << "x" << true << "-45 a 45" << 12.0
                  << rightTop;
    row("Label6") << label << px(2355, 5430, 405, 375) << "y" << true << "-45 a 45" << 12.0
                  << rightTop;
    row("Label7") << label << px(4275, 1560, 405, 375) << "z" << true << "-45 a 45" << 12.0
                  << rightTop;
    row("Label5") << label << px(4320, 120, 975, 375) << "Angulos" << true << "" << 12.0
                  << rightTop;
    row("Label1") << label << px(840, 720, 975, 375) << "cintura" << true << "-45 a 45" << 12.0
                  << rightTop;
    row("Label2") << label << px(3000, 720, 975, 375) << "hombro" << true << "30 a 135" << 12.0
                  << rightTop;
    row("Label3") << label << px(5160, 720, 975, 375) << "codo" << true << "-130 a -40" << 12.0
                  << rightTop;
    row("Label4") << label << px(7440, 720, 975, 375) << "muñeca" << true << "-45 a 60" << 12.0
                  << rightTop;
    row("MSComm1") << "QFrame" << px(6240, 7050, 1080, 480) << "" << true << "" << 0.0 << 0;
}

void InversaLayoutTest::controls() {
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    QFETCH(qreal, pointSize);
    QFETCH(int, alignment);

    InversaRig rig;
    // The tag is stored as bytes, so it is decoded as UTF-8; otherwise the ñ of txtmuñeca would
    // not match the object name.
    const QString name = QString::fromUtf8(QTest::currentDataTag());
    QWidget* w = rig.get<QWidget>(name);
    // inherits() accepts subclasses as well, and on failure the message shows the class really
    // found.
    QVERIFY2(w->inherits(kind.toLatin1().constData()), w->metaObject()->className());
    // Geometry is relative to the parent, so the positions below mean window pixels only while the
    // form itself is the parent.
    QCOMPARE(w->parentWidget(), &rig.form);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isEnabled(), enabled);
    QCOMPARE(w->toolTip(), toolTip);

    // QLabel derives from QFrame, so labels have to be tried before the frame branch. The bars
    // match none of the branches; their range and value are checked in bars().
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(e->text(), text);
        QVERIFY(!e->isReadOnly());
        QCOMPARE(int(e->alignment()), alignment);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), text);
        QCOMPARE(int(l->alignment()), alignment);
        QVERIFY(l->wordWrap());
    } else if (auto* f = qobject_cast<QFrame*>(w)) {
        // A plain empty box: no text, no picture, no children of its own.
        QVERIFY(!w->inherits("QLabel"));
        QVERIFY(text.isEmpty());
        QVERIFY(f->children().isEmpty());
    }

    // An exact comparison works because 0.0 is a marker written literally in the table, not a
    // computed size.
    if (pointSize == 0) {
        // The window's own font, which the buttons take over unchanged.
        QCOMPARE(w->font(), rig.form.font());
        QVERIFY(!w->font().bold());
    } else {
        QCOMPARE(w->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->font().pointSizeF(), pointSize);
        QVERIFY(w->font().bold());
    }
}

void InversaLayoutTest::everyControlIsListedAndNamed() {
    InversaRig rig;
    QStringList found;
    // children() holds direct children only, so widgets nested inside a control are not counted.
    // Objects that are not widgets are passed over, and so is the drawing area, which is no
    // control.
    for (QObject* child : rig.form.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w == &rig.form.drawingArea()) {
            continue;
        }
        found << w->objectName();
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
    // Both lists are sorted because children() follows creation and stacking order. Comparing
    // whole lists catches a missing, an extra, a doubled and an unnamed control alike.
    found.sort();
    QStringList expected = kAllControls;
    expected.sort();
    QCOMPARE(found, expected);
}

void InversaLayoutTest::bars_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("value");
    // The top end holds the larger number, so moving a bar's slider up raises its value. vsX stops
    // at 0, while the other two reach -30.
    QTest::newRow("vsX") << 30 << 0 << 22;
    QTest::newRow("vsY") << 30 << -30 << 0;
    QTest::newRow("vsZ") << 30 << -30 << 9;
}

void InversaLayoutTest::bars() {
    QFETCH(int, top);
    QFETCH(int, bottom);
    QFETCH(int, value);
    InversaRig rig;
    VerticalBar* b = rig.bar(QString::fromUtf8(QTest::currentDataTag()));
    QCOMPARE(b->orientation(), Qt::Vertical);
    QCOMPARE(b->topEnd(), top);
    QCOMPARE(b->bottomEnd(), bottom);
    QCOMPARE(b->barValue(), value);
    QCOMPARE(b->singleStep(), 1);
    QCOMPARE(b->pageStep(), 1);
    // Setting up the bars runs no step: nothing is drawn and no box changes.
    QVERIFY(rig.drawn.empty());
    QCOMPARE(rig.targetTexts(), QStringList({"22.1", "0", "9.2"}));
}

void InversaLayoutTest::verdictLabelStartsWhite() {
    InversaRig rig;
    QCOMPARE(rig.verdictColor(), QColor(255, 255, 255));
}

void InversaLayoutTest::focusOrder() {
    InversaRig rig;
    const QStringList expected = {
        "cmdIni", "txtmuñeca", "txtcodo", "txthombro", "txtcintura",     "cmdSalir",
        "txtY",   "txtZ",      "txtX",    "cmdHome",   "cmdAbrirSerial", "MSComm1",
        "vsX",    "vsY",       "vsZ",     "cmdPinza"};
    QStringList chain;
    QWidget* first = rig.button("cmdIni");
    QWidget* w = first;
    // The focus chain is a ring that also runs through widgets outside the expected list, such as
    // labels and the form. Those are skipped, repeated names are taken once, and the walk ends
    // when it is back at cmdIni.
    do {
        if (expected.contains(w->objectName()) && !chain.contains(w->objectName())) {
            chain << w->objectName();
        }
        w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(chain, expected);
    // Every control of the order can take the focus from the keyboard.
    for (const QString& name : expected) {
        // Only the policy is checked, not real Tab presses: most buttons and all bars are disabled
        // on a fresh screen, and Tab passes over disabled widgets.
        QVERIFY2(rig.get<QWidget>(name)->focusPolicy() & Qt::TabFocus, qPrintable(name));
    }

    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    QCOMPARE(rig.form.focusWidget(), rig.button("cmdIni"));
}

void InversaLayoutTest::window() {
    InversaRig rig;
    QCOMPARE(rig.form.windowTitle(), QStringLiteral("Cinemática Inversa"));
    QVERIFY(rig.form.isWindow());
    QVERIFY(!rig.form.isVisible());

    // Restored: 11265 x 7575 twips, centred on the screen.
    QCOMPARE(rig.form.size(), QSize(751, 505));
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Two pixels of slack allow for the rounding of both centres when a width or height is even.
    QVERIFY((rig.form.geometry().center() - centre).manhattanLength() <= 2);

    // Sizable, with minimise and maximise buttons, opening maximised.
    QVERIFY(rig.form.minimumSize() != rig.form.maximumSize());
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    QVERIFY(rig.form.isMaximized());
    const Qt::WindowFlags flags = rig.form.windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowMaximizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void InversaLayoutTest::drawingAreaLiesBeneathTheControlsAndFillsTheWindow() {
    InversaRig rig;
    rig.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&rig.form));
    QtSurface& area = rig.form.drawingArea();
    QCOMPARE(area.parentWidget(), &rig.form);
    QCOMPARE(area.geometry(), rig.form.rect());
    // Siblings paint in the order of the children list: the drawing area comes first.
    QWidget* firstWidget = nullptr;
    // The variable lives outside the loop, so after the break it still holds the first child that
    // is a widget; it stays null if there is none, and the comparison below fails.
    for (QObject* child : rig.form.children()) {
        if ((firstWidget = qobject_cast<QWidget*>(child)) != nullptr) {
            break;
        }
    }
    QCOMPARE(firstWidget, static_cast<QWidget*>(&area));
    // The controls keep their places when the window changes size.
    rig.form.showNormal();
    // The form opens maximised, so it is restored first to let the resize take effect. The drawing
    // area may follow a little later through the event loop, hence the retrying comparison.
    rig.form.resize(400, 300);
    QTRY_COMPARE(area.geometry(), rig.form.rect());
    // The button's left edge, 10050 / 15 = 670, now lies outside the 400 pixel wide window, so a
    // layout that moved controls to fit would be noticed.
    QCOMPARE(rig.button("cmdSalir")->geometry(), px(10050, 6960, 735, 375));
}

QTEST_MAIN(InversaLayoutTest)
#include "InversaLayoutTest.moc"
