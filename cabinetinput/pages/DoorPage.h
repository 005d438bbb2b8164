// What every page of the Doors sheet shares: its picture with the F5 key that turns it to a
// second view, the F4 key of the conversion calculator, the choice between Next and Finish by
// the page that follows, and handlers of an edit box that gains or loses the focus.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>

#include <vector>

#include "cabinetinput/pages/PageTextFields.h"
#include "platform/ui/FilterEdits.h"
#include "wizard/WizardPage.h"

class CAnalysisApp;

// The two views of a page's picture; the template shows the first with its own hint, and F5
// alternates. The hint on the way back to the first view can differ from the template's.
struct DoorPictureViews {
  int first;
  const char* firstHint;
  int second;
  const char* secondHint;
  const char* firstHintAgain;
};

// Member page numbers of the Doors sheet (the wParam of ADD_PAGE and REMOVE_PAGE).
enum DoorPageNumber {
  kDualDoorPage = 1,
  kBottlePage = 2,
  kMilkDoorsPage = 3,
  kDoorMullionPage = 4,
  kOverPage = 5,
  kDoorFlangePage = 6,
};

class CDoorPage : public CWizardPage {
 public:
  static constexpr int kPicture = 1847;
  static constexpr int kHint = 1850;

  CDoorPage(int templateId, HelpTopic helpTopic, const DoorPictureViews& pictures, bool hasF4);

  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnInitDialog() override;

  // The member page that Next adds from this page as the inputs stand now.
  virtual int NextPageNumber() const = 0;
  // Shows Next when the sheet holds the page that follows, Finish otherwise.
  void ShowNextOrFinish();
  // Whether the picture shows its second view.
  bool ShowsSecondPicture() const { return m_bSecondPicture; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Next of a page: adds the page that follows and shows Next or Finish for it.
  void GoOn(int number, bool showFinish);
  void MapKillFocus(int editId, std::function<void()> handler);
  void MapSetFocus(int editId, std::function<void()> handler);
  void SetCaptions(std::span<const std::pair<int, const char*>> captions);
  void EnableControl(int id, bool enable);
  void ShowControl(int id, bool show);

 private:
  void ShowPicture(bool second);
  void OnShown();

  DoorPictureViews m_pictures;
  bool m_bHasF4;
  bool m_bSecondPicture = false;
  std::map<int, std::function<void()>> m_killFocus;
  std::map<int, std::function<void()>> m_setFocus;
};

// An edit box of a page and its text field; unit -1 copies the text unchanged.
// A door page whose edits take decimals only, each bound to one text field.
class CDoorTextsPage : public CDoorPage {
 public:
  CDoorTextsPage(int templateId, HelpTopic helpTopic, const DoorPictureViews& pictures, bool hasF4,
                 std::span<const PageTextField> texts);

  void DoDataExchange(CDataExchange* pDX) override;
  // The text of an edit as the page holds it; null for an edit the page does not hold.
  std::string* TextOf(int id);

 protected:
  void LoadTexts();
  void StoreTexts();
  // Refuses a typed value outside its input's range, of the boxes shown and enabled.
  bool TypedValuesHold();

 private:
  PageTextFields m_texts;
};

// A door-layout code read from the model, within the list of its page: a code outside the
// list's entries is taken as the first entry, which the page then shows and stores.
int DoorCodeWithin(int code, int entries);
