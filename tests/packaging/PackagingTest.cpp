#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>
#include <set>

// Installs the build into a scratch prefix and builds the Debian package from it, then
// checks what a user's machine would receive: the programs, the desktop entry, the
// icons, and the package's files, control fields and dependencies.
namespace {

const QString kBuildDir = QStringLiteral(CINEMATICA_BUILD_DIR);
const QString kSourceDir = QStringLiteral(CINEMATICA_SOURCE_DIR);

QStringList expectedPrograms() {
    return QString::fromUtf8(CINEMATICA_PROGRAMS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

struct Run {
    int exitCode = -1;
    QString out;  // stdout and stderr together
};

// Runs a tool to its end; a tool that is missing or does not finish is a failed run.
Run run(const QString& program, const QStringList& args, const QString& workDir = {},
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    Run result;
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty() && !QFileInfo(program).isExecutable()) {
        result.out = program + QStringLiteral(": not found (make test installs it)");
        return result;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    if (!workDir.isEmpty())
        p.setWorkingDirectory(workDir);
    p.start(path.isEmpty() ? program : path, args);
    if (!p.waitForFinished(240000)) {
        p.kill();
        result.out = program + QStringLiteral(" did not finish");
        return result;
    }
    result.out = QString::fromUtf8(p.readAll());
    result.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return result;
}

// Every regular file under root, as paths relative to it.
std::set<QString> filesUnder(const QString& root) {
    std::set<QString> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.insert(QDir(root).relativeFilePath(it.next()));
    return files;
}

// Reads the [Desktop Entry] group of a desktop file into key -> value.
std::map<QString, QString> readDesktopEntry(const QString& path) {
    std::map<QString, QString> entry;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    bool inGroup = false;
    for (const QString& raw : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inGroup && eq > 0)
            entry[line.left(eq).trimmed()] = line.mid(eq + 1).trimmed();
    }
    return entry;
}

// The package names in a Depends field, without versions; for "a | b" both count.
std::set<QString> dependencyNames(const QString& depends) {
    std::set<QString> names;
    static const QRegularExpression separators(QStringLiteral("[,|]"));
    for (const QString& part : depends.split(separators, Qt::SkipEmptyParts)) {
        const QString name = part.trimmed().section(QLatin1Char(' '), 0, 0).section(':', 0, 0);
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

// A manual page as `man -l` shows it on an 80-column terminal, formatter warnings
// included.
QString renderedManualPage(const QString& page) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    const Run man = run(QStringLiteral("man"),
                        {QStringLiteral("--warnings"), QStringLiteral("-E"),
                         QStringLiteral("UTF-8"), QStringLiteral("-l"), page},
                        {}, env);
    return man.exitCode == 0 ? man.out : QStringLiteral("man failed: ") + man.out;
}

bool near(QRgb px, QRgb want, int tolerance) {
    return qAlpha(px) > 128 && std::abs(qRed(px) - qRed(want)) <= tolerance &&
           std::abs(qGreen(px) - qGreen(want)) <= tolerance &&
           std::abs(qBlue(px) - qBlue(want)) <= tolerance;
}

}  // namespace

class PackagingTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();

    void programsInstalled_data();
    void programsInstalled();
    void installedCalculatorAnswers_data();
    void installedCalculatorAnswers();
    void desktopEntryIsValid();
    void desktopEntryFields_data();
    void desktopEntryFields();
    void desktopEntryNamesInstalledFiles();
    void pngIcons_data();
    void pngIcons();
    void scalableIcon();

    void packageControlFields_data();
    void packageControlFields();
    void packageDependencies_data();
    void packageDependencies();
    void packageHoldsTheInstalledLayout();
    void packageFileModes();
    void packagedProgramsAreStripped();
    void lintianAcceptsThePackage();

    void manualPages_data();
    void manualPages();
    void calculatorManualPageNamesEveryOption();
    void changelogNamesThisVersion();

  private:
    QString installed(const QString& rel) const { return root_.filePath(rel); }
    QString debField(const QString& field) const;

    QTemporaryDir scratch_;
    QDir root_;
    QString deb_;
    QString debListing_;
};

void PackagingTest::initTestCase() {
    QVERIFY(scratch_.isValid());
    QVERIFY(QDir(scratch_.path()).mkpath(QStringLiteral("root")));
    root_ = QDir(scratch_.filePath(QStringLiteral("root")));

    const Run install =
        run(QStringLiteral(CINEMATICA_CMAKE),
            {QStringLiteral("--install"), kBuildDir, QStringLiteral("--prefix"), root_.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out));

    const QString pkgDir = scratch_.filePath(QStringLiteral("package"));
    const Run cpack =
        run(QStringLiteral(CINEMATICA_CPACK),
            {QStringLiteral("--config"), kBuildDir + QStringLiteral("/CPackConfig.cmake"),
             QStringLiteral("-B"), pkgDir});
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out));
    const QStringList debs = QDir(pkgDir).entryList({QStringLiteral("*.deb")}, QDir::Files);
    QVERIFY2(debs.size() == 1, qPrintable(debs.join(QLatin1Char(' '))));
    deb_ = QDir(pkgDir).filePath(debs.first());

    const Run listing = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), deb_});
    QVERIFY2(listing.exitCode == 0, qPrintable(listing.out));
    debListing_ = listing.out;
}

QString PackagingTest::debField(const QString& field) const {
    const Run r = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb_, field});
    return r.exitCode == 0 ? r.out.trimmed() : QString();
}

void PackagingTest::programsInstalled_data() {
    QTest::addColumn<QString>("program");
    if (expectedPrograms().isEmpty())
        QSKIP("no program is built yet");
    for (const QString& p : expectedPrograms())
        QTest::newRow(qPrintable(p)) << p;
}

// Each program sits in bin/, is executable, and finds every library it needs without
// pointing back into the build tree (a run path into the build would break the moment
// the build folder goes away).
void PackagingTest::programsInstalled() {
    QFETCH(QString, program);
    const QFileInfo info(installed(QStringLiteral("bin/") + program));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    QVERIFY(info.isExecutable());

    const Run dyn = run(QStringLiteral("readelf"), {QStringLiteral("-d"), info.filePath()});
    QCOMPARE(dyn.exitCode, 0);
    QVERIFY2(!dyn.out.contains(kBuildDir) && !dyn.out.contains(kSourceDir), qPrintable(dyn.out));

    const Run ldd = run(QStringLiteral("ldd"), {info.filePath()});
    QCOMPARE(ldd.exitCode, 0);
    QVERIFY2(!ldd.out.contains(QStringLiteral("not found")), qPrintable(ldd.out));
}

void PackagingTest::installedCalculatorAnswers_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("expected");
    if (!expectedPrograms().contains(QStringLiteral("cinematica-calc")))
        QSKIP("the calculator is not built");
    QTest::newRow("forward, home pose")
        << QStringList{"directa", "0", "90", "-90", "0"} << QStringLiteral("(0, 18, 12)");
    QTest::newRow("inverse, reachable")
        << QStringList{"inversa", "18", "0", "12"} << QStringLiteral("SI hay solución");
    QTest::newRow("inverse, out of reach")
        << QStringList{"inversa", "40", "0", "0"} << QStringLiteral("NO hay solución");
}

// The installed calculator runs from the prefix on its own, outside the build tree.
void PackagingTest::installedCalculatorAnswers() {
    QFETCH(QStringList, args);
    QFETCH(QString, expected);
    const Run r = run(installed(QStringLiteral("bin/cinematica-calc")), args);
    QVERIFY2(r.exitCode == 0, qPrintable(r.out));
    QVERIFY2(r.out.contains(expected), qPrintable(r.out));
}

void PackagingTest::desktopEntryIsValid() {
    const QString path = installed(QStringLiteral("share/applications/cinematica.desktop"));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    const Run v = run(QStringLiteral("desktop-file-validate"), {path});
    QVERIFY2(v.exitCode == 0, qPrintable(v.out));
    // Hints are advice; errors and warnings are faults.
    QVERIFY2(
        !v.out.contains(QStringLiteral("error:")) && !v.out.contains(QStringLiteral("warning:")),
        qPrintable(v.out));
}

void PackagingTest::desktopEntryFields_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("type") << "Type"
                          << "Application";
    QTest::newRow("name") << "Name" << QStringLiteral("Cinemática");
    QTest::newRow("exec") << "Exec"
                          << "cinematica";
    QTest::newRow("icon") << "Icon"
                          << "cinematica";
    QTest::newRow("terminal") << "Terminal"
                              << "false";
}

void PackagingTest::desktopEntryFields() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    const auto entry =
        readDesktopEntry(installed(QStringLiteral("share/applications/cinematica.desktop")));
    QVERIFY2(entry.count(key) == 1, qPrintable(key));
    QCOMPARE(entry.at(key), value);
}

// The menu entry launches an installed program, sorts under Education alone (one main
// category, so the program is listed once) with Robotics as an additional category, and
// carries a Spanish comment.
void PackagingTest::desktopEntryNamesInstalledFiles() {
    auto entry =
        readDesktopEntry(installed(QStringLiteral("share/applications/cinematica.desktop")));
    const QStringList categories = entry[QStringLiteral("Categories")].split(QLatin1Char(';'));
    // The main categories that freedesktop.org desktop menus are made of.
    const QStringList mainCategories = {
        "AudioVideo", "Audio",  "Video",   "Development", "Education", "Game",   "Graphics",
        "Network",    "Office", "Science", "Settings",    "System",    "Utility"};
    QStringList mainOnes;
    for (const QString& c : categories)
        if (mainCategories.contains(c))
            mainOnes << c;
    QCOMPARE(mainOnes, QStringList{QStringLiteral("Education")});
    QVERIFY(categories.contains(QStringLiteral("Robotics")));
    const QString comment = entry[QStringLiteral("Comment")];
    QVERIFY(comment.contains(QStringLiteral("Cinemática")));
    QVERIFY(comment.contains(QStringLiteral("brazo robot")));

    const QString exec = entry[QStringLiteral("Exec")].section(QLatin1Char(' '), 0, 0);
    if (expectedPrograms().contains(QStringLiteral("cinematica"))) {
        QVERIFY2(QFileInfo(installed(QStringLiteral("bin/") + exec)).isExecutable(),
                 qPrintable(exec));
    }
    const QString icon = entry[QStringLiteral("Icon")];
    QVERIFY(QFileInfo::exists(
        installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(icon))));
}

void PackagingTest::pngIcons_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("48") << 48;
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
}

// Each size folder holds an image of that size that shows the arm: its blue first link
// and magenta gripper must be there, not a blank or a stray picture.
void PackagingTest::pngIcons() {
    QFETCH(int, size);
    const QString path =
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/cinematica.png").arg(size));
    QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), QSize(size, size));
    image = image.convertToFormat(QImage::Format_ARGB32);
    int blue = 0, magenta = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb px = image.pixel(x, y);
            blue += near(px, qRgb(0, 0, 255), 60);
            magenta += near(px, qRgb(255, 0, 255), 60);
        }
    }
    QVERIFY2(blue > 0, "no blue link in the icon");
    QVERIFY2(magenta > 0, "no magenta gripper in the icon");
    // The corners are outside the rounded tile and stay transparent.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void PackagingTest::scalableIcon() {
    QFile f(installed(QStringLiteral("share/icons/hicolor/scalable/apps/cinematica.svg")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name().toString(), QStringLiteral("svg"));
    const QStringList box = xml.attributes().value(QStringLiteral("viewBox")).toString().split(' ');
    QCOMPARE(box.size(), 4);
    QCOMPARE(box[2], box[3]);  // square, as icon themes expect
    while (!xml.atEnd())
        xml.readNext();
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
}

void PackagingTest::packageControlFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    const Run arch = run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")});
    QTest::newRow("package") << "Package"
                             << "cinematica";
    QTest::newRow("version") << "Version" << QStringLiteral(CINEMATICA_VERSION);
    QTest::newRow("architecture") << "Architecture" << arch.out.trimmed();
    QTest::newRow("maintainer") << "Maintainer"
                                << QStringLiteral(
                                       "Equipo de Cinemática <cinematica@cinematica.invalid>");
    QTest::newRow("section") << "Section"
                             << "science";
}

void PackagingTest::packageControlFields() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QCOMPARE(debField(field), value);
}

void PackagingTest::packageDependencies_data() {
    QTest::addColumn<QString>("dependency");
    // Loaded at run time, so named by hand: without them no window opens, or the
    // screens' Arial falls back to a font of other metrics.
    QTest::newRow("platform plugins") << "qt6-qpa-plugins";
    QTest::newRow("fonts") << "fonts-liberation";
    // Owns the icon folders and their index; Qt only recommends it, and an install
    // without recommends would leave the icon unindexed.
    QTest::newRow("icon theme") << "hicolor-icon-theme";
    const QStringList programs = expectedPrograms();
    if (!programs.isEmpty()) {
        QTest::newRow("C library") << "libc6";
        QTest::newRow("C++ library") << "libstdc++6";
    }
    if (programs.contains(QStringLiteral("cinematica"))) {
        QTest::newRow("Qt Core") << "libqt6core6";
        QTest::newRow("Qt Gui") << "libqt6gui6";
        QTest::newRow("Qt Widgets") << "libqt6widgets6";
    }
}

void PackagingTest::packageDependencies() {
    QFETCH(QString, dependency);
    const QString depends = debField(QStringLiteral("Depends"));
    const auto names = dependencyNames(depends);
    QVERIFY2(names.count(dependency) == 1, qPrintable(depends));
}

// The package carries exactly what `cmake --install` lays out, under /usr, and nothing
// else: no libraries, headers or test programs that some folder happened to install.
void PackagingTest::packageHoldsTheInstalledLayout() {
    std::set<QString> inPackage;
    for (const QString& line : debListing_.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('d')))
            continue;  // folders
        const QString path =
            line.section(QStringLiteral(" ./"), 1).section(QStringLiteral(" -> "), 0, 0);
        inPackage.insert(path);
    }
    std::set<QString> expected;
    for (const QString& f : filesUnder(root_.path()))
        expected.insert(QStringLiteral("usr/") + f);
    QVERIFY(!expected.empty());
    for (const QString& p : expectedPrograms())
        QVERIFY2(expected.count(QStringLiteral("usr/bin/") + p) == 1, qPrintable(p));
    QVERIFY(expected.count(QStringLiteral("usr/share/applications/cinematica.desktop")) == 1);

    QStringList onlyInPackage, onlyInstalled;
    for (const QString& f : inPackage)
        if (!expected.count(f))
            onlyInPackage << f;
    for (const QString& f : expected)
        if (!inPackage.count(f))
            onlyInstalled << f;
    QVERIFY2(onlyInPackage.isEmpty(), qPrintable(onlyInPackage.join(QLatin1Char(' '))));
    QVERIFY2(onlyInstalled.isEmpty(), qPrintable(onlyInstalled.join(QLatin1Char(' '))));
}

// Owned by root; programs executable by everyone, data files readable by everyone.
void PackagingTest::packageFileModes() {
    for (const QString& line : debListing_.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString mode = line.section(QLatin1Char(' '), 0, 0);
        QVERIFY2(line.contains(QStringLiteral(" root/root ")), qPrintable(line));
        if (mode.startsWith(QLatin1Char('d'))) {
            QCOMPARE(mode, QStringLiteral("drwxr-xr-x"));
        } else if (line.contains(QStringLiteral(" ./usr/bin/"))) {
            QVERIFY2(mode == QStringLiteral("-rwxr-xr-x"), qPrintable(line));
        } else {
            QVERIFY2(mode == QStringLiteral("-rw-r--r--"), qPrintable(line));
        }
    }
}

// The build keeps debug information; the package ships the programs without it, and
// without the .comment section of compiler versions, as Debian's own packages do.
void PackagingTest::packagedProgramsAreStripped() {
    if (expectedPrograms().isEmpty())
        QSKIP("no program is built yet");
    const QString unpacked = scratch_.filePath(QStringLiteral("unpacked"));
    const Run x = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb_, unpacked});
    QVERIFY2(x.exitCode == 0, qPrintable(x.out));
    for (const QString& p : expectedPrograms()) {
        const Run sections =
            run(QStringLiteral("readelf"),
                {QStringLiteral("-S"), unpacked + QStringLiteral("/usr/bin/") + p});
        QCOMPARE(sections.exitCode, 0);
        QVERIFY2(!sections.out.contains(QStringLiteral(".debug_info")), qPrintable(p));
        QVERIFY2(!sections.out.contains(QStringLiteral(" .comment ")), qPrintable(p));
    }
}

// Debian's own checker, with its pedantic tags too: no error and no warning. Its
// informational and pedantic notes are printed but do not fail the test.
void PackagingTest::lintianAcceptsThePackage() {
    const Run lintian =
        run(QStringLiteral("lintian"), {QStringLiteral("--pedantic"), QStringLiteral("--info"),
                                        QStringLiteral("--no-tag-display-limit"), deb_});
    qInfo().noquote() << lintian.out;
    QStringList faults;
    for (const QString& line : lintian.out.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: ")))
            faults << line;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Lintian reports a package it could not read as a failure of its own.
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.out));
}

void PackagingTest::manualPages_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("cinematica") << "cinematica";
    QTest::newRow("cinematica-calc") << "cinematica-calc";
}

// `man -l` shows each installed page without a complaint from the formatter, with its
// name line and the sections a user looks for.
void PackagingTest::manualPages() {
    QFETCH(QString, program);
    const QString page = installed(QStringLiteral("share/man/man1/%1.1.gz").arg(program));
    QVERIFY2(QFileInfo(page).isFile(), qPrintable(page));
    const QString text = renderedManualPage(page);
    QVERIFY2(!text.contains(QStringLiteral("warning")) && !text.contains(QStringLiteral("troff:")),
             qPrintable(text));
    // The name line, however the formatter spaces it out.
    const QRegularExpression nameLine(QStringLiteral("\\n\\s+") +
                                      QRegularExpression::escape(program) +
                                      QStringLiteral("\\s+-\\s+\\S"));
    QVERIFY2(text.contains(nameLine), qPrintable(text));
    for (const char* section :
         {"NOMBRE", "SINOPSIS", "DESCRIPCIÓN", "ESTADO DE SALIDA", "EJEMPLOS"})
        QVERIFY2(text.contains(QString::fromUtf8(section)), section);
}

// Every command and option the calculator's --help names is in its manual page too.
void PackagingTest::calculatorManualPageNamesEveryOption() {
    if (!expectedPrograms().contains(QStringLiteral("cinematica-calc")))
        QSKIP("the calculator is not built");
    const Run help =
        run(installed(QStringLiteral("bin/cinematica-calc")), {QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QString text =
        renderedManualPage(installed(QStringLiteral("share/man/man1/cinematica-calc.1.gz")));
    QStringList named;
    static const QRegularExpression command(QStringLiteral("^  cinematica-calc ([a-z]+)"),
                                            QRegularExpression::MultilineOption);
    for (auto it = command.globalMatch(help.out); it.hasNext();)
        named << it.next().captured(1);
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])(--?[a-z][a-z-]*)"));
    for (auto it = option.globalMatch(help.out); it.hasNext();)
        named << it.next().captured(1);
    named.removeDuplicates();
    QVERIFY(named.contains(QStringLiteral("directa")));
    QVERIFY(named.contains(QStringLiteral("--help")));
    for (const QString& word : named)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" is not in the page")));
}

// The changelog's latest entry is the version being packaged.
void PackagingTest::changelogNamesThisVersion() {
    const QString changelog = installed(QStringLiteral("share/doc/cinematica/changelog.gz"));
    const Run text = run(QStringLiteral("gzip"), {QStringLiteral("-dc"), changelog});
    QVERIFY2(text.exitCode == 0, qPrintable(text.out));
    const QString first = text.out.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(first.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(' '), 0, 1),
             QStringLiteral("cinematica (%1)").arg(QStringLiteral(CINEMATICA_VERSION)));
}

QTEST_GUILESS_MAIN(PackagingTest)
#include "PackagingTest.moc"
