// The windows' control trees: every control by its object name, of the right kind,
// a direct child of its window (so places are client-area places), at its pixel place,
// with its caption, enabled state, tooltip, font and accessible name; then the windows
// themselves and their focus orders.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "QtSurface.h"
#include "ScreenNamed.h"
#include "ScreenSet.h"
#include "Twips.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmCreditos.h"
#include "frmDirecta.h"
#include "frmPrincipal.h"

using namespace cinematica;

namespace {

enum class Kind { Button, Label, Box, Bar };

// "default" for the window's own font, else family, point size and weight.
struct FontSpec {
    bool windowDefault = true;
    double points = 0;
};

}  // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(FontSpec)

class WidgetTreeTest : public QObject {
    Q_OBJECT

    Variables variables_;
    ScreenSet screens_{variables_};

    QWidget* screen(const QString& name) { return &test::screenNamed(screens_, name); }

  private slots:
    void controls_data();
    void controls();
    void windows_data();
    void windows();
    void focusOrder_data();
    void focusOrder();
    void directaSurfaceLiesBeneathControls();
    void creditsColours();
};

void WidgetTreeTest::controls_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<FontSpec>("font");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("accessibleName");

    const FontSpec def{true, 0};
    const FontSpec arial12{false, 12};
    const FontSpec arial825{false, 8.25};
    const int right = Qt::AlignRight;
    const int centre = Qt::AlignHCenter;
    const auto row = [](const char* window, const QString& name, Kind kind, QRect twips,
                        const QString& caption, bool enabled, const QString& toolTip, FontSpec font,
                        int alignment, const QString& accessible) {
        QTest::addRow("%s/%s", window, name.toUtf8().constData())
            << QString(window) << name << kind << twips << caption << enabled << toolTip << font
            << alignment << accessible;
    };

    const char* m = "frmPrincipal";
    row(m, "cmdCred", Kind::Button, {600, 1200, 855, 495}, "Créditos", true, "", def, 0,
        "Créditos");
    row(m, "cmdDirecta", Kind::Button, {1920, 840, 975, 495}, "Cinematica Directa", true, "", def,
        0, "Cinematica Directa");
    row(m, "cmdInversa", Kind::Button, {1920, 1680, 975, 495}, "Cinematica Inversa", true, "", def,
        0, "Cinematica Inversa");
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
    row(d, "cmdIni", Kind::Button, {1440, 6315, 795, 375}, "&Procesar", true, "", def, 0,
        "Procesar");
    row(d, "cmdHome", Kind::Button, {480, 6315, 735, 375}, "&Home", false, "", def, 0, "Home");
    row(d, "cmdSalir", Kind::Button, {2400, 6315, 735, 375}, "&Salir", false, "", def, 0, "Salir");
    row(d, "cmdPinza", Kind::Button, {1440, 6765, 765, 540}, "Cerrar Pinza", false, "", def, 0,
        "Cerrar Pinza");
    row(d, "cmdAbrirSerial", Kind::Button, {5040, 6720, 615, 375}, "Abrir Serial", false, "", def,
        0, "Abrir Serial");
    row(d, "vsCintura", Kind::Bar, {2355, 2280, 135, 615}, "", false, "", def, 0, "cintura");
    row(d, "vshombro", Kind::Bar, {2355, 3000, 135, 615}, "", false, "", def, 0, "hombro");
    row(d, "vscodo", Kind::Bar, {2355, 3720, 135, 615}, "", false, "", def, 0, "codo");
    row(d, "vsmuñeca", Kind::Bar, {2355, 4560, 135, 615}, "", false, "", def, 0, "muñeca");
    row(d, "txtcintura", Kind::Box, {1635, 2400, 615, 375}, "0", true, "", arial12, right,
        "cintura");
    row(d, "txthombro", Kind::Box, {1635, 3120, 615, 375}, "90", true, "", arial12, right,
        "hombro");
    row(d, "txtcodo", Kind::Box, {1635, 3840, 615, 375}, "-90", true, "", arial12, right, "codo");
    row(d, "txtmuñeca", Kind::Box, {1635, 4680, 615, 375}, "0", true, "", arial12, right, "muñeca");
    row(d, "cx", Kind::Box, {3030, 5310, 615, 405}, "0", true, "", arial12, right, "x");
    row(d, "cz", Kind::Box, {5610, 1140, 615, 405}, "12", true, "", arial12, right, "z");
    row(d, "cy", Kind::Box, {8580, 5265, 615, 405}, "18", true, "", arial12, right, "y");
    row(d, "Label5", Kind::Label, {1110, 1755, 975, 375}, "ángulos", true, "", arial12, right,
        "ángulos");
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
}

void WidgetTreeTest::controls() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(Kind, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);
    QFETCH(FontSpec, font);
    QFETCH(int, alignment);
    QFETCH(QString, accessibleName);

    QWidget* w = screen(window);
    const QList<QWidget*> matches = w->findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QCOMPARE(matches.size(), 1);
    QWidget* control = matches.front();

    QCOMPARE(control->geometry(), twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->toolTip(), toolTip);
    QCOMPARE(control->accessibleName(), accessibleName);

    if (font.windowDefault) {
        QCOMPARE(control->font(), w->font());
    } else {
        QCOMPARE(control->font().family(), QString("Arial"));
        QCOMPARE(control->font().pointSizeF(), font.points);
        QVERIFY(control->font().bold());
    }

    switch (kind) {
        case Kind::Button: {
            auto* button = qobject_cast<QPushButton*>(control);
            QVERIFY(button);
            QCOMPARE(button->text(), caption);
            QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
            break;
        }
        case Kind::Label: {
            auto* label = qobject_cast<QLabel*>(control);
            QVERIFY(label);
            QCOMPARE(label->text(), caption);
            QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            break;
        }
        case Kind::Box: {
            auto* box = qobject_cast<QLineEdit*>(control);
            QVERIFY(box);
            QCOMPARE(box->text(), caption);
            QVERIFY(box->isReadOnly());
            QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), alignment);
            break;
        }
        case Kind::Bar: {
            auto* bar = qobject_cast<VerticalBar*>(control);
            QVERIFY(bar);
            QCOMPARE(bar->orientation(), Qt::Vertical);
            QVERIFY(bar->focusPolicy() & Qt::TabFocus);
            break;
        }
    }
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
    QVERIFY(!w->isVisible());
    QCOMPARE(w->objectName(), window);
    QCOMPARE(w->windowTitle(), title);
    const QSize client = twipsSize(clientTwips.width(), clientTwips.height());
    // Not shown yet: the size is the restored client size, centred on the screen.
    QCOMPARE(w->size(), client);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((w->geometry().center() - screenCentre).manhattanLength() <= 1,
             qPrintable(QString("centre %1,%2")
                            .arg(w->geometry().center().x())
                            .arg(w->geometry().center().y())));
    QCOMPARE(w->minimumSize() == client && w->maximumSize() == client, fixedSize);

    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint || !(flags & Qt::CustomizeWindowHint));
    const bool hasMinMax = !(flags & Qt::CustomizeWindowHint) ||
                           (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    QCOMPARE(hasMinMax, minMaxButtons);
    QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), opensMaximized);
}

void WidgetTreeTest::focusOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("menu") << "frmPrincipal"
                          << QStringList{"cmdCred", "cmdDirecta", "cmdInversa", "cmdSalir"};
    QTest::newRow("credits") << "frmCreditos" << QStringList{"cmdSalir"};
    QTest::newRow("forward") << "frmDirecta"
                             << QStringList{"cmdIni",    "txtmuñeca",  "txtcodo",
                                            "txthombro", "txtcintura", "cmdSalir",
                                            "vsCintura", "vshombro",   "vscodo",
                                            "vsmuñeca",  "cy",         "cz",
                                            "cx",        "cmdHome",    "cmdAbrirSerial",
                                            "cmdPinza"};
}

void WidgetTreeTest::focusOrder() {
    QFETCH(QString, window);
    QFETCH(QStringList, order);

    // Walk the whole focus chain once, from the window, and keep the controls that can
    // take the focus by Tab (enabled or not: a disabled one is skipped while it is so).
    QWidget* w = screen(window);
    QStringList chain;
    for (QWidget* next = w->nextInFocusChain(); next != w; next = next->nextInFocusChain()) {
        if (next->focusPolicy() & Qt::TabFocus) {
            chain << next->objectName();
        }
    }
    QCOMPARE(chain, order);
    QCOMPARE(w->focusWidget() ? w->focusWidget()->objectName() : QString(), order.front());
}

void WidgetTreeTest::directaSurfaceLiesBeneathControls() {
    frmDirecta& d = screens_.directa();
    QWidget* surface = &d.drawingArea();
    QCOMPARE(surface->parentWidget(), &d);
    QCOMPARE(surface->geometry(), d.rect());
    QCOMPARE(surface->focusPolicy(), Qt::NoFocus);
    // Lowest in the stacking order: every control is drawn over it.
    const QObjectList children = d.children();
    QWidget* lowest = nullptr;
    for (QObject* child : children) {
        if (auto* widget = qobject_cast<QWidget*>(child)) {
            lowest = widget;
            break;
        }
    }
    QCOMPARE(lowest, surface);

    // Shown and resized, the surface still fills the window and the controls stay put.
    QWidget* cy = d.findChild<QWidget*>("cy");
    const QRect cyPlace = cy->geometry();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_COMPARE(surface->geometry(), d.rect());
    d.setWindowState(Qt::WindowNoState);
    d.resize(900, 700);
    QTRY_COMPARE(d.size(), QSize(900, 700));
    QTRY_COMPARE(surface->geometry(), QRect(0, 0, 900, 700));
    QCOMPARE(cy->geometry(), cyPlace);
    d.hide();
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
    const QImage shot = c.grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(0x00, 0x00, 0x40));
    const QRect b = button->geometry();
    QCOMPARE(shot.pixelColor(b.center().x(), b.top() + 4).blue() > 0x60, true);
    c.hide();
}

QTEST_MAIN(WidgetTreeTest)
#include "WidgetTreeTest.moc"
