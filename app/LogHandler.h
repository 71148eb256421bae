#pragma once

#include <QString>
#include <QtGlobal>

extern const char *const logMessagePattern;

// Writes every message to standard error and appends it to App.log.
void logMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);
void installLogHandler();
