#include "Calculator.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <istream>
#include <ostream>
#include <span>
#include <system_error>

#include "AngleConversion.h"
#include "ForwardKinematics.h"
#include "InverseSearch.h"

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

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    constexpr std::string_view kSpace = " \t\r\v\f";
    std::size_t start = line.find_first_not_of(kSpace);
    while (start != std::string_view::npos) {
        const std::size_t stop = line.find_first_of(kSpace, start);
        fields.push_back(line.substr(start, stop == std::string_view::npos ? stop : stop - start));
        start = line.find_first_not_of(kSpace, stop);
    }
    return fields;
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
           "  cinematica-calc --help\n"
           "\n"
           "directa  Cinemática directa: los ángulos en grados dan el codo, la muñeca y la\n"
           "         base de la pinza (4 decimales, x = r·sen(cintura), y = r·cos(cintura))\n"
           "         y la inclinación de cada eslabón desde la vertical (radianes, 5 decimales).\n"
           "inversa  Cinemática inversa: busca una pose que lleve la base de la pinza al\n"
           "         objetivo (x = r·cos(cintura), y = r·sen(cintura), z la altura) y da el\n"
           "         veredicto, el candidato de hombro aceptado (1 a 262) y los cuatro ángulos\n"
           "         en grados con 2 decimales.\n"
           "--tsv    Lee un caso por línea de la entrada estándar, con los campos separados\n"
           "         por espacios, y escribe una línea por caso, separada por tabuladores:\n"
           "           directa: cintura hombro codo muñeca Ex Ey Ez Wx Wy Wz Tx Ty Tz a1 a2 a3\n"
           "           inversa: x y z veredicto candidato t0 t1 t2 t3\n"
           "         (ángulos en radianes; sin solución, candidato 0 y ningún ángulo).\n"
           "         Las líneas en blanco se saltan; una línea con un error se anuncia en la\n"
           "         salida de errores y no da resultado, pero las demás se responden.\n"
           "\n"
           "Los números se escriben con punto decimal, sea cual sea la configuración regional.\n"
           "Código de salida: 0 si todo fue bien, 1 si algún número no se pudo leer,\n"
           "2 si la orden o una opción no es válida.\n";
}

int Calculator::run(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out_ << usage();
            return kOk;
        }
    }
    if (args.empty()) {
        err_ << usage();
        return kBadUsage;
    }
    Command command;
    if (args[0] == "directa") {
        command = Command::Directa;
    } else if (args[0] == "inversa") {
        command = Command::Inversa;
    } else {
        reportError("orden desconocida \"" + args[0] + "\" (directa o inversa; --help)");
        return kBadUsage;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (rest.size() == 1 && rest[0] == "--tsv") {
        return runTsv(command);
    }
    for (const std::string& arg : rest) {
        if (arg.starts_with("--")) {
            reportError("opción no válida aquí: \"" + arg + "\" (--help)");
            return kBadUsage;
        }
    }
    return runArguments(command, rest);
}

bool Calculator::readFields(Command command, const std::vector<std::string_view>& fields,
                            std::string_view where, std::vector<float>& values) {
    const auto names = command == Command::Directa
                           ? std::span<const std::string_view>(kDirectaFields)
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
    const std::string_view unit = lines ? " campos" : " argumentos";
    if (fields.size() < names.size()) {
        reportError(field(fields.size()) + ": falta (se esperan " + std::to_string(names.size()) +
                    std::string(unit) + ")");
        return false;
    }
    if (fields.size() > names.size()) {
        reportError(field(names.size()) + ": sobra \"" + std::string(fields[names.size()]) +
                    "\" (se esperan " + std::to_string(names.size()) + std::string(unit) + ")");
        return false;
    }
    values.assign(names.size(), 0.0f);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string problem = parseNumber(fields[i], values[i]);
        if (!problem.empty()) {
            reportError(field(i) + ": \"" + std::string(fields[i]) + "\" " + problem);
            return false;
        }
    }
    return true;
}

void Calculator::reportError(const std::string& message) {
    err_ << kProgram << ": " << message << '\n';
}

int Calculator::runArguments(Command command, const std::vector<std::string>& args) {
    const std::vector<std::string_view> fields(args.begin(), args.end());
    std::vector<float> v;
    if (!readFields(command, fields, "argumento", v)) {
        return kBadInput;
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
        return kOk;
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
    return kOk;
}

int Calculator::runTsv(Command command) {
    int status = kOk;
    std::string line;
    std::vector<float> v;
    for (int number = 1; std::getline(in_, line); ++number) {
        const std::vector<std::string_view> fields = splitFields(line);
        if (fields.empty()) {
            continue;
        }
        if (!readFields(command, fields, "línea " + std::to_string(number), v)) {
            status = kBadInput;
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
        out_ << row << '\n';
    }
    return status;
}

}  // namespace cinematica
