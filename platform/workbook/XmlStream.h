// An XML document read piece by piece through expat, for parts too large to hold whole: only
// the open elements' names and the piece at hand are held.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace workbook {

// Names are those of the open elements, root first, each without its namespace prefix.
using XmlPath = std::vector<std::string>;

// What a streamed document tells, element by element.
class XmlElements {
 public:
  virtual ~XmlElements() = default;
  // `attributes` as expat gives them: name, value, name, value, ..., null.
  virtual void Start(const XmlPath& path, const char** attributes) = 0;
  virtual void End(const XmlPath& path) = 0;
  // Character data, CDATA sections included, whose innermost open element is path.back().
  virtual void Text(const XmlPath& path, std::string_view text) = 0;
};

// Why a document is no well-formed XML.
class XmlFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class XmlStream {
 public:
  explicit XmlStream(XmlElements& elements);
  ~XmlStream();
  XmlStream(const XmlStream&) = delete;
  XmlStream& operator=(const XmlStream&) = delete;
  // Each raises XmlFault, or lets through what the elements' handler raised.
  void Feed(std::string_view data);
  void Finish();

  struct State;

 private:
  std::unique_ptr<State> m_state;
};

// Whether the open elements are exactly `names`.
bool PathIs(const XmlPath& path, std::initializer_list<std::string_view> names);

// The value of the attribute `name` (no prefix), or null.
const char* Attribute(const char** attributes, std::string_view name);

}  // namespace workbook
