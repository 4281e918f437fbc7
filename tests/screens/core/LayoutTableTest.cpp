/*
 * Holds the layout tables to three things in turn: their own rules, the real Qt windows, and the
 * text printed by the layout tool. The first two tests run once per screen, with the screen's
 * index as the data row, and layoutAt turns that index back into its table. The last test covers
 * all screens in one run, because the tool prints them together.
 */
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Controls.h"
#include "ScreenLayout.h"
#include "ScreenSet.h"
#include "Variables.h"

using namespace cinematica;

// The layout tables, the one description of where each screen's controls are: sound in
// themselves, what the Qt windows are built to, and what the scripts read.
class LayoutTableTest : public QObject {
    Q_OBJECT
  private slots:
    void namesAndTabOrder_data() { screens(); }
    void namesAndTabOrder();
    void windowsFollowTheTable_data() { screens(); }
    void windowsFollowTheTable();
    void scriptsReadTheTable();

  private:
    static void screens();
};

namespace {

// The index has to come from a row made by screens(), which stays within the list; nothing here
// checks the range.
const ScreenLayout& layoutAt(int index) {
    return *screenLayouts()[std::size_t(index)];
}

// The controls Tab reaches, in their order.
std::vector<const ControlPlace*> tabChain(const ScreenLayout& layout) {
    std::vector<const ControlPlace*> chain;
    for (const ControlPlace& control : layout.controls) {
        // A tabOrder of 0 keeps a control out of the chain. The pointers refer into the layout's
        // own rows, so the result is valid only as long as the layout.
        if (control.tabOrder > 0) {
            chain.push_back(&control);
        }
    }
    std::sort(chain.begin(), chain.end(),
              [](const auto* a, const auto* b) { return a->tabOrder < b->tabOrder; });
    return chain;
}

}  // namespace

void LayoutTableTest::screens() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(screenLayouts().size()); ++i) {
        QTest::addRow("%s", layoutText(layoutAt(i).name).toUtf8().constData()) << i;
    }
}

void LayoutTableTest::namesAndTabOrder() {
    QFETCH(int, index);
    const ScreenLayout& layout = layoutAt(index);
    std::set<std::string_view> names;
    for (const ControlPlace& control : layout.controls) {
        // insert() reports false for a name already present, so a duplicate within one screen
        // fails with that name as the message. The same name on two screens is fine, as the set is
        // new for each row.
        QVERIFY2(names.insert(control.name).second, control.name.data());
        QVERIFY(control.width > 0 && control.height > 0);
        // Only controls that take the focus are in the chain.
        if (control.kind == ControlKind::label) {
            QCOMPARE(control.tabOrder, 0);
        }
    }
    const std::vector<const ControlPlace*> chain = tabChain(layout);
    QVERIFY(!chain.empty());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        // After sorting, the orders have to be exactly 1, 2, 3 and so on. With orders 1, 2, 2 the
        // third entry compares 2 with 3 and fails; with 1, 3 the second fails, so both repeats and
        // gaps are caught.
        QCOMPARE(chain[i]->tabOrder, int(i) + 1);
    }
}

void LayoutTableTest::windowsFollowTheTable() {
    QFETCH(int, index);
    const ScreenLayout& layout = layoutAt(index);
    Variables variables;
    ScreenSet set(variables);
    QWidget* window = nullptr;
    const QString name = layoutText(layout.name);
    for (ScreenName screen :
         {ScreenName::principal, ScreenName::creditos, ScreenName::directa, ScreenName::inversa}) {
        // The window is found by its object name, which has to equal the layout's name; if none of
        // the four screens matches, the null check below stops the test.
        if (set.screen(screen).objectName() == name) {
            window = &set.screen(screen);
        }
    }
    QVERIFY(window != nullptr);
    QCOMPARE(window->windowTitle(), layoutText(layout.caption));
    for (const ControlPlace& control : layout.controls) {
        auto* widget = window->findChild<QWidget*>(layoutText(control.name));
        QVERIFY2(widget != nullptr, control.name.data());
        QCOMPARE(widget->geometry(), placeOf(control));
        // Only push buttons have their text compared; for other kinds of widget the table's text
        // is not checked here.
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QCOMPARE(button->text(), layoutText(control.text));
        }
        QCOMPARE(widget->isEnabled(), control.enabled);
        if (!control.accessibleName.empty()) {
            QCOMPARE(widget->accessibleName(), layoutText(control.accessibleName));
        }
    }
    // Tab goes round the chain in the table's order, from its first control on.
    const std::vector<const ControlPlace*> chain = tabChain(layout);
    QWidget* widget = window->findChild<QWidget*>(layoutText(chain.front()->name));
    for (const ControlPlace* control : chain) {
        QCOMPARE(widget->objectName(), layoutText(control->name));
        // Qt's focus chain also runs through widgets that take no focus and through the window
        // itself, so those are stepped over to land where Tab would.
        do {
            widget = widget->nextInFocusChain();
        } while (widget->focusPolicy() == Qt::NoFocus || widget == window);
    }
    // The loop has moved one step past the last control, so being back at the first proves that
    // the chain closes and holds no extra stop after the last one.
    QCOMPARE(widget->objectName(), layoutText(chain.front()->name));
}

void LayoutTableTest::scriptsReadTheTable() {
    QProcess tool;
    tool.start(QStringLiteral(CINEMATICA_LAYOUT_TOOL), {});
    // False if the tool cannot start or does not finish in time. The exit status is checked before
    // the code, since the code means nothing after a crash.
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    const QByteArray printed = tool.readAllStandardOutput();

    QStringList expected;
    for (const ScreenLayout* layout : screenLayouts()) {
        // Builds one expected line of nine tab-separated fields. The order of lines matters too:
        // each screen's window line comes first, then its controls in table order.
        const auto line = [&](std::string_view control, const char* kind, int left, int top,
                              int width, int height, int tab, std::string_view text) {
            expected << QStringList{layoutText(layout->name),  layoutText(control),
                                    QString::fromLatin1(kind), QString::number(left),
                                    QString::number(top),      QString::number(width),
                                    QString::number(height),   QString::number(tab),
                                    layoutText(text)}
                            .join(u'\t');
        };
        line(layout->name, "window", 0, 0, layout->width, layout->height, 0, layout->caption);
        for (const ControlPlace& c : layout->controls) {
            // Indexed by the numeric value of ControlKind, so the words have to stay in the order
            // of that enum and a new kind needs its word here.
            static const char* const kinds[] = {"button",  "bar",   "entry",
                                                "readout", "label", "picturebox"};
            line(c.name, kinds[int(c.kind)], c.left, c.top, c.width, c.height, c.tabOrder, c.text);
        }
    }
    // Skipping empty parts drops the piece that follows the final newline, which has no expected
    // line.
    QCOMPARE(QString::fromUtf8(printed).split(u'\n', Qt::SkipEmptyParts), expected);

    // The file every build writes for the scripts is that same text.
    QFile written(QStringLiteral(CINEMATICA_LAYOUT_TABLE));
    // Opened without text mode, so the comparison is byte for byte, line endings included.
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), printed);
}

QTEST_MAIN(LayoutTableTest)
#include "LayoutTableTest.moc"
