#include "memoryprobe.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long PeakKilobytes()
{
    rusage Usage {};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

} // namespace

long PeakMemoryGrowthInChild(const std::function<void()> &Work)
{
    int Pipe[2];
    if (pipe(Pipe) != 0)
        return -1;
    const pid_t Child = fork();
    if (Child == 0) {
        close(Pipe[0]);
        const long Before = PeakKilobytes();
        Work();
        const long Growth = PeakKilobytes() - Before;
        const bool Sent = write(Pipe[1], &Growth, sizeof Growth) == sizeof Growth;
        _exit(Sent ? 0 : 1);
    }
    close(Pipe[1]);
    long Growth = -1;
    if (Child < 0 || read(Pipe[0], &Growth, sizeof Growth) != sizeof Growth)
        Growth = -1;
    close(Pipe[0]);
    int Status = 0;
    if (Child > 0)
        waitpid(Child, &Status, 0);
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 ? Growth : -1;
}
