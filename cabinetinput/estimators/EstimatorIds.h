// Control ids of the cabinet estimator dialogs, named after their captions or the labels beside
// them in the dialogs' templates (resources/cabinetinput/dialogs/<template>.dlg).
#pragma once

// Anti-sweat heat estimator (template 517).
namespace anti_sweat_estimate {
constexpr int kFullHeightEdit = 2133;
constexpr int kUpperTotalLabel = 2208;
constexpr int kFullWidthEdit = 2247;
constexpr int kFullHeatEdit = 2249;
constexpr int kOverCompressorHeightEdit = 2250;
constexpr int kOverCompressorWidthEdit = 2251;
constexpr int kOverCompressorHeatEdit = 2252;
constexpr int kHalfHeightEdit = 2253;
constexpr int kHalfWidthEdit = 2254;
constexpr int kHalfHeatEdit = 2256;
constexpr int kFullOpeningsGroup = 2259;
constexpr int kHalfOpeningsGroup = 2261;
constexpr int kLowerTotalLabel = 2262;
}  // namespace anti_sweat_estimate

// Door flange heat estimator (template 458).
namespace flange_heat {
constexpr int kCabinetHeatLabel = 1723;
constexpr int kCapWidthEdit = 2042;
constexpr int kCapThicknessEdit = 2043;
constexpr int kBreakerThicknessEdit = 2044;
constexpr int kLinerGapEdit = 2045;
constexpr int kConductivityEdit = 2046;
constexpr int kUpperFractionLabel = 2057;
constexpr int kLowerFractionLabel = 2058;
constexpr int kCalculateGroup = 2059;
}  // namespace flange_heat

// Vacuum panel estimator (template 289).
namespace vacuum_panel {
constexpr int kOuterAreaEdit = 1610;
constexpr int kInnerAreaEdit = 1611;
constexpr int kInsulationThicknessEdit = 1612;
constexpr int kFoamResistivityEdit = 1613;
constexpr int kCoverageEdit = 1614;
constexpr int kPanelFractionEdit = 1615;
constexpr int kPanelResistivityEdit = 1616;
constexpr int kEnclosureThicknessEdit = 1617;
constexpr int kEnclosureConductivityEdit = 1618;
constexpr int kPicture = 1619;
constexpr int kEnclosureThicknessLabel = 1710;
constexpr int kEnclosureConductivityLabel = 1711;
constexpr int kLinerRadio = 1712;
constexpr int kShellRadio = 1713;
constexpr int kAreaPerimeterEdit = 1714;
constexpr int kAreaPerimeterLabel = 1715;
}  // namespace vacuum_panel

// View factor estimator (template 265).
namespace view_factor {
constexpr int kParallelRadio = 1552;
constexpr int kOrthogonalRadio = 1553;
constexpr int kEdgeAEdit = 1554;
constexpr int kEdgeBEdit = 1555;
constexpr int kEdgeCEdit = 1556;
constexpr int kEdgeALabel = 1558;
constexpr int kEdgeBLabel = 1559;
constexpr int kEdgeCLabel = 1560;
constexpr int kF12 = 1561;
constexpr int kA1F12 = 1562;
}  // namespace view_factor

// Door wedge estimator (template 486).
namespace door_wedge {
constexpr int kAEdit = 2101;
constexpr int kBEdit = 2102;
constexpr int kDxEdit = 2103;
constexpr int kKEdit = 2104;
constexpr int kHoEdit = 2105;
constexpr int kHiEdit = 2106;
constexpr int kQaEdit = 2107;
constexpr int kQabEdit = 2108;
constexpr int kQwedgeEdit = 2109;
constexpr int kPicture = 2110;
constexpr int kQaLabel = 2123;
constexpr int kQwedgeLabel = 2124;
constexpr int kQabLabel = 2125;
}  // namespace door_wedge
