/*
 * Reduces the map held in the model, smooths it by the chosen method and scope, and draws one of
 * four plots. The option handlers set the members, show them with UpdateData(false) and then
 * redraw; a change of method or scope smooths again first, a change of plot type does not.
 * StoreOptions takes the choices to the model when the page is left by Back or Next or is stored
 * for a save. Failures gather in the reduction and are reported after the drawing.
 */
#include "mapper/PlotPage.h"

#include <algorithm>

#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/analysis/MapFits.h"
#include "mapper/analysis/MapFluid.h"
#include "mapper/analysis/MapReduction.h"
#include "mapper/model/MapEntryChecks.h"
#include "mapper/model/MapPlots.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "platform/ui/WaitCursor.h"
#include "resources/vemomap/MapPictures.h"

namespace {

enum : int {
  kPlotCapacityRadio = 1140,
  kPlotPowerRadio = 1141,
  kPlotIsentropicRadio = 1142,
  kPlotVolumetricRadio = 1143,
  kBanner = 1144,
  kMethodOriginalRadio = 1151,
  kMethodVolumetricRadio = 1145,
  kMethodLinearRadio = 1148,
  kMethodQuadraticRadio = 1149,
  kAllPointsCheck = 1152,
  kEachRowCheck = 1153,
  kChartFrame = 1139,
  kBack = 1120,
  kNext = 1128,
};

}  // namespace

CPlot::CPlot(CMapApp& app) : CMapPage(app, kPlotForm) {
  const int plotRadios[] = {kPlotCapacityRadio, kPlotPowerRadio, kPlotIsentropicRadio,
                            kPlotVolumetricRadio};
  // The position in the array becomes m_plotType, so the order must agree with the plot numbers
  // DrawPlot compares and with the radio group that DDX_Radio reads.
  for (int type = 0; type < 4; ++type) MapCommand(plotRadios[type], [this, type] { OnPlotType(type); });
  // The ids do not run in method order, hence the table: 1151 is method 0, 1145 is 1, 1148 is 2
  // and 1149 is 3.
  const int methodRadios[] = {kMethodOriginalRadio, kMethodVolumetricRadio, kMethodLinearRadio,
                              kMethodQuadraticRadio};
  for (int method = 0; method < 4; ++method)
    MapCommand(methodRadios[method], [this, method] { OnMethod(method); });
  MapCommand(kAllPointsCheck, [this] { OnScope(true); });
  MapCommand(kEachRowCheck, [this] { OnScope(false); });
  MapCommand(kBack, [this] {
    StoreOptions();
    PostPage(ID_PAGE_MAP);
  });
  MapCommand(kNext, [this] { OnNext(); });
  MapNewAndOpenToDescription();
}

// Defined here, where MapReduction is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
CPlot::~CPlot() = default;

void CPlot::DoDataExchange(CDataExchange* pDX) {
  CMapPage::DoDataExchange(pDX);
  DDX_Radio(pDX, kPlotCapacityRadio, m_plotType);
  DDX_Check(pDX, kEachRowCheck, m_fitEachRow);
  DDX_Check(pDX, kAllPointsCheck, m_fitAllPoints);
  DDX_Radio(pDX, kMethodOriginalRadio, m_smoothingMethod);
}

void CPlot::OnInitialUpdate() {
  CompressorMapModel& model = Model();
  SetModelCaption("Graphic Analysis");
  if (CWnd* banner = GetDlgItem(kBanner)) SetPicture(*banner, DrawMapPicture(kAnalysisBanner));
  // The members are filled before UpdateData(false), which writes them to the controls; the other
  // order would show the defaults.
  m_smoothingMethod = model.m_smoothingMethod;
  m_fitEachRow = model.m_fitEachRow;
  m_fitAllPoints = model.m_fitAllPoints;
  m_plotType = model.m_plotType;
  UpdateData(false);

  CMapFluid& fluid = Frame()->Refprop();
  // The fluid belongs to the frame and is shared by the pages, so it is loaded again only when
  // none is loaded or the refrigerant differs.
  if (!fluid.Loaded() || fluid.Refrigerant() != model.m_refrigerant)
    fluid.LoadFluid(model.m_refrigerant);
  // Must exist before ApplyOption below, which uses it without a null test.
  m_reduction = std::make_unique<MapReduction>(model, fluid);
  {
    CWaitCursor wait;
    m_reduction->LoadMapValues(false);
    m_reduction->FitEfficiencies();
  }

  // The inside of the chart frame, in the page's coordinates (the banner stands at its origin).
  const CWnd* banner = GetDlgItem(kBanner);
  const CWnd* frame = GetDlgItem(kChartFrame);
  if (banner && frame) {
    // Both rectangles are in one coordinate system, so subtracting the banner's corner gives page
    // coordinates, and one pixel is taken off each side to stay inside the border. With the
    // banner's left at 100 and a frame from 120 to 520, the chart runs from 21 to 419.
    const CRect b = banner->GetWindowRect();
    const CRect f = frame->GetWindowRect();
    m_chartRect = {f.left - b.left + 1, f.top - b.top + 1, f.right - b.left - 1,
                   f.bottom - b.top - 1};
  }
  m_chart.BuildWindow(this, m_chartRect);
  ApplyOption();
  model.m_helpContext = kHelpPlots;
}

void CPlot::StoreOptions() {
  UpdateData(true);
  CompressorMapModel& model = Model();
  model.m_smoothingMethod = m_smoothingMethod;
  model.m_fitEachRow = m_fitEachRow;
  model.m_fitAllPoints = m_fitAllPoints;
  model.m_plotType = m_plotType;
}

void CPlot::ApplyOption() {
  {
    // The inner block ends the wait cursor before DrawPlot, which may open a message box.
    CWaitCursor wait;
    m_reduction->ApplyOption(m_smoothingMethod, m_fitAllPoints == 1);
  }
  DrawPlot();
}

void CPlot::DrawPlot() {
  if (!m_reduction) return;
  const CompressorMapModel& model = Model();
  if (m_plotType == kPlotCapacity || m_plotType == kPlotPower) {
    const MapReduction& map = *m_reduction;
    ShowPlot(CapacityOrPowerPlot(
        m_plotType, {map.Rows(), map.Columns(), model.m_englishUnits == 1, model.m_siUnits == 1,
                     map.m_condTemp, map.m_evapTemp, map.m_capacity, map.m_power}));
  } else if (m_plotType == kPlotIsentropicEfficiency || m_plotType == kPlotVolumetricEfficiency) {
    {
      CWaitCursor wait;
      // The efficiency plots read the sorted arrays, so the map is reduced and its valid points
      // collected anew before each of them; smoothing may have changed the map since. Capacity and
      // power are plotted straight from the map's values.
      m_reduction->ReduceMap();
      m_reduction->CollectValidPoints();
    }
    const MapReduction& map = *m_reduction;
    // The intercept is passed on only when a line could be fitted; otherwise the plot gets no
    // value instead of a meaningless number.
    const LineFit volumeLine = FitLine(map.m_sortedPressureRatio, map.m_sortedVolumeFlow);
    ShowPlot(EfficiencyPlot(m_plotType,
                            {map.m_sortedPressureRatio, map.m_sortedVolumeFlow,
                             map.m_sortedEfficiency,
                             volumeLine.fitted ? std::optional(volumeLine.intercept)
                                               : std::nullopt}));
  }
  ReportProblems();
}

void CPlot::ShowPlot(const MapPlot& plot) {
  // Old data goes first, then the counts are set before the data that is laid out by them, and
  // Draw comes last so that it sees axes and legend complete.
  m_chart.ResetData();
  m_chart.SetGraphType(plot.lines ? CChart::GraphType::Lines : CChart::GraphType::Markers);
  m_chart.SetDataSetCount(plot.sets);
  m_chart.SetPointCount(plot.points);
  m_chart.SetXPositions(plot.xPositions);
  m_chart.SetData(plot.sets, m_chart.GetPointCount(), plot.values);
  m_chart.XAxis() = {plot.xTitle, plot.xAxis.minimum, plot.xAxis.maximum, plot.xAxis.ticks, 0};
  m_chart.YAxis() = {plot.yTitle, plot.yAxis.minimum, plot.yAxis.maximum, plot.yAxis.ticks, 1};
  m_chart.SetLegendShown(plot.legendShown);
  if (plot.legendShown) {
    m_chart.SetLegendTitle(plot.legendTitle);
    // Runs over the fixed number of legend sets, not plot.sets, so the colours and legends need
    // that many entries whenever the legend is shown.
    for (int set = 0; set < kPlotLegendSets; ++set) {
      m_chart.SetDataSetColour(set, plot.colours[static_cast<std::size_t>(set)]);
      m_chart.SetLegendText(set, plot.legends[static_cast<std::size_t>(set)]);
    }
  }
  m_chart.Draw();
}

void CPlot::ReportProblems() {
  if (!m_reduction || m_reduction->Problems().empty()) return;
  // Copied before the list is cleared, as the comparison and the message below still need the
  // texts.
  const std::vector<std::string> problems = m_reduction->Problems();
  m_reduction->ClearProblems();
  // Failures met again by the next plot of the same map are not told twice.
  const bool told = std::all_of(problems.begin(), problems.end(), [this](const std::string& p) {
    // Silent only if every problem was told before. After A and B were reported, B alone is not
    // shown, but B with C brings a message listing both. The memory lasts as long as this page
    // object, so a page opened anew reports again.
    return std::find(m_reported.begin(), m_reported.end(), p) != m_reported.end();
  });
  if (told) return;
  m_reported.insert(m_reported.end(), problems.begin(), problems.end());
  AfxMessageBox(ListedProblems("Some points of the map could not be analysed:\n", problems),
                MB_ICONWARNING);
}

void CPlot::OnPlotType(int type) {
  m_plotType = type;
  UpdateData(false);
  DrawPlot();
}

void CPlot::OnMethod(int method) {
  m_smoothingMethod = method;
  UpdateData(false);
  ApplyOption();
}

void CPlot::OnScope(bool allPoints) {
  // The two check boxes act as a pair: exactly one is set after either is clicked.
  m_fitEachRow = allPoints ? 0 : 1;
  m_fitAllPoints = allPoints ? 1 : 0;
  UpdateData(false);
  ApplyOption();
}

void CPlot::OnNext() {
  // Runs on Next alone; Back stores the options without it. It precedes the posted page change,
  // which ends this page and its reduction.
  m_reduction->HandOverOnNext();
  StoreOptions();
  PostPage(ID_PAGE_SMOOTHED_MAP);
}
