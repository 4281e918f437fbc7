#pragma once

// Properties of what the arm scene hands to a surface and writes into its readouts.

#include <cmath>
#include <optional>

#include <QLocale>
#include <QString>

#include "ModelChecks.h"
#include "NumberReading.h"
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

// A readout is a number text of the user's format that the screens' own number reading
// takes back (the inverse screen reads its joint readouts on the next gripper click):
// never "-0", never an exponent or a group separator.
inline void checkReadout(const QString& text, const char* what) {
    const std::optional<double> value = readNumber(text);
    if (!value) {
        fail("%s readout \"%s\" does not read back as a number", what, qPrintable(text));
    }
    const QLocale format;
    if (*value == 0 && text != format.toString(0)) {
        fail("%s readout \"%s\" is a signed zero", what, qPrintable(text));
    }
    if (text.contains(format.exponential(), Qt::CaseInsensitive) ||
        text.contains(format.groupSeparator())) {
        fail("%s readout \"%s\" has an exponent or a group separator", what, qPrintable(text));
    }
}

}  // namespace cinematica::fuzz
