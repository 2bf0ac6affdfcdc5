// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Named mixes in the preferences file: saving, renaming, removing with undo, what a damaged or
// hand-edited file gives back, the last mix, and a mix whose sound left the catalogue.
#include "platform/KeyValueStore.h"
#include "playback/SavedMixes.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The default name matters to savedMixesOutliveTheStore(): it equals "  Evening  " once trimmed,
// so the louder mix built from it must land on the entry saved first.
Mix rainAndFire(const QString &name = QStringLiteral("Evening"))
{
    return Mix{name,
               {MixLayer{QStringLiteral("s1"), QStringLiteral("Rain"), 0.8},
                MixLayer{QStringLiteral("s2"), QStringLiteral("Fire"), 0.3}}};
}
} // namespace

// Qt Test calls the private slots itself. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class SavedMixesTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. The counter gives each a new file, p1.ini, p2.ini
    // and so on, so nothing saved by one run is read by the next.
    void init()
    {
        // A check that fails in init() makes Qt Test skip the test itself, so no test goes on
        // without its folder.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("p%1.ini").arg(++m_run));
    }

    // Saved mixes are read back by a new store on the same file, in order, names trimmed.
    void savedMixesOutliveTheStore()
    {
        {
            // The inner block ends the first store before the second opens the same file, so what
            // is read below has come through the file. The mixes go before the store they point
            // to, as locals are destroyed in reverse order.
            KeyValueStore store(m_path);
            SavedMixes mixes(&store);
            QSignalSpy changed(&mixes, &SavedMixes::changed);
            QVERIFY(mixes.save(rainAndFire(QStringLiteral("  Evening  "))));
            QVERIFY(mixes.save(rainAndFire(QStringLiteral("Night"))));
            Mix louder = rainAndFire();
            louder.layers[0].volume = 1.0;
            QVERIFY(mixes.save(louder)); // same name: replaces
            // Three accepted saves give three signals: a replacement counts as a change just as a
            // new mix does.
            QCOMPARE(changed.size(), 3);
        }
        KeyValueStore store(m_path);
        SavedMixes mixes(&store);
        // The replaced "Evening" keeps its first place and is not moved behind "Night".
        QCOMPARE(mixes.names(), (QStringList{QStringLiteral("Evening"), QStringLiteral("Night")}));
        QCOMPARE(mixes.mix(QStringLiteral("Evening"))->layers.at(0).volume, 1.0);
        QCOMPARE(*mixes.mix(QStringLiteral("Night")), rainAndFire(QStringLiteral("Night")));
    }

    void unusableMixesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("layers");
        QTest::newRow("empty name") << QString() << 2;
        QTest::newRow("blank name") << QStringLiteral("   ") << 2;
        // One character over the limit, so the row fails if the comparison is off by one.
        QTest::newRow("name too long") << QString(Mix::maxNameLength + 1, QLatin1Char('x')) << 2;
        QTest::newRow("no sound") << QStringLiteral("Quiet") << 0;
        QTest::newRow("seven sounds") << QStringLiteral("Crowd") << 7;
    }
    void unusableMixesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(int, layers);
        KeyValueStore store(m_path);
        SavedMixes mixes(&store);
        Mix mix{name, {}};
        // The ids "0", "1", "2" and so on differ, so the seven-layer row is refused for its count
        // and not for a repeated sound. With 0 layers the loop adds nothing.
        for (int i = 0; i < layers; ++i)
            mix.layers.append(MixLayer{QString::number(i), {}, 0.5});
        QVERIFY(!mixes.save(mix));
        QVERIFY(mixes.mixes().isEmpty());
    }

    void renameKeepsTheSoundsAndRefusesTakenNames()
    {
        KeyValueStore store(m_path);
        SavedMixes mixes(&store);
        mixes.save(rainAndFire(QStringLiteral("A")));
        mixes.save(rainAndFire(QStringLiteral("B")));
        // Three refusals: a name another mix holds, a name that is blank once trimmed, and a mix
        // that does not exist. The order checked below shows that none of them moved or renamed
        // anything.
        QVERIFY(!mixes.rename(QStringLiteral("A"), QStringLiteral("B")));
        QVERIFY(!mixes.rename(QStringLiteral("A"), QStringLiteral(" ")));
        QVERIFY(!mixes.rename(QStringLiteral("Z"), QStringLiteral("C")));
        QVERIFY(mixes.rename(QStringLiteral("A"), QStringLiteral("Rainy evening")));
        // The new name stands where "A" stood: a rename changes the entry in place.
        QCOMPARE(mixes.names(), (QStringList{QStringLiteral("Rainy evening"), QStringLiteral("B")}));
        QCOMPARE(mixes.mix(QStringLiteral("Rainy evening"))->layers, rainAndFire().layers);
    }

    // A removed mix comes back at its place once; a mix saved under its name since then stays.
    void removeCanBeUndone()
    {
        KeyValueStore store(m_path);
        SavedMixes mixes(&store);
        for (const char *name : {"A", "B", "C"})
            mixes.save(rainAndFire(QString::fromLatin1(name)));
        // Saving alone gives nothing to undo.
        QVERIFY(!mixes.canUndoRemove());
        QVERIFY(mixes.remove(QStringLiteral("B")));
        QCOMPARE(mixes.names(), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
        QVERIFY(mixes.undoRemove());
        QCOMPARE(mixes.names(), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
        // The first undo used up the removed mix, so a second one has nothing to bring back.
        QVERIFY(!mixes.undoRemove());

        QVERIFY(mixes.remove(QStringLiteral("C")));
        Mix other = rainAndFire(QStringLiteral("C"));
        // Without its second layer the new "C" differs from the removed one, so the last
        // comparison can tell which of the two was kept.
        other.layers.removeLast();
        mixes.save(other);
        QVERIFY(!mixes.undoRemove());
        QCOMPARE(*mixes.mix(QStringLiteral("C")), other);
    }

    // The file may be edited by hand or damaged: only whole, sensible mixes are read.
    void damagedValuesAreDropped_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("not JSON") << QStringLiteral("{{{") << QStringList{};
        QTest::newRow("not a list") << QStringLiteral(R"({"name":"A"})") << QStringList{};
        // "A" has a layer with an id and nothing else, which is enough: name and volume may be
        // absent. "B" has no layers and is dropped along with the number and the string.
        QTest::newRow("entries that are not mixes")
            << QStringLiteral(R"([1, "x", {"name":"A","layers":[{"id":"s1"}]}, {"name":"B"}])")
            << QStringList{QStringLiteral("A")};
        // "A" is left without a usable layer and goes as a whole. "B" has one good layer, so the
        // empty object beside it does not cost the mix.
        QTest::newRow("a layer with no id")
            << QStringLiteral(R"([{"name":"A","layers":[{"volume":0.5}]}, {"name":"B","layers":[{"id":"s1"},{}]}])")
            << QStringList{QStringLiteral("B")};
        QTest::newRow("the same name twice: the first counts")
            << QStringLiteral(R"([{"name":"A","layers":[{"id":"s1"}]}, {"name":"A","layers":[{"id":"s2"}]}])")
            << QStringList{QStringLiteral("A")};
    }
    void damagedValuesAreDropped()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, names);
        KeyValueStore store(m_path);
        // Written before SavedMixes is built, so that it meets the damaged text as it would at a
        // start of the app.
        store.setString(QStringLiteral("savedMixes"), stored);
        SavedMixes mixes(&store);
        QCOMPARE(mixes.names(), names);
    }

    void volumesAreHeldToTheSliderRange()
    {
        KeyValueStore store(m_path);
        store.setString(QStringLiteral("savedMixes"),
                        QStringLiteral(R"([{"name":"A","layers":[{"id":"s1","volume":7},{"id":"s2","volume":-1}]}])"));
        SavedMixes mixes(&store);
        QCOMPARE(mixes.mix(QStringLiteral("A"))->layers.at(0).volume, 1.0);
        QCOMPARE(mixes.mix(QStringLiteral("A"))->layers.at(1).volume, 0.0);
    }

    // The last mix needs no name; an empty one is forgotten.
    void lastMixIsKept()
    {
        KeyValueStore store(m_path);
        SavedMixes mixes(&store);
        QVERIFY(!mixes.lastMix());
        // save() refuses a mix without a name, but setLastMix() takes it.
        const Mix unnamed = rainAndFire(QString());
        mixes.setLastMix(unnamed);
        // A second SavedMixes on the same store answers here, so the value must have reached the
        // store and not just a member of the first.
        QCOMPARE(*SavedMixes(&store).lastMix(), unnamed);
        mixes.setLastMix(Mix{});
        QVERIFY(!mixes.lastMix());
    }

    void missingSoundsAreNamedAndTheRestPlays()
    {
        const Mix mix = rainAndFire();
        // The catalogue knows s2 alone. The layer for s1 is therefore reported by its display
        // name, "Rain", and not by its id.
        const ResolvedMix resolved = resolveMix(mix, [](const QString &id) { return id == QStringLiteral("s2"); });
        QCOMPARE(resolved.playable, QList<MixLayer>{mix.layers.at(1)});
        QCOMPARE(resolved.missing, QStringList{QStringLiteral("Rain")});
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    int m_run = 0;
};

QTEST_GUILESS_MAIN(SavedMixesTest)
#include "tst_savedmixes.moc"
