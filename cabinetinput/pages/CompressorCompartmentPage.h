// The first page of the Compartments sheet: the compressor compartment or evaporator housing of
// the cabinet type, the storage volumes, and the milk cooler's evaporator cover, which decides
// whether the cabinet has a cold wall. Types 4 to 8 show a second picture on F5.
#pragma once

#include "cabinetinput/pages/PageTextFields.h"
#include "wizard/WizardPage.h"

class CCabinets : public CWizardPage {
 public:
  static constexpr int kTemplateId = 231;
  static constexpr HelpTopic kHelpTopic = 140;
  static constexpr int kPicture = 1455;
  static constexpr int kEvapCover = 2120;

  CCabinets();

  void DoDataExchange(CDataExchange* pDX) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardNext() override;

  const std::string& Text(int control) const { return m_fields.Text(control); }
  int PictureShown() const { return m_pictureShown; }

  int m_bEvapCover = 0;
  // The hidden "Cold wall evaporator used" box.
  int m_bColdWallCheck = 0;
  // The page's working cold-wall flag; it reaches the model only through Next.
  int m_bColdWall = 0;
  int m_bCompCompartment = 0;
  int m_bHasSecondView = 0;
  int m_bFirstView = 1;

 private:
  void LoadFromApp();
  void StoreToApp();
  void SetupControls();
  void OnEvapCover();
  void ShowColdWallState();
  void ShowPicture(int resourceId);
  int FirstView() const;
  int SecondView() const;
  int Type() const;

  PageTextFields m_fields;
  int m_pictureShown = 0;
};
