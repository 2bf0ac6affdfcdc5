// SPDX-FileCopyrightText: 2026 Sonavia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <functional>
#include <memory>

// Runs work on the global thread pool and hands its result to done on context's thread, later.
// When context is destroyed first, done is never called (the work still runs to its end; it
// must not touch context). work must be safe to run on any thread.
// pool: where the work runs, the global thread pool unless given.
template<typename T>
void runInBackground(QObject *context, std::function<T()> work, std::function<void(T)> done,
                     QThreadPool *pool = QThreadPool::globalInstance())
{
    auto *watcher = new QFutureWatcher<T>(context);
    auto promise = std::make_shared<QPromise<T>>();
    watcher->setFuture(promise->future());
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done = std::move(done)] {
        const QFuture<T> future = watcher->future();
        done(future.resultCount() > 0 ? future.result() : T());
        watcher->deleteLater();
    });
    pool->start([promise, work = std::move(work)] {
        promise->start();
        promise->addResult(work());
        promise->finish();
    });
}
