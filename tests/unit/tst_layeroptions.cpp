// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A layer's options in a mix's JSON form: written only when set (an old mix keeps its exact
// form), read back as written, and hostile values held to their ranges or ignored.
#include "playback/Mix.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Registers the type with Qt's meta-type system, so that a data table can hold it:
// hostileValuesAreBounded_data() stores one LayerOptions per row in a QVariant, and QFETCH takes
// it out again.
Q_DECLARE_METATYPE(LayerOptions)

namespace {
// Builds a mix with one layer whose id, name and volume are valid, so that the option fields
// passed in are the only thing that differs between rows.
QJsonObject mixWithLayer(const QJsonObject &layerFields)
{
    QJsonObject layer{{QStringLiteral("id"), QStringLiteral("s1")},
                      {QStringLiteral("name"), QStringLiteral("Rain")},
                      {QStringLiteral("volume"), 0.5}};
    // insert() replaces a key that is already there, so a field called "volume" would override the
    // 0.5 above.
    for (auto field = layerFields.begin(); field != layerFields.end(); ++field)
        layer.insert(field.key(), field.value());
    return {{QStringLiteral("name"), QStringLiteral("Night")}, {QStringLiteral("layers"), QJsonArray{layer}}};
}

// When mixFromJson() returns nothing, the result is the default options, the same value that the
// rows expecting none compare with.
LayerOptions readOptions(const QJsonObject &layerFields)
{
    const std::optional<Mix> mix = mixFromJson(mixWithLayer(layerFields), true);
    // constFirst() needs a list that is not empty; mixWithLayer() puts exactly one layer in.
    return mix ? mix->layers.constFirst().options : LayerOptions{};
}

// Text that does not parse gives an empty object, so a typing slip in a row's JSON reads as a
// layer with no options, not as a parse error.
QJsonObject object(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class LayerOptionsTest : public QObject {
    Q_OBJECT
private slots:
    // A mix kept before options existed is read and written back byte for byte.
    void oldMixRoundTripsExactly()
    {
        // The keys stand in alphabetical order with no spaces, because QJsonObject sorts its keys
        // and the compact form writes no whitespace. Any other layout would fail the comparison
        // below.
        const QByteArray old =
            R"({"layers":[{"id":"s1","name":"Rain","volume":0.8},{"id":"s2","name":"Fire","volume":0.3}],"name":"Evening"})";
        const std::optional<Mix> mix = mixFromJson(QJsonDocument::fromJson(old).object(), true);
        QVERIFY(mix);
        QVERIFY(mix->layers.at(0).options.isPlain());
        QCOMPARE(QJsonDocument(mixToJson(*mix)).toJson(QJsonDocument::Compact), old);
    }

    void optionsRoundTrip()
    {
        Mix mix{QStringLiteral("Alive"), {MixLayer{QStringLiteral("s1"), QStringLiteral("Rain"), 0.6}}};
        LayerOptions &options = mix.layers[0].options;
        // Fast, because an unknown pace reads as medium: a pace lost on the way would go unnoticed
        // if medium were used here.
        options.drift = {true, 0.25, 0.9, DriftPace::Fast};
        options.nowAndThen = {true, 12, 90, 30, 900};
        options.pan = -0.6;
        const QJsonObject json = mixToJson(mix);
        const QJsonObject layer = json.value(QStringLiteral("layers")).toArray().at(0).toObject();
        // Checks the written word itself; the round trip alone would also pass if the pace were
        // stored in some other form.
        QCOMPARE(layer.value(QStringLiteral("drift")).toObject().value(QStringLiteral("pace")).toString(),
                 QStringLiteral("fast"));
        // An empty optional equals no Mix, so a refused mix fails here too.
        QCOMPARE(mixFromJson(json, true), mix);
        // Options off are not written at all.
        mix.layers[0].options = {};
        const QJsonObject plain = mixToJson(mix).value(QStringLiteral("layers")).toArray().at(0).toObject();
        // keys() comes back sorted, hence the alphabetical list; a leftover "drift", "nowAndThen"
        // or "pan" would make it longer.
        QCOMPARE(plain.keys(), (QStringList{QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("volume")}));
    }

    void hostileValuesAreBounded_data()
    {
        QTest::addColumn<QJsonObject>("fields");
        QTest::addColumn<LayerOptions>("expected");

        LayerOptions none;
        LayerOptions driftDefaults;
        // The mere presence of a drift object switches drift on, and each field it lacks keeps its
        // default.
        driftDefaults.drift.on = true;
        QTest::newRow("drift not an object") << object(R"({"drift":true})") << none;
        QTest::newRow("drift empty: its defaults") << object(R"({"drift":{}})") << driftDefaults;
        LayerOptions driftHeld = driftDefaults;
        // The row's low of -5 is held to 0 and its high of 1e308, still a finite double, to 1.
        driftHeld.drift.low = 0;
        driftHeld.drift.high = 1;
        QTest::newRow("drift beyond the slider")
            << object(R"({"drift":{"low":-5,"high":1e308,"pace":"medium"}})") << driftHeld;
        LayerOptions driftSwapped = driftDefaults;
        driftSwapped.drift.low = 0.2;
        driftSwapped.drift.high = 0.7;
        QTest::newRow("drift low above high is turned round")
            << object(R"({"drift":{"low":0.7,"high":0.2}})") << driftSwapped;
        LayerOptions unknownPace = driftDefaults;
        QTest::newRow("unknown pace reads medium") << object(R"({"drift":{"pace":"warp"}})") << unknownPace;
        QTest::newRow("pace of the wrong type reads medium") << object(R"({"drift":{"pace":3}})") << unknownPace;
        LayerOptions comes;
        // Each field lands on its nearest limit: -1 and 0 on the shortest, 1e300 and 1e20 on the
        // longest heard and longest rest. Both large numbers exceed a 64-bit integer, so they must
        // be bounded before any conversion to one.
        comes.nowAndThen = {true, LayerOccurrences::shortestSeconds, LayerOccurrences::longestHeardSeconds,
                            LayerOccurrences::shortestSeconds, LayerOccurrences::longestRestSeconds};
        QTest::newRow("occurrences out of range")
            << object(R"({"nowAndThen":{"heardMin":-1,"heardMax":1e300,"restMin":0,"restMax":1e20}})") << comes;
        LayerOptions comesText;
        comesText.nowAndThen.on = true;
        QTest::newRow("occurrences as text read as the defaults")
            << object(R"({"nowAndThen":{"heardMin":"ten","heardMax":null,"restMin":[],"restMax":{}}})") << comesText;
        QTest::newRow("occurrences not an object") << object(R"({"nowAndThen":"often"})") << none;
        LayerOptions left;
        left.pan = -1;
        QTest::newRow("pan past the left") << object(R"({"pan":-40})") << left;
        QTest::newRow("pan as text") << object(R"({"pan":"left"})") << none;
        // Keys are case-sensitive: "Pan" is not "pan", so the layer's pan stays at its default.
        QTest::newRow("unknown fields are ignored") << object(R"({"sparkle":{"low":1},"Pan":1})") << none;
    }
    void hostileValuesAreBounded()
    {
        QFETCH(QJsonObject, fields);
        QFETCH(LayerOptions, expected);
        QCOMPARE(readOptions(fields), expected);
    }
};

// No application object is created, as the tests only convert values and need no event loop.
QTEST_APPLESS_MAIN(LayerOptionsTest)
#include "tst_layeroptions.moc"
