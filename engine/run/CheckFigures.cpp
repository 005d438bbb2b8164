/*
 * Builds the part of a failed check's message that shows the compared numbers and where each was
 * typed. PlaceOf maps an input and a cabinet type to a section, a page and the words for the box,
 * using small helpers that fill in the fixed parts. SumText spells out a sum with its result, and
 * FiguresText joins a comparison sentence with one line per figure, taking the words from PlaceOf.
 * The numbers in these texts go through FigureText, so a value reads the same in the sentence and
 * in the list.
 */
#include "engine/run/CheckFigures.h"

#include <charconv>
#include <cmath>

#include "core/CabinetTypes.h"
#include "core/InputSection.h"

namespace {

using namespace InputSection;

std::string Quoted(const char* box) {
  return std::string("\"") + box + "\"";
}

// The words of a page that is not its sheet's first, as the page's title shows them.
InputPlace OnPage(int section, int page, const char* sectionName, const char* pageTitle,
                  const char* column, const char* box) {
  // Empty titles and columns are left out. With both given the words read: Doors, page "Upper
  // Section", column "Front doors", "Average door width (in)".
  std::string words = sectionName;
  if (*pageTitle) words += std::string(", page \"") + pageTitle + "\"";
  if (*column) words += std::string(", column ") + Quoted(column);
  return {section, page, words + ", " + Quoted(box)};
}

InputPlace DoorBox(int page, const char* pageTitle, const char* column, const char* box) {
  return OnPage(kDoors, page, "Doors", pageTitle, column, box);
}

InputPlace WallBox(int type, const char* box) {
  // The over / under model has a page for each section and one for the wall between them.
  if (type == CabinetType::overUnder) return {};
  return OnPage(kCompartments, 1, "Compartments", "Cabinet Section", "", box);
}

InputPlace SectionWallBox(int page, const char* pageTitle, const char* box) {
  return OnPage(kCompartments, page, "Compartments", pageTitle, "", box);
}

}  // namespace

InputPlace PlaceOf(Input input, int type) {
  // The same input can sit under another page title or box label depending on the type, so the
  // type has to be the one the check ran with.
  const bool overUnder = type == CabinetType::overUnder;
  // The first door page of the over / under model is its lower section's.
  const char* const first = overUnder ? "Lower Section" : "";
  const char* const upper = "Upper Section";
  switch (input) {
    case Input::cabinetHeight:
      return {kCabinetDesign, 0, "Cabinet Design, \"Height of insulated cabinet  (in)\""};
    case Input::cabinetWidth:
      return {kCabinetDesign, 0, "Cabinet Design, \"Width of insulated cabinet (in)\""};
    case Input::doorSections:
      return {kCabinetDesign, 0,
              type == CabinetType::bottleCooler
                  ? "Cabinet Design, \"Number of sliding doors (-)\""
                  : "Cabinet Design, \"Number of door / drawer sections (-)\""};
    case Input::compartmentWidth:
      // The column's heading shows where the dividing wall has a column beside it.
      return OnPage(kCompartments, 0, "Compartments", "",
                    HasCompressorCompartment(type) && type != CabinetType::backBar
                        ? "Compartment"
                        : "",
                    "Width (in)");
    case Input::cabTopThickness: return WallBox(type, "Top wall thickness (in)");
    case Input::cabBottomThickness: return WallBox(type, "Bottom wall thickness (in)");
    case Input::cabSideThickness: return WallBox(type, "Side wall thickness (in)");
    case Input::lowerSideThickness:
      return SectionWallBox(1, "Lower Section", "Side wall thickness (in)");
    case Input::lowerBottomThickness:
      return SectionWallBox(1, "Lower Section", "Bottom wall thickness (in)");
    case Input::upperTopThickness:
      return SectionWallBox(2, upper, "Top wall thickness (in)");
    case Input::upperSideThickness:
      return SectionWallBox(2, upper, "Side wall thickness (in)");
    case Input::topDistance:
      return SectionWallBox(3, "Cabinet Separator", "Height of upper section (in)");
    case Input::mullionWallThickness:
      return SectionWallBox(3, "Cabinet Separator", "Separating wall thickness (in)");
    case Input::frontDoorHeight:
      return DoorBox(0, first, "Front doors", "Average door height (in)");
    case Input::frontDoorWidth: return DoorBox(0, first, "Front doors", "Average door width (in)");
    case Input::frontDoorSectionSeparation:
      return DoorBox(0, first, "Front doors", "Average door section separation (in)");
    case Input::frontHalfDoorSeparation:
      return DoorBox(0, first, "Front doors", "Average half-door separation (in)");
    case Input::backDoorHeight: return DoorBox(0, first, "Back doors", "Average door height (in)");
    case Input::backDoorWidth: return DoorBox(0, first, "Back doors", "Average door width (in)");
    case Input::backDoorSectionSeparation:
      return DoorBox(0, first, "Back doors", "Average door section separation (in)");
    case Input::backHalfDoorSeparation:
      return DoorBox(0, first, "Back doors", "Average half-door separation (in)");
    case Input::upperFrontDoorHeight:
      return DoorBox(1, upper, "Front doors", "Average door height (in)");
    case Input::upperFrontDoorWidth:
      return DoorBox(1, upper, "Front doors", "Average door width (in)");
    case Input::upperDoorSectionSeparation:
      return DoorBox(1, upper, "Front doors", "Average door section separation (in)");
    case Input::upperFrontHalfSeparation:
      return DoorBox(1, upper, "Front doors", "Average half-door separation (in)");
    case Input::upperBackDoorHeight:
      return DoorBox(1, upper, "Back doors", "Average door height (in)");
    case Input::doorFrameWidth: return DoorBox(0, "", "", "Door frame width (in)");
    // An input without a case gives an empty place with section kNone; FiguresText would then
    // print empty brackets after its value.
    default: return {};
  }
}

std::string FigureText(double value) {
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6).ptr;
  return std::string(buffer, end);
}

std::string SumText(std::initializer_list<SumTerm> terms) {
  double total = 0;
  std::string text;
  int shown = 0;
  for (const SumTerm& t : terms) {
    // Skipping the term also drops its value from the text, as for the separation between sections
    // when there is one section and the factor n - 1 is 0.
    if (t.factor == 0) continue;
    total += t.factor * t.value;
    // The first shown term carries its sign in the factor. Later ones carry it in the joining " -
    // " or " + ", so their factor is printed without it.
    const double factor = shown == 0 ? t.factor : std::abs(t.factor);
    if (shown > 0) text += t.factor < 0 ? " - " : " + ";
    // A factor of 1 is not printed: the terms {2, 23} and {1, 0.5} give "2 x 23 + 0.5 = 46.5 in".
    if (factor != 1) text += FigureText(factor) + " x ";
    text += FigureText(t.value);
    ++shown;
  }
  // One term taken once already equals the total, so "23 in" replaces "23 = 23 in". One term taken
  // twice differs from it and keeps its sum: "2 x 23 = 46 in".
  if (shown == 1 && text == FigureText(total)) return text + " in";
  return text + " = " + FigureText(total) + " in";
}

std::string FiguresText(const std::string& comparison, const std::vector<CheckFigure>& figures,
                        int cabinetType) {
  std::string text = "\r\n   " + comparison + "   ";
  for (const CheckFigure& f : figures) {
    // The number of door sections is the one input here that is a count and not a length.
    const char* unit = f.input == Input::doorSections ? "" : " in";
    text += "\r\n   " + std::string(f.name) + ": " + FigureText(f.value) + unit + " (" +
            PlaceOf(f.input, cabinetType).words + ")   ";
  }
  return text;
}
