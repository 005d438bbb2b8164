/*
 * Takes one run from the inputs to solved loops and daily energies. RunSimulation prepares the
 * model, checks and loads the compressor maps, hands the loads to the solver and runs the lower
 * loop, then the upper one in a dual-loop cycle. A failure before the loops returns at once with a
 * stop code, whereas a failing loop adds its message and lets the run go on. The property
 * routine's refrigerant and error text are shared state, so each loop selects its fluid just
 * before it needs it, and a message must be built before the next selection clears the error.
 */
#include "engine/run/RunSequence.h"

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/NumberText.h"
#include "engine/coils/LoopSection.h"
#include "engine/cycle/CycleSolver.h"
#include "engine/loads/CabinetLoads.h"
#include "properties/FluidLibraryCall.h"
#include "properties/Helmholtz.h"
#include "properties/RefrigState.h"

std::string FormatIterationReport(const std::string& message, const CCycleSolver& solver,
                                  bool evapDropSpecified) {
  std::string text = message + "\r\n";
  text += "\r\n   Loop iterations:        \t\t" + IntToString(solver.m_loopIterations);
  text += "\r\n   Condenser iterations:   \t\t" + IntToString(solver.m_condIterations);
  text += "\r\n   Evaporator iterations:   \t\t" + IntToString(solver.m_evapIterations);
  text += "\r\n   Loop convergence error:\t\t" + FormatNumber(solver.m_loopError, -3) + " C";
  text += "\r\n\r\n   Check the evaporator area or increase the tolerance     ";
  if (evapDropSpecified) text += "\r\n   or reduce the specified evaporator pressure drop    ";
  return text;
}

namespace {

std::string LoopMessage(int code, const CCycleSolver& solver, const CCycleDoc& doc,
                        const std::string& mapFile) {
  const std::string message = SolverResultMessage(code);
  // The caller passes the map of the loop that failed, so the text names the right file.
  if (code == SOLVE_MAP_RANGE) return message + "\r\n   Compressor map: " + mapFile + "   ";
  if (code == SOLVE_PROPERTY_ERROR) return message + "\r\n   " + RefrigStateError() + "   ";
  if (SolverResultWantsIterationReport(code)) {
    return FormatIterationReport(message, solver, doc.m_overrideEvapDP != 0);
  }
  return message;
}

// Selects a loop's refrigerant in the property routine in use; false when that failed.
bool SelectLoopRefrigerant(CAnalysisApp& app, int index) {
  // An error left from earlier work would otherwise read as a failure of this selection.
  ClearRefrigStateError();
  LoadHelmholtzFluid(index);
  if (app.m_useRefprop) SelectRefrigerant(app, index);
  return !RefrigStateHasError();
}

}  // namespace

void PrepareModel(CCycleDoc& doc, CCabinetLoads& loads, int cabinetType) {
  // Conversion comes first, because the loads take their inputs from the converted document.
  doc.ConvertInputs();
  loads.LoadInputs(doc);
  switch (cabinetType) {
    case CabinetType::bottleCooler: loads.ComputeBottleCooler(); break;
    case CabinetType::milkCooler: loads.ComputeMilkCooler(); break;
    case CabinetType::overUnder: loads.ComputeDualTemp(); break;
    case CabinetType::uprightCoilHousing:
    case CabinetType::uprightInteriorCoil:
    case CabinetType::rollInCoilHousing:
    case CabinetType::backBar:
    case CabinetType::worktop:
    case CabinetType::baseModel: loads.ComputeGeneral(); break;
    // Another type computes no loads and reports nothing from here.
    default:
      break;
  }
}

std::string RunStopMessage(int code) {
  switch (code) {
    case RUN_MAP_UNREADABLE:
      return "   Read error: unable to open compressor file.   ";
    case RUN_MAP_REFRIGERANT:
      return "   Compressor map refrigerant different from cycle refrigerant  ";
    case RUN_MAP_UNREADABLE_UPPER:
      return "   Read error: unable to open medium temperature compressor file.   ";
    case RUN_MAP_REFRIGERANT_UPPER:
      return "   Medium temperature compressor map refrigerant different from cycle refrigerant  ";
    case RUN_MAP_DATA_FAULT:
      return "   The compressor map is damaged or incomplete.  Please review it in the map "
             "utility.   ";
    case RUN_MAP_DATA_FAULT_UPPER:
      return "   The medium temperature compressor map is damaged or incomplete.  Please review it "
             "in the map utility.   ";
    case RUN_PROPERTY_SETUP:
      return "   The refrigerant could not be set up in the property routine.   ";
    case RUN_NO_LOADS:
      return "   The cabinet heat loads could not be computed.   ";
    default:
      return {};
  }
}

RunOutcome RunSimulation(CCycleDoc& doc, CCabinetLoads& loads, CCycleSolver& solver,
                         AbortPoller* poller) {
  CAnalysisApp& app = App();
  RunOutcome out;
  // Records the code and its message, with any detail on a line of its own, and returns a copy of
  // the outcome, so that each early exit is a single return.
  const auto stop = [&](int code, const std::string& detail) {
    out.stopCode = code;
    std::string text = RunStopMessage(code);
    if (!detail.empty()) text += "\r\n   " + detail + "   ";
    out.messages.push_back(text);
    return out;
  };

  // This first pass finds inputs that allow no loads before any map is opened.
  PrepareModel(doc, loads, app.m_nCabinetType);
  if (!loads.m_inputError.empty()) return stop(RUN_NO_LOADS, loads.m_inputError);

  // More than a test: on success it also writes the map's rating values into the document.
  const int check = CheckMapRefrigerant(doc, app.m_mapFile, 0);
  if (check == 1) return stop(RUN_MAP_UNREADABLE, {});
  if (check == 2) return stop(RUN_MAP_REFRIGERANT, {});
  if (doc.m_nCabinetType == CabinetType::overUnder) {
    const int checkUpper = CheckMapRefrigerant(doc, app.m_mapFileFF, 1);
    if (checkUpper == 1) return stop(RUN_MAP_UNREADABLE_UPPER, {});
    if (checkUpper == 2) return stop(RUN_MAP_REFRIGERANT_UPPER, {});
  }

  if (!SelectLoopRefrigerant(app, kLowerLoop.Refrigerant(doc))) {
    return stop(RUN_PROPERTY_SETUP, RefrigStateError());
  }
  const int maps = LoadCompressorMaps(doc, solver);
  // The loader already answers with a RunStopCode, which passes through unchanged.
  if (maps != 0) return stop(maps, {});

  // The map checks have changed the document since the first pass, so inputs and loads are worked
  // out again and the solver gets loads that match it.
  PrepareModel(doc, loads, app.m_nCabinetType);
  solver.TakeCabinetLoads(loads.HandOver());
  solver.m_pApp = &app;
  // The solver keeps pointers to the application, document and poller; they must be set before
  // RunCycle and outlive its use of them.
  solver.m_pDoc = &doc;
  solver.m_pAbortPoller = poller;

  // Lets a property error reported for this loop come from the loop itself and not from the steps
  // before it.
  ClearRefrigStateError();
  out.lowerResult = out.lastResult = solver.RunCycle();
  if (out.lowerResult < 0) {
    out.noSolution = true;
    out.messages.push_back(LoopMessage(out.lowerResult, solver, doc, app.m_mapFile));
  }

  // The upper loop runs even after a failed lower one, so that one run can report both failures.
  if (doc.m_cycleConfig == CycleType::dualLoop) {
    if (SelectLoopRefrigerant(app, kUpperLoop.Refrigerant(doc))) {
      out.upperResult = solver.RunCycleFF();
    } else {
      // Counts as a failure of the loop, not a stop code; LoopMessage then adds the property
      // routine's own error text.
      out.upperResult = SOLVE_PROPERTY_ERROR;
    }
    // A failed lower loop fails the run whatever the upper loop did.
    if (out.lowerResult > 0) out.lastResult = out.upperResult;
    if (out.upperResult < 0) {
      out.noSolution = true;
      out.messages.push_back(LoopMessage(out.upperResult, solver, doc, app.m_mapFileFF));
    }
  }

  // The upper duty cycle counts only when that loop was solved. A duty of exactly 1 already warns.
  const bool upperAtFullDuty =
      doc.m_cycleConfig == CycleType::dualLoop && out.upperResult > 0 && solver.m_upperLoop.m_dutyCycle >= 1.0;
  out.capacityWarning = solver.m_dutyCycle >= 1.0 || upperAtFullDuty;
  // Computed whatever the loops returned, so the energies describe a solution only when
  // Succeeded() holds.
  out.energy = ComputeDailyEnergy(app, doc, loads, solver, 0);
  if (doc.m_cycleConfig == CycleType::dualLoop) out.energyUpper = ComputeDailyEnergy(app, doc, loads, solver, 1);
  return out;
}
