#include <gtest/gtest.h>

#include "core/AnalysisApp.h"
#include "core/CabinetTypes.h"
#include "core/CycleDoc.h"
#include "core/InputDefaults.h"
#include "platform/base/Archive.h"

namespace {

class CycleDocSerializeTest : public ::testing::Test {
 protected:
  CCycleDoc doc{VEMO_TEST_DATA_DIR "/refrigerants_crlf.txt"};
  CAnalysisApp& app = App();

  void SetUp() override { OnFileNew(app, true); }
};

TEST_F(CycleDocSerializeTest, InputFileWrittenInModeOneReadsBackInModeThree) {
  app.m_strDescription = "walk-in test";
  app.m_evapTubeOD = "0,071";
  CArchive out;
  doc.m_nSerializeMode = SERIALIZE_WRITE_INPUT;
  doc.Serialize(out);
  ASSERT_GE(out.Bytes().size(), 4u);
  // The version 18 stands first, as 4 bytes little-endian.
  EXPECT_EQ(out.Bytes()[0], 18);
  EXPECT_EQ(out.Bytes()[1], 0);

  app.m_strDescription = "changed";
  app.m_evapTubeOD = "1";
  CArchive in(out.Bytes());
  doc.m_nSerializeMode = SERIALIZE_READ_INPUT;
  doc.Serialize(in);
  EXPECT_TRUE(doc.m_lastInputRead.Succeeded()) << doc.m_lastInputRead.message;
  EXPECT_EQ(doc.m_nFileVersion, 18);
  EXPECT_EQ(app.m_strDescription, "walk-in test");
  EXPECT_EQ(app.m_evapTubeOD, "0,071");
}

TEST_F(CycleDocSerializeTest, StoringInAReadModeWritesNothing) {
  for (int mode : {int{SERIALIZE_READ_MAP}, int{SERIALIZE_READ_INPUT}, 0}) {
    CArchive out;
    doc.m_nSerializeMode = mode;
    doc.Serialize(out);
    EXPECT_TRUE(out.Bytes().empty()) << mode;
  }
}

TEST_F(CycleDocSerializeTest, LoadingInAnotherModeOnlyDerivesTheCabinetFields) {
  app.m_nCabinetType = CabinetType::bottleCooler;
  app.m_compartmentInCabinet = 0;
  app.m_strDescription = "kept";
  CArchive in(std::vector<char>{1, 2, 3, 4});
  doc.m_nSerializeMode = SERIALIZE_WRITE_INPUT;
  doc.Serialize(in);
  EXPECT_EQ(app.m_strDescription, "kept");
  EXPECT_EQ(app.m_compartmentInCabinet, 1);
}

}  // namespace
