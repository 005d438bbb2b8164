#include "SelectedSubstance.h"

namespace fluidlib {
namespace {

std::unique_ptr<Substance>& Holder() {
  static std::unique_ptr<Substance> selected;
  return selected;
}

}  // namespace

const Substance* SelectedSubstance() {
  return Holder().get();
}

void SelectSubstance(std::unique_ptr<Substance> substance) {
  Holder() = std::move(substance);
}

}  // namespace fluidlib
