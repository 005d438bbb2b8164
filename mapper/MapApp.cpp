#include "mapper/MapApp.h"

#include "core/AnalysisApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/MapPage.h"
#include "mapper/model/MapEntryChecks.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ResourceFiles.h"

namespace fs = std::filesystem;

namespace {

// The dialog of Open and Save As: map files of the Maps folder.
FileDialogRequest MapFileRequest(bool open) {
  FileDialogRequest request;
  request.open = open;
  request.defaultExtension = "cmp";
  request.fileName = "*.cmp";
  request.filter = kMapFileFilter;
  request.folder = MapsFolder();
  return request;
}

}  // namespace

CMapApp::CMapApp() {
  m_refrigerantNames = MapRefrigerantNames(m_model);
  MarkUnmodified();
}

CMapApp::~CMapApp() = default;

fs::path CommandLineMapFile(const std::string& argument) {
  const fs::path given(argument);
  std::error_code error;
  fs::path full = fs::absolute(given, error);
  return error ? given : full;
}

bool CMapApp::InitInstance(const std::vector<std::string>& arguments) {
  SetProgramResourceFolder("vemomap");
  SetAppTitle(LoadResourceString(kMapFrameResource));
  SetHelpRequestHandler([this] { ShowHelpTopic(m_model.m_helpContext); });
  // The utility's properties come from the fluid library.
  App().m_useRefprop = 1;
  m_model.m_hasCommandLineFile = 0;
  if (!arguments.empty() && !arguments.front().empty()) {
    m_model.m_hasCommandLineFile = 1;
    m_model.m_commandLineFile = arguments.front();
    const fs::path file = CommandLineMapFile(arguments.front());
    if (!ReadInto(file)) return false;
    // The analysis page shows a map from the command line as one opened with File Open.
    SetFirstAnalysisOptions(m_model);
    m_documentPath = file;
  }
  m_frame = std::make_unique<CMapFrame>(*this);
  if (!m_frame->LoadFrame(kMapFrameResource)) return false;
  m_frame->ShowPage(ID_PAGE_DESCRIPTION);
  m_frame->ShowWindow(SW_SHOW);
  // Placed once the first page and the window's frame have given it its size, so that all of
  // it is in sight.
  m_frame->PlaceInWorkArea();
  return true;
}

bool CMapApp::ReadInto(const fs::path& file) {
  const MapCommandResult result = ReadMapFile(m_model, file);
  if (!result.message.empty()) AfxMessageBox(result.message, MB_ICONEXCLAMATION);
  if (result.done) MarkUnmodified();
  return result.done;
}

bool CMapApp::WriteTo(const fs::path& file) {
  const MapCommandResult result = WriteMapFile(m_model, file);
  if (!result.message.empty()) AfxMessageBox(result.message, MB_ICONEXCLAMATION);
  if (result.done) MarkUnmodified();
  return result.done;
}

void CMapApp::MarkUnmodified() { m_unmodifiedMap = MapFileBytes(m_model); }

bool CMapApp::IsModified() {
  if (m_frame && m_frame->Page()) m_frame->Page()->StorePage();
  return MapFileBytes(m_model) != m_unmodifiedMap;
}

bool CMapApp::SaveModifiedMap() {
  if (!IsModified()) return true;
  switch (AfxMessageBox("The map has been changed. Do you wish to save the changes?",
                        MB_ICONQUESTION | MB_YESNOCANCEL)) {
    case IDNO:
      return true;
    case IDYES:
      // A refused or cancelled save keeps the user with the map.
      return OnFileSave();
    default:
      return false;
  }
}

void CMapApp::ResetToNewMap() {
  NewMap(m_model);
  // Save asks for a name again rather than put the new map over the last one.
  m_documentPath.clear();
  MarkUnmodified();
}

bool CMapApp::OnFileNew() {
  if (!SaveModifiedMap()) return false;
  ResetToNewMap();
  return true;
}

bool CMapApp::OnFileOpen() {
  if (!SaveModifiedMap()) return false;
  m_model.m_mapLoaded = 0;
  const auto chosen = CurrentPrompts().FileDialog(MapFileRequest(true));
  if (!chosen || !ReadInto(*chosen)) return false;
  // Save writes where the status bar says the map came from.
  m_documentPath = *chosen;
  if (m_frame) m_frame->SetCurrentFile(chosen->string());
  SetFirstAnalysisOptions(m_model);
  return true;
}

bool CMapApp::MapIsSavable() {
  // The analysis program would refuse such a map at its run, long after the typing.
  const std::string refused = UnsavableMapCellsMessage(m_model, "The map is not saved");
  if (refused.empty()) return true;
  AfxMessageBox(refused, MB_ICONERROR);
  return false;
}

void CMapApp::SaveMapAs() {
  if (!MapIsSavable()) return;
  const auto chosen = CurrentPrompts().FileDialog(MapFileRequest(false));
  if (!chosen) return;
  const fs::path target = MapSaveAsTarget(*chosen);
  // The dialog asked about the name chosen, not about the shorter one written.
  std::error_code error;
  if (target != *chosen && fs::exists(target, error) &&
      AfxMessageBox(MapReplaceQuestion(target), MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  if (!WriteTo(target)) return;
  m_documentPath = target;
  if (m_frame) m_frame->SetCurrentFile(target.string());
}

void CMapApp::OnFileDelete() {
  FileDialogRequest request;
  request.open = true;
  request.title = "Delete File";
  request.okText = "Delete";
  request.defaultExtension = "cmp";
  request.filter = "Compressor files (*.cmp)|*.cmp||";
  request.folder = MapsFolder();
  const auto chosen = CurrentPrompts().FileDialog(request);
  if (!chosen) return;
  if (AfxMessageBox(MapDeleteQuestion(*chosen), MB_ICONQUESTION | MB_YESNO) != IDYES) return;
  const MapCommandResult result = DeleteMapFile(*chosen);
  if (!result.message.empty()) AfxMessageBox(result.message, MB_ICONEXCLAMATION);
}

bool CMapApp::OnFileSave() {
  if (!MapIsSavable()) return false;
  if (m_documentPath.empty()) {
    FileDialogRequest request;
    request.open = false;
    request.filter = "All Files (*.*)|*.*||";
    request.folder = MapsFolder();
    const auto chosen = CurrentPrompts().FileDialog(request);
    if (!chosen) return false;
    m_documentPath = *chosen;
  }
  if (!WriteTo(m_documentPath)) return false;
  if (m_frame) m_frame->SetCurrentFile(m_documentPath.string());
  return true;
}
