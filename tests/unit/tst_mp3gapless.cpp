// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the encoder delay and padding from the head of real MP3 files, made at test time by
// ffmpeg and lame from a 2 s tone (both are test dependencies, scripts/install-deps).
#include "playback/Mp3GaplessInfo.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// True only when the program started, ended within a minute and returned 0. The exit status is
// tested before the code because a crashed process has no meaningful exit code.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty bytes as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Spreads the value over four bytes, seven bits in each with the top bit clear, most significant
// first. 352 is 2 * 128 + 96 and becomes 00 00 02 60. Bits above the 28th are dropped.
QByteArray syncSafe(quint32 value)
{
    QByteArray out(4, 0);
    for (int i = 3; i >= 0; --i, value >>= 7)
        out[i] = char(value & 0x7f);
    return out;
}

// An ID3v2.3 tag holding one comment "iTunSMPB" with the given text, in UTF-16 as iTunes
// writes it, and some padding.
QByteArray id3WithSmpb(const QString &text)
{
    // The literal is split after \x01 because the "e" of "eng" is itself a hex digit and would be
    // read as part of the escape.
    QByteArray body("\x01"
                    "eng",
                    4);
    // Each string carries its own byte order mark, and its units are written little-endian to
    // match it whatever the host's order.
    auto utf16 = [](const QString &s) {
        QByteArray out("\xff\xfe", 2);
        for (QChar c : s) {
            char pair[2];
            qToLittleEndian(c.unicode(), pair);
            out.append(pair, 2);
        }
        return out;
    };
    // Two zero bytes end the description, one UTF-16 unit; the text after it runs to the end of
    // the frame and needs no terminator.
    body += utf16(QStringLiteral("iTunSMPB")) + QByteArray(2, 0) + utf16(text);
    QByteArray frame("COMM");
    char size[4];
    // In ID3v2.3 a frame's size is a plain big-endian number; only the size in the tag's header
    // below is sync-safe.
    qToBigEndian(quint32(body.size()), size);
    frame.append(size, 4).append(QByteArray(2, 0)).append(body);
    // The padding is added before the tag's size is taken, so that size counts it. The ten header
    // bytes are not counted.
    frame += QByteArray(300, 0);
    // The length of 6 is given because the literal holds a zero byte, where a plain C string would
    // end.
    return QByteArray("ID3\x03\x00\x00", 6) + syncSafe(quint32(frame.size())) + frame;
}

} // namespace

// The temporary directory holds the tone, the cover and every encoded file, and goes with the test
// object.
class Mp3GaplessTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Counts up over the data rows so that each encodes to a new file name; ffmpeg does not
    // overwrite an existing file unasked.
    int m_row = 0;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void readsWhatTheEncoderRecorded_data();
    void readsWhatTheEncoderRecorded();
    void theHeadNeededCoversTheTagAndTheFirstFrame();
};

// Runs once before the tests; if it fails, Qt Test runs none of them. Every encoded row starts
// from this stereo tone of 2 * 44100 = 88200 samples per channel.
void Mp3GaplessTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(run(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                  QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=2:sample_rate=44100"),
                  QStringLiteral("-ac"), QStringLiteral("2"), path(QStringLiteral("tone.wav"))}),
             "ffmpeg is needed (scripts/install-deps)");
}

void Mp3GaplessTest::readsWhatTheEncoderRecorded_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // %in and %out stand for the files
    QTest::addColumn<QByteArray>("prefix");     // put before the encoded file
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<qint64>("leading");
    QTest::addColumn<qint64>("original");
    QTest::addColumn<int>("rate");

    const QString ffmpeg = QStringLiteral("ffmpeg");
    const QStringList ffmpegIn{QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-i"),
                               QStringLiteral("%in")};
    // LAME's 576 samples of delay plus the decoder's 529 come before the 88,200 of the tone.
    QTest::newRow("ffmpeg LAME, CBR 192 kb/s (Info frame)")
        << ffmpeg << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-b:a", "192k", "%out"} << QByteArray() << true
        << qint64(1105) << qint64(88200) << 44100;
    QTest::newRow("ffmpeg LAME, VBR (Xing frame)")
        << ffmpeg << ffmpegIn + QStringList{"-c:a", "libmp3lame", "-q:a", "4", "%out"} << QByteArray() << true
        << qint64(1105) << qint64(88200) << 44100;
    // ffmpeg resamples the tone here, so the original length follows the new rate: 2 s * 48000 =
    // 96000. The leading 1105 is a count of samples and stays the same.
    QTest::newRow("ffmpeg LAME, 48 kHz") << ffmpeg << ffmpegIn + QStringList{"-ar",  "48000", "-c:a", "libmp3lame",
                                                                             "-b:a", "128k",  "%out"}
                                         << QByteArray() << true << qint64(1105) << qint64(96000) << 48000;
    QTest::newRow("ffmpeg LAME, 22.05 kHz (MPEG-2, 576 samples a frame)")
        << ffmpeg << ffmpegIn + QStringList{"-ar", "22050", "-c:a", "libmp3lame", "-b:a", "64k", "%out"} << QByteArray()
        << true << qint64(1105) << qint64(44100) << 22050;
    QTest::newRow("lame") << QStringLiteral("lame") << QStringList{"--quiet", "-b", "192", "%in", "%out"}
                          << QByteArray() << true << qint64(1105) << qint64(88200) << 44100;
    QTest::newRow("lame with a large ID3 tag in front (a cover)")
        << QStringLiteral("lame")
        << QStringList{"--quiet", "-b", "192", "--tt", "Tone", "--ti", "%cover", "%in", "%out"} << QByteArray() << true
        << qint64(1105) << qint64(88200) << 44100;
    // With -t lame writes no info frame, so the numbers can come only from the comment. They are
    // hexadecimal: 451 is 1105, 227 is 551 and 15888 is 88200, together 89856, or 78 whole frames
    // of 1152.
    QTest::newRow("iTunSMPB comment, no info frame")
        << QStringLiteral("lame") << QStringList{"--quiet", "-t", "-b", "192", "%in", "%out"}
        << id3WithSmpb(QStringLiteral(" 00000000 00000451 00000227 0000000000015888 00000000 00000000")) << true
        << qint64(0x451) << qint64(0x15888) << 44100;
    // The same encoding as the row above without the tag. In rows with nothing recorded the last
    // three columns are fillers that are never compared.
    QTest::newRow("no info frame: loops as it is")
        << QStringLiteral("lame") << QStringList{"--quiet", "-t", "-b", "192", "%in", "%out"} << QByteArray() << false
        << qint64(0) << qint64(0) << 0;
    QTest::newRow("shine through ffmpeg: an info frame with no delay recorded")
        << ffmpeg << ffmpegIn + QStringList{"-c:a", "libshine", "-b:a", "192k", "%out"} << QByteArray() << false
        << qint64(0) << qint64(0) << 0;
    QTest::newRow("WAV") << ffmpeg << ffmpegIn + QStringList{"%out.wav"} << QByteArray() << false << qint64(0)
                         << qint64(0) << 0;
}

void Mp3GaplessTest::readsWhatTheEncoderRecorded()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, prefix);
    QFETCH(bool, recorded);
    QFETCH(qint64, leading);
    QFETCH(qint64, original);
    QFETCH(int, rate);

    const QString out = path(QStringLiteral("row%1.mp3").arg(++m_row));
    // A 200 KB picture for the tag: the first frame lies far into the file.
    const QString cover = path(QStringLiteral("cover.jpg"));
    // Made by the first row and reused by the later ones. The block closes the file, which flushes
    // it, before an encoder reads it.
    if (!QFile::exists(cover)) {
        QFile file(cover);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromHex("ffd8ffe000104a46494600") + QByteArray(200 * 1024, '\x11'));
    }
    // Follows the file the encoder really writes, since the WAV row adds an ending from which
    // ffmpeg picks the format.
    QString written = out;
    for (QString &argument : arguments) {
        if (argument == QLatin1String("%out.wav"))
            written = argument = out + QStringLiteral(".wav");
        else if (argument == QLatin1String("%out"))
            argument = out;
        else if (argument == QLatin1String("%in"))
            argument = path(QStringLiteral("tone.wav"));
        else if (argument == QLatin1String("%cover"))
            argument = cover;
    }
    QVERIFY2(run(program, arguments), qPrintable(program + QStringLiteral(" failed")));
    const QByteArray file = prefix + readAll(written);
    QVERIFY(!file.isEmpty());

    // Two steps, as for a caller that has not read the whole file: the first ten bytes tell how
    // much head is needed, then only that much is parsed. An answer too small for the cover's tag
    // would fail that row.
    const QByteArray head = file.left(Mp3GaplessInfo::headBytesNeeded(file.left(10)));
    const auto info = Mp3GaplessInfo::read(head);
    QCOMPARE(info.has_value(), recorded);
    // Must come before the lines below, which dereference the optional.
    if (!recorded)
        return;
    QCOMPARE(info->leadingSamples, leading);
    QCOMPARE(info->originalSamples, original);
    QCOMPARE(info->sampleRate, rate);
    // The info frame names its encoder, "Lavc" when ffmpeg drove the library. The row with a
    // prefix is exempt, as its numbers come from the comment.
    QVERIFY2(info->encoder.startsWith(program == QLatin1String("lame") ? "LAME" : "Lavc") || !prefix.isEmpty(),
             info->encoder.constData());
    // A head cut short of the record tells nothing.
    QVERIFY(!Mp3GaplessInfo::read(head.left(40)).has_value());
}

void Mp3GaplessTest::theHeadNeededCoversTheTagAndTheFirstFrame()
{
    // Only the tag's length matters here: 10 header bytes, a frame of 10 + 42 and 300 of padding
    // make 362, so the answer must exceed 362 + 2881 = 3243.
    QByteArray tag = id3WithSmpb(QStringLiteral(" 0 1 2 3"));
    const qint64 tagBytes = tag.size();
    QVERIFY(Mp3GaplessInfo::headBytesNeeded(tag.left(10)) > tagBytes + 2881);
    // Without a tag, or without any bytes at all, the same minimum still has to be asked for.
    QVERIFY(Mp3GaplessInfo::headBytesNeeded(QByteArray("RIFF....WAVE")) >= 2881);
    QVERIFY(Mp3GaplessInfo::headBytesNeeded(QByteArray()) >= 2881);
    // A tag that claims more than is sane is not read through.
    QByteArray huge = QByteArray("ID3\x03\x00\x00", 6) + QByteArray::fromHex("7f7f7f7f");
    // Four bytes of 7f are the largest sync-safe size, 2^28 - 1 or nearly 256 MiB, while the
    // answer must stay within 17 MiB.
    QVERIFY(Mp3GaplessInfo::headBytesNeeded(huge) <= 17 * 1024 * 1024);
    // Just the ten header bytes exist, so the claimed size points far beyond the data.
    QVERIFY(!Mp3GaplessInfo::read(huge).has_value());
}

// Needs no display: the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(Mp3GaplessTest)
#include "tst_mp3gapless.moc"
