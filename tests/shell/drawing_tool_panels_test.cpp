// The panels of the drawing instruments in the option bar.
#include "tests/shell/option_panels_fixture.h"

namespace {

using namespace shelltest;

// Pins the layout of the drawing tools' panels as tables: first the panels themselves, then the
// controls of each, then the fixed labels. A row names a control, its parent, its kind and its
// rectangle as x, y, width and height; visibility, text and language row follow where they are
// given. Moving or widening a control means changing its row here and, if it is the rightmost one,
// the width of its panel too.
TEST_F(OptionPanelsTest, DrawingToolPanelsHoldTheirControlsInPlace) {
  // The controls have to exist before they can be looked up, so the build comes before the first
  // table.
  build();
  // 580 wide (the compass 730), or as wide as their controls reach where those lie further
  // right: the insert buttons, the curve's move check and the dimension's marker positions.
  const ExpectedControl panels[] = {
      {cn::CurveHandlePanel, cn::OptionBar, K::Container, 0, 0, 830, 40, kHidden},
      {cn::PageRulerPanel, cn::OptionBar, K::Container, 0, 0, 1030, 40, kHidden},
      {cn::GuideRulerTurnPanel, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
      {cn::ConfirmPanel, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
      {cn::SetSquarePanel, cn::OptionBar, K::Container, 0, 0, 830, 40, kHidden},
      {cn::DimensionPanel, cn::OptionBar, K::Container, 0, 0, 900, 40, kHidden},
      {cn::CompassPanel, cn::OptionBar, K::Container, 0, 0, 930, 40, kHidden},
      {cn::EmptyPanel, cn::OptionBar, K::Container, 0, 0, 580, 40, kHidden},
  };
  // The panels share the origin and the height of 40 and start hidden, so two shown at once would
  // lie over each other. The widths follow from the rightmost control: 710 + 120 = 830 for the
  // curve, 650 + 380 = 1030 for the ruler, 800 + 100 = 900 for the dimension and 755 + 175 = 930
  // for the compass.
  expectControls(panels);

  // The panel's number is the parent in the rows below, and the coordinates count from the panel's
  // corner, not from the option bar's.
  const int c = cn::CurveHandlePanel;
  // The four handles come in the order A, C, D, B, with 145 pixels from one to the next: 5, 150,
  // 295, 440. Within a group the option takes 20 pixels, the x spin starts 20 and the y spin 80
  // after it. For D that gives 295 + 20 = 315 and 295 + 80 = 375. Of the captions only those of B
  // have rows here, with 29 and 30 as their rows in the language file; the next test finds all
  // eight by position.
  const ExpectedControl curve[] = {
      {cn::CurveHandleAOption, c, K::Option, 5, 15, 20, 20, kShown, ""},
      {cn::CurveHandleAX, c, K::Spin, 25, 15, 60, 19},
      {cn::CurveHandleAY, c, K::Spin, 85, 15, 60, 19},
      {cn::CurveHandleCOption, c, K::Option, 150, 15, 20, 20},
      {cn::CurveHandleCX, c, K::Spin, 170, 15, 60, 19},
      {cn::CurveHandleCY, c, K::Spin, 230, 15, 60, 19},
      {cn::CurveHandleDOption, c, K::Option, 295, 15, 20, 20},
      {cn::CurveHandleDX, c, K::Spin, 315, 15, 60, 19},
      {cn::CurveHandleDY, c, K::Spin, 375, 15, 60, 19},
      {cn::CurveHandleBOption, c, K::Option, 440, 15, 20, 20},
      {cn::CurveHandleBXCaption, c, K::Label, 460, 0, 60, 15, kShown, nullptr, 29},
      {cn::CurveHandleBYCaption, c, K::Label, 520, 0, 60, 15, kShown, nullptr, 30},
      {cn::CurveHandleBX, c, K::Spin, 460, 15, 60, 19},
      {cn::CurveHandleBY, c, K::Spin, 520, 15, 60, 19},
      {cn::MoveLineCheck, c, K::CheckBox, 590, 15, 110, 20, kHidden, "Linie verschieben"},
      {cn::InsertCurveButton, c, K::Button, 710, 5, 120, 30, kShown, "Kurve einfügen"},
  };
  expectControls(curve);

  const int r = cn::PageRulerPanel;
  // The vertical and the horizontal spin share one rectangle, and the horizontal one is shown at
  // the start. Whatever switches the ruler has to swap them, or both would be drawn in the same
  // place. The note and the distance label overlap in the same way, from 540 to 580. The last two
  // rows belong to other panels, which hold one control each in these tables.
  const ExpectedControl ruler[] = {
      {cn::RulerSwitchButton, r, K::ImageButton, 250, 5, 30, 30},
      {cn::VerticalRulerSpin, r, K::Spin, 370, 10, 60, 19, kHidden},
      {cn::HorizontalRulerSpin, r, K::Spin, 370, 10, 60, 19, kShown},
      {cn::RulerInsertLineButton, r, K::Button, 650, 5, 380, 30, kShown, "Linie einfügen"},
      {cn::RulerZeroCheck, r, K::CheckBox, 450, 10, 80, 19, kShown, "Ab hier NULL"},
      {cn::RulerNoteLabel, r, K::Label, 530, 10, 50, 19, kHidden, ""},
      {cn::RulerDistanceLabel, r, K::Label, 540, 13, 50, 19, kShown, ""},
      {cn::GuideRulerAngleSpin, cn::GuideRulerTurnPanel, K::Spin, 80, 15, 60, 19, kShown, "30"},
      {cn::ConfirmButton, cn::ConfirmPanel, K::Button, 1, 5, 140, 30, kShown, "Übernehmen"},
  };
  expectControls(ruler);

  const int s = cn::SetSquarePanel;
  // The picture starts at x 207, between the left zero option, which ends at 200, and the right
  // one, which starts at 230. Its y of -4 puts its top edge above the panel. The angle spins start
  // at 180 on the left and 0 on the right, which together make 180.
  const ExpectedControl setSquare[] = {
      {cn::SetSquareTurnSpin, s, K::Spin, 80, 15, 60, 19, kShown, "0"},
      {cn::LineLengthLabel, s, K::Label, 435, 18, 80, 15, kShown, "Linienlänge"},
      {cn::LineLengthSpin, s, K::Spin, 515, 15, 60, 19, kShown, "100"},
      {cn::SetSquareZeroLeftOption, s, K::Option, 185, 0, 15, 15},
      {cn::SetSquareZeroRightOption, s, K::Option, 230, 0, 15, 15},
      // The picture view takes the size of its picture.
      {cn::SetSquarePicture, s, K::Image, 207, -4, kPictureSize, kPictureSize},
      {cn::SetSquareAngleRight, s, K::Spin, 225, 15, 60, 19, kShown, "0"},
      {cn::SetSquareAngleLeft, s, K::Spin, 145, 15, 60, 19, kShown, "180"},
      {cn::Add180Check, s, K::CheckBox, 290, 15, 45, 20, kHidden, "+180°"},
      {cn::AngleAsDimensionCheck, s, K::CheckBox, 340, 15, 90, 20, kShown, "= Bemaßung"},
      {cn::SetSquareInsertLineButton, s, K::Button, 610, 5, 220, 30, kShown, "Linie einfügen"},
  };
  expectControls(setSquare);

  const int d = cn::DimensionPanel;
  // Several controls lie on top of each other and depend on visibility to stay apart. The number
  // position label covers the number field, and the arrows of the "to" marker cover those of the
  // "from" marker: left at 375, up above down at 395, right at 415. At the start just the left and
  // right arrows of the "from" marker are shown, in line with the horizontal button, which starts
  // pressed.
  const ExpectedControl dimension[] = {
      {cn::NumberPositionLabel, d, K::Label, 5, 0, 140, 18, kHidden, "Masszahl plazieren"},
      {cn::DimensionNumberField, d, K::TextField, 5, 0, 140, 18, kShown, "0"},
      {cn::NumberPositionCombo, d, K::ComboBox, 5, 18, 140, 20, kHidden, "Ziffernlage ÄNDERN"},
      {cn::HideMarkersCheck, d, K::CheckBox, 150, 1, 120, 18, kShown, "Marker ausblenden"},
      {cn::ReplaceNumberCheck, d, K::CheckBox, 150, 20, 120, 18, kShown, "ERSETZEN Masszahl"},
      {cn::MarkerSwitchLabel, d, K::Label, 275, 0, 100, 15, kShown, "Marker umschalten"},
      {cn::MarkerSwitchButton, d, K::ImageButton, 270, 15, 100, 25},
      {cn::FromMarkerLeft, d, K::ImageButton, 375, 0, 20, 40, kShown},
      {cn::FromMarkerUp, d, K::ImageButton, 395, 0, 20, 20, kHidden},
      {cn::FromMarkerDown, d, K::ImageButton, 395, 20, 20, 20, kHidden},
      {cn::FromMarkerRight, d, K::ImageButton, 415, 0, 20, 40, kShown},
      {cn::ToMarkerLeft, d, K::ImageButton, 375, 0, 20, 40, kHidden},
      {cn::ToMarkerUp, d, K::ImageButton, 395, 0, 20, 20, kHidden},
      {cn::ToMarkerDown, d, K::ImageButton, 395, 20, 20, 20, kHidden},
      {cn::ToMarkerRight, d, K::ImageButton, 415, 0, 20, 40, kHidden},
      {cn::FromMarkerPosition, d, K::Label, 800, 0, 100, 16, kHidden, "0"},
      {cn::ToMarkerPosition, d, K::Label, 800, 20, 100, 16, kHidden, "0"},
      {cn::LineDirectionLabel, d, K::Label, 485, 0, 75, 15, kShown, "Linienrichtung"},
      {cn::LineHorizontalButton, d, K::ImageButton, 485, 15, 25, 25},
      {cn::LineVerticalButton, d, K::ImageButton, 510, 15, 25, 25},
      {cn::LineObliqueButton, d, K::ImageButton, 535, 15, 25, 25},
      {cn::TakeLineButton, d, K::Button, 590, 5, 240, 30, kShown, "Linie übernehmen"},
  };
  expectControls(dimension);

  const int p = cn::CompassPanel;
  // The gap from 205, where the start spin ends, to 225, where the end spin begins, is filled
  // exactly by the "° bis" label in the table of fixed labels. Shifting one spin therefore means
  // shifting that label as well.
  const ExpectedControl compass[] = {
      {cn::ArcStartSpin, p, K::Spin, 145, 15, 60, 19, kShown, "0"},
      {cn::ArcEndSpin, p, K::Spin, 225, 15, 60, 19, kShown, "360"},
      {cn::CompassRadiusSpin, p, K::Spin, 380, 15, 50, 19, kShown, "20.0"},
      {cn::ArcOffsetSpin, p, K::Spin, 580, 15, 50, 19, kShown, "0"},
      {cn::CompassInsertLineButton, p, K::Button, 755, 10, 175, 30, kShown, "Linie einfügen"},
  };
  expectControls(compass);

  // These labels have no control number in the table, so a row gives the panel, the text and the
  // rectangle. Some join up with spins to form a sentence: "Nullpunkt um " ends at 480 + 100 =
  // 580, where the offset spin starts, and "° versetzen." starts at 580 + 50 = 630, where it ends.
  // The blank at the end of "Nullpunkt um " is part of the expected text.
  const ExpectedFreeLabel fixedLabels[] = {
      {r, "Lineal umschalten", 145, 15, 100, 20},
      {r, "Position in mm", 290, 15, 75, 19},
      {cn::GuideRulerTurnPanel, "Lineal drehen", 0, 18, 75, 20},
      {s, "Geo drehen", 0, 18, 75, 20},
      {p, "Kreisbogen von", 0, 15, 140, 20},
      {p, "° bis", 205, 15, 20, 20},
      {p, "°", 285, 15, 10, 20},
      {p, "Radius in mm", 295, 18, 80, 20},
      {p, "Nullpunkt um ", 480, 18, 100, 20},
      {p, "° versetzen.", 630, 18, 100, 20},
  };
  expectFreeLabels(fixedLabels);
}

// The x and y captions over each pair of handle spins come from the language file and
// carry the colour of their handle.
TEST_F(OptionPanelsTest, CurveHandleCaptionsCarryTheirHandlesColours) {
  build();
  // One caption above a handle spin. Row is the line of the language file that supplies the text.
  // The top, width and height are the same for the eight captions and are written out in the
  // geometry check.
  struct Caption {
    int X;
    int Row;
    int Background;
    int Text; // -1: the control's own text colour
  };
  // Colours are packed with blue in the highest of the three bytes and red in the lowest, the
  // reverse of web notation. Blue is therefore 0xFF0000 and red 0x0000FF; magenta and green read
  // the same both ways.
  constexpr int kMagenta = 0xFF00FF;
  constexpr int kBlue = 0xFF0000;
  constexpr int kGreen = 0x00FF00;
  constexpr int kRed = 0x0000FF;
  constexpr int kWhite = 0xFFFFFF;
  // The handles share two texts: row 29 stands over the x spins and row 30 over the y spins. Only
  // the blue pair also sets a text colour.
  const Caption expected[] = {
      {25, 29, kMagenta, -1}, {85, 30, kMagenta, -1}, {170, 29, kBlue, kWhite}, {230, 30, kBlue, kWhite},
      {315, 29, kGreen, -1},  {375, 30, kGreen, -1},  {460, 29, kRed, -1},      {520, 30, kRed, -1},
  };
  // The captions are looked up from the panel's widget, because the expected values hold positions
  // and no control numbers.
  const QWidget *panel = runtime::GetControlHandle(cn::CurveHandlePanel);
  // The loop calls into this pointer, so the test has to stop here if the panel was not made.
  ASSERT_NE(panel, nullptr);
  for (const Caption &e : expected) {
    SCOPED_TRACE(testing::Message() << "caption at x " << e.X);
    // The point lies one pixel inside the caption's top left corner. Captions cover y 0 to 14 and
    // the spins start at 15, so y 1 cannot hit a spin. childAt passes over hidden children, so a
    // hidden caption would not be found either.
    const QWidget *found = panel->childAt(e.X + 1, 1);
    // A missing widget is not passed on; the assertion below then catches both cases, no widget at
    // this point and a widget that belongs to no control.
    const runtime::Control *label = found != nullptr ? runtime::ControlOfWidget(found) : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->kind(), K::Label);
    EXPECT_EQ(found->geometry(), QRect(e.X, 0, 60, 15));
    EXPECT_EQ(label->text(), lang(e.Row, shell::LangColumn::Caption));
    // The colour query takes a control number, and the control found under the point supplies its
    // own.
    EXPECT_EQ(runtime::GetControlColour(label->number(), runtime::ColourBackground), e.Background);
    // With -1 the text colour is left unchecked, since nothing is expected of it beyond the
    // control's own.
    if (e.Text != -1) {
      EXPECT_EQ(runtime::GetControlColour(label->number(), runtime::ColourText), e.Text);
    }
  }
}

// Handles A and D stay between the margin's tool space and the sheet's far edge; C and
// B may go a little beyond the sheet; the set square's line is as long as the sheet is wide
// in pixels. Each bound is taken to the nearest pixel.
TEST_F(OptionPanelsTest, SpinRangesFollowTheSheetSize) {
  build();
  const shell::GlobalState &g = shell::Globals;
  // The left bound adds 34 fifths of a cell to half the border and the margin. With a cell of
  // about 15 pixels that is 15 / 5 * 34 = 102 pixels.
  const int firstX = nearest(g.SheetBorder / 2 + g.MarginLeft + g.CellPixels / 5 * 34);
  // The upper bound of the sheet has no tool space, so half the border and the top margin are
  // enough.
  const int firstY = nearest(g.SheetBorder / 2 + g.MarginTop);
  // Two cells are added across but just one down. On a sheet of 59.4 by 42 cells the limits lie at
  // 61.4 and 43 cells, about 921 and 645 pixels with a cell of 15.
  const int wideX = nearest(g.SheetWidth + 2 * g.CellPixels);
  const int wideY = nearest(g.SheetHeight + g.CellPixels);
  // With an empty sheet the maxima of A, D and the line length would be expected as 0, and the
  // comparison would no longer show that the ranges come from the sheet.
  ASSERT_GT(g.SheetWidth, 0);
  struct Range {
    int Number;
    int Minimum;
    int Maximum;
  };
  // A and D share their bounds, as do C and B. The remaining rows are fixed numbers that do not
  // change with the sheet. The arc's offset ends at 359, the last whole degree before a full turn,
  // while the arc's own limits may reach 360.
  const Range ranges[] = {
      {cn::CurveHandleAX, firstX, nearest(g.SheetWidth)},
      {cn::CurveHandleAY, firstY, nearest(g.SheetHeight)},
      {cn::CurveHandleDX, firstX, nearest(g.SheetWidth)},
      {cn::CurveHandleDY, firstY, nearest(g.SheetHeight)},
      {cn::CurveHandleCX, 0, wideX},
      {cn::CurveHandleCY, 0, wideY},
      {cn::CurveHandleBX, 0, wideX},
      {cn::CurveHandleBY, 0, wideY},
      // Millimetres, up to the sheet's width in pixels.
      {cn::LineLengthSpin, 0, nearest(g.SheetWidth)},
      {cn::VerticalRulerSpin, 0, 290},
      {cn::HorizontalRulerSpin, 0, 290},
      {cn::GuideRulerAngleSpin, 0, 180}, // although its tool tip speaks of 360 degrees
      {cn::SetSquareTurnSpin, 0, 360},
      {cn::SetSquareAngleRight, 0, 180},
      {cn::SetSquareAngleLeft, 0, 180},
      {cn::ArcStartSpin, 0, 360},
      {cn::ArcEndSpin, 0, 360},
      {cn::CompassRadiusSpin, 0, 290},
      {cn::ArcOffsetSpin, 0, 359},
  };
  for (const Range &e : ranges) {
    // Without the number in the trace a failure would not tell which row it came from, as both
    // expectations read alike for every spin.
    SCOPED_TRACE(testing::Message() << "spin " << e.Number);
    EXPECT_EQ(runtime::GetControlAttribute(e.Number, runtime::SpinMinimum), e.Minimum);
    EXPECT_EQ(runtime::GetControlAttribute(e.Number, runtime::SpinMaximum), e.Maximum);
  }
  // A starting text is also the value the arrows step from.
  for (const auto &[number, value] : {std::pair{cn::ArcEndSpin, 360},
                                      {cn::GuideRulerAngleSpin, 30},
                                      {cn::LineLengthSpin, 100},
                                      {cn::SetSquareAngleLeft, 180}}) {
    // The state of a spin is its number, not its text. The arc's end and the left angle start at
    // the top of the ranges checked above, 360 and 180.
    EXPECT_EQ(runtime::GetControlState(number), value) << number;
  }
}

// Checks what the panels show and hold before the user touches them: pictures, pressed states,
// colours, the entries of the combo box and the shared settings behind them. A changed start value
// usually has to be changed in the control and in the global state, and this test looks at both.
TEST_F(OptionPanelsTest, DrawingToolControlsStartWithTheirSettings) {
  build();
  // Buttons that switch between two states list two different pictures, while the marker arrows
  // list the same one twice and so look alike in both. Green arrows belong to the "from" marker
  // and magenta ones to the "to" marker.
  const ExpectedPictures pictures[] = {
      {cn::RulerSwitchButton, img::RulerVertical, img::RulerHorizontal},
      {cn::MarkerSwitchButton, img::ArrowMagentaDown, img::ArrowGreenDown},
      {cn::LineHorizontalButton, img::LineHorizontalOff, img::LineHorizontal},
      {cn::LineVerticalButton, img::LineVerticalOff, img::LineVertical},
      {cn::LineObliqueButton, img::LineObliqueOff, img::LineOblique},
      {cn::FromMarkerLeft, img::ArrowGreenLeft, img::ArrowGreenLeft},
      {cn::FromMarkerUp, img::ArrowGreenUp, img::ArrowGreenUp},
      {cn::FromMarkerDown, img::ArrowGreenDown, img::ArrowGreenDown},
      {cn::FromMarkerRight, img::ArrowGreenRight, img::ArrowGreenRight},
      {cn::ToMarkerLeft, img::ArrowMagentaLeft, img::ArrowMagentaLeft},
      {cn::ToMarkerUp, img::ArrowMagentaUp, img::ArrowMagentaUp},
      {cn::ToMarkerDown, img::ArrowMagentaDown, img::ArrowMagentaDown},
      {cn::ToMarkerRight, img::ArrowMagentaRight, img::ArrowMagentaRight},
  };
  expectPictures(pictures);
  // For a picture view the state is the number of the picture it shows.
  EXPECT_EQ(runtime::GetControlState(cn::SetSquarePicture), img::SetSquare);

  struct State {
    int Number;
    qint64 Value;
  };
  // In each group of choices one member starts at 1: the right zero point of the set square and
  // the horizontal line button. Their counterparts are listed with 0, so two choices active at
  // once would fail here.
  const State states[] = {
      {cn::SetSquareZeroRightOption, 1}, {cn::SetSquareZeroLeftOption, 0}, {cn::AngleAsDimensionCheck, 0},
      {cn::RulerZeroCheck, 0},           {cn::MarkerSwitchButton, 0},      {cn::LineHorizontalButton, 1},
      {cn::LineVerticalButton, 0},       {cn::LineObliqueButton, 0},       {cn::NumberPositionCombo, 0},
  };
  for (const State &e : states) {
    EXPECT_EQ(runtime::GetControlState(e.Number), e.Value) << "state of " << e.Number;
  }

  // Kind selects which colour of the control is read, its background or its text.
  struct Colour {
    int Number;
    int Kind;
    int Value;
  };
  // The byte order is again blue, green, red. 0x00FFFF is therefore yellow, 0x5DF651 a green and
  // 0x5155F6 a red, matching the green and red boundary lines named in the tool tips of the arc
  // spins.
  const Colour colours[] = {
      {cn::SetSquareAngleRight, runtime::ColourBackground, 0x00FF00},
      {cn::SetSquareAngleRight, runtime::ColourText, 0x00FFFF},
      {cn::SetSquareAngleLeft, runtime::ColourBackground, 0x0000FF},
      {cn::SetSquareAngleLeft, runtime::ColourText, 0x00FFFF},
      {cn::ArcStartSpin, runtime::ColourBackground, 0x5DF651},
      {cn::ArcEndSpin, runtime::ColourBackground, 0x5155F6},
      {cn::ArcOffsetSpin, runtime::ColourBackground, 0xC0C0C0},
      {cn::DimensionNumberField, runtime::ColourText, 0x0000FF},
      {cn::RulerDistanceLabel, runtime::ColourText, 0x0000FF},
  };
  for (const Colour &e : colours) {
    EXPECT_EQ(runtime::GetControlColour(e.Number, e.Kind), e.Value)
        << "colour " << e.Kind << " of " << e.Number;
  }

  // The entries are compared character by character and in order. The blanks at the end of the
  // second and third text and the degree sign at the end of the fourth belong to the expected
  // values.
  const QStringList positions = {
      QStringLiteral("Ziffernlage ÄNDERN"), QStringLiteral("Ziffern oberhalb/links "),
      QStringLiteral("Ziffern unterhalb/rechts "), QStringLiteral("Ziffern oberhalb/links gedreht°"),
      QStringLiteral("Ziffern unterhalb/rechts gedreht")};
  // A list of another length ends the test here, before the loop asks for entries that do not
  // exist.
  ASSERT_EQ(runtime::CountControlItems(cn::NumberPositionCombo), positions.size());
  for (int i = 0; i < positions.size(); ++i) {
    EXPECT_EQ(runtime::GetControlItemText(cn::NumberPositionCombo, i), positions[i]);
  }

  // The line orientation starts oblique even though the horizontal button shows pressed.
  EXPECT_EQ(shell::Globals.LineOrientation, 2);
  // The placement starts at 0, the same value as the state of the number position combo box above.
  EXPECT_EQ(shell::Globals.DimensionTextPlacement, 0);
  // The radius is kept as a number beside the spin's text and has to agree with the "20.0" in the
  // layout table.
  EXPECT_FLOAT_EQ(shell::Globals.CompassRadiusMm, 20.0F);
}

// Checks the tool tips from both of their sources, texts in the program and rows of the language
// file, and also that some controls have none.
TEST_F(OptionPanelsTest, DrawingToolControlsCarryTheirToolTips) {
  build();
  // A row gives either a text with its title, or two null pointers and a row of the language file.
  // Handles A, C and D take three rows each from 31 on, for the option, x and y: the x spin of D
  // is 31 + 2 * 3 + 1 = 38. Handle B has its texts written out instead. A row with nothing but a
  // number expects no tool tip.
  const ExpectedTip tips[] = {
      {cn::CurveHandleAOption, nullptr, nullptr, 31},
      {cn::CurveHandleAX, nullptr, nullptr, 32},
      {cn::CurveHandleAY, nullptr, nullptr, 33},
      {cn::CurveHandleCOption, nullptr, nullptr, 34},
      {cn::CurveHandleCX, nullptr, nullptr, 35},
      {cn::CurveHandleCY, nullptr, nullptr, 36},
      {cn::CurveHandleDOption, nullptr, nullptr, 37},
      {cn::CurveHandleDX, nullptr, nullptr, 38},
      {cn::CurveHandleDY, nullptr, nullptr, 39},
      {cn::CurveHandleBOption, "aktiviert das rote Quadrat", "Kurve"},
      {cn::CurveHandleBX, "Steuert die x-Achse/Rot", "Kurve"},
      {cn::CurveHandleBY, "Steuert die y-Achse/Rot", "Kurve"},
      {cn::InsertCurveButton, "Fügt die Kurvenlinie ein.", "Kurve"},
      {cn::RulerSwitchButton, "Das Lineal wechselt von der Waagrechten in die Senkrechte und umgekehrt.",
       "Lineal"},
      {cn::VerticalRulerSpin, "Das Lineal wird milimeterweise nach rechts oder links bewegt.", "Lineal"},
      {cn::HorizontalRulerSpin, "Das Lineal wird milimeterweise nach oben oder unten bewegt.", "Lineal"},
      {cn::GuideRulerAngleSpin, "Das Lineal kann bis 360° gedreht werden.", "Anlegelineal"},
      {cn::SetSquareTurnSpin, "Das Geodreieck kann bis 360° gedreht werden.", "Geodreieck"},
      {cn::LineLengthSpin, "Die Linienlänge kann hier eingestellt werden.", "Geodreieck"},
      {cn::SetSquareZeroLeftOption, "Winkel 0 beginnt auf der linken Seite (roter Punkt).", "Geodreieck"},
      {cn::SetSquareZeroRightOption, "Winkel 0 beginnt auf der rechten Seite (grüner Punkt).", "Geodreieck"},
      {cn::SetSquareAngleRight, "Winkeleinstellung auf der rechten Seite (grüner Punkt).", "Geodreieck"},
      {cn::SetSquareAngleLeft, "Winkeleinstellung auf der linken Seite (roter Punkt).", "Geodreieck"},
      {cn::Add180Check, "Dem Winkel werden 180° hinzugefügt falls ein Häkchen gesetzt wurde.", "Geodreieck"},
      {cn::AngleAsDimensionCheck,
       "Die Gradzahl wird als Teil der Bemaßung betrachtet falls ein Häkchen gesetzt wurde.", "Geodreieck"},
      {cn::SetSquareInsertLineButton, "Die Winkellinie wird in die Zeichnung übertragen", "Geodreieck"},
      {cn::ReplaceNumberCheck, "Es wird die manuell eingegebene Masszahl übernommen", "ERSETZEN Masszahl"},
      {cn::MarkerSwitchButton, "Zwischen den Markern wechseln. [ALT]+[W]", "Marker wechseln"},
      {cn::ArcStartSpin, "Die grüne Kreisbogenbegrenzungslinie wird gesteuert.", "Zirkel"},
      {cn::ArcEndSpin, "Die rote Kreisbogenbegrenzungslinie wird gesteuert.", "Zirkel"},
      {cn::CompassRadiusSpin, "Der Radius wird vergrößert oder verkleinert.", "Zirkel"},
      {cn::CompassInsertLineButton, "Der Kreisbogen wird in die Zeichnung übertragen", "Zirkel"},
      // Without a tool tip
      {cn::ArcOffsetSpin},
      {cn::RulerInsertLineButton},
      {cn::TakeLineButton},
      {cn::LineHorizontalButton},
      {cn::FromMarkerLeft},
      {cn::HideMarkersCheck},
  };
  expectToolTips(tips);
}

} // namespace
