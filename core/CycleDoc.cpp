#include "core/CycleDoc.h"

#include "core/AnalysisApp.h"
#include "core/CompressorMapFile.h"
#include "core/InputFile.h"
#include "core/InputFileFixups.h"
#include "platform/base/Archive.h"
#include "platform/base/ProgramFolder.h"

const std::array<const char*, 61> TwoDigitTexts = {
    "00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30", "31",
    "32", "33", "34", "35", "36", "37", "38", "39", "40", "41", "42", "43", "44", "45", "46", "47",
    "48", "49", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59", "00",
};

CCycleDoc::CCycleDoc() : CCycleDoc(ProgramFolder() / "Refrigerants.txt") {}

CCycleDoc::CCycleDoc(const std::filesystem::path& refrigerantList) {
  LoadRefrigerantList(refrigerantList);
  App().m_strFileTitle = std::string("*");
}

void CCycleDoc::LoadRefrigerantList(const std::filesystem::path& file) {
  CAnalysisApp& app = App();
  // The built-in refrigerants stand until the list file replaces them, so their molar mass
  // and critical pressure are known even without it.
  RefrigerantList list = BuiltInRefrigerantList();
  app.m_bRefrigTableLoaded = 0;
  app.m_nRefrigCount = kBuiltInRefrigerants;
  if (std::optional<RefrigerantList> read = ReadRefrigerantListFile(file)) {
    list = *read;
    app.m_bRefrigTableLoaded = 1;
    app.m_nRefrigCount = list.count;
    m_strRefrigListNotice = RefrigerantListNotice(list);
  }
  m_pRefrigTable = list.records;
  m_nRefrigTableCount = list.count;
  const int named = std::max(list.count, kBuiltInRefrigerants);
  for (int i = 0; i < kRefrigTableSize; ++i) {
    const RefrigerantRecord& record = m_pRefrigTable[i];
    m_strRefrigNames[i] = i < named ? record.m_name : std::string();
    app.m_strRefrigNames[i] = m_strRefrigNames[i];
    m_dMolarMass[i] = record.m_value[0];
    m_dCritPressure[i] = record.m_value[1];
  }
}

void CCycleDoc::Serialize(CArchive& ar) {
  CAnalysisApp& app = App();
  if (ar.IsStoring()) {
    if (m_nSerializeMode == SERIALIZE_WRITE_INPUT) WriteInputFile(ar, app);
    return;
  }
  if (m_nSerializeMode == SERIALIZE_READ_INPUT) {
    m_lastInputRead = ReadInputFile(ar, app, m_strFilePath);
    m_nFileVersion = m_lastInputRead.version;
  } else if (m_nSerializeMode == SERIALIZE_READ_MAP) {
    // Read into a copy so that a damaged file leaves the map read before whole.
    CompressorMapStaging map = StagingBlockOf(app);
    m_strMapReadError = ReadCompressorMap(ar, map);
    if (m_strMapReadError.empty()) SetStagingBlock(app, map);
  }
  ApplyPostLoadFixup(app);
}
