#include "systeminput/CoilPages.h"

#include <sstream>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/systeminput/CoilPictures.h"
#include "resources/systeminput/CondenserPictures.h"
#include "resources/systeminput/SystemInputPictures.h"
#include "wizard/WizardMessages.h"

namespace {

using A = CAnalysisApp;
using F = TubingField;

constexpr HelpTopic kTubeTopic = 320;
constexpr HelpTopic kFinTopic = 330;
constexpr HelpTopic kUserFinTopic = 340;
constexpr HelpTopic kColdWallTopic = 350;
constexpr int kCoilPicture = 1054;

// ---- Layout, in dialog units, of the page made from its table.

constexpr int kPageWidth = 404;
constexpr int kPageHeight = 232;
constexpr int kRowStep = 16;
constexpr int kGroupHead = 14;
constexpr int kGroupGap = 6;

struct Column {
  int x;
  int width;
  int top;
};

constexpr Column kLeft = {6, 202, 4};
constexpr Column kPicture = {214, 184, 6};
constexpr int kPictureHeight = 120;
constexpr int kEditWidth = 40;

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

void Control(std::ostringstream& out, const char* kind, int id, int x, int y, int w, int h,
             const std::string& text, const char* flags = "") {
  out << "CONTROL " << kind << ' ' << id << ' ' << x << ' ' << y << ' ' << w << ' ' << h << ' '
      << Quoted(text) << flags << '\n';
}

int LabelIdOf(const CoilRow& row) {
  if (row.labelId != 0) return row.labelId;
  // Labels that change with the units need an id; they take the edit's plus a fixed offset.
  return row.english ? row.field.id + 10000 : -1;
}

int RowsOf(const CoilRow& row) {
  return 1 + static_cast<int>(row.choices.size());
}

int GroupHeight(const CoilGroup& group) {
  int rows = 0;
  for (const CoilRow& row : group.rows) rows += RowsOf(row);
  return kGroupHead + kRowStep * rows + 2;
}

DialogTemplate MakeTemplate(const CoilPageDesc& desc) {
  std::ostringstream out;
  const Column left = {kLeft.x, desc.leftWidth ? desc.leftWidth : kLeft.width, kLeft.top};
  const int pictureX = left.x + left.width + 6;
  const Column picture = {pictureX, kPageWidth - pictureX - 6, kPicture.top};
  out << "DIALOG " << desc.templateId << " 0 0 " << kPageWidth << ' ' << kPageHeight << ' '
      << Quoted(desc.title) << '\n';
  Control(out, "picture", desc.pictureControl, picture.x, picture.top, picture.width,
          kPictureHeight, "");
  int rightTop = picture.top + kPictureHeight + 4;
  if (desc.pictureCaption) {
    Control(out, "static", CCoilPage::kPictureCaption, picture.x, rightTop, picture.width, 10,
            desc.pictureCaption);
    rightTop += 12;
  }
  if (desc.panelHint) {
    Control(out, "static", CCoilPage::kPanelHint, picture.x, rightTop, picture.width, 10,
            desc.panelHint);
    rightTop += 12;
  }
  const Column columns[] = {left, {picture.x - 4, picture.width + 4, rightTop + 2}};
  int next[] = {columns[0].top, columns[1].top};
  for (const CoilGroup& group : desc.groups) {
    const Column& c = columns[group.column];
    int& y = next[group.column];
    Control(out, "groupbox", group.id, c.x, y, c.width, GroupHeight(group), group.caption);
    int rowY = y + kGroupHead;
    const int editX = c.x + c.width - kEditWidth - 6;
    for (const CoilRow& row : group.rows) {
      if (!row.choices.empty()) {
        Control(out, "static", LabelIdOf(row), c.x + 6, rowY + 2, c.width - 12, 10, row.caption);
        for (std::size_t k = 0; k < row.choices.size(); ++k) {
          rowY += kRowStep;
          Control(out, "radio", row.field.id + static_cast<int>(k), c.x + 14, rowY + 1,
                  c.width - 24, 10, row.choices[k], k == 0 ? " group" : "");
        }
        rowY += kRowStep;
        continue;
      }
      Control(out, "static", LabelIdOf(row), c.x + 6, rowY + 2, editX - c.x - 8, 10, row.caption);
      Control(out, "edit", row.field.id, editX, rowY, kEditWidth, 12, "");
      rowY += kRowStep;
    }
    y += GroupHeight(group) + kGroupGap;
  }
  for (const char* note : desc.notes) {
    const int height = std::string(note).size() > 56 ? 30 : 10;
    Control(out, "static", -1, left.x + 2, next[0], left.width - 2, height, note);
    next[0] += height + 2;
  }
  for (const TubingField& field : desc.hidden) {
    Control(out, "edit", field.id, 0, 0, 10, 10, "", " hidden");
  }
  return *ParseDialogTemplate(out.str());
}

std::vector<TubingField> FieldsOf(const CoilPageDesc& desc) {
  std::vector<TubingField> fields;
  for (const CoilGroup& group : desc.groups) {
    for (const CoilRow& row : group.rows) fields.push_back(row.field);
  }
  fields.insert(fields.end(), desc.hidden.begin(), desc.hidden.end());
  return fields;
}

// ---- The tables.

CoilPageDesc TubeDesc(bool upper) {
  auto pick = [upper](auto lower, auto upperField) { return upper ? upperField : lower; };
  return {
      .templateId = upper ? 160 : 138,
      .title = upper ? "Fresh Food Evaporator - Tube and Fin" : "Evaporator - Tube and Fin",
      .helpTopic = kTubeTopic,
      .number = upper ? 7 : 1,
      .groups = {{1042, "Tube Data", 0,
                  {
                      {-1, "Number of refrigerant circuits (-)", nullptr,
                       CountField(upper ? 2115 : 2116, pick(&A::m_evapCircuits, &A::m_evapCircuitsFF))},
                      {upper ? 1765 : 1738, "Tube OD (mm)", "Tube OD (in)",
                       TextField(1043, pick(&A::m_evapTubeOD, &A::m_evapTubeODFF), UNIT_MM)},
                      {upper ? 1760 : 1739, "Tube wall thickness (mm)", "Tube wall thickness (in)",
                       TextField(1044, pick(&A::m_evapTubeWall, &A::m_evapTubeWallFF), UNIT_MM)},
                      {upper ? 1722 : 1740, "Width of tube row (cm)", "Width of tube row (in)",
                       TextField(1045, pick(&A::m_evapRowWidth, &A::m_evapRowWidthFF), UNIT_CM)},
                      {upper ? -1 : 1741, "Number of rows normal to air flow", nullptr,
                       CountField(1046, pick(&A::m_evapRowsNormal, &A::m_evapRowsNormalFF))},
                      {upper ? 1766 : 1742, "Pitch (cm)", "Pitch (in)",
                       TextField(1047, pick(&A::m_evapPitchNormal, &A::m_evapPitchNormalFF), UNIT_CM)},
                      {-1, "Number of rows deep", nullptr,
                       CountField(1048, pick(&A::m_evapRowsDeep, &A::m_evapRowsDeepFF))},
                      {upper ? 1767 : 1743, "Pitch (cm)", "Pitch (in)",
                       TextField(1049, pick(&A::m_evapPitchDeep, &A::m_evapPitchDeepFF), UNIT_CM)},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = upper ? CoilPicture::UpperFinChoice : CoilPicture::LowerFinChoice,
      .pictureControl = kCoilPicture,
      .pictureId = kPlateFinCoilPicture,
      .pictureCaption = "Tube and Fin Geometry",
      .back = {upper ? 7 : 1, !upper, false},
      .next = upper ? CoilNext::UpperTube : CoilNext::LowerTube,
  };
}

// The ids of one fin page and the fields of its block; 0 and null where the pattern has no such
// row.
struct FinTable {
  int templateId;
  const char* title;
  int thickness, density, conductivity, fraction, depth, halfWave, spare;
  AppText thicknessField, densityField, conductivityField, fractionField, depthField,
      halfWaveField, spareField;
};

const FinTable& FinTableOf(EvapFinType pattern, bool upper) {
  static const FinTable kTables[2][kEvapFinTypes] = {
      {{141, "Evaporator - Tube and Plain Fin", 1050, 2005, 1052, 1053, 0, 0, 1051,
        &A::m_evapPlainFinThickness, &A::m_evapPlainFinsPerInch, &A::m_evapPlainFinConductivity,
        &A::m_evapPlainFinFraction, nullptr, nullptr, &A::m_evapPlainFinSpare},
       {144, "Evaporator - Tube and Smooth Wavy Fin", 1056, 2006, 1058, 1059, 1055, 0, 1057,
        &A::m_evapWavyFinThickness, &A::m_evapWavyFinsPerInch, &A::m_evapWavyFinConductivity,
        &A::m_evapWavyFinFraction, &A::m_evapWavyFinDepth, nullptr, &A::m_evapWavyFinSpare},
       {147, "Evaporator - Tube and Herringbone Fin", 1061, 2007, 1063, 1064, 1065, 1060, 1062,
        &A::m_evapBoneFinThickness, &A::m_evapBoneFinsPerInch, &A::m_evapBoneFinConductivity,
        &A::m_evapBoneFinFraction, &A::m_evapBoneFinDepth, &A::m_evapBoneHalfWave,
        &A::m_evapBoneFinSpare}},
      {{161, "High Temperature Evaporator - Tube and Plain Fin", 1123, 2008, 1125, 1126, 0, 0,
        1124, &A::m_evapPlainFinThicknessFF, &A::m_evapPlainFinsPerInchFF,
        &A::m_evapPlainFinConductivityFF, &A::m_evapPlainFinFractionFF, nullptr, nullptr,
        &A::m_evapPlainFinSpareFF},
       {162, "High Temperature Evaporator - Tube and Smooth Wavy Fin", 1127, 2009, 1129, 1130,
        1131, 0, 1128, &A::m_evapWavyFinThicknessFF, &A::m_evapWavyFinsPerInchFF,
        &A::m_evapWavyFinConductivityFF, &A::m_evapWavyFinFractionFF, &A::m_evapWavyFinDepthFF,
        nullptr, &A::m_evapWavyFinSpareFF},
       {163, "Fresh Food Evaporator - Tube and Herringbone Fin", 1132, 2010, 1134, 1135, 1136,
        1137, 1133, &A::m_evapBoneFinThicknessFF, &A::m_evapBoneFinsPerInchFF,
        &A::m_evapBoneFinConductivityFF, &A::m_evapBoneFinFractionFF, &A::m_evapBoneFinDepthFF,
        &A::m_evapBoneHalfWaveFF, &A::m_evapBoneFinSpareFF}},
  };
  return kTables[upper ? 1 : 0][pattern];
}

CoilPageDesc FinDesc(EvapFinType pattern, bool upper) {
  const FinTable& t = FinTableOf(pattern, upper);
  std::vector<CoilRow> rows = {
      {1760, "Fin thickness (mm)", "Fin thickness (in)",
       TextField(t.thickness, t.thicknessField, UNIT_MM)},
      {1761, "Fins per cm (-)", "Fins per inch (-)", TextField(t.density, t.densityField, UNIT_PER_CM)},
      {1758, "Fin thermal conductivity (W/m-K)", "Fin thermal conductivity (Btu/hr-ft-F)",
       TextField(t.conductivity, t.conductivityField, UNIT_CONDUCTIVITY)},
      {-1, "Fraction of tube width finned (-)", nullptr, TextField(t.fraction, t.fractionField)},
  };
  if (t.depthField) {
    rows.push_back({1724, "Fin pattern depth, peak to valley (mm)",
                    "Fin pattern depth, peak to valley (in)", TextField(t.depth, t.depthField, UNIT_MM)});
  }
  if (t.halfWaveField) {
    rows.push_back({1762, "One-half wave length, Xf (mm)", "One-half wave length, Xf (in)",
                    TextField(t.halfWave, t.halfWaveField, UNIT_MM)});
  }
  static constexpr int kPictures[] = {kPlainFinPicture, kWavyFinPicture, kHerringboneFinPicture};
  static constexpr const char* kCaptions[] = {"Plain Fin", "Smooth Wavy Fin",
                                              "Herringbone Wavy Fin"};
  const int number = (upper ? 8 : 2) + pattern;
  return {
      .templateId = t.templateId,
      .title = t.title,
      .helpTopic = kFinTopic,
      .number = number,
      .groups = {{-1, "Fin Data", 0, std::move(rows)}},
      .hidden = {TextField(t.spare, t.spareField, UNIT_MM)},
      .notes = {},
      .picture = CoilPicture::Fixed,
      .pictureControl = kCoilPicture,
      .pictureId = kPictures[pattern],
      .pictureCaption = kCaptions[pattern],
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::LowerFin,
  };
}

CoilPageDesc UserFinDesc(bool upper) {
  const int number = upper ? 12 : 11;
  return {
      .templateId = upper ? 317 : 316,
      .title = "Difficult-to-Model Evaporator Fin ",
      .helpTopic = kUserFinTopic,
      .number = number,
      .groups = {{-1, "Fin Data", 0,
                  {
                      {0, "Effective area (m2)", "Effective area (ft2)",
                       TextField(upper ? 1701 : 1697, upper ? &A::m_evapUserAreaFF : &A::m_evapUserArea,
                            UNIT_AREA)},
                      {0, "Air-side ht coefficient (W/m2-C)",
                       "Air-side ht coefficient (Btu/hr-ft2-F)",
                       TextField(upper ? 1702 : 1698,
                            upper ? &A::m_evapUserUValueFF : &A::m_evapUserUValue,
                            UNIT_FILM_COEFF)},
                  }}},
      .hidden = {},
      .notes = {"Enter the effective heat tansfer area (taking fin effectiveness into account) "
                "and the air-side heat transfer coefficient"},
      .picture = CoilPicture::Fixed,
      .pictureControl = kCoilPicture,
      .pictureId = kAirSideElementPicture,
      .pictureCaption = "Air-Side Heat Exchanger Element",
      .back = {number, false, true},
      .next = upper ? CoilNext::None : CoilNext::LowerFin,
  };
}

// The tube and liner rows that every cold-wall page of the first kind carries.
CoilGroup BasicDesign(AppText tubeOD, AppText tubeWall, AppText linerThickness,
                      AppText linerConductivity) {
  return {-1, "Basic Design Parameters", 0,
          {
              {0, "Tube OD (mm)", "Tube OD (in)", TextField(1069, tubeOD, UNIT_MM)},
              {0, "Tube wall thickness (mm)", "Tube wall thickness (in)",
               TextField(1070, tubeWall, UNIT_MM)},
              {0, "Liner thickness (mm)", "Liner thickness (in)",
               TextField(1071, linerThickness, UNIT_MM)},
              {0, "Liner conductivity (W/m-K)", "Liner conductivity (Btu/hr-ft-F)",
               TextField(1072, linerConductivity, UNIT_CONDUCTIVITY)},
          }};
}

CoilPageDesc MilkWallDesc() {
  return {
      .templateId = 373,
      .title = "Cold Wall Tubing for Milk Cooler: Single Service",
      .helpTopic = kColdWallTopic,
      .number = 5,
      .groups = {BasicDesign(&A::m_milkTubeOD, &A::m_milkTubeWall, &A::m_milkLinerThickness,
                             &A::m_milkLinerConductivity),
                 {CMilkWall::kSideGroup, "Side and Rear Walls", 0,
                  {
                      {0, "Total area of walls (m2)", "Total area of walls (ft2)",
                       TextField(1824, &A::m_milkSideArea, UNIT_AREA)},
                      {0, "Height normal to the tubes (cm)", "Height normal to the tubes (in)",
                       TextField(1826, &A::m_milkSideHeight, UNIT_CM)},
                      {-1, "Number of tube legs(-) *", nullptr, CountField(1825, &A::m_milkSideTubes)},
                  }},
                 {CMilkWall::kFrontGroup, "Front Wall", 1,
                  {
                      {CMilkWall::kFrontAreaLabel, "Total area of walls (m2)",
                       "Total area of walls (ft2)", TextField(1827, &A::m_milkFrontArea, UNIT_AREA)},
                      {0, "Height normal to the tubes (cm)", "Height normal to the tubes (in)",
                       TextField(1829, &A::m_milkFrontDimension, UNIT_CM)},
                      {-1, "Number of tube legs (-) *", nullptr,
                       CountField(1828, &A::m_milkFrontTubes)},
                  }}},
      .hidden = {},
      .notes = {"* On side wall (7 legs shown in the example)",
                "* On front wall (3 legs shown in the example)"},
      .picture = CoilPicture::MilkService,
      .pictureControl = 1839,
      .pictureId = kMilkSingleServicePicture,
      .pictureCaption = nullptr,
      .back = {5, true, true},
      .next = CoilNext::None,
  };
}

CoilPageDesc Type2ColdADesc() {
  return {
      .templateId = 380,
      .title = "Cold Wall Refrigeration Tubing: Tank Top (Dialog 1)",
      .helpTopic = kColdWallTopic,
      .number = 5,
      .groups = {BasicDesign(&A::m_type2TubeOD, &A::m_type2TubeWall, &A::m_type2LinerThickness,
                             &A::m_type2LinerConductivity),
                 {-1, "Top Panel (Below Condensing Unit)", 0,
                  {
                      {0, "Total area of wall (m2)", "Total area of walls (ft2)",
                       TextField(1076, &A::m_type2TopArea, UNIT_AREA)},
                      {0, "Depth normal to the tubes (cm)", "Depth normal to the tubes (in)",
                       TextField(1846, &A::m_type2TopDepth, UNIT_CM)},
                      {-1, "Number of tube legs (-) *", nullptr, CountField(1077, &A::m_type2TopTubes)},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = CoilPicture::CabinetOrPanel,
      .pictureControl = 1847,
      .pictureId = kTopPanelTubingPicture,
      .pictureCaption = nullptr,
      .back = {5, true, true},
      .next = CoilNext::ColdWallTop,
      .panelHint = "Press F5 Key to View Top Panel",
  };
}

CoilPageDesc Type2ColdBDesc() {
  return {
      .templateId = 384,
      .title = "Cold Wall Refrigeration Tubing: Sides and Back (Dialog 2)",
      .helpTopic = kColdWallTopic,
      .number = 6,
      .groups = {{-1, "Back Wall", 0,
                  {
                      {0, "Total area of wall (m2)", "Total area of wall (ft2)",
                       TextField(1867, &A::m_type2BackArea, UNIT_AREA)},
                      {0, "Height normal to the tubes (cm)", "Height normal to the tubes (in)",
                       TextField(1869, &A::m_type2BackDimension, UNIT_CM)},
                      {-1, "Number of tube legs (-)", nullptr, CountField(1868, &A::m_type2BackTubes)},
                  }},
                 {-1, "Side Walls", 0,
                  {
                      {0, "Total area of both side walls (m2)",
                       "Total area of both side walls (ft2)",
                       TextField(1864, &A::m_type2SideArea, UNIT_AREA)},
                      {-1, "Number of tube legs: one side(-)", nullptr,
                       CountField(1865, &A::m_type2SideTubes)},
                      {0, "Height normal to the tubes (cm)", "Height normal to the tubes (in)",
                       TextField(1866, &A::m_type2SideDimension, UNIT_CM)},
                  }}},
      .hidden = {},
      .notes = {},
      .picture = CoilPicture::CabinetOrPanel,
      .pictureControl = 1847,
      .pictureId = kBackPanelTubingPicture,
      .pictureCaption = nullptr,
      .back = {6, false, true},
      .next = CoilNext::None,
      .panelHint = "Press F5 Key to View Back Panel",
  };
}

// The coil of a fin choice; a specified air side shows spine-fin tubes, and a choice outside
// the three patterns the plate-fin coil.
int FinChoicePicture(int finType, int userAirSide) {
  if (userAirSide) return kSpineFinPicture;
  switch (finType) {
    case EVAP_FIN_WAVY:
      return kWavyFinCoilPicture;
    case EVAP_FIN_HERRINGBONE:
      return kHerringboneCoilPicture;
    default:
      return kPlateFinCoilPicture;
  }
}

}  // namespace

CCoilPage::CCoilPage(CoilPageDesc desc)
    : CTubingPage(MakeTemplate(desc), desc.helpTopic, FieldsOf(desc), desc.back),
      m_desc(std::move(desc)) {}

void CCoilPage::SetupControls() {
  const CAnalysisApp& app = *m_pApp;
  if (app.m_bEnglishUnits) {
    for (const CoilGroup& group : m_desc.groups) {
      for (const CoilRow& row : group.rows) {
        if (row.english) SetDlgItemText(LabelIdOf(row), row.english);
      }
    }
  }
  switch (m_desc.picture) {
    case CoilPicture::Fixed:
      ShowPicture(m_desc.pictureId);
      break;
    case CoilPicture::LowerFinChoice:
      ShowPicture(FinChoicePicture(app.m_evapFinType, app.m_evapUserAirSide));
      break;
    case CoilPicture::UpperFinChoice:
      ShowPicture(FinChoicePicture(app.m_evapFinTypeFF, app.m_evapUserAirSideFF));
      break;
    case CoilPicture::MilkService:
      // The single-service flag.
      if (app.m_milkWallSide) {
        ShowPicture(kMilkSingleServicePicture);
        if (app.m_bEnglishUnits) {
          SetDlgItemText(CMilkWall::kFrontAreaLabel, "Total area of front wall (ft2)");
        }
      } else {
        ShowPicture(kMilkDoubleServicePicture);
        SetDlgItemText(CMilkWall::kSideGroup, "Side Walls");
        SetDlgItemText(CMilkWall::kFrontGroup, "Front and Rear Walls");
      }
      break;
    case CoilPicture::CabinetOrPanel:
      m_panelShown = false;
      ShowPicture(kUprightColdWallPicture);
      break;
    case CoilPicture::CondLowerAirSide:
      ShowPicture(app.m_condUserAirSide ? kSpineFinPicture : kPlateFinCondenserPicture);
      break;
    case CoilPicture::CondUpperAirSide:
      ShowPicture(app.m_condUserAirSideFF ? kSpineFinPicture : kPlateFinCondenserPicture);
      break;
  }
}

void CCoilPage::ShowPicture(int resourceId) {
  m_pictureShown = resourceId;
  if (CWnd* control = GetDlgItem(m_desc.pictureControl)) {
    QPixmap picture = DrawSystemInputPicture(resourceId);
    // The drawings fit the usual picture column; a narrower one takes them scaled down.
    const int columnWidth = kPageWidth - (kLeft.x + m_desc.leftWidth + 6) - 6;
    if (m_desc.leftWidth && !picture.isNull() && columnWidth < kPicture.width) {
      picture = picture.scaledToWidth(picture.width() * columnWidth / kPicture.width,
                                      Qt::SmoothTransformation);
    }
    SetPicture(*control, picture);
  }
}

void CCoilPage::TogglePanel() {
  m_panelShown = !m_panelShown;
  ShowPicture(m_panelShown ? m_desc.pictureId : kUprightColdWallPicture);
  SetDlgItemText(kPanelHint, m_panelShown ? "Press F5 Key to View Cabinet" : m_desc.panelHint);
}

BOOL CCoilPage::PreTranslateMessage(MSG* msg) {
  if (m_desc.picture == CoilPicture::CabinetOrPanel && msg->message == WM_KEYDOWN &&
      msg->wParam == VK_F5) {
    TogglePanel();
  }
  return m_desc.converter ? PagePreTranslateF4(msg) : CTubingPage::PreTranslateMessage(msg);
}

LRESULT CCoilPage::OnWizardNext() {
  if (m_desc.next == CoilNext::None) return CTubingPage::OnWizardNext();
  if (!UpdateData(true)) return -1;
  StoreToApp();
  const CAnalysisApp& app = *m_pApp;
  // The fin page of a section: a specified air side, else the page of the fin pattern; no page
  // for a pattern outside its codes.
  const auto addFinPage = [this](int userAirSide, int finType, int userPage, int firstFinPage) {
    if (userAirSide) {
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(userPage));
    } else if (IsEvapFinType(finType)) {
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(firstFinPage + finType));
    }
  };
  switch (m_desc.next) {
    case CoilNext::LowerTube:
      SendToSheet(app.m_cycleType != CycleType::singleEvaporator ? WM_SHEET_SHOW_NEXT
                                                                 : WM_SHEET_SHOW_FINISH);
      addFinPage(app.m_evapUserAirSide, app.m_evapFinType, 11, 2);
      break;
    case CoilNext::UpperTube:
      SendToSheet(WM_SHEET_SHOW_FINISH);
      addFinPage(app.m_evapUserAirSideFF, app.m_evapFinTypeFF, 12, 8);
      break;
    case CoilNext::LowerFin: {
      const bool dualLoop = app.m_cycleType == CycleType::dualLoop;
      SendToSheet(dualLoop ? WM_SHEET_SHOW_NEXT : WM_SHEET_SHOW_FINISH);
      SendToSheet(WM_SHEET_ADD_PAGE, dualLoop ? 6 : 5);
      break;
    }
    case CoilNext::ColdWallTop:
      SendToSheet(WM_SHEET_ENABLE_BACK);
      SendToSheet(WM_SHEET_SHOW_FINISH);
      SendToSheet(WM_SHEET_ADD_PAGE, 6);
      break;
    case CoilNext::CondLowerTube:
    case CoilNext::CondUpperTube: {
      const bool upper = m_desc.next == CoilNext::CondUpperTube;
      SendToSheet(!upper && app.m_cycleType == CycleType::dualLoop ? WM_SHEET_SHOW_NEXT
                                                                   : WM_SHEET_SHOW_FINISH);
      const int userAirSide = upper ? app.m_condUserAirSideFF : app.m_condUserAirSide;
      const int finType = upper ? app.m_condFinTypeFF : app.m_condFinType;
      // The four plate fins follow their tube page in fin-type order; a wire or louver fin has
      // no fin page here.
      if (userAirSide) {
        SendToSheet(WM_SHEET_ADD_PAGE, upper ? 25 : 24);
      } else if (IsCondenserPlateFin(finType)) {
        SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>((upper ? 16 : 4) + finType));
      }
      break;
    }
    case CoilNext::DualOrFinishThen:
      SendToSheet(app.m_cycleType == CycleType::dualLoop ? WM_SHEET_SHOW_NEXT
                                                         : WM_SHEET_SHOW_FINISH);
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(m_desc.nextPage));
      break;
    case CoilNext::FinishThen:
      SendToSheet(WM_SHEET_SHOW_FINISH);
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(m_desc.nextPage));
      break;
    case CoilNext::NextThen:
      SendToSheet(WM_SHEET_SHOW_NEXT);
      SendToSheet(WM_SHEET_ADD_PAGE, static_cast<WPARAM>(m_desc.nextPage));
      break;
    case CoilNext::None:
      break;
  }
  return 0;
}

BOOL CCoilPage::OnWizardFinish() {
  // Every page stores what was typed before the wizard closes, the first cold-wall page of
  // the interior coil too when a fin page led to it.
  if (!CTubingPage::OnWizardFinish()) return FALSE;
  if (m_desc.converter) PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}

void CCoilPage::OnCancel() {
  if (m_desc.converter) {
    PageOnCancel();
  } else {
    CTubingPage::OnCancel();
  }
}

CTubeEvap::CTubeEvap() : CCoilPage(TubeDesc(false)) {}
CLoopTube::CLoopTube() : CCoilPage(TubeDesc(true)) {}
CPlainFin::CPlainFin() : CCoilPage(FinDesc(EVAP_FIN_PLAIN, false)) {}
CWavy::CWavy() : CCoilPage(FinDesc(EVAP_FIN_WAVY, false)) {}
CBone::CBone() : CCoilPage(FinDesc(EVAP_FIN_HERRINGBONE, false)) {}
CFFPlainFin::CFFPlainFin() : CCoilPage(FinDesc(EVAP_FIN_PLAIN, true)) {}
CFFWavy::CFFWavy() : CCoilPage(FinDesc(EVAP_FIN_WAVY, true)) {}
CFFBone::CFFBone() : CCoilPage(FinDesc(EVAP_FIN_HERRINGBONE, true)) {}
CUserFin::CUserFin() : CCoilPage(UserFinDesc(false)) {}
CUserFinFF::CUserFinFF() : CCoilPage(UserFinDesc(true)) {}
CMilkWall::CMilkWall() : CCoilPage(MilkWallDesc()) {}
CType2ColdA::CType2ColdA() : CCoilPage(Type2ColdADesc()) {}
CType2ColdB::CType2ColdB() : CCoilPage(Type2ColdBDesc()) {}
