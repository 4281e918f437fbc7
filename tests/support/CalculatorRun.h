#pragma once

// Runs the companion in the test's own process on a given input, keeping what it wrote
// to each stream and its exit code.

#include <QString>
#include <QStringList>

#include <sstream>
#include <string>
#include <vector>

#include "Calculator.h"

namespace {

struct Run {
    int code;
    QString out;
    QString err;
};

Run runCalculator(const QStringList& args, const QString& input = {}) {
    std::istringstream in(input.toStdString());
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> arguments;
    for (const QString& arg : args) {
        arguments.push_back(arg.toStdString());
    }
    const int code = cinematica::Calculator(in, out, err).run(arguments);
    return {code, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

}  // namespace
