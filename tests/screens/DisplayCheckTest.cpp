#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// The program started as a user would start it with no display to open a window on:
// none named, an empty name, or a display that is gone. Each time it must end by
// itself with status 1 and one line that says so and how to run it under Xvfb, not
// with Qt's platform-plugin message and SIGABRT.
namespace {

const QString kProgram = QStringLiteral(CINEMATICA_PROGRAM);

// A display number with no X server behind it: no socket and no lock file.
QString goneDisplay() {
    for (int n = 2000; n < 3000; ++n) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
            return QStringLiteral(":%1").arg(n);
    }
    return {};
}

struct Ended {
    bool normalExit = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program with the three display variables removed, then the NAME=VALUE
// settings given.
Ended start(const QStringList& settings) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    for (const QString& setting : settings) {
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        env.insert(name, setting.section(QLatin1Char('='), 1));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(kProgram, {});
    Ended ended;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ended.err = QStringLiteral("did not end by itself");
        return ended;
    }
    ended.normalExit = p.exitStatus() == QProcess::NormalExit;
    ended.status = p.exitCode();
    ended.out = QString::fromUtf8(p.readAllStandardOutput());
    ended.err = QString::fromUtf8(p.readAllStandardError());
    return ended;
}

}  // namespace

class DisplayCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void noDisplayGivesOneLine_data();
    void noDisplayGivesOneLine();
    void startsWhereAPlatformIsGiven();
    void makeRunNamesWhatItsSuggestionNeeds_data();
    void makeRunNamesWhatItsSuggestionNeeds();
};

void DisplayCheckTest::noDisplayGivesOneLine_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("named");  // what the line must name, besides Xvfb
    const QString gone = goneDisplay();
    QVERIFY(!gone.isEmpty());
    QTest::newRow("nothing set") << QStringList{} << QStringLiteral("unset or empty");
    QTest::newRow("DISPLAY empty")
        << QStringList{QStringLiteral("DISPLAY=")} << QStringLiteral("unset or empty");
    QTest::newRow("all three empty")
        << QStringList{QStringLiteral("DISPLAY="), QStringLiteral("WAYLAND_DISPLAY="),
                       QStringLiteral("QT_QPA_PLATFORM=")}
        << QStringLiteral("unset or empty");
    QTest::newRow("display gone") << QStringList{QStringLiteral("DISPLAY=") + gone}
                                  << QStringLiteral("DISPLAY=") + gone;
    QTest::newRow("display gone, screen 0")
        << QStringList{QStringLiteral("DISPLAY=") + gone + QStringLiteral(".0")}
        << QStringLiteral("DISPLAY=") + gone + QStringLiteral(".0");
    QTest::newRow("X platform asked for, no display")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb")} << QStringLiteral("no DISPLAY");
}

void DisplayCheckTest::noDisplayGivesOneLine() {
    QFETCH(QStringList, settings);
    QFETCH(QString, named);
    const Ended ended = start(settings);
    QVERIFY2(ended.normalExit, qPrintable(QStringLiteral("crashed: ") + ended.err));
    QCOMPARE(ended.status, 1);
    QCOMPARE(ended.out, QString());
    QVERIFY2(ended.err.endsWith(QLatin1Char('\n')) && ended.err.count(QLatin1Char('\n')) == 1,
             qPrintable(ended.err));
    QVERIFY2(ended.err.startsWith(QStringLiteral("cinematica: no display to open a window on")),
             qPrintable(ended.err));
    QVERIFY2(ended.err.contains(named), qPrintable(ended.err));
    QVERIFY2(ended.err.contains(QStringLiteral("xvfb-run -a cinematica")), qPrintable(ended.err));
}

// Holding Qt's platform messages back while the application starts must not stop a
// start that works: on the offscreen platform the menu is painted and the program
// ends with status 0 (the start-up measurement's exit after the first paint).
void DisplayCheckTest::startsWhereAPlatformIsGiven() {
    const Ended ended = start({QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                               QStringLiteral("CINEMATICA_EXIT_AFTER_FIRST_PAINT=1")});
    QVERIFY2(ended.normalExit, qPrintable(ended.err));
    QCOMPARE(ended.status, 0);
    QVERIFY2(!ended.err.contains(QStringLiteral("no display")), qPrintable(ended.err));
}

void DisplayCheckTest::makeRunNamesWhatItsSuggestionNeeds_data() {
    QTest::addColumn<bool>("xvfbThere");
    QTest::newRow("xvfb-run and xauth installed") << true;
    QTest::newRow("neither installed") << false;
}

// `make run` with no display suggests xvfb-run; where xvfb-run or the xauth it needs is
// missing, the suggestion starts with the apt line that brings them.
void DisplayCheckTest::makeRunNamesWhatItsSuggestionNeeds() {
    QFETCH(bool, xvfbThere);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString program = dir.filePath(QStringLiteral("build/screens/cinematica"));
    QVERIFY(QDir().mkpath(bin) && QDir().mkpath(dir.filePath(QStringLiteral("build/screens"))));
    QVERIFY(QFile::link(QStandardPaths::findExecutable(QStringLiteral("id")),
                        bin + QStringLiteral("/id")));
    QStringList stubs{program};
    if (xvfbThere)
        stubs << bin + QStringLiteral("/xvfb-run") << bin + QStringLiteral("/xauth");
    for (const QString& path : stubs) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho started\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    QProcess p;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), bin);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/bash"),
            {QStringLiteral(CINEMATICA_SOURCE_DIR "/scripts/run-program.sh"),
             dir.filePath(QStringLiteral("build"))});
    QVERIFY(p.waitForFinished(30000));
    QCOMPARE(p.exitCode(), 1);
    QCOMPARE(p.readAllStandardOutput(), QByteArray());  // the program was not started
    const QString err = QString::fromUtf8(p.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("xvfb-run -a make run")), qPrintable(err));
    QCOMPARE(err.contains(QStringLiteral("apt install xvfb xauth, then ")), !xvfbThere);
}

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "DisplayCheckTest.moc"
