// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowPlacement.h"

#include "platform/KeyValueStore.h"

#include <QGuiApplication>
#include <QScreen>

// Carries a window's place between the store and a QWindow. manage() restores first and connects
// afterwards; from then on geometry signals pass through noteGeometry(), which records the normal
// rectangle and schedules a delayed save(), while a state change calls save() directly.
const QString WindowPlacement::GeometryKey = QStringLiteral("WindowGeometry");
const QString WindowPlacement::MaximizedKey = QStringLiteral("WindowMaximized");

WindowPlacement::WindowPlacement(KeyValueStore *store, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_clock(clock)
{
}

std::optional<QRect> WindowPlacement::parseGeometry(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    const QRect rect(values[0], values[1], values[2], values[3]);
    // A size must be positive, but a position may be negative: "-1920,0,800,600" is accepted,
    // "10,10,0,600" is not.
    if (rect.width() <= 0 || rect.height() <= 0)
        return std::nullopt;
    return rect;
}

void WindowPlacement::manage(QWindow *window)
{
    m_window = window;
    restore();
    connect(window, &QWindow::xChanged, this, &WindowPlacement::noteGeometry);
    connect(window, &QWindow::yChanged, this, &WindowPlacement::noteGeometry);
    connect(window, &QWindow::widthChanged, this, &WindowPlacement::noteGeometry);
    connect(window, &QWindow::heightChanged, this, &WindowPlacement::noteGeometry);
    connect(window, &QWindow::windowStateChanged, this, &WindowPlacement::save);
    m_normalGeometry = window->geometry();
}

void WindowPlacement::restore()
{
    const std::optional<QRect> kept = parseGeometry(m_store->string(GeometryKey, QString()));
    if (kept) {
        QRect place = *kept;
        // Each dimension is raised on its own: a kept 300x900 with a minimum of 400x300 becomes
        // 400x900.
        place.setSize(place.size().expandedTo(m_window->minimumSize()));
        // Only a place that a screen still shows; otherwise the kept size on the primary screen's centre.
        bool shown = false;
        // Any overlap with a screen's available area counts as shown, however small.
        for (const QScreen *screen : QGuiApplication::screens())
            shown = shown || screen->availableGeometry().intersects(place);
        if (!shown && QGuiApplication::primaryScreen())
            place.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
        // Makes noteGeometry() ignore the signals setGeometry() raises if the window is already
        // connected, so restoring does not schedule a save.
        m_restoring = true;
        m_window->setGeometry(place);
        m_restoring = false;
    }
    if (m_store->boolean(MaximizedKey, false))
        m_window->setWindowStates(m_window->windowStates() | Qt::WindowMaximized);
}

void WindowPlacement::noteGeometry()
{
    if (!m_window || m_restoring)
        return;
    if (m_window->windowStates() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    m_normalGeometry = m_window->geometry();
    m_pendingSave = m_clock->singleShot(SettleDelay, [this] { save(); });
}

void WindowPlacement::save()
{
    m_pendingSave = {};
    if (!m_window)
        return;
    // isValid() needs a positive width and height, as parseGeometry() does, so whatever is written
    // here can be read back.
    if (m_normalGeometry.isValid()) {
        const QRect &g = m_normalGeometry;
        const QString text = QStringLiteral("%1,%2,%3,%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
        if (m_store->string(GeometryKey, QString()) != text)
            m_store->setString(GeometryKey, text);
    }
    const bool maximized = m_window->windowStates() & Qt::WindowMaximized;
    // A missing key reads as false, so comparing values alone would never write it for a window
    // that isn't maximised; contains() covers that first save.
    if (m_store->boolean(MaximizedKey, false) != maximized || !m_store->contains(MaximizedKey))
        m_store->setBoolean(MaximizedKey, maximized);
}
