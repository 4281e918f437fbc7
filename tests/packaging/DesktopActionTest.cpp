// The desktop entry's projector start: a valid entry whose second action names itself
// as the projector start and starts the program at one and a half times Qt's scale.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

using Groups = QMap<QString, QMap<QString, QString>>;

// Maps group name to key to value. A file that cannot be opened gives an empty map, so the
// callers' checks fail on missing entries.
Groups readDesktopFile(const QString& path) {
    Groups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return groups;
    }
    QString group;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('#') || line.trimmed().isEmpty()) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        // Only the first '=' separates key from value; later ones stay in the value, as in
        // Exec=env QT_SCALE_FACTOR=1.5 cinematica.
        groups[group][line.section('=', 0, 0)] = line.section('=', 1);
    }
    return groups;
}

const QString kDesktopFile = QStringLiteral(CINEMATICA_SOURCE_DIR "/packaging/cinematica.desktop");

}  // namespace

class DesktopActionTest : public QObject {
    Q_OBJECT
  private slots:
    void entryIsValid() {
        // The validator is an optional tool, so its absence skips the test instead of failing it.
        if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty()) {
            QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh test)");
        }
        QProcess validate;
        validate.start("desktop-file-validate", {kDesktopFile});
        // False also when the process could not start, not just after 30 seconds.
        QVERIFY(validate.waitForFinished(30000));
        const QString said =
            QString::fromUtf8(validate.readAllStandardOutput() + validate.readAllStandardError());
        QCOMPARE(validate.exitCode(), 0);
        QVERIFY2(!said.contains("error"), qPrintable(said));
    }

    void projectorAction() {
        const Groups groups = readDesktopFile(kDesktopFile);
        QVERIFY(groups.contains("Desktop Entry"));
        // Actions is a list closed by a semicolon, whose empty tail is dropped. The name must
        // match a whole entry, not part of one.
        QVERIFY(groups["Desktop Entry"]["Actions"]
                    .split(';', Qt::SkipEmptyParts)
                    .contains("proyector"));
        // The map is const, so a missing group or key reads as empty without being added, and the
        // comparisons fail.
        const QMap<QString, QString> action = groups["Desktop Action proyector"];
        QCOMPARE(action["Name"], QStringLiteral("Cinemática (proyector)"));
        QCOMPARE(action["Exec"], QStringLiteral("env QT_SCALE_FACTOR=1.5 cinematica"));
    }

    // The action's command starts the program that is installed under that name: here
    // the one just built, which ends by itself after its first paint.
    void projectorActionStarts() {
        const QString exec = readDesktopFile(kDesktopFile)["Desktop Action proyector"]["Exec"];
        QVERIFY(!exec.isEmpty());
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Put first, so that env finds the built program before an installed one; the rest of PATH
        // stays for env itself and other tools.
        env.insert("PATH", QStringLiteral(CINEMATICA_PROGRAM_DIR) + ":" + env.value("PATH"));
        // Qt's offscreen platform needs no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("CINEMATICA_EXIT_AFTER_FIRST_PAINT", "1");
        program.setProcessEnvironment(env);
        // No shell is involved: the command is cut at spaces into env, QT_SCALE_FACTOR=1.5 and
        // cinematica, so this works only while Exec has no quoting or field codes.
        const QStringList words = exec.split(' ', Qt::SkipEmptyParts);
        program.start(words.first(), words.mid(1));
        QVERIFY(program.waitForFinished(60000));
        // Checked first because the exit code means nothing after a crash. env replaces itself
        // with the program, so both results are the program's own.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_APPLESS_MAIN(DesktopActionTest)
#include "DesktopActionTest.moc"
