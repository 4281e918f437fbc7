#include "Calculator.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <span>
#include <system_error>

#include <QApplication>
#include <QFileInfo>
#include <QString>

#include "AngleConversion.h"
#include "FdOutputBuffer.h"
#include "FieldReader.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"
#include "PictureFile.h"
#include "PoseDrawing.h"
#include "Quoting.h"
#include "WorkspaceMap.h"

namespace cinematica {

namespace {

constexpr std::string_view kProgram = "cinematica-calc";

constexpr std::string_view kDirectaFields[] = {"cintura", "hombro", "codo", "muñeca"};
constexpr std::string_view kInversaFields[] = {"x", "y", "z"};

// Shortest text that reads back as the same value, to the given number of significant
// digits: 9 keeps every bit of a float, 17 of a double.
std::string significant(double value, int digits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return std::string(buffer, result.ptr);
}

// Rounded to a fixed number of decimals; a value that rounds to zero is written without
// its sign.
std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

// Rounded to at most the given decimals, trailing zeros dropped ("12.5", not "12.50").
std::string rounded(double value, int decimals) {
    std::string text = fixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

// The shortest text that reads back as exactly this float.
std::string shortest(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string point(float x, float y, float z) {
    // Appended piece by piece: GCC 12 at -O3 raises a false -Wrestrict on a chain of +.
    std::string text = "(";
    text += rounded(x, 4);
    text += ", ";
    text += rounded(y, 4);
    text += ", ";
    text += rounded(z, 4);
    text += ")";
    return text;
}

double toDegrees(double radians) {
    return radians * 180 / kPi;
}

// A float read as it is written, with a point as the decimal separator. An empty string
// means the text is a finite number; otherwise it names what is wrong with it.
std::string parseNumber(std::string_view text, float& value) {
    std::string_view digits = text;
    // from_chars takes a minus sign but no plus sign.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) {
        return "está fuera del rango de un número de precisión simple";
    }
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return "no es un número";
    }
    if (!std::isfinite(value)) {
        return "no es un número finito";
    }
    return {};
}

// "ANCHOxALTO": two whole numbers of pixels from 1 to kMaxSide.
constexpr int kMaxSide = 4096;

bool parseSide(std::string_view text, int& side) {
    if (text.empty() || text.size() > 5 || text.front() == '0') {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    side = std::stoi(std::string(text));
    return side >= 1 && side <= kMaxSide;
}

bool parseSize(std::string_view text, QSize& size) {
    std::size_t cross = text.find_first_of("xX");
    std::size_t crossLength = 1;
    if (cross == std::string_view::npos) {
        cross = text.find("\u00d7");  // ×
        crossLength = 2;
    }
    if (cross == std::string_view::npos) {
        return false;
    }
    int width = 0, height = 0;
    if (!parseSide(text.substr(0, cross), width) ||
        !parseSide(text.substr(cross + crossLength), height)) {
        return false;
    }
    size = QSize(width, height);
    return true;
}

// A whole height among the inverse screen's targets, -30 to 30.
bool parseHeight(std::string_view text, int& height) {
    std::string_view digits = text;
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), height);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
           height >= -WorkspaceMap::kMaxYZ && height <= WorkspaceMap::kMaxYZ;
}

// The picture of input line n in the folder: zero-padded so that the files sort in
// input order.
std::string pictureName(const std::string& folder, std::uint64_t line, PictureFile::Format format) {
    std::string number = std::to_string(line);
    if (number.size() < 6) {
        number.insert(0, 6 - number.size(), '0');
    }
    std::string path = folder;
    if (!path.ends_with('/')) {
        path += '/';
    }
    return path + "linea-" + number + "." + PictureFile::extension(format);
}

std::string lineName(std::uint64_t number) {
    return "línea " + std::to_string(number);
}

}  // namespace

Calculator::Calculator(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

std::string Calculator::usage() {
    return "Uso:\n"
           "  cinematica-calc directa CINTURA HOMBRO CODO MUÑECA\n"
           "  cinematica-calc inversa X Y Z\n"
           "  cinematica-calc directa --tsv\n"
           "  cinematica-calc inversa --tsv\n"
           "  cinematica-calc dibujar CINTURA HOMBRO CODO MUÑECA [--pinza cerrada]\n"
           "                  [--tamaño ANCHOxALTO] -o ARCHIVO.png|ARCHIVO.svg\n"
           "  cinematica-calc inversa X Y Z [--pinza cerrada] [--tamaño ANCHOxALTO] -o ARCHIVO\n"
           "  cinematica-calc dibujar|inversa --tsv [--pinza cerrada] [--tamaño ANCHOxALTO]\n"
           "                  [--formato png|svg] -o CARPETA/\n"
           "  cinematica-calc alcance [--z Z] [--tsv] [-o ARCHIVO]\n"
           "  cinematica-calc --help\n"
           "\n"
           "directa  Cinemática directa: los ángulos en grados dan el codo, la muñeca y la\n"
           "         base de la pinza (4 decimales, x = r·sen(cintura), y = r·cos(cintura))\n"
           "         y la inclinación de cada eslabón desde la vertical (radianes, 5 decimales).\n"
           "inversa  Cinemática inversa: busca una pose que lleve la base de la pinza al\n"
           "         objetivo (x = r·cos(cintura), y = r·sen(cintura), z la altura) y da el\n"
           "         veredicto, el candidato de hombro aceptado (1 a 262) y los cuatro ángulos\n"
           "         en grados con 2 decimales. Con -o dibuja la pose encontrada, como la\n"
           "         pantalla de cinemática inversa; sin solución lo dice y no escribe nada.\n"
           "dibujar  Escribe el dibujo de la pantalla de cinemática directa para esa pose\n"
           "         (rejilla, eje, brazo y articulaciones): PNG o SVG según la extensión de\n"
           "         ARCHIVO. El PNG es, píxel a píxel, el dibujo de la pantalla al mismo tamaño.\n"
           "alcance  Los objetivos de las barras de la pantalla inversa (x de 0 a 30, y y z\n"
           "         de -30 a 30, en pasos enteros) que tienen solución. Con -o, un mapa: una\n"
           "         vista superior por altura (o solo la de --z) y una vista lateral; con\n"
           "         --tsv, una línea por objetivo: x y z candidato.\n"
           "\n"
           "Opciones:\n"
           "  --tsv                Lee un caso por línea de la entrada estándar, con los\n"
           "                       campos separados por espacios, y escribe una línea por\n"
           "                       caso, separada por tabuladores:\n"
           "                         directa: cintura hombro codo muñeca Ex Ey Ez Wx Wy Wz\n"
           "                                  Tx Ty Tz a1 a2 a3\n"
           "                         inversa: x y z veredicto candidato t0 t1 t2 t3\n"
           "                       (ángulos en radianes; sin solución, candidato 0 y ningún\n"
           "                       ángulo). Las líneas en blanco se saltan; una línea con un\n"
           "                       error se anuncia en la salida de errores y no da\n"
           "                       resultado, pero las demás se responden. Con -o CARPETA/\n"
           "                       escribe un dibujo por línea, CARPETA/linea-000001.png\n"
           "                       para la línea 1, y nada en la salida estándar.\n"
           "  -o ARCHIVO|CARPETA   Dónde escribir el dibujo. Se escribe primero en un archivo\n"
           "                       temporal junto al destino y luego se renombra: un fallo\n"
           "                       nunca deja un dibujo a medias.\n"
           "  --pinza cerrada      Dibuja la pinza cerrada (por omisión, abierta).\n"
           "  --tamaño ANCHOxALTO  Tamaño del dibujo en píxeles, de 1 a 4096 (también\n"
           "                       --tamano); por omisión 675x485, el área normal de la\n"
           "                       pantalla.\n"
           "  --formato png|svg    Formato de los dibujos de --tsv -o CARPETA/ (png).\n"
           "  --z Z                alcance: solo la altura Z, entera de -30 a 30.\n"
           "\n"
           "Los números se escriben con punto decimal, sea cual sea la configuración regional.\n"
           "Código de salida:\n"
           "  0  todo fue bien\n"
           "  1  algún número no se pudo leer\n"
           "  2  la orden, una opción o su valor no es válido (también una extensión que no\n"
           "     es .png ni .svg)\n"
           "  3  inversa -o: el objetivo no tiene solución y no se escribe ningún dibujo\n"
           "     (con --tsv -o, alguna línea no la tenía; 1 si además otra tenía un error)\n"
           "  4  no se pudo escribir un dibujo; no queda ningún archivo a medias\n"
           "  5  no se pudo escribir la salida estándar (disco lleno, lector cerrado); se\n"
           "     para en el acto\n";
}

bool Calculator::drawsPictures(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "-o" || arg.starts_with("-o=")) {
            return true;
        }
    }
    return false;
}

int Calculator::run(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out_ << usage();
            return outputOk() ? kOk : outputFailed();
        }
    }
    if (args.empty()) {
        err_ << usage() << std::flush;
        return kBadUsage;
    }
    Command command;
    if (args[0] == "directa") {
        command = Command::Directa;
    } else if (args[0] == "inversa") {
        command = Command::Inversa;
    } else if (args[0] == "dibujar") {
        command = Command::Dibujar;
    } else if (args[0] == "alcance") {
        command = Command::Alcance;
    } else {
        reportError("orden desconocida " + quotePrintable(args[0]) +
                    " (directa, inversa, dibujar o alcance; --help)");
        return kBadUsage;
    }
    Options options;
    if (!parseOptions(command, std::vector<std::string>(args.begin() + 1, args.end()), options)) {
        return kBadUsage;
    }
    if (command == Command::Alcance) {
        return runAlcance(options);
    }
    if (options.tsv) {
        return runTsv(command, options);
    }
    return runArguments(command, options);
}

bool Calculator::parseOptions(Command command, const std::vector<std::string>& args,
                              Options& options) {
    const auto invalid = [&](const std::string& arg) {
        reportError("opción no válida aquí: " + quotePrintable(arg) + " (--help)");
        return false;
    };
    const bool draws = command != Command::Directa;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--tsv") {
            options.tsv = true;
            continue;
        }
        // Options with a value take it from the next argument or after "=".
        std::string name = arg;
        std::optional<std::string> value;
        if (arg.starts_with("--") || arg.starts_with("-o")) {
            if (const std::size_t equals = arg.find('='); equals != std::string::npos) {
                name = arg.substr(0, equals);
                value = arg.substr(equals + 1);
            }
        }
        const bool valued = name == "-o" || name == "--pinza" || name == "--tamaño" ||
                            name == "--tamano" || name == "--formato" || name == "--z";
        if (!valued) {
            if (arg.starts_with("--")) {
                return invalid(arg);
            }
            options.positionals.push_back(arg);
            continue;
        }
        const bool allowed = name == "-o" ? draws
                             : name == "--z"
                                 ? command == Command::Alcance
                                 : command == Command::Dibujar || command == Command::Inversa;
        if (!allowed) {
            return invalid(name);
        }
        if (!value) {
            if (i + 1 == args.size()) {
                reportError("falta el valor de " + name + " (--help)");
                return false;
            }
            value = args[++i];
        }
        if (name == "-o") {
            if (value->empty()) {
                reportError("-o: falta el nombre del archivo");
                return false;
            }
            options.output = *value;
        } else if (name == "--pinza") {
            if (*value != "cerrada" && *value != "abierta") {
                reportError("--pinza: " + quotePrintable(*value) +
                            " no es \"cerrada\" ni \"abierta\"");
                return false;
            }
            options.gripperClosed = *value == "cerrada";
            options.gripperGiven = true;
        } else if (name == "--formato") {
            if (*value != "png" && *value != "svg") {
                reportError("--formato: " + quotePrintable(*value) + " no es png ni svg");
                return false;
            }
            options.format = *value;
        } else if (name == "--z") {
            int height = 0;
            if (!parseHeight(*value, height)) {
                reportError("--z: " + quotePrintable(*value) +
                            " no es una altura entera de -30 a 30");
                return false;
            }
            options.height = height;
        } else {
            if (!parseSize(*value, options.size)) {
                reportError(name + ": " + quotePrintable(*value) +
                            " no es ANCHOxALTO en píxeles, de 1 a 4096 cada uno");
                return false;
            }
            options.sizeGiven = true;
        }
    }

    if (command == Command::Alcance) {
        if (!options.positionals.empty()) {
            reportError("alcance no lleva números: sobra " +
                        quotePrintable(options.positionals[0]) + " (--help)");
            return false;
        }
        if (!options.tsv && !options.output) {
            reportError("alcance necesita -o ARCHIVO o --tsv (--help)");
            return false;
        }
    }
    if (options.tsv && !options.positionals.empty()) {
        return invalid("--tsv");
    }
    if (command == Command::Dibujar && !options.output) {
        reportError("dibujar necesita -o ARCHIVO (--help)");
        return false;
    }
    if (!options.output && (options.gripperGiven || options.sizeGiven)) {
        return invalid(options.gripperGiven ? "--pinza" : "--tamaño");
    }
    if (options.format && !(options.tsv && options.output && command != Command::Alcance)) {
        reportError("--formato solo vale con --tsv -o CARPETA/ (--help)");
        return false;
    }
    // A single picture's format comes from its name; a folder of pictures has --formato.
    if (options.output && !(options.tsv && command != Command::Alcance) &&
        !PictureFile::formatOf(*options.output)) {
        reportError("-o: " + quotePrintable(*options.output) +
                    ": extensión desconocida (se escribe .png o .svg)");
        return false;
    }
    return true;
}

bool Calculator::readFields(Command command, const std::vector<std::string_view>& fields,
                            std::uint64_t fieldCount, const std::vector<bool>& cut,
                            std::string_view where, std::vector<float>& values) {
    const bool pose = command == Command::Directa || command == Command::Dibujar;
    const auto names = pose ? std::span<const std::string_view>(kDirectaFields)
                            : std::span<const std::string_view>(kInversaFields);
    const bool lines = where != "argumento";
    const auto field = [&](std::size_t index) {
        std::string text(where);
        text += lines ? ", campo " : " ";
        text += std::to_string(index + 1);
        if (index < names.size()) {
            text += " (" + std::string(names[index]) + ")";
        }
        return text;
    };
    const std::string unit = lines ? " campos" : " argumentos";
    const std::string expected = " (se esperan " + std::to_string(names.size()) + unit + ")";
    if (fieldCount < names.size()) {
        reportError(field(static_cast<std::size_t>(fieldCount)) + ": falta" + expected);
        return false;
    }
    if (fieldCount > names.size()) {
        reportError(field(names.size()) + ": sobra " + quotePrintable(fields[names.size()]) +
                    expected);
        return false;
    }
    values.assign(names.size(), 0.0f);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (cut[i]) {
            reportError(field(i) + ": " + quotePrintable(fields[i]) +
                        " es demasiado largo para un número (más de " +
                        std::to_string(FieldReader::kMaxFieldBytes) + " bytes)");
            return false;
        }
        const std::string problem = parseNumber(fields[i], values[i]);
        if (!problem.empty()) {
            reportError(field(i) + ": " + quotePrintable(fields[i]) + " " + problem);
            return false;
        }
    }
    return true;
}

void Calculator::reportError(const std::string& message) {
    err_ << kProgram << ": " << message << '\n' << std::flush;
}

bool Calculator::outputOk() {
    out_.flush();
    return static_cast<bool>(out_);
}

int Calculator::outputFailed() {
    std::string message = "no se pudo escribir la salida estándar";
    if (const auto* buffer = dynamic_cast<const FdOutputBuffer*>(out_.rdbuf())) {
        if (buffer->error() != 0) {
            message += ": ";
            message += std::strerror(buffer->error());
        }
    }
    reportError(message);
    return kOutputFailed;
}

std::string Calculator::writeCasePicture(Command command, const std::vector<float>& values,
                                         const Solution* solution, const Options& options,
                                         const PictureFile& file, QSize size) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        return "hace falta una QApplication para dibujar";
    }
    PoseDrawing drawing(options.gripperClosed);
    if (command == Command::Dibujar) {
        drawing.forward(values[0], values[1], values[2], values[3]);
    } else {
        drawing.inverse(*solution);
    }
    return file.write(size, [&](QPainter& painter, QSize s) { drawing.paint(painter, s); });
}

int Calculator::runArguments(Command command, const Options& options) {
    const std::vector<std::string_view> fields(options.positionals.begin(),
                                               options.positionals.end());
    std::vector<float> v;
    if (!readFields(command, fields, fields.size(), std::vector<bool>(fields.size(), false),
                    "argumento", v)) {
        return kBadInput;
    }
    if (options.output) {
        const PictureFile file(*options.output, *PictureFile::formatOf(*options.output));
        Solution s;
        if (command == Command::Inversa) {
            s = BuscarSolucion(v[0], v[1], v[2]);
            if (!s.found) {
                reportError("(" + shortest(v[0]) + ", " + shortest(v[1]) + ", " + shortest(v[2]) +
                            "): " + s.verdict() + "; no se escribe " +
                            quotePrintable(*options.output, 4096));
                return kNoSolution;
            }
        }
        const std::string problem = writeCasePicture(command, v, &s, options, file, options.size);
        if (!problem.empty()) {
            reportError("no se pudo escribir " + quotePrintable(*options.output, 4096) + ": " +
                        problem);
            return kPictureNotWritten;
        }
        return kOk;
    }
    if (command == Command::Directa) {
        // The pose is held in degrees as floats, as the screens hold it, and converted
        // to radians the same way.
        const JointPositions j =
            CalcularArticulaciones(degreesToRadians(v[0]), degreesToRadians(v[1]),
                                   degreesToRadians(v[2]), degreesToRadians(v[3]));
        out_ << "Codo:             " << point(j.Ex, j.Ey, j.Ez) << '\n'
             << "Muñeca:           " << point(j.Wx, j.Wy, j.Wz) << '\n'
             << "Base de la pinza: " << point(j.Tx, j.Ty, j.Tz) << '\n'
             << "Inclinación:      " << rounded(j.alfa1, 5) << ", " << rounded(j.alfa2, 5) << ", "
             << rounded(j.alfa3, 5) << '\n';
        return outputOk() ? kOk : outputFailed();
    }
    const Solution s = BuscarSolucion(v[0], v[1], v[2]);
    out_ << s.verdict() << '\n';
    if (s.found) {
        // Every number is turned into text here, never by the stream, whose locale could
        // change the decimal separator or group the digits.
        out_ << "Candidato: " << std::to_string(s.candidate) << " de "
             << std::to_string(kShoulderCandidates) << '\n'
             << "Cintura:   " << fixed(toDegrees(s.teta0), 2) << '\n'
             << "Hombro:    " << fixed(toDegrees(s.teta1), 2) << '\n'
             << "Codo:      " << fixed(toDegrees(s.teta2), 2) << '\n'
             << "Muñeca:    " << fixed(toDegrees(s.teta3), 2) << '\n';
    }
    return outputOk() ? kOk : outputFailed();
}

int Calculator::runTsv(Command command, const Options& options) {
    const bool pose = command == Command::Directa || command == Command::Dibujar;
    const std::size_t wanted = pose ? std::size(kDirectaFields) : std::size(kInversaFields);
    std::optional<PictureFile::Format> format;
    if (options.output) {
        format = options.format == "svg" ? PictureFile::Format::Svg : PictureFile::Format::Png;
        if (!QFileInfo(QString::fromStdString(*options.output)).isDir()) {
            reportError("no se pudo escribir en " + quotePrintable(*options.output, 4096) +
                        ": no es una carpeta");
            return kPictureNotWritten;
        }
    }
    int status = kOk;
    bool unsolved = false;
    // One field past those a case takes is kept, to name it when there are too many.
    FieldReader reader(in_, wanted + 1);
    std::vector<std::string_view> fields;
    std::vector<bool> cut;
    std::vector<float> v;
    while (reader.next()) {
        if (reader.fieldCount() == 0) {
            continue;
        }
        fields.clear();
        cut.clear();
        for (std::size_t i = 0; i < reader.keptCount(); ++i) {
            fields.push_back(reader.field(i));
            cut.push_back(reader.fieldCut(i));
        }
        const std::string where = lineName(reader.lineNumber());
        if (!readFields(command, fields, reader.fieldCount(), cut, where, v)) {
            status = kBadInput;
            continue;
        }
        if (format) {
            const std::string path = pictureName(*options.output, reader.lineNumber(), *format);
            Solution s;
            if (command == Command::Inversa) {
                s = BuscarSolucion(v[0], v[1], v[2]);
                if (!s.found) {
                    reportError(where + ": " + s.verdict() + "; no se escribe " +
                                quotePrintable(path, 4096));
                    unsolved = true;
                    continue;
                }
            }
            const std::string problem =
                writeCasePicture(command, v, &s, options, PictureFile(path, *format), options.size);
            if (!problem.empty()) {
                reportError("no se pudo escribir " + quotePrintable(path, 4096) + ": " + problem);
                return kPictureNotWritten;
            }
            continue;
        }
        std::string row;
        // The case as read, then its answer.
        for (float value : v) {
            row += shortest(value) + '\t';
        }
        if (command == Command::Directa) {
            const JointPositions j =
                CalcularArticulaciones(degreesToRadians(v[0]), degreesToRadians(v[1]),
                                       degreesToRadians(v[2]), degreesToRadians(v[3]));
            for (float p : {j.Ex, j.Ey, j.Ez, j.Wx, j.Wy, j.Wz, j.Tx, j.Ty, j.Tz}) {
                row += significant(p, 9) + '\t';
            }
            row += significant(j.alfa1, 17) + '\t' + significant(j.alfa2, 17) + '\t' +
                   significant(j.alfa3, 17);
        } else {
            const Solution s = BuscarSolucion(v[0], v[1], v[2]);
            row += std::string(s.verdict()) + '\t' + std::to_string(s.candidate);
            if (s.found) {
                for (double t : {s.teta0, s.teta1, s.teta2, s.teta3}) {
                    row += '\t' + significant(t, 17);
                }
            }
        }
        row += '\n';
        out_ << row;
        // A reader that went away or a full disk ends the run here, not at the end.
        if (!out_) {
            return outputFailed();
        }
    }
    if (!outputOk()) {
        return outputFailed();
    }
    if (status == kOk && unsolved) {
        return kNoSolution;
    }
    return status;
}

int Calculator::runAlcance(const Options& options) {
    const WorkspaceMap map(options.height);
    if (options.tsv) {
        for (const WorkspaceMap::Target& t : map.reachable()) {
            out_ << std::to_string(t.x) << '\t' << std::to_string(t.y) << '\t'
                 << std::to_string(t.z) << '\t' << std::to_string(t.candidate) << '\n';
            if (!out_) {
                return outputFailed();
            }
        }
        if (!outputOk()) {
            return outputFailed();
        }
    }
    if (options.output) {
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            reportError("hace falta una QApplication para dibujar");
            return kPictureNotWritten;
        }
        const PictureFile file(*options.output, *PictureFile::formatOf(*options.output));
        const std::string problem =
            file.write(map.size(), [&](QPainter& painter, QSize s) { map.paint(painter, s); });
        if (!problem.empty()) {
            reportError("no se pudo escribir " + quotePrintable(*options.output, 4096) + ": " +
                        problem);
            return kPictureNotWritten;
        }
    }
    return kOk;
}

}  // namespace cinematica
