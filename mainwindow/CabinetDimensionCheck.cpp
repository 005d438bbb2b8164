#include "mainwindow/CabinetDimensionCheck.h"

#include <array>
#include <utility>
#include <vector>

#include "core/AnalysisApp.h"
#include "core/NumberText.h"

std::string MissingCabinetDimensionMessage(const CAnalysisApp& app) {
  const std::array<std::pair<const char*, const std::string*>, 3> dimensions = {
      {{"width", &app.m_cabinetWidth},
       {"depth", &app.m_cabinetDepth},
       {"height", &app.m_cabinetHeight}}};
  std::vector<const char*> missing;
  for (const auto& [name, text] : dimensions) {
    if (!(ParseNumber(*text) > 0.0)) missing.push_back(name);
  }
  if (missing.empty()) return {};
  std::string names = missing[0];
  for (std::size_t i = 1; i < missing.size(); ++i) {
    names += i + 1 == missing.size() ? " and " : ", ";
    names += missing[i];
  }
  return "   The cabinet " + names + (missing.size() == 1 ? " has" : " have") +
         " no value.  Please enter " + (missing.size() == 1 ? "it" : "them") +
         " in Cabinet Design.   ";
}
