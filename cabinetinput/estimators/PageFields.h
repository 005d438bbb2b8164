// Fields of a page that are bound one to one to a control and to a field of the application
// object: loaded, exchanged with the controls and stored by one table per page.
#pragma once

#include <cstddef>
#include <string>

#include "core/AnalysisApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FilterEdits.h"

template <typename Page, typename Value>
struct PageField {
  int id;
  Value Page::*member;
  Value CAnalysisApp::*field;
};

template <typename Page, typename Value, std::size_t N>
void LoadFields(Page& page, const CAnalysisApp& app, const PageField<Page, Value> (&fields)[N]) {
  for (const auto& entry : fields) page.*entry.member = app.*entry.field;
}

template <typename Page, typename Value, std::size_t N>
void StoreFields(const Page& page, CAnalysisApp& app, const PageField<Page, Value> (&fields)[N]) {
  for (const auto& entry : fields) app.*entry.field = page.*entry.member;
}

// Texts of number edits, each bound to its edit object so that it filters the typed keys.
template <typename Page, std::size_t N>
void ExchangeFields(CDataExchange* pDX, Page& page, const PageField<Page, std::string> (&fields)[N],
                    CNumberEdit (&edits)[N]) {
  for (std::size_t i = 0; i < N; ++i) {
    DDX_Control(pDX, fields[i].id, edits[i]);
    DDX_Text(pDX, fields[i].id, page.*fields[i].member);
  }
}

// Check boxes.
template <typename Page, std::size_t N>
void ExchangeFields(CDataExchange* pDX, Page& page, const PageField<Page, int> (&fields)[N]) {
  for (const auto& entry : fields) DDX_Check(pDX, entry.id, page.*entry.member);
}
