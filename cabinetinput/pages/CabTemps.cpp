/*
 * Edits the room, compressor and compartment temperatures and the room humidity as texts copied
 * from the application object. OnInitDialog copies them in, converts them to the shown units and
 * fills the controls. OnWizardFinish goes the other way: read, check, convert, store. Until then
 * the application's values stay untouched, and a refused value leaves the page open with nothing
 * stored.
 */
#include "cabinetinput/pages/CabTemps.h"

#include <array>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/FollowedText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/PropertyPagePicture.h"
#include "resources/cabinetinput/TemperaturePictures.h"
#include "wizard/InputRangeRefusal.h"
#include "wizard/WizardMessages.h"

namespace {

constexpr int kRoomAirEdit = 1376;
constexpr int kHumidityEdit = 1904;
constexpr int kCompressorEdit = 1378;
constexpr int kLowerEdit = 1379;
constexpr int kUpperEdit = 1380;
// The humidity caption has no id here because its text doesn't depend on the unit system.
constexpr int kRoomAirLabel = 1729;
constexpr int kCompressorLabel = 1746;
constexpr int kLowerLabel = 1381;
constexpr int kUpperLabel = 1382;

}  // namespace

int CCabTemps::PictureOfType(int type) {
  // Indexed by type minus one: type 4 reads index 3 and gives 398. The IsCabinetType test keeps
  // the index inside the array.
  static constexpr std::array<int, 9> kPictures = {394, 393, 394, 398, 401, 405, 403, 407, 392};
  return IsCabinetType(type) ? kPictures[static_cast<std::size_t>(type - 1)] : 0;
}

CCabTemps::CCabTemps() : CWizardPage(kTemplateId, kHelpTopic) {}

void CCabTemps::DoDataExchange(CDataExchange* pDX) {
  CWizardPage::DoDataExchange(pDX);
  DDX_Control(pDX, kRoomAirEdit, m_roomAirEdit);
  DDX_Control(pDX, kHumidityEdit, m_humidityEdit);
  DDX_Control(pDX, kCompressorEdit, m_compressorEdit);
  DDX_Control(pDX, kLowerEdit, m_lowerEdit);
  DDX_Control(pDX, kUpperEdit, m_upperEdit);
  DDX_Text(pDX, kRoomAirEdit, m_roomAirTemp);
  DDX_Text(pDX, kHumidityEdit, m_roomHumidity);
  DDX_Text(pDX, kCompressorEdit, m_compressorLocationTemp);
  DDX_Text(pDX, kLowerEdit, m_lowerCompartmentTemp);
  DDX_Text(pDX, kUpperEdit, m_upperCompartmentTemp);
}

BOOL CCabTemps::PreTranslateMessage(MSG* msg) {
  return PagePreTranslateF4(msg);
}

// False converts stored texts for display, true converts them back. Each direction must run once
// per trip, since a second pass would convert a converted number: 0 C becomes 32 F, then 89.6.
void CCabTemps::ConvertUnits(bool store) {
  // The humidity has no unit to convert.
  const UnitText texts[] = {{&m_roomAirTemp, UNIT_TEMP},
                            {&m_compressorLocationTemp, UNIT_TEMP},
                            {&m_lowerCompartmentTemp, UNIT_TEMP},
                            {&m_upperCompartmentTemp, UNIT_TEMP}};
  CWizardPage::ConvertUnits(texts, store);
}

BOOL CCabTemps::OnInitDialog() {
  CWizardPage::OnInitDialog();
  const CAnalysisApp& app = *m_pApp;
  m_roomAirTemp = app.m_tempRoomAir;
  m_compressorLocationTemp = app.m_tempCompressorCompartment;
  m_lowerCompartmentTemp = app.m_tempLowCompartment;
  m_upperCompartmentTemp = app.m_tempMediumCompartment;
  m_roomHumidity = app.m_roomHumidity;
  ConvertUnits(false);
  UpdateData(false);
  SetupControls();
  // For an unknown type PictureOfType gives 0 and m_nPicture keeps its initial 393.
  if (const int picture = PictureOfType(app.m_nCabinetType); picture != 0) m_nPicture = picture;
  if (CWnd* control = GetDlgItem(kPicture)) SetPicture(*control, DrawTemperaturePicture(m_nPicture));
  m_pApp->m_nHelpContext = kHelpTopic;
  return TRUE;
}

void CCabTemps::SetupControls() {
  const bool english = m_pApp->m_bEnglishUnits != 0;
  // Only the English captions are set; the metric ones stay as the template has them.
  if (english) {
    SetDlgItemText(kRoomAirLabel, "Room air (F)");
    SetDlgItemText(kCompressorLabel, "Compressor location (F) *");
    SetDlgItemText(kLowerLabel, "Lower compartment (F)");
    SetDlgItemText(kUpperLabel, "Upper compartment (F)");
  }
  // This must follow the English captions, which would otherwise put "Lower compartment (F)" back
  // over "Cabinet (F)". A single cabinet uses the lower field as its one temperature.
  if (m_pApp->m_nCabinetType != CabinetType::overUnder) {
    SetDlgItemText(kLowerLabel, english ? "Cabinet (F)" : "Cabinet (C)");
    // Hidden, but its text is still written back as it was.
    for (const int id : {kUpperLabel, kUpperEdit}) {
      if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
  }
}

void CCabTemps::OnCancel() {
  PageOnCancel();
}

// Judges the texts in the units shown, so it has to run after UpdateData and before
// ConvertUnits(true). It stops at the first refusal, so the user deals with one value at a time.
bool CCabTemps::TypedValuesHold() {
  using A = CAnalysisApp;
  const struct {
    int control;
    std::string CCabTemps::*shown;
    std::string A::*field;
    UnitCode unit;
  } kJudged[] = {
      {kRoomAirEdit, &CCabTemps::m_roomAirTemp, &A::m_tempRoomAir, UNIT_TEMP},
      {kCompressorEdit, &CCabTemps::m_compressorLocationTemp, &A::m_tempCompressorCompartment,
       UNIT_TEMP},
      {kLowerEdit, &CCabTemps::m_lowerCompartmentTemp, &A::m_tempLowCompartment, UNIT_TEMP},
      {kUpperEdit, &CCabTemps::m_upperCompartmentTemp, &A::m_tempMediumCompartment, UNIT_TEMP},
  };
  for (const auto& j : kJudged) {
    if (RefuseShownOutsideRangeIfEditable(*this, j.control, j.field, this->*j.shown, j.unit)) {
      return false;
    }
  }
  // The humidity has no unit.
  return !RefuseOutsideRangeIfEditable(*this, kHumidityEdit, &A::m_roomHumidity, m_roomHumidity);
}

BOOL CCabTemps::OnWizardFinish() {
  // UpdateData comes first because TypedValuesHold judges the members, not the controls.
  if (!UpdateData(true) || !TypedValuesHold()) return FALSE;
  ConvertUnits(true);
  // The compressor temperature goes through SetFollowedText instead of a plain assignment, because
  // an earlier overwrite would hide whether it had changed.
  CAnalysisApp& app = *m_pApp;
  app.m_tempRoomAir = m_roomAirTemp;
  // The air entering the condenser is taken at the compressor's temperature once that changes.
  SetFollowedText(app.m_tempCompressorCompartment, app.m_tempCondenserAir,
                  m_compressorLocationTemp);
  app.m_tempLowCompartment = m_lowerCompartmentTemp;
  app.m_tempMediumCompartment = m_upperCompartmentTemp;
  app.m_roomHumidity = m_roomHumidity;
  // Reached only once everything is stored, so a refused finish leaves the converter open.
  PostToFrame(WM_FRAME_CLOSE_CONVERTER);
  return TRUE;
}
