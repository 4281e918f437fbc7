#include "Controls.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "AccessibilityStatusWatch.h"
#include "CaptionButton.h"
#include "ScreenAccessibility.h"
#include "ScreenLayout.h"
#include "Twips.h"
#include "VerticalBar.h"

namespace cinematica {

QFont arialBold(double pointSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QFont screenFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    return font;
}

void setUpApplication(QApplication& app) {
#if defined(__GLIBC__)
    // A screen that is hidden hands its window's backing store (8 MB at 1920 x 1080)
    // back. glibc would then raise its threshold for mapping large blocks to that size,
    // and large buffers made afterwards (a paint's clip spans, images) would come from
    // the heap, where freed ones stay in the resident set. A fixed threshold, glibc's
    // default one, keeps them mapped and returned when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    // Before the first widget: a screen reader that starts after the program still
    // finds it.
    AccessibilityStatusWatch::install(app);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setFont(screenFont());
}

QString layoutText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect placeOf(const ControlPlace& control) {
    return twipsRect(control.left, control.top, control.width, control.height);
}

void setTabOrderOf(QWidget& window, const ScreenLayout& layout) {
    std::vector<const ControlPlace*> chain;
    for (const ControlPlace& control : layout.controls) {
        if (control.tabOrder > 0) {
            chain.push_back(&control);
        }
    }
    std::sort(chain.begin(), chain.end(), [](const ControlPlace* a, const ControlPlace* b) {
        return a->tabOrder < b->tabOrder;
    });
    QWidget* previous = nullptr;
    for (const ControlPlace* control : chain) {
        auto* widget =
            window.findChild<QWidget*>(layoutText(control->name), Qt::FindDirectChildrenOnly);
        if (previous != nullptr && widget != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

QString withoutAccessKey(const QString& caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) {
            ++i;  // "&&" stands for one ampersand; "&x" marks x
        }
        plain += caption[i];
    }
    return plain;
}

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Once shown, the window's frame is known and the whole frame is centred.
        QRect placed(QPoint(0, 0),
                     window.isVisible() ? window.frameGeometry().size() : window.size());
        placed.moveCenter(screen->availableGeometry().center());
        window.move(placed.topLeft());
    }
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& place) {
    auto* button = new CaptionButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setAccessibleName(withoutAccessKey(caption));
    // Return and Space press the focused button (CaptionButton); no button is a form
    // default.
    button->setAutoDefault(false);
    return button;
}

void setButtonCaption(QPushButton& button, const QString& caption) {
    button.setText(caption);
    button.setAccessibleName(withoutAccessKey(caption));
    announceCaption(button);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& place,
                  Qt::Alignment alignment, const QString& toolTip) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setAccessibleName(caption);
    if (!toolTip.isEmpty()) {
        label->setToolTip(toolTip);
    }
    return label;
}

QLineEdit* makeReadout(QWidget* parent, const QString& name, const QString& text,
                       const QRect& place, const QString& accessibleName) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setAccessibleName(accessibleName);
    return box;
}

VerticalBar* makeBar(QWidget* parent, const QString& name, const QRect& place,
                     const QString& accessibleName) {
    auto* bar = new VerticalBar(parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setAccessibleName(accessibleName);
    // Bars take the focus by Tab and by click, so the arrow and page keys work on them.
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QPushButton* makeButton(QWidget* parent, const ControlPlace& place) {
    QPushButton* button =
        makeButton(parent, layoutText(place.name), layoutText(place.text), placeOf(place));
    if (place.pointSize != 0) {
        button->setFont(arialBold(place.pointSize));
    }
    button->setEnabled(place.enabled);
    return button;
}

QLabel* makeLabel(QWidget* parent, const ControlPlace& place) {
    const Qt::Alignment alignment = place.alignment == TextAlignment::centre ? Qt::AlignHCenter
                                    : place.alignment == TextAlignment::left ? Qt::AlignLeft
                                                                             : Qt::AlignRight;
    QLabel* label = makeLabel(parent, layoutText(place.name), layoutText(place.text),
                              placeOf(place), alignment, layoutText(place.toolTip));
    label->setFont(arialBold(place.pointSize));
    return label;
}

QLineEdit* makeBox(QWidget* parent, const ControlPlace& place) {
    QLineEdit* box = nullptr;
    if (place.kind == ControlKind::readout) {
        box = makeReadout(parent, layoutText(place.name), layoutText(place.text), placeOf(place),
                          layoutText(place.accessibleName));
    } else {
        // A box the user types into.
        box = new QLineEdit(layoutText(place.text), parent);
        box->setObjectName(layoutText(place.name));
        box->setGeometry(placeOf(place));
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setAccessibleName(layoutText(place.accessibleName));
    }
    box->setFont(arialBold(place.pointSize));
    return box;
}

VerticalBar* makeBar(QWidget* parent, const ControlPlace& place) {
    VerticalBar* bar =
        makeBar(parent, layoutText(place.name), placeOf(place), layoutText(place.accessibleName));
    bar->setEnds(place.bar.top, place.bar.bottom);
    bar->setSteps(place.bar.arrowStep, place.bar.trackStep);
    bar->setBarValue(place.bar.value);
    bar->setEnabled(place.enabled);
    return bar;
}

}  // namespace cinematica
