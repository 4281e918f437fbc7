// Fuzzes the command-line companion. The first byte chooses the run:
//   bit 0      directa (set) or inversa;
//   bit 1      the output fails after (second byte) * 7 bytes, as a full disk does;
//   bit 2      a long line is added: the first 16 bytes of the input, newlines made
//              spaces, repeated 20000 times;
//   bit 3      a whole command line instead (below).
// The bytes after the header are the standard input.
//
// A command line: bits 4 and 5 choose directa, inversa, dibujar or alcance; the first
// line of the input, split at spaces, is its arguments, and the rest is its input. Bit 6
// adds -o with a picture (with --tsv, a folder) in a folder of the fuzzer's own, bit 7
// adds --tsv. The fuzzer chooses where pictures go: any -o of the input is dropped, and
// with a picture the sizes asked for are made small.
//
// With bit 0 of a command line set, bits 4 and 5 choose one of the commands for a class
// instead: explicar (the first line its arguments), ejercicio (the first line its
// arguments, with a folder of the fuzzer's own, small pictures and at most 4 cases),
// corregir (the rest of the input is a key and answers, split at the first NUL byte, in
// two files of the fuzzer's) or inversa --todas --tsv (the rest of the input its
// targets).
//
// Properties: every line that is not blank is answered in order by one row or by one
// error line that names that line; a row holds the case as read and the model library's
// own answer to it, bit for bit; the exit code is 1 exactly when an error was reported.
// With a failing output the run stops at the failure with exit code 5 and one line
// saying so, having written exactly the start of what a run with room writes.
// explicar directa and inversa show the model's points and the search's answer; a sheet
// that ejercicio wrote has its files, pictures that read back and a key that marks
// itself right; corregir ends with 0, 1 or 6, its marks say which, and a key it can read
// marks itself right; inversa --todas gives, for each target, the candidates the plain
// search accepts, in order, to the bit.
// A command line ends with one of the exit codes; a failure says so in lines of its own
// and a success says nothing on the error output but warnings; a picture written is one that reads
// back, and a failed one leaves no file behind.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "AngleConversion.h"
#include "Calculator.h"
#include "FailingBuffer.h"
#include "FieldReader.h"
#include "ModelChecks.h"

using namespace cinematica;
using namespace cinematica::fuzz;

namespace {

constexpr std::string_view kSpace = " \t\r\v\f";

std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t stop = text.find(separator, start);
        if (stop == std::string::npos) {
            stop = text.size();
        }
        parts.push_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = line.find_first_not_of(kSpace);
    while (start != std::string_view::npos) {
        const std::size_t stop = line.find_first_of(kSpace, start);
        fields.push_back(line.substr(start, stop == std::string_view::npos ? stop : stop - start));
        start = line.find_first_not_of(kSpace, stop);
    }
    return fields;
}

// A field as the companion must read it: a finite float in the C locale, an optional
// plus sign, no more than FieldReader::kMaxFieldBytes.
bool readNumber(std::string_view text, float& value) {
    if (text.size() > FieldReader::kMaxFieldBytes) {
        return false;
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') {
        text.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

template <typename Number>
Number readBack(const std::string& text, const std::string& row) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        fail("unreadable number \"%s\" in row %s", text.c_str(), row.c_str());
    }
    return value;
}

void expectSame(double got, double want, const std::string& row) {
    // Bit for bit, zeros of either sign alike (a row writes -0 as it comes).
    if (!(got == want)) {
        fail("row %s: %.17g where the model gives %.17g", row.c_str(), got, want);
    }
}

// The row of a case against the model library.
void checkRow(bool directa, const std::vector<float>& in, const std::string& row) {
    const std::vector<std::string> f = splitOn(row, '\t');
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (i >= f.size()) {
            fail("row %s lacks the case", row.c_str());
        }
        expectSame(readBack<float>(f[i], row), in[i], row);
    }
    if (directa) {
        if (f.size() != 16) {
            fail("directa row with %zu fields: %s", f.size(), row.c_str());
        }
        const JointPositions j =
            CalcularArticulaciones(degreesToRadians(in[0]), degreesToRadians(in[1]),
                                   degreesToRadians(in[2]), degreesToRadians(in[3]));
        const float points[9] = {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz};
        for (int k = 0; k < 9; ++k) {
            expectSame(readBack<float>(f[4 + k], row), points[k], row);
        }
        expectSame(readBack<double>(f[13], row), j.alfa1, row);
        expectSame(readBack<double>(f[14], row), j.alfa2, row);
        expectSame(readBack<double>(f[15], row), j.alfa3, row);
        return;
    }
    const Solution s = BuscarSolucion(in[0], in[1], in[2]);
    checkSolution(in[0], in[1], in[2], s);
    if (f.size() != (s.found ? 9u : 5u) || f[3] != s.verdict() ||
        f[4] != std::to_string(s.candidate)) {
        fail("inversa row %s, the model says %s candidate %d", row.c_str(), s.verdict(),
             s.candidate);
    }
    if (s.found) {
        expectSame(readBack<double>(f[5], row), s.teta0, row);
        expectSame(readBack<double>(f[6], row), s.teta1, row);
        expectSame(readBack<double>(f[7], row), s.teta2, row);
        expectSame(readBack<double>(f[8], row), s.teta3, row);
    }
}

int runCalculator(bool directa, const std::string& input, std::ostream& out, std::string& err) {
    std::istringstream in(input);
    std::ostringstream errors;
    Calculator calculator(in, out, errors);
    const int status = calculator.run({directa ? "directa" : "inversa", "--tsv"});
    err = errors.str();
    return status;
}

QTemporaryDir& pictureFolder() {
    static QTemporaryDir folder;
    return folder;
}

// A size small enough to draw thousands of times.
constexpr const char* kSmallSize = "64x48";

bool isSizeOption(std::string_view arg) {
    return arg == "--tamaño" || arg == "--tamano";
}

// The arguments of a command line from the first line of the input, as the fuzzer lets
// them through.
std::vector<std::string> commandLine(const std::string& line, bool picture) {
    std::vector<std::string> args;
    for (std::string_view field : fieldsOf(line)) {
        std::string arg(field);
        if (arg == "-o" || arg.starts_with("-o=")) {
            continue;
        }
        if (picture && !args.empty() && isSizeOption(args.back())) {
            arg = kSmallSize;
        } else if (picture && (arg.starts_with("--tamaño=") || arg.starts_with("--tamano="))) {
            arg = arg.substr(0, arg.find('=') + 1) + kSmallSize;
        }
        args.push_back(arg);
    }
    return args;
}

void checkErrorLines(const std::string& err) {
    for (const std::string& line : splitOn(err, '\n')) {
        if (!line.starts_with("cinematica-calc: ")) {
            fail("error line without the program's name: \"%s\"", line.c_str());
        }
        for (unsigned char c : line) {
            if (c < 0x20 || c == 0x7F) {
                fail("raw control byte 0x%02X in an error line", c);
            }
        }
    }
}

// A picture that is there reads back as one.
void checkPicture(const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        if (QImage(path).isNull()) {
            fail("unreadable PNG %s", qPrintable(path));
        }
    } else if (!QSvgRenderer(path).isValid()) {
        fail("unreadable SVG %s", qPrintable(path));
    }
}

// A command line's input: its first line (the arguments) and the rest (its input).
struct CommandInput {
    std::string first;
    std::string rest;
};

// Splits the input and empties the fuzzer's picture folder for the run.
CommandInput startCommand(const std::string& input) {
    const std::size_t newline = input.find('\n');
    QDir folder(pictureFolder().path());
    folder.removeRecursively();
    folder.mkpath(QStringLiteral("."));
    return {input.substr(0, newline),
            newline == std::string::npos ? std::string() : input.substr(newline + 1)};
}

void runCommandLine(std::uint8_t header, const std::string& input) {
    static const char* const kCommands[] = {"directa", "inversa", "dibujar", "alcance"};
    const char* command = kCommands[(header >> 4) & 3];
    const bool picture = (header & 0x40) != 0;
    const bool tsv = (header & 0x80) != 0;
    const auto [first, rest] = startCommand(input);
    const QDir folder(pictureFolder().path());
    std::vector<std::string> args{command};
    for (std::string& arg : commandLine(first, picture)) {
        args.push_back(std::move(arg));
    }
    if (tsv) {
        args.push_back("--tsv");
    }
    const std::string target = folder.path().toStdString() + (tsv ? "/" : "/dibujo.png");
    if (picture) {
        args.push_back("-o");
        args.push_back(target);
    }

    std::istringstream in(rest);
    std::ostringstream out, errors;
    const int status = Calculator(in, out, errors).run(args);
    const std::string err = errors.str();
    if (status < Calculator::kOk || status > Calculator::kOutputFailed) {
        fail("exit code %d", status);
    }
    checkErrorLines(err);
    // A success may warn (a pose no bar can be set to), a failure says what went wrong.
    bool failureSaid = false;
    for (const std::string& line : splitOn(err, '\n')) {
        failureSaid = failureSaid || line.find(": aviso: ") == std::string::npos;
    }
    if ((status != Calculator::kOk) != failureSaid) {
        fail("exit code %d with the errors \"%s\"", status, err.c_str());
    }
    if (!picture) {
        return;
    }
    // Only finished pictures are left, each under the name it was asked for.
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const bool expected =
            tsv ? name.startsWith(QStringLiteral("linea-")) : name == QStringLiteral("dibujo.png");
        if (!expected) {
            fail("stray file %s after exit code %d", qPrintable(name), status);
        }
        if (!tsv && status != Calculator::kOk) {
            fail("picture left after exit code %d", status);
        }
        checkPicture(folder.filePath(name));
    }
}

int runArgs(const std::vector<std::string>& args, const std::string& input, std::string& out,
            std::string& err) {
    std::istringstream in(input);
    std::ostringstream output, errors;
    const int status = Calculator(in, output, errors).run(args);
    out = output.str();
    err = errors.str();
    checkErrorLines(err);
    // Wrong answers are corregir's result, not a failure: nothing on the error output.
    if ((status == Calculator::kOk || status == exit_status::kAnswersWrong) != err.empty()) {
        fail("exit code %d with the errors \"%s\"", status, err.c_str());
    }
    return status;
}

// --help anywhere gives the help and nothing else.
bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        fail("cannot write %s", qPrintable(path));
    }
}

// The last number of the working line that starts with "   name = ".
std::optional<double> workingResult(const std::string& text, const std::string& name) {
    const std::string start = "\n   " + name + " = ";
    const std::size_t at = text.find(start);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t end = text.find('\n', at + 1);
    const std::string line = text.substr(at + 1, end - at - 1);
    return readBack<double>(line.substr(line.rfind("= ") + 2), line);
}

void checkExplicar(const std::vector<std::string>& args, const std::string& out) {
    // The command's own reading of the numbers decides; the fuzzer reads them again only
    // to ask the model.
    std::vector<float> values;
    for (std::size_t i = 2; i < args.size(); ++i) {
        float v = 0;
        if (!args[i].starts_with("--") && readNumber(args[i], v)) {
            values.push_back(v);
        }
    }
    if (args[1] == "directa" && values.size() == 4) {
        const JointPositions j =
            CalcularArticulaciones(degreesToRadians(values[0]), degreesToRadians(values[1]),
                                   degreesToRadians(values[2]), degreesToRadians(values[3]));
        const std::pair<const char*, float> points[] = {{"Tx", j.Tx}, {"Ty", j.Ty}, {"Tz", j.Tz}};
        for (const auto& [name, value] : points) {
            const std::optional<double> shown = workingResult(out, name);
            if (shown && !(std::fabs(*shown - value) <= 0.00005 + 1e-6 * std::fabs(value))) {
                fail("explicar directa shows %s = %.9g, the model %.9g", name, *shown, value);
            }
        }
    }
    if (args[1] == "inversa" && values.size() == 3) {
        const Solution s = BuscarSolucion(values[0], values[1], values[2]);
        const std::string first = "\n   candidato " + std::to_string(s.candidate) + ": ";
        if (s.found != (out.find(first) != std::string::npos)) {
            fail("explicar inversa and the search disagree on candidate %d", s.candidate);
        }
    }
}

// Marks a key; a key that can be read marks itself right.
int checkCorregir(const QString& key, const QString& answers) {
    std::string out, err;
    const int status =
        runArgs({"corregir", key.toStdString(), answers.toStdString()}, {}, out, err);
    if (status != Calculator::kOk && status != Calculator::kBadInput &&
        status != exit_status::kAnswersWrong) {
        fail("corregir exit code %d", status);
    }
    if (status != Calculator::kBadInput) {
        const std::vector<std::string> lines = splitOn(out, '\n');
        int right = -1, cases = -1;
        if (lines.empty() ||
            std::sscanf(lines.back().c_str(), "Total: %d de %d bien", &right, &cases) != 2 ||
            static_cast<int>(lines.size()) != cases + 1 ||
            (status == Calculator::kOk) != (right == cases)) {
            fail("corregir's marks and exit code %d disagree: %s", status, out.c_str());
        }
        std::string selfOut, selfErr;
        const int itself =
            runArgs({"corregir", key.toStdString(), key.toStdString()}, {}, selfOut, selfErr);
        if (itself != Calculator::kOk) {
            fail("a key marked against itself: exit code %d, %s%s", itself, selfOut.c_str(),
                 selfErr.c_str());
        }
    }
    return status;
}

void checkTodas(const std::string& input, const std::string& out) {
    std::vector<std::string> rows = splitOn(out, '\n');
    std::size_t next = 0;
    for (const std::string& line : splitOn(input, '\n')) {
        const std::vector<std::string_view> fields = fieldsOf(line);
        float t[3];
        if (fields.size() != 3 || !readNumber(fields[0], t[0]) || !readNumber(fields[1], t[1]) ||
            !readNumber(fields[2], t[2])) {
            continue;
        }
        bool any = false;
        for (const auto& c : reference::traceEveryCandidate(t[0], t[1], t[2])) {
            if (!c.accepted) {
                continue;
            }
            any = true;
            if (next >= rows.size()) {
                fail("inversa --todas lacks candidate %d", c.candidate);
            }
            const std::vector<std::string> f = splitOn(rows[next++], '\t');
            if (f.size() != 9 || f[4] != std::to_string(c.candidate)) {
                fail("inversa --todas row %s, the plain search accepts candidate %d",
                     rows[next - 1].c_str(), c.candidate);
            }
            expectSame(readBack<double>(f[6], rows[next - 1]), c.teta1, rows[next - 1]);
            expectSame(readBack<double>(f[7], rows[next - 1]), c.teta2, rows[next - 1]);
            expectSame(readBack<double>(f[8], rows[next - 1]), c.teta3, rows[next - 1]);
        }
        if (!any) {
            if (next >= rows.size() || !rows[next++].ends_with("\tNO hay solución\t0")) {
                fail("inversa --todas: a target without solution has no row saying so");
            }
        }
    }
    if (next != rows.size()) {
        fail("inversa --todas wrote %zu rows for %zu", rows.size(), next);
    }
}

void runTeachingCommand(std::uint8_t header, const std::string& input) {
    const auto [first, rest] = startCommand(input);
    const QDir folder(pictureFolder().path());
    std::string out, err;
    switch ((header >> 4) & 3) {
        case 0: {
            std::vector<std::string> args{"explicar"};
            for (std::string_view field : fieldsOf(first)) {
                args.emplace_back(field);
            }
            const int status = runArgs(args, rest, out, err);
            if (status != Calculator::kOk && status != Calculator::kBadInput &&
                status != Calculator::kBadUsage) {
                fail("explicar exit code %d", status);
            }
            if (status == Calculator::kOk && !asksForHelp(args)) {
                checkExplicar(args, out);
            }
            return;
        }
        case 1: {
            std::vector<std::string> args{"ejercicio"};
            for (std::string& arg : commandLine(first, true)) {
                // Few cases: each one is a picture.
                if (args.back() == "--cuantos" && arg.size() > 0 && arg != "0") {
                    arg = std::to_string(1 + static_cast<unsigned char>(arg.back()) % 4);
                }
                args.push_back(std::move(arg));
            }
            args.push_back("--tamaño");
            args.push_back(kSmallSize);
            const std::string sheet = folder.filePath(QStringLiteral("hoja")).toStdString();
            args.push_back("-o");
            args.push_back(sheet);
            const int status = runArgs(args, rest, out, err);
            if (status != Calculator::kOk && status != Calculator::kBadUsage) {
                fail("ejercicio exit code %d", status);
            }
            if (status == Calculator::kOk && !asksForHelp(args)) {
                const QDir written(QString::fromStdString(sheet));
                for (const char* name : {"hoja.md", "clave.tsv", "clave.md", "respuestas.tsv"}) {
                    if (!written.exists(QString::fromUtf8(name))) {
                        fail("ejercicio wrote no %s", name);
                    }
                }
                for (const QString& name : written.entryList({"*.png", "*.svg"}, QDir::Files)) {
                    checkPicture(written.filePath(name));
                }
                const QString key = written.filePath(QStringLiteral("clave.tsv"));
                if (checkCorregir(key, key) != Calculator::kOk) {
                    fail("a sheet's key does not mark itself right");
                }
            }
            return;
        }
        case 2: {
            const std::size_t nul = rest.find('\0');
            const QString key = folder.filePath(QStringLiteral("clave.tsv"));
            const QString answers = folder.filePath(QStringLiteral("respuestas.tsv"));
            writeFile(key, rest.substr(0, nul));
            writeFile(answers, nul == std::string::npos ? std::string() : rest.substr(nul + 1));
            checkCorregir(key, answers);
            return;
        }
        default: {
            const int status = runArgs({"inversa", "--tsv", "--todas"}, rest, out, err);
            if (status != Calculator::kOk && status != Calculator::kBadInput) {
                fail("inversa --todas exit code %d", status);
            }
            checkTodas(rest, out);
            return;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    if ((data[0] & 9) == 9) {
        runTeachingCommand(data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    if ((data[0] & 8) != 0) {
        runCommandLine(data[0], std::string(reinterpret_cast<const char*>(data + 1), size - 1));
        return 0;
    }
    const bool directa = (data[0] & 1) != 0;
    const bool failing = (data[0] & 2) != 0;
    const bool longLine = (data[0] & 4) != 0;
    const std::size_t room = static_cast<std::size_t>(data[1]) * 7;
    std::string input(reinterpret_cast<const char*>(data + 2), size - 2);
    if (longLine) {
        std::string piece = input.substr(0, 16);
        for (char& c : piece) {
            c = c == '\n' ? ' ' : c;
        }
        std::string line;
        for (int i = 0; i < 20000; ++i) {
            line += piece;
        }
        input += "\n" + line + "\n";
    }

    std::ostringstream out;
    std::string err;
    const int status = runCalculator(directa, input, out, err);
    const std::vector<std::string> rows = splitOn(out.str(), '\n');
    const std::vector<std::string> errors = splitOn(err, '\n');

    // Each line in order: the row or the error it must have.
    const std::size_t wanted = directa ? 4 : 3;
    std::size_t nextRow = 0, nextError = 0;
    std::uint64_t number = 0;
    for (const std::string& line : splitOn(input, '\n')) {
        ++number;
        const std::vector<std::string_view> fields = fieldsOf(line);
        if (fields.empty()) {
            continue;
        }
        std::vector<float> values(wanted, 0.0f);
        bool good = fields.size() == wanted;
        for (std::size_t i = 0; good && i < wanted; ++i) {
            good = readNumber(fields[i], values[i]);
        }
        if (good) {
            if (nextRow >= rows.size()) {
                fail("line %llu has no row", static_cast<unsigned long long>(number));
            }
            checkRow(directa, values, rows[nextRow++]);
        } else {
            const std::string prefix =
                "cinematica-calc: línea " + std::to_string(number) + ", campo ";
            if (nextError >= errors.size() || !errors[nextError].starts_with(prefix)) {
                fail("line %llu: expected an error naming it, got \"%s\"",
                     static_cast<unsigned long long>(number),
                     nextError < errors.size() ? errors[nextError].c_str() : "");
            }
            for (unsigned char c : errors[nextError]) {
                if (c < 0x20 || c == 0x7F) {
                    fail("raw control byte 0x%02X in an error line", c);
                }
            }
            ++nextError;
        }
    }
    if (nextRow != rows.size() || nextError != errors.size()) {
        fail("%zu rows and %zu errors for %zu and %zu lines", rows.size(), errors.size(), nextRow,
             nextError);
    }
    if (status != (errors.empty() ? Calculator::kOk : Calculator::kBadInput)) {
        fail("exit code %d with %zu error lines", status, errors.size());
    }

    if (failing) {
        FailingBuffer buffer(room);
        std::ostream failingOut(&buffer);
        std::string failingErr;
        const int failingStatus = runCalculator(directa, input, failingOut, failingErr);
        const std::string& full = out.str();
        if (full.size() <= room) {
            if (failingStatus != status || buffer.written != full || failingErr != err) {
                fail("output with room to spare differs");
            }
        } else {
            const std::string last = "cinematica-calc: no se pudo escribir la salida estándar\n";
            if (failingStatus != Calculator::kOutputFailed) {
                fail("exit code %d after a failed write", failingStatus);
            }
            if (buffer.written != full.substr(0, room)) {
                fail("failing output is not the start of the full output");
            }
            if (!failingErr.ends_with(last) ||
                !err.starts_with(failingErr.substr(0, failingErr.size() - last.size()))) {
                fail("errors after a failed write: %s", failingErr.c_str());
            }
        }
    }
    return 0;
}
