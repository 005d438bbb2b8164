#include "platform/ui/DocTemplate.h"

CSingleDocTemplate::CSingleDocTemplate(int resourceId, std::function<bool()> createDocument,
                                       std::function<std::unique_ptr<CFrameWnd>()> createFrame,
                                       std::function<std::unique_ptr<CView>()> createView)
    : m_resourceId(resourceId),
      m_createDocument(std::move(createDocument)),
      m_createFrame(std::move(createFrame)),
      m_createView(std::move(createView)) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  // The view's window lives inside the frame's, so the view goes first.
  m_view.reset();
  m_frame.reset();
}

bool CSingleDocTemplate::OpenNewDocument() {
  if (!m_createDocument()) return false;
  m_frame = m_createFrame();
  m_view = m_createView();
  if (!m_frame || !m_view) return false;
  // The frame's own creation makes the view, as a frame's OnCreate does.
  CView* view = m_view.get();
  if (!m_frame->LoadFrame(m_resourceId)) return false;
  if (!view->IsWindow() && !view->Create(m_frame.get())) return false;
  view->OnInitialUpdate();
  return true;
}
