#pragma once
// The screen of a section whose model's phases are idle, scanning and list
// (Advisor, Apps, Deep Scan, Performance): it shows the start page while
// idle, the scanning page while a scan runs and the list after one. The
// section's screen makes each of the three. GUI thread only.

#include "screens/common/SectionScreen.h"

namespace tidewell::screens {

enum class ScanListPage { start, scanning, list };

// The page a phase shows.
template <typename Phase>
ScanListPage scanListPageOf(Phase phase) {
  switch (phase) {
    case Phase::idle:
      return ScanListPage::start;
    case Phase::scanning:
      return ScanListPage::scanning;
    case Phase::list:
      break;
  }
  return ScanListPage::list;
}

template <typename Model>
class ScanListScreen : public SectionScreen<Model, scanListPageOf<typename Model::Phase>> {
 protected:
  using SectionScreen<Model, scanListPageOf<typename Model::Phase>>::SectionScreen;

  virtual QWidget* makeStart() = 0;
  virtual QWidget* makeScanning() = 0;
  virtual QWidget* makeList() = 0;

 private:
  QWidget* makePage(ScanListPage page) final {
    switch (page) {
      case ScanListPage::start:
        return makeStart();
      case ScanListPage::scanning:
        return makeScanning();
      case ScanListPage::list:
        break;
    }
    return makeList();
  }
};

}  // namespace tidewell::screens
