#include "WizardTestWindows.h"

#include <algorithm>

#include "cabinetinput/estimators/EstimatorMessages.h"
#include "wizard/WizardMessages.h"

RecordingFrame::RecordingFrame() {
  CreateFromWidget(new WindowWidget, nullptr);
  for (const UINT message :
       {WM_FRAME_OPEN_CONVERTER, WM_FRAME_CLOSE_CONVERTER, WM_FRAME_CLOSE_FLANGE_ESTIMATOR,
        WM_FRAME_OPEN_FLANGE_ESTIMATOR, WM_FRAME_OPEN_GASKET_ESTIMATOR,
        WM_FRAME_OPEN_ANTISWEAT_ESTIMATOR, WM_FRAME_OPEN_BREAKER_ESTIMATOR}) {
    MapMessage(message, [this, message](WPARAM, LPARAM) {
      m_posted.push_back(message);
      return LRESULT{0};
    });
  }
}

int RecordingFrame::Count(UINT message) const {
  return static_cast<int>(std::count(m_posted.begin(), m_posted.end(), message));
}

WizardTestWindows::WizardTestWindows() {
  view.CreateFromWidget(new WindowWidget(frame.Widget()), &frame);
}

std::filesystem::path SaveScreenshot(CWnd& window, const std::string& name) {
  const std::filesystem::path folder = VEMO_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (name + ".png");
  window.Widget()->grab().save(QString::fromStdString(file.string()));
  return file;
}
