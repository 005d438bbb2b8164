// The hot-wall condenser, tubing fixed to the inside of the cabinet walls: its side walls with
// the count of other hot walls (page 9), and the back and top walls that the count asks for
// (page 10). Both are coil pages over their tables; the texts are SI whatever the units flag.
#pragma once

#include "platform/ui/GridWnd.h"
#include "systeminput/CoilPages.h"

class CHotWall : public CCoilPage {
 public:
  static constexpr int kCountEdit = 1234;
  static constexpr int kCountSpin = 1235;
  static constexpr int kCountLabel = 1646;
  CHotWall();

  BOOL PreTranslateMessage(MSG* msg) override;
  CSpinButtonCtrl& CountSpinner() { return m_countSpin; }

 protected:
  void SetupControls() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnDeltaPos(int step);

  CSpinButtonCtrl m_countSpin;
};

class COtherWalls : public CCoilPage {
 public:
  COtherWalls();

 protected:
  void SetupControls() override;
};
