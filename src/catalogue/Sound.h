#pragma once

#include <QMetaType>
#include <QString>

// One catalogue entry. Lists of sounds are identified by id.
struct Sound {
    QString id;
    QString nameSound;

    friend bool operator==(const Sound &, const Sound &) = default;
};
Q_DECLARE_METATYPE(Sound)
