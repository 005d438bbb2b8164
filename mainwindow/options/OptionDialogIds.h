// Control ids of the option dialogs, named after their captions or the labels beside them in
// the dialogs' templates (resources/dialogs/<template>.dlg).
#pragma once

// Adjustment factors (template 299).
namespace adjust_factors {
// The multi-line information box is created over this control.
constexpr int kInformationBox = 1625;
constexpr int kEvaporatorUaEdit = 1626;
// The upper-section edits and labels are hidden unless the cabinet is of the over / under type.
constexpr int kUpperEvaporatorUaEdit = 1627;
constexpr int kEvaporatorDropFactorEdit = 1628;
constexpr int kUpperEvaporatorDropFactorEdit = 1629;
constexpr int kCondenserUaEdit = 1630;
constexpr int kCondenserDropFactorEdit = 1631;
constexpr int kUpperCondenserUaEdit = 1632;
constexpr int kUpperCondenserDropFactorEdit = 1633;
constexpr int kEvaporatorUaLabel = 1634;
constexpr int kEvaporatorDropFactorLabel = 1635;
constexpr int kUpperEvaporatorUaLabel = 1636;
constexpr int kUpperEvaporatorDropFactorLabel = 1637;
constexpr int kCondenserUaLabel = 1638;
constexpr int kCondenserDropFactorLabel = 1639;
constexpr int kUpperCondenserUaLabel = 1640;
constexpr int kUpperCondenserDropFactorLabel = 1641;
// Ticking this disables the evaporator multipliers for pressure drop and enables the edits for the
// pressure drop itself; the UA edits are unaffected.
constexpr int kOverrideEvaporatorDropCheck = 1678;
constexpr int kEvaporatorDropEdit = 1679;
constexpr int kUpperEvaporatorDropEdit = 1680;
constexpr int kOverrideCondenserDropCheck = 1681;
constexpr int kCondenserDropEdit = 1682;
constexpr int kUpperCondenserDropEdit = 1683;
constexpr int kUpperEvaporatorDropLabel = 1684;
constexpr int kUpperCondenserDropLabel = 1685;
// The captions of the pressure drop labels change with the units, kPa or psi.
constexpr int kEvaporatorDropLabel = 1750;
constexpr int kCondenserDropLabel = 1751;
}  // namespace adjust_factors

// Convergence parameters (template 300).
namespace convergence {
constexpr int kCondenserToleranceEdit = 1644;
constexpr int kEvaporatorToleranceEdit = 1645;
// The tolerance labels get new captions only in English units; otherwise the template's text
// stays.
constexpr int kCondenserToleranceLabel = 1646;
// The limits of this count are checked while the controls are read, before the zones are.
constexpr int kMaxIterationsEdit = 1647;
constexpr int kEvaporatorToleranceLabel = 1648;
constexpr int kLoopToleranceEdit = 1649;
constexpr int kLoopToleranceLabel = 1650;
// The range of this value is checked only after the whole dialog has been read.
constexpr int kZonesEdit = 1653;
}  // namespace convergence

// Initial conditions (template 308).
namespace initial_conditions {
constexpr int kSpecifyEvaporatorCheck = 1666;
constexpr int kEvaporatorValueEdit = 1667;
constexpr int kSpecifyCondenserCheck = 1668;
constexpr int kCondenserValueEdit = 1669;
}  // namespace initial_conditions

// Description (template 218).
namespace description {
constexpr int kTextBox = 1360;
constexpr int kHelpButton = 1362;
}  // namespace description
