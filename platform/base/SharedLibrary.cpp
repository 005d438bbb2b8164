#include "platform/base/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

CSharedLibrary::~CSharedLibrary() {
  Close();
}

CSharedLibrary::CSharedLibrary(CSharedLibrary&& other) noexcept
    : m_handle(std::exchange(other.m_handle, nullptr)), m_error(std::move(other.m_error)) {}

CSharedLibrary& CSharedLibrary::operator=(CSharedLibrary&& other) noexcept {
  if (this != &other) {
    Close();
    m_handle = std::exchange(other.m_handle, nullptr);
    m_error = std::move(other.m_error);
  }
  return *this;
}

bool CSharedLibrary::Open(const std::string& pathOrName) {
  Close();
  m_error.clear();
  // An empty name would hand back the running program itself.
  if (pathOrName.empty()) {
    m_error = "no library named";
    return false;
  }
  m_handle = dlopen(pathOrName.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (m_handle) return true;
  const char* reason = dlerror();
  m_error = reason ? reason : "cannot load " + pathOrName;
  return false;
}

void CSharedLibrary::Close() {
  if (m_handle) dlclose(m_handle);
  m_handle = nullptr;
}

void* CSharedLibrary::Symbol(const std::string& name) const {
  if (!m_handle) return nullptr;
  return dlsym(m_handle, name.c_str());
}
