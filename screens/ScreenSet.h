#pragma once

#include <memory>

#include "ScreenControls.h"

class QWidget;

namespace cinematica {

class Variables;
class frmPrincipal;
class frmCreditos;
class frmDirecta;
class frmInversa;

// The program's four screens, one instance each, created on first use and kept until
// the program ends. Each accessor creates its screen the first time it is called
// (which runs the screen's load step, where it has one) and returns the same instance
// afterwards. All screens share the one pose state handed in here.
class ScreenSet : public Navigation {
  public:
    explicit ScreenSet(Variables& variables);
    ~ScreenSet() override;
    ScreenSet(const ScreenSet&) = delete;
    ScreenSet& operator=(const ScreenSet&) = delete;

    Variables& variables() { return variables_; }

    frmPrincipal& principal();
    frmCreditos& creditos();
    frmDirecta& directa();
    frmInversa& inversa();

    // Whether a screen has been created yet (for tests and for the close-box rule).
    bool hasCreditos() const { return creditos_ != nullptr; }
    bool hasDirecta() const { return directa_ != nullptr; }
    bool hasInversa() const { return inversa_ != nullptr; }

    // The screen of that name, created on first use.
    QWidget& screen(ScreenName name);

    // Navigation step: hides the current screen, then shows the target.
    void navigate(QWidget& from, QWidget& to);
    void navigate(ScreenName from, ScreenName to) override;
    // Hides the given screen and shows the main menu.
    void backToMenu(QWidget& from);
    // Ends the program at once, whatever each screen holds; nothing is asked or saved.
    void endProgram() override;

  private:
    Variables& variables_;
    std::unique_ptr<frmPrincipal> principal_;
    std::unique_ptr<frmCreditos> creditos_;
    std::unique_ptr<frmDirecta> directa_;
    std::unique_ptr<frmInversa> inversa_;
};

}  // namespace cinematica
