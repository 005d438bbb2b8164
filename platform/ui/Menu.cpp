#include "platform/ui/Menu.h"

#include <sstream>

#include "platform/ui/ResourceFiles.h"

bool CMenu::LoadMenu(int resourceId) {
  const auto text = ReadResourceFile("menus/" + std::to_string(resourceId) + ".menu");
  return text && LoadMenuText(*text);
}

namespace {

// A menu text as the resource writes it: "\\t" stands for the tab before the shortcut column.
std::string MenuText(const std::string& word) {
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (word[i] == '\\' && i + 1 < word.size() && word[i + 1] == 't') {
      text.push_back('\t');
      ++i;
    } else {
      text.push_back(word[i]);
    }
  }
  return text;
}

}  // namespace

bool CMenu::LoadMenuText(const std::string& text) {
  m_items.clear();
  std::vector<CMenu*> open{this};
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto words = SplitResourceLine(line);
    if (words.empty()) continue;
    CMenu* current = open.back();
    if (words[0] == "POPUP" && words.size() >= 2) {
      Item item;
      item.text = MenuText(words[1]);
      item.popup = std::make_unique<CMenu>();
      CMenu* popup = item.popup.get();
      current->m_items.push_back(std::move(item));
      open.push_back(popup);
    } else if (words[0] == "END") {
      if (open.size() < 2) return false;
      open.pop_back();
    } else if (words[0] == "MENUITEM" && words.size() >= 2 && words[1] == "SEPARATOR") {
      Item item;
      item.separator = true;
      current->m_items.push_back(std::move(item));
    } else if (words[0] == "MENUITEM" && words.size() >= 3) {
      Item item;
      item.text = MenuText(words[1]);
      item.id = static_cast<UINT>(ResourceNumber(words[2]));
      for (std::size_t i = 3; i < words.size(); ++i) {
        if (words[i] == "GRAYED") item.grayed = true;
        if (words[i] == "CHECKED") item.checked = true;
      }
      current->m_items.push_back(std::move(item));
    } else {
      return false;
    }
  }
  return open.size() == 1;
}

CMenu* CMenu::GetSubMenu(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return nullptr;
  return m_items[static_cast<std::size_t>(position)].popup.get();
}

UINT CMenu::GetMenuItemID(int position) const {
  if (position < 0 || position >= GetMenuItemCount()) return kMenuNotFound;
  const Item& item = m_items[static_cast<std::size_t>(position)];
  return item.popup ? kMenuNotFound : item.id;
}

CMenu::Item* CMenu::Find(UINT item, UINT flags, CMenu** owner, std::size_t* index) {
  if (flags & MF_BYPOSITION) {
    if (item >= m_items.size()) return nullptr;
    if (owner) *owner = this;
    if (index) *index = item;
    return &m_items[item];
  }
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    Item& candidate = m_items[i];
    if (candidate.popup) {
      if (Item* found = candidate.popup->Find(item, flags, owner, index)) return found;
    } else if (!candidate.separator && candidate.id == item) {
      if (owner) *owner = this;
      if (index) *index = i;
      return &candidate;
    }
  }
  return nullptr;
}

const CMenu::Item* CMenu::Find(UINT item, UINT flags) const {
  return const_cast<CMenu*>(this)->Find(item, flags);
}

std::string CMenu::GetMenuString(UINT item, UINT flags) const {
  const Item* found = Find(item, flags);
  return found ? found->text : std::string();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  const Item* found = Find(item, flags);
  if (!found) return kMenuNotFound;
  return (found->checked ? MF_CHECKED : 0) | (found->grayed ? MF_GRAYED : 0) |
         (found->popup ? MF_POPUP : 0) | (found->separator ? MF_SEPARATOR : 0);
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags) {
  Item* found = Find(item, flags);
  if (!found) return kMenuNotFound;
  const UINT previous = found->checked ? MF_CHECKED : MF_UNCHECKED;
  found->checked = (flags & MF_CHECKED) != 0;
  return previous;
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags) {
  Item* found = Find(item, flags);
  if (!found) return kMenuNotFound;
  const UINT previous = found->grayed ? MF_GRAYED : MF_ENABLED;
  found->grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
  return previous;
}

bool CMenu::DeleteMenu(UINT item, UINT flags) {
  CMenu* owner = nullptr;
  std::size_t index = 0;
  if (!Find(item, flags, &owner, &index)) return false;
  owner->m_items.erase(owner->m_items.begin() + static_cast<std::ptrdiff_t>(index));
  return true;
}

bool CMenu::ModifyMenu(UINT position, UINT flags, UINT newId, const std::string& text) {
  Item* found = Find(position, flags);
  if (!found) return false;
  found->id = newId;
  found->text = text;
  found->separator = (flags & MF_SEPARATOR) != 0;
  return true;
}
