/*
 * Describes the condenser geometry pages as data and hands each description to the shared coil
 * page class. One function per kind of page serves both sections: its flag picks the template,
 * control ids, page number and application members. A section runs from a tube page to a fin page,
 * for example 2 then 3 for the lower wire condenser and 14 then 15 for the upper. The last lower
 * pages name page 13, the upper design page, as next; the last upper pages use CoilNext::None. The
 * first page numbers must agree with those in the design page's tables.
 */
#include "systeminput/CondenserPages.h"

#include "core/AnalysisApp.h"
#include "core/CoilTypes.h"
#include "resources/systeminput/CondenserPictures.h"
#include "resources/systeminput/CoilPictures.h"

namespace {

using A = CAnalysisApp;
using F = TubingField;

// One topic serves both sections of a page, and the four plate-fin patterns share kFinTopic, so
// eight pages open the same help.
constexpr HelpTopic kWireTubeTopic = 400;
constexpr HelpTopic kWireFinTopic = 410;
constexpr HelpTopic kTubeDataTopic = 420;
constexpr HelpTopic kFinTopic = 430;
constexpr HelpTopic kUserFinTopic = 460;
constexpr HelpTopic kMicroTopic = 440;
constexpr HelpTopic kLouverTopic = 450;
// Must equal the ownNumber of the upper section's design page table, since the last lower pages
// lead there by this number.
constexpr int kUpperDesignPage = 13;

// Builds a field bound to an integer member, with the text member left null. firstId is the first
// radio of its group: 1186 stands for three directions, 1202 for two wire sides, and the captions
// are listed beside the field.
TubingField Radio(int firstId, AppInt field) {
  return {firstId, F::Radio, nullptr, field};
}

// Chooses the application member for a section. Both arguments share the type T, so pairing a text
// member with an integer one does not compile. Swapping the lower and upper members does compile,
// and would make one section edit the other's data.
template <typename T>
T Pick(bool upper, T lower, T upperValue) {
  return upper ? upperValue : lower;
}

// The first page of a wire condenser, 2 or 14, the numbers the design tables hold as wirePage. It
// names the wire fin page, 3 or 15, as nextPage, under a CoilNext rule that differs by section.
CoilPageDesc WireTubeDesc(bool upper) {
  // Picks a control id for the section. The ids are written out in pairs because no single offset
  // joins them: the edits here differ by 97, as 1189 and 1286, while the two pitch labels differ
  // by 11, as 1788 and 1799.
  const auto id = [upper](int lower, int upperId) { return upper ? upperId : lower; };
  const int number = upper ? 14 : 2;
  // A row gives a label id, a metric caption, an English caption and the field. On all pages here
  // a value without a unit has label -1, a null second caption and no unit kind. For the others
  // the captions and the unit kind must agree: UNIT_MM goes with mm and in, UNIT_CM with cm and
  // in.
  return {
      .templateId = upper ? 194 : 178,
      .title = upper ? "Wire and Tube Condenser Geometry: Upper Section"
                     : "Tube and Wire Fin Condenser Geometry",
      .helpTopic = kWireTubeTopic,
      .number = number,
      .groups = {{-1, "Tube Data", 0,
                  {
                      {1765, "Tube OD (mm)", "Tube OD (in)",
                       TextField(id(1189, 1286), Pick(upper, &A::m_wireTubeOD, &A::m_wireTubeODFF),
                            UNIT_MM)},
                      {1760, "Tube wall thickness (mm)", "Tube wall thickness (in)",
                       TextField(id(1190, 1287), Pick(upper, &A::m_wireTubeWall, &A::m_wireTubeWallFF),
                            UNIT_MM)},
                      {1787,
                       upper ? "Length of tube along L direction (cm)"
                             : "Length of tube along L direction (cm) *",
                       upper ? "Length of tube along L direction (in)"
                             : "Length of tube along L direction (in) *",
                       TextField(id(1191, 1288),
                            Pick(upper, &A::m_wireTubeLength, &A::m_wireTubeLengthFF), UNIT_CM)},
                      {-1, "Number of tube rows along the H direction *", nullptr,
                       CountField(id(1192, 1289), Pick(upper, &A::m_wireRowsH, &A::m_wireRowsHFF))},
                      {id(1788, 1799), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1193, 1290), Pick(upper, &A::m_wirePitchH, &A::m_wirePitchHFF),
                            UNIT_CM)},
                      {-1, "Number of tube rows along the W direction *", nullptr,
                       CountField(id(1194, 1291), Pick(upper, &A::m_wireRowsW, &A::m_wireRowsWFF))},
                      {id(1789, 1800), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1195, 1292), Pick(upper, &A::m_wirePitchW, &A::m_wirePitchWFF),
                            UNIT_CM)},
                      {-1, "Fraction of air through exchanger (-)", nullptr,
                       TextField(id(1196, 1293),
                            Pick(upper, &A::m_wireAirFraction, &A::m_wireAirFractionFF))},
                  }},
                 {-1, "Air Flow Direction", 1,
                  {{-1, "Air flows along:", nullptr,
                    Radio(id(1186, 1283), Pick(upper, &A::m_wireDirection, &A::m_wireDirectionFF)),
                    {"W-direction", "L-direction", "H-direction"}}}}},
      .hidden = {},
      .notes = {"* See the diagram for definitions of L, H, and W"},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1176,
      .pictureId = kWireTubeCondenserPicture,
      .pictureCaption = "Tube and Wire Configuration",
      .back = {number, !upper, true},
      .next = upper ? CoilNext::FinishThen : CoilNext::DualOrFinishThen,
      .nextPage = upper ? 15 : 3,
      .leftWidth = 250,
  };
}

// The second page of a wire condenser, 3 or 15, and the last of its section. nextPage reads 13 for
// both sections; it is next, NextThen or None, that tells the lower page from the upper one, so a
// change to the flow has to look at both.
CoilPageDesc WireFinDesc(bool upper) {
  const auto id = [upper](int lower, int upperId) { return upper ? upperId : lower; };
  const int number = upper ? 15 : 3;
  return {
      .templateId = upper ? 195 : 179,
      .title = upper ? "Condenser Wire Fin Geometry: Upper Section" : "Condenser Wire Fin Geometry",
      .helpTopic = kWireFinTopic,
      .number = number,
      .groups = {{-1, "Wire Fin Data", 0,
                  {
                      {1790, "Wire diameter (mm)", "Wire diameter (in)",
                       TextField(id(1197, 1294), Pick(upper, &A::m_wireDiameter, &A::m_wireDiameterFF),
                            UNIT_MM)},
                      {-1, "Number of wires on one side (-) *", nullptr,
                       CountField(id(1198, 1295), Pick(upper, &A::m_wireCount, &A::m_wireCountFF))},
                      {1787, "Wire length (cm)", "Wire length (in)",
                       TextField(id(1200, 1297), Pick(upper, &A::m_wireLength, &A::m_wireLengthFF),
                            UNIT_CM)},
                      {1758, "Wire thermal conductivity (W/m-K)",
                       "Wire thermal conductivity (Btu/hr-ft-F)",
                       TextField(id(1201, 1298),
                            Pick(upper, &A::m_wireConductivity, &A::m_wireConductivityFF),
                            UNIT_CONDUCTIVITY)},
                  }},
                 {-1, "Wire Sides", 1,
                  {{-1, "Wires are on:", nullptr,
                    Radio(id(1202, 1299), Pick(upper, &A::m_wireOneSide, &A::m_wireOneSideFF)),
                    {"Wires on one side only", "Wires on two sides"}}}}},
      .hidden = {},
      .notes = {"* Enter the number of wires for one layer only, not the total number    for "
                "the entire condenser"},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1176,
      .pictureId = kWireFinPicture,
      .pictureCaption = nullptr,
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::NextThen,
      .nextPage = kUpperDesignPage,
      .leftWidth = 240,
  };
}

// The tube page of a plate-fin condenser, 4 or 16, matching plateFinPage in the design tables. The
// same tubes go with several fins, so no fixed nextPage is given and next holds a rule of its own
// for each section. The picture too follows a section rule, where the other pages here use
// CoilPicture::Fixed.
CoilPageDesc TubeDataDesc(bool upper) {
  const auto id = [upper](int lower, int upperId) { return upper ? upperId : lower; };
  const int number = upper ? 16 : 4;
  // The two rows captioned Pitch belong to the count directly above each, first the tubes normal
  // to the flow, then the rows along it, so these rows must keep their order. The circuit count's
  // ids, 2117 and 2118, lie apart from the other edits, which start at 1204 and 1301.
  return {
      .templateId = upper ? 196 : 180,
      .title = upper ? "Tube and Fin Condenser Geometry: Upper Section"
                     : "Condenser Tube and Plate Fin Geometry",
      .helpTopic = kTubeDataTopic,
      .number = number,
      .groups = {{1042, "Tube Data", 0,
                  {
                      {-1, "Number of refrigerant flow circuits (-)", nullptr,
                       CountField(id(2117, 2118), Pick(upper, &A::m_condCircuits, &A::m_condCircuitsFF))},
                      {1765, "Tube OD (mm)", "Tube OD (in)",
                       TextField(id(1204, 1301), Pick(upper, &A::m_condTubeOD, &A::m_condTubeODFF),
                            UNIT_MM)},
                      {id(1760, 1801), "Tube wall thickness (mm)", "Tube wall thickness (in)",
                       TextField(id(1205, 1302), Pick(upper, &A::m_condTubeWall, &A::m_condTubeWallFF),
                            UNIT_MM)},
                      {1722, "Width of tube row (cm)", "Width of tube row (in)",
                       TextField(id(1206, 1303), Pick(upper, &A::m_condRowWidth, &A::m_condRowWidthFF),
                            UNIT_CM)},
                      {-1, "Number of tubes normal to air flow (-)", nullptr,
                       CountField(id(1207, 1304),
                             Pick(upper, &A::m_condTubesNormal, &A::m_condTubesNormalFF))},
                      {id(1766, 1802), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1208, 1305),
                            Pick(upper, &A::m_condPitchNormal, &A::m_condPitchNormalFF), UNIT_CM)},
                      {-1, "Number of rows along air flow (-)", nullptr,
                       CountField(id(1209, 1306),
                             Pick(upper, &A::m_condRowsAlongFlow, &A::m_condRowsAlongFlowFF))},
                      {id(1767, 1803), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1210, 1307),
                            Pick(upper, &A::m_condPitchAlongFlow, &A::m_condPitchAlongFlowFF),
                            UNIT_CM)},
                      {-1, "Fraction of air through condenser (-)", nullptr,
                       TextField(id(1211, 1308),
                            Pick(upper, &A::m_condAirFraction, &A::m_condAirFractionFF))},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = upper ? CoilPicture::CondUpperAirSide : CoilPicture::CondLowerAirSide,
      .pictureControl = id(1695, 1705),
      .pictureId = kPlateFinCondenserPicture,
      .pictureCaption = nullptr,
      .back = {number, !upper, true},
      .next = upper ? CoilNext::CondUpperTube : CoilNext::CondLowerTube,
  };
}

// One plate-fin block of the condenser: edit ids and fields, lower and upper; 0 and null where
// the pattern has no such row.
struct CondFinTable {
  // Stored, not computed from the fin type, because the upper ids are out of step: wavy, slit,
  // plain and herringbone are 184 to 187 below but 198, 199, 197 and 200 above.
  int templateId;
  const char* title;
  const char* picture;
  // Edit ids in the order of the member pointers below. An id and its pointer must be set or empty
  // together, since CondFinDesc tests only the pointer and then uses the id.
  int thickness, density, conductivity, fraction, depth, halfWave, slitHeight, slitWidth, slits,
      spare;
  AppText thicknessField, densityField, conductivityField, fractionField, depthField,
      halfWaveField, slitHeightField, slitWidthField;
  // Stands apart from the texts because the slit count is an integer member and goes through
  // CountField.
  AppInt slitsField;
  AppText spareField;
};

// Finds the entry of one fin type and section. finType must lie between COND_FIN_WAVY and
// COND_FIN_HERRINGBONE, since it is used as an index; the wire and louver fins have pages of their
// own and no entry here.
const CondFinTable& CondFinTableOf(int finType, bool upper) {
  // Built on the first call and kept from then on, so the returned reference stays valid. The
  // entries are filled by position: a field added in the middle of CondFinTable shifts what
  // follows, and two swapped ids would still compile. Lower comes before upper, and the fins run
  // wavy, slit, plain, herringbone.
  static const CondFinTable kTables[2][4] = {
      {{184, "Condenser Tube and Smooth Wavy Fin Geometry", "Smooth Wavy Fin", 1212, 1983, 1214,
        1215, 1216, 0, 0, 0, 0, 1213, &A::m_condWavyFinThickness, &A::m_condWavyFinsPerInch,
        &A::m_condWavyFinConductivity, &A::m_condWavyFinFraction, &A::m_condWavyFinDepth,
        nullptr, nullptr, nullptr, nullptr, &A::m_condWavyFinSpare},
       {185, "Condenser Tube and Slit Fin Geometry", "Slit Fin", 1219, 1987, 1221, 1222, 0, 0,
        1223, 1217, 1218, 1220, &A::m_condSlitFinThickness, &A::m_condSlitFinsPerInch,
        &A::m_condSlitFinConductivity, &A::m_condSlitFinFraction, nullptr, nullptr,
        &A::m_condSlitHeight, &A::m_condSlitWidth, &A::m_condSlitsPerRow,
        &A::m_condSlitFinSpare},
       {186, "Condenser Tube and Plain Fin Geometry", "Plain Fin", 1224, 1985, 1226, 1227, 0, 0,
        0, 0, 0, 1225, &A::m_condPlainFinThickness, &A::m_condPlainFinsPerInch,
        &A::m_condPlainFinConductivity, &A::m_condPlainFinFraction, nullptr, nullptr, nullptr,
        nullptr, nullptr, &A::m_condPlainFinSpare},
       {187, "Condenser Tube and Herringbone Fin Geometry", "Herringbone Wavy Fin", 1229, 1989,
        1231, 1232, 1233, 1228, 0, 0, 0, 0, &A::m_condBoneFinThickness, &A::m_condBoneFinsPerInch,
        &A::m_condBoneFinConductivity, &A::m_condBoneFinFraction, &A::m_condBoneFinDepth,
        &A::m_condBoneHalfWave, nullptr, nullptr, nullptr, nullptr}},
      {{198, "Condenser Tube and Smooth Wavy Fin Geometry: Upper Section", "Smooth Wavy Fin",
        1313, 1984, 1315, 1316, 1317, 0, 0, 0, 0, 1314, &A::m_condWavyFinThicknessFF,
        &A::m_condWavyFinsPerInchFF, &A::m_condWavyFinConductivityFF,
        &A::m_condWavyFinFractionFF, &A::m_condWavyFinDepthFF, nullptr, nullptr, nullptr,
        nullptr, &A::m_condWavyFinSpareFF},
       {199, "Condenser Tube and Slit Fin Geometry: Upper Section", "Slit Fin", 1318, 1988, 1320,
        1321, 0, 0, 1322, 1323, 1324, 1319, &A::m_condSlitFinThicknessFF,
        &A::m_condSlitFinsPerInchFF, &A::m_condSlitFinConductivityFF,
        &A::m_condSlitFinFractionFF, nullptr, nullptr, &A::m_condSlitHeightFF,
        &A::m_condSlitWidthFF, &A::m_condSlitsPerRowFF, &A::m_condSlitFinSpareFF},
       {197, "Condenser Tube and Plain Fin Geometry: Upper Section", "Plain Fin", 1309, 1986,
        1311, 1312, 0, 0, 0, 0, 0, 1310, &A::m_condPlainFinThicknessFF,
        &A::m_condPlainFinsPerInchFF, &A::m_condPlainFinConductivityFF,
        &A::m_condPlainFinFractionFF, nullptr, nullptr, nullptr, nullptr, nullptr,
        &A::m_condPlainFinSpareFF},
       {200, "Condenser Tube and Herringbone Fin Geometry: Upper Section", "Herringbone Wavy Fin",
        1325, 1990, 1327, 1328, 1329, 1330, 0, 0, 0, 0, &A::m_condBoneFinThicknessFF,
        &A::m_condBoneFinsPerInchFF, &A::m_condBoneFinConductivityFF,
        &A::m_condBoneFinFractionFF, &A::m_condBoneFinDepthFF, &A::m_condBoneHalfWaveFF, nullptr,
        nullptr, nullptr, nullptr}},
  };
  // The table begins at the smooth wavy fin, so its code is subtracted: wavy, code 1, gives column
  // 0 and herringbone, code 4, gives column 3.
  return kTables[upper ? 1 : 0][finType - COND_FIN_WAVY];
}

// Turns a table entry into a page. Four rows are common and the rest depend on which member
// pointers are set, which gives five rows for smooth wavy, seven for slit, four for plain and six
// for herringbone.
CoilPageDesc CondFinDesc(int finType, bool upper) {
  const CondFinTable& t = CondFinTableOf(finType, upper);
  const bool herringbone = finType == COND_FIN_HERRINGBONE;
  // The label ids 1760, 1761 and 1758 are the same on all eight pages and can stand here, while
  // the edit ids differ by fin and section and come from the table.
  std::vector<CoilRow> rows = {
      {1760, "Fin thickness (mm)", "Fin thickness (in)",
       TextField(t.thickness, t.thicknessField, UNIT_MM)},
      {1761, "Fins per cm (-)", "Fins per inch (-)", TextField(t.density, t.densityField, UNIT_PER_CM)},
      {1758, "Fin thermal conductivity (W/m-K)", "Fin thermal conductivity (Btu/hr-ft-F)",
       TextField(t.conductivity, t.conductivityField, UNIT_CONDUCTIVITY)},
      {-1, herringbone ? "Fraction of tube width finned (-)" : "Fraction of tube finned (-)",
       nullptr, TextField(t.fraction, t.fractionField)},
  };
  // Smooth wavy and herringbone pass this test. The blocks from here on append in turn, so their
  // order is the order in the row list.
  if (t.depthField) {
    rows.push_back({1724, "Fin pattern depth, peak to valley (mm)",
                    "Fin pattern depth, peak to valley (in)", TextField(t.depth, t.depthField, UNIT_MM)});
  }
  // Set for herringbone alone, where this row comes after the pattern depth.
  if (t.halfWaveField) {
    rows.push_back({1762, "One-half wavelength, Xf (mm)", "One-half wavelength, Xf (in)",
                    TextField(t.halfWave, t.halfWaveField, UNIT_MM)});
  }
  // The height pointer speaks for all three slit rows, so a table entry that sets it must also
  // fill in the width and the count.
  if (t.slitHeightField) {
    rows.push_back({1791, "Slit height, Sh (mm)", "Slit height, Sh (in)",
                    TextField(t.slitHeight, t.slitHeightField, UNIT_MM)});
    rows.push_back({1792, "Slit width, Sw (mm)", "Slit width, Sw (in)",
                    TextField(t.slitWidth, t.slitWidthField, UNIT_MM)});
    rows.push_back({-1, "Number of slits per row (-)", nullptr, CountField(t.slits, t.slitsField)});
  }
  // Uses the same order and the same offset as the table, so a change to one has to be made at the
  // same place in the other.
  static constexpr int kPictures[] = {kWavyFinPicture, kSlitFinPicture, kPlainFinPicture,
                                      kHerringboneFinPicture};
  // Fin pages are numbered on from the tube page: 4 + 1 = 5 for the lower smooth wavy fin up to 8
  // for herringbone, and 17 to 20 for the upper section. The design tables use 9 for the hot wall
  // and 21 for the upper microchannel, so the runs cannot simply be extended by more fin types.
  const int number = (upper ? 16 : 4) + finType;
  // The spare text rides along unchanged; the herringbone pages carry none.
  std::vector<TubingField> hidden;
  if (t.spareField) hidden.push_back(TextField(t.spare, t.spareField));
  return {
      .templateId = t.templateId,
      .title = t.title,
      .helpTopic = kFinTopic,
      .number = number,
      .groups = {{-1, "Fin Data", 0, std::move(rows)}},
      .hidden = std::move(hidden),
      .notes = {},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kPictures[finType - COND_FIN_WAVY],
      .pictureCaption = t.picture,
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::NextThen,
      .nextPage = kUpperDesignPage,
  };
}

// The page for an air side given directly, 24 or 25. An effective area and a heat transfer
// coefficient take the place of the fin's dimensions, and the note asks for an area that already
// allows for fin effectiveness. Like the other fin pages it ends its section.
CoilPageDesc SpinyDesc(bool upper) {
  const int number = upper ? 25 : 24;
  return {
      .templateId = upper ? 318 : 314,
      .title = upper ? "Condenser Difficult-to-Model Fin Geometry: Upper Section"
                     : "Condenser Difficult-to-Model Fin Geometry",
      .helpTopic = kUserFinTopic,
      .number = number,
      .groups = {{-1, "Fin Data", 0,
                  {
                      {1763, "Effective area (m2)", "Effective area (ft2)",
                       TextField(upper ? 1706 : 1693,
                            Pick(upper, &A::m_condUserArea, &A::m_condUserAreaFF), UNIT_AREA)},
                      {1764, "Air-side ht coefficient (W/m2-C)",
                       "Air-side ht coefficient (Btu/hr-ft2-F)",
                       TextField(upper ? 1707 : 1694,
                            Pick(upper, &A::m_condUserUValue, &A::m_condUserUValueFF),
                            UNIT_FILM_COEFF)},
                  }}},
      .hidden = {},
      .notes = {"Enter the effective heat tansfer area (taking fin effectiveness into account) "
                "and the air-side heat transfer coefficient"},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kAirSideElementPicture,
      .pictureCaption = "Air-Side Heat Exchanger Element",
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::NextThen,
      .nextPage = kUpperDesignPage,
  };
}

// The first page of a microchannel condenser, 11 or 21, equal to microPage in the design tables,
// with the louver page, 12 or 22, as nextPage. Its CoilNext rules are those of the wire tube page.
CoilPageDesc MicroDesc(bool upper) {
  // The edits differ by 79 here, as 1252 and 1331, not by the 97 of the wire and tube pages, and
  // the labels follow no fixed step.
  const auto id = [upper](int lower, int upperId) { return upper ? upperId : lower; };
  const int number = upper ? 21 : 11;
  // Units vary within the page: a tube's width, height and hydraulic diameter are in millimetres,
  // the row width and both pitches in centimetres. Label 1722 goes with a tube width in mm here
  // but with the row width in cm on the plate-fin tube page, so a row copied from one to the other
  // needs a new unit kind.
  return {
      .templateId = upper ? 201 : 190,
      .title = upper ? "Microchannel Condenser Geometry: Upper Section"
                     : "Condenser Microchannel Geometry",
      .helpTopic = kMicroTopic,
      .number = number,
      .groups = {{1042, "Tube Data", 0,
                  {
                      {id(1722, 1804), "Outer width of tube (mm)", "Outer width of tube (in)",
                       TextField(id(1252, 1331),
                                 Pick(upper, &A::m_microTubeWidth, &A::m_microTubeWidthFF),
                                 UNIT_MM)},
                      {id(1691, 1805), "Height of tube (mm)", "Height of tube (in)",
                       TextField(id(1253, 1332),
                                 Pick(upper, &A::m_microTubeHeight, &A::m_microTubeHeightFF),
                                 UNIT_MM)},
                      {id(1790, 1806), "Hydraulic diameter for flow channels (mm)",
                       "Hydraulic diameter for flow channels (in)",
                       TextField(id(1254, 1333),
                                 Pick(upper, &A::m_microHydraulicDiameter,
                                      &A::m_microHydraulicDiameterFF),
                                 UNIT_MM)},
                      {-1, "Number of flow channels per tube (-)", nullptr,
                       CountField(id(1255, 1334),
                                  Pick(upper, &A::m_microChannels, &A::m_microChannelsFF))},
                      {id(1793, 1807), "Width of tube row (cm)", "Width of tube row (in)",
                       TextField(id(1256, 1335),
                                 Pick(upper, &A::m_microRowWidth, &A::m_microRowWidthFF), UNIT_CM)},
                      {-1, "Number of rows normal to air flow (-)", nullptr,
                       CountField(id(1257, 1336),
                                  Pick(upper, &A::m_microRowsNormal, &A::m_microRowsNormalFF))},
                      {id(1766, 1802), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1258, 1337), Pick(upper, &A::m_microPitch, &A::m_microPitchFF),
                                 UNIT_CM)},
                      {-1, "Number of rows along air flow (-)", nullptr,
                       CountField(id(1259, 1338),
                                  Pick(upper, &A::m_microRowsAlongFlow, &A::m_microRowsAlongFlowFF))},
                      {id(1767, 1808), "Pitch (cm)", "Pitch (in)",
                       TextField(id(1260, 1339),
                                 Pick(upper, &A::m_microTubePitch, &A::m_microTubePitchFF),
                                 UNIT_CM)},
                      {-1, "Fraction of air through exchanger (-)", nullptr,
                       TextField(id(1261, 1340),
                                 Pick(upper, &A::m_microAirFraction, &A::m_microAirFractionFF))},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kMicrochannelCondenserPicture,
      .pictureCaption = nullptr,
      .back = {number, !upper, true},
      .next = upper ? CoilNext::FinishThen : CoilNext::DualOrFinishThen,
      .nextPage = upper ? 22 : 12,
      .leftWidth = 240,
  };
}

// The last page of a microchannel section, 12 or 22. Its four lengths are all in millimetres; the
// angle has no unit kind, since degrees serve both unit systems.
CoilPageDesc LouverDesc(bool upper) {
  // The edits again differ by 79, as 1262 and 1341. Among the labels only the louver length has
  // one per section, 1787 and 1809; the others are shared.
  const auto id = [upper](int lower, int upperId) { return upper ? upperId : lower; };
  const int number = upper ? 22 : 12;
  return {
      .templateId = upper ? 202 : 192,
      .title = upper ? "Microchannel Condenser Geometry with Louver Fin: Upper Section"
                     : "Microchannel Condenser Geometry with Louver Fin",
      .helpTopic = kLouverTopic,
      .number = number,
      .groups = {{-1, "Fin Data", 0,
                  {
                      {1760, "Fin thickness (mm)", "Fin thickness (in)",
                       TextField(id(1262, 1341),
                                 Pick(upper, &A::m_louverFinThickness, &A::m_louverFinThicknessFF),
                                 UNIT_MM)},
                      {1795, "Fin pitch, Fp (mm)", "Fin pitch, Fp (in)",
                       TextField(id(1263, 1342),
                                 Pick(upper, &A::m_louverFinPitch, &A::m_louverFinPitchFF),
                                 UNIT_MM)},
                      {1758, "Fin thermal conductivity (W/m-K)",
                       "Fin thermal conductivity (Btu/hr-ft-F)",
                       TextField(id(1264, 1343),
                                 Pick(upper, &A::m_louverFinConductivity,
                                      &A::m_louverFinConductivityFF),
                                 UNIT_CONDUCTIVITY)},
                      {1796, "Louver pitch, Lp (mm)", "Louver pitch, Lp (in)",
                       TextField(id(1265, 1344), Pick(upper, &A::m_louverPitch, &A::m_louverPitchFF),
                                 UNIT_MM)},
                      {id(1787, 1809), "Louver length, L1 (mm)", "Louver length, L1 (in)",
                       TextField(id(1266, 1345),
                                 Pick(upper, &A::m_louverLength, &A::m_louverLengthFF), UNIT_MM)},
                      {-1, "Louver angle (deg)", nullptr,
                       TextField(id(1267, 1346), Pick(upper, &A::m_louverAngle, &A::m_louverAngleFF))},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = CoilPicture::Fixed,
      .pictureControl = 1054,
      .pictureId = kLouverFinPicture,
      .pictureCaption = nullptr,
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::NextThen,
      .nextPage = kUpperDesignPage,
  };
}

}  // namespace

// These constructors only fix the section, false for lower and true for upper. The description is
// complete before the base class is constructed, so it cannot depend on anything in the page
// object.
CWireTube::CWireTube() : CCoilPage(WireTubeDesc(false)) {}
CWireTubeFF::CWireTubeFF() : CCoilPage(WireTubeDesc(true)) {}
CWireFin::CWireFin() : CCoilPage(WireFinDesc(false)) {}
CWireFinFF::CWireFinFF() : CCoilPage(WireFinDesc(true)) {}
CTubeData::CTubeData() : CCoilPage(TubeDataDesc(false)) {}
CTubeDataFF::CTubeDataFF() : CCoilPage(TubeDataDesc(true)) {}
// One class covers eight pages, because fin type and section are arguments. finType is passed on
// unchanged and must keep to the four plate fins that CondFinTableOf holds.
CCondFinPage::CCondFinPage(int finType, bool upper) : CCoilPage(CondFinDesc(finType, upper)) {}
CMicro::CMicro() : CCoilPage(MicroDesc(false)) {}
CMicroFF::CMicroFF() : CCoilPage(MicroDesc(true)) {}
CLouver::CLouver() : CCoilPage(LouverDesc(false)) {}
CLouverFF::CLouverFF() : CCoilPage(LouverDesc(true)) {}
CSpiny::CSpiny() : CCoilPage(SpinyDesc(false)) {}
CSpinyFF::CSpinyFF() : CCoilPage(SpinyDesc(true)) {}

// Makes the four plate-fin pages of one section, numbers 5 to 8 or 17 to 20. They are listed
// because they need arguments, and the fin type given here decides the template, the fields and
// the page number of each. Giving two members the same type would produce two pages with one
// number and leave another number without a page.
CondenserSectionPages::CondenserSectionPages(bool upper)
    : m_wavy(COND_FIN_WAVY, upper),
      m_slit(COND_FIN_SLIT, upper),
      m_plain(COND_FIN_PLAIN, upper),
      m_bone(COND_FIN_HERRINGBONE, upper) {}
