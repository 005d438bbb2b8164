#include "platform/ui/Accelerators.h"

#include <map>
#include <string>

#include "platform/ui/ResourceFiles.h"

namespace {

int KeyByName(const std::string& name) {
  static const std::map<std::string, int> named = {{"Insert", VK_INSERT},
                                                   {"Delete", VK_DELETE},
                                                   {"Backspace", VK_BACK},
                                                   {"Escape", VK_ESCAPE},
                                                   {"Enter", VK_RETURN}};
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    return name[0];
  }
  if (name.size() >= 2 && name[0] == 'F') {
    const int n = ResourceNumber(name.substr(1));
    if (n >= 1 && n <= 24) return VK_F1 + n - 1;
  }
  const auto it = named.find(name);
  return it == named.end() ? 0 : it->second;
}

}  // namespace

std::vector<Accelerator> LoadAccelerators(int resourceId) {
  std::vector<Accelerator> table;
  for (const auto& words :
       ReadResourceLines("accelerators/" + std::to_string(resourceId) + ".acc")) {
    if (words.size() < 2) continue;
    Accelerator accelerator;
    std::string keys = words[0];
    for (std::size_t plus;
         (plus = keys.find('+')) != std::string::npos && plus + 1 < keys.size();) {
      const std::string modifier = keys.substr(0, plus);
      if (modifier == "Ctrl") accelerator.modifiers |= kKeyControl;
      if (modifier == "Shift") accelerator.modifiers |= kKeyShift;
      if (modifier == "Alt") accelerator.modifiers |= kKeyAlt;
      keys.erase(0, plus + 1);
    }
    accelerator.virtualKey = KeyByName(keys);
    accelerator.command = static_cast<UINT>(ResourceNumber(words[1]));
    if (accelerator.virtualKey != 0) table.push_back(accelerator);
  }
  return table;
}
