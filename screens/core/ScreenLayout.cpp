/*
 * Holds the fixed look of the four screens as compile-time tables and hands them out by reference.
 * Each table row fills a ControlPlace by position, and each screen's array is then wrapped in a
 * ScreenLayout, whose span only points at the rows and takes its length from the array. A caller
 * picks a screen through its own function, or walks them all with screenLayouts(), and finds one
 * control by name with control(). Nothing here changes at run time, so the calls need no order and
 * the references stay good for the whole run.
 */
#include "ScreenLayout.h"

#include <cstdlib>

namespace cinematica {

namespace {

using K = ControlKind;
// Used by the bars and the picture box, whose text is empty. Their rows still have to name an
// alignment, because the fields after it are filled by position.
constexpr TextAlignment kLeft = TextAlignment::left;
// Used by every button and by the labels that stand as headings, such as "COORDENADAS END
// EFFECTOR".
constexpr TextAlignment kCentre = TextAlignment::centre;
// Used by the number boxes and the captions beside them, so a caption ends close to its box: on
// the forward screen "cintura" ends at 555 + 975 = 1530 and its box starts at 1635, 105 twips
// further on.
constexpr TextAlignment kRight = TextAlignment::right;
// Zero is a marker, not a size: it keeps the window's own font. Putting a real size in its place
// also changes the typeface, since sized controls are drawn in Arial bold.
constexpr double kDefaultFont = 0;

// Each row: name, kind, text, accessible name, left, top, width, height, tab order, enabled at start,
// font size, alignment, tooltip, a bar's first ends, value and steps, and the text and
// background colours where the control has its own.

// The menu's buttons use the window's font and are all enabled.
// clang-format off
constexpr ControlPlace kPrincipal[] = {
    {"cmdCred", K::button, "Créditos", {}, 600, 1200, 855, 495, 1, true, kDefaultFont, kCentre, {}, {}},
    {"cmdDirecta", K::button, "Cinematica Directa", {}, 1920, 840, 975, 495, 2, true, kDefaultFont, kCentre, {}, {}},
    {"cmdInversa", K::button, "Cinematica Inversa", {}, 1920, 1680, 975, 495, 3, true, kDefaultFont, kCentre, {}, {}},
    {"cmdSalir", K::button, "&Salir", {}, 3360, 1200, 855, 495, 4, true, kDefaultFont, kCentre, {}, {}},
};
// clang-format on

// White on dark blue; the button, navy, is the only control that takes the focus. Black
// caption text is barely legible on navy; white reads like the labels.
// clang-format off
constexpr ControlPlace kCreditos[] = {
    {"Label1", K::label, "Proyecto Cinemática", {}, 720, 240, 5655, 495, 0, true, 12, kCentre, {}, {}, kWhite, kDarkBlue},
    {"Label3", K::label, "Cinemática directa e inversa del robot HX70", {}, 960, 1440, 5655, 495, 0, true, 12, kCentre, {}, {}, kWhite, kDarkBlue},
    {"Label4", K::label, "Desarrollado por : el equipo de Cinemática", {}, 960, 2280, 5655, 495, 0, true, 12, kCentre, {}, {}, kWhite, kDarkBlue},
    {"cmdSalir", K::button, "Menu principal", {}, 6960, 2640, 855, 495, 1, true, 8.25, kCentre, {}, {}, kWhite, kNavyBlue},
};
// clang-format on

// Before the load step every joint bar spans -1 to 1 and stands at 1, the elbow at -1;
// the arrows step by 1, a click in the track by 5 on the waist and by 1 elsewhere.
constexpr BarSetup kJointBar{1, -1, 1, 1, 1};
// The figures are top, bottom, value, arrow step and track step, in that order. The track step of
// 5 is wider than the opening span of 2, so in a StoredBar a first click downwards goes from 1
// towards -4 and stops at -1.
constexpr BarSetup kWaistBar{1, -1, 1, 1, 5};
// Differs from kJointBar only in the third figure, the value: this bar starts at its bottom end
// instead of its top.
constexpr BarSetup kElbowBar{1, -1, -1, 1, 1};

// clang-format off
constexpr ControlPlace kDirecta[] = {
    {"cmdIni", K::button, "&Procesar", {}, 1440, 6315, 795, 375, 1, true, kDefaultFont, kCentre, {}, {}},
    {"cmdHome", K::button, "&Home", {}, 480, 6315, 735, 375, 14, false, kDefaultFont, kCentre, {}, {}},
    {"cmdSalir", K::button, "&Salir", {}, 2400, 6315, 735, 375, 6, false, kDefaultFont, kCentre, {}, {}},
    {"cmdPinza", K::button, "Cerrar Pinza", {}, 1440, 6765, 765, 540, 16, false, kDefaultFont, kCentre, {}, {}},
    {"cmdAbrirSerial", K::button, "Abrir Serial", {}, 5040, 6720, 615, 375, 15, false, kDefaultFont, kCentre, {}, {}},
    {"vsCintura", K::bar, "", "cintura", 2355, 2280, 135, 615, 7, false, kDefaultFont, kLeft, {}, kWaistBar},
    {"vshombro", K::bar, "", "hombro", 2355, 3000, 135, 615, 8, false, kDefaultFont, kLeft, {}, kJointBar},
    {"vscodo", K::bar, "", "codo", 2355, 3720, 135, 615, 9, false, kDefaultFont, kLeft, {}, kElbowBar},
    {"vsmuñeca", K::bar, "", "muñeca", 2355, 4560, 135, 615, 10, false, kDefaultFont, kLeft, {}, kJointBar},
    {"txtcintura", K::readout, "0", "cintura", 1635, 2400, 615, 375, 5, true, 12, kRight, {}, {}},
    {"txthombro", K::readout, "0", "hombro", 1635, 3120, 615, 375, 4, true, 12, kRight, {}, {}},
    {"txtcodo", K::readout, "0", "codo", 1635, 3840, 615, 375, 3, true, 12, kRight, {}, {}},
    {"txtmuñeca", K::readout, "0", "muñeca", 1635, 4680, 615, 375, 2, true, 12, kRight, {}, {}},
    {"cx", K::readout, "0", "x", 3030, 5310, 615, 405, 13, true, 12, kRight, {}, {}},
    {"cz", K::readout, "0", "z", 5610, 1140, 615, 405, 12, true, 12, kRight, {}, {}},
    {"cy", K::readout, "0", "y", 8580, 5265, 615, 405, 11, true, 12, kRight, {}, {}},
    {"Label5", K::label, "ángulos", {}, 1110, 1755, 975, 375, 0, true, 12, kRight, {}, {}},
    {"Label1", K::label, "cintura", {}, 555, 2400, 975, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label2", K::label, "hombro", {}, 555, 3240, 975, 375, 0, true, 12, kRight, "30 a 135", {}},
    {"Label3", K::label, "codo", {}, 555, 3840, 975, 375, 0, true, 12, kRight, "-130 a -40", {}},
    {"Label4", K::label, "muñeca", {}, 555, 4680, 975, 375, 0, true, 12, kRight, "-45 a 60", {}},
    {"Label9", K::label, "COORDENADAS END EFFECTOR", {}, 4080, 555, 3975, 375, 0, true, 12, kCentre, "-45 a 45", {}},
    {"Label8", K::label, "x", {}, 2715, 5310, 210, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label7", K::label, "z", {}, 5280, 1140, 225, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label6", K::label, "y", {}, 8220, 5265, 255, 375, 0, true, 12, kRight, "-45 a 45", {}},
};
// clang-format on

// The target bars move by 1 on the arrows and in the track.
// clang-format off
constexpr ControlPlace kInversa[] = {
    {"cmdIni", K::button, "&Iniciar", {}, 9000, 6960, 855, 375, 1, true, kDefaultFont, kCentre, {}, {}},
    {"cmdHome", K::button, "&Home", {}, 8025, 6960, 735, 375, 10, false, kDefaultFont, kCentre, {}, {}},
    {"cmdPinza", K::button, "Cerrar Pinza", {}, 9060, 7455, 765, 540, 16, false, kDefaultFont, kCentre, {}, {}},
    {"cmdSalir", K::button, "&Salir", {}, 10050, 6960, 735, 375, 6, false, kDefaultFont, kCentre, {}, {}},
    {"cmdAbrirSerial", K::button, "Abrir Serial", {}, 5040, 7170, 615, 375, 11, false, kDefaultFont, kCentre, {}, {}},
    {"vsX", K::bar, "", "x", 8775, 5310, 135, 615, 13, false, kDefaultFont, kLeft, {}, {30, 0, 22, 1, 1}},
    {"vsY", K::bar, "", "y", 3675, 5310, 135, 615, 14, false, kDefaultFont, kLeft, {}, {30, -30, 0, 1, 1}},
    {"vsZ", K::bar, "", "z", 5595, 1440, 135, 615, 15, false, kDefaultFont, kLeft, {}, {30, -30, 9, 1, 1}},
    {"txtX", K::entry, "22.1", "x", 8055, 5430, 615, 405, 9, true, 12, kRight, {}, {}},
    {"txtY", K::entry, "0", "y", 2955, 5430, 615, 405, 7, true, 12, kRight, {}, {}},
    {"txtZ", K::entry, "9.2", "z", 4875, 1560, 615, 405, 8, true, 12, kRight, {}, {}},
    {"txtcintura", K::entry, "0", "cintura", 1920, 720, 615, 375, 5, true, 12, kRight, {}, {}},
    {"txthombro", K::entry, "90", "hombro", 4080, 720, 615, 375, 4, true, 12, kRight, {}, {}},
    {"txtcodo", K::entry, "-90", "codo", 6240, 720, 615, 375, 3, true, 12, kRight, {}, {}},
    {"txtmuñeca", K::entry, "0", "muñeca", 8535, 720, 615, 375, 2, true, 12, kRight, {}, {}},
    {"lblSol", K::label, "solucion", {}, 6555, 5940, 3615, 330, 0, true, 14.25, kCentre, {}, {}, kWhite},
    {"Label9", K::label, "Coordenadas end effector", {}, 7275, 1470, 1695, 495, 0, true, 8.25, kCentre, "-45 a 45", {}},
    {"Label8", K::label, "x", {}, 7455, 5430, 405, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label6", K::label, "y", {}, 2355, 5430, 405, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label7", K::label, "z", {}, 4275, 1560, 405, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label5", K::label, "Angulos", {}, 4320, 120, 975, 375, 0, true, 12, kRight, {}, {}},
    {"Label1", K::label, "cintura", {}, 840, 720, 975, 375, 0, true, 12, kRight, "-45 a 45", {}},
    {"Label2", K::label, "hombro", {}, 3000, 720, 975, 375, 0, true, 12, kRight, "30 a 135", {}},
    {"Label3", K::label, "codo", {}, 5160, 720, 975, 375, 0, true, 12, kRight, "-130 a -40", {}},
    {"Label4", K::label, "muñeca", {}, 7440, 720, 975, 375, 0, true, 12, kRight, "-45 a 60", {}},
    {"MSComm1", K::pictureBox, "", "puerto serie (sin uso)", 6240, 7050, 1080, 480, 12, true, kDefaultFont, kLeft, {}, {}},
};
// clang-format on

constexpr ScreenLayout kPrincipalLayout{"frmPrincipal", "Menu Principal", 4680, 3195, kNoColor,
                                        kPrincipal};
// The window has the same dark blue as the labels' own background, so the labels show no edge
// against it; changing one colour means changing the other. The client area of 8205 by 3195 twips
// is about 5.7 by 2.2 inches.
constexpr ScreenLayout kCreditosLayout{"frmCreditos", "Créditos", 8205, 3195, kDarkBlue, kCreditos};
// Rows stand in creation order, which is not the Tab order: the second row, cmdHome, is 14th. The
// tab numbers run from 1 to 16 without a gap or a repeat, so a new control that takes the focus
// needs the others renumbered around it. cmdIni is the only button enabled at the start.
constexpr ScreenLayout kDirectaLayout{"frmDirecta", "Cinemática Directa", 10125, 7275, kNoColor,
                                      kDirecta};
// The bars hold whole values while the boxes may hold fractions, so the two start slightly apart:
// vsX at 22 beside "22.1" and vsZ at 9 beside "9.2". As on the forward screen, the tab numbers run
// from 1 to 16 without repeats.
constexpr ScreenLayout kInversaLayout{"frmInversa", "Cinemática Inversa", 11265, 7575, kNoColor,
                                      kInversa};

// Holds pointers to the same objects that the four functions below return, so a layout can be
// recognised by its address. The order matches the enumerators of ScreenName. A new screen has to
// be added here as well as given its own function.
constexpr const ScreenLayout* kLayouts[] = {&kPrincipalLayout, &kCreditosLayout, &kDirectaLayout,
                                            &kInversaLayout};

}  // namespace

// Searches this screen's rows only, which matters because names recur between screens: cmdSalir is
// in all four tables, captioned "Menu principal" on the credits and "&Salir" elsewhere.
const ControlPlace& ScreenLayout::control(std::string_view controlName) const {
    for (const ControlPlace& place : controls) {
        // The match is exact, byte for byte, and the names are not capitalised alike: "vsCintura"
        // but "vshombro". If a name were repeated within a table, the earlier row would win.
        if (place.name == controlName) {
            // Refers to the row in the static table, not to a copy, so the caller may keep it.
            return place;
        }
    }
    // A name missing from the table is a fault of the program itself.
    std::abort();
}

const ScreenLayout& principalLayout() {
    return kPrincipalLayout;
}
const ScreenLayout& creditosLayout() {
    return kCreditosLayout;
}
const ScreenLayout& directaLayout() {
    return kDirectaLayout;
}
const ScreenLayout& inversaLayout() {
    return kInversaLayout;
}

// The span's length comes from the array itself, so a loop over it takes in an added layout
// without a count to update.
std::span<const ScreenLayout* const> screenLayouts() {
    return kLayouts;
}

}  // namespace cinematica
