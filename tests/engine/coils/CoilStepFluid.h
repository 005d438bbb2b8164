// Test set-up shared by the coil tests: R134a through the own equation of state, and the
// factory-default input model converted into the document.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "core/AnalysisApp.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "engine/coils/CoilStepStatePoint.h"
#include "properties/Helmholtz.h"
#include "properties/RefrigState.h"

// A state of the selected refrigerant by the state call.
inline CoilStatePoint State(int kind, double T, double P) {
  CoilStatePoint s;
  s.T = T;
  s.P = P;
  EXPECT_TRUE(ComputeCoilState(kind, s));
  return s;
}

// Repeats a coil step from the saturation temperature t until the temperature it proposes
// stands still; false when a step fails or it never does. step(t, next) runs the step at t
// and sets next.
template <class Step>
bool ConvergeCoilStep(double t, Step step) {
  for (int i = 0; i < 300; ++i) {
    double next = 0;
    if (!step(t, next)) return false;
    if (std::fabs(next - t) < 1e-7) return true;
    t = next;
  }
  return false;
}

class R134aOwnEquation : public ::testing::Test {
 protected:
  void SetUp() override {
    App().m_useRefprop = 0;
    LoadHelmholtzFluid(0);
    ClearRefrigStateError();
  }
};

// The default model (R134a) converted to SI, with the models' refrigerant tables filled.
class DefaultModel : public R134aOwnEquation {
 protected:
  void SetUp() override {
    R134aOwnEquation::SetUp();
    OnFileNew(App(), true);
    doc.ConvertInputs();
    doc.m_refrigIndex = 0;
  }

  template <class Model>
  void Attach(Model& model) {
    model.m_pApp = &App();
    model.m_pDoc = &doc;
    for (int i = 0; i < 30; ++i) {
      model.m_propTable[i] = doc.m_dMolarMass[i];
      model.m_propTable[30 + i] = doc.m_dCritPressure[i];
    }
  }

  CCycleDoc doc{VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt"};
};
