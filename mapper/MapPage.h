// A page of the map utility: a form that loads its fields from the map model when it is made
// and stores them when the user leaves it.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/FormView.h"

class CMapApp;
class CMapFrame;
struct CompressorMapModel;

class CMapPage : public CFormView {
 public:
  CMapPage(CMapApp& app, int form);

  // Puts what the page shows into the model (before a save, or on leaving by a button).
  virtual void StorePage() {}

 protected:
  CMapFrame* Frame() const;
  CompressorMapModel& Model() const;
  void PostPage(UINT page);
  // New and Open on the pages after the first: the model is replaced, and the description page
  // shows it (after Open only when a map was read; neither when the save question was
  // cancelled).
  void MapNewAndOpenToDescription();
  void SetFrameCaption(const std::string& caption);
  // "Compressor Model: <page> (<manufacturer> model <model>)", the caption of the map pages.
  void SetModelCaption(const std::string& page);

  CMapApp& m_app;
};
