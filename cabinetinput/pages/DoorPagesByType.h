// The door pages of the special cabinets and the door mullions: the bottle cooler's sliding
// doors, the milk cooler's doors, the mullions between doors, and the base model's door over
// the compressor compartment.
#pragma once

#include "cabinetinput/pages/DoorPage.h"
#include "platform/ui/Controls.h"

// The horizontal bottle cooler's sliding doors (first page of that type).
class CBottle : public CDoorTextsPage {
 public:
  CBottle();
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;
  int NextPageNumber() const override { return kDoorFlangePage; }

 private:
  void StoreToApp();
  // What Next and Finish share; false keeps the user on the page.
  bool LeaveForward();
};

// The milk cooler's front door and back door (upper moveable panel), or none at the back.
class CMilkDoors : public CDoorTextsPage {
 public:
  CMilkDoors();
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardNext() override;
  BOOL OnWizardFinish() override;
  int NextPageNumber() const override { return kDoorFlangePage; }

  int m_frontCode = 0;
  int m_backCode = 0;

 private:
  void StoreToApp();
  void ShowBackColumn();
  void OnBackDoorsChange();
  void CopyRow(int from, int to);

  CComboBox m_frontList;
  CComboBox m_backList;
  bool m_bSelecting = false;
};

// The vertical mullions between door sections and the horizontal ones between half doors.
class CDoorMullion : public CDoorTextsPage {
 public:
  CDoorMullion();
  BOOL OnInitDialog() override;
  void OnCancel() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;
  int NextPageNumber() const override;
};

// The base model's door over the compressor compartment, beside its front doors, whose
// properties it shows and does not edit.
class COver : public CDoorTextsPage {
 public:
  COver();
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  LRESULT OnWizardNext() override;
  LRESULT OnWizardBack() override;
  BOOL OnWizardFinish() override;
  int NextPageNumber() const override { return kDoorFlangePage; }

  // The front doors' properties as shown: type, thickness, resistivity, U-value, frame width.
  std::string m_type;
  std::string m_thickness;
  std::string m_resistivity;
  std::string m_glassU;
  std::string m_frameWidth;
};
