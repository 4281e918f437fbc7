/*
 * Stands in for a screen's controls, drawing area and navigation by storing what is done to them
 * in public members, so a test can drive the steps and then read the result. FakeControls builds
 * the fakes from the rows of a layout table, and its lookups hand out references for the steps to
 * bind to. The FakeControls object owns those fakes, so it has to outlive whatever holds the
 * references.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordingSurface.h"
#include "ScreenControls.h"
#include "ScreenLayout.h"
#include "StoredBar.h"

namespace cinematica::test {

// Controls that only remember what the steps set, each made from its row of a screen's
// layout table, as a binding without a toolkit makes them.
class FakeButton : public Button {
  public:
    explicit FakeButton(const ControlPlace& place) : caption(place.text), enabled(place.enabled) {}
    void setCaption(const std::string& text) override { caption = text; }
    void setEnabled(bool on) override { enabled = on; }
    // A user's click reaches only an enabled button.
    void click() {
        if (enabled) {
            clicked();
        }
    }
    std::string caption;
    bool enabled;
};

class FakeBox : public Box {
  public:
    explicit FakeBox(const ControlPlace& place) : content(place.text) {}
    std::string text() const override { return content; }
    void setText(const std::string& text) override { content = text; }
    std::string content;
};

class FakeLabel : public Label {
  public:
    explicit FakeLabel(const ControlPlace& place) : caption(place.text) {}
    void setCaption(const std::string& text) override { caption = text; }
    void setTextColor(Color c) override { color = c; }
    std::string caption;
    Color color = -1;  // none set
};

class FakeBar : public StoredBar {
  public:
    explicit FakeBar(const ControlPlace& place)
        : StoredBar(place.bar.top, place.bar.bottom, place.bar.value) {
        // The base constructor is given just the ends and the value, so the row's enabled state is
        // applied separately here.
        setEnabled(place.enabled);
    }
};

class FakeArea : public DrawingArea {
  public:
    // Returns the same recording on every call, so drawings pile up until a test forgets them. A
    // check of one event's drawing has to start from an emptied log.
    Surface& surface() override { return drawn; }
    RecordingSurface drawn;
};

class FakeNavigation : public Navigation {
  public:
    void navigate(ScreenName from, ScreenName to) override { moves.push_back({from, to}); }
    // Raises a flag and leaves the process running, so a test can still look at the moves
    // afterwards.
    void endProgram() override { ended = true; }
    std::vector<std::pair<ScreenName, ScreenName>> moves;
    bool ended = false;
};

// Every control of one screen's layout table, by name.
struct FakeControls {
    explicit FakeControls(const ScreenLayout& layout) {
        for (const ControlPlace& place : layout.controls) {
            const std::string name(place.name);
            switch (place.kind) {
                case ControlKind::button:
                    buttons[name] = std::make_unique<FakeButton>(place);
                    break;
                case ControlKind::bar:
                    bars[name] = std::make_unique<FakeBar>(place);
                    break;
                // Typed and read-only boxes share one fake and one map, since the steps only read
                // and set their text.
                case ControlKind::entry:
                case ControlKind::readout:
                    boxes[name] = std::make_unique<FakeBox>(place);
                    break;
                case ControlKind::label:
                    labels[name] = std::make_unique<FakeLabel>(place);
                    break;
                // A picture box gets no fake here; drawing goes to FakeArea.
                case ControlKind::pictureBox:
                    break;
            }
        }
    }
    // In these four lookups at() throws std::out_of_range for a name that is absent or of another
    // kind, where operator[] would add a null entry.
    FakeButton& button(const std::string& name) { return *buttons.at(name); }
    FakeBar& bar(const std::string& name) { return *bars.at(name); }
    FakeBox& box(const std::string& name) { return *boxes.at(name); }
    FakeLabel& label(const std::string& name) { return *labels.at(name); }

    std::map<std::string, std::unique_ptr<FakeButton>> buttons;
    std::map<std::string, std::unique_ptr<FakeBar>> bars;
    std::map<std::string, std::unique_ptr<FakeBox>> boxes;
    std::map<std::string, std::unique_ptr<FakeLabel>> labels;
};

}  // namespace cinematica::test
