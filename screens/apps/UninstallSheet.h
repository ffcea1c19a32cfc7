#pragma once
// The confirmation sheet of the Apps screen: everything one uninstall plan
// will move to the Trash (the application first, then each leftover with
// its size), the total, "Cancel" and "Move to Trash". Window-modal over the
// main window, 480 x 560. No button is the default one, so Return moves
// nothing; Escape and closing the sheet count as "Cancel".
//
// The sheet shows the plan it was built with, under the id the model gave
// it, and holds no model: "Move to Trash" reports confirmed() and a
// rejection by the user (Cancel, Escape, the window's close button)
// reports cancelled(), once, and the screen's presenter turns them into the
// model's operations for that id. The presenter closes a sheet whose plan
// is no longer pending with closeQuietly(), which reports nothing. GUI
// thread only.

#include <QColor>
#include <memory>

#include "design/theme/Color.h"
#include "models/apps/PendingUninstall.h"
#include "screens/common/controls/ModalDialog.h"

namespace tidewell::screens {

class AppIconProvider;

class UninstallSheet : public ModalDialog {
  Q_OBJECT
 public:
  static constexpr QSize kSize{480, 560};

  UninstallSheet(models::PendingUninstall pending, std::shared_ptr<AppIconProvider> icons,
                 QWidget* parent = nullptr, QColor destructiveRed = design::Color::destructiveRed());

  uint64_t planId() const { return pending_.id; }
  const engine::UninstallPlan& plan() const { return pending_.plan; }

  // Closes the sheet as the screen does when its plan is no longer the
  // pending one, or when the screen goes away: nothing is reported.
  void closeQuietly();

  // Closes once; a rejection by the user reports cancelled() first.
  void done(int result) override;

 Q_SIGNALS:
  // "Move to Trash": the plan shown is to be carried out.
  void confirmed();
  // The user's rejection: the plan shown is withdrawn.
  void cancelled();

 private:
  void confirm();

  models::PendingUninstall pending_;
  bool closing_ = false;
  bool quiet_ = false;
};

}  // namespace tidewell::screens
