// The run's watch on the keyboard: while a run goes on, every key press and mouse input of the
// program is swallowed and no window repaints; a new Escape press seen at a poll asks the solver
// to stop. A close of a window and the messages posted meanwhile wait for the run's end.
#pragma once

#include "engine/cycle/AbortPoller.h"
#include "platform/ui/MessageDrain.h"

class RunAbortPoller final : public AbortPoller {
 public:
  bool AbortRequested() override { return m_drain.EscapePressed(); }

 private:
  CMessageDrain m_drain;
};
