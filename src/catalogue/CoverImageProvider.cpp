// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CoverImageProvider.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <memory>
#include <utility>

namespace {

class CoverResponse;

// What the loader's answer reaches: the response while the engine still holds it. The engine
// deletes a response on its reader thread, the answer arrives on the interface thread.
struct ResponseHandle {
    QMutex mutex;
    CoverResponse *response = nullptr;
    // Set when the view no longer wants the picture (its image went away or changed address).
    std::atomic_bool cancelled = false;
};

class CoverResponse final : public QQuickImageResponse {
public:
    CoverResponse()
        : m_handle(std::make_shared<ResponseHandle>())
    {
        m_handle->response = this;
    }
    ~CoverResponse() override
    {
        QMutexLocker lock(&m_handle->mutex);
        m_handle->response = nullptr;
    }

    std::shared_ptr<ResponseHandle> handle() const { return m_handle; }

    // Finished at once, with no picture: the engine deletes a response only once it has heard
    // finished, and one still waiting for the loader when the engine goes (the app quitting
    // with covers on their way) would never hear it. The loader gives up at its next step.
    void cancel() override
    {
        ResponseHandle *handle = m_handle.get();
        if (!handle)
            return; // never: made with the response (GCC cannot tell, and warns at the store)
        {
            QMutexLocker lock(&handle->mutex);
            handle->cancelled = true;
            if (!handle->response)
                return; // already answered
            handle->response = nullptr;
        }
        emit finished();
    }

    // Once: the engine may delete the response as soon as it has heard finished.
    void deliver(QImage image)
    {
        m_image = std::move(image);
        emit finished();
    }

    QQuickTextureFactory *textureFactory() const override
    {
        return QQuickTextureFactory::textureFactoryForImage(m_image);
    }

private:
    std::shared_ptr<ResponseHandle> m_handle;
    QImage m_image;
};

void deliverTo(const std::shared_ptr<ResponseHandle> &handle, QImage image)
{
    // Whoever takes the response first, the answer or a cancel, is the one that finishes it.
    QMutexLocker lock(&handle->mutex);
    if (CoverResponse *response = std::exchange(handle->response, nullptr))
        response->deliver(std::move(image));
}

} // namespace

CoverImageProvider::CoverImageProvider(NetworkCoverLoader &loader)
    : m_loader(loader)
{
}

QQuickImageResponse *CoverImageProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    auto *response = new CoverResponse;
    const QUrl address(QUrl::fromPercentEncoding(id.toUtf8()));
    // Scaled to cover the view's frame when it says how large it shows the picture.
    const NetworkCoverLoader::Fit fit =
        requestedSize.isEmpty()
            ? NetworkCoverLoader::Fit{QSize(NetworkCoverLoader::defaultMaxSide, NetworkCoverLoader::defaultMaxSide)}
            : NetworkCoverLoader::Fit{requestedSize, true};
    QMetaObject::invokeMethod(
        &m_loader,
        [loader = &m_loader, address, fit, handle = response->handle()] {
            loader->load(
                address, fit, [handle](QImage image) { deliverTo(handle, std::move(image)); },
                [handle] { return !handle->cancelled; });
        },
        Qt::QueuedConnection);
    return response;
}
