// The creating operations of the runtime core return as every creating operation does:
// 0 on failure, the free number they chose for kAnyNumber, else 1.
#include "runtime/core/archive.h"
#include "runtime/core/files.h"
#include "runtime/core/numbered.h"
#include "runtime/core/textfile.h"
#include "tests/support/temp_folder.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A number that creation must refuse even when the path is usable.
constexpr int kBelowAnyNumber = -2;

// One row of the table below. Each function takes just the number, so a single loop can drive
// procedures with different arguments; the paths are captured by reference and must outlive the
// rows.
struct Creation {
  const char *Procedure;
  std::function<int(int number)> Create;
  std::function<int(int number)> Fail; // the same procedure on a path it cannot use
  // Ends the object's use; true when it lived under the number (and was usable).
  std::function<bool(int number)> Close;
};

TEST(CoreCreation, ResultsFollowTheConvention) {
  testsupport::TempFolder temp;
  const QString text = temp.write(QStringLiteral("a.txt"), "A\r\n");
  const QString archive = temp.file(QStringLiteral("vorhanden.smzp"));
  // OpenArchive needs an archive that is already on disk. It is closed at once, which frees number
  // 0 for the loop.
  ASSERT_EQ(runtime::CreateArchive(0, archive), 1);
  ASSERT_TRUE(runtime::CloseArchive(0));
  // Nothing creates the folder "fehlt", so a path inside it can be neither read nor written.
  const QString missing = temp.file(QStringLiteral("fehlt/x"));
  // The writing, update and replacing rows share this path, so the later ones meet the file that
  // the writing row left.
  const QString written = temp.file(QStringLiteral("neu.txt"));
  const QString packed = temp.file(QStringLiteral("neu.smzp"));

  const auto closeFile = [](int n) { return runtime::CloseOpenedFile(n); };
  const auto closeArchive = [](int n) { return runtime::CloseArchive(n); };
  const Creation creations[] = {
      {"OpenFileForReading", [&](int n) { return runtime::OpenFileForReading(n, text); },
       [&](int n) { return runtime::OpenFileForReading(n, missing); }, closeFile},
      {"OpenFileForWriting", [&](int n) { return runtime::OpenFileForWriting(n, written); },
       [&](int n) { return runtime::OpenFileForWriting(n, missing); }, closeFile},
      {"OpenFileForUpdate", [&](int n) { return runtime::OpenFileForUpdate(n, written); },
       [&](int n) { return runtime::OpenFileForUpdate(n, missing); }, closeFile},
      {"OpenFileForReplacing", [&](int n) { return runtime::OpenFileForReplacing(n, written); },
       [&](int n) { return runtime::OpenFileForReplacing(n, missing); }, closeFile},
      {"BeginFolderListing", [&](int n) { return runtime::BeginFolderListing(n, temp.path()); },
       [&](int n) { return runtime::BeginFolderListing(n, missing); },
       [](int n) {
         // The entry has to be read before the listing ends, as that read alone shows whether the
         // number held a live listing. The folder contains at least a.txt, so a working listing
         // finds something.
         const bool listed = runtime::ReadNextFolderEntry(n);
         runtime::EndFolderListing(n);
         return listed;
       }},
      {"CreateArchive", [&](int n) { return runtime::CreateArchive(n, packed); },
       [&](int n) { return runtime::CreateArchive(n, missing); }, closeArchive},
      {"OpenArchive", [&](int n) { return runtime::OpenArchive(n, archive); },
       [&](int n) { return runtime::OpenArchive(n, missing); }, closeArchive},
  };
  for (const Creation &c : creations) {
    SCOPED_TRACE(c.Procedure);
    for (const int fixed : {0, 7}) {
      EXPECT_EQ(c.Create(fixed), 1) << "fixed number " << fixed;
      EXPECT_TRUE(c.Close(fixed)) << "fixed number " << fixed;
    }
    // The first object is still open when the second is created, on the same path, so its number
    // has to be passed over.
    const int first = c.Create(runtime::kAnyNumber);
    const int second = c.Create(runtime::kAnyNumber);
    EXPECT_GE(first, runtime::kFirstFreeNumber);
    EXPECT_GT(second, first) << "a free number is not one in use";
    EXPECT_TRUE(c.Close(second));
    EXPECT_TRUE(c.Close(first));

    EXPECT_EQ(c.Create(kBelowAnyNumber), 0);
    // Number 7 was closed in the loop above, so whatever the last check finds under it could only
    // come from this failed call.
    EXPECT_EQ(c.Fail(7), 0);
    EXPECT_EQ(c.Fail(runtime::kAnyNumber), 0);
    EXPECT_FALSE(c.Close(7)) << "a failed creation leaves nothing under the number";
  }
}

} // namespace
