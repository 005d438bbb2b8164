/*
 * Gives the map pages their common access to the frame and the model, their captions, and the New
 * and Open commands. Page changes are posted instead of made at once, because the frame destroys
 * the old page, whose command handler may still be running.
 */
#include "mapper/MapPage.h"

#include "mapper/MapApp.h"
#include "mapper/MapFrame.h"
#include "mapper/MapIds.h"

CMapPage::CMapPage(CMapApp& app, int form)
    : CFormView(LoadDialogTemplate(form).value_or(DialogTemplate{})), m_app(app) {}

CMapFrame* CMapPage::Frame() const { return m_app.Frame(); }

CompressorMapModel& CMapPage::Model() const { return m_app.m_model; }

void CMapPage::PostPage(UINT page) {
  // Without a frame the request is dropped.
  if (CMapFrame* frame = Frame()) frame->PostMessage(WM_SHOWPAGE, page);
}

void CMapPage::SetFrameCaption(const std::string& caption) {
  if (CMapFrame* frame = Frame()) frame->SetWindowText(caption);
}

void CMapPage::SetModelCaption(const std::string& page) {
  const CompressorMapModel& model = Model();
  SetFrameCaption("Compressor Model: " + page + " (" + model.m_manufacturer + " model " +
                  model.m_model + ")");
}

void CMapPage::MapNewAndOpenToDescription() {
  MapCommand(ID_FILE_NEW, [this] {
    if (m_app.OnFileNew()) PostPage(ID_PAGE_DESCRIPTION);
  });
  MapCommand(ID_FILE_OPEN, [this] {
    if (m_app.OnFileOpen()) PostPage(ID_PAGE_DESCRIPTION);
  });
}
