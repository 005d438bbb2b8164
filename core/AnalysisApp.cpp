#include "core/AnalysisApp.h"

#include <algorithm>

CAnalysisApp::CAnalysisApp() = default;

std::string CAnalysisApp::GetRecentFileName(int n) const {
  if (n < 0 || n >= static_cast<int>(m_recentFiles.size())) return {};
  return m_recentFiles[static_cast<std::size_t>(n)];
}

void CAnalysisApp::AddToRecentFileList(const std::string& path) {
  if (path.empty()) return;
  m_recentFiles.resize(kRecentFileCount);
  auto listed = std::find(m_recentFiles.begin(), m_recentFiles.end(), path);
  if (listed == m_recentFiles.end()) listed = m_recentFiles.end() - 1;
  std::rotate(m_recentFiles.begin(), listed, listed + 1);
  m_recentFiles.front() = path;
}

void CAnalysisApp::ClearRecentFileList() {
  m_recentFiles.resize(kRecentFileCount);
  if (!m_recentFiles[1].empty()) {
    std::fill(m_recentFiles.begin() + 1, m_recentFiles.end(), std::string());
  } else {
    m_recentFiles[0].clear();
  }
}

CAnalysisApp& App() {
  static CAnalysisApp theApp;
  return theApp;
}
