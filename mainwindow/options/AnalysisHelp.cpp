/*
 * Shows the current help context, which ShowHintDialog sets to -1 during hints.
 */
#include "mainwindow/options/AnalysisHelp.h"

#include "core/AnalysisApp.h"
#include "platform/ui/HelpWindow.h"

void AnalysisWinHelp() {
  const int context = App().m_nHelpContext;
  if (context == -1) return;
  ShowHelpTopic(context);
}
