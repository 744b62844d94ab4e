#pragma once
// What the random undo tests check after every step: the worksheet as its file stores it (to
// compare before and after undo and redo) and a sound object list (no id twice, every record
// on a page of the worksheet).
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/object_lists.h"
#include "shell/undo_groups.h"

#include <QString>
#include <QTextStream>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace undoinvariants {

// Every stored field of every record, in list order; with a page given, of that page's
// records only.
inline QString SavedForm(int page = 0) {
  QString text;
  QTextStream out(&text);
  for (const shell::DrawingObject &r : shell::ObjectList) {
    if (page != 0 && r.Page != page) {
      continue;
    }
    out << r.Id << ' ' << r.GroupId << ' ' << r.Page << ' ' << r.Layer << ' ' << r.X1 << ' ' << r.Y1 << ' '
        << r.X2 << ' ' << r.Y2 << ' ' << r.X3 << ' ' << r.Y3 << ' ' << r.X4 << ' ' << r.Y4 << ' '
        << r.IntParam << ' ' << r.AngleOffset << ' ' << r.Colour << ' ' << r.Kind << ' ' << r.Text << ' '
        << r.Value << ' ' << r.Radius << ' ' << r.PageDocType << ' ' << r.PagePaperStyle << ' '
        << r.PageRulingClass << ' ' << r.Suppressed << '\n';
  }
  return text;
}

// Each page's records in list order, page after page. A page added is no undo step: its
// set-up records stay, after what was last in the list when it came, so the order of the
// pages' records among each other is not the starting one.
inline QString SavedFormPageByPage(int pages) {
  QString text;
  for (int page = 1; page <= pages; ++page) {
    text += SavedForm(page);
  }
  return text;
}

// No id twice, and every record on a page of the worksheet.
inline void ExpectSound(int pages) {
  std::set<std::int32_t> ids;
  for (const shell::DrawingObject &r : shell::ObjectList) {
    ASSERT_TRUE(ids.insert(r.Id).second) << "id " << r.Id << " twice";
    ASSERT_GE(r.Page, 1) << "id " << r.Id;
    ASSERT_LE(r.Page, pages) << "id " << r.Id;
  }
}

// Undoes every action, newest first whatever its page, checks the starting worksheet (`start`,
// page by page), then redoes as many and checks the worksheet before the undos. The page
// shown stays.
inline void ExpectUndoingAndRedoingEverythingExact(const QString &start, int pages) {
  const QString before = SavedForm();
  const int page = shell::Globals.CurrentPage;
  int undone = 0;
  while (!shell::UndoList.items().empty()) {
    shell::Globals.CurrentPage = shell::UndoList.items().back().Page;
    shell::UndoLastObjectGroup();
    ++undone;
    ExpectSound(pages);
  }
  EXPECT_EQ(SavedFormPageByPage(pages).toStdString(), start.toStdString())
      << "undoing every action leaves the starting worksheet";
  for (int i = 0; i < undone && !shell::RedoList.items().empty(); ++i) {
    shell::Globals.CurrentPage = shell::RedoList.items().back().Page;
    shell::RedoLastObjectGroup();
    ExpectSound(pages);
  }
  EXPECT_EQ(SavedForm().toStdString(), before.toStdString())
      << "redoing them all gives the worksheet before the undos";
  shell::Globals.CurrentPage = page;
}

// The seed of a random run: BRETTOLO_UNDO_SEED when set, else a new one.
inline std::uint32_t Seed() {
  if (const char *given = std::getenv("BRETTOLO_UNDO_SEED")) {
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  }
  return std::random_device{}();
}

inline std::string SeedTrace(std::uint32_t seed) {
  return "seed " + std::to_string(seed) + " (set BRETTOLO_UNDO_SEED to run it again)";
}

} // namespace undoinvariants
