#include "mainwindow/frame/SingleInstance.h"

#include <QStandardPaths>
#include <system_error>

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& folder) {
  std::filesystem::path place = folder;
  if (place.empty()) {
    QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) runtime = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    place = runtime.toStdString();
  }
  std::error_code ignored;
  std::filesystem::create_directories(place, ignored);
  m_path = place / "VEMO.exe.lock";
}

bool SingleInstanceLock::Acquire() {
  m_lock = std::make_unique<QLockFile>(QString::fromStdString(m_path.string()));
  // Only the lock of a process that no longer runs is stale, however old it is.
  m_lock->setStaleLockTime(0);
  return m_lock->tryLock(0);
}
