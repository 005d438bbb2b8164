// Dialog templates: a caption, a size and controls with their ids, kinds, texts and places in
// dialog units. Dialog units turn into pixels with fixed base units, so that the pixel sizes the
// program relies on hold whatever the desktop's font.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

// Dialog base units: pixels per 4 horizontal and per 8 vertical dialog units.
constexpr int kDialogBaseUnitX = 6;
constexpr int kDialogBaseUnitY = 13;

enum class ControlKind {
  Static,
  Picture,
  Icon,
  GroupBox,
  Edit,
  Button,
  DefButton,
  CheckBox,
  Radio,
  ComboDropList,
  ComboSimple,
  ListBox,
  ListControl,
};

struct ControlTemplate {
  int id = IDC_STATIC;
  ControlKind kind = ControlKind::Static;
  std::string text;
  CRect units;  // dialog units
  bool hidden = false;
  bool disabled = false;
  bool groupStart = false;
  bool tabStop = true;
};

struct DialogTemplate {
  int id = 0;
  std::string caption;
  CRect units;
  bool popupWithoutFrame = false;
  // A title bar without the system menu and its close box: only the dialog's buttons end it.
  bool withoutCloseBox = false;
  // Tab order is the order of this list.
  std::vector<ControlTemplate> controls;
};

CRect DialogUnitsToPixels(const CRect& units);

// Reads "dialogs/<id>.dlg" of the program's resources.
std::optional<DialogTemplate> LoadDialogTemplate(int id);
// Reads a template from its text, for templates that tests build.
std::optional<DialogTemplate> ParseDialogTemplate(const std::string& text);
