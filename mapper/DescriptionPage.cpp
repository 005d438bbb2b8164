/*
 * Edits the compressor's description, units, refrigerant and rating condition as a working copy of
 * the map model. LoadDescription brings the model into the page's fields and controls, and
 * StoreDescription takes them back. Storing happens on Next and whenever the application asks
 * through StorePage, as it does before testing for changes. The unit captions follow the page's
 * own m_english, so SetUnitLabels comes after a load.
 */
#include "mapper/DescriptionPage.h"

#include "core/NumberText.h"
#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/analysis/MapFluid.h"
#include <QPainter>
#include <QPrinter>

#include "platform/ui/DataExchange.h"
#include "platform/ui/PrintJob.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/vemomap/MapPictures.h"

namespace {

enum : int {
  kVoltage = 1000,
  kSpeed = 1001,
  kSuctionFirstRadio = 1002,
  kSuctionTempRadio = 1003,
  kSuctionValue = 1004,
  kLiquidFirstRadio = 1005,
  kLiquidTempRadio = 1006,
  kLiquidValue = 1007,
  kRefrigerant = 1118,
  kEnglish = 1121,
  kSI = 1122,
  kManufacturer = 1123,
  kModel = 1124,
  kCapacityLabel = 1125,
  kCapacity = 1126,
  kNext = 1128,
  kCompressorPictureControl = 1140,
  kRatingPictureControl = 1141,
};

struct UnitCaption {
  int id;
  const char* english;
  const char* si;
};

constexpr UnitCaption kUnitCaptions[] = {
    {kCapacityLabel, "Capacity (Btuh)", "Capacity (Kcalh)"},
    {kSuctionFirstRadio, "Superheat (F)", "Superheat (C)"},
    {kSuctionTempRadio, "Suction temperature (F)", "Suction temperature (C)"},
    {kLiquidFirstRadio, "Subcooling (F)", "Subcooling (C)"},
    {kLiquidTempRadio, "Liquid temperature (F)", "Liquid temperature (C)"},
};

}  // namespace

CDescriptionPage::CDescriptionPage(CMapApp& app) : CMapPage(app, kDescriptionForm) {
  MapCommand(kNext, [this] { OnNext(); });
  MapCommand(kEnglish, [this] { OnUnits(true); });
  MapCommand(kSI, [this] { OnUnits(false); });
  // The file commands are handled on the page so that it can reload its fields once the
  // application has replaced the model.
  MapCommand(ID_FILE_NEW, [this] { OnNew(); });
  MapCommand(ID_FILE_OPEN, [this] { OnOpen(); });
  MapCommand(ID_FILE_PRINT, [this] { OnPrint(); });
}

void CDescriptionPage::DoDataExchange(CDataExchange* pDX) {
  CMapPage::DoDataExchange(pDX);
  DDX_Control(pDX, kVoltage, m_voltageEdit);
  DDX_Control(pDX, kSpeed, m_speedEdit);
  DDX_Control(pDX, kRefrigerant, m_refrigCombo);
  DDX_Control(pDX, kCapacity, m_capacityEdit);
  DDX_Control(pDX, kSuctionValue, m_suctionEdit);
  DDX_Control(pDX, kLiquidValue, m_liquidEdit);
  // Numbers are exchanged as text, so what the user typed is kept as it stands; StoreDescription
  // parses the two rating values.
  DDX_Text(pDX, kSuctionValue, m_suction);
  DDX_Text(pDX, kLiquidValue, m_liquid);
  DDX_Text(pDX, kManufacturer, m_manufacturer);
  DDX_Text(pDX, kModel, m_model);
  DDX_Text(pDX, kCapacity, m_capacity);
  DDX_Text(pDX, kSpeed, m_speed);
  DDX_Check(pDX, kEnglish, m_english);
  DDX_Check(pDX, kSI, m_si);
  DDX_Text(pDX, kVoltage, m_voltage);
  DDX_Radio(pDX, kSuctionFirstRadio, m_suctionRadio);
  DDX_Radio(pDX, kLiquidFirstRadio, m_liquidRadio);
  if (pDX->m_bSaveAndValidate) {
    // A list without a selection keeps the refrigerant it had.
    if (m_refrigCombo.GetCurSel() >= 0) m_refrigerant = m_refrigCombo.GetCurSel();
  } else {
    m_refrigCombo.SetCurSel(m_refrigerant);
  }
}

void CDescriptionPage::OnInitialUpdate() {
  SetFrameCaption("Compressor Model: Description");
  if (CWnd* picture = GetDlgItem(kCompressorPictureControl))
    SetPicture(*picture, DrawMapPicture(kCompressorPicture));
  if (CWnd* picture = GetDlgItem(kRatingPictureControl))
    SetPicture(*picture, DrawMapPicture(kRatingConditionPicture));
  ShrinkFrameToFit();
  CompressorMapModel& model = Model();
  // The names must be in the list before LoadDescription selects one by its index.
  FillRefrigerantList();
  // This runs for the first display only; on later visits it would throw away the map being worked
  // on. A command-line file was already read in CMapApp::InitInstance, so only its name is left to
  // show. Without one, a new map is made before the fields are loaded.
  if (model.m_firstUpdate == 1) {
    model.m_firstUpdate = 0;
    if (model.m_hasCommandLineFile == 1) {
      Frame()->SetCurrentFile(model.m_commandLineFile);
    } else {
      m_app.ResetToNewMap();
      model.m_fitEachRow = 0;
      model.m_fitAllPoints = 1;
    }
  }
  LoadDescription();
  SetUnitLabels();
  // A refrigerant the routines cannot set up is reported by the analysis, which needs it.
  Frame()->Refprop().LoadFluid(model.m_refrigerant);
  model.m_helpContext = kHelpDescription;
}

void CDescriptionPage::FillRefrigerantList() {
  m_refrigCombo.ResetContent();
  for (const std::string& name : m_app.m_refrigerantNames) m_refrigCombo.AddString(name);
}

void CDescriptionPage::LoadDescription() {
  const CompressorMapModel& model = Model();
  m_manufacturer = model.m_manufacturer;
  m_model = model.m_model;
  m_capacity = model.m_ratedCapacity;
  m_voltage = model.m_voltage;
  m_speed = model.m_speed;
  m_english = model.m_englishUnits;
  m_si = model.m_siUnits;
  // The flag doubles as the button's position in its group: 0 is the first button, superheat, and
  // 1 is suction temperature. The liquid pair works alike with subcooling.
  m_suctionRadio = model.m_suctionIsTemperature;
  m_liquidRadio = model.m_liquidIsTemperature;
  m_suction = model.m_suctionValue;
  m_liquid = model.m_liquidValue;
  m_refrigerant = model.m_refrigerant;
  UpdateData(false);
}

void CDescriptionPage::StoreDescription() {
  // If the exchange fails, the model stays as it was rather than being half updated.
  if (!UpdateData(true)) return;
  CompressorMapModel& model = Model();
  model.m_manufacturer = m_manufacturer;
  model.m_model = m_model;
  model.m_ratedCapacity = m_capacity;
  model.m_voltage = m_voltage;
  model.m_speed = m_speed;
  model.m_englishUnits = m_english;
  model.m_siUnits = m_si;
  model.m_suctionIsTemperature = m_suctionRadio;
  model.m_liquidIsTemperature = m_liquidRadio;
  model.m_suctionValue = m_suction;
  model.m_liquidValue = m_liquid;
  model.m_refrigerant = m_refrigerant;
  // The model holds each rating value twice, as text and as a number, and both must be set
  // together to stay in step.
  model.m_suctionNumber = ParseNumber(m_suction);
  model.m_liquidNumber = ParseNumber(m_liquid);
}

void CDescriptionPage::SetUnitLabels() {
  // Any value of m_english other than 1 selects the SI captions.
  for (const UnitCaption& caption : kUnitCaptions)
    SetDlgItemText(caption.id, m_english == 1 ? caption.english : caption.si);
}

void CDescriptionPage::OnNext() {
  // The steps below read the model, so the page's units and refrigerant must be in it first.
  StoreDescription();
  CompressorMapModel& model = Model();
  // Defaults fill a new map's temperatures only until the user has typed any of them.
  if (model.m_newMap == 1 && HasDefaultTemperatures(model))
    SetDefaultTemperatures(model, m_english == 1, m_si == 1);
  // The user may have picked another refrigerant since the page was opened, so the fluid is loaded
  // again before the map page is shown.
  Frame()->Refprop().LoadFluid(model.m_refrigerant);
  PostPage(ID_PAGE_MAP);
}

void CDescriptionPage::OnUnits(bool english) {
  // What was typed since the page last read its controls is kept.
  UpdateData(true);
  // The two boxes act as a pair with exactly one ticked. Clicking English when it is already
  // ticked unticks it, but this sets m_english back to 1 and the tick returns. Only the captions
  // change with the units: a superheat typed as 20 stays 20.
  m_english = english ? 1 : 0;
  m_si = english ? 0 : 1;
  UpdateData(false);
  SetUnitLabels();
}

void CDescriptionPage::OnNew() {
  // On a cancel the model has not been replaced, so the fields can stay as they are.
  if (!m_app.OnFileNew()) return;
  LoadDescription();
  SetUnitLabels();
}

void CDescriptionPage::OnOpen() {
  // The result is not needed. OnFileOpen first stores this page through IsModified, so after a
  // cancel the reload shows the same entries again.
  m_app.OnFileOpen();
  LoadDescription();
  SetUnitLabels();
}

void CDescriptionPage::OnPrint() {
  // The page puts nothing of its own on paper: the job is one empty page.
  const auto emptyPage = [](QPrinter& printer) {
    QPainter painter;
    // The job counts as done only if the painter both starts and ends; when begin fails, end is
    // not called.
    return painter.begin(&printer) && painter.end();
  };
  // Only a failed job is reported; any other outcome passes without a message.
  if (PrintOnAppPrinter("vemomap.pdf", MapsFolder(), emptyPage) == PrintOutcome::Failed)
    AfxMessageBox("Failed to print the page. Please check the printer.", MB_ICONEXCLAMATION);
}
