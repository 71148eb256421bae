/*
 * Keeps a started tool in a job object, which the processes it starts from then on join by
 * default, so ending and counting cover them too. attach() has to come first: without a job,
 * kill() does nothing and alive() gives false.
 */
#include "runner/ToolProcess.h"

#include <windows.h>

ToolProcess::ToolProcess() = default;

ProcessGroup::~ProcessGroup()
{
    // Closing the handle ends no process, as the job has no kill-on-close limit.
    if (job)
        CloseHandle(job);
}

void ProcessGroup::attach(const QProcess &process)
{
    groupId = process.processId();
    job = CreateJobObjectW(nullptr, nullptr);
    HANDLE handle = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(groupId));
    if (job && handle)
        AssignProcessToJobObject(job, handle);
    if (handle)
        CloseHandle(handle);
}

void ProcessGroup::interrupt()
{
    // A GUI program has no console to send Ctrl+C through: end the job.
    kill();
}

void ProcessGroup::kill()
{
    if (job)
        TerminateJobObject(job, 1);
}

bool ProcessGroup::alive() const
{
    if (!job)
        return false;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION info = {};
    if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &info, sizeof info, nullptr))
        return false;
    return info.ActiveProcesses > 0;
}
