// One running analysis program per user: a lock file in the runtime folder, held while the
// program runs. The lock of a process that died is taken over.
#pragma once

#include <QLockFile>
#include <filesystem>
#include <memory>
#include <string>

class SingleInstanceLock {
 public:
  // The runtime folder of the user when the folder is empty.
  explicit SingleInstanceLock(const std::filesystem::path& folder = {});
  // False when another running program holds the lock.
  bool Acquire();
  // After a failed Acquire: what the user is told, which says whether another copy runs or
  // the lock file could not be made.
  std::string RefusalText() const;

 private:
  std::filesystem::path m_path;
  std::unique_ptr<QLockFile> m_lock;
};
