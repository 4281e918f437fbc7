#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// scripts/install-deps.sh on machines of every kind a user may have: root, a user with
// sudo, a user without it, a system without dpkg. The package tools are stand-ins on a
// PATH of the test's own that record how they were called, so nothing is installed.
namespace {

const QString kScript = QStringLiteral(CINEMATICA_SOURCE_DIR "/scripts/install-deps.sh");

struct Machine {
    bool root = false;
    bool sudo = false;
    bool dpkg = true;
    bool allInstalled = false;
    // A dpkg-query of the test's own instead of the two above.
    const char* dpkgQuery = nullptr;
};

struct Outcome {
    int status = -1;
    QString err;
    QStringList calls;  // one line per apt-get run: "DEBIAN_FRONTEND=... | arguments"
};

class FakeMachine {
  public:
    explicit FakeMachine(const Machine& m) {
        bin_ = dir_.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin_);
        // The few real tools the script needs besides the package tools.
        for (const char* tool : {"awk", "env", "cat"}) {
            const QString real = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            QFile::link(real, bin_ + QLatin1Char('/') + QString::fromLatin1(tool));
        }
        script(QStringLiteral("id"), m.root ? "echo 0" : "echo 1000");
        if (m.dpkgQuery != nullptr) {
            script(QStringLiteral("dpkg-query"), m.dpkgQuery);
        } else if (m.dpkg) {
            script(QStringLiteral("dpkg-query"),
                   m.allInstalled ? "printf 'install ok installed'"
                                  : "[ \"$3\" = file ] && exit 1; printf 'install ok installed'");
        }
        // sudo's default env_reset: the command runs with none of the caller's variables.
        if (m.sudo)
            script(QStringLiteral("sudo"), "exec env -i PATH=\"$PATH\" CALLS=\"$CALLS\" \"$@\"");
        script(QStringLiteral("apt-get"),
               "echo \"DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} | $*\" >>\"$CALLS\"");
    }

    Outcome run(const QStringList& groups) {
        QProcess p;
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), bin_);
        env.insert(QStringLiteral("CALLS"), dir_.filePath(QStringLiteral("calls")));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("/bin/bash"), QStringList{kScript} + groups);
        Outcome o;
        if (!p.waitForFinished(30000)) {
            p.kill();
            return o;
        }
        o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.err = QString::fromUtf8(p.readAllStandardError());
        QFile calls(dir_.filePath(QStringLiteral("calls")));
        if (calls.open(QIODevice::ReadOnly))
            o.calls =
                QString::fromUtf8(calls.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return o;
    }

  private:
    void script(const QString& name, const char* body) {
        QFile f(bin_ + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.write(body);
        f.write("\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QTemporaryDir dir_;
    QString bin_;
};

}  // namespace

class InstallDepsTest : public QObject {
    Q_OBJECT

  private slots:
    void installsWhatIsMissing_data();
    void installsWhatIsMissing();
    void nothingMissingInstallsNothing();
    void withoutRootOrSudoNamesTheRootCommand();
    void withoutDpkgSaysSo();
    void unknownGroupIsRefused();
    void providedPackageCountsAsInstalled();
};

void InstallDepsTest::installsWhatIsMissing_data() {
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("sudo");
    QTest::newRow("as root") << true << false;
    QTest::newRow("through sudo") << false << true;
}

// Only the missing package is installed, without recommends and without questions:
// DEBIAN_FRONTEND must reach apt-get, through sudo's reset environment too.
void InstallDepsTest::installsWhatIsMissing() {
    QFETCH(bool, root);
    QFETCH(bool, sudo);
    FakeMachine machine({root, sudo, true, false});
    const Outcome o = machine.run({QStringLiteral("package")});
    QVERIFY2(o.status == 0, qPrintable(o.err));
    QCOMPARE(o.calls.size(), 2);
    QVERIFY2(o.calls[0].endsWith(QStringLiteral("| update -q")), qPrintable(o.calls[0]));
    QCOMPARE(o.calls[1], QStringLiteral("DEBIAN_FRONTEND=noninteractive | install -y -q "
                                        "--no-install-recommends file"));
}

void InstallDepsTest::nothingMissingInstallsNothing() {
    FakeMachine machine({false, true, true, true});
    const Outcome o = machine.run({QStringLiteral("test"), QStringLiteral("package")});
    QVERIFY2(o.status == 0, qPrintable(o.err));
    QVERIFY2(o.calls.isEmpty(), qPrintable(o.calls.join(QLatin1Char('\n'))));
}

// A user who can do neither is told what is missing and the one command to run as root.
void InstallDepsTest::withoutRootOrSudoNamesTheRootCommand() {
    FakeMachine machine({false, false, true, false});
    const Outcome o = machine.run({QStringLiteral("package")});
    QCOMPARE(o.status, 1);
    QVERIFY(o.calls.isEmpty());
    QVERIFY2(o.err.contains(QStringLiteral(
                 "su -c 'apt-get update && apt-get install -y -q --no-install-recommends file'")),
             qPrintable(o.err));
}

// Without dpkg-query nothing can be told installed or missing: the script says so and
// lists the packages instead of trying to install all of them.
void InstallDepsTest::withoutDpkgSaysSo() {
    FakeMachine machine({true, false, false, false});
    const Outcome o = machine.run({QStringLiteral("build")});
    QCOMPARE(o.status, 0);
    QVERIFY(o.calls.isEmpty());
    QVERIFY2(o.err.contains(QStringLiteral("dpkg-query not found")), qPrintable(o.err));
    QVERIFY2(o.err.contains(QStringLiteral("qt6-base-dev")), qPrintable(o.err));
}

void InstallDepsTest::unknownGroupIsRefused() {
    FakeMachine machine({true, false, true, false});
    const Outcome o = machine.run({QStringLiteral("everything")});
    QCOMPARE(o.status, 2);
    QVERIFY(o.calls.isEmpty());
}

// Node.js from another source provides npm; Debian's npm package is not installed, and
// installing it would replace that Node.js. What another package provides is there.
void InstallDepsTest::providedPackageCountsAsInstalled() {
    Machine m;
    m.root = true;
    m.dpkgQuery =
        "[ -z \"$3\" ] && { printf 'install ok installed\\tnodejs-dev, npm (= 9)\\n'; exit 0; }\n"
        "[ \"$3\" = npm ] && exit 1\n"
        "[ \"$3\" = emscripten ] && exit 1\n"
        "printf 'install ok installed'";
    FakeMachine machine(m);
    const Outcome o = machine.run({QStringLiteral("web")});
    QVERIFY2(o.status == 0, qPrintable(o.err));
    QCOMPARE(o.calls.size(), 2);
    QCOMPARE(o.calls[1], QStringLiteral("DEBIAN_FRONTEND=noninteractive | install -y -q "
                                        "--no-install-recommends emscripten"));
}

QTEST_GUILESS_MAIN(InstallDepsTest)
#include "InstallDepsTest.moc"
