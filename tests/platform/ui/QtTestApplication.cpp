// One toolkit application for every GUI test of the executable, made before the first test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

namespace {

class QtApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // Profiles and other user files of the tests go to the toolkit's test folders.
    QStandardPaths::setTestModeEnabled(true);
    static int argc = 1;
    static char name[] = "vemo-tests";
    static char* argv[] = {name, nullptr};
    m_application = std::make_unique<QApplication>(argc, argv);
  }
  void TearDown() override { m_application.reset(); }

 private:
  std::unique_ptr<QApplication> m_application;
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

}  // namespace
