// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardNavigation.h"

#include "WindowWatcher.h"

#include <QKeyEvent>

namespace {

// One per window: the last kind of input the window received.
class InputWatcher final : public QObject {
    Q_OBJECT
public:
    explicit InputWatcher(QQuickWindow *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }
    bool keyboard() const { return m_keyboard; }

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // A modifier alone is no navigation (it may begin a click with Ctrl held).
            if (!isModifier(static_cast<QKeyEvent *>(event)->key()))
                set(true);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            set(false);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool isModifier(int key)
    {
        return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
               key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
    }
    void set(bool keyboard)
    {
        if (keyboard == m_keyboard)
            return;
        m_keyboard = keyboard;
        emit changed();
    }

    bool m_keyboard = false;
};

} // namespace

KeyboardNavigation::KeyboardNavigation(QObject *attachee)
    : QObject(attachee)
    , m_item(nearestItem(attachee))
{
    if (m_item)
        connect(m_item, &QQuickItem::windowChanged, this, &KeyboardNavigation::followWindow);
    followWindow();
}

void KeyboardNavigation::followWindow()
{
    ::followWindow<InputWatcher>(m_item, m_window, this, &KeyboardNavigation::update);
}

void KeyboardNavigation::update()
{
    const bool active = m_window && watcherOf<InputWatcher>(m_window)->keyboard();
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
}

#include "KeyboardNavigation.moc"
