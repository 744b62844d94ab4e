// Test entry point of the engines' tests: a QCoreApplication, no widgets, under the locale
// the test run asks for.
#include <QCoreApplication>
#include <clocale>
#include <gtest/gtest.h>

int main(int argc, char **argv) {
  std::setlocale(LC_ALL, "");
  QCoreApplication app(argc, argv);
  // Keep the locale the test run asked for, whatever the application set.
  std::setlocale(LC_ALL, "");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
