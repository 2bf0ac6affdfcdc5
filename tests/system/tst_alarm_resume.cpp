// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "alarms/AlarmRinger.h"
#include "alarms/AlarmScheduler.h"
#include "alarms/Alarms.h"

#include "AlarmFixture.h"
#include "LogindMock.h"

#include <QLocale>
#include <QTest>

namespace {

const QList<int> EveryDay{1, 2, 3, 4, 5, 6, 7};

// The inhibitors logind holds, without the "who" (the test binary's name here).
QStringList heldWithoutWho(const LogindMock &logind)
{
    QStringList held;
    for (const QString &line : logind.inhibitors()) {
        QStringList fields = line.split(QLatin1Char('|'));
        if (fields.size() == 4)
            fields.removeAt(1);
        held.append(fields.join(QLatin1Char('|')));
    }
    return held;
}

} // namespace

// The alarms against python3-dbusmock's logind: its sleep inhibitor, and its word on a suspend
// and the resume, while the manual clock stands for the time that passed asleep.
class AlarmResumeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void keepingAwakeHoldsAnInhibitorNamingTheAlarm_data();
    void keepingAwakeHoldsAnInhibitorNamingTheAlarm();
    void aResumePastTheAlarmRingsItOrReportsItMissed_data();
    void aResumePastTheAlarmRingsItOrReportsItMissed();

private:
    std::unique_ptr<LogindMock> m_logind;
};

void AlarmResumeTest::initTestCase()
{
    m_logind = std::make_unique<LogindMock>();
    if (const QString why = m_logind->start(); !why.isEmpty())
        QSKIP(qPrintable(why));
}

void AlarmResumeTest::keepingAwakeHoldsAnInhibitorNamingTheAlarm_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("held");
    QTest::newRow("24 hours") << "de_DE"
                              << "sleep|Alarm at 07:00|block";
    QTest::newRow("12 hours") << "en_US"
                              << "sleep|Alarm at 7:00 AM|block";
}

void AlarmResumeTest::keepingAwakeHoldsAnInhibitorNamingTheAlarm()
{
    QFETCH(QString, locale);
    QFETCH(QString, held);
    QLocale::setDefault(QLocale(locale));
    AlarmFixture f(utc("2026-01-05T05:00:00")); // 06:00 in Berlin
    f.open([this] { return m_logind->bus(); });
    const QString id = f.add(7, 0, EveryDay);
    QTest::qWait(200);
    QCOMPARE(heldWithoutWho(*m_logind), QStringList());

    f.alarms->setKeepsAwake(true);
    QTRY_COMPARE(heldWithoutWho(*m_logind), QStringList{held});
    // Turned off, the alarm no longer needs the computer awake.
    f.alarms->setOn(id, false);
    QTRY_COMPARE(heldWithoutWho(*m_logind), QStringList());
    f.alarms->setOn(id, true);
    QTRY_COMPARE(heldWithoutWho(*m_logind), QStringList{held});
    f.alarms->setKeepsAwake(false);
    QTRY_COMPARE(heldWithoutWho(*m_logind), QStringList());
}

void AlarmResumeTest::aResumePastTheAlarmRingsItOrReportsItMissed_data()
{
    QTest::addColumn<int>("lateMinutes");
    QTest::addColumn<bool>("rings");
    QTest::newRow("woken 10 min late") << 10 << true;
    QTest::newRow("woken 2 h late") << 120 << false;
}

void AlarmResumeTest::aResumePastTheAlarmRingsItOrReportsItMissed()
{
    QFETCH(int, lateMinutes);
    QFETCH(bool, rings);
    AlarmFixture f(utc("2026-01-05T05:00:00"));
    f.open([this] { return m_logind->bus(); });
    f.add(7, 0, EveryDay);

    QVERIFY(m_logind->announceSleep(true));
    // Asleep: no timer runs, the wall clock moves on past the alarm.
    f.clock.setNow(utc("2026-01-05T06:00:00").addSecs(lateMinutes * 60));
    QTest::qWait(300);
    QVERIFY2(f.rings.isEmpty() && f.missed.isEmpty(), "nothing happens before the resume");

    QVERIFY(m_logind->announceSleep(false));
    QTRY_COMPARE(f.rings.size() + f.missed.size(), 1);
    f.minutes(0); // the notification goes out from the clock
    QCOMPARE(f.alarms->ringing(), rings);
    QCOMPARE(f.center.presented.size(), 1);
    QCOMPARE(f.audio.isPlaying(), rings);
    const NotificationRequest shown = f.center.presented.constLast().request;
    if (rings) {
        // Gently: from silence, rising along its fade.
        QCOMPARE(shown.identifier, AlarmRinger::NotificationId);
        QVERIFY(f.levelIn(0.05) < 1e-3);
        QVERIFY(f.levelIn(60) > 0.0 && f.levelIn(60) < f.levelIn(240));
    } else {
        QCOMPARE(shown.identifier, AlarmRinger::MissedNotificationId);
    }
    QCOMPARE(f.alarms->scheduler()->nextRing(), utc("2026-01-06T06:00:00"));
}

QTEST_MAIN(AlarmResumeTest)
#include "tst_alarm_resume.moc"
