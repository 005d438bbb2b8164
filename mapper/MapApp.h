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
  // the whole path of a map of its Maps folder when the analysis program starts the utility.
  // False ends the program.
  bool InitInstance(const std::vector<std::string>& arguments);
  CMapFrame* Frame() const { return m_frame.get(); }

  // The document's commands; they tell the user what went wrong themselves. New and Open first
  // ask to save a changed map (SaveModifiedMap); false when they were cancelled there.
  bool OnFileNew();
  // True when a map was read.
  bool OnFileOpen();
  // The new map without a question, as the program starts.
  void ResetToNewMap();
  void SaveMapAs();
  void OnFileDelete();
  // Writes the model to the document's file, asking for one when it has none. True when it
  // was written.
  bool OnFileSave();

  // Whether what the pages show differs from the map last made new, read or written; the page
  // shown stores its fields first.
  bool IsModified();
  // Before the map is replaced or the program ends: asks whether to save a changed map. Yes
  // saves as Save does, No discards, Cancel stays. True when the command may go on.
  bool SaveModifiedMap();

  CompressorMapModel m_model;
  std::vector<std::string> m_refrigerantNames;
  // The file the framework's Save writes: the command-line file, or the one Save first asked for.
  std::filesystem::path m_documentPath;

 private:
  // False, with the cells named to the user, when the map holds a cell no map file may hold.
  bool MapIsSavable();
  bool ReadInto(const std::filesystem::path& file);
  bool WriteTo(const std::filesystem::path& file);
  // The map as it now stands is the one the user has kept.
  void MarkUnmodified();

  std::unique_ptr<CMapFrame> m_frame;
  // The file items of the map last made new, read or written.
  std::vector<char> m_unmodifiedMap;
};

// The command-line file as the utility reads it: a relative name taken from the current folder,
// made whole so that a message names the file tried.
std::filesystem::path CommandLineMapFile(const std::string& argument);
