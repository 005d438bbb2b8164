// The one document template: makes the document, then the frame from the template's resource
// id, then the view in the frame, and runs the view's initial update.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/FrameWnd.h"
#include "platform/ui/View.h"

class CSingleDocTemplate {
 public:
  CSingleDocTemplate(int resourceId, std::function<bool()> createDocument,
                     std::function<std::unique_ptr<CFrameWnd>()> createFrame,
                     std::function<std::unique_ptr<CView>()> createView);
  ~CSingleDocTemplate();

  // False when the document, the frame or the view could not be made.
  bool OpenNewDocument();
  CFrameWnd* Frame() const { return m_frame.get(); }
  CView* View() const { return m_view.get(); }

 private:
  int m_resourceId;
  std::function<bool()> m_createDocument;
  std::function<std::unique_ptr<CFrameWnd>()> m_createFrame;
  std::function<std::unique_ptr<CView>()> m_createView;
  std::unique_ptr<CFrameWnd> m_frame;
  std::unique_ptr<CView> m_view;
};
