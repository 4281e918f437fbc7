#pragma once

// A number read back from the companion's output the way it writes numbers (a point,
// no grouping, shortest or fixed form); anything else fails the test.

#include <QString>
#include <QTest>

#include <charconv>
#include <string>

template <typename Number>
Number readBack(const QString& text) {
    const std::string s = text.toStdString();
    Number value{};
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size()) {
        QTest::qFail(qPrintable("not a number: " + text), __FILE__, __LINE__);
    }
    return value;
}
