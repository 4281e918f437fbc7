// The output buffer over a file descriptor: everything written arrives, in order, and a
// write that the system takes only in part is carried on or reported, never dropped.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#include <cerrno>
#include <ostream>
#include <string>
#include <thread>

#include "FdOutputBuffer.h"

namespace {

// Bytes that show where a piece went missing or came twice.
std::string pattern(std::size_t size) {
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; text.size() < size; ++i) {
        text += std::to_string(i) + '\n';
    }
    text.resize(size);
    return text;
}

// Regular files may grow to `bytes` only while this lives; a write past it is taken in
// part and the next one fails with EFBIG (the signal that would come with it ignored).
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    sighandler_t previous_;
};

}  // namespace

class FdOutputBufferTest : public QObject {
    Q_OBJECT
  private slots:
    void everythingArrives_data();
    void everythingArrives();
    void partialWriteIsNotDropped();
};

void FdOutputBufferTest::everythingArrives_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("less than the buffer") << 1000;
    QTest::newRow("many buffers") << 1000003;
}

// Through a pipe read slowly on the other side, so that writes wait and resume.
void FdOutputBufferTest::everythingArrives() {
    QFETCH(int, size);
    int fds[2];
    QCOMPARE(::pipe(fds), 0);
    std::string received;
    std::thread reader([&] {
        char buffer[1000];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0) {
            received.append(buffer, static_cast<std::size_t>(n));
        }
    });
    const std::string sent = pattern(static_cast<std::size_t>(size));
    {
        cinematica::FdOutputBuffer buffer(fds[1]);
        std::ostream out(&buffer);
        out << sent << std::flush;
        QVERIFY(out.good());
        QCOMPARE(buffer.error(), 0);
    }
    ::close(fds[1]);
    reader.join();
    ::close(fds[0]);
    QCOMPARE(received.size(), sent.size());
    QVERIFY(received == sent);
}

// The file may take 1000 bytes of 5000: write(2) takes those and returns short, the rest
// fails. The stream goes bad with the reason, and the file holds exactly what was taken.
void FdOutputBufferTest::partialWriteIsNotDropped() {
    QTemporaryDir dir;
    const QString path = dir.filePath("salida");
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(fd >= 0);
    const std::string sent = pattern(5000);
    bool good = false;
    int error = 0;
    {
        const FileSizeLimit limit(1000);
        cinematica::FdOutputBuffer buffer(fd);
        std::ostream out(&buffer);
        out << sent << std::flush;
        good = out.good();
        error = buffer.error();
    }
    ::close(fd);
    QVERIFY(!good);
    QCOMPARE(error, EFBIG);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().toStdString(), sent.substr(0, 1000));
}

QTEST_APPLESS_MAIN(FdOutputBufferTest)
#include "FdOutputBufferTest.moc"
