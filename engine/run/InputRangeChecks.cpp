/*
 * Tests the model's inputs in two ways: single values against the range in their input table row,
 * and sizes that the cabinet loads derived from several inputs. Both runs write into the caller's
 * outcome and go on after a failure, so a later failure replaces an earlier one and the order of
 * the rows decides which is told. They record only code and section; the text is looked up
 * afterwards by code. The size checks read results of the loads, so these must be computed first.
 * Both lists are built on first use and kept.
 */
#include "engine/run/InputRangeChecks.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/CabinetTypes.h"
#include "core/InputSection.h"
#include "core/InputRangeText.h"
#include "core/InputTable.h"
#include "core/InputUse.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/InputChecks.h"

namespace {

using A = CAnalysisApp;
using L = CCabinetLoads;

using namespace InputSection;

// A size that the cabinet loads derived from several inputs.
struct SizeCheck {
  int code;
  std::string message;
  int section;
  // True when the check passes and also when it does not apply to this cabinet, so a row must rule
  // out other cabinet types itself.
  std::function<bool(const A&, const L&)> holds;
};

int Type(const A& a) {
  return WholeOf(a, Input::nCabinetType);
}
bool AnyType(const A& a, const L&) {
  return IsCabinetType(Type(a));
}
bool OverUnder(const A& a, const L&) {
  return Type(a) == CabinetType::overUnder;
}
bool BottleCooler(const A& a, const L&) {
  return Type(a) == CabinetType::bottleCooler;
}

// The door groups of the upright, back bar, worktop, base and over / under cabinets.
struct DoorGroup {
  const char* name;
  DoorGroupInputs L::*sizes;
  Input frame;
};

// The order fixes the message codes: these rows take 238 to 241, so a row put in between would
// shift the codes after it.
const DoorGroup kDoorGroups[] = {
    {"front door", &L::m_frontDoor, Input::frontFrameWidth},
    {"back door", &L::m_backDoor, Input::backFrameWidth},
    {"upper front door", &L::m_upperFrontDoor, Input::upperFrontFrameWidth},
    {"upper back door", &L::m_upperBackDoor, Input::upperBackFrameWidth},
};

bool Positive(double v) {
  return v > 0;
}

// The walls fit inside the outer size; the inside sizes are the cabinet loads' own.
struct InnerSize {
  const char* size;
  double L::*inside;
  bool upper;
};
// The rows take 232 to 237 in this order; a seventh would run into the glass frame codes.
constexpr InnerSize kInnerSizes[] = {
    {"height", &L::m_innerHeight, false}, {"width", &L::m_innerWidth, false},
    {"depth", &L::m_innerDepth, false},   {"height", &L::m_innerHeightUpper, true},
    {"width", &L::m_innerWidthUpper, true}, {"depth", &L::m_innerDepthUpper, true},
};

// Fins thinner than their pitch leave the air a free area (1 - thickness / pitch).
struct FinRow {
  const char* name;
  // Thickness is in inches, so thickness times fins per inch is the share of the pitch that the
  // metal fills.
  Input thickness, perInch;
};
const FinRow kEvaporatorFins[] = {
    {"evaporator's plain", Input::evapPlainFinThickness, Input::evapPlainFinsPerInch},
    {"evaporator's wavy", Input::evapWavyFinThickness, Input::evapWavyFinsPerInch},
    {"evaporator's herringbone", Input::evapBoneFinThickness, Input::evapBoneFinsPerInch},
    {"upper evaporator's plain", Input::evapPlainFinThicknessFF, Input::evapPlainFinsPerInchFF},
    {"upper evaporator's wavy", Input::evapWavyFinThicknessFF, Input::evapWavyFinsPerInchFF},
    {"upper evaporator's herringbone", Input::evapBoneFinThicknessFF,
     Input::evapBoneFinsPerInchFF},
};

// Message codes of the size checks, kept when checks are added: a group of checks takes the codes
// from its first one on.
constexpr int kFinPitchCodes = 226;
constexpr int kInnerSizeCodes = 232;
constexpr int kGlassFrameCodes = 238;

// Builds the rows in ascending code order, which is also the order they run in. Each loop restarts
// the counter at its group's first code; the single rows after them carry fixed codes.
std::vector<SizeCheck> BuildSizeChecks() {
  std::vector<SizeCheck> rows;
  int code = kFinPitchCodes;
  for (const FinRow& f : kEvaporatorFins) {
    rows.push_back({code++, "   The " + std::string(f.name) +
                        " fins must be thinner than their pitch (fin thickness in inches times "
                        "fins per inch below 1).    ",
                    kEvaporator, [f](const A& a, const L&) {
                      // Fins of a kind the run does not read pass untested. At 10 fins per inch,
                      // 0.01 in gives 0.1 and passes, while 0.1 in gives 1 and fails, as no gap is
                      // left.
                      return !RunReads(a, f.thickness) ||
                             NumberOf(a, f.thickness) * NumberOf(a, f.perInch) < 1;
                    }});
  }
  code = kInnerSizeCodes;
  for (const InnerSize& s : kInnerSizes) {
    const std::string of = s.upper ? "upper section" : "cabinet";
    rows.push_back({code++, "   The inside " + std::string(s.size) + " of the " + of + " (its outer " +
                        s.size + " less the walls) must be greater than 0 in.    ",
                    kCompartments, [s](const A& a, const L& l) {
                      // The upper sizes count only for an over / under cabinet, the others for
                      // every known cabinet type.
                      if (s.upper ? !OverUnder(a, l) : !AnyType(a, l)) return true;
                      return Positive(l.*s.inside);
                    }});
  }
  // A glass door's glass lies inside its frame.
  code = kGlassFrameCodes;
  for (const DoorGroup& g : kDoorGroups) {
    rows.push_back({code++, "   Twice the " + std::string(g.name) +
                        " frame width must be less than the door's height and its width.    ",
                    kDoors, [g](const A& a, const L& l) {
                      if (!RunReads(a, g.frame)) return true;
                      const DoorGroupInputs& door = l.*g.sizes;
                      // Strictly greater, so some glass remains: a frame 2 wide needs a door over
                      // 4 in both directions.
                      return door.height > 2 * door.frameWidth && door.width > 2 * door.frameWidth;
                    }});
  }
  rows.push_back(
      {242, "   Twice the front door frame width must be less than the height and the "
       "width of the door over the compressor compartment.    ",
       kDoors, [](const A& a, const L& l) {
         if (Type(a) != CabinetType::baseModel || !RunReads(a, Input::frontFrameWidth)) {
           return true;
         }
         const double frame = 2 * l.m_frontDoor.frameWidth;
         return l.m_overDoorHeight > frame && l.m_overDoorWidth > frame;
       }});
  // The sliding doors' opening: its width is the gasket length, its depth follows from the area.
  rows.push_back({243, "   The door frame width must be less than half the cabinet width less the "
                  "door separations.    ",
                  kDoors, [](const A& a, const L& l) {
                    // The gasket length stands in for the opening's width, so zero or less means
                    // the frames and separations use up the whole width.
                    return !BottleCooler(a, l) || Positive(l.m_slidingDoorGasketLength);
                  }});
  rows.push_back({244, "   The door frame width must be less than the depth of the top that is not "
                  "insulated.    ",
                  kDoors, [](const A& a, const L& l) {
                    // Skipped when the width check before it has failed: the area would then say
                    // nothing about the depth, and this later row would replace the right message.
                    return !BottleCooler(a, l) || !Positive(l.m_slidingDoorGasketLength) ||
                           Positive(l.m_frontDoorArea);
                  }});
  rows.push_back({245, "   The insulated part of the top must be deeper than the side wall is "
                  "thick.    ",
                  kCompartments, [](const A& a, const L& l) {
                    // The area tells the depth only while the inside width is positive; a width of
                    // zero or less is already told by code 233.
                    return !BottleCooler(a, l) || !Positive(l.m_innerWidth) ||
                           Positive(l.m_areaTopInner);
                  }});
  // An hour holds no more door-open time than the hour itself.
  rows.push_back({246, "   The door openings per hour times the time a door is open must not exceed "
                  "the hour (3600 s).    ",
                  kDoors, [](const A& a, const L& l) {
                    // A fraction of exactly 1, a door open the whole hour, still passes. Both
                    // fractions are tested for every cabinet type, not just over / under.
                    return !AnyType(a, l) ||
                           (l.m_doorOpenFraction <= 1 && l.m_doorOpenFractionUpper <= 1);
                  }});
  return rows;
}

// The rows with a range check of their own, in the order of their codes.
const std::vector<const InputRow*>& RangeCheckedRows() {
  // Keeps pointers into the input table, so its rows must stay in place as long as this list is
  // used.
  static const std::vector<const InputRow*> rows = [] {
    std::vector<const InputRow*> checked;
    for (const InputRow& row : InputTable()) {
      // A check code of 0 marks a row without a range check here.
      if (row.quantity.checkCode != 0) checked.push_back(&row);
    }
    // Table order need not follow the codes; after sorting, the highest failing code is the one
    // that remains in the outcome.
    std::ranges::sort(checked, {}, [](const InputRow* row) { return row->quantity.checkCode; });
    return checked;
  }();
  return rows;
}

const std::vector<SizeCheck>& SizeChecks() {
  static const std::vector<SizeCheck> rows = BuildSizeChecks();
  return rows;
}

// Leaves message and page as they were; setting them is up to the caller.
void Fail(InputCheckOutcome& out, int code, int section) {
  out.code = code;
  out.section = section;
}

}  // namespace

// Leaves the outcome untouched when all checks hold, so an earlier failure stays in it.
void RunInputSizeChecks(const CAnalysisApp& app, const CCabinetLoads& loads,
                        InputCheckOutcome& out) {
  for (const SizeCheck& check : SizeChecks()) {
    if (!check.holds(app, loads)) Fail(out, check.code, check.section);
  }
}

void RunInputRangeChecks(const CAnalysisApp& app, InputCheckOutcome& out) {
  for (const InputRow* row : RangeCheckedRows()) {
    const InputQuantity& quantity = row->quantity;
    const double v = NumberOf(app, row->id);
    // A value fails only if the run reads it, it lies outside its range, and the range does not
    // leave it to an older check, whose own message then stands.
    if (RunReads(app, row->id) && !quantity.range.Holds(v) &&
        !quantity.range.LeftToOlderCheck(v)) {
      Fail(out, quantity.checkCode, quantity.checkSection);
    }
  }
}

// Compares with the upper bound alone; a value equal to it is not above. Whether the run reads the
// input is not asked here, so the caller must see to that.
bool AboveItsRange(const CAnalysisApp& app, Input input) {
  return NumberOf(app, input) > RowOf(input).quantity.range.high;
}

// Searches the range rows first, then the size checks, and returns an empty text for a code in
// neither. Range texts are made from the row on each call, while size texts are stored with their
// check.
std::string InputRangeCheckMessage(int code) {
  for (const InputRow* row : RangeCheckedRows()) {
    if (row->quantity.checkCode == code) return InputRangeMessage(*row);
  }
  for (const SizeCheck& check : SizeChecks()) {
    if (check.code == code) return check.message;
  }
  return {};
}
