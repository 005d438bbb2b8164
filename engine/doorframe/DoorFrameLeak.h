#pragma once

#include <functional>
#include <string>

#include "engine/doorframe/DoorFrameGrids.h"
#include "engine/doorframe/DoorFrameInputs.h"

class CAnalysisApp;

// What the door-frame model reads of the input model, its texts as numbers.
DoorFrameInputs DoorFrameInputsFromApp(const CAnalysisApp& app);

// What one mode of the door-frame model found for the cabinet or lower section and for the
// upper section of the over / under model.
struct DoorFrameSectionResult {
  bool computed = false;
  double heatLeak = 0.0;  // Btu/hr-ft-100F, averaged over the frame lengths
  double fraction = 0.0;  // share of frame anti-sweat heat reaching the cabinet
};

struct DoorFrameResult {
  std::string message;  // the first geometry or input message; the remaining positions were skipped
  DoorFrameSectionResult lower;
  DoorFrameSectionResult upper;
};

// Heat that leaks through the thermal break of the door frame and its mullions, per foot of
// frame and per 100 F, and the share of anti-sweat heat placed in the frame that reaches the
// cabinet. Mode 1: heat leak of cabinet types 1 to 4, 6, 7; 2: both sections of the over /
// under model; 6: the milk cooler; 4: anti-sweat fractions of the cabinet's type; 5: nothing.
class CDoorFrameLeak {
 public:
  DoorFrameResult Compute(const DoorFrameInputs& in, int mode);

  // Runs the mode the input model names and writes the results back into it as typed texts
  // (three decimals). Returns the message to show, empty when there was none.
  std::string Compute(CAnalysisApp& app);

 private:
  enum FrameClass { kSideJambs, kTop, kBottom, kSeparator, kHorizontalMullion, kVerticalMullion };
  static constexpr int kClasses = 6;

  void ClearClasses();
  bool RunCase(int caseNumber, bool heater);
  void RunFramePosition(int position, bool heater);
  void RunMullion(int position, bool vertical, bool heater);
  using GridSolver =
      std::function<DoorFrameGridHeat(const DoorFrameBreaker&, double, double, bool)>;
  // The run without heater and, for fractions, the run with it, added to the class.
  void SolveRuns(int frameClass, double length, bool upper, bool fractions,
                 const GridSolver& solve);
  void AddToClass(int frameClass, double qRoom, double qCabinet, double qPlainWall, double length,
                  double tCabinet, bool heater);
  DoorFrameSectionResult Average() const;
  void Fail(const std::string& message);

  const DoorFrameInputs* m_in = nullptr;
  bool m_ok = true;
  std::string m_message;
  double m_leakTimesLength[kClasses] = {};
  double m_fractionTimesLength[kClasses] = {};
  double m_cabinetHeatUnheated[kClasses] = {};
  double m_length[kClasses] = {};
  // Candidates of the over / under model's top and bottom, kept for the separator after them.
  double m_c2 = 0.0;
  double m_c3 = 0.0;
};
