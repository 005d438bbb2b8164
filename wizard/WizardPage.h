// The page side of every input section: a page loads the fields it edits when its window is
// made and stores them when the user leaves it; it talks to its sheet and to the main frame
// through the wizard messages, sets its help topic whenever it is shown, and shares the Cancel
// and key bodies below.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/HelpTopics.h"
#include "core/UnitConversion.h"
#include "platform/ui/PropertyPage.h"
#include "wizard/FieldSnapshot.h"

class CAnalysisApp;

// A numeric text of a page with the unit code of its field.
struct UnitText {
  std::string* text;
  UnitCode code;
};

class CWizardPage : public CPropertyPage {
 public:
  CWizardPage(int templateId, HelpTopic helpTopic);
  CWizardPage(DialogTemplate dialogTemplate, HelpTopic helpTopic);

  // In English units, passes the texts through FormatToEnglish on loading and FormatToSI on
  // storing; both give back the text as typed.
  void ConvertUnits(std::span<const UnitText> texts, bool store) const;

  // The application fields the page stores, taken from the table its loading and storing read,
  // so that its sheet's Cancel restores a field as soon as the page binds it.
  virtual std::vector<SnapshotField> BoundFields() const { return {}; }

 protected:
  BOOL OnInitDialog() override;

  LRESULT SendToSheet(UINT message, WPARAM wParam = 0);
  bool PostToSheet(UINT message, WPARAM wParam = 0);
  // The main frame is the parent of the sheet's parent window.
  bool PostToFrame(UINT message);

  // The shared Cancel bodies.
  void PageOnCancel();
  void PageOnCancelRestoreOnly();
  void PageOnCancelCloseEstimator();
  // The shared key bodies: F4 asks the frame for the conversion calculator, F5 asks the page
  // itself for its picture dialog; neither key is swallowed.
  BOOL PagePreTranslateF4(MSG* msg);
  BOOL PagePreTranslateF4F5(MSG* msg);
  // The handler of a command that a page must swallow.
  static void EmptyMessageHandler() {}

  CAnalysisApp* m_pApp = nullptr;
  HelpTopic m_nHelpTopic;

 private:
  void FollowHelpTopic();
};
