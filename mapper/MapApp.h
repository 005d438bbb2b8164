// The map utility's application object: the map model, the refrigerant names offered, the main
// frame, and the file commands of the utility's document.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "mapper/model/CompressorMapModel.h"

class CMapFrame;

class CMapApp {
 public:
  CMapApp();
  ~CMapApp();
  CMapApp(const CMapApp&) = delete;
  CMapApp& operator=(const CMapApp&) = delete;

  // Start-up with the program's arguments (without the program name): an optional map file,
  // "Maps/" and a name when the analysis program starts the utility. False ends the program.
  bool InitInstance(const std::vector<std::string>& arguments);
  CMapFrame* Frame() const { return m_frame.get(); }

  // The document's commands; they tell the user what went wrong themselves.
  void OnFileNew();
  // True when a map was read.
  bool OnFileOpen();
  void SaveMapAs();
  void OnFileDelete();
  // Writes the model to the document's file, asking for one when it has none.
  void OnFileSave();

  CompressorMapModel m_model;
  std::vector<std::string> m_refrigerantNames;
  // The file the framework's Save writes: the command-line file, or the one Save first asked for.
  std::filesystem::path m_documentPath;

 private:
  // False, with the cells named to the user, when the map holds a cell no map file may hold.
  bool MapIsSavable();
  bool ReadInto(const std::filesystem::path& file);
  bool WriteTo(const std::filesystem::path& file);

  std::unique_ptr<CMapFrame> m_frame;
};

// The command-line file as the utility finds it: as given from the working directory, else
// from the program folder (where the analysis program's "Maps/" lies).
std::filesystem::path CommandLineMapFile(const std::string& argument);
