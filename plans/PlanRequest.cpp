/*
 * Sends one command to the runner and hands a finished result to a callback.
 */
#include "plans/PlanRequest.h"

#include "runner/VCPKGProcess.h"

#include <QMetaObject>

void askForPlan(QObject *context, CommandType type, const QStringList &arguments,
                std::function<void(const CommandResult &)> show)
{
    CommandReply *reply = VCPKGProcess::instance()->ask(type, arguments);
    QObject::connect(reply, &CommandReply::finished, context,
                     [context, show = std::move(show)](const CommandResult &result, CommandReply::End end) {
                         if (end != CommandReply::End::Finished || result.status.toolUnavailable)
                             return;
                         // Queued on context: show runs from the event loop, and is dropped if
                         // context is destroyed before then.
                         QMetaObject::invokeMethod(
                             context, [show, result] { show(result); }, Qt::QueuedConnection);
                     });
}
