/*
 * Settles the path of the lock file in the constructor, makes and tries the lock in Acquire, and
 * words the failure in RefusalText. The lock lives as long as the object's QLockFile, so the
 * object has to outlast the work it guards.
 */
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
  // A failure here is not reported at once; it shows up when Acquire cannot make the file.
  std::error_code ignored;
  std::filesystem::create_directories(place, ignored);
  m_path = place / "VEMO.exe.lock";
}

bool SingleInstanceLock::Acquire() {
  m_lock = std::make_unique<QLockFile>(QString::fromStdString(m_path.string()));
  // Only the lock of a process that no longer runs is stale, however old it is.
  m_lock->setStaleLockTime(0);
  // A timeout of 0 tries without waiting for the holder.
  return m_lock->tryLock(0);
}

std::string SingleInstanceLock::RefusalText() const {
  if (m_lock && m_lock->error() == QLockFile::LockFailedError) {
    return "VEMO is already running. Switch to its window; it may be minimised, or behind the "
           "compressor map utility while that runs.";
  }
  return "VEMO cannot start: its lock file " + m_path.string() +
         " could not be made (the folder may not be writable).";
}
