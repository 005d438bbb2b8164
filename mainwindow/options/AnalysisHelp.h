// Every help request of the analysis program: the topic is always the application's current
// help context, and a context of -1 opens nothing.
#pragma once

void AnalysisWinHelp();
