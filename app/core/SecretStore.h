#pragma once

#include <QString>

// Values the settings file must not hold in the clear (an HTTP header with a
// token). They live in their own file beside the settings, readable and
// writable by the user alone; the settings name them by id.
namespace SecretStore {
QString fileName();
QString read(const QString &id);
// An empty value removes the id. False when the file could not be written.
bool write(const QString &id, const QString &value);
// An id no stored secret has.
QString newId();
} // namespace SecretStore
