// The line-type list: its entries, the kinds they give, and what a change does in each
// working mode (the refusals with their messages, NewLineKind, the width spins).
#include "board/line_type_combo.h"
#include "runtime/dialogs.h"
#include "tests/board/tool_frame_fixture.h"

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
using board::LineFamily;
using boardtest::ToolFrameTest;
using shell::Globals;

// -1 cannot be mistaken for an expected kind in the table, so a row can say that NewLineKind must
// keep the 99 planted before the call.
constexpr int kUnchanged = -1;

// One row sets the working mode and the selected entry; the remaining fields say what must hold
// after ChangeLineType. Title and Text go together: when Title is nullptr, Text is not read and
// the dialog log must be empty.
struct ChangeCase {
  int Mode;
  int State;
  const char *Title; // the refusal's title, nullptr for none
  const char *Text;
  // An accepted entry stays selected. A refused one falls back to entry 1 in the set square and
  // compass rows, but to entry 0 in the curve row.
  int StateAfter;
  int NewLineKind; // kUnchanged: not touched
  // Compared as a list, so the order counts as well: the compass row wants the end ray set before
  // the start ray.
  QStringList Reached;
  bool SpinsShown = false;
};

// The same entry can end differently by mode: entry 6 is refused with the set square and the
// compass, shows the spins with the marker line but leaves the kind alone, and gives kind 32 with
// single lines. Entry 3 is accepted by the compass and refused by the curve.
const ChangeCase kChanges[] = {
    {M::SetSquare, 6, "Geodreieck", "Dicke Linie wird nicht unterstützt!", 1, kUnchanged, {}},
    {M::SetSquare, 3, nullptr, nullptr, 3, kUnchanged, {"PreviewSetSquareLine"}},
    {M::SetSquare, 0, nullptr, nullptr, 0, 33, {"PreviewSetSquareLine"}},
    {M::Compass,
     4,
     "Zirkel",
     "Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!",
     1,
     kUnchanged,
     {}},
    {M::Compass,
     6,
     "Zirkel",
     "Nur Hilfslinie, dünne Linie, Volllinie und Strichlinie zur Auswahl!",
     1,
     kUnchanged,
     {}},
    {M::Compass, 3, nullptr, nullptr, 3, kUnchanged, {"SetCompassEndRay", "SetCompassStartRay"}},
    {M::Curve, 3, "Zirkel", "Nur Hilfslinie, dünne Linie und Volllinie zur Auswahl!", 0, kUnchanged, {}},
    {M::Curve, 2, nullptr, nullptr, 2, kUnchanged, {}},
    {M::MarkerLine, 6, nullptr, nullptr, 6, kUnchanged, {}, true},
    {M::MarkerLine, 2, nullptr, nullptr, 2, kUnchanged, {}},
    {M::MarkerLine, 0, nullptr, nullptr, 0, 33, {}},
    {M::LineSeries, 4, nullptr, nullptr, 4, 22, {"DrawSeriesPreview"}},
    {M::SingleLines, 6, nullptr, nullptr, 6, 32, {"DrawSeriesPreview"}, true},
    {M::SeriesMove, 1, nullptr, nullptr, 1, 7, {"MoveSeriesGroupByStep"}},
    {M::SeriesMove, 6, nullptr, nullptr, 6, 32, {"MoveSeriesGroupByStep"}, true},
    {M::Idle, 5, nullptr, nullptr, 5, kUnchanged, {}},
};

class LineTypeChange : public ToolFrameTest {};

// All rows run through one fixture, so whatever a row could inherit from the row before has to be
// set again before the call. The width texts and the apply button are checked in every row,
// refusals and the idle mode included.
TEST_F(LineTypeChange, ActsByWorkingModeAndStateAndAlwaysResetsTheWidthSpins) {
  for (const ChangeCase &c : kChanges) {
    SCOPED_TRACE(std::to_string(c.Mode) + " state " + std::to_string(c.State));
    Globals.WorkMode = static_cast<std::uint8_t>(c.Mode);
    // 99 is not a kind expected by any row, so finding it afterwards shows that the kind was not
    // written.
    Globals.NewLineKind = 99;
    Globals.BroadLineWidth = 5;
    // Both spins start hidden, so a row that expects them shown passes only if the call itself
    // shows them.
    for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
      runtime::SetControlHidden(spin, true);
    }
    // 4 and 5 differ from the expected 1 and 0, which makes the reset visible even where the spins
    // stay hidden.
    runtime::SetControlText(C::LineWidthWhole, QStringLiteral("4"));
    runtime::SetControlText(C::LineWidthTenths, QStringLiteral("5"));
    // Disabled beforehand, so the check at the end proves that the call enables the button, also
    // after a refusal.
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
    runtime::ClearDialogLog();
    // The answer must be waiting before the call, because the message comes up inside
    // ChangeLineType. Rows without a refusal queue none.
    if (c.Title != nullptr) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    runtime::SetControlState(C::LineStyleCombo, c.State);
    // The result is dropped on purpose: it clears what the set-up reached, so the later comparison
    // sees only the calls made by ChangeLineType.
    TakeReached();

    board::ChangeLineType();

    const auto &log = runtime::DialogLog();
    if (c.Title != nullptr) {
      // An assertion rather than an expectation, since the next lines index the first log entry.
      ASSERT_EQ(log.size(), 1);
      EXPECT_EQ(log[0].Title, QString::fromUtf8(c.Title));
      EXPECT_EQ(log[0].Text, QString::fromUtf8(c.Text));
    } else {
      EXPECT_TRUE(log.isEmpty());
    }
    EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), c.StateAfter);
    EXPECT_EQ(Globals.NewLineKind, c.NewLineKind == kUnchanged ? 99 : c.NewLineKind);
    EXPECT_EQ(TakeReached(), c.Reached);
    EXPECT_EQ(runtime::GetControlText(C::LineWidthWhole), "1");
    EXPECT_EQ(runtime::GetControlText(C::LineWidthTenths), "0");
    EXPECT_EQ(runtime::IsControlHidden(C::LineWidthWhole), !c.SpinsShown);
    EXPECT_EQ(runtime::IsControlDisabled(C::LineWidthTenths), !c.SpinsShown);
    EXPECT_FALSE(runtime::IsControlDisabled(C::ObjectControlApplyButton));
    // The marker line shows the spins too but is left out of this width check, so it covers entry
    // 6 of the single lines and of the series move.
    if (c.SpinsShown && c.Mode != M::MarkerLine) {
      EXPECT_FLOAT_EQ(Globals.AdjustableLineWidth, 1.0F) << "the adjustable line starts at 1.0 mm";
    }
    // The conditional binds last, so both comparisons together choose the value: 1 for entry 6 in
    // the series move, otherwise the 5 planted above.
    EXPECT_EQ(Globals.BroadLineWidth, c.Mode == M::SeriesMove && c.State == 6 ? 1 : 5);
  }
}

// Needs no fixture, because family, entry and orientation are all passed in as arguments.
TEST(LineTypeList, EachFamilyGivesItsKindOrRefusesTheEntry) {
  struct Case {
    LineFamily Family;
    int State;
    // Makes a difference in the straight family's entry 6, where 0, 1 and 2 give kinds 30, 31 and
    // 32. The other rows pass 2.
    int Orientation;
    // Empty when the family refuses the entry, and also for an entry beyond the list, such as 7
    // where the last is 6.
    std::optional<std::uint8_t> Kind;
  };
  // Entry 0 gives 33 as a straight line but 4 at the set square, while entry 5 gives 23 for both.
  // A kind therefore cannot be worked out from the entry alone.
  const Case cases[] = {
      {LineFamily::Straight, 0, 2, 33},
      {LineFamily::Straight, 5, 2, 23},
      {LineFamily::Straight, 6, 0, 30},
      {LineFamily::Straight, 6, 1, 31},
      {LineFamily::Straight, 6, 2, 32},
      {LineFamily::SetSquare, 0, 2, 4},
      {LineFamily::SetSquare, 5, 2, 23},
      {LineFamily::SetSquare, 6, 2, std::nullopt},
      {LineFamily::CompassArc, 1, 2, 14},
      {LineFamily::CompassArc, 3, 2, 24},
      {LineFamily::CompassArc, 4, 2, std::nullopt},
      {LineFamily::Curve, 1, 2, 57},
      {LineFamily::Curve, 2, 2, 29},
      {LineFamily::Curve, 3, 2, std::nullopt},
      {LineFamily::Straight, 7, 2, std::nullopt},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::LineKindOf(c.Family, c.State, c.Orientation), c.Kind)
        << static_cast<int>(c.Family) << " state " << c.State << " orientation " << c.Orientation;
  }
}

TEST_F(LineTypeChange, TheListHoldsTheSevenLineTypesWithTheFirstSelected) {
  // The position in this list is the state used by the other tests, from 0 for the guide line to 6
  // for the adjustable width. Moving an entry changes the meaning of every state number.
  const QStringList expected{"Hilfslinie",
                             "dünne Linie",
                             "breite Volllinie (sichtbare Umrisse u. Kanten)",
                             "breite Strichlinie (unsichtbare Umrisse u. Kanten)",
                             "breite Strichpunktlinie (Symetrieachsen...)",
                             "breite Strich-Zweipunktlinie (Schnittebenen...)",
                             "Linie mit einstellbarer Dicke"};
  // Starting from another entry shows that filling the list selects the first one.
  runtime::SetControlState(C::LineStyleCombo, 4);
  board::FillLineTypeCombo();
  // Stops here on a wrong count, so the loop does not ask for items that are not there.
  ASSERT_EQ(runtime::CountControlItems(C::LineStyleCombo), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(runtime::GetControlItemText(C::LineStyleCombo, i), expected[i]);
  }
  EXPECT_EQ(runtime::GetControlState(C::LineStyleCombo), 0);
}

} // namespace
