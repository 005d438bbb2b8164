// Reads the active worksheet's values and look (bold, right alignment, solid fills, column
// widths, page set-up) of an .xlsx file through libzip, pugixml for the small parts and expat
// for the sheet and its shared texts, which stream past and hold only the cells asked for. The
// parts are found through the package's relationships, as every writer may name them as it
// likes. Within bounds: a cut archive, a part that is no XML, a cell outside the sheet's
// limits, a value the format does not allow or a part that inflates past the bound is refused
// with the reason.
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <pugixml.hpp>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/workbook/CellNumbers.h"
#include "platform/workbook/XlsxFiles.h"
#include "platform/workbook/XmlStream.h"

namespace workbook {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason) {
  throw AutomationError("The workbook \"" + path.string() + "\" cannot be read: " + reason);
}

constexpr const char* kSaveAsXlsx =
    " Open it in a spreadsheet program and save it as an .xlsx workbook.";

// What to do when a workbook holds more than the reader takes.
constexpr const char* kMoveAside =
    " Move what does not belong to the input form (cells beside it, other sheets) to a workbook "
    "of its own, or delete it, then read again.";

// What a file that is no zip archive is, for the user; empty when it is nothing we know.
std::string ForeignKind(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return {};
  std::string head(64 * 1024, '\0');
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(file.gcount()));
  if (head.empty()) return "the file is empty.";
  if (head.rfind("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 0) == 0) {
    // A compound file: an encrypted workbook keeps its package in a stream of this name.
    const std::string encrypted("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    if (head.find(encrypted) != std::string::npos)
      return "it is protected by a password (an encrypted workbook). Remove the password in a "
             "spreadsheet program and save it as an .xlsx workbook.";
    return std::string("it is an Excel 97-2003 workbook (.xls), which this program cannot "
                       "read.") + kSaveAsXlsx;
  }
  if (head.find('\0') == std::string::npos)
    return std::string("it is a text file (such as comma-separated values), not a "
                       "workbook.") + kSaveAsXlsx;
  return {};
}

// "%20" as " "; a "%" without two hex digits stays as it is.
std::string PercentDecoded(const std::string& text) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) >= 0 && hex(text[i + 2]) >= 0) {
      out += static_cast<char>(hex(text[i + 1]) * 16 + hex(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool AllowedXmlCharacter(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The reference "&#...;" at `at`, and whether it names a character XML allows.
bool AllowedReference(std::string_view data, std::size_t at, std::size_t& end) {
  const bool hexadecimal = data.substr(at + 2, 1) == "x";
  end = at + (hexadecimal ? 3 : 2);
  unsigned long code = 0;
  std::size_t digits = 0;
  for (; end < data.size() && digits < 9; ++end, ++digits) {
    const char c = data[end];
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (hexadecimal && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (hexadecimal && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    if (d < 0) break;
    code = code * (hexadecimal ? 16u : 10u) + static_cast<unsigned long>(d);
  }
  return digits > 0 && end < data.size() && data[end] == ';' && AllowedXmlCharacter(code);
}

// A character the XML grammar forbids, raw or as a reference ("&#0;"), which the parser would
// take as the end of a text; empty when there is none.
std::string CharacterFault(std::string_view data) {
  for (std::size_t i = 0; i < data.size(); ++i) {
    const auto byte = static_cast<unsigned char>(data[i]);
    if (byte < 0x20 && !AllowedXmlCharacter(byte))
      return "the control character " + std::to_string(byte) + " at byte " + std::to_string(i);
  }
  for (std::size_t i = data.find_first_of("<&"); i < data.size(); i = data.find_first_of("<&", i + 1)) {
    // Comments and CDATA sections hold no references.
    bool skipped = false;
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                      {"<![CDATA[", "]]>"}}) {
      if (data.substr(i, open.size()) != open) continue;
      const std::size_t end = data.find(close, i + open.size());
      if (end == std::string_view::npos) return {};  // the parser names it
      i = end + close.size() - 1;
      skipped = true;
      break;
    }
    if (skipped || data.substr(i, 2) != "&#") continue;
    std::size_t end = i;
    if (!AllowedReference(data, i, end))
      return "the character reference \"" +
             std::string(data.substr(i, std::min(end + 1, data.size()) - i)) + "\" at byte " +
             std::to_string(i);
  }
  return {};
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

class Package {
 public:
  Package(const std::filesystem::path& path, const XlsxReadLimits& limits)
      : m_path(path), m_limits(limits) {
    int error = 0;
    m_archive.reset(zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!m_archive) {
      zip_error_t status;
      zip_error_init_with_code(&status, error);
      const std::string reason = zip_error_strerror(&status);
      zip_error_fini(&status);
      if (error != ZIP_ER_OPEN && error != ZIP_ER_READ) {
        const std::string kind = ForeignKind(path);
        if (!kind.empty()) Refuse(path, kind);
      }
      Refuse(path, "it is not a complete workbook archive (" + reason + ").");
    }
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > limits.maxParts)
      Refuse(path, "it holds too many parts.");
  }

  bool Has(const std::string& name) const { return Locate(name) >= 0; }

  // The inflated part, held whole.
  std::string Read(const std::string& name) const {
    std::string data;
    Inflate(name, m_limits.maxPartBytes, [&](std::string_view piece) { data += piece; });
    return data;
  }

  // The part handed to `elements` as it inflates, never held whole.
  void Stream(const std::string& name, XmlElements& elements) const {
    XmlStream xml(elements);
    try {
      Inflate(name, m_limits.maxStreamedBytes, [&](std::string_view piece) { xml.Feed(piece); });
      xml.Finish();
    } catch (const XmlFault& fault) {
      Refuse(m_path, "the part " + name + " is not valid XML (" + fault.what() + ").");
    }
  }

  pugi::xml_document ReadXml(const std::string& name) const {
    const std::string data = Read(name);
    if (const std::string fault = CharacterFault(data); !fault.empty())
      Refuse(m_path, "the part " + name + " is not valid XML (" + fault + ").");
    pugi::xml_document doc;
    // Blank texts are texts: a cell may hold " ".
    const pugi::xml_parse_result ok =
        doc.load_buffer(data.data(), data.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!ok) Refuse(m_path, "the part " + name + " is not valid XML (" + ok.description() + ").");
    return doc;
  }

 private:
  // Hands the inflated part on piece by piece, never more than `bound` bytes in all, whatever
  // its header claims.
  void Inflate(const std::string& name, std::size_t bound,
               const std::function<void(std::string_view)>& sink) const {
    const zip_int64_t index = Locate(name);
    if (index < 0) Refuse(m_path, "the part " + name + " is missing.");
    const auto tooLarge = [&] {
      Refuse(m_path, "the part " + name + " is larger than this program reads (" +
                         std::to_string(bound >> 20) + " MB)." + kMoveAside);
    };
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_SIZE) && st.size > bound)
      tooLarge();
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!entry) Refuse(m_path, "the part " + name + " cannot be opened.");
    std::vector<char> chunk(1u << 16);
    std::size_t total = 0;
    for (;;) {
      const zip_int64_t got = zip_fread(entry.get(), chunk.data(), chunk.size());
      if (got < 0) Refuse(m_path, "the part " + name + " is damaged.");
      if (got == 0) break;
      total += static_cast<std::size_t>(got);
      if (total > bound) tooLarge();
      sink(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    }
  }

  // Part names are URIs compared without regard to case; a relationship may percent-encode
  // the name its archive entry spells out, or the reverse.
  zip_int64_t Locate(const std::string& name) const {
    const std::string decoded = PercentDecoded(name);
    // The archive would look up only what stands before it.
    if (decoded.find('\0') != std::string::npos)
      Refuse(m_path, "the part name \"" + name + "\" holds an encoded NUL character, which no "
                     "part name may hold.");
    for (const std::string& candidate : {name, decoded}) {
      for (const zip_flags_t flags : {zip_flags_t{0}, zip_flags_t{ZIP_FL_NOCASE}}) {
        const zip_int64_t index = zip_name_locate(m_archive.get(), candidate.c_str(), flags);
        if (index >= 0) return index;
      }
    }
    return -1;
  }

  std::filesystem::path m_path;
  XlsxReadLimits m_limits;
  std::unique_ptr<zip_t, ArchiveCloser> m_archive;
};

// Names are compared without their namespace prefix.
bool Named(const pugi::xml_node& node, std::string_view local) {
  std::string_view name = node.name();
  const auto colon = name.find(':');
  if (colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name == local;
}

pugi::xml_node Child(const pugi::xml_node& node, std::string_view local) {
  for (pugi::xml_node c : node.children())
    if (Named(c, local)) return c;
  return {};
}

// "dir/../name" as "name"; an absolute target ("/xl/x.xml") starts at the package's root.
std::string ResolvePart(const std::string& folder, const std::string& target) {
  std::vector<std::string> parts;
  const std::string whole = !target.empty() && target.front() == '/' ? target : folder + target;
  std::size_t start = 0;
  while (start <= whole.size()) {
    std::size_t end = whole.find('/', start);
    if (end == std::string::npos) end = whole.size();
    const std::string piece = whole.substr(start, end - start);
    if (piece == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!piece.empty() && piece != ".") {
      parts.push_back(piece);
    }
    start = end + 1;
  }
  std::string name;
  for (const std::string& piece : parts) name += (name.empty() ? "" : "/") + piece;
  return name;
}

std::string FolderOf(const std::string& part) {
  const std::size_t slash = part.rfind('/');
  return slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

struct Relationship {
  std::string id, type, part;
};

// The relationships of a part (of the package itself for ""), their targets resolved.
std::vector<Relationship> RelationshipsOf(const Package& package, const std::string& part) {
  const std::string folder = FolderOf(part);
  const std::string rels = folder + "_rels/" + part.substr(folder.size()) + ".rels";
  std::vector<Relationship> found;
  if (!package.Has(rels)) return found;
  const pugi::xml_document doc = package.ReadXml(rels);
  for (pugi::xml_node rel : Child(doc, "Relationships").children()) {
    if (!Named(rel, "Relationship")) continue;
    if (std::string_view(rel.attribute("TargetMode").value()) == "External") continue;
    found.push_back({rel.attribute("Id").value(), rel.attribute("Type").value(),
                     ResolvePart(folder, rel.attribute("Target").value())});
  }
  return found;
}

std::string PartOfType(const std::vector<Relationship>& rels, std::string_view type) {
  for (const Relationship& rel : rels)
    if (EndsWith(rel.type, type)) return rel.part;
  return {};
}

// The parts the reader needs, empty where the workbook has none, and the active sheet's name.
struct BookParts {
  std::string sheet, sharedStrings, styles;
  std::string sheetName = Worksheet().Name();
};

// Archives without a workbook part, as minimal writers make them, hold the usual names.
BookParts FixedParts() {
  return {"xl/worksheets/sheet1.xml", "xl/sharedStrings.xml", "xl/styles.xml"};
}

// The r:id attribute, whatever prefix the writer bound to the relationships namespace.
std::string RelationshipId(const pugi::xml_node& node) {
  for (pugi::xml_attribute a : node.attributes()) {
    const std::string_view name = a.name();
    if (EndsWith(name, ":id")) return a.value();
  }
  return {};
}

BookParts FindParts(const Package& package, const std::filesystem::path& path) {
  std::string book = PartOfType(RelationshipsOf(package, ""), "/officeDocument");
  if (book.empty() && package.Has("xl/workbook.xml")) book = "xl/workbook.xml";
  if (book.empty() || !package.Has(book)) {
    if (package.Has("content.xml") && package.Has("mimetype"))
      Refuse(path, std::string("it is an OpenDocument spreadsheet (.ods), not an .xlsx "
                               "workbook.") + kSaveAsXlsx);
    return FixedParts();
  }
  const std::vector<Relationship> rels = RelationshipsOf(package, book);
  const pugi::xml_document doc = package.ReadXml(book);
  const pugi::xml_node workbook = Child(doc, "workbook");
  // The sheet the user last looked at is the one the workbook opens with.
  const std::string activeTab = Child(Child(workbook, "bookViews"), "workbookView")
                                    .attribute("activeTab").as_string("0");
  std::vector<pugi::xml_node> sheets;
  for (pugi::xml_node sheet : Child(workbook, "sheets").children())
    if (Named(sheet, "sheet")) sheets.push_back(sheet);
  if (sheets.empty()) Refuse(path, "it holds no worksheet.");
  constexpr const char* kMakeActive =
      " sheets. Make the input sheet the active one and save the workbook again.";
  unsigned long long active = 0;
  if (!ParseUnsigned(activeTab, active))
    Refuse(path, "it marks \"" + activeTab + "\" as the active sheet, which is no sheet number, and holds " +
                     std::to_string(sheets.size()) + kMakeActive);
  if (active >= sheets.size())
    Refuse(path, "it marks sheet " + std::to_string(active + 1) + " as the active one, but holds " +
                     std::to_string(sheets.size()) + kMakeActive);
  const pugi::xml_node sheet = sheets[active];
  const std::string id = RelationshipId(sheet);
  BookParts parts;
  for (const Relationship& rel : rels) {
    if (rel.id != id) continue;
    if (!EndsWith(rel.type, "/worksheet"))
      Refuse(path, std::string("its active sheet \"") + sheet.attribute("name").value() +
                       "\" is a chart or another sheet without cells. Make the input sheet "
                       "the active one and save the workbook again.");
    parts.sheet = rel.part;
  }
  if (parts.sheet.empty()) {
    if (!rels.empty())
      Refuse(path, std::string("the sheet \"") + sheet.attribute("name").value() +
                       "\" has no part in the workbook.");
    parts = FixedParts();  // a workbook without relationships: the usual names
  }
  if (!rels.empty()) {
    parts.sharedStrings = PartOfType(rels, "/sharedStrings");
    parts.styles = PartOfType(rels, "/styles");
  }
  parts.sheetName = sheet.attribute("name").value();
  return parts;
}

// The look of one cell format of the style sheet.
struct CellLook {
  bool bold = false;
  bool rightAligned = false;
  unsigned fill = 0;
  std::string numberFormat;
};

// The formats the file format builds in that show a fixed number of decimals, and the text
// format.
std::string BuiltInNumberFormat(unsigned id) {
  switch (id) {
    case 1: return "0";
    case 2: return "0.00";
    case 49: return "@";
    default: return {};
  }
}

std::vector<CellLook> CellLooks(const Package& package, const std::string& part,
                                const XlsxReadLimits& limits) {
  std::vector<CellLook> looks;
  if (part.empty() || !package.Has(part)) return looks;
  const pugi::xml_document doc = package.ReadXml(part);
  const pugi::xml_node styles = Child(doc, "styleSheet");
  std::vector<bool> boldFonts;
  for (pugi::xml_node font : Child(styles, "fonts").children()) {
    if (!Named(font, "font") || boldFonts.size() >= limits.maxCells) continue;
    const pugi::xml_node b = Child(font, "b");
    boldFonts.push_back(b && std::strcmp(b.attribute("val").as_string("1"), "0") != 0);
  }
  std::vector<unsigned> fills;
  for (pugi::xml_node fill : Child(styles, "fills").children()) {
    if (!Named(fill, "fill") || fills.size() >= limits.maxCells) continue;
    const pugi::xml_node pattern = Child(fill, "patternFill");
    unsigned rgb = 0;
    if (std::string_view(pattern.attribute("patternType").value()) == "solid") {
      const char* argb = Child(pattern, "fgColor").attribute("rgb").value();
      rgb = static_cast<unsigned>(std::strtoul(argb, nullptr, 16)) & 0xFFFFFFu;
    }
    fills.push_back(rgb);
  }
  std::map<unsigned, std::string> numberFormats;
  for (pugi::xml_node format : Child(styles, "numFmts").children()) {
    if (!Named(format, "numFmt") || numberFormats.size() >= limits.maxCells) continue;
    numberFormats[format.attribute("numFmtId").as_uint(0)] = format.attribute("formatCode").value();
  }
  for (pugi::xml_node xf : Child(styles, "cellXfs").children()) {
    if (!Named(xf, "xf") || looks.size() >= limits.maxCells) continue;
    CellLook look;
    const unsigned formatId = xf.attribute("numFmtId").as_uint(0);
    const auto custom = numberFormats.find(formatId);
    look.numberFormat = custom != numberFormats.end() ? custom->second : BuiltInNumberFormat(formatId);
    const std::size_t font = xf.attribute("fontId").as_uint(0);
    const std::size_t fill = xf.attribute("fillId").as_uint(0);
    look.bold = font < boldFonts.size() && boldFonts[font];
    look.fill = fill < fills.size() ? fills[fill] : 0;
    look.rightAligned =
        std::string_view(Child(xf, "alignment").attribute("horizontal").value()) == "right";
    looks.push_back(look);
  }
  return looks;
}

// The text the cells read may hold together, spent as it is read.
class TextBudget {
 public:
  TextBudget(const std::filesystem::path& path, std::size_t bytes) : m_path(path), m_left(bytes) {}
  // Refuses the workbook when `bytes` more would not fit.
  void Check(std::size_t bytes) const {
    if (bytes > m_left)
      Refuse(m_path, std::string("its cells hold more text than a workbook of this program can.") +
                         kMoveAside);
  }
  void Spend(std::size_t bytes) {
    Check(bytes);
    m_left -= bytes;
  }

 private:
  const std::filesystem::path& m_path;
  std::size_t m_left;
};

// Whether the open elements below a string item (<si>, <is>), from `depth` on, are a piece of
// its text: its <t>, or the <t> of one of its runs.
bool InItemText(const XmlPath& path, std::size_t depth) {
  if (path.size() == depth + 1) return path[depth] == "t";
  return path.size() == depth + 2 && path[depth] == "r" && path[depth + 1] == "t";
}

// A cell naming a shared text, whose text comes once the shared texts are read.
struct TextReference {
  int row = 0, column = 0;
  unsigned long long index = 0;
  std::string digits;  // as the cell has it
};

// The active sheet as its part streams past: the cells of the columns asked for, every
// column's width and the page set-up.
class SheetPart : public XmlElements {
 public:
  SheetPart(const std::filesystem::path& path, Worksheet& sheet, const std::set<int>& columns,
            const std::vector<CellLook>& looks, const XlsxReadLimits& limits, TextBudget& budget)
      : m_path(path), m_sheet(sheet), m_columns(columns), m_looks(looks), m_limits(limits),
        m_budget(budget) {}

  void Start(const XmlPath& p, const char** a) override {
    if (m_held && p.size() == 5) {  // within an open cell read
      if (p[4] == "v") ++m_cell.values;
      else if (p[4] == "f") ++m_cell.formulas;
      else if (p[4] == "is") ++m_cell.inlines;
    } else if (PathIs(p, {"worksheet", "sheetData", "row", "c"})) {
      StartCell(a);
    } else if (PathIs(p, {"worksheet", "sheetData", "row"})) {
      StartRow(a);
    } else if (PathIs(p, {"worksheet", "cols", "col"})) {
      ReadColumnWidth(a);
    } else if (PathIs(p, {"worksheet", "sheetPr", "pageSetUpPr"})) {
      const char* fit = Attribute(a, "fitToPage");
      m_fitToPage = fit && std::strchr("1tTyY", fit[0]) && fit[0] != '\0';
    } else if (PathIs(p, {"worksheet", "pageSetup"})) {
      const char* orientation = Attribute(a, "orientation");
      const char* wide = Attribute(a, "fitToWidth");
      m_landscape = orientation && std::string_view(orientation) == "landscape";
      m_fitToWidth = wide ? wide : "1";
    }
  }

  void Text(const XmlPath& p, std::string_view text) override {
    if (!m_held || p.size() < 5) return;
    std::string* into = nullptr;
    if (p.size() == 5 && p[4] == "v" && m_cell.values == 1) into = &m_cell.value;
    else if (p[4] == "is" && m_cell.inlines == 1 && InItemText(p, 5)) into = &m_cell.inlineText;
    if (!into) return;
    m_budget.Check(into->size() + text.size());
    *into += text;
  }

  void End(const XmlPath& p) override {
    if (m_held && p.size() == 4) {
      m_held = false;
      EndCell();
    }
  }

  // Orientation and scaling to pages across, known once the part is read.
  void ReadPageSetup() {
    m_sheet.SetLandscape(m_landscape);
    if (!m_fitToPage) return;
    unsigned long long wide = 1;
    if (!ParseUnsigned(m_fitToWidth, wide) || wide > 32767) wide = 1;
    m_sheet.SetFitToPagesWide(static_cast<int>(wide));
  }

  std::vector<TextReference> references;

 private:
  struct OpenCell {
    int row = 0, column = 0;
    std::string type;
    std::size_t style = 0;
    int values = 0, formulas = 0, inlines = 0;
    std::string value, inlineText;
  };

  // A run across most of the sheet is its standard width.
  void ReadColumnWidth(const char** a) {
    const auto number = [&](const char* name) {
      const char* text = Attribute(a, name);
      return text ? std::strtoll(text, nullptr, 10) : 0LL;
    };
    const long long first = number("min");
    const long long last = number("max");
    const char* widthText = Attribute(a, "width");
    double width = -1;
    if (!widthText || !ParseDecimal(widthText, width)) return;
    if (first < 1 || last < first || last > kMaxColumns || !(width >= 0 && width <= 255)) return;
    if (last - first >= 256) {
      m_sheet.SetStandardWidth(width);
    } else {
      for (long long c = first; c <= last; ++c) m_sheet.SetColumnWidth(static_cast<int>(c), width);
    }
  }

  void StartRow(const char** a) {
    if (const char* r = Attribute(a, "r")) {
      unsigned long long n = 0;
      if (!ParseUnsigned(r, n) || n < 1 || n > kMaxRows)
        Refuse(m_path, std::string("the row number \"") + r + "\" lies outside the worksheet.");
      m_row = static_cast<int>(n);
    } else if (++m_row > kMaxRows) {
      Refuse(m_path, "a row lies outside the worksheet.");
    }
    m_column = 0;
  }

  void StartCell(const char** a) {
    int row = m_row;
    if (const char* ref = Attribute(a, "r")) {
      if (!ParseCellReference(ref, row, m_column))
        Refuse(m_path, std::string("the cell reference \"") + ref + "\" lies outside the worksheet.");
    } else if (++m_column > kMaxColumns) {
      Refuse(m_path, "a cell lies outside the worksheet.");
    }
    if (!m_columns.empty() && m_columns.count(m_column) == 0) return;
    if (++m_cells > m_limits.maxCells)
      Refuse(m_path, "its sheet holds more than " + std::to_string(m_limits.maxCells) +
                         " cells in the columns read." + kMoveAside);
    if (!m_seen.insert(static_cast<long long>(row) * (kMaxColumns + 1) + m_column).second)
      Refuse(m_path, "row " + std::to_string(row) + ": the cell " + CellName(row, m_column) +
                         " stands twice in the worksheet.");
    m_held = true;
    m_cell = OpenCell{};
    m_cell.row = row;
    m_cell.column = m_column;
    if (const char* type = Attribute(a, "t")) m_cell.type = type;
    if (const char* style = Attribute(a, "s")) m_cell.style = std::strtoul(style, nullptr, 10);
  }

  void EndCell() {
    const int row = m_cell.row;
    const int column = m_cell.column;
    const std::string where = "row " + std::to_string(row) + ": the cell " + CellName(row, column);
    // A value the format does not allow is refused, not guessed at.
    const auto refuseValue = [&](const char* what, const std::string& text) {
      Refuse(m_path, where + " holds \"" + text + "\", which is " + what + ".");
    };
    if (m_cell.values > 1 || m_cell.inlines > 1 || m_cell.formulas > 1)
      Refuse(m_path, where + " holds two values.");
    const std::string_view type = m_cell.type;
    const bool hasValue = m_cell.values > 0;
    const std::string& vText = m_cell.value;
    Cell value;
    const std::size_t style = m_cell.style;
    const bool styled = style > 0 && style < m_looks.size();
    if (styled) {
      value.bold = m_looks[style].bold;
      value.rightAligned = m_looks[style].rightAligned;
      value.fill = m_looks[style].fill;
      value.numberFormat = m_looks[style].numberFormat;
    }
    // Some writers save a formula with no value, or an empty one, for the next program
    // that opens the file to calculate.
    const bool uncalculated =
        m_cell.formulas > 0 && (!hasValue || (vText.empty() && type != "str"));
    if (type == "inlineStr") {
      value.kind = Cell::Kind::Text;
      value.text = std::move(m_cell.inlineText);
    } else if (uncalculated) {
      value.kind = Cell::Kind::Uncalculated;
    } else if (!hasValue) {
      if (!styled) return;
    } else if (type == "s") {
      unsigned long long index = 0;
      if (!ParseUnsigned(vText, index)) refuseValue("no text of the workbook", vText);
      references.push_back({row, column, index, vText});
      value.kind = Cell::Kind::Text;
    } else if (type == "str") {
      value.kind = Cell::Kind::Text;
      value.text = vText;
    } else if (type == "b") {
      if (vText != "0" && vText != "1" && vText != "true" && vText != "false")
        refuseValue("no truth value", vText);
      value.kind = Cell::Kind::Boolean;
      value.number = vText == "1" || vText == "true" ? 1 : 0;
    } else if (type == "e") {
      value.kind = Cell::Kind::Error;
      value.text = vText;
    } else if (type.empty() || type == "n") {
      value.kind = Cell::Kind::Number;
      if (!ParseDecimal(vText, value.number)) refuseValue("no number", vText);
    } else {
      Refuse(m_path, where + " is of the kind \"" + std::string(type) +
                         "\", which this program cannot read.");
    }
    m_budget.Spend(value.text.size());
    m_sheet.At(row, column) = std::move(value);
  }

  const std::filesystem::path& m_path;
  Worksheet& m_sheet;
  const std::set<int>& m_columns;
  const std::vector<CellLook>& m_looks;
  const XlsxReadLimits& m_limits;
  TextBudget& m_budget;
  int m_row = 0;
  int m_column = 0;
  std::size_t m_cells = 0;
  std::unordered_set<long long> m_seen;
  bool m_held = false;  // a cell of a column read is open
  OpenCell m_cell;
  bool m_fitToPage = false;
  bool m_landscape = false;
  std::string m_fitToWidth = "1";
};

// The shared texts as their part streams past; only those some cell read names are held.
class SharedTexts : public XmlElements {
 public:
  SharedTexts(std::map<unsigned long long, std::string>& wanted, TextBudget& budget)
      : m_wanted(wanted), m_current(wanted.end()), m_budget(budget) {}

  void Start(const XmlPath& p, const char**) override {
    if (PathIs(p, {"sst", "si"})) m_current = m_wanted.find(m_count++);
  }
  void Text(const XmlPath& p, std::string_view text) override {
    if (m_current == m_wanted.end() || p.size() < 3 || !InItemText(p, 2)) return;
    m_budget.Spend(text.size());
    m_current->second += text;
  }
  void End(const XmlPath& p) override {
    if (PathIs(p, {"sst", "si"})) m_current = m_wanted.end();
  }
  // How many texts the part holds.
  unsigned long long Count() const { return m_count; }

 private:
  std::map<unsigned long long, std::string>& m_wanted;
  std::map<unsigned long long, std::string>::iterator m_current;
  TextBudget& m_budget;
  unsigned long long m_count = 0;
};

// Gives the cells that name a shared text their text.
void ReadSharedTexts(const Package& package, const std::string& part,
                     const std::filesystem::path& path, const XlsxReadLimits& limits,
                     const std::vector<TextReference>& references, TextBudget& budget,
                     Worksheet& sheet) {
  if (references.empty()) return;
  std::map<unsigned long long, std::string> wanted;
  for (const TextReference& reference : references) wanted.emplace(reference.index, std::string());
  // Held once here, then copied into each cell: the same bound holds for both.
  TextBudget heldOnce(path, limits.maxTextBytes);
  SharedTexts texts(wanted, heldOnce);
  if (!part.empty() && package.Has(part)) package.Stream(part, texts);
  for (const TextReference& reference : references) {
    if (reference.index >= texts.Count())
      Refuse(path, "row " + std::to_string(reference.row) + ": the cell " +
                       CellName(reference.row, reference.column) + " holds \"" + reference.digits +
                       "\", which is no text of the workbook.");
    const std::string& text = wanted[reference.index];
    budget.Spend(text.size());
    sheet.At(reference.row, reference.column).text = text;
  }
}

}  // namespace

std::string CellName(int row, int column) {
  std::string letters;
  for (int c = column; c > 0; c = (c - 1) / 26) letters.insert(letters.begin(), char('A' + (c - 1) % 26));
  return letters + std::to_string(row);
}

bool ParseCellReference(const char* text, int& row, int& column) {
  const char* p = text;
  long c = 0;
  int letters = 0;
  for (; *p >= 'A' && *p <= 'Z'; ++p) {
    if (++letters > 3) return false;
    c = c * 26 + (*p - 'A' + 1);
  }
  long r = 0;
  int digits = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    if (++digits > 7) return false;
    r = r * 10 + (*p - '0');
  }
  if (*p != '\0' || letters == 0 || digits == 0) return false;
  if (c > kMaxColumns || r < 1 || r > kMaxRows) return false;
  row = static_cast<int>(r);
  column = static_cast<int>(c);
  return true;
}

void ReadXlsx(const std::filesystem::path& path, Worksheet& sheet, const std::set<int>& columns,
              const XlsxReadLimits& limits) {
  const Package package(path, limits);
  const BookParts parts = FindParts(package, path);
  const std::vector<CellLook> looks = CellLooks(package, parts.styles, limits);
  TextBudget budget(path, limits.maxTextBytes);
  SheetPart sheetPart(path, sheet, columns, looks, limits, budget);
  package.Stream(parts.sheet, sheetPart);
  sheetPart.ReadPageSetup();
  ReadSharedTexts(package, parts.sharedStrings, path, limits, sheetPart.references, budget, sheet);
  sheet.SetName(parts.sheetName);
}

}  // namespace workbook
