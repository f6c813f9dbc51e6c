/*
 * Creates the shared configuration on first use and forgets it when that very object is deleted.
 */
#include "app/app_config.h"

namespace {
AppConfig* g_pAppConfig = nullptr;
}

AppConfig* AppConfig::Instance() {
    if (g_pAppConfig == nullptr) {
        g_pAppConfig = new AppConfig();
    }
    return g_pAppConfig;
}

AppConfig::AppConfig() = default;

AppConfig::~AppConfig() {
    if (g_pAppConfig == this) {
        g_pAppConfig = nullptr;
    }
}
