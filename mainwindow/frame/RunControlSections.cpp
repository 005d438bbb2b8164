// The input-section commands other than Cabinet Design: the order in which sections are
// reviewed, their marks, and the results a changed input makes stale. A section opens only
// when its sheet or dialog has been registered with the view.
#include <array>
#include <utility>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CoilTypes.h"
#include "core/CycleDoc.h"
#include "core/HelpTopics.h"
#include "core/InputSection.h"
#include "core/InputTable.h"
#include "core/NumberText.h"
#include "engine/run/InputChecks.h"
#include "mainwindow/commands/MainWindowIds.h"
#include "mainwindow/frame/CycleView.h"
#include "mainwindow/frame/MainFrame.h"
#include "mainwindow/frame/RunControl.h"

namespace {

const char* const kCabinetDataTitle = "VEMO Cabinet Data: ";
const char* const kCycleDataTitle = "VEMO Cycle Data: ";

// Help contexts while a section's sheet is open, by section from Cabinet Design to Interchanger.
constexpr std::array<HelpTopic, InputSection::kInterchanger> kSectionHelp = {
    130, 140, 170, 210, 220, 230, 300, 310, 390, 480, 500};

// Gives the part of the Doors title after the cabinet name. Two sections give " - Two Sliding
// Doors" for a bottle cooler and " - Two Door Sections" for an ordinary cabinet. A count outside
// the table, such as 4 for a bottle cooler or 0, gives an empty text instead of reading past the
// array.
std::string DoorSectionSuffix(int type, int sections) {
  static constexpr std::array<const char*, 4> kHinged = {
      " - One Door Section", " - Two Door Sections", " - Three Door Sections",
      " - Four Door Sections"};
  static constexpr std::array<const char*, 3> kSliding = {
      " - One Sliding Door", " - Two Sliding Doors", " - Three Sliding Doors"};
  if (type == CabinetType::milkCooler) return {};
  if (type == CabinetType::overUnder) return ": Lower Section";
  if (type == CabinetType::bottleCooler) {
    return sections >= 1 && sections <= 3 ? kSliding[static_cast<std::size_t>(sections - 1)] : "";
  }
  return sections >= 1 && sections <= 4 ? kHinged[static_cast<std::size_t>(sections - 1)] : "";
}

// Only the cabinet sections that OnCabinetSection opens have a title; any other section gets an
// empty text.
std::string SheetTitle(int section, const CAnalysisApp& app) {
  const int type = app.m_nCabinetType;
  const std::string name = CabinetTypeName(type, CabinetNameStyle::titled);
  switch (section) {
    case InputSection::kCompartments:
      return "Cabinet Compartments: " + name;
    case InputSection::kDoors:
      return "Doors: " + name + DoorSectionSuffix(type, app.m_doorSections);
    case InputSection::kTemperatures:
      return "Compartment Temperatures: " + name;
    case InputSection::kAccessories:
      return "Accessories: " + name;
    case InputSection::kAntiSweat:
      return "Anti-Sweat Heat: " + name;
    default:
      return {};
  }
}

}  // namespace

bool CRunControl::HasSectionSheet(int section) const {
  return m_view.m_sectionSheets.count(section) != 0;
}

// Call only after HasSectionSheet has said yes: at() throws for a section that is not registered.
// The caller also measures m_rcWorkAreaScreen beforehand and sets the desktop's help context again
// afterwards.
SectionSheetOutcome CRunControl::RunSectionSheet(int section) {
  CAnalysisApp& app = App();
  app.m_nHelpContext = kSectionHelp[SectionIndex(section)];
  // The page a failed check asked for serves one opening.
  const int page = std::exchange(m_sectionPage, 0);
  return m_view.m_sectionSheets.at(section)(m_view.m_rcWorkAreaScreen, page);
}

void CRunControl::OnCabinetSection(int section) {
  CCycleView& v = m_view;
  CAnalysisApp& app = App();
  if (!HasSectionSheet(section)) return;
  if (!v.m_bCabinetChecked[CabinetChecklistIndex(InputSection::kCabinetDesign)]) {
    v.ShowMessage("   The cabinet parameters need to be reviewed first ...  ", MB_ICONINFORMATION);
    RunSectionCommand(InputSection::kCabinetDesign);
    // The design command has finished by now. If the chooser is still up or the design was not
    // completed, the section asked for stays closed.
    if (v.m_nPicture == kCabinetChooser || !v.m_bCabinetDesignDone) return;
  }
  v.OnCabinetDesktop();
  // The Doors command keeps the rectangle measured last.
  if (section != InputSection::kDoors) v.m_rcWorkAreaScreen = v.WorkAreaOnScreen();
  if (section == InputSection::kTemperatures) app.m_antiSweatFlag = 1;
  // Set before the sheet runs, since the title depends on the cabinet type and door count that
  // hold at opening.
  app.m_sheetTitle = SheetTitle(section, app);
  const SectionSheetOutcome outcome = RunSectionSheet(section);
  v.SetMainTitle(kCabinetDataTitle + v.m_strCabinetCaption);
  app.m_nHelpContext = kHelpCabinetDesktop;
  // The title and help context are already restored, so a cancel leaves only the marks and results
  // untouched.
  if (outcome.result == IDCANCEL) return;
  if (outcome.modified) v.m_bInputsChanged = 1;
  v.m_bCabinetChecked[CabinetChecklistIndex(section)] = 1;
  // Accepting the Doors sheet, even unchanged, takes back the Anti-Sweat review, so that section
  // has to be looked at again.
  if (section == InputSection::kDoors)
    v.m_bCabinetChecked[CabinetChecklistIndex(InputSection::kAntiSweat)] = 0;
  v.InvalidateRect(v.m_rcCabinetCheckColumn);
  v.MarkSectionReviewed(section);
  // Accepting a sheet without changes marks it as reviewed but keeps the reports of the last run.
  if (outcome.modified) v.InvalidateResults();
}

// Decides whether a cycle section may open now. If the parameters have not been reviewed, it runs
// their sheet on the spot and lets the section follow only when that sheet was accepted.
bool CRunControl::CycleParametersFirst(int section) {
  CCycleView& v = m_view;
  // When a failed check names the condenser, ValidateInputs sets the flag and the section opens
  // directly, so the user lands on the input to correct. Other cycle sections do not get this
  // shortcut.
  const bool openedByCheck = (section == InputSection::kEvaporator ||
                              section == InputSection::kCondenser) &&
                             v.m_bSectionOpenedByCheck;
  if (v.m_bCycleChecked[CycleChecklistIndex(InputSection::kCycleParameters)] || openedByCheck)
    return true;
  if (App().m_nCabinetType == CabinetType::none) {
    v.ShowMessage("   Please select the cabinet design first...   ", MB_ICONINFORMATION);
    v.OnCabinetDesktop();
    return false;
  }
  v.ShowMessage("   The cycle parameters need to be reviewed first ...  ", MB_ICONINFORMATION);
  OnCycleParameters();
  return v.m_bCycleParamsAccepted != 0;
}

void CRunControl::OnCycleParameters() {
  CCycleView& v = m_view;
  CAnalysisApp& app = App();
  if (!HasSectionSheet(InputSection::kCycleParameters)) return;
  // Read before the sheet can change it, for the comparison after the sheet closes.
  const int oldRefrigerant = app.m_refrigIndex;
  if (app.m_nCabinetType == CabinetType::none) {
    v.ShowMessage("   Please select the cabinet design first.   ", MB_ICONWARNING);
    v.OnCabinetDesktop();
    return;
  }
  v.OnCycleDesktop();
  v.m_rcWorkAreaScreen = v.WorkAreaOnScreen();
  const SectionSheetOutcome outcome = RunSectionSheet(InputSection::kCycleParameters);
  app.m_nHelpContext = kHelpCycleDesktop;
  // Only OK accepts this sheet, whereas the other sections accept any result but cancel.
  // CycleParametersFirst reads the flag to learn the outcome.
  if (outcome.result != IDOK) {
    v.m_bCycleParamsAccepted = 0;
    return;
  }
  if (outcome.modified) v.m_bInputsChanged = 1;
  v.m_bCycleChecked[CycleChecklistIndex(InputSection::kCycleParameters)] = 1;
  // A compressor map belongs to one refrigerant, and a run refuses a map for another. Going from
  // index 2 to 5, say, clears the Compressor review; the flag is written before
  // MarkSectionReviewed is called.
  if (app.m_refrigIndex != oldRefrigerant) {
    v.m_bCycleChecked[CycleChecklistIndex(InputSection::kCompressor)] = 0;
    v.MarkSectionReviewed(InputSection::kCompressor);
  }
  // Comes before the main title, which is put together from the cycle caption.
  v.SetCycleCaption();
  v.SetMainTitle(kCycleDataTitle + v.m_strCycleCaption);
  v.m_nDesktopMode = kCycleDesktop;
  v.MarkSectionReviewed(InputSection::kCycleParameters);
  if (outcome.modified) v.InvalidateResults();
  v.Invalidate();
  v.m_bCycleParamsAccepted = 1;
}

// Opens any cycle section but the Cycle Parameters. The superheat and subcooling tests at the end
// run after a cancel too, and they only inform: a section accepted with a low value keeps its
// review mark.
void CRunControl::OnCycleSection(int section) {
  CCycleView& v = m_view;
  CAnalysisApp& app = App();
  if (!HasSectionSheet(section)) return;
  if (!CycleParametersFirst(section)) return;
  // The shortcut serves one opening. It is cleared only after CycleParametersFirst has read it;
  // clearing it earlier would bring the parameters up first.
  if (section == InputSection::kEvaporator || section == InputSection::kCondenser)
    v.m_bSectionOpenedByCheck = 0;
  v.OnCycleDesktop();
  v.SetMainTitle(kCycleDataTitle + v.m_strCycleCaption);
  v.m_rcWorkAreaScreen = v.WorkAreaOnScreen();
  const SectionSheetOutcome outcome = RunSectionSheet(section);
  if (section != InputSection::kInterchanger)
    v.SetMainTitle(kCycleDataTitle + v.m_strCycleCaption);
  const bool accepted = outcome.result != IDCANCEL;
  const bool compressor = section == InputSection::kCompressor;
  // Cancelling the Compressor takes back its review, while other sections keep the mark they had.
  if (compressor && !accepted) v.m_bCycleChecked[CycleChecklistIndex(section)] = 0;
  if (accepted) {
    if (outcome.modified) v.m_bInputsChanged = 1;
    v.m_bCycleChecked[CycleChecklistIndex(section)] = 1;
    v.InvalidateRect(v.m_rcCycleCheckColumn);
    if (!compressor) v.MarkSectionReviewed(section);
    if (outcome.modified) v.InvalidateResults();
  }
  // The Compressor is marked here on both ways out, because a cancel changes its mark too. That is
  // why the accepted branch above leaves it out.
  if (compressor) {
    v.InvalidateRect(v.m_rcCycleCheckColumn);
    v.MarkSectionReviewed(section);
  }
  app.m_nHelpContext = kHelpCycleDesktop;
  // The minimum superheat and subcooling stand in their rows, which the check before a run
  // holds as well.
  if (section == InputSection::kEvaporator && v.m_pDoc) {
    // The bound is tested on converted values, so the inputs just edited must be converted first.
    v.m_pDoc->ConvertInputs();
    if (BeyondOlderBound(app, kMinimumSuperheatCheck)) {
      const InputRange& superheat = RowOf(Input::evapSuperheat).quantity.range;
      v.ShowMessage("   The minimum superheat is " + FormatNumber(superheat.low, -1) +
                        " F.  Please correct value.  ",
                    MB_ICONERROR);
    }
  }
  if (section == InputSection::kCondenser) {
    const InputRange& subcooling = RowOf(Input::subcooling).quantity.range;
    const std::string minimum =
        "   The minimum subcooling is " + FormatNumber(subcooling.low, -1) + " F.  ";
    // With a lower limit of 5, for example, an input of 3 brings up the message.
    if (subcooling.Below(NumberOf(app, Input::subcooling))) {
      v.ShowMessage(minimum + "Please correct value.  ", MB_ICONERROR);
    }
    const int upperCondenser = app.m_condConfigFF;
    // The second loop's subcooling counts only in a dual-loop cycle, and there only when the upper
    // condenser is of the tube-fin or microchannel kind.
    if (app.m_cycleType == CycleType::dualLoop &&
        RowOf(Input::subcoolingFF).quantity.range.Below(NumberOf(app, Input::subcoolingFF)) &&
        (upperCondenser == COND_TUBE_FIN || upperCondenser == COND_MICROCHANNEL)) {
      v.ShowMessage(minimum + "Please correct value in fresh food loop.  ", MB_ICONERROR);
    }
  }
}

void CRunControl::MapSectionCommands() {
  CCycleView& v = m_view;
  // Holds only the sections opened through a registered sheet; Cabinet Design and the sections
  // after the Interchanger are not bound here.
  static constexpr std::array<std::pair<UINT, int>, 10> kCommands = {{
      {ID_COMPARTMENTS, InputSection::kCompartments},
      {ID_DOORS, InputSection::kDoors},
      {ID_TEMPERATURES, InputSection::kTemperatures},
      {ID_ACCESSORIES, InputSection::kAccessories},
      {ID_ANTI_SWEAT, InputSection::kAntiSweat},
      {ID_CYCLE_PARAMETERS, InputSection::kCycleParameters},
      {ID_EVAPORATOR, InputSection::kEvaporator},
      {ID_CONDENSER, InputSection::kCondenser},
      {ID_COMPRESSOR, InputSection::kCompressor},
      {ID_INTERCHANGER, InputSection::kInterchanger},
  }};
  for (const auto& [id, section] : kCommands) {
    if (IsCabinetSection(section)) {
      // The section is copied into each handler, because the loop's names are gone when the
      // command arrives.
      v.MapCommand(id, [this, s = section] { OnCabinetSection(s); });
    } else if (section == InputSection::kCycleParameters) {
      v.MapCommand(id, [this] { OnCycleParameters(); });
    } else {
      v.MapCommand(id, [this, s = section] { OnCycleSection(s); });
    }
    // A section without its sheet offers nothing.
    v.MapUpdateCommand(id, [this, s = section](CCmdUI& ui) { ui.Enable(HasSectionSheet(s)); });
  }
}
