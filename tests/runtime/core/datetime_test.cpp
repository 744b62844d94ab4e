/*
 * Checks the formatting of dates by mask, the current time, pauses, and the names of the user and
 * the computer. The pause and user tests change state that the whole process shares and set it
 * again before they end.
 */
#include "runtime/core/datetime.h"
#include "runtime/core/system.h"
#include "tests/support/pause_recorder.h"
#include "tests/support/qt_printers.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

namespace {

TEST(DateTime, MasksOfTheProgram) {
  // Built from local time, as the expected texts are, so the result does not depend on the
  // machine's time zone.
  const qint64 moment = QDateTime(QDate(2026, 12, 3), QTime(5, 7, 9)).toSecsSinceEpoch();
  struct Case {
    const char *Mask, *Expected;
  };
  // Day, hour, minute and second have one digit here, so a lost leading zero shows. A percent sign
  // that starts no known field stays as it is.
  const Case cases[] = {
      {"%dd.%mm.%yyyy", "03.12.2026"},
      {"%dd-%mm-%yyyy-", "03-12-2026-"},
      {"%hh-%ii-%ss", "05-07-09"},
      {"%hh:%ii:%ss", "05:07:09"},
      {"%yy", "26"},
      {"Backup-%dd-%mm-%yyyy-%hh-%ii-%ss.smb", "Backup-03-12-2026-05-07-09.smb"},
      {"100% %x", "100% %x"},
      {"", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::FormatDateTime(c.Mask, moment), c.Expected) << c.Mask;
  }
  EXPECT_EQ(runtime::FormatDateTime("%hh", QDateTime(QDate(2026, 1, 1), QTime(23, 0)).toSecsSinceEpoch()),
            "23");
}

TEST(DateTime, CurrentTimeIsNow) {
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // The clock may move on to the next second between the two readings.
  EXPECT_LE(std::abs(runtime::GetCurrentDateTime() - now), 1);
}

TEST(System, APauseWaitsItsTimeAndNothingForNoTimeOrWhilePausesAreSkipped) {
  constexpr int kPause = 30;
  const testsupport::PauseRecorder pauses;
  runtime::PauseMilliseconds(kPause);
  runtime::PauseMilliseconds(0);
  runtime::PauseMilliseconds(-1);
  runtime::SetPausesSkipped(true);
  runtime::PauseMilliseconds(kPause);
  runtime::SetPausesSkipped(false);
  // Of the four calls just the first leaves an entry; zero, a negative time and a skipped pause
  // leave none.
  EXPECT_EQ(pauses.Waited, std::vector<int>{kPause});
}

TEST(System, UserFromThePasswordDatabase) {
  const passwd *entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const QByteArray user = qgetenv("USER");
  const QByteArray logname = qgetenv("LOGNAME");
  // With false names in the environment, a result taken from these variables would differ from the
  // password entry.
  qputenv("USER", "not-the-login-name");
  qputenv("LOGNAME", "not-the-login-name");
  // A failing ASSERT would return here and leave the false names set for later tests.
  EXPECT_EQ(runtime::GetLoginUserName(), QString::fromLocal8Bit(entry->pw_name));
  qputenv("USER", user);
  qputenv("LOGNAME", logname);
  // The zeroed buffer and the length one short keep the name terminated even if it is cut off.
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  EXPECT_EQ(runtime::GetComputerName(), QString::fromLocal8Bit(host));
}

} // namespace
