// Menus as the program addresses them: items by position or by command id, with check marks,
// greying, separators and pop-up menus. The frame shows the menu bar from this model.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

class CMenu {
 public:
  struct Item {
    UINT id = 0;
    std::string text;
    bool separator = false;
    bool checked = false;
    bool grayed = false;
    std::unique_ptr<CMenu> popup;
  };

  // Reads "menus/<id>.menu" of the program's resources; false when there is none.
  bool LoadMenu(int resourceId);
  // Reads a menu from its text: POPUP "text" ... END, MENUITEM "text" id, MENUITEM SEPARATOR.
  bool LoadMenuText(const std::string& text);

  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  CMenu* GetSubMenu(int position) const;
  // 0 for a separator, kMenuNotFound for a pop-up or a position outside the menu.
  UINT GetMenuItemID(int position) const;
  std::string GetMenuString(UINT item, UINT flags) const;
  // MF_CHECKED and MF_GRAYED bits of an item, kMenuNotFound when there is no such item.
  UINT GetMenuState(UINT item, UINT flags) const;
  // Both return the previous state, kMenuNotFound when there is no such item.
  UINT CheckMenuItem(UINT item, UINT flags);
  UINT EnableMenuItem(UINT item, UINT flags);
  // By command the item is searched in the pop-ups too. False when there is no such item.
  bool DeleteMenu(UINT item, UINT flags);
  bool ModifyMenu(UINT position, UINT flags, UINT newId, const std::string& text);

  const std::vector<Item>& Items() const { return m_items; }

 private:
  Item* Find(UINT item, UINT flags, CMenu** owner = nullptr, std::size_t* index = nullptr);
  const Item* Find(UINT item, UINT flags) const;

  std::vector<Item> m_items;
};
