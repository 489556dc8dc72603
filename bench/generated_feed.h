#pragma once

#include <QString>

// A server feed as the backend sends it: serverCount servers spread over 60 countries.
QString generatedFeed(int serverCount);
