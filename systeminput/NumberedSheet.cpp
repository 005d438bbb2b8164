/*
 * Maps page numbers to pages for the base sheet's lookups and titles the newest tab by its page's
 * number.
 */
#include "systeminput/NumberedSheet.h"

void CNumberedSheet::SetMemberPage(int number, CPropertyPage& page) {
  // Holds pointers only: the pages must outlive the sheet, and a number set twice keeps the later
  // page.
  m_members[number] = &page;
}

CPropertyPage* CNumberedSheet::MemberPage(int number) {
  const auto member = m_members.find(number);
  return member == m_members.end() ? nullptr : member->second;
}

std::vector<CPropertyPage*> CNumberedSheet::MemberPages() const {
  std::vector<CPropertyPage*> pages;
  for (const auto& [number, page] : m_members) pages.push_back(page);
  return pages;
}

void CNumberedSheet::OnPageAdded(int number) {
  const std::string title = PageTitle(number);
  if (title.empty()) return;
  // The page just added stands last.
  const TCITEM item{TCIF_TEXT, title};
  GetTabControl()->SetItem(GetPageCount() - 1, &item);
}
