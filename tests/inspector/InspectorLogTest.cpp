#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "companion/inspector/InspectorModel.h"
#include "host/KZCommonUI/KZTelemetryConstants.h"
#include "host/KZFoundation/KZConstants.h"

namespace {

using Kind = InspectorEvent::Kind;

void traceTo(InspectorLog& log, const QString& name, const QString& text = {}) {
  log.record(KZTraceRecord{KZTraceLevel::Info, {}, name, text});
}

void turn() {
  QCoreApplication::processEvents();
}

TEST(InspectorEvent, TelemetryIsAKindOfItsOwn) {
  const Dictionary values{{TelemetryKey_FeatureName, "Click"}, {TelemetryKey_Boolean, "yes"}};
  const auto event = InspectorEvent::of(
      CommandToHost{static_cast<KZCommand>(23), Dictionary{{TelemetryKey_Values, values}}});
  EXPECT_EQ(event.kind, Kind::Telemetry);
  EXPECT_EQ(event.title().toStdString(), "Click");
  EXPECT_TRUE(event.content.contains("\"yes\""));
  const auto empty = InspectorEvent::of(CommandToHost{static_cast<KZCommand>(23)});
  EXPECT_EQ(empty.title().toStdString(), "KZCmdWriteTelemetry");
}

TEST(InspectorEvent, LongContentIsCutVisibly) {
  const QString odd = QString::fromUtf8("😀").repeated(100'000);
  for (const QString& text : {QString(1'000'000, u'x'), odd, QStringLiteral("x") + odd}) {
    const auto event = InspectorEvent::of(KZTraceRecord{KZTraceLevel::Info, {}, QString(5000, u'n'), text});
    EXPECT_LE(event.content.size() * 2, InspectorEvent::mostBytes);
    EXPECT_TRUE(event.content.endsWith(QStringLiteral("… (cut; %1 characters in all)").arg(text.size())));
    EXPECT_LT(event.name.size(), 500);
    EXPECT_TRUE(event.content.isValidUtf16());
  }
}

TEST(InspectorEvent, AddressesKeepTheirPlaceOnly) {
  const auto event =
      InspectorEvent::of(AddressRequest{"https://ada:s3cret@example.com/in?state=s3cret#token=s3cret"});
  EXPECT_EQ(event.content.toStdString(), "https://example.com/in");
}

TEST(InspectorEvent, WhatIsNestedDeeplyIsShownAsItIs) {
  const QString deep = QString(900, u'[') + QStringLiteral("1,").repeated(10'000) + u'1' + QString(900, u']');
  const auto event = InspectorEvent::of(KZTraceRecord{KZTraceLevel::Info, {}, {}, deep});
  EXPECT_EQ(event.wholeContent(), deep);
}

TEST(InspectorLog, IsBoundedByNumberAndByBytes) {
  InspectorLog log;
  InspectorModel model(&log);
  for (const qsizetype length : {qsizetype{10}, qsizetype{20'000}}) {
    const QString text(length, u'x');
    for (int number = 0; number < 25'000; ++number) {
      traceTo(log, QString::number(number), text);
      if (number % 100 == 0) turn();
    }
    turn();
    qsizetype bytes = 0;
    for (const auto& event : log.events()) bytes += event->bytes();
    EXPECT_LE(qsizetype(log.events().size()), InspectorLog::mostEvents);
    EXPECT_LE(bytes, InspectorLog::mostBytes);
    EXPECT_GT(
        qMax(double(log.events().size()) / InspectorLog::mostEvents, double(bytes) / InspectorLog::mostBytes),
        0.95);
    EXPECT_EQ(log.events().back()->name, "24999");
    EXPECT_EQ(model.rowCount(), int(log.events().size()));
    EXPECT_EQ(model.eventAt(0), log.events().front());
  }
}

TEST(InspectorLog, ABurstInOneTurnIsOneInsertAndBoundedToo) {
  InspectorLog log;
  InspectorModel model(&log);
  const QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
  for (int number = 0; number < InspectorLog::mostEvents + 500; ++number) {
    traceTo(log, QString::number(number));
  }
  turn();
  EXPECT_EQ(inserts.size(), 1);
  EXPECT_EQ(model.rowCount(), InspectorLog::mostEvents);
  EXPECT_EQ(model.eventAt(0)->name, "500");
}

TEST(InspectorLog, TakesEventsFromManyThreadsInTheirOrder) {
  InspectorLog log;
  std::vector<std::unique_ptr<QThread>> workers;
  for (int worker = 0; worker < 4; ++worker) {
    workers.emplace_back(QThread::create([&log, worker] {
      for (int number = 0; number < 500; ++number)
        traceTo(log, QString::number(worker), QString::number(number));
    }));
    workers.back()->start();
  }
  for (const auto& worker : workers) worker->wait();
  turn();
  ASSERT_EQ(log.events().size(), 2000U);
  int next[4] = {};
  quint64 serial = 0;
  for (const auto& event : log.events()) {
    EXPECT_EQ(event->content.toInt(), next[event->name.toInt()]++);
    EXPECT_LT(std::exchange(serial, event->serial), event->serial);
  }
}

TEST(InspectorModel, ShowsWhatItsFilterAccepts) {
  InspectorLog log;
  InspectorModel model(&log);
  log.record(CommandToPlugin{static_cast<KZCommand>(2)});
  log.record(StoreChange{"siteName", "old.example", "new.example"});
  log.record(NotificationToPlugin{static_cast<KZNotify>(8), Dictionary{{"word", "Updates"}}});
  traceTo(log, "A::b", QString(40'000, u'x') + "in the middle");
  turn();
  struct Row {
    InspectorFilter filter;
    QStringList titles;
  };
  const Row rows[] = {
      {{{}, ""}, {"2 KZCmdShowPreference", "siteName", "8 KZNotifyCheckForUpdatesDone", "A::b"}},
      {{{Kind::Trace, Kind::CommandToPlugin}, ""}, {"siteName", "8 KZNotifyCheckForUpdatesDone"}},
      {{{}, "UPDATES"}, {"8 KZNotifyCheckForUpdatesDone"}},
      {{{}, "\"word\""}, {"8 KZNotifyCheckForUpdatesDone"}},
      {{{}, "2 kz"}, {"2 KZCmdShowPreference"}},
      {{{}, "old.example"}, {"siteName"}},
      {{{Kind::StoreWrite}, "old.example"}, {}},
      {{{}, ".*"}, {}},
  };
  for (const Row& row : rows) {
    model.setFilter(row.filter);
    QStringList titles;
    for (const auto& event : model.events()) titles.append(event->title());
    EXPECT_EQ(titles, row.titles) << qPrintable(row.filter.text);
  }
}

TEST(InspectorModel, ALineIsOneLineOfFourColumns) {
  InspectorLog log;
  InspectorModel model(&log);
  traceTo(log, "A::b", QString::fromUtf8("one\ntwo\r\tthree\u2028four"));
  log.record(WarningShown{"a\tb\nc", "d"});
  log.record(KeychainChange{"zoe", KeychainChange::Kind::Removed});
  turn();
  EXPECT_TRUE(model.lineAt(0).endsWith("\tTrace\tA::b\tone two  three four")) << qPrintable(model.lineAt(0));
  EXPECT_TRUE(model.lineAt(1).endsWith("\tWarning\ta b c\td")) << qPrintable(model.lineAt(1));
  EXPECT_TRUE(model.lineAt(2).endsWith("\tKeychain\tzoe\tremoved")) << qPrintable(model.lineAt(2));
}

TEST(InspectorModel, APauseKeepsItsRowsAndCountsWhatComes) {
  InspectorLog log;
  InspectorModel model(&log);
  traceTo(log, "read");
  turn();
  model.setFlow(InspectorModel::Flow::Paused);
  QSignalSpy missed(&model, &InspectorModel::missed);
  for (int number = 0; number < InspectorLog::mostEvents + 10; ++number) {
    traceTo(log, QString::number(number));
    if (number == 4) turn();
  }
  turn();
  EXPECT_EQ(missed.takeFirst().at(0).value<qsizetype>(), 5);
  ASSERT_EQ(model.rowCount(), 1);
  EXPECT_EQ(model.eventAt(0)->name, "read");
  model.setFilter({.hidden = {}, .text = "9"});
  EXPECT_EQ(model.rowCount(), 0) << "a filter does not let in what the pause keeps out";
  model.setFilter({});
  model.setFlow(InspectorModel::Flow::Live);
  EXPECT_EQ(model.rowCount(), int(log.events().size()));
  log.clear();
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
