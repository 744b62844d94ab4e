// Test entry point shared by every test executable: a headless QApplication under the
// locale the test run asks for, and a private runtime folder for Qt. Every test starts
// with the runtime reset (no test depends on the ones before it) and fails on unknown
// numbers.
#include "runtime/runtime_end.h"
#include "tests/support/unknown_numbers.h"

#include <QApplication>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class RuntimeReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    runtime::ResetRuntimeForTests();
    testsupport::FailOnUnknownNumbers();
  }
  void OnTestProgramEnd(const ::testing::UnitTest &) override { runtime::ResetRuntimeForTests(); }
};

} // namespace

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QTemporaryDir runtimeDir;
  qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit());
  QApplication app(argc, argv);
  // QApplication may have changed LC_NUMERIC; keep the locale the test run asked for.
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RuntimeReset); // gtest owns it
  return RUN_ALL_TESTS();
}
