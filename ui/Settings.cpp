/*
 * Keeps the window's state between runs through one table of settings, each with its key, a
 * function that reads it from the window and one that writes it back. Restore, Save and Reset are
 * loops over that table. Restore works in two passes, split by AfterStartUp, and notes each start
 * value before writing a kept one over it; Reset writes those notes back, so both passes have to
 * come before it.
 */
#include "ui/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QMainWindow>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>

#include "ui/FolderKeepingDesktop.h"
#include "ui/Form1Layout.h"
#include "ui/IntSpinBox.h"
#include "ui/RecentFiles.h"
#include "ui/SessionsPage.h"

namespace quindo::ui {

namespace {

using Targets = SettingsTargets;

// A whole number of the value, or nothing where it holds none.
std::optional<int> IntOf(const QVariant& value) {
  bool ok = false;
  const int number = value.toInt(&ok);
  return ok ? std::optional<int>(number) : std::nullopt;
}

template <typename Box>
SettingField SpinBoxField(const char* key, Box* Form1Controls::*box) {
  // Holds a pointer to the member, not to a box, so the one table serves whichever window the
  // targets name.
  return {key, false, [box](const Targets& t) { return QVariant((t.Controls.*box)->value()); },
          [box](const Targets& t, const QVariant& value) {
            if (const auto number = IntOf(value)) (t.Controls.*box)->setValue(*number);
          }};
}

SettingField CheckBoxField(const char* key, QCheckBox* Form1Controls::*box) {
  // toBool also takes stored text: "false" and "0" are off.
  return {key, false, [box](const Targets& t) { return QVariant((t.Controls.*box)->isChecked()); },
          [box](const Targets& t, const QVariant& value) { (t.Controls.*box)->setChecked(value.toBool()); }};
}

// The session's money in cents and its games, as a list of five: bankroll,
// bet, games, win goal and stop-loss (-1 for none).
QVariant SessionOf(const Targets& t) {
  const std::optional<SessionSetup> setup = t.Sessions.ReadFields().Setup;
  // While the fields hold no session there is nothing to store: Save skips the key, and the
  // session stored before stays.
  if (!setup) return {};
  return QVariantList{QVariant::fromValue(setup->BankrollCents), QVariant::fromValue(setup->BetCents),
                      QVariant::fromValue(setup->Games), QVariant::fromValue(setup->StopWinCents.value_or(-1)),
                      QVariant::fromValue(setup->StopLossCents.value_or(-1))};
}

void ShowSession(const Targets& t, const QVariant& value) {
  const QVariantList fields = value.toList();
  // A list of three has no limits in it: 10000, 100, 1000 is a bankroll of 10000 cents, a bet of
  // 100 and 1000 games, without win goal or stop-loss.
  if (fields.size() != 3 && fields.size() != 5) return;
  SessionSetup setup(fields[0].toLongLong(), fields[1].toLongLong(), fields[2].toLongLong());
  if (fields.size() == 5) {
    const auto optionalCents = [](const QVariant& field) {
      const qlonglong cents = field.toLongLong();
      // Zero stays an amount; only a negative number means none.
      return cents >= 0 ? std::optional<std::int64_t>(cents) : std::nullopt;
    };
    setup.StopWinCents = optionalCents(fields[3]);
    setup.StopLossCents = optionalCents(fields[4]);
  }
  // An entry that is no number reads as 0, so the setup is checked as a whole before any field is
  // touched.
  if (SessionSetupError(setup).empty()) t.Sessions.ShowSetup(setup);
}

}  // namespace

const std::vector<SettingField>& SettingFields() {
  using C = Form1Controls;
  // Built at the first call and unchanged from then on: WindowSettings matches starts_ to it by
  // index, and the settings are written in this order.
  static const std::vector<SettingField> fields = {
      SpinBoxField("play/pool", &C::PoolEdit),
      SpinBoxField("play/draw", &C::DrawEdit),
      SpinBoxField("play/spots", &C::SpotEdit),
      SpinBoxField("play/gamesPerSet", &C::GamesPerSpots),
      CheckBoxField("play/fillRandomly", &C::RandomFill),
      {"play/gamesToPlay", false, [](const Targets& t) { return QVariant(t.Controls.NbrgamesItems->checkedId()); },
       [](const Targets& t, const QVariant& value) {
         const auto index = IntOf(value);
         // An id without a button, such as the -1 that checkedId gives when none is checked,
         // changes nothing.
         if (QAbstractButton* item = index ? t.Controls.NbrgamesItems->button(*index) : nullptr) item->setChecked(true);
       }},
      {"sessions/session", false, SessionOf, ShowSession},
      SpinBoxField("sessions/count", &C::SessionCountEdit),
      CheckBoxField("sessions/newSpots", &C::SessionRandomSpots),
      {"files/folders", false, [](const Targets& t) { return QVariant(t.Folders.Folders()); },
       [](const Targets& t, const QVariant& value) { t.Folders.SetFolders(value.toMap()); }},
      {"files/recent", false, [](const Targets& t) { return QVariant(t.Recent.Paths()); },
       [](const Targets& t, const QVariant& value) { t.Recent.SetPaths(value.toStringList()); }},
      {"window/page", true, [](const Targets& t) { return QVariant(t.Controls.PageControl1->currentIndex()); },
       [](const Targets& t, const QVariant& value) {
         const auto index = IntOf(value);
         if (index && *index >= 0 && *index < t.Controls.PageControl1->count()) {
           t.Controls.PageControl1->setCurrentIndex(*index);
         }
       }},
      // Its start value is the window's first place and size.
      {"window/geometry", true, [](const Targets& t) { return QVariant(t.Window.saveGeometry()); },
       [](const Targets& t, const QVariant& value) { t.Window.restoreGeometry(value.toByteArray()); }},
  };
  return fields;
}

WindowSettings::WindowSettings(QSettings* store, const SettingsTargets& targets)
    : store_(store), targets_(targets), starts_(SettingFields().size()) {}

void WindowSettings::Restore(bool afterStartUp) {
  const std::vector<SettingField>& fields = SettingFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].AfterStartUp != afterStartUp) continue;
    // Read before the kept value is written, and without a store too, so that Reset has a value to
    // go back to.
    starts_[i] = fields[i].Read(targets_);
    const QVariant kept = store_ != nullptr ? store_->value(QLatin1String(fields[i].Key)) : QVariant();
    if (!kept.isNull()) fields[i].Write(targets_, kept);
  }
}

void WindowSettings::Save() const {
  if (store_ == nullptr) return;
  for (const SettingField& field : SettingFields()) {
    const QVariant value = field.Read(targets_);
    if (!value.isNull()) store_->setValue(QLatin1String(field.Key), value);
  }
  store_->sync();
}

void WindowSettings::Reset() {
  // Removes all keys of the store. The start values below go to the window only and reach the
  // store with the next Save.
  if (store_ != nullptr) store_->clear();
  const std::vector<SettingField>& fields = SettingFields();
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].Write(targets_, starts_[i]);
}

}  // namespace quindo::ui
