// The companion's pictures: the PNG of a pose is the forward screen's own drawing at
// the same size, the SVG holds the same lines in the same colours, pictures land in
// files atomically, one per input line in a folder, and the workspace map counts what
// the inverse search reaches.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <QXmlStreamReader>
#include <algorithm>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Calculator.h"
#include "CalculatorRun.h"
#include "DifferingPixels.h"
#include "InverseSearch.h"
#include "QtSurface.h"
#include "ScreenSet.h"
#include "Variables.h"
#include "VerticalBar.h"
#include "frmDirecta.h"
#include "frmInversa.h"
#include "frmPrincipal.h"

using cinematica::Calculator;

namespace {

void runEvents() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
}

template <typename Widget>
Widget* child(QWidget& screen, const char* name) {
    auto* w = screen.findChild<Widget*>(QString::fromUtf8(name));
    if (w == nullptr) {
        qFatal("no child %s", name);
    }
    return w;
}

// The window's drawing area as the window system would get it: the widget's own paint.
QImage drawingArea(QWidget& screen) {
    return child<QWidget>(screen, "superficie")
        ->grab()
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Puts a kinematics screen in its normal state with a client area of the given size.
void normalSize(QWidget& screen, QSize size) {
    screen.setWindowState(Qt::WindowNoState);
    screen.resize(size);
    runEvents();
}

// Where a view point lands on a drawing area of the given size (view -35..35 both ways).
QPoint pixelOf(double viewX, double viewY, QSize size) {
    return {static_cast<int>((viewX + 35) * size.width() / 70),
            static_cast<int>((35 - viewY) * size.height() / 70)};
}

// The SVG's line segments and discs, by stroke colour.
struct SvgShapes {
    std::map<QString, int> linesByColour;
    int discs = 0;
    bool wellFormed = false;
};

SvgShapes readSvg(const QString& path) {
    QFile file(path);
    SvgShapes shapes;
    if (!file.open(QIODevice::ReadOnly)) {
        return shapes;
    }
    QXmlStreamReader xml(&file);
    std::vector<QString> strokes{QStringLiteral("black")};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString stroke = xml.attributes().value(QStringLiteral("stroke")).toString();
            strokes.push_back(stroke.isEmpty() ? strokes.back() : stroke);
            if (xml.name() == QStringLiteral("polyline") || xml.name() == QStringLiteral("line")) {
                ++shapes.linesByColour[strokes.back()];
            } else if (xml.name() == QStringLiteral("circle") ||
                       xml.name() == QStringLiteral("ellipse")) {
                ++shapes.discs;
            }
        } else if (xml.isEndElement()) {
            strokes.pop_back();
        }
    }
    shapes.wellFormed = !xml.hasError();
    return shapes;
}

// How many shapes an SVG fills with a colour.
int filledShapes(const QString& path, const QString& colour) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    QXmlStreamReader xml(&file);
    std::vector<QString> fills{QString()};
    int shapes = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString fill = xml.attributes().value(QStringLiteral("fill")).toString();
            fills.push_back(fill.isEmpty() ? fills.back() : fill);
            if (fills.back() == colour && xml.name() != QStringLiteral("g")) {
                ++shapes;
            }
        } else if (xml.isEndElement()) {
            fills.pop_back();
        }
    }
    return shapes;
}

QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A panel of the workspace map as found in its picture: a black frame around a grid of
// cells, one cell per whole target.
struct Panel {
    QRect frame;  // the frame's outer pixels
    int across;   // cells across and down
    int down;
    int cell() const { return (frame.width() - 1) / across; }
    // The centre pixel of the cell at (column, row) counted from the top left.
    QPoint centre(int column, int row) const {
        return {frame.left() + column * cell() + cell() / 2,
                frame.top() + row * cell() + cell() / 2};
    }
};

bool black(const QImage& image, int x, int y) {
    return image.valid(x, y) && image.pixel(x, y) == qRgb(0, 0, 0);
}

// How far a black line runs from (x, y) in steps of (dx, dy), across gaps of a few
// pixels (where the base's disc or the chosen height's line crosses a frame).
int blackRun(const QImage& image, int x, int y, int dx, int dy) {
    constexpr int kGap = 12;
    int length = 0;
    for (int i = 0, gap = 0; gap <= kGap; ++i) {
        if (black(image, x + i * dx, y + i * dy)) {
            length = i + 1;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return length;
}

// Every black rectangle frame at least `minimum` pixels on each side whose inside is a
// whole number of square cells: 61 by 31 (a top view, y across and x down) or 31 by 61
// (the side view, x across and z down). In reading order.
std::vector<Panel> findPanels(const QImage& image, int minimum = 60) {
    std::vector<Panel> panels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!black(image, x, y) || black(image, x - 1, y) || black(image, x, y - 1)) {
                continue;
            }
            const int width = blackRun(image, x, y, 1, 0);
            if (width < minimum) {
                continue;
            }
            const int height =
                std::max(blackRun(image, x, y, 0, 1), blackRun(image, x + width - 1, y, 0, 1));
            if (height < minimum) {
                continue;
            }
            int bottom = 0;
            for (int i = 0; i < width; ++i) {
                bottom += black(image, x + i, y + height - 1) ? 1 : 0;
            }
            if (bottom < width * 9 / 10) {
                continue;
            }
            for (const auto& [across, down] : {std::pair{61, 31}, std::pair{31, 61}}) {
                if ((width - 1) % across == 0 && (height - 1) % down == 0 &&
                    (width - 1) / across == (height - 1) / down) {
                    panels.push_back({QRect(x, y, width, height), across, down});
                }
            }
        }
    }
    return panels;
}

// The map's cell colours: reachable, or not.
constexpr QRgb kReachable = qRgb(31, 78, 156);
constexpr QRgb kUnreachable = qRgb(236, 236, 236);

// Each cell of a panel against the listing. reachable(column, row) is what the listing
// says of the cell; the base's disc covers the cells next to base (column, row), and
// skipRow (the chosen height across the side view) is drawn over.
template <typename Reachable>
int wrongCells(const QImage& image, const Panel& panel, QPoint base, int skipRow,
               Reachable reachable) {
    int wrong = 0;
    for (int row = 0; row < panel.down; ++row) {
        for (int column = 0; column < panel.across; ++column) {
            if ((std::abs(column - base.x()) <= 1 && std::abs(row - base.y()) <= 1) ||
                row == skipRow) {
                continue;
            }
            const QRgb pixel = image.pixel(panel.centre(column, row));
            const bool filled = pixel == kReachable;
            if ((!filled && pixel != kUnreachable) || filled != reachable(column, row)) {
                ++wrong;
            }
        }
    }
    return wrong;
}

// The listing of `alcance --tsv`, as a set of (x, y, z).
std::set<std::tuple<int, int, int>> reachableTargets(const QString& listing) {
    std::set<std::tuple<int, int, int>> targets;
    for (const QString& row : listing.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = row.split('\t');
        targets.insert({f[0].toInt(), f[1].toInt(), f[2].toInt()});
    }
    return targets;
}

}  // namespace

class PictureTest : public QObject {
    Q_OBJECT
  private slots:
    void pngIsTheForwardScreensDrawing_data();
    void pngIsTheForwardScreensDrawing();
    void pngIsTheInverseScreensDrawing();
    void pngPixels();
    void svgLinesPerColour_data();
    void svgLinesPerColour();
    void sizes_data();
    void sizes();
    void noSolutionWritesNothing();
    void failedWritesLeaveNothing_data();
    void failedWritesLeaveNothing();
    void replacesAnExistingFile();
    void oneFilePerLine();
    void oneFilePerLineInverse();
    void manyPicturesInInputOrder();
    void failedPictureStopsInInputOrder_data();
    void failedPictureStopsInInputOrder();
    void workspaceCountsPerHeight();
    void workspaceOneHeight();
    void workspaceMapFile();
    void workspaceMapIsTheListing_data();
    void workspaceMapIsTheListing();
    void svgHasItsViewBox_data();
    void svgHasItsViewBox();
    void gripperOption_data();
    void gripperOption();
    void keysAsTheScreensShowThem();
    void printPalette_data();
    void printPalette();
    void posesTheScreenCannotShow_data();
    void posesTheScreenCannotShow();
};

void PictureTest::pngIsTheForwardScreensDrawing_data() {
    QTest::addColumn<QList<int>>("pose");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QSize>("size");

    QTest::newRow("home, normal size") << QList<int>{0, 90, -90, 0} << false << QSize(675, 485);
    QTest::newRow("pose, gripper closed") << QList<int>{30, 60, -45, 20} << true << QSize(675, 485);
    QTest::newRow("wide area") << QList<int>{-45, 120, -100, 50} << false << QSize(1000, 420);
    QTest::newRow("tall area") << QList<int>{45, 45, -20, -35} << true << QSize(500, 700);
}

// The screen is driven as a user would: start, bars, gripper; its drawing area is
// grabbed through its own paint and compared with the file.
void PictureTest::pngIsTheForwardScreensDrawing() {
    QFETCH(QList<int>, pose);
    QFETCH(bool, closed);
    QFETCH(QSize, size);

    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    cinematica::frmDirecta& screen = screens.directa();
    screens.navigate(screens.principal(), screen);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    normalSize(screen, size);
    child<QPushButton>(screen, "cmdIni")->click();
    const char* bars[] = {"vsCintura", "vshombro", "vscodo", "vsmuñeca"};
    for (int i = 0; i < 4; ++i) {
        child<cinematica::VerticalBar>(screen, bars[i])->setBarValue(pose[i]);
    }
    if (closed) {
        child<QPushButton>(screen, "cmdPinza")->click();
    }
    runEvents();
    const QImage onScreen = drawingArea(screen);
    QCOMPARE(onScreen.size(), size);

    QTemporaryDir dir;
    const QString path = dir.filePath("pose.png");
    QStringList args{"dibujar"};
    for (int angle : pose) {
        args << QString::number(angle);
    }
    args << "--tamaño" << QStringLiteral("%1x%2").arg(size.width()).arg(size.height()) << "-o"
         << path;
    if (closed) {
        args << "--pinza"
             << "cerrada";
    }
    const Run run = runCalculator(args);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.code, 0);
    const QImage file(path);
    QCOMPARE(file.size(), size);
    QCOMPARE(differingPixels(file.convertToFormat(QImage::Format_RGB32), onScreen), 0);
}

// The inverse screen after "&Iniciar" shows the pose found for (18, 0, 12); restored
// (not maximised), its drawing area is the size inversa -o draws at unless told.
void PictureTest::pngIsTheInverseScreensDrawing() {
    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    cinematica::frmInversa& screen = screens.inversa();
    screens.navigate(screens.principal(), screen);
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.setWindowState(Qt::WindowNoState);
    runEvents();
    child<QPushButton>(screen, "cmdIni")->click();
    runEvents();
    const QImage onScreen = drawingArea(screen);

    QTemporaryDir dir;
    const QString path = dir.filePath("objetivo.png");
    const Run run = runCalculator({"inversa", "18", "0", "12", "-o", path});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    const QImage file(path);
    QCOMPARE(onScreen.size(), QSize(751, 505));
    QCOMPARE(file.size(), onScreen.size());
    QCOMPARE(differingPixels(file.convertToFormat(QImage::Format_RGB32), onScreen), 0);
}

// The joint discs are black at their centres, the area around the picture is the
// drawing area's background, and the open and closed grippers differ.
void PictureTest::pngPixels() {
    QTemporaryDir dir;
    const QString open = dir.filePath("abierta.png");
    const QString closed = dir.filePath("cerrada.png");
    QCOMPARE(runCalculator({"dibujar", "0", "90", "-90", "0", "-o", open}).code, 0);
    QCOMPARE(
        runCalculator({"dibujar", "0", "90", "-90", "0", "--pinza", "cerrada", "-o", closed}).code,
        0);
    const QImage image(open);
    const QSize size(675, 485);
    QCOMPARE(image.size(), size);
    // Shoulder (0, 0, 0), elbow (0, 0, 12) and wrist (0, 10, 12) in the forward naming.
    const double c = 0.866024791582939, s = 0.5000010603626028;
    // The link lines cross the discs; much of each disc (radius 6.75 pixels) stays black.
    for (const QPointF view : {QPointF(0, 0), QPointF(0, 12), QPointF(10 * c, 12 - 10 * s)}) {
        const QPoint centre = pixelOf(view.x(), view.y(), size);
        int black = 0;
        for (int dy = -5; dy <= 5; ++dy) {
            for (int dx = -5; dx <= 5; ++dx) {
                black += image.pixel(centre + QPoint(dx, dy)) == qRgb(0, 0, 0) ? 1 : 0;
            }
        }
        QVERIFY2(black >= 20, qPrintable(QStringLiteral("%1 black pixels").arg(black)));
    }
    // Far from every joint, none.
    int stray = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 675; ++x) {
            stray += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        }
    }
    QCOMPARE(stray, 0);
    const QColor background = QApplication::palette().color(QPalette::Button);
    for (const QPoint corner : {QPoint(0, 0), QPoint(674, 0), QPoint(0, 484), QPoint(674, 484)}) {
        QCOMPARE(QColor(image.pixel(corner)), background);
    }
    // Halfway up the vertical axis's visible part, above the arm: grey.
    const QPoint axis = pixelOf(0, 18, size);
    QCOMPARE(QColor(image.pixel(axis)).red(), QColor(image.pixel(axis)).blue());
    QVERIFY(differingPixels(image, QImage(closed)) > 0);
}

void PictureTest::svgLinesPerColour_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("home") << QStringList{"dibujar", "0", "90", "-90", "0"};
    QTest::newRow("closed") << QStringList{"dibujar", "30",      "60",     "-45",
                                           "20",      "--pinza", "cerrada"};
    QTest::newRow("inverse") << QStringList{"inversa", "18", "-5", "12"};
}

// Grid: 12 white lines and 2 grey ones plus the grey axis; the links 12 edges each in
// blue, green and red; the fingers 4 boxes of 12 in magenta; 4 joint discs.
void PictureTest::svgLinesPerColour() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString path = dir.filePath("dibujo.SVG");
    const Run run = runCalculator(args + QStringList{"-o", path});
    QCOMPARE(run.code, 0);
    const SvgShapes svg = readSvg(path);
    QVERIFY(svg.wellFormed);
    const std::map<QString, int> expected{{"#ffffff", 12}, {"#b4b4b4", 3},  {"#0000ff", 12},
                                          {"#00ff00", 12}, {"#ff0000", 12}, {"#ff00ff", 48}};
    QCOMPARE(svg.linesByColour, expected);
    QCOMPARE(svg.discs, 4);
}

void PictureTest::sizes_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QSize>("size");
    QTest::newRow("default") << QString() << QString() << QSize(675, 485);
    QTest::newRow("tamaño") << "--tamaño"
                            << "1024x768" << QSize(1024, 768);
    QTest::newRow("tamano") << "--tamano"
                            << "320X200" << QSize(320, 200);
    QTest::newRow("equals") << "--tamaño=10x4096" << QString() << QSize(10, 4096);
    QTest::newRow("one pixel") << "--tamano"
                               << "1x1" << QSize(1, 1);
}

void PictureTest::sizes() {
    QFETCH(QString, option);
    QFETCH(QString, value);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QStringList args{"dibujar", "0", "90", "-90", "0", "-o", path};
    if (!option.isEmpty()) {
        args << option;
    }
    if (!value.isEmpty()) {
        args << value;
    }
    QCOMPARE(runCalculator(args).code, 0);
    QCOMPARE(QImage(path).size(), size);
}

void PictureTest::noSolutionWritesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("no.png");
    const Run run = runCalculator({"inversa", "18", "19", "12", "-o", path});
    QCOMPARE(run.code, Calculator::kNoSolution);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QStringLiteral("cinematica-calc: (18, 19, 12): NO hay solución; no se "
                                     "escribe \"%1\"\n")
                          .arg(path));
    QCOMPARE(filesIn(dir.path()), QStringList());
}

void PictureTest::failedWritesLeaveNothing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "falta/p.png"
                                    << "la carpeta no existe";
    QTest::newRow("a folder") << "carpeta.png"
                              << "es una carpeta";
    QTest::newRow("under a file") << "archivo.txt/p.png"
                                  << "una parte de la ruta no es una carpeta";
}

// The write fails before or while the file is written: one line naming the path, the
// picture code, and the folder holds just what it held before.
void PictureTest::failedWritesLeaveNothing() {
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("carpeta.png"));
    QFile file(dir.filePath("archivo.txt"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList before = filesIn(dir.path());

    const QString path = dir.filePath(target);
    const Run run = runCalculator({"dibujar", "0", "90", "-90", "0", "-o", path});
    QCOMPARE(run.code, Calculator::kPictureNotWritten);
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith(
                 QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": ").arg(path)),
             qPrintable(run.err));
    QCOMPARE(run.err,
             QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": %2\n").arg(path, reason));
    QCOMPARE(filesIn(dir.path()), before);
    QVERIFY(QFileInfo(dir.filePath("carpeta.png")).isDir());
    QVERIFY(QDir(dir.filePath("carpeta.png")).isEmpty());
}

// A picture written over an older one replaces it whole, and leaves no temporary file.
void PictureTest::replacesAnExistingFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    QCOMPARE(runCalculator({"dibujar", "0", "90", "-90", "0", "-o", path}).code, 0);
    QCOMPARE(filesIn(dir.path()), QStringList{"p.png"});
    QCOMPARE(QImage(path).size(), QSize(675, 485));
}

// Named by input line, blank and bad lines taking their numbers with them.
void PictureTest::oneFilePerLine() {
    QTemporaryDir dir;
    const Run run = runCalculator({"dibujar", "--tsv", "-o", dir.path() + "/", "--tamaño", "70x70"},
                                  "0 90 -90 0\n\n30 60 -45 x\n30 60 -45 20\n");
    QCOMPARE(run.code, Calculator::kBadInput);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err,
             QStringLiteral("cinematica-calc: línea 3, campo 4 (muñeca): \"x\" no es un número\n"));
    QCOMPARE(filesIn(dir.path()), (QStringList{"linea-000001.png", "linea-000004.png"}));
    QCOMPARE(QImage(dir.filePath("linea-000004.png")).size(), QSize(70, 70));

    // The same pose as a single picture gives the same file.
    const QString single = dir.filePath("sola.png");
    QCOMPARE(
        runCalculator({"dibujar", "30", "60", "-45", "20", "--tamaño", "70x70", "-o", single}).code,
        0);
    QCOMPARE(differingPixels(QImage(single), QImage(dir.filePath("linea-000004.png"))), 0);

    // SVG by --formato, into a folder named without the slash.
    QTemporaryDir svgDir;
    QCOMPARE(
        runCalculator({"dibujar", "--tsv", "--formato", "svg", "-o", svgDir.path()}, "0 90 -90 0\n")
            .code,
        0);
    QCOMPARE(filesIn(svgDir.path()), QStringList{"linea-000001.svg"});
    QVERIFY(readSvg(svgDir.filePath("linea-000001.svg")).wellFormed);

    // A folder that is not there: nothing is read or written.
    const Run missing =
        runCalculator({"dibujar", "--tsv", "-o", dir.filePath("falta/")}, "0 90 -90 0\n");
    QCOMPARE(missing.code, Calculator::kPictureNotWritten);
    QCOMPARE(missing.err, QStringLiteral("cinematica-calc: no se pudo escribir en \"%1\": la "
                                         "carpeta no existe\n")
                              .arg(dir.filePath("falta/")));
    // A file where the folder should be is named as such.
    const Run notAFolder =
        runCalculator({"dibujar", "--tsv", "-o", dir.filePath("sola.png")}, "0 90 -90 0\n");
    QCOMPARE(notAFolder.code, Calculator::kPictureNotWritten);
    QCOMPARE(notAFolder.err, QStringLiteral("cinematica-calc: no se pudo escribir en \"%1\": "
                                            "no es una carpeta\n")
                                 .arg(dir.filePath("sola.png")));
}

void PictureTest::oneFilePerLineInverse() {
    QTemporaryDir dir;
    const Run run =
        runCalculator({"inversa", "--tsv", "-o", dir.path()}, "18 0 12\n18 19 12\n0 0 27\n");
    QCOMPARE(run.code, Calculator::kNoSolution);
    QCOMPARE(run.err, QStringLiteral("cinematica-calc: línea 2: NO hay solución; no se escribe "
                                     "\"%1/linea-000002.png\"\n")
                          .arg(dir.path()));
    QCOMPARE(filesIn(dir.path()), (QStringList{"linea-000001.png", "linea-000003.png"}));
    QCOMPARE(QImage(dir.filePath("linea-000003.png")).size(), QSize(751, 505));

    // An unreadable line outranks one without solution.
    QTemporaryDir second;
    const Run both =
        runCalculator({"inversa", "--tsv", "-o", second.path()}, "18 19 12\n1 2 tres\n");
    QCOMPARE(both.code, Calculator::kBadInput);
    QCOMPARE(both.err.count('\n'), 2);
    QCOMPARE(filesIn(second.path()), QStringList());
}

// A long sheet: the pictures are made several at a time, each the same file as the
// pose's single picture, under its own line's name.
void PictureTest::manyPicturesInInputOrder() {
    QTemporaryDir dir;
    QString input;
    QStringList names;
    for (int i = 0; i < 64; ++i) {
        input +=
            QStringLiteral("%1 %2 %3 %4\n").arg(i % 91 - 45).arg(45 + i).arg(-100 + i).arg(50 - i);
        names << QStringLiteral("linea-%1.png").arg(i + 1, 6, 10, QChar('0'));
    }
    const Run run =
        runCalculator({"dibujar", "--tsv", "--tamaño", "120x90", "-o", dir.path()}, input);
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(filesIn(dir.path()), names);
    QTemporaryDir single;
    const QStringList lines = input.split('\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); i += 9) {
        const QString path = single.filePath(QStringLiteral("%1.png").arg(i));
        QCOMPARE(runCalculator(QStringList{"dibujar"} + lines[i].split(' ') +
                               QStringList{"--tamaño", "120x90", "-o", path})
                     .code,
                 0);
        QFile a(path), b(dir.filePath(names[i]));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), qPrintable(names[i]));
    }
}

void PictureTest::failedPictureStopsInInputOrder_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("good");
    QTest::newRow("dibujar") << "dibujar"
                             << "0 90 -90 0";
    QTest::newRow("inversa") << "inversa"
                             << "18 0 12";
}

// Line 3's picture cannot be written (a folder has its name): what is said is what a run
// one line at a time says, in order: line 2's error, then line 3's failure, and nothing
// of the lines after it (line 4 is read while line 3's picture is still being written).
void PictureTest::failedPictureStopsInInputOrder() {
    QFETCH(QString, command);
    QFETCH(QString, good);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("linea-000003.png"));
    QString input = good + "\nuno dos\n" + good + "\ncuatro\n";
    for (int i = 0; i < 40; ++i) {
        input += good + "\n";
    }
    input += "tres\n";
    const Run run = runCalculator({command, "--tsv", "-o", dir.path()}, input);
    QCOMPARE(run.code, Calculator::kPictureNotWritten);
    const QStringList errors = run.err.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith(QString::fromUtf8("cinematica-calc: línea 2, campo 3")),
             qPrintable(errors[0]));
    QCOMPARE(errors[1],
             QStringLiteral("cinematica-calc: no se pudo escribir \"%1/linea-000003.png\": "
                            "es una carpeta")
                 .arg(dir.path()));
    QVERIFY(QFileInfo(dir.filePath("linea-000001.png")).isFile());
}

// Every reachable target once, with the candidate the search accepts, and as many per
// height as a sweep of the search finds.
void PictureTest::workspaceCountsPerHeight() {
    const Run run = runCalculator({"alcance", "--tsv"});
    QCOMPARE(run.code, 0);
    QCOMPARE(run.err, QString());
    std::map<int, int> perHeight;
    int rows = 0;
    for (const QString& row : run.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = row.split('\t');
        QCOMPARE(f.size(), 4);
        ++perHeight[f[2].toInt()];
        ++rows;
        if (rows % 97 == 0) {
            // A sample of the rows against the search itself.
            const cinematica::Solution s =
                cinematica::BuscarSolucion(f[0].toFloat(), f[1].toFloat(), f[2].toFloat());
            QVERIFY(s.found);
            QCOMPARE(f[3].toInt(), s.candidate);
        }
    }
    QCOMPARE(rows, 10677);
    int total = 0;
    for (int z = -30; z <= 30; ++z) {
        int n = 0;
        for (int x = 0; x <= 30; ++x) {
            for (int y = -30; y <= 30; ++y) {
                n += cinematica::BuscarSolucion(float(x), float(y), float(z)).found ? 1 : 0;
            }
        }
        QVERIFY2(perHeight[z] == n, qPrintable(QStringLiteral("z = %1").arg(z)));
        total += n;
    }
    QCOMPARE(total, 10677);
}

void PictureTest::workspaceOneHeight() {
    const Run all = runCalculator({"alcance", "--tsv"});
    const Run one = runCalculator({"alcance", "--tsv", "--z", "12"});
    QCOMPARE(one.code, 0);
    QStringList expected;
    for (const QString& row : all.out.split('\n', Qt::SkipEmptyParts)) {
        if (row.section('\t', 2, 2) == "12") {
            expected << row;
        }
    }
    QVERIFY(!expected.isEmpty());
    QCOMPARE(one.out.split('\n', Qt::SkipEmptyParts), expected);
    // Nothing is reachable this low, which is an answer, not an error.
    const Run lowest = runCalculator({"alcance", "--tsv", "--z", "-30"});
    QCOMPARE(lowest.code, 0);
    QCOMPARE(lowest.err, QString());
    QCOMPARE(lowest.out, QString());
}

void PictureTest::workspaceMapFile() {
    QTemporaryDir dir;
    for (const QStringList& extra : {QStringList{}, QStringList{"--z", "5"}}) {
        const QString png = dir.filePath("mapa.png");
        const QString svg = dir.filePath("mapa.svg");
        QCOMPARE(runCalculator(QStringList{"alcance", "-o", png} + extra).code, 0);
        QCOMPARE(runCalculator(QStringList{"alcance", "-o", svg} + extra).code, 0);
        const QImage image(png);
        QVERIFY(!image.isNull());
        QVERIFY(readSvg(svg).wellFormed);
        // The reachable cells are one shape a panel (and the legend's), not one a cell.
        QVERIFY2(filledShapes(svg, QStringLiteral("#1f4e9c")) <= 63,
                 qPrintable(QString::number(filledShapes(svg, QStringLiteral("#1f4e9c")))));
        // Filled cells are there: the map's dark blue.
        int filled = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                filled += image.pixel(x, y) == qRgb(31, 78, 156) ? 1 : 0;
            }
        }
        QVERIFY(filled > 1000);
    }
}

void PictureTest::workspaceMapIsTheListing_data() {
    QTest::addColumn<QStringList>("height");
    QTest::newRow("every height") << QStringList{};
    QTest::newRow("one height") << QStringList{"--z", "5"};
    QTest::newRow("lowest height") << QStringList{"--z", "-30"};
}

// The map read back cell by cell: one top view per height, from z = 30 down to -30, x
// upwards and y to the left, and a side view (x to the right, z upwards) of whatever
// some y reaches, each cell filled exactly where the listing has a target.
void PictureTest::workspaceMapIsTheListing() {
    QFETCH(QStringList, height);
    QTemporaryDir dir;
    const QString file = dir.filePath("mapa.png");
    const Run drawn = runCalculator(QStringList{"alcance", "-o", file} + height);
    QCOMPARE(drawn.code, 0);
    QCOMPARE(drawn.err, QString());
    const Run listed = runCalculator(QStringList{"alcance", "--tsv"});
    QCOMPARE(listed.code, 0);
    const auto targets = reachableTargets(listed.out);
    QCOMPARE(int(targets.size()), 10677);

    const QImage image = QImage(file).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    std::vector<Panel> tops, sides;
    for (const Panel& panel : findPanels(image)) {
        (panel.across == 61 ? tops : sides).push_back(panel);
    }
    QCOMPARE(int(sides.size()), 1);
    std::vector<int> heights;
    if (height.isEmpty()) {
        for (int z = 30; z >= -30; --z) {
            heights.push_back(z);
        }
    } else {
        heights.push_back(height[1].toInt());
    }
    QCOMPARE(tops.size(), heights.size());
    // Reading order is the order of the heights.
    std::sort(tops.begin(), tops.end(), [](const Panel& a, const Panel& b) {
        return std::pair(a.frame.top(), a.frame.left()) < std::pair(b.frame.top(), b.frame.left());
    });
    for (std::size_t i = 0; i < tops.size(); ++i) {
        const int z = heights[i];
        // Column 0 is y = 30, row 0 is x = 30; the base is at x = y = 0.
        const int wrong = wrongCells(image, tops[i], QPoint(30, 30), -1, [&](int column, int row) {
            return targets.contains({30 - row, 30 - column, z});
        });
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("z = %1: %2 cells").arg(z).arg(wrong)));
    }
    // Column 0 is x = 0, row 0 is z = 30.
    const int chosenRow = height.isEmpty() ? -1 : 30 - height[1].toInt();
    const int wrong =
        wrongCells(image, sides[0], QPoint(0, 30), chosenRow, [&](int column, int row) {
            for (int y = -30; y <= 30; ++y) {
                if (targets.contains({column, y, 30 - row})) {
                    return true;
                }
            }
            return false;
        });
    QVERIFY2(wrong == 0, qPrintable(QStringLiteral("side view: %1 cells").arg(wrong)));
}

void PictureTest::svgHasItsViewBox_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("size");
    QTest::newRow("pose") << QStringList{"dibujar", "0", "90", "-90", "0"} << QSize(675, 485);
    QTest::newRow("pose, own size")
        << QStringList{"dibujar", "0", "90", "-90", "0", "--tamaño", "300x200"} << QSize(300, 200);
    QTest::newRow("target") << QStringList{"inversa", "18", "0", "12"} << QSize(751, 505);
    QTest::newRow("workspace map") << QStringList{"alcance"} << QSize(1322, 1824);
}

// The drawing's coordinates are its pixels: the SVG says so in its viewBox, so that it
// scales as a whole to whatever size it is shown or printed at, and prints at the size
// it has on the screen.
void PictureTest::svgHasItsViewBox() {
    QFETCH(QStringList, args);
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const QString path = dir.filePath("dibujo.svg");
    QCOMPARE(runCalculator(args + QStringList{"-o", path}).code, 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    while (!xml.isStartElement() && !xml.atEnd()) {
        xml.readNext();
    }
    QCOMPARE(xml.name(), QStringLiteral("svg"));
    QCOMPARE(xml.attributes().value(QStringLiteral("viewBox")).toString(),
             QStringLiteral("0 0 %1 %2").arg(size.width()).arg(size.height()));
    // Printed at the screen's 96 pixels an inch.
    const auto millimetres = [&](const char* name) {
        QString text = xml.attributes().value(QString::fromLatin1(name)).toString();
        return text.endsWith("mm") ? text.chopped(2).toDouble() : -1.0;
    };
    QVERIFY(qAbs(millimetres("width") - size.width() * 25.4 / 96) < 0.001);
    QVERIFY(qAbs(millimetres("height") - size.height() * 25.4 / 96) < 0.001);
}

void PictureTest::gripperOption_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("png") << "png";
    QTest::newRow("svg") << "svg";
}

// "--pinza abierta" is the gripper as it is drawn without the option; "cerrada" another.
void PictureTest::gripperOption() {
    QFETCH(QString, format);
    QTemporaryDir dir;
    const QStringList pose{"dibujar", "30", "60", "-45", "20"};
    const auto draw = [&](const QString& name, const QStringList& extra) {
        const QString path = dir.filePath(name + "." + format);
        const Run run = runCalculator(pose + extra + QStringList{"-o", path});
        QFile file(path);
        return run.code == 0 && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray plain = draw("sin-opcion", {});
    const QByteArray open = draw("abierta", {"--pinza", "abierta"});
    const QByteArray closed = draw("cerrada", {"--pinza", "cerrada"});
    QVERIFY(!plain.isEmpty());
    QCOMPARE(open, plain);
    QVERIFY(!closed.isEmpty());
    QVERIFY(closed != open);
}

// --tsv --como-pantalla answers each case with the texts the screens' own boxes show
// after the bars are set to it: the forward screen's x, y, z, and the inverse screen's
// verdict and joint angles.
void PictureTest::keysAsTheScreensShowThem() {
    cinematica::Variables variables;
    cinematica::ScreenSet screens(variables);
    const QList<QList<int>> poses{{30, 60, -45, 20},
                                  {0, 90, -90, 0},
                                  {-45, 120, -100, 50},
                                  {45, 45, -20, -35},
                                  {-7, 81, -33, 12}};
    const QList<QList<int>> targets{{18, 0, 12}, {18, 19, 12}, {0, 0, 27},
                                    {22, -9, 3}, {30, 0, 0},   {5, 5, 20}};

    QString input, expected;
    cinematica::frmDirecta& directa = screens.directa();
    screens.navigate(screens.principal(), directa);
    QVERIFY(QTest::qWaitForWindowExposed(&directa));
    child<QPushButton>(directa, "cmdIni")->click();
    const char* bars[] = {"vsCintura", "vshombro", "vscodo", "vsmuñeca"};
    for (const QList<int>& pose : poses) {
        QStringList fields;
        for (int i = 0; i < 4; ++i) {
            child<cinematica::VerticalBar>(directa, bars[i])->setBarValue(pose[i]);
            fields << QString::number(pose[i]);
        }
        runEvents();
        input += fields.join(' ') + '\n';
        for (const char* box : {"cx", "cy", "cz"}) {
            fields << child<QLineEdit>(directa, box)->text();
        }
        expected += fields.join('\t') + '\n';
    }
    const Run forward = runCalculator({"directa", "--tsv", "--como-pantalla"}, input);
    QCOMPARE(forward.code, 0);
    QCOMPARE(forward.err, QString());
    QCOMPARE(forward.out, expected);

    input.clear();
    expected.clear();
    cinematica::frmInversa& inversa = screens.inversa();
    screens.navigate(directa, inversa);
    QVERIFY(QTest::qWaitForWindowExposed(&inversa));
    child<QPushButton>(inversa, "cmdIni")->click();
    for (const QList<int>& target : targets) {
        QStringList fields;
        const char* targetBars[] = {"vsX", "vsY", "vsZ"};
        for (int i = 0; i < 3; ++i) {
            child<cinematica::VerticalBar>(inversa, targetBars[i])->setBarValue(target[i]);
            fields << QString::number(target[i]);
        }
        runEvents();
        input += fields.join(' ') + '\n';
        const QString verdict = child<QLabel>(inversa, "lblSol")->text();
        fields << verdict;
        if (verdict.startsWith("SI")) {
            for (const char* box : {"txtcintura", "txthombro", "txtcodo", "txtmuñeca"}) {
                fields << child<QLineEdit>(inversa, box)->text();
            }
        }
        expected += fields.join('\t') + '\n';
    }
    QVERIFY(expected.contains("NO hay"));
    const Run inverse = runCalculator({"inversa", "--tsv", "--como-pantalla"}, input);
    QCOMPARE(inverse.code, 0);
    QCOMPARE(inverse.err, QString());
    QCOMPARE(inverse.out, expected);
}

void PictureTest::printPalette_data() {
    QTest::addColumn<QStringList>("args");
    QTest::newRow("pose") << QStringList{"dibujar", "30", "60", "-45", "20"};
    QTest::newRow("closed gripper")
        << QStringList{"dibujar", "-45", "120", "-100", "50", "--pinza", "cerrada"};
    QTest::newRow("target") << QStringList{"inversa", "18", "-5", "12"};
}

// --para-imprimir: the same drawing on white paper, every line in a colour whose grey on
// a black-and-white copy stays apart from the paper's and from every other line's.
void PictureTest::printPalette() {
    QFETCH(QStringList, args);
    QTemporaryDir dir;
    const QString svg = dir.filePath("hoja.svg");
    const QString png = dir.filePath("hoja.png");
    const QString screen = dir.filePath("pantalla.svg");
    QCOMPARE(runCalculator(args + QStringList{"--para-imprimir", "-o", svg}).code, 0);
    QCOMPARE(runCalculator(args + QStringList{"--para-imprimir", "-o", png}).code, 0);
    QCOMPARE(runCalculator(args + QStringList{"-o", screen}).code, 0);

    // The same shapes as the screen's drawing, colour for colour.
    const SvgShapes printed = readSvg(svg);
    const SvgShapes onScreen = readSvg(screen);
    QVERIFY(printed.wellFormed);
    QCOMPARE(printed.discs, onScreen.discs);
    QCOMPARE(printed.linesByColour.size(), onScreen.linesByColour.size());
    std::vector<int> counts, screenCounts;
    for (const auto& [colour, n] : printed.linesByColour) {
        counts.push_back(n);
    }
    for (const auto& [colour, n] : onScreen.linesByColour) {
        screenCounts.push_back(n);
    }
    std::sort(counts.begin(), counts.end());
    std::sort(screenCounts.begin(), screenCounts.end());
    QCOMPARE(counts, screenCounts);

    // Greys on a black-and-white copy.
    const auto grey = [](const QColor& c) {
        return 0.299 * c.red() + 0.587 * c.green() + 0.114 * c.blue();
    };
    std::vector<double> greys{255.0};  // the paper
    for (const auto& [colour, n] : printed.linesByColour) {
        greys.push_back(grey(QColor(colour)));
    }
    std::sort(greys.begin(), greys.end());
    for (std::size_t i = 1; i < greys.size(); ++i) {
        QVERIFY2(greys[i] - greys[i - 1] >= 25,
                 qPrintable(QStringLiteral("%1 and %2").arg(greys[i - 1]).arg(greys[i])));
    }

    const QImage image(png);
    for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1)}) {
        QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
    }
}

void PictureTest::posesTheScreenCannotShow_data() {
    QTest::addColumn<QStringList>("pose");
    QTest::addColumn<QString>("warning");
    QTest::newRow("within every bar") << QStringList{"-45", "120", "-100", "50"} << QString();
    QTest::newRow("at the other ends") << QStringList{"45", "45", "-20", "-35"} << QString();
    QTest::newRow("waist too far")
        << QStringList{"46", "90", "-90", "0"} << "(46, 90, -90, 0): cintura 46 fuera de -45 a 45";
    QTest::newRow("shoulder too low") << QStringList{"0", "44.5", "-90", "0"}
                                      << "(0, 44.5, -90, 0): hombro 44.5 fuera de 45 a 120";
    QTest::newRow("elbow too high")
        << QStringList{"0", "90", "-19", "0"} << "(0, 90, -19, 0): codo -19 fuera de -100 a -20";
    QTest::newRow("wrist, the first named of two")
        << QStringList{"0", "90", "-90", "51"} << "(0, 90, -90, 51): muñeca 51 fuera de -35 a 50";
}

// A pose no bar of the forward screen can be set to is drawn all the same, with one line
// of warning; the run still succeeds.
void PictureTest::posesTheScreenCannotShow() {
    QFETCH(QStringList, pose);
    QFETCH(QString, warning);
    const QString prefix = QStringLiteral(
        "cinematica-calc: aviso: la pantalla de cinemática directa no puede "
        "mostrar la pose ");
    QTemporaryDir dir;
    const Run single =
        runCalculator(QStringList{"dibujar"} + pose + QStringList{"-o", dir.filePath("p.png")});
    QCOMPARE(single.code, 0);
    QCOMPARE(single.err, warning.isEmpty() ? QString() : prefix + warning + "\n");
    QVERIFY(!QImage(dir.filePath("p.png")).isNull());

    const Run lines =
        runCalculator({"dibujar", "--tsv", "-o", dir.path()}, "\n" + pose.join(' ') + "\n");
    QCOMPARE(lines.code, 0);
    QCOMPARE(lines.err, warning.isEmpty() ? QString()
                                          : QString(prefix).replace(
                                                "aviso:", QString::fromUtf8("línea 2: aviso:")) +
                                                warning + "\n");
    QVERIFY(!QImage(dir.filePath("linea-000002.png")).isNull());
}

QTEST_MAIN(PictureTest)
#include "PictureTest.moc"
