// Control ids of the fluid property dialogs, named after their captions or the labels beside
// them in the dialogs' templates (resources/dialogs/<template>.dlg).
#pragma once

// Fluid property query (template 263).
namespace prop_query {
constexpr int kRefrigerantCombo = 1534;
constexpr int kTemperatureEdit = 1535;
constexpr int kPressureEdit = 1536;
constexpr int kEnthalpyEdit = 1537;
constexpr int kEntropyEdit = 1538;
constexpr int kDensityEdit = 1539;
constexpr int kFirstKindRadio = 1540;
constexpr int kCpEdit = 1548;
constexpr int kConductivityEdit = 1549;
constexpr int kViscosityEdit = 1550;
constexpr int kCalculateButton = 1551;
constexpr int kTemperatureLabel = 1752;
constexpr int kPressureLabel = 1753;
constexpr int kDensityLabel = 1754;
constexpr int kEnthalpyLabel = 1755;
constexpr int kEntropyLabel = 1756;
constexpr int kCpLabel = 1757;
constexpr int kConductivityLabel = 1758;
constexpr int kViscosityLabel = 1759;
}  // namespace prop_query

// Property routine choice (template 312).
namespace prop_routine {
constexpr int kHelpButton = 1686;
constexpr int kFirstRoutineRadio = 1689;
}  // namespace prop_routine
