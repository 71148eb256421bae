#pragma once

#include <QString>

// Values the settings file must not hold in the clear (an HTTP header with a
// token, a cloud store's line with its key). The system's secret store keeps
// them when a Secret Service answers; otherwise a file in the user's own
// configuration folder, readable by the user alone. Never the start folder:
// that may be a checkout, one `git add -A` from being published.
namespace SecretStore {
// Where secrets go now: "the system's secret store" or the fallback file's path.
QString location();
// The fallback file: <configuration folder>/tarnwick/secrets.json.
QString fileName();
// The file older versions kept beside the settings, in the start folder.
QString oldFileName();

// The stored value; empty when there is none. error: why it could not be read.
QString read(const QString &id, QString *error = nullptr);
// An empty value removes the id. False, with the reason, when it could not be
// written; a fallback file that cannot be read is never written over.
bool write(const QString &id, const QString &value, QString *error = nullptr);
// An id no stored secret has.
QString newId();

// Moves the start folder's old secret file into the store, once, and removes
// it. Empty when there was nothing to move or it moved; else why it stayed.
QString moveOldFile();

// Tests choose the fallback file even where a Secret Service answers.
void useFileOnly(bool fileOnly);
} // namespace SecretStore
