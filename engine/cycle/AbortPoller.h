// How a running solver learns that the user wants to stop. The solver polls at the start of
// every evaporator pass (and of every condenser pass of the upper loop). A poller drains
// whatever input waits for the program and discards it; it answers true when an abort
// request (the Escape key) was among what it drained. Nothing drained is ever handled later.
#pragma once

class AbortPoller {
 public:
  virtual ~AbortPoller() = default;
  virtual bool AbortRequested() = 0;
};

// The poller of a run without a user: never aborts.
class NeverAbort final : public AbortPoller {
 public:
  bool AbortRequested() override { return false; }
};
