#include "StoreReview.h"

#include <QWindow>

bool WindowStoreReview::requestReview()
{
    if (!m_window)
        return false;
    emit reviewPromptRequested();
    return true;
}
