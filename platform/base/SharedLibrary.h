// A shared library loaded at run time, unloaded when the object goes.
#pragma once

#include <string>

class CSharedLibrary {
 public:
  CSharedLibrary() = default;
  ~CSharedLibrary();
  CSharedLibrary(const CSharedLibrary&) = delete;
  CSharedLibrary& operator=(const CSharedLibrary&) = delete;
  CSharedLibrary(CSharedLibrary&& other) noexcept;
  CSharedLibrary& operator=(CSharedLibrary&& other) noexcept;

  // Loads a library by path (a text with a '/') or by name through the loader's search path,
  // unloading the one held before. On failure returns false and Error() tells why.
  bool Open(const std::string& pathOrName);
  void Close();
  bool IsOpen() const { return m_handle != nullptr; }
  const std::string& Error() const { return m_error; }

  // The address of an exported symbol, nullptr when the library lacks it or none is open.
  void* Symbol(const std::string& name) const;

 private:
  void* m_handle = nullptr;
  std::string m_error;
};
