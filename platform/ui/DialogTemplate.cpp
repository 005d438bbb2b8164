#include "platform/ui/DialogTemplate.h"

#include <map>
#include <sstream>

#include "platform/ui/ResourceFiles.h"

namespace {

const std::map<std::string, ControlKind>& KindNames() {
  static const std::map<std::string, ControlKind> names = {
      {"static", ControlKind::Static},
      {"picture", ControlKind::Picture},
      {"icon", ControlKind::Icon},
      {"groupbox", ControlKind::GroupBox},
      {"edit", ControlKind::Edit},
      {"button", ControlKind::Button},
      {"defbutton", ControlKind::DefButton},
      {"check", ControlKind::CheckBox},
      {"radio", ControlKind::Radio},
      {"combo", ControlKind::ComboDropList},
      {"simplecombo", ControlKind::ComboSimple},
      {"listbox", ControlKind::ListBox},
      {"listcontrol", ControlKind::ListControl}};
  return names;
}

CRect UnitsOf(const std::vector<std::string>& words, std::size_t first) {
  const int x = ResourceNumber(words[first]);
  const int y = ResourceNumber(words[first + 1]);
  return {x, y, x + ResourceNumber(words[first + 2]), y + ResourceNumber(words[first + 3])};
}

}  // namespace

CRect DialogUnitsToPixels(const CRect& units) {
  const auto px = [](int v) { return v * kDialogBaseUnitX / 4; };
  const auto py = [](int v) { return v * kDialogBaseUnitY / 8; };
  return {px(units.left), py(units.top), px(units.right), py(units.bottom)};
}

std::optional<DialogTemplate> ParseDialogTemplate(const std::string& text) {
  DialogTemplate dialog;
  bool haveHeader = false;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    const auto words = SplitResourceLine(line);
    if (words.empty()) continue;
    // DIALOG id x y width height "caption" [popup | nosysmenu]
    if (words[0] == "DIALOG" && words.size() >= 7) {
      dialog.id = ResourceNumber(words[1]);
      dialog.units = UnitsOf(words, 2);
      dialog.caption = words[6];
      dialog.popupWithoutFrame = words.size() > 7 && words[7] == "popup";
      dialog.withoutCloseBox = words.size() > 7 && words[7] == "nosysmenu";
      haveHeader = true;
      continue;
    }
    // CONTROL kind id x y width height "text" [hidden] [disabled] [group] [notab]
    if (words[0] != "CONTROL" || words.size() < 8) return std::nullopt;
    const auto kind = KindNames().find(words[1]);
    if (kind == KindNames().end()) return std::nullopt;
    ControlTemplate control;
    control.kind = kind->second;
    control.id = ResourceNumber(words[2]);
    control.units = UnitsOf(words, 3);
    control.text = words[7];
    control.tabStop = control.kind != ControlKind::Static && control.kind != ControlKind::Picture &&
                      control.kind != ControlKind::Icon && control.kind != ControlKind::GroupBox;
    for (std::size_t i = 8; i < words.size(); ++i) {
      if (words[i] == "hidden") control.hidden = true;
      if (words[i] == "disabled") control.disabled = true;
      if (words[i] == "group") control.groupStart = true;
      if (words[i] == "notab") control.tabStop = false;
    }
    dialog.controls.push_back(control);
  }
  if (!haveHeader) return std::nullopt;
  return dialog;
}

std::optional<DialogTemplate> LoadDialogTemplate(int id) {
  const auto text = ReadResourceFile("dialogs/" + std::to_string(id) + ".dlg");
  if (!text) return std::nullopt;
  return ParseDialogTemplate(*text);
}
