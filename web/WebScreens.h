#pragma once

#include <map>
#include <memory>
#include <string>

#include "PlainNumberLocale.h"
#include "ScreenControls.h"
#include "Variables.h"

namespace cinematica {

class CanvasSurface;

// The page's four screens: each made the first time it is shown (which runs its load
// step), from its layout table, as HTML elements that the page's script builds
// (page.js), bound to the screens' steps. One screen is visible at a time; a hidden one
// keeps everything its controls hold. The menu's "Salir" ends the session: the page then
// says that the program has ended.
//
// The page's script passes the user's clicks and bar moves in by screen and control name.
class WebScreens : public Navigation {
  public:
    // The user's decimal separator and minus sign, as the browser's language writes them.
    WebScreens(const std::string& decimalSeparator, const std::string& minusSign);
    ~WebScreens() override;
    WebScreens(const WebScreens&) = delete;
    WebScreens& operator=(const WebScreens&) = delete;

    // Shows the menu, the screen the program opens on.
    void start();

    void navigate(ScreenName from, ScreenName to) override;
    void endProgram() override;

    void click(const std::string& screen, const std::string& control);
    void moveBar(const std::string& screen, const std::string& control, int value);
    // The drawing area of a kinematics screen that has been made, or null.
    CanvasSurface* surface(const std::string& screen);

  private:
    struct Screen;
    Screen& screen(ScreenName name);
    Screen* made(const std::string& name);

    Variables variables_;
    PlainNumberLocale locale_;
    std::map<ScreenName, std::unique_ptr<Screen>> screens_;
};

}  // namespace cinematica
