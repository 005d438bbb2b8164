// Opaque handles that the model keeps for the window layer (a window to notify, a cursor).
// The model only stores and compares them; only the window layer knows what they stand for.
#pragma once

#include <cstdint>

using HWND = std::uintptr_t;
using HCURSOR = std::uintptr_t;
