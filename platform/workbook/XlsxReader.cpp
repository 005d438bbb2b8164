// Reads the first worksheet's values and look (bold, right alignment, solid fills, column
// widths) of an .xlsx file through libzip and pugixml, within
// bounds: a cut archive, a part that is no XML, a cell outside the sheet's limits or a part
// that inflates past the bound is refused with the reason.
#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "platform/workbook/XlsxFiles.h"

namespace workbook {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason) {
  throw AutomationError("The workbook \"" + path.string() + "\" cannot be read: " + reason);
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
      Refuse(path, "it is not a complete workbook archive (" + reason + ").");
    }
    const zip_int64_t count = zip_get_num_entries(m_archive.get(), 0);
    if (count < 0 || static_cast<std::size_t>(count) > limits.maxParts)
      Refuse(path, "it holds too many parts.");
  }

  bool Has(const std::string& name) const {
    return zip_name_locate(m_archive.get(), name.c_str(), 0) >= 0;
  }

  // The inflated part, never more than the bound, whatever its header claims.
  std::string Read(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(m_archive.get(), name.c_str(), 0);
    if (index < 0) Refuse(m_path, "the part " + name + " is missing.");
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0, &st) == 0 &&
        (st.valid & ZIP_STAT_SIZE) && st.size > m_limits.maxPartBytes)
      Refuse(m_path, "the part " + name + " is larger than a workbook of this program can be.");
    std::unique_ptr<zip_file_t, EntryCloser> entry(
        zip_fopen_index(m_archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!entry) Refuse(m_path, "the part " + name + " cannot be opened.");
    std::string data;
    char chunk[65536];
    for (;;) {
      const zip_int64_t got = zip_fread(entry.get(), chunk, sizeof chunk);
      if (got < 0) Refuse(m_path, "the part " + name + " is damaged.");
      if (got == 0) break;
      if (data.size() + static_cast<std::size_t>(got) > m_limits.maxPartBytes)
        Refuse(m_path, "the part " + name + " is larger than a workbook of this program can be.");
      data.append(chunk, static_cast<std::size_t>(got));
    }
    return data;
  }

  pugi::xml_document ReadXml(const std::string& name) const {
    const std::string data = Read(name);
    pugi::xml_document doc;
    const pugi::xml_parse_result ok = doc.load_buffer(data.data(), data.size());
    if (!ok) Refuse(m_path, "the part " + name + " is not valid XML (" + ok.description() + ").");
    return doc;
  }

 private:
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

// The text of a string item: its <t>, or the <t> of each of its runs.
std::string ItemText(const pugi::xml_node& item) {
  std::string text;
  for (pugi::xml_node c : item.children()) {
    if (Named(c, "t")) {
      text += c.text().get();
    } else if (Named(c, "r")) {
      text += Child(c, "t").text().get();
    }
  }
  return text;
}

// The part of the workbook's first sheet, by its relationship.
std::string FirstSheetPart(const Package& package) {
  const std::string fallback = "xl/worksheets/sheet1.xml";
  if (!package.Has("xl/workbook.xml") || !package.Has("xl/_rels/workbook.xml.rels"))
    return fallback;
  const pugi::xml_document book = package.ReadXml("xl/workbook.xml");
  const pugi::xml_node sheet = Child(Child(Child(book, "workbook"), "sheets"), "sheet");
  std::string id;
  for (pugi::xml_attribute a : sheet.attributes()) {
    std::string_view name = a.name();
    if (name == "r:id" || (name.size() > 3 && name.substr(name.size() - 3) == ":id")) id = a.value();
  }
  const pugi::xml_document rels = package.ReadXml("xl/_rels/workbook.xml.rels");
  for (pugi::xml_node rel : Child(rels, "Relationships").children()) {
    if (!Named(rel, "Relationship") || id != rel.attribute("Id").value()) continue;
    std::string target = rel.attribute("Target").value();
    if (target.empty()) break;
    if (target.front() == '/') return target.substr(1);
    return "xl/" + target;
  }
  return fallback;
}

std::vector<std::string> SharedStrings(const Package& package, const std::filesystem::path& path,
                                       const XlsxReadLimits& limits) {
  std::vector<std::string> strings;
  if (!package.Has("xl/sharedStrings.xml")) return strings;
  const pugi::xml_document doc = package.ReadXml("xl/sharedStrings.xml");
  for (pugi::xml_node item : Child(doc, "sst").children()) {
    if (!Named(item, "si")) continue;
    if (strings.size() >= limits.maxSharedStrings) Refuse(path, "it holds too many texts.");
    strings.push_back(ItemText(item));
  }
  return strings;
}

// The look of one cell format of the style sheet.
struct CellLook {
  bool bold = false;
  bool rightAligned = false;
  unsigned fill = 0;
};

std::vector<CellLook> CellLooks(const Package& package, const XlsxReadLimits& limits) {
  std::vector<CellLook> looks;
  if (!package.Has("xl/styles.xml")) return looks;
  const pugi::xml_document doc = package.ReadXml("xl/styles.xml");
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
  for (pugi::xml_node xf : Child(styles, "cellXfs").children()) {
    if (!Named(xf, "xf") || looks.size() >= limits.maxCells) continue;
    CellLook look;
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

// Column widths of the sheet; a run across most of the sheet is its standard width.
void ReadColumnWidths(const pugi::xml_node& worksheet, Worksheet& sheet) {
  for (pugi::xml_node col : Child(worksheet, "cols").children()) {
    if (!Named(col, "col")) continue;
    const long long first = col.attribute("min").as_llong(0);
    const long long last = col.attribute("max").as_llong(0);
    const double width = col.attribute("width").as_double(-1);
    if (first < 1 || last < first || last > kMaxColumns || !(width >= 0 && width <= 255)) continue;
    if (last - first >= 256) {
      sheet.SetStandardWidth(width);
    } else {
      for (long long c = first; c <= last; ++c) sheet.SetColumnWidth(static_cast<int>(c), width);
    }
  }
}

bool ParseDouble(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0';
}

}  // namespace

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

void ReadXlsx(const std::filesystem::path& path, Worksheet& sheet,
              const XlsxReadLimits& limits) {
  const Package package(path, limits);
  const std::vector<std::string> strings = SharedStrings(package, path, limits);
  const std::vector<CellLook> looks = CellLooks(package, limits);
  const std::string part = FirstSheetPart(package);
  const pugi::xml_document doc = package.ReadXml(part);
  const pugi::xml_node worksheet = Child(doc, "worksheet");
  ReadColumnWidths(worksheet, sheet);
  const pugi::xml_node data = Child(worksheet, "sheetData");

  std::size_t cells = 0;
  int rowNumber = 0;
  for (pugi::xml_node rowNode : data.children()) {
    if (!Named(rowNode, "row")) continue;
    if (const pugi::xml_attribute r = rowNode.attribute("r")) {
      const long long n = r.as_llong(0);
      if (n < 1 || n > kMaxRows) Refuse(path, "a row lies outside the worksheet.");
      rowNumber = static_cast<int>(n);
    } else if (++rowNumber > kMaxRows) {
      Refuse(path, "a row lies outside the worksheet.");
    }
    int column = 0;
    for (pugi::xml_node c : rowNode.children()) {
      if (!Named(c, "c")) continue;
      if (++cells > limits.maxCells) Refuse(path, "it holds too many cells.");
      int row = rowNumber;
      if (const pugi::xml_attribute ref = c.attribute("r")) {
        if (!ParseCellReference(ref.value(), row, column))
          Refuse(path, std::string("the cell reference \"") + ref.value() +
                           "\" lies outside the worksheet.");
      } else if (++column > kMaxColumns) {
        Refuse(path, "a cell lies outside the worksheet.");
      }
      const std::string_view type = c.attribute("t").value();
      const pugi::xml_node v = Child(c, "v");
      Cell value;
      const std::size_t style = c.attribute("s").as_uint(0);
      const bool styled = style > 0 && style < looks.size();
      if (styled) {
        value.bold = looks[style].bold;
        value.rightAligned = looks[style].rightAligned;
        value.fill = looks[style].fill;
      }
      if (type == "inlineStr") {
        value.kind = Cell::Kind::Text;
        value.text = ItemText(Child(c, "is"));
      } else if (!v) {
        if (styled) sheet.At(row, column) = std::move(value);
        continue;
      } else if (type == "s") {
        const long long index = v.text().as_llong(-1);
        if (index < 0 || static_cast<std::size_t>(index) >= strings.size())
          Refuse(path, "a cell names a text that does not exist.");
        value.kind = Cell::Kind::Text;
        value.text = strings[static_cast<std::size_t>(index)];
      } else if (type == "str") {
        value.kind = Cell::Kind::Text;
        value.text = v.text().get();
      } else if (type == "b") {
        value.kind = Cell::Kind::Boolean;
        value.number = std::strcmp(v.text().get(), "1") == 0 ? 1 : 0;
      } else if (type == "e") {
        value.kind = Cell::Kind::Error;
        value.text = v.text().get();
      } else {
        value.kind = Cell::Kind::Number;
        if (!ParseDouble(v.text().get(), value.number))
          Refuse(path, "a number cell holds no number.");
      }
      sheet.At(row, column) = std::move(value);
    }
  }
}

}  // namespace workbook
