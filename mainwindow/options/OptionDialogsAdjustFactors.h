// The adjustment factors of the heat exchangers: multipliers of the computed UA and pressure
// drop of each coil, and pressure drops that replace the computed ones. The upper-section rows
// belong to the over / under model.
#pragma once

#include <array>
#include <string>

#include "mainwindow/options/OptionDialogsBase.h"
#include "mainwindow/options/OptionDialogsTextBox.h"
#include "platform/ui/FilterEdits.h"

constexpr UINT ID_OPTIONS_ADJUST_FACTORS = 32807;

class CAdjustFactorsDlg : public COptionDialog {
 public:
  static constexpr std::size_t kTextCount = 12;

  explicit CAdjustFactorsDlg(CWnd* parent = nullptr);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

  // The texts in the order of kTextFields in the source, by control id there.
  std::array<std::string, kTextCount> m_texts;
  int m_overrideEvapDP = 0;
  int m_overrideCondDP = 0;
  int m_modified = 0;
  // The information text at the top; what is typed there is not kept.
  CMultiLineTextBox m_information;

 protected:
  bool TypedValuesHold() override;
  void OnAccepted() override;

 private:
  // A text as the model keeps it: a pressure drop shown in the display units is brought back.
  std::string StoredText(std::size_t i) const;
  void SetLabelsAndStates();

  std::array<CNumberEdit, kTextCount> m_edits;
};
