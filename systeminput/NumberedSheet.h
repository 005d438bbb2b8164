// A wizard sheet whose pages add and remove one another by number, and that titles a page by
// its number when it is added.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "wizard/WizardSheet.h"

class CNumberedSheet : public CWizardSheet {
 public:
  using CWizardSheet::CWizardSheet;

  // Makes a page the sheet's member page of that number.
  void SetMemberPage(int number, CPropertyPage& page);

 protected:
  CPropertyPage* MemberPage(int number) override;
  std::vector<CPropertyPage*> MemberPages() const override;
  void OnPageAdded(int number) override;
  // The title of the page just added, by its number; a number without a title keeps the
  // template's caption.
  virtual std::string PageTitle(int number) const = 0;

 private:
  std::map<int, CPropertyPage*> m_members;
};
