// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The person's own sounds: which files are added and which refused (with the sentence naming
// them), names from the title tag or the file, covers from the embedded picture or drawn, what
// the preferences keep, files that go missing and come back, watched folders (a link loop among
// them), and that nothing ever deletes a file.
#include "catalogue/CatalogueSounds.h"
#include "catalogue/SoundListModel.h"
#include "library/OwnCoverArt.h"
#include "library/OwnSoundLibrary.h"
#include "library/OwnSoundResolver.h"
#include "library/OwnSoundTags.h"
#include "platform/KeyValueStore.h"
#include "platform/ManualClock.h"

#include "WavFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/wavfile.h>

#include <unistd.h>

namespace {

QByteArray tone()
{
    QByteArray pcm(44100 * 4 / 10, '\0');
    for (int i = 0; i < pcm.size(); i += 2)
        pcm[i] = char((i / 2) % 64);
    return stereo16Wav(pcm, 44100);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// A WAV with an ID3v2 title and a front cover of one colour.
void tagWav(const QString &path, const QString &title, QColor colour)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    const QByteArray encoded = QFile::encodeName(path);
    TagLib::RIFF::WAV::File file(encoded.constData());
    QVERIFY(file.isValid());
    TagLib::ID3v2::Tag *tag = file.ID3v2Tag();
    tag->setTitle(TagLib::String(title.toUtf8().constData(), TagLib::String::UTF8));
    auto *frame = new TagLib::ID3v2::AttachedPictureFrame;
    frame->setMimeType("image/png");
    frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
    frame->setPicture(TagLib::ByteVector(png.constData(), unsigned(png.size())));
    tag->addFrame(frame);
    QVERIFY(file.save());
}

} // namespace

class OwnSoundsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_store = std::make_unique<KeyValueStore>(m_dir->filePath(QStringLiteral("p.ini")));
        QDir().mkpath(folder());
        m_library = makeLibrary();
    }
    void cleanup()
    {
        m_library.reset();
        m_store.reset();
        m_dir.reset();
    }

    // Every file is either added, named by its title tag or its file name, or refused with one
    // sentence that names it; names of any script or character come through whole.
    void filesAreAddedOrRefusedByName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected"); // the name when added, else a piece of the sentence

        QTest::newRow("wav") << "Rain at home.wav" << tone() << "Rain at home";
        QTest::newRow("right-to-left") << "مطر على السطح.wav" << tone() << "مطر على السطح";
        QTest::newRow("emoji") << "fan 🌀 noise.wav" << tone() << "fan 🌀 noise";
        QTest::newRow("shell characters") << "$(rm -rf ~); `x` & 'y'.wav" << tone() << "$(rm -rf ~); `x` & 'y'";
        QTest::newRow("newline") << "two\nlines.wav" << tone() << "two lines";
        QTest::newRow("no extension") << "recording" << tone() << "recording";
        QTest::newRow("empty") << "empty.wav" << QByteArray() << "“empty.wav” was not added: the file is empty.";
        QTest::newRow("text") << "notes.mp3" << QByteArray("just some words, not a sound\n").repeated(50)
                              << "“notes.mp3” was not added: it is not a sound file Sonavia can play.";
        QTest::newRow("truncated header")
            << "cut.wav" << tone().left(30) << "“cut.wav” was not added: it is not a sound file Sonavia can play.";
    }
    void filesAreAddedOrRefusedByName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = m_dir->filePath(fileName);
        write(path, bytes);
        m_library->addFiles({path});
        waitUntilIdle();
        if (m_library->rowCount() == 1) {
            QCOMPARE(m_library->get(0).value(QStringLiteral("nameSound")).toString(), expected);
            QCOMPARE(m_library->get(0).value(QStringLiteral("audioAddress")).toUrl(), QUrl::fromLocalFile(path));
            QVERIFY(m_library->messages().isEmpty());
        } else {
            QCOMPARE(m_library->rowCount(), 0);
            QCOMPARE(m_library->messages(), QStringList{expected});
        }
    }

    void unreadableFileIsRefused()
    {
        if (geteuid() == 0)
            QSKIP("root reads every file");
        const QString path = m_dir->filePath(QStringLiteral("locked.wav"));
        write(path, tone());
        QFile::setPermissions(path, QFileDevice::WriteOwner);
        m_library->addFiles({path});
        waitUntilIdle();
        QCOMPARE(m_library->messages(),
                 QStringList{QStringLiteral("“locked.wav” was not added: Sonavia is not allowed to read it.")});
    }

    // The title tag names the sound and its embedded picture is its cover; a sound with no
    // picture gets a drawn cover of its own, different from every other's.
    void titleAndPictureComeFromTheTags()
    {
        const QString tagged = m_dir->filePath(QStringLiteral("tagged.wav"));
        write(tagged, tone());
        tagWav(tagged, QStringLiteral("Fan of 1998"), Qt::red);
        const OwnSoundTags tags = readOwnSoundTags(tagged);
        QVERIFY(tags.isAudio);
        QCOMPARE(tags.title, QStringLiteral("Fan of 1998"));
        QVERIFY(!tags.picture.isEmpty());

        write(m_dir->filePath(QStringLiteral("a.wav")), tone());
        write(m_dir->filePath(QStringLiteral("b.wav")), tone());
        m_library->addFiles(
            {tagged, m_dir->filePath(QStringLiteral("a.wav")), m_dir->filePath(QStringLiteral("b.wav"))});
        waitUntilIdle();
        QCOMPARE(m_library->rowCount(), 3);
        QCOMPARE(m_library->get(0).value(QStringLiteral("nameSound")).toString(), QStringLiteral("Fan of 1998"));
        const QImage cover(m_library->get(0).value(QStringLiteral("coverAddress")).toUrl().toLocalFile());
        QVERIFY(!cover.isNull());
        const QColor centre = cover.pixelColor(cover.width() / 2, cover.height() / 2);
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
        const QImage a(m_library->get(1).value(QStringLiteral("coverAddress")).toUrl().toLocalFile());
        const QImage b(m_library->get(2).value(QStringLiteral("coverAddress")).toUrl().toLocalFile());
        QVERIFY(!a.isNull() && !b.isNull());
        QVERIFY(a != b);
        QVERIFY(drawnOwnCover(QStringLiteral("own:1")) != drawnOwnCover(QStringLiteral("own:2")));
    }

    // What the preferences keep: the sounds, their new names and the folders; removing forgets
    // the sound and never touches its file; one file reached by two paths is one sound.
    void theLibraryOutlivesTheApp()
    {
        const QString path = m_dir->filePath(QStringLiteral("wind.wav"));
        write(path, tone());
        QFile::link(path, m_dir->filePath(QStringLiteral("link.wav")));
        m_library->addFiles({path, m_dir->filePath(QStringLiteral("link.wav"))});
        waitUntilIdle();
        QCOMPARE(m_library->rowCount(), 1);
        const QString id = m_library->get(0).value(QStringLiteral("soundId")).toString();
        QVERIFY(OwnSoundLibrary::isOwnSoundId(id));
        QVERIFY(m_library->rename(id, QStringLiteral("  Night\nwind ")));
        m_clock.advance(OwnSoundLibrary::storeDelay);

        m_library = makeLibrary();
        QCOMPARE(m_library->rowCount(), 1);
        const auto resolved = m_library->resolve(id);
        QVERIFY(resolved);
        QCOMPARE(resolved->title, QStringLiteral("Night wind"));
        QCOMPARE(resolved->audioAddress, QUrl::fromLocalFile(path));
        QVERIFY(resolved->canPlay);
        QVERIFY(!m_library->resolve(QStringLiteral("s1")));

        QVERIFY(m_library->remove(id));
        QVERIFY(QFile::exists(path));
        m_library->storePending();
        m_library = makeLibrary();
        QCOMPARE(m_library->rowCount(), 0);
    }

    // A file moved away is shown as missing and cannot play; back in its place it plays again.
    void aMovedFileIsMissingUntilItComesBack()
    {
        const QString path = m_dir->filePath(QStringLiteral("sea.wav"));
        write(path, tone());
        m_library->addFiles({path});
        waitUntilIdle();
        const QString id = m_library->get(0).value(QStringLiteral("soundId")).toString();
        QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
        QTRY_VERIFY(settled() && m_library->get(0).value(QStringLiteral("missing")).toBool());
        QVERIFY(!m_library->resolve(id)->canPlay);
        QCOMPARE(m_library->rowCount(), 1);
        QVERIFY(QFile::rename(path + QStringLiteral(".moved"), path));
        QTRY_VERIFY(settled() && !m_library->get(0).value(QStringLiteral("missing")).toBool());

        // The next launch watches the files it kept as well as the ones it was given.
        m_library->storePending();
        m_library = makeLibrary();
        m_library->start();
        QVERIFY(QFile::rename(path, path + QStringLiteral(".moved")));
        QTRY_VERIFY(settled() && m_library->get(0).value(QStringLiteral("missing")).toBool());
    }

    // A watched folder's sound files come and go while the app runs; its other files are passed
    // over without a word, and a link from inside it to itself is followed once.
    void watchedFoldersStayInStep()
    {
        m_library->start();
        waitUntilIdle();
        QVERIFY(QFile::link(folder(), folder() + QStringLiteral("/loop")));
        write(folder() + QStringLiteral("/readme.txt"), "not a sound");
        write(folder() + QStringLiteral("/brook.flac.wav"), tone());
        QTRY_VERIFY(settled() && m_library->rowCount() == 1);
        QVERIFY(m_library->messages().isEmpty());
        QVERIFY(QFile::remove(folder() + QStringLiteral("/brook.flac.wav")));
        QTRY_VERIFY(settled() && m_library->rowCount() == 0);

        // A removed sound of a folder stays out of the list while its file stays in the folder.
        write(folder() + QStringLiteral("/owl.wav"), tone());
        QTRY_VERIFY(settled() && m_library->rowCount() == 1);
        QVERIFY(m_library->remove(m_library->get(0).value(QStringLiteral("soundId")).toString()));
        write(folder() + QStringLiteral("/lark.wav"), tone());
        QTRY_VERIFY(settled() && m_library->rowCount() == 1);
        QCOMPARE(m_library->get(0).value(QStringLiteral("nameSound")).toString(), QStringLiteral("lark"));
        QVERIFY(QFile::exists(folder() + QStringLiteral("/owl.wav")));
    }

    // A folder of many files comes in batches, with progress, and ends complete.
    void aLargeFolderArrivesWithProgress()
    {
        const QString many = m_dir->filePath(QStringLiteral("many"));
        QDir().mkpath(many);
        const QByteArray bytes = tone();
        for (int i = 0; i < 120; ++i)
            write(many + QStringLiteral("/%1.wav").arg(i, 3, 10, QLatin1Char('0')), bytes);
        QSignalSpy progress(m_library.get(), &OwnSoundLibrary::progressChanged);
        m_library->addFiles({many});
        QVERIFY(m_library->busy());
        QCOMPARE(m_library->progressTotal(), 120);
        waitUntilIdle();
        QCOMPARE(m_library->rowCount(), 120);
        QVERIFY(progress.count() >= 120 / OwnSoundLibrary::probesPerBatch);
        QCOMPARE(m_library->progressTotal(), 0);
    }

    // Playback asks by id: own ids are the library's, a missing file is known but cannot play,
    // and every other id (one that merely looks like an own id too) is the catalogue's.
    void ownSoundsResolveBesideTheCatalogue()
    {
        const QString path = m_dir->filePath(QStringLiteral("hum.wav"));
        write(path, tone());
        m_library->addFiles({path});
        waitUntilIdle();
        const QString id = m_library->get(0).value(QStringLiteral("soundId")).toString();
        SoundListModel catalogue;
        catalogue.append({Sound{QStringLiteral("s1"), QStringLiteral("Rain")},
                          Sound{QStringLiteral("own:catalogue"), QStringLiteral("Odd id")}});
        const CatalogueSounds catalogueSounds(&catalogue);
        const OwnSoundResolver sounds(m_library.get(), &catalogueSounds);
        const auto own = sounds.resolve(id);
        QVERIFY(own);
        QCOMPARE(own->id, id);
        QCOMPARE(own->title, QStringLiteral("hum"));
        QCOMPARE(own->audioAddress, QUrl::fromLocalFile(path));
        QVERIFY(own->canPlay);
        QCOMPARE(sounds.resolve(QStringLiteral("s1"))->title, QStringLiteral("Rain"));
        QCOMPARE(sounds.resolve(QStringLiteral("own:catalogue"))->title, QStringLiteral("Odd id"));
        QVERIFY(!sounds.resolve(QStringLiteral("own:0000")));
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY(settled() && !sounds.resolve(id)->canPlay);
    }

    // Whatever bytes a file holds, reading its tags ends without a crash.
    void tagsOfDamagedBytes()
    {
        const QByteArray wav = tone();
        for (int cut : {0, 4, 12, 44, 45, 200})
            QVERIFY(!readOwnSoundTagsFromBytes(wav.left(cut)).isAudio || cut > 44);
        QVERIFY(readOwnSoundTagsFromBytes(wav).isAudio);
        QByteArray garbage = wav;
        for (int i = 12; i < 44; ++i)
            garbage[i] = char(0xff);
        readOwnSoundTagsFromBytes(garbage);
    }

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("watched")); }
    std::unique_ptr<OwnSoundLibrary> makeLibrary()
    {
        m_library.reset();
        return std::make_unique<OwnSoundLibrary>(m_store.get(), &m_clock, folder(),
                                                 m_dir->filePath(QStringLiteral("covers")));
    }
    void waitUntilIdle() { QTRY_VERIFY_WITH_TIMEOUT(!m_library->busy(), 20000); }
    // Lets the watcher's settling delay pass on the manual clock; true once the library is idle.
    bool settled()
    {
        m_clock.advance(OwnSoundLibrary::settleDelay);
        return !m_library->busy();
    }

    ManualClock m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<KeyValueStore> m_store;
    std::unique_ptr<OwnSoundLibrary> m_library;
};

QTEST_GUILESS_MAIN(OwnSoundsTest)
#include "tst_ownsounds.moc"
