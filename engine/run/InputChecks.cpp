/*
 * Checks a cabinet's inputs before a run and reports one failure as a code, a section, a message
 * and, for door checks, a page. RunInputChecks goes through the checks in a fixed order, and a
 * later failure replaces an earlier one, so the order decides what the user is told. CheckDoorFit
 * picks the door rules for the cabinet type; these build Measure values through DoorFit, which
 * keeps the last failure with its figures. Bounds shared with the input table are tested by
 * BeyondOlderBound and worded by InputCheckMessage. Door comparisons use the typed inches, while
 * many other checks read the document's metric members.
 */
#include "engine/run/InputChecks.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "core/InputCountLimits.h"
#include "core/InputSection.h"
#include "core/InputTable.h"
#include "core/InputUse.h"
#include "core/NumberText.h"
#include "engine/loads/CabinetLoads.h"
#include "engine/run/CheckFigures.h"
#include "engine/run/InputRangeChecks.h"

namespace {

// Design values of one evaporator, gathered so that the lower and upper ones go through the same
// check. They are only multiplied together to find a zero, so the mixed units do not matter.
struct EvaporatorData {
  double rowProduct, tubeWall, tubeOD, pitchDeep, rowWidth, pitchNormal, circuits;
  double userU, userArea;
  double plain[4], wavy[5], bone[6];
};

// The values are matched to the members of EvaporatorData by position, so a new member or a
// changed order there must be repeated here and in UpperEvaporator. The casts make the row product
// a floating-point one.
EvaporatorData LowerEvaporator(const CCycleDoc& d) {
  return {static_cast<double>(d.m_evapRowsNormal) * d.m_evapRowsDeep,
          d.m_evapTubeWallMm,
          d.m_evapTubeODMm,
          d.m_evapPitchDeepCm,
          d.m_evapRowWidthCm,
          d.m_evapPitchNormalCm,
          static_cast<double>(d.m_evapCircuits),
          d.m_evapUserUValueSi,
          d.m_evapUserAreaM2,
          {d.m_evapPlainFinThicknessMm, d.m_evapPlainFinConductivitySi, d.m_evapPlainFinsPerInch,
           d.m_evapPlainFinFraction},
          {d.m_evapWavyFinConductivitySi, d.m_evapWavyFinDepthMm, d.m_evapWavyFinThicknessMm,
           d.m_evapWavyFinFraction, d.m_evapWavyFinsPerInch},
          {d.m_evapBoneFinDepthMm, d.m_evapBoneFinFraction, d.m_evapBoneFinConductivitySi,
           d.m_evapBoneHalfWaveMm, d.m_evapBoneFinsPerInch, d.m_evapBoneFinThicknessMm}};
}

// Takes the same quantities from the FF members, in the same order as LowerEvaporator.
EvaporatorData UpperEvaporator(const CCycleDoc& d) {
  return {static_cast<double>(d.m_evapRowsNormalFF) * d.m_evapRowsDeepFF,
          d.m_evapTubeWallFFMm,
          d.m_evapTubeODFFMm,
          d.m_evapPitchDeepFFCm,
          d.m_evapRowWidthFFCm,
          d.m_evapPitchNormalFFCm,
          static_cast<double>(d.m_evapCircuitsFF),
          d.m_evapUserUValueFFSi,
          d.m_evapUserAreaFFM2,
          {d.m_evapPlainFinThicknessFFMm, d.m_evapPlainFinConductivityFFSi,
           d.m_evapPlainFinsPerInchFF, d.m_evapPlainFinFractionFF},
          {d.m_evapWavyFinConductivityFFSi, d.m_evapWavyFinDepthFFMm, d.m_evapWavyFinThicknessFFMm,
           d.m_evapWavyFinFractionFF, d.m_evapWavyFinsPerInchFF},
          {d.m_evapBoneFinDepthFFMm, d.m_evapBoneFinFractionFF, d.m_evapBoneFinConductivityFFSi,
           d.m_evapBoneHalfWaveFFMm, d.m_evapBoneFinsPerInchFF, d.m_evapBoneFinThicknessFFMm}};
}

// The array length is deduced, so the fin arrays of 4, 5 and 6 values share this one function. A
// single zero element makes the result 0, which is what the caller looks for.
template <std::size_t N>
double Product(const double (&values)[N]) {
  double p = 1;
  for (double v : values) p *= v;
  return p;
}

// 0, or 32 for a zero design value, or 33 for a finned fraction above 1.
int CheckEvaporatorData(const EvaporatorData& e, int userAirSide, int finType) {
  // The result of this function is 0 or 32. Code 33 comes from BeyondOlderBound(app, 33), which
  // RunInputChecks calls after the evaporator data.
  int code = 0;
  // One zero factor is enough to make the product 0, so 0 circuits alone gives code 32.
  if (e.rowProduct * e.tubeWall * e.tubeOD * e.pitchDeep * e.rowWidth * e.pitchNormal *
          e.circuits ==
      0) {
    code = 32;
  }
  // With a user-given air side the U-value and area replace the fin data, so zeros in the fin
  // arrays are not looked at. A code set by the tube data above is still returned.
  if (userAirSide) {
    if (e.userU * e.userArea == 0) code = 32;
    return code;
  }
  double product = 1;
  // Only the fin values of the chosen type are tested; zeros left in the boxes of the other types
  // do not fail the check.
  switch (finType) {
    case EVAP_FIN_PLAIN:
      product = Product(e.plain);
      break;
    case EVAP_FIN_WAVY:
      product = Product(e.wavy);
      break;
    case EVAP_FIN_HERRINGBONE:
      product = Product(e.bone);
      break;
    // A fin type outside these three has no fin data to test, and the result of the tube data
    // stands.
    default:
      return code;
  }
  if (product == 0) code = 32;
  return code;
}

// The range whose bound the older check of this code owns.
const InputRange& OlderBoundRange(int code) {
  // The first row that names the code on either side wins. Where several rows share a code, the
  // message quotes the bound of the first, so such rows need equal bounds for the text to be true
  // of each.
  for (const InputRow& row : InputTable()) {
    const InputRange& r = row.quantity.range;
    if (r.olderCodeAbove == code || r.olderCodeBelow == code) return r;
  }
  // InputCheckMessage relies on a row for each code whose text quotes a bound; removing that row
  // or its code from the table ends here.
  throw std::logic_error("an older check without a bound in the input table");
}

// Door rows in inches, read from the input texts.
struct DoorInches {
  // Held by reference, so this object and a DoorFit that contains it must not outlive the app.
  const CAnalysisApp& a;
  double Num(Input input) const { return NumberOf(a, input); }
  int Whole(Input input) const { return WholeOf(a, input); }
  double RowWidth(Input separation, Input width) const {
    const double n = WholeOf(a, Input::doorSections);
    return (n - 1) * Num(separation) + n * Num(width);
  }
  double Height(Input height, int halfDoors, Input separation) const {
    return halfDoors ? 2 * Num(height) + Num(separation) : Num(height);
  }
  // The U-value counts only for full or half glass doors; for another door type a value beyond its
  // range is ignored here.
  bool Glass(int doorType, Input uValue) const {
    return (doorType == DOOR_GLASS_FULL || doorType == DOOR_GLASS_HALF) &&
           AboveItsRange(a, uValue);
  }
};

// A size of the doors or of the cabinet that a door check compares: its value, its sum as the
// message shows it, and the typed figures it comes from.
struct Measure {
  // Comparisons use this unrounded value. The text is rounded to six significant digits, so two
  // sizes that differ by less can look equal in a message.
  double value = 0;
  std::string text;
  std::vector<CheckFigure> figures;
};

// A row of doors of one column: its height, the half doors' separation, its width and the
// separation of its sections.
struct DoorRow {
  // Placed in the message after "The ", hence the lower case and the plural.
  const char* name;  // "front doors"
  Input height, halfSeparation, width, separation;
  Input halfDoorsFlag, otherHalfDoorsFlag;  // either makes the doors half doors
};

// One flag decides for this row, so it fills both flag members.
constexpr DoorRow kFrontRow = {"front doors",        Input::frontDoorHeight,
                               Input::frontHalfDoorSeparation, Input::frontDoorWidth,
                               Input::frontDoorSectionSeparation, Input::doorFlagB1,
                               Input::doorFlagB1};

// A failed check that tells no figures.
DoorCheckFailure CodeOnly(int code) {
  // The figures stay empty, so the message for the code is shown without numbers.
  DoorCheckFailure failure;
  failure.code = code;
  return failure;
}

// Builds the sizes that door checks compare and keeps the outcome in out. Value, Height and Width
// make a Measure from typed inputs, and Less derives one from others while collecting their
// figures. Each Fail overwrites out, so after several failures the last one remains.
class DoorFit {
 public:
  DoorFit(const CAnalysisApp& a, int type) : in{a}, m_type(type) {}

  Measure Value(const char* name, Input input) const {
    const double v = in.Num(input);
    return {v, FigureText(v) + " in", {{name, v, input}}};
  }
  // A height of the row, doubled with the separation between half doors.
  Measure Height(const DoorRow& row, Input heightInput, Input separation) const {
    // Half doors stand one over the other with a gap between them: a height of 30 and a separation
    // of 1 make 2 x 30 + 1 = 61 in. Full doors use the height alone, and the separation is then
    // neither read nor listed.
    const double h = in.Num(heightInput);
    const bool half = in.Whole(row.halfDoorsFlag) || in.Whole(row.otherHalfDoorsFlag);
    if (!half) return {h, SumText({{1, h}}), {{"door height", h, heightInput}}};
    const double s = in.Num(separation);
    return {2 * h + s,
            SumText({{2, h}, {1, s}}),
            {{"half door height", h, heightInput}, {"half-door separation", s, separation}}};
  }
  Measure Height(const DoorRow& row) const { return Height(row, row.height, row.halfSeparation); }
  Measure Width(Input widthInput, Input separation) const {
    // There is one separation fewer than there are sections: 3 sections of 24 in with separations
    // of 2 in make 3 x 24 + 2 x 2 = 76 in.
    const double n = in.Whole(Input::doorSections);
    const double w = in.Num(widthInput);
    const double s = in.Num(separation);
    Measure m{(n - 1) * s + n * w,
              SumText({{n, w}, {n - 1, s}}),
              {{"door sections", n, Input::doorSections}, {"door width", w, widthInput}}};
    // With one section the separation has no share in the width, so the message does not send the
    // user to its box.
    if (n > 1) m.figures.push_back({"door section separation", s, separation});
    return m;
  }
  Measure Width(const DoorRow& row) const { return Width(row.width, row.separation); }
  // A size less walls: "30 - 1.5 = 28.5 in".
  Measure Less(const Measure& whole, std::initializer_list<std::pair<double, Measure>> parts) const {
    // Starting from a copy keeps the figures of the whole first in the list, followed by those of
    // each part taken off.
    Measure m = whole;
    // The text starts from the value of the whole even if that is itself a difference. A 60 in
    // cabinet less a 20 in compartment, then less two 2 in walls, reads "40 - 2 x 2 = 36 in",
    // while the figures still list the typed 60 and 20.
    std::string text = FigureText(whole.value);
    for (const auto& [factor, part] : parts) {
      m.value -= factor * part.value;
      text += " - " + (factor != 1 ? FigureText(factor) + " x " : std::string()) +
              FigureText(part.value);
      m.figures.insert(m.figures.end(), part.figures.begin(), part.figures.end());
    }
    // With nothing taken off, the text of the whole stays, so no "30 = 30 in" appears.
    m.text = parts.size() == 0 ? whole.text : text + " = " + FigureText(m.value) + " in";
    return m;
  }

  // Replacing the whole result also removes figures of an earlier failure, which would otherwise
  // be shown under the new code.
  void Fail(int code) { out = CodeOnly(code); }
  // A door size against the room the cabinet gives it.
  void Fail(int code, int page, const std::string& comparison, const Measure& doors,
            const Measure& room) {
    // The door figures come first and the room's after them, the order in which the sentences name
    // them. The page is the door page to open.
    std::vector<CheckFigure> figures = doors.figures;
    figures.insert(figures.end(), room.figures.begin(), room.figures.end());
    out = {code, FiguresText(comparison, figures, m_type), page};
  }

  const DoorInches in;
  DoorCheckFailure out;

 private:
  int m_type;
};

// Checks the front doors of a cabinet with one section and then its back doors, if it has them. A
// back door failure therefore replaces a front door one.
DoorCheckFailure CheckOneSectionDoors(const CAnalysisApp& a, const CCabinetLoads& loads, int type) {
  using enum Input;
  DoorFit fit(a, type);
  const DoorInches& in = fit.in;
  const Measure H = fit.Value("cabinet height", cabinetHeight);
  Measure Wd = fit.Value("cabinet width", cabinetWidth);
  // For these two types the compressor compartment takes part of the width, so the doors are
  // measured against what is left.
  if (type == CabinetType::backBar || type == CabinetType::baseModel)
    Wd = fit.Less(Wd, {{1, fit.Value("compressor compartment width", compartmentWidth)}});
  const Measure top = fit.Value("top wall", cabTopThickness);
  const Measure bottom = fit.Value("bottom wall", cabBottomThickness);
  const Measure side = fit.Value("side wall", cabSideThickness);
  const double mullH = in.Num(horizontalMullionHeight);
  const double mullW = in.Num(verticalMullionWidth);
  // Number of side walls the doors may leave uncovered. With 48 in of width and 2 in walls, doors
  // must cover at least 44 in, but 46 in on the base model.
  const double k = type == CabinetType::baseModel ? 1 : 2;
  // Holds a row of doors between a largest and a smallest height, then between a largest and a
  // smallest width. Doors that fail in both are reported by their width, because that is tested
  // last.
  const auto sizeChecks = [&](const DoorRow& row, double sideFactor) {
    const Measure height = fit.Height(row);
    const Measure width = fit.Width(row);
    const std::string doors = std::string("The ") + row.name + " are ";
    // Upright cabinets may have doors as high as the whole cabinet; on the others the top wall is
    // not available to them.
    const Measure longest = IsUprightCabinet(type) ? H : fit.Less(H, {{1, top}});
    // The comparisons are strict, so doors that exactly meet a limit pass.
    if (height.value > longest.value) {
      fit.Fail(53, 0, doors + height.text + " high; the cabinet has " + longest.text + " for them.",
               height, longest);
    }
    // The opening between the top and bottom walls has to be covered. A 78 in cabinet with walls
    // of 2 in needs doors of at least 74 in.
    const Measure shortest = fit.Less(H, {{1, top}, {1, bottom}});
    if (height.value < shortest.value) {
      fit.Fail(54, 0,
               doors + height.text + " high; they must cover at least " + shortest.text + ".",
               height, shortest);
    }
    if (width.value > Wd.value) {
      fit.Fail(51, 0, doors + width.text + " wide; the cabinet has " + Wd.text + " for them.",
               width, Wd);
    }
    const Measure narrowest = fit.Less(Wd, {{sideFactor, side}});
    if (width.value < narrowest.value) {
      fit.Fail(52, 0,
               doors + width.text + " wide; they must cover at least " + narrowest.text + ".",
               width, narrowest);
    }
  };

  sizeChecks(kFrontRow, k);
  // The gap between half doors must be closed by the mullion behind it, so it may equal the
  // mullion height but not exceed it. The test is skipped when the flag is 0.
  if (in.Whole(doorFlagB1) && in.Num(frontHalfDoorSeparation) > mullH) fit.Fail(39);
  if (in.Whole(doorFlagB2) && in.Num(frontDoorSectionSeparation) > mullW) fit.Fail(40);
  if (in.Glass(loads.m_frontDoorType, frontGlassUValue)) fit.Fail(34);

  // A layout value of 4 on uprights or 2 on a back bar stands for no back doors. Other types do
  // not reach the back door checks at all.
  const bool backDoors =
      (IsUprightCabinet(type) && in.Whole(doorLayoutBack1) != 4) ||
      (type == CabinetType::backBar && in.Whole(doorLayoutBack4) != 2);
  if (!backDoors) return fit.out;
  constexpr DoorRow kBackRow = {"back doors",       backDoorHeight,
                                backHalfDoorSeparation, backDoorWidth,
                                backDoorSectionSeparation, doorFlagB3,
                                doorFlagB3};
  sizeChecks(kBackRow, 2);
  if (in.Whole(doorFlagB1) && in.Num(backHalfDoorSeparation) > mullH) fit.Fail(39);
  if (in.Whole(doorFlagB2) && in.Num(backDoorSectionSeparation) > mullW) fit.Fail(40);
  if (in.Glass(loads.m_backDoorType, backGlassUValue)) fit.Fail(34);
  return fit.out;
}

// Works on the metric members of the document, unlike the checks for the other types. If the door
// is too large and the two sides also differ, 36 replaces 35.
int CheckMilkCoolerDoors(const CCycleDoc& d) {
  int code = 0;
  // The door may take nine tenths of the cabinet height: 0.9 m of a 1 m cabinet.
  if (d.m_milkDoorHeight2M > 0.9 * d.m_cabinetHeightM) code = 35;
  // The properties are compared exactly, so any difference in height, thickness or resistivity
  // fails. Layout 1 leaves the second side out of the comparison.
  if (d.m_doorLayoutBack8 != 1 && (d.m_milkDoorHeight2M != d.m_milkDoorHeightM ||
                                   d.m_milkDoorThickness2M != d.m_milkDoorThicknessM ||
                                   d.m_milkDoorResistivity2Si != d.m_milkDoorResistivitySi)) {
    code = 36;
  }
  return code;
}

// Checks the doors of the two-section cabinet: first the stacked heights, then each row's width,
// mullion gap and glass, and then each door's own reach. The back doors follow where they exist.
// Since the last failure wins, a height fault of one door is told in preference to the fault of
// the stack.
DoorCheckFailure CheckDualTempDoors(const CAnalysisApp& a, const CCabinetLoads& loads) {
  using enum Input;
  DoorFit fit(a, CabinetType::overUnder);
  const DoorInches& in = fit.in;
  // Door pages counted from 0, which must agree with the pages PlaceOf gives for the lower and
  // upper door inputs.
  constexpr int kLowerPage = 0;
  constexpr int kUpperPage = 1;
  const Measure H = fit.Value("cabinet height", cabinetHeight);
  const Measure Wd = fit.Value("cabinet width", cabinetWidth);
  const double mullH = in.Num(horizontalMullionHeight);
  const Measure S = fit.Value("separating wall", mullionWallThickness);
  const Measure T = fit.Value("height of upper section", topDistance);
  const Measure upperTop = fit.Value("upper top wall", upperTopThickness);
  const Measure lowerBottom = fit.Value("lower bottom wall", lowerBottomThickness);
  const Measure lowerSide = fit.Value("lower side wall", lowerSideThickness);
  const Measure upperSide = fit.Value("upper side wall", upperSideThickness);

  // Both doors one over the other, against the cabinet's height.
  const auto stacked = [&](const Measure& upper, const Measure& lower) {
    Measure both = upper;
    // Adds the finished heights, so half doors enter as one number each; their own figures are
    // still listed for both rows.
    both.value = upper.value + lower.value;
    both.text = SumText({{1, upper.value}, {1, lower.value}});
    both.figures.insert(both.figures.end(), lower.figures.begin(), lower.figures.end());
    const std::string doors = "The upper and lower doors are " + both.text + " high together";
    if (H.value < both.value) {
      fit.Fail(49, kLowerPage, doors + "; the cabinet has " + H.text + ".", both, H);
    }
    const Measure inner = fit.Less(H, {{1, upperTop}, {1, lowerBottom}, {1, S}});
    if (inner.value > both.value) {
      fit.Fail(50, kLowerPage, doors + "; they must cover at least " + inner.text + ".", both,
               inner);
    }
  };
  // Serves lower and upper rows alike: the caller gives the side wall, the page and the pair of
  // codes for too wide and too narrow. The limits are the cabinet width and that width less two
  // side walls.
  const auto rowFit = [&](const Measure& row, const Measure& side, int page, const char* doors,
                          int wide, int narrow) {
    const std::string sentence = std::string("The ") + doors + " are " + row.text + " wide";
    if (row.value > Wd.value) {
      fit.Fail(wide, page, sentence + "; the cabinet has " + Wd.text + " for them.", row, Wd);
    }
    const Measure narrowest = fit.Less(Wd, {{2, side}});
    if (row.value < narrowest.value) {
      fit.Fail(narrow, page, sentence + "; they must cover at least " + narrowest.text + ".", row,
               narrowest);
    }
  };
  // The lower edge of an upper door has to end on the separating wall. With an upper section of 30
  // in, a separating wall of 3 in and a top wall of 2 in, heights from 28 to 33 in pass.
  const auto upperFit = [&](const Measure& upper, const char* doors) {
    const std::string sentence = std::string("The ") + doors + " are " + upper.text + " high";
    Measure room = T;
    room.value = T.value + S.value;
    room.text = SumText({{1, T.value}, {1, S.value}});
    room.figures.insert(room.figures.end(), S.figures.begin(), S.figures.end());
    if (room.value < upper.value) {
      fit.Fail(41, kUpperPage,
               sentence + "; the upper section and the separating wall have " + room.text + ".",
               upper, room);
    }
    const Measure reach = fit.Less(T, {{1, upperTop}});
    if (reach.value > upper.value) {
      fit.Fail(42, kUpperPage,
               sentence + "; they must reach down to the separating wall, " + reach.text + ".",
               upper, reach);
    }
  };
  // The counterpart for the lower door, measured down from the upper section. With an 80 in
  // cabinet, an upper section of 30 in, a separating wall of 3 in and a bottom wall of 2 in,
  // heights from 45 to 50 in pass.
  const auto lowerFit = [&](const Measure& lower, const char* doors) {
    const std::string sentence = std::string("The ") + doors + " are " + lower.text + " high";
    const Measure room = fit.Less(H, {{1, T}});
    if (room.value < lower.value) {
      fit.Fail(43, kLowerPage, sentence + "; the cabinet below the upper section has " +
                                   room.text + ".",
               lower, room);
    }
    const Measure reach = fit.Less(H, {{1, T}, {1, S}, {1, lowerBottom}});
    if (reach.value > lower.value) {
      fit.Fail(44, kLowerPage,
               sentence + "; they must reach up to the separating wall, " + reach.text + ".",
               lower, reach);
    }
  };

  constexpr DoorRow kUpperRow = {"upper front doors",     upperFrontDoorHeight,
                                 upperFrontHalfSeparation, upperFrontDoorWidth,
                                 upperDoorSectionSeparation, doorFlagC1,
                                 doorFlagC1};
  const Measure lowerHeight = fit.Height(kFrontRow);
  const Measure upperHeight = fit.Height(kUpperRow);
  const Measure upperRowWidth = fit.Width(kUpperRow);
  stacked(upperHeight, lowerHeight);
  rowFit(fit.Width(kFrontRow), lowerSide, kLowerPage, "lower front doors", 45, 46);
  rowFit(upperRowWidth, upperSide, kUpperPage, "upper front doors", 47, 48);
  if (in.Whole(doorFlagB1) && in.Num(frontHalfDoorSeparation) > mullH) fit.Fail(39);
  if (in.Whole(doorFlagC1) && in.Num(upperFrontHalfSeparation) > mullH) fit.Fail(39);
  if (in.Glass(loads.m_frontDoorType, frontGlassUValue)) fit.Fail(34);
  if (in.Glass(loads.m_upperFrontDoorType, upperFrontGlassUValue)) fit.Fail(34);
  upperFit(upperHeight, "upper front doors");
  lowerFit(lowerHeight, "lower front doors");

  // Each section has its own layout input, and 4 means it has no back door, so one section can
  // have back doors without the other.
  const bool lowerBack = in.Whole(doorLayoutBack9) != 4;
  const bool upperBack = in.Whole(doorLayoutExtra2) != 4;
  if (!lowerBack && !upperBack) return fit.out;
  // Only the height is an input of its own; separation and width are taken from the upper front
  // doors. Either flag makes these half doors.
  constexpr DoorRow kUpperBackRow = {"upper back doors", upperBackDoorHeight,
                                     upperFrontHalfSeparation, upperFrontDoorWidth,
                                     upperDoorSectionSeparation, doorFlagC2,
                                     doorFlagC1};
  const Measure upperBackHeight = fit.Height(kUpperBackRow);
  if (lowerBack) {
    constexpr DoorRow kLowerBackRow = {"lower back doors",      backDoorHeight,
                                       backHalfDoorSeparation, backDoorWidth,
                                       backDoorSectionSeparation, doorFlagB3,
                                       doorFlagB1};
    const Measure lowerBackHeight = fit.Height(kLowerBackRow);
    // A stack exists only where both sections have a back door; with one of them there is nothing
    // to add up.
    if (upperBack) stacked(upperBackHeight, lowerBackHeight);
    rowFit(fit.Width(kLowerBackRow), lowerSide, kLowerPage, "lower back doors", 45, 46);
    if (in.Whole(doorFlagB3) && in.Num(frontHalfDoorSeparation) > mullH) fit.Fail(39);
    if (in.Glass(loads.m_backDoorType, backGlassUValue)) fit.Fail(34);
    lowerFit(lowerBackHeight, "lower back doors");
  }
  if (!upperBack) return fit.out;
  rowFit(upperRowWidth, upperSide, kUpperPage, "upper front doors", 47, 48);
  if (in.Whole(doorFlagC1) && in.Num(upperFrontHalfSeparation) > mullH) fit.Fail(39);
  if (in.Glass(loads.m_upperBackDoorType, upperBackGlassUValue)) fit.Fail(34);
  upperFit(upperBackHeight, "upper back doors");
  return fit.out;
}

}  // namespace

std::string MissingCabinetDimensionMessage(const CAnalysisApp& app) {
  // The order here is the order in which the message names the missing dimensions.
  const std::array<std::pair<const char*, Input>, 3> dimensions = {
      {{"width", Input::cabinetWidth},
       {"depth", Input::cabinetDepth},
       {"height", Input::cabinetHeight}}};
  std::vector<const char*> missing;
  for (const auto& [name, input] : dimensions) {
    // Only an exact 0 counts as missing; a negative size is not reported here.
    if (NumberOf(app, input) == 0.0) missing.push_back(name);
  }
  // The empty text tells the caller that nothing is missing, and it also ensures that missing[0]
  // below exists.
  if (missing.empty()) return {};
  std::string names = missing[0];
  for (std::size_t i = 1; i < missing.size(); ++i) {
    // " and " goes before the last name and a comma before the others: "width, depth and height",
    // or "width and height" for two.
    names += i + 1 == missing.size() ? " and " : ", ";
    names += missing[i];
  }
  return "   The cabinet " + names + (missing.size() == 1 ? " has" : " have") +
         " no value.  Please enter " + (missing.size() == 1 ? "it" : "them") +
         " in Cabinet Design.   ";
}

// Chooses the door rules by cabinet type. The types differ in what they return: sizes come with
// figures and a page, while the bottle and milk coolers give a bare code.
DoorCheckFailure CheckDoorFit(const CAnalysisApp& app, const CCycleDoc& doc,
                              const CCabinetLoads& loads) {
  const int type = WholeOf(app, Input::nCabinetType);
  switch (type) {
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: return CheckOneSectionDoors(app, loads, type);
    case CabinetType::bottleCooler:
      // The sliding doors get only the glass test, which is skipped when they are marked solid. A
      // result of 0 means the check passed.
      return CodeOnly(
          loads.m_slidingDoorSolid != 1 && AboveItsRange(app, Input::bottleGlassUValue) ? 34 : 0);
    case CabinetType::milkCooler: return CodeOnly(CheckMilkCoolerDoors(doc));
    case CabinetType::overUnder: return CheckDualTempDoors(app, loads);
    // A type without a case has no door rules and passes.
    default:
      return {};
  }
}

InputCheckOutcome RunInputChecks(const CAnalysisApp& app, const CCycleDoc& d,
                                 const CCabinetLoads& loads) {
  using namespace InputSection;
  // Collects the outcome through the whole function. No check returns early, so each later one can
  // still replace the code and the section.
  InputCheckOutcome out;
  const int type = WholeOf(app, Input::nCabinetType);
  const bool dual = type == CabinetType::overUnder;
  // The figures of the last check that tells them, and the page it opens; they stand while its
  // code is the last failing one.
  DoorCheckFailure figured;
  // Passing kNone keeps the section as it was, so such a failure needs a sectionWhen call after it
  // to lead to the right page.
  const auto fail = [&](int code, int section) {
    out.code = code;
    if (section != InputSection::kNone) out.section = section;
  };
  // Looks at the code that currently stands, whichever check set it, and does nothing if a later
  // check has already replaced the listed codes.
  const auto sectionWhen = [&](std::initializer_list<int> codes, int section) {
    for (int c : codes) {
      if (out.code == c) out.section = section;
    }
  };

  // Runs first, so its finding is shown only if none of the checks below replaces it.
  RunInputSizeChecks(app, loads, out);

  // 1, 2: minimum superheat and subcooling.
  if (BeyondOlderBound(app, kMinimumSuperheatCheck)) fail(kMinimumSuperheatCheck, kEvaporator);
  if (BeyondOlderBound(app, 2)) fail(2, kCondenser);

  // 3 to 7: cold walls against the cabinet.
  if (type == CabinetType::milkCooler && WholeOf(app, Input::evapArrangementMilk) == 1) {
    // The inner side area already counts both sides.
    const bool tooLarge =
        WholeOf(app, Input::milkWallSide)
            ? (loads.m_areaSidesInner + loads.m_areaBackInner < d.m_milkSideAreaM2 ||
               d.m_milkFrontAreaM2 > loads.m_areaFrontInner)
            : (loads.m_areaSidesInner < d.m_milkSideAreaM2 ||
               loads.m_areaBackInner + loads.m_areaFrontInner < d.m_milkFrontAreaM2);
    if (tooLarge) fail(5, kEvaporator);
    // A front area without any side area is refused under the same code, whatever the sizes are.
    if (d.m_milkSideAreaM2 == 0 && d.m_milkFrontAreaM2 != 0) fail(5, kEvaporator);
  }
  // Each cold panel is compared with the inner wall that carries it. The areas come from loads, so
  // they must have been computed before these checks run.
  if (type == CabinetType::uprightInteriorCoil && WholeOf(app, Input::evapArrangementType2) == 1) {
    if (d.m_type2SideAreaM2 > loads.m_areaSidesInner ||
        d.m_type2BackAreaM2 > loads.m_areaBackInner || d.m_type2TopAreaM2 > loads.m_areaTopInner) {
      fail(5, kEvaporator);
    }
    // A cold top on its own is not accepted; it needs some side or back area with it.
    if (d.m_type2SideAreaM2 == 0 && d.m_type2BackAreaM2 == 0 && d.m_type2TopAreaM2 != 0) fail(6, kEvaporator);
    // A cold back wall leaves no room for a back door, so any layout but 4 fails.
    if (WholeOf(app, Input::doorLayoutBack1) != 4) fail(30, kDoors);
  }

  // 8 to 11: interchanger and compressor factors.
  if (BeyondOlderBound(app, 8)) fail(8, kNone);
  if (BeyondOlderBound(app, 9)) fail(9, kNone);
  // Codes 8 and 9 were raised without a section, so it is set here for both at once.
  sectionWhen({8, 9}, kInterchanger);
  if (BeyondOlderBound(app, 10)) fail(10, kNone);
  sectionWhen({10}, kCompressor);

  // 12 to 19: zero dimensions and materials.
  if (d.m_cabinetWidthM * d.m_cabinetDepthM * d.m_cabinetHeightM * d.m_innerConductivitySi *
          d.m_innerThicknessM * d.m_exteriorConductivitySi * d.m_exteriorThicknessM ==
      0) {
    fail(13, kCabinetDesign);
  }
  // The upper volume is tested only on the two-section cabinet; on others it may be 0 without
  // harm.
  if (d.m_storageVolumeM3 == 0 || (dual && d.m_storageVolumeUpperM3 == 0)) fail(14, kNone);
  // Asks first whether the run reads the input at all, so a cabinet that has no dividing wall is
  // not failed for leaving its thickness at 0.
  if (RunReads(app, Input::dividingWallThickness) &&
      d.m_dividingWallThicknessM * d.m_dividingWallThickness2M == 0) {
    fail(15, kNone);
  }
  if (RunReads(app, Input::compartmentWidth) &&
      d.m_compartmentWidthM * d.m_compartmentHeightM == 0) {
    fail(16, kCompartments);
  }
  // Gives codes 14 and 15 their section, which the calls above left open.
  sectionWhen({14, 15, 16, 17}, kCompartments);
  // Each kind of cabinet has its own set of walls that must not be 0, so only the ones its type
  // uses are multiplied.
  if (type == CabinetType::bottleCooler) {
    if (d.m_bottleTopInsulatedFraction * d.m_bottleBottomThicknessM * d.m_cabTopThicknessM *
            d.m_cabSideThicknessM * d.m_wallResistivitySi ==
        0) {
      fail(18, kCompartments);
    }
  } else if (type == CabinetType::overUnder) {
    if (d.m_lowerSideThicknessM * d.m_lowerBackThicknessM * d.m_lowerResistivitySi *
            d.m_lowerBottomThicknessM * d.m_upperTopThicknessM * d.m_upperBackThicknessM *
            d.m_upperResistivitySi * d.m_upperSideThicknessM ==
        0) {
      fail(18, kCompartments);
    }
    // The upper section may take at most eight tenths of the cabinet height, which is 1.6 m of a 2
    // m cabinet. A missing separating wall fails under the same code.
    if (d.m_mullionWallThicknessM * d.m_mullionWallResistivitySi * d.m_topDistanceM == 0 ||
        d.m_topDistanceM > 0.8 * d.m_cabinetHeightM) {
      fail(20, kCompartments);
    }
  } else if (HasOneSection(type)) {
    if (d.m_cabBottomThicknessM * d.m_cabBackThicknessM * d.m_cabTopThicknessM *
            d.m_cabSideThicknessM * d.m_wallResistivitySi ==
        0) {
      fail(18, kCompartments);
    }
  }
  sectionWhen({18, 19, 20}, kCompartments);

  // 20, 21: doors, thermal breaks and gaskets.
  if (DoorCheckFailure door = CheckDoorFit(app, d, loads); door.code != 0) {
    // The code is read before the failure is moved into figured; the move leaves door's texts
    // unspecified.
    fail(door.code, kDoors);
    figured = std::move(door);
  }
  // Zero heat leak is treated as a value that was not given. The upper pair counts only where
  // there is an upper section.
  if (d.m_breakerHeatLowerSi == 0 || d.m_gasketHeatLowerSi == 0 ||
      (dual && (d.m_breakerHeatUpperSi == 0 || d.m_gasketHeatUpperSi == 0))) {
    fail(31, kDoors);
  }

  // 22 to 25: room, temperatures and anti-sweat.
  if (BeyondOlderBound(app, 22)) fail(22, kDoors);
  if (BeyondOlderBound(app, 23)) fail(23, kTemperatures);
  if (BeyondOlderBound(app, 24)) fail(24, kTemperatures);
  if (BeyondOlderBound(app, 25)) fail(25, kAntiSweat);

  // 26, 27: desuperheating zones and the order of the set points.
  if (BeyondOlderBound(app, 27)) fail(27, kTolerances);
  // Equal set points fail too: the medium compartment has to be warmer than the low one. Types
  // with one section do not compare them.
  if (dual && NumberOf(app, Input::tempMediumCompartment) <= NumberOf(app, Input::tempLowCompartment)) {
    fail(29, kTemperatures);
  }

  // 28, 29: evaporator data.
  const bool coldWall =
      (type == CabinetType::uprightInteriorCoil && d.m_evapArrangementType2 == 1) ||
      (type == CabinetType::milkCooler && d.m_evapArrangementMilk == 1);
  // A cold wall has no coil with tubes and fins, so its evaporator boxes may stay at 0. An unknown
  // cabinet type is skipped as well.
  if (IsCabinetType(type) && !coldWall) {
    if (const int c = CheckEvaporatorData(LowerEvaporator(d), WholeOf(app, Input::evapUserAirSide),
                                          WholeOf(app, Input::evapFinType))) {
      fail(c, kEvaporator);
    }
  }
  // The upper evaporator is checked after the lower. Both give code 32, so the message does not
  // tell which of them it was.
  if (dual) {
    if (const int c =
            CheckEvaporatorData(UpperEvaporator(d), WholeOf(app, Input::evapUserAirSideFF),
                                WholeOf(app, Input::evapFinTypeFF))) {
      fail(c, kEvaporator);
    }
  }
  if (BeyondOlderBound(app, 33)) fail(33, kEvaporator);

  // 30 to 33.
  if (type == CabinetType::bottleCooler && d.m_doorFrameWidthM < d.m_cabSideThicknessM) {
    fail(55, kDoors);
    // The test above compares metres from the document; the message needs the inches the user
    // typed.
    const double frame = NumberOf(app, Input::doorFrameWidth);
    const double side = NumberOf(app, Input::cabSideThickness);
    // Replaces any door figures kept so far, as code 55 is now the one standing. Page 0 is the
    // door page that holds the frame width.
    figured = {55,
               FiguresText("The door frame is " + FigureText(frame) + " in wide; the side wall is " +
                               FigureText(side) + " in thick.",
                           {{"door frame width", frame, Input::doorFrameWidth},
                            {"side wall thickness", side, Input::cabSideThickness}},
                           type),
               0};
  }
  if (BeyondOlderBound(app, 57)) fail(57, kEvaporator);
  // This flag and the evaporator arrangement have to match: 0 together with arrangement 1 gives
  // code 59, and the opposite pair below gives 60. At most one of the two can apply.
  if (type == CabinetType::milkCooler && WholeOf(app, Input::coldWallCabinet) == 0 &&
      WholeOf(app, Input::evapArrangementMilk) == 1)
    fail(59, kCompartments);
  if (type == CabinetType::milkCooler && WholeOf(app, Input::coldWallCabinet) != 0 &&
      WholeOf(app, Input::evapArrangementMilk) == 0)
    fail(60, kCompartments);
  // Files may hold any count; the engine's sums take them only up to a bound.
  if (const int section = LastInputCountSectionOutOfRange(app)) fail(61, section);

  // Heaters that no page limits but a file or a workbook may hold.
  const bool electricDefrost = d.m_manualDefrost == DEFROST_ELECTRIC;
  // The on-time is in minutes and the interval in hours: with an interval of 6 hours the heater
  // may run for up to 360 minutes.
  constexpr double kMinutesPerHour = 60;
  if (BeyondOlderBound(app, 62) ||
      (electricDefrost && d.m_defrostHeaterOnTime > d.m_defrostInterval * kMinutesPerHour)) {
    fail(62, kAccessories);
  }
  if (BeyondOlderBound(app, 63)) fail(63, kAccessories);
  if (BeyondOlderBound(app, 64)) fail(64, kAccessories);

  // The range of each input, after the checks above: an input out of its range names itself
  // rather than a door or a wall that it makes impossible.
  RunInputRangeChecks(app, out);

  // Whatever door set it, a cycle type the program does not know would run without a loop, or
  // without the upper section's.
  const InputCode& cycle = RowOf(Input::cycleType).code;
  // Both ends belong to the known types. They are read from the input's own row, so a new cycle
  // type needs its limits widened there.
  if (const int c = WholeOf(app, Input::cycleType); c < cycle.min || c > cycle.max) {
    fail(kUnknownCycleTypeCode, InputSection::kCycleParameters);
  }

  // Comes last on purpose of precedence: an empty width, depth or height spoils many of the checks
  // above, and the missing value is what the user has to fill in first.
  std::string missing = MissingCabinetDimensionMessage(app);
  if (!missing.empty()) fail(kMissingCabinetDimensionCode, kCabinetDesign);
  // The text for missing dimensions names them and has to be built from the app; the other codes
  // have texts that depend on the code alone.
  out.message = out.code == kMissingCabinetDimensionCode ? std::move(missing)
                                                           : InputCheckMessage(out.code);
  // The figures belong to the message only while their check is still the one reported. If a later
  // check has replaced the code, the message goes without them and the page is left alone.
  if (out.code == figured.code && out.section == InputSection::kDoors) {
    out.message += figured.figures;
    out.page = figured.page;
  }
  // Without a failure the lookup above still ran with the passing code, so whatever text it gave
  // is dropped.
  if (!out.Failed()) out.message.clear();
  return out;
}

namespace {

// The bounds that the older messages state, taken from the rows that hold them.
std::string Bound(double v) {
  return ShortestNumberText(v);
}
}  // namespace

// Tells whether any input that the run reads breaks the bound reported under this code. Several
// rows may carry the same code, and one of them out of bounds is enough.
bool BeyondOlderBound(const CAnalysisApp& app, int code) {
  for (const InputRow& row : InputTable()) {
    const InputRange& r = row.quantity.range;
    // A row is passed over if neither of its sides has the code, or if this run does not use its
    // input, so leftover values of unused inputs cause no failure.
    if ((r.olderCodeAbove != code && r.olderCodeBelow != code) || !RunReads(app, row.id)) continue;
    const double v = NumberOf(app, row.id);
    // The two sides are tested separately because a row can have different codes above and below.
    // The negated comparison makes a NaN fail the upper bound.
    if ((r.olderCodeAbove == code && !(v <= r.high)) || (r.olderCodeBelow == code && r.Below(v))) {
      return true;
    }
  }
  return false;
}

// Gives the text for a code. Texts that state a limit take it from the input table, so a changed
// bound there shows up in the message without an edit here.
std::string InputCheckMessage(int code) {
  // Looks the row up only when a case asks for it. Doing it before the switch would throw for
  // codes that have no row, such as the door sizes.
  const auto range = [code] { return OlderBoundRange(code); };
  switch (code) {
    case 1:
      return "   The minimum superheat is " + FormatNumber(range().low, -1) +
             " F.  Please press OK to continue.  ";
    case 2:
      return "   The minimum subcooling is " + FormatNumber(range().low, -1) +
             " F.  Please press OK to continue.  ";
    case 5:
      return "   The dimensions of the cold wall are too large.   ";
    case 6:
      return "   Zero area cold wall or cold plate evaporator is not allowed.  ";
    case 8:
      return "   Interchanger effectiveness > " +
             FormatNumber(range().high, -1) + "   ";
    case 9:
      return "   Temperature of the refrigerant entering the    \r\n"
             "   compressor must be between " +
             Bound(range().low) + " F and " + Bound(range().high) + " F.   ";
    case 10:
      return "   Compressor capacity, power, and speed multipliers    \r\n"
             "   must each +be between " +
             Bound(range().low) + " and " + Bound(range().high) + "   ";
    case 13:
      return "   A cabinet design parameter has a value of 0.    ";
    case 14:
      return "   Specified refrigerated volume equals 0.    ";
    case 15:
      return "   One or more compressor cabinet wall thickness values is 0.    ";
    case 16:
      return "   One or more compressor cabinet dimension values is 0.   ";
    case 18:
      return "   One of more cabinet parameters has an invalid value of 0.    ";
    case 20:
      return "   Error in the definition of the separator between over/under cabinets.    ";
    case 22:
      return "   Specified room relative humidity > " + Bound(range().high) +
             "%    ";
    case 23:
      return "   Temperature of room air, entering condenser or compressor    \r\n"
             "   compartment is outside the range " +
             Bound(range().low) + " F to " + Bound(range().high) + " F.    ";
    case 24:
      return "   Cabinet temperature outside the range of " + Bound(range().low) + " F to " +
             Bound(range().high) + " F.    ";
    case 25:
      return "   Fraction of anti-sweat heat leak into a cabinet section exceeds " +
             Bound(range().high) + "    ";
    case 27:
      return "   The number of zones in the condenser vapor region must be in the range from " +
             Bound(range().low) + " to " + Bound(range().high) + "    ";
    case 29:
      return "   The fresh food section temperature must be higher than the freezer "
             "temperature    ";
    case 30:
      return "   The upright cabinet with interior coil cannot have a back door with a cold wall "
             "evaporator   ";
    case 31:
      return "   The door thermal break heat leak or the gasket heat leak is invalid    ";
    case 32:
      return "   One or more evaporator parameters has value 0    ";
    case 33:
      return "   Fraction of fined area of evaporator > " +
             Bound(range().high) + "    ";
    // Shared by the front, back, upper and bottle cooler glass inputs, so the text does not say
    // which door it means.
    case 34:
      return "   Door glass U-value includes indoor and outdoor heat transfer conductances, and "
             "hence must be less than " +
             Bound(range().high) + "    ";
    case 35:
      return "   Milk cooler door too large    ";
    case 36:
      return "   Front and back doors on a milk cooler must have the same properties    ";
    case 39:
      return "   The horizontal mullion height is less than the half-door separation    ";
    case 40:
      return "   The vertical mullion width is less than the door section separation    ";
    case 41:
      return "   The upper cabinet door is too long    ";
    case 42:
      return "   The upper cabinet door does not overlap the cabinets separating wall    ";
    case 43:
      return "   The lower cabinet door is too long    ";
    case 44:
      return "   The lower cabinet door does not overlap the cabinets separating wall    ";
    case 45:
      return "   The lower cabinet door is too big for the cabinet    ";
    case 46:
      return "   The lower cabinet door is too small for the cabinet    ";
    case 47:
      return "   The upper cabinet door is too big for the cabinet    ";
    case 48:
      return "   The upper cabinet door is too small for the cabinet    ";
    case 49:
      return "   The upper and lower cabinet doors overlap    ";
    case 50:
      return "   The upper and lower cabinet doors do not overlap the separating wall   ";
    case 51:
      return "   The door is too wide for the cabinet    ";
    case 52:
      return "   The door is too narrow for the cabinet    ";
    case 53:
      return "   The door is too long for the cabinet    ";
    case 54:
      return "   The door is too short for the cabinet    ";
    case 55:
      return "   The door flange width must be greater than the side wall thickness    ";
    case 57:
      return "   The specified superheat is greater than " +
             Bound(range().high) +
             " F.  Superheat is measured at evaporator exit.    ";
    case 59:
      return "   A cold wall evaporator and evaporator housing cannot both be specified.    ";
    case 60:
      return "   A milk cooler with forced air evaporator must have an evaporator housing.     ";
    case 61:
      // This limit comes from a constant and not from the input table, since code 61 covers counts
      // of many inputs.
      return "   A number of tubes, rows, circuits, wires, legs, channels, slits, openings or "
             "iterations is negative or greater than " +
             std::to_string(kMaxInputCount) + "    ";
    case 62:
      return "   The defrost heater on-time (min) must be between 0 and the defrost time interval "
             "(hr) x 60.    ";
    case 63:
      return "   An accessory energy use (W) is negative; it must be 0 or more.    ";
    case 64:
      return "   The defrost power (W) is negative; it must be 0 or more.    ";
    case kUnknownCycleTypeCode:
      return "   The cycle type is neither single evaporator nor dual loop.  Please confirm the "
             "cycle parameters.    ";
    // Codes without a text here are handed to the range checks, which word their own failures.
    default:
      return InputRangeCheckMessage(code);
  }
}
