// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The AAC priming of M4A files, made at test time by ffmpeg from a 2 s sound: a file with an edit
// list is left to the demuxer, one without is trimmed by its iTunSMPB comment, and one with
// neither loops as decoded.
#include "playback/Mp4GaplessInfo.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <taglib/mp4file.h>
#include <taglib/mp4tag.h>

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

class Mp4GaplessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_source = m_dir.filePath(QStringLiteral("source.wav"));
        QVERIFY(
            run(QStringLiteral("ffmpeg"),
                {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                 QStringLiteral("-i"), QStringLiteral("sine=frequency=300:duration=2:sample_rate=44100"), m_source}));
    }

    void readsThePrimingWhereTheDemuxerDoesNot_data()
    {
        QTest::addColumn<bool>("editList");
        QTest::addColumn<QString>("smpb");
        QTest::addColumn<qint64>("leading"); // -1: nothing to trim here
        QTest::addColumn<qint64>("original");
        QTest::addColumn<quint32>("timescale"); // 0: as encoded; else written over the media header's

        const QString smpb = QStringLiteral(" 00000000 00000400 00000388 0000000000015888 00000000 00000000");
        QTest::newRow("edit list: the demuxer trims") << true << smpb << qint64(-1) << qint64(0) << 0u;
        QTest::newRow("no edit list, iTunSMPB") << false << smpb << qint64(1024) << qint64(88200) << 0u;
        QTest::newRow("no edit list, no record") << false << QString() << qint64(-1) << qint64(0) << 0u;
        QTest::newRow("a record that is not hex")
            << false << QStringLiteral(" 0 zz yy xx") << qint64(-1) << qint64(0) << 0u;
        // A timescale past 2^31 read as a sample rate went negative.
        QTest::newRow("a timescale no sound has") << false << smpb << qint64(-1) << qint64(0) << 0x80000000u;
    }
    void readsThePrimingWhereTheDemuxerDoesNot()
    {
        QFETCH(bool, editList);
        QFETCH(QString, smpb);
        QFETCH(qint64, leading);
        QFETCH(qint64, original);
        QFETCH(quint32, timescale);
        const QString path = m_dir.filePath(QStringLiteral("%1.m4a").arg(QTest::currentDataTag()));
        QStringList arguments{
            QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"), QStringLiteral("-i"), m_source,
            QStringLiteral("-c:a"),      QStringLiteral("aac")};
        if (!editList)
            arguments << QStringLiteral("-use_editlist") << QStringLiteral("0");
        QVERIFY(run(QStringLiteral("ffmpeg"), arguments << path));
        if (!smpb.isEmpty()) {
            const QByteArray encoded = QFile::encodeName(path);
            TagLib::MP4::File file(encoded.constData());
            file.tag()->setItem("----:com.apple.iTunes:iTunSMPB",
                                TagLib::StringList(TagLib::String(smpb.toUtf8().constData(), TagLib::String::UTF8)));
            QVERIFY(file.save());
        }
        if (timescale != 0) {
            QFile patched(path);
            QVERIFY(patched.open(QIODevice::ReadWrite));
            const QByteArray bytes = patched.readAll();
            const qsizetype mdhd = bytes.indexOf("mdhd");
            QVERIFY(mdhd > 0 && bytes.at(mdhd + 4) == 0); // version 0: the timescale follows two 32-bit times
            QVERIFY(patched.seek(mdhd + 4 + 12));
            const quint32 bigEndian = qToBigEndian(timescale);
            patched.write(reinterpret_cast<const char *>(&bigEndian), 4);
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        file.seek(7);
        const auto info = readMp4GaplessInfo(&file);
        QCOMPARE(file.pos(), 7); // the caller's position is kept
        if (leading < 0) {
            QVERIFY(!info);
            return;
        }
        QVERIFY(info);
        QCOMPARE(info->leadingSamples, leading);
        QCOMPARE(info->originalSamples, original);
        QCOMPARE(info->sampleRate, 44100);
    }

    // Other formats and damaged boxes read as nothing to trim.
    void otherBytesReadAsNothing()
    {
        QFile wav(m_source);
        QVERIFY(wav.open(QIODevice::ReadOnly));
        QVERIFY(!readMp4GaplessInfo(&wav));
        // A box that claims to be larger than the file, and one of size 0 nested in itself.
        QByteArray bytes = QByteArray::fromHex("7fffffff6d6f6f76") + QByteArray(32, 0);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QVERIFY(!readMp4GaplessInfo(&buffer));
        QByteArray nested = QByteArray::fromHex("000000006d6f6f76000000006d6f6f76");
        QBuffer nestedBuffer(&nested);
        nestedBuffer.open(QIODevice::ReadOnly);
        QVERIFY(!readMp4GaplessInfo(&nestedBuffer));
    }

private:
    QTemporaryDir m_dir;
    QString m_source;
};

QTEST_GUILESS_MAIN(Mp4GaplessTest)
#include "tst_mp4gapless.moc"
