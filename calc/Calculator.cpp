/*
 * Turns a command line into one command's run and its exit code. run answers help requests and an
 * empty line itself; otherwise it matches the first argument against the table in commands, has
 * ArgumentList split the rest using that command's options and the pool in knownOptions, and hands
 * the result to the command. The table also supplies the names in the unknown-command message,
 * while the help is fixed text kept by hand. drawsPictures stands apart: it scans the raw
 * arguments without parsing them, so a caller can ask before any run.
 */
#include "Calculator.h"

#include <memory>
#include <ostream>

#include "AlcanceCommand.h"
#include "ArgumentList.h"
#include "Console.h"
#include "CorregirCommand.h"
#include "DibujarCommand.h"
#include "DirectaCommand.h"
#include "EjercicioCommand.h"
#include "ExplicarCommand.h"
#include "InversaCommand.h"
#include "Quoting.h"

namespace cinematica {

namespace {

// Every command, in the order the help and the unknown-command message name them.
const std::vector<std::unique_ptr<Command>>& commands() {
    // Built on the first call and kept until the program ends, so references to the commands stay
    // valid from one call to the next.
    static const std::vector<std::unique_ptr<Command>> all = [] {
        std::vector<std::unique_ptr<Command>> list;
        // Added one by one because an initializer list would have to copy its elements, and a
        // unique_ptr cannot be copied.
        list.push_back(std::make_unique<DirectaCommand>());
        list.push_back(std::make_unique<InversaCommand>());
        list.push_back(std::make_unique<DibujarCommand>());
        list.push_back(std::make_unique<AlcanceCommand>());
        list.push_back(std::make_unique<ExplicarCommand>());
        list.push_back(std::make_unique<EjercicioCommand>());
        list.push_back(std::make_unique<CorregirCommand>());
        return list;
    }();
    return all;
}

// Every option of every command, so that one given to the wrong command is named as an
// option and not read as a number.
const std::vector<OptionSpec>& knownOptions() {
    // Collected once, through commands(), whose table is therefore complete before the first
    // option is read. A command's options() must not call back here, since entering this
    // initialisation again while it runs is undefined.
    static const std::vector<OptionSpec> all = [] {
        std::vector<OptionSpec> list;
        for (const auto& command : commands()) {
            for (const OptionSpec& spec : command->options()) {
                // Commands that share an option each add their own entry. The lookup in
                // ArgumentList stops at the first match, so entries with the same spelling must
                // agree on takesValue and on the first name: the earliest command's entry decides
                // how the argument is read for all of them. The copies hold string views, so the
                // text behind them must outlive this list.
                list.push_back(spec);
            }
        }
        return list;
    }();
    return all;
}

// "directa, inversa, dibujar o alcance".
std::string commandNames() {
    std::string names;
    const auto& all = commands();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            // Three names a, b and c give "a, b o c": at i = 2, i + 1 equals the size, so the last
            // join is " o ". A single name gets no separator.
            names += i + 1 == all.size() ? " o " : ", ";
        }
        names += all[i]->name();
    }
    return names;
}

}  // namespace

// Keeps references only, so the three streams must outlive the Calculator.
Calculator::Calculator(std::istream& in, std::ostream& out, std::ostream& err)
    : in_(in), out_(out), err_(err) {}

bool Calculator::drawsPictures(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        // Matches the two forms that ArgumentList::parse can read as this option, with the value
        // after "=" or in the next argument. Neither the command nor the position is looked at, so
        // the answer can be true for a line that run then rejects.
        if (arg == "-o" || arg.starts_with("-o=")) {
            return true;
        }
    }
    return false;
}

int Calculator::run(const std::vector<std::string>& args) {
    Console console(in_, out_, err_);
    for (const std::string& arg : args) {
        // Help wins over everything else wherever it stands: after an unknown command, or even as
        // the text following -o. The scan has to come before the parsing, because parse refuses a
        // long option that no command lists.
        if (arg == "--help" || arg == "-h") {
            const Expected<void> written = console.write(usage());
            return written ? kOk : console.fail(written.error());
        }
    }
    if (args.empty()) {
        // With no arguments the same text goes to the error stream with the code of a usage error,
        // so a script can tell this from help that was asked for. Returning here also keeps
        // args[0] and args.begin() + 1 below within the vector.
        err_ << usage() << std::flush;
        return kBadUsage;
    }
    for (const auto& command : commands()) {
        // Only the first argument can name the command, and the match is exact: "--tsv alcance"
        // compares --tsv with the names and ends in the unknown-command message.
        if (command->name() != args[0]) {
            continue;
        }
        // The name is dropped here, so the command's positionals start at the argument after it:
        // "alcance --z 5" gives no positionals and a --z entry with the text "5". The pool is
        // built from the same options() calls, so an option the command accepts is also one that
        // parse recognises.
        const Expected<ArgumentList> parsed =
            ArgumentList::parse(std::vector<std::string>(args.begin() + 1, args.end()),
                                command->options(), knownOptions());
        if (!parsed) {
            return console.fail(parsed.error());
        }
        // The command gets a reference to a local, so nothing it points to inside its arguments
        // may be used after this call.
        return command->run(*parsed, console);
    }
    // Reached only when no name matched, since a match returns from inside the loop.
    return console.fail(usageError("orden desconocida " + quotePrintable(args[0]) + " (" +
                                   commandNames() + "; --help)"));
}

std::string Calculator::usage() {
    // One literal joined from adjacent pieces, so each line needs its own \n. Limits and defaults
    // are typed out, not taken from constants: for alcance, x from 0 to 30 and y and z from -30 to
    // 30 repeat kTargetXBar, kTargetYBar and kTargetZBar in BarRanges.h, so a change there has to
    // be made here too. The formulas for x and y differ by command: at cintura 0, directa puts the
    // whole of r on y, while inversa puts it on x.
    return "Uso:\n"
           "  cinematica-calc directa CINTURA HOMBRO CODO MUÑECA\n"
           "  cinematica-calc inversa X Y Z [--todas]\n"
           "  cinematica-calc directa --tsv [--como-pantalla]\n"
           "  cinematica-calc inversa --tsv [--todas] [--como-pantalla]\n"
           "  cinematica-calc dibujar CINTURA HOMBRO CODO MUÑECA [--pinza cerrada]\n"
           "                  [--tamaño ANCHOxALTO] [--para-imprimir] -o ARCHIVO.png|ARCHIVO.svg\n"
           "  cinematica-calc inversa X Y Z [--pinza cerrada] [--tamaño ANCHOxALTO] -o ARCHIVO\n"
           "  cinematica-calc dibujar|inversa --tsv [--pinza cerrada] [--tamaño ANCHOxALTO]\n"
           "                  [--formato png|svg] -o CARPETA/\n"
           "  cinematica-calc alcance [--z Z] [--tsv] [-o ARCHIVO]\n"
           "  cinematica-calc explicar directa CINTURA HOMBRO CODO MUÑECA\n"
           "                  [--formato texto|md|html]\n"
           "  cinematica-calc explicar inversa X Y Z [--formato texto|md|html]\n"
           "  cinematica-calc explicar dh [--formato texto|md|html]\n"
           "  cinematica-calc ejercicio directa|inversa [--semilla N] [--cuantos K]\n"
           "                  [--formato png|svg] [--tamaño ANCHOxALTO] [--para-imprimir]\n"
           "                  -o CARPETA/\n"
           "  cinematica-calc corregir CLAVE RESPUESTAS\n"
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
           "explicar directa: el cálculo de la cinemática directa paso a paso, como lo\n"
           "         escribiría un alumno: los ángulos en radianes (π = 3.1416), lo que aporta\n"
           "         cada eslabón, el codo, la muñeca y la base de la pinza con los números en\n"
           "         las fórmulas, y lo que muestra la pantalla. --formato md da Markdown;\n"
           "         --formato html, una página HTML.\n"
           "explicar inversa: la búsqueda tal como corre: la dirección de la cintura, cada\n"
           "         hombro de 120° hacia abajo con la prueba que lo descarta (en tramos), la\n"
           "         primera solución (la de la pantalla) y las demás; sin solución, por qué y\n"
           "         el objetivo más cercano de las barras que la tiene.\n"
           "explicar dh: la tabla de Denavit-Hartenberg del brazo (θ, d, a, α y el\n"
           "         recorrido de cada articulación).\n"
           "ejercicio Una hoja de K casos (10 por omisión, hasta 100) sacados de la semilla\n"
           "         N (1 por omisión; de 0 a 9999999) dentro de los recorridos de las barras:\n"
           "         poses en grados enteros (directa) u objetivos enteros, con y sin\n"
           "         solución (inversa). Escribe en CARPETA (la crea si no existe) hoja.md con\n"
           "         las preguntas, clave.tsv y clave.md con las respuestas como las muestran\n"
           "         las pantallas, respuestas.tsv en blanco para los alumnos y los dibujos\n"
           "         (caso-01.png de cada pose; solucion-01.png de cada objetivo con\n"
           "         solución). La misma semilla da la misma hoja, byte a byte.\n"
           "corregir Corrige RESPUESTAS (respuestas.tsv rellenado) con CLAVE (clave.tsv):\n"
           "         una línea por caso, bien o mal con lo esperado, y el total. x, y, z se\n"
           "         comparan en décimas y los ángulos en grados enteros, redondeando antes\n"
           "         lo que dé el alumno; acepta coma decimal, espacios y líneas en blanco.\n"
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
           "  --como-pantalla      Con --tsv, los números como los muestran las pantallas:\n"
           "                         directa: cintura hombro codo muñeca x y z\n"
           "                                  (x, y, z en décimas, como las cajas x, y, z)\n"
           "                         inversa: x y z veredicto cintura hombro codo muñeca\n"
           "                                  (grados enteros; sin solución, ninguno)\n"
           "  -o ARCHIVO|CARPETA   Dónde escribir el dibujo. Se escribe primero en un archivo\n"
           "                       temporal junto al destino y luego se renombra: un fallo\n"
           "                       nunca deja un dibujo a medias.\n"
           "  --pinza cerrada      Dibuja la pinza cerrada (por omisión, abierta).\n"
           "  --para-imprimir      Dibuja para papel: fondo blanco, rejilla gris y colores\n"
           "                       que se distinguen también en una copia en blanco y negro\n"
           "                       (por omisión, los colores de la pantalla).\n"
           "  --tamaño ANCHOxALTO  Tamaño del dibujo en píxeles, de 1 a 4096 (también\n"
           "                       --tamano); por omisión el área normal de la pantalla\n"
           "                       que se dibuja: 675x485 con dibujar, 751x505 con inversa.\n"
           "  --formato png|svg    Formato de los dibujos de --tsv -o CARPETA/ y de ejercicio\n"
           "                       (png). Con explicar, texto|md|html: texto, Markdown o\n"
           "                       una página HTML (texto).\n"
           "  --semilla N, --cuantos K  ejercicio: la semilla de la hoja y cuántos casos.\n"
           "  --z Z                alcance: solo la altura Z, entera de -30 a 30.\n"
           "  --todas              inversa: todas las soluciones, no solo la primera (la de la\n"
           "                       pantalla); con --tsv, una línea por solución.\n"
           "\n"
           "Los números se escriben con punto decimal, sea cual sea la configuración regional.\n"
           "Código de salida:\n"
           "  0  todo fue bien\n"
           "  1  algún número no se pudo leer (corregir: un archivo o una línea que no se\n"
           "     puede leer)\n"
           "  2  la orden, una opción o su valor no es válido, o sobra un argumento (también\n"
           "     una extensión que no es .png ni .svg)\n"
           "  3  inversa -o: el objetivo no tiene solución y no se escribe ningún dibujo\n"
           "     (con --tsv -o, alguna línea no la tenía; 1 si además otra tenía un error)\n"
           "  4  no se pudo escribir un dibujo (o un archivo de ejercicio); no queda ningún\n"
           "     archivo a medias\n"
           "  5  no se pudo escribir la salida estándar (disco lleno, lector cerrado); se\n"
           "     para en el acto\n"
           "  6  corregir: alguna respuesta está mal o falta\n";
}

}  // namespace cinematica
