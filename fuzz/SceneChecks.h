#pragma once

// Properties of what the arm scene hands to a surface and writes into its readouts.

#include <cmath>

#include <QLocale>
#include <QString>

#include "ModelChecks.h"
#include "RecordingSurface.h"

namespace cinematica::fuzz {

inline bool finitePoint(ViewPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Every coordinate and radius handed to the surface is finite.
inline void checkCallsFinite(const RecordingSurface& surface, const char* what) {
    for (const SurfaceCall& call : surface.calls()) {
        if (!finitePoint(call.a) || !finitePoint(call.b) || !std::isfinite(call.radius)) {
            fail("%s handed a non-finite coordinate to the surface", what);
        }
    }
}

// A readout is a number text of the user's format that reads back as a finite number:
// no "-0", no group separator, no exponent, nothing the number reading would refuse.
// Qt writes the minus sign of some locales (Arabic, Persian, Hebrew, Urdu...) with an
// invisible direction mark that its own reading refuses; the marks are taken out first.
inline void checkReadout(const QString& text, const char* what) {
    QLocale plain;
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    QString bare = text;
    bare.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x061C));
    bool ok = false;
    const double value = plain.toDouble(bare, &ok);
    if (!ok || !std::isfinite(value)) {
        fail("%s readout \"%s\" is not a number text", what, qPrintable(text));
    }
    if (value == 0 && text != plain.toString(0)) {
        fail("%s readout \"%s\" is a signed zero", what, qPrintable(text));
    }
    if (text.contains(plain.exponential(), Qt::CaseInsensitive)) {
        fail("%s readout \"%s\" has an exponent", what, qPrintable(text));
    }
}

}  // namespace cinematica::fuzz
