// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopNotificationCenter.h"

#include "Console.h"
#include "LogCategories.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFile>
#include <QSoundEffect>
#include <QUrl>

// Shows notifications through the session bus's notification server and plays their sounds in the
// app. A request for authorization probes the server; presenting sends Notify, whose reply brings
// the server's id. Two maps keep that id: m_shown leads from id to request, m_shownByIdentifier
// from identifier to id. Through them a repeated identifier replaces its notification, a
// withdrawal finds what to close, and the server's signals lead back to the request handed to
// respond().
const QString DesktopNotificationCenter::ServiceName = QStringLiteral("org.freedesktop.Notifications");
const QString DesktopNotificationCenter::ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString DesktopNotificationCenter::InterfaceName = QStringLiteral("org.freedesktop.Notifications");

namespace {

const QString NotificationsOffLine =
    QStringLiteral("Notifications are off: no notification server answers on the session bus (%1)");
const QString NotShownLine = QStringLiteral("The notification could not be shown: %1");

QString describe(const QDBusError &error)
{
    // Some D-Bus errors carry only a name, which then stands in for the text.
    return error.message().isEmpty() ? error.name() : error.message();
}

} // namespace

DesktopNotificationCenter::DesktopNotificationCenter(Clock *clock, AppLifecycle *lifecycle, Console *console,
                                                     const QDBusConnection &bus, QObject *parent)
    : NotificationCenter(clock, lifecycle, parent)
    , m_console(console)
    , m_bus(bus)
{
}

void DesktopNotificationCenter::listenForResponses()
{
    // Subscribing costs blocking round trips on the bus, so it waits for the first use instead
    // of holding up start-up.
    if (m_listening || !m_bus.isConnected())
        return;
    // Set before connecting, so a failed subscription is logged once and not retried. Without a
    // bus the flag stays false, and a later call can still subscribe.
    m_listening = true;
    // Signals from whoever owns the server name now (or later).
    if (!m_bus.connect(ServiceName, ObjectPath, InterfaceName, QStringLiteral("ActionInvoked"), this,
                       SLOT(onActionInvoked(uint, QString))))
        qCDebug(lcNotifications) << "Cannot listen for ActionInvoked:" << describe(m_bus.lastError());
    // SLOT matches by text at run time: renaming the slot or changing its parameter types still
    // compiles, but the connection fails.
    if (!m_bus.connect(ServiceName, ObjectPath, InterfaceName, QStringLiteral("NotificationClosed"), this,
                       SLOT(onNotificationClosed(uint, uint))))
        qCDebug(lcNotifications) << "Cannot listen for NotificationClosed:" << describe(m_bus.lastError());
}

DesktopNotificationCenter::~DesktopNotificationCenter() = default;

void DesktopNotificationCenter::requestAuthorization(AuthorizationCompletion completion)
{
    listenForResponses();
    // Without a bus the completion runs before this method returns; otherwise it runs later, from
    // the watcher. Callers must cope with both.
    if (!m_bus.isConnected()) {
        deny(QStringLiteral("no session bus"));
        if (completion)
            completion(false);
        return;
    }
    // GetCapabilities serves two ends: an answer proves that a server is there, and the list tells
    // present() whether the body needs escaping.
    const QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, InterfaceName, QStringLiteral("GetCapabilities"));
    // As a child of this object the watcher dies with it, so a late reply cannot reach a destroyed
    // center; the completion is then not called.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, completion](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        if (reply.isError()) {
            deny(describe(reply.error()));
        } else {
            m_capabilities = reply.value();
            m_authorization = Authorization::Granted;
        }
        if (completion)
            completion(m_authorization == Authorization::Granted);
    });
}

void DesktopNotificationCenter::deny(const QString &reason)
{
    // Prints only on the change to Denied, so repeated requests without a server give one console
    // line.
    if (m_authorization != Authorization::Denied)
        m_console->printLine(NotificationsOffLine.arg(reason));
    m_authorization = Authorization::Denied;
}

void DesktopNotificationCenter::present(const NotificationRequest &request, NotificationPresentationOptions options)
{
    // Without permission the request was accepted and nothing is shown (the reason was printed).
    if (m_authorization == Authorization::Denied) {
        qCDebug(lcNotifications) << "Not shown, notifications are off:" << request.identifier;
        return;
    }
    // The sound comes before the alert and bus checks, so it can be heard even when no
    // notification appears.
    if (options.testFlag(NotificationPresentationOption::Sound) && !request.content.sound.isEmpty())
        playSound(request.content.sound);
    if (!options.testFlag(NotificationPresentationOption::Alert)) {
        qCDebug(lcNotifications) << "Not shown, the delegate asked for no alert:" << request.identifier;
        return;
    }
    if (!m_bus.isConnected()) {
        m_console->printLine(NotShownLine.arg(QStringLiteral("no session bus")));
        return;
    }

    // Empty parts are skipped, so a missing subtitle leaves no blank line above the body.
    QStringList lines;
    for (const QString &part : {request.content.subtitle, request.content.body})
        if (!part.isEmpty())
            lines.append(part);
    QString body = lines.join(QLatin1Char('\n'));
    // Servers that read markup in the body would otherwise interpret the caller's text.
    if (m_capabilities.contains(QStringLiteral("body-markup")))
        body = body.toHtmlEscaped();

    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QCoreApplication::applicationName());
    // The specification types this hint as a byte; a plain int would travel as a 32-bit integer.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // The app plays the alarm itself, so a server with sounds of its own stays quiet.
    hints.insert(QStringLiteral("suppress-sound"), true);

    // present() also runs when authorization was never requested, so this may be the first
    // subscription.
    listenForResponses();
    QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, InterfaceName, QStringLiteral("Notify"));
    const QString appName =
        QCoreApplication::applicationName().isEmpty() ? QStringLiteral("sonavia") : QCoreApplication::applicationName();
    //: The notification's action that brings the app's window to the front.
    QStringList actions{DefaultActionIdentifier, tr("Open")};
    // The protocol takes a flat list in which each action's identifier is followed by its label.
    for (const NotificationAction &action : request.content.actions)
        actions << action.identifier << action.label;
    // A notification with buttons waits for an answer: the server keeps it until then.
    if (!request.content.actions.isEmpty())
        hints.insert(QStringLiteral("resident"), true);
    // The argument types must match Notify's signature, hence 0u and qint32. The second argument
    // is the id to replace, 0 for a new notification. The last is the timeout: -1 leaves it to the
    // server, 0 means no expiry.
    call << appName << m_shownByIdentifier.value(request.identifier, 0u) << appName << request.content.title << body
         << actions << hints << qint32(request.content.actions.isEmpty() ? -1 : 0);

    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The request is captured by value because the reply arrives after present() has returned.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, request](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            m_console->printLine(NotShownLine.arg(describe(reply.error())));
            return;
        }
        const uint id = reply.value();
        // The server may answer a replacement with a new id. If 7 was shown and 9 comes back,
        // entry 7 goes and the identifier moves to 9; if 7 comes back, the inserts below just
        // overwrite.
        if (const uint previous = m_shownByIdentifier.value(request.identifier); previous != 0 && previous != id)
            m_shown.remove(previous);
        m_shown.insert(id, request);
        m_shownByIdentifier.insert(request.identifier, id);
    });
}

void DesktopNotificationCenter::withdraw(const QString &identifier)
{
    NotificationCenter::withdraw(identifier);
    // take() gives 0 for an identifier that is not on show; the protocol never uses 0 as a
    // notification's id.
    const uint id = m_shownByIdentifier.take(identifier);
    if (id == 0 || !m_bus.isConnected())
        return;
    // Forgotten first: the server's NotificationClosed that follows is not the user's dismissal.
    m_shown.remove(id);
    // Nothing watches this call, so a failure to close goes unreported.
    m_bus.asyncCall(
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, InterfaceName, QStringLiteral("CloseNotification"))
        << id);
}

void DesktopNotificationCenter::playSound(const QString &name)
{
    // Only a plain file name among the app's own resources.
    if (name.contains(QLatin1Char('/')) || !QFile::exists(QStringLiteral(":/") + name)) {
        qCDebug(lcNotifications) << "No such sound among the app's resources:" << name;
        return;
    }
    // Made on first use: creating the audio output at start-up would delay the first frame.
    if (!m_sound) {
        m_sound = std::make_unique<QSoundEffect>();
        connect(m_sound.get(), &QSoundEffect::statusChanged, this, [this] {
            if (m_sound->status() == QSoundEffect::Error)
                qCDebug(lcNotifications) << "The alarm sound could not be played:" << m_sound->source();
        });
    }
    // QFile knows the resource as ":/name", while QSoundEffect needs the same file as a
    // "qrc:/name" URL.
    const QUrl source(QStringLiteral("qrc:/") + name);
    if (m_sound->source() != source)
        m_sound->setSource(source);
    m_sound->play();
    // Tells that playback was requested, not that it succeeded: a loading error shows up only
    // through statusChanged.
    emit soundPlayed(source);
}

void DesktopNotificationCenter::onActionInvoked(uint id, const QString &actionKey)
{
    const auto it = m_shown.constFind(id);
    if (it == m_shown.constEnd()) {
        qCDebug(lcNotifications) << "Action" << actionKey << "on a notification not ours or gone:" << id;
        return;
    }
    // The server closes the notification after an action; that close is not a dismissal.
    const NotificationRequest request = *it;
    // Both maps are updated before respond(), so a handler that presents the same identifier again
    // gets a new notification and its entry is not removed afterwards.
    m_shown.erase(it);
    if (m_shownByIdentifier.value(request.identifier) == id)
        m_shownByIdentifier.remove(request.identifier);
    respond(request, actionKey);
}

void DesktopNotificationCenter::onNotificationClosed(uint id, uint reason)
{
    const auto it = m_shown.constFind(id);
    // Ids that were withdrawn, already answered or belong to another application end here.
    if (it == m_shown.constEnd())
        return;
    // Copied, because erase() invalidates the iterator and respond() still needs the request.
    const NotificationRequest request = *it;
    m_shown.erase(it);
    if (m_shownByIdentifier.value(request.identifier) == id)
        m_shownByIdentifier.remove(request.identifier);
    // Whatever the reason, the entry is gone by now; a close for another reason, such as expiry,
    // sends no response.
    if (reason == ClosedByUser)
        respond(request, DismissActionIdentifier);
}
