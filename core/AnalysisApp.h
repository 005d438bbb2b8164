// The application object: the one owner of the input model (every input as the text the user
// typed, plus integer choices), the flags through which document, view, frame and dialogs talk,
// and the binding of the fluid-property library. Windows are reached only through opaque handles.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/InputSection.h"
#include "core/NewModelChoices.h"
#include "platform/base/Handles.h"

class CCycleDoc;
class CRefpropLib;

class CAnalysisApp {
 public:
  // Number of entries the recent-file list keeps.
  static constexpr int kRecentFileCount = 4;

  CAnalysisApp();

  // Recent-file entry n, 0 (most recent) to 3; empty when the entry holds no path.
  std::string GetRecentFileName(int n) const;
  // Puts a path at the top of the list; a path already listed moves up instead of repeating.
  void AddToRecentFileList(const std::string& path);
  // Keeps only the most recent file when a second one is listed, else empties the list.
  void ClearRecentFileList();

  // ---- Application state (not stored in input files)

  CCycleDoc* m_pDoc = nullptr;
  // Full path of the current input file.
  std::string m_strCurrentFile;
  // An input model is ready: set by File New and by a successful read of an input file.
  int m_bDataLoaded = 0;
  // The model came from File New (1) rather than from a file (0).
  int m_bNewRun = 0;
  // The folder of the running program: base of its "Maps", "Files" and "archive" folders.
  std::filesystem::path m_szProgramFolder;
  // Minimum window size of the frame; 0 means no minimum of its own.
  int m_nMinTrackWidth = 0;
  int m_nMinTrackHeight = 0;
  // Help topic for the Help key and every help request; -1 suppresses help.
  int m_nHelpContext = 0;
  // The topic to put back when a dialog or printout that changed m_nHelpContext ends.
  int m_nSavedHelpContext = 0;
  // 1 = refrigerant properties from the outside library, 0 = own equation of state.
  int m_useRefprop = 0;
  // Radio choice of the property-routine dialog.
  int m_propRoutine = 0;
  // The fluid-library binding; properties/ makes it on first use (FluidLibrary()). Copies of
  // the application object share it, as they share the one loaded library.
  std::shared_ptr<CRefpropLib> m_refprop;
  // Transport properties kept by the state call: conductivity in mW/(m K), viscosity in uPa s,
  // of saturated vapour (kind 1), saturated liquid (kind 4) and at a given T and D (kind 10).
  double m_kSatVapor = 0;
  double m_muSatVapor = 0;
  double m_kSatLiquid = 0;
  double m_muSatLiquid = 0;
  double m_kTransport = 0;
  double m_muTransport = 0;
  // One flag per input section from Cabinet Design to Interchanger, by SectionIndex: the section
  // was confirmed by its dialog.
  std::array<int, InputSection::kInterchanger> m_bSectionReviewed{};
  // The refrigerant list has been read.
  int m_bRefrigTableLoaded = 0;
  // Refrigerant names in refrigerant-index order; m_nRefrigCount of them are valid.
  std::array<std::string, 30> m_strRefrigNames;
  int m_nRefrigCount = 0;
  // The matching modeless tool window is open (one instance each).
  int m_bConverterOpen = 0;
  int m_bFlangeEstimatorOpen = 0;
  int m_bGasketEstimatorOpen = 0;
  int m_bAntiSweatEstimatorOpen = 0;
  int m_bBreakerEstimatorOpen = 0;
  // The input page that receives an estimator's "Use" result.
  HWND m_notifyWnd = 0;
  // The conversion calculator's category shown last (not stored).
  int m_nConverterCategory = 0;
  // The hand cursor shown over the hot spots of clickable pictures.
  HCURSOR m_hHandCursor = 0;
  // Which estimate or door-frame case the estimators and heat-leak models compute.
  int m_estimatorMode = 0;
  int m_doorModelMode = 0;
  // Caption prepared for the wizard sheet being opened.
  std::string m_sheetTitle;
  // Workbook exchange: the workbook was read, the heat-leak models ran for it, the newer
  // workbook format, the template mode and the path of the template copy.
  int m_bExcelReadDone = 0;
  int m_doorLeaksComputed = 0;
  int m_bXlsxFormat = 0;
  int m_nTemplateMode = 0;
  std::string m_strExcelTargetPath;
  // The template wizard's choices for a new model.
  NewModelChoices m_newModel;
  // The map file chosen last on any compressor list page.
  std::string m_mapFileCurrent;
  // Recent input files, most recent first; an empty entry holds no path.
  std::vector<std::string> m_recentFiles = std::vector<std::string>(kRecentFileCount);

  // ---- Input model: fields in the order of their input sections

  // Description
  // free description of the analysis, printed on the reports
  std::string m_strDescription;

  // Cycle parameters
  // cycle-parameter int, copied to the document
  int m_refrigFlag = 0;
  // RefrigeratorCategory
  int m_refrigCategory = 0;
  // CycleType
  int m_cycleType = 0;
  // RefrigerantIndex of the only or lower loop
  int m_refrigIndex = 0;
  // RefrigerantIndex of the upper loop
  int m_refrigIndexFF = 0;
  // medium (upper cabinet) temperature text written by the Cycle Parameters dialog from the cabinet
  // temperatures; reaches the document without factor
  std::string m_tempMedium;
  // low (lower cabinet or cabinet) temperature text written by the Cycle Parameters dialog; reaches
  // the document without factor
  std::string m_tempLow;
  // room temperature text written by the Cycle Parameters dialog; reaches the document without
  // factor
  std::string m_tempRoom;
  // include cycling losses
  int m_cyclingLoss = 0;
  // compressor cycles per hour
  std::string m_cyclesPerHour;
  // "Cycle off with compressor" choice of the evaporator page that serves the cabinet type, copied
  // by the post-load fix-up
  int m_currentEvapFanOffWithCompressor = 0;
  // the same for the upper-section evaporator (cabinet type 9)
  int m_currentEvapFanOffWithCompressorFF = 0;
  // fan motor efficiency text of the evaporator page that serves the cabinet type, copied by the
  // post-load fix-up
  std::string m_currentEvapFanEfficiency;
  // the same for the upper-section evaporator (cabinet type 9)
  std::string m_currentEvapFanEfficiencyFF;

  // Evaporator definition (dual-loop lower section and general evaporator pages)
  // fraction of time the evaporator fan runs pulsed, lower/only section
  std::string m_evapFanPulsedFraction;
  // total rated evaporator fan power when pulsed, W
  std::string m_evapFanPulsedPower;
  // fraction of time the upper-section evaporator fan runs pulsed
  std::string m_evapFanPulsedFractionFF;
  // upper-section evaporator fan power when pulsed, W
  std::string m_evapFanPulsedPowerFF;
  // evaporator exit superheat, F difference; dual-loop lower / general evaporator block
  std::string m_evapSuperheat;
  // EvapFinType of the only or lower evaporator
  int m_evapFinType = 0;
  // total rated evaporator fan power, W
  std::string m_evapFanPower;
  // rated evaporator air flow, cfm
  std::string m_evapAirFlow;
  // evaporator fan rated speed, rpm
  std::string m_evapFanRatedSpeed;
  // evaporator fan operating speed, rpm
  std::string m_evapFanSpeed;
  // evaporator fan motor efficiency, 0-1
  std::string m_evapFanEfficiency;
  // "Specify air-side area and heat transfer" of the only or lower evaporator
  int m_evapUserAirSide = 0;
  // evaporator fan "Cycle off with compressor"
  int m_evapFanOffWithCompressor = 0;
  // evaporator fan "Cycle off if door open"
  int m_evapFanOffDoorOpen = 0;
  // evaporator air-side effective area, ft2
  std::string m_evapUserArea;
  // evaporator air-side U-value, Btu/hr-ft2-F
  std::string m_evapUserUValue;

  // Evaporator tube and fin geometry (only or lower evaporator)
  // number of refrigerant circuits of the evaporator tube page
  int m_evapCircuits = 0;
  // number of tube rows normal to air flow
  int m_evapRowsNormal = 0;
  // number of tube rows deep
  int m_evapRowsDeep = 0;
  // tube pitch of the rows-deep line, in
  std::string m_evapPitchDeep;
  // evaporator tube OD, in
  std::string m_evapTubeOD;
  // tube pitch of the rows-normal-to-air-flow line, in
  std::string m_evapPitchNormal;
  // width of tube row, in
  std::string m_evapRowWidth;
  // evaporator tube wall thickness, in
  std::string m_evapTubeWall;
  // plain fin thermal conductivity, Btu/hr-ft-F
  std::string m_evapPlainFinConductivity;
  // plain-fin text stored in the file and not converted
  std::string m_evapPlainFinSpare;
  // plain fin thickness, in
  std::string m_evapPlainFinThickness;
  // fraction of tube width finned, plain fin
  std::string m_evapPlainFinFraction;
  // plain fins per inch
  std::string m_evapPlainFinsPerInch;
  // wavy fin pattern depth peak to valley, in
  std::string m_evapWavyFinDepth;
  // wavy fin thermal conductivity, Btu/hr-ft-F
  std::string m_evapWavyFinConductivity;
  // fraction of tube width finned, wavy fin
  std::string m_evapWavyFinFraction;
  // wavy-fin text stored and not converted
  std::string m_evapWavyFinSpare;
  // wavy fin thickness, in
  std::string m_evapWavyFinThickness;
  // wavy fins per inch
  std::string m_evapWavyFinsPerInch;
  // herringbone fin pattern depth peak to valley, in
  std::string m_evapBoneFinDepth;
  // fraction of tube width finned, herringbone fin
  std::string m_evapBoneFinFraction;
  // herringbone one-half wave length Xf, in
  std::string m_evapBoneHalfWave;
  // herringbone fin thermal conductivity, Btu/hr-ft-F
  std::string m_evapBoneFinConductivity;
  // herringbone-fin text stored and not converted
  std::string m_evapBoneFinSpare;
  // herringbone fin thickness, in
  std::string m_evapBoneFinThickness;
  // herringbone fins per inch
  std::string m_evapBoneFinsPerInch;

  // Upper-section evaporator (over / under model)
  // upper-section evaporator exit superheat, F difference
  std::string m_evapSuperheatFF;
  // upper-section evaporator total rated fan power, W
  std::string m_evapFanPowerFF;
  // upper-section evaporator rated air flow, cfm
  std::string m_evapAirFlowFF;
  // upper-section evaporator fan rated speed, rpm
  std::string m_evapFanRatedSpeedFF;
  // upper-section evaporator fan operating speed, rpm
  std::string m_evapFanSpeedFF;
  // upper-section evaporator fan efficiency, 0-1
  std::string m_evapFanEfficiencyFF;
  // EvapFinType of the upper-section evaporator
  int m_evapFinTypeFF = 0;
  // upper-section "Specify air-side area and heat transfer"
  int m_evapUserAirSideFF = 0;
  // upper-section evaporator fan "Cycle off with compressor"
  int m_evapFanOffWithCompressorFF = 0;
  // upper-section evaporator fan "Cycle off if door open"
  int m_evapFanOffDoorOpenFF = 0;
  // number of refrigerant circuits of the upper-section evaporator tube page
  int m_evapCircuitsFF = 0;
  // upper-section number of tube rows deep
  int m_evapRowsDeepFF = 0;
  // upper-section number of tube rows normal to air flow
  int m_evapRowsNormalFF = 0;
  // upper-section tube pitch of the rows-deep line, in
  std::string m_evapPitchDeepFF;
  // upper-section evaporator tube OD, in
  std::string m_evapTubeODFF;
  // upper-section tube pitch of the rows-normal line, in
  std::string m_evapPitchNormalFF;
  // upper-section width of tube row, in
  std::string m_evapRowWidthFF;
  // upper-section tube wall thickness, in
  std::string m_evapTubeWallFF;
  // upper-section fraction of tube width finned, plain fin
  std::string m_evapPlainFinFractionFF;
  // upper-section plain fin conductivity, Btu/hr-ft-F
  std::string m_evapPlainFinConductivityFF;
  // upper-section plain-fin text stored and not converted
  std::string m_evapPlainFinSpareFF;
  // upper-section plain fin thickness, in
  std::string m_evapPlainFinThicknessFF;
  // upper-section plain fins per inch
  std::string m_evapPlainFinsPerInchFF;
  // upper-section wavy fin pattern depth, in
  std::string m_evapWavyFinDepthFF;
  // upper-section fraction of tube width finned, wavy fin
  std::string m_evapWavyFinFractionFF;
  // upper-section wavy fin conductivity, Btu/hr-ft-F
  std::string m_evapWavyFinConductivityFF;
  // upper-section wavy-fin text stored and not converted
  std::string m_evapWavyFinSpareFF;
  // upper-section wavy fin thickness, in
  std::string m_evapWavyFinThicknessFF;
  // upper-section wavy fins per inch
  std::string m_evapWavyFinsPerInchFF;
  // upper-section herringbone fin pattern depth, in
  std::string m_evapBoneFinDepthFF;
  // upper-section fraction of tube width finned, herringbone
  std::string m_evapBoneFinFractionFF;
  // upper-section herringbone one-half wave length, in
  std::string m_evapBoneHalfWaveFF;
  // upper-section herringbone fin conductivity, Btu/hr-ft-F
  std::string m_evapBoneFinConductivityFF;
  // upper-section herringbone-fin text stored and not converted
  std::string m_evapBoneFinSpareFF;
  // upper-section herringbone fin thickness, in
  std::string m_evapBoneFinThicknessFF;
  // upper-section herringbone fins per inch
  std::string m_evapBoneFinsPerInchFF;
  // upper-section evaporator air-side effective area, ft2
  std::string m_evapUserAreaFF;
  // upper-section evaporator air-side U-value, Btu/hr-ft2-F
  std::string m_evapUserUValueFF;

  // Upright-with-interior-coil evaporator and its cold-wall tubing
  // EvapArrangement of the upright with interior coil
  int m_evapArrangementType2 = 0;
  // EvapFinType of the upright-with-interior-coil evaporator
  int m_type2FinType = 0;
  // type-2 evaporator fan power, W
  std::string m_type2FanPower;
  // type-2 evaporator fan motor efficiency
  std::string m_type2FanEfficiency;
  // type-2 evaporator total rated air flow, cfm
  std::string m_type2AirFlow;
  // type-2 "Specify air-side area and heat transfer"
  int m_type2UserAirSide = 0;
  // type-2 evaporator exit superheat, F difference
  std::string m_type2Superheat;
  // type-2 evaporator fan speed, rpm
  std::string m_type2FanSpeed;
  // type-2 evaporator fan "Cycle off with compressor"
  int m_type2FanOffWithCompressor = 0;
  // type-2 evaporator fan "Cycle off when door open"
  int m_type2FanOffDoorOpen = 0;
  // type-2 cold-wall liner conductivity, Btu/hr-ft-F
  std::string m_type2LinerConductivity;
  // type-2 cold-wall liner thickness, in
  std::string m_type2LinerThickness;
  // type-2 cold-wall top panel total area, ft2
  std::string m_type2TopArea;
  // type-2 top panel depth normal to tubes, in
  std::string m_type2TopDepth;
  // type-2 top panel number of tube legs
  int m_type2TopTubes = 0;
  // type-2 cold-wall tube OD, in
  std::string m_type2TubeOD;
  // type-2 cold-wall tube wall thickness, in
  std::string m_type2TubeWall;
  // type-2 back wall total area, ft2
  std::string m_type2BackArea;
  // type-2 back wall dimension normal to tubes, in
  std::string m_type2BackDimension;
  // type-2 back wall number of tube legs
  int m_type2BackTubes = 0;
  // type-2 side walls total area, ft2
  std::string m_type2SideArea;
  // type-2 side walls number of tube legs
  int m_type2SideTubes = 0;
  // type-2 side walls dimension normal to tubes, in
  std::string m_type2SideDimension;

  // Milk-cooler evaporator and its cold-wall tubing
  // EvapFinType of the milk-cooler evaporator
  int m_milkFinType = 0;
  // milk-cooler evaporator fan speed, rpm
  std::string m_milkFanSpeed;
  // milk-cooler evaporator rated fan power, W
  std::string m_milkFanPower;
  // milk-cooler evaporator fan motor efficiency
  std::string m_milkFanEfficiency;
  // milk-cooler evaporator total rated air flow, cfm
  std::string m_milkAirFlow;
  // milk-cooler evaporator exit superheat, F difference
  std::string m_milkSuperheat;
  // EvapArrangement of the milk cooler
  int m_evapArrangementMilk = 0;
  // milk-cooler evaporator fan rated speed, rpm; not in the input file
  std::string m_milkFanRatedSpeed;
  // milk-cooler evaporator fan "Cycle off with compressor"
  int m_milkFanOffWithCompressor = 0;
  // milk-cooler evaporator fan "Cycle off when door open"
  int m_milkFanOffDoorOpen = 0;
  // milk-cooler cold wall: wall choice
  int m_milkWallSide = 0;
  // milk-cooler cold-wall liner conductivity, Btu/hr-ft-F
  std::string m_milkLinerConductivity;
  // milk-cooler cold-wall liner thickness, in
  std::string m_milkLinerThickness;
  // milk-cooler front and rear walls total area, ft2
  std::string m_milkFrontArea;
  // milk-cooler front wall dimension normal to tubes, in
  std::string m_milkFrontDimension;
  // milk-cooler front wall number of tube legs
  int m_milkFrontTubes = 0;
  // milk-cooler side walls total area, ft2
  std::string m_milkSideArea;
  // milk-cooler side walls height normal to tubes, in
  std::string m_milkSideHeight;
  // milk-cooler side walls number of tube legs
  int m_milkSideTubes = 0;
  // milk-cooler cold-wall tube OD, in
  std::string m_milkTubeOD;
  // milk-cooler cold-wall tube wall thickness, in
  std::string m_milkTubeWall;

  // Upright evaporator definition
  // EvapFinType of the upright evaporator (CUpDef page)
  int m_uprightFinType = 0;
  // EvapArrangement of the upright evaporator page; the page always stores 0
  int m_evapArrangementUpright = 0;
  // upright evaporator fan rated speed, rpm
  std::string m_uprightFanRatedSpeed;
  // upright evaporator fan power, W
  std::string m_uprightFanPower;
  // upright evaporator total rated air flow, cfm
  std::string m_uprightAirFlow;
  // upright evaporator exit superheat, F difference
  std::string m_uprightSuperheat;
  // upright evaporator fan speed, rpm
  std::string m_uprightFanSpeed;
  // upright evaporator fan motor efficiency
  std::string m_uprightFanEfficiency;
  // upright evaporator fan "Cycle off with compressor"
  int m_uprightFanOffWithCompressor = 0;
  // upright evaporator fan "Cycle off when door open"
  int m_uprightFanOffDoorOpen = 0;

  // Cold-wall evaporator of the upright sheet (SI texts)
  // cold-wall evaporator of the upright sheet (page not reachable): area of first wall, m2
  std::string m_upNormalWallArea;
  // cold-wall evaporator of the upright sheet: number of tube legs, first wall
  int m_upNormalWallTubes = 0;
  // cold-wall evaporator of the upright sheet: width normal to the tubes, cm
  std::string m_upNormalWallWidth;
  // cold-wall evaporator of the upright sheet: liner conductivity, W/m-K
  std::string m_upNormalLinerConductivity;
  // cold-wall evaporator of the upright sheet: liner thickness, mm
  std::string m_upNormalLinerThickness;
  // cold-wall evaporator of the upright sheet: area of second wall, m2
  std::string m_upNormalWallArea2;
  // cold-wall evaporator of the upright sheet: number of tube legs, second wall
  int m_upNormalWallTubes2 = 0;
  // cold-wall evaporator of the upright sheet: width normal to the tubes, second wall, cm
  std::string m_upNormalWallWidth2;
  // cold-wall evaporator of the upright sheet: area of third wall, m2
  std::string m_upNormalWallArea3;
  // cold-wall evaporator of the upright sheet: number of tube legs, third wall
  int m_upNormalWallTubes3 = 0;
  // cold-wall evaporator of the upright sheet: width normal to the tubes, third wall, cm
  std::string m_upNormalWallWidth3;
  // cold-wall evaporator of the upright sheet: tube OD, mm
  std::string m_upNormalTubeOD;
  // cold-wall evaporator of the upright sheet: tube wall thickness, mm
  std::string m_upNormalTubeWall;

  // Horizontal bottle cooler evaporator and its cold-wall page (the cold-wall texts are SI)
  // horizontal bottle cooler evaporator arrangement flag
  int m_chestArrangement = 0;
  // EvapFinType of the horizontal bottle cooler evaporator
  int m_chestFinType = 0;
  // horizontal bottle cooler evaporator total rated fan power, W
  std::string m_chestFanPower;
  // horizontal bottle cooler evaporator rated air flow, cfm
  std::string m_chestAirFlow;
  // horizontal bottle cooler evaporator "Specify air-side area and heat transfer"; not converted
  int m_chestUserAirSide = 0;
  // horizontal bottle cooler evaporator exit superheat, F difference
  std::string m_chestSuperheat;
  // horizontal bottle cooler evaporator fan efficiency, 0-1
  std::string m_chestFanEfficiency;
  // horizontal bottle cooler evaporator fan "Cycle off with compressor"
  int m_chestFanOffWithCompressor = 0;
  // horizontal bottle cooler evaporator fan "Cycle off when door open"
  int m_chestFanOffDoorOpen = 0;
  // bottle-cooler cold-wall evaporator page (never added): exit superheat, C difference
  std::string m_chestColdWallSuperheat;
  // bottle-cooler cold-wall evaporator: area of bottom surface, m2
  std::string m_chestColdWallBottomArea;
  // bottle-cooler cold-wall evaporator: number of tube legs, bottom
  int m_chestColdWallBottomTubes = 0;
  // bottle-cooler cold-wall evaporator: bottom width normal to the tubes, cm
  std::string m_chestColdWallBottomWidth;
  // bottle-cooler cold-wall evaporator: total area of side walls, m2
  std::string m_chestColdWallSideArea;
  // bottle-cooler cold-wall evaporator: side width normal to the tubes, cm
  std::string m_chestColdWallSideWidth;
  // bottle-cooler cold-wall evaporator: liner conductivity, W/m-K
  std::string m_chestColdWallLinerConductivity;
  // bottle-cooler cold-wall evaporator: liner thickness, mm
  std::string m_chestColdWallLinerThickness;
  // bottle-cooler cold-wall evaporator: tube OD, mm
  std::string m_chestColdWallTubeOD;
  // bottle-cooler cold-wall evaporator: tube wall thickness, mm
  std::string m_chestColdWallTubeWall;
  // bottle-cooler cold-wall evaporator: number of tube legs, side walls
  int m_chestColdWallSideTubes = 0;

  // Dual-evaporator fresh-food section (natural convection; SI texts)
  // dual-evaporator fresh-food page: "Coldwall" radio
  int m_dualEvapColdwall = 0;
  // dual-evaporator fresh-food page: "Free-standing" radio
  int m_dualEvapFreeStanding = 0;
  // dual-evaporator page: area of first wall, m2
  std::string m_dualEvapWallArea;
  // dual-evaporator page: number of tube legs, first wall
  int m_dualEvapWallTubes = 0;
  // dual-evaporator page: width normal to the tubes, first wall, cm
  std::string m_dualEvapWallWidth;
  // dual-evaporator page: liner conductivity, W/m-K
  std::string m_dualEvapLinerConductivity;
  // dual-evaporator page: liner thickness, mm
  std::string m_dualEvapLinerThickness;
  // dual-evaporator page: area of second wall, m2
  std::string m_dualEvapWallArea2;
  // dual-evaporator page: number of tube legs, second wall
  int m_dualEvapWallTubes2 = 0;
  // dual-evaporator page: width normal to the tubes, second wall, cm
  std::string m_dualEvapWallWidth2;
  // dual-evaporator page: tube OD, mm
  std::string m_dualEvapTubeOD;
  // dual-evaporator page: tube wall thickness, mm
  std::string m_dualEvapTubeWall;
  // dual-evaporator page: area of plate, one side, m2
  std::string m_dualEvapPlateArea;
  // dual-evaporator page: number of tube legs of the plate
  int m_dualEvapPlateTubes = 0;
  // dual-evaporator page: plate width normal to the tubes, cm
  std::string m_dualEvapPlateWidth;
  // dual-evaporator page: exit superheat, C difference
  std::string m_dualEvapSuperheat;

  // One-door freezer-box evaporator (SI texts)
  // one-door freezer-box evaporator (page held by no sheet): exit superheat, C difference
  std::string m_iceBoxSuperheat;
  // one-door freezer-box evaporator: side choice
  int m_iceBoxSide = 0;
  // one-door freezer-box evaporator input 3
  std::string m_iceBoxValue3;
  // one-door freezer-box evaporator input 4
  std::string m_iceBoxValue4;
  // one-door freezer-box: depth, cm
  std::string m_iceBoxDepth;
  // one-door freezer-box: height, cm
  std::string m_iceBoxHeight;
  // one-door freezer-box: width, cm
  std::string m_iceBoxWidth;
  // one-door freezer-box evaporator input 8
  std::string m_iceBoxValue8;
  // one-door freezer-box evaporator input 9
  std::string m_iceBoxValue9;
  // one-door freezer-box: tube hydraulic diameter, mm
  std::string m_iceBoxTubeDiameter;
  // one-door freezer-box option; stored, not converted
  int m_iceBoxOption = 0;
  // one-door freezer-box: total tubing length, cm
  std::string m_iceBoxTubingLength;
  // one-door freezer-box: tubing on the top
  int m_iceBoxTop = 0;
  // one-door freezer-box: tubing on the left side
  int m_iceBoxLeftSide = 0;
  // one-door freezer-box: tubing on the right side
  int m_iceBoxRightSide = 0;
  // one-door freezer-box option int; not in the input file
  int m_iceBoxFlag4 = 0;
  // one-door freezer-box option int; not in the input file
  int m_iceBoxFlag5 = 0;
  // one-door freezer-box option int; not in the input file
  int m_iceBoxFlag6 = 0;
  // one-door freezer-box: top surface distance, cm
  std::string m_iceBoxTopDistance;
  // one-door freezer-box: left side distance, cm
  std::string m_iceBoxLeftDistance;
  // one-door freezer-box: right side distance, cm
  std::string m_iceBoxRightDistance;
  // one-door freezer-box factor text; not in the input file
  std::string m_iceBoxScaleA;
  // one-door freezer-box factor text; not in the input file
  std::string m_iceBoxScaleB;
  // one-door freezer-box factor text; not in the input file
  std::string m_iceBoxScaleC;

  // Interchanger
  // "Specify inlet temperature" of the interchanger
  int m_ihxSpecifyInlet = 0;
  // compressor shell inlet temperature, F
  std::string m_ihxShellInletTemp;
  // interchanger effectiveness 0-1 of the upper section
  std::string m_ihxEffectivenessFF;
  // interchanger effectiveness 0-1 of the only or lower loop
  std::string m_ihxEffectiveness;
  // interchanger text
  std::string m_ihxValue5;
  // interchanger option
  int m_ihxFlag = 0;
  // interchanger text
  std::string m_ihxValue7;
  // interchanger text
  std::string m_ihxValue8;

  // Condenser definition (only or lower condenser)
  // rated condenser fan power, W
  std::string m_condFanPower;
  // condenser fan motor efficiency, 0-1
  std::string m_condFanEfficiency;
  // condenser fan rated speed, rpm; divides the operating speed in the air-flow scaling
  std::string m_condFanRatedSpeed;
  // rated condenser air flow, cfm
  std::string m_condAirFlow;
  // condenser fan operating speed, rpm
  std::string m_condFanSpeed;
  // CondenserFinType of the only or lower condenser
  int m_condFinType = 0;
  // condenser exit subcooling, F difference
  std::string m_subcooling;
  // CondenserConfig of the only or lower condenser
  int m_condConfig = 0;
  // "Specify air-side area and heat transfer" of the only or lower condenser
  int m_condUserAirSide = 0;
  // condenser air-side effective area, ft2
  std::string m_condUserArea;
  // condenser air-side U-value, Btu/hr-ft2-F
  std::string m_condUserUValue;

  // Wire-and-tube condenser
  // wire-and-tube condenser: number of tube rows along the W direction (rows along the air flow)
  int m_wireRowsW = 0;
  // wire-and-tube condenser: number of tube rows along the H direction (rows normal to the air
  // flow)
  int m_wireRowsH = 0;
  // wire-and-tube condenser tube OD, in
  std::string m_wireTubeOD;
  // wire-and-tube condenser tube wall thickness, in
  std::string m_wireTubeWall;
  // length of tube along the L direction, in
  std::string m_wireTubeLength;
  // wire-and-tube condenser tube pitch of the W-direction rows (rows along the air flow), in
  std::string m_wirePitchW;
  // wire-and-tube condenser tube pitch of the H-direction rows (rows normal to the air flow), in
  std::string m_wirePitchH;
  // wire-and-tube condenser: "W-direction" radio
  int m_wireDirection = 0;
  // fraction of air through the wire-and-tube exchanger
  std::string m_wireAirFraction;
  // wire diameter, in
  std::string m_wireDiameter;
  // wire thermal conductivity, Btu/hr-ft-F
  std::string m_wireConductivity;
  // wire length, in
  std::string m_wireLength;
  // number of wires on one side
  int m_wireCount = 0;
  // wire fin page: "Wires on one side only"
  int m_wireOneSide = 0;
  // wire pitch text
  std::string m_wirePitch;

  // Plate-fin condenser and its fins
  // number of refrigerant circuits of the plate-fin condenser page
  int m_condCircuits = 0;
  // fraction of air through the condenser
  std::string m_condAirFraction;
  // plate-fin condenser number of rows along air flow
  int m_condRowsAlongFlow = 0;
  // plate-fin condenser number of tubes normal to air flow
  int m_condTubesNormal = 0;
  // plate-fin condenser tube OD, in
  std::string m_condTubeOD;
  // plate-fin condenser tube pitch along the air flow, in
  std::string m_condPitchAlongFlow;
  // plate-fin condenser tube pitch normal to the air flow, in
  std::string m_condPitchNormal;
  // plate-fin condenser tube wall thickness, in
  std::string m_condTubeWall;
  // plate-fin condenser width of tube row, in
  std::string m_condRowWidth;
  // fraction of tube finned, wavy fin
  std::string m_condWavyFinFraction;
  // wavy fin thermal conductivity, Btu/hr-ft-F
  std::string m_condWavyFinConductivity;
  // wavy fin pattern depth peak to valley, in
  std::string m_condWavyFinDepth;
  // wavy-fin text stored and not converted
  std::string m_condWavyFinSpare;
  // wavy fin thickness, in
  std::string m_condWavyFinThickness;
  // condenser wavy fins per inch
  std::string m_condWavyFinsPerInch;
  // fraction of tube finned, slit fin
  std::string m_condSlitFinFraction;
  // slit height Sh, in
  std::string m_condSlitHeight;
  // slit fin thermal conductivity, Btu/hr-ft-F
  std::string m_condSlitFinConductivity;
  // number of slits per row
  int m_condSlitsPerRow = 0;
  // slit-fin text stored and not converted
  std::string m_condSlitFinSpare;
  // slit fin thickness, in
  std::string m_condSlitFinThickness;
  // slit width Sw, in
  std::string m_condSlitWidth;
  // condenser slit fins per inch
  std::string m_condSlitFinsPerInch;
  // fraction of tube finned, plain fin
  std::string m_condPlainFinFraction;
  // plain fin thermal conductivity, Btu/hr-ft-F
  std::string m_condPlainFinConductivity;
  // plain-fin text stored and not converted
  std::string m_condPlainFinSpare;
  // plain fin thickness, in
  std::string m_condPlainFinThickness;
  // condenser plain fins per inch
  std::string m_condPlainFinsPerInch;
  // herringbone fin pattern depth, in
  std::string m_condBoneFinDepth;
  // fraction of tube width finned, herringbone
  std::string m_condBoneFinFraction;
  // herringbone fin thermal conductivity, Btu/hr-ft-F
  std::string m_condBoneFinConductivity;
  // herringbone-fin text stored and not converted
  std::string m_condBoneFinSpare;
  // herringbone fin thickness, in
  std::string m_condBoneFinThickness;
  // herringbone one-half wavelength Xf, in
  std::string m_condBoneHalfWave;
  // condenser herringbone fins per inch
  std::string m_condBoneFinsPerInch;

  // Static condenser (SI texts)
  // static condenser page (never added): length of wires, cm
  std::string m_staticWireLength;
  // static condenser: number of wires
  int m_staticWireCount = 0;
  // static condenser: tube outer diameter, mm
  std::string m_staticTubeOD;
  // static condenser: tube pitch, cm
  std::string m_staticTubePitch;
  // static condenser: number of tube rows
  int m_staticTubeRows = 0;
  // static condenser: wall thickness, mm
  std::string m_staticTubeWall;
  // static condenser: width of tube row, cm
  std::string m_staticRowWidth;
  // static condenser: wire thermal conductivity, W/m-K
  std::string m_staticWireConductivity;
  // static condenser: wire diameter, mm
  std::string m_staticWireDiameter;
  // static condenser "Wires on one side only"; forced to 0 after a read unless 0 or 1
  int m_staticWiresOneSide = 0;

  // Hot-wall condenser (SI texts)
  // hot-wall condenser: total area, m2
  std::string m_hotWallArea;
  // hot-wall condenser: thermal conductivity, W/m-K
  std::string m_hotWallConductivity;
  // hot-wall condenser: number of legs
  int m_hotWallLegs = 0;
  // hot-wall condenser: thickness of liner, mm
  std::string m_hotWallLinerThickness;
  // hot-wall condenser: tube OD, mm
  std::string m_hotWallTubeOD;
  // hot-wall condenser: number of other hot walls, 0-2
  int m_hotWallOtherCount = 0;
  // hot-wall condenser: length of tubing on the wall, m
  std::string m_hotWallTubingLength;
  // hot-wall condenser: tube wall thickness, mm
  std::string m_hotWallTubeWall;
  // hot-wall condenser: width of side normal to tubes, cm
  std::string m_hotWallSideWidth;
  // hot-wall condenser, first additional wall: total area, m2
  std::string m_otherWallArea1;
  // hot-wall condenser, second additional wall: total area, m2
  std::string m_otherWallArea2;
  // hot-wall condenser, first additional wall: number of legs
  int m_otherWallLegs1 = 0;
  // hot-wall condenser, second additional wall: number of legs
  int m_otherWallLegs2 = 0;
  // hot-wall condenser, first additional wall: length of tubing on the wall, m
  std::string m_otherWallTubingLength1;
  // hot-wall condenser, second additional wall: length of tubing on the wall, m
  std::string m_otherWallTubingLength2;
  // hot-wall condenser, first additional wall: width of side normal to tubes, cm
  std::string m_otherWallWidth1;
  // hot-wall condenser, second additional wall: width of side normal to tubes, cm
  std::string m_otherWallWidth2;

  // Microchannel condenser with louver fin
  // microchannel condenser: number of rows along air flow
  int m_microRowsAlongFlow = 0;
  // microchannel condenser tube pitch, in
  std::string m_microTubePitch;
  // hydraulic diameter of the flow channels, in
  std::string m_microHydraulicDiameter;
  // fraction of air through the microchannel exchanger
  std::string m_microAirFraction;
  // microchannel width of tube row, in
  std::string m_microRowWidth;
  // microchannel condenser: number of flow channels per tube
  int m_microChannels = 0;
  // microchannel condenser: number of rows normal to air flow
  int m_microRowsNormal = 0;
  // microchannel second pitch, in
  std::string m_microPitch;
  // outer width of tube, in
  std::string m_microTubeWidth;
  // height of tube, in
  std::string m_microTubeHeight;
  // louver angle, deg
  std::string m_louverAngle;
  // louver fin pitch Fp, in
  std::string m_louverFinPitch;
  // louver fin thickness, in
  std::string m_louverFinThickness;
  // louver length L1, in
  std::string m_louverLength;
  // louver pitch Lp, in
  std::string m_louverPitch;
  // louver fin thermal conductivity, Btu/hr-ft-F
  std::string m_louverFinConductivity;

  // Upper-section condenser
  // upper-section condenser air-side effective area, ft2
  std::string m_condUserAreaFF;
  // upper-section condenser air-side U-value, Btu/hr-ft2-F
  std::string m_condUserUValueFF;
  // upper-section rated condenser fan power, W
  std::string m_condFanPowerFF;
  // upper-section condenser fan motor efficiency
  std::string m_condFanEfficiencyFF;
  // upper-section condenser fan rated speed, rpm
  std::string m_condFanRatedSpeedFF;
  // upper-section rated condenser air flow, cfm
  std::string m_condAirFlowFF;
  // upper-section condenser fan operating speed, rpm
  std::string m_condFanSpeedFF;
  // upper-section condenser exit subcooling, F difference
  std::string m_subcoolingFF;
  // CondenserConfig of the upper-section condenser
  int m_condConfigFF = 0;
  // CondenserFinType of the upper-section condenser
  int m_condFinTypeFF = 0;
  // upper-section "Specify air-side area and heat transfer"
  int m_condUserAirSideFF = 0;
  // upper-section wire-and-tube number of tube rows along the W direction
  int m_wireRowsWFF = 0;
  // upper-section fraction of air through the wire-and-tube exchanger
  std::string m_wireAirFractionFF;
  // upper-section wire-and-tube tube OD, in
  std::string m_wireTubeODFF;
  // upper-section wire-and-tube "W-direction" radio
  int m_wireDirectionFF = 0;
  // upper-section wire-and-tube tube pitch of the W-direction rows, in
  std::string m_wirePitchWFF;
  // upper-section wire-and-tube tube pitch of the H-direction rows, in
  std::string m_wirePitchHFF;
  // upper-section wire-and-tube number of tube rows along the H direction
  int m_wireRowsHFF = 0;
  // upper-section wire-and-tube tube wall thickness, in
  std::string m_wireTubeWallFF;
  // upper-section length of tube along L, in
  std::string m_wireTubeLengthFF;
  // upper-section wire diameter, in
  std::string m_wireDiameterFF;
  // upper-section wire thermal conductivity, Btu/hr-ft-F
  std::string m_wireConductivityFF;
  // upper-section wire length, in
  std::string m_wireLengthFF;
  // upper-section number of wires on one side
  int m_wireCountFF = 0;
  // upper-section wire fin page: "Wires on one side only"
  int m_wireOneSideFF = 0;
  // upper-section wire pitch text
  std::string m_wirePitchFF;
  // upper-section fraction of air through the condenser
  std::string m_condAirFractionFF;
  // number of refrigerant circuits of the upper-section plate-fin condenser page
  int m_condCircuitsFF = 0;
  // upper-section plate-fin number of rows along air flow
  int m_condRowsAlongFlowFF = 0;
  // upper-section plate-fin number of tubes normal to air flow
  int m_condTubesNormalFF = 0;
  // upper-section plate-fin tube OD, in
  std::string m_condTubeODFF;
  // upper-section plate-fin tube pitch along the air flow, in
  std::string m_condPitchAlongFlowFF;
  // upper-section plate-fin tube pitch normal to the air flow, in
  std::string m_condPitchNormalFF;
  // upper-section tube wall thickness, in
  std::string m_condTubeWallFF;
  // upper-section width of tube row, in
  std::string m_condRowWidthFF;
  // upper-section plain fin fraction of tube finned
  std::string m_condPlainFinFractionFF;
  // upper-section plain fin conductivity, Btu/hr-ft-F
  std::string m_condPlainFinConductivityFF;
  // upper-section plain-fin text stored and not converted
  std::string m_condPlainFinSpareFF;
  // upper-section plain fin thickness, in
  std::string m_condPlainFinThicknessFF;
  // upper-section plain fins per inch
  std::string m_condPlainFinsPerInchFF;
  // upper-section wavy fin fraction of tube finned
  std::string m_condWavyFinFractionFF;
  // upper-section wavy fin conductivity, Btu/hr-ft-F
  std::string m_condWavyFinConductivityFF;
  // upper-section wavy fin pattern depth, in
  std::string m_condWavyFinDepthFF;
  // upper-section wavy-fin text stored and not converted
  std::string m_condWavyFinSpareFF;
  // upper-section wavy fin thickness, in
  std::string m_condWavyFinThicknessFF;
  // upper-section wavy fins per inch
  std::string m_condWavyFinsPerInchFF;
  // upper-section slit fin fraction finned
  std::string m_condSlitFinFractionFF;
  // upper-section slit height, in
  std::string m_condSlitHeightFF;
  // upper-section slit fin conductivity, Btu/hr-ft-F
  std::string m_condSlitFinConductivityFF;
  // upper-section number of slits per row
  int m_condSlitsPerRowFF = 0;
  // upper-section slit-fin text stored and not converted
  std::string m_condSlitFinSpareFF;
  // upper-section slit fin thickness, in
  std::string m_condSlitFinThicknessFF;
  // upper-section slit width, in
  std::string m_condSlitWidthFF;
  // upper-section slit fins per inch
  std::string m_condSlitFinsPerInchFF;
  // upper-section herringbone fin depth, in
  std::string m_condBoneFinDepthFF;
  // upper-section herringbone fin fraction finned
  std::string m_condBoneFinFractionFF;
  // upper-section herringbone fin conductivity, Btu/hr-ft-F
  std::string m_condBoneFinConductivityFF;
  // upper-section herringbone-fin text stored and not converted
  std::string m_condBoneFinSpareFF;
  // upper-section herringbone fin thickness, in
  std::string m_condBoneFinThicknessFF;
  // upper-section herringbone one-half wavelength, in
  std::string m_condBoneHalfWaveFF;
  // upper-section herringbone fins per inch
  std::string m_condBoneFinsPerInchFF;
  // upper-section microchannel tube pitch, in
  std::string m_microTubePitchFF;
  // upper-section microchannel number of rows along air flow
  int m_microRowsAlongFlowFF = 0;
  // upper-section hydraulic diameter of the flow channels, in
  std::string m_microHydraulicDiameterFF;
  // upper-section fraction of air through the microchannel exchanger
  std::string m_microAirFractionFF;
  // upper-section microchannel width of tube row, in
  std::string m_microRowWidthFF;
  // upper-section number of flow channels per tube
  int m_microChannelsFF = 0;
  // upper-section microchannel number of rows normal to air flow
  int m_microRowsNormalFF = 0;
  // upper-section microchannel second pitch, in
  std::string m_microPitchFF;
  // upper-section outer width of tube, in
  std::string m_microTubeWidthFF;
  // upper-section height of tube, in
  std::string m_microTubeHeightFF;
  // upper-section louver angle, deg
  std::string m_louverAngleFF;
  // upper-section louver fin pitch, in
  std::string m_louverFinPitchFF;
  // upper-section louver fin thickness, in
  std::string m_louverFinThicknessFF;
  // upper-section louver length, in
  std::string m_louverLengthFF;
  // upper-section louver pitch, in
  std::string m_louverPitchFF;
  // upper-section louver fin conductivity, Btu/hr-ft-F
  std::string m_louverFinConductivityFF;

  // Compressor selection and multipliers
  // chosen compressor map file name of the only or lower-loop compressor
  std::string m_mapFile;
  // 1-based row of m_mapFile in the map list
  int m_mapListIndex = 0;
  // 1 when m_mapFile was chosen in the list
  int m_mapChosen = 0;
  // chosen map file of the upper-section compressor
  std::string m_mapFileFF;
  // 1-based row of m_mapFileFF
  int m_mapListIndexFF = 0;
  // 1 when m_mapFileFF was chosen
  int m_mapChosenFF = 0;
  // capacity multiplier of the only or lower-loop compressor
  std::string m_capacityMult;
  // power multiplier of the only or lower-loop compressor
  std::string m_powerMult;
  // speed multiplier of the only or lower-loop compressor
  std::string m_speedMult;
  // capacity multiplier of the upper-section compressor
  std::string m_capacityMultFF;
  // power multiplier of the upper-section compressor
  std::string m_powerMultFF;
  // speed multiplier of the upper-section compressor
  std::string m_speedMultFF;

  // Compressor map staging block
  // map staging block: number of evaporator temperatures (map columns) in use
  int m_cmpEvapColumns = 0;
  // map staging block: number of condenser temperatures (map rows) in use
  int m_cmpCondRows = 0;
  // map staging block: manufacturer text
  std::string m_cmpManufacturer;
  // map staging block: model text
  std::string m_cmpModel;
  // map staging block: nominal capacity text
  std::string m_cmpCapacityText;
  // map staging block: fourth text of the map file, shown in the EER column of the map lists
  std::string m_cmpEER;
  // map staging block: speed text, rpm
  std::string m_cmpSpeed;
  // map staging block: voltage text
  std::string m_cmpVoltage;
  // map staging block: 1 = the evaporator-side rating value is a suction temperature, 0 = a
  // superheat; copied to the document by the conversion
  int m_cmpSuctionIsTemperature = 0;
  // map staging block: 1 = the condenser-side rating value is a liquid temperature, 0 = a
  // subcooling; copied to the document
  int m_cmpLiquidIsTemperature = 0;
  // map staging block: superheat or suction temperature text; converted to the document without
  // factor
  std::string m_cmpSuctionValue;
  // map staging block: subcooling or liquid temperature text; converted to the document without
  // factor
  std::string m_cmpLiquidValue;
  // map staging block: RefrigerantIndex of the map
  int m_cmpRefrigerant = 0;
  // map staging block: 1 = English units (F, Btuh, W)
  int m_cmpEnglishUnits = 0;
  // map staging block: 1 = SI units (C, Kcalh, W)
  int m_cmpSIUnits = 0;
  // map staging block: capacity cells, 6 condenser rows x 8 evaporator columns, row-major
  std::array<std::string, 48> m_cmpCapacity;
  // map staging block: condenser temperatures as 6 pairs (capacity-table row text, power-table row
  // text)
  std::array<std::string, 12> m_cmpCondTemp;
  // map staging block: evaporator temperatures (column headings)
  std::array<std::string, 8> m_cmpEvapTemp;
  // map staging block: power cells in W, 6 x 8 row-major
  std::array<std::string, 48> m_cmpPower;

  // Active compressor map block
  // active compressor block: capacity cells of the current map
  std::array<std::string, 48> m_mapCapacity;
  // active compressor block: power cells of the current map
  std::array<std::string, 48> m_mapPower;
  // active compressor block: evaporator temperatures
  std::array<std::string, 8> m_mapEvapTemp;
  // active compressor block: condenser temperatures of the capacity rows
  std::array<std::string, 6> m_mapCondTemp;
  // active compressor block: condenser temperatures of the power rows
  std::array<std::string, 6> m_mapCondTempPower;

  // Numeric maps of the only (or lower) and the upper compressor, in the map's own units
  // (temperatures F or C, capacity Btu/hr or kCal/hr, power W); filled from the active block
  // by StoreCompressorMapValues, not stored in the input file.
  std::array<double, 6> m_mapCondTempValue{};
  std::array<double, 8> m_mapEvapTempValue{};
  std::array<std::array<double, 8>, 6> m_mapCapacityValue{};
  std::array<std::array<double, 8>, 6> m_mapPowerValue{};
  std::array<double, 6> m_mapCondTempValueFF{};
  std::array<double, 8> m_mapEvapTempValueFF{};
  std::array<std::array<double, 8>, 6> m_mapCapacityValueFF{};
  std::array<std::array<double, 8>, 6> m_mapPowerValueFF{};

  // Cabinet design
  // CabinetType 1..9
  int m_nCabinetType = 0;
  // model name ("Model Number"), also the title of the current input file
  std::string m_strFileTitle;
  // cabinet dimension, in
  std::string m_cabinetDimension;
  // depth of insulated cabinet, in
  std::string m_cabinetDepth;
  // height of insulated cabinet, in
  std::string m_cabinetHeight;
  // inner material thickness, in
  std::string m_innerThickness;
  // inner material conductivity, Btu/hr-ft-F
  std::string m_innerConductivity;
  // exterior material thickness, in
  std::string m_exteriorThickness;
  // exterior material conductivity, Btu/hr-ft-F
  std::string m_exteriorConductivity;
  // width of insulated cabinet, in
  std::string m_cabinetWidth;
  // number of door sections
  int m_doorSections = 0;

  // Temperatures
  // room air temperature, F
  std::string m_tempRoomAir;
  // compressor compartment air temperature, F
  std::string m_tempCompressorCompartment;
  // condenser entering-air temperature, F; the Temperatures page does not edit it (the workbook
  // reader and the input file set it)
  std::string m_tempCondenserAir;
  // low-temperature (lower) compartment or cabinet temperature, F
  std::string m_tempLowCompartment;
  // medium-temperature (upper) compartment temperature, F
  std::string m_tempMediumCompartment;
  // temperature text, F
  std::string m_tempAuxiliary2;

  // Compartments, walls and housing
  // compressor compartment depth, in
  std::string m_compartmentDepth;
  // height of compressor compartment, in
  std::string m_compartmentHeight;
  // width of compressor compartment, in
  std::string m_compartmentWidth;
  // compressor compartment fourth dimension, in
  std::string m_compartmentLength;
  // compressor compartment is part of the cabinet; set to 1 for cabinet types 4-7 after a read
  int m_compartmentInCabinet = 0;
  // compressor compartment location choice
  int m_compartmentLocation = 0;
  // dividing wall thickness, in
  std::string m_dividingWallThickness;
  // second dividing wall thickness, in
  std::string m_dividingWallThickness2;
  // third dividing wall thickness, in
  std::string m_dividingWallThickness3;
  // storage volume, cu-ft; converted to m3
  std::string m_storageVolumeUpper;
  // storage volume, cu-ft; converted to m3
  std::string m_storageVolume;
  // cabinet wall resistivity, hr-ft2-F/Btu-in
  std::string m_wallResistivity;
  // fraction of bottom wall over the compartment
  std::string m_bottomOverCompartment;
  // compartment walls option
  int m_wallsFlag = 0;
  // lower section back wall thickness, in
  std::string m_lowerBackThickness;
  // lower section back wall resistivity
  std::string m_lowerBackResistivity;
  // lower section bottom wall thickness, in
  std::string m_lowerBottomThickness;
  // lower section bottom wall resistivity
  std::string m_lowerBottomResistivity;
  // lower section wall edge dimension, in
  std::string m_lowerEdgeValue;
  // lower section wall edge resistivity
  std::string m_lowerEdgeResistivity;
  // lower section edge heat leak, Btu/hr-ft-100F
  std::string m_lowerEdgeHeatLeak;
  // lower section penetration heat, Btu/hr
  std::string m_lowerPenetrationHeat;
  // lower section side wall thickness, in
  std::string m_lowerSideThickness;
  // lower section side wall resistivity
  std::string m_lowerSideResistivity;
  // lower section top (mullion side) wall thickness, in
  std::string m_lowerTopThickness;
  // lower section top wall resistivity
  std::string m_lowerTopResistivity;
  // lower section front dimension, in
  std::string m_lowerFrontValue;
  // lower section resistivity
  std::string m_lowerResistivity;
  // lower section flange heat leak, Btu/hr-ft-100F
  std::string m_lowerFlangeHeatLeak;
  // upper section back wall thickness, in
  std::string m_upperBackThickness;
  // upper section back wall resistivity
  std::string m_upperBackWallResistivity;
  // upper section bottom wall thickness, in
  std::string m_upperBottomThickness;
  // upper section bottom wall resistivity
  std::string m_upperBottomResistivity;
  // upper section wall edge dimension, in
  std::string m_upperEdgeValue;
  // upper section wall edge resistivity
  std::string m_upperEdgeResistivity;
  // upper section edge heat leak, Btu/hr-ft-100F
  std::string m_upperEdgeHeatLeak;
  // upper section penetration heat, Btu/hr
  std::string m_upperPenetrationHeat;
  // upper section side wall thickness, in
  std::string m_upperSideThickness;
  // upper section side wall resistivity
  std::string m_upperSideResistivity;
  // upper section top wall thickness, in
  std::string m_upperTopThickness;
  // upper section top wall resistivity
  std::string m_upperTopResistivity;
  // upper section front dimension, in
  std::string m_upperFrontValue;
  // upper section resistivity
  std::string m_upperResistivity;
  // upper section flange heat leak, Btu/hr-ft-100F
  std::string m_upperFlangeHeatLeak;
  // single-section cabinet back wall thickness, in
  std::string m_cabBackThickness;
  // single-section back wall resistivity
  std::string m_cabBackResistivity;
  // single-section bottom wall thickness, in
  std::string m_cabBottomThickness;
  // single-section bottom wall resistivity
  std::string m_cabBottomResistivity;
  // single-section wall edge dimension, in
  std::string m_cabEdgeValue;
  // single-section wall edge resistivity
  std::string m_cabEdgeResistivity;
  // single-section edge heat leak, Btu/hr-ft-100F
  std::string m_cabEdgeHeatLeak;
  // single-section penetration heat leak, Btu/hr
  std::string m_cabPenetrationHeat;
  // single-section side wall thickness, in
  std::string m_cabSideThickness;
  // single-section side wall resistivity
  std::string m_cabSideResistivity;
  // single-section top wall thickness, in
  std::string m_cabTopThickness;
  // single-section top wall resistivity
  std::string m_cabTopResistivity;
  // single-section front dimension, in
  std::string m_cabFrontValue;
  // bottle-cooler refrigeration compartment resistivity text
  std::string m_bottleTopResistivity;
  // bottle-cooler bottom wall thickness, in
  std::string m_bottleBottomThickness;
  // fraction of top area insulated
  std::string m_bottleTopInsulatedFraction;
  // single-section flange heat leak, Btu/hr-ft-100F
  std::string m_cabFlangeHeatLeak;
  // distance to outside top surface, in
  std::string m_topDistance;
  // distance to the upper-section outside side surface, in
  std::string m_sideDistanceFF;
  // separator wall resistivity, hr-ft2-F/Btu-in
  std::string m_mullionWallResistivity;
  // separator wall average thickness, in
  std::string m_mullionWallThickness;
  // exterior surface area of the evaporator coil housing, ft2
  std::string m_housingArea;
  // housing insulation resistivity, hr-ft2-F/Btu-in
  std::string m_housingResistivity;
  // housing insulation thickness, in
  std::string m_housingThickness;
  // fraction of top area covered
  std::string m_housingTopFraction;
  // cabinet cold-wall flag: for the milk cooler a top stationary member instead of an evaporator
  // housing
  int m_coldWallCabinet = 0;

  // Doors, mullions and door openings
  // Door counts written by the door pages on Next and Finish; not in the input file: the
  // cabinet's full-height and half doors, and the door units (a full door 1, a pair of half
  // doors 2, per column) of the lower and upper sections of the over / under model.
  int m_nFullDoors = 0;
  int m_nHalfDoors = 0;
  int m_nDoorUnitsLower = 0;
  int m_nDoorUnitsUpper = 0;
  // door-layout flag of the door pages, group A, item 1; stored in the file from version 3
  int m_doorFlagA1 = 0;
  // door-layout flag, group A, item 2
  int m_doorFlagA2 = 0;
  // door-layout flag, group A, item 3
  int m_doorFlagA3 = 0;
  // door-layout flag, group A, item 4
  int m_doorFlagA4 = 0;
  // door flag set by the Cabinet Design page when it finishes, item 1
  int m_doorFlagB1 = 0;
  // door flag set by the Cabinet Design page when it finishes, item 2
  int m_doorFlagB2 = 0;
  // door flag set by the Cabinet Design page when it finishes, item 3
  int m_doorFlagB3 = 0;
  // door flag set by the Cabinet Design page when it finishes, item 4
  int m_doorFlagB4 = 0;
  // door-layout flag, group C, item 1
  int m_doorFlagC1 = 0;
  // door-layout flag, group C, item 2
  int m_doorFlagC2 = 0;
  // mullion flag : the door layout has a vertical mullion (adds the Door Mullions page)
  int m_hasVerticalMullion = 0;
  // mullion flag : the door layout has a horizontal mullion (adds the Door Mullions page)
  int m_hasHorizontalMullion = 0;
  // door flag, group D, item 1; File New leaves it unchanged
  int m_doorFlagD1 = 0;
  // door flag, group D, item 2
  int m_doorFlagD2 = 0;
  // door flag, group D, item 3
  int m_doorFlagD3 = 0;
  // door flag, group D, item 4
  int m_doorFlagD4 = 0;
  // vertical mullion thickness, in
  std::string m_verticalMullionThickness;
  // vertical mullion width, in
  std::string m_verticalMullionWidth;
  // vertical mullion fraction text
  std::string m_verticalMullionFraction;
  // horizontal mullion thickness, in
  std::string m_horizontalMullionThickness;
  // horizontal mullion height, in
  std::string m_horizontalMullionHeight;
  // horizontal mullion fraction text
  std::string m_horizontalMullionFraction;
  // mullion text
  std::string m_mullionValue;
  // mullion resistivity, hr-ft2-F/Btu-in
  std::string m_mullionResistivity;
  // lower section (or cabinet) thermal-break heat leak, Btu/hr-ft-100F
  std::string m_breakerHeatLower;
  // upper section thermal-break heat leak, Btu/hr-ft-100F
  std::string m_breakerHeatUpper;
  // lower section gasket heat leak, Btu/hr-ft-100F
  std::string m_gasketHeatLower;
  // upper section gasket heat leak, Btu/hr-ft-100F
  std::string m_gasketHeatUpper;
  // fraction of cabinet air exchanged per opening, 0-1
  std::string m_airExchangeFraction;
  // door openings per hour
  std::string m_openingsPerHour;
  // room relative humidity, %; edited on the Temperatures page and the door pages
  std::string m_roomHumidity;
  // front door section separation, in
  std::string m_frontDoorSectionSeparation;
  // average time a door is open, s
  std::string m_openTime;
  // front door height, in
  std::string m_frontDoorHeight;
  // back solid door resistivity, hr-ft2-F/Btu-in
  std::string m_backDoorResistivity;
  // back door average thickness, in
  std::string m_backDoorThickness;
  // front door average thickness, in
  std::string m_frontDoorThickness;
  // front solid door resistivity, hr-ft2-F/Btu-in
  std::string m_frontDoorResistivity;
  // back glass-pack U-value, Btu/hr-ft2-F
  std::string m_backGlassUValue;
  // front glass-pack U-value, Btu/hr-ft2-F
  std::string m_frontGlassUValue;
  // back door height, in
  std::string m_backDoorHeight;
  // back door section separation, in
  std::string m_backDoorSectionSeparation;
  // front half-door separation, in
  std::string m_frontHalfDoorSeparation;
  // back door width, in
  std::string m_backDoorWidth;
  // back half-door separation, in
  std::string m_backHalfDoorSeparation;
  // front door width, in
  std::string m_frontDoorWidth;
  // front glass door frame width, in
  std::string m_frontFrameWidth;
  // back glass door frame width, in
  std::string m_backFrameWidth;
  // door-layout code, cabinet types 1-3, front
  int m_doorLayout1 = 0;
  // door-layout code, cabinet type 4, front
  int m_doorLayout4 = 0;
  // door-layout code, cabinet types 6-7, front
  int m_doorLayout6 = 0;
  // door-layout code, cabinet type 8, front
  int m_doorLayout8 = 0;
  // door-layout code, cabinet type 5, front
  int m_doorLayout5 = 0;
  // door-layout code, cabinet type 9, front
  int m_doorLayout9 = 0;
  // door-layout code, cabinet types 1-3, back
  int m_doorLayoutBack1 = 0;
  // door-layout code, cabinet type 4, back
  int m_doorLayoutBack4 = 0;
  // door-layout code, cabinet types 6-7, back
  int m_doorLayoutBack6 = 0;
  // door-layout code, cabinet type 8, back
  int m_doorLayoutBack8 = 0;
  // door-layout code, cabinet type 5, back
  int m_doorLayoutBack5 = 0;
  // door-layout code, cabinet type 9, back
  int m_doorLayoutBack9 = 0;
  // door-layout code
  int m_doorLayoutExtra1 = 0;
  // door-layout code
  int m_doorLayoutExtra2 = 0;
  // upper section back glass-pack U-value, Btu/hr-ft2-F
  std::string m_upperBackGlassUValue;
  // upper section back solid door resistivity
  std::string m_upperBackDoorResistivity;
  // upper section front glass-pack U-value, Btu/hr-ft2-F
  std::string m_upperFrontGlassUValue;
  // upper section front solid door resistivity
  std::string m_upperFrontDoorResistivity;
  // upper section door openings per hour
  std::string m_upperOpeningsPerHour;
  // upper section room relative humidity, %
  std::string m_upperRoomHumidity;
  // upper section average time open, s
  std::string m_upperOpenTime;
  // upper section door section separation, in
  std::string m_upperDoorSectionSeparation;
  // upper section separation between doors, in
  std::string m_upperDoorSeparation;
  // upper section front door height, in
  std::string m_upperFrontDoorHeight;
  // upper section back door height, in
  std::string m_upperBackDoorHeight;
  // upper section front door width, in
  std::string m_upperFrontDoorWidth;
  // upper section front half-door separation, in
  std::string m_upperFrontHalfSeparation;
  // upper section back half-door separation, in
  std::string m_upperBackHalfSeparation;
  // upper section front door thickness, in
  std::string m_upperFrontDoorThickness;
  // upper section back door thickness, in
  std::string m_upperBackDoorThickness;
  // upper section back door width, in
  std::string m_upperBackDoorWidth;
  // upper section front glass door frame width, in
  std::string m_upperFrontFrameWidth;
  // upper section back glass door frame width, in
  std::string m_upperBackFrameWidth;
  // horizontal bottle cooler door (lid) resistivity, hr-ft2-F/Btu-in
  std::string m_bottleDoorResistivity;
  // horizontal bottle cooler door thickness, in
  std::string m_bottleDoorThickness;
  // horizontal bottle cooler door separation, in
  std::string m_bottleDoorSeparation;
  // horizontal bottle cooler glass U-value, Btu/hr-ft2-F
  std::string m_bottleGlassUValue;
  // horizontal bottle cooler door openings per hour
  std::string m_bottleOpeningsPerHour;
  // horizontal bottle cooler room relative humidity, %
  std::string m_bottleRoomHumidity;
  // horizontal bottle cooler average time open, s
  std::string m_bottleOpenTime;
  // door frame width, in (horizontal bottle cooler page)
  std::string m_doorFrameWidth;
  // door frame front lip depth, in
  std::string m_doorFrameFrontLip;
  // door over the compressor compartment: height, in
  std::string m_overDoorHeight;
  // door over the compressor compartment: width, in
  std::string m_overDoorWidth;
  // door over the compressor compartment: face mullion, in
  std::string m_overDoorFaceMullion;

  // Milk-cooler doors
  // milk cooler: height of the lower door, in
  std::string m_milkDoorHeight;
  // milk cooler: average door thickness, in
  std::string m_milkDoorThickness;
  // milk cooler: solid door resistivity, hr-ft2-F/Btu-in
  std::string m_milkDoorResistivity;
  // milk cooler: height of the second door, in
  std::string m_milkDoorHeight2;
  // milk cooler: average time a door is open, s
  std::string m_milkOpenTime;
  // milk cooler: room relative humidity, %
  std::string m_milkRoomHumidity;
  // milk cooler: door openings per hour
  std::string m_milkOpeningsPerHour;
  // milk cooler: second door average thickness, in
  std::string m_milkDoorThickness2;
  // milk cooler: second door resistivity, hr-ft2-F/Btu-in
  std::string m_milkDoorResistivity2;

  // Estimator inputs and results (gasket, wiper, thermal break)
  // door data page field that nothing reads: fresh food door insulation resistivity, not converted
  std::string m_doorDataFFResistivity;
  // door data page: fresh food door average thickness, not converted
  std::string m_doorDataFFThickness;
  // door data page: freezer door insulation resistivity, not converted
  std::string m_doorDataFZResistivity;
  // door data page: freezer door average thickness, not converted
  std::string m_doorDataFZThickness;
  // door data page: fresh food door openings per hour, not converted
  std::string m_doorDataFFOpenings;
  // door data page: freezer door openings per hour, not converted
  std::string m_doorDataFZOpenings;
  // door data page: room relative humidity, %, not converted
  std::string m_doorDataHumidity;
  // door data page: average time the fresh food door is open, s
  std::string m_doorDataFFOpenTime;
  // door data page: average time the freezer door is open, s
  std::string m_doorDataFZOpenTime;
  // door data page: "Fresh food has French Doors"; forced to 0 after a read unless 0 or 1
  int m_doorDataFrenchDoors = 0;
  // door data page: "Freezer has Double Drawers"; forced to 0 after a read unless 0 or 1
  int m_doorDataDoubleDrawers = 0;
  // gasket estimator input: billows height, in
  std::string m_gasketBillowsHeight;
  // gasket estimator result: cabinet heat, Btu/hr-ft-100F
  std::string m_gasketEstimate;
  // gasket estimator input: gasket conductivity, Btu/hr-ft-F
  std::string m_gasketConductivity;
  // gasket estimator input: magnet height, in
  std::string m_gasketMagnetHeight;
  // gasket estimator input: magnet conductivity, Btu/hr-ft-F
  std::string m_gasketMagnetConductivity;
  // gasket estimator input: gasket base thickness, in
  std::string m_gasketBaseThickness;
  // gasket estimator input: gasket face width, in
  std::string m_gasketFaceWidth;
  // gasket estimator, horizontal bottle cooler door wiper: total height of wiper, in
  std::string m_wiperTotalHeight;
  // door wiper: height of taper, in
  std::string m_wiperTaperHeight;
  // door wiper: taper base thickness, in
  std::string m_wiperTaperBaseThickness;
  // door wiper: left taper angle, deg
  std::string m_wiperLeftTaperAngle;
  // door wiper: right taper angle, deg
  std::string m_wiperRightTaperAngle;
  // flange and mullion estimator result: fraction of the heat leak to the cabinet, as text
  std::string m_flangeEstimateFraction;
  // flange and mullion estimator result: thermal-break heat leak, as text
  std::string m_flangeEstimateHeatLeak;
  // thermal-break estimator result: fraction to the lower cabinet, second value
  std::string m_breakerEstimateFraction2;
  // flange estimator input: gap between liners, in
  std::string m_flangeLinerGap;
  // flange estimator input: breaker cap width, in
  std::string m_flangeCapWidth;
  // flange estimator input: cap thickness, in
  std::string m_flangeCapThickness;
  // flange estimator input: breaker thickness, in
  std::string m_flangeBreakerThickness;
  // flange estimator input: conductivity, Btu/hr-ft-F
  std::string m_flangeConductivity;
  // thermal-break estimator result: fraction to the lower cabinet
  std::string m_breakerEstimateFraction;
  // bottle-cooler thermal-break estimator: first result shown (cabinet heat or fraction)
  std::string m_bottleBreakerOutput1;
  // bottle-cooler thermal-break estimator: second result shown
  std::string m_bottleBreakerOutput2;
  // bottle-cooler thermal-break estimator input: breaker conductivity, Btu/hr-ft-F
  std::string m_bottleBreakerConductivity;
  // bottle-cooler thermal-break estimator input: breaker thickness, in
  std::string m_bottleBreakerThickness;
  // bottle-cooler thermal-break estimator input: ledge depth, in
  std::string m_bottleLedgeDepth;
  // bottle-cooler thermal-break estimator input: support bracket height, in
  std::string m_bottleBracketHeight;
  // bottle-cooler thermal-break estimator input: support bracket thickness, in
  std::string m_bottleBracketThickness;
  // bottle-cooler thermal-break estimator input: standoff height, in
  std::string m_bottleStandoffHeight;

  // Anti-sweat heat
  // anti-sweat option int
  int m_antiSweatFlag = 0;
  // anti-sweat "Heat source (check if used)", first source
  int m_antiSweatUseSource1 = 0;
  // anti-sweat "Heat source (check if used)", second source
  int m_antiSweatUseSource2 = 0;
  // anti-sweat option int
  int m_antiSweatOption3 = 0;
  // "Cycle electric anti-sweat with compressor"
  int m_antiSweatCycleWithCompressor = 0;
  // upper section anti-sweat energy rate, W
  std::string m_antiSweatUpperRate;
  // upper section fraction heat leak
  std::string m_antiSweatUpperFraction;
  // lower section (or cabinet) anti-sweat energy rate, W
  std::string m_antiSweatLowerRate;
  // fraction heat leak to the lower section (or cabinet)
  std::string m_antiSweatLowerFraction;
  // anti-sweat text
  std::string m_antiSweatValue5;
  // anti-sweat text
  std::string m_antiSweatValue6;
  // anti-sweat text
  std::string m_antiSweatValue7;
  // upper section cycle-average anti-sweat energy rate, W
  std::string m_antiSweatUpperCycleRate;
  // upper section cycle-average fraction heat leak
  std::string m_antiSweatUpperCycleFraction;
  // lower section (or cabinet) cycle-average energy rate, W
  std::string m_antiSweatLowerCycleRate;
  // fraction heat leak to the lower section (or cabinet), cycle average
  std::string m_antiSweatLowerCycleFraction;
  // anti-sweat text
  std::string m_antiSweatValue12;
  // anti-sweat text
  std::string m_antiSweatValue13;
  // anti-sweat text
  std::string m_antiSweatValue14;
  // anti-sweat text
  std::string m_antiSweatValue15;
  // anti-sweat text
  std::string m_antiSweatValue16;
  // anti-sweat text
  std::string m_antiSweatValue17;
  // anti-sweat text
  std::string m_antiSweatValue18;
  // anti-sweat text
  std::string m_antiSweatValue19;
  // anti-sweat text
  std::string m_antiSweatValue20;
  // anti-sweat text
  std::string m_antiSweatValue21;
  // anti-sweat "Heat source (check if used)", door source
  int m_antiSweatUseSource3 = 0;
  // anti-sweat "Heat source (check if used)", door source
  int m_antiSweatUseSource4 = 0;
  // anti-sweat door option int
  int m_antiSweatDoorFlag3 = 0;
  // anti-sweat door option int
  int m_antiSweatDoorFlag4 = 0;
  // anti-sweat door option int
  int m_antiSweatDoorFlag5 = 0;
  // upper section back door anti-sweat energy rate, W
  std::string m_antiSweatUpperBackRate;
  // fraction heat leak to the cabinet, upper back door
  std::string m_antiSweatUpperBackFraction;
  // back door (lower section) anti-sweat energy rate, W
  std::string m_antiSweatBackRate;
  // fraction heat leak to the cabinet, back door
  std::string m_antiSweatBackFraction;
  // upper section front door anti-sweat energy rate, W
  std::string m_antiSweatUpperFrontRate;
  // fraction heat leak to the cabinet, upper front door
  std::string m_antiSweatUpperFrontFraction;
  // front door anti-sweat energy rate, W
  std::string m_antiSweatFrontRate;
  // fraction heat leak to the cabinet, front door
  std::string m_antiSweatFrontFraction;
  // anti-sweat energy estimator, first opening group: average anti-sweat heat, W/ft
  std::string m_antiSweatEstHeat1;
  // anti-sweat energy estimator, first group: average opening height, in
  std::string m_antiSweatEstHeight1;
  // anti-sweat energy estimator, first group: number of openings
  int m_antiSweatEstOpenings1 = 0;
  // anti-sweat energy estimator, first group: average opening width, in
  std::string m_antiSweatEstWidth1;
  // anti-sweat energy estimator, second group: average anti-sweat heat, W/ft
  std::string m_antiSweatEstHeat2;
  // anti-sweat energy estimator, second group: average opening height, in
  std::string m_antiSweatEstHeight2;
  // anti-sweat energy estimator, second group: number of openings
  int m_antiSweatEstOpenings2 = 0;
  // anti-sweat energy estimator, second group: average opening width, in
  std::string m_antiSweatEstWidth2;
  // anti-sweat energy estimate: upper cabinet total energy, W
  std::string m_antiSweatEnergyUpper;
  // anti-sweat energy estimate: lower cabinet (or cabinet) total energy, W
  std::string m_antiSweatEnergyLower;
  // anti-sweat energy estimator, third group: anti-sweat heat, W/ft
  std::string m_antiSweatEstHeat3;
  // anti-sweat energy estimator, third group: opening height, in
  std::string m_antiSweatEstHeight3;
  // anti-sweat energy estimator, third group: opening width, in
  std::string m_antiSweatEstWidth3;

  // Accessories and defrost
  // accessory heat inside the upper section, W
  std::string m_accessoryInsideUpper;
  // accessory heat inside the lower section, W
  std::string m_accessoryInsideLower;
  // accessory heat outside the cabinet, W
  std::string m_accessoryOutside;
  // accessory text
  std::string m_accessoryValue4;
  // second accessory heat inside the lower section, W
  std::string m_accessoryInsideLower2;
  // second accessory heat inside the upper section, W
  std::string m_accessoryInsideUpper2;
  // second accessory heat outside the cabinet, W
  std::string m_accessoryOutside2;
  // timer interval, hr
  std::string m_defrostInterval;
  // heater on-time, min
  std::string m_defrostHeaterOnTime;
  // defrost heater power, W
  std::string m_defrostHeaterPower;
  // third accessory heat inside the lower section, W
  std::string m_accessoryInsideLower3;
  // third accessory heat inside the upper section, W
  std::string m_accessoryInsideUpper3;
  // "Manual defrost"
  int m_manualDefrost = 0;
  // "Base defrost on compressor run time"
  int m_defrostOnRunTime = 0;

  // Component adjustment factors
  // upper-section condenser pressure-drop multiplier
  std::string m_condDPMultFF;
  // upper-section condenser UA multiplier
  std::string m_condUAMultFF;
  // upper-section evaporator pressure-drop multiplier
  std::string m_evapDPMultFF;
  // upper-section evaporator UA multiplier
  std::string m_evapUAMultFF;
  // condenser UA multiplier, lower (freezer) or only loop
  std::string m_condUAMult;
  // condenser pressure-drop multiplier, lower or only loop
  std::string m_condDPMult;
  // evaporator pressure-drop multiplier, lower or only loop
  std::string m_evapDPMult;
  // evaporator UA multiplier, lower or only loop
  std::string m_evapUAMult;
  // override flag of the evaporator pressure drop
  int m_overrideEvapDP = 0;
  // override flag of the condenser pressure drop
  int m_overrideCondDP = 0;
  // specified upper-section condenser pressure drop, psi
  std::string m_condDPFF;
  // specified upper-section evaporator pressure drop, psi
  std::string m_evapDPFF;
  // specified condenser pressure drop, lower or only loop, psi
  std::string m_condDP;
  // specified evaporator pressure drop, lower or only loop, psi
  std::string m_evapDP;

  // Convergence criteria and initial conditions
  // condenser loop tolerance, F difference
  std::string m_tolCondenserText;
  // evaporator loop tolerance, F difference
  std::string m_tolEvaporatorText;
  // outer loop tolerance, F difference
  std::string m_tolLoopText;
  // number of condenser desuperheating zones, text; converted with atoi
  std::string m_desuperheatZones;
  // maximum allowed outer iterations of the cycle solver; not converted
  int m_maxIterations = 0;
  // "Specify initial value" of the condenser dew point; forced to 0 after a read unless 0 or 1
  int m_specifyInitialCondTemp = 0;
  // "Specify initial value" of the evaporator dew point; forced to 0 after a read unless 0 or 1
  int m_specifyInitialEvapTemp = 0;
  // initial condenser dew point, C
  std::string m_initialCondenserTemp;
  // initial evaporator dew point, C
  std::string m_initialEvaporatorTemp;

  // Units
  // 1 = inch-pound captions
  int m_bEnglishUnits = 0;
  // front and back door-data synchronisation flag, 1 on, 0 off; toggled by the view's door-data
  // command
  int m_bSyncFrontBackDoors = 0;

  // Factors held as doubles (outside film coefficients)
  // outside surface film coefficient (radiation plus natural convection, Btu/hr-ft2-F) of the
  // low-temperature compartment, computed from the room and compartment temperatures by the
  // Temperatures page when it stores; not stored in the file or converted
  double m_outsideFilmLow = 0;
  // outside surface film coefficient of the medium-temperature compartment, computed like
  // m_outsideFilmLow; not stored or converted
  double m_outsideFilmMedium = 0;
  // outside surface film coefficient of the cabinet, computed like m_outsideFilmLow; not stored or
  // converted
  double m_outsideFilmCabinet = 0;

  // Door wedge calculator texts
  // text set by File New, not stored or converted
  std::string m_wedgeValue1;
  // text set by File New, not stored or converted
  std::string m_wedgeValue2;
  // text set by File New, not stored or converted
  std::string m_wedgeValue3;
  // text set by File New, not stored or converted
  std::string m_wedgeValue4;
  // text set by File New, not stored or converted
  std::string m_wedgeValue5;
  // text set by File New, not stored or converted
  std::string m_wedgeValue6;
  // text set by File New, not stored or converted
  std::string m_wedgeValue7;
};

// The one application object of the running program.
CAnalysisApp& App();
