// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NotificationCenter.h"

#include "AppLifecycle.h"

// Holds notification requests until they are due, then presents them. add() stores a request in
// m_pending under its identifier and arms a one-shot on the clock; when that fires, deliver()
// takes the request out, chooses the options and calls present(). The user's answer enters through
// respond(), which passes it to a signal or to the delegate. Each pending entry owns its trigger's
// handle, so removing the entry is what cancels the delivery.
const QString NotificationCenter::DefaultActionIdentifier = QStringLiteral("default");
const QString NotificationCenter::DismissActionIdentifier = QStringLiteral("dismiss");

NotificationCenter::NotificationCenter(Clock *clock, AppLifecycle *lifecycle, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
{
    // Without a lifecycle m_foreground keeps its initial value.
    if (lifecycle) {
        // An app whose window is merely unfocused is still in the foreground.
        connect(lifecycle, &AppLifecycle::didEnterBackground, this, [this] { m_foreground = false; });
        connect(lifecycle, &AppLifecycle::willEnterForeground, this, [this] { m_foreground = true; });
    }
}

NotificationCenter::~NotificationCenter() = default;

void NotificationCenter::add(const NotificationRequest &request, const AddCompletion &completion)
{
    QString error;
    if (request.identifier.isEmpty())
        error = QStringLiteral("A notification request needs an identifier.");
    else if (request.trigger && request.trigger->count() <= 0)
        error = QStringLiteral("A time-interval trigger needs a positive number of seconds.");
    if (!error.isEmpty()) {
        // Rejected before m_pending is touched, so a faulty replacement leaves the earlier request
        // with that identifier armed.
        if (completion)
            completion(error);
        return;
    }

    // Replacing drops the earlier handle, which cancels its trigger.
    Pending &pending = m_pending[request.identifier];
    pending.request = request;
    const QString identifier = request.identifier;
    // A request without a trigger gets a delay of zero but still takes the way through m_pending
    // and the clock. The lambda holds its own copy of the identifier, as the caller's request may
    // be gone by then.
    pending.trigger = m_clock->singleShot(request.trigger.value_or(std::chrono::milliseconds(0)),
                                          [this, identifier] { deliver(identifier); });
    // The empty string means the request was accepted, not that it has been shown.
    if (completion)
        completion(QString());
}

void NotificationCenter::removeAllPendingNotificationRequests()
{
    m_pending.clear();
}

void NotificationCenter::withdraw(const QString &identifier)
{
    // An identifier that is not pending is ignored, including one already delivered.
    m_pending.erase(identifier);
}

QList<NotificationRequest> NotificationCenter::pendingNotificationRequests() const
{
    QList<NotificationRequest> requests;
    for (const auto &[identifier, pending] : m_pending)
        requests.append(pending.request);
    return requests;
}

void NotificationCenter::deliver(const QString &identifier)
{
    auto it = m_pending.find(identifier);
    if (it == m_pending.end())
        return;
    // Erasing drops the handle of the trigger that is firing now, which a Clock allows.
    const NotificationRequest request = it->second.request;
    // Done before the delegate is asked and the request presented, so a new request added under
    // the same identifier during either is not erased here.
    m_pending.erase(it);

    NotificationPresentationOptions options = NotificationPresentationOption::Alert |
                                              NotificationPresentationOption::Sound |
                                              NotificationPresentationOption::Badge;
    // The delegate has a say only in the foreground and only for requests without actions; with no
    // delegate these get empty options. All others keep alert, sound and badge.
    if (m_foreground && request.content.actions.isEmpty())
        options = m_delegate ? m_delegate->willPresentNotification(request) : NotificationPresentationOptions();
    present(request, options);
}

void NotificationCenter::respond(const NotificationRequest &request, const QString &actionIdentifier)
{
    // Comes in addition to the routing below, so the default action both asks for activation and
    // is reported.
    if (actionIdentifier == DefaultActionIdentifier)
        emit activationRequested();
    // A request with actions is answered through the signal alone; the delegate does not hear of
    // it.
    if (!request.content.actions.isEmpty()) {
        emit actionInvoked({request, actionIdentifier});
        return;
    }
    if (m_delegate)
        m_delegate->didReceiveNotificationResponse({request, actionIdentifier});
}

// Answers at once with the preset authorizationGranted, and counts the call even when there is no
// completion.
void MemoryNotificationCenter::requestAuthorization(AuthorizationCompletion completion)
{
    ++authorizationRequests;
    if (completion)
        completion(authorizationGranted);
}

void MemoryNotificationCenter::simulateResponse(const QString &actionIdentifier)
{
    // Answers for the request presented last; with none presented it does nothing.
    if (!presented.isEmpty())
        respond(presented.constLast().request, actionIdentifier);
}
