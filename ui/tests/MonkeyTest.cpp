// A seeded monkey on the real window: random clicks anywhere in it, key
// presses, typing, page changes, runs started, stopped and closed, dialogs
// answered at random. Nothing may crash, and the game state's invariants
// must hold whenever no setup step is half-way. The seed is printed; set
// QUINDO_MONKEY_SEED to replay a failure.
//
// One field is let off between steps: HitCount belongs to the latest game,
// and a setup step that lowers the spots leaves it above the new spot count
// until the next game. The final check follows a fresh game and is strict.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QCheckBox>
#include <QPushButton>
#include <QSizeGrip>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "Library/Random.h"
#include "engine/GameState.h"
#include "tests/ScriptedDesktop.h"
#include "tests/WindowTest.h"
#include "ui/Form1.h"
#include "ui/IntSpinBox.h"
#include "ui/LinkLabel.h"
#include "ui/SpotBoard.h"

using namespace quindo;

using quindo::ui::TForm1;

namespace {

// The Monkey object runs a chain of zero-delay timer steps in its own event loop; each step tops
// up the scripted dialog answers, does one weighted random action and checks the game state. Its
// actions, the dialog answers and the engine's draws all derive from one seed. The test builds the
// window around it, then verifies that no run is left over and that a fresh game leaves a valid
// state. This constant is the number of steps.
constexpr int kSteps = 10'000;

// The text is read as decimal; text that doesn't start with a number gives seed 0, not a clock
// seed.
std::uint64_t MonkeySeed() {
  if (const char* text = std::getenv("QUINDO_MONKEY_SEED")) return std::strtoull(text, nullptr, 10);
  return quindo::SeedRandomFromClock();
}

const std::array<Qt::Key, 24> kKeys = {
    Qt::Key_Left,  Qt::Key_Right,    Qt::Key_Up,       Qt::Key_Down,   Qt::Key_Home,
    Qt::Key_End,   Qt::Key_PageUp,   Qt::Key_PageDown, Qt::Key_Tab,    Qt::Key_Backtab,
    Qt::Key_Space, Qt::Key_Return,   Qt::Key_Escape,   Qt::Key_Backspace, Qt::Key_Delete,
    Qt::Key_0,     Qt::Key_1,        Qt::Key_5,        Qt::Key_9,      Qt::Key_Minus,
    Qt::Key_A,     Qt::Key_Dollar,   Qt::Key_Semicolon, Qt::Key_Comma};

// Drives the window one random action at a time. Each step schedules the
// next before it acts, so that the steps go on at the progress points of a
// run the step starts.
class Monkey : public QObject {
 public:
  Monkey(TForm1& form, ScriptedDesktop& desktop, std::uint64_t seed, const QString& folder)
      : form_(form), desktop_(desktop), random_(seed), folder_(folder) {}

  // Runs every step; returns the first broken invariant, or an empty text.
  QString Run() {
    // The loop lives on this stack frame, so loop_ is valid only while exec runs. The first step
    // is queued beforehand and fires once the loop is turning.
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(0, this, [this] { Step(); });
    loop.exec();
    loop_ = nullptr;
    return failure_;
  }

  int RunsStarted() const { return runsStarted_; }

 private:
  // Every choice draws from this one sequence, so adding, removing or reordering a draw changes
  // what an old seed replays.
  std::uint32_t Below(std::uint32_t k) { return random_.Below(k); }
  const quindo::ui::Form1Controls& C() const { return form_.Controls(); }

  void Step() {
    // The last step may run inside a run that an earlier step started. exec can return only after
    // that call unwinds, so the run is asked to stop; no further step is queued.
    if (step_ == kSteps) {
      if (form_.Engine().RunInProgress()) form_.Engine().RequestStop();
      loop_->quit();
      return;
    }
    ++step_;
    QTimer::singleShot(0, this, [this] { Step(); });
    // An earlier action may have closed the window, and most actions need it visible.
    if (!form_.isVisible()) form_.show();
    KeepAnswersReady();
    Act();
    if (!form_.Engine().SetupInProgress()) Check();
  }

  void Check() {
    // Only the first failure is kept, though the steps go on to the end. Steps nested inside a run
    // also advance step_, so the number reported can be later than the step whose action has just
    // returned.
    if (!failure_.isEmpty()) return;
    const std::string broken = CheckInvariants(form_.Engine().State());
    // The exception is matched by its exact text, so rewording that message in CheckInvariants
    // would make the monkey fail.
    if (!broken.empty() && broken != "HitCount out of range") failure_ = QStringLiteral("step %1: %2").arg(step_).arg(QString::fromStdString(broken));
  }

  void KeepAnswersReady() {
    // "Save" writes to the file last loaded: the monkey loads a copy.
    const std::array<QString, 4> choices = {QString(), folder_ + QStringLiteral("/two-payouts.pay"),
                                            folder_ + QStringLiteral("/missing.pay"),
                                            folder_ + QStringLiteral("/saved.pay")};
    // A draw is made only when the queue is empty, so an unused answer stays for the next dialog.
    // The request logs below are emptied to keep them from growing over the whole run.
    if (desktop_.openAnswers.empty()) desktop_.openAnswers.push_back(choices[Below(4)]);
    if (desktop_.saveAnswers.empty()) desktop_.saveAnswers.push_back(choices[Below(4)]);
    if (desktop_.messages.size() > 100) desktop_.messages.clear();
    desktop_.openRequests.clear();
    desktop_.saveRequests.clear();
    desktop_.openedUrls.clear();
  }

  Qt::KeyboardModifiers RandomModifiers() {
    switch (Below(8)) {
      case 0: return Qt::ShiftModifier;
      case 1: return Qt::ControlModifier;
      default: return Qt::NoModifier;
    }
  }

  void Act() {
    // The limits are cumulative: a roll of 57 passes 40 and 55 and lands on ClickCell, which so
    // gets 10 in 100. Rolls 98 and 99 close the window.
    const std::uint32_t roll = Below(100);
    if (roll < 40) return ClickAnywhere();
    if (roll < 55) return PressKey();
    if (roll < 65) return ClickCell();
    if (roll < 73) return ClickButton();
    if (roll < 80) return TypeIntoBox();
    if (roll < 88) return ChoosePage();
    if (roll < 94) return ChooseGames();
    if (roll < 98) return Stop();
    form_.close();
  }

  void ChoosePage() {
    const auto pages = static_cast<std::uint32_t>(C().PageControl1->count());
    C().PageControl1->setCurrentIndex(static_cast<int>(Below(pages)));
  }

  void ClickAnywhere() {
    const QPoint point(static_cast<int>(Below(static_cast<std::uint32_t>(form_.width()))),
                       static_cast<int>(Below(static_cast<std::uint32_t>(form_.height()))));
    QWidget* target = form_.childAt(point);
    if (target == nullptr) target = &form_;
    // Qt's size grip asks the platform window to resize the window, which
    // the offscreen platform may not have made yet: a crash of the test
    // harness, not of the window, and resizing is not what is tested here.
    if (qobject_cast<QSizeGrip*>(target) != nullptr) return;
    Click(target, target->mapFrom(&form_, point));
  }

  void Click(QWidget* target, QPoint at) {
    // Counted before the click, because the click may not return until the run and the steps
    // nested in it are over. Runs started from the keyboard are not counted.
    if (target == C().Play1Btn && target->isEnabled()) ++runsStarted_;
    if (Below(10) == 0) {
      QTest::mouseDClick(target, Qt::LeftButton, RandomModifiers(), at);
    } else {
      QTest::mouseClick(target, Qt::LeftButton, RandomModifiers(), at);
    }
  }

  void PressKey() {
    QWidget* target = QApplication::focusWidget();
    // Focus may be nowhere or in another window; the key then goes to the form.
    if (target == nullptr || target->window() != &form_) target = &form_;
    QTest::keyClick(target, kKeys[Below(kKeys.size())], RandomModifiers());
  }

  void ClickCell() {
    if (!C().StringGrid1->isVisible()) return;
    const int number = static_cast<int>(Below(100));
    const QRect cell = C().StringGrid1->CellRect(number % kBoardColumns, number / kBoardColumns);
    Click(C().StringGrid1, cell.center());
  }

  void ClickButton() {
    // Play1Btn stands twice to double its chance, 2 in 17.
    const std::array<QWidget*, 17> buttons = {
        C().Play1Btn,   C().Play1Btn,   C().ClearBtn,       C().KenoSetupBtn, C().LotomaniaSetupBtn,
        C().LoadBtn,    C().SaveBtn,    C().SaveAsBtn,      C().StopBtn,      C().StaticText1,
        C().RandomFill, C().ExportBtn,  C().AnalyseBtn,     C().SimulateBtn,  C().SessionStopBtn,
        C().SessionExportBtn, C().SessionRandomSpots};
    QWidget* button = buttons[Below(buttons.size())];
    if (button->isVisible()) Click(button, button->rect().center());
  }

  void TypeIntoBox() {
    if (Below(4) == 0) return TypeMoney();
    const std::array<QSpinBox*, 6> boxes = {C().PoolEdit,      C().DrawEdit,        C().SpotEdit,
                                            C().GamesPerSpots, C().SessionGamesEdit, C().SessionCountEdit};
    QSpinBox* box = boxes[Below(boxes.size())];
    if (!box->isVisible() || !box->isEnabled()) return;
    box->setFocus();
    box->selectAll();
    // The values run from -10 to 109, so negative ones are typed too. The cast to int comes before
    // the subtraction, since an unsigned 3 - 10 would wrap to a huge number.
    QTest::keyClicks(box, QString::number(static_cast<int>(Below(120)) - 10));
    // The setup boxes take a typed value over when typing is done.
    if (Below(2) == 0) QTest::keyClick(box, Below(2) == 0 ? Qt::Key_Return : Qt::Key_Tab);
  }

  void TypeMoney() {
    // The list mixes amounts the US format accepts with ones it refuses, such as three decimals or
    // a minus sign.
    const std::array<QString, 8> amounts = {"100",  "$1.00", "0.5", "$5",
                                            "abc",  "0.005", "-5",  "250,000"};
    QLineEdit* edit = Below(2) == 0 ? C().BankrollEdit : C().BetEdit;
    if (!edit->isVisible() || !edit->isEnabled()) return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, amounts[Below(amounts.size())]);
  }

  void ChooseGames() {
    // Mostly short runs; the long ones end through Stop.
    const std::array<int, 10> items = {0, 1, 2, 3, 4, 4, 5, 5, 6, 7};
    QAbstractButton* item = C().NbrgamesItems->button(items[Below(items.size())]);
    // With the page hidden there is nothing to click, so the item is checked directly and the
    // choice still changes.
    if (item->isVisible()) Click(item, item->rect().center());
    else item->setChecked(true);
  }

  void Stop() {
    if (Below(2) == 0) {
      QTest::keyClick(&form_, Qt::Key_Escape);
      return;
    }
    // StopBtn can be clicked only while its page is showing, so that page is brought up first.
    C().PageControl1->setCurrentIndex(1);
    if (C().StopBtn->isVisible()) QTest::mouseClick(C().StopBtn, Qt::LeftButton);
  }

  TForm1& form_;
  ScriptedDesktop& desktop_;
  quindo::RandomSource random_;
  QString folder_;
  QEventLoop* loop_ = nullptr;
  int step_ = 0;
  int runsStarted_ = 0;
  QString failure_;
};

}  // namespace

class MonkeyTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void randomUseKeepsTheWindowSound() {
    const std::uint64_t seed = MonkeySeed();
    std::printf("monkey seed %llu (replay with QUINDO_MONKEY_SEED=%llu)\n",
                static_cast<unsigned long long>(seed), static_cast<unsigned long long>(seed));
    std::fflush(stdout);
    // The monkey closes the only window; without this Qt could quit the application and end the
    // loop early.
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QFile::copy(QStringLiteral(QUINDO_UI_TEST_DATA "/two-payouts.pay"),
                        folder.filePath(QStringLiteral("two-payouts.pay"))));
    ScriptedDesktop desktop;
    TForm1 form(desktop, FormatSettings::UsEnglish());
    // Clock seeding is switched off so that the fixed seed below governs the engine's draws;
    // otherwise a replay would differ.
    form.Engine().SetClockSeeding(false);
    quindo::SeedRandom(seed);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Events are processed until the pool reads 80, so the monkey starts from a settled window.
    QTRY_COMPARE(form.Engine().State().PoolSize, 80);

    Monkey monkey(form, desktop, seed, folder.path());
    const QString failure = monkey.Run();
    std::printf("monkey: %d steps, %d runs started\n", kSteps, monkey.RunsStarted());
    QCOMPARE(failure, QString());
    QVERIFY(!form.Engine().RunInProgress());
    // A monkey that never pressed Play would prove little, so that counts as a failure.
    QVERIFY(monkey.RunsStarted() > 0);
    // isHidden looks at the button's own state; isVisible would also be false merely because
    // another page is showing.
    QVERIFY(form.Controls().StopBtn->isHidden());
    PlayOptions oneGame;
    oneGame.Games = 1;
    form.Engine().Play(oneGame);
    QCOMPARE(QString::fromStdString(CheckInvariants(form.Engine().State())), QString());
  }
};

int main(int argc, char* argv[]) { return RunWindowTests<MonkeyTest>(argc, argv); }

#include "MonkeyTest.moc"
