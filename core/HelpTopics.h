// The analysis program's help topics. Every page, sheet, dialog and desktop takes its topic as a
// HelpTopic, which only a number of this table makes (any other number does not compile), so
// the table is the whole list of topics the program can ask for, each with its page in
// resources/help.
#pragma once

struct HelpTopicEntry {
  int id;
  const char* subject;
};

inline constexpr HelpTopicEntry kHelpTopics[] = {
    {70, "Cabinet desktop"},
    {75, "Cycle desktop"},
    {80, "Reports desktop"},
    {85, "Description of the analysis"},
    {90, "Input data summary"},
    {110, "Checking the inputs"},
    {120, "Excel template wizard"},
    {130, "Cabinet design"},
    {140, "Compressor compartment"},
    {150, "Compartment walls"},
    {160, "Cabinet separator"},
    {170, "Doors"},
    {175, "Sliding doors of the bottle cooler"},
    {180, "Milk cooler doors"},
    {185, "Door mullions"},
    {190, "Door over the compressor compartment"},
    {200, "Door heat leak and its estimators"},
    {210, "Temperatures"},
    {220, "Accessories"},
    {230, "Compartment temperatures"},
    {240, "Accessories page"},
    {250, "Anti-sweat heat"},
    {260, "Anti-sweat energy estimator"},
    {300, "Cycle parameters"},
    {310, "Evaporator design"},
    {320, "Evaporator tubes"},
    {330, "Evaporator fins"},
    {340, "Evaporator specified air side"},
    {350, "Cold-wall evaporator tubing"},
    {380, "Natural-convection fresh-food evaporator"},
    {390, "Condenser design"},
    {400, "Wire and tube condenser tubes"},
    {410, "Condenser wire fins and hot wall"},
    {420, "Tube and fin condenser tubes"},
    {430, "Condenser fins"},
    {440, "Microchannel condenser"},
    {450, "Condenser louver fins"},
    {460, "Condenser specified air side"},
    {480, "Compressor"},
    {490, "Compressor map grid"},
    {500, "Interchanger"},
    {550, "Solution convergence criteria"},
    {560, "Component adjustment factors"},
    {580, "Refrigerant properties"},
    {590, "Conversion calculator"},
    {600, "Initial conditions"},
    {610, "Results folder"},
    {700, "Summary report"},
    {710, "Cabinet loads report"},
    {720, "Cycle data report"},
    {730, "Details report"},
    {800, "Frequent questions"},
};

class HelpTopic {
 public:
  // consteval: a topic is always a constant, checked against the table as the program compiles.
  consteval HelpTopic(int id) : m_id(Listed(id)) {}

  constexpr int Id() const { return m_id; }
  // The application's help context is a plain number (-1 for no help).
  constexpr operator int() const { return m_id; }

 private:
  static consteval int Listed(int id) {
    for (const HelpTopicEntry& entry : kHelpTopics) {
      if (entry.id == id) return id;
    }
    throw "a help topic that kHelpTopics does not list";
  }

  int m_id;
};

// Topics set by more than one part of the program.
inline constexpr HelpTopic kHelpCabinetDesktop = 70;
inline constexpr HelpTopic kHelpCycleDesktop = 75;
inline constexpr HelpTopic kHelpReportsDesktop = 80;
inline constexpr HelpTopic kHelpCheckingInputs = 110;
// The four reports' topics in the order of the report kinds 1 to 4.
inline constexpr HelpTopic kHelpReports[] = {700, 710, 720, 730};
