// The message queue during a long command that runs on the user-interface thread: each drain
// removes what waits and tells whether an Escape press was among it. Input is discarded and no
// window repaints; a request to close a window and the window messages posted in the meantime
// are kept back and handled once the drain object ends, so nothing reaches a window mid-command.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

class CMessageDrain final : public QObject {
 public:
  CMessageDrain();
  ~CMessageDrain() override;
  CMessageDrain(const CMessageDrain&) = delete;
  CMessageDrain& operator=(const CMessageDrain&) = delete;

  // Empties the queue; true when it held a new press of the Escape key.
  bool EscapePressed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_escape = false;
  std::vector<QPointer<QWidget>> m_closeRequests;
};
