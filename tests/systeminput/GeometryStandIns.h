// Stand-ins for the tube and fin pages and the milk cooler's cold-wall page that the evaporator
// sheets take by page number: each has no fields, but sends the button and page messages those
// pages send, so the sheets' paths can be walked end to end.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "cabinetinput/WizardMessages.h"
#include "cabinetinput/WizardPage.h"
#include "core/AnalysisApp.h"
#include "platform/ui/DialogTemplate.h"
#include "systeminput/EvaporatorSheets.h"

class GeometryStandIn : public CWizardPage {
 public:
  explicit GeometryStandIn(int number)
      : CWizardPage(*ParseDialogTemplate("DIALOG " + std::to_string(9200 + number) +
                                         " 0 0 300 120 \"Page " + std::to_string(number) + "\"\n"),
                    330),
        m_number(number) {}

  LRESULT OnWizardNext() override {
    const CAnalysisApp& app = App();
    switch (m_number) {
      case 1:  // the lower tube page
        SendToSheet(app.m_cycleType != 0 ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
        AddFinPage(app.m_evapUserAirSide, app.m_evapFinType, 11, 2);
        break;
      case 7:  // the upper tube page
        SendToSheet(WM_SHEET_SHOW_FINISH);
        AddFinPage(app.m_evapUserAirSideFF, app.m_evapFinTypeFF, 12, 8);
        break;
      default:  // a lower fin page
        SendToSheet(app.m_cycleType == 1 ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
        SendToSheet(WM_SHEET_ADD_PAGE, app.m_cycleType == 1 ? 6 : 5);
        break;
    }
    return 0;
  }
  LRESULT OnWizardBack() override {
    if (m_number == 1 || m_number == 5) SendToSheet(WM_SHEET_DISABLE_BACK);
    if (m_number != 1 && m_number != 7) SendToSheet(WM_SHEET_SHOW_NEXT);
    PostToSheet(WM_SHEET_REMOVE_PAGE, static_cast<WPARAM>(m_number));
    return 0;
  }
  BOOL OnWizardFinish() override {
    PostToFrame(WM_FRAME_CLOSE_CONVERTER);
    return TRUE;
  }
  void OnCancel() override { PageOnCancel(); }

 private:
  void AddFinPage(int userAirSide, int finType, int userPage, int firstFinPage) {
    if (userAirSide) {
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(userPage));
    } else if (finType >= 0 && finType <= 2) {
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(firstFinPage + finType));
    }
  }
  int m_number;
};

// A sheet with stand-ins at the page numbers it does not hold itself.
template <typename Sheet>
class SheetWithStandIns : public Sheet {
 public:
  SheetWithStandIns(const std::string& caption, CWnd* parent, int selectPage)
      : Sheet(caption, parent, selectPage) {
    for (const int number : Numbers()) {
      m_standIns[number] = std::make_unique<GeometryStandIn>(number);
      this->SetMemberPage(number, *m_standIns[number]);
    }
  }
  CPropertyPage* StandIn(int number) { return m_standIns.at(number).get(); }

 private:
  // The pages of the sheet that other pages stand for.
  static std::vector<int> Numbers() {
    if constexpr (std::is_same_v<Sheet, CEvaporator>) return {1, 2, 3, 4, 7, 8, 9, 10, 11, 12};
    if constexpr (std::is_same_v<Sheet, CMilkEvap>) return {1, 2, 3, 4, 5, 11};
    if constexpr (std::is_same_v<Sheet, CType2Evap>) return {1, 2, 3, 4, 5, 6, 11};
    return {1, 2, 3, 4, 11};
  }

  std::map<int, std::unique_ptr<GeometryStandIn>> m_standIns;
};
