// The run's watch on the keyboard: while a run goes on, every key press and mouse input of the
// program is swallowed, so nothing typed during a run is carried out later; an Escape press
// among it asks the solver to stop.
#pragma once

#include <QObject>

#include "engine/AbortPoller.h"

class RunAbortPoller final : public QObject, public AbortPoller {
 public:
  // Swallows input from construction until destruction.
  RunAbortPoller();
  ~RunAbortPoller() override;

  bool AbortRequested() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool m_escape = false;
};
