#include "mapper/MapApp.h"

#include "core/AnalysisApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"
#include "mapper/model/MapEntryChecks.h"
#include "platform/base/ProgramFolder.h"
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

CMapApp::CMapApp() { m_refrigerantNames = MapRefrigerantNames(m_model); }

CMapApp::~CMapApp() = default;

fs::path CommandLineMapFile(const std::string& argument) {
  const fs::path given(argument);
  std::error_code error;
  if (given.is_absolute() || fs::exists(given, error)) return given;
  return ProgramFolder() / given;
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
  return result.done;
}

bool CMapApp::WriteTo(const fs::path& file) {
  const MapCommandResult result = WriteMapFile(m_model, file);
  if (!result.message.empty()) AfxMessageBox(result.message, MB_ICONEXCLAMATION);
  return result.done;
}

void CMapApp::OnFileNew() { NewMap(m_model); }

bool CMapApp::OnFileOpen() {
  m_model.m_mapLoaded = 0;
  const auto chosen = CurrentPrompts().FileDialog(MapFileRequest(true));
  if (!chosen || !ReadInto(*chosen)) return false;
  if (m_frame) m_frame->SetCurrentFile(chosen->string());
  SetFirstAnalysisOptions(m_model);
  return true;
}

bool CMapApp::MapIsSavable() {
  // The analysis program would refuse such a map at its run, long after the typing.
  const std::vector<std::string> cells = UnsavableMapCells(m_model);
  if (cells.empty()) return true;
  AfxMessageBox(ListedProblems("The map is not saved: every temperature in use needs a number, "
                               "and every capacity and power in use a number above 0.",
                               cells),
                MB_ICONERROR);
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
  if (WriteTo(target) && m_frame) m_frame->SetCurrentFile(target.string());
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

void CMapApp::OnFileSave() {
  if (!MapIsSavable()) return;
  if (m_documentPath.empty()) {
    FileDialogRequest request;
    request.open = false;
    request.filter = "All Files (*.*)|*.*||";
    request.folder = MapsFolder();
    const auto chosen = CurrentPrompts().FileDialog(request);
    if (!chosen) return;
    m_documentPath = *chosen;
  }
  if (WriteTo(m_documentPath) && m_frame) m_frame->SetCurrentFile(m_documentPath.string());
}
