// The menu items of the assignment, sheet, layer, script, edit, zoom and print menus: each
// item reaches its procedure with its arguments and sets the globals that procedure reads;
// the layer items, the A3 sheets, the edit items on the selection and the clipboard picture
// do what their sequences say.
#include "app/menu_events.h"
#include "app/program_procedures_install.h"
#include "board/zoom.h"
#include "runtime/clipboard.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/printing.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/sheet_properties_window.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"
#include "worksheet/assignment_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;
namespace Modes = shell::WorkModeCodes;
namespace W = shell::WindowNumbers;
using shell::Globals;
using EditFlags = std::array<std::int32_t, shell::EditMenuFlag::Count>;

// The number every check-mark call in these tests passes as the menu, so item numbers such as
// Items::Zoom10 are looked up in the same menu that the fixture clears.
constexpr int kMainMenu = shell::MenuNumbers::MainMenu;
constexpr int kStatusTextField = 1;
// A 1 greys an edit item and a 0 leaves it usable. The six values fill the array as long as
// EditMenuFlag::Count is 6; with a larger Count the added entries would silently start as 0, that
// is, not greyed, and the comparisons below would shift their meaning.
constexpr EditFlags kAllGreyed{1, 1, 1, 1, 1, 1};
const QString kLayerHelpPage = QStringLiteral("Gfx/HTML/Homepage/transparentfolie.html");
const QString kEditHelpPage = QStringLiteral("Gfx/HTML/Homepage/bearbeiten.html");

// The fixture for the menu tests. The state they look at lives in globals, lists, controls and
// menus outside the fixture, so nothing is reset by making a new fixture object: a test or case
// sets what it reads before it calls Choose, and looks at the result afterwards.
class MenuEvents : public MainWindowTest {
protected:
  // The base set-up comes first because the other steps build on it. The check marks are cleared
  // as well, since they belong to the menu and not to the fixture: a mark left set by an earlier
  // test would make a toggling item clear it where the test expects it to be set.
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
    BuildStartUpWindows();
    shell::program::InstallProgramProcedures();
    runtime::ClearMenuItemChecks(kMainMenu);
  }
  // Undoes SetUp and what the tests opened, with the base class last, so that its clean-up runs
  // once the procedures are reset and the extra windows are gone.
  void TearDown() override {
    shell::ResetProgramProcedures();
    runtime::ClearMenuItemChecks(kMainMenu);
    // These windows are opened by some of the tests and not by others, so each is closed after
    // asking whether it exists.
    for (const int window : {W::AssignmentData, W::SheetProperties, W::ThreeViewSetup, W::StepPhotoViewer}) {
      if (runtime::IsWindowValid(window)) {
        runtime::CloseAppWindow(window);
      }
    }
    MainWindowTest::TearDown();
  }

  // Delivers the item as a menu event of the main window. The recorded seams and dialogs are
  // emptied first, so what a test reads afterwards comes from the item and not from its
  // preparation. Answers to dialogs have to be queued before the call, because the item asks its
  // questions while the event is being delivered.
  static void Choose(int item) {
    runtime::ClearSeamsHit();
    runtime::ClearDialogLog();
    programtest::Deliver(programtest::MenuItem(W::Main, item));
  }

  static QString HelpPage() { return runtime::GetControlText(C::HelpView); }
  static QString StatusText() { return runtime::GetStatusFieldText(C::StatusBar, kStatusTextField); }

  // One line on the current page, and its copy in SelectionList.
  static void SelectOneObject() {
    // Starting from empty lists keeps the counts exact. In the edit test the cut case leaves one
    // undo record; if it were still there when the delete case runs, that case would find two
    // where it expects one.
    shell::EmptyAllObjectLists();
    shell::DrawingObject object;
    object.Id = 1;
    object.Kind = shell::ObjectKindCodes::ThinLine;
    object.Page = Globals.CurrentPage;
    // Appended without undo so that UndoList stays empty: the edit test takes any record it finds
    // there as the work of the item. The copy put into SelectionList carries the same Id, 1, as
    // the object on the page.
    shell::AppendObjectWithoutUndo(object);
    *runtime::AddElementAfterCurrent(shell::SelectionList) = object;
  }
};

// One row per item: the state before, the procedures it must reach ("Name" a procedure
// without arguments, "Name(args)" one with) and what it must leave.
struct ItemCase {
  // Goes into the failure trace, which is what tells the table's rows apart when one of them
  // fails.
  QString Name;
  int Item;
  // May be left empty. The test loop asks before calling it, since calling an empty std::function
  // throws; the same holds for Check.
  std::function<void()> Prepare;
  QStringList Reached;
  std::function<void()> Check;
};

// The backup folder of the task item: in the storage folder beside the test's program folder.
QString BackupFolder() {
  // Built from the current directory at the time of the call. Several cases share the folder: the
  // script task writes its restore point there, and the contents and cover cases write their page
  // pictures there, so a check on it has to filter by file type.
  return QDir::currentPath() + QStringLiteral("/../Ablage/Backup");
}

// Compares the end of the text, so whatever stands in front of the relative page path does not
// matter.
bool HelpPageEndsWith(const QString &page) {
  return runtime::GetControlText(C::HelpView).endsWith(page);
}

// Uses EXPECT and not ASSERT, so a row that misses several procedures reports them all in one run.
// An empty list passes without looking at anything.
void ExpectReached(const QStringList &reached) {
  for (const QString &call : reached) {
    // The opening bracket decides which record is searched: "Name(1)" is looked up among the calls
    // with their arguments, plain "Name" among the bare names. The whole string must match an
    // entry, so arguments have to be written just as the record writes them.
    const QStringList hit = call.contains(u'(') ? runtime::SeamCallsHit() : runtime::SeamsHit();
    EXPECT_TRUE(hit.contains(call))
        << call.toStdString() << " not reached; reached: "
        << (runtime::SeamsHit() + runtime::SeamCallsHit()).join(", ").toStdString();
  }
}

// Builds the rows for new sheets, page moves and the sheet windows. Nothing runs here: the lambdas
// are stored and called later by the test loop, after the state has been reset.
std::vector<ItemCase> SheetAndPageCases() {
  std::vector<ItemCase> cases;
  for (const shell::PaperStyleMenuEntry &entry : shell::PaperStyleMenuEntries) {
    // Two rows come from each paper style, because portrait and landscape are separate menu items
    // for the same style.
    for (const bool portrait : {true, false}) {
      // The row outlives both loops, so its lambdas take copies of the style and the orientation;
      // a reference to the loop variable portrait would be dangling by the time Check runs.
      cases.push_back({QString::fromUtf8(entry.Label) + QString::fromLatin1(portrait ? " hoch" : " quer"),
                       portrait ? entry.PortraitItem : entry.LandscapeItem,
                       [] {
                         // A ruling class other than the expected one is set on purpose, so the
                         // check fails if the item leaves it alone. With one page present and
                         // shown, the added page must be page 2.
                         Globals.RulingClass = shell::RulingClassCodes::Class2;
                         Globals.PaperStyle = shell::PaperStyleCodes::LinedClass2;
                         Globals.PageCount = 1;
                         Globals.CurrentPage = 1;
                       },
                       {},
                       [style = entry.PaperStyle, portrait] {
                         EXPECT_EQ(Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
                         EXPECT_EQ(Globals.PaperStyle, style);
                         EXPECT_EQ(Globals.DocumentType, portrait ? shell::DocumentTypeCodes::A4Portrait
                                                                  : shell::DocumentTypeCodes::A4Landscape);
                         EXPECT_EQ(Globals.CurrentPage, 2) << "the new page is current";
                       }});
    }
  }
  // Page 2 of 3 is shown; each item ends on the page it goes to.
  const auto onPage = [](const char *name, int item, int page, int count) {
    // Makes a row from the page and the page count expected afterwards. Starting in the middle
    // leaves room on both sides: next page gives 3 of 3 and previous page gives 1 of 3, so a step
    // in the wrong direction is seen.
    return ItemCase{QString::fromUtf8(name),
                    item,
                    [] {
                      Globals.PageCount = 3;
                      Globals.CurrentPage = 2;
                    },
                    {},
                    [page, count] {
                      EXPECT_EQ(Globals.CurrentPage, page);
                      EXPECT_EQ(Globals.PageCount, count);
                    }};
  };
  cases.push_back(onPage("first page", Items::FirstPage, 1, 3));
  cases.push_back(onPage("next page", Items::NextPage, 3, 3));
  cases.push_back(onPage("previous page", Items::PreviousPage, 1, 3));
  cases.push_back(onPage("last page", Items::LastPage, 3, 3));
  cases.push_back(onPage("page later", Items::MovePageLater, 3, 3));
  cases.push_back(onPage("page earlier", Items::MovePageEarlier, 1, 3));
  // The one row here that changes the count: with three pages present the copy makes four, and
  // page 4 is the one shown afterwards.
  cases.push_back(onPage("copy page", Items::DuplicatePage, 4, 4));
  cases.push_back({"blank A3 sheet",
                   Items::BlankA3,
                   [] {
                     // The item fills text fields of this window, as the test of the A3 limits
                     // shows, so the window is opened before the item is chosen. The squared style
                     // is there to be replaced by the plain one.
                     sheets::OpenThreeViewSetupWindow();
                     Globals.PaperStyle = shell::PaperStyleCodes::Squared;
                   },
                   {},
                   [] {
                     // Compared with the page count and not with a fixed number, because this row
                     // sets neither value and works from the reset state.
                     EXPECT_EQ(Globals.CurrentPage, Globals.PageCount) << "the new page is current";
                     EXPECT_EQ(Globals.RulingClass, shell::RulingClassCodes::NormalPaper);
                     EXPECT_EQ(Globals.DocumentType, shell::DocumentTypeCodes::A3LandscapeBlank);
                     EXPECT_EQ(Globals.PaperStyle, shell::PaperStyleCodes::Plain);
                   }});
  cases.push_back({"delete page, refused",
                   Items::DeletePage,
                   [] {
                     // The 1 is a marker that must survive. With two pages there is one that could
                     // be deleted, and the queued No must leave both the marker and the count of 2
                     // as they were.
                     Globals.QuickRedraw = 1;
                     Globals.PageCount = 2;
                     Globals.CurrentPage = 1;
                     runtime::QueueButtonAnswer(runtime::ResultNo);
                   },
                   {},
                   [] {
                     EXPECT_EQ(Globals.QuickRedraw, 1) << "no redraw after 0";
                     EXPECT_EQ(Globals.PageCount, 2);
                   }});
  cases.push_back({"page information",
                   Items::EditPageInfo,
                   [] {
                     // The window is opened and then hidden, so the item has to show an existing
                     // window for the check to pass.
                     sheets::OpenSheetPropertiesWindow(1);
                     runtime::SetWindowHidden(W::SheetProperties, true);
                   },
                   {},
                   [] { EXPECT_FALSE(runtime::IsWindowHidden(W::SheetProperties)); }});
  cases.push_back({"single steps",
                   Items::StepReplay,
                   [] { runtime::SetControlHidden(C::StepReplayPanel, true); },
                   {},
                   [] { EXPECT_FALSE(runtime::IsControlHidden(C::StepReplayPanel)); }});
  return cases;
}

std::vector<ItemCase> LayerAndScriptCases() {
  std::vector<ItemCase> cases;
  const auto layerHelp = [] { EXPECT_TRUE(HelpPageEndsWith(kLayerHelpPage)); };
  cases.push_back({"delete layer",
                   Items::DeleteLayer,
                   [] {
                     // The top one of two layers is deleted. One layer remains, but the current
                     // layer becomes 0, the sheet itself, and not layer 1.
                     Globals.LayerCount = 2;
                     Globals.CurrentLayer = 2;
                   },
                   {},
                   [layerHelp] {
                     EXPECT_EQ(Globals.LayerCount, 1);
                     EXPECT_EQ(Globals.CurrentLayer, 0);
                     layerHelp();
                   }});
  cases.push_back({"all layers", Items::AllLayers, {}, {}, [] { EXPECT_EQ(Globals.LayerView, -1); }});
  // Layer 2 of 3 is current; the view follows the layer each step reaches.
  const auto onLayer = [](bool opaqueView) {
    // Returns a preparation for the given state of the opaque mark. The view value 7 lies outside
    // the three layers, so a step that forgets to set the view cannot pass by chance.
    return [opaqueView] {
      runtime::SetMenuItemChecked(kMainMenu, Items::OpaqueLayerView, opaqueView);
      Globals.LayerCount = 3;
      Globals.CurrentLayer = 2;
      Globals.LayerView = 7;
    };
  };
  // Expects the current layer and the view to agree, for example 3 and 3 after next layer from
  // layer 2, and the layer help page to be shown.
  const auto reached = [layerHelp](int layer) {
    return [layerHelp, layer] {
      EXPECT_EQ(Globals.CurrentLayer, layer);
      EXPECT_EQ(Globals.LayerView, layer);
      layerHelp();
    };
  };
  cases.push_back({"first layer, layers as one", Items::FirstLayer, onLayer(false), {}, reached(1)});
  cases.push_back({"first layer, opaque", Items::FirstLayer, onLayer(true), {}, reached(1)});
  cases.push_back({"next layer", Items::NextLayer, onLayer(false), {}, reached(3)});
  cases.push_back({"previous layer", Items::PreviousLayer, onLayer(false), {}, reached(1)});
  cases.push_back({"last layer", Items::LastLayer, onLayer(false), {}, reached(3)});

  // The rows rely on the item numbers running without gaps in the order of the element kinds: the
  // kind is the distance from the first item, so the first gives 0 and the one after it 1.
  // Inserting an item in the middle would shift the kinds of those behind it.
  for (int item = Items::FirstScriptText; item <= Items::LastScriptText; ++item) {
    cases.push_back({QStringLiteral("script text %1").arg(item),
                     item,
                     [] {
                       // Set to -1 because 0 is a valid expected kind; the first item could
                       // otherwise pass without having set anything.
                       Globals.ScriptElementKind = -1;
                       Globals.DocumentType = shell::DocumentTypeCodes::Script;
                     },
                     {},
                     [kind = item - Items::FirstScriptText] {
                       EXPECT_EQ(Globals.WorkMode, Modes::TextBoxEntry) << "the script editor is open";
                       EXPECT_EQ(Globals.ScriptElementKind, kind);
                     }});
  }
  cases.push_back({"script picture",
                   Items::ScriptPicture,
                   [] {
                     Globals.DocumentType = shell::DocumentTypeCodes::Script;
                     // Stands for a box that was being moved before. The item has to replace it
                     // with kNoMovedObject.
                     Globals.MovedObjectId = 7;
                   },
                   {},
                   [] {
                     EXPECT_EQ(Globals.WorkMode, Modes::PictureBox);
                     EXPECT_EQ(Globals.MovedObjectId, shell::kNoMovedObject)
                         << "a fresh box replaces nothing";
                     EXPECT_EQ(Globals.ScriptElementKind, shell::ScriptElementKindCodes::Graphic);
                   }});
  cases.push_back({"script task",
                   Items::ScriptTask,
                   [] {
                     // The item writes its restore point into this folder, so the folder is
                     // created along with the setting.
                     Globals.BackupFolder = BackupFolder();
                     QDir().mkpath(BackupFolder());
                   },
                   {},
                   [] {
                     EXPECT_EQ(Globals.WorkMode, Modes::TaskBoxEntry) << "the task box started";
                     EXPECT_EQ(Globals.ScriptElementKind, shell::ScriptElementKindCodes::Formula);
                     // Counts the .smb files, so the page pictures other rows write to the same
                     // folder do not disturb it. A further row that leaves a restore point there
                     // would make the count of 1 wrong.
                     EXPECT_EQ(QDir(BackupFolder()).entryList({QStringLiteral("*.smb")}).size(), 1)
                         << "a restore point first";
                   }});
  const auto pictureFolder = [] {
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
    // The path is set with its closing slash here, and the page picture is then expected directly
    // inside the folder, for example as Inhaltsverzeichnis_1.png.
    Globals.PictureFolder = BackupFolder() + QStringLiteral("/");
    QDir().mkpath(BackupFolder());
  };
  const auto viewerOn = [](const char *name) {
    return [name] {
      // Stops this check if the viewer did not open, since its caption could not be judged then.
      // An ASSERT leaves the lambda alone: the test loop goes on with the next row.
      ASSERT_TRUE(runtime::IsWindowValid(W::StepPhotoViewer));
      EXPECT_EQ(runtime::GetWindowCaption(W::StepPhotoViewer), QString::fromLatin1(name));
      EXPECT_TRUE(QFile::exists(BackupFolder() + QStringLiteral("/%1_1.png").arg(QString::fromLatin1(name))));
    };
  };
  cases.push_back(
      {"table of contents", Items::TableOfContents, pictureFolder, {}, viewerOn("Inhaltsverzeichnis")});
  cases.push_back({"cover page", Items::CoverPage, pictureFolder, {}, viewerOn("Deckblatt")});
  // Needs no preparation: the loop clears the check marks before each row, so a set mark must come
  // from the item.
  cases.push_back({"narrow line spacing", Items::NarrowLineSpacing, {}, {}, [] {
                     EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, Items::NarrowLineSpacing));
                   }});
  // Here the mark is set beforehand and must be gone afterwards, which shows the other half of the
  // toggle from the line spacing row.
  for (const int item :
       {Items::AddAcknowledgements, Items::AddForeword, Items::AddClosingWord, Items::AddAppendices}) {
    cases.push_back({QStringLiteral("script check %1").arg(item),
                     item,
                     [item] { runtime::SetMenuItemChecked(kMainMenu, item, true); },
                     {},
                     [item] {
                       EXPECT_FALSE(runtime::GetMenuItemChecked(kMainMenu, item));
                       EXPECT_TRUE(runtime::SeamsHit().isEmpty()) << "a check item does nothing else";
                     }});
  }
  return cases;
}

std::vector<ItemCase> EditZoomAndPrintCases() {
  std::vector<ItemCase> cases;
  const auto editHelp = [] { EXPECT_TRUE(HelpPageEndsWith(kEditHelpPage)); };
  // A line committed on the page: undo takes it back, redo puts it there again.
  const auto commitLine = [] {
    // The lists are emptied so that the line is the one object there is. It goes in through
    // AddNewObject and not through the append without undo, because the undo row needs a recorded
    // step to take back.
    shell::EmptyAllObjectLists();
    shell::DrawingObject line = shell::NewObjectRecord();
    line.Kind = shell::ObjectKindCodes::ThinLine;
    shell::AddNewObject(line);
  };
  // Gives the check for a number of objects. Undo goes from 1 to 0; redo starts with the line
  // committed and taken back, so it goes from 0 to 1.
  const auto lineCount = [](int count) {
    return [count] {
      EXPECT_TRUE(HelpPageEndsWith(kEditHelpPage));
      EXPECT_EQ(runtime::CountListElements(shell::ObjectList), count);
    };
  };
  cases.push_back({"undo", Items::Undo, commitLine, {}, lineCount(0)});
  cases.push_back({"redo",
                   Items::Redo,
                   [commitLine] {
                     commitLine();
                     shell::UndoLastObjectGroup();
                   },
                   {},
                   lineCount(1)});
  // Without a worksheet there is no picture folder to take the photo into.
  cases.push_back({"board photo",
                   Items::BoardPhoto,
                   [] { runtime::QueueButtonAnswer(runtime::ResultOk); },
                   {},
                   [editHelp] {
                     editHelp();
                     EXPECT_EQ(programtest::TakeDialogs(),
                               QStringList{QStringLiteral("Speichern: speichern fehlgeschlagen: ")});
                   }});
  // SelectAll is tried on whatever the reset left. The whole array of flags is compared, so
  // freeing one item too many fails just as greying one too many does.
  cases.push_back({"select all", Items::SelectAll, {}, {}, [] {
                     EXPECT_EQ(Globals.WorkMode, Modes::SelectionFrame);
                     EXPECT_EQ(shell::EditMenuDisableFlags, (EditFlags{0, 0, 0, 1, 0, 0}));
                   }});
  // From a resting board, idle mode keeps the help page the item showed.
  cases.push_back({"screenshot frame",
                   Items::ScreenshotFrame,
                   [] { Globals.WorkMode = Modes::Idle; },
                   {},
                   [editHelp] {
                     EXPECT_EQ(Globals.WorkMode, Modes::ScreenshotFrame);
                     editHelp();
                   }});
  cases.push_back({"free selection",
                   Items::FreeSelection,
                   [] { Globals.WorkMode = Modes::Compass; },
                   {},
                   [] { EXPECT_EQ(Globals.WorkMode, Modes::SelectionFrame); }});
  cases.push_back({"zoom + 100 %",
                   Items::Zoom10,
                   [] { Globals.ZoomLevel = shell::StartZoomLevel; },
                   {},
                   [] {
                     EXPECT_EQ(Globals.ZoomLevel, 10.0F);
                     EXPECT_EQ(shell::Globals.SavedZoomLevel, shell::StartZoomLevel);
                     EXPECT_TRUE(runtime::GetMenuItemChecked(kMainMenu, Items::Zoom10));
                   }});
  // A script of two pages prints as a booklet: cover, contents and both pages, or the current
  // page only.
  static int scriptSheets = 0;
  // Prepares both print rows. The counter is static because the recorder and the later check use
  // it after this function has returned; as a plain local captured by reference it would be gone
  // by then.
  const auto printScript = [] {
    Globals.DocumentType = shell::DocumentTypeCodes::Script;
    Globals.CurrentPage = 1;
    // Two chapters of one line each: each chapter starts a page of its own.
    for (const std::int32_t head : {1, 3}) {
      for (const std::int32_t id : {head, head + 1}) {
        // New elements go in after the current one, so the list is moved to its end first. That
        // keeps the records in the order 1, 2, 3, 4, each head directly before its line.
        runtime::StepToLastElement(shell::ObjectList);
        shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
        record->Id = id;
        record->GroupId = head;
        record->Kind = shell::ObjectKindCodes::ScriptChapter;
        record->Page = 1;
        record->Value = id == head ? 1.0F : 0.0F;
        record->Text = id == head ? QString() : QStringLiteral("Kapitel");
      }
    }
    // Set back for each run, since the static counter would still hold the sheets of the first
    // print row when the second one starts.
    scriptSheets = 0;
    runtime::SetPrintedPageRecorder([](int, const QImage &) { ++scriptSheets; });
    runtime::QueueTextAnswer(QStringLiteral("script.pdf|portrait"));
  };
  const auto sheetsPrinted = [](int expected) {
    return [expected] {
      // The recorder is taken off and the list emptied before the comparison, so neither the
      // counting nor the four script records reach the rows that follow.
      runtime::SetPrintedPageRecorder({});
      runtime::EmptyList(shell::ObjectList);
      EXPECT_EQ(scriptSheets, expected);
    };
  };
  // All pages give cover, contents and two chapter pages, 1 + 1 + 2 = 4. The current page alone
  // still comes with cover and contents, 1 + 1 + 1 = 3, as the next row expects.
  cases.push_back({"print all pages of a script", Items::PrintAllPages, printScript, {}, sheetsPrinted(4)});
  cases.push_back(
      {"print the current page of a script", Items::PrintCurrentPage, printScript, {}, sheetsPrinted(3)});
  cases.push_back({"print a worksheet page: the printer dialog, cancelled here",
                   Items::PrintCurrentPage,
                   [] {
                     Globals.DocumentType = shell::DocumentTypeCodes::A4Landscape;
                     runtime::QueueCancelAnswer();
                   },
                   {},
                   [] {
                     EXPECT_FALSE(runtime::SeamsHit().contains(QStringLiteral("PrintScript")));
                     const QStringList shown = programtest::TakeDialogs();
                     // Must hold before first() is called, which is not allowed on an empty list.
                     ASSERT_EQ(shown.size(), 1);
                     EXPECT_TRUE(shown.first().startsWith(QStringLiteral("Drucken:")))
                         << shown.first().toStdString();
                   }});
  cases.push_back({"print as picture",
                   Items::PrintAsPicture,
                   [] {
                     // The answers are used in the order they are queued: the cancel goes to the
                     // file dialog, the OK to the message about the cancelling. Swapped, they
                     // would answer the wrong dialogs.
                     runtime::QueueCancelAnswer();
                     runtime::QueueButtonAnswer(runtime::ResultOk);
                   },
                   {},
                   [] {
                     EXPECT_EQ(programtest::TakeDialogs(),
                               QStringList({QStringLiteral("Bitte Datei zum Speichern auswählen: "),
                                            QStringLiteral("Information: Abbruch")}));
                     EXPECT_EQ(Globals.ZoomLevel, shell::StartZoomLevel);
                   }});
  return cases;
}

std::vector<ItemCase> AssignmentCases() {
  std::vector<ItemCase> cases;
  // Sets both marks to 1 and empties the worksheet path, so that saving ends in the failure
  // message; the queued OK closes that message.
  const auto marksSet = [] {
    Globals.SavedDimensionFilterMark = 1;
    Globals.DistributionFlag = 1;
    Globals.WorksheetPath.clear();
    runtime::QueueButtonAnswer(runtime::ResultOk);
  };
  // The marks must be 0 although the save failed. The dialogs are compared as a whole list, so
  // their order and number count as well as their texts.
  const auto marksCleared = [](QStringList dialogs) {
    return [dialogs] {
      EXPECT_EQ(Globals.SavedDimensionFilterMark, 0);
      EXPECT_EQ(Globals.DistributionFlag, 0);
      EXPECT_EQ(programtest::TakeDialogs(), dialogs);
    };
  };
  cases.push_back({"open assignment",
                   Items::OpenAssignment,
                   [] {
                     // The open dialog is cancelled, yet the template flag must have gone from 2
                     // to 0 and the file state must be 1: both are set whether or not a file is
                     // chosen.
                     Globals.TemplateFlag = 2;
                     runtime::QueueCancelAnswer();
                   },
                   {},
                   [] {
                     EXPECT_EQ(Globals.TemplateFlag, 0);
                     EXPECT_EQ(Globals.AssignmentFileState, 1);
                     EXPECT_EQ(programtest::TakeDialogs().size(), 1) << "the open dialog";
                   }});
  cases.push_back({"new assignment",
                   Items::NewAssignment,
                   [] { Globals.AssignmentFileState = 1; },
                   {},
                   [] {
                     EXPECT_EQ(Globals.AssignmentFileState, 0);
                     ASSERT_TRUE(runtime::IsWindowValid(W::AssignmentData));
                     EXPECT_FALSE(runtime::IsWindowHidden(W::AssignmentData));
                     EXPECT_EQ(runtime::GetControlText(C::AssignmentName), QString())
                         << "a new assignment's fields";
                   }});
  cases.push_back(
      {"edit assignment info",
       Items::EditAssignmentInfo,
       [] { worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment); },
       {},
       [] { EXPECT_FALSE(runtime::IsWindowHidden(W::AssignmentData)); }});
  cases.push_back({"save: written, not packed",
                   Items::Save,
                   marksSet,
                   {},
                   marksCleared({QStringLiteral("Information: Speichern fehlgeschlagen!")})});
  // Three dialogs take three answers in turn: the OK from marksSet closes the failure message, the
  // cancel ends the file dialog, and the last OK closes the note that saving was called off.
  cases.push_back({"save as",
                   Items::SaveAs,
                   [marksSet] {
                     marksSet();
                     runtime::QueueCancelAnswer();
                     runtime::QueueButtonAnswer(runtime::ResultOk);
                   },
                   {},
                   marksCleared({QStringLiteral("Information: Speichern fehlgeschlagen!"),
                                 QStringLiteral("Bitte Datei zum Speichern auswählen: "),
                                 QStringLiteral("Information: speichern unter... wurde abgebrochen.")})});
  cases.push_back(
      {"distribution copy",
       Items::SaveDistributionCopy,
       [] {
         worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::OpenedAssignment);
         // Cleared after the editor has been opened, so the 1 expected later can only come from
         // the item. It stays 1 even though the file dialog is cancelled.
         Globals.DistributionFlag = 0;
         runtime::QueueCancelAnswer();
         runtime::QueueButtonAnswer(runtime::ResultOk);
       },
       {},
       [] {
         EXPECT_EQ(Globals.DistributionFlag, 1);
         const QStringList dialogs = programtest::TakeDialogs();
         ASSERT_FALSE(dialogs.isEmpty());
         EXPECT_TRUE(dialogs[0].startsWith(QStringLiteral("Brettolo-Verteiler speichern unter ...")))
             << dialogs.join(" | ").toStdString();
       }});
  cases.push_back({"assignment manager",
                   Items::AssignmentManager,
                   [] {
                     // Two entries are added so that the text read back from the tree tells which
                     // one was picked: the expected "Seite 1" is the second.
                     for (const char *entry : {"Arbeitsauftrag", "Seite 1"}) {
                       runtime::AddControlItem(C::Tree, -1, QString::fromUtf8(entry));
                     }
                     for (const int control : {C::SideTabs, C::InfoEditor, C::HelpView}) {
                       runtime::SetControlHidden(control, false);
                     }
                   },
                   {},
                   [] {
                     for (const int control : {C::SideTabs, C::InfoEditor, C::HelpView}) {
                       EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
                     }
                     EXPECT_FALSE(runtime::IsControlHidden(C::Tree));
                     EXPECT_EQ(runtime::GetControlText(C::Tree), QStringLiteral("Seite 1"));
                   }});
  // A gallery template is closed without being saved, after the backup question.
  cases.push_back({"close",
                   Items::CloseAssignment,
                   [] {
                     Globals.TemplateFlag = 2;
                     // Answers the backup question with No. The check then expects that question
                     // as the sole dialog, so a question about saving would make the row fail.
                     runtime::QueueButtonAnswer(runtime::ResultNo);
                     runtime::SetControlHidden(C::ScriptToolBar, false);
                     runtime::SetControlHidden(C::ScriptMarkerPanel, false);
                   },
                   {},
                   [] {
                     EXPECT_EQ(
                         programtest::TakeDialogs(),
                         QStringList{QStringLiteral("Backup: Soll der Backup-Ordner gelöscht werden?")});
                     EXPECT_TRUE(runtime::IsControlHidden(C::ScriptToolBar));
                     EXPECT_TRUE(runtime::IsControlHidden(C::ScriptMarkerPanel));
                   }});
  return cases;
}

// Runs the rows of all four tables one after the other in a single fixture. The order inside the
// loop matters: the state is reset before Prepare, so a row's own settings survive until its item
// is chosen, and the checks follow directly.
TEST_F(MenuEvents, EachItemReachesItsProcedureWithTheGlobalsItReads) {
  std::vector<ItemCase> cases = AssignmentCases();
  for (auto part : {SheetAndPageCases(), LayerAndScriptCases(), EditZoomAndPrintCases()}) {
    cases.insert(cases.end(), part.begin(), part.end());
  }
  for (const ItemCase &c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    shell::ResetGlobalState();
    BuildStartUpWindows(); // an item before may have closed one
    runtime::ClearMenuItemChecks(kMainMenu);
    if (c.Prepare) {
      c.Prepare();
    }
    Choose(c.Item);
    ExpectReached(c.Reached);
    if (c.Check) {
      c.Check();
    }
    // Takes the dialogs that a row did not look at, so they are gone before the next one begins.
    programtest::TakeDialogs();
  }
}

TEST_F(MenuEvents, NewLayersBecomeCurrentAndTheSheetAloneShowsTheirCount) {
  Choose(Items::NewLayer);
  Choose(Items::NewLayer);
  EXPECT_EQ(Globals.CurrentLayer, 2);
  EXPECT_EQ(Globals.LayerCount, 2);
  EXPECT_EQ(StatusText(), QStringLiteral("ObjektTransparentebene 2 von 2"));
  EXPECT_TRUE(HelpPageEndsWith(kLayerHelpPage));

  // The view for all layers and the fully greyed flags are set so that the item's work shows: the
  // view must become 0 and the first flag must be freed. The count stays 2, since the layers are
  // left out of view and not deleted.
  Globals.LayerView = -1;
  shell::EditMenuDisableFlags = kAllGreyed;
  Choose(Items::SheetOnly);
  EXPECT_EQ(Globals.CurrentLayer, 0);
  EXPECT_EQ(Globals.LayerView, 0);
  EXPECT_EQ(Globals.LayerCount, 2);
  EXPECT_EQ(shell::EditMenuDisableFlags, (EditFlags{0, 1, 1, 1, 1, 1}));
  EXPECT_EQ(StatusText(), QStringLiteral("Das Arbeitsblatt enthält 2 Transparentfolien."));
}

TEST_F(MenuEvents, TheOpaqueLayerViewTogglesOnlyAboveTheSheet) {
  struct Step {
    int Layer;
    bool CheckedAfter;
    int LayerViewAfter;
  };
  // On the sheet nothing happens, not even the check mark; above it the mark toggles and
  // setting it shows the veiled view.
  const Step steps[] = {{0, false, -1}, {1, true, 0}, {1, false, -1}, {0, false, -1}};
  for (const Step &step : steps) {
    SCOPED_TRACE(step.Layer);
    // Emptied before each step, so a help page shown by the step before cannot count for this one.
    runtime::SetControlText(C::HelpView, QString());
    Globals.CurrentLayer = step.Layer;
    Globals.LayerView = -1;
    Choose(Items::OpaqueLayerView);
    EXPECT_EQ(runtime::GetMenuItemChecked(kMainMenu, Items::OpaqueLayerView), step.CheckedAfter);
    EXPECT_EQ(Globals.LayerView, step.LayerViewAfter);
    // Compares two truth values: the layer help page must be there above the sheet and must be
    // missing on it.
    EXPECT_EQ(HelpPageEndsWith(kLayerHelpPage), step.Layer != 0);
    if (step.Layer == 0) {
      EXPECT_TRUE(runtime::SeamsHit().isEmpty());
    }
  }
}

TEST_F(MenuEvents, TheBlankA3SheetShowsTheLimitsOfItsSheet) {
  sheets::OpenThreeViewSetupWindow();
  Choose(Items::BlankA3);
  // The texts are compared character by character, including the line breaks, the space before one
  // of them and the double space before the last word.
  EXPECT_EQ(runtime::GetControlText(C::ThreeViewLimits),
            QStringLiteral("DIN A 3\nDie max. Blatthöhe beträgt:\n26 cm incl. Platz für Bemaßung.\nDie max. "
                           "Blattbreite beträgt: \n36 cm incl. Platz für  Bemaßung."));
  EXPECT_EQ(
      runtime::GetControlText(C::ThreeViewInstruction),
      QStringLiteral("Um die Zeichenachse zu ermitteln muß eine Maßeinheit festgelegt, die wahre Länge und "
                     "Breite des Zeichenobjektes, sowie ein Maßstab festgelegt werden"));
}

TEST_F(MenuEvents, EditItemsWorkOnTheSelectionAndDoNothingWithoutOne) {
  struct Case {
    const char *Name;
    int Item;
    EditFlags Flags; // after the item, from all greyed
    bool ObjectKept; // with a selection
    // Tells cut from delete: cut takes the object off the page but keeps its copy in
    // SelectionList, so it can still be pasted, while delete removes both.
    bool SelectionKept;
    std::uint8_t WorkMode;
  };
  const Case cases[] = {
      {"copy", Items::Copy, {0, 1, 1, 0, 1, 1}, true, true, Modes::Idle},
      {"cut", Items::Cut, {0, 1, 1, 0, 1, 1}, false, true, Modes::Idle},
      {"delete", Items::DeleteItem, {0, 1, 1, 1, 1, 1}, false, false, Modes::Idle},
      {"paste", Items::Paste, {0, 1, 1, 0, 1, 1}, true, true, Modes::SelectionFrame},
      // The selection picture taken for the move leaves the edit items of a selection.
      {"reposition", Items::Reposition, {0, 1, 1, 0, 1, 1}, true, true, Modes::SelectionFrame},
  };
  // Each row runs twice from the same greyed flags and idle mode, first with an empty selection
  // and then with one object. The first run must change nothing, so the second starts from those
  // same values without setting them again.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Without a selection: nothing at all.
    runtime::EmptyList(shell::SelectionList);
    shell::EditMenuDisableFlags = kAllGreyed;
    Globals.WorkMode = Modes::Idle;
    Choose(c.Item);
    EXPECT_EQ(shell::EditMenuDisableFlags, kAllGreyed);
    EXPECT_EQ(Globals.WorkMode, Modes::Idle);
    EXPECT_EQ(Globals.RepositionPending, 0);
    EXPECT_TRUE(runtime::SeamsHit().isEmpty()) << runtime::SeamsHit().join(", ").toStdString();

    SelectOneObject();
    // SelectOneObject fills the lists but not the frame, so the frame is set by hand: from 10 to
    // 40 across and 10 to 30 down, 30 by 20.
    Globals.SelectionBoxLeft = 10;
    Globals.SelectionBoxTop = 10;
    Globals.SelectionBoxRight = 40;
    Globals.SelectionBoxBottom = 30;
    Choose(c.Item);
    EXPECT_EQ(shell::EditMenuDisableFlags, c.Flags);
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), c.ObjectKept ? 1 : 0);
    // Cut and delete record the object they take for undo, as removed; the others record nothing.
    if (c.ObjectKept) {
      EXPECT_TRUE(shell::UndoList.items().empty());
    } else {
      // An ASSERT, because the lines after it read the first undo record and there would be none
      // in an empty list.
      ASSERT_EQ(shell::UndoList.items().size(), 1U);
      EXPECT_EQ(shell::UndoList.items().front().Id, 1);
      EXPECT_EQ(shell::UndoList.items().front().Suppressed, shell::UndoMarkers::ObjectRemoved);
    }
    EXPECT_EQ(runtime::CountListElements(shell::SelectionList), c.SelectionKept ? 1 : 0);
    EXPECT_EQ(Globals.WorkMode, c.WorkMode);
    EXPECT_EQ(Globals.RepositionPending, c.Item == Items::Reposition ? 1 : 0);
    // Put back by hand, since the next row begins by expecting 0 and the globals are not reset
    // between rows.
    Globals.RepositionPending = 0;
  }
}

TEST_F(MenuEvents, TheEditItemsFollowSelectCopyPasteAndDelete) {
  struct Step {
    const char *Name;
    int Item;
    EditFlags Flags;
    int Objects;  // left in the object list
    int Selected; // copies in SelectionList
    std::uint8_t WorkMode;
  };
  // The steps form one sequence and cannot be reordered. The counts of objects and selected copies
  // run from 1 and 1 through the cut, 0 and 1, to the delete, 0 and 0: the delete still works on
  // an empty page because the copy left by the cut is its selection.
  const Step steps[] = {
      {"select all", Items::SelectAll, {0, 0, 0, 1, 0, 0}, 1, 1, Modes::SelectionFrame},
      {"copy", Items::Copy, {0, 1, 1, 0, 1, 1}, 1, 1, Modes::SelectionFrame},
      {"paste", Items::Paste, {0, 1, 1, 0, 1, 1}, 1, 1, Modes::SelectionFrame},
      {"select all again", Items::SelectAll, {0, 0, 0, 1, 0, 0}, 1, 1, Modes::SelectionFrame},
      {"cut", Items::Cut, {0, 1, 1, 0, 1, 1}, 0, 1, Modes::SelectionFrame},
      {"delete", Items::DeleteItem, {0, 1, 1, 1, 1, 1}, 0, 0, Modes::SelectionFrame},
  };
  SelectOneObject();
  // The object stays on the page but its copy is removed, so the one selected copy after the first
  // step must have been made by select all.
  runtime::EmptyList(shell::SelectionList);
  Globals.RepositionPending = 1; // a repositioning abandoned before
  for (const Step &step : steps) {
    SCOPED_TRACE(step.Name);
    Choose(step.Item);
    EXPECT_EQ(shell::EditMenuDisableFlags, step.Flags);
    EXPECT_EQ(runtime::CountListElements(shell::ObjectList), step.Objects);
    EXPECT_EQ(runtime::CountListElements(shell::SelectionList), step.Selected);
    EXPECT_EQ(Globals.WorkMode, step.WorkMode);
    if (step.Item == Items::Paste) {
      EXPECT_EQ(Globals.RepositionPending, 0) << "the paste is committed as a paste";
    }
  }
}

TEST_F(MenuEvents, AnEmptyClipboardIsReportedAndChangesNothing) {
  runtime::ClearClipboard();
  // A usable folder is set so that the empty clipboard is the reason for the message, and so that
  // a picture written by mistake would be found by the file check at the end.
  Globals.PictureFolder = storage();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Choose(Items::PasteClipboardPicture);
  EXPECT_EQ(programtest::TakeDialogs(),
            QStringList{QStringLiteral("Einfügen: Keine Grafik in der Zwischenablage!")});
  EXPECT_TRUE(Globals.PictureBoxFileName.isEmpty());
  EXPECT_TRUE(runtime::SeamsHit().isEmpty()) << "the picture-box tool is not started";
  EXPECT_TRUE(QDir(storage()).entryList({QStringLiteral("*.png")}).isEmpty());
}

TEST_F(MenuEvents, TwoClipboardPicturesInOneSecondAreTwoFiles) {
  constexpr int kPicture = 900;
  constexpr int kWidth = 30;
  constexpr int kHeight = 20;
  ASSERT_NE(runtime::MakeImage(kPicture, kWidth, kHeight, runtime::kImageDepth32), 0);
  ASSERT_TRUE(runtime::CopyImageToClipboard(kPicture));
  Globals.PictureFolder = storage() + QStringLiteral("/Bilder");
  ASSERT_TRUE(QDir().mkpath(Globals.PictureFolder));

  Choose(Items::PasteClipboardPicture);
  // Kept as a copy, because the second paste writes its own path into the same global.
  const QString first = Globals.PictureBoxFilePath;
  EXPECT_EQ(Globals.WorkMode, Modes::PictureBox);
  EXPECT_EQ(Globals.PictureBoxSourceWidth, kWidth);
  EXPECT_EQ(Globals.PictureBoxSourceHeight, kHeight);
  EXPECT_EQ(Globals.QuickRedraw, 1);
  EXPECT_TRUE(first.startsWith(Globals.PictureFolder + QStringLiteral("/Bild_"))) << first.toStdString();
  // The second paste sees the first one's file whether or not the clock has moved on.
  Choose(Items::PasteClipboardPicture);
  const QString second = Globals.PictureBoxFilePath;
  EXPECT_NE(first, second);
  // Two files on the disk, and not just two names, show that the second paste did not overwrite
  // the first. Reading both back with the full 30 by 20 size shows that each was written as a
  // whole picture.
  EXPECT_EQ(QDir(Globals.PictureFolder).entryList({QStringLiteral("*.png")}).size(), 2);
  EXPECT_EQ(QImage(first).size(), QSize(kWidth, kHeight));
  EXPECT_EQ(QImage(second).size(), QSize(kWidth, kHeight));
  // The clipboard outlives the test, so the picture is removed for the tests that come later.
  runtime::ClearClipboard();
}

TEST_F(MenuEvents, APastedPictureNeverTakesTheNameOfAnExistingOne) {
  struct Case {
    QStringList Existing;
    const char *Expected;
  };
  // The bare name is tried first, and counting starts at 2: with the name and its _2 both taken,
  // the result is _3. A file of another second, 1700000001, is no obstacle. The names in the
  // folder end in .png, while the returned name has no ending.
  const Case cases[] = {
      {{}, "Bild_1700000000"},
      {{"Bild_1700000000.png"}, "Bild_1700000000_2"},
      {{"Bild_1700000000.png", "Bild_1700000000_2.png"}, "Bild_1700000000_3"},
      {{"Bild_1700000001.png"}, "Bild_1700000000"},
  };
  // The time is passed in as a fixed number, so the expected names do not depend on the clock.
  constexpr qint64 kSeconds = 1700000000;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Expected);
    // The distance between the row and the start of the array is its index, 0 to 3, which gives
    // each row a folder of its own. This needs c to be a reference; for a copy the subtraction
    // would mean nothing.
    const QString folder = storage() + QStringLiteral("/Bilder_") + QString::number(&c - cases);
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString &name : c.Existing) {
      ASSERT_TRUE(runtime::ReplaceFileAtomically(folder + u'/' + name, QByteArray("png")));
    }
    EXPECT_EQ(shell::program::FreePictureName(folder, kSeconds), QString::fromLatin1(c.Expected));
  }
}

} // namespace
} // namespace mainwindowtest
