// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuidedTour.h"

#include "SonaviaApp.h"

#include "breathing/BreathingController.h"
#include "catalogue/HomeController.h"
#include "platform/LogCategories.h"
#include "timer/TimerController.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QTimer>

GuidedTour::GuidedTour(SonaviaApp *app, QQuickWindow *window, QString folder, QObject *parent)
    : QObject(parent)
    , m_app(app)
    , m_window(window)
    , m_folder(std::move(folder))
{
    // The splash hands over at 4 s; on a first launch the name page stands there instead.
    m_stops = {
        {QStringLiteral("01-splash"), 2000, {}},
        {QStringLiteral("02-name-page"), 3000, {}},
        {QStringLiteral("03-sounds"), 1500,
         [this] {
             m_app->splash()->setTf1(QStringLiteral("Alex"));
             m_app->splash()->submitName();
         }},
        {QStringLiteral("04-player"), 1500, [this] { m_app->home()->open(0); }},
        {QStringLiteral("05-breath"), 1500,
         [this] {
             m_app->home()->close();
             chooseTab(1);
         }},
        {QStringLiteral("06-breathing"), 3000, [this] { m_app->breathing()->startExercise(); }},
        {QStringLiteral("07-timer"), 1500,
         [this] {
             m_app->breathing()->endExercise();
             chooseTab(2);
         }},
        {QStringLiteral("08-timer-panel"), 1500,
         [this] { m_app->timer()->play(); }}, // no duration yet: opens the panel
        {QStringLiteral("09-settings"), 1500,
         [this] {
             m_app->timer()->cancelSelection();
             chooseTab(3);
         }},
    };
}

void GuidedTour::start()
{
    QDir().mkpath(m_folder);
    visit(0);
}

void GuidedTour::visit(std::size_t index)
{
    if (index == m_stops.size()) {
        emit finished(true);
        return;
    }
    const Stop &stop = m_stops[index];
    if (stop.action)
        stop.action();
    // Real time on purpose: the pictures are of what a person sees once things have settled.
    QTimer::singleShot(stop.waitMs, this, [this, index] {
        if (!m_window) {
            emit finished(false);
            return;
        }
        const QString file = QDir(m_folder).filePath(m_stops[index].picture + QStringLiteral(".png"));
        if (!m_window->grabWindow().save(file)) {
            qWarning("The tour could not write %s", qPrintable(file));
            emit finished(false);
            return;
        }
        qInfo("Tour: %s", qPrintable(file));
        visit(index + 1);
    });
}

namespace {

// Items of a loaded page are children in the scene, not always QObject children: search the scene.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root || root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    return nullptr;
}

} // namespace

void GuidedTour::chooseTab(int position)
{
    // The tab view's own selection, as a tap on the bar's item makes it.
    QQuickItem *bar = m_window ? findItem(m_window->contentItem(), QStringLiteral("floatingTabBar")) : nullptr;
    QQuickItem *content = bar ? bar->parentItem() : nullptr;
    const QVariantList items = m_app->tabItems();
    if (!content || position >= items.size()) {
        qCWarning(lcUi) << "tour: no tab view to choose tab" << position << "in";
        return;
    }
    QMetaObject::invokeMethod(content, "select", Q_ARG(QVariant, items.at(position)));
}
