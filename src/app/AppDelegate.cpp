#include "AppDelegate.h"

#include "AppConfig.h"

bool AppDelegate::didFinishLaunching(const AppConfig &config, QNetworkAccessManager *network)
{
    m_database = makeDocumentDatabase(config.catalogue, network);
    return true;
}
