/*
 * Feeds XML text through Expat piece by piece and passes elements and text to an XmlElements
 * receiver, along with the path of open element names. The callbacks share one State, which keeps
 * that path and the first reason to stop. Exceptions from the receiver are held there while
 * Expat's C frames are on the stack and rethrown once XML_Parse returns. Callers feed data in
 * order and then finish, which is when a document cut short is noticed.
 */
#include "platform/workbook/XmlStream.h"

#include <expat.h>

#include <climits>
#include <cstring>
#include <exception>

namespace workbook {

namespace {

// Deeper than any workbook part nests; a crafted part of nothing but opening tags would
// otherwise grow the stack of open names without end.
constexpr std::size_t kMaxDepth = 256;

// Drops a namespace prefix, so "x:row" and "row" both give "row"; the prefix is not resolved to
// its namespace.
std::string LocalName(const char* name) {
  const char* colon = std::strrchr(name, ':');
  return colon ? std::string(colon + 1) : std::string(name);
}

}  // namespace

struct XmlStream::State {
  explicit State(XmlElements& e) : elements(e) {}
  XmlElements& elements;
  XML_Parser parser = nullptr;
  XmlPath path;
  // What a handler raised: it may not unwind through the C library's frames.
  std::exception_ptr fault;
  std::string refusal;

  template <class Action>
  void Guarded(Action&& action) {
    // Expat may still deliver some callbacks after being stopped, so the receiver hears nothing
    // more once a fault or refusal is set.
    if (fault || !refusal.empty()) return;
    try {
      action();
    } catch (...) {
      fault = std::current_exception();
      XML_StopParser(parser, XML_FALSE);
    }
  }
  void Stop(const std::string& reason) {
    if (refusal.empty()) refusal = reason;
    XML_StopParser(parser, XML_FALSE);
  }
};

namespace {

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes) {
  auto& s = *static_cast<XmlStream::State*>(data);
  // With 256 elements open, the next opening tag is refused before its name is stored.
  if (s.path.size() >= kMaxDepth) {
    s.Stop("elements nested more than " + std::to_string(kMaxDepth) + " deep");
    return;
  }
  s.path.push_back(LocalName(name));
  s.Guarded([&] { s.elements.Start(s.path, attributes); });
}

void OnEnd(void* data, const XML_Char*) {
  auto& s = *static_cast<XmlStream::State*>(data);
  // The receiver is told before the name is popped, so the path it sees still ends with the
  // closing element.
  s.Guarded([&] { s.elements.End(s.path); });
  if (!s.path.empty()) s.path.pop_back();
}

void OnText(void* data, const XML_Char* text, int length) {
  auto& s = *static_cast<XmlStream::State*>(data);
  if (s.path.empty()) return;
  // Expat may split one run of text over several calls, so receivers have to join the pieces.
  s.Guarded([&] {
    s.elements.Text(s.path, std::string_view(text, static_cast<std::size_t>(length)));
  });
}

// Workbook parts declare no entities; one that does may be built to multiply its text.
void OnDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
  static_cast<XmlStream::State*>(data)->Stop("a document type declaration, which no workbook part holds");
}

}  // namespace

XmlStream::XmlStream(XmlElements& elements) : m_state(std::make_unique<State>(elements)) {
  m_state->parser = XML_ParserCreate(nullptr);
  if (!m_state->parser) throw std::bad_alloc();
  XML_SetUserData(m_state->parser, m_state.get());
  XML_SetElementHandler(m_state->parser, OnStart, OnEnd);
  XML_SetCharacterDataHandler(m_state->parser, OnText);
  XML_SetStartDoctypeDeclHandler(m_state->parser, OnDoctype);
}

XmlStream::~XmlStream() { XML_ParserFree(m_state->parser); }

namespace {

void Parse(XmlStream::State& s, const char* data, int length, bool final) {
  if (XML_Parse(s.parser, data, length, final ? XML_TRUE : XML_FALSE) != XML_STATUS_ERROR) return;
  // A stop made by a callback also shows up as a parse error, so the stored causes are checked
  // before Expat's own code, which would just say that parsing was aborted.
  if (s.fault) std::rethrow_exception(s.fault);
  const std::string where = " at line " + std::to_string(XML_GetCurrentLineNumber(s.parser)) +
                            ", column " + std::to_string(XML_GetCurrentColumnNumber(s.parser) + 1);
  if (!s.refusal.empty()) throw XmlFault(s.refusal + where);
  if (XML_GetErrorCode(s.parser) == XML_ERROR_NO_MEMORY) throw std::bad_alloc();
  throw XmlFault(XML_ErrorString(XML_GetErrorCode(s.parser)) + where);
}

}  // namespace

void XmlStream::Feed(std::string_view data) {
  while (!data.empty()) {
    // Expat takes the length as an int, so longer input goes in slices.
    const std::size_t piece = std::min<std::size_t>(data.size(), INT_MAX);
    Parse(*m_state, data.data(), static_cast<int>(piece), false);
    data.remove_prefix(piece);
  }
}

void XmlStream::Finish() { Parse(*m_state, nullptr, 0, true); }

bool PathIs(const XmlPath& path, std::initializer_list<std::string_view> names) {
  if (path.size() != names.size()) return false;
  auto it = path.begin();
  for (const std::string_view name : names)
    if (*it++ != name) return false;
  return true;
}

// Expat lists names and values in turn, ended by a null. Names are compared as written, prefix
// included, unlike element names; a missing attribute gives null.
const char* Attribute(const char** attributes, std::string_view name) {
  for (const char** a = attributes; *a; a += 2)
    if (name == *a) return a[1];
  return nullptr;
}

}  // namespace workbook
