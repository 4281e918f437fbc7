#include <QLocale>
#include <QTest>

#include <cmath>
#include <optional>

#include "NumberReading.h"

using namespace cinematica;

// The reading of typed texts, done on UTF-8 without Qt around the locale's own reading,
// held to the reading the desktop has always done on Qt's strings: trimmed as QString
// trims, direction marks taken out anywhere, at most 255 UTF-16 units, then the locale.
class TypedNumberTest : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void sameAsOnQtStrings_data();
    void sameAsOnQtStrings();
};

namespace {

// The desktop's reading of a box's text as it was written on QString.
std::optional<double> readOnQtString(const QString& text) {
    if (text.size() > 255) {
        return std::nullopt;
    }
    QString bare = text.trimmed();
    bare.removeIf(
        [](QChar c) { return c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C); });
    bool ok = false;
    const double value = QLocale().toDouble(bare, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value == 0 ? 0.0 : value;
}

}  // namespace

void TypedNumberTest::sameAsOnQtStrings_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Every character Qt counts as a space, and the direction marks, around and inside
    // a number; a few other characters beside them.
    QList<char32_t> chars = {0x200E, 0x200F, 0x061C, 0x180E, 0x200B, 0xFEFF, 0x00AD, 0x1F600, 'x'};
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (QChar(c).isSpace()) {
            chars.push_back(c);
        }
    }
    for (const char* locale : {"en_US", "es_ES", "ar_EG"}) {
        for (char32_t c : chars) {
            const QString s = QString::fromUcs4(&c, 1);
            for (const QString& text :
                 {s + "18", "18" + s, s + s + "-5" + s, "1" + s + "8", s, "-" + s + "5"}) {
                QTest::addRow("%s U+%04X %s", locale, unsigned(c), qPrintable(text.toHtmlEscaped()))
                    << QString::fromLatin1(locale) << text;
            }
        }
        // Where the length limit falls, in UTF-16 units: a character beyond the basic
        // plane counts two.
        const QString emoji = QString::fromUcs4(U"\U0001F600", 1);
        QTest::addRow("%s 255 units", locale) << locale << QString(253, ' ') + "18";
        QTest::addRow("%s 256 units", locale) << locale << QString(254, ' ') + "18";
        QTest::addRow("%s 255 units, three-byte spaces", locale)
            << locale << QString(253, QChar(0x3000)) + "18";
        QTest::addRow("%s 256 units, three-byte spaces", locale)
            << locale << QString(254, QChar(0x3000)) + "18";
        QTest::addRow("%s 255 units, beyond the plane", locale)
            << locale << emoji.repeated(126) + "-5" + " ";
        QTest::addRow("%s 256 units, beyond the plane", locale)
            << locale << emoji.repeated(127) + "18";
        QTest::addRow("%s a lone surrogate", locale) << locale << QString(QChar(0xD800)) + "18";
    }
}

void TypedNumberTest::sameAsOnQtStrings() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(locale));
    const std::optional<double> expected = readOnQtString(text);
    const std::optional<double> read = readNumber(text);
    QCOMPARE(read.has_value(), expected.has_value());
    if (expected) {
        QCOMPARE(*read, *expected);
    }
}

QTEST_MAIN(TypedNumberTest)
#include "TypedNumberTest.moc"
