#pragma once

#include <QString>

// The system's secret store (the Secret Service on Linux, the credential
// store on Windows), through QtKeychain. Each call waits for its answer.
namespace SecretKeychain {
// Whether a store answers here; without one the fallback file is used.
bool available();
QString read(const QString &id, QString *error);
bool write(const QString &id, const QString &value, QString *error);
} // namespace SecretKeychain
