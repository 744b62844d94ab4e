#pragma once
// A pupil working a written calculation through the recording host: the task is typed and
// solved by the term engine, the calculation starts, and every step reads what it asks,
// types the answer and presses Return. Each step is logged.
#include "arithmetic/term_state.h"
#include "arithmetic/term_syntax.h"
#include "arithmetic/work_modes.h"
#include "arithmetic/written_answers.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_state.h"
#include "tests/arithmetic/written_host_double.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace writtentest {

// What a step asked and what the pupil typed.
struct PupilStep {
  std::string Prompt;      // status field 1 when the step was asked
  std::string Label;       // label 537
  std::string Answer;      // typed into 504
  bool SplitAsked = false; // fields 503 and 501 were shown after the first Return
  std::string Written;     // typed into 503
  std::string Noted;       // typed into 501
  // An exchange: labels 567, 568, 539 and 540 when it was asked, and what was typed into
  // 518 (empty in the later steps of a run of zeros) and 505.
  std::vector<std::string> ExchangeLabels;
  std::string Enlarged;
  std::string Reduced;
  bool CarryAsked = false; // field 517 was shown after the first Return (multiplication)
  std::string Carried;     // typed into 517
};

class Pupil {
public:
  explicit Pupil(RecordingHost &host) : host_(host) {}

  // Solves the task with the term engine and starts its written calculation in a fresh
  // Actionbox, as the tool does after "=": the close of whatever ran before, then the reset.
  void Start(const std::string &task) {
    arithmetic::ResetTermState();
    arithmetic::TermGlobals().WorkMode = arithmetic::kWorkModeWrittenArithmetic;
    arithmetic::WrittenGlobals().ActionBoxCells.clear();
    const arithmetic::TermCheckResult check = arithmetic::CheckTermSyntax(QString::fromStdString(task));
    ASSERT_EQ(check.Rejected, 0) << task << ": " << check.Message.toStdString();
    host_.CloseArithmeticInput();
    arithmetic::ClearWrittenCalcState();
    arithmetic::ResetWrittenCalculation();
  }

  // Reads the step, types the answer into 504 and presses Return; when that shows field
  // 517 (a multiplication's product plus the noted carry), types it and presses Return
  // again; when the fields of the written digit and the noted carry show, types them and
  // presses Return again.
  PupilStep Answer(const std::string &answer, const std::string &written = {}, const std::string &noted = {},
                   const std::string &carried = {}) {
    using namespace arithmetic;
    PupilStep step;
    step.Prompt = host_.StatusText;
    step.Label = host_.Control(ControlCaption).Text;
    step.Answer = answer;
    host_.Type(ControlAnswer, answer);
    HandleCalcReturnKey();
    if (host_.Shown(ControlCarryGroup) && host_.Control(ControlCarryToAdd).Text.empty()) {
      step.CarryAsked = true;
      step.Carried = carried;
      host_.Type(ControlCarryToAdd, carried);
      HandleCalcReturnKey();
    }
    if (host_.Shown(ControlSplitGroup) && host_.Control(ControlWrittenDigit).Text.empty()) {
      step.SplitAsked = true;
      step.Written = written;
      step.Noted = noted;
      host_.Type(ControlWrittenDigit, written);
      host_.Type(ControlNotedCarry, noted);
      HandleCalcReturnKey();
    }
    Log.push_back(step);
    return step;
  }

  // Reads the exchange row, types the enlarged figure into 518 (unless empty: the later
  // steps of a run of zeros keep it) and the reduced figure into 505, and presses Return
  // in 505.
  PupilStep Exchange(const std::string &enlarged, const std::string &reduced) {
    using namespace arithmetic;
    PupilStep step;
    step.Prompt = host_.StatusText;
    step.Label = host_.Control(ControlCaption).Text;
    for (const int label : {ControlExchangeFrom, ControlExchangeTo, ControlLendFrom, ControlLendTo}) {
      step.ExchangeLabels.push_back(host_.Control(label).Text);
    }
    step.Enlarged = enlarged;
    step.Reduced = reduced;
    if (!enlarged.empty()) {
      host_.Type(ControlBorrowNew, enlarged);
    }
    host_.Type(ControlBorrowLend, reduced);
    HandleCalcReturnKey();
    Log.push_back(step);
    return step;
  }

  // A division's quotient step: types the partial dividend into 502 when the field is
  // shown (when the step gives it, label 554 shows it instead), the quotient digit into 508,
  // and presses Return.
  PupilStep Quotient(const std::string &partial, const std::string &digit) {
    using namespace arithmetic;
    PupilStep step;
    step.Prompt = host_.StatusText;
    step.Label =
        host_.Shown(ControlPartialDividend) ? std::string() : host_.Control(ControlDivisionSpare).Text;
    step.Answer = digit;
    if (host_.Shown(ControlPartialDividend)) {
      host_.Type(ControlPartialDividend, partial);
    }
    host_.Type(ControlQuotientDigit, digit);
    HandleCalcReturnKey();
    Log.push_back(step);
    return step;
  }

  std::vector<PupilStep> Log;

private:
  RecordingHost &host_;
};

// A fresh engine, host and term state for every test.
class WrittenCalcTest : public ::testing::Test {
protected:
  void SetUp() override {
    arithmetic::ResetTermState();
    arithmetic::ResetWrittenState();
    arithmetic::SetWrittenCalcHost(&Host);
  }
  void TearDown() override {
    arithmetic::SetWrittenCalcHost(nullptr);
    arithmetic::ResetWrittenState();
    arithmetic::ResetTermState();
  }

  arithmetic::WrittenCalcState &State() { return arithmetic::WrittenGlobals(); }

  // Cells of the Actionbox as "x,y,size:text".
  std::vector<std::string> Cells() const {
    std::vector<std::string> cells;
    for (const auto &cell : arithmetic::WrittenGlobals().ActionBoxCells) {
      cells.push_back(std::to_string(cell.X) + "," + std::to_string(cell.Y) + "," +
                      std::to_string(cell.FontSize) + ":" + cell.Text);
    }
    return cells;
  }

  // Starts the task and works its steps to the close, each with `answerStep(step, last)`:
  // every step finds the calculation running, and the last one closes it once.
  template <typename Step, typename AnswerStep>
  void WorkToTheClose(const std::string &task, const std::vector<Step> &steps, AnswerStep answerStep) {
    Learner.Start(task);
    const int closesBefore = Host.Closes;
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(i + 1));
      ASSERT_NE(State().WrittenCalcStage, arithmetic::StageIdle);
      answerStep(steps[i], i + 1 == steps.size());
    }
    EXPECT_EQ(Host.Closes, closesBefore + 1);
    EXPECT_EQ(State().WrittenCalcStage, arithmetic::StageIdle);
  }

  RecordingHost Host;
  Pupil Learner{Host};
};

} // namespace writtentest
