// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstance.h"

#include <QDir>

#include "platform/LogCategories.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

// Turns the right to be the running app into ownership of a bus name, and passes a later launch's
// requests to the owner. The name is worked out once, at construction, and claim(), release() and
// the outgoing calls all use it. After Claim::First the scriptable slots receive calls and pass
// them to the app as signals; after Claim::AlreadyRunning the launch sends its request through
// callRunning(), which blocks until there is an answer, an error or a timeout.
const QString SingleInstance::DefaultServiceName = QStringLiteral("org.sonavia.Sonavia");
const QString SingleInstance::ObjectPath = QStringLiteral("/org/sonavia/Sonavia");

SingleInstance::SingleInstance(const QDBusConnection &bus, const QString &settingsFile, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_serviceName(serviceNameFor(settingsFile))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

void SingleInstance::release()
{
    // Only a claim() that returned First leaves something to give back, and the destructor may
    // come after an explicit release().
    if (!m_owned)
        return;
    m_owned = false;
    m_bus.unregisterObject(ObjectPath);
    m_bus.unregisterService(m_serviceName);
}

// The path is made absolute but links are not followed: a relative and an absolute spelling share
// a name, while a symbolic link to the file gets another.
QString SingleInstance::serviceNameFor(const QString &settingsFile)
{
    if (settingsFile.isEmpty())
        return DefaultServiceName;
    // A bus name element is letters, digits and "_", and must not start with a digit.
    const QByteArray digest =
        QCryptographicHash::hash(QFileInfo(settingsFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    // "File_" supplies the leading letter, since the sixteen hex digits may begin with a number.
    return DefaultServiceName + QStringLiteral(".File_") + QString::fromLatin1(digest);
}

SingleInstance::Claim SingleInstance::claim()
{
    if (!m_bus.isConnected() || !m_bus.interface())
        return Claim::NoBus;
    // The object first, so that a second launch never finds the name without the method.
    m_bus.registerObject(ObjectPath, this, QDBusConnection::ExportScriptableSlots);
    // Without queueing, a launch that loses is told at once and does not inherit the name when the
    // owner ends; without replacement, no later launch can take it over.
    const auto reply = m_bus.interface()->registerService(m_serviceName, QDBusConnectionInterface::DontQueueService,
                                                          QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        m_owned = true;
        return Claim::First;
    }
    m_bus.unregisterObject(ObjectPath);
    if (!reply.isValid()) {
        qCWarning(lcUi) << "single instance: the bus refused the name:" << reply.error().message();
        return Claim::NoBus;
    }
    return Claim::AlreadyRunning;
}

std::optional<QDBusMessage> SingleInstance::callRunning(const QString &method, const QVariantList &arguments)
{
    // DefaultServiceName stands here for the interface, the one in Q_CLASSINFO; the destination is
    // m_serviceName, which differs for a non-default file.
    QDBusMessage call = QDBusMessage::createMethodCall(m_serviceName, ObjectPath, DefaultServiceName, method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_bus.call(call, QDBus::Block, 5000);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        qCWarning(lcUi) << "single instance: the running app did not answer:" << reply.errorMessage();
        return std::nullopt;
    }
    return reply;
}

bool SingleInstance::activateRunning()
{
    return callRunning(QStringLiteral("Activate")).has_value();
}

bool SingleInstance::playMixInRunning(const QString &name)
{
    const std::optional<QDBusMessage> reply = callRunning(QStringLiteral("PlayMix"), {name});
    // An empty answer also reads as false, since value(0) then gives an invalid QVariant.
    return reply && reply->arguments().value(0).toBool();
}

bool SingleInstance::addFilesInRunning(const QStringList &paths)
{
    return callRunning(QStringLiteral("AddFiles"), {paths}).has_value();
}

bool SingleInstance::openMixesInRunning(const QByteArray &bytes)
{
    return callRunning(QStringLiteral("OpenMixes"), {bytes}).has_value();
}

void SingleInstance::OpenMixes(const QByteArray &bytes)
{
    emit mixesOpened(bytes);
}

void SingleInstance::AddFiles(const QStringList &paths)
{
    QStringList absolute;
    for (const QString &path : paths) {
        if (QDir::isAbsolutePath(path))
            absolute.append(path);
    }
    if (!absolute.isEmpty())
        emit filesAdded(absolute);
}

bool SingleInstance::PlayMix(const QString &name)
{
    bool accepted = false;
    // The receiver writes through a pointer to this local, so it must be connected directly and
    // answer before emit returns. With no receiver the answer stays false.
    emit mixRequested(name, &accepted);
    return accepted;
}

void SingleInstance::Activate()
{
    qCInfo(lcUi) << "activation requested by another launch";
    emit activationRequested();
}
