// The application object as a freshly started program has it.
#pragma once

// Puts the application object back to the state of a freshly started program.
void StartFreshProgram();

// A member or base that starts a fresh program before the members after it are made.
struct FreshProgram {
  FreshProgram() { StartFreshProgram(); }
};
