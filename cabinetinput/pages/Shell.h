// The Cabinet Design page: the cabinet type (a click on its picture or a list entry), the
// insulated cabinet's dimensions, the number of door or drawer sections, the liner materials
// and the model number. F5 shows the dimension definitions of the chosen type.
#pragma once

#include <array>
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CShell : public CWizardPage {
 public:
  static constexpr int kTemplateId = 219;
  static constexpr HelpTopic kHelpTopic = 130;
  // The picture of the nine types and where it sits on the page, in page pixels.
  static constexpr int kTypePicture = 325;

  struct DigitRange {
    int min;
    int max;
  };
  // The digits the section count may take, by type 1 to 9.
  static DigitRange DigitRangeOf(int type);

  CShell();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnWizardFinish() override;

  // The type chosen on the page; the application's type changes only on Finish.
  int m_type = 0;
  std::string m_height;
  std::string m_width;
  std::string m_depth;
  std::string m_outerThickness;
  std::string m_outerConductivity;
  std::string m_innerThickness;
  std::string m_innerConductivity;
  int m_sections = 0;
  std::string m_modelNumber;
  std::array<CRect, 9> m_hotRect{};

 private:
  void LoadFromApp();
  void StoreToApp();
  void ConvertUnits(bool store);
  // The type of the list entry, or the clicked one while no entry is selected.
  int ChosenType() const;
  // Refuses, on Finish, a typed size or skin outside its input's range.
  bool TypedValuesHold();
  void UpdateForType();
  void SetDigitRange();
  void SelectListEntry(int index);
  void OnLButtonDown(CPoint point);
  void OnMouseMove(CPoint point);
  void OnSelchangeType();
  void OnShowPicture();
  void SetCaption(int id, const std::string& text);
  void ShowNote(const std::string& text);

  CComboBox m_typeList;
  CNumberEdit m_heightEdit;
  CNumberEdit m_widthEdit;
  CNumberEdit m_depthEdit;
  CDigitEdit m_sectionsEdit;
  CNumberEdit m_outerThicknessEdit;
  CNumberEdit m_outerConductivityEdit;
  CNumberEdit m_innerThicknessEdit;
  CNumberEdit m_innerConductivityEdit;
  HCURSOR m_hArrowCursor = 0;
  HCURSOR m_hHandCursor = 0;
  HCURSOR m_hCursor = 0;
  // Set while the page itself selects a list entry, which is no choice of the user's.
  bool m_bSelecting = false;
};
