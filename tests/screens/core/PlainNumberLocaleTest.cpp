/*
 * Feeds the same text to readNumber twice, once with the Qt locale and once with a
 * PlainNumberLocale built from that locale's symbols, and requires the same outcome. The rows
 * combine signs, mantissas and exponents for ten locales and add the shared number texts. Rows
 * with a group separator are left out through grouped(), and a separate test pins down that one
 * difference. The Qt side depends on the process-wide default locale, so each test sets it before
 * reading and cleanup() puts it back.
 */
#include <QLocale>
#include <QTest>

#include <optional>
#include <string>

#include "NumberTexts.h"
#include "LocaleReadout.h"
#include "PlainNumberLocale.h"
#include "QtNumberLocale.h"
#include "TypedNumber.h"

using namespace cinematica;

// A number format given only by its symbols, as a page without Qt has it, reads typed
// texts as the desktop's Qt locale with the same symbols does, for every text but those
// with a group separator, which only the desktop takes.
class PlainNumberLocaleTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every row, failed ones too, so one row's locale cannot leak into the next.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void readsAsTheDesktop_data();
    void readsAsTheDesktop();
    void groupsAreTheDesktopsAlone();
};

namespace {

// A text with the locale's group separator, which only the desktop reads
// (groupsAreTheDesktopsAlone).
bool grouped(const char* locale, const QString& text) {
    const QString separator = QLocale(QString::fromLatin1(locale)).groupSeparator();
    // The empty check matters because contains() is true for an empty string, which would drop
    // every row of a locale without a separator.
    return !separator.isEmpty() && text.contains(separator);
}

}  // namespace

void PlainNumberLocaleTest::readsAsTheDesktop_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    const char* const locales[] = {"en_US", "es_ES", "es_MX", "de_DE", "fr_FR",
                                   "pt_BR", "ar_EG", "he_IL", "fa_IR", "C"};
    for (const char* name : locales) {
        const QLocale locale(QString::fromLatin1(name));
        const QString dec = locale.decimalPoint();
        // The mark that is not this locale's decimal point. In en_US it is the comma, also the
        // group separator, so "5,5" is skipped below; in fr_FR it is the point, which does not
        // group, so "5.5" stays as a row.
        const QString other = dec == "," ? "." : ",";
        const QString zero = locale.zeroDigit();
        // Ten digits in the locale's own script, with the separators that toString() puts in taken
        // out again so that the row is not skipped as grouped.
        const QString localDigits = locale.toString(1234567890).remove(locale.groupSeparator());
        const QStringList signs = {"", "-", "+", "−", "--", "+-"};
        const QStringList mantissas = {"5",
                                       "18",
                                       "007",
                                       dec + "5",
                                       "5" + dec,
                                       "12" + dec + "25",
                                       dec,
                                       "",
                                       "1" + dec + "2" + dec + "3",
                                       "5" + other + "5",
                                       localDigits,
                                       zero + dec + zero};
        // Includes malformed tails and the limits of a double: e400 is too large, e-400 too small,
        // and 5e-320 is representable only as a subnormal. The test asks for agreement on them,
        // not for a particular result.
        const QStringList exponents = {"",      "e3",    "E-2", "e+1", "e", "e400",
                                       "e-400", "e-320", "e−2", "x",   " 1"};
        for (const QString& sign : signs) {
            for (const QString& mantissa : mantissas) {
                for (const QString& exponent : exponents) {
                    // Six signs, twelve mantissas and eleven exponents give 792 texts per locale
                    // before skipping, the empty text among them.
                    const QString text = sign + mantissa + exponent;
                    if (grouped(name, text)) {
                        continue;
                    }
                    QTest::addRow("%s [%s]", name, qPrintable(text))
                        << QString::fromLatin1(name) << text;
                }
            }
        }
    }
    // The texts the screens' tests type, each in its own format.
    for (const test::NumberText& c : test::numberTexts()) {
        if (grouped(c.locale, c.text)) {
            continue;
        }
        QTest::addRow("%s %s", c.locale, c.name) << QString::fromLatin1(c.locale) << c.text;
    }
}

void PlainNumberLocaleTest::readsAsTheDesktop() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const QLocale qt(locale);
    // QtNumberLocale is passed no locale below, so the default has to be set before it is made.
    QLocale::setDefault(qt);
    const std::string utf8 = text.toStdString();
    const std::optional<double> desktop = readNumber(utf8, QtNumberLocale());
    const std::optional<double> plain = readNumber(utf8, PlainNumberLocale(numberSymbolsOf(qt)));
    // Comparing acceptance first makes the dereference below valid: once it passes, a value on the
    // desktop side means one on the plain side.
    QCOMPARE(plain.has_value(), desktop.has_value());
    if (desktop) {
        // QCOMPARE allows doubles a tiny relative difference, so this is not a bit-for-bit check.
        QCOMPARE(*plain, *desktop);
    }
}

void PlainNumberLocaleTest::groupsAreTheDesktopsAlone() {
    const PlainNumberLocale english(numberSymbolsOf(QLocale(QStringLiteral("en_US"))));
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    QCOMPARE(readNumber("1,234", QtNumberLocale()), std::optional<double>(1234));
    // The comma makes the plain reader refuse the whole text instead of stopping at 1, while the
    // next line shows that it does read the same locale's decimal point.
    QCOMPARE(readNumber("1,234", english), std::nullopt);
    QCOMPARE(readNumber("1234.5", english), std::optional<double>(1234.5));
}

QTEST_MAIN(PlainNumberLocaleTest)
#include "PlainNumberLocaleTest.moc"
