// Accelerator tables: keys with modifiers that run a command.
#pragma once

#include <vector>

#include "platform/ui/WinTypes.h"

struct Accelerator {
  int virtualKey = 0;
  LPARAM modifiers = 0;  // kKeyShift, kKeyControl, kKeyAlt
  UINT command = 0;
};

// Reads "accelerators/<id>.acc": lines of a key such as "Ctrl+N" or "Shift+F1" and a command.
std::vector<Accelerator> LoadAccelerators(int resourceId);
