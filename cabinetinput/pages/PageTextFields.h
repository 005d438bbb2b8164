// The numeric texts of an input page as one table: which edit box shows which text field of the
// application object, in which unit, and whether the box filters the typed keys. A page loads,
// exchanges and stores them through the table instead of one member per box.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CAnalysisApp;
class CDataExchange;
class CDialog;

// No unit: the text is copied as it is (counts, fractions, heat rates).
inline constexpr UnitCode kNoUnit = -1;

enum class TextEdit {
  // A CNumberEdit: digits and '.' only.
  Number,
  // A plain edit box that takes any character, as the run reads it: a text that does not begin
  // with a number ("Please enter a number.") keeps the page open while the box is shown, since
  // it would run as 0. "10,5" and "12 ft3" are numbers.
  CheckedNumber,
};

struct PageTextField {
  int control;
  std::string CAnalysisApp::*field;
  UnitCode unit = kNoUnit;
  TextEdit edit = TextEdit::Number;
};

class PageTextFields {
 public:
  explicit PageTextFields(std::span<const PageTextField> fields);

  // Binds the filtering edits and moves the texts; a checked number that does not parse fails
  // the exchange with the framework's message.
  void Exchange(CDataExchange* pDX);
  void Load(const CAnalysisApp& app);
  void Store(CAnalysisApp& app) const;
  // The texts that carry a unit, for the page's ConvertUnits.
  std::vector<UnitText> UnitTexts();
  // The same of a copy of the texts.
  std::vector<UnitText> UnitTexts(std::vector<std::string>& texts) const;
  const std::vector<std::string>& Texts() const { return m_texts; }
  // Refuses, on the page, a typed value outside its input's range; `stored` holds the texts in
  // the units the model keeps them in. A hidden or disabled box is not judged.
  bool RangesHold(CDialog& page, const std::vector<std::string>& stored) const;
  // The same for the page's working texts, brought into the model's units first.
  bool RangesHold(CWizardPage& page) const;
  // The page's working copy of the text shown in a control; empty for another control.
  const std::string& Text(int control) const;
  // The same text to change; null for another control.
  std::string* TextOf(int control);

 private:
  std::ptrdiff_t IndexOf(int control) const;

  std::span<const PageTextField> m_fields;
  std::vector<std::string> m_texts;
  std::vector<std::unique_ptr<CNumberEdit>> m_edits;
};

// Small control chores shared by the pages.
void ShowControl(CDialog& page, int id, bool show);
void EnableControl(CDialog& page, int id, bool enable);
// Moves a control of the page up by the given pixels (down when negative).
void MoveControlUp(CDialog& page, int id, int pixels);
