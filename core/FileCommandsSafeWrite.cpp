#include "core/FileCommandsSafeWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace {

std::string Reason(int error) {
  return std::error_code(error, std::generic_category()).message();
}

// Closes the descriptor it holds unless released.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now; false with errno set when the close reported a failed write.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// Writes every byte, resuming after interruptions; the errno of the failure otherwise.
int WriteAll(int fd, const std::vector<char>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(written);
  }
  return 0;
}

// Writes the temporary file completely and durably; an empty text when it succeeded. created
// tells whether the file was made, so that only a file of ours is removed after a failure.
std::string WriteTemporary(const std::filesystem::path& temporary, const std::vector<char>& bytes,
                           std::optional<mode_t> oldMode, bool& created) {
  FileDescriptor file(
      ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666));
  created = file.Get() >= 0;
  if (!created) return "it cannot be created in its folder (" + Reason(errno) + ")";
  // The new file keeps the permissions of the one it replaces.
  if (oldMode) ::fchmod(file.Get(), *oldMode);
  if (const int error = WriteAll(file.Get(), bytes); error != 0) return Reason(error);
  if (::fsync(file.Get()) != 0) return Reason(errno);
  if (!file.Close()) return Reason(errno);
  return {};
}

}  // namespace

std::filesystem::path TemporaryFileFor(const std::filesystem::path& target) {
  std::filesystem::path temporary = target;
  temporary += ".tmp";
  return temporary;
}

std::string WriteFileReplacing(const std::filesystem::path& target,
                               const std::vector<char>& bytes) {
  std::error_code error;
  // Through a link the file it names is replaced, not the link.
  std::filesystem::path file = target;
  if (std::filesystem::is_symlink(target, error)) {
    file = std::filesystem::weakly_canonical(target, error);
    if (error) file = target;
  }
  std::optional<mode_t> oldMode;
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0) oldMode = old.st_mode & 07777;

  const std::filesystem::path temporary = TemporaryFileFor(file);
  bool created = false;
  std::string failure = WriteTemporary(temporary, bytes, oldMode, created);
  if (failure.empty()) {
    std::filesystem::rename(temporary, file, error);
    if (error) failure = error.message();
  }
  if (!failure.empty() && created) std::filesystem::remove(temporary, error);
  return failure;
}
