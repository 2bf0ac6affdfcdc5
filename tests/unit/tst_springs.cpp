// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Springs.h"

#include <QTest>

class TestSprings : public QObject {
    Q_OBJECT
private slots:
    void springsSettleOnTheirTarget_data()
    {
        QTest::addColumn<QEasingCurve>("curve");
        QTest::addColumn<double>("overshoot"); // the first swing past the target, as a fraction
        // A damped spring overshoots by exp(-pi * zeta / sqrt(1 - zeta^2)).
        QTest::newRow("tab, damping 0.5") << Springs::tab() << 0.163;
        QTest::newRow("standard, damping 0.825") << Springs::standard() << 0.0102;
    }
    void springsSettleOnTheirTarget()
    {
        QFETCH(QEasingCurve, curve);
        QFETCH(double, overshoot);
        QCOMPARE(curve.valueForProgress(0), 0.0);
        QCOMPARE(curve.valueForProgress(1), 1.0);
        double peak = 0;
        for (int i = 0; i <= 1000; ++i)
            peak = std::max(peak, curve.valueForProgress(i / 1000.0));
        QVERIFY2(std::abs(peak - 1 - overshoot) < 0.003, qPrintable(QString::number(peak)));
        QVERIFY(std::abs(curve.valueForProgress(0.999) - 1) < 0.002);
    }

    void durationsFollowTheResponse()
    {
        // The 0.3 s spring with less damping swings for about as long as the slower, stiffer one.
        QVERIFY(Springs::tabDuration() > 500 && Springs::tabDuration() < 800);
        QVERIFY(Springs::standardDuration() > 600 && Springs::standardDuration() < 900);
    }
};

QTEST_GUILESS_MAIN(TestSprings)
#include "tst_springs.moc"
