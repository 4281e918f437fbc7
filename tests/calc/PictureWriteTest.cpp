// Where a picture lands when writing it goes wrong: a full disk, a target that is not a
// regular file, a folder that takes no temporary file, a rename that is refused. Each
// case is held to its exit status, its message and what is left on disk.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sstream>

#include "Calculator.h"
#include "CalculatorRun.h"

using cinematica::Calculator;

namespace {

constexpr uid_t kNobody = 65534;

QStringList entries(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// What kind of file a path is, without following a link.
mode_t kindOf(const QString& path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return 0;
    }
    return info.st_mode & S_IFMT;
}

// A small file system of its own, filled up to the last few kilobytes, unmounted when
// done. Needs root; isMounted() says whether it could be made.
class FullDisk {
  public:
    explicit FullDisk(qint64 free) {
        if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(dir_.path()).constData(),
                                        "tmpfs", 0, "size=64k") != 0) {
            reason_ = ::geteuid() != 0 ? "needs root to mount a small file system"
                                       : std::string("mount: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        struct statvfs space {};
        ::statvfs(QFile::encodeName(dir_.path()).constData(), &space);
        const qint64 room = static_cast<qint64>(space.f_bavail) * space.f_frsize;
        QFile fill(dir_.filePath(".relleno"));
        if (fill.open(QIODevice::WriteOnly)) {
            fill.write(QByteArray(room - free, '\0'));
        }
    }
    ~FullDisk() {
        if (mounted_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isMounted() const { return mounted_; }
    const char* reason() const { return reason_.c_str(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }
    qint64 freeBytes() const {
        struct statvfs space {};
        ::statvfs(QFile::encodeName(dir_.path()).constData(), &space);
        return static_cast<qint64>(space.f_bavail) * space.f_frsize;
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::string reason_;
};

struct ProcessRun {
    int code;
    QString err;
};

// A copy of the built program that the user nobody can reach: the build tree may lie
// in a folder nobody cannot enter (a clone in /root), while temporary folders are open.
QString programNobodyCanRun() {
    static QTemporaryDir dir;
    static const QString copy = [] {
        const QString path = dir.filePath(QStringLiteral("cinematica-calc"));
        QFile::copy(QStringLiteral(CINEMATICA_CALC_PATH), path);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        ::chmod(QFile::encodeName(path).constData(), 0755);
        return path;
    }();
    return copy;
}

// The built program, as the user nobody when the test runs as root (root is let
// through permissions that the cases need to be refused).
ProcessRun runProgram(const QStringList& args, bool asNobody) {
    QProcess process;
    QString program = QStringLiteral(CINEMATICA_CALC_PATH);
    if (asNobody) {
        program = programNobodyCanRun();
        process.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                ::_exit(99);
            }
        });
    }
    process.start(program, args);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        return {-1, QStringLiteral("did not end")};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class PictureWriteTest : public QObject {
    Q_OBJECT
  private slots:
    void fullDiskLeavesNothing_data();
    void fullDiskLeavesNothing();
    void specialFilesAreWrittenThrough_data();
    void specialFilesAreWrittenThrough();
    void folderWithoutRoomForATemporaryFile();
    void refusedRenameIsAFailure();
    void namesAreTheBytesGiven();
};

void PictureWriteTest::fullDiskLeavesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new PNG") << "p.png" << false;
    QTest::newRow("new SVG") << "p.svg" << false;
    QTest::newRow("PNG over an older one") << "p.png" << true;
    QTest::newRow("SVG over an older one") << "p.svg" << true;
}

// About 4 KB free, a picture that needs more: the picture status and the reason, and
// the folder as it was, an older picture untouched.
void PictureWriteTest::fullDiskLeavesNothing() {
    QFETCH(QString, name);
    QFETCH(bool, existing);
    const QByteArray older(100, 'o');
    FullDisk disk(4096);
    if (!disk.isMounted()) {
        QSKIP(disk.reason());
    }
    if (existing) {
        writeFile(disk.filePath(name), older);
    }
    QVERIFY(disk.freeBytes() <= 8192);
    const QStringList before = entries(disk.path());

    const QString path = disk.filePath(name);
    const Run run =
        runCalculator({"dibujar", "0", "90", "-45", "0", "--tamaño", "300x300", "-o", path});
    QCOMPARE(run.code, Calculator::kPictureNotWritten);
    QCOMPARE(run.err,
             QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": no queda espacio en el "
                            "disco\n")
                 .arg(path));
    QCOMPARE(entries(disk.path()), before);
    if (existing) {
        QCOMPARE(contents(path), older);
    }
}

void PictureWriteTest::specialFilesAreWrittenThrough_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("needsRoot");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo" << false << false << 0 << QString();
    QTest::newRow("link to a named pipe") << "fifo" << true << false << 0 << QString();
    QTest::newRow("link to a null device") << "null" << true << true << 0 << QString();
    QTest::newRow("full device") << "full" << false << true << Calculator::kPictureNotWritten
                                 << "no queda espacio en el disco";
    QTest::newRow("link to a full device")
        << "full" << true << true << Calculator::kPictureNotWritten
        << "no queda espacio en el disco";
}

// A target that is a named pipe or a device (or a link to one) takes the picture's bytes
// as a stream and stays what it was; the device nodes are made in the test's own folder.
void PictureWriteTest::specialFilesAreWrittenThrough() {
    QFETCH(QString, kind);
    QFETCH(bool, linked);
    QFETCH(bool, needsRoot);
    QFETCH(int, code);
    QFETCH(QString, reason);
    if (needsRoot && ::geteuid() != 0) {
        QSKIP("needs root to make a device node");
    }
    QTemporaryDir dir;
    const QString node = dir.filePath(linked ? "nodo" : "p.png");
    const QByteArray nodeName = QFile::encodeName(node);
    mode_t kindMode = S_IFIFO;
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(nodeName.constData(), 0600), 0);
    } else {
        // The kernel's null (1, 3) and full (1, 7) devices.
        kindMode = S_IFCHR;
        QCOMPARE(::mknod(nodeName.constData(), S_IFCHR | 0600, makedev(1, kind == "null" ? 3 : 7)),
                 0);
    }
    const QString path = dir.filePath("p.png");
    if (linked) {
        QVERIFY(QFile::link(node, path));
    }
    // The pipe's reader is there before the writer; the picture fits in the pipe.
    int reader = -1;
    if (kind == "fifo") {
        reader = ::open(nodeName.constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(reader >= 0);
    }
    const QStringList before = entries(dir.path());

    const Run run =
        runCalculator({"dibujar", "30", "60", "-45", "20", "--tamaño", "200x150", "-o", path});
    QCOMPARE(run.code, code);
    if (code == 0) {
        QCOMPARE(run.err, QString());
    } else {
        QCOMPARE(
            run.err,
            QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": %2\n").arg(path, reason));
    }
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(kindOf(node), kindMode);
    if (linked) {
        QCOMPARE(kindOf(path), mode_t(S_IFLNK));
    }
    if (reader >= 0) {
        QByteArray received;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0) {
            received.append(buffer, n);
        }
        ::close(reader);
        QCOMPARE(runCalculator({"dibujar", "30", "60", "-45", "20", "--tamaño", "200x150", "-o",
                                dir.filePath("regular.png")})
                     .code,
                 0);
        QVERIFY(!received.isEmpty());
        QCOMPARE(received, contents(dir.filePath("regular.png")));
    }
}

// A folder the user cannot write in, holding a picture the user can: the picture is not
// written over in place, since a failure half-way would leave it half-written.
void PictureWriteTest::folderWithoutRoomForATemporaryFile() {
    QTemporaryDir dir;
    const bool asNobody = ::geteuid() == 0;
    const QString path = dir.filePath("p.png");
    const QByteArray older("an older picture");
    writeFile(path, older);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                            QFile::WriteGroup | QFile::ReadOther |
                                            QFile::WriteOther));
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup |
                                                  QFile::ReadOther | QFile::ExeOther));
    const ProcessRun run = runProgram({"dibujar", "0", "90", "-90", "0", "-o", path}, asNobody);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(run.code, Calculator::kPictureNotWritten);
    QCOMPARE(
        run.err,
        QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": no hay permiso\n").arg(path));
    QCOMPARE(contents(path), older);
    QCOMPARE(entries(dir.path()), QStringList{"p.png"});
}

// In a sticky folder another user's picture cannot be renamed over, though it may be
// written: the rename's failure is the run's.
void PictureWriteTest::refusedRenameIsAFailure() {
    if (::geteuid() != 0) {
        QSKIP("needs root to leave a picture of another user in a sticky folder");
    }
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    const QByteArray older("root's picture");
    writeFile(path, older);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 01777) == 0);
    const ProcessRun run = runProgram({"dibujar", "0", "90", "-90", "0", "-o", path}, true);
    QCOMPARE(run.code, Calculator::kPictureNotWritten);
    QCOMPARE(
        run.err,
        QStringLiteral("cinematica-calc: no se pudo escribir \"%1\": no hay permiso\n").arg(path));
    QCOMPARE(contents(path), older);
    QCOMPARE(entries(dir.path()), QStringList{"p.png"});
}

// A name that is not valid UTF-8 names the file written and the folder used, byte for
// byte: nothing lands under another name.
void PictureWriteTest::namesAreTheBytesGiven() {
    QTemporaryDir dir;
    const std::string root = QFile::encodeName(dir.path()).toStdString();
    const std::string file = root + "/a\xf1o.png";
    const std::string folder = root +
                               "/d\xed"
                               "a\xff";
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);

    std::istringstream none;
    std::ostringstream out, err;
    QCOMPARE(Calculator(none, out, err).run({"dibujar", "0", "90", "-90", "0", "-o", file}), 0);
    std::istringstream poses("0 90 -90 0\n");
    QCOMPARE(Calculator(poses, out, err).run({"dibujar", "--tsv", "-o", folder}), 0);
    QCOMPARE(QString::fromStdString(err.str()), QString());

    struct stat info {};
    QCOMPARE(::stat(file.c_str(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    QCOMPARE(::stat((folder + "/linea-000001.png").c_str(), &info), 0);
    QVERIFY(S_ISREG(info.st_mode));
    // Just the file and the folder, read as raw names: none with a replacement character.
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(root.c_str())) {
        while (const dirent* entry = ::readdir(listing)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
                names.push_back(entry->d_name);
            }
        }
        ::closedir(listing);
    }
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<std::string>{file.substr(root.size() + 1),
                                              folder.substr(root.size() + 1)}));
}

QTEST_MAIN(PictureWriteTest)
#include "PictureWriteTest.moc"
